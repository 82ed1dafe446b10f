#pragma once
// The application object: owns every form, runs the loop of the UI thread,
// shows what a handler throws, and keeps the front end's peers in step.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/front_end.h"
#include "platform/loop/event_loop.h"

namespace forms {

class DialogService;
class TextControl;

// A message of the input method to a text control, as the application's
// message hook sees it before the control's own events.
struct ImeMessage {
  enum class Kind { StartComposition, Composition, EndComposition };
  Kind Type = Kind::Composition;
  TextControl* Target = nullptr;
  // Composition: the reading of the result of a commit (as the input method
  // gives it, may be empty); empty while the text is still composed.
  std::string ResultReading;
};
// Handled set by the hook keeps the message from the control's own events.
using MessageEvent = std::function<void(const ImeMessage& Msg, bool& Handled)>;

class Application : public Component {
public:
  // Becomes App() and makes loop the current one; only one may exist.
  explicit Application(evloop::EventLoop& loop);
  // Runs every form's OnDestroy (last created first) while all forms stand, then destroys them.
  ~Application() override;

  evloop::EventLoop& Loop() { return loop_; }
  DialogService& Dialogs();
  void SetDialogs(DialogService* dialogs);
  forms::FrontEnd* FrontEnd() const { return frontEnd_; }
  // Drops the peers of the front end left; the new one gets peers for the
  // forms already shown. A front end stays until it is left or the
  // application ends.
  void SetFrontEnd(forms::FrontEnd* frontEnd);

  // Creates a form owned by the application, sets ref before the form's
  // creation handler runs; the first form created becomes the main form.
  template <class T>
  void CreateForm(T*& ref, std::string name) {
    T* form = Make<T>(std::move(name));
    ref = form;
    if (!mainForm_) mainForm_ = form;
    form->DoCreate();
  }
  Form* MainForm() const { return mainForm_; }
  // Every form the application owns, in the order they were made.
  std::vector<Form*> Forms() const;

  // The application's message hook: sees every input-method message of every
  // text control before the control's events; a commit is already in the text.
  MessageEvent OnMessage;
  // Runs OnMessage; true when it handled the message.
  bool HookMessage(const ImeMessage& msg);

  Control* FocusedControl() const { return focused_; }

  // === Shortcuts (menus.cpp) ===
  // A key going down in a control of form, before the control sees it: the
  // form's own menu takes it when it holds the shortcut, else the main form's
  // menu does, so that the main menu's shortcuts work in every window. True
  // when a menu item took the key.
  bool IsShortCut(Form& form, uint16_t key, ShiftState shift);
  // While a shortcut's menu item runs: the window its key was typed in, the
  // active one; null at any other time.
  Form* ShortCutForm() const { return shortCutForm_; }
  void SetFocusedControl(Control* c);
  // The form the user works in: the last one shown or brought to the fore
  // by the user; null once it hides. A form that becomes active runs its OnActivate.
  Form* ActiveForm() const { return activeForm_; }
  void SetActiveForm(Form* form);

  // Runs the loop until Terminate; exceptions escaping a handler are shown
  // through ShowException and the loop goes on.
  int Run();
  void Terminate(int code = 0);
  bool Terminated() const { return loop_.QuitRequested(); }
  // Shows an exception's message the way the application's standard handler does.
  void ShowException(const std::string& message);
  // Runs fn and reports whatever it throws, as the loop does for handlers.
  void Guarded(const std::function<void()>& fn);
  // How many exceptions ShowException has shown.
  int ExceptionCount() const { return exceptionCount_; }

private:
  friend class Component;
  friend class Control;
  friend class Form;
  friend class AsUser;
  void RunDestroyHandlers();
  int NextZOrder() { return ++lastZOrder_; }

  // Peers: made when a form is first shown, synced once per turn of the loop.
  void Queue(Component& component);
  void Unqueue(Component& component);
  void RequestSync();
  void SyncPeers();
  void SyncPeer(Component& component);
  static bool ViewDue(const Component& component);
  void MakePeers(Component& root);
  void DropPeers(Component& root);
  bool Syncing() const { return syncing_; }

  evloop::EventLoop& loop_;
  DialogService* dialogs_ = nullptr;
  forms::FrontEnd* frontEnd_ = nullptr;
  Form* mainForm_ = nullptr;
  Control* focused_ = nullptr;
  Form* activeForm_ = nullptr;
  Form* shortCutForm_ = nullptr;
  int exceptionCount_ = 0;
  int lastZOrder_ = 0;
  std::vector<Component*> dirty_;
  bool syncRequested_ = false, syncing_ = false, focusMoved_ = false;
};

// The one application of the process; set by its constructor.
Application* App();

}  // namespace forms
