/*
 * Checks where controls end up by building forms in code and reading their bounds back. The tests
 * of controls start from a form of 400 by 300 handed to Layout::WholeForm; from then on a new
 * child, a caption, an alignment or a size is followed by a fresh layout without the test asking
 * for one, so the next line can compare bounds. Two things wait: changes inside Layout::Batched
 * are laid out when the outer batch ends, and a window grows to a tab only once loop.RunPending()
 * has run. The window tests also replace the shared Screen() data, which their fixture puts back.
 */
#include "platform/forms/layout.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/forms/designer.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

// Holds a place and a size, unlike gfx::Rect, whose Right and Bottom are edges; turning one into
// the other takes a subtraction.
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect;
// a failed comparison then prints as "0,30 50x250".
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

Rect BoundsOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The comparisons are strict, so controls that merely share an edge do not overlap: one from 0 to
// 50 and one starting at 50 fail on 50 < 50.
bool Overlap(const Control& a, const Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
         b.Top() < a.Top() + a.Height();
}

class LayoutTest : public FormsTest {
protected:
  LayoutTest() {
    // The size comes before WholeForm, and the tests count on it: the edges and remainders they
    // expect are worked out from 400 by 300.
    form->SetBounds(0, 0, 400, 300);
    Layout::WholeForm(*form);
  }

  template <class T>
  T* Made(const char* name, Control* parent, const char8_t* caption = nullptr) {
    // The form makes the control even when the parent is a group or panel inside it; only the
    // parent decides where it is laid out.
    return Place(form->Make<T>(name), parent, caption);
  }
  // The size is the panel's thickness: its height at the top or bottom, its width otherwise. The
  // other dimension comes from the alignment, and for Align::Client both do, which is why callers
  // pass 0 there.
  Panel* Aligned(const char* name, Align side, int size) {
    auto* panel = Made<Panel>(name, form);
    panel->SetAlign(side);
    side == Align::Top || side == Align::Bottom ? panel->SetHeight(size) : panel->SetWidth(size);
    return panel;
  }
};

TEST_F(LayoutTest, AlignedChildrenTakeTheEdgesTopsFirstAndTheClientTheRest) {
  // Made in an order that differs from the order the edges are taken in.
  Panel* left = Aligned("Left", Align::Left, 50);
  Panel* client = Aligned("Client", Align::Client, 0);
  Panel* top = Aligned("Top", Align::Top, 30);
  Panel* bottom = Aligned("Bottom", Align::Bottom, 20);
  Panel* right = Aligned("Right", Align::Right, 40);
  EXPECT_EQ(BoundsOf(*top), (Rect{0, 0, 400, 30}));
  EXPECT_EQ(BoundsOf(*bottom), (Rect{0, 280, 400, 20}));
  // Top and bottom span the full width first, so the sides get 300 - 30 - 20 = 250 in height,
  // starting at 30. The client then gets 400 - 50 - 40 = 310 in width.
  EXPECT_EQ(BoundsOf(*left), (Rect{0, 30, 50, 250}));
  EXPECT_EQ(BoundsOf(*right), (Rect{360, 30, 40, 250}));
  EXPECT_EQ(BoundsOf(*client), (Rect{50, 30, 310, 250}));

  bottom->Hide();
  EXPECT_EQ(BoundsOf(*client), (Rect{50, 30, 310, 270})) << "a hidden one leaves its room to the others";
  form->SetBounds(0, 0, 500, 300);
  EXPECT_EQ(BoundsOf(*right), (Rect{460, 30, 40, 270})) << "a resize aligns again";
}

TEST_F(LayoutTest, ASizeSetFromCodeOutlastsAnAlignmentThatOverridesIt) {
  Panel* panel = Aligned("Panel", Align::Client, 0);
  // The width is remembered although it has no effect yet; it shows once the panel is aligned to
  // the left, where the alignment dictates only the height.
  panel->SetWidth(120);
  EXPECT_EQ(panel->Width(), 400) << "the client area wins while aligned to it";
  panel->SetAlign(Align::Left);
  EXPECT_EQ(BoundsOf(*panel), (Rect{0, 0, 120, 300}));
}

