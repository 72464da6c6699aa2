/*
 * Runs the game without a window or a real clock: a backend fed with queued events, a device with
 * a fixed date, and an Engine and ScreenHost built on top of them. A constructor prepares a
 * resource folder, from fixtures or from the shipped files, and then Build opens the first screen.
 * Input helpers turn cells or views into screen points, queue an event and run a frame, so game
 * time passes only through RunFrames.
 */
#include "support/GameHarness.h"

#include "content/Languages.h"
#include "content/LevelChoice.h"
#include "content/Utf8.h"
#include "engine/RecordingAudio.h"
#include "localization/ProductSettings.h"

#include <ctime>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Adds quotes and escapes nothing, so fixture text must not contain quotes, backslashes or control
// characters.
std::string JsonString(const std::string& text) {
    return "\"" + text + "\"";
}

// Writes levels in the format of the game's level files. The rows are joined into one string, so
// {"AB", "CD"} gives the set "ABCD" with 2 rows and 2 columns. The width is counted in UTF-8
// characters of the first row, so a level needs at least one row and letters outside ASCII still
// count as one.
std::string LevelListJson(const std::vector<FixtureLevel>& levels, int firstNumber = 1) {
    std::string json = "{\"logosarray\":[";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const FixtureLevel& level = levels[i];
        std::string set;
        for (const auto& row : level.rows)
            set += row;
        std::string words;
        for (std::size_t w = 0; w < level.words.size(); ++w)
            words += (w ? "," : "") + JsonString(level.words[w]);
        json += (i ? "," : "") + std::string("{\"generated_set\":") + JsonString(set) +
                ",\"words\":[" + words + "],\"row\":" + std::to_string(level.rows.size()) +
                ",\"column\":" + std::to_string(utf8::Split(level.rows[0])->size()) +
                ",\"subject\":" + JsonString(level.subject) +
                ",\"level\":" + std::to_string(firstNumber + static_cast<int>(i)) + "}";
    }
    return json + "]}";
}

} // namespace

GameHarness::GameHarness(const std::vector<FixtureLevel>& levels,
                         const std::vector<std::string>& dictionary, std::string deviceLanguage) {
    std::filesystem::path real = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";
    // These folders are linked to the real ones; level and word lists are left out because the
    // fixtures are written in their place.
    for (const char* folder : {"scenes", "images", "sounds", "settings"})
        std::filesystem::create_directory_symlink(real / folder, dir.path / folder);
    std::string words = "{\"wordsarray\":[";
    for (std::size_t i = 0; i < dictionary.size(); ++i)
        words += (i ? "," : "") + JsonString(dictionary[i]);
    // English, and the device's own language when the game speaks it, share the fixtures.
    for (std::string code : {std::string("en"), deviceLanguage}) {
        // A device language the game does not speak gets no files, which leaves English as the
        // only fixture language.
        if (!IsGameLanguage(code))
            continue;
        std::string upper = code;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        dir.Write("database/LogoList" + upper + ".json", LevelListJson(levels));
        dir.Write("wordlists/" + code + ".json", words + "]}");
        if (code == "tr" || code == "es" || code == "ru")
            dir.Write("dailyPuzzleDatabase/DailyPuzzleList" + upper + ".json",
                      "{\"logosarray\":[]}");
    }

    device.language = std::move(deviceLanguage);
    device.folder = data.path;
    // tm_year counts from 1900 and tm_mon from 0, so this is 14 March 2026.
    device.now.tm_year = 2026 - 1900;
    device.now.tm_mon = 2;
    device.now.tm_mday = 14;
    Build();
}

GameHarness::GameHarness(ShippedLevels, std::string deviceLanguage) {
    std::filesystem::path real = std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources";
    for (const char* folder : {"scenes", "images", "sounds", "settings", "database", "wordlists",
                               "dailyPuzzleDatabase", "city", "months", "icons"})
        std::filesystem::create_directory_symlink(real / folder, dir.path / folder);
    device.language = std::move(deviceLanguage);
    device.folder = data.path;
    device.now.tm_year = 2026 - 1900;
    device.now.tm_mon = 2;
    device.now.tm_mday = 14;
    Build();
}

void GameHarness::SetTodaysPuzzle(const std::string& language, const FixtureLevel& level) {
    std::string upper = language;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    LocalDate today{device.now.tm_year + 1900, device.now.tm_mon + 1, device.now.tm_mday};
    // The date key serves as the level's number, which ties the single puzzle in the list to the
    // device's current day.
    dir.Write("dailyPuzzleDatabase/DailyPuzzleList" + upper + ".json",
              LevelListJson({level}, DateKey(today)));
}

GameHarness::~GameHarness() {
    // The host was built with a reference to the engine, so it has to be destroyed first.
    host.reset();
    engine.reset();
}

void GameHarness::Build() {
    engine = std::make_unique<Engine>(backend);
    host = std::make_unique<ScreenHost>(*engine, device, dir.path, ProductSettings{});
    host->LoadScreen(0);
}

// Stands for closing and reopening the game. The device and its data folder are kept, so saved
// progress and the clock carry over while everything in memory is built anew.
void GameHarness::Restart() {
    host.reset();
    engine.reset();
    Build();
}

void GameHarness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A screen change requested in one frame is applied at the start of the next, before time
        // advances, so the engine never swaps screens in the middle of a frame.
        host->ApplyPendingScreen();
        backend.Advance(1.0 / 60);
        engine->RunFrame();
    }
}

