// Windows as a person first sees them on the screen: the widgets stand
// where the model's layout put them, and what each window is for shows.
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "peer_command/remote_op_rows.h"
#include "platform/forms/as_user.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/layout.h"
#include "platform/qt/qt_peer_style.h"
#include "preroll/temp_mae_9i.h"
#include "settings/settei_soushin.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/form_pages.h"
#include "tests/desktop/view_layout_check.h"

namespace hanaso_test {
namespace {

class DesktopWindowLayoutTest : public DesktopViewTest {
protected:
  // The widget's place in its window, where a person sees it.
  QRect InWindow(const forms::Control& control) const {
    QWidget* widget = Shown(control);
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
  }
  // Whether the widget shows, whole, within its window.
  bool WhollyShown(const forms::Control& control) const {
    QWidget* widget = Shown(control);
    return widget && widget->isVisible() && widget->window()->rect().contains(InWindow(control));
  }
};

TEST_F(DesktopWindowLayoutTest, ThePalettesFirstPageShowsItsSixPanesOneBelowTheOther) {
  Fkakunin->Show();
  Settle();
  const forms::RichEdit* panes[] = {Fkakunin->RichEdit1, Fkakunin->RichEdit2, Fkakunin->RichEdit3,
                                    Fkakunin->RichEdit4, Fkakunin->RichEdit5, Fkakunin->RichEdit6};
  int below = 0;
  for (const forms::RichEdit* pane : panes) {
    SCOPED_TRACE(pane->Name());
    ASSERT_TRUE(WhollyShown(*pane));
    const QRect place = InWindow(*pane);
    EXPECT_GE(place.height(), pane->Font().Height()) << "a pane holds a line";
    EXPECT_GE(place.top(), below) << "panes do not overlap";
    EXPECT_EQ(place.width(), Shown(*Fkakunin)->width());
    below = place.bottom() + 1;
  }
}

TEST_F(DesktopWindowLayoutTest, TheMessageWindowOpensWithItsButtonsAndSeveralLinesOfItsLog) {
  F_msg_box->Show();
  Settle();
  for (const forms::Control* control : F_msg_box->Panel1->Controls()) {
    SCOPED_TRACE(control->Name());
    EXPECT_TRUE(WhollyShown(*control));
    EXPECT_GE(Shown(*control)->height(), Shown(*control)->fontMetrics().height());
  }
  const QRect log = InWindow(*F_msg_box->RichEdit1);
  EXPECT_TRUE(WhollyShown(*F_msg_box->RichEdit1));
  EXPECT_GE(log.top(), InWindow(*F_msg_box->Panel1).bottom()) << "the log starts below the buttons";
  EXPECT_GE(log.height(), 5 * F_msg_box->RichEdit1->Font().Height()) << "several lines show";
}

// A notice that pops the window up shows itself: the log is scrolled to
// its end, however long it is.
TEST_F(DesktopWindowLayoutTest, TheMessageWindowPopsUpScrolledToTheNewestEntry) {
  F_msg_box->Show();
  Settle();
  F_msg_box->Hide();
  for (int i = 0; i < 60; ++i) AddBareLogLine("line " + std::to_string(i));
  talk2e->CheckBox_9s_23->SetChecked(true);
  talk2e->PostMessageLog(Sj(u8"最新の知らせ"));
  Settle();
  ASSERT_TRUE(F_msg_box->Visible());
  auto* log = Shown<qtview::TextView>(*F_msg_box->RichEdit1);
  ASSERT_TRUE(log && log->isVisible());
  const int lastLine = log->LineCount() - 1;
  ASSERT_EQ(log->Line(lastLine), Q(u8"最新の知らせ"));
  EXPECT_EQ(log->PointAt(QPoint(4, log->height() - 8)).line, lastLine) << "the newest entry shows at the bottom";
}

TEST_F(DesktopWindowLayoutTest, TheDisplayAndTheInputPanelShareTheFirstPageAtTheOpeningSize) {
  const QSize opened = Shown(*talk2e)->size();
  ASSERT_TRUE(opened.width() >= 640 && opened.height() >= 480) << "at least the designed size";
  const QRect display = InWindow(*talk2e->Panel6);
  const QRect input = InWindow(*talk2e->Panel1);
  EXPECT_TRUE(WhollyShown(*talk2e->Panel6));
  EXPECT_TRUE(WhollyShown(*talk2e->Panel1));
  EXPECT_EQ(input.top(), display.bottom() + 1) << "the input panel lies right below the display";
  EXPECT_GE(display.height(), talk2e->Scroll.VisibleLines * talk2e->Scroll.LinePitch) << "the newest row is whole";
  EXPECT_TRUE(WhollyShown(*talk2e->RichEdit1));
}

// Page "ﾊﾟｰﾄﾅ": each member's "なってよ！" stands on that member's row, right
// of its address.
TEST_F(DesktopWindowLayoutTest, EachPartnerRequestStandsOnItsMembersRow) {
  talk2e->PageControl1->SetActivePage(talk2e->partner);
  Settle();
  for (size_t k = 0; k < talk2e->Members.size(); ++k) {
    SCOPED_TRACE(k + 1);
    ASSERT_TRUE(WhollyShown(*talk2e->PartnerRequestButtons[k]));
    const QRect address = InWindow(*talk2e->Members[k].Address);
    const QRect request = InWindow(*talk2e->PartnerRequestButtons[k]);
    EXPECT_TRUE(request.top() <= address.bottom() && address.top() <= request.bottom()) << "on the member's row";
    EXPECT_GT(request.left(), address.right());
    if (k > 0) EXPECT_GT(address.top(), InWindow(*talk2e->Members[k - 1].Address).bottom()) << "a row below the last";
  }
}

// No page of the main window shows an empty box or a label alone: a group
// the levels name without content, or a label without text, shows nothing;
// the groups hold what they are named for and each label stands by what it
// speaks of.
TEST_F(DesktopWindowLayoutTest, TheMainWindowsGroupsHoldWhatTheyAreNamedForAndItsLabelsStandByTheirs) {
  const auto named = [](const char* name) -> const forms::Control& {
    return dynamic_cast<const forms::Control&>(*talk2e->FindComponent(name));
  };
  const std::pair<const char*, const forms::Control*> held[] = {
      {"GroupBox41", talk2e->CheckBox46},  {"GroupBox62", talk2e->Button15}, {"GroupBox86", talk2e->CheckBox81},
      {"GroupBox26", talk2e->ComboBox2},   {"GroupBox13", talk2e->RadioButton4}, {"GroupBox35", talk2e->CheckBox34},
      {"GroupBox25", &named("CheckBox38")}};
  for (const auto& [group, control] : held) EXPECT_EQ(control->Parent(), &named(group)) << group;
  // Each label beside the control it names, on its row.
  const std::pair<const char*, const forms::Control*> beside[] = {
      {"Label118", talk2e->Edit20}, {"Label86", talk2e->CheckBox6}, {"Label68", talk2e->CheckBox31}};
  for (const auto& [label, control] : beside) {
    SCOPED_TRACE(label);
    const forms::Control& text = named(label);
    // Its page chosen as a person does, from the first page, which lets the
    // window fit the page.
    for (forms::Control* up = text.Parent(); up; up = up->Parent())
      if (auto* sheet = dynamic_cast<forms::TabSheet*>(up)) {
        forms::AsUser(*sheet->PageControl()).ChoosePage(*sheet->PageControl()->Pages().front());
        forms::AsUser(*sheet->PageControl()).ChoosePage(*sheet);
      }
    Settle();
    ASSERT_TRUE(WhollyShown(text));
    const QRect at = InWindow(text), by = InWindow(*control);
    EXPECT_TRUE(at.top() <= by.bottom() && by.top() <= at.bottom()) << "on the row of " << control->Name();
    EXPECT_LE(std::min(std::abs(at.left() - by.right()), std::abs(by.left() - at.right())), 2 * forms::Layout::kSpacing)
        << "right beside " << control->Name();
  }
  for (forms::TabSheet* page : talk2e->PageControl1->Pages()) {
    talk2e->PageControl1->SetActivePage(page);
    Settle();
    std::vector<const QWidget*> shown{Shown(*page)};
    for (size_t i = 0; i < shown.size(); ++i)
      for (const QObject* child : shown[i]->children())
        if (auto* widget = qobject_cast<const QWidget*>(child); widget && widget->isVisible()) shown.push_back(widget);
    for (const QWidget* widget : shown) {
      if (widget->size().isEmpty()) continue;
      if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        const auto inside = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(std::any_of(inside.begin(), inside.end(), [](const QWidget* w) {
          return w->isVisible() && !w->size().isEmpty();
        })) << page->Name() << ": an empty box " << widget->objectName().toStdString();
      }
      if (auto* label = qobject_cast<const QLabel*>(widget))
        EXPECT_FALSE(label->text().trimmed().isEmpty()) << page->Name() << ": a blank label " << widget->objectName().toStdString();
    }
  }
}

// "設定送信Ｗ" opens the settings-send window as wide as the main window: its
// pages fill it from its top edge, and each colour value, a decimal number,
// stands right beside the button that chooses it.
TEST_F(DesktopWindowLayoutTest, TheSettingsSendWindowsPagesFillItAndEachColourStandsByItsButton) {
  talk2e->SetWidth(1200);
  forms::AsUser(*talk2e->Button_9s_11).Click();
  Settle();
  ASSERT_TRUE(WhollyShown(*Fsettei_soushin->PageControl1));
  EXPECT_TRUE(InWindow(*Fsettei_soushin->PageControl1) == Shown(*Fsettei_soushin)->rect()) << "no band around the pages";
  TFsettei_soushin& f = *Fsettei_soushin;
  const std::pair<const forms::Button*, const forms::Label*> colours[] = {
      {f.Button1, f.Label21}, {f.Button3, f.Label15}, {f.Button4, f.Label16}, {f.Button8, f.Label23}};
  for (const auto& [button, label] : colours) {
    SCOPED_TRACE(label->Name());
    ASSERT_EQ(label->Parent(), button->Parent());
    const int gap = label->Left() - (button->Left() + button->Width());
    EXPECT_TRUE(gap >= 0 && gap <= forms::Layout::kSpacing) << "right of its button, " << gap << " pixels away";
    EXPECT_LT(label->Top(), button->Top() + button->Height()) << "on its row";
    EXPECT_GT(label->Top() + label->Height(), button->Top()) << "on its row";
  }
}

// The numbers a window sends for the partner's main window and contact window
// each say what they are: a label stands right before every field, on its row.
TEST_F(DesktopWindowLayoutTest, TheSettingsSendWindowsGeometryFieldsAreEachNamedByALabel) {
  TFsettei_soushin& f = *Fsettei_soushin;
  const auto labelBefore = [](const forms::Edit& field) -> const forms::Label* {
    for (const forms::Control* c : field.Parent()->Controls())
      if (auto* label = dynamic_cast<const forms::Label*>(c);
          label && label->Visible() && field.Left() - (label->Left() + label->Width()) >= 0 &&
          field.Left() - (label->Left() + label->Width()) <= forms::Layout::kSpacing &&
          label->Top() < field.Top() + field.Height() && label->Top() + label->Height() > field.Top())
        return label;
    return nullptr;
  };
  for (const forms::Edit* field : {f.Edit5, f.Edit6, f.Edit10, f.Edit11, f.Edit23, f.Edit24, f.Edit25, f.Edit26,
                                   f.Edit27, f.Edit28, f.Edit29}) {
    const forms::Label* label = labelBefore(*field);
    EXPECT_TRUE(label && !label->Caption().empty()) << field->Name();
  }
}

// Page "表示3", its tab clicked: the group "受信を知らせる（チャット時）" holds
// its tick box, whole.
TEST_F(DesktopWindowLayoutTest, TheReceptionNoticeGroupOfPageDisplay3HoldsItsTickBox) {
  QTabBar& tabs = *Shown(*talk2e->PageControl1)->findChild<QTabBar*>();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.tabText(i) == qtview::ToView(talk2e->TabSheet10->Caption())) tabs.setCurrentIndex(i);
  Settle();
  auto& group = dynamic_cast<forms::GroupBox&>(*talk2e->FindComponent("GroupBox50"));
  ASSERT_EQ(group.Parent(), talk2e->TabSheet10);
  EXPECT_EQ(talk2e->CheckBox69->Parent(), &group);
  EXPECT_TRUE(WhollyShown(*talk2e->CheckBox69));
  EXPECT_TRUE(InWindow(group).contains(InWindow(*talk2e->CheckBox69)));
}

