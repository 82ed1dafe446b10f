/*
 * Keeps the chosen index of list-like controls within their items. An index outside 0 to Count() -
 * 1 becomes -1, and an edit of the items is passed on as Property::Items. The combo box also ties
 * its index to its text, whichever of the two is set.
 */
#include "platform/forms/standard_controls.h"

namespace forms {

ListBox::ListBox(Component* owner, std::string name) : Control(owner, std::move(name)) {
  items_.OnChange = [this] { Changed(Property::Items); };
}

void ListBox::SetItemIndex(int i) {
  const bool inRange = i >= 0 && i < items_.Count();
  SetProperty(itemIndex_, inRange ? i : -1, Property::ItemIndex);
}

RadioGroup::RadioGroup(Component* owner, std::string name) : Control(owner, std::move(name)) {
  items_.OnChange = [this] { Changed(Property::Items); };
}

void RadioGroup::SetItemIndex(int i) {
  const bool inRange = i >= 0 && i < items_.Count();
  // Click runs only when SetProperty answers true.
  if (SetProperty(itemIndex_, inRange ? i : -1, Property::ItemIndex)) Control::Click();
}

void RadioGroup::SetColumns(int v) { SetProperty(columns_, v < 1 ? 1 : v, Property::Columns); }

ComboBox::ComboBox(Component* owner, std::string name) : Control(owner, std::move(name)) {
  items_.OnChange = [this] { Changed(Property::Items); };
}

void ComboBox::SetItemIndex(int i) {
  const bool inRange = i >= 0 && i < items_.Count();
  SetProperty(itemIndex_, inRange ? i : -1, Property::ItemIndex);
  ReplaceText(inRange ? items_[i] : std::string());
}

// The index is set before the text, so an OnChange handler already sees the index that belongs to
// the new text.
void ComboBox::SetText(std::string_view v) {
  SetProperty(itemIndex_, items_.IndexOf(v), Property::ItemIndex);
  ReplaceText(v);
}

void ComboBox::ReplaceText(std::string_view v) {
  if (text_ == v) return;
  text_ = v;
  Changed(Property::Text);
  if (OnChange) OnChange(this);
}

}  // namespace forms
