#pragma once
// The form-and-component library the windows are built on: components owned
// by their form, controls with named properties and events, and the
// application object. Behaviour the windows rely on:
//  - setting Checked from code runs OnClick only when the value changes;
//    checking a radio button unchecks the others of its parent;
//  - setting Text of an edit or combo box runs OnChange only when it differs;
//    every change of a memo's or rich edit's Lines runs OnChange once;
//  - an up-down's Position is clamped and fires nothing;
//  - a timer fires on the UI thread; Interval 0 stops it; setting Interval or
//    Enabled restarts it, except setting the same Interval, which keeps its rhythm.
// A front end (or none, headless) observes the controls through FrontEnd.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/types.h"
#include "platform/loop/event_loop.h"
#include "platform/text/strings.h"

namespace forms {

using gfx::Color;
class Component;
class Control;
class Form;

using NotifyEvent = std::function<void(Component* Sender)>;

enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using ShiftState = unsigned;
enum class MouseButton { Left, Right, Middle };

using KeyEvent = std::function<void(Component* Sender, uint16_t& Key, ShiftState Shift)>;
using KeyPressEvent = std::function<void(Component* Sender, char& Key)>;
using MouseEvent = std::function<void(Component* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using MouseMoveEvent = std::function<void(Component* Sender, ShiftState Shift, int X, int Y)>;

// Virtual key codes the windows test for.
namespace vk {
constexpr uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr uint16_t PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr uint16_t Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                   F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace vk

enum class Align { None, Top, Bottom, Left, Right, Client };

// Mouse cursor shapes a control can ask for.
namespace cursor {
constexpr int Default = 0, None = -1, HandPoint = -21;
}  // namespace cursor
enum class WindowState { Normal, Minimized, Maximized };
enum class FormStyle { Normal, StayOnTop };
enum class BorderStyle { Sizeable, None, Single, Dialog, ToolWindow };
enum class CloseAction { None, Hide, Free, Minimize };

// Observes property changes so that a screen can follow the forms.
class FrontEnd {
public:
  virtual ~FrontEnd() = default;
  virtual void ControlChanged(Control& control) = 0;
  virtual void FocusChanged(Control* focused) = 0;
};

class Component {
public:
  Component(Component* owner, std::string name);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& Name() const { return name_; }
  Component* Owner() const { return owner_; }
  // Components this one owns, in creation order; they die with it.
  const std::vector<std::unique_ptr<Component>>& Components() const { return owned_; }
  Component* FindComponent(std::string_view name) const;

  // Creates a component owned by this one: the form description's tool.
  template <class T, class... Args>
  T* Make(std::string name, Args&&... args) {
    auto p = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
    T* raw = p.get();
    owned_.push_back(std::move(p));
    return raw;
  }

  int Tag = 0;

protected:
  // Destroys the owned components now, last created first.
  void DestroyComponents();

private:
  Component* owner_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> owned_;
};

class Control : public Component {
public:
  Control(Component* owner, std::string name);
  ~Control() override;

  Control* Parent() const { return parent_; }
  void SetParent(Control* parent);
  const std::vector<Control*>& Controls() const { return children_; }
  Form* OwningForm() const;  // the form this control sits on (itself for a form)

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  virtual void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and every parent up to its form, and the form shown.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v);
  Color GetColor() const { return color_; }
  void SetColor(Color c);
  const gfx::Font& Font() const { return font_; }
  void SetFont(const gfx::Font& f);
  gfx::Font& FontRef() { return font_; }  // change parts, then FontChanged()
  void FontChanged();
  Align GetAlign() const { return align_; }
  void SetAlign(Align a);
  bool TabStop = true;
  std::string Hint;
  int Cursor = 0;

  // Keyboard focus (one control of the application at a time). A control can
  // take it when it and its parents are visible and enabled; its form may be
  // hidden, so that headless runs can type into any window.
  virtual bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

  NotifyEvent OnClick, OnDblClick, OnEnter, OnExit, OnResize;
  KeyEvent OnKeyDown, OnKeyUp;
  KeyPressEvent OnKeyPress;
  MouseEvent OnMouseDown, OnMouseUp;
  MouseMoveEvent OnMouseMove;

  // What a user does (the front end and the tests call these).
  virtual void Click();
  void KeyDown(uint16_t& key, ShiftState shift);
  void KeyUp(uint16_t& key, ShiftState shift);
  void KeyPress(char& key);
  void MouseDown(MouseButton b, ShiftState s, int x, int y);
  void MouseMove(ShiftState s, int x, int y);
  void MouseUp(MouseButton b, ShiftState s, int x, int y);

protected:
  Control(Component* owner, std::string name, bool visible);
  void Changed();  // tells the front end
  virtual void Resized();
  virtual void VisibleChanged() {}

private:
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string caption_;
  Color color_ = gfx::kWhite;
  gfx::Font font_;
  Align align_ = Align::None;
};

class Label : public Control {
public:
  using Control::Control;
  bool Transparent = false;
  bool AutoSize = true;
};

class Button : public Control {
public:
  using Control::Control;
};

class CheckBox : public Control {
public:
  using Control::Control;
  bool Checked() const { return checked_; }
  // Runs OnClick when the value changes.
  void SetChecked(bool v);
  void Click() override;  // toggles, as a user's click does
private:
  bool checked_ = false;
};

class RadioButton : public Control {
public:
  using Control::Control;
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent and runs
  // OnClick of this one when it was not checked; unchecking fires nothing.
  void SetChecked(bool v);
  void Click() override;  // checks it
private:
  bool checked_ = false;
};

// Text with a selection; positions are bytes of the CP932 text.
class TextControl : public Control {
public:
  using Control::Control;
  NotifyEvent OnChange;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view v) = 0;
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int v);   // clamped to the text, moved off a trail byte; length 0
  void SetSelLength(int v);  // clamped to the text
  std::string SelText() const;
  // Replaces the selection as one change, caret after it (already when
  // OnChange runs); MaxLength holds, in whole characters.
  void SetSelText(std::string_view v);
  void SelectAll();
  bool ReadOnly = false;
  int MaxLength = 0;  // 0 = no limit (bytes)

protected:
  void ClampSelection();
  // Puts the selection on character boundaries of text, clamped to it.
  void PlaceSelection(std::string_view text, int start, int length);
  void TextChanged();  // tells the front end, then runs OnChange
  int selStart_ = 0, selLength_ = 0;
};

