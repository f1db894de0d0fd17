// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared pictures the program carries inside itself, under :/pixels/.
#pragma once

namespace yolkanto {

// Makes them readable under :/pixels/; only the first call does anything.
void openBuiltInPixels();

// Lets go of the pages of them that have been read. They are the program file's own pages and
// never written, so the system reads them back from the file if they are wanted again; meanwhile
// the memory holds only the pictures unpacked, not their packed bytes as well.
void releaseBuiltInPixels();

}  // namespace yolkanto
