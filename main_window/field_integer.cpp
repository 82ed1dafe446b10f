#include "main_window/field_integer.h"

#include "base/notice_text.h"
#include "platform/forms/application.h"
#include "platform/text/numbers.h"

std::optional<int> FieldInteger(const std::string& text) {
  const std::optional<int> value = text::StrToInt(text);
  if (!value) forms::App()->ShowException(NotAnIntegerNotice(text));
  return value;
}