class Edit : public TextControl {
public:
  using TextControl::TextControl;
  std::string Text() const override { return text_; }
  // Runs OnChange only when the text differs; MaxLength does not apply.
  void SetText(std::string_view v) override;
  char PasswordChar = 0;
  bool AutoSelect = true;

private:
  std::string text_;
};

// Memo and rich edit: Lines is the document; Text() is the lines joined by CR
// LF, none after the last line (a text set ending in a line break ends on an
// empty line). Every change of Lines runs OnChange once.
class CustomMemo : public TextControl {
public:
  CustomMemo(Component* owner, std::string name);
  text::Strings& Lines() { return lines_; }
  const text::Strings& Lines() const { return lines_; }
  std::string Text() const override;
  void SetText(std::string_view v) override;  // one change
  // Line of a byte position (the last line past the end) and byte position
  // of a line's start (-1 for a line that does not exist).
  int LineFromChar(int pos) const;
  int LineIndex(int line) const;
  bool WordWrap = true;
  bool HideSelection = true;
  bool WantReturns = true;
  bool WantTabs = false;

private:
  void LinesChanged();
  void ClampSelectionToLines();
  int64_t TextLength() const;
  int CharBoundary(int64_t pos) const;
  text::Strings lines_;
  mutable std::string text_;
  mutable uint64_t textVersion_ = 0;
  mutable bool textValid_ = false;
};

class Memo : public CustomMemo {
public:
  using CustomMemo::CustomMemo;
};

class RichEdit : public CustomMemo {
public:
  using CustomMemo::CustomMemo;
  bool PlainText = false;
  // Finds text in [start, start + length) of Text(); -1 when absent.
  int FindText(std::string_view what, int start, int length) const;
  // Colour and font applied to text inserted through SelText.
  gfx::Font SelAttributes;
};

class ListBox : public Control {
public:
  ListBox(Component* owner, std::string name);
  text::Strings& Items() { return items_; }
  const text::Strings& Items() const { return items_; }
  int ItemIndex = -1;

private:
  text::Strings items_;
};

class ComboBox : public Control {
public:
  ComboBox(Component* owner, std::string name);
  text::Strings& Items() { return items_; }
  const text::Strings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Selects an item and shows its text; runs OnChange when the text differs.
  void SetItemIndex(int i);
  std::string Text() const { return text_; }
  void SetText(std::string_view v);  // OnChange only when it differs
  NotifyEvent OnChange;

private:
  void ReplaceText(std::string_view v);
  text::Strings items_;
  int itemIndex_ = -1;
  std::string text_;
};

class TabSheet;

class PageControl : public Control {
public:
  using Control::Control;
  ~PageControl() override;
  const std::vector<TabSheet*>& Pages() const { return pages_; }
  TabSheet* ActivePage() const { return active_; }
  void SetActivePage(TabSheet* page);  // runs OnChange when it differs
  int ActivePageIndex() const;
  NotifyEvent OnChange;

private:
  friend class TabSheet;
  std::vector<TabSheet*> pages_;
  TabSheet* active_ = nullptr;
};

