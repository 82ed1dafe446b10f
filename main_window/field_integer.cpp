/*
 * Turns field text into integers in two ways: one shows a failed conversion at once as an
 * application exception, the other suits typing and marks the field instead. The field's ground
 * colour is the only state kept between keystrokes. It records that a notice was posted, so
 * further refused texts stay silent until a usable or unfinished one clears it.
 */
#include "main_window/field_integer.h"

#include "base/notice_text.h"
#include "main_window/message_log.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

void MarkRefused(forms::Edit& field, const std::string& notice) {
  if (field.Color() == kMarkedFieldGround) return;
  field.SetColor(kMarkedFieldGround);
  PostNotice(notice);
}

// Resets the ground only if it is the mark's, so another colour stays.
void ClearMark(forms::Edit& field) {
  if (field.Color() == kMarkedFieldGround) field.SetColor(gfx::kWindowColour);
}

std::string OutOfRangeNotice(const std::string& text, int least, int most) {
  return sj(u8"「") + QuotedText(text) + sj(u8"」は使えません。") + std::to_string(least) + sj(u8"から") +
         std::to_string(most) + sj(u8"までの数にしてください。");
}

}  // namespace

std::optional<int> FieldInteger(const std::string& text) {
  const std::optional<int> value = text::StrToInt(text);
  if (!value) forms::App()->ShowException(NotAnIntegerNotice(text));
  return value;
}

std::optional<int> TypedInteger(forms::Edit& field, int least, int most) {
  const std::string text = field.Text();
  if (text.empty() || text == "-") {
    ClearMark(field);
    return std::nullopt;
  }
  const std::optional<int> value = text::StrToInt(text);
  if (!value) {
    MarkRefused(field, NotAnIntegerNotice(text));
    return std::nullopt;
  }
  if (*value < least || *value > most) {
    MarkRefused(field, OutOfRangeNotice(text, least, most));
    return std::nullopt;
  }
  ClearMark(field);
  return value;
}
