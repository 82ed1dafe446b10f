#include "platform/forms/layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/media_player.h"
#include "platform/forms/standard_controls.h"
#include "platform/forms/user_action.h"
#include "platform/forms/web_browser.h"
#include "platform/graphics/font_engine.h"

namespace forms {
namespace {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Overlaps(const Box& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
};

struct Size {
  int w = 0, h = 0;
};

// Heights of the parts a screen draws around the children.
int LineHeight(const gfx::Font& font) { return font.Height() + font.Height() / 4 + 1; }
int TabBarHeight(const gfx::Font& font) { return LineHeight(font) + 8; }
int GroupCaptionHeight(const gfx::Font& font) { return LineHeight(font) + 4; }
// A group box's edge at its sides and bottom.
constexpr int kGroupFrame = 2;

// Places and sizes from code are taken within this many pixels, so that the
// sums of a layout stay far from overflowing whatever a settings line asks.
constexpr int kFarthest = 1 << 16;
int Bounded(int v) { return std::clamp(v, -kFarthest, kFarthest); }
int BoundedSize(int v) { return std::clamp(v, 0, kFarthest); }

constexpr int kUpDownWidth = 17;
constexpr int kMediaButtonWidth = 29;
constexpr int kSplitterThickness = 3;
constexpr int kWidestField = 280;
// A window no code gives a size is at least as large as a new one.
constexpr int kLeastFormWidth = 320, kLeastFormHeight = 240;
// The width its content is flowed in, as wide as a window at the screens' smallest size.
constexpr int kFormRoom = 640;

// Width and lines of a caption, each line measured in the font.
Size TextSize(const gfx::Font& font, std::string_view text) {
  Size size{0, 0};
  for (size_t start = 0;;) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A pixel more than the glyphs' advances: a screen that places them at
    // fractions of a pixel may round the line up by one.
    size.w = std::max(size.w, gfx::fonts::LayOut(font, line).width + 1);
    size.h += LineHeight(font);
    if (end == text.size()) break;
    start = end + 1;
  }
  return size;
}

// The captions of a page control's shown tabs side by side, and their number.
struct TabRow {
  int Captions = 0;
  int Count = 0;
};

TabRow ShownTabs(const PageControl& pages) {
  TabRow row;
  for (const TabSheet* page : pages.Pages())
    if (page->TabVisible()) {
      row.Captions += TextSize(pages.Font(), page->Caption()).w;
      ++row.Count;
    }
  return row;
}

// The pages shown since the last turn of the loop, whose windows may grow.
std::vector<const Control*>& PagesShown() {
  static std::vector<const Control*> pages;
  return pages;
}

// Whether a page shown needs more room than its window gives it: its content
// outgrows it, or the row of tabs that now holds it outgrows its page control
// even with each tab at its least. What fits grows nothing.
bool NeedsRoom(const Control& shown) {
  if (shown.ContentWidth() > shown.Width() || shown.ContentHeight() > shown.Height()) return true;
  const auto* page = dynamic_cast<const TabSheet*>(&shown);
  if (!page || !page->PageControl()) return false;
  const TabRow row = ShownTabs(*page->PageControl());
  return row.Captions + 2 * row.Count * Layout::kLeastTabPadding > page->PageControl()->Width();
}

// Runs a resize of form that the layout makes, keeping the pages in front
// that were: the window's resize handlers may bring another forward, as they
// do for a person's resize, but a window grown to a page keeps showing it.
void KeepingPagesInFront(Form& form, const std::function<void()>& resize) {
  std::vector<std::pair<PageControl*, TabSheet*>> fronts;
  std::vector<Control*> stack{&form};
  while (!stack.empty()) {
    Control* c = stack.back();
    stack.pop_back();
    if (auto* pages = dynamic_cast<PageControl*>(c)) fronts.emplace_back(pages, pages->ActivePage());
    stack.insert(stack.end(), c->Controls().begin(), c->Controls().end());
  }
  resize();
  for (const auto& [pages, front] : fronts) pages->SetActivePage(front);
}

// Takes the pages shown on form off the list: whether one of them, still
// shown, needs room.
bool GrowsToPagesShown(const Form& form) {
  bool needsRoom = false;
  std::erase_if(PagesShown(), [&](const Control* page) {
    if (page->OwningForm() != &form) return false;
    const auto* sheet = dynamic_cast<const TabSheet*>(page);
    needsRoom = needsRoom || ((!sheet || sheet->TabVisible()) && NeedsRoom(*page));
    return true;
  });
  return needsRoom;
}

// A container's content size as last measured within the last two rooms (a
// window resized back and forth asks for both), on a screen of a size; kept
// until Layout::ContentChanged forgets it.
struct MeasuredContent {
  struct Within {
    int room = -1;
    Size size;
  };
  std::array<Within, 2> rooms;  // the latest first
  int screenWidth = 0, screenHeight = 0;