class TabSheet : public Control {
public:
  TabSheet(Component* owner, std::string name, PageControl* pageControl);
  ~TabSheet() override;
  PageControl* GetPageControl() const { return pageControl_; }
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);

private:
  friend class PageControl;
  // The next page after this one whose tab shows, wrapping around; null when none.
  TabSheet* NextVisiblePage() const;
  PageControl* pageControl_;
  bool tabVisible_ = true;
};

class Panel : public Control {
public:
  using Control::Control;
};

class GroupBox : public Control {
public:
  using Control::Control;
};

class Splitter : public Control {
public:
  using Control::Control;
};

class Image : public Control {
public:
  using Control::Control;
  gfx::Bitmap& Picture() { return picture_; }
  const gfx::Bitmap& Picture() const { return picture_; }
  gfx::Canvas& GetCanvas() { return picture_.GetCanvas(); }
  bool Stretch = false;
  bool AutoSize = false;
  bool Transparent = false;
  void Invalidate() { Changed(); }

private:
  gfx::Bitmap picture_;
};

class UpDown : public Control {
public:
  using Control::Control;
  int Min = 0, Max = 100, Increment = 1;
  int Position() const { return position_; }
  void SetPosition(int v);  // clamped to Min..Max; fires nothing
  Control* Associate = nullptr;

private:
  int position_ = 0;
};

class TrackBar : public Control {
public:
  using Control::Control;
  int Min = 0, Max = 10;
  int Position() const { return position_; }
  void SetPosition(int v);  // clamped; OnChange when it changes
  NotifyEvent OnChange;

private:
  int position_ = 0;
};

class MenuItem : public Component {
public:
  using Component::Component;
  std::string Caption;
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  NotifyEvent OnClick;
  void Click();
};

class Timer : public Component {
public:
  Timer(Component* owner, std::string name);
  ~Timer() override;
  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  void SetInterval(int ms);
  void SetEnabled(bool v);
  NotifyEvent OnTimer;

private:
  void Restart();
  void Stop();
  void Fire();
  int interval_ = 1000;
  bool enabled_ = true;
  evloop::EventLoop* loop_ = nullptr;  // the loop id_ runs on
  evloop::TimerId id_ = 0;
};

class Form : public Control {
public:
  Form(Component* owner, std::string name);
  ~Form() override;

  NotifyEvent OnCreate, OnShow, OnHide, OnActivate, OnDestroy;
  std::function<void(Component* Sender, CloseAction& Action)> OnClose;

  // Shows the form and brings it to the front.
  void Show() override;
  // Runs OnClose; the application ends when its main form closes. Otherwise
  // the form hides, or minimizes when the handler asks for it.
  void Close();
  void BringToFront();
  // Stamp of the last BringToFront or Show: the highest is the front-most form.
  int ZOrder() const { return zOrder_; }
  WindowState GetWindowState() const { return windowState_; }
  void SetWindowState(WindowState s);
  FormStyle GetFormStyle() const { return formStyle_; }
  void SetFormStyle(FormStyle s);
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle s);
  void SetClientSize(int width, int height);
  Control* ActiveControl() const { return activeControl_; }

  // Called by the application right after the global reference is set.
  void DoCreate();

protected:
  void VisibleChanged() override;

private:
  friend class Control;
  friend class Application;
  WindowState windowState_ = WindowState::Normal;
  FormStyle formStyle_ = FormStyle::Normal;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  Control* activeControl_ = nullptr;
  int zOrder_ = 0;
};

struct ScreenInfo {
  int Width = 1920;
  int Height = 1080;
};
ScreenInfo& Screen();

class DialogService;

// The application object: owns every form, runs the loop of the UI thread.
class Application : public Component {
public:
  // Becomes App() and makes loop the current one; only one may exist.
  explicit Application(evloop::EventLoop& loop);
  // Runs every form's OnDestroy (last created first) while all forms stand, then destroys them.
  ~Application() override;

  evloop::EventLoop& Loop() { return loop_; }
  DialogService& Dialogs();
  void SetDialogs(DialogService* dialogs);
  FrontEnd* GetFrontEnd() const { return frontEnd_; }
  void SetFrontEnd(FrontEnd* fe) { frontEnd_ = fe; }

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

  Control* FocusedControl() const { return focused_; }
  void SetFocusedControl(Control* c);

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
  friend class Control;
  void RunDestroyHandlers();
  evloop::EventLoop& loop_;
  DialogService* dialogs_ = nullptr;
  FrontEnd* frontEnd_ = nullptr;
  Form* mainForm_ = nullptr;
  Control* focused_ = nullptr;
  int exceptionCount_ = 0;
};

// The one application of the process; set by its constructor.
Application* App();

}  // namespace forms