TEST_F(LayoutTest, BoundsFromCodeStayAndTheFlowStepsOverThem) {
  auto* kept = Made<Button>("Kept", form, u8"here");
  // Placed near the form's top left corner, where the flow would otherwise put its first buttons,
  // so that they have something to step over.
  kept->SetBounds(6, 6, 100, 40);
  std::vector<Button*> flowed;
  for (int i = 0; i < 8; ++i) flowed.push_back(Made<Button>(("Flowed" + std::to_string(i)).c_str(), form, u8"button"));
  EXPECT_EQ(BoundsOf(*kept), (Rect{6, 6, 100, 40}));
  for (Button* b : flowed) {
    EXPECT_FALSE(Overlap(*b, *kept)) << b->Name();
    EXPECT_LE(b->Left() + b->Width(), 400 - Layout::kMargin) << b->Name() << " wraps at the client area's right";
    for (Button* other : flowed)
      if (other != b) EXPECT_FALSE(Overlap(*b, *other)) << b->Name() << " " << other->Name();
  }
  // Without a wrap the checks against the right margin would prove little, so this makes sure that
  // eight buttons need more than one row.
  EXPECT_GT(flowed.back()->Top(), flowed.front()->Top()) << "the row wrapped";
}

TEST_F(LayoutTest, ALabelStaysWithItsFieldAndAnUpDownSitsAtItsEdit) {
  // Leaves too little of the 400 for the next label and its edit together, which forces the pair
  // onto a new row.
  auto* wide = Made<Label>("Wide", form, u8"a label wide enough to fill most of the row.....");
  auto* label = Made<Label>("Label", form, u8"幅");
  auto* edit = Field(*form, "Edit", form, u8"640");
  auto* upDown = Made<UpDown>("UpDown", form);
  upDown->SetAssociate(edit);
  // The centres are compared, not the tops, because a label and an edit may differ in height.
  EXPECT_EQ(label->Top() + label->Height() / 2, edit->Top() + edit->Height() / 2) << "on one row, centred";
  EXPECT_LT(label->Left(), edit->Left());
  EXPECT_GT(label->Top(), wide->Top()) << "the pair moved to the next row together";
  // The up-down takes its place and height from the edit's right side and keeps only its own
  // width.
  EXPECT_EQ(BoundsOf(*upDown), (Rect{edit->Left() + edit->Width(), edit->Top(), upDown->Width(), edit->Height()}));

  edit->SetBounds(200, 200, 60, 20);
  EXPECT_EQ(BoundsOf(*upDown), (Rect{260, 200, upDown->Width(), 20})) << "also at an edit placed from code";
}

TEST_F(LayoutTest, ARunOfCheckBoxesLinesUpInColumnsAsWideAsTheWidest) {
  auto* box1 = forms::Box(*form, "Box1", form, u8"short");
  auto* box2 = forms::Box(*form, "Box2", form, u8"a much longer caption");
  auto* box3 = forms::Box(*form, "Box3", form, u8"mid");
  // The first box was made before the longer one, so it has to be widened afterwards: a later box
  // changes the earlier ones of its run.
  EXPECT_EQ(box1->Width(), box2->Width());
  EXPECT_EQ(box3->Width(), box2->Width());
  // One column is the widest box plus the gap. The checks below expect exactly two columns in the
  // form's width, so a much shorter second caption would let the third box stay on the first row
  // and fail them.
  const int column = box2->Width() + Layout::kSpacing;
  EXPECT_EQ(box2->Left(), box1->Left() + column);
  EXPECT_EQ(box3->Left(), box1->Left()) << "as many columns as the width allows, then the next row";
  EXPECT_GT(box3->Top(), box1->Top());
}

