// Every window as the desktop view shows it at its opening size: each widget
// stands at its control's bounds in the model, what each control shows (its
// caption, its text, its items) is whole, neither cut by its own bounds nor
// by its parent's or the window's, and no window needs a scroll bar on a
// full-HD screen. A window added later is checked without new code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <initializer_list>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "platform/forms/application.h"
#include "platform/forms/layout.h"
#include "slide_editor/slide_editer.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/desktop/form_pages.h"
#include "tests/support/layout_check.h"

namespace hanaso_test {
namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

std::string RectText(const QRect& rect) {
  return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + SizeText(rect.size());
}

// The room a caption is drawn in, inside a button, check box or radio button.
QRect CaptionArea(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QStyle::SubElement element = qobject_cast<const QPushButton*>(&button)  ? QStyle::SE_PushButtonContents
                                     : qobject_cast<const QCheckBox*>(&button) ? QStyle::SE_CheckBoxContents
                                                                                : QStyle::SE_RadioButtonContents;
  return button.style()->subElementRect(element, &option, &button);
}

// What a label's text takes: its lines' advance, and on one line the height
// its glyphs cover, which the label centres in its height.
QSize InkOf(const QLabel& label) {
  const QFontMetrics metrics = label.fontMetrics();
  const QSize lines = metrics.size(0, label.text());
  if (label.text().contains('\n')) return lines;
  return {lines.width(), metrics.tightBoundingRect(label.text()).height()};
}

// Where a group box draws its title.
QRect TitleArea(const QGroupBox& group) {
  QStyleOptionGroupBox option;
  option.initFrom(&group);
  option.text = group.title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = group.alignment();
  return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
}

// What the desktop view shows of every visible control of a window, checked
// against the room the control has there.
class ViewLayoutCheck {
public:
  explicit ViewLayoutCheck(const qtview::QtFrontEnd& view) : view_(view) {}

  std::vector<std::string> faults;

  void Window(const forms::Form& form) {
    for (const forms::Control* child : form.Controls()) Control(*child);
  }

private:
  void Control(const forms::Control& control) {
    QWidget* widget = view_.WidgetOf(control);
    // Hidden, on a page behind another, of no size (a store of values), or
    // put past the screen on purpose; a picture is a drawing surface.
    if (!widget || !widget->isVisible() || widget->size().isEmpty() || layout_check::OutOfSight(control) ||
        layout_check::IsPicture(control))
      return;
    StandsAtItsBounds(control, *widget);
    CutByItsParents(*widget);
    ShowsItsContent(control, *widget);
    // A folded panel shows its content once a user drags it open.
    if (forms::Layout::Folded(control)) return;
    if (forms::Layout::Scrolls(control))
      for (const QScrollBar* bar : widget->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->isVisible() && !FillsTheScreen(*widget->window(), bar->orientation()))
          Fault(*widget, "needs a scroll bar over its content of " +
                             SizeText({control.ContentWidth(), control.ContentHeight()}));
    for (const forms::Control* child : control.Controls()) Control(*child);
  }

  // The view applies the model's layout: a widget has the bounds the model
  // gave its control, within a parent scrolled to its start.
  void StandsAtItsBounds(const forms::Control& control, const QWidget& widget) {
    const QRect model(control.Left(), control.Top(), control.Width(), control.Height());
    if (widget.geometry() != model)
      Fault(widget, "stands at " + RectText(widget.geometry()) + " where the model has " + RectText(model));
  }

  // The part of the widget that lies within every widget around it, up to
  // the window, is the whole widget.
  void CutByItsParents(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QRect whole(widget.mapTo(window, QPoint(0, 0)), widget.size());
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
      const QRect room(up == window ? QPoint(0, 0) : up->mapTo(window, QPoint(0, 0)), up->size());
      if (!room.contains(whole)) {
        if (!ScrollsOnAFullScreen(*up, room, whole))
          Fault(widget, "is cut by " + Utf8(up->objectName()) + " (" + SizeText(up->size()) + ")");
        return;
      }
      if (up == window) return;
    }
  }

  // Scroll bars are for content that could not fit on the screen: in a
  // window as high (or wide) as the screen.
  static bool FillsTheScreen(const QWidget& window, Qt::Orientation across) {
    return across == Qt::Vertical ? window.height() >= forms::Screen().Height
                                  : window.width() >= forms::Screen().Width;
  }

