#include "platform/forms/detail.h"
#include "platform/forms/forms.h"

namespace forms {
namespace {

int lastZOrder = 0;

}  // namespace

Form::Form(Component* owner, std::string name) : Control(owner, std::move(name), false) {}

Form::~Form() = default;

void Form::Show() {
  SetVisible(true);
  BringToFront();
}

void Form::VisibleChanged() {
  const NotifyEvent& handler = Visible() ? OnShow : OnHide;
  if (handler) handler(this);
}

void Form::Close() {
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(this, action);
  if (action == CloseAction::None) return;
  Application* app = App();
  if (app && app->MainForm() == this) {
    Hide();
    app->Terminate(0);
  } else if (action == CloseAction::Minimize) {
    SetWindowState(WindowState::Minimized);
  } else {
    Hide();
  }
}

void Form::BringToFront() {
  zOrder_ = ++lastZOrder;
  Changed();
}

void Form::SetWindowState(WindowState s) {
  if (detail::Replace(windowState_, s)) Changed();
}

void Form::SetFormStyle(FormStyle s) {
  if (detail::Replace(formStyle_, s)) Changed();
}

void Form::SetBorderStyle(BorderStyle s) {
  if (detail::Replace(borderStyle_, s)) Changed();
}

// Forms have no frame of their own here (a screen draws it outside), so the
// client area is the whole form.
void Form::SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

void Form::DoCreate() {
  if (OnCreate) detail::RunHandler([this] { OnCreate(this); });
}

ScreenInfo& Screen() {
  static ScreenInfo screen;
  return screen;
}

}  // namespace forms
