/*
 * Checks which city picture a level gets and that the pictures named in the city table exist as
 * SVG files.
 */
#include "screens/CityList.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(CityList, GivesEveryLevelItsCityPicture) {
    struct Case {
        int level;
        const char* picture;
    };
    // Bali's pictures last 5 levels each and Amsterdam's 10, so the cases sit on the edges, such
    // as 15 and 16. After level 1565 the cycle restarts at Amsterdam, not Bali.
    for (const Case& c : {Case{1, "bali1"}, Case{5, "bali1"}, Case{6, "bali2"}, Case{15, "bali3"},
                          Case{16, "amsterdam1"}, Case{25, "amsterdam1"}, Case{26, "amsterdam2"},
                          Case{65, "amsterdam5"}, Case{66, "hamburg1"}, Case{1565, "london5"},
                          Case{1566, "amsterdam1"}})
        EXPECT_EQ(CityList::getCityImage(c.level), c.picture) << "level " << c.level;
    EXPECT_EQ(CityList::city().size(), 32u);
    EXPECT_EQ(CityList::city()[6].city_name, "İSTANBUL");
}

TEST(CityList, EveryPictureAndThumbnailIsShipped) {
    std::filesystem::path city = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources/city";
    int pictures = 0;
    for (const auto& entry : CityList::city()) {
        for (std::string_view image : entry.city_images) {
            // "0" marks an unused picture slot, which has no file.
            if (image == "0")
                continue;
            ++pictures;
            for (const char* folder : {"", "thumb/"})
                EXPECT_TRUE(
                    std::filesystem::is_regular_file(city / folder / (std::string(image) + ".svg")))
                    << folder << image;
        }
    }
    // 158 fits 3 Bali pictures plus 5 for each of 31 other cities.
    EXPECT_EQ(pictures, 158);
}
