// Speech output through the text-to-speech program.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::SpeakText(const std::string&) {}
void TFpartner::SpeakPrepared(const std::string&) {}
void TFpartner::SpeakPreparedAlways(const std::string&) {}
std::string TFpartner::ExtractSpeechText(const std::string&) { return {}; }
void TFpartner::CheckBox12Click(forms::Component*) {}
void TFpartner::OpenUrlInBrowser(const std::string&) {}