  const Size* Find(int room, const ScreenInfo& screen) const {
    if (screen.Width != screenWidth || screen.Height != screenHeight) return nullptr;
    for (const Within& within : rooms)
      if (within.room == room) return &within.size;
    return nullptr;
  }
  void Keep(int room, Size size, const ScreenInfo& screen) {
    if (screen.Width != screenWidth || screen.Height != screenHeight) rooms = {};
    screenWidth = screen.Width;
    screenHeight = screen.Height;
    rooms = {Within{room, size}, rooms.front()};
  }
};
std::unordered_map<const Control*, MeasuredContent>& MeasuredContents() {
  static std::unordered_map<const Control*, MeasuredContent> measured;
  return measured;
}

int WidestItem(const gfx::Font& font, const text::Strings& items) {
  int widest = 0;
  for (int i = 0; i < items.Count() && i < 64; ++i) widest = std::max(widest, TextSize(font, items[i]).w);
  return widest;
}

}  // namespace

class Layout::Engine {
public:
  // What the layout treats a control as, found once and kept in the control.
  enum class Kind : uint8_t {
    Unknown, Other, Label, Button, Check, Edit, Memo, Combo, List, RadioGroup, UpDown, TrackBar, Splitter, Image, Web,
    GroupBox, Panel, TabSheet, PageControl, Form
  };
  static Kind KindOf(const Control& c) {
    if (c.layoutKind_ == 0) c.layoutKind_ = static_cast<uint8_t>(FindKind(c));
    return static_cast<Kind>(c.layoutKind_);
  }
  static Kind FindKind(const Control& c) {
    if (dynamic_cast<const Label*>(&c)) return Kind::Label;
    if (dynamic_cast<const Button*>(&c)) return Kind::Button;
    if (dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const RadioButton*>(&c)) return Kind::Check;
    if (dynamic_cast<const CustomMemo*>(&c)) return Kind::Memo;
    if (dynamic_cast<const TextControl*>(&c)) return Kind::Edit;
    if (dynamic_cast<const ComboBox*>(&c)) return Kind::Combo;
    if (dynamic_cast<const ListBox*>(&c)) return Kind::List;
    if (dynamic_cast<const RadioGroup*>(&c)) return Kind::RadioGroup;
    if (dynamic_cast<const UpDown*>(&c)) return Kind::UpDown;
    if (dynamic_cast<const TrackBar*>(&c)) return Kind::TrackBar;
    if (dynamic_cast<const Splitter*>(&c)) return Kind::Splitter;
    if (dynamic_cast<const Image*>(&c)) return Kind::Image;
    if (dynamic_cast<const WebBrowser*>(&c)) return Kind::Web;
    if (dynamic_cast<const GroupBox*>(&c)) return Kind::GroupBox;
    if (dynamic_cast<const Panel*>(&c)) return Kind::Panel;
    if (dynamic_cast<const TabSheet*>(&c)) return Kind::TabSheet;
    if (dynamic_cast<const PageControl*>(&c)) return Kind::PageControl;
    if (dynamic_cast<const Form*>(&c)) return Kind::Form;
    return Kind::Other;
  }

  static bool IsContainer(const Control& c) {
    const Kind kind = KindOf(c);
    return kind == Kind::GroupBox || kind == Kind::Panel || kind == Kind::TabSheet || kind == Kind::Form;
  }
  static bool IsPage(const Control& c) { return KindOf(c) == Kind::TabSheet; }
  static bool IsCheck(const Control& c) { return KindOf(c) == Kind::Check; }
  // A control that a label before it names.
  static bool IsField(const Control& c) {
    const Kind kind = KindOf(c);
    return kind == Kind::Edit || kind == Kind::Memo || kind == Kind::Combo || kind == Kind::List ||
           kind == Kind::TrackBar;
  }
  static const Control* AssociateOf(const Control& c) {
    return KindOf(c) == Kind::UpDown ? static_cast<const UpDown&>(c).Associate() : nullptr;
  }

  // Where the children of a control of the given size go, in its own coordinates.
  static Box ClientAreaAt(const Control& c, int width, int height) {
    width = BoundedSize(width);
    height = BoundedSize(height);
    int top = 0, side = 0, bottom = 0;
    if (KindOf(c) == Kind::GroupBox || KindOf(c) == Kind::RadioGroup) {
      top = GroupCaptionHeight(c.Font());
      side = bottom = kGroupFrame;
    } else if (KindOf(c) == Kind::PageControl) {
      top = TabBarHeight(c.Font());
    }
    return {side, top, std::max(width - 2 * side, 0), std::max(height - top - bottom, 0)};
  }
  static Box ClientArea(const Control& c) { return ClientAreaAt(c, c.Width(), c.Height()); }

  static bool Scrolls(const Control& c) { return KindOf(c) == Kind::TabSheet || KindOf(c) == Kind::Panel; }

  // A container whose size follows its content.
  static bool SizedByContent(const Control& c) {
    const Kind kind = KindOf(c);
    if (kind != Kind::GroupBox && kind != Kind::Panel && kind != Kind::PageControl) return false;
    const bool across = !c.HasWidth() || Outgrows(c, false), down = !c.HasHeight() || Outgrows(c, true);
    switch (c.Align()) {
      case Align::Client: return false;
      case Align::Top:
      case Align::Bottom: return down;
      case Align::Left:
      case Align::Right: return across;
      default: return across || down;
    }
  }

