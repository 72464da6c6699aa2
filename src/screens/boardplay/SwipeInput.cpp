/*
 * Turns pointer events into a straight run of selected letter tiles and hands the finished word to
 * JudgeWord. A press fixes the anchor cell, each drag measures anew how many cells the pointer
 * lies from that anchor and grows or cuts the run to match, and a release judges and clears it.
 * The methods share board.checkButtonid, the selected cells with the anchor first, and
 * board.s_enteredWord. Cells are numbered row by row, and board.holdrealid gives a cell's index in
 * LetterButton, or -1 when the cell is empty.
 */
#include "engine/HitTest.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

#include <cmath>

namespace {

constexpr const char* TILE_TAG = "LetterButtonTag";

} // namespace

void BoardPlay::HandleInput() {
    // Only a board on screen takes swipes; one that left the screen mid-swipe drops its selection.
    if (!LettersPanel->ActiveInHierarchy()) {
        DropSelection();
        cursor.Hide();
        UpdateCursor();
        return;
    }
    // Touch runs before the keys, so a press that cancels a key selection has done so by the time
    // the keys are read in the same frame.
    if (!BlockedByPanel()) {
        ControlTouchInput();
        ControlKeyInput();
    } else if (keySelecting) {
        CancelKeySelection(); // a panel came over a selection made with the keys
    }
    UpdateCursor();
}

// Resets the bookkeeping alone: no word is judged and no trigger fires.
void BoardPlay::DropSelection() {
    IsSwipeTyping = false;
    keySelecting = false;
    board.checkButtonid.clear();
    board.s_enteredWord.clear();
}

void BoardPlay::ControlTouchInput() {
    const InputState& input = context.engine.input;
    // Every press, move and release of the frame at its own position and in order: a fast
    // swipe may bring all three within one frame.
    for (const PointerEvent& event : input.pointerEvents) {
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            // The pointer takes over from the keys.
            if (keySelecting)
                CancelKeySelection();
            cursor.Hide();
            PressAt(event.worldPosition);
            break;
        case PointerEvent::Kind::Move:
            DragTo(event.worldPosition);
            break;
        case PointerEvent::Kind::Up:
            // A press beside the tiles started no swipe; its release is not the keys' Enter.
            if (keySelecting)
                break;
            // The release point counts as a last drag, so a tile reached since the previous move
            // still joins the word before it is judged.
            DragTo(event.worldPosition);
            ReleaseSwipe();
            break;
        }
    }
    // A held pointer that did not move still follows an anchor that moves under it.
    if (input.pointerEvents.empty() && input.pointerHeld)
        DragTo(input.worldPosition);
}

// Returns the cell whose square, buttonwidth wide around its centre, holds the point, or -1. The
// comparison is strict: with a width of 2 and a centre at x = 5, x = 4.1 is inside and x = 4 is
// not.
int BoardPlay::CellAt(Vec2 world) const {
    if (letterstransformx.empty() || buttonwidth <= 0)
        return -1;
    float half = buttonwidth / 2;
    for (std::size_t cell = 0; cell < letterstransformx.size(); ++cell)
        if (std::fabs(world.x - letterstransformx[cell]) < half &&
            std::fabs(world.y - letterstransformy[cell]) < half)
            return static_cast<int>(cell);
    return -1;
}

void BoardPlay::PressAt(Vec2 world) {
    // A second press during a swipe is ignored, so the anchor stays where it is.
    if (IsSwipeTyping)
        return;
    View* hit = FindColliderAt(context.engine.Root(), world);
    if (!hit || hit->tag != TILE_TAG) {
        // Blank cells and vanished tiles are scaled away, yet the press on them still sounds.
        if (!hit && CellAt(world) >= 0)
            context.PlayEffect("note_sound_1");
        return;
    }
    context.PlayEffect("note_sound_1");
    std::vector<int>& holdrealid = board.holdrealid;
    LetterClass* struck = TileOfView(hit);
    int id = struck ? struck->Entry().Buttonid : -1;
    // The order of the tests matters: an id of -1 must not index holdrealid, and a -1 found there
    // must not index LetterButton.
    if (id == -1 || holdrealid[id] == -1 || !LetterButton[holdrealid[id]]->Entry().enabled)
        return;
    IsSwipeTyping = true;
    BeginSelection(id);
}

