#pragma once
// Menu items: their caption and state show on a screen, so they change only
// through setters, like a control's. A main menu's shortcuts work in every
// window of the application (Application::IsShortCut).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/control.h"

namespace forms {

// A key with the shift keys held with it, as a menu item's shortcut; 0 is none.
using ShortCut = uint32_t;
constexpr ShortCut MakeShortCut(uint16_t key, ShiftState shift = 0) {
  if (key == 0) return 0;
  return key | ((shift & ssShift) ? 0x2000u : 0u) | ((shift & ssCtrl) ? 0x4000u : 0u) |
         ((shift & ssAlt) ? 0x8000u : 0u);
}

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
  // A window may clear an item's shortcut while its own editing needs the
  // key, and give it back afterwards.
  forms::ShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(forms::ShortCut v) { SetProperty(shortCut_, v, Property::ShortCut); }
  NotifyEvent OnClick;
  // Runs OnClick when enabled.
  void Click() {
    if (enabled_ && OnClick) OnClick(this);
  }

  const std::vector<MenuItem*>& Items() const { return items_; }
  void Add(MenuItem* item) { items_.push_back(item); }
  // This item or one below it with the shortcut; hidden items count, their
  // shortcuts work all the same.
  MenuItem* FindShortCut(forms::ShortCut shortCut);

private:
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  forms::ShortCut shortCut_ = 0;
  std::vector<MenuItem*> items_;
};

// A form's menu: its top-level items.
class MainMenu : public Component {
public:
  using Component::Component;
  const std::vector<MenuItem*>& Items() const { return items_; }
  void Add(MenuItem* item) { items_.push_back(item); }
  // Runs the enabled item whose shortcut the key makes; true when there was
  // one. The key of a disabled item stays the control's.
  bool IsShortCut(uint16_t key, ShiftState shift);

private:
  std::vector<MenuItem*> items_;
};

}  // namespace forms
