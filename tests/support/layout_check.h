#pragma once
// The layout check of a whole window: nothing overlaps, nothing lies out of
// reach, every caption fits. Platform only, for the windows of both programs.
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

inline bool Visible(const Control& c) { return c.Visible() && !OutOfSight(c); }

// A picture is a drawing surface: a window sizes it to itself and lays
// controls over it.
inline bool IsPicture(const Control& c) { return dynamic_cast<const forms::Image*>(&c) != nullptr; }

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

inline bool ShowsCaption(const Control& c) {
  return dynamic_cast<const forms::Label*>(&c) || dynamic_cast<const forms::Button*>(&c) ||
         dynamic_cast<const forms::CheckBox*>(&c) || dynamic_cast<const forms::RadioButton*>(&c) ||
         dynamic_cast<const forms::GroupBox*>(&c) || dynamic_cast<const forms::RadioGroup*>(&c);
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

  void Window(const Control& form) { Children(form); }

private:
  void Children(const Control& parent) {
    std::vector<const Control*> shown;
    for (const Control* c : parent.Controls())
      if (Visible(*c)) shown.push_back(c);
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
