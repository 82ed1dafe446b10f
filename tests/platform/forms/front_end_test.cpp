/*
 * Checks what an attached front end is told about the components, and when. A setter marks a
 * property as changed, and the marks are passed on together once the loop gets to run, which
 * RunPending and Advance bring about. The recording front end then shows which peers were made and
 * which sets of properties each was synced with. The usual pattern is to settle the loop, clear
 * the records, act, run the loop and compare. Later tests look at the range of lines changed in a
 * memo, input that arrives during a sync, and a change of front end.
 */
#include <cstdint>
#include <functional>
#include <tuple>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/platform/forms/forms_fixture.h"
#include "tests/platform/forms/recording_front_end.h"

namespace forms::test {
namespace {

using P = Property;
using Syncs = std::vector<PropertySet>;

// The form shown with a front end attached, every peer made and synced.
class FrontEndTest : public FormsTest {
protected:
  FrontEndTest() {
    app.SetFrontEnd(&frontEnd);
    // Showing the form makes its peer, and the loop run settles what that left pending. Only the
    // syncs are cleared afterwards: the list of peers made keeps Form1, so tests find it there
    // first.
    form->Show();
    loop.RunPending();
    frontEnd.syncs.clear();
  }
  // The application belongs to the base class and outlives this class's members, so it must let go
  // of the front end before that is destroyed.
  ~FrontEndTest() override { app.SetFrontEnd(nullptr); }

  template <class T, class... Args>
  T* Placed(const char* name, Args&&... args) {
    T* control = form->Make<T>(name, std::forward<Args>(args)...);
    control->SetParent(form);
    return control;
  }

