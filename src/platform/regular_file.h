// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file that lies beside the program without ever waiting on it: a regular file
// only, and only up to a size.
#pragma once

#include <cstddef>
#include <string>

namespace yolkanto {

struct FileBytes {
    std::string bytes;
    std::string problem;  // why there are no bytes ("is not a regular file"), empty when read
};

// A named pipe, a device or a folder in place of the file is refused before it is opened: a
// pipe without a writer would hold the window's only thread for ever.
FileBytes readRegularFile(const std::string& path, std::size_t maxBytes);

struct MappedFile {
    const unsigned char* bytes = nullptr;  // mapped read-only for as long as the program runs
    std::size_t size = 0;
    std::string problem;  // why there are no bytes, empty when mapped
};

// The same file, refused for the same reasons, mapped rather than read: its pages stay the page
// cache's, shared with every other reader and brought in only where they are touched, so a large
// file of which little is used costs little memory.
MappedFile mapRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace yolkanto
