#pragma once

// What other controllers may ask of the tutorial: the settings panel and the shop close it.
class TutorialOverlay {
public:
    virtual ~TutorialOverlay() = default;

    // Hides the overlay and puts every view it lifted back under its own parent; the warning
    // panel ends as the canvas's last child, drawn over everything.
    virtual void HideTutorial() = 0;
};