// The internet window's "いろいろいな遠隔操作①": each heading stands above
// the rows it names, alone on its line, and the rows stand side by side, so
// that the group is wider than tall rather than a column down the window.
TEST_F(DesktopWindowLayoutTest, TheRemoteOptionHeadingsStandAboveTheirRowsSideBySide) {
  Fip_list->Show();
  Settle();
  ASSERT_TRUE(WhollyShown(*Fip_list->GroupBox39));
  const auto named = [](const std::string& name) -> const forms::Control& {
    return dynamic_cast<const forms::Control&>(*Fip_list->FindComponent(name));
  };
  std::vector<QRect> headings;
  for (const remote_op::OptionRow& row : remote_op::OptionRows())
    if (row.Section) headings.push_back(InWindow(named(std::string("Label_") + row.BoxName)));
  ASSERT_EQ(headings.size(), 3u);
  size_t section = 0;
  for (const remote_op::OptionRow& row : remote_op::OptionRows()) {
    SCOPED_TRACE(row.BoxName);
    if (row.Section && &row != &remote_op::OptionRows().front()) ++section;
    const QRect rowGroup = InWindow(named(std::string("GroupBox_") + row.BoxName));
    EXPECT_GT(rowGroup.top(), headings[section].bottom()) << "below its heading";
    for (const QRect& heading : headings)
      EXPECT_TRUE(rowGroup.bottom() < heading.top() || rowGroup.top() > heading.bottom()) << "beside a heading";
  }
  const QRect group = InWindow(*Fip_list->GroupBox39);
  EXPECT_GT(group.width(), group.height());
}

