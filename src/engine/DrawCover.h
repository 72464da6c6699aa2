#pragma once

#include "engine/DrawList.h"

#include <vector>

// Which commands of a draw list cannot show: everything they could touch is painted over later
// by an opaque plain rectangle (a full-screen page over the one below it). The result has one
// flag per command; clip commands are never flagged. The test is conservative: a command whose
// extent is unsure (text wider than its box) counts as spanning the screen's whole width.
std::vector<bool> CoveredCommands(const DrawList& list, Vec2 screen);

// The pixel rectangle an opaque plain-colour upright quad paints for certain (within a pixel of
// rounding), as x0, y0, x1, y1; false for any other command.
bool OpaqueInterior(const DrawCommand& cmd, float out[4]);
