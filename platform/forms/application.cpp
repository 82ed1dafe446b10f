/*
 * Registers the one application of the process and holds the focus, active form and dialog service
 * that the UI shares. Callbacks passed to Guarded have their exceptions shown as a message, and
 * Run re-enters the loop after one. The constructor must run before App() returns anything but
 * null, and the destructor clears it again once the forms are gone.
 */
#include "platform/forms/application.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "platform/forms/detail.h"
#include "platform/forms/dialogs.h"

namespace forms {
namespace {

Application* theApplication = nullptr;

}  // namespace

Application* App() { return theApplication; }

Application::Application(evloop::EventLoop& loop) : Component(nullptr, "Application"), loop_(loop) {
  // Throwing before the assignment leaves the first application registered, since no destructor
  // runs for this one.
  if (theApplication) throw std::logic_error("an application already exists");
  theApplication = this;
  evloop::SetCurrent(&loop_);
}

// The forms die while the application and its loop still stand, so their
// destructors may still reach both.
Application::~Application() {
  RunDestroyHandlers();
  DestroyComponents();
  theApplication = nullptr;
  evloop::SetCurrent(nullptr);
}

void Application::RunDestroyHandlers() {
  for (auto it = Components().rbegin(); it != Components().rend(); ++it) {
    auto* form = dynamic_cast<Form*>(it->get());
    // Guarded one by one, so a throwing handler does not keep the remaining forms from theirs.
    if (form && form->OnDestroy) Guarded([form] { form->OnDestroy(form); });
  }
}

std::vector<Form*> Application::Forms() const {
  std::vector<Form*> forms;
  for (const auto& component : Components())
    if (auto* form = dynamic_cast<Form*>(component.get())) forms.push_back(form);
  return forms;
}

DialogService& Application::Dialogs() { return dialogs_ ? *dialogs_ : DefaultDialogs(); }

// Not owned: the service must outlive its use here. Null brings back DefaultDialogs().
void Application::SetDialogs(DialogService* dialogs) { dialogs_ = dialogs; }

bool Application::HookMessage(const ImeMessage& msg) {
  bool handled = false;
  if (OnMessage) OnMessage(msg, handled);
  return handled;
}

void Application::SetFocusedControl(Control* c) {
  if (c == focused_) return;
  Control* old = focused_;
  // Set before the handlers run, so OnExit already finds the new control in FocusedControl().
  focused_ = c;
  if (c) {
    Form* form = c->OwningForm();
    if (form && form != c) form->activeControl_ = c;
  }
  if (old && old->OnExit) old->OnExit(old);
  if (c && c->OnEnter) c->OnEnter(c);
  if (frontEnd_) {
    focusMoved_ = true;
    RequestSync();
  }
}

void Application::SetActiveForm(Form* form) {
  if (form == activeForm_) return;
  activeForm_ = form;
  if (form && form->OnActivate) form->OnActivate(form);
}

// A handler's exception is shown and the loop is entered again, so one
// failing handler never ends the program.
int Application::Run() {
  for (;;) {
    std::optional<int> code;
    Guarded([&] { code = loop_.Run(); });
    // Empty when loop_.Run() threw, which sets an exception apart from exit code 0.
    if (code) return *code;
  }
}

void Application::Terminate(int code) { loop_.Quit(code); }

void Application::ShowException(const std::string& message) {
  ++exceptionCount_;
  Dialogs().ShowMessage(message);
}

void Application::Guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("");
  }
}

void detail::RunHandler(const std::function<void()>& handler) {
  // Without an application, the exception reaches the caller.
  if (Application* app = App())
    app->Guarded(handler);
  else
    handler();
}

}  // namespace forms
