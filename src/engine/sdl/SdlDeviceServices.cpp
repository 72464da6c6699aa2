#include "engine/sdl/SdlDeviceServices.h"

#include <SDL.h>
#include <cstdlib>
#include <stdexcept>

SdlDeviceServices::SdlDeviceServices(std::filesystem::path dataFolder, std::string language)
    : SystemDeviceServices(std::move(dataFolder), std::move(language), nullptr) {}

std::string SdlDeviceServices::SystemLanguage() {
    if (!language.empty()) {
        return language;
    }
    // NULL under LANG=C.UTF-8 or without LANG: then fall back to the environment.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code = locales[0].language ? LanguageOfLocale(locales[0].language) : "";
        SDL_free(locales);
        if (!code.empty()) {
            return code;
        }
    }
    return SystemDeviceServices::SystemLanguage();
}

std::filesystem::path SdlDeviceServices::DataFolder() {
    if (!dataFolder.empty()) {
        return SystemDeviceServices::DataFolder();
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && !*xdg) {
        unsetenv("XDG_DATA_HOME"); // SDL would otherwise put the folder at the root
    }
    char* path = SDL_GetPrefPath("zephyra", "zephyra");
    if (!path) {
        throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

void SdlDeviceServices::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

bool SdlDeviceServices::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}
