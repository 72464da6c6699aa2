/*
 * Sets up what the game screen's controllers share and offers small helpers for texts, sound,
 * dates and views. The constructor opens the database first and then copies the player's language
 * and switches from it into plain fields, which the other methods read. The daily puzzles are
 * loaded only when first asked for and then kept.
 */
#include "screens/ControllerContext.h"

#include "content/GetLogo.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/View.h"

ControllerContext::ControllerContext(GameContext& host)
    : host(host), engine(host.engine), scene(host.scene), root(host.root), lclz(host.product),
      rng(host.device.ClockSeededGenerator()) {
    // The database keeps a callback to this object for the date, so the context must stay at its
    // address while the database is in use.
    db = std::make_unique<LogoDb>(
        host.device.DataFolder(), [this] { return Today(); }, host.device.SystemLanguage());
    user_language = db->getUserLanguage();
    user_sound = db->getUserSound();
    user_music = db->getUserMusic();
    user_notification = db->getUserNotification();
}

std::string ControllerContext::GetMonthName(int month) const {
    static constexpr const char* KEYS[12] = {"january",   "february", "march",    "april",
                                             "may",       "june",     "july",     "august",
                                             "september", "october",  "november", "december"};
    if (month < 1 || month > 12)
        return "";
    return Text(KEYS[month - 1]);
}

LocalDate ControllerContext::Today() const {
    return LocalDateOf(host.device.LocalNow());
}

AudioChannel& ControllerContext::audio(int channel) {
    return engine.audio.Channel(channel);
}

void ControllerContext::PlayEffect(const std::string& soundKey) {
    if (user_sound == 1)
        audio(1).PlayOneShot(scene.Sound(soundKey));
}

const std::vector<Logo>& ControllerContext::DailyPuzzleListForSelectedLanguage() {
    if (!dailyPuzzles) {
        // The empty list is stored before loading, so a language without puzzles or a failed load
        // counts as done and is not tried again. The list also stays as it is if user_language
        // changes later.
        dailyPuzzles.emplace();
        // The daily puzzles are an extra: without a usable list the main game still runs, and
        // the calendar finds no puzzle for today.
        if (HasDailyPuzzles(user_language)) {
            try {
                if (auto daily =
                        GetLogo(TextResources(host.resources)).LoadDailyPuzzleList(user_language))
                    dailyPuzzles = std::move(*daily);
            } catch (const ResourceError& error) {
                DebugLog(std::string("daily puzzles unavailable: ") + error.what());
            }
        }
    }
    return *dailyPuzzles;
}

// A scene without the value reserves no space; a fractional height is cut to whole units.
int ControllerContext::AdmobHeight() const {
    auto it = scene.values.find("admob_yukseklik");
    return it == scene.values.end() ? 0 : static_cast<int>(it->second);
}

bool HasDailyPuzzles(const std::string& language) {
    return language == "tr" || language == "ru" || language == "es";
}

bool IsShown(const View* view) {
    return view && view->ActiveSelf();
}

void Show(View* view, bool shown) {
    if (view)
        view->SetActive(shown);
}

// The upper-right offset has to be worked out before the size changes. On one axis with position
// 0, size 100 and pivot 0.5 it is 50; a new lower offset of -30 gives size 80 and position 10, and
// the upper edge is still at 50.
void SetOffsetMin(View& view, Vec2 offsetMin) {
    Vec2 offsetMax = view.anchoredPosition + view.sizeDelta * (Vec2{1, 1} - view.pivot);
    view.sizeDelta = offsetMax - offsetMin;
    view.anchoredPosition = offsetMin + view.sizeDelta * view.pivot;
}
