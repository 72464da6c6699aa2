#pragma once

#include <map>
#include <optional>
#include <string>

class Engine;
class GamePage;
class ScreenHost;
class View;

// What must hold after every frame whatever the input: coins never below 0 and never lost
// (only a paid hint, tapped just before, may take them), the stored level never down (but the
// restart after the last level), every tile of the board model alive and on the screen once
// the board stands, and no click or swipe reaching a page that is not shown.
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
    std::optional<std::string> CheckBoard(GamePage& page) const;

    Engine& engine;
    ScreenHost& host;
    std::map<std::string, int> coins;  // the last stored coins by language
    std::map<std::string, int> levels; // the highest stored level by language
    int spendAllowance = 0;            // coins the hints tapped lately may take
    int allowanceFrames = 0;           // frames the allowance is kept
    bool restartTapped = false;        // the last dialog's restart may reset the level
    std::optional<std::string> clickFault;
};