  // Whether a size set in one direction is only the least of a window or
  // container whose content may need more room: a size from the form
  // description (Layout::SizeSet). A panel built folded, a sliver that a
  // user drags open, stays folded.
  static bool Outgrows(const Control& c, bool down) {
    const Kind kind = KindOf(c);
    if (kind != Kind::GroupBox && kind != Kind::Panel && kind != Kind::PageControl && kind != Kind::Form) return false;
    if (!(down ? Layout::LeastHeight(c) : Layout::LeastWidth(c))) return false;
    return kind != Kind::Panel || (down ? c.setHeight_ : c.setWidth_) >= Layout::kFoldedBelow;
  }

  // Lays out the children of parent.
  static void Place(Control& parent) { Engine(parent, ClientArea(parent), true).Run(); }

  // The size of a window or container around its content, flowed within room.
  static Size ContentAt(Control& c, int room) { return ContentSize(c, room); }

  // The outer size a control asks for, given the width it may take.
  static Size Wanted(Control& c, int room) {
    const bool across = c.HasWidth() && Outgrows(c, false), down = c.HasHeight() && Outgrows(c, true);
    // A size set from code in both directions needs no measuring; content
    // flows within the width set.
    const bool measured = !c.HasWidth() || !c.HasHeight() || across || down;
    Size size = measured ? OwnSize(c, c.HasWidth() ? BoundedSize(c.setWidth_) : room) : Size{};
    if (c.HasWidth()) size.w = across ? std::max(c.setWidth_, size.w) : c.setWidth_;
    if (c.HasHeight()) size.h = down ? std::max(c.setHeight_, size.h) : c.setHeight_;
    return {BoundedSize(size.w), BoundedSize(size.h)};
  }

private:
  struct Unit {
    std::vector<Control*> members;
    std::vector<Size> sizes;
    int w = 0, h = 0;
    bool breakBefore = false, breakAfter = false;
  };

  Engine(Control& parent, Box client, bool place) : parent_(parent), client_(client), place_(place) {}

  static Size OwnSize(Control& c, int room) {
    if (IsContainer(c) || KindOf(c) == Kind::PageControl) return ContentSize(c, room);
    if (c.measuredWidth_ < 0) {
      const Size size = LeafSize(c);
      c.measuredWidth_ = size.w;
      c.measuredHeight_ = size.h;
    }
    return {c.measuredWidth_, c.measuredHeight_};
  }

  // What a control without children asks for: its text in its font.
  static Size LeafSize(const Control& c) {
    const gfx::Font& font = c.Font();
    const int line = LineHeight(font);
    const int field = line + 10;
    if (auto* label = dynamic_cast<const Label*>(&c)) {
      if (!label->AutoSize() && c.Width() > 0 && c.Height() > 0) return {c.Width(), c.Height()};
      return TextSize(font, c.Caption());
    }
    if (dynamic_cast<const Button*>(&c)) {
      const Size text = TextSize(font, c.Caption());
      return {std::max(text.w + 16, 24), std::max(text.h + 10, 25)};
    }
    if (IsCheck(c)) return CheckSize(font, c.Caption());
    if (auto* group = dynamic_cast<const RadioGroup*>(&c)) return RadioGroupSize(*group);
    if (auto* edit = dynamic_cast<const Edit*>(&c))
      return {std::clamp(TextSize(font, edit->Text()).w + 14, 64, kWidestField), field};
    if (dynamic_cast<const CustomMemo*>(&c)) return {240, 6 * line + 6};
    if (auto* combo = dynamic_cast<const ComboBox*>(&c)) {
      const int widest = std::max(WidestItem(font, combo->Items()), TextSize(font, combo->Text()).w);
      return {std::clamp(widest + 34, 100, kWidestField), field};
    }
    if (auto* list = dynamic_cast<const ListBox*>(&c))
      return {std::clamp(WidestItem(font, list->Items()) + 24, 120, kWidestField), 5 * line + 6};
    if (dynamic_cast<const UpDown*>(&c)) return {kUpDownWidth, field};
    if (auto* bar = dynamic_cast<const TrackBar*>(&c))
      return bar->Orientation() == Orientation::Vertical ? Size{32, 150} : Size{150, 32};
    if (dynamic_cast<const Splitter*>(&c)) return {kSplitterThickness, kSplitterThickness};
    if (auto* image = dynamic_cast<const Image*>(&c)) {
      const Size picture{image->Picture().Width(), image->Picture().Height()};
      return picture.w > 0 && picture.h > 0 ? picture : Size{64, 64};
    }
    if (dynamic_cast<const WebBrowser*>(&c)) return {320, 240};
    if (dynamic_cast<const MediaPlayer*>(&c))
      return {static_cast<int>(kMediaButtons.size()) * kMediaButtonWidth, field + 4};
    return {64, field};
  }

  static Size CheckSize(const gfx::Font& font, std::string_view caption) {
    const Size text = TextSize(font, caption);
    return {text.w + 24, std::max(text.h + 4, 19)};
  }

