#include "engine/HitTest.h"
#include "engine/Tweens.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

#include <cmath>

namespace {

constexpr const char* TILE_TAG = "LetterButtonTag";

} // namespace

void BoardPlay::HandleInput() {
    if (!BlockedByPanel())
        ControlTouchInput();
}

void BoardPlay::ControlTouchInput() {
    Engine& engine = context.engine;
    const InputState& input = engine.input;
    View& root = engine.Root();
    std::vector<int>& checkButtonid = board.checkButtonid;
    std::vector<int>& holdrealid = board.holdrealid;
    const int constcolumn = board.constcolumn;
    const int constrow = board.constrow;
    auto locate = [&]() -> View* { return FindColliderAt(root, input.worldPosition); };
    auto release = [&] {
        IsSwipeTyping = false;
        if (board.s_enteredWord.empty())
            return;
        if (LetterClass* head = TileInCell(checkButtonid.back()))
            Tweens::Scale(engine.tweens, *head->view, 1, 0.05f);
        JudgeWord();
        board.s_enteredWord.clear();
        Show(wordFieldButton, false);
        wordFieldText->text->text.clear();
        checkButtonid.clear();
    };

    if (input.pointerDown) {
        View* hit = locate();
        if (hit && hit->tag == TILE_TAG && !IsSwipeTyping) {
            context.PlayEffect("note_sound_1");
            LetterClass* struck = TileOfView(hit);
            int id = struck ? struck->Entry().Buttonid : -1;
            if (id != -1 && holdrealid[id] != -1 && LetterButton[holdrealid[id]]->Entry().enabled) {
                LetterClass& tile = *LetterButton[holdrealid[id]];
                previouslettersid = id;
                tile.LetterButtonPressed();
                wordFieldText->text->text = board.s_enteredWord;
                Show(wordFieldButton, true);
                IsSwipeTyping = true;
                tile.Entry().enabled = false;
                tile.SetTrigger("TouchEnter");
                Tweens::Scale(engine.tweens, *tile.view, 1.2f, 0.05f);
                checkButtonid.push_back(id);
            }
        }
        // A click shorter than a frame brings its release in the same frame: judge it too, or
        // the swipe would never end.
        if (input.pointerUp)
            release();
        return;
    }

    if (input.pointerHeld) {
        View* hit = locate();
        if (!hit || !IsSwipeTyping || checkButtonid.empty())
            return;
        float g = std::fabs(letterstransformx[0] - letterstransformx[1 % letterstransformx.size()]);
        if (g <= 0)
            g = buttonwidth; // a one-column board: the pitch of its rows
        int anchor = checkButtonid[0];
        Vec2 p = LetterButton[holdrealid[anchor]]->view->WorldPosition();
        Vec2 h = input.worldPosition;
        float dx = p.x - h.x;
        float dy = p.y - h.y;
        int step;
        float d;
        std::array<int, 2> bounds;
        bool pointerVertical = std::fabs(dx) <= std::fabs(dy);
        if (!pointerVertical) {
            step = dx > 0 ? -1 : 1;
            d = std::fabs(dx) + g / 2;
            int r = anchor / constcolumn;
            bounds = {r * constcolumn, r * constcolumn + constcolumn - 1};
        } else {
            step = dy > 0 ? constcolumn : -constcolumn;
            d = std::fabs(dy) + g / 2;
            int c = anchor % constcolumn;
            bounds = {c, (constrow - 1) * constcolumn + c};
        }
        int n = static_cast<int>(d / g);

        auto releaseFrom = [&](std::size_t first) {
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
            if (LetterClass* last = TileInCell(checkButtonid.back()))
                Tweens::Scale(engine.tweens, *last->view, 1, 0.05f);
            checkButtonid.resize(first);
        };

        if (checkButtonid.size() >= 2) {
            Vec2 a = LetterButton[holdrealid[checkButtonid[0]]]->view->WorldPosition();
            Vec2 b = LetterButton[holdrealid[checkButtonid[1]]]->view->WorldPosition();
            bool selectionHorizontal = std::fabs(a.x - b.x) > std::fabs(a.y - b.y);
            if (selectionHorizontal == pointerVertical) {
                releaseFrom(1);
            } else if (static_cast<std::size_t>(n) + 1 < checkButtonid.size()) {
                releaseFrom(static_cast<std::size_t>(n) + 1);
                return;
            }
        }
        SelectLetters(step, n, bounds);
        return;
    }

    if (input.pointerUp)
        release();
}

void BoardPlay::SelectLetters(int artismiktari, int selectedbuttoncount,
                              std::array<int, 2> sinirlar) {
    Engine& engine = context.engine;
    std::vector<int>& checkButtonid = board.checkButtonid;
    int a = checkButtonid[0] + artismiktari;
    bool stopped = false;
    for (int i = 0; i < selectedbuttoncount; ++i) {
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

void BoardPlay::PlayNoteSound(int) {
    int k = static_cast<int>(board.checkButtonid.size());
    if (k >= 2 && k <= 12)
        context.PlayEffect("note_sound_" + std::to_string(k));
}
