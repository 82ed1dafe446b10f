#pragma once
// Menu items: their caption and state show on a screen, so they change only
// through setters, like a control's.
#include <string>

#include "platform/forms/component.h"

namespace forms {

class MenuItem : public Component {
public:
  using Component::Component;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { SetProperty(caption_, std::move(v), Property::Caption); }
  bool Checked() const { return checked_; }
  void SetChecked(bool v) { SetProperty(checked_, v, Property::Checked); }  // fires nothing
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { SetProperty(enabled_, v, Property::Enabled); }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { SetProperty(visible_, v, Property::Visible); }
  NotifyEvent OnClick;
  // Runs OnClick when enabled.
  void Click() {
    if (enabled_ && OnClick) OnClick(this);
  }

private:
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
};

}  // namespace forms
