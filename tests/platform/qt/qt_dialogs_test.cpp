// The desktop's dialogs, each answered by a single-shot timer that acts on
// the modal dialog as a user would: the program's CP932 texts and names go
// on the screen as UTF-8 and come back as CP932.
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/text/cp932.h"
#include "tests/platform/qt/qt_application.h"

namespace {

using qttest::AnswerWhenShown;

// A u8 literal is made of char8_t in C++20; the cast passes the same bytes on as the char pointer
// used here.
QString Utf8(const char8_t* literal) { return QString::fromUtf8(reinterpret_cast<const char*>(literal)); }

// The type and buttons go into MessageDlg, shown and icon are what the box must have, and pressed
// is the button clicked, which must give result.
struct MessageCase {
  forms::MsgDlgType type;
  forms::MsgDlgButtons buttons;
  QMessageBox::StandardButtons shown;
  QMessageBox::Icon icon;
  QMessageBox::StandardButton pressed;
  int result;
};

TEST(DesktopViewDialogs, AMessageDialogShowsItsKindAndButtonsAndGivesTheChosenResult) {
  const MessageCase cases[] = {
      {forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Question, QMessageBox::No, forms::mrNo},
      {forms::MsgDlgType::Warning, forms::mbOK | forms::mbCancel, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Warning, QMessageBox::Cancel, forms::mrCancel},
      {forms::MsgDlgType::Error, forms::mbAbort | forms::mbRetry | forms::mbIgnore,
       QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Critical, QMessageBox::Retry,
       forms::mrRetry},
      {forms::MsgDlgType::Information, forms::mbOK, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok,
       forms::mrOk},
      {forms::MsgDlgType::Custom, forms::mbYes | forms::mbNo | forms::mbCancel,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoIcon, QMessageBox::Yes, forms::mrYes},
  };
  qtview::QtDialogs dialogs;
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pressed));
    QString text;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Has to be set up before MessageDlg, which blocks until the box closes; the timer fires in
    // the event loop that the box runs meanwhile. Capturing locals by reference works because they
    // outlive that call.
    AnswerWhenShown<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      shown = box.standardButtons();
      icon = box.icon();
      box.button(c.pressed)->click();
    });
    EXPECT_EQ(dialogs.MessageDlg(sj(u8"保存しますか？"), c.type, c.buttons), c.result);
    EXPECT_EQ(text, Utf8(u8"保存しますか？"));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(icon, c.icon);
  }
}

