#include "engine/sdl/SdlMixerAudio.h"

#include "engine/DebugLog.h"

#include <SDL.h>
#include <cmath>

namespace {
int MixVolume(float v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
} // namespace

SdlMixerAudio::SdlMixerAudio(std::filesystem::path resources) : resources(std::move(resources)) {}

void SdlMixerAudio::Open() {
    if (opened) {
        return;
    }
    opened = true;
    // A failure shows in Mix_OpenAudio's message; the game is silent, not broken.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Every clip is mono: a mono device keeps each decoded clip at half the memory a stereo one
    // would (the music loops are megabytes), and the system spreads it to the speakers.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
        DebugLog(std::string("audio: no sound device, running silent: ") + Mix_GetError());
        loopsBeforeOpen.clear();
        return;
    }
    open = true;
    Mix_AllocateChannels(RESERVED + 16);
    Mix_ReserveChannels(RESERVED);
    std::map<int, Loop> loops = std::move(loopsBeforeOpen);
    loopsBeforeOpen.clear();
    for (const auto& [channel, loop] : loops) {
        Play(channel, loop.clip, true, loop.volume);
    }
}

SdlMixerAudio::~SdlMixerAudio() {
    if (open) {
        Mix_HaltChannel(-1);
    }
    for (auto& [clip, chunk] : chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    if (open) {
        Mix_CloseAudio();
    }
}

Mix_Chunk* SdlMixerAudio::Chunk(const std::string& clip) {
    auto it = chunks.find(clip);
    if (it != chunks.end()) {
        return it->second;
    }
    std::string path = (resources / clip).string();
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (!chunk) {
        DebugLog("sound " + clip + ": cannot load: " + Mix_GetError());
    }
    chunks[clip] = chunk;
    return chunk;
}

void SdlMixerAudio::Play(int channel, const std::string& clip, bool loop, float volume) {
    if (channel < 0 || channel >= RESERVED) {
        return;
    }
    if (!opened) {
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
        Mix_Volume(channel, MixVolume(volume));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
}

void SdlMixerAudio::Stop(int channel) {
    loopsBeforeOpen.erase(channel);
    if (open && channel >= 0 && channel < RESERVED) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixerAudio::SetVolume(int channel, float volume) {
    if (auto it = loopsBeforeOpen.find(channel); it != loopsBeforeOpen.end()) {
        it->second.volume = volume;
    }
    if (open && channel >= 0 && channel < RESERVED) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

void SdlMixerAudio::PlayOneShot(int, const std::string& clip, float volume) {
    if (!open) {
        return;
    }
    if (Mix_Chunk* chunk = Chunk(clip)) {
        int used = Mix_PlayChannel(-1, chunk, 0);
        if (used >= 0) {
            Mix_Volume(used, MixVolume(volume));
        }
    }
}
