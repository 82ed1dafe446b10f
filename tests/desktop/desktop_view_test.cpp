// The whole program on the manual loop with the desktop view attached, on
// Qt's offscreen platform: what the view shows follows the model, and what a
// user does in the view reaches the model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTabBar>
#include <QTextCharFormat>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "external/renshu.h"
#include "platform/qt/qt_peer_style.h"
#include "preroll/temp_mae_9i.h"
#include "tests/desktop/desktop_fixture.h"
#include "test_folders.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::Q;
using hanaso_test::Sj;

// A preedit leaves the box's text and its OnChange alone; the commit then puts all three
// characters in as a single change. Enter after that hands the line to the display.
TEST_F(DesktopViewTest, ComposedTextGoesInOnCommitAndEnterPaintsTheLineOnTheDisplay) {
  forms::RichEdit& input = Input();
  int changes = 0;
  // The capture copies the handler already set before the assignment replaces it, and the new
  // handler calls it in turn. Without that, counting would switch off whatever the form does on a
  // change.
  input.OnChange = [&changes, handler = input.OnChange](forms::Component* sender) {
    ++changes;
    if (handler) handler(sender);
  };
  // Each preedit replaces the one before it, as an input method sends the whole composition at
  // every step and not just the character added.
  for (const char8_t* preedit : {u8"あ", u8"あい", u8"あいう"}) Preedit(input, Q(preedit));
  EXPECT_EQ(input.Text(), "");
  EXPECT_EQ(changes, 0) << "the preedit is no part of the text";

  Commit(input, Q(u8"あいう"));
  EXPECT_EQ(input.Text(), Sj(u8"あいう"));
  EXPECT_EQ(ShownLines(input), QStringList{Q(u8"あいう")});
  EXPECT_EQ(changes, 1);

  // The picture must be taken before Enter, as the last check only asks that Image1 differs from
  // it.
  const QImage before = Shown(*talk2e->Image1)->grab().toImage();
  PressKey(input, Qt::Key_Return, "\r");
  loop.Advance(3000);
  Settle();
  EXPECT_EQ(talk2e->Display->LastLine(), Sj(u8"あいう"));
  EXPECT_NE(Shown(*talk2e->Image1)->grab().toImage(), before) << "the scroll ticks repainted Image1";
}

// Four handlers write into one list, so the order between key and composition events is checked as
// well as their contents. Each step of the input method, the commit included, must come as key
// down, composition event, key up: four steps, twelve entries.
TEST_F(DesktopViewTest, TheInputMethodsStepsReachTheModelInTheWindowsOrder) {
  forms::RichEdit& input = Input();
  std::vector<std::string> steps;
  // Each recorder notes its step before it calls the handler it displaced, so steps that a handler
  // sets off would stand after the one that caused them.
  input.OnKeyDown = [&steps, handler = input.OnKeyDown](forms::Component* sender, uint16_t& key,
                                                        forms::ShiftState shift) {
    steps.push_back("down " + std::to_string(key));
    if (handler) handler(sender, key, shift);
  };
  input.OnKeyUp = [&steps, handler = input.OnKeyUp](forms::Component* sender, uint16_t& key, forms::ShiftState shift) {
    steps.push_back("up " + std::to_string(key));
    if (handler) handler(sender, key, shift);
  };
  input.OnCompositionUpdate = [&steps, handler = input.OnCompositionUpdate](forms::Component* sender,
                                                                          const std::string& preedit, int caret) {
    steps.push_back("update " + preedit + " " + std::to_string(caret));
    if (handler) handler(sender, preedit, caret);
  };
  input.OnCompositionCommit = [&steps, handler = input.OnCompositionCommit](
                                  forms::Component* sender, const std::string& result, const std::string& reading) {
    steps.push_back("commit " + result + " " + reading);
    if (handler) handler(sender, result, reading);
  };
  // The third preedit is the kanji form and cannot serve as a reading, so the commit must report 漢
  // with かん, kept from the second step.
  for (const char8_t* preedit : {u8"か", u8"かん", u8"漢"}) Preedit(input, Q(preedit));
  Commit(input, Q(u8"漢"));

  // The caret counts CP932 bytes, two for each of these characters: 2 after か, 4 after かん, and 2
  // again once the two kana have become one kanji.
  const std::vector<std::string> expected = {
      "down 229", "update " + Sj(u8"か") + " 2",   "up 229",
      "down 229", "update " + Sj(u8"かん") + " 4", "up 229",
      "down 229", "update " + Sj(u8"漢") + " 2",   "up 229",
      "down 229", "commit " + Sj(u8"漢") + " " + Sj(u8"かん"), "up 229",
  };
  EXPECT_EQ(steps, expected) << "the reading is the last preedit of kana alone";
  EXPECT_FALSE(input.Composing());
}

