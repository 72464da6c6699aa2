/*
 * Plays sounds on a mixer device that is opened on a separate thread. Open starts OpenDevice there
 * with copies of what it needs, and its result comes back by value through a future, so the thread
 * shares no members and no lock is needed. Poll, WaitUntilOpen or a Play in between passes the
 * result to TakeOver on the caller's thread. Until then looping sounds are only noted in
 * `loopsBeforeOpen`; afterwards they are started, and clips are cached in `chunks` by name.
 */
#include "engine/sdl/SdlMixerAudio.h"

#include "engine/DebugLog.h"
#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <system_error>

namespace {
// Turns a volume of 0 to 1 into SDL_mixer's 0 to 128, rounded: 0.5 gives 64 and 0.3 gives 38 (from
// 38.4). Nothing is clamped here.
int MixVolume(float v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
} // namespace

SdlMixerAudio::SdlMixerAudio(std::filesystem::path resources) : resources(std::move(resources)) {}

void SdlMixerAudio::Open() {
    // `settled` is also set when there was no device, so a failed opening is not tried again.
    if (settled || opening.valid()) {
        return; // asked before
    }
    // Only loops noted so far are read on the thread; one asked for later is loaded by Chunk on
    // the caller's thread when TakeOver starts it.
    std::vector<std::string> clips;
    for (const auto& [channel, loop] : loopsBeforeOpen) {
        clips.push_back(loop.clip);
    }
    try {
        opening = std::async(std::launch::async, [folder = resources, clips] {
            Opening made = OpenDevice(folder, clips);
            SDL_TLSCleanup(); // SDL's error text of this thread, which SDL did not make
            return made;
        });
    } catch (const std::system_error&) {
        TakeOver(OpenDevice(resources, clips)); // no thread to spare: here and now
    }
}

SdlMixerAudio::Opening SdlMixerAudio::OpenDevice(const std::filesystem::path& resources,
                                                 const std::vector<std::string>& clips) {
    Opening made;
    std::string error;
    made.mix = MixerLibrary::Load(error);
    if (!made.mix) {
        made.problems.push_back("audio: " + error + "; running silent");
        return made;
    }
    // A failure shows in Mix_OpenAudio's message; the game is silent, not broken.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Every clip is mono: a mono device keeps each decoded clip at half the memory a stereo one
    // would (the music loops are megabytes), and the system spreads it to the speakers.
    if (made.mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
        made.problems.push_back(std::string("audio: no sound device, running silent: ") +
                                Mix_GetError());
        return made;
    }
    made.open = true;
    made.mix->AllocateChannels(RESERVED + 16);
    // Keeps PlayChannel(-1) away from channels 0 to 15, leaving 16 to 31 for one-shots.
    made.mix->ReserveChannels(RESERVED);
    for (const std::string& clip : clips) {
        // Two channels may loop the same clip; loading it twice would lose the first chunk's
        // pointer.
        if (!made.chunks.contains(clip)) {
            made.chunks[clip] = LoadClip(*made.mix, resources, clip, made.problems);
        }
    }
    return made;
}

bool SdlMixerAudio::Poll() {
    // A wait of zero only asks whether the thread is done, so a frame is never held up. get
    // empties the future, so the result is taken once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeOver(opening.get());
    }
    return open;
}

void SdlMixerAudio::WaitUntilOpen() {
    if (opening.valid()) {
        TakeOver(opening.get());
    }
}

void SdlMixerAudio::TakeOver(Opening opened) {
    for (const std::string& problem : opened.problems) {
        DebugLog(problem);
    }
    // Set before the loops are started below: Play would otherwise note them again instead of
    // playing them.
    settled = true;
    mix = opened.mix;
    open = opened.open;
    chunks = std::move(opened.chunks);
    std::map<int, Loop> loops = std::move(loopsBeforeOpen);
    loopsBeforeOpen.clear();
    if (!open) {
        return;
    }
    for (const auto& [channel, loop] : loops) {
        Play(channel, loop.clip, true, loop.volume);
    }
}

SdlMixerAudio::~SdlMixerAudio() {
    // The device and chunks of an opening under way must be taken over first, or nothing would
    // release them. Then channels are halted before their chunks are freed, and the device is
    // closed last.
    WaitUntilOpen();
    if (open) {
        mix->HaltChannel(-1);
    }
    for (auto& [clip, chunk] : chunks) {
        if (chunk) {
            mix->FreeChunk(chunk);
        }
    }
    if (open) {
        mix->CloseAudio();
    }
}

Mix_Chunk* SdlMixerAudio::LoadClip(const MixerLibrary& mix, const std::filesystem::path& resources,
                                   const std::string& clip, std::vector<std::string>& problems) {
    std::string path = (resources / clip).string();
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        // The 1 makes the mixer close `rw` itself, also when loading fails.
        chunk = mix.LoadWAV_RW(rw, 1);
    }
    if (!chunk) {
        problems.push_back("sound " + clip + ": cannot load: " + Mix_GetError());
    }
    return chunk;
}

Mix_Chunk* SdlMixerAudio::Chunk(const std::string& clip) {
    auto it = chunks.find(clip);
    if (it != chunks.end()) {
        return it->second;
    }
    std::vector<std::string> problems;
    Mix_Chunk* chunk = LoadClip(*mix, resources, clip, problems);
    for (const std::string& problem : problems) {
        DebugLog(problem);
    }
    // A null from a failed load is stored too, so a broken clip is tried and logged once.
    chunks[clip] = chunk;
    return chunk;
}

void SdlMixerAudio::Play(int channel, const std::string& clip, bool loop, float volume) {
    if (channel < 0 || channel >= RESERVED) {
        return;
    }
    // The device may have become ready since the last Poll; asking here keeps a one-shot clip from
    // being dropped needlessly.
    if (!settled) {
        Poll();
    }
    if (!settled) {
        if (loop) {
            loopsBeforeOpen[channel] = {clip, volume};
        } else {
            loopsBeforeOpen.erase(channel); // it would have replaced the loop
        }
        return;
    }
    if (!open) {
        return;
    }
    if (Mix_Chunk* chunk = Chunk(clip)) {
        mix->Volume(channel, MixVolume(volume));
        mix->PlayChannel(channel, chunk, loop ? -1 : 0);
    }
}

void SdlMixerAudio::Stop(int channel) {
    // A loop stopped before the device is open must not start when it opens.
    loopsBeforeOpen.erase(channel);
    if (open && channel >= 0 && channel < RESERVED) {
        mix->HaltChannel(channel);
    }
}

void SdlMixerAudio::SetVolume(int channel, float volume) {
    if (auto it = loopsBeforeOpen.find(channel); it != loopsBeforeOpen.end()) {
        it->second.volume = volume;
    }
    if (open && channel >= 0 && channel < RESERVED) {
        mix->Volume(channel, MixVolume(volume));
    }
}

void SdlMixerAudio::PlayOneShot(int, const std::string& clip, float volume) {
    if (!open) {
        return;
    }
    if (Mix_Chunk* chunk = Chunk(clip)) {
        // The mixer picks the channel, so the volume can be set only afterwards. With all the
        // unreserved channels busy it returns -1 and the sound is dropped.
        int used = mix->PlayChannel(-1, chunk, 0);
        if (used >= 0) {
            mix->Volume(used, MixVolume(volume));
        }
    }
}
