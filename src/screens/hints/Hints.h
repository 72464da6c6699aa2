#pragma once

#include "screens/ScreenController.h"
#include "screens/boardplay/LevelPlay.h"

#include <array>
#include <functional>
#include <vector>

class ControllerContext;
class HeaderBar;
class View;
class ViewBinder;

// The hints of the game page: the letter search, the shuffle, the word bucket with its panel,
// and the idle nudge of the hint buttons. It owns the hint panel's views and the hint counts.
class Hints : public ScreenController {
public:
    Hints(ControllerContext& context, HeaderBar& header, LevelPlay& play, ViewBinder& binder);

    // Opens the shop when the coins do not pay for a hint.
    std::function<void()> openShop;

    // Per-frame: after 30 s without a found word on the game page, one hint button shakes.
    void IdleNudge(bool onGamePage);
    void RestartIdle();

    // What board play reports (see BoardHooks).
    void ResetForLevel();
    void PrepareLevel();
    void Layout(float bottom);
    void EnableShuffle();
    void ForgetSearch(bool unmark);
    void OnExtraWord(const std::vector<LetterFlight>& letters);

    // The extra words of this level not yet paid out by a full bucket: completion stores them.
    int BucketPayout() const;
    void HideHintPanel();

    bool HandleBack() override;
    bool HasOpenPanel() const override;
    // The bucket panel covers the board: a swipe there must not find words under it.
    bool BlocksBoard() const override;
    void OnLevelOpening() override;
    void OnHomePage() override;

    // Letter search (LetterSearch.cpp)
    void SearchLetterButtonClick();
    void SearchLetterButtonUcretAl();
    // Shuffle
    void ShuffleButtonClick();
    // Word bucket (WordBucket.cpp)
    int BucketCount();
    void ShowBucket(int count);
    void CountExtraWord();
    void PayBucket();
    // The full bucket's coins and the count's correction, stored without the flight.
    void StoreBucketPayout();
    // Leaving the level during the full bucket's shake pays it at once: the payout and its
    // correction belong to the level that filled the bucket.
    void SettleBucketPayout();
    void HintBucketButtonClick();
    void CloseKova();
    void controlbucket();
    // A hint button's badge: the free uses left, or the price once none is left.
    void ShowHintBadge(View* freePanel, View* numberText, std::array<View*, 3> priceParts,
                       int freeCount);

    // Read by the bot and the tests.
    int FreeSearches() const { return freesearchcount; }
    int FreeShuffles() const { return freeshufflecount; }
    const std::vector<int>& LocatedTiles() const { return buldumkelimebuttonid; }
    int LocatedShown() const { return buldumkelimebuttonidindex; }

    View* hintPanel = nullptr;
    View* searchLetterButton = nullptr;
    View* searchLetterFreePanel = nullptr;
    View* searchLetterFreeNumberText = nullptr;
    View* searchLetterCoinText = nullptr;
    View* searchLetterCoinImage = nullptr;
    View* searchLetterBackImage = nullptr;
    View* shuffleButton = nullptr;
    View* shuffleFreePanel = nullptr;
    View* shuffleFreeNumberText = nullptr;
    View* shuffleCoinText = nullptr;
    View* shuffleCoinImage = nullptr;
    View* shuffleBackImage = nullptr;
    View* hintBucketButton = nullptr;
    View* hintBucketCircularImage = nullptr;
    View* hintBucketText = nullptr;
    View* bucketPunchImage = nullptr;
    View* bucketUnderCoinImage = nullptr;
    View* kovaPanel = nullptr;
    View* kovaWordText = nullptr;
    View* progressIcImage = nullptr;
    View* kovaBucketCircularImage = nullptr;
    View* kovaBucketText = nullptr;
    View* wordColumn1Panel = nullptr;
    View* wordColumn2Panel = nullptr;
    View* wordColumn3Panel = nullptr;

private:
    ControllerContext& context;
    HeaderBar& header;
    LevelPlay& play;

    int freesearchcount = 0;
    int freeshufflecount = 0;
    std::vector<int> buldumkelimebuttonid; // the tiles of the located word
    int buldumkelimebuttonidindex = 0;     // how many of them are shown
    int bucketcount = 0;
    int tamamlatankelimesayisi = 0; // extra words of this level paid out by a full bucket
    bool payoutPending = false;     // the full bucket shakes; its payout follows
    std::vector<View*> AlternativePanel;
    double startTime = 0;
    bool hintsira = true;
};
