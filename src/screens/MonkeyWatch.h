#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Engine;
class GamePage;
class ScreenHost;
class View;

// What must hold after every frame whatever the input: coins never below 0 and never lost
// (only a paid hint, tapped just before, may take them), the stored level never down (but the
// restart after the last level), every tile of the board model alive and on the screen once
// the board stands, no click (by the pointer or Enter) or swipe reaching a page that is not
// shown, a key selection only while its board is open, and the board's cursor, once the board
// stands, over a tile.
class MonkeyWatch {
public:
    MonkeyWatch(Engine& engine, ScreenHost& host);

    // The problem found after this frame, if any.
    std::optional<std::string> Check();
    // The monkey is about to tap this button (a paid hint may spend its price).
    void WillTap(const View& button);
    // A click reached this button (told by the engine before its handlers run).
    void Clicked(const View& button);

private:
    std::optional<std::string> CheckBoard(GamePage& page);
    std::optional<std::string> CheckKeys(GamePage& page);
    std::optional<std::string> CheckCursor(GamePage& page) const;
    // The coins or level a press on this button may take.
    void Expect(const View& button);

    Engine& engine;
    ScreenHost& host;
    std::map<std::string, int> coins;  // the last stored coins by language
    std::map<std::string, int> levels; // the highest stored level by language
    int spendAllowance = 0;            // coins the hints tapped lately may take
    int allowanceFrames = 0;           // frames the allowance is kept
    bool restartTapped = false;        // the last dialog's restart may reset the level
    std::set<const View*> announced;   // taps told by WillTap whose click is still to come
    int standingFrames = 0;            // frames running the board's tiles stood on their cells
    std::vector<int> standingCells;    // the cells' tiles while they stand
    std::optional<std::string> clickFault;
};