void GameHarness::RunSeconds(double seconds) {
    // The added half rounds to the nearest frame: 0.025 s is 1.5 frames and runs 2, while 0.02 s
    // is 1.2 and runs 1.
    RunFrames(static_cast<int>(seconds * 60 + 0.5));
}

void GameHarness::OpenGame() {
    RunFrames(3);
    ASSERT_NE(host->Game(), nullptr) << "the game screen did not open";
}

void GameHarness::WaitForBoard() {
    // The board drops 3 s after the level opens and lands within about 1.5 s.
    RunSeconds(5);
    ASSERT_GT(Page().Play().BuildCount(), 0) << "the board was not built";
}

void GameHarness::PassTutorial() {
    const Tutorial& tutorial = Page().TutorialSteps();
    // Taps through at most two pages and stops early once the tutorial closes or shows a page
    // without its OK button.
    for (int page = 0; page < 2 && tutorial.Showing() && tutorial.tutorialOkButton->ActiveSelf();
         ++page)
        Tap(*tutorial.tutorialOkButton);
}

void GameHarness::StartLevel() {
    Tap(*Page().startButton);
    WaitForBoard();
}

GamePage& GameHarness::Page() const {
    return *host->Game();
}

Vec2 GameHarness::CellScreen(int cell) const {
    GamePage& page = Page();
    return engine->Space().WorldToScreen(
        {page.Play().CellsX().at(cell), page.Play().CellsY().at(cell)});
}

void GameHarness::Queue(PlatformEvent::Kind kind, Vec2 screen) {
    backend.Queue({kind, screen});
    // Running a frame right away lets the game handle each event before the next one is queued.
    RunFrames(1);
}

void GameHarness::Press(int cell) {
    Queue(PlatformEvent::Kind::PointerDown, CellScreen(cell));
}

void GameHarness::MoveTo(int cell) {
    Queue(PlatformEvent::Kind::PointerMove, CellScreen(cell));
}

void GameHarness::PressWorld(Vec2 world) {
    Queue(PlatformEvent::Kind::PointerDown, engine->Space().WorldToScreen(world));
}

void GameHarness::MoveToWorld(Vec2 world) {
    Queue(PlatformEvent::Kind::PointerMove, engine->Space().WorldToScreen(world));
}

void GameHarness::Release() {
    // Lifts the pointer where the input last saw it, so the release adds no movement of its own.
    Queue(PlatformEvent::Kind::PointerUp, engine->input.screenPosition);
}

void GameHarness::Swipe(int fromCell, int toCell, int steps, double settleSeconds) {
    Vec2 from = CellScreen(fromCell);
    Vec2 to = CellScreen(toCell);
    Queue(PlatformEvent::Kind::PointerDown, from);
    // The moves divide the path evenly; with 4 steps they lie at 0.25, 0.5, 0.75 and 1. The last
    // one reaches the target cell before the pointer is lifted there.
    for (int i = 1; i <= steps; ++i)
        Queue(PlatformEvent::Kind::PointerMove, Lerp(from, to, float(i) / float(steps)));
    Queue(PlatformEvent::Kind::PointerUp, to);
    RunSeconds(settleSeconds);
}

void GameHarness::Gesture(const std::vector<TimedPointer>& events) {
    constexpr double FRAME = 1.0 / 60;
    std::size_t next = 0;
    // Each frame takes the events due before its end. Times 0 and 0.01 both fall in frame 1, which
    // ends at about 0.0167 s, and 0.02 falls in frame 2. Events must be sorted by time, since one
    // that is not yet due holds back those after it.
    for (int frame = 1; next < events.size(); ++frame) {
        for (; next < events.size() && events[next].at < frame * FRAME; ++next)
            backend.Queue({events[next].kind, events[next].screen});
        RunFrames(1);
    }
}

void GameHarness::Tap(const View& view) {
    // Worked out once, so press and release hit the same point even if the view moves or hides in
    // between.
    Vec2 at = engine->Space().WorldToScreen(view.WorldPosition());
    Queue(PlatformEvent::Kind::PointerDown, at);
    Queue(PlatformEvent::Kind::PointerUp, at);
}

void GameHarness::Back() {
    Queue(PlatformEvent::Kind::Back, {});
}

void GameHarness::SendPause(bool paused) {
    Queue(paused ? PlatformEvent::Kind::Pause : PlatformEvent::Kind::Resume, {});
}

void GameHarness::MoveDate(int days) {
    device.now.tm_mday += days;
    // Noon keeps a daylight-saving shift of an hour from pushing the result into a neighbouring
    // day. Moving 14 March by 20 days gives day 34, which mktime turns into 3 April.
    device.now.tm_hour = 12;
    std::mktime(&device.now); // normalises the day into its month
}

std::vector<std::string> GameHarness::Effects() const {
    std::vector<std::string> clips;
    const auto& records = backend.Sounds().Records();
    // Starts at the mark, so sounds recorded before it are left out. Of the rest, one-shot clips
    // on channel 1 are listed by file name without folder or extension.
    for (std::size_t i = soundMark; i < records.size(); ++i)
        if (records[i].channel == 1 && records[i].kind == SoundRecord::Kind::OneShot)
            clips.push_back(std::filesystem::path(records[i].clip).stem().string());
    return clips;
}

std::string GameHarness::Board() const {
    return Page().Play().BoardText();
}