  // The items in columns, each column as wide as the widest item with its
  // button, under the caption; at least as wide as the caption.
  static Size RadioGroupSize(const RadioGroup& group) {
    const gfx::Font& font = group.Font();
    const int count = std::max(group.Items().Count(), 1);
    const int columns = std::clamp(group.Columns(), 1, count);
    const int rows = (count + columns - 1) / columns;
    const Size cell = CheckSize(font, "");
    const int column = WidestItem(font, group.Items()) + cell.w + Layout::kSpacing;
    return {std::max(columns * column, TextSize(font, group.Caption()).w + 24) + 2 * kGroupFrame,
            GroupCaptionHeight(font) + rows * cell.h + kGroupFrame};
  }

  // A container's size around its content, laid out within room; measured
  // once until what it holds changes.
  static Size ContentSize(Control& c, int room) {
    const ScreenInfo& screen = Screen();
    if (const auto kept = MeasuredContents().find(&c); kept != MeasuredContents().end())
      if (const Size* size = kept->second.Find(room, screen)) return *size;
    const Size size = MeasureContent(c, room);
    // Looked up again: measuring the content keeps its containers' sizes, which may move the table.
    MeasuredContents()[&c].Keep(room, size, screen);
    return size;
  }

  static Size MeasureContent(Control& c, int room) {
    if (KindOf(c) == Kind::PageControl) {
      // As wide as the widest page and as the row of the tabs that show,
      // each tab at its least.
      Size widest{0, 0};
      for (TabSheet* page : static_cast<PageControl&>(c).Pages()) {
        const Size size = ContentSize(*page, room);
        widest = {std::max(widest.w, size.w), std::max(widest.h, size.h)};
      }
      const TabRow tabs = ShownTabs(static_cast<PageControl&>(c));
      return {std::max(widest.w, tabs.Captions + 2 * tabs.Count * Layout::kLeastTabPadding),
              widest.h + TabBarHeight(c.Font())};
    }
    // The content flows within the client area of a control as wide as the room.
    constexpr int kOpenHeight = kFarthest;
    const Box inner = ClientAreaAt(c, room, kOpenHeight);
    const Size content = Engine(c, {inner.x, inner.y, inner.w, 0}, false).Run();
    Size size{content.w + room - inner.Right(), content.h + kOpenHeight - inner.Bottom()};
    if (KindOf(c) == Kind::GroupBox) {
      size.w = std::max(size.w, TextSize(c.Font(), c.Caption()).w + 24);
      size.h = std::max(size.h, inner.y + Layout::kMargin);
    }
    return size;
  }

  // Places (or, measuring, only sizes) every visible child; returns the
  // extent they reach from the parent's origin.
  Size Run() {
    Box rest = client_;
    std::vector<Box> taken;
    for (Align side : {Align::Top, Align::Bottom, Align::Left, Align::Right}) AlignAll(side, rest, taken);
    if (KindOf(parent_) == Kind::PageControl)
      for (TabSheet* page : static_cast<PageControl&>(parent_).Pages()) Put(*page, client_);
    for (Control* c : parent_.Controls())
      if (Shown(*c) && c->HasPlace() && c->Align() == Align::None && !IsPage(*c)) taken.push_back(Kept(*c));
    // The flowed rows take the top of what the edges leave, and a child that
    // fills the rest takes what lies below them, so that neither hides the other.
    const int flowed = Flow(rest, taken);
    rest.h = std::max(rest.h - (flowed - rest.y), 0);
    rest.y = flowed;
    AlignAll(Align::Client, rest, taken);
    AttachUpDowns();
    return Extent();
  }

  void AlignAll(Align side, Box& rest, std::vector<Box>& taken) {
    for (Control* c : parent_.Controls()) {
      if (c->Align() != side || IsPage(*c)) continue;
      // A hidden one gets the place it would take, and leaves it to the others.
      Box hiddenRest = rest;
      const Box box = AlignTo(*c, side, Shown(*c) ? rest : hiddenRest);
      if (Shown(*c)) taken.push_back(box);
    }
  }

  bool Shown(const Control& c) const { return c.Visible(); }

  Box AlignTo(Control& c, Align side, Box& rest) {
    const bool splitter = KindOf(c) == Kind::Splitter;
    std::optional<Size> wanted;  // measured once, when needed
    auto across = [&](bool vertical) {
      if ((vertical ? c.HasHeight() : c.HasWidth()) && !Outgrows(c, vertical))
        return BoundedSize(vertical ? c.setHeight_ : c.setWidth_);
      if (splitter) return kSplitterThickness;
      if (!wanted) wanted = Wanted(c, rest.w);
      return vertical ? wanted->h : wanted->w;
    };
    // An aligned child keeps the size it asks for even where the room is
    // less; measuring, the height is open and a child takes what it asks for,
    // and a container as much width as its content needs.
    Box box = rest;
    if (!place_ && side != Align::Left && side != Align::Right && (IsContainer(c) || KindOf(c) == Kind::PageControl))
      box.w = std::max(box.w, across(false));
    switch (side) {
      case Align::Top:
        box.h = across(true);
        rest.y += box.h;
        rest.h = std::max(rest.h - box.h, 0);
        break;
      case Align::Bottom:
        box.h = across(true);
        box.y = place_ ? rest.Bottom() - box.h : rest.y;
        rest.y += place_ ? 0 : box.h;
        rest.h = std::max(rest.h - box.h, 0);
        break;
      case Align::Left:
        box.w = across(false);
        if (!place_) box.h = across(true);
        rest.x += box.w;
        rest.w = std::max(rest.w - box.w, 0);
        break;
      case Align::Right:
        box.w = across(false);
        if (!place_) box.h = across(true);
        box.x = rest.Right() - box.w;
        rest.w = std::max(rest.w - box.w, 0);
        break;
      default:
        if (!place_) box.h = across(true);
        break;
    }
    Put(c, box, true);
    return box;
  }