  // Whether what cuts the widget is a container that scrolls to it, in a
  // window that already fills the screen that way.
  static bool ScrollsOnAFullScreen(const QWidget& container, const QRect& room, const QRect& whole) {
    const bool scrolls = !container.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly).isEmpty();
    const bool cutDown = whole.top() < room.top() || whole.bottom() > room.bottom();
    const bool cutAcross = whole.left() < room.left() || whole.right() > room.right();
    return scrolls && (!cutDown || FillsTheScreen(*container.window(), Qt::Vertical)) &&
           (!cutAcross || FillsTheScreen(*container.window(), Qt::Horizontal));
  }

  void ShowsItsContent(const forms::Control& control, const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
      if (!label->text().isEmpty()) Fits(widget, "its text", InkOf(*label), label->contentsRect());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
      if (!button->text().isEmpty()) Fits(widget, "its caption", button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
           CaptionArea(*button));
    } else if (auto* group = qobject_cast<const QGroupBox*>(&widget)) {
      if (!group->title().isEmpty() && !group->rect().contains(TitleArea(*group)))
        Fault(widget, "is narrower than its title");
      // A radio group's items are buttons of the view's own.
      if (dynamic_cast<const forms::RadioGroup*>(&control))
        for (const QAbstractButton* item : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
          CutByItsParents(*item);
          Fits(*item, "its item", item->fontMetrics().size(Qt::TextShowMnemonic, item->text()), CaptionArea(*item));
        }
    } else if (auto* text = dynamic_cast<const qtview::TextView*>(&widget); text && dynamic_cast<const forms::Edit*>(&control)) {
      // A one-line field shows the text it opens with whole.
      const QString line = text->Lines().isEmpty() ? QString() : text->Lines().front();
      if (line.isEmpty()) return;
      const QFontMetrics metrics = text->fontMetrics();
      const int margin = forms::kMemoTextMargin;
      Fits(widget, "its text", {metrics.horizontalAdvance(line) + 2 * margin, metrics.height() + margin},
           text->rect());
    }
  }

  void Fits(const QWidget& widget, const std::string& what, QSize needed, const QRect& room) {
    if (needed.width() > room.width() || needed.height() > room.height())
      Fault(widget, "cuts " + what + ": needs " + SizeText(needed) + ", has " + SizeText(room.size()));
  }

  void Fault(const QWidget& widget, const std::string& what) {
    std::string path = Utf8(widget.objectName());
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
      path = Utf8(up->objectName()) + "/" + path;
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    faults.push_back(path + " " + what + " (at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
                     SizeText(widget.size()) + ")");
  }

  const qtview::QtFrontEnd& view_;
};

class DesktopFormLayoutTest : public DesktopViewTest {
protected:
  // Shows the form as it opens, checks what the view shows and hides it again.
  void ExpectWholeOnScreen(forms::Form& form, const std::string& shown) {
    form.Show();
    Settle();
    ViewLayoutCheck check(view);
    check.Window(form);
    std::string list;
    for (const std::string& fault : check.faults) list += "\n  " + fault;
    EXPECT_TRUE(check.faults.empty()) << form.Name() << " " << shown << " at " << form.Width() << "x"
                                      << form.Height() << ":" << list;
    EXPECT_LE(form.Width(), forms::Screen().Width) << form.Name();
    EXPECT_LE(form.Height(), forms::Screen().Height) << form.Name();
    form.Hide();
    Settle();
  }
};

TEST_F(DesktopFormLayoutTest, EveryWindowShowsEveryControlWholeAtItsOpeningSize) {
  ASSERT_EQ(forms::Screen().Width, 1920);
  ASSERT_EQ(forms::Screen().Height, 1080);
  const std::vector<forms::Form*> forms = app->Forms();
  ASSERT_GT(forms.size(), 20u);
  for (forms::Form* form : forms) ExpectWholeOnScreen(*form, "as it opens");
}

