#include "base/punch_status_table.h"

#include "platform/text/cp932.h"

namespace {

struct Column {
  const char8_t* name;
  const char8_t* answer;
};
// In the order of the table's columns: display, monitor, eight-person monitor,
// undo, contact, search answers, search requests, partner, leave, inquiry,
// echo-back.
constexpr std::array<Column, PunchStatusTable::kColumns> kColumnMarks = {{
    {u8"表示部", u8"①"}, {u8"モニタ", u8"②"}, {u8"８人", u8"③"}, {u8"Undo", u8"④"},
    {u8"連絡窓", u8"⑤"}, {u8"Ｍ探索", u8"⑥"}, {u8"BC探索", u8"⑦"}, {u8"Ｐ通信", u8"⑧"},
    {u8"離脱", u8"⑨"}, {u8"IP遠隔", u8"⑩"}, {u8"エコー", u8"⑪"},
}};

std::string Mark(const char8_t* mark, int column) { return sj(mark) + sj(kColumnMarks[column].name); }

}  // namespace

void PunchStatusTable::Init() {
  for (auto& row : cells_)
    for (int column = 0; column < kColumns; ++column) row[column] = Mark(u8"●", column);
}

void PunchStatusTable::MarkProbe(int row, int column) {
  std::string& cell = cells_[row][column];
  if (cell == Mark(u8"●", column)) cell = Mark(u8"▲", column);
}

void PunchStatusTable::MarkAnswer(int row, int column) {
  cells_[row][column] = Mark(kColumnMarks[column].answer, column);
}
