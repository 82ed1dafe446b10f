#pragma once
// A roll's lines as the rolls read them: their count and the caret's line.
#include <string>

#include "platform/forms/extended_controls.h"

struct CaretLine {
  int Caret = 0;
  int Line = 0;
  int Start = 0;  // the line's first character; the text's end past the last line
  std::string Text;
  int End() const { return Start + static_cast<int>(Text.size()); }
  int Offset() const { return Caret - Start; }
};

inline CaretLine CaretLineOf(const forms::RichEdit& roll) {
  CaretLine at;
  at.Caret = roll.SelStart();
  at.Line = roll.LineFromChar(at.Caret);
  at.Start = roll.LineIndex(at.Line);
  if (at.Start < 0) at.Start = static_cast<int>(roll.Text().size());
  if (at.Line < roll.Lines().Count()) at.Text = roll.Lines()[at.Line];
  return at;
}

// Lines as the roll counts them: the empty line after a final line break is none.
inline int RollLineCount(const forms::CustomMemo& roll) {
  const text::Strings& lines = roll.Lines();
  const int count = lines.Count();
  return count > 0 && lines[count - 1].empty() ? count - 1 : count;
}
