// The settings file.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::ApplyPartnerSettings() {}
