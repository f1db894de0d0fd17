// SPDX-License-Identifier: GPL-3.0-or-later
// Records what a sound server's sink plays, from its monitor, with the moment each piece was played
// on the monotonic clock: the samples as 16-bit mono 48 kHz to RAW, and a line a piece to TIMELINE,
// "BYTE_OFFSET PLAYED_NS": the piece that starts at BYTE_OFFSET began at PLAYED_NS, its arrival
// less the latency libpulse reports for it (for a monitor, the sink's as well as the source's).
// Says "recording" on standard error once it records; ends on SIGINT or SIGTERM.
#include <pulse/pulseaudio.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr pa_sample_spec Format{PA_SAMPLE_S16LE, 48000, 1};
constexpr unsigned PieceMs = 5;

struct Recording {
    std::FILE* raw;
    std::FILE* timeline;
    std::string source;
    unsigned long long written = 0;
};

long long monotonicNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void arrived(pa_stream* stream, size_t, void* userdata) {
    auto* r = static_cast<Recording*>(userdata);
    long long now = monotonicNs();
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream, &latency, &negative) == 0)
        std::fprintf(r->timeline, "%llu %lld\n", r->written,
                     now - (negative ? -1 : 1) * (long long)latency * 1000);
    const void* data;
    size_t size;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &size) == 0 && size > 0) {
        // A hole in the stream is silence of its size.
        for (size_t left = size; !data && left > 0; --left) std::fputc(0, r->raw);
        if (data) std::fwrite(data, 1, size, r->raw);
        r->written += size;
        pa_stream_drop(stream);
    }
}

void streamChanged(pa_stream* stream, void*) {
    if (pa_stream_get_state(stream) == PA_STREAM_READY) std::fputs("recording\n", stderr);
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED) {
        std::fputs("sound_monitor: the recording failed\n", stderr);
        std::exit(1);
    }
}

void contextChanged(pa_context* context, void* userdata) {
    auto* r = static_cast<Recording*>(userdata);
    if (pa_context_get_state(context) == PA_CONTEXT_FAILED) {
        std::fprintf(stderr, "sound_monitor: %s\n", pa_strerror(pa_context_errno(context)));
        std::exit(1);
    }
    if (pa_context_get_state(context) != PA_CONTEXT_READY) return;
    pa_stream* stream = pa_stream_new(context, "monitor", &Format, nullptr);
    constexpr auto AsTheServerLikes = uint32_t(-1);
    pa_buffer_attr pieces{AsTheServerLikes, AsTheServerLikes, AsTheServerLikes, AsTheServerLikes,
                          uint32_t(pa_usec_to_bytes(pa_usec_t(PieceMs) * 1000, &Format))};
    pa_stream_set_state_callback(stream, streamChanged, r);
    pa_stream_set_read_callback(stream, arrived, r);
    pa_stream_connect_record(stream, r->source.c_str(), &pieces,
                             pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                               PA_STREAM_AUTO_TIMING_UPDATE));
}

void quit(pa_mainloop_api* api, pa_signal_event*, int, void*) { api->quit(api, 0); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE RAW TIMELINE\n", argv[0]);
        return 2;
    }
    Recording r{std::fopen(argv[2], "wb"), std::fopen(argv[3], "w"), argv[1]};
    if (!r.raw || !r.timeline) return 1;
    pa_mainloop* loop = pa_mainloop_new();
    pa_mainloop_api* api = pa_mainloop_get_api(loop);
    pa_signal_init(api);
    pa_signal_new(SIGINT, quit, nullptr);
    pa_signal_new(SIGTERM, quit, nullptr);
    pa_context* context = pa_context_new(api, "sound_monitor");
    pa_context_set_state_callback(context, contextChanged, &r);
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    int status = 0;
    pa_mainloop_run(loop, &status);
    std::fclose(r.raw);
    std::fclose(r.timeline);
    return status;
}
