/*
 * Collects the picture and sound files that the splash and game scenes list, adds the pictures
 * whose paths are built from the city list, the month numbers and a few fixed names, and then
 * decodes each one through SDL. The paths are kept in sets, so a file named twice is decoded once
 * and the two size checks count distinct files.
 */
#include "engine/SceneReader.h"
#include "screens/CityList.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";

// Rasterises an SVG at a small size through the same loader the game draws with.
bool LoadsAsPicture(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw)
        return false;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 64, 64);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here, before the result is
    // looked at, on success and failure alike.
    SDL_RWclose(rw);
    if (!surface)
        return false;
    SDL_FreeSurface(surface);
    return true;
}

bool LoadsAsSound(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &length))
        return false;
    SDL_FreeWAV(buffer);
    // A WAV file with a valid header but no samples counts as not loaded.
    return length > 0;
}

} // namespace

TEST(ResourcesLoad, EveryPictureAndSoundTheGameNamesLoads) {
    std::set<std::filesystem::path> pictures;
    std::set<std::filesystem::path> sounds;
    for (const char* name : {"splash", "game"}) {
        Scene scene = SceneReader::Load(RESOURCES / "scenes" / (std::string(name) + ".json"), name);
        for (const auto& [key, file] : scene.sprites)
            pictures.insert(RESOURCES / file);
        for (const auto& [key, file] : scene.sounds)
            sounds.insert(RESOURCES / file);
    }
    // Pictures the code names by path: level and map pictures, month backgrounds, map and
    // calendar images.
    for (const auto& city : CityList::city())
        for (std::string_view image : city.city_images)
            if (image != "0")
                for (const char* folder : {"city/", "city/thumb/"})
                    pictures.insert(RESOURCES / (folder + std::string(image) + ".svg"));
    // Month 3 gives months/03.svg and month 12 gives months/12.svg.
    for (int month = 1; month <= 12; ++month)
        pictures.insert(RESOURCES / "months" /
                        ((month < 10 ? "0" : "") + std::to_string(month) + ".svg"));
    for (const char* image : {"locked_level", "level_number_back_secili", "daily_star_full",
                              "daily_star_bos", "daily_number_back", "daily_number_back_active"})
        pictures.insert(RESOURCES / "images" / (std::string(image) + ".svg"));

    // Without this lower bound the loop below would pass on an empty or badly shortened set.
    EXPECT_GT(pictures.size(), 200u);
    for (const auto& file : pictures)
        EXPECT_TRUE(LoadsAsPicture(file)) << file << ": " << IMG_GetError();
    // The count is exact, so a scene that gains or loses a distinct sound file needs a new number
    // here.
    EXPECT_EQ(sounds.size(), 24u);
    for (const auto& file : sounds)
        EXPECT_TRUE(LoadsAsSound(file)) << file << ": " << SDL_GetError();
}
