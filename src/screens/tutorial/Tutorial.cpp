#include "screens/tutorial/Tutorial.h"

#include "board/RunSearch.h"
#include "board/TutorialWord.h"
#include "engine/Tweens.h"
#include "engine/View.h"
#include "engine/ViewBinder.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/LevelPlay.h"

#include <cmath>

namespace {

constexpr const char* ARROW_TWEEN = "arrowImageTween";
constexpr const char* HAND_TWEEN = "tutorialHandImage";
constexpr float OVERLAY_ALPHA = 0.7f;

} // namespace

Tutorial::Tutorial(ControllerContext& context, LevelPlay& play, ViewBinder& binder)
    : context(context), play(play) {
    binder.Bind(tutorialPanel, "tutorialPanel")
        .Bind(tutorialInfoPanel, "tutorialInfoPanel")
        .Bind(tutorialText, "tutorialText")
        .Bind(tutorialOkButton, "tutorialOkButton")
        .Bind(arrowImage, "arrowImage")
        .Bind(tutorialHandImage, "tutorialHandImage")
        .Bind(topBarPanel, "topBarPanel")
        .Bind(hintPanel, "hintPanel")
        .Bind(hintSubjectPanel, "hintSubjectPanel")
        .Bind(shuffleButton, "shuffleButton")
        .Bind(searchLetterButton, "searchLetterButton")
        .Bind(hintBucketButton, "hintBucketButton")
        .Bind(warningPanel, "warningPanel")
        .Bind(mainCanvas, "mainCanvas")
        .Bind(gamePagePanel, "gamePagePanel")
        .Bind(wordFieldButton, "wordFieldButton");
    infoPanelSize = tutorialInfoPanel->sizeDelta;
    // Put back in this order, each parent's children by rising place.
    for (View* view : {topBarPanel, hintPanel, hintSubjectPanel, searchLetterButton, shuffleButton,
                       hintBucketButton})
        RecordHome(view);
}

void Tutorial::RecordHome(View* view) {
    if (view && view->Parent())
        homes.push_back({view, view->Parent(), view->SiblingIndex()});
}

void Tutorial::Lift(View* view) {
    if (view && tutorialPanel)
        view->SetParent(tutorialPanel);
}

void Tutorial::PutBack(const Home& home) {
    View* view = home.view;
    if (view->Parent() == home.parent && view->SiblingIndex() == home.index)
        return;
    view->SetParent(home.parent);
    // It came back last; the children that stood after it move behind it again, in order.
    std::vector<View*> after;
    const auto& children = home.parent->Children();
    for (std::size_t i = static_cast<std::size_t>(home.index); i + 1 < children.size(); ++i)
        after.push_back(children[i].get());
    for (View* sibling : after)
        sibling->SetAsLastSibling();
}

bool Tutorial::Showing() const {
    return IsShown(tutorialPanel);
}

bool Tutorial::BlocksBoard() const {
    // The level-1 overlay is transparent and lets the first swipes through.
    return Showing() && play.LevelNumber() != 1;
}

void Tutorial::ResetForLevel() {
    tutorialWordButtonid.clear();
    tutorialcontrol = false;
    playhandbitti = true;
    stepShown = false;
}

void Tutorial::OnBoardBuilt() {
    tutorialcontrol = true;
    if (play.LevelNumber() <= 3)
        tutorialWordButtonid.clear();
    // A shuffle or a fresh board after a dead one builds the board again; the step belongs to
    // the level's first board only, or the hint it teaches would bring it back.
    if (play.LoadMode() != -2 && !stepShown)
        CheckTutorial();
    stepShown = true;
}

float Tutorial::ColumnPitch() const {
    const BoardModel& board = play.Model();
    if (board.constrow * board.constcolumn < 2)
        return 0;
    Vec2 first = play.CellPosition(0);
    Vec2 second = play.CellPosition(1);
    float pitch = std::fabs(first.x - second.x);
    // A one-column board: cell 1 is below cell 0, as far as a column would be.
    return pitch > 0 ? pitch : std::fabs(first.y - second.y);
}

void Tutorial::ShowStep(const char* textKey, float overlayAlpha) {
    tutorialText->text->text = context.Text(textKey);
    if (tutorialPanel->image)
        tutorialPanel->image->colour.a = overlayAlpha;
    Show(tutorialPanel, true);
}

void Tutorial::KillArrow() {
    context.engine.tweens.KillById(ARROW_TWEEN);
}