// Every page a person can open, each brought to the front as a tab click would.
TEST_F(DesktopFormLayoutTest, EveryPageOfEveryWindowShowsEveryControlWhole) {
  for (forms::Form* form : app->Forms()) {
    std::vector<forms::PageControl*> pageControls;
    CollectPageControls(*form, pageControls);
    for (forms::PageControl* pages : pageControls) {
      forms::TabSheet* const first = pages->ActivePage();
      const PagesInFront enclosing = ShowEnclosingPages(*pages);
      for (forms::TabSheet* page : pages->Pages()) {
        if (!page->TabVisible()) continue;
        pages->SetActivePage(page);
        ExpectWholeOnScreen(*form, "with page " + page->Name());
      }
      pages->SetActivePage(first);
      RestorePages(enclosing);
    }
  }
}

// Groups that a window brings up on demand are whole too: the internet
// window's remote-operation and camera-request groups, shown by
// "IPアドレス操作".
TEST_F(DesktopFormLayoutTest, TheInternetWindowIsWholeWithItsGroupsShownOnDemand) {
  Fip_list->Button5Click(Fip_list->Button5);
  for (forms::GroupBox* group : {Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15}) group->Show();
  ExpectWholeOnScreen(*Fip_list, "with its operation groups");
  Fip_list->PageControl1->SetActivePage(Fip_list->TabSheet4);
  ExpectWholeOnScreen(*Fip_list, "with its operation groups, camera page");
}

// The bridge monitor's groups, as the management code shows them, beside the
// echo-back group, and the management group of the remote page.
TEST_F(DesktopFormLayoutTest, TheInternetWindowsMonitorAndRemotePagesAreWholeWithTheirGroupsShown) {
  Fip_list->Edit29->SetText(Sj(u8"雪月虎"));
  ASSERT_TRUE(Fip_list->BridgeMonitorReceiverGroup->Visible());
  for (forms::GroupBox* group : {Fip_list->GroupBox_echo, Fip_list->GroupBox53}) group->Show();
  for (forms::TabSheet* page : {Fip_list->TabSheet3, Fip_list->TabSheet6}) {
    Fip_list->PageControl1->SetActivePage(page);
    ExpectWholeOnScreen(*Fip_list, "with page " + page->Name());
  }
}

// The communication page as the reverse-C bridge keeper has it.
TEST_F(DesktopFormLayoutTest, TheInternetWindowIsWholeWithTheBridgeKeepersControlsShown) {
  for (forms::Control* shown : std::initializer_list<forms::Control*>{
           Fip_list->GroupBox5, Fip_list->GroupBox21, Fip_list->GroupBox15, Fip_list->GroupBox33, Fip_list->GroupBox55,
           Fip_list->GroupBox56, Fip_list->Button87})
    shown->Show();
  ExpectWholeOnScreen(*Fip_list, "of the reverse-C keeper");
}

// The team-input practice page with every practice control shown by its
// "全メニュー入り切り".
TEST_F(DesktopFormLayoutTest, TheExternalToolsPracticePageIsWholeWithEveryPracticeControlShown) {
  F_DLL_main->PageControl1->SetActivePage(F_DLL_main->TabSheet5);
  F_DLL_main->CheckBox36->SetChecked(true);
  ExpectWholeOnScreen(*F_DLL_main, "with every practice control");
}

// The slide editor's edit page in each of its two arrangements, pressed as a
// user would: without the timing controls the left column and the preview
// are wider and the timing group is out of view; with them the timing group
// stands beside the left column.
TEST_F(DesktopFormLayoutTest, TheSlideEditorsEditPageIsWholeInEitherArrangement) {
  TF_slide_editer& editor = *F_slide_editer;
  editor.Show();
  editor.PageControl1->SetActivePage(editor.TabSheet3);
  const auto arrange = [&](forms::Button& button) {
    forms::AsUser(button).Click();
    Settle();
    return std::pair{editor.GroupBox46->Width(), view.WidgetOf(*editor.FlowTimingGroup)->isVisible()};
  };
  const auto [previewWithout, timingShownWithout] = arrange(*editor.Button9);  // "時間なし配置"
  ExpectWholeOnScreen(editor, "without timing");
  editor.Show();
  const auto [previewWith, timingShownWith] = arrange(*editor.Button10);  // "時間あり配置"
  ExpectWholeOnScreen(editor, "with timing");
  EXPECT_GT(previewWithout, previewWith);
  EXPECT_FALSE(timingShownWithout);
  EXPECT_TRUE(timingShownWith);
}

}  // namespace
}  // namespace hanaso_test