TEST_F(LayoutTest, ARadioGroupIsAsLargeAsItsItemsInItsColumnsBelowItsCaption) {
  auto* group = Made<RadioGroup>("Group", form, u8"A");
  group->Items().Assign({"1", "2", "3", "4", "5", "6"});
  // Taken with the six items in one column, as the measure for the three-column layout.
  const Rect oneColumn = BoundsOf(*group);
  group->SetColumns(3);
  const Rect threeColumns = BoundsOf(*group);
  EXPECT_GT(threeColumns.width, 2 * oneColumn.width) << "three columns side by side";
  EXPECT_LT(threeColumns.height, oneColumn.height) << "two rows instead of six";
  const gfx::Rect client = Layout::ClientRect(*group);
  EXPECT_GT(client.Top, 0) << "the items stand below the caption";
  // Each row holds a radio item as tall as a check box.
  auto* box = forms::Box(*form, "Box", form, u8"1");
  // Six items in three columns make two rows, so the room inside must hold two check box heights,
  // and a third of its width must hold one box.
  EXPECT_GE(client.Height(), 2 * box->Height());
  EXPECT_GE(client.Width() / 3, box->Width());

  // The seventh item opens a third row, as two rows of three hold six, and its long text widens
  // the group at the same time.
  group->Items().Add("a much longer item");
  EXPECT_GT(group->Width(), threeColumns.width) << "the group grew with its widest item";
  EXPECT_GT(group->Height(), threeColumns.height) << "and a third row";
}

TEST_F(LayoutTest, AGroupTakesTheSizeOfItsContentAndGrowsWithIt) {
  GroupBox* group = Group(*form, "Group", form, u8"group");
  auto* inner = Made<Button>("Inner", group, u8"inside");
  // These are the group's outer bounds, kept to compare after it grows; the area read next is the
  // room inside it, in the coordinates its children use.
  const Rect client{group->Left(), group->Top(), group->Width(), group->Height()};
  const gfx::Rect area = Layout::ClientRect(*group);
  EXPECT_GE(inner->Left(), area.Left);
  EXPECT_GE(inner->Top(), area.Top) << "below the caption";
  EXPECT_LE(inner->Left() + inner->Width(), area.Right);
  EXPECT_LE(inner->Top() + inner->Height(), area.Bottom);

  auto* more = Made<Button>("More", group, u8"one more button with a long caption");
  EXPECT_GT(group->Width(), client.width) << "the group grew with its content";
  // The client rectangle is read again, because the one taken above belongs to the group before it
  // grew.
  EXPECT_LE(more->Left() + more->Width(), Layout::ClientRect(*group).Right);
}

// A group's content is measured once and kept: every change inside it, however
// deep, must still reach the group around it.
TEST_F(LayoutTest, AGroupFollowsEveryChangeDeepInsideIt) {
  // Each change gets the inner group and two controls in it, and has to widen the outer group,
  // since the width is what the loop compares.
  struct Case {
    const char* change;
    std::function<void(GroupBox& inner, Label& label, Button& hidden)> apply;
  };
  // One case captures this by reference, so it must be declared before the list and outlive the
  // loop that applies it.
  const gfx::Font larger{.Size = 30};
  const std::vector<Case> cases = {
      {"a label's caption", [](GroupBox&, Label& label, Button&) { label.SetCaption("a caption much wider than before"); }},
      {"the inner group's caption", [](GroupBox& inner, Label&, Button&) { inner.SetCaption("a caption much wider than before"); }},
      {"the inner group's font", [&](GroupBox& inner, Label&, Button&) { inner.SetFont(larger); }},
      {"a hidden button shown", [](GroupBox&, Label&, Button& hidden) { hidden.Show(); }},
      {"a control moved into the group", [this](GroupBox& inner, Label&, Button&) {
         // The button starts on the fixture's form, not on the window of this case, so it moves
         // between windows as well as into a group.
         Made<Button>("Moved", form, u8"a button moved into the group")->SetParent(&inner);
       }},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Every case gets a window of its own, so that no change is measured on top of an earlier one.
    auto* window = app.Make<Form>("Window" + std::to_string(index++));
    window->SetBounds(0, 0, 600, 400);
    Layout::WholeForm(*window);
    GroupBox* outer = Group(*window, "Outer", window, u8"outer");
    GroupBox* inner = Group(*window, "Inner", outer, u8"in");
    auto* label = Place(window->Make<Label>("Label"), inner, u8"short");
    auto* hidden = Place(window->Make<Button>("Hidden"), inner, u8"a button with a long caption, hidden");
    // Hidden before the outer group is measured, so that showing it later has width to add.
    hidden->Hide();
    Place(window->Make<Button>("Sibling"), outer, u8"sibling");
    const Rect before = BoundsOf(*outer);
    window->SetBounds(0, 0, 601, 400);  // lays the window out again from what it measured
    // Stops here if a plain relayout already changes the group; otherwise the growth checked below
    // could not be put down to the change.
    ASSERT_EQ(BoundsOf(*outer), before) << c.change;

    c.apply(*inner, *label, *hidden);
    EXPECT_GT(outer->Width(), before.width) << c.change;
  }
}