// A synced palette pane hides and shows itself when a sync datagram sets it.
TEST_F(DesktopViewTest, ASyncedPaneDropsThePreeditAndTheCommitTheInputMethodSendsForIt) {
  Fkakunin->Show();
  talk2e->CheckBox30->SetChecked(true);
  forms::RichEdit& pane = *Fkakunin->RichEdit2;
  pane.SetText("old");
  pane.SetFocus();
  Settle();
  // The pane has the focus before this picture is taken, so that the preedit is what makes the
  // next picture differ.
  const QImage plain = Shown(pane)->grab().toImage();
  Preedit(pane, Q(u8"かん"));
  ASSERT_NE(Shown(pane)->grab().toImage(), plain) << "the preedit shows";

  // The datagram carries the text the pane already holds. The picture can therefore be compared
  // with the plain one, and the preedit has to go even though the text stays the same.
  lan.Inject("192.168.1.21", 6717, kOwnIP, 6717, "2,old");
  Settle();
  EXPECT_FALSE(pane.Composing());
  EXPECT_EQ(Shown(pane)->grab().toImage(), plain) << "the preedit is gone";
  Commit(pane, Q(u8"漢"));
  EXPECT_EQ(pane.Text(), "old") << "the dropped composition's commit stays out";

  // Only the interrupted composition may be dropped, so a new one is tried. Position 3 is behind
  // the three bytes of "old", which is why 字 is expected at the end.
  pane.SetSelStart(3);
  Preedit(pane, Q(u8"じ"));
  Commit(pane, Q(u8"字"));
  EXPECT_EQ(pane.Text(), "old" + Sj(u8"字")) << "the next composition goes in";
}

// Characters CP932 cannot hold arrive as "?"; the box keeps what its limit
// (254 characters) allows, in whole characters.
TEST_F(DesktopViewTest, ACommitArrivesAsWholeCp932CharactersWithinTheBoxsLimit) {
  struct Case {
    std::string before;
    QString committed;
    std::string after;
  };
  // 150 kana, which are 300 bytes in CP932.
  QString kana300;
  std::string kana54;
  for (int i = 0; i < 150; ++i) kana300 += Q(u8"あ");
  for (int i = 0; i < 54; ++i) kana54 += Sj(u8"あ");
  // In the first case the emoji is two UTF-16 units in the QString, yet a single "?" is expected
  // for it. In the second, 200 letters leave room for 254 - 200 = 54 characters, so 54 of the 150
  // kana go in. The result is 200 + 108 = 308 bytes, so the limit counts characters and not bytes.
  const std::vector<Case> cases = {
      {"", Q(u8"顔😀です"), Sj(u8"顔?です")},
      {std::string(200, 'a'), kana300, std::string(200, 'a') + kana54},
  };
  for (const Case& c : cases) {
    forms::RichEdit& input = Input();
    forms::AsUser(input).Paste(c.before);
    Commit(input, c.committed);
    EXPECT_EQ(input.Text(), c.after) << c.committed.toStdString();
  }
}

