#include "screens/SplashScreen.h"

#include "engine/ViewBinder.h"
#include "screens/Captions.h"

namespace {

// Device languages are tested in the order of the language buttons.
std::string CodeOfButton(int index) {
    return index >= 0 && index < static_cast<int>(LANGUAGE_BUTTON_CODES.size())
               ? LANGUAGE_BUTTON_CODES[index]
               : "en";
}

} // namespace

SplashScreen::SplashScreen(GameContext& context)
    : context(context), lclz(context.product), mSceneLoader(context.loadScreen) {
    db = std::make_unique<LogoDb>(context.device.DataFolder(), [&device = context.device] {
        return LocalDateOf(device.LocalNow());
    });
    ViewBinder binder(context.root, context.scene.file);
    binder.Bind(languagePanel, "languagePanel")
        .Bind(languageText, "languageText")
        .Bind(katkiText, "katkiText");
    for (int i = 0; i < 9; ++i) {
        View* button = binder.Find("languageButton" + std::to_string(i));
        if (!button)
            continue;
        if (!button->button)
            button->button.emplace();
        button->button->AddListener([this, i] { LangSelectButtonClick(i); });
        languageButtons.push_back(button);
    }
    binder.Check();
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
    for (const char* code : LANGUAGE_BUTTON_CODES) {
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
