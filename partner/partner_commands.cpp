// The practice-remote commands "20" to "2I".
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::RunPracticeCommand(const std::string&, const std::string&) {}