TEST_F(LayoutTest, ContentBeyondAPageOrPanelIsItsScrollExtent) {
  Panel* panel = Aligned("Panel", Align::Top, 40);
  std::vector<Button*> buttons;
  // Twelve buttons do not fit a panel 40 high in one view, so the later rows lie below its edge
  // and must count as content.
  for (int i = 0; i < 12; ++i) buttons.push_back(Made<Button>(("B" + std::to_string(i)).c_str(), panel, u8"button"));
  EXPECT_TRUE(Layout::Scrolls(*panel));
  EXPECT_GE(panel->ContentHeight(), buttons.back()->Top() + buttons.back()->Height());
  EXPECT_GT(panel->ContentHeight(), panel->Height());

  auto* away = Made<Button>("Away", panel, u8"away");
  // Derived from the screen's height, so that the button lies below the visible range whatever
  // size the screen has.
  away->SetBounds(0, Screen().Height + 20, 10, 10);
  EXPECT_LT(panel->ContentHeight(), Screen().Height) << "a control put out of sight is nothing to scroll to";
}

TEST_F(LayoutTest, AResizeLaysOutBeforeOnResizeSoThatAHandlersLayoutWins) {
  Panel* client = Aligned("Client", Align::Client, 0);
  auto* inner = Made<Button>("Inner", client, u8"inner");
  int seenWidth = 0;
  form->OnResize = [&](Component*) {
    // Were the handler called before the layout, it would still read the old width of 400 here.
    seenWidth = client->Width();
    inner->SetBounds(1, 2, 30, 25);
  };
  form->SetBounds(0, 0, 420, 300);
  EXPECT_EQ(seenWidth, 420) << "the handler sees the children laid out";
  EXPECT_EQ(BoundsOf(*inner), (Rect{1, 2, 30, 25}));
  // The second resize runs both the layout and the handler again; the button must come out the
  // same.
  form->SetBounds(0, 0, 440, 300);
  EXPECT_EQ(BoundsOf(*inner), (Rect{1, 2, 30, 25})) << "bounds from code stay";
}

