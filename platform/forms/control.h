#pragma once
// Controls: components with a place on a form, named properties and the
// events of a user's keys and mouse. What a user does reaches them only
// through AsUser (as_user.h), which runs these events in the windows' order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/graphics/types.h"

namespace forms {

using gfx::Color;
class Control;
class Form;

enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using ShiftState = unsigned;
enum class MouseButton { Left, Right, Middle };

using KeyEvent = std::function<void(Component* Sender, uint16_t& Key, ShiftState Shift)>;
// A single-byte character typed: setting Key to 0 drops it, another value replaces it.
using KeyPressEvent = std::function<void(Component* Sender, char& Key)>;
// A whole CP932 character typed (one or two bytes): emptying Char drops it.
using CharInputEvent = std::function<void(Component* Sender, std::string& Char)>;
using MouseEvent = std::function<void(Component* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using MouseMoveEvent = std::function<void(Component* Sender, ShiftState Shift, int X, int Y)>;
// A turn of the mouse wheel over the control; Handled keeps the control from scrolling.
using MouseWheelUpDownEvent = std::function<void(Component* Sender, ShiftState Shift, int X, int Y, bool& Handled)>;

// Virtual key codes the windows test for.
namespace vk {
constexpr uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Convert = 28,
                   Space = 32;
constexpr uint16_t PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr uint16_t Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                   F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
// A key the input method takes, as the key events report it.
constexpr uint16_t Process = 229;
}  // namespace vk

enum class Align { None, Top, Bottom, Left, Right, Client };

// Mouse cursor shapes a control can ask for.
namespace cursor {
constexpr int Default = 0, None = -1, HandPoint = -21;
}  // namespace cursor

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
  // Width and height at once, the place left as it is.
  void SetSize(int width, int height);
  void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  // What the layout keeps (layout.h): a place set from code (Left, Top or
  // bounds) and a width or height set from code. What code left open, the
  // parent's layout decides.
  bool HasPlace() const { return hasPlace_; }
  bool HasWidth() const { return hasWidth_; }
  bool HasHeight() const { return hasHeight_; }
  // The extent of the laid-out children, from the client area's origin: more
  // than the client area in a container whose content scrolls.
  int ContentWidth() const { return contentWidth_; }
  int ContentHeight() const { return contentHeight_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  virtual void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and every parent up to its form, and the form shown.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { SetProperty(enabled_, v, Property::Enabled); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { SetProperty(caption_, std::move(v), Property::Caption); }
  gfx::Color Color() const { return color_; }
  void SetColor(gfx::Color c) { SetProperty(color_, c, Property::Color); }
  const gfx::Font& Font() const { return font_; }
  void SetFont(const gfx::Font& f) { SetProperty(font_, f, Property::Font); }
  void SetFontColor(gfx::Color c) { SetProperty(font_.Color, c, Property::Font); }  // the colour alone
  forms::Align Align() const { return align_; }
  void SetAlign(forms::Align a) { SetProperty(align_, a, Property::Align); }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { SetProperty(tabStop_, v, Property::TabStop); }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string v) { SetProperty(hint_, std::move(v), Property::Hint); }
  int Cursor() const { return cursor_; }
  void SetCursor(int v) { SetProperty(cursor_, v, Property::Cursor); }

  // Keyboard focus (one control of the application at a time). A control can
  // take it when it and its parents are visible and enabled; its form may be
  // hidden, so that headless runs can type into any window.
  virtual bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

  NotifyEvent OnClick, OnDblClick, OnEnter, OnExit, OnResize;
  KeyEvent OnKeyDown, OnKeyUp;
  KeyPressEvent OnKeyPress;
  CharInputEvent OnCharInput;
  MouseEvent OnMouseDown, OnMouseUp;
  MouseMoveEvent OnMouseMove;
  MouseWheelUpDownEvent OnMouseWheelDown, OnMouseWheelUp;

  // A click made from code: what a user's click does, without the guard.
  virtual void Click();

protected:
  Control(Component* owner, std::string name, bool visible);
  // Lays the children out again, then runs OnResize.
  virtual void Resized();
  void PropertyChanged(Property p) override;
  virtual void VisibleChanged() {}
  // Where a typed character goes once the events let it through.
  virtual void InsertTyped(const std::string& character) {}
  // What the control itself does with a key-down its handler let through.
  virtual void OwnKeyDown(uint16_t key, ShiftState shift) {}

private:
  friend class AsUser;
  friend class Layout;
  void MoveTo(int left, int top, int width, int height);
  // The width, the height or both as set from code; the place stays.
  void ResizeFromCode(std::optional<int> width, std::optional<int> height);
  // The parent's layout runs again when something it places by changed.
  void RequestParentLayout();
  // What the parent's layout reads of a control placed or sized from code.
  struct Placement {
    int left, top, width, height, setWidth, setHeight;
    bool hasPlace, hasWidth, hasHeight, leastWidth, leastHeight;
    bool operator==(const Placement&) const = default;
  };
  Placement PlacementNow() const;
  void RequestParentLayoutSince(const Placement& before);
  // The events of one typed character: OnKeyPress for a single-byte one,
  // then OnCharInput, then what is left goes in.
  void TypeChar(std::string character);

  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool hasPlace_ = false, hasWidth_ = false, hasHeight_ = false;
  // The size last set from code, kept while an alignment overrides it.
  int setWidth_ = 0, setHeight_ = 0;
  int contentWidth_ = 0, contentHeight_ = 0;
  // Layout state: its own children being laid out, and asked again meanwhile.
  bool layingOut_ = false, layoutAgain_ = false;
  // The size the layout measured for it, until its text or font changes.
  int measuredWidth_ = -1, measuredHeight_ = -1;
  // What kind of control the layout found it to be (0 until it looked).
  mutable uint8_t layoutKind_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string caption_;
  gfx::Color color_ = gfx::kWhite;
  gfx::Font font_;
  forms::Align align_ = forms::Align::None;
  bool tabStop_ = true;
  std::string hint_;
  int cursor_ = cursor::Default;
};

}  // namespace forms
