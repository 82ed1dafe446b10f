// The receiving end of the DDE link: every message of the main program.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::DdeServerItem2Change(const std::string&) {}
