/*
 * Shrinks a client size to the room its frame leaves, then places the client so that the whole
 * framed window is centred.
 */
#include "engine/WindowFit.h"

#include <algorithm>

ScreenRect FitWindow(int width, int height, const ScreenRect& usable, const FrameBorders& frame) {
    int roomW = usable.width - frame.left - frame.right;
    int roomH = usable.height - frame.top - frame.bottom;
    ScreenRect placed{0, 0, width, height};
    if (roomW > 0 && roomH > 0 && width > 0 && height > 0 && (width > roomW || height > roomH)) {
        // Whole pixels: the limiting side fills its room, the other is rounded down.
        long long w = width, h = height;
        // Cross products compare the aspects without rounding, in long long against overflow:
        // 1600x1200 in a room of 1000x600 gives 960000 <= 1200000, so the height becomes 600 and
        // the width 800.
        if (w * roomH <= h * roomW) {
            placed.height = roomH;
            placed.width = std::max(1, static_cast<int>(w * roomH / h));
        } else {
            placed.width = roomW;
            placed.height = std::max(1, static_cast<int>(h * roomW / w));
        }
    }
    int outerW = placed.width + frame.left + frame.right;
    int outerH = placed.height + frame.top + frame.bottom;
    // A framed window too big for the area starts at its left or top edge, not before it.
    placed.x = usable.x + std::max(0, (usable.width - outerW) / 2) + frame.left;
    placed.y = usable.y + std::max(0, (usable.height - outerH) / 2) + frame.top;
    return placed;
}
