#include "platform/forms/as_user.h"

#include <string>
#include <utility>

#include "platform/forms/application.h"
#include "platform/forms/detail.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/media_player.h"
#include "platform/forms/menus.h"
#include "platform/forms/standard_controls.h"
#include "platform/forms/user_action.h"
#include "platform/forms/web_browser.h"
#include "platform/text/cp932.h"

namespace forms {
namespace {

// The control of the step that runs; steps nest when a handler acts as a user.
const Control* actingOn = nullptr;

// The characters a key stroke types, as the keyboard translates keys: the
// control keys type their own characters (Ctrl+Enter a line feed, Ctrl and
// a letter its control character) whatever the screen reported; other keys
// type what it reported.
std::string TypedBy(uint16_t key, ShiftState shift, std::string_view typed) {
  const bool ctrl = (shift & (ssCtrl | ssAlt)) == ssCtrl;
  if (ctrl && key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key - 'A' + 1));
  switch (key) {
    case vk::Return: return ctrl ? "\n" : "\r";
    case vk::Back: return "\b";
    case vk::Tab: return "\t";
    case vk::Escape: return "\x1b";
    default: return std::string(typed);
  }
}

}  // namespace

bool AsUser::TakesAction() const {
  if (Application* app = App(); app && app->Syncing()) return false;
  if (control_) return control_->CanFocus();
  return item_->Enabled() && item_->Visible();
}

// Checked before every step: a handler may disable the control in between.
void AsUser::Step(const std::function<void()>& step) const {
  if (!TakesAction()) return;
  const Control* outer = std::exchange(actingOn, control_);
  detail::RunHandler(step);
  actingOn = outer;
}

bool UserActingOn(const Control& control) { return actingOn == &control; }

// Runs one event of the control as a step; the arguments are the step's own
// copies, so that a handler's changes to them (a key set to 0) stay there.
template <class Event, class... Args>
void AsUser::Fire(Event Control::*event, Args... args) const {
  if (!control_) return;
  Step([&] {
    if (const Event& handler = control_->*event) handler(control_, args...);
  });
}

void AsUser::TextStep(const std::function<void(TextControl&)>& step) const {
  if (auto* text = dynamic_cast<TextControl*>(control_)) Step([&] { step(*text); });
}

void AsUser::Click() {
  Step([this] { control_ ? control_->Click() : item_->Click(); });
}

void AsUser::ClickWithMouse(MouseButton button, ShiftState shift, int x, int y) {
  if (control_ && button == MouseButton::Left) {
    Focus();
    Click();
  }
  MouseUp(button, shift, x, y);
}

void AsUser::DblClick() { Fire(&Control::OnDblClick); }

void AsUser::KeyDown(uint16_t key, ShiftState shift) {
  if (!control_ || TakenAsShortCut(key, shift)) return;
  DownStep(key, shift);
}

void AsUser::DownStep(uint16_t key, ShiftState shift) const {
  Step([&] {
    if (control_->OnKeyDown) control_->OnKeyDown(control_, key, shift);
    if (key != 0) control_->OwnKeyDown(key, shift);
  });
}

// A shortcut's key goes to its menu item; the control sees neither its
// key-down nor what it would type.
bool AsUser::TakenAsShortCut(uint16_t key, ShiftState shift) const {
  Application* app = App();
  Form* form = control_->OwningForm();
  if (!app || !form) return false;
  bool taken = false;
  Step([&] { taken = app->IsShortCut(*form, key, shift); });
  return taken;
}

void AsUser::KeyUp(uint16_t key, ShiftState shift) { Fire(&Control::OnKeyUp, key, shift); }

void AsUser::Press(uint16_t key, ShiftState shift, std::string_view typed) {
  KeyStroke(key, shift, typed);
  KeyUp(key, shift);
}

void AsUser::KeyStroke(uint16_t key, ShiftState shift, std::string_view typed) {
  if (!control_ || TakenAsShortCut(key, shift)) return;
  DownStep(key, shift);
  Type(TypedBy(key, shift, typed));
}

void AsUser::Type(std::string_view cp932) {
  if (!control_) return;
  for (size_t pos = 0; pos < cp932.size();) {
    const size_t length = text::CharLength(cp932, pos);
    const std::string character(cp932.substr(pos, length));
    pos += length;
    if (length == 1 && text::IsLeadByte(static_cast<unsigned char>(character[0]))) continue;
    Step([&] { control_->TypeChar(character); });
  }
}

void AsUser::Paste(std::string_view cp932) {
  TextStep([cp932](TextControl& text) { text.ReplaceSelectionAsUser(cp932); });
}

