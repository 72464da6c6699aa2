/*
 * Ends a level in two stages. LevelEnd first stores the progress, coins and bucket words in one
 * record, then releases the board and, except for a daily puzzle, starts the dialog routine that
 * the stored level calls for. The routines only present what was stored, with paidCoins carrying
 * the reward over to them, and the button handlers lead on to the next page. levelEnded and
 * levelbitti block a second payout until ResetForLevel clears them. The hooks are optional, so
 * each is tested before it is called.
 */
#include "screens/completion/LevelCompletion.h"

#include "content/GenerateLetterMatrix.h"
#include "content/LevelChoice.h"
#include "engine/AudioChannel.h"
#include "engine/DebugLog.h"
#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/CityList.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/ScreenNavigator.h"
#include "screens/boardplay/LevelPlay.h"
#include "screens/coins/CollectCoins.h"
#include "storage/LevelEndRecord.h"

#include <algorithm>

namespace {

// What the completion dialog's progress bar shows for the level just completed.
struct Progress {
    // Both fills are fractions of the bar from 0 to 1: the state before the level and the state
    // after it.
    float startFill;
    std::string startText;
    float endFill;
    std::string endText;
    bool milestone;
};

// Milestones fall on levels 5, 10 and 15, then on every tenth level from 25. Level 7 moves the bar
// from "1 / 5" to "2 / 5". Levels count from 1; a 0 would come out as a milestone.
Progress ProgressOf(int l) {
    if (l < 16) {
        if (l % 5 != 0)
            return {((l - 1) % 5) / 5.0f, std::to_string((l - 1) % 5) + " / 5", (l % 5) / 5.0f,
                    std::to_string(l % 5) + " / 5", false};
        // A multiple of 5 needs its own result, since l % 5 is 0 there and would empty the bar
        // instead of filling it.
        return {0.8f, "4 / 5", 1, "5 / 5", true};
    }
    // From 16 on, the count restarts at 15: level 16 goes from "0 / 10" to "1 / 10", and level 25
    // fills the bar.
    if ((l - 15) % 10 != 0)
        return {((l - 16) % 10) / 10.0f, std::to_string((l - 16) % 10) + " / 10",
                ((l - 15) % 10) / 10.0f, std::to_string((l - 15) % 10) + " / 10", false};
    return {0.9f, "9 / 10", 1, "10 / 10", true};
}

// The text key of the milestone reward that level `l` counts towards.
const char* RewardKey(int l) {
    // The boundary has to match the one in ProgressOf. LevelEnd parses the text behind the key
    // with std::stoi, so it must start with a number or that call throws.
    return l < 16 ? "levelCoin25" : "levelCoin75";
}

// The scale drops to zero at once and not when the tween begins, so the view stays out of sight
// during the delay.
void GrowFromZero(TweenManager& tweens, View& view, float duration, float delay) {
    view.scale = {0, 0};
    Tweens::Scale(tweens, view, 1, duration).SetDelay(delay);
}

} // namespace

LevelCompletion::LevelCompletion(ControllerContext& context, HeaderBar& header, LevelPlay& play,
                                 ScreenNavigator& navigator, ViewBinder& binder)
    : context(context), header(header), play(play), navigator(navigator),
      dialogRecap(context, nullptr), dailyRecap(context, nullptr) {
    binder.Bind(successPanel, "successPanel")
        .Bind(levelSuccessPanel, "levelSuccessPanel")
        .Bind(levelProgressPanel, "levelProgressPanel")
        .Bind(successProgressIcImage, "successProgressIcImage")
        .Bind(successProgressWordText, "successProgressWordText")
        .Bind(successProgressCoinAmountText, "successProgressCoinAmountText")
        .Bind(successProgressRotateImage, "successProgressRotateImage")
        .Bind(subjectSuccessText, "subjectSuccessText")
        .Bind(completeCoinPanel, "completeCoinPanel")
        .Bind(completeCoinText, "completeCoinText")
        .Bind(completeCoinImage, "completeCoinImage")
        .Bind(successBackgroundImage, "successBackgroundImage")
        .Bind(congratsPanel, "congratsPanel")
        .Bind(completeNextButton, "completeNextButton")
        .Bind(completeRestartButton, "completeRestartButton")
        .Bind(completeHomeButton, "completeHomeButton")
        .Bind(watchVideoCoinText, "watchVideoCoinText")
        .Bind(watchVideoButton, "watchVideoButton")
        .Bind(watchVideoPanel, "watchVideoPanel")
        .Bind(anchorNextButtonPanel, "anchorNextButtonPanel")
        .Bind(successSonPanel, "successSonPanel")
        .Bind(successSonKupaImage, "successSonKupaImage")
        .Bind(successSonInfoText, "successSonInfoText")
        .Bind(successRecapPanel, "successRecapPanel")
        .Bind(dailyRecapPanel, "dailyRecapPanel");
    // The recaps were constructed with a null host because the panels are bound only in the body
    // above.
    dialogRecap.host = successRecapPanel;
    dailyRecap.host = dailyRecapPanel;
}

