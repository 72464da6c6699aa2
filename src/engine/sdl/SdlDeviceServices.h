#pragma once

#include "engine/SystemDeviceServices.h"

// Device services of the SDL program: SDL's preferred locales before LANG, the same data folder
// as a headless run, SDL_OpenURL for links, quit as SDL_QUIT.
class SdlDeviceServices : public SystemDeviceServices {
public:
    SdlDeviceServices(std::filesystem::path dataFolder, std::string language);

    std::string SystemLanguage() override;
    void Quit() override;
    bool OpenUrl(const std::string& url) override;
};
