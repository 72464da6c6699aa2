/*
 * Answers device requests through SDL: the language, quitting and opening links. An explicit
 * language wins, then SDL's first preferred locale, then the base class's answer.
 */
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
        // The code is copied into a string before the array it came from is freed.
        std::string code = locales[0].language ? LanguageOfLocale(locales[0].language) : "";
        SDL_free(locales);
        if (!code.empty()) {
            return code;
        }
    }
    return SystemDeviceServices::SystemLanguage();
}

void SdlDeviceServices::Quit() {
    // Quitting only queues an event; whoever polls SDL's events acts on it.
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
