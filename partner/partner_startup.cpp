// Start-up, the start check, shutdown and the splitter guards.
#include "partner/partner.h"

// PLACEHOLDER (foundation)
void TFpartner::FormCreate(forms::Component*) {}
void TFpartner::FormShow(forms::Component*) {}
void TFpartner::Timer100Timer(forms::Component*) { Timer100->SetInterval(0); }
void TFpartner::Timer3Timer(forms::Component*) { Timer3->SetInterval(0); }
void TFpartner::FormClose(forms::Component*, forms::CloseAction&) {}
void TFpartner::Splitter1Moved(forms::Component*) {}
void TFpartner::Splitter2Moved(forms::Component*) {}
void TFpartner::Splitter4Moved(forms::Component*) {}
void TFpartner::Splitter5Moved(forms::Component*) {}
void TFpartner::Splitter6Moved(forms::Component*) {}
void TFpartner::Splitter7Moved(forms::Component*) {}
void TFpartner::Splitter8Moved(forms::Component*) {}
