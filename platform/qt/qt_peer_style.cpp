/*
 * Converts the model's text, colours, fonts and cursors into their Qt counterparts, and text back
 * again. Text passes through UTF-8 in both directions. Values without a counterpart fall back to a
 * default instead of failing, such as the window colour or the arrow cursor. Resolved font
 * families stay in a shared map that has no lock, so font conversions must not overlap on several
 * threads.
 */
#include "platform/qt/qt_peer_style.h"

#include <map>
#include <utility>

#include "platform/forms/control.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"

namespace qtview {
namespace {

// A colour with this bit set holds a system colour index in its low byte: 0x80000005 gives index
// 5, the Base role.
constexpr gfx::Color kSystemColorBit = static_cast<gfx::Color>(0x80000000);

// The palette role of a system colour, by its index.
QPalette::ColorRole SystemRole(int index) {
  static const std::map<int, QPalette::ColorRole> roles = {
      {5, QPalette::Base},           {8, QPalette::Text},          {13, QPalette::Highlight},
      {14, QPalette::HighlightedText}, {15, QPalette::Button},      {18, QPalette::ButtonText},
      {23, QPalette::ToolTipText},   {24, QPalette::ToolTipBase},  {17, QPalette::PlaceholderText},
  };
  const auto found = roles.find(index);
  return found == roles.end() ? QPalette::Window : found->second;
}

// Font families by the model's font name, resolved once each.
QString FamilyOf(const std::string& cp932Name) {
  static std::map<std::string, QString> families;
  const auto found = families.find(cp932Name);
  if (found != families.end()) return found->second;
  // A name that resolves to no file is passed to Qt as it stands, and that result is remembered
  // too, so the search is not repeated.
  const auto file = gfx::fonts::ResolveFontFile(cp932Name);
  QString family = file ? QString::fromStdString(file->family) : ToView(cp932Name);
  families.emplace(cp932Name, family);
  return family;
}

}  // namespace

QString ToView(const std::string& cp932) { return QString::fromStdString(text::ToUtf8(cp932)); }

std::string ToModel(const QString& text) { return text::FromUtf8(text.toStdString()); }

// Counts bytes, not characters: one kanji and one ASCII letter make 3.
int Cp932Length(const QString& text) { return static_cast<int>(ToModel(text).size()); }

QColor ToQColor(gfx::Color color, const QPalette& palette) {
  if (color & kSystemColorBit) return palette.color(SystemRole(color & 0xFF));
  return QColor(gfx::RedOf(color), gfx::GreenOf(color), gfx::BlueOf(color));
}

QFont ToQFont(const gfx::Font& font) {
  QFont shown(FamilyOf(font.Name));
  // Qt needs a point size above 0, so zero and negative sizes become 9.
  shown.setPointSize(font.Size > 0 ? font.Size : 9);
  shown.setBold(font.Style & gfx::fsBold);
  shown.setItalic(font.Style & gfx::fsItalic);
  shown.setUnderline(font.Style & gfx::fsUnderline);
  shown.setStrikeOut(font.Style & gfx::fsStrikeOut);
  return shown;
}

QCursor ToQCursor(int cursor) {
  static const std::map<int, Qt::CursorShape> shapes = {
      {forms::cursor::None, Qt::BlankCursor}, {forms::cursor::HandPoint, Qt::PointingHandCursor},
      {-2, Qt::ArrowCursor},     {-3, Qt::CrossCursor},      {-4, Qt::IBeamCursor},
      {-6, Qt::SizeBDiagCursor}, {-7, Qt::SizeVerCursor},    {-8, Qt::SizeFDiagCursor},
      {-9, Qt::SizeHorCursor},   {-11, Qt::WaitCursor},      {-22, Qt::SizeAllCursor},
  };
  const auto found = shapes.find(cursor);
  return found == shapes.end() ? QCursor(Qt::ArrowCursor) : QCursor(found->second);
}

}  // namespace qtview
