#pragma once

class View;

// Places the active children of a view with a layout group at once (the immediate rebuild).
void RebuildLayout(View& view);

// Rebuilds every dirty layout group in the subtree, parents before children.
void RebuildDirtyLayouts(View& root);
