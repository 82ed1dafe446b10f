// The table build, the speech rate and the write-back of the table.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::sub_hairetsu_henkan() {}
void TFpartner::ComputeSpeechRate() {}
void TFpartner::WriteTableToRawLog() {}
void TFpartner::Button6Click(forms::Component*) {}
void TFpartner::Button34Click(forms::Component*) {}