void LevelCompletion::OnLevelOpening() {
    Show(successPanel, false);
    Show(watchVideoPanel, false);
}

void LevelCompletion::Layout(float bottom) {
    SetOffsetMin(*successPanel, {0, bottom});
}

bool LevelCompletion::DialogShown() const {
    return IsShown(successPanel);
}

// The order matters: the record and the recap read the level from play, so they come before
// EndLevel, and the dialog is picked by the stored level, so the store comes before that choice.
void LevelCompletion::LevelEnd() {
    // Falls that land after the last word report a settled board once more; the level has
    // ended already and must not pay or count twice.
    if (levelEnded)
        return;
    // Set before any hook runs, so a call that comes back in from one of them returns at once.
    levelEnded = true;
    DebugLog("Tebrikler");
    if (hooks.levelEnded)
        hooks.levelEnded();
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    // Mode -1 is the main game and -2 a daily puzzle. Only the main game raises the stored level.
    int loadlevel = play.LoadMode();
    int userlevelno = play.LevelNumber();

    // Everything the level earns is stored in one change before any wait or animation, so
    // quitting while the dialog comes loses nothing; the dialog shows what was stored.
    LevelEndRecord record;
    record.language = language;
    record.level = userlevelno;
    // The milestone coins depend on this flag as well, so a level that is not raised sets no
    // reward.
    record.raiseLevel = loadlevel == -1 && levelbitti == 0;
    // Asked for in every load mode, not just the main game; without the hook no words are banked.
    record.bucketWords = hooks.bucketPayout ? hooks.bucketPayout() : 0;
    // Only the first completion pays: a replay, or the same level ended again, could
    // otherwise be repeated for coins without end.
    if (record.raiseLevel && ProgressOf(userlevelno).milestone)
        record.coins = std::stoi(context.Text(RewardKey(userlevelno)));
    record.deleteSavedBoard = loadlevel == -1 && userlevelno >= 4;
    if (loadlevel == -2) {
        // The day of the puzzle played, not the clock's: a puzzle opened before midnight and
        // solved after it belongs to the day it was opened on.
        record.dailySolved = DateOfKey(play.CurrentLevel().level).value_or(context.Today());
    }
    db.recordLevelEnd(record);
    // Marked only after the record is stored, so a store that throws does not count the level as
    // raised.
    if (record.raiseLevel)
        levelbitti = 1;
    // Kept because the dialog runs later and needs the amount to work back to the old balance.
    paidCoins = record.coins;

    // Taken before the board is let go: the level's own words as the record lists them (a
    // restored level included) and the extra words found since the level was opened.
    RecapWords recap{play.CurrentLevel().words, play.Model().bulunan_kelimelerList};
    (loadlevel == -2 ? dailyRecap : dialogRecap).Show(recap);

    // The dialog routines still read LevelNumber and CurrentLevel after this, so ending the level
    // must leave both readable.
    play.EndLevel();
    DebugLog("update loadlevel= " + std::to_string(loadlevel));
    if (loadlevel == -2) {
        if (hooks.dailySolved)
            hooks.dailySolved();
    } else if (db.getUserLevel(language) >
               static_cast<int>(context.LogoListForSelectedLanguage.size())) {
        // The stored level has run past the list: with 120 levels, finishing the last one stores
        // 121 and leads here.
        play.StartLevelRoutine(DialogSuccessSon(), "DialogSuccessSon");
    } else {
        play.StartLevelRoutine(DialogSuccess(), "DialogSuccess");
    }
}

