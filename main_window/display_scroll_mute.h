#pragma once
// Whether the caption display's scroll and redraw after a change are muted
// while the browsers and the caption bridges still follow it: a window that
// draws the captions its own way (the fixed-form routing) raises it while it
// does, and lowers it when it is created.
bool& DisplayScrollMuted();
