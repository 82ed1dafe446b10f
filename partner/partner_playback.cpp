// Timed playback: the clock, its tick, start and stop, the delayed start and the clearing.
#include <string>

#include "partner/partner.h"

void TFpartner::CheckBox6Click(forms::Component*) {}
void TFpartner::StartPlayback() {}
void TFpartner::Timer1Timer(forms::Component*) {}
void TFpartner::PlaybackStep() {}
void TFpartner::Timer2Timer(forms::Component*) {}
void TFpartner::CheckBox11Click(forms::Component*) {}
void TFpartner::Timer6Timer(forms::Component*) {}
void TFpartner::UpDown1Click(forms::Component*) {}
void TFpartner::UpDown1MouseUp(forms::Component*, forms::MouseButton, forms::ShiftState, int, int) {}
void TFpartner::Edit2Change(forms::Component*) {}
void TFpartner::Edit7Change(forms::Component*) {}
void TFpartner::Button10Click(forms::Component*) {}
void TFpartner::RichEdit9Change(forms::Component*) {}
void TFpartner::Button16Click(forms::Component*) {}
void TFpartner::Button37Click(forms::Component*) {}
void TFpartner::ClearPracticeChannel() {}
void TFpartner::ClearLanPracticeChannels() {}
