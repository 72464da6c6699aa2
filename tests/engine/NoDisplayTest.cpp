/*
 * Starts the SDL window backend under each driver that shows nothing and expects its constructor
 * to throw an error pointing to --headless; the fixture swaps SDL_VIDEODRIVER before each case and
 * puts it back afterwards.
 */
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlWindowBackend.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// SDL drivers that draw nowhere: the window backend refuses them instead of running invisibly.
class NoDisplay : public testing::TestWithParam<const char*> {
protected:
    NoDisplay() {
        // The value is copied because setenv may invalidate the pointer getenv returned. An empty
        // optional means the variable was unset, so the destructor unsets it again.
        if (const char* old = std::getenv("SDL_VIDEODRIVER"))
            previous = old;
        setenv("SDL_VIDEODRIVER", GetParam(), 1);
    }
    ~NoDisplay() override {
        previous ? setenv("SDL_VIDEODRIVER", previous->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    }
    std::optional<std::string> previous;
};

TEST_P(NoDisplay, RefusesTheWindowNamingHeadless) {
    SdlFonts fonts("");
    try {
        SdlWindowBackend window(540, 1170, fonts, ZEPHYRA_SOURCE_DIR "/resources");
        FAIL() << "a window opened on the " << GetParam() << " driver";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u); // nothing left half started
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDisplay, testing::Values("offscreen", "dummy"));

} // namespace
