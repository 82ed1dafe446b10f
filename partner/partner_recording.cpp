// Live recording: the cell rules, the raw log and the log function.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::CheckBox2Click(forms::Component*) {}
void TFpartner::CheckBox4Click(forms::Component*) {}
void TFpartner::RadioButton2Click(forms::Component*) {}
void TFpartner::RadioButton3Click(forms::Component*) {}
void TFpartner::RadioButton4Click(forms::Component*) {}
void TFpartner::RadioButton28Click(forms::Component*) {}
void TFpartner::RadioButton29Click(forms::Component*) {}
void TFpartner::CheckBox_d1Click(forms::Component*) {}
void TFpartner::InsertRawLogTicks() {}
void TFpartner::ConvertRawLogToCoordinationLog() {}
