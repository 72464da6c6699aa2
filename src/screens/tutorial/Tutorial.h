#pragma once

#include "engine/Geometry.h"
#include "engine/Routine.h"
#include "screens/ScreenController.h"
#include "screens/tutorial/TutorialOverlay.h"

#include <string>
#include <vector>

class ControllerContext;
class LevelPlay;
class View;
class ViewBinder;

// The tutorial of levels 1 to 3: level 1 explains the swipe under a transparent overlay that
// lets swipes through, level 2 the subject box and then the two hint buttons, level 3 the word
// bucket. On these levels a hand keeps tracing one of the remaining words.
class Tutorial : public TutorialOverlay, public ScreenController {
public:
    Tutorial(ControllerContext& context, LevelPlay& play, ViewBinder& binder);

    // Shows the step of level 1, 2 or 3; nothing on other levels.
    void CheckTutorial();
    void TutorialOkButtonClick();
    void HideTutorial() override;

    // Per-frame: on levels 1 to 3 outside the daily puzzle, chooses the hand's word and starts
    // the hand again once its last run is over.
    void DriveHand();
    // Plays the hand once along the word after waiting `time` seconds.
    Routine playHand(float time);

    // What board play reports: a new level, a board built (the first one shows the step), a
    // word settled (the hand chooses again), the level's last word found.
    void ResetForLevel();
    void OnBoardBuilt();
    void OnBoardSettled() { tutorialWordButtonid.clear(); }
    void OnLevelEnded() { tutorialcontrol = false; }

    bool BlocksBoard() const override;
    void OnHomePage() override { HideTutorial(); }

    // Read by the bot and the tests.
    bool Showing() const;
    const std::vector<int>& HandWord() const { return tutorialWordButtonid; }

    View* tutorialPanel = nullptr;
    View* tutorialInfoPanel = nullptr;
    View* tutorialText = nullptr;
    View* tutorialOkButton = nullptr;
    View* arrowImage = nullptr;
    View* tutorialHandImage = nullptr;
    // The views a step lifts above the overlay, and their own parents.
    View* topBarPanel = nullptr;
    View* hintPanel = nullptr;
    View* hintSubjectPanel = nullptr;
    View* shuffleButton = nullptr;
    View* searchLetterButton = nullptr;
    View* hintBucketButton = nullptr;
    View* warningPanel = nullptr;
    View* mainCanvas = nullptr;
    View* gamePagePanel = nullptr;
    View* wordFieldButton = nullptr;

private:
    // Where a lifted view goes back to: its parent and its place among the parent's children,
    // so the drawing order is the scene's again.
    struct Home {
        View* view;
        View* parent;
        int index;
    };
    void RecordHome(View* view);
    void Lift(View* view);
    void PutBack(const Home& home);
    void ShowStep(const char* textKey, float overlayAlpha);
    // The arrow at `target` plus `offset` board columns, pulsing between `scale` and 1.2 times it.
    void PointArrow(const View& target, Vec2 offset, Vec2 scale);
    void KillArrow();
    // The distance between neighbouring board columns.
    float ColumnPitch() const;

    ControllerContext& context;
    LevelPlay& play;
    std::vector<Home> homes;
    Vec2 infoPanelSize; // as the scene lays it out, with room for the OK button

    std::vector<int> tutorialWordButtonid; // the cells the hand traces, in letter order
    bool playhandbitti = true;             // no hand routine is waiting
    bool tutorialcontrol = false;          // the board is up and its last word not yet found
    bool stepShown = false;                // this level's step came with its first board
    bool hintsHeld = false;                // the hint page disabled the two hint buttons
};
