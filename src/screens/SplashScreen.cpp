/*
 * Takes the game from launch to its game page by way of the database. Start hides both panels and
 * calls OpenDatabase. Success leads through ContinueStart, either straight to the game page when
 * user rows exist or into CreateDB, which writes them and may leave the language to the player.
 * Failure leads to the database panel, whose keep button runs OpenDatabase again. The db pointer
 * stays null until OpenDatabase succeeds, so the steps that use it come after that.
 */
#include "screens/SplashScreen.h"

#include "content/Languages.h"
#include "engine/DebugLog.h"
#include "engine/ViewBinder.h"
#include "screens/Captions.h"
#include "storage/DatabaseError.h"

namespace {

// Device languages are tested in the order of the language buttons.
std::string CodeOfButton(int index) {
    // An index outside the table gives English instead of reading past its end.
    return index >= 0 && index < static_cast<int>(LANGUAGE_BUTTON_CODES.size())
               ? LANGUAGE_BUTTON_CODES[index]
               : "en";
}

// Missing has no case of its own: it takes the default, so a file that could not be created gets
// the dbCannotCreate text.
const char* MessageKey(DatabaseState state) {
    switch (state) {
    case DatabaseState::Foreign:
        return "dbForeign";
    case DatabaseState::Incomplete:
        return "dbIncomplete";
    case DatabaseState::Damaged:
        return "dbDamaged";
    default:
        return "dbCannotCreate";
    }
}

// A null button is skipped, and a view without a button component gets one before the listener is
// added.
void Wire(View* button, std::function<void()> handler) {
    if (!button)
        return;
    if (!button->button)
        button->button.emplace();
    button->button->AddListener(std::move(handler));
}

} // namespace

SplashScreen::SplashScreen(GameContext& context)
    : context(context), lclz(context.product), mSceneLoader(context.loadScreen) {
    ViewBinder binder(context.root, context.scene.file);
    binder.Bind(languagePanel, "languagePanel")
        .Bind(languageText, "languageText")
        .Bind(katkiText, "katkiText")
        .Bind(databasePanel, "databasePanel")
        .Bind(databaseTitleText, "databaseTitleText")
        .Bind(databaseMessageText, "databaseMessageText")
        .Bind(databaseFileText, "databaseFileText")
        .Bind(databaseInfoText, "databaseInfoText")
        .Bind(databaseKeepButton, "databaseKeepButton")
        .Bind(databaseQuitButton, "databaseQuitButton");
    for (int i = 0; i < 9; ++i) {
        View* button = binder.Find("languageButton" + std::to_string(i));
        if (!button)
            continue;
        // The handler captures i, the number in the view's name, by value; LangSelectButtonClick
        // turns it into a language code.
        Wire(button, [this, i] { LangSelectButtonClick(i); });
        languageButtons.push_back(button);
    }
    binder.Check();
    Wire(databaseKeepButton, [this] { DatabaseKeepButtonClick(); });
    Wire(databaseQuitButton, [this] { DatabaseQuitButtonClick(); });
}

SplashScreen::~SplashScreen() {
    // Both routines use this object again after a wait, so they must stop before it is destroyed.
    context.engine.routines.StopAllOf(lifetime);
    lifetime.End();
}

std::filesystem::path SplashScreen::DatabaseFile() const {
    return context.device.DataFolder() / SqliteHelper::database_name;
}

std::string SplashScreen::PanelLanguage() const {
    // The stored language cannot be trusted here: the device's speaks for the player.
    std::string device = context.device.SystemLanguage();
    return IsGameLanguage(device) ? device : "en";
}

bool SplashScreen::OpenDatabase() {
    DatabaseCheck check = CheckDatabaseFile(DatabaseFile());
    if (!IsUsable(check.state)) {
        DebugLog(DatabaseFile().string() + ": " + check.detail + "; asking the player");
        ShowDatabaseProblem(check.state, SaveProblem::None);
        return false;
    }
    try {
        // The date is passed as a function, so it can be asked for afresh rather than fixed at
        // launch. When the constructor throws, the assignment does not happen and db stays null.
        db = std::make_unique<LogoDb>(
            context.device.DataFolder(),
            [&device = context.device] { return LocalDateOf(device.LocalNow()); },
            context.device.SystemLanguage());
    } catch (const DatabaseError& error) {
        DebugLog(std::string("cannot open the database: ") + error.what());
        // A file that turned out damaged on opening, or one that cannot be created.
        DatabaseState state =
            check.state == DatabaseState::Ours ? DatabaseState::Damaged : DatabaseState::Missing;
        ShowDatabaseProblem(state, SaveProblemOf(error.code));
        return false;
    }
    return true;
}