  RecordingFrontEnd frontEnd;
};

struct SetterCase {
  const char* name;
  // May return a component that exists already, as the rows for the form and the pages do.
  std::function<Component*(Form&)> make;
  // Called up to three times on the same component, so repeating it must lead to the same values.
  std::function<void(Component&)> set;
  PropertySet reported;
};

// A case for a component of type T made on the form (a control is placed on it).
template <class T>
SetterCase On(const char* name, std::function<void(T&)> set, PropertySet reported) {
  auto make = [name](Form& form) -> Component* {
    T* made = form.Make<T>(name);
    // Only controls have a parent. A MenuItem is a component but no control, and the call would
    // not compile for it.
    if constexpr (std::is_base_of_v<Control, T>) made->SetParent(&form);
    return made;
  };
  // The cast holds because make has just created the component as a T.
  return {name, make, [set](Component& c) { set(static_cast<T&>(c)); }, reported};
}

// Every change of a list counts, so the case changes it only once.
void AddOnce(text::Strings& items) {
  if (items.Count() == 0) items.Add("a");
}

// These rows work on the fixture's own form, so what one sets stays set for the rows after it.
// Each therefore uses a property no earlier row has touched.
SetterCase OnForm(const char* name, std::function<void(Form&)> set, PropertySet reported) {
  return {name, [](Form& form) -> Component* { return &form; }, [set](Component& c) { set(static_cast<Form&>(c)); },
          reported};
}

TEST_F(FrontEndTest, EverySetterReportsItsPropertyOnlyWhenTheValueChanges) {
  // Serves both as the new parent and as the control the up-down is attached to.
  auto* other = Placed<Panel>("OtherParent");
  auto* pages = Placed<PageControl>("Pages");
  auto* first = form->Make<TabSheet>("FirstPage", pages);
  // Not the active page at the start, or the row that chooses it would have nothing to report.
  auto* second = form->Make<TabSheet>("SecondPage", pages);
  // The set must match exactly, so side effects are listed too: choosing an item of a combo box
  // reports Text beside ItemIndex, and a style given to selected text reports ColorRuns.
  const std::vector<SetterCase> cases = {
      // The layout places a control anew where it moved, aligned or attached.
      On<Panel>("Parent", [&](Panel& c) { c.SetParent(other); }, {P::Parent, P::Bounds}),
      On<Panel>("Left", [](Panel& c) { c.SetLeft(5); }, {P::Bounds}),
      On<Panel>("Bounds", [](Panel& c) { c.SetBounds(1, 2, 3, 4); }, {P::Bounds}),
      On<Panel>("Visible", [](Panel& c) { c.SetVisible(false); }, {P::Visible}),
      On<Panel>("Enabled", [](Panel& c) { c.SetEnabled(false); }, {P::Enabled}),
      On<Panel>("Caption", [](Panel& c) { c.SetCaption("x"); }, {P::Caption}),
      On<Panel>("Color", [](Panel& c) { c.SetColor(gfx::kRed); }, {P::Color}),
      On<Panel>("Font", [](Panel& c) { c.SetFont(gfx::Font{.Size = 20}); }, {P::Font}),
      On<Panel>("FontColor", [](Panel& c) { c.SetFontColor(gfx::kRed); }, {P::Font}),
      On<Panel>("Align", [](Panel& c) { c.SetAlign(Align::Client); }, {P::Align, P::Bounds}),
      On<Panel>("TabStop", [](Panel& c) { c.SetTabStop(false); }, {P::TabStop}),
      On<Panel>("Hint", [](Panel& c) { c.SetHint("help"); }, {P::Hint}),
      On<Panel>("Cursor", [](Panel& c) { c.SetCursor(cursor::HandPoint); }, {P::Cursor}),
      On<Edit>("Text", [](Edit& c) { c.SetText("abc"); }, {P::Text}),
      On<Edit>("Selection", [](Edit& c) { c.SetText("abc"), c.SetSelStart(2); }, {P::Text, P::Selection}),
      On<Edit>("ReadOnly", [](Edit& c) { c.SetReadOnly(true); }, {P::ReadOnly}),
      On<Edit>("MaxLength", [](Edit& c) { c.SetMaxLength(8); }, {P::MaxLength}),
      On<Edit>("PasswordChar", [](Edit& c) { c.SetPasswordChar('*'); }, {P::PasswordChar}),
      On<Edit>("AutoSelect", [](Edit& c) { c.SetAutoSelect(false); }, {P::AutoSelect}),
      On<Memo>("Lines", [](Memo& c) { c.Lines().SetText("line"); }, {P::LinesAppended}),
      On<Memo>("TakeLines",
               [](Memo& c) {
                 // Built anew on each call, since the list is moved away. Later calls bring equal
                 // lines, which must not count as a change.
                 text::Strings read;
                 read.SetText("a\r\nb");
                 c.TakeLines(std::move(read));
               },
               {P::LinesAppended}),
      On<Memo>("WordWrap", [](Memo& c) { c.SetWordWrap(false); }, {P::WordWrap}),
      On<Memo>("HideSelection", [](Memo& c) { c.SetHideSelection(false); }, {P::HideSelection}),
      On<Memo>("WantReturns", [](Memo& c) { c.SetWantReturns(false); }, {P::WantReturns}),
      On<Memo>("WantTabs", [](Memo& c) { c.SetWantTabs(true); }, {P::WantTabs}),
      On<Memo>("TopLine", [](Memo& c) { c.Lines().SetText("a\r\nb"), c.LineScroll(1); }, {P::LinesAppended, P::TopLine}),
      On<RichEdit>("PlainText", [](RichEdit& c) { c.SetPlainText(true); }, {P::PlainText}),
      On<RichEdit>("CaretShape", [](RichEdit& c) { c.SetCaretShape({8, 16}); }, {P::CaretShape}),
      On<RichEdit>("SelStyle", [](RichEdit& c) { c.SetText("ab"), c.SelectAll(), c.SetSelStyle(gfx::fsBold, true); },
                   {P::LinesAppended, P::Selection, P::ColorRuns}),
      On<RichEdit>("ParagraphAlignment",
                   [](RichEdit& c) { c.SetParagraphAlignment(RichEdit::Alignment::Right); }, {P::ColorRuns}),
      On<CheckBox>("CheckBox", [](CheckBox& c) { c.SetChecked(true); }, {P::Checked}),
      On<RadioButton>("RadioButton", [](RadioButton& c) { c.SetChecked(true); }, {P::Checked}),
      On<ListBox>("ListItems", [](ListBox& c) { AddOnce(c.Items()); }, {P::Items}),
      On<ListBox>("ListItemIndex", [](ListBox& c) { AddOnce(c.Items()), c.SetItemIndex(0); }, {P::Items, P::ItemIndex}),
      On<ComboBox>("ComboItemIndex", [](ComboBox& c) { AddOnce(c.Items()), c.SetItemIndex(0); },
                   {P::Items, P::ItemIndex, P::Text}),
      On<Label>("Transparent", [](Label& c) { c.SetTransparent(true); }, {P::Transparent}),
      On<Label>("LabelAutoSize", [](Label& c) { c.SetAutoSize(false); }, {P::AutoSize}),
      On<Image>("Stretch", [](Image& c) { c.SetStretch(true); }, {P::Stretch}),
      On<Image>("Picture", [](Image& c) { c.Invalidate(); }, {P::Picture}),
      On<UpDown>("UpDownRange", [](UpDown& c) { c.SetMin(5), c.SetMax(9); }, {P::Min, P::Max}),
      On<UpDown>("Increment", [](UpDown& c) { c.SetIncrement(2); }, {P::Increment}),
      On<UpDown>("UpDownPosition", [](UpDown& c) { c.SetPosition(7); }, {P::Position}),
      On<UpDown>("Associate", [&](UpDown& c) { c.SetAssociate(other); }, {P::Associate, P::Bounds}),
      On<TrackBar>("TrackBar", [](TrackBar& c) { c.SetMax(50), c.SetPosition(20); }, {P::Max, P::Position}),
      On<TrackBar>("TrackBarShape", [](TrackBar& c) { c.SetOrientation(Orientation::Vertical), c.SetPageSize(7), c.SetFrequency(10); },
                   {P::Orientation, P::PageSize, P::Frequency}),
      On<TrackBar>("TrackBarSelection", [](TrackBar& c) { c.SetSelection(3, 9); }, {P::Selection}),
      On<MenuItem>("MenuItem", [](MenuItem& c) { c.SetCaption("Open"), c.SetChecked(true); },
                   {P::Caption, P::Checked}),
      On<MenuItem>("MenuState", [](MenuItem& c) { c.SetEnabled(false), c.SetVisible(false); },
                   {P::Enabled, P::Visible}),
      {"ActivePage", [&](Form&) -> Component* { return pages; },
       [&](Component&) { pages->SetActivePage(second); }, {P::ActivePage}},
      {"TabVisible", [&](Form&) -> Component* { return first; }, [](Component& c) {
         static_cast<TabSheet&>(c).SetTabVisible(false);
       }, {P::TabVisible}},
      OnForm("WindowState", [](Form& f) { f.SetWindowState(WindowState::Maximized); }, {P::WindowState}),
      OnForm("FormStyle", [](Form& f) { f.SetFormStyle(FormStyle::StayOnTop); }, {P::FormStyle}),
      OnForm("BorderStyle", [](Form& f) { f.SetBorderStyle(BorderStyle::Dialog); }, {P::BorderStyle}),
      OnForm("AlphaBlend", [](Form& f) { f.SetAlphaBlend(true), f.SetAlphaBlendValue(40); }, {P::AlphaBlend}),
      OnForm("ColourKey", [](Form& f) { f.SetTransparentColor(true), f.SetTransparentColorValue(0xFF); },
             {P::TransparentColor}),
      OnForm("ZOrder", [](Form& f) { f.BringToFront(); }, {P::ZOrder}),
  };
  for (const SetterCase& c : cases) {
    Component* component = c.make(*form);
    // Lets the peer of a newly made component come into being first, so that the making does not
    // mix with what the setter reports.
    loop.RunPending();
    frontEnd.syncs.clear();
    const uint64_t countBefore = component->ChangeCount();
    // Called twice before the loop runs: one sync must come of it, not two.
    c.set(*component);
    c.set(*component);
    loop.RunPending();
    // A list of exactly one set, so a change split over two syncs fails just as a missing property
    // does.
    EXPECT_EQ(frontEnd.SyncsOf(component->Name()), Syncs{c.reported}) << c.name;
    // The count need only grow here, because a row may change several properties. When the same
    // values are set again below, it has to stand still.
    EXPECT_GT(component->ChangeCount(), countBefore) << c.name;
    frontEnd.syncs.clear();
    if (c.reported.Has(P::ZOrder) || c.reported.Has(P::Picture)) continue;  // requests, not values
    const uint64_t countSet = component->ChangeCount();
    c.set(*component);
    loop.RunPending();
    EXPECT_TRUE(frontEnd.SyncsOf(component->Name()).empty()) << c.name << " set again";
    EXPECT_EQ(component->ChangeCount(), countSet) << c.name << " set again";
  }
}

TEST_F(FrontEndTest, PeersAreMadeWhenTheirFormIsFirstShown) {
  auto* later = app.Make<Form>("Later");
  later->Make<Edit>("Edit1")->SetParent(later);
  later->Make<Timer>("Timer1");
  // Gives the hidden form's components a chance to get peers, so that their absence means
  // something.
  loop.RunPending();
  EXPECT_EQ(frontEnd.made, std::vector<std::string>{"Form1"}) << "a hidden form has no peers";

  // Makes the peers at once, with no run of the loop in between: first the form's, then that of
  // the control on it.
  later->Show();
  EXPECT_EQ(frontEnd.made, (std::vector<std::string>{"Form1", "Later", "Edit1"})) << "a timer shows nothing";
  // Hiding and showing again makes no second set of peers, as the count of 3 below shows.
  later->Hide();
  later->Show();
  later->Make<Button>("Button1")->SetParent(later);
  EXPECT_EQ(frontEnd.made.size(), 3u) << "a control made later gets its peer at the next sync";
  loop.RunPending();
  EXPECT_EQ(frontEnd.made.back(), "Button1");
  EXPECT_EQ(frontEnd.made.size(), 4u);
  EXPECT_TRUE(frontEnd.SyncsOf("Button1").empty()) << "a new peer reads the control whole";
}

TEST_F(FrontEndTest, ChangedPeersSyncOnceATurnWithAllTheirChanges) {
  auto* edit = Placed<Edit>("Edit1");
  auto* panel = Placed<Panel>("Panel1");
  auto* timer = form->Make<Timer>("Timer1");
  loop.RunPending();
  frontEnd.syncs.clear();
  timer->SetInterval(100);
  // The changes are made inside a handler because that is one turn of the loop. The check near its
  // end runs while all of them are still waiting, and the syncs follow within the same Advance.
  timer->OnTimer = [&](Component*) {
    edit->SetText("a");
    edit->SetText("ab");
    edit->SetEnabled(false);
    panel->SetLeft(3);
    panel->SetLeft(4);
    EXPECT_TRUE(frontEnd.syncs.empty()) << "nothing syncs within the turn";
    // Keeps the timer from firing again in the parts of the test that follow.
    timer->SetEnabled(false);
  };
  loop.Advance(100);
  EXPECT_EQ(frontEnd.SyncsOf("Edit1"), (Syncs{{P::Text, P::Enabled}}));
  EXPECT_EQ(frontEnd.SyncsOf("Panel1"), (Syncs{{P::Bounds}}));
  EXPECT_EQ(frontEnd.SyncsOf("Form1"), (Syncs{{P::Bounds}})) << "the extent of the form's content moved with the panel";
  // One each for the edit, the panel and the form. The timer was changed as well, but has no peer
  // to sync.
  EXPECT_EQ(frontEnd.syncs.size(), 3u);

  frontEnd.syncs.clear();
  // The timer's handler left the edit disabled. Enabling it falls in the same turn as the typing,
  // which is why Enabled is expected in that sync too.
  edit->SetEnabled(true);
  AsUser(*edit).Type("c");
  loop.RunPending();
  EXPECT_EQ(frontEnd.SyncsOf("Edit1"), (Syncs{{P::Enabled, P::Text, P::Selection}})) << "typing moves the caret too";

  frontEnd.syncs.clear();
  AsUser(*edit).Press(vk::Left, ssShift);
  loop.RunPending();
  EXPECT_EQ(frontEnd.SyncsOf("Edit1"), (Syncs{{P::Selection}})) << "a caret key moves the selection alone";
}

TEST_F(FrontEndTest, AMemoTellsItsPeerWhetherLinesWereOnlyAppended) {
  auto* memo = Placed<Memo>("Memo1");
  std::vector<std::string> lines(20000, "line");
  memo->Lines().Assign(lines);
  loop.RunPending();
  frontEnd.syncs.clear();
  std::vector<std::tuple<int, int, int>> changed;
  // Reads the range during the sync, where a peer would use it. Each entry holds the first line
  // changed, the lines removed and the lines added since the sync before.
  frontEnd.whileSyncing = [&](Component&) {
    const text::LineChange c = memo->ChangedLines();
    changed.emplace_back(c.First, c.Removed, c.Added);
  };

  memo->Lines().Add("appended");
  loop.RunPending();
  memo->Lines().Put(5, "changed");
  memo->Lines().Add("appended too");
  loop.RunPending();
  // Sets the whole text, but the lines are compared with the old ones. The first 20002 are equal
  // and one is new, so it still counts as an append.
  memo->SetText(memo->Text() + "\r\ntyped");
  loop.RunPending();
  memo->Lines().Delete(memo->Lines().Count() - 1);
  loop.RunPending();

  EXPECT_EQ(frontEnd.SyncsOf("Memo1"), (Syncs{{P::LinesAppended}, {P::Text}, {P::LinesAppended}, {P::Text}}));
  EXPECT_EQ(changed, (std::vector<std::tuple<int, int, int>>{{20000, 0, 1}, {5, 20001 - 5, 20002 - 5}, {20002, 0, 1}, {20002, 1, 0}}));
}

TEST_F(FrontEndTest, WhatAPeerDoesWhileSyncingIsNoUserAction) {
  auto* edit = Placed<Edit>("Edit1");
  auto* box = Placed<CheckBox>("CheckBox1");
  loop.RunPending();
  int events = 0;
  edit->OnChange = Counter(events);
  box->OnClick = Counter(events);
  // Acts like a widget that answers a change made by code with input events of its own.
  frontEnd.whileSyncing = [&](Component&) {
    AsUser(*edit).Type("x");
    AsUser(*box).Click();
  };
  // Raises OnChange once by itself, which is the 1 expected below. The typing and the click come
  // later, during the sync, and must change neither the text nor the tick.
  edit->SetText("model");
  loop.RunPending();
  EXPECT_EQ(events, 1) << "only the model's own change";
  EXPECT_EQ(edit->Text(), "model");
  EXPECT_FALSE(box->Checked());
}

TEST_F(FrontEndTest, AnotherFrontEndGetsPeersForTheShownFormsAndTheOldOnesGo) {
  Placed<Edit>("Edit1");
  // This form is not shown, so neither front end makes a peer for it and the live peers are those
  // of Form1 and Edit1.
  app.Make<Form>("Hidden");
  loop.RunPending();
  EXPECT_EQ(frontEnd.livePeers, 2);
  RecordingFrontEnd next;
  // The switch takes effect at once, without a run of the loop: the old peers go and the new front
  // end makes its own.
  app.SetFrontEnd(&next);
  EXPECT_EQ(frontEnd.livePeers, 0);
  EXPECT_EQ(next.made, (std::vector<std::string>{"Form1", "Edit1"}));
  // This front end is local to the test and is destroyed before the application, so it has to be
  // detached here.
  app.SetFrontEnd(nullptr);
  EXPECT_EQ(next.livePeers, 0);
}

}  // namespace
}  // namespace forms::test