void Tutorial::PointArrow(const View& target, Vec2 offset, Vec2 scale) {
    float u = ColumnPitch();
    arrowImage->SetWorldPosition(target.WorldPosition() + offset * u);
    KillArrow();
    arrowImage->scale = scale;
    Tweens::Scale(context.engine.tweens, *arrowImage, scale * 1.2f, 0.4f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(ARROW_TWEEN);
    Show(arrowImage, true);
}

void Tutorial::CheckTutorial() {
    switch (play.LevelNumber()) {
    case 1:
        ShowStep("tutorialswipe", 0);
        // Nothing to confirm: the first word found closes this step, and the text panel loses
        // the room of the OK button.
        Show(tutorialOkButton, false);
        tutorialInfoPanel->sizeDelta = {infoPanelSize.x, infoPanelSize.y -
                                                             tutorialOkButton->anchoredPosition.y -
                                                             tutorialOkButton->sizeDelta.y * 0.5f};
        tutorialInfoPanel->SetWorldPosition(wordFieldButton->WorldPosition());
        KillArrow();
        Show(arrowImage, false);
        Lift(topBarPanel);
        Lift(hintPanel);
        break;
    case 2:
        ShowStep("tutorialsubject", OVERLAY_ALPHA);
        tutorialInfoPanel->sizeDelta = infoPanelSize;
        tutorialInfoPanel->SetWorldPosition({0, 0});
        PointArrow(*hintSubjectPanel, {1.2f, 0.75f}, {1, 1});
        Show(tutorialOkButton, true);
        Lift(hintSubjectPanel);
        break;
    case 3:
        ShowStep("tutorialbucket", OVERLAY_ALPHA);
        tutorialInfoPanel->sizeDelta = infoPanelSize;
        tutorialInfoPanel->SetWorldPosition({0, 0});
        PointArrow(*hintBucketButton, {0.4f, 1}, {1, 1});
        Show(tutorialOkButton, true);
        Lift(hintBucketButton);
        hintBucketButton->button->enabled = false;
        break;
    default:
        break;
    }
}

void Tutorial::TutorialOkButtonClick() {
    int level = play.LevelNumber();
    const std::string& shown = tutorialText->text->text;
    if (level == 2 && shown == context.Text("tutorialhint")) {
        KillArrow();
        HideTutorial();
    } else if (level == 2 && shown == context.Text("tutorialsubject")) {
        tutorialText->text->text = context.Text("tutorialhint");
        // Mirrored: the arrow comes from the left of the shuffle button.
        PointArrow(*shuffleButton, {-0.8f, 1}, {-1, 1});
        Lift(shuffleButton);
        Lift(searchLetterButton);
        shuffleButton->button->enabled = false;
        searchLetterButton->button->enabled = false;
        hintsHeld = true;
    } else if (level == 3) {
        hintBucketButton->button->enabled = true;
        KillArrow();
        HideTutorial();
    }
}

void Tutorial::HideTutorial() {
    Show(tutorialPanel, false);
    // A hidden arrow needs no pulse; the next step starts its own.
    KillArrow();
    for (const Home& home : homes)
        PutBack(home);
    if (warningPanel && mainCanvas)
        warningPanel->SetParent(mainCanvas); // last: warnings show over every panel
    // Only what the hint page held: a shuffle under way keeps its button off until its board
    // stands, wherever the tutorial is closed from.
    if (hintsHeld) {
        shuffleButton->button->enabled = true;
        searchLetterButton->button->enabled = true;
        hintsHeld = false;
    }
}

void Tutorial::DriveHand() {
    const BoardModel& board = play.Model();
    if (play.LevelNumber() > 3 || board.kalanKelimeler.empty() || !tutorialcontrol ||
        play.LoadMode() == -2)
        return;
    if (tutorialWordButtonid.empty())
        tutorialWordButtonid = getWordforTutorial(board.CurrentLetterGrid(), board.kalanKelimeler,
                                                  MinimumRunLength(context.user_language));
    if (playhandbitti && !tutorialWordButtonid.empty())
        play.StartLevelRoutine(playHand(3), "playHand");
}

Routine Tutorial::playHand(float time) {
    playhandbitti = false;
    co_await WaitSeconds{time};
    // The word may have been found meanwhile; the list then names the next one, or none.
    if (!tutorialWordButtonid.empty()) {
        TweenManager& tweens = context.engine.tweens;
        View* hand = tutorialHandImage;
        tweens.KillById(HAND_TWEEN);
        Tweens::ImageAlpha(tweens, *hand, 1, 0.2f).SetId(HAND_TWEEN);
        Show(hand, true);
        hand->SetWorldPosition(play.CellPosition(tutorialWordButtonid.front()));
        Tweens::Move(tweens, *hand, play.CellPosition(tutorialWordButtonid.back()), 1)
            .SetDelay(0.3f)
            .SetId(HAND_TWEEN)
            .OnComplete([&tweens, hand] {
                Tweens::ImageAlpha(tweens, *hand, 0, 0.2f)
                    .SetDelay(0.3f)
                    .SetId(HAND_TWEEN)
                    .OnComplete([hand] { Show(hand, false); });
            });
    }
    // At once, not when the move ends: the next routine waits its own 3 s from the next frame.
    playhandbitti = true;
}
