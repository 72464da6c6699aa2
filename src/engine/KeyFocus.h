#pragma once

#include "engine/CanvasSpace.h"
#include "engine/DrawList.h"

#include <memory>
#include <vector>

class View;

// Which button Tab has brought the keyboard to, and the ring that shows it. Only buttons a
// press could reach take the focus: enabled, visible, and not covered by a panel above them, so
// an open panel's buttons are the only ones on offer while it is open. Buttons scrolled out of
// an open scroll view count too; the focus scrolls them into view.
class KeyFocus {
public:
    // Moves to the next button in reading order (the previous one when backwards), wrapping
    // around; from no focus it starts at the first (or last).
    void Move(View& root, const CanvasSpace& space, bool backwards);
    // The focused button while it can still be pressed; null otherwise (the focus is dropped).
    View* Focused(View& root, const CanvasSpace& space);
    void Clear();

    // The buttons a press could reach now, and those a scroll view has moved out of sight (the
    // focus scrolls them back into view); top row first and left to right within a row.
    static std::vector<View*> Reachable(View& root, const CanvasSpace& space);
    // Whether a press at the button's centre would click it.
    static bool IsReachable(View& root, const CanvasSpace& space, View& button);

    // Appends the ring around the focused button (a dark rim outside a bright one).
    void AppendRing(View& root, const CanvasSpace& space, DrawList& out);

private:
    // Whether the button lies in a scroll view's content out of sight, the view itself open.
    static bool ScrolledOut(View& root, View& button);
    // Scrolls the button's viewport to bring it to the middle.
    static void BringIntoView(View& button);

    View* view = nullptr;
    std::weak_ptr<void> life;
};
