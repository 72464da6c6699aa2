#include "screens/SplashScreen.h"

#include "engine/SceneError.h"
#include "engine/ViewBinder.h"

namespace {

constexpr const char* LANGUAGE_NAME_KEYS[9] = {
    "turkish", "spanish", "english", "japanese", "russian", "italian", "french", "german", "dutch"};

// Device languages in the order they are tested, with the game's code for each.
constexpr const char* DEVICE_LANGUAGES[9] = {"tr", "es", "en", "ja", "ru", "it", "fr", "de", "nl"};

// The code of each language button by position; any other index is English.
std::string CodeOfButton(int index) {
    static constexpr const char* CODES[9] = {"tr", "es", "en", "ja", "ru", "it", "fr", "de", "nl"};
    return index >= 0 && index < 9 ? CODES[index] : "en";
}

void SetCaption(View* view, const std::string& text) {
    View* label = view->FindChild("label");
    View* target = label && label->text ? label : view;
    if (!target->text)
        target->text.emplace();
    target->text->text = text;
}

} // namespace

SplashScreen::SplashScreen(GameContext& context)
    : context(context), lclz(context.product), mSceneLoader(context.loadScreen) {
    db = std::make_unique<LogoDb>(context.device.DataFolder(), [&device = context.device] {
        std::tm now = device.LocalNow();
        return LocalDate{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
    });
    std::vector<std::string> missing;
    auto bind = [&](View*& field, const std::string& name) {
        field = ViewBinder::FindAny(context.root, name);
        if (!field)
            missing.push_back(name);
    };
    bind(languagePanel, "languagePanel");
    bind(languageText, "languageText");
    bind(katkiText, "katkiText");
    for (int i = 0; i < 9; ++i) {
        View* button = nullptr;
        bind(button, "languageButton" + std::to_string(i));
        if (!button)
            continue;
        if (!button->button)
            button->button.emplace();
        button->button->AddListener([this, i] { LangSelectButtonClick(i); });
        languageButtons.push_back(button);
    }
    if (!missing.empty()) {
        std::string list;
        for (const auto& name : missing)
            list += (list.empty() ? "'" : ", '") + name + "'";
        throw SceneError(context.scene.file + ": no view named " + list);
    }
}

SplashScreen::~SplashScreen() {
    context.engine.routines.StopAllOf(lifetime);
    lifetime.End();
}

void SplashScreen::Start() {
    languagePanel->SetActive(false);
    SetCaption(languageText, lclz.getString("language", "en"));
    for (int i = 0; i < static_cast<int>(languageButtons.size()); ++i)
        SetCaption(languageButtons[i], lclz.getString(LANGUAGE_NAME_KEYS[i], "tr"));
    usercount = db->getUserCount();
    if (usercount > 0) {
        SetCaption(katkiText, lclz.getString("contribution", db->getUserLanguage()));
        mSceneLoader.LoadGamePage();
    } else {
        context.engine.routines.Start(lifetime, CreateDB(), "CreateDB");
    }
}

Routine SplashScreen::CreateDB() {
    for (std::string_view code : LogoDb::SLOT_LANGUAGES)
        db->addUser(code);
    db->addGunlukAltin();
    std::string device = context.device.SystemLanguage();
    bool known = false;
    for (const char* code : DEVICE_LANGUAGES) {
        if (device == code) {
            db->updateUserLanguage(code);
            ++bizimdil;
            known = true;
            break;
        }
    }
    if (!known) {
        db->updateUserLanguage("en");
        languagePanel->SetActive(true);
    }
    SetCaption(katkiText, lclz.getString("contribution", db->getUserLanguage()));
    co_await NextFrame{};
    if (bizimdil > 0)
        mSceneLoader.LoadGamePage();
}

void SplashScreen::LangSelectButtonClick(int buttonIndex) {
    languagePanel->SetActive(false);
    db->updateUserLanguage(CodeOfButton(buttonIndex));
    mSceneLoader.LoadGamePage();
}
