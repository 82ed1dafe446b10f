#pragma once
// "保存", the periodic clear and the exit save the display log off the loop,
// from what the display holds when they begin; what depends on the result
// follows on the loop.

// Waits for the display log save in flight, if any, and takes its result
// now: the exit save begins with it.
void FinishDisplayLogSave();

// Where the exit save stands: Writing from its start until its result is
// taken on the loop.
enum class DisplayLogExitSave { NotBegun, Writing, Ended };
DisplayLogExitSave DisplayLogExitSaveState();
