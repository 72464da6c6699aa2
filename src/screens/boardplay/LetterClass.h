#pragma once

#include "board/BoardModel.h"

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
    View* LetterLabel;  // the letter
    View* LetterNormal; // the background image
    View* LetterButton; // the inner view with its own fade group
    View* correcteffect;
    View* patlamaDikey;
    View* patlamaYatay;

private:
    ControllerContext* MainScript;
    BoardModel* board;
    int index;
    std::weak_ptr<void> viewLife;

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

    // Whether the tile's view still exists: the board's tiles are destroyed by whatever
    // leaves the board, while this record may live on until the next level starts.
    bool Alive() const { return !viewLife.expired(); }

    const std::string& Letter() const;
    void SetLetter(const std::string& letter);
};