// The template pre-roll window: each page above the rolls shows with an
// empty band below it smaller than the roll the window is for.
TEST_F(DesktopWindowLayoutTest, TheTemplatePreRollsPagesLeaveNoBandTallerThanItsRoll) {
  TFtemp_mae_9i& window = *Ftemp_mae_9i;
  window.Show();
  Settle();
  const int roll = InWindow(*window.RichEdit1).height();
  for (forms::TabSheet* page : window.PageControl1->Pages()) {
    if (!page->TabVisible()) continue;
    window.PageControl1->SetActivePage(page);
    Settle();
    const int band = page->Height() - page->ContentHeight();
    EXPECT_LT(band, roll) << page->Name() << " is " << page->Height() << " high for content of "
                          << page->ContentHeight();
  }
}

// The program starts at the beginner's level it chooses itself, its main
// window on the screen at the size that level needs.
class DesktopLevelsTest : public DesktopViewTest {
protected:
  DesktopLevelsTest() : DesktopViewTest(false) {}
};

// "上級者用（全機能）" chosen while the main window shows: the window grows,
// within the screen, to what it now shows: every tab in one row, every page
// whole without a scroll bar.
TEST_F(DesktopLevelsTest, ChoosingEveryFunctionLetsTheShownMainWindowFitWhatItNowShows) {
  ASSERT_TRUE(talk2e->RadioButton14->Checked());
  const int tabsBefore = static_cast<int>(std::count_if(talk2e->PageControl1->Pages().begin(),
                                                        talk2e->PageControl1->Pages().end(),
                                                        [](const forms::TabSheet* page) { return page->TabVisible(); }));
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet4);
  Settle();
  forms::AsUser(*talk2e->RadioButton18).Click();
  Settle();
  const std::vector<forms::TabSheet*>& pages = talk2e->PageControl1->Pages();
  ASSERT_GT(std::count_if(pages.begin(), pages.end(), [](const forms::TabSheet* page) { return page->TabVisible(); }),
            tabsBefore);
  for (forms::TabSheet* page : pages) {
    if (!page->TabVisible()) continue;
    talk2e->PageControl1->SetActivePage(page);
    Settle();
    view_check::ExpectWholeAsShown(view, *talk2e, "with every function, page " + page->Name());
  }
}

}  // namespace
}  // namespace hanaso_test
