#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/detail.h"
#include "platform/forms/layout.h"

namespace forms {

Form::Form(Component* owner, std::string name) : Control(owner, std::move(name), false) {}

Form::~Form() = default;

void Form::Show() {
  SetVisible(true);
  BringToFront();
  if (Application* app = App()) app->SetActiveForm(this);
}

void Form::VisibleChanged() {
  // A window opens at the size its content needs (Layout::FitForm).
  if (Visible()) layoutKept_ ? Layout::FitForm(*this) : Layout::WholeForm(*this);
  if (Visible() && !shownOnce_) {
    shownOnce_ = true;
    if (Application* app = App(); app && app->FrontEnd()) app->MakePeers(*this);
  }
  if (Application* app = App(); app && !Visible() && app->ActiveForm() == this) app->SetActiveForm(nullptr);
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
    SetWindowState(forms::WindowState::Minimized);
  } else {
    Hide();
  }
}

void Form::BringToFront() {
  if (Application* app = App()) zOrder_ = app->NextZOrder();
  Changed(Property::ZOrder);
}

void Form::SetAlphaBlendValue(int v) { SetProperty(alphaBlendValue_, std::clamp(v, 0, 255), Property::AlphaBlend); }

// Forms have no frame of their own here (a screen draws it outside), so the
// client area is the whole form.
void Form::SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

void Form::DoCreate() {
  Layout::WholeForm(*this);
  // The creation handler finishes the design: the sizes it sets are the
  // least, as the description's are.
  Layout::Designing(*this, true);
  if (OnCreate) detail::RunHandler([this] { OnCreate(this); });
  Layout::Designing(*this, false);
  Layout::FitForm(*this);
}

ScreenInfo& Screen() {
  static ScreenInfo screen;
  return screen;
}

}  // namespace forms
