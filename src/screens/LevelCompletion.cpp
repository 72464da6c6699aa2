/*
 * Handles the end of a level: it stores the result, picks a dialog and leads on to the next level,
 * a gift or the home page. LevelEnd updates the database first, because the dialogs and the choice
 * between them read the level already advanced. loadlevel steers the flow: -1 is the player's own
 * level, -2 the daily puzzle, and other values replay a level without advancing.
 */
#include "board/CollectCoins.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "screens/GamePage.h"

#include <algorithm>

namespace {

// What the completion dialog's progress bar shows for the level just completed.
struct Progress {
    float startFill;
    std::string startText;
    float endFill;
    std::string endText;
    bool milestone;
};

// Up to level 15 a milestone comes every 5 levels, after that every 10: 5, 10, 15, 25, 35. Level 7
// moves the bar from 1 / 5 to 2 / 5, level 16 from 0 / 10 to 1 / 10. On a milestone the remainder
// is 0, which would draw an empty bar, so the full end state is returned explicitly.
Progress ProgressOf(int l) {
    if (l < 16) {
        if (l % 5 != 0)
            return {((l - 1) % 5) / 5.0f, std::to_string((l - 1) % 5) + " / 5", (l % 5) / 5.0f,
                    std::to_string(l % 5) + " / 5", false};
        return {0.8f, "4 / 5", 1, "5 / 5", true};
    }
    if ((l - 15) % 10 != 0)
        return {((l - 16) % 10) / 10.0f, std::to_string((l - 16) % 10) + " / 10",
                ((l - 15) % 10) / 10.0f, std::to_string((l - 15) % 10) + " / 10", false};
    return {0.9f, "9 / 10", 1, "10 / 10", true};
}

// The scale is zeroed at once, so the view stays invisible through the delay.
void GrowFromZero(TweenManager& tweens, View& view, float duration, float delay) {
    view.scale = {0, 0};
    Tweens::Scale(tweens, view, 1, duration).SetDelay(delay);
}

} // namespace

void GamePage::LevelEnd() {
    DebugLog("Tebrikler");
    tutorialcontrol = false;
    // levelbitti keeps a second call for the same level from advancing the player twice.
    if (loadlevel == -1 && levelbitti == 0) {
        db->updateUserLevel(user_language);
        levelbitti = 1;
    }
    if (loadlevel == -2) {
        LocalDate today = Today();
        db->addDailyPuzzleSolvedDay(today.day, today.month, today.year, user_language);
    }
    ilksefer = 0;
    DebugLog("update loadlevel= " + std::to_string(loadlevel));
    if (loadlevel == -2) {
        showAdmobInterstitial();
    } else if (db->getUserLevel(user_language) >
               static_cast<int>(LogoListForSelectedLanguage.size())) {
        StartLevelRoutine(DialogSuccessSon(), "DialogSuccessSon");
    } else {
        StartLevelRoutine(DialogSuccess(), "DialogSuccess");
    }
    // userlevelno still holds the level just finished, though the database has moved on.
    if (loadlevel == -1 && userlevelno >= 4)
        db->deleteSavedLevel(userlevelno, user_language);
}

