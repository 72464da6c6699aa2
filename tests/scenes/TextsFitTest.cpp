#include "content/GetLogo.h"
#include "engine/DisplaySettingsFile.h"
#include "engine/Layout.h"
#include "engine/ViewBinder.h"
#include "engine/ViewRenderer.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "localization/Localizable.h"
#include "localization/Strings.h"
#include "platform/PlatformServices.h"
#include "screens/completion/LevelRecap.h"
#include "support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// Where the texts of the tables are shown. Texts the code sets through the caption table are
// found by walking the scene after the language is set; these are the ones shown by screens
// that set them on their own, or composed with words inserted at run time.
struct Shown {
    const char* key;
    std::vector<const char*> views;
};

// The splash screen's database panel, and the save notices in the warning bar.
const Shown SPLASH_SHOWN[] = {
    {"dbTitle", {"databaseTitleText"}},          {"dbDamaged", {"databaseMessageText"}},
    {"dbForeign", {"databaseMessageText"}},      {"dbIncomplete", {"databaseMessageText"}},
    {"dbCannotCreate", {"databaseMessageText"}}, {"dbKeepFailed", {"databaseMessageText"}},
    {"dbKeepInfo", {"databaseInfoText"}},        {"dbKeepAside", {"databaseKeepButton"}},
    {"dbRetry", {"databaseKeepButton"}},         {"dbQuit", {"databaseQuitButton"}},
};
const Shown GAME_NOTICES[] = {
    {"saveDiskFull", {"warningText"}},         {"saveReadOnly", {"warningText"}},
    {"saveFailed", {"warningText"}},           {"saveWorksAgain", {"warningText"}},
    {"displayNotSaved", {"warningText"}},      {"resTitle", {"resourceTitleText"}},
    {"resLevelList", {"resourceMessageText"}}, {"resInfo", {"resourceInfoText"}},
    {"dbQuit", {"resourceQuitButton"}},
};

// The ad cards come from a scene of their own, laid over every screen.
const Shown AD_SHOWN[] = {
    {"adHouseLabel", {"houseCardLabel"}},   {"adClose", {"houseCardCloseText"}},
    {"adDailyTitle", {"houseCardTitle"}},   {"adLanguageTitle", {"houseCardTitle"}},
    {"adMapTitle", {"houseCardTitle"}},     {"adDailyBody", {"houseCardBody"}},
    {"adLanguageBody", {"houseCardBody"}},  {"adMapBody", {"houseCardBody"}},
    {"adVideoTitle", {"videoCardTitle"}},   {"adVideoBody", {"videoCardBody"}},
    {"adVideoHint", {"videoCardHint"}},     {"adPopupTitle", {"PelicanRewardTitle"}},
    {"adPopupBody", {"PelicanRewardBody"}}, {"adPopupContinue", {"Continue"}},
    {"adPopupWatch", {"Reward"}},
};

const Shown SHOWN[] = {
    {"tutorialswipe", {"tutorialText"}},
    {"tutorialhint", {"tutorialText"}},
    {"tutorialsubject", {"tutorialText"}},
    {"tutorialbucket", {"tutorialText"}},
    {"sonboluminfo", {"successSonInfoText"}},
    {"ratetebrikler", {"rateTebriklerText"}},
    {"ratetebriklerbegenmedim", {"rateTebriklerText"}},
    {"whatsappshareinfo", {"whatsappShareInfoText"}},
    {"share", {"whatsappShareTitleText", "whatsappShareButton"}},
    {"cancel", {"whatsappShareCancelButton"}},
    {"next", {"whatsappShareNextButton"}},
    {"nocoins", {"warningText"}},
    {"perfect", {"harikaText"}},
    {"wonderful", {"harikaText"}},
    {"great", {"harikaText"}},
    {"nice", {"harikaText"}},
    {"congs1", {"dailyTebriklerText"}},
    {"update", {"dailyWarningText"}},
    {"dailyWarning", {"dailyWarningText"}},
    {"new", {"dailyPuzzleNewText"}},
};

// Keys no view shows as they stand: numbers, the app's name, texts of the system's own
// notifications and store pages, and words only shown inside composed texts tested below.
const std::set<std::string> NOT_SHOWN = {
    "app_name",
    "notification_content",
    "contribution",
    "search",
    "shop",
    "shuffle",
    "hasbeenfound1",
    "hasbeenfound2",
    "level",
    "words",
    "coins",
    "coin_kova",
    "recapExtraWords",
    "searchLetterCoin",
    "shuffleCoin",
    "levelCoin25",
    "levelCoin75",
    "rateUsCoin",
    "ratecoin",
    "dailypuzzle50",
    "dailypuzzle100",
    "dailypuzzle200",
    "dailypuzzle500",
    "january",
    "february",
    "march",
    "april",
    "may",
    "june",
    "july",
    "august",
    "september",
    "october",
    "november",
    "december",
};

