#pragma once
// The layout check of a whole window: it stands whole, frame and all, on a
// screen, nothing in it overlaps, nothing lies out of reach, every caption
// fits. Platform only, for the windows of both programs.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/standard_controls.h"
#include "platform/graphics/font_engine.h"

namespace layout_check {

using forms::Control;

struct Bounds {
  int left, top, right, bottom;
  bool Overlaps(const Bounds& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

inline Bounds BoundsOf(const Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

inline std::string Path(const Control& c) {
  std::string path = c.Name();
  for (const Control* p = c.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// A control put past the screen on purpose, out of sight.
inline bool OutOfSight(const Control& c) { return c.Left() >= forms::Screen().Width || c.Top() >= forms::Screen().Height; }

// Shown where a person can see it, of any size.
inline bool Shown(const Control& c) { return c.Visible() && !OutOfSight(c); }

// Shown and of some size: a control of none (a group with nothing in it, a
// label without text) draws nothing.
inline bool Visible(const Control& c) { return Shown(c) && c.Width() > 0 && c.Height() > 0; }

// A picture is a drawing surface: a window sizes it to itself and lays
// controls over it.
inline bool IsPicture(const Control& c) { return dynamic_cast<const forms::Image*>(&c) != nullptr; }

inline bool ShowsCaption(const Control& c) {
  return dynamic_cast<const forms::Label*>(&c) || dynamic_cast<const forms::Button*>(&c) ||
         dynamic_cast<const forms::CheckBox*>(&c) || dynamic_cast<const forms::RadioButton*>(&c) ||
         dynamic_cast<const forms::GroupBox*>(&c) || dynamic_cast<const forms::RadioGroup*>(&c);
}

// What a control has to show a person (its caption, its text, its items or
// its picture), or "" for one that has nothing.
inline std::string ContentOf(const Control& c) {
  if (ShowsCaption(c) && !c.Caption().empty()) return "its caption";
  if (auto* text = dynamic_cast<const forms::TextControl*>(&c); text && text->TextLength() > 0) return "its text";
  if (auto* combo = dynamic_cast<const forms::ComboBox*>(&c); combo && !combo->Text().empty()) return "its text";
  if (auto* list = dynamic_cast<const forms::ListBox*>(&c); list && list->Items().Count() > 0) return "its items";
  if (auto* group = dynamic_cast<const forms::RadioGroup*>(&c); group && group->Items().Count() > 0)
    return "its items";
  if (auto* image = dynamic_cast<const forms::Image*>(&c); image && image->Picture().Width() > 0) return "its picture";
  return "";
}

// The fault of a shown control laid out at no size, where a person sees
// none of what it has to show; "" for one that has nothing.
inline std::string AtNoSize(const Control& c) {
  const std::string content = ContentOf(c);
  return content.empty() ? "" : "shows " + content + " at no size";
}

// Two controls a window places itself (its own computed layout) may share
// room by its design; the layout keeps whatever it places clear of others.
inline bool MayOverlap(const Control& a, const Control& b) {
  return IsPicture(a) || IsPicture(b) || dynamic_cast<const forms::TabSheet*>(&b) || (a.HasPlace() && b.HasPlace());
}

// The widest line of a caption and its lines' height, in the control's font.
struct TextExtent {
  int width = 0, height = 0;
};
inline TextExtent Measure(const Control& c) {
  TextExtent extent;
  const std::string& text = c.Caption();
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    extent.width = std::max(extent.width, gfx::fonts::LayOut(c.Font(), line).width);
    extent.height += c.Font().Height();
    start = end + 1;
  }
  return extent;
}

// Room an edit leaves around its text: its frame and margins, as the
// layout gives them.
constexpr int kFieldFrame = 14;

class LayoutCheck {
public:
  std::vector<std::string> faults;
  // Whether each edit must show the whole of the text it holds: set where
  // the test has filled the fields with the longest content they expect.
  bool fieldsShowTheirText = false;

  void Window(const forms::Form& form) {
    OnAScreen(form);
    Children(form);
  }

private:
  // The window with the frame a window manager gives it lies within the
  // work area of one screen.
  void OnAScreen(const forms::Form& form) {
    const forms::ScreenInfo& screen = forms::Screen();
    const forms::FrameMargins frame =
        form.BorderStyle() == forms::BorderStyle::None ? forms::FrameMargins{} : screen.Frame;
    const Bounds outer{form.Left(), form.Top(), form.Left() + frame.Left + form.Width() + frame.Right,
                       form.Top() + frame.Top + form.Height() + frame.Bottom};
    std::vector<gfx::Rect> areas = screen.WorkAreas;
    if (areas.empty()) areas.push_back({0, 0, screen.Width, screen.Height});
    const bool whole = std::any_of(areas.begin(), areas.end(), [&](const gfx::Rect& area) {
      return outer.left >= area.Left && outer.top >= area.Top && outer.right <= area.Right && outer.bottom <= area.Bottom;
    });
    if (!whole) Fault(form, "lies partly off the screen with its frame");
  }

  void Children(const Control& parent) {
    std::vector<const Control*> shown;
    for (const Control* c : parent.Controls()) {
      if (Visible(*c))
        shown.push_back(c);
      else if (const std::string fault = Shown(*c) ? AtNoSize(*c) : ""; !fault.empty())
        Fault(*c, fault);
    }
    const gfx::Rect client = forms::Layout::ClientRect(parent);
    const bool scrolls = forms::Layout::Scrolls(parent) || dynamic_cast<const forms::Form*>(&parent);
    const Bounds reach{client.Left, client.Top,
                       scrolls ? std::max(client.Right, parent.ContentWidth()) : client.Right,
                       scrolls ? std::max(client.Bottom, parent.ContentHeight()) : client.Bottom};
    for (size_t i = 0; i < shown.size(); ++i) {
      const Control& c = *shown[i];
      const Bounds b = BoundsOf(c);
      if (IsPicture(c)) continue;
      if (b.left < reach.left || b.top < reach.top || b.right > reach.right || b.bottom > reach.bottom)
        Fault(c, "lies outside its parent's client area");
      if (!dynamic_cast<const forms::TabSheet*>(&c))
        for (size_t j = i + 1; j < shown.size(); ++j)
          if (!MayOverlap(c, *shown[j]) && b.Overlaps(BoundsOf(*shown[j]))) Fault(c, "overlaps " + shown[j]->Name());
      Text(c);
      Children(c);
    }
  }

  void Text(const Control& c) {
    if (auto* edit = dynamic_cast<const forms::Edit*>(&c); edit && fieldsShowTheirText)
      if (gfx::fonts::LayOut(c.Font(), edit->Text()).width + kFieldFrame > c.Width())
        Fault(c, "is narrower than its text");
    if (!ShowsCaption(c) || c.Caption().empty()) return;
    const TextExtent text = Measure(c);
    if (text.width > c.Width()) Fault(c, "is narrower than its caption");
    if (dynamic_cast<const forms::Button*>(&c) && c.Height() < text.height) Fault(c, "is lower than its caption");
    if (dynamic_cast<const forms::Label*>(&c) && c.Height() < text.height) Fault(c, "is lower than its text");
  }

  void Fault(const Control& c, const std::string& what) {
    faults.push_back(Path(c) + " " + what + " (" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
                     std::to_string(c.Width()) + "x" + std::to_string(c.Height()) + ")");
  }
};

}  // namespace layout_check
