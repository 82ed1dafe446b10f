#pragma once
// The desktop's input method as the model's composition: a preedit with its
// caret and clauses, sent as composition events to a text control.
#include <QInputMethodEvent>
#include <QString>
#include <vector>

#include "platform/forms/standard_controls.h"

namespace qtview {

// A run of the preedit; target: the clause the input method marks as the
// one being converted.
struct PreeditClause {
  int start = 0, length = 0;  // UTF-16 units of the preedit
  bool target = false;
};

struct Preedit {
  QString text;
  int caret = 0;  // UTF-16 units of text
  std::vector<PreeditClause> clauses;  // cover text, in order
};

// The preedit an event shows; a run without a format of its own is a plain
// clause. A clause whose format sets a background or a text colour is the target.
Preedit PreeditOf(const QInputMethodEvent& event);

// Only hiragana, katakana and the long-vowel mark.
bool IsAllKana(const QString& text);

// Carries one text control's input-method events into the model: each
// event between a key-down and a key-up with forms::vk::Process, as the keys the
// input method takes; StartComposition when one begins, UpdateComposition
// with the preedit, CommitComposition with the result and the reading,
// EndComposition when the preedit empties. An input method here gives no
// reading, so the reading is the composition's last all-kana preedit before
// it turned into other characters. After Drop, the next event's commit
// belongs to the dropped composition.
class Composer {
public:
  explicit Composer(forms::TextControl& control) : control_(control) {}
  void Take(const QInputMethodEvent& event);
  // The model ended the composition: a preedit that shows goes, and the
  // commit that an input method may still send for it is not taken. False
  // when none was open.
  bool Drop();
  // The preedit to paint at the caret; empty when none shows.
  const Preedit& Shown() const { return preedit_; }

private:
  void Open();

  forms::TextControl& control_;
  bool open_ = false;
  bool dropped_ = false;
  QString reading_;
  Preedit preedit_;
};

}  // namespace qtview
