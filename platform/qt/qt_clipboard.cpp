#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text/cp932.h"

namespace qtview {

void QtClipboard::SetText(const std::string& cp932) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text::ToUtf8(cp932)));
}

std::string QtClipboard::Text() { return text::FromUtf8(QGuiApplication::clipboard()->text().toStdString()); }

}  // namespace qtview
