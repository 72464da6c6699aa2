#pragma once

#include "board/BoardModel.h"
#include "content/Logo.h"
#include "engine/Geometry.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <vector>

class View;

// A letter of the board on its way somewhere: the tile it leaves and where that tile's cell is.
struct LetterFlight {
    View* tile;
    std::string letter;
    Vec2 from;
};

// What board play offers the other controllers of the game screen: the level being played, its
// board model, and the few changes they may ask of the board.
class LevelPlay {
public:
    virtual ~LevelPlay() = default;

    // Opens a level on the game page: -1 the player's current level, -2 today's daily puzzle,
    // N a replay of level N.
    virtual void OpenLevel(int levelno) = 0;
    // Stops the level's routines and destroys its tiles: every way off the level's board (the
    // home page, the map, the calendar, a language change) goes through this.
    virtual void LeaveLevel() = 0;
    virtual void DestroyTiles() = 0;
    // Starts a routine that belongs to the level being played: opening another level stops it.
    virtual void StartLevelRoutine(Routine routine, const char* name) = 0;

    // The level shown: its number, how it was opened (-1, -2 or the replayed number) and its
    // record.
    virtual int LevelNumber() const = 0;
    virtual int LoadMode() const = 0;
    virtual const Logo& CurrentLevel() const = 0;
    virtual const BoardModel& Model() const = 0;
    // The world position of a board cell's centre.
    virtual Vec2 CellPosition(int cell) const = 0;
    // Whether an open panel keeps swipes off the board; `blocker` adds a panel's condition.
    virtual bool BlockedByPanel() const = 0;
    virtual void AddBoardBlocker(std::function<bool()> blocker) = 0;

    // Marks a tile for the letter search ("orangeImage") or unmarks it ("blueImage").
    virtual void MarkTile(int tile, const std::string& sprite) = 0;
    // The shuffle hint: the remaining words in a new order on a newly generated board. False
    // when no new board could be laid; the board then stays as it was.
    virtual bool ReshuffleBoard() = 0;
    // The level's end: the board stops counting as built until the next level lays one.
    virtual void EndLevel() = 0;
    // The board fades out behind a dialog.
    virtual void FadeOutBoard() = 0;
};
