#pragma once
// The model's values as Qt shows them: CP932 text as QString, Windows
// colours (0x00BBGGRR, system colours with the top bit), fonts as the
// graphics layer resolves their names, cursor shapes.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "platform/graphics/types.h"

namespace qtview {

QString ToView(const std::string& cp932);
std::string ToModel(const QString& text);  // what CP932 cannot hold becomes "?"
// Bytes the text takes in CP932.
int Cp932Length(const QString& text);

QColor ToQColor(gfx::Color color, const QPalette& palette = {});
QFont ToQFont(const gfx::Font& font);
QCursor ToQCursor(int cursor);

}  // namespace qtview
