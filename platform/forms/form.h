#pragma once
// Forms: the windows. Every form exists from start-up to the end of the
// process; Show and Hide only change its visibility.
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

enum class WindowState { Normal, Minimized, Maximized };
enum class FormStyle { Normal, StayOnTop };
enum class BorderStyle { Sizeable, None, Single, Dialog, ToolWindow };
enum class CloseAction { None, Hide, Free, Minimize };

class MainMenu;

class Form : public Control {
public:
  Form(Component* owner, std::string name);
  ~Form() override;

  NotifyEvent OnCreate, OnShow, OnHide, OnActivate, OnDestroy;
  std::function<void(Component* Sender, CloseAction& Action)> OnClose;

  // Shows the form, brings it to the front and makes it the active form.
  void Show() override;
  // Runs OnClose; the application ends when its main form closes. Otherwise
  // the form hides, or minimizes when the handler asks for it.
  void Close();
  void BringToFront();
  // Stamp of the last BringToFront or Show: the highest is the front-most form.
  int ZOrder() const { return zOrder_; }
  forms::WindowState WindowState() const { return windowState_; }
  void SetWindowState(forms::WindowState s) { SetProperty(windowState_, s, Property::WindowState); }
  forms::FormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(forms::FormStyle s) { SetProperty(formStyle_, s, Property::FormStyle); }
  forms::BorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(forms::BorderStyle s) { SetProperty(borderStyle_, s, Property::BorderStyle); }
  void SetClientSize(int width, int height);

  // === Layered window: opacity and colour key ===
  // With AlphaBlend the whole window is drawn with AlphaBlendValue (0 clear,
  // 255 opaque); with TransparentColor its pixels of TransparentColorValue
  // are see-through. A screen applies them where its desktop allows.
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool v) { SetProperty(alphaBlend_, v, Property::AlphaBlend); }
  int AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(int v);
  bool TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(bool v) { SetProperty(transparentColor_, v, Property::TransparentColor); }
  gfx::Color TransparentColorValue() const { return transparentColorValue_; }
  void SetTransparentColorValue(gfx::Color c) { SetProperty(transparentColorValue_, c, Property::TransparentColor); }

  Control* ActiveControl() const { return activeControl_; }
  // The form's menu, whose shortcuts its keys reach first (none by default).
  MainMenu* Menu() const { return menu_; }
  void SetMenu(MainMenu* menu) { menu_ = menu; }

  // Called by the application right after the global reference is set.
  void DoCreate();

protected:
  void VisibleChanged() override;

private:
  friend class Control;
  friend class Application;
  friend class Layout;
  forms::WindowState windowState_ = forms::WindowState::Normal;
  forms::FormStyle formStyle_ = forms::FormStyle::Normal;
  forms::BorderStyle borderStyle_ = forms::BorderStyle::Sizeable;
  bool alphaBlend_ = false, transparentColor_ = false;
  int alphaBlendValue_ = 255;
  gfx::Color transparentColorValue_ = 0;
  Control* activeControl_ = nullptr;
  MainMenu* menu_ = nullptr;
  int zOrder_ = 0;
  bool shownOnce_ = false;  // its components have peers from then on
  bool layoutKept_ = false;  // laid out again whenever something changes
};

struct ScreenInfo {
  // The primary screen.
  int Width = 1920;
  int Height = 1080;
  // Where windows may stand: the union of every screen, in the coordinates
  // windows are placed in. Nothing while the front end names no other
  // screen: the primary one alone, at (0, 0).
  std::optional<gfx::Rect> Desktop = std::nullopt;
  gfx::Rect DesktopArea() const { return Desktop.value_or(gfx::Rect{0, 0, Width, Height}); }
};
ScreenInfo& Screen();

}  // namespace forms
