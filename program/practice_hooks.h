#pragma once
// The routines the practice remote and the practice page call in the
// windows above theirs, and those of the speech bridges.
void ConnectPracticeWindows();
void ConnectSpeechBridges();