void SplashScreen::ShowDatabaseProblem(DatabaseState state, SaveProblem problem) {
    std::string language = PanelLanguage();
    // With no file there is nothing to keep aside, so the same button becomes a retry. This flag
    // picks its caption and the info text here, and its action in DatabaseKeepButtonClick.
    offersKeepAside = state != DatabaseState::Missing;
    SetCaption(databaseTitleText, lclz.getString("dbTitle", language));
    SetCaption(databaseMessageText, lclz.getString(MessageKey(state), language));
    SetCaption(databaseFileText, DatabaseFile().string());
    std::string info = offersKeepAside ? lclz.getString("dbKeepInfo", language)
                                       : lclz.getString(SaveProblemTextKey(problem), language) +
                                             "\n" + lclz.getString("dbRetryInfo", language);
    SetCaption(databaseInfoText, info);
    SetCaption(databaseKeepButton,
               lclz.getString(offersKeepAside ? "dbKeepAside" : "dbRetry", language));
    SetCaption(databaseQuitButton, lclz.getString("dbQuit", language));
    // Tested before the panel is activated: a hidden panel has no watcher yet, while one already
    // showing keeps the watcher it has, so a back press is not handled twice.
    if (!databasePanel->ActiveSelf())
        context.engine.routines.Start(lifetime, WatchBackKey(), "WatchBackKey");
    databasePanel->SetActive(true);
}

Routine SplashScreen::WatchBackKey() {
    while (true) {
        co_await NextFrame{};
        if (context.engine.input.backPressed && databasePanel->ActiveSelf()) {
            DatabaseQuitButtonClick();
            co_return;
        }
    }
}

void SplashScreen::DatabaseKeepButtonClick() {
    if (offersKeepAside) {
        LocalDate today = LocalDateOf(context.device.LocalNow());
        try {
            std::filesystem::path kept = KeepDatabaseAside(DatabaseFile(), today);
            DebugLog(DatabaseFile().string() + " kept aside as " + kept.string());
        } catch (const DatabaseError& error) {
            DebugLog(std::string("cannot keep the database aside: ") + error.what());
            SetCaption(databaseMessageText, lclz.getString("dbKeepFailed", PanelLanguage()));
            // The panel stays open with its watcher running, so the player can press again or
            // quit.
            return;
        }
    }
    // The panel is hidden and its watcher stopped before the new attempt, because OpenDatabase may
    // show the panel again at once, and ShowDatabaseProblem starts a watcher only for a hidden
    // panel.
    databasePanel->SetActive(false);
    context.engine.routines.StopAllOf(lifetime);
    if (OpenDatabase())
        ContinueStart();
}

void SplashScreen::DatabaseQuitButtonClick() {
    DebugLog("the player quit rather than touch " + DatabaseFile().string());
    context.device.Quit();
}

void SplashScreen::Start() {
    languagePanel->SetActive(false);
    databasePanel->SetActive(false);
    // No stored language can be read before the database opens, so these captions use fixed ones.
    SetCaption(languageText, lclz.getString("language", "en"));
    for (int i = 0; i < static_cast<int>(languageButtons.size()); ++i)
        SetCaption(languageButtons[i], lclz.getString(LANGUAGE_NAME_KEYS[i], "tr"));
    if (OpenDatabase())
        ContinueStart();
}

void SplashScreen::ContinueStart() {
    usercount = db->getUserCount();
    if (usercount > 0) {
        SetCaption(katkiText, lclz.getString("contribution", db->getUserLanguage()));
        handsOver = true;
        mSceneLoader.LoadGamePage();
    } else {
        context.engine.routines.Start(lifetime, CreateDB(), "CreateDB");
    }
}

Routine SplashScreen::CreateDB() {
    std::string device = context.device.SystemLanguage();
    bool known = false;
    std::string language = "en";
    // Looks for the device's language among the buttons. A match sets bizimdil to 1 and known to
    // true: the panel stays hidden and the game page is asked for after one frame. Without a match
    // bizimdil stays 0, "en" is stored for now, and the panel waits for LangSelectButtonClick to
    // load the page.
    for (const char* code : LANGUAGE_BUTTON_CODES) {
        if (device == code) {
            language = code;
            ++bizimdil;
            known = true;
            break;
        }
    }
    // The 38 rows, the gold date and the language in one transaction: one sync, and a first
    // start cut short leaves no half-made rows.
    db->Change("CreateDB", [db = db.get(), language] {
        for (std::string_view code : LogoDb::SLOT_LANGUAGES)
            db->addUser(code);
        db->addGunlukAltin();
        db->updateUserLanguage(language);
    });
    if (!known)
        languagePanel->SetActive(true);
    // Stays false while the language panel is up, since those frames must be drawn.
    handsOver = known;
    SetCaption(katkiText, lclz.getString("contribution", db->getUserLanguage()));
    co_await NextFrame{};
    if (bizimdil > 0)
        mSceneLoader.LoadGamePage();
}

void SplashScreen::LangSelectButtonClick(int buttonIndex) {
    languagePanel->SetActive(false);
    // Replaces the "en" that CreateDB stored, before the game page is asked for, so that page can
    // read the player's choice.
    db->updateUserLanguage(CodeOfButton(buttonIndex));
    mSceneLoader.LoadGamePage();
}
