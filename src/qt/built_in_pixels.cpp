// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared pictures, carried in the program as one resource file on read-only pages of their
// own, so that the pages read for unpacking can be let go without touching anything else.
#include "qt/built_in_pixels.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QResource>

#include <cstdint>

#include "qt/resource_bytes.h"

// The resource file between two labels, on whole pages: the first label starts a page and the
// padding after the last one fills its page, so no other data shares them.
asm(".section .rodata.yolkanto_pixels, \"a\", @progbits\n"
    ".balign 4096\n"
    ".hidden yolkantoPixelsStart\n"
    ".globl yolkantoPixelsStart\n"
    "yolkantoPixelsStart:\n"
    ".incbin \"" YOLKANTO_PIXELS_RCC
    "\"\n"
    ".hidden yolkantoPixelsEnd\n"
    ".globl yolkantoPixelsEnd\n"
    "yolkantoPixelsEnd:\n"
    ".balign 4096\n"
    ".previous\n");

extern "C" const unsigned char yolkantoPixelsStart[];
extern "C" const unsigned char yolkantoPixelsEnd[];

namespace yolkanto {

QByteArray builtInPixels(const QString& name) {
    static const bool opened = QResource::registerResource(yolkantoPixelsStart);
    return opened ? resourceBytes(QStringLiteral(":/pixels/") + name) : QByteArray();
}

void releaseBuiltInPixels() {
    // Only whole pages inside the file, whatever the system's page size.
    auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    auto address = std::uintptr_t(yolkantoPixelsStart);
    auto start = (address + page - 1) / page * page;
    auto end = std::uintptr_t(yolkantoPixelsEnd) / page * page;
    // Reached from the first byte, so that it stays a pointer into the pixels.
    auto* first = const_cast<unsigned char*>(yolkantoPixelsStart) + (start - address);
    if (start < end) madvise(first, end - start, MADV_DONTNEED);
}

}  // namespace yolkanto