// After the one wait the routine runs through to its end without suspending again. The tweens
// start side by side, and their delays place them on a single timeline that begins when the wait
// is over.
Routine LevelCompletion::DialogSuccess() {
    co_await WaitSeconds{0.6};
    TweenManager& tweens = context.engine.tweens;
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    play.DestroyTiles();
    for (View* view : {successPanel, levelSuccessPanel, subjectSuccessText, completeNextButton})
        Show(view, true);
    for (View* view : {successSonKupaImage, successSonPanel, successSonInfoText,
                       completeRestartButton, completeHomeButton})
        Show(view, false);
    if (hooks.dialogShown)
        hooks.dialogShown();
    Show(header.backButton, false);
    play.FadeOutBoard();
    // The next button opens the stored level: its picture is held ready while this dialog shows.
    if (std::string next = CityList::getCityImage(db.getUserLevel(language)); !next.empty())
        header.PrepareBackground("city/" + next, true);

    // The level end stored the reward already: the flight counts up from the balance before it.
    int before = db.getUserCoin(language) - paidCoins;
    // The stored level is already the next one, so 8 in storage shows the bar for level 7. After a
    // replay of an older level the bar therefore still shows the newest progress.
    int usercompletedlevel = db.getUserLevel(language) - 1;

    GrowFromZero(tweens, *levelProgressPanel, 0.1f, 0.5f);
    // Undoes the alpha of 0 that an earlier dialog with a video offer left on the button.
    completeNextButton->image->colour.a = 1;
    Progress progress = ProgressOf(usercompletedlevel);
    successProgressIcImage->image->fillAmount = progress.startFill;
    successProgressWordText->text->text = progress.startText;
    View* word = successProgressWordText;
    // The text keeps the old count while the bar fills and switches only when the fill is
    // complete.
    Tweens::FillAmount(tweens, *successProgressIcImage, progress.endFill, 1.5f)
        .OnComplete([word, text = progress.endText] { word->text->text = text; });
    successProgressCoinAmountText->text->text = "+" + context.Text(RewardKey(usercompletedlevel));

    // Without a reward the button appears at 2.1 s, once the bar has filled; with one it waits
    // until 5.7 s for the coin sequence.
    if (paidCoins <= 0) {
        Tweens::Scale(tweens, *completeNextButton, 1, 0.2f).SetDelay(2.1f);
    } else {
        int r = paidCoins;
        for (View* view : {completeCoinText, completeCoinImage, completeCoinPanel})
            Show(view, true);
        completeCoinText->text->text = "+" + std::to_string(r);
        // The panels cross over: progress shrinks from 2.9 to 3.5 s while the coin panel grows
        // from 3.2 to 3.8 s, so the coin panel is at full size when the burst starts at 4.7 s.
        Tweens::Scale(tweens, *levelProgressPanel, 0, 0.6f).SetDelay(2.9f);
        GrowFromZero(tweens, *completeCoinPanel, 0.6f, 3.2f);
        // The flight adds r to before and so ends on the stored balance: 125 stored with 25 paid
        // counts from 100 to 125.
        CollectCoins(context, *completeCoinImage, *header.userCoinImage, *completeCoinPanel,
                     *header.coinText, r, before, 4.7f, CollectCoins::CANVAS_SCALE_FACTOR);
        View* panel = completeCoinPanel;
        // The flying clones are children of this panel. The last lands at about 5.9 s and the
        // panel is switched off at 6.3 s; keep that order when changing a delay, or coins vanish
        // on the way.
        Tweens::Scale(tweens, *completeCoinPanel, 0, 0.6f).SetDelay(5.7f).OnComplete([panel] {
            panel->SetActive(false);
        });
        // The collect clip at 5.6 s meets the first landing: 4.7 delay, 0.4 burst, 0.1 stagger and
        // 0.4 flight.
        CollectCoins::CollectCoinSound(context, 4.8f, 5.6f);
        Tweens::Scale(tweens, *completeNextButton, 1, 0.2f).SetDelay(5.7f);
    }

    Tweens::Rotate(tweens, *successProgressRotateImage, 1800, 100).SetLoops(15);
    subjectSuccessText->text->text = play.CurrentLevel().subject;
    GrowFromZero(tweens, *subjectSuccessText, 0.1f, 0.5f);
    GrowFromZero(tweens, *successRecapPanel, 0.3f, 0.6f);
    // Hides the button until the delayed scale tween created above brings it in.
    completeNextButton->scale = {0, 0};
    GrowFromZero(tweens, *successBackgroundImage, 0.5f, 0);
    GrowFromZero(tweens, *congratsPanel, 0.5f, 0.4f);

    context.PlayEffect("successSound");
    if (context.user_music == 1) {
        AudioChannel& music = context.audio(5);
        music.Stop();
        music.Play();
        Tweens::Volume(tweens, music, 1, 15);
    }

    int userlevelno = play.LevelNumber();
    // The level played decides, not the stored one, so replaying such a level makes the offer
    // again. Past level 20 every third level qualifies: 22, 25, 28 and so on.
    bool offer = std::find(watchvideo_array.begin(), watchvideo_array.end(), userlevelno) !=
                     watchvideo_array.end() ||
                 (userlevelno > 20 && userlevelno % 3 == 1);
    if (offer) {
        // Drawn once and given to both the hook and the label, so the amount shown is the amount
        // offered.
        int coinwillearn = GenerateLetterMatrix::Between(20, 35);
        if (hooks.offerVideo)
            hooks.offerVideo(coinwillearn);
        watchVideoCoinText->text->text = "+" + std::to_string(coinwillearn);
        Show(watchVideoPanel, true);
        GrowFromZero(tweens, *watchVideoPanel, 0.2f, 2.1f);
        // Only the button's own image turns transparent. The view stays active and moves to the
        // anchor, leaving its usual place to the video button.
        completeNextButton->image->colour.a = 0;
        completeNextButton->SetWorldPosition(anchorNextButtonPanel->WorldPosition());
    } else {
        completeNextButton->SetWorldPosition(watchVideoButton->WorldPosition());
    }
}