  // A control placed from code: its place stays, a size left open is its own.
  Box Kept(Control& c) {
    const Size size = Wanted(c, client_.w);
    const Box box{Bounded(c.Left()), Bounded(c.Top()), size.w, size.h};
    Put(c, box);
    return box;
  }

  // A control put out of sight on purpose (past the screen) is no content to scroll to.
  static bool OutOfSight(const Box& b) { return b.x >= Screen().Width || b.y >= Screen().Height; }

  // The controls without a place, in rows within area, stepping over taken;
  // gives back where the rows end, with the margin below them (the top of
  // rest where nothing flows).
  int Flow(const Box& rest, std::vector<Box>& taken) {
    const Box area{rest.x + Layout::kMargin, rest.y + Layout::kMargin, std::max(rest.w - 2 * Layout::kMargin, 1),
                   std::max(rest.h - 2 * Layout::kMargin, 0)};
    int x = area.x, y = area.y, rowHeight = 0, blockedBottom = 0, bottom = rest.y;
    auto newRow = [&] {
      y = rowHeight > 0 ? y + rowHeight + Layout::kRowSpacing : std::max(y + 1, blockedBottom + Layout::kRowSpacing);
      x = area.x;
      rowHeight = 0;
      blockedBottom = 0;
    };
    for (Unit& unit : Units(area.w)) {
      if (unit.breakBefore && x > area.x) newRow();
      for (;;) {
        if (x > area.x && x + unit.w > area.Right()) {
          newRow();
          continue;
        }
        const Box candidate{x, y, unit.w, unit.h};
        const auto hit = std::find_if(taken.begin(), taken.end(), [&](const Box& b) { return b.Overlaps(candidate); });
        if (hit == taken.end()) break;
        x = hit->Right() + Layout::kSpacing;
        blockedBottom = blockedBottom ? std::min(blockedBottom, hit->Bottom()) : hit->Bottom();
      }
      PutUnit(unit, x, y);
      flowed_ = true;
      taken.push_back({x, y, unit.w, unit.h});
      bottom = std::max(bottom, y + unit.h + Layout::kMargin);
      x += unit.w + Layout::kSpacing;
      rowHeight = std::max(rowHeight, unit.h);
      if (unit.breakAfter) newRow();
    }
    return bottom;
  }

  // A group box that shows no control, or a label without text, placed by
  // the flow: a name kept for what shows and hides it, with nothing to show.
  // A panel is left alone: an empty one can be a surface of its own colour.
  static bool Vacant(const Control& c) {
    if (c.HasWidth() && c.HasHeight() && !Outgrows(c, false) && !Outgrows(c, true)) return false;
    const Kind kind = KindOf(c);
    if (kind == Kind::Label) return c.Caption().empty();
    if (kind != Kind::GroupBox) return false;
    return std::none_of(c.Controls().begin(), c.Controls().end(), [](const Control* child) { return child->Visible(); });
  }

  // The flowed children grouped into what stays on one row.
  std::vector<Unit> Units(int room) {
    std::vector<Control*> flowed;
    for (Control* c : parent_.Controls()) {
      if (!Shown(*c) || c->HasPlace() || c->Align() != Align::None || IsPage(*c)) continue;
      if (Vacant(*c)) {
        // Of no size at the flow's start: it takes no room and draws nothing.
        if (place_) c->MoveTo(client_.x, client_.y, 0, 0);
        continue;
      }
      if (Attached(*c))
        upDowns_.push_back(c);
      else
        flowed.push_back(c);
    }
    std::vector<Unit> units;
    for (size_t i = 0; i < flowed.size(); ++i) {
      Unit unit;
      Add(unit, *flowed[i], room);
      if (KindOf(*flowed[i]) == Kind::Label && i + 1 < flowed.size() && IsField(*flowed[i + 1]))
        Add(unit, *flowed[++i], room);
      if (IsCheck(*flowed[i])) {
        size_t end = i;
        while (end + 1 < flowed.size() && IsCheck(*flowed[end + 1])) ++end;
        if (end > i) {
          AddColumns(units, flowed, i, end, room);
          i = end;
          continue;
        }
      }
      units.push_back(std::move(unit));
    }
    return units;
  }

  // A run of check boxes or radio buttons, in columns as wide as the widest
  // (each box as wide as its column).
  void AddColumns(std::vector<Unit>& units, const std::vector<Control*>& flowed, size_t first, size_t last,
                  int room) {
    const size_t start = units.size();
    int widest = 0;
    for (size_t i = first; i <= last; ++i) {
      Unit unit;
      Add(unit, *flowed[i], room);
      widest = std::max(widest, unit.w);
      units.push_back(std::move(unit));
    }
    for (size_t i = start; i < units.size(); ++i) units[i].w = units[i].sizes.front().w = widest;
    units[start].breakBefore = true;
    units.back().breakAfter = true;
  }

