#pragma once

// What GamePage asks of every controller it composes. Each answer concerns the controller's own
// panels only; the defaults fit a controller without panels.
class ScreenController {
public:
    virtual ~ScreenController() = default;

    // The back key: closes this controller's topmost open panel and returns true, or returns
    // false when it has none open. GamePage asks the controllers topmost-panel first.
    virtual bool HandleBack() { return false; }
    // Whether one of its panels is open (the back key on the home page quits only when none is).
    virtual bool HasOpenPanel() const { return false; }
    // Whether an open panel of its own keeps swipes off the board.
    virtual bool BlocksBoard() const { return false; }
    // The page switch: a level is opening (hide what must not cover the game page) or the home
    // page is showing.
    virtual void OnLevelOpening() {}
    virtual void OnHomePage() {}
};
