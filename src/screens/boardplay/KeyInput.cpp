/*
 * Turns the frame's key presses into cursor moves and word selection on the letter board.
 * ControlKeyInput hands arrows to ArrowKey, which reveals the cursor, steps it, or extends a
 * selection, depending on cursor.Shown() and keySelecting. Enter or Space moves through the same
 * states: reveal, start, submit. Selected cells are kept in board.checkButtonid, whose first entry
 * is the anchor that fixes the row or column. UpdateCursor then brings the ring into line with the
 * selection and the tiles still standing.
 */
#include "board/CursorMoves.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

void BoardPlay::ControlKeyInput() {
    InputState& input = context.engine.input;
    if (input.keys.empty() || board.holdrealid.empty() || LetterButton.empty())
        return;
    // Presses are handled in order, each acting on the state the one before it left, so Enter
    // followed by Right in one frame can start and extend a selection.
    for (const KeyPress& press : input.keys) {
        switch (press.key) {
        case Key::Up:
            ArrowKey(-1, 0);
            break;
        case Key::Down:
            ArrowKey(1, 0);
            break;
        case Key::Left:
            ArrowKey(0, -1);
            break;
        case Key::Right:
            ArrowKey(0, 1);
            break;
        case Key::Space:
        case Key::Enter:
            if (keySelecting)
                SubmitKeySelection();
            else if (!cursor.Shown())
                ShowCursor();
            else if (!IsSwipeTyping)
                StartKeySelection();
            break;
        case Key::Escape:
            // Escape takes back the selection first; only without one is it the back key.
            if (keySelecting) {
                CancelKeySelection();
                input.ConsumeBackPress();
            }
            break;
        case Key::Tab:
        case Key::F11:
            break;
        }
    }
}

// Keeps the cursor's last cell if a tile stands there; otherwise it takes the nearest tile,
// searching from cell 0 when the cursor has no cell yet.
void BoardPlay::ShowCursor() {
    int cell = cursor.Cell();
    if (board.TileInCell(cell) < 0)
        cell = NearestTileCell(board, cell < 0 ? 0 : cell);
    cursor.SetCell(cell);
    cursor.Show();
}

void BoardPlay::ArrowKey(int dRow, int dColumn) {
    if (!cursor.Shown()) {
        ShowCursor(); // the first press shows where the cursor is
        return;
    }
    if (keySelecting) {
        ExtendKeySelection(dRow, dColumn);
        return;
    }
    // A negative result means there is no cell to step to, so the cursor stays where it is and
    // only shows the refusal.
    int next = CursorStep(board, cursor.Cell(), dRow, dColumn);
    if (next < 0)
        cursor.Refuse(context.engine.tweens, context.engine.access.reducedMotion);
    else
        cursor.SetCell(next);
}

void BoardPlay::StartKeySelection() {
    int cell = cursor.Cell();
    // As a press does, the note sounds before the tile is tested.
    context.PlayEffect("note_sound_1");
    int tile = board.TileInCell(cell);
    if (tile < 0 || !LetterButton[tile]->Entry().enabled)
        return;
    keySelecting = true;
    BeginSelection(cell);
}

// Works in cell indices, counted row by row. With 5 columns, Down is a step of 5 and Left a step
// of -1.
void BoardPlay::ExtendKeySelection(int dRow, int dColumn) {
    std::vector<int>& selection = board.checkButtonid;
    if (selection.empty())
        return;
    const int columns = board.constcolumn;
    int anchor = selection[0];
    bool horizontal = dColumn != 0;
    int step = horizontal ? dColumn : dRow * columns;
    std::array<int, 2> bounds;
    // The bounds are the first and last cell of the anchor's line. With 5 columns, 6 rows and
    // anchor 12, a horizontal step gets {10, 14} and a vertical one {2, 27}.
    if (horizontal) {
        int r = anchor / columns;
        bounds = {r * columns, r * columns + columns - 1};
    } else {
        int c = anchor % columns;
        bounds = {c, (board.constrow - 1) * columns + c};
    }
    // The first two cells fix the word's direction. After 12, 13 a Left press has step -1 against
    // a rising selection, so it takes back the last letter. With a single cell, all four
    // directions are still open.
    if (selection.size() >= 2) {
        bool selectionHorizontal = selection[1] / columns == anchor / columns;
        bool forwards = (selection[1] > selection[0]) == (step > 0);
        if (selectionHorizontal != horizontal) {
            // A word runs along one row or one column: no turning.
            cursor.Refuse(context.engine.tweens, context.engine.access.reducedMotion);
            return;
        }
        if (!forwards) {
            ReleaseFrom(selection.size() - 1); // backing up
            cursor.SetCell(selection.back());
            return;
        }
    }
    // Whether a letter was added is read from the change in the selection's size.
    std::size_t before = selection.size();
    SelectLetters(step, static_cast<int>(selection.size()), bounds);
    if (selection.size() == before)
        cursor.Refuse(context.engine.tweens, context.engine.access.reducedMotion);
    cursor.SetCell(selection.back());
}

void BoardPlay::SubmitKeySelection() {
    keySelecting = false;
    ReleaseSwipe();
}

void BoardPlay::CancelKeySelection() {
    keySelecting = false;
    std::vector<int>& selection = board.checkButtonid;
    if (selection.empty())
        return;
    if (LetterClass* head = TileInCell(selection.back()))
        Tweens::Scale(context.engine.tweens, *head->view, 1, 0.05f);
    IncorrectAll();
    board.s_enteredWord.clear();
    Show(wordFieldButton, false);
    wordFieldText->text->text.clear();
    selection.clear();
}

void BoardPlay::UpdateCursor() {
    if (LettersPanel)
        cursor.Attach(*LettersPanel);
    // A button with the keyboard's focus takes Enter; the board's ring steps aside meanwhile.
    if (cursor.Shown() && context.engine.FocusedButton())
        cursor.Hide();
    // During a selection the ring follows the last chosen cell; otherwise it moves to the nearest
    // tile once its own cell has emptied.
    if (keySelecting && !board.checkButtonid.empty())
        cursor.SetCell(board.checkButtonid.back());
    else if (board.TileInCell(cursor.Cell()) < 0)
        cursor.SetCell(NearestTileCell(board, cursor.Cell()));
    LetterClass* tile = TileInCell(cursor.Cell());
    bool visible = cursor.Shown() && tile && tile->Alive() && LettersPanel->ActiveInHierarchy();
    if (!visible) {
        cursor.Place(false, {}, 0);
        return;
    }
    cursor.Place(true, tile->view->WorldPosition(),
                 tile->view->Size().x * tile->view->WorldScale().x);
}
