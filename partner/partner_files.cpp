// Coordination log files: saves, loads, member names.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::SaveLogWithDialog() {}
void TFpartner::SaveLogAsTextWithNames(const std::string&) {}
void TFpartner::AutoSaveLog() {}
void TFpartner::AutoSaveLogWithNames(const std::string&) {}
void TFpartner::LoadLogWithDialog() {}
void TFpartner::Button2Click(forms::Component*) {}
void TFpartner::Button4Click(forms::Component*) {}
void TFpartner::Button5Click(forms::Component*) {}
