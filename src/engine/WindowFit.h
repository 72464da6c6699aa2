#pragma once

// A rectangle of screen pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The frame a window manager draws around a window's client area.
struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where a window of the wanted client size goes: shrunk, keeping its aspect, until it and its
// frame fit the usable area (the display without panels and docks), then centred there.
ScreenRect FitWindow(int width, int height, const ScreenRect& usable, const FrameBorders& frame);
