// The settings file.
#include "partner/partner.h"

// The keys of the settings text are applied with the settings page.
void TFpartner::ApplyPartnerSettings() {}