Routine GamePage::DialogSuccess() {
    co_await WaitSeconds{0.6};
    TweenManager& tweens = engine.tweens;
    DestroyTiles();
    for (View* view : {successPanel, levelSuccessPanel, subjectSuccessText, completeNextButton})
        Show(view, true);
    // Both dialogs share successPanel, so each hides what the other may have left visible.
    for (View* view : {successSonKupaImage, successSonPanel, successSonInfoText,
                       completeRestartButton, completeHomeButton, hintPanel, backButton})
        Show(view, false);
    Tweens::ImageAlpha(tweens, *LettersPanel, 0, 0.5f);

    // Passes on the found words beyond those that completed the level: 9 entries less 6 gives 3.
    db->updateUserBucket(user_language,
                         static_cast<int>(bulunan_kelimelerList.size()) - tamamlatankelimesayisi);
    // Read before the reward is stored, so the coin animation can count up from the old balance.
    int before = db->getUserCoin(user_language);
    int usercompletedlevel = db->getUserLevel(user_language) - 1;

    GrowFromZero(tweens, *levelProgressPanel, 0.1f, 0.5f);
    // Undoes the transparency that an earlier video offer gave the button.
    completeNextButton->image->colour.a = 1;
    Progress progress = ProgressOf(usercompletedlevel);
    successProgressIcImage->image->fillAmount = progress.startFill;
    successProgressWordText->text->text = progress.startText;
    View* word = successProgressWordText;
    // The callback holds copies because the tween ends after this routine's locals are gone.
    Tweens::FillAmount(tweens, *successProgressIcImage, progress.endFill, 1.5f)
        .OnComplete([word, text = progress.endText] { word->text->text = text; });
    const char* rewardKey = usercompletedlevel < 16 ? "levelCoin25" : "levelCoin75";
    successProgressCoinAmountText->text->text = "+" + lclz.getString(rewardKey, user_language);

    // A replay shows the same dialog but pays no milestone: the reward belongs to the first
    // completion only, or a replay could be repeated for coins without end.
    bool pays = progress.milestone && loadlevel == -1;
    if (!pays) {
        Tweens::Scale(tweens, *completeNextButton, 1, 0.2f).SetDelay(2.1f);
    } else {
        // The amount is the localized text itself, so in every language it must start with a
        // number or std::stoi throws.
        int r = std::stoi(lclz.getString(rewardKey, user_language));
        for (View* view : {completeCoinText, completeCoinImage, completeCoinPanel})
            Show(view, true);
        // Stored before the animation plays, so leaving the dialog early does not lose the coins.
        // The next button then waits until 5.7 s, against 2.1 s without a payout.
        db->updateUserCoin(r, user_language);
        completeCoinText->text->text = "+" + std::to_string(r);
        Tweens::Scale(tweens, *levelProgressPanel, 0, 0.6f).SetDelay(2.9f);
        GrowFromZero(tweens, *completeCoinPanel, 0.6f, 3.2f);
        CollectCoins(*this, *completeCoinImage, *userCoinImage, *completeCoinPanel, *coinText, r,
                     before, 4.7f, CollectCoins::CANVAS_SCALE_FACTOR);
        View* panel = completeCoinPanel;
        Tweens::Scale(tweens, *completeCoinPanel, 0, 0.6f).SetDelay(5.7f).OnComplete([panel] {
            panel->SetActive(false);
        });
        CollectCoinSound(4.8f, 5.6f);
        Tweens::Scale(tweens, *completeNextButton, 1, 0.2f).SetDelay(5.7f);
    }

    Tweens::Rotate(tweens, *successProgressRotateImage, 1800, 100).SetLoops(15);
    subjectSuccessText->text->text = templogo.subject;
    GrowFromZero(tweens, *subjectSuccessText, 0.1f, 0.5f);
    completeNextButton->scale = {0, 0};
    GrowFromZero(tweens, *successBackgroundImage, 0.5f, 0);
    GrowFromZero(tweens, *congratsPanel, 0.5f, 0.4f);

    PlayEffect("successSound");
    if (user_music == 1) {
        AudioChannel& music = audio(5);
        music.Stop();
        music.Play();
        Tweens::Volume(tweens, music, 1, 15);
    }

    // A video is offered on the listed levels and, above 20, on every third one: 22, 25, 28.
    bool offer = std::find(watchvideo_array.begin(), watchvideo_array.end(), userlevelno) !=
                     watchvideo_array.end() ||
                 (userlevelno > 20 && userlevelno % 3 == 1);
    if (offer) {
        coinwillearn = GenerateLetterMatrix::Between(20, 35);
        watchVideoCoinText->text->text = "+" + std::to_string(coinwillearn);
        Show(watchVideoPanel, true);
        GrowFromZero(tweens, *watchVideoPanel, 0.2f, 2.1f);
        completeNextButton->image->colour.a = 0;
        // With an offer the next button moves to its own anchor; without one it takes the video
        // button's place.
        completeNextButton->SetWorldPosition(anchorNextButtonPanel->WorldPosition());
    } else {
        completeNextButton->SetWorldPosition(watchVideoButton->WorldPosition());
    }
}

// Shown when no level is left, so it offers restart and home in place of the next button.
Routine GamePage::DialogSuccessSon() {
    co_await WaitSeconds{0.6};
    TweenManager& tweens = engine.tweens;
    DestroyTiles();
    Show(successPanel, true);
    for (View* view : {levelSuccessPanel, completeCoinText, completeCoinImage, completeCoinPanel,
                       subjectSuccessText})
        Show(view, false);
    Show(successSonKupaImage, true);
    successSonInfoText->text->text = lclz.getString("sonboluminfo", user_language);
    Show(successSonInfoText, true);
    Show(completeNextButton, false);
    Show(completeRestartButton, true);
    Show(completeHomeButton, true);
    Show(successSonPanel, true);
    GrowFromZero(tweens, *successSonPanel, 0.5f, 0);
    Show(hintPanel, false);
    Show(backButton, false);
    Tweens::ImageAlpha(tweens, *LettersPanel, 0, 0.5f);
    if (user_music == 1) {
        AudioChannel& music = audio(5);
        music.Stop();
        // Starts silent, so the tween fades the music in over 15 seconds.
        music.SetVolume(0);
        music.Play();
        Tweens::Volume(tweens, music, 1, 15);
        audio(1).PlayOneShot(scene.Sound("successLastSound"));
    }
}

void GamePage::completeNextButtonClick() {
    // Gifts come on the listed levels and, above 20, wherever the remainder by 16 is 3: 35, 51,
    // 67. Replays and daily puzzles go straight on.
    bool giftLevel =
        std::find(gift_array.begin(), gift_array.end(), userlevelno) != gift_array.end() ||
        (userlevelno > 20 && userlevelno % 16 == 3);
    if (loadlevel == -1 && giftLevel)
        showGift();
    else
        LoadGamePage(-1);
}

void GamePage::LeaveCompletion() {
    PlayEffect("buttonSound");
    if (user_music == 1) {
        audio(5).Stop();
        audio(0).Play();
        // Channel 1 may still be playing the last dialog's closing sound.
        audio(1).Stop();
    }
    Show(successPanel, false);
}

void GamePage::completeRestartButtonClick() {
    LeaveCompletion();
    // The reset has to precede LevelTitle, which reads the stored level.
    db->resetTables(user_language);
    levelText->text->text = LevelTitle();
    LoadHomePage();
}

void GamePage::completeHomeButtonClick() {
    LeaveCompletion();
    LoadHomePage();
}
