#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <cmath>

#include "platform/qt/qt_peer_style.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace qtview {

bool InstallJapaneseTexts() {
  static QTranslator texts;
  if (!texts.isEmpty()) return true;
  if (!texts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  return QCoreApplication::installTranslator(&texts);
}

namespace {

struct ButtonOnScreen {
  forms::MsgDlgButton button;
  QMessageBox::StandardButton shown;
  forms::ModalResult result;
};

constexpr std::array<ButtonOnScreen, 7> kButtons{{
    {forms::mbYes, QMessageBox::Yes, forms::mrYes},
    {forms::mbNo, QMessageBox::No, forms::mrNo},
    {forms::mbOK, QMessageBox::Ok, forms::mrOk},
    {forms::mbCancel, QMessageBox::Cancel, forms::mrCancel},
    {forms::mbAbort, QMessageBox::Abort, forms::mrAbort},
    {forms::mbRetry, QMessageBox::Retry, forms::mrRetry},
    {forms::mbIgnore, QMessageBox::Ignore, forms::mrIgnore},
}};

QMessageBox::StandardButtons ShownButtons(forms::MsgDlgButtons buttons) {
  QMessageBox::StandardButtons shown;
  for (const ButtonOnScreen& b : kButtons)
    if (buttons & b.button) shown |= b.shown;
  return shown;
}

int ResultOf(int chosen) {
  for (const ButtonOnScreen& b : kButtons)
    if (chosen == b.shown) return b.result;
  return forms::mrNone;
}

QMessageBox::Icon IconOf(forms::MsgDlgType type) {
  switch (type) {
    case forms::MsgDlgType::Warning: return QMessageBox::Warning;
    case forms::MsgDlgType::Error: return QMessageBox::Critical;
    case forms::MsgDlgType::Information: return QMessageBox::Information;
    case forms::MsgDlgType::Confirmation: return QMessageBox::Question;
    case forms::MsgDlgType::Custom: break;
  }
  return QMessageBox::NoIcon;
}

// A typed dialog is titled by its kind; an untyped one by the application.
QString TitleOf(forms::MsgDlgType type) {
  switch (type) {
    case forms::MsgDlgType::Warning: return QStringLiteral("Warning");
    case forms::MsgDlgType::Error: return QStringLiteral("Error");
    case forms::MsgDlgType::Information: return QStringLiteral("Information");
    case forms::MsgDlgType::Confirmation: return QStringLiteral("Confirm");
    case forms::MsgDlgType::Custom: break;
  }
  return QApplication::applicationDisplayName();
}

int ShowBox(const std::string& text, forms::MsgDlgType type, QMessageBox::StandardButtons buttons) {
  QMessageBox box(IconOf(type), TitleOf(type), ToView(text), buttons, QApplication::activeWindow());
  // Messages are plain text: a "<" in a caption line is no markup.
  box.setTextFormat(Qt::PlainText);
  return box.exec();
}

// "Text|*.txt;*.log|All|*.*" (description and patterns, alternating) becomes
// "Text (*.txt *.log)" and "All (*)": Qt's "*.*" wants a dot in the name.
// The split is made on the UTF-8 text, where no byte of a Japanese character
// can look like "|" or ";" as a CP932 trail byte can.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToView(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

// File names are CP932 in the program, as the file system's names are
// converted at its boundary.
bool AskFileName(QFileDialog::AcceptMode mode, const std::string& title, const std::string& filter,
                 std::string& fileName) {
  QFileDialog dialog(QApplication::activeWindow(), ToView(title));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = NameFilters(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(text::ToSystemPath(fileName)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = ToModel(dialog.selectedFiles().first());
  return true;
}

// The dialog starts on the model's own face name, not the one it resolves to,
// so that confirming it unchanged keeps the name.
QFont ShownFont(const gfx::Font& font) {
  QFont shown = ToQFont(font);
  shown.setFamily(ToView(font.Name));
  return shown;
}

// The colour and the escapement are not the dialog's: they stay.
void TakeFont(const QFont& chosen, gfx::Font& font) {
  font.Name = ToModel(chosen.family());
  if (chosen.pointSizeF() > 0) font.Size = static_cast<int>(std::lround(chosen.pointSizeF()));
  font.Style = (chosen.bold() ? gfx::fsBold : gfx::fsNone) | (chosen.italic() ? gfx::fsItalic : gfx::fsNone) |
               (chosen.underline() ? gfx::fsUnderline : gfx::fsNone) |
               (chosen.strikeOut() ? gfx::fsStrikeOut : gfx::fsNone);
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text) {
  ShowBox(text, forms::MsgDlgType::Custom, QMessageBox::Ok);
}

int QtDialogs::MessageDlg(const std::string& text, forms::MsgDlgType type, forms::MsgDlgButtons buttons) {
  return ResultOf(ShowBox(text, type, ShownButtons(buttons)));
}

bool QtDialogs::OpenFile(const std::string& title, const std::string& filter, std::string& fileName) {
  return AskFileName(QFileDialog::AcceptOpen, title, filter, fileName);
}

bool QtDialogs::SaveFile(const std::string& title, const std::string& filter, std::string& fileName) {
  return AskFileName(QFileDialog::AcceptSave, title, filter, fileName);
}

bool QtDialogs::ChooseFont(gfx::Font& font) {
  bool confirmed = false;
  const QFont chosen = QFontDialog::getFont(&confirmed, ShownFont(font), QApplication::activeWindow());
  if (confirmed) TakeFont(chosen, font);
  return confirmed;
}

bool QtDialogs::ChooseColor(gfx::Color& color) {
  const QColor shown(gfx::RedOf(color), gfx::GreenOf(color), gfx::BlueOf(color));
  const QColor chosen = QColorDialog::getColor(shown, QApplication::activeWindow());
  if (!chosen.isValid()) return false;
  color = gfx::RGB(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

}  // namespace qtview
