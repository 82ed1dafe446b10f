// The row emitter: one played row to the main program, the speech program and the UDP copies.
#include <string>

#include "partner/partner.h"

void TFpartner::EmitLogRow() {}
void TFpartner::PickRandomPair() {}
