// A fixed-form page composed from the frames and the designer's layout, read
// back into them, and the page switch.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/comma_field.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/forms/layout.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_fields.h"

namespace {

// A designer number as the page carries it: the field's number where the
// field applies it, otherwise (empty, unfinished or refused) the value its
// change last applied, so that the page shows what the frames show.
std::string AppliedNumber(const forms::Edit& field, int applied, int least = INT_MIN, int most = INT_MAX) {
  const std::optional<int> value = text::StrToInt(field.Text());
  return std::to_string(value && *value >= least && *value <= most ? *value : applied);
}

}  // namespace

std::string TFtabletennis1::ComposeFixedHeader() const {
  const TFtabletennis2& d = *Ftabletennis2;
  return "-" + CommaFieldText(Edit1->Text()) + ",," + CommaFieldText(d.Edit92->Text()) + "," +
         CommaFieldText(d.Edit1->Text()) + "," + CommaFieldText(d.Edit2->Text()) + "," +
         AppliedNumber(*d.Edit48, Image3->Width(), 0, kMostLayoutExtent) + "," +
         AppliedNumber(*d.Edit49, Image3->Height(), 0, kMostLayoutExtent) + ",,,,,,,,,,";
}

std::string TFtabletennis1::ComposeFrameLine(int n, const std::string& text) const {
  const TFtabletennis2& d = *Ftabletennis2;
  const FrameFields& f = d.FieldsOf(n);
  const forms::Edit& frame = FrameEdit(n);
  const gfx::Font& font = frame.Font();
  // Made in one string: a page stored makes 30 of these.
  std::string line = CommaFieldText(text);
  line.reserve(line.size() + 64 + font.Name.size());
  line.append(",").append(AppliedNumber(*f.X, frame.Left()));
  line.append(",").append(AppliedNumber(*f.Y, frame.Top()));
  line.append(",").append(AppliedNumber(*f.Size, font.Size, kLeastFrameFontSize, kMostFrameFontSize));
  const std::string& colour = d.Edit88->Text();
  line.append(",").append(SlideColourValue(colour) ? colour : SlideColourText(font.Color));
  return line.append(",,,,,,").append(CommaFieldText(font.Name));
}

void TFtabletennis1::ComposeFixedPage() {
  std::vector<std::string> page;
  page.reserve(kFrameCount + 1);
  page.push_back(ComposeFixedHeader());
  for (int n = 1; n <= kFrameCount; ++n) page.push_back(ComposeFrameLine(n, FrameEdit(n).Text()));
  Memo1->Lines().Assign(std::move(page));
}

// Every designer field written here runs its change handler, which applies
// it at once. A field the handler refuses (the conversion error, or the
// notice of a size out of range) is reported by the handler, and the load
// goes on with the remaining fields, so that all the others read back. The
// frame area is laid out once, after the last field.
void TFtabletennis1::LoadFixedPage() {
  forms::Layout::Batched(*Panel1, [this] { PutPageIntoFields(); });
}

void TFtabletennis1::PutPageIntoFields() {
  TFtabletennis2& d = *Ftabletennis2;
  LoadFormatSlots(PageBufferLine(0));
  const std::string& title = FormatSlots[0];
  Edit1->SetText(title.empty() ? std::string() : title.substr(text::CharLength(title, 0)));
  d.Edit92->SetText(FormatSlots[2]);
  d.Edit1->SetText(FormatSlots[3]);
  d.Edit2->SetText(FormatSlots[4]);
  d.Edit48->SetText(FormatSlots[5]);
  d.Edit49->SetText(FormatSlots[6]);

  for (int n = 1; n <= kFrameCount; ++n) {
    LoadFormatSlots(PageBufferLine(n));
    const FrameFields& fields = d.FieldsOf(n);
    FrameEdit(n).SetText(FormatSlots[0]);
    fields.X->SetText(FormatSlots[1]);
    fields.Y->SetText(FormatSlots[2]);
    fields.Size->SetText(FormatSlots[3]);
    if (n == 1) {  // frame 1 carries the colour and font of every frame
      d.Edit88->SetText(FormatSlots[4]);
      d.Edit87->SetText(FormatSlots[10]);
    }
  }
}

void TFtabletennis1::Edit2Change(forms::Component*) {
  const std::string box = Edit2->Text();
  if (box.empty() || !IsIntegerText(box)) return;
  const int page = *text::StrToInt(box);
  if (page > 0) {
    if (!RollHasPage(page)) {
      talk2e->PostMessageLog(sj(u8"最後のページです。"));
      Edit2->SetText(std::to_string(PageCount()));
    } else {
      if (StoreOnPageSwitch) StoreFixedPage();
      ShowRollPage(page - 1);
    }
  } else if (PageCount() == 0) {
    Edit2->SetText("0");
  } else {
    talk2e->PostMessageLog(sj(u8"先頭のページです。"));
    Edit2->SetText("1");
  }
  ShowPageLabel();
}

std::string TFtabletennis1::PageBufferLine(int n) const {
  return n < Memo1->Lines().Count() ? Memo1->Lines()[n] : std::string();
}

bool TFtabletennis1::IsIntegerText(const std::string& text) { return text::StrToInt(text).has_value(); }