  // An up-down placed by the edit it belongs to.
  bool Attached(const Control& c) const {
    const Control* associate = AssociateOf(c);
    return associate && associate->Parent() == &parent_ && associate->Visible();
  }

  void Add(Unit& unit, Control& c, int room) {
    auto member = [&](Control& m, int height) {
      const Size size = Wanted(m, room);
      unit.members.push_back(&m);
      unit.sizes.push_back({size.w, std::max(size.h, height)});
      unit.w += size.w;
      unit.h = std::max(unit.h, size.h);
    };
    if (!unit.members.empty()) unit.w += Layout::kSpacing / 2;
    member(c, 0);
    for (Control* upDown : upDowns_)
      if (AssociateOf(*upDown) == &c) member(*upDown, unit.h);
  }

  void PutUnit(const Unit& unit, int x, int y) {
    for (size_t i = 0; i < unit.members.size(); ++i) {
      const Size size = unit.sizes[i];
      Put(*unit.members[i], {x, y + (unit.h - size.h) / 2, size.w, size.h});
      x += size.w + (i + 1 < unit.members.size() && !AssociateOf(*unit.members[i + 1]) ? Layout::kSpacing / 2 : 0);
    }
  }

  void Put(Control& c, const Box& box, bool aligned = false) {
    const bool surface = KindOf(c) == Kind::Image;
    if (Shown(c) && !IsPage(c) && !surface && !OutOfSight(box)) (aligned ? aligned_ : content_).push_back(box);
    if (place_) c.MoveTo(box.x, box.y, box.w, box.h);
  }

  // How far the children reach from the parent's origin, and in a placing
  // run the container's scroll extent. A picture is a drawing surface that a
  // window sizes to itself, and a control put past the screen is out of sight
  // on purpose: neither is content to scroll to.
  Size Extent() {
    Size extent{0, 0};
    for (const Box& b : content_) extent = {std::max(extent.w, b.Right()), std::max(extent.h, b.Bottom())};
    // The flow keeps its margins; an aligned child reaches the edge itself.
    if (flowed_) extent = {extent.w + Layout::kMargin, extent.h + Layout::kMargin};
    for (const Box& b : aligned_) extent = {std::max(extent.w, b.Right()), std::max(extent.h, b.Bottom())};
    if (place_ && (extent.w != parent_.contentWidth_ || extent.h != parent_.contentHeight_)) {
      parent_.contentWidth_ = extent.w;
      parent_.contentHeight_ = extent.h;
      parent_.Changed(Property::Bounds);
    }
    return extent;
  }

  // An up-down at an edit placed from code sits at that edit's right.
  void AttachUpDowns() {
    for (Control* c : parent_.Controls())
      if (const Control* associate = AssociateOf(*c);
          associate && associate->HasPlace() && !c->HasPlace() && Shown(*c) && associate->Parent() == &parent_)
        Put(*c, {associate->Left() + associate->Width(), associate->Top(), kUpDownWidth, associate->Height()});
  }

  Control& parent_;
  Box client_;
  bool place_;
  bool flowed_ = false;
  std::vector<Box> content_, aligned_;  // what the extent counts: the placed and flowed, the aligned
  std::vector<Control*> upDowns_;  // flowed up-downs, each beside its edit
};

namespace {

// The controls whose width or height set is only their least, and the forms
// whose creation handler runs.
enum LeastSize : uint8_t { kLeastWidth = 1, kLeastHeight = 2, kDesigning = 4 };
std::unordered_map<const Control*, uint8_t>& LeastSizes() {
  static std::unordered_map<const Control*, uint8_t> sizes;
  return sizes;
}

bool Least(const Control& control, LeastSize which) {
  const auto found = LeastSizes().find(&control);
  return found != LeastSizes().end() && (found->second & which);
}

}  // namespace

void Layout::SizeSet(const Control& control, bool width, bool height) {
  const Form* form = control.OwningForm();
  const bool beingBuilt = !form || !form->layoutKept_ || Least(*form, kDesigning);
  uint8_t& least = LeastSizes()[&control];
  const uint8_t which = (width ? kLeastWidth : 0) | (height ? kLeastHeight : 0);
  least = beingBuilt ? least | which : least & ~which;
  if (!least) LeastSizes().erase(&control);
}

void Layout::GiveLeastSize(Form& form, std::optional<int> width, std::optional<int> height) {
  uint8_t& least = LeastSizes()[&form];
  if (width) {
    form.hasWidth_ = true;
    form.setWidth_ = *width;
    least |= kLeastWidth;
  }
  if (height) {
    form.hasHeight_ = true;
    form.setHeight_ = *height;
    least |= kLeastHeight;
  }
  if (!least) LeastSizes().erase(&form);
  // Straight to the size it takes: a window whose content holds it at that
  // size does not resize at all.
  if (form.layoutKept_)
    Refit(form);
  else
    form.MoveTo(form.Left(), form.Top(), width.value_or(form.Width()), height.value_or(form.Height()));
}

