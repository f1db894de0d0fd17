// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds through the desktop's sound server (PulseAudio, or PipeWire's server for
// PulseAudio clients): each is handed to the server's sample cache once, and then played by name,
// as the desktop plays its event sounds. No stream stays open, and libpulse's one thread sleeps
// in poll while nothing plays.
#include <pulse/pulseaudio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "sound/built_in_sounds.h"
#include "sound/sound_plugin.h"
#include "sound/wav_file.h"

namespace {

constexpr pa_sample_spec SampleFormat{PA_SAMPLE_S16LE, yolkanto::SoundRate, 1};

}  // namespace

struct YolkantoSound {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    // Played as a game's sounds, not the desktop's event sounds, which a player may silence.
    pa_proplist* asAGame = nullptr;
    void (*warn)(const char* why) = nullptr;
    size_t uploaded = 0;  // sounds the server has
    // Written on the server's thread, read on the game's.
    std::atomic<bool> ready{false};
    std::atomic<bool> warned{false};

    // Once: a game without sound is not worth a line for every event.
    void silent(const std::string& why) {
        ready = false;
        if (!warned.exchange(true)) warn(("no sound: " + why).c_str());
    }
    // The server's cache is shared by every program of the desktop: each game keeps its sounds under
    // names of its own, and takes them out again when it ends.
    const std::string prefix = "yolkanto-" + std::to_string(getpid()) + "-";
    std::string cached(std::string_view name) const { return prefix + std::string(name); }
    void serverFailed(const char* what) {
        silent(std::string(what) + " (" + pa_strerror(pa_context_errno(context)) + ")");
    }
};

namespace {

const std::vector<yolkanto::BuiltInSound>& files() {
    static const auto sounds = yolkanto::builtInSounds();
    return sounds;
}

void uploadNext(YolkantoSound* sound);

// The stream of an upload exists only to carry one sound's samples, and the upload's end ends it.
void uploadChanged(pa_stream* stream, void* userdata) {
    auto* sound = static_cast<YolkantoSound*>(userdata);
    const auto& file = files()[sound->uploaded];
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        auto samples = *yolkanto::wavSamples(file.file);
        // Copied into the memory libpulse shares with the server: the file's pages can go at once.
        pa_stream_write(stream, samples.data(), samples.size(), nullptr, 0, PA_SEEK_RELATIVE);
        yolkanto::releaseBuiltInSound(file);
        pa_stream_finish_upload(stream);
        return;
    }
    case PA_STREAM_TERMINATED:
        pa_stream_unref(stream);
        ++sound->uploaded;
        return uploadNext(sound);
    case PA_STREAM_FAILED:
        pa_stream_unref(stream);
        return sound->serverFailed("the sound server did not take the game's sounds");
    default: return;
    }
}

// One sound after another: the shared memory that carried one carries the next, so the game
// holds one sound's samples at a time, not all of them.
void uploadNext(YolkantoSound* sound) {
    if (sound->uploaded == files().size()) {
        sound->ready = true;
        return;
    }
    const auto& file = files()[sound->uploaded];
    auto samples = yolkanto::wavSamples(file.file);
    if (!samples || samples->empty())
        return sound->silent("the sound \"" + std::string(file.name) + "\" is damaged");
    pa_stream* stream =
        pa_stream_new(sound->context, sound->cached(file.name).c_str(), &SampleFormat, nullptr);
    if (!stream) return sound->serverFailed("the sound server refused a sound");
    pa_stream_set_state_callback(stream, uploadChanged, sound);
    if (pa_stream_connect_upload(stream, samples->size()) < 0) {
        pa_stream_unref(stream);
        sound->serverFailed("the sound server refused a sound");
    }
}

void contextChanged(pa_context* context, void* userdata) {
    auto* sound = static_cast<YolkantoSound*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: uploadNext(sound); break;
    case PA_CONTEXT_FAILED: sound->serverFailed("the sound server cannot be reached or went away"); break;
    default: break;
    }
}

void played(pa_context*, uint32_t playing, void* userdata) {
    if (playing == PA_INVALID_INDEX)
        static_cast<YolkantoSound*>(userdata)->serverFailed("the sound server could not play");
}

bool exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Where libpulse looks for the key a server may ask its clients for, before it makes one.
bool cookieAtHome() {
    std::string home = fromEnvironment("HOME"), config = fromEnvironment("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    return (!config.empty() && exists(config + "/pulse/cookie")) ||
           (!home.empty() && exists(home + "/.pulse-cookie"));
}

// Finding no key at home, libpulse would write one there, and the game writes no file. A server
// on this machine knows its clients by their user without a key, so libpulse is given nothing to
// read but zeros, the key it falls back on when it finds none.
void keepCookieOutOfHome(pa_context* context) {
    if (!cookieAtHome()) pa_context_load_cookie_from_file(context, "/dev/zero");
}

// The server would keep the sounds to its own end. They go out in order, so the last one out is
// awaited, for a moment at most: a server that hangs does not hold the game's end.
void takeSoundsOutOfTheServer(YolkantoSound& sound) {
    pa_threaded_mainloop_lock(sound.loop);
    pa_operation* last = nullptr;
    if (pa_context_get_state(sound.context) == PA_CONTEXT_READY)
        for (size_t i = 0; i < sound.uploaded; ++i) {
            if (last) pa_operation_unref(last);
            last = pa_context_remove_sample(sound.context, sound.cached(files()[i].name).c_str(), nullptr,
                                            nullptr);
        }
    pa_threaded_mainloop_unlock(sound.loop);
    if (!last) return;
    for (int waited = 0; waited < 50; ++waited) {
        pa_threaded_mainloop_lock(sound.loop);
        bool done = pa_operation_get_state(last) != PA_OPERATION_RUNNING;
        pa_threaded_mainloop_unlock(sound.loop);
        if (done) break;
        usleep(10'000);
    }
    pa_threaded_mainloop_lock(sound.loop);
    pa_operation_unref(last);
    pa_threaded_mainloop_unlock(sound.loop);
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
    sound->asAGame = pa_proplist_new();
    pa_proplist_sets(sound->asAGame, PA_PROP_MEDIA_ROLE, "game");
    sound->loop = pa_threaded_mainloop_new();
    pa_proplist* properties = clientProperties(*client);
    sound->context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(sound->loop), client->name, properties);
    pa_proplist_free(properties);
    pa_context_set_state_callback(sound->context, contextChanged, sound);
    keepCookieOutOfHome(sound->context);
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
    if (pa_operation* playing =
            pa_context_play_sample_with_proplist(sound->context, sound->cached(name).c_str(), nullptr,
                                                 PA_VOLUME_INVALID, sound->asAGame, played, sound))
        pa_operation_unref(playing);
    pa_threaded_mainloop_unlock(sound->loop);
}

void yolkanto_sound_close(YolkantoSound* sound) {
    takeSoundsOutOfTheServer(*sound);
    pa_threaded_mainloop_stop(sound->loop);
    pa_context_disconnect(sound->context);
    pa_context_unref(sound->context);
    pa_threaded_mainloop_free(sound->loop);
    pa_proplist_free(sound->asAGame);
    delete sound;
}
}