void BoardPlay::BeginSelection(int id) {
    LetterClass& tile = *LetterButton[board.holdrealid[id]];
    previouslettersid = id;
    tile.LetterButtonPressed();
    wordFieldText->text->text = board.s_enteredWord;
    Show(wordFieldButton, true);
    // A disabled tile counts as taken: SelectLetters steps over it until ReleaseFrom or
    // IncorrectAll enables it again.
    tile.Entry().enabled = false;
    tile.SetTrigger("TouchEnter");
    Tweens::Scale(context.engine.tweens, *tile.view, 1.2f, 0.05f);
    board.checkButtonid.push_back(id);
}

void BoardPlay::DragTo(Vec2 world) {
    std::vector<int>& checkButtonid = board.checkButtonid;
    if (!IsSwipeTyping || checkButtonid.empty() || letterstransformx.empty())
        return;
    // Over no collider the selection stays as it is, neither grown nor cut.
    if (!FindColliderAt(context.engine.Root(), world))
        return;
    std::vector<int>& holdrealid = board.holdrealid;
    const int constcolumn = board.constcolumn;
    const int constrow = board.constrow;
    // The pitch between neighbouring cells. The modulo keeps a board of one cell in range: 1 % 1
    // is 0, so g becomes 0 and the fallback below applies.
    float g = std::fabs(letterstransformx[0] - letterstransformx[1 % letterstransformx.size()]);
    if (g <= 0)
        g = buttonwidth; // a one-column board: the pitch of its rows
    int anchor = checkButtonid[0];
    Vec2 p = LetterButton[holdrealid[anchor]]->view->WorldPosition();
    float dx = p.x - world.x;
    float dy = p.y - world.y;
    int step;
    float d;
    std::array<int, 2> bounds;
    // The larger offset picks the axis, and an exact diagonal counts as vertical. Both offsets run
    // from the pointer to the anchor, so a positive dx means a pointer to the left.
    bool pointerVertical = std::fabs(dx) <= std::fabs(dy);
    if (!pointerVertical) {
        step = dx > 0 ? -1 : 1;
        d = std::fabs(dx) + g / 2;
        // The bounds keep the run inside the anchor's row or column. With 5 columns and 4 rows,
        // anchor 7 gives 5 to 9 for the row and 2 to 17 for the column.
        int r = anchor / constcolumn;
        bounds = {r * constcolumn, r * constcolumn + constcolumn - 1};
    } else {
        step = dy > 0 ? constcolumn : -constcolumn;
        d = std::fabs(dy) + g / 2;
        int c = anchor % constcolumn;
        bounds = {c, (constrow - 1) * constcolumn + c};
    }
    // The half pitch added to d makes this cut a rounding to the nearest cell: at a pitch of 1, an
    // offset of 1.4 gives 1 and one of 1.6 gives 2.
    int n = static_cast<int>(d / g);

    if (checkButtonid.size() >= 2) {
        Vec2 a = LetterButton[holdrealid[checkButtonid[0]]]->view->WorldPosition();
        Vec2 b = LetterButton[holdrealid[checkButtonid[1]]]->view->WorldPosition();
        bool selectionHorizontal = std::fabs(a.x - b.x) > std::fabs(a.y - b.y);
        // Equal flags mean that the pointer has left the axis of the selection: all but the anchor
        // is released, and SelectLetters then starts along the new axis.
        if (selectionHorizontal == pointerVertical) {
            ReleaseFrom(1);
        } else if (static_cast<std::size_t>(n) + 1 < checkButtonid.size()) {
            // The pointer came back towards the anchor. With four cells selected and n = 1, the
            // anchor and one neighbour stay.
            ReleaseFrom(static_cast<std::size_t>(n) + 1);
            return;
        }
    }
    SelectLetters(step, n, bounds);
}

