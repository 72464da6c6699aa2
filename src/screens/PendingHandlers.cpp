#include "engine/DebugLog.h"
#include "screens/GamePage.h"

// Buttons of screens that are not built yet are wired to these handlers by name; each says in
// the debug log that it was pressed and does nothing else.

void GamePage::Pending(const char* handler) {
    DebugLog(std::string(handler) + ": not available in this version");
}

void GamePage::DailyPuzzleButtonClick() {
    Pending("DailyPuzzleButtonClick");
}
void GamePage::SettingsButtonClick() {
    Pending("SettingsButtonClick");
}
void GamePage::LevelsButtonClick() {
    Pending("LevelsButtonClick");
}
void GamePage::ShopButtonClick() {
    Pending("ShopButtonClick");
}
void GamePage::GiftCollectButtonClick() {
    Pending("GiftCollectButtonClick");
}
void GamePage::GiftSelected(int) {
    Pending("GiftSelected");
}
void GamePage::WatchVideo(int) {
    Pending("ShowReward");
}
void GamePage::MusicButtonClick() {
    Pending("MusicButtonClick");
}
void GamePage::SoundButtonClick() {
    Pending("SoundButtonClick");
}
void GamePage::NotificationButtonClick() {
    Pending("NotificationButtonClick");
}
void GamePage::CloseSettings() {
    Pending("CloseSettings");
}
void GamePage::CloseLanguage() {
    Pending("CloseLanguage");
}
void GamePage::LanguageButtonClick() {
    Pending("LanguageButtonClick");
}
void GamePage::CenterButtonClick() {
    Pending("CenterButtonClick");
}
void GamePage::RateStartButtonClick() {
    Pending("RateStartButtonClick");
}
void GamePage::RateBegendimButtonClick() {
    Pending("RateBegendimButtonClick");
}
void GamePage::RateBegenmedimButtonClick() {
    Pending("RateBegenmedimButtonClick");
}
void GamePage::OylaButtonClick() {
    Pending("OylaButtonClick");
}
void GamePage::TutorialOkButtonClick() {
    Pending("TutorialOkButtonClick");
}
void GamePage::RetentionCollectButtonClick() {
    Pending("RetentionCollectButtonClick");
}
void GamePage::DailyPlayButtonClick() {
    Pending("DailyPlayButtonClick");
}
void GamePage::DailyCollectCoinButtonClick() {
    Pending("DailyCollectCoinButtonClick");
}
void GamePage::DailyCollectStarButtonClick() {
    Pending("DailyCollectStarButtonClick");
}
void GamePage::LangSelectButtonClick(int) {
    Pending("LangSelectButtonClick");
}

// The tutorial overlay is not built yet, so there is nothing to hide or show.
void GamePage::HideTutorial() {}
void GamePage::CheckTutorial() {}
// The surprise gift is not built yet: its levels go on to the next one.
void GamePage::showGift() {
    Pending("showGift");
    LoadGamePage(-1);
}
void GamePage::showAdmobInterstitial() {
    Pending("showAdmobInterstitial");
    LoadHomePage();
}
