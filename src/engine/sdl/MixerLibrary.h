#pragma once

#include <SDL_mixer.h>
#include <string>

// SDL2_mixer's functions the game uses, from the library loaded when the sound device opens
// rather than with the program: its decoders and synthesizer bring some thirty libraries, which
// cost every start several milliseconds, and a run without sound never needs them.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;

    // The library, loaded on the first call and kept for the run; null, with the reason in
    // `error`, when it or one of its functions cannot be found.
    static const MixerLibrary* Load(std::string& error);

    static constexpr const char* SONAME = "libSDL2_mixer-2.0.so.0";
};