int Layout::GivenWidth(const Form& form) { return LeastWidth(form) ? form.setWidth_ : form.Width(); }

int Layout::GivenHeight(const Form& form) { return LeastHeight(form) ? form.setHeight_ : form.Height(); }

void Layout::Refit(Form& form) {
  if (form.layoutKept_) KeepingPagesInFront(form, [&form] { FitForm(form); });
}

void Layout::FitShown(Form& form) {
  if (form.Visible()) Refit(form);
}

void Layout::FrameFound(const FrameMargins& frame) {
  FrameMargins& known = Screen().Frame;
  if (frame.Left == known.Left && frame.Top == known.Top && frame.Right == known.Right && frame.Bottom == known.Bottom)
    return;
  known = frame;
  if (Application* app = App())
    for (Form* form : app->Forms())
      if (form->BorderStyle() != BorderStyle::None) FitShown(*form);
}

void Layout::Designing(const Form& form, bool designing) {
  uint8_t& flags = LeastSizes()[&form];
  flags = designing ? flags | kDesigning : flags & ~kDesigning;
  if (!flags) LeastSizes().erase(&form);
}

bool Layout::Folded(const Control& control) {
  return Engine::KindOf(control) == Engine::Kind::Panel &&
         (control.Width() < kFoldedBelow || control.Height() < kFoldedBelow);
}

void Layout::ContentChanged(const Control& control) {
  for (const Control* c = &control; c; c = c->Parent()) MeasuredContents().erase(c);
}

void Layout::Forget(const Control& control) {
  ContentChanged(control);
  LeastSizes().erase(&control);
  std::erase(PagesShown(), &control);
}

bool Layout::LeastWidth(const Control& control) { return Least(control, kLeastWidth); }

bool Layout::LeastHeight(const Control& control) { return Least(control, kLeastHeight); }

int Layout::TabWidth(const TabSheet& page) {
  const PageControl* pages = page.PageControl();
  const int caption = TextSize(pages ? pages->Font() : page.Font(), page.Caption()).w;
  const TabRow row = pages ? ShownTabs(*pages) : TabRow{};
  if (row.Count == 0 || pages->Width() <= 0) return caption + 2 * kTabPadding;
  // The room the captions leave in the page control's width, shared by the tabs.
  const int padding = (pages->Width() - row.Captions) / (2 * row.Count);
  return caption + 2 * std::clamp(padding, kLeastTabPadding, kTabPadding);
}

void Layout::ContentShown(const Control& control) {
  // The program's own changes keep the size the window has: a resize runs
  // its handlers, which a start or a timer does not expect.
  if (!UserActing()) return;
  Form* form = control.OwningForm();
  if (!form || form == &control || !form->layoutKept_ || !form->Visible()) return;
  Application* app = App();
  if (!app) return;
  if (std::ranges::find(PagesShown(), &control) == PagesShown().end()) PagesShown().push_back(&control);
  if (std::exchange(form->growPending_, true)) return;
  app->Loop().Post([] {
    if (Application* now = App())
      for (Form* shown : now->Forms())
        if (std::exchange(shown->growPending_, false) && GrowsToPagesShown(*shown) && shown->Visible())
          KeepingPagesInFront(*shown, [shown] { GrowToContent(*shown); });
  });
}

gfx::Rect Layout::ClientRect(const Control& control) {
  const Box box = Engine::ClientArea(control);
  return {box.x, box.y, box.Right(), box.Bottom()};
}

bool Layout::Scrolls(const Control& control) { return Engine::Scrolls(control); }

void Layout::WholeForm(Form& form) {
  form.layoutKept_ = true;
  FitForm(form);
  ChildrenOf(form);
  // Containers whose size did not change still lay out what they hold.
  std::vector<Control*> stack(form.Controls().begin(), form.Controls().end());
  while (!stack.empty()) {
    Control* c = stack.back();
    stack.pop_back();
    if (c->Controls().empty()) continue;
    ChildrenOf(*c);
    stack.insert(stack.end(), c->Controls().begin(), c->Controls().end());
  }
}

namespace {

FrameMargins FrameOf(const Form& form) {
  return form.BorderStyle() == BorderStyle::None ? FrameMargins{} : Screen().Frame;
}

// The window with its frame, where a person sees it.
gfx::Rect OuterRect(const Form& form, int width, int height) {
  const FrameMargins frame = FrameOf(form);
  return {form.Left(), form.Top(), form.Left() + frame.Left + width + frame.Right,
          form.Top() + frame.Top + height + frame.Bottom};
}

std::vector<gfx::Rect> WorkAreas() {
  const ScreenInfo& screen = Screen();
  if (!screen.WorkAreas.empty()) return screen.WorkAreas;
  return {{0, 0, screen.Width, screen.Height}};
}

int64_t Overlap(const gfx::Rect& a, const gfx::Rect& b) {
  const int64_t across = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const int64_t down = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return across > 0 && down > 0 ? across * down : 0;
}

// The work area of the screen that holds the most of outer; none where no
// screen holds any of it: a window put past every screen is there on purpose.
std::optional<gfx::Rect> HoldingArea(const gfx::Rect& outer) {
  std::optional<gfx::Rect> holding;
  int64_t most = 0;
  for (const gfx::Rect& area : WorkAreas())
    if (const int64_t shared = Overlap(area, outer); shared > most) {
      most = shared;
      holding = area;
    }
  return holding;
}

// Where a span of the given size starts within [low, high): as near to at as
// it can, its start shown where the span is too long.
int Within(int at, int size, int low, int high) { return size >= high - low ? low : std::clamp(at, low, high - size); }

}  // namespace

