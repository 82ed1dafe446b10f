#pragma once
// "保存" and the periodic clear save the display log off the loop, from what
// the display holds when they begin; what depends on the result follows on
// the loop.

// Waits for the display log save in flight, if any, and takes its result
// now: the exit save begins with it.
void FinishDisplayLogSave();
