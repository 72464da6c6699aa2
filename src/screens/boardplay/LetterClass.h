#pragma once

#include "board/BoardModel.h"
#include "engine/Lifetime.h"
#include "screens/boardplay/TilePalette.h"

#include <functional>
#include <memory>
#include <string>

class ControllerContext;
class View;

// One letter tile of the board: references to its parts and to its entry in the board model
// (the cell it stands in, its letter and its selectable flag). The views live in the scene's
// tree under the board.
class LetterClass {
public:
    // Binds the parts of a tile made from the "tile" template to tile `index` of `board`.
    LetterClass(View& view, ControllerContext& context, BoardModel& board, int index);

    View* view;         // the tile: collider, tag "LetterButtonTag", fade group
    View* LetterBody;   // everything drawn of the tile, shaken as one
    View* LetterLabel;  // the letter
    View* LetterNormal; // the background image
    View* LetterButton; // the inner view with its own fade group
    // The shapes that tell the states apart without their colours: the raised outline of a
    // selected tile, the letter-search badge, the cross of a rejected word, the check of a find.
    View* LetterOutline;
    View* LetterSearchMark;
    View* LetterWrongMark;
    View* LetterFoundMark;
    View* correcteffect;
    View* patlamaDikey;
    View* patlamaYatay;

private:
    ControllerContext* MainScript;
    BoardModel* board;
    int index;
    std::weak_ptr<void> viewLife;
    TileState state = TileState::Normal;
    bool searched = false;

    TileState Resting() const { return searched ? TileState::Searched : TileState::Normal; }
    // Shows the state's shapes and turns the face to its colour over `duration` seconds.
    // `then` runs when the change is complete.
    void Paint(float duration, std::function<void()> then = {});
    Lifetime life;

public:
    // The tile's record in the board model.
    BoardTile& Entry() const { return board->tiles[index]; }
    void LetterButtonPressed();
    void LetterButtonRemoved();
    // Particles for a found word: along the row for "h", along the column for "v", always a
    // sparkle.
    void RightEffect(const std::string& state);
    // The animation states: "TouchEnter", "TouchLeave", "ReleaseWrong", "ReleaseCorrect".
    void SetTrigger(const std::string& trigger);
    // A short sideways shake of a rejected word's tile; none when the player asked for less motion.
    void ShakeWrong();
    // Marks or unmarks the tile for the letter search; the tile shows it at once.
    void SetSearched(bool searched);
    bool Searched() const { return searched; }
    TileState State() const { return state; }
    // A fresh tile of a new board: unselected, unmarked, in the current palette.
    void ResetLook();
    // Draws the current state at once in the palette the player chose now.
    void Repaint() { Paint(0); }

    // Whether the tile's view still exists: the board's tiles are destroyed by whatever
    // leaves the board, while this record may live on until the next level starts.
    bool Alive() const { return !viewLife.expired(); }

    const std::string& Letter() const;
    void SetLetter(const std::string& letter);
};
