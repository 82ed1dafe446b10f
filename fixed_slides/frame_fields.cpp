// The designer's 120 frame fields: each applies its text to one property of
// its frame edit the moment it changes.
#include <string>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

std::optional<int> FieldIntegerWithin(const std::string& text, int least, int most) {
  const std::optional<int> value = FieldInteger(text);
  if (!value || (*value >= least && *value <= most)) return value;
  talk2e->PostMessageLog(sj(u8"「") + text + sj(u8"」は使えません。") + std::to_string(least) + sj(u8"から") +
                         std::to_string(most) + sj(u8"までの数にしてください。"));
  return std::nullopt;
}

void TFtabletennis2::ApplyFrameField(forms::Edit& field, int n, FrameProperty property) {
  const std::string text = field.Text();
  if (text.empty()) return;
  forms::Edit& frame = Ftabletennis1->FrameEdit(n);
  switch (property) {
    case FrameProperty::Left:
      if (const std::optional<int> left = FieldInteger(text)) frame.SetLeft(*left);
      break;
    case FrameProperty::Top:
      if (const std::optional<int> top = FieldInteger(text)) frame.SetTop(*top);
      break;
    case FrameProperty::FontSize:
      if (const std::optional<int> size = FieldIntegerWithin(text, kLeastFrameFontSize, kMostFrameFontSize)) {
        gfx::Font font = frame.Font();
        font.Size = *size;
        frame.SetFont(font);
        frame.SetHeight(FrameEditHeight(*size));
      }
      break;
    case FrameProperty::Width:
      if (const std::optional<int> width = FieldIntegerWithin(text, 0, kMostLayoutExtent)) frame.SetWidth(*width);
      break;
  }
}
