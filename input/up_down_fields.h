#pragma once
// Fields of the input pages that an up-down steps.
#include <optional>

#include "platform/forms/forms.h"
#include "platform/text/numbers.h"

// An edit and its up-down show the same number: the edit's text moves the
// up-down when it differs from the position.
inline void FollowEdit(const forms::Edit& edit, forms::UpDown& upDown) {
  const std::optional<int> value = text::ParseInt(edit.Text());
  if (value && *value != upDown.Position()) upDown.SetPosition(*value);
}
