// The key byte sum of the LAN cipher.
#include <cstdlib>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

void Ttalk2e::UpdateKeyByteSum() {
  if (Edit1->Text().empty()) {
    // Setting the field runs its change handler, which sums the new key.
    Edit1->SetText(sj(u8"■"));
    return;
  }
  int sum = 0;
  for (char c : Edit1->Text()) sum += static_cast<signed char>(c);
  KeyByteSum = std::abs(sum);
}

void Ttalk2e::Edit1Change(forms::Component*) { UpdateKeyByteSum(); }
