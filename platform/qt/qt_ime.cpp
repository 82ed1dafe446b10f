/*
 * Turns Qt's input-method events into composition calls on a text control. PreeditOf reads the
 * text, caret and clauses out of an event; Composer::Take sends a commit first and the new preedit
 * after it, then keeps that preedit for painting. Between events open_ tells whether a composition
 * is going, and reading_ holds the last kana until a commit or the end clears it.
 */
#include "platform/qt/qt_ime.h"

#include <QTextCharFormat>
#include <algorithm>

#include "platform/forms/as_user.h"
#include "platform/qt/qt_peer_style.h"

namespace qtview {
namespace {

// The iteration marks count as kana too; the middle dot and half-width katakana do not.
bool IsKana(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'\u3041' && u <= u'\u3096') || (u >= u'\u30A1' && u <= u'\u30FA') || u == u'\u30FC' ||
         u == u'\u309D' || u == u'\u309E' || u == u'\u30FD' || u == u'\u30FE';
}

// An underline alone marks no target.
bool MarksTarget(const QInputMethodEvent::Attribute& attribute) {
  const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
  return format.hasProperty(QTextFormat::BackgroundBrush) || format.hasProperty(QTextFormat::ForegroundBrush);
}

// The formatted runs in order, clipped to the text, with plain runs in the gaps.
std::vector<PreeditClause> ClausesOf(const QInputMethodEvent& event, int length) {
  std::vector<PreeditClause> formatted;
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type != QInputMethodEvent::TextFormat) continue;
    const int start = std::clamp(attribute.start, 0, length);
    // With a length of 5, a run starting at 3 and 4 long ends at 5, not 7.
    const int end = std::clamp(attribute.start + attribute.length, start, length);
    if (end > start) formatted.push_back({start, end - start, MarksTarget(attribute)});
  }
  std::sort(formatted.begin(), formatted.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
  std::vector<PreeditClause> clauses;
  int covered = 0;
  for (const PreeditClause& clause : formatted) {
    // A run that overlaps the one before is dropped whole, so clauses never overlap. For a length
    // of 6 and one run at 2 of length 2, the result is 0-2 plain, 2-4 formatted, 4-6 plain.
    if (clause.start < covered) continue;
    if (clause.start > covered) clauses.push_back({covered, clause.start - covered, false});
    clauses.push_back(clause);
    covered = clause.start + clause.length;
  }
  if (covered < length) clauses.push_back({covered, length - covered, false});
  return clauses;
}

}  // namespace

Preedit PreeditOf(const QInputMethodEvent& event) {
  Preedit preedit;
  preedit.text = event.preeditString();
  const int length = static_cast<int>(preedit.text.size());
  // Without a cursor attribute the caret stands at the end.
  preedit.caret = length;
  for (const QInputMethodEvent::Attribute& attribute : event.attributes())
    if (attribute.type == QInputMethodEvent::Cursor) preedit.caret = std::clamp(attribute.start, 0, length);
  preedit.clauses = ClausesOf(event, length);
  return preedit;
}

// all_of is true for an empty text, which would wipe the reading, hence the first test.
bool IsAllKana(const QString& text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsKana); }

void Composer::Open() {
  if (std::exchange(open_, true)) return;
  forms::AsUser(control_).StartComposition();
}

bool Composer::Drop() {
  if (!std::exchange(open_, false)) return false;
  dropped_ = true;
  reading_.clear();
  preedit_ = {};
  return true;
}

// An event that changes nothing (an empty preedit with no composition open)
// is no key of the input method.
void Composer::Take(const QInputMethodEvent& event) {
  forms::AsUser user(control_);
  // The exchange stands first so that the next event uses up dropped_ even when it carries no
  // commit.
  const bool commits = !std::exchange(dropped_, false) && !event.commitString().isEmpty();
  const Preedit shown = PreeditOf(event);
  // Decided once, before open_ changes below, so that each key-down gets its key-up.
  const bool key = commits || !shown.text.isEmpty() || open_;
  if (key) user.KeyDown(forms::vk::Process);
  if (commits) {
    // A commit may arrive with no preedit before it; the composition is then started here and
    // ended below in the same event.
    Open();
    user.CommitComposition(ToModel(event.commitString()), ToModel(reading_));
    reading_.clear();
  }
  preedit_ = shown;
  if (!preedit_.text.isEmpty()) {
    if (IsAllKana(preedit_.text)) reading_ = preedit_.text;
    Open();
    // The model counts the caret in CP932 bytes: behind two kana, 2 becomes 4.
    user.UpdateComposition(ToModel(preedit_.text), Cp932Length(preedit_.text.left(preedit_.caret)));
  } else if (std::exchange(open_, false)) {
    reading_.clear();
    user.EndComposition();
  }
  if (key) user.KeyUp(forms::vk::Process);
}

}  // namespace qtview