const char* const MONTHS[] = {"january",   "february", "march",    "april",
                              "may",       "june",     "july",     "august",
                              "september", "october",  "november", "december"};

// The widest words a chip or the warning may have to show: ten letters of the language.
std::string WideWord(const std::string& language) {
    if (language == "ru") {
        return "ЩЖШЩЖШЩЖШЩ";
    }
    if (language == "ja") {
        return "ぎゅうにゅうぱっくだ";
    }
    if (language == "tr") {
        return "ŞĞMWÜŞĞMWÜ";
    }
    return "MWMWMWMWMW";
}

class TextsFit : public testing::TestWithParam<const char*> {
protected:
    TextsFit() : fonts(""), measurer(fonts) { cache.SetMeasurer(&measurer); }

    static void RebuildAllLayouts(View& v) {
        if (v.layout) {
            RebuildLayout(v);
        }
        for (auto& c : v.Children()) {
            RebuildAllLayouts(*c);
        }
    }

    // Every text view under root, shown or not, with the text it holds now.
    void ExpectTreeFits(View& root, const Engine& engine) {
        RebuildAllLayouts(root);
        Visit(root, engine, root.name);
    }
    void Visit(View& v, const Engine& engine, const std::string& path) {
        if (v.text && !v.text->text.empty()) {
            ExpectFits(v, engine, path);
        }
        for (auto& c : v.Children()) {
            Visit(*c, engine, path + "/" + c->name);
        }
    }
    // Measured at rest: views that pop in are scaled from zero, which would hide any overflow.
    void ExpectFits(const View& v, const Engine& engine, const std::string& what) {
        std::vector<std::pair<View*, Vec2>> scaled;
        for (View* p = const_cast<View*>(&v); p; p = p->Parent()) {
            scaled.emplace_back(p, p->scale);
            p->scale = {1, 1};
        }
        // At every text size the player may choose.
        for (float textScale : {1.0f, 1.5f}) {
            auto fit = FitViewText(v, engine.Space(), cache, textScale);
            ASSERT_TRUE(fit);
            EXPECT_FALSE(fit->overflows)
                << what << " overflows in " << GetParam() << " at text scale " << textScale
                << ": \"" << v.text->text << "\" needs " << fit->extent.x << " x " << fit->extent.y
                << " px at " << fit->pixels << " px in " << fit->lines.size() << " lines";
        }
        for (auto& [view, scale] : scaled) {
            view->scale = scale;
        }
    }
    // Puts text into the view (or the button's label) and checks it fits there.
    void ExpectFitsIn(GameHarness& game, const std::string& viewName, const std::string& text) {
        View* view = ViewBinder::FindAny(game.engine->Root(), viewName);
        ASSERT_NE(view, nullptr) << viewName;
        if (!view->text) {
            view = view->FindChild("label");
            ASSERT_TRUE(view && view->text) << viewName << " has no text";
        }
        view->text->text = text;
        ExpectFits(*view, *game.engine, viewName);
    }

    SdlFonts fonts;
    SdlTextMeasurer measurer;
    TextLayoutCache cache;
};

TEST_P(TextsFit, EveryTextFitsTheViewShowingIt) {
    const std::string language = GetParam();
    GameHarness game({FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}}}, {"SUN", "TAR"}, language);
    game.host->ApplyPendingScreen();
    ASSERT_NE(game.host->Splash(), nullptr);
    const Localizable strings;
    ExpectFitsIn(game, "katkiText", strings.getString("contribution", language));
    ExpectTreeFits(game.engine->Root(), *game.engine); // the splash screen
    std::set<std::string> covered = NOT_SHOWN;
    covered.insert("contribution");
    for (const Shown& s : SPLASH_SHOWN) {
        covered.insert(s.key);
        for (const char* view : s.views) {
            ExpectFitsIn(game, view, strings.getString(s.key, language));
        }
    }
    // A file that cannot be created: the reason, then what to do.
    covered.insert("dbRetryInfo");
    for (const char* reason : {"saveDiskFull", "saveReadOnly", "saveFailed"}) {
        ExpectFitsIn(game, "databaseInfoText",
                     strings.getString(reason, language) + "\n" +
                         strings.getString("dbRetryInfo", language));
    }
    game.OpenGame();
    ExpectTreeFits(game.engine->Root(), *game.engine); // the game screen's captions
    for (const Shown& s : GAME_NOTICES) {
        covered.insert(s.key);
        for (const char* view : s.views) {
            ExpectFitsIn(game, view, strings.getString(s.key, language));
        }
    }
    for (const Shown& s : SHOWN) {
        covered.insert(s.key);
        for (const char* view : s.views) {
            ExpectFitsIn(game, view, strings.getString(s.key, language));
        }
    }
    PlatformServices services(*game.engine, game.device, game.dir.path, ProductSettings{});
    for (const Shown& s : AD_SHOWN) {
        covered.insert(s.key);
        for (const char* view : s.views) {
            ExpectFitsIn(game, view, strings.getString(s.key, language));
        }
    }
    // Every key is either in a view the walk saw, in the tables above, or deliberately not shown.
    RebuildAllLayouts(game.engine->Root());
    for (const StringEntry& row : StringsTR::Entries()) {
        if (!covered.contains(std::string(row.key)) && strings.getString(row.key, language) != "") {
            bool seen = false;
            std::function<void(View&)> find = [&](View& v) {
                seen = seen || (v.text && v.text->text == strings.getString(row.key, language));
                for (auto& c : v.Children()) {
                    find(*c);
                }
            };
            find(game.engine->Root());
            EXPECT_TRUE(seen) << row.key << " is shown nowhere in " << language;
        }
    }
}