// A message is plain text: its "<" starts no markup.
TEST(DesktopViewDialogs, AMessageIsShownAsPlainTextWithOneButton) {
  qtview::QtDialogs dialogs;
  // Starts at a value the test does not accept, so the check below passes only if the box was seen
  // and is plain text.
  Qt::TextFormat format = Qt::RichText;
  QMessageBox::StandardButtons shown;
  AnswerWhenShown<QMessageBox>([&](QMessageBox& box) {
    format = box.textFormat();
    shown = box.standardButtons();
    box.button(QMessageBox::Ok)->click();
  });
  dialogs.ShowMessage(sj(u8"<b>表</b>"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, QMessageBox::Ok);
}

// Gives each test a folder of its own process, removed with its contents afterwards, and the same
// file name in two forms: CP932 as the program holds it, and QString as Qt shows it.
class DesktopViewFileDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("hanaso-qt-dialogs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // A name in the program's CP932 and the same name on the file system.
  std::string Cp932Name(const char8_t* name) const { return text::FromUtf8(folder_.string() + "/") + sj(name); }
  QString ShownName(const char8_t* name) const { return QString::fromStdString(folder_.string() + "/") + Utf8(name); }

  std::filesystem::path folder_;
  qtview::QtDialogs dialogs;
};

// "|" and ";" are split on the UTF-8 text: "表" ends in the byte of "\" and
// "ポ" (0x83 0x7C) in the byte of "|" in CP932.
TEST_F(DesktopViewFileDialogs, AnOpenDialogShowsTheFiltersAndGivesTheChosenNameInCp932) {
  // The file has to exist, since a dialog for opening does not accept the name of a missing one.
  std::ofstream(folder_ / std::filesystem::u8path(u8"字幕表.txt")) << "x";
  std::string fileName = Cp932Name(u8"字幕表.txt");
  QStringList filters, preselected;
  AnswerWhenShown<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    preselected = dialog.selectedFiles();
    // QFileDialog makes accept protected while QDialog has it public; being virtual, the call
    // through the base still runs QFileDialog's own.
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_TRUE(dialogs.OpenFile(sj(u8"開く"), sj(u8"テキストとポ|*.txt;*.log|全て|*.*"), fileName));
  // Titles and patterns alternate between the bars. The ";" between patterns becomes a space, and
  // "*.*" becomes "*".
  EXPECT_EQ(filters, (QStringList{Utf8(u8"テキストとポ (*.txt *.log)"), Utf8(u8"全て (*)")}));
  // The name passed in is selected when the dialog opens; the same variable then takes the result.
  EXPECT_EQ(preselected, QStringList{ShownName(u8"字幕表.txt")});
  EXPECT_EQ(fileName, Cp932Name(u8"字幕表.txt"));
}

TEST_F(DesktopViewFileDialogs, ASaveDialogGivesTheNameTypedAndACancelLeavesTheNameAlone) {
  std::string fileName = Cp932Name(u8"前.txt");
  AnswerWhenShown<QFileDialog>([&](QFileDialog& dialog) {
    // Stands for typing the name. No such file exists in the folder, so accepting raises no
    // question about overwriting.
    dialog.selectFile(ShownName(u8"保存先.txt"));
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_TRUE(dialogs.SaveFile(sj(u8"保存"), "", fileName));
  EXPECT_EQ(fileName, Cp932Name(u8"保存先.txt"));

  AnswerWhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(dialogs.SaveFile(sj(u8"保存"), "", fileName));
  // Still the name from the first dialog, as the cancelled one wrote nothing.
  EXPECT_EQ(fileName, Cp932Name(u8"保存先.txt"));
}

// The desktop speaks the program's language: Qt's own texts come in Japanese.
TEST_F(DesktopViewFileDialogs, AFileDialogsButtonsReadInJapanese) {
  std::string fileName = Cp932Name(u8"前.txt");
  QStringList buttons;
  AnswerWhenShown<QFileDialog>([&](QFileDialog& dialog) {
    // Read while the dialog is up, because its buttons count as visible only then. Buttons without
    // text, such as those with just an icon, are left out.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->text().isEmpty()) buttons << button->text();
    dialog.reject();
  });
  EXPECT_FALSE(dialogs.SaveFile(sj(u8"保存"), "", fileName));
  EXPECT_TRUE(buttons.contains(Utf8(u8"キャンセル"))) << buttons.join(QStringLiteral(", ")).toStdString();
  // Checked as well as the Japanese caption, so that a dialog with a mixture of both languages
  // fails.
  EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(QStringLiteral(", ")).toStdString();
}

// The model's colours are 0x00BBGGRR.
TEST(DesktopViewDialogs, AColourDialogStartsAtTheColourAndGivesTheChosenOne) {
  qtview::QtDialogs dialogs;
  // In the model this is 0x001E140A: blue 30 is 1E, green 20 is 14, red 10 is 0A. If red and blue
  // were exchanged on the way, the dialog would start at (30, 20, 10), so three different values
  // are needed here.
  gfx::Color color = gfx::RGB(10, 20, 30);
  QColor shown;
  AnswerWhenShown<QColorDialog>([&](QColorDialog& dialog) {
    shown = dialog.currentColor();
    dialog.setCurrentColor(QColor(200, 100, 50));
    dialog.accept();
  });
  ASSERT_TRUE(dialogs.ChooseColor(color));
  EXPECT_EQ(shown, QColor(10, 20, 30));
  EXPECT_EQ(color, gfx::RGB(200, 100, 50));

  AnswerWhenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(dialogs.ChooseColor(color));
  // The colour chosen in the first dialog survives the cancelled one.
  EXPECT_EQ(color, gfx::RGB(200, 100, 50));
}

// The dialog sets name, size and style; colour and escapement stay.
TEST(DesktopViewDialogs, AFontDialogStartsAtTheFontAndKeepsItsColour) {
  qtview::QtDialogs dialogs;
  gfx::Font font;
  font.Name = sj(u8"IPAゴシック");
  font.Size = 12;
  font.Style = gfx::fsUnderline;
  font.Color = gfx::kRed;
  font.Escapement = 900;
  QFont shown;
  QString family;
  AnswerWhenShown<QFontDialog>([&](QFontDialog& dialog) {
    shown = dialog.currentFont();
    // A copy of the font the dialog started with, so the family stays and just the size and the
    // two style flags change.
    QFont chosen = shown;
    chosen.setPointSize(20);
    chosen.setUnderline(false);
    chosen.setStrikeOut(true);
    dialog.setCurrentFont(chosen);
    // Read back from the dialog, because the family it holds depends on the fonts installed; the
    // result is compared with this and not with the name set above.
    family = dialog.currentFont().family();
    dialog.accept();
  });
  ASSERT_TRUE(dialogs.ChooseFont(font));
  EXPECT_EQ(shown.pointSize(), 12);
  EXPECT_TRUE(shown.underline());
  EXPECT_EQ(font.Name, text::FromUtf8(family.toStdString()));
  EXPECT_EQ(font.Size, 20);
  // Strike-out alone: the style is replaced by the dialog's and not added to the underline the
  // font had before.
  EXPECT_EQ(font.Style, static_cast<unsigned>(gfx::fsStrikeOut));
  EXPECT_EQ(font.Color, gfx::kRed);
  EXPECT_EQ(font.Escapement, 900);
}

// A character CP932 has not comes back as "?", the rest whole.
TEST(DesktopViewClipboard, TextGoesToTheDesktopAsUtf8AndComesBackAsCp932) {
  qtview::QtClipboard clipboard;
  clipboard.SetText(sj(u8"表示"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Utf8(u8"表示"));
  QGuiApplication::clipboard()->setText(Utf8(u8"字幕😀です"));
  // The emoji is two UTF-16 units in the QString but one character, and gives a single "?".
  EXPECT_EQ(clipboard.Text(), sj(u8"字幕") + "?" + sj(u8"です"));
}

// === Find and replace (qt_find_dialogs.cpp) ===
QDialog* ShownFindBox() {
  // Takes the first visible dialog among the top-level windows, so it relies on no other being
  // open. Null means none is shown, which is also how the test sees that the box has closed.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// The caption must match the whole text of the button; null when none does.
QAbstractButton* ButtonCaptioned(QWidget& box, const char8_t* caption) {
  for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
    if (button->text() == Utf8(caption)) return button;
  return nullptr;
}

TEST(DesktopViewDialogs, AReplaceDialogStaysOpenAndHandsItsTextsAndChoicesToTheModelWithEachButton) {
  qtview::QtDialogs dialogs;
  forms::ReplaceDialog model(nullptr, "ReplaceDialog1");
  model.FindText = sj(u8"表");
  model.Options = forms::frDown | forms::frMatchCase;
  std::vector<forms::FindOptions> raised;
  // Both handlers copy the options at the moment of the event, since the next button changes them
  // in the model.
  model.OnFind = [&](forms::Component*) { raised.push_back(model.Options); };
  model.OnReplace = [&](forms::Component*) { raised.push_back(model.Options); };
  // Returns with the box still open, so the test works on it directly and needs no timer to answer
  // it.
  dialogs.ShowFindDialog(model);
  QDialog* box = ShownFindBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isModal());
  // In the order the box created them: the text to find, then its replacement.
  const QList<QLineEdit*> fields = box->findChildren<QLineEdit*>();
  ASSERT_EQ(fields.size(), 2);
  EXPECT_EQ(fields[0]->text(), Utf8(u8"表"));
  fields[1]->setText(Utf8(u8"裏"));
  static_cast<QCheckBox*>(ButtonCaptioned(*box, u8"大文字と小文字を区別する"))->setChecked(false);
  // A click runs the connected slots before it returns, so the model has its event by the next
  // line.
  ButtonCaptioned(*box, u8"すべて置換")->click();
  ButtonCaptioned(*box, u8"次を検索")->click();
  EXPECT_EQ(model.ReplaceText, sj(u8"裏"));
  // Each event carries the flag of its own button: frReplaceAll is gone again by the second.
  // frMatchCase, set at the start, is missing from both because its box was unchecked, while
  // frDown stays.
  EXPECT_EQ(raised, (std::vector<forms::FindOptions>{forms::frDown | forms::frReplaceAll,
                                                      forms::frDown | forms::frFindNext}));
  EXPECT_TRUE(box->isVisible());
  dialogs.CloseFindDialog(model);
  EXPECT_EQ(ShownFindBox(), nullptr);
}

}  // namespace
