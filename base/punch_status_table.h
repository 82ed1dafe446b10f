#pragma once
// Which reachability probes and answers arrived from each member, per channel.
#include <array>
#include <string>

class PunchStatusTable {
public:
  static constexpr int kColumns = 11;
  // The inquiry port's column: its probes arrive there from any window.
  static constexpr int kInquiryColumn = 9;
  static constexpr int kEchoColumn = 10;
  PunchStatusTable() { Init(); }

  // Every cell back to its column's initial mark ("●" and the column name).
  void Init();
  // A probe from member row 0 to 7 on a column: the initial mark becomes the
  // probe mark; an answer mark is never lowered.
  void MarkProbe(int row, int column);
  // An answer: the cell becomes the column's answer mark (a circled digit).
  void MarkAnswer(int row, int column);
  const std::string& Cell(int row, int column) const { return cells_[row][column]; }

private:
  std::array<std::array<std::string, kColumns>, 8> cells_;
};