// A rich edit paints the clause in the colour chosen through Button34, whatever background the
// input method asks for; a plain memo must not use that colour. The check counts pixels of exactly
// that colour in a picture of the view.
TEST_F(DesktopViewTest, TheClauseBeingConvertedIsPaintedInTheBackgroundChosenWithItsButton) {
  const QColor background(0, 160, 80);
  forms::RichEdit& input = Input();
  // The answer has to be queued before the click that asks for it. It holds the same red, green
  // and blue as background, which the pixels are compared with.
  dialogs.Answers = {"ok:" + std::to_string(gfx::RGB(0, 160, 80))};
  talk2e->Button34Click(talk2e->Button34);
  // Blue differs from the chosen green, so a view that merely took over the input method's format
  // would have no pixels to count.
  QTextCharFormat selected;
  selected.setBackground(Qt::blue);
  selected.setForeground(Qt::white);
  QTextCharFormat other;
  other.setFontUnderline(true);

  struct Case {
    const char* name;
    forms::CustomMemo* box;
    bool painted;
  };
  for (const Case& c : {Case{"rich edit", &input, true}, Case{"memo", &TestMemo(), false}}) {
    c.box->SetText("");
    c.box->SetFocus();
    Settle();
    // Start and length count UTF-16 units of the preedit: units 0 and 1, 漢字, are the clause being
    // converted, and units 2 and 3, 変換, are the rest.
    Preedit(*c.box, Q(u8"漢字変換"),
            {{QInputMethodEvent::TextFormat, 0, 2, selected}, {QInputMethodEvent::TextFormat, 2, 2, other}});
    EXPECT_TRUE(c.box->Composing()) << c.name;
    QWidget* shown = Shown(*c.box);
    const QImage shot = shown->grab().toImage();
    const QFontMetrics metrics(shown->font());
    // The text is taken to start 2 pixels in from the left and top edges, so the clause runs from
    // x = 2 for the width of its two kanji. Widget coordinates serve as pixel positions in the
    // picture, which needs a device pixel ratio of 1.
    const int clauseEnd = 2 + metrics.horizontalAdvance(Q(u8"漢字"));
    // Pixels of the first row in the colour, within the selected clause and
    // after it; the glyphs cover part of the clause.
    auto countIn = [&](int from, int to) {
      int count = 0;
      for (int x = from; x < to; ++x)
        for (int y = 2; y < 2 + metrics.height(); ++y) count += shot.pixelColor(x, y) == background;
      return count;
    };
    // A quarter of this area is enough, because glyphs and their blended edges do not have exactly
    // the chosen colour. A clause 32 pixels wide and 16 high has 512 pixels and needs more than
    // 128 of them in the colour.
    const int clauseArea = (clauseEnd - 2) * metrics.height();
    if (c.painted)
      EXPECT_GT(countIn(2, clauseEnd), clauseArea / 4) << c.name;
    else
      EXPECT_EQ(countIn(2, clauseEnd), 0) << c.name;
    EXPECT_EQ(countIn(clauseEnd, clauseEnd + metrics.horizontalAdvance(Q(u8"変換"))), 0) << c.name;
    // Ends the composition, so that the next box does not take the focus from one still composing.
    Commit(*c.box, Q(u8"漢字変換"));
  }
}

// A model change shows in the view, and then a user's action in the view
// reaches the model.
struct BothWays {
  const char* name;
  // The four steps run in this order, with the loop settled after each of the two actions.
  // actInView starts from the state setInModel left.
  std::function<void()> setInModel;
  std::function<bool()> viewShows;
  std::function<void()> actInView;
  std::function<bool()> modelHas;
};