TEST_F(LayoutTest, ABatchOfChangesLaysOutAtItsEndAlsoWhenItThrows) {
  auto* kept = Made<Button>("Kept", form, u8"kept");
  kept->SetBounds(300, 200, 40, 30);
  auto* flowed = Made<Button>("Flowed", form, u8"flowed");
  const Rect start = BoundsOf(*flowed);
  Layout::Batched(*form, [&] {
    // Moves the fixed button onto the flowed one, which will have to give way, but not before the
    // outer batch is done.
    kept->SetLeft(start.left);
    // The end of this inner batch must not lay out: the check after it still finds the flowed
    // button under the fixed one.
    Layout::Batched(*form, [&] { kept->SetTop(start.top); });
    EXPECT_EQ(BoundsOf(*kept), (Rect{start.left, start.top, 40, 30})) << "a place from code reads back at once";
    EXPECT_EQ(BoundsOf(*flowed), start) << "the others wait for the end of the outer batch";
  });
  EXPECT_FALSE(Overlap(*flowed, *kept)) << "laid out at the end";

  EXPECT_THROW(Layout::Batched(*form,
                               [&] {
                                 // Frees the flowed button's first place again. It can only return
                                 // there if the layout also runs while the exception leaves the
                                 // batch.
                                 kept->SetBounds(300, 200, 40, 30);
                                 throw std::runtime_error("a handler threw");
                               }),
               std::runtime_error);
  EXPECT_EQ(BoundsOf(*flowed), start) << "laid out as the changes before the throw left it";
  // A batch left open by the exception would hold this change back too, and the two buttons would
  // still overlap.
  kept->SetBounds(start.left, start.top, 40, 30);
  EXPECT_FALSE(Overlap(*flowed, *kept)) << "each change lays out again once the batch ended";
}

TEST_F(LayoutTest, PagesFillTheirPageControlBelowTheTabs) {
  auto* pages = Made<PageControl>("Pages", form);
  pages->SetAlign(Align::Client);
  // The page control is given twice: to the sheet when it is made and again as its parent.
  auto* page = Place(form->Make<TabSheet>("Page", pages), pages, u8"page");
  const gfx::Rect area = Layout::ClientRect(*pages);
  EXPECT_GT(area.Top, 0) << "room for the tabs";
  EXPECT_EQ(BoundsOf(*page), (Rect{area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top}));
}

TEST_F(LayoutTest, AFormNoCodeGaveASizeTakesItsContents) {
  // Gets neither SetBounds nor WholeForm, so its size can come only from its thirty buttons when
  // it is shown.
  auto* other = app.Make<Form>("Other");
  for (int i = 0; i < 30; ++i) Place(other->Make<Button>("B" + std::to_string(i)), other, u8"a button");
  other->Show();
  EXPECT_GE(other->Width(), 320);
  EXPECT_LE(other->Width(), 640);
  EXPECT_GE(other->Height(), other->ContentHeight());
}

}  // namespace
}  // namespace forms::test

namespace forms::test {
namespace {

TEST_F(LayoutTest, PlacesAndSizesFarPastAnyScreenAreLaidOutWithoutOverflow) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  auto* far = Made<Button>("Far", form, u8"far");
  // Left plus width would be 2147483646 + 2147483647 = 4294967293 with a 32-bit int, far past its
  // range, so any plain sum of the two in the layout would overflow.
  far->SetBounds(kHuge - 1, kHuge - 1, kHuge, kHuge);
  Panel* wide = Aligned("Wide", Align::Left, kHuge);
  auto* flowed = Made<Button>("Flowed", form, u8"flowed");
  form->SetBounds(0, 0, kHuge, kHuge);
  EXPECT_GE(flowed->Left(), 0);
  EXPECT_GE(flowed->Top(), 0);
  // A sum that wrapped round would typically show as a negative size or place, hence the checks on
  // signs instead of exact numbers.
  EXPECT_GT(wide->Width(), 0);
  EXPECT_LT(far->Left(), kHuge - 1) << "taken within bounds";
}

// The screens of these tests: two side by side, the first with a panel along
// its bottom, windows framed by a title bar of 30 and edges of 4.
class WindowPlaceTest : public LayoutTest {
protected:
  // The copy is taken in the initializer, before the body overwrites the shared data; moving it
  // into the body after those lines would save the test's own values.
  WindowPlaceTest() : saved_(Screen()) {
    Screen().Width = 1920;
    Screen().Height = 1080;
    Screen().Frame = {4, 30, 4, 4};
    // These are edges, not sizes: the second area runs from 1920 to 3200 and is 1280 wide.
    Screen().WorkAreas = {{0, 0, 1920, 1040}, {1920, 0, 3200, 1024}};
  }
  // Runs after a failed assertion too, so the tests that follow still find the screen they expect.
  ~WindowPlaceTest() override { Screen() = saved_; }

