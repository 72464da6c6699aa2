#pragma once

// The page switch of the game screen, as controllers may ask for it.
class ScreenNavigator {
public:
    virtual ~ScreenNavigator() = default;

    // Opens the game page with a level: -1 the player's current level, -2 today's daily
    // puzzle, N a replay of level N (the current level when N is the stored level).
    virtual void LoadGamePage(int levelno) = 0;
    // Leaves any level (its routines stop, its tiles go) and shows the home page.
    virtual void LoadHomePage() = 0;
    // After a panel closed: the header as the page under it wants it.
    virtual void RestoreHeader() = 0;
};
