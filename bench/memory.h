// SPDX-License-Identifier: GPL-3.0-or-later
// The process's memory as the kernel and the C library count it, for the window benchmarks.
#pragma once

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace yolkanto {

// A field of /proc/self/status, such as "VmHWM:", in MiB. Read with the C library, so that the
// benchmark sets up no C++ streams the game itself does without.
inline double statusMiB(const char* field) {
    double kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, field, length) == 0) kib = std::strtod(line + length, nullptr);
        std::fclose(status);
    }
    return kib / 1024.0;
}

struct Memory {
    double rss, anonymous, files, heap;
};

inline Memory memoryNow() {
    struct mallinfo2 heap = mallinfo2();
    return {statusMiB("VmRSS:"), statusMiB("RssAnon:"), statusMiB("RssFile:"),
            double(heap.uordblks + heap.hblkhd) / 1048576.0};
}

// What the process holds more than it did, per `count` of whatever happened in between.
inline void printGrowth(const char* what, const Memory& before, const Memory& after, int count = 1) {
    std::printf("  %-16s %6.2f MiB   (anonymous %.2f, file-backed %.2f, malloc in use %.2f)\n", what,
                (after.rss - before.rss) / count, (after.anonymous - before.anonymous) / count,
                (after.files - before.files) / count, (after.heap - before.heap) / count);
    std::fflush(stdout);
}

}  // namespace yolkanto
