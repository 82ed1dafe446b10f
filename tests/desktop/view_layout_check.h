#pragma once
// What the desktop view shows of a window, checked as a person would look
// at it: each widget stands at its control's bounds in the model, what each
// control shows (its caption, its text, its items, its tabs) is whole,
// neither cut by its own bounds nor by its parent's or the window's, no
// window needs a scroll bar on a full-HD screen, and the window's frame,
// title bar included, is whole on its screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/standard_controls.h"
#include "platform/qt/qt_front_end.h"
#include "platform/qt/qt_peer_text_view.h"
#include "tests/support/layout_check.h"

namespace hanaso_test {
namespace view_check {

inline std::string Utf8(const QString& text) { return text.toStdString(); }

inline std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

inline std::string RectText(const QRect& rect) {
  return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + SizeText(rect.size());
}

// The room a caption is drawn in, inside a button, check box or radio button.
inline QRect CaptionArea(const QAbstractButton& button) {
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
inline QSize InkOf(const QLabel& label) {
  const QFontMetrics metrics = label.fontMetrics();
  const QSize lines = metrics.size(0, label.text());
  if (label.text().contains('\n')) return lines;
  return {lines.width(), metrics.tightBoundingRect(label.text()).height()};
}

// Where a group box draws its title.
inline QRect TitleArea(const QGroupBox& group) {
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
    // Hidden, on a page behind another, or put past the screen on purpose.
    if (!widget || !widget->isVisible() || layout_check::OutOfSight(control)) return;
    // Of no size, a control draws nothing: only one with nothing to show may be so.
    if (widget->size().isEmpty()) {
      if (const std::string fault = layout_check::AtNoSize(control); !fault.empty()) Fault(*widget, fault);
      return;
    }
    // A picture is a drawing surface.
    if (layout_check::IsPicture(control)) return;
    StandsAtItsBounds(control, *widget);
    CutByItsParents(*widget);
    ShowsItsContent(control, *widget);
    if (dynamic_cast<const forms::PageControl*>(&control)) TabsFit(*widget);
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
  // window as high (or wide) as the screen, its frame included.
  static bool FillsTheScreen(const QWidget& window, Qt::Orientation across) {
    const QRect outer = window.frameGeometry(), screen = window.screen()->availableGeometry();
    return across == Qt::Vertical ? outer.height() >= screen.height() : outer.width() >= screen.width();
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
      const QString line = text->Line(0);
      if (line.isEmpty()) return;
      const QFontMetrics metrics = text->fontMetrics();
      const int margin = forms::kMemoTextMargin;
      Fits(widget, "its text", {metrics.horizontalAdvance(line) + 2 * margin, metrics.height() + margin},
           text->rect());
    }
  }

  // Every tab shows whole in one row, without the arrows that scroll a row
  // too long for the page control.
  void TabsFit(const QWidget& pages) {
    const QTabBar* tabs = pages.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!tabs) return;
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
      if (arrow->isVisible()) return Fault(*tabs, "needs arrows to reach its tabs");
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i))
        Fits(*tabs, "the tab " + Utf8(tabs->tabText(i)),
             {tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) + padding, 1}, tabs->tabRect(i));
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

// The window as a person sees it, shown as it is: every control whole
// (ViewLayoutCheck), and its frame, title bar included, whole on its screen
// with its corner where the model placed the window.
inline void ExpectWholeAsShown(const qtview::QtFrontEnd& view, const forms::Form& form, const std::string& shown) {
  ViewLayoutCheck check(view);
  check.Window(form);
  std::string list;
  for (const std::string& fault : check.faults) list += "\n  " + fault;
  EXPECT_TRUE(check.faults.empty()) << form.Name() << " " << shown << " at " << form.Width() << "x" << form.Height()
                                    << ":" << list;
  const QWidget& window = *view.WidgetOf(form);
  const QRect frame = window.frameGeometry();
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(frame)) << form.Name() << " " << shown << ": its frame at " << RectText(frame)
                                      << " on a screen of " << RectText(screen);
  EXPECT_EQ(frame.topLeft(), QPoint(form.Left(), form.Top())) << form.Name() << " " << shown;
  EXPECT_EQ(window.size(), QSize(form.Width(), form.Height())) << form.Name() << " " << shown;
}

// The window where a person sees it: the whole screen it stands on, its
// frame drawn dark with its title, and its content at its place. What lies
// past the screen's edge is not in the picture.
inline QImage OnItsScreen(QWidget& window) {
  const QRect screen = window.screen()->geometry(), frame = window.frameGeometry(), client = window.geometry();
  QImage picture(screen.size(), QImage::Format_RGB32);
  picture.fill(QColor(0x3a, 0x6e, 0xa5));
  QPainter painter(&picture);
  painter.translate(-screen.topLeft());
  painter.fillRect(frame, QColor(0x30, 0x30, 0x30));
  painter.setPen(Qt::white);
  painter.drawText(QRect(frame.left() + 6, frame.top(), frame.width() - 12, client.top() - frame.top()),
                   Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  painter.drawImage(client.topLeft(), window.grab().toImage());
  return picture;
}

}  // namespace view_check
}  // namespace hanaso_test
