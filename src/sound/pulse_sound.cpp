// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds through the desktop's sound server (PulseAudio, or PipeWire's server for
// PulseAudio clients): each is handed to the server's sample cache once, and then played by name,
// as the desktop plays its event sounds. No stream stays open, and libpulse's one thread sleeps
// in poll while nothing plays.
#include <pulse/pulseaudio.h>

#include <atomic>
#include <string>

#include "sound/built_in_sounds.h"
#include "sound/sound_plugin.h"
#include "sound/wav_file.h"

namespace {

constexpr pa_sample_spec SampleFormat{PA_SAMPLE_S16LE, yolkanto::SoundRate, 1};

// Names in the server's cache, which every client of the desktop shares: a second game uploads
// the same sounds under the same names, and a game that ends leaves them, as event sounds are.
std::string cachedName(std::string_view sound) { return "yolkanto-" + std::string(sound); }

}  // namespace

struct YolkantoSound {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    void (*warn)(const char* why) = nullptr;
    int uploading = 0;
    // Written on the server's thread, read on the game's.
    std::atomic<bool> ready{false};
    std::atomic<bool> warned{false};

    // Once: a game without sound is not worth a line for every event.
    void silent(const std::string& why) {
        ready = false;
        if (!warned.exchange(true)) warn(("no sound: " + why).c_str());
    }
    void serverFailed(const char* what) {
        silent(std::string(what) + " (" + pa_strerror(pa_context_errno(context)) + ")");
    }
};

namespace {

// One sound on its way into the server's cache; its stream exists only to carry the samples,
// and the upload's end ends it.
struct Upload {
    YolkantoSound* sound;
    std::span<const std::byte> samples;
};

void uploadChanged(pa_stream* stream, void* userdata) {
    auto* upload = static_cast<Upload*>(userdata);
    YolkantoSound* sound = upload->sound;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        pa_stream_write(stream, upload->samples.data(), upload->samples.size(), nullptr, 0, PA_SEEK_RELATIVE);
        pa_stream_finish_upload(stream);
        return;
    case PA_STREAM_TERMINATED:
        if (--sound->uploading == 0) sound->ready = true;
        break;
    case PA_STREAM_FAILED: sound->serverFailed("the sound server did not take the game's sounds"); break;
    default: return;
    }
    pa_stream_unref(stream);
    delete upload;
}

void upload(YolkantoSound* sound, const yolkanto::BuiltInSound& file) {
    auto samples = yolkanto::wavSamples(file.file);
    if (!samples || samples->empty())
        return sound->silent("the sound \"" + std::string(file.name) + "\" is damaged");
    pa_stream* stream = pa_stream_new(sound->context, cachedName(file.name).c_str(), &SampleFormat, nullptr);
    if (!stream) return sound->serverFailed("the sound server refused a sound");
    auto* carried = new Upload{sound, *samples};
    pa_stream_set_state_callback(stream, uploadChanged, carried);
    if (pa_stream_connect_upload(stream, samples->size()) == 0) {
        ++sound->uploading;
        return;
    }
    pa_stream_unref(stream);
    delete carried;
    sound->serverFailed("the sound server refused a sound");
}

const std::vector<yolkanto::BuiltInSound>& files() {
    static const auto sounds = yolkanto::builtInSounds();
    return sounds;
}

void contextChanged(pa_context* context, void* userdata) {
    auto* sound = static_cast<YolkantoSound*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        for (auto& file : files()) upload(sound, file);
        break;
    case PA_CONTEXT_FAILED: sound->serverFailed("the sound server cannot be reached or went away"); break;
    default: break;
    }
}

void played(pa_context*, int success, void* userdata) {
    if (!success) static_cast<YolkantoSound*>(userdata)->serverFailed("the sound server could not play");
}

pa_proplist* clientProperties(const YolkantoSoundClient& client) {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, client.name);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, client.iconName);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, client.applicationId);
    return properties;
}

}  // namespace

extern "C" {

YolkantoSound* yolkanto_sound_open(const YolkantoSoundClient* client) {
    auto* sound = new YolkantoSound;
    sound->warn = client->warn;
    sound->loop = pa_threaded_mainloop_new();
    pa_proplist* properties = clientProperties(*client);
    sound->context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(sound->loop), client->name, properties);
    pa_proplist_free(properties);
    pa_context_set_state_callback(sound->context, contextChanged, sound);
    // A desktop without a server stays without one: the game starts none of its own.
    if (pa_context_connect(sound->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(sound->loop) < 0) {
        sound->serverFailed("the sound server cannot be reached");
        yolkanto_sound_close(sound);
        return nullptr;
    }
    return sound;
}

void yolkanto_sound_play(YolkantoSound* sound, const char* name) {
    if (!sound->ready) return;
    pa_threaded_mainloop_lock(sound->loop);
    // The server's own volume for the game, which the player sets in the desktop's mixer.
    if (pa_operation* playing = pa_context_play_sample(sound->context, cachedName(name).c_str(), nullptr,
                                                       PA_VOLUME_INVALID, played, sound))
        pa_operation_unref(playing);
    pa_threaded_mainloop_unlock(sound->loop);
}

void yolkanto_sound_close(YolkantoSound* sound) {
    pa_threaded_mainloop_stop(sound->loop);
    pa_context_disconnect(sound->context);
    pa_context_unref(sound->context);
    pa_threaded_mainloop_free(sound->loop);
    delete sound;
}
}