TEST_F(DesktopViewTest, ModelAndViewAgreeBothWays) {
  talk2e->RadioButton18->SetChecked(true);  // the line-count field shows from the first level
  forms::CheckBox& box = *talk2e->CheckBox39;
  forms::Edit& edit = *talk2e->Edit92;
  forms::PageControl& pages = *talk2e->PageControl1;
  forms::ListBox& list = *talk2e->ListBox2;
  forms::UpDown& spin = *talk2e->UpDown1;
  forms::Edit& spinField = *talk2e->Edit6;
  QTabBar& tabs = *Shown(pages)->findChild<QTabBar*>();
  // Tabs are found by caption, so the lookup does not depend on tabs and pages being numbered
  // alike. The first tab with the caption wins, and a page without a tab gives -1.
  auto tabOf = [&](const forms::TabSheet& page) {
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.tabText(i) == qtview::ToView(page.Caption())) return i;
    return -1;
  };
  // Each action moves away from the state just set, so a view that passes nothing on fails: the
  // check box goes from on to off, the list from row 0 to row 1, the position from 5 to 6, the tab
  // from TabSheet6 to TabSheet7.
  const std::vector<BothWays> cases = {
      {"check box", [&] { box.SetChecked(true); }, [&] { return Shown<QCheckBox>(box)->isChecked(); },
       [&] { Shown<QCheckBox>(box)->click(); },
       [&] { return !box.Checked() && !Shown<QCheckBox>(box)->isChecked(); }},
      {"edit",
       [&] {
         edit.SetText("12");
         edit.SetFocus();
         // The caret goes behind the two characters, so the typed 3 makes 123 and not 312.
         edit.SetSelStart(2);
       },
       [&] { return ShownLines(edit) == QStringList{"12"}; }, [&] { PressKey(edit, Qt::Key_3, "3"); },
       [&] { return edit.Text() == "123" && ShownLines(edit) == QStringList{"123"}; }},
      {"list box",
       [&] {
         list.Show();
         list.Items().Assign({"a", "b"});
         list.SetItemIndex(0);
       },
       [&] { return Shown<QListWidget>(list)->count() == 2 && Shown<QListWidget>(list)->currentRow() == 0; },
       [&] { Shown<QListWidget>(list)->setCurrentRow(1); }, [&] { return list.ItemIndex() == 1; }},
      {"up-down arrow",
       [&] {
         // Position and field both start at 5, and one click must bring both to 6. The click goes
         // to the first tool button found, which has to be the one that counts up.
         spin.SetPosition(5);
         spinField.SetText("5");
       },
       [&] { return ShownLines(spinField) == QStringList{"5"}; },
       [&] { Shown(spin)->findChildren<QToolButton*>().front()->click(); },
       [&] { return spin.Position() == 6 && ShownLines(spinField) == QStringList{"6"}; }},
      {"page tab", [&] { pages.SetActivePage(talk2e->TabSheet6); },
       [&] { return tabs.currentIndex() == tabOf(*talk2e->TabSheet6) && Shown(*talk2e->TabSheet6)->isVisible(); },
       [&] { tabs.setCurrentIndex(tabOf(*talk2e->TabSheet7)); },
       [&] { return pages.ActivePage() == talk2e->TabSheet7; }},
  };
  for (const BothWays& c : cases) {
    c.setInModel();
    Settle();
    EXPECT_TRUE(c.viewShows()) << c.name;
    c.actInView();
    Settle();
    EXPECT_TRUE(c.modelHas()) << c.name;
  }
}

// One direction only: a change in the model and the question whether the view shows it, with no
// user action after it.
struct Shows {
  const char* name;
  std::function<void()> setInModel;
  std::function<bool()> viewShows;
};

// The view of a 100,000-line roll takes a keystroke as one changed line: the
// other lines keep the very strings they showed.
TEST_F(DesktopViewTest, AKeystrokeInALongRollChangesOnlyItsLineInTheView) {
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit1;
  roll.SetMaxLength(0);  // 800,000 characters, more than a roll takes from a typist
  std::string text;
  for (int n = 0; n < 100000; ++n) text += std::to_string(n) + Sj(u8"行目") + "\r\n";
  roll.SetText(text);
  Ftemp_mae_9i->Show();
  roll.SetFocus();
  // Positions count CP932 bytes: five digits and two characters of two bytes each make 9.
  roll.SetSelStart(roll.LineIndex(50000) + 9);  // after "50000行目"
  Settle();
  // QString copies share their data until one is written to. This list therefore holds on to the
  // strings the view showed, and isSharedWith below tells an untouched line from one built again
  // with equal text.
  const QStringList before = ShownLines(roll);
  ASSERT_EQ(before.size(), 100001) << "the empty line after the final line break shows too";
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  Send(roll, key);
  const QStringList after = ShownLines(roll);
  // Stops the test on a wrong count, since the indexes below could run past the end of the list.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[50000], Q(u8"50000行目a"));
  for (int line : {0, 49999, 50001, 99999}) EXPECT_TRUE(after[line].isSharedWith(before[line])) << line;

  roll.SetSelText("\r\n");
  Settle();
  const QStringList split = ShownLines(roll);
  ASSERT_EQ(split.size(), 100002);
  EXPECT_EQ(split[50000], Q(u8"50000行目a"));
  EXPECT_EQ(split[50001], "");
  EXPECT_TRUE(split[50002].isSharedWith(before[50001]));
}

