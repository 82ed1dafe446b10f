/*
 * Passes clipboard text between the program and Qt, converting with ToView on the way out and
 * ToModel on the way in.
 */
#include "platform/qt/qt_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_peer_style.h"

namespace qtview {

void QtClipboard::SetText(const std::string& cp932) {
  QGuiApplication::clipboard()->setText(ToView(cp932));
}

std::string QtClipboard::Text() { return ToModel(QGuiApplication::clipboard()->text()); }

void QtBeeper::Beep() { QApplication::beep(); }

}  // namespace qtview
