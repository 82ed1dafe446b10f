#pragma once
// The routines the Julius page and the LiveTalk correction practice call in
// the windows above theirs.
void ConnectJuliusAndLiveTalkPractice();