void BoardPlay::ReleaseFrom(std::size_t first) {
    std::vector<int>& checkButtonid = board.checkButtonid;
    if (first >= checkButtonid.size())
        return;
    for (std::size_t k = first; k < checkButtonid.size(); ++k) {
        LetterClass* tile = TileInCell(checkButtonid[k]);
        if (!tile)
            continue;
        tile->Entry().enabled = true;
        tile->SetTrigger("ReleaseWrong");
        tile->LetterButtonRemoved();
        wordFieldText->text->text = board.s_enteredWord;
        PlayNoteSound(static_cast<int>(checkButtonid.size()));
    }
    // The head is the enlarged tile. It must be looked up before the resize, which takes its cell
    // off the end of the list.
    if (LetterClass* last = TileInCell(checkButtonid.back()))
        Tweens::Scale(context.engine.tweens, *last->view, 1, 0.05f);
    checkButtonid.resize(first);
}

void BoardPlay::ReleaseSwipe() {
    std::vector<int>& checkButtonid = board.checkButtonid;
    IsSwipeTyping = false;
    if (board.s_enteredWord.empty())
        return;
    if (LetterClass* head = TileInCell(checkButtonid.back()))
        Tweens::Scale(context.engine.tweens, *head->view, 1, 0.05f);
    // JudgeWord reads both the word and the selected cells, so they are cleared after it.
    JudgeWord();
    board.s_enteredWord.clear();
    Show(wordFieldButton, false);
    wordFieldText->text->text.clear();
    checkButtonid.clear();
}

// Walks selectedbuttoncount cells from the anchor's neighbour in steps of artismiktari. Tiles
// already taken are passed over, so a repeated drag adds just the new ones: with the anchor and
// two more selected, a count of 3 skips two and adds one. An empty cell ends the run, as letters
// must not be joined across a gap.
void BoardPlay::SelectLetters(int artismiktari, int selectedbuttoncount,
                              std::array<int, 2> sinirlar) {
    Engine& engine = context.engine;
    std::vector<int>& checkButtonid = board.checkButtonid;
    int a = checkButtonid[0] + artismiktari;
    bool stopped = false;
    for (int i = 0; i < selectedbuttoncount; ++i) {
        // Once outside the bounds, a no longer changes, so the remaining passes do nothing.
        if (a < sinirlar[0] || a > sinirlar[1] || stopped)
            continue;
        if (board.holdrealid[a] == -1) {
            stopped = true;
            a += artismiktari;
            continue;
        }
        LetterClass& tile = *LetterButton[board.holdrealid[a]];
        if (!tile.Entry().enabled) {
            a += artismiktari;
            continue;
        }
        tile.LetterButtonPressed();
        wordFieldText->text->text = board.s_enteredWord;
        tile.SetTrigger("TouchEnter");
        // The old head has to be fetched before previouslettersid moves on to the new one.
        LetterClass* previous = TileInCell(previouslettersid);
        if (previous)
            previous->SetTrigger("TouchLeave");
        previouslettersid = a;
        tile.Entry().enabled = false;
        if (previous)
            Tweens::Scale(engine.tweens, *previous->view, 1, 0.05f);
        Tweens::Scale(engine.tweens, *tile.view, 1.2f, 0.05f);
        checkButtonid.push_back(a);
        PlayNoteSound(static_cast<int>(checkButtonid.size()));
        a += artismiktari;
    }
}

// The argument is ignored; the note follows the current length of checkButtonid. Lengths from 2 to
// 12 have a note here, while the first tile's note is played by PressAt.
void BoardPlay::PlayNoteSound(int) {
    int k = static_cast<int>(board.checkButtonid.size());
    if (k >= 2 && k <= 12)
        context.PlayEffect("note_sound_" + std::to_string(k));
}