TEST_F(DesktopViewTest, TheViewShowsWhatTheModelSets) {
  constexpr gfx::Color kHighlightColour = static_cast<gfx::Color>(0x8000000D);  // a system colour
  constexpr gfx::Color kHighlightTextColour = static_cast<gfx::Color>(0x8000000E);
  Ttalk2e& form = *talk2e;
  QWidget* window = Shown(form);
  forms::Label& label = *talk2e->Label67;
  forms::Button& button = *talk2e->Button12;
  forms::ProgressBar& bar = *F_renshu->ProgressBar1;
  F_renshu->Show();
  Settle();
  // Stops the test if the bar has no widget, since the progress cases use the pointer unchecked.
  ASSERT_NE(Shown<QProgressBar>(bar), nullptr);
  // The cases run in order on the same controls, and some build on earlier ones: "opaque again"
  // undoes the opacity, and position 900 is held at the maximum of 600 set just before. An alpha
  // of 51 out of 255 gives the opacity 0.2. Qt hides a window when its flags are set, so the two
  // flag cases also ask that it is visible. The colour key must leave a mask that is neither
  // missing nor the whole window.
  const std::vector<Shows> cases = {
      {"caption", [&] { form.SetCaption(Sj(u8"字幕")); }, [&] { return window->windowTitle() == Q(u8"字幕"); }},
      {"bounds", [&] { form.SetBounds(10, 20, 700, 500); },
       [&] { return window->geometry() == QRect(10, 20, 700, 500); }},
      {"no border", [&] { form.SetBorderStyle(forms::BorderStyle::None); },
       [&] { return window->windowFlags().testFlag(Qt::FramelessWindowHint) && window->isVisible(); }},
      {"stay on top", [&] { form.SetFormStyle(forms::FormStyle::StayOnTop); },
       [&] { return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && window->isVisible(); }},
      {"opacity", [&] { form.SetAlphaBlendValue(51), form.SetAlphaBlend(true); },
       [&] { return qFuzzyCompare(window->windowOpacity(), 0.2); }},
      {"opaque again", [&] { form.SetAlphaBlend(false); }, [&] { return qFuzzyCompare(window->windowOpacity(), 1.0); }},
      {"colour key", [&] { form.SetTransparentColorValue(form.RichEdit2->Color()), form.SetTransparentColor(true); },
       [&] { return !window->mask().isEmpty() && window->mask() != QRegion(window->rect()); }},
      {"no colour key", [&] { form.SetTransparentColor(false); }, [&] { return window->mask().isEmpty(); }},
      {"maximized", [&] { form.SetWindowState(forms::WindowState::Maximized); },
       [&] { return window->windowState().testFlag(Qt::WindowMaximized); }},
      {"label caption", [&] { label.SetCaption(Sj(u8"表示")); },
       [&] { return Shown<QLabel>(label)->text() == Q(u8"表示"); }},
      {"group box caption", [&] { talk2e->GroupBox74->SetCaption("G"); },
       [&] { return Shown<QGroupBox>(*talk2e->GroupBox74)->title() == "G"; }},
      // A label draws at the pixel height the model measures its caption in:
      // 20 points at 96 pixels an inch.
      {"font", [&] { label.SetFont({.Size = 20, .Color = gfx::kRed}); },
       [&] {
         // 20 points are 20 * 96 / 72 = 26.67 pixels, and the fraction is dropped.
         return Shown(label)->font().pixelSize() == 26 &&
                Shown(label)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
       }},
      {"colour", [&] { label.SetColor(gfx::RGB(10, 20, 30)); },
       [&] { return Shown(label)->palette().color(QPalette::Window) == QColor(10, 20, 30); }},
      // The system's text colour on it: the view keeps a colour its text reads on.
      {"system colour",
       [&] {
         label.SetFontColor(kHighlightTextColour);
         label.SetColor(kHighlightColour);
       },
       [&] {
         // The expected colour is read from the application's palette, as a system colour has no
         // fixed value to compare with.
         return Shown(label)->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Highlight);
       }},
      {"disabled", [&] { button.SetEnabled(false); }, [&] { return !Shown(button)->isEnabled(); }},
      {"hidden", [&] { button.Hide(); }, [&] { return Shown(button)->isHidden(); }},
      {"hint", [&] { button.SetHint(Sj(u8"送る")); }, [&] { return Shown(button)->toolTip() == Q(u8"送る"); }},
      {"hand cursor", [&] { button.SetCursor(forms::cursor::HandPoint); },
       [&] { return Shown(button)->cursor().shape() == Qt::PointingHandCursor; }},
      {"progress", [&] { bar.SetMax(600), bar.SetPosition(450); },
       [&] { return Shown<QProgressBar>(bar)->maximum() == 600 && Shown<QProgressBar>(bar)->value() == 450; }},
      {"progress past its end", [&] { bar.SetPosition(900); },
       [&] { return Shown<QProgressBar>(bar)->value() == 600; }},
  };
  for (const Shows& c : cases) {
    c.setInModel();
    Settle();
    EXPECT_TRUE(c.viewShows()) << c.name;
  }
}

