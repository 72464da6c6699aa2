/*
 * Binds the hint views, keeps the free-use counts and the shuffle, and ties the hints to the
 * course of a level. PrepareLevel loads the counts from the database and draws the badges, and
 * each charge afterwards goes to the database first and is read back from there. The located
 * word's tiles and index are shared with the letter search. A pending bucket payout is settled on
 * opening a level and on going home, before the bucket panel is closed.
 */
#include "screens/hints/Hints.h"

#include "engine/Tweens.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"
#include "screens/HeaderBar.h"
#include "screens/coins/CollectCoins.h"

Hints::Hints(ControllerContext& context, HeaderBar& header, LevelPlay& play, ViewBinder& binder)
    : context(context), header(header), play(play) {
    binder.Bind(hintPanel, "hintPanel")
        .Bind(searchLetterButton, "searchLetterButton")
        .Bind(searchLetterFreePanel, "searchLetterFreePanel")
        .Bind(searchLetterFreeNumberText, "searchLetterFreeNumberText")
        .Bind(searchLetterCoinText, "searchLetterCoinText")
        .Bind(searchLetterCoinImage, "searchLetterCoinImage")
        .Bind(searchLetterBackImage, "searchLetterBackImage")
        .Bind(shuffleButton, "shuffleButton")
        .Bind(shuffleFreePanel, "shuffleFreePanel")
        .Bind(shuffleFreeNumberText, "shuffleFreeNumberText")
        .Bind(shuffleCoinText, "shuffleCoinText")
        .Bind(shuffleCoinImage, "shuffleCoinImage")
        .Bind(shuffleBackImage, "shuffleBackImage")
        .Bind(hintBucketButton, "hintBucketButton")
        .Bind(hintBucketCircularImage, "hintBucketCircularImage")
        .Bind(hintBucketText, "hintBucketText")
        .Bind(bucketPunchImage, "bucketPunchImage")
        .Bind(bucketUnderCoinImage, "bucketUnderCoinImage")
        .Bind(kovaPanel, "kovaPanel")
        .Bind(kovaWordText, "kovaWordText")
        .Bind(progressIcImage, "progressIcImage")
        .Bind(kovaBucketCircularImage, "kovaBucketCircularImage")
        .Bind(kovaBucketText, "kovaBucketText")
        .Bind(wordColumn1Panel, "wordColumn1Panel")
        .Bind(wordColumn2Panel, "wordColumn2Panel")
        .Bind(wordColumn3Panel, "wordColumn3Panel");
}

void Hints::IdleNudge(bool onGamePage) {
    double now = context.engine.GameTime();
    // Restarting the clock at each shake spaces the nudges at least 30 s apart, and flipping
    // hintsira alternates the buttons, the letter search first. The clock also runs off the game
    // page, where no shake is started.
    if (now - startTime > 30 && onGamePage) {
        startTime = now;
        View* nudged = hintsira ? searchLetterButton : shuffleButton;
        Tweens::ShakePosition(context.engine.tweens, *nudged, 1.0f, {{30, 0}, 15, 0, true});
        hintsira = !hintsira;
    }
}

void Hints::RestartIdle() {
    startTime = context.engine.GameTime();
}

bool Hints::HandleBack() {
    if (!IsShown(kovaPanel))
        return false;
    CloseKova();
    return true;
}

bool Hints::HasOpenPanel() const {
    return IsShown(kovaPanel);
}

bool Hints::BlocksBoard() const {
    return IsShown(kovaPanel);
}

void Hints::OnLevelOpening() {
    // Settling adds to the count of paid-out words, so it has to run before ResetForLevel clears
    // that count. Done later, the old level's correction would be taken off the new level's words.
    SettleBucketPayout();
    if (IsShown(kovaPanel))
        CloseKova();
    RestartIdle();
    Show(hintPanel, true);
}

void Hints::OnHomePage() {
    SettleBucketPayout();
    if (IsShown(kovaPanel))
        CloseKova(); // a page switch never leaves the bucket over another page
}

