/*
 * Resolves the mixer's functions at run time into a table of pointers that is handed out only when
 * complete.
 */
#include "engine/sdl/MixerLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace {

template <typename F> bool Find(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function)
        error = std::string(MixerLibrary::SONAME) + " has no " + name;
    return function != nullptr;
}

std::optional<MixerLibrary> Open(std::string& error) {
    // RTLD_NOW makes an unresolvable function fail here rather than at a later call.
    void* library = dlopen(MixerLibrary::SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Read once into a variable: dlerror() clears its message, so a second call would return
        // null.
        const char* why = dlerror();
        error = why ? why : MixerLibrary::SONAME;
        return std::nullopt;
    }
    MixerLibrary mix;
    // The chain stops at the first missing function, so the error names that one.
    bool found = Find(library, "Mix_OpenAudio", mix.OpenAudio, error) &&
                 Find(library, "Mix_CloseAudio", mix.CloseAudio, error) &&
                 Find(library, "Mix_AllocateChannels", mix.AllocateChannels, error) &&
                 Find(library, "Mix_ReserveChannels", mix.ReserveChannels, error) &&
                 Find(library, "Mix_LoadWAV_RW", mix.LoadWAV_RW, error) &&
                 Find(library, "Mix_FreeChunk", mix.FreeChunk, error) &&
                 Find(library, "Mix_PlayChannel", mix.PlayChannel, error) &&
                 Find(library, "Mix_HaltChannel", mix.HaltChannel, error) &&
                 Find(library, "Mix_Volume", mix.Volume, error);
    if (!found) {
        dlclose(library);
        return std::nullopt;
    }
    return mix; // the library stays loaded for the run
}

} // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static std::string loadError;
    // Initialised once, after loadError, which Open() writes to. A failure is kept as well: later
    // calls do not retry but return null with the same reason.
    static const std::optional<MixerLibrary> loaded = Open(loadError);
    error = loadError;
    return loaded ? &*loaded : nullptr;
}
