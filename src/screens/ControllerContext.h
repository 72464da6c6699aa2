#pragma once

#include "content/DictionaryLoader.h"
#include "content/Logo.h"
#include "content/WordSet.h"
#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/Lifetime.h"
#include "engine/LocalDate.h"
#include "localization/Localizable.h"
#include "screens/GameContext.h"
#include "storage/LogoDb.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class AudioChannel;
class View;

// What every controller of the game screen is given: the engine, the scene, the database, the
// texts, the audio channels, today's date, the random source, the player's settings and the
// loaded content of the player's language. One per load of the game screen.
class ControllerContext {
public:
    // Opens the database and reads the player's language and switches.
    explicit ControllerContext(GameContext& host);

    GameContext& host;
    Engine& engine;
    const Scene& scene;
    View& root;
    // Routines and delayed actions of the game screen watch this; it ends with the screen.
    Lifetime lifetime;
    std::unique_ptr<LogoDb> db;
    Localizable lclz;
    std::mt19937 rng;

    std::string user_language;
    int user_sound = 1;
    int user_music = 1;
    int user_notification = 1;

    std::vector<Logo> LogoListForSelectedLanguage;
    // The daily puzzles of the player's language, read on first use (only the calendar and a
    // daily level need them, and a start is quicker without): empty where the language has
    // none or its list cannot be used, which the log then names.
    const std::vector<Logo>& DailyPuzzleListForSelectedLanguage();
    WordSet WordListForSelectedLanguage;
    // Reads the dictionary off the first frames; a word is never judged before it is here.
    DictionaryLoader dictionaryLoader;

    // The text of `key` in the player's language.
    std::string Text(std::string_view key) const { return lclz.getString(key, user_language); }
    std::string GetMonthName(int month) const;
    LocalDate Today() const;
    AudioChannel& audio(int channel);
    // A one-shot clip on the effects channel, when the sound switch is on.
    void PlayEffect(const std::string& soundKey);
    // The banner's height the layout keeps free at the bottom.
    int AdmobHeight() const;

private:
    std::optional<std::vector<Logo>> dailyPuzzles;
};

// Whether the language has daily puzzles.
bool HasDailyPuzzles(const std::string& language);
// Whether a view (which may be null) is active itself.
bool IsShown(const View* view);
// Activates or deactivates a view; null is ignored.
void Show(View* view, bool shown);
// Sets the lower-left offset of a stretched view, keeping its upper-right offset.
void SetOffsetMin(View& view, Vec2 offsetMin);