TEST_P(TextsFit, WordsInsertedAtRunTimeFit) {
    const std::string language = GetParam();
    GameHarness game({FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}}}, {"SUN", "TAR"}, language);
    game.OpenGame();
    const Localizable strings;
    auto text = [&](const char* key) { return strings.getString(key, language); };
    std::string title = text("level") + " 1565";
    ExpectFitsIn(game, "levelText", text("level") + " 139");
    ExpectFitsIn(game, "levelText", title);
    ExpectFitsIn(game, "dailyLevelPlayButton", title);
    std::string word = WideWord(language);
    ExpectFitsIn(game, "warningText",
                 text("hasbeenfound1") + " <color=#ffaf14>" + word + "</color> " +
                     text("hasbeenfound2"));
    ExpectFitsIn(game, "wordFieldText", word);
    ExpectFitsIn(game, "kovaWordText", "20/20 " + text("words"));
    std::string reward = text("ratecoin") + " " + text("coins");
    ExpectFitsIn(game, "retentionWhatText", reward);
    ExpectFitsIn(game, "rateCoinText", reward);
    for (const char* gift : {"coins", "search", "shuffle"})
        ExpectFitsIn(game, "giftWhatText", "+ 100 " + text(gift));
    // The rate-us and share panels set their texts when they open.
    ExpectFitsIn(game, "rateSoruText", text("ratesoru"));
    ExpectFitsIn(game, "rateTebriklerText", text("ratetebrikler"));
    ExpectFitsIn(game, "rateTebriklerText", text("ratetebriklerbegenmedim"));
    ExpectFitsIn(game, "whatsappShareInfoText", text("whatsappshareinfo"));
    ExpectFitsIn(game, "whatsappShareCoinText", text("ratecoin"));
    ExpectFitsIn(game, "shopPageCompleteCoinText", "+100");
    ExpectFitsIn(game, "gamePageCompleteCoinText", "+100");
    for (const char* month : MONTHS) {
        ExpectFitsIn(game, "dailyMonthText", text(month) + " 2028");
    }
    // A found-word chip of the widest ten letters.
    View* row = ViewBinder::FindAny(game.engine->Root(), "foundWordRow1Panel");
    ASSERT_NE(row, nullptr);
    View* chip = game.Page().Context().scene.Instantiate("foundWordPanel", *row);
    RebuildLayout(*row);
    View* chipText = chip->FindChild("text");
    chipText->text->text = word;
    ExpectFits(*chipText, *game.engine, "foundWordPanel/text");
    // The recaps of the completion dialog and the daily card at their fullest: the most words a
    // level has, and more extra words than there are places, all of the widest letters.
    struct Recap {
        int levelWords;
        int extraWords;
    };
    for (const char* host : {"successRecapPanel", "dailyRecapPanel"}) {
        for (Recap r : {Recap{12, 8}, Recap{4, 16}, Recap{12, 120}}) {
            LevelRecap recap(game.Page().Context(), ViewBinder::FindAny(game.engine->Root(), host));
            recap.Show({std::vector<std::string>(r.levelWords, word),
                        std::vector<std::string>(r.extraWords, word)});
            ExpectTreeFits(*recap.host, *game.engine);
            recap.host->Children().back()->Destroy();
            recap.host->FlushDestroyed();
        }
    }
    // Every subject of the shipped level and daily lists, where the game shows subjects.
    const TextResources shipped(std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources");
    GetLogo logos(shipped);
    std::set<std::string> subjects{"Музыкальные инструменты"};
    for (auto list : {logos.LoadLogoList(language), logos.LoadDailyPuzzleList(language)}) {
        for (const Logo& logo : list.value_or(std::vector<Logo>{})) {
            subjects.insert(logo.subject);
        }
    }
    for (const std::string& subject : subjects) {
        for (const char* view : {"mainSubjectPanelText", "subjectText", "subjectSuccessText"}) {
            ExpectFitsIn(game, view, subject);
        }
    }
}