// Both dialogs live in successPanel, so each one switches off views the other may have left on; a
// view added to one usually needs hiding in the other.
Routine LevelCompletion::DialogSuccessSon() {
    co_await WaitSeconds{0.6};
    TweenManager& tweens = context.engine.tweens;
    play.DestroyTiles();
    Show(successPanel, true);
    for (View* view : {levelSuccessPanel, completeCoinText, completeCoinImage, completeCoinPanel,
                       subjectSuccessText})
        Show(view, false);
    Show(successSonKupaImage, true);
    successSonInfoText->text->text = context.Text("sonboluminfo");
    Show(successSonInfoText, true);
    Show(completeNextButton, false);
    Show(completeRestartButton, true);
    Show(completeHomeButton, true);
    Show(successSonPanel, true);
    GrowFromZero(tweens, *successSonPanel, 0.5f, 0);
    if (hooks.dialogShown)
        hooks.dialogShown();
    Show(header.backButton, false);
    play.FadeOutBoard();
    // No coins fly in this dialog, so the header is told to show a paid reward directly.
    if (paidCoins > 0)
        header.ShowStoredCoins();
    if (context.user_music == 1) {
        AudioChannel& music = context.audio(5);
        music.Stop();
        // Silenced before it plays, so the 15 second fade rises from nothing.
        music.SetVolume(0);
        music.Play();
        Tweens::Volume(tweens, music, 1, 15);
        context.audio(1).PlayOneShot(context.scene.Sound("successLastSound"));
    }
}

void LevelCompletion::completeNextButtonClick() {
    int userlevelno = play.LevelNumber();
    // Gift levels past 20 are those with remainder 3 when divided by 16: 35, 51, 67 and so on.
    bool giftLevel =
        std::find(gift_array.begin(), gift_array.end(), userlevelno) != gift_array.end() ||
        (userlevelno > 20 && userlevelno % 16 == 3);
    // When the gift is shown no page is loaded here, so the gift flow has to open the next level
    // itself. Without the hook the level opens directly.
    if (play.LoadMode() == -1 && giftLevel && hooks.showGift)
        hooks.showGift();
    else
        navigator.LoadGamePage(-1);
}

// Shared by the restart and home buttons. It stops the dialog music on channel 5 and the last
// level's clip on channel 1, and starts channel 0 again.
void LevelCompletion::LeaveCompletion() {
    context.PlayEffect("buttonSound");
    if (context.user_music == 1) {
        context.audio(5).Stop();
        context.audio(0).Play();
        context.audio(1).Stop();
    }
    Show(successPanel, false);
}

void LevelCompletion::completeRestartButtonClick() {
    LeaveCompletion();
    // Reset comes before the title and the home page, so anything they read from storage is
    // already the fresh state.
    context.db->resetTables(context.user_language);
    header.SetTitle(header.LevelTitle());
    navigator.LoadHomePage();
}

void LevelCompletion::completeHomeButtonClick() {
    LeaveCompletion();
    navigator.LoadHomePage();
}