// BucketPayout subtracts tamamlatankelimesayisi from the size of the model's extra word list, so
// this count has to restart together with that list. The tiles of a located word are forgotten
// here without being repainted.
void Hints::ResetForLevel() {
    tamamlatankelimesayisi = 0;
    buldumkelimebuttonid.clear();
    buldumkelimebuttonidindex = 0;
}

void Hints::PrepareLevel() {
    freesearchcount = context.db->getUserFreeSearch(context.user_language);
    freeshufflecount = context.db->getUserFreeShuffle(context.user_language);
    // This may pay coins for full buckets left in the database, and it redraws the bucket for the
    // new level.
    controlbucket();
    ShowHintBadge(searchLetterFreePanel, searchLetterFreeNumberText,
                  {searchLetterCoinText, searchLetterBackImage, searchLetterCoinImage},
                  freesearchcount);
    ShowHintBadge(shuffleFreePanel, shuffleFreeNumberText,
                  {shuffleCoinText, shuffleBackImage, shuffleCoinImage}, freeshufflecount);
}

void Hints::Layout(float bottom) {
    // From the canvas bottom, as the board stands: 100 units above it on a 2340-unit canvas.
    float half = context.engine.Space().CanvasSize().y / 2;
    // Subtracting half the canvas turns a height above the bottom into one from the centre: with
    // bottom at 0 on a 2340-unit canvas, y is 100 - 1170 = -1070.
    hintPanel->anchoredPosition = {hintPanel->WorldPosition().x, bottom + 100 - half};
    SetOffsetMin(*kovaPanel, {0, bottom});
}

void Hints::EnableShuffle() {
    shuffleButton->button->enabled = true;
}

// With unmark set, the whole located word is painted blue, including tiles the player has not been
// shown yet. Index 0 makes the next search click look for a new word.
void Hints::ForgetSearch(bool unmark) {
    if (unmark)
        for (int tile : buldumkelimebuttonid)
            play.MarkTile(tile, "blueImage");
    buldumkelimebuttonidindex = 0;
    buldumkelimebuttonid.clear();
}

// The count is taken from the model's list of extra words, so the word must be in that list before
// this is called.
void Hints::OnExtraWord(const std::vector<LetterFlight>& letters) {
    CountExtraWord();
    CollectCoins(context, "letterFlight", letters, *bucketPunchImage, *hintPanel);
}

void Hints::HideHintPanel() {
    Show(hintPanel, false);
}

// The free number and the price parts exclude each other. At a count of 0 the number text keeps
// its old value, which does not show because its panel is hidden.
void Hints::ShowHintBadge(View* freePanel, View* numberText, std::array<View*, 3> priceParts,
                          int freeCount) {
    bool free = freeCount >= 1;
    Show(freePanel, free);
    for (View* part : priceParts)
        Show(part, !free);
    if (free)
        numberText->text->text = std::to_string(freeCount);
}

void Hints::ShuffleButtonClick() {
    LogoDb& db = *context.db;
    const std::string& language = context.user_language;
    int price = std::stoi(context.Text("shuffleCoin"));
    // Free uses are spent before coins, so the balance matters only once none is left. A balance
    // equal to the price is enough.
    if (freeshufflecount <= 0 && db.getUserCoin(language) < price) {
        header.ShowWarning(context.Text("nocoins"));
        if (openShop)
            openShop();
        return;
    }
    // Charged only for a board that exists: a shuffle that lays none costs nothing.
    if (!play.ReshuffleBoard())
        return;
    // The button stays off until EnableShuffle, so a second tap cannot lay and charge another
    // board in the meantime.
    shuffleButton->button->enabled = false;
    if (freeshufflecount <= 0) {
        db.updateUserCoin(-price, language);
        header.ShowStoredCoins();
    } else {
        db.updateUserFreeShuffle(-1, language);
        freeshufflecount = db.getUserFreeShuffle(language);
        ShowHintBadge(shuffleFreePanel, shuffleFreeNumberText,
                      {shuffleCoinText, shuffleCoinImage, shuffleBackImage}, freeshufflecount);
    }
}