// A window opens at the size its content needs: at least the size its
// description gives (or a new window's), and no more than the screen. Its
// content flows within that least width; content too tall for the screen
// flows wider instead, in the narrowest window that lets it fit. It opens
// whole, frame and all, on the screen that holds it.
void Layout::FitForm(Form& form) { Fit(form, false); }

void Layout::GrowToContent(Form& form) { Fit(form, true); }

void Layout::Fit(Form& form, bool growOnly) {
  const bool across = !form.HasWidth() || LeastWidth(form), down = !form.HasHeight() || LeastHeight(form);
  if (growOnly && !across && !down) return;
  const FrameMargins frame = FrameOf(form);
  const std::optional<gfx::Rect> holding =
      HoldingArea(OuterRect(form, std::max(form.Width(), 1), std::max(form.Height(), 1)));
  const gfx::Rect area = holding.value_or(WorkAreas().front());
  const Size screen{std::max(area.Width() - frame.Left - frame.Right, 1),
                    std::max(area.Height() - frame.Top - frame.Bottom, 1)};
  Size size{form.Width(), form.Height()};
  if (across || down) {
    const Size least{form.HasWidth() ? form.setWidth_ : kLeastFormWidth,
                     form.HasHeight() ? form.setHeight_ : kLeastFormHeight};
    const auto needed = [&](int room) {
      const Size content = Engine::ContentAt(form, room);
      return Size{std::max(least.w, content.w), std::max(least.h, content.h)};
    };
    int room = across ? (form.HasWidth() ? form.setWidth_ : kFormRoom) : form.Width();
    if (growOnly && across) room = std::max(room, form.Width());
    Size wanted = needed(room);
    if (across && down && wanted.h > screen.h && room < screen.w && needed(screen.w).h <= screen.h) {
      // Halve the range between a room too narrow and one wide enough.
      constexpr int kStep = 16;
      int narrow = room, wide = screen.w;
      while (wide - narrow > kStep) {
        const int middle = (narrow + wide) / 2;
        (needed(middle).h <= screen.h ? wide : narrow) = middle;
      }
      wanted = needed(wide);
    }
    if (across) size.w = std::max(least.w, std::min(wanted.w, screen.w));
    if (down) size.h = std::max(least.h, std::min(wanted.h, screen.h));
  }
  // Whole on its screen, frame and all, whatever size it asked for.
  if (holding) size = {std::min(size.w, screen.w), std::min(size.h, screen.h)};
  // Grown to what it now shows, a shown window keeps any room it had beyond that.
  if (growOnly) size = {std::max(size.w, form.Width()), std::max(size.h, form.Height())};
  if (growOnly && size.w == form.Width() && size.h == form.Height()) return;
  int left = form.Left(), top = form.Top();
  if (holding) {
    const gfx::Rect outer = OuterRect(form, size.w, size.h);
    left = Within(left, outer.Width(), area.Left, area.Right);
    top = Within(top, outer.Height(), area.Top, area.Bottom);
  }
  form.MoveTo(left, top, size.w, size.h);
}

void Layout::ChildrenOf(Control& control) {
  if (control.Controls().empty() && control.ContentWidth() == 0 && control.ContentHeight() == 0) return;
  if (const Form* form = control.OwningForm(); !form || !form->layoutKept_) return;
  if (control.layingOut_) {
    control.layoutAgain_ = true;
    return;
  }
  control.layingOut_ = true;
  // A handler run by the layout may ask for it again; its answer comes next.
  for (int pass = 0; pass < 3; ++pass) {
    control.layoutAgain_ = false;
    Engine::Place(control);
    if (!control.layoutAgain_) break;
  }
  control.layingOut_ = false;
  Control* parent = control.Parent();
  if (!parent || !Engine::SizedByContent(control)) return;
  if (parent->layingOut_) {
    parent->layoutAgain_ = true;
    return;
  }
  const Size wanted = Engine::Wanted(control, Engine::ClientArea(*parent).w);
  if (wanted.w != control.Width() || wanted.h != control.Height()) ChildrenOf(*parent);
}

// A batch is a layout of control held open: what asks for one meanwhile only
// marks it asked again.
void Layout::Batched(Control& control, const std::function<void()>& changes) {
  if (control.layingOut_) return changes();
  control.layingOut_ = true;
  control.layoutAgain_ = false;
  const auto end = [&control] {
    control.layingOut_ = false;
    if (control.layoutAgain_) ChildrenOf(control);
  };
  try {
    changes();
  } catch (...) {
    end();
    throw;
  }
  end();
}

}  // namespace forms