  // A window whose description gives it a place and a size, opened.
  Form* Opened(const char* name, Rect designed, BorderStyle border = BorderStyle::Sizeable) {
    auto* window = app.Make<Form>(name);
    window->OnCreate = [&](Component*) {
      window->SetBounds(designed.left, designed.top, designed.width, designed.height);
      window->SetBorderStyle(border);
    };
    // Runs the OnCreate set above, so the window has its place, size and border before Show fits
    // it to a screen.
    window->DoCreate();
    window->Show();
    return window;
  }

private:
  ScreenInfo saved_;
};

// Left and Top are the frame's: the window, title bar and edges included,
// opens within the work area of the screen that holds the most of it, no
// larger than that area.
TEST_F(WindowPlaceTest, AWindowOpensWholeWithItsFrameOnTheScreenThatHoldsIt) {
  struct Case {
    const char* name;
    // Left and top are the frame's, while width and height leave the frame out: a sizeable window
    // takes 8 more across and 34 more down.
    Rect designed, opened;
    BorderStyle border = BorderStyle::Sizeable;
  };
  // The frame explains the numbers. The first window is 753 + 34 = 787 high outside, so its top
  // moves to 1040 - 787 = 253. The third covers 1700 to 2108, 220 of it on the first screen and
  // 188 on the second, so it stays on the first, at 1920 - 408 = 1512. The fourth has only 20
  // there and goes to the second. The frameless one ends at 740 + 300 = 1040 and just fits.
  const Case cases[] = {
      {"below the first screen", {18, 332, 1000, 753}, {18, 1040 - 753 - 34, 1000, 753}},
      {"above it", {100, -20, 400, 300}, {100, 0, 400, 300}},
      {"past its right edge", {1700, 100, 400, 300}, {1920 - 408, 100, 400, 300}},
      {"mostly on the second screen", {1900, 900, 400, 300}, {1920, 1024 - 334, 400, 300}},
      {"taller than the screen", {10, 10, 400, 2000}, {10, 0, 400, 1040 - 34}},
      {"frameless, at the screen's very edge", {0, 740, 400, 300}, {0, 740, 400, 300}, BorderStyle::None},
      {"put past every screen on purpose", {4000, 0, 400, 300}, {4000, 0, 400, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BoundsOf(*Opened(c.name, c.designed, c.border)), c.opened);
  }
}

// A tab a user's action shows, or a page a user chooses, in a shown window
// grows the window, within its screen, once the handler is done, where the
// page needs more room than the window gives it; a page that fits, or a tab
// the program shows on its own, leaves the window as it is, and a tab hidden
// again never shrinks it.
TEST_F(WindowPlaceTest, AShownWindowGrowsOnlyToATabAUserShowsWhosePageNeedsRoom) {
  struct Case {
    const char* name;
    const char8_t* caption;
    int rows;  // of buttons on the page shown
    // The first two run the same click handler and differ only in who clicks; in the third the tab
    // is visible from the start and the user picks its page.
    enum { kShownByUser, kShownByProgram, kChosenByUser } how;
    bool grows;
  };
  const Case cases[] = {
      {"a page that fits", u8"fits", 2, Case::kShownByUser, false},
      {"a tab too long for the row", u8"a tab whose caption is far longer than the window is wide", 2,
       Case::kShownByUser, true},
      {"a page taller than the window", u8"tall", 30, Case::kShownByUser, true},
      {"a page taller than the window, shown by the program", u8"tall", 30, Case::kShownByProgram, false},
      {"a page taller than the window, chosen by a user", u8"tall", 30, Case::kChosenByUser, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form* window = Opened(c.name, {100, 100, 320, 240});
    auto* pages = Place(window->Make<PageControl>("Pages"), window);
    pages->SetAlign(Align::Client);
    Place(window->Make<TabSheet>("First", pages), pages, u8"first");
    auto* shown = Place(window->Make<TabSheet>("Shown", pages), pages, c.caption);
    for (int row = 0; row < c.rows; ++row) {
      auto* button = Place(window->Make<Button>("Row" + std::to_string(row)), shown, u8"a row");
      // Fixed bounds make the page's need predictable: two rows end at 8 + 30 + 24 = 62 and fit,
      // thirty end at 8 + 870 + 24 = 902, more than the 240 of the window but less than the screen
      // allows.
      button->SetBounds(8, 8 + 30 * row, 80, 24);
    }
    // As the main window's does, a resize brings the first page forward.
    window->OnResize = [pages](Component*) { pages->SetActivePage(pages->Pages().front()); };
    auto* show = Place(window->Make<Button>("Show"), window, u8"show");
    show->OnClick = [shown](Component*) { shown->SetTabVisible(true); };
    shown->SetTabVisible(c.how == Case::kChosenByUser);
    // Drains what the setup queued, so that a growth seen later comes from the action under test.
    loop.RunPending();
    const Rect before = BoundsOf(*window);
    if (c.how == Case::kChosenByUser) AsUser(*pages).ChoosePage(*shown);
    // For a chosen page neither click happens, as the line above has already acted; void() just
    // gives the expression a last branch.
    c.how == Case::kShownByUser ? AsUser(*show).Click() : c.how == Case::kShownByProgram ? show->Click() : void();
    EXPECT_EQ(BoundsOf(*window), before) << "not while the handler runs";
    loop.RunPending();
    if (!c.grows) {
      EXPECT_EQ(BoundsOf(*window), before);
      continue;
    }
    // Either direction counts, because the long caption calls for width and the thirty rows for
    // height.
    EXPECT_TRUE(window->Width() > before.width || window->Height() > before.height);
    // Growing is itself a resize, whose handler brings the first page forward, so the choice has
    // to survive that.
    if (c.how == Case::kChosenByUser) EXPECT_EQ(pages->ActivePage(), shown) << "the page chosen stays in front";
    EXPECT_LE(shown->ContentHeight(), shown->Height()) << "the page shows whole";
    EXPECT_LE(Layout::TabWidth(*pages->Pages().front()) + Layout::TabWidth(*shown), pages->Width());
    EXPECT_LE(window->Left() + 4 + window->Width() + 4, 1920) << "whole on its screen";
    const Rect grown = BoundsOf(*window);
    shown->SetTabVisible(false);
    loop.RunPending();
    EXPECT_EQ(BoundsOf(*window), grown);
  }
}

// A size set on a laid-out window stays as set, whatever its content needs;
// given as only its least (a setting gives it), a shown window takes at once
// what its content needs, whole on its screen, as when it opens, and is still
// the size it was given. A size the user drags stays as dragged.
TEST_F(WindowPlaceTest, ASizeGivenAsTheLeastGrowsAShownWindowToItsContent) {
  Form* window = Opened("Given", {100, 100, 600, 400});
  for (int i = 0; i < 30; ++i) Place(window->Make<Button>("B" + std::to_string(i)), window, u8"a button");
  // With its edges this reaches 1680 + 240 + 8 = 1928, 8 past the screen. A size and place from
  // code are kept even so, and the window must move left once it is fitted.
  window->SetBounds(1680, 0, 240, 240);
  ASSERT_EQ(BoundsOf(*window), (Rect{1680, 0, 240, 240})) << "set from code, kept";
  // The content must need more than the given height, or there would be nothing to grow to.
  ASSERT_GT(window->ContentHeight(), 240);

  Layout::GiveLeastSize(*window, 240, 240);
  EXPECT_GE(window->Width(), 240);
  EXPECT_LE(window->ContentWidth(), window->Width());
  EXPECT_LE(window->ContentHeight(), window->Height());
  EXPECT_LE(window->Left() + 4 + window->Width() + 4, 1920) << "whole on its screen";
  // The given size is kept apart from the actual one, so growing for content does not change what
  // these report.
  EXPECT_EQ(Layout::GivenWidth(*window), 240);
  EXPECT_EQ(Layout::GivenHeight(*window), 240);

  // A drag by the user replaces the given size as well, and does not grow the window back to its
  // content.
  AsUser(*window).PlaceWindow(100, 100, 200, 150);
  EXPECT_EQ(BoundsOf(*window), (Rect{100, 100, 200, 150}));
  EXPECT_EQ(Layout::GivenWidth(*window), 200);
  EXPECT_EQ(Layout::GivenHeight(*window), 150);
}

// A group that holds nothing and a label without text keep their names and
// their visibility, but take no room and show nothing.
TEST_F(LayoutTest, AnEmptyGroupAndALabelWithoutTextTakeNoRoom) {
  auto* first = Made<Button>("First", form, u8"first");
  auto* group = Made<GroupBox>("Group", form, u8"a group");
  auto* label = Made<Label>("Label", form);
  auto* last = Made<Button>("Last", form, u8"last");
  EXPECT_TRUE(group->Visible() && label->Visible());
  // The product is 0 when either side is, so this leaves open which of them the layout collapses.
  EXPECT_EQ(group->Width() * group->Height(), 0);
  EXPECT_EQ(label->Width() * label->Height(), 0);
  EXPECT_EQ(last->Top(), first->Top());
  // Exactly one gap lies between the buttons, so the two empty controls add no spacing of their
  // own either.
  EXPECT_EQ(last->Left(), first->Left() + first->Width() + Layout::kSpacing) << "right beside the first";
  label->SetCaption("text");
  EXPECT_GT(label->Width(), 0) << "a label given text takes its room";
  Made<CheckBox>("Held", group, u8"held");
  EXPECT_GT(group->Width(), 0) << "a group given a control takes its room";
}

// The row of a page control's shown tabs fits its width: where the tabs at
// their ease would not fit, each leaves less room around its caption, so
// that no tab needs arrows to be reached; a page control with room to spare
// keeps that room.
TEST_F(LayoutTest, TheRowOfShownTabsFitsThePageControlsWidth) {
  auto* pages = Made<PageControl>("Pages", form);
  pages->SetAlign(Align::Client);
  std::vector<TabSheet*> sheets;
  for (const char8_t* caption : {u8"表示・入力", u8"ﾊﾟｰﾄﾅ", u8"表示1", u8"表示2", u8"表示3", u8"表示4", u8"入力1",
                                 u8"入力2", u8"訂正", u8"補W1", u8"補W2", u8"保存", u8"説明", u8"選択"})
    sheets.push_back(Place(form->Make<TabSheet>("Page" + std::to_string(sheets.size()), pages), pages, caption));
  // Sums all sheets whether shown or not, so it is a fair measure of the row only while every tab
  // is visible.
  const auto row = [&] {
    int width = 0;
    for (TabSheet* sheet : sheets) width += Layout::TabWidth(*sheet);
    return width;
  };
  // Wide enough that no tab has to be squeezed, which gives the widths at ease to compare with.
  form->SetWidth(5000);
  const int atEase = row(), firstAtEase = Layout::TabWidth(*sheets.front());
  ASSERT_GT(atEase, 640) << "these tabs at their ease do not fit the width below";
  form->SetWidth(640);
  EXPECT_LE(row(), pages->Width());
  // Less than two pixels per tab may stay unused: with 14 tabs the row must come to more than 640
  // - 28 = 612.
  EXPECT_GT(row(), pages->Width() - 2 * static_cast<int>(sheets.size())) << "the row takes the room it has";
  EXPECT_EQ(pages->Width(), 640) << "the window kept its width";
  // Hides all but the first tab while the form stays at 640, so a return to its full width shows
  // that hidden tabs no longer count.
  for (TabSheet* sheet : sheets) sheet->SetTabVisible(sheet == sheets.front());
  EXPECT_EQ(Layout::TabWidth(*sheets.front()), firstAtEase) << "a tab alone keeps its ease";
}

}  // namespace
}  // namespace forms::test
