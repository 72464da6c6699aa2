#pragma once

class View;

// One day cell of the calendar: the number background, the day number and the star.
class DayClass {
public:
    // Finds the parts in an instance of the day cell template; throws SceneError naming a
    // missing part.
    explicit DayClass(View& cell);

    View* cell;
    View* DayImage;
    View* DayText;
    View* DayStarImage;
};
