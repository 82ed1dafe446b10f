// A fixed-form page composed from the frames and the designer's layout, read
// back into them, and the page switch.
#include <string>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// A comma inside a text would split its field on read-back: it is written
// as the full-width comma. (No CP932 trail byte is a comma.)
std::string FieldText(const std::string& text) {
  static const std::string kWideComma = sj(u8"，");
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == ',') out += kWideComma;
    else out += c;
  }
  return out;
}

}  // namespace

std::string TFtabletennis1::ComposeFixedHeader() const {
  const TFtabletennis2& d = *Ftabletennis2;
  return "-" + FieldText(Edit1->Text()) + ",," + FieldText(d.Edit92->Text()) + "," + FieldText(d.Edit1->Text()) +
         "," + FieldText(d.Edit2->Text()) + "," + FieldText(d.Edit48->Text()) + "," + FieldText(d.Edit49->Text()) +
         ",,,,,,,,,,";
}

std::string TFtabletennis1::ComposeFrameLine(int n, const std::string& text) const {
  const TFtabletennis2& d = *Ftabletennis2;
  const FrameFields& f = d.FieldsOf(n);
  return FieldText(text) + "," + FieldText(f.X->Text()) + "," + FieldText(f.Y->Text()) + "," +
         FieldText(f.Size->Text()) + "," + FieldText(d.Edit88->Text()) + ",,,,,," + FieldText(d.Edit87->Text());
}

// Placeholders until the composition is built.
void TFtabletennis1::ComposeFixedPage() {}
void TFtabletennis1::LoadFixedPage() {}
void TFtabletennis1::Edit2Change(forms::Component*) {}
bool TFtabletennis1::IsIntegerText(const std::string&) { return false; }
