// The DDE link with the main program: our server, the send box, the link status.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::OpenDdeServer() {}
void TFpartner::Edit302Change(forms::Component*) {}
void TFpartner::DdeServerConv2Open() {}
void TFpartner::DdeServerConv2Close() {}
void TFpartner::Button3Click(forms::Component*) {}