// The text size choices sit side by side on pill buttons and preview their size. A label wrapped
// onto two lines must stay on the button's face, clear of the gloss across its top quarter and
// of the rim below, and no larger choice may come out smaller than "Normal".
TEST_P(TextsFit, TextSizeChoicesStayOnTheButtonFaceInOrder) {
    const std::string language = GetParam();
    GameHarness game({FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}}}, {"SUN", "TAR"}, language);
    game.OpenGame();
    const Localizable strings;
    const std::pair<const char*, const char*> CHOICES[] = {
        {"textSizeNormalButton", "textSizeNormal"},
        {"textSizeLargeButton", "textSizeLarge"},
        {"textSizeLargestButton", "textSizeLargest"},
    };
    constexpr float GLOSS_BOTTOM = 0.24f, FACE_BOTTOM = 0.90f; // of the button's sprite
    int normal = 0;
    for (auto [button, key] : CHOICES) {
        View* view = ViewBinder::FindAny(game.engine->Root(), button);
        ASSERT_NE(view, nullptr) << button;
        View* label = view->FindChild("label");
        ASSERT_TRUE(label && label->text) << button;
        label->text->text = strings.getString(key, language);
        RebuildAllLayouts(*view);
        float height = view->Size().y;
        float top = view->WorldPosition().y + height / 2;
        float labelTop = label->WorldPosition().y + label->Size().y / 2;
        float labelBottom = labelTop - label->Size().y;
        EXPECT_LE(labelTop, top - GLOSS_BOTTOM * height) << button << " reaches the gloss";
        EXPECT_GE(labelBottom, top - FACE_BOTTOM * height) << button << " reaches the rim";
        for (float textScale : {1.0f, 1.25f, 1.5f}) {
            auto fit = FitViewText(*label, game.engine->Space(), cache, textScale);
            ASSERT_TRUE(fit);
            EXPECT_FALSE(fit->overflows) << button << " in " << language;
            if (textScale == 1.0f) {
                if (normal == 0)
                    normal = fit->pixels;
                EXPECT_GE(fit->pixels, normal)
                    << button << " is drawn smaller than the normal choice in " << language
                    << ": \"" << label->text->text << "\"";
            }
        }
    }
}

// A button's label grows with the player's text size; it must not run over an icon drawn beside
// it on the same button.
TEST_P(TextsFit, ButtonLabelsClearTheirIcons) {
    const std::string language = GetParam();
    GameHarness game({FixtureLevel{{"RAT", "SUN"}, {"SUN", "TAR"}}}, {"SUN", "TAR"}, language);
    game.OpenGame();
    View& root = game.engine->Root();
    RebuildAllLayouts(root);
    const float unitsPerPixel = 1 / game.engine->Space().UnitsToPixels();
    int checked = 0;
    std::function<void(View&)> visit = [&](View& v) {
        for (auto& c : v.Children())
            visit(*c);
        if (!v.button)
            return;
        for (auto& label : v.Children()) {
            if (!label->text || label->text->text.empty())
                continue;
            for (auto& icon : v.Children()) {
                if (!icon->image || icon->text || icon->anchorMin != icon->anchorMax)
                    continue;
                Vec2 centre = label->WorldPosition();
                Vec2 iconCentre = icon->WorldPosition(), iconHalf = icon->Size() * 0.5f;
                // A plate under the text (a badge's disc) holds the label's centre; an icon does
                // not.
                if (std::fabs(centre.x - iconCentre.x) < iconHalf.x &&
                    std::fabs(centre.y - iconCentre.y) < iconHalf.y)
                    continue;
                for (float textScale : {1.0f, 1.5f}) {
                    auto fit = FitViewText(*label, game.engine->Space(), cache, textScale);
                    ASSERT_TRUE(fit);
                    // The drawn text, centred in its rect, beside the icon's rect.
                    Vec2 half = fit->extent * (unitsPerPixel / 2);
                    bool apart = centre.x + half.x <= iconCentre.x - iconHalf.x ||
                                 centre.x - half.x >= iconCentre.x + iconHalf.x ||
                                 centre.y + half.y <= iconCentre.y - iconHalf.y ||
                                 centre.y - half.y >= iconCentre.y + iconHalf.y;
                    EXPECT_TRUE(apart)
                        << v.name << ": \"" << label->text->text << "\" runs over " << icon->name
                        << " in " << language << " at text scale " << textScale;
                    ++checked;
                }
            }
        }
    };
    visit(root);
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit,
                         testing::Values("tr", "en", "de", "es", "fr", "it", "ja", "nl", "ru"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
