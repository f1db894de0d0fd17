// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt window program with LD_PRELOAD, notes what the program has spent by the time
// its first frame is on the X server: the CPU time of all its threads and its peak memory.
//
// Without shared memory Qt draws into a pixmap on the server and copies that into the window: the
// first such copy is the first frame. The probe lets it through, waits until the server has
// carried it out (a round trip), and appends "CPU_MS VMHWM_KIB" to the file named by
// FIRST_FRAME_FIGURES; with FIRST_FRAME_EXIT set the program ends there, for a count of
// instructions that stops at the same moment.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> seen{false};

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // every thread, those that have ended too
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long peakKiB() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
    std::fclose(status);
    return kib;
}

void noteFirstFrame(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    double cpu = cpuMs();
    long peak = peakKiB();
    if (const char* path = std::getenv("FIRST_FRAME_FIGURES"))
        if (FILE* out = std::fopen(path, "a")) {
            std::fprintf(out, "%.3f %ld\n", cpu, peak);
            std::fclose(out);
        }
    if (std::getenv("FIRST_FRAME_EXIT")) _exit(0);
}

}  // namespace

extern "C" xcb_void_cookie_t xcb_copy_area(xcb_connection_t* connection, xcb_drawable_t source,
                                           xcb_drawable_t target, xcb_gcontext_t context, int16_t sourceX,
                                           int16_t sourceY, int16_t targetX, int16_t targetY, uint16_t width,
                                           uint16_t height) {
    using CopyArea = decltype(&xcb_copy_area);
    static auto copyArea = reinterpret_cast<CopyArea>(dlsym(RTLD_NEXT, "xcb_copy_area"));
    xcb_void_cookie_t cookie =
        copyArea(connection, source, target, context, sourceX, sourceY, targetX, targetY, width, height);
    if (!seen.exchange(true)) noteFirstFrame(connection);
    return cookie;
}
