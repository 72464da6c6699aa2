#pragma once

#include "engine/SystemDeviceServices.h"

// Device services of the SDL program: SDL's preferred locales before LANG, SDL's pref path
// for data (an empty XDG_DATA_HOME counts as unset), SDL_OpenURL for links, quit as SDL_QUIT.
class SdlDeviceServices : public SystemDeviceServices {
public:
    SdlDeviceServices(std::filesystem::path dataFolder, std::string language);

    std::string SystemLanguage() override;
    std::filesystem::path DataFolder() override;
    void Quit() override;
    bool OpenUrl(const std::string& url) override;
};
