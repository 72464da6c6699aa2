#include "engine/TweenManager.h"
#include "screens/ControllerContext.h"
#include "screens/boardplay/BoardPlay.h"

#include <cmath>
#include <cstdint>

std::string BoardPlay::MoveId(int tile) const {
    return "boardMove" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "." +
           std::to_string(tile);
}

Vec2 BoardPlay::CellHome(int cell) const {
    // As the panel's grid places its cells: a block of whole tiles centred across, from the top.
    Rect panel = LettersPanel->LocalRect();
    int columns = board.constcolumn;
    float left = panel.x + (panel.w - columns * buttonwidth) / 2;
    float top = panel.y + panel.h;
    int row = cell / columns;
    int column = cell % columns;
    return LettersPanel->LocalToWorld(
        {left + (column + 0.5f) * buttonwidth, top - (row + 0.5f) * buttonwidth});
}

void BoardPlay::OnResize() {
    if (buttonwidth <= 0 || board.constcolumn <= 0)
        return; // no level laid out yet
    LayoutBoard();
    if (letterstransformx.empty())
        return; // the first board is still to come: the panel's grid will place it
    // The cells were recorded once; after a resize they are laid out afresh, and every tile is
    // put in the cell it stands in (a fall or a column move in progress ends at once).
    LettersPanel->layout.reset();
    for (std::size_t cell = 0; cell < letterstransformx.size(); ++cell) {
        Vec2 home = CellHome(static_cast<int>(cell));
        letterstransformx[cell] = home.x;
        letterstransformy[cell] = home.y;
    }
    TweenManager& tweens = context.engine.tweens;
    float fontSize = std::nearbyint(buttonwidth / 1.5f);
    for (std::size_t index = 0; index < LetterButton.size(); ++index) {
        LetterClass& tile = *LetterButton[index];
        if (!tile.Alive())
            continue;
        tweens.KillById(MoveId(static_cast<int>(index)), true);
        tile.view->sizeDelta = {buttonwidth, buttonwidth};
        tile.LetterLabel->text->fontSize = fontSize;
        int cell = tile.Entry().Buttonid;
        if (cell >= 0 && cell < static_cast<int>(letterstransformx.size()))
            tile.view->SetWorldPosition({letterstransformx[cell], letterstransformy[cell]});
    }
}