TEST_F(DesktopViewTest, TheCloseButtonClosesTheMainWindowThroughTheModel) {
  QWidget* window = Shown(*talk2e);
  ASSERT_TRUE(window->isVisible());
  // The flag must be off to begin with, or finding it on afterwards would not prove that FormClose
  // ran.
  ASSERT_FALSE(talk2e->DisplayChangeMuted);
  QCloseEvent close;
  Send(*talk2e, close);
  EXPECT_TRUE(talk2e->DisplayChangeMuted) << "FormClose ran";
  EXPECT_FALSE(window->isVisible()) << "the model hid the window";
  EXPECT_TRUE(loop.QuitRequested());
  // The quit was asked for before the loop is entered, so Run() has to return by itself, with 0.
  EXPECT_EQ(loop.Run(), 0);
}

// A picture of the main window after a few captions, for a person to look at.
TEST_F(DesktopViewTest, ASnapshotOfTheMainWindowAfterAFewCaptionsIsWritten) {
  for (const char8_t* caption : {u8"こんにちは、字幕の表示です。", u8"二行目の字幕", u8"三行目：漢字とカナ"}) {
    lan.Inject("192.168.1.21", 6711, kOwnIP, 6711, Sj(caption));
    // Each caption gets 1000 on the manual loop before the next arrives, and another 3000 passes
    // before the picture, 6000 in all.
    loop.Advance(1000);
  }
  loop.Advance(3000);
  Settle();
  QWidget* window = Shown(*talk2e);
  // An empty variable counts as unset, so the build folder is used in both cases.
  const QString folder = qEnvironmentVariableIsEmpty("HANASO_SNAPSHOT_DIR") ? QString(HANASO_DESKTOP_BUILD_DIR)
                                                                              : qEnvironmentVariable("HANASO_SNAPSHOT_DIR");
  const QString path = QDir(folder).filePath("desktop_main_window.png");
  // Saving creates no folders: if the folder does not exist, save() returns false and the message
  // gives the path.
  ASSERT_TRUE(window->grab().toImage().save(path)) << path.toStdString();
  // Reading the file back shows that a picture of the full size was written, not just that save()
  // reported success.
  EXPECT_EQ(QImage(path).size(), window->size());
}

}  // namespace
