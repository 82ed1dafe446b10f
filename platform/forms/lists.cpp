#include "platform/forms/detail.h"
#include "platform/forms/forms.h"

namespace forms {

ListBox::ListBox(Component* owner, std::string name) : Control(owner, std::move(name)) {
  items_.OnChange = [this] { Changed(); };
}

ComboBox::ComboBox(Component* owner, std::string name) : Control(owner, std::move(name)) {
  items_.OnChange = [this] { Changed(); };
}

void ComboBox::SetItemIndex(int i) {
  const bool inRange = i >= 0 && i < items_.Count();
  if (detail::Replace(itemIndex_, inRange ? i : -1)) Changed();
  ReplaceText(inRange ? items_[i] : std::string());
}

void ComboBox::SetText(std::string_view v) {
  if (detail::Replace(itemIndex_, items_.IndexOf(v))) Changed();
  ReplaceText(v);
}

void ComboBox::ReplaceText(std::string_view v) {
  if (text_ == v) return;
  text_ = v;
  Changed();
  if (OnChange) OnChange(this);
}

}  // namespace forms