void AsUser::ChooseItem(int index) {
  if (!control_) return;
  Step([&] {
    // A radio group runs its OnClick itself, and only when the choice changes.
    if (auto* group = dynamic_cast<RadioGroup*>(control_)) return group->SetItemIndex(index);
    if (auto* list = dynamic_cast<ListBox*>(control_))
      list->SetItemIndex(index);
    else if (auto* combo = dynamic_cast<ComboBox*>(control_))
      combo->SetItemIndex(index);
    else
      return;
    if (control_->OnClick) control_->OnClick(control_);
  });
}

void AsUser::ChoosePage(TabSheet& page) {
  Step([&] {
    auto* pages = dynamic_cast<PageControl*>(control_);
    if (!pages || page.PageControl() != pages || !page.TabVisible() || pages->ActivePage() == &page) return;
    pages->SetActivePage(&page);
    if (pages->OnChange) pages->OnChange(pages);
  });
}

void AsUser::MoveThumb(int position) {
  Step([&] {
    if (auto* bar = dynamic_cast<TrackBar*>(control_)) bar->SetPosition(position);
  });
}

void AsUser::ClickArrow(int direction) {
  Step([&] {
    auto* upDown = dynamic_cast<UpDown*>(control_);
    if (!upDown) return;
    upDown->SetPosition(upDown->PositionAfter(direction));
    if (upDown->OnClick) upDown->OnClick(upDown);
  });
}

// Each part runs as the message the windows send for it: a handler that
// throws or disables the up-down stops only its own part.
void AsUser::PressArrow(int direction) {
  auto* upDown = dynamic_cast<UpDown*>(control_);
  if (!upDown) return;
  if (Control* associate = upDown->Associate(); associate && TakesAction()) AsUser(*associate).Focus();
  bool allowed = false;
  Step([&] {
    upDown->TakeAssociateNumber();
    allowed = upDown->AllowsChange();
  });
  if (!allowed) return;
  Step([&] { upDown->MoveByArrow(direction); });
  Fire(&Control::OnClick);
}

void AsUser::Focus() {
  Step([this] { control_->SetFocus(); });
}

void AsUser::CloseWindow() {
  Step([this] {
    if (auto* form = dynamic_cast<Form*>(control_)) form->Close();
  });
}

void AsUser::PlaceWindow(int left, int top, int width, int height) {
  Step([&] {
    if (auto* form = dynamic_cast<Form*>(control_)) form->SetBounds(left, top, width, height);
  });
}

void AsUser::ActivateWindow() {
  Step([this] {
    if (auto* form = dynamic_cast<Form*>(control_)) App()->SetActiveForm(form);
  });
}

void AsUser::DragSplitter(int delta) {
  Step([&] {
    auto* splitter = dynamic_cast<Splitter*>(control_);
    if (splitter && splitter->MoveBy(delta) && splitter->OnMoved) splitter->OnMoved(splitter);
  });
}

void AsUser::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  Fire(&Control::OnMouseDown, button, shift, x, y);
}

void AsUser::MouseMove(ShiftState shift, int x, int y) { Fire(&Control::OnMouseMove, shift, x, y); }

bool AsUser::TurnWheel(int notches, ShiftState shift, int x, int y) {
  bool handled = false;
  if (!control_ || notches == 0) return handled;
  Step([&] {
    const MouseWheelUpDownEvent& handler = notches > 0 ? control_->OnMouseWheelUp : control_->OnMouseWheelDown;
    if (handler) handler(control_, shift, x, y, handled);
  });
  return handled;
}

void AsUser::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  Fire(&Control::OnMouseUp, button, shift, x, y);
}

void AsUser::Navigate(std::string_view target) {
  Step([&] {
    if (auto* browser = dynamic_cast<WebBrowser*>(control_)) browser->Navigate(std::string(target));
  });
}

void AsUser::PressMediaButton(MediaButton button) {
  auto* player = dynamic_cast<MediaPlayer*>(control_);
  if (!player) return;
  Step([&] { player->Press(button); });
  Fire(&Control::OnClick);
}

void AsUser::StartComposition() {
  TextStep([](TextControl& text) { text.StartComposition(); });
}

void AsUser::UpdateComposition(std::string_view preedit, int caret) {
  TextStep([&](TextControl& text) { text.UpdateComposition(preedit, caret); });
}

void AsUser::CommitComposition(std::string_view result, std::string_view reading) {
  TextStep([&](TextControl& text) { text.CommitComposition(result, reading); });
}

void AsUser::EndComposition() {
  TextStep([](TextControl& text) { text.EndComposition(); });
}

}  // namespace forms
