// The partner program's receiving end: every message the main program may
// poke into its item, run through DdeServerItem2Change with the recording
// options, the playback row and the wall clock chosen by the input.
//
// Besides running without a crash, the window keeps these:
// - it closes once for every message that is exactly "$close$", never else;
// - every "0A" start of a long pass is followed by its end before the next;
// - the log function's box is ticked exactly while it records;
// - the raw-log view holds only lines of three fields: a time text that
//   reads, a channel tag and a text with no comma, no line break and at most
//   one log field of bytes (the tick pass adds its "[空行]" lines and one
//   empty line), and it stays within its byte bound;
// - the cell rules write only the speech, model and typing columns and the
//   tags, only from the playback row on, and at most one row a message
//   beyond it; the table keeps its size.
// Practice-remote commands ("20" to "2I") work on the table and the views
// in their own ways: inputs holding one are held to the first four only, and
// so is an input whose rows a command left texts in.
//
// Input: two bytes of options, then messages separated by NUL bytes (at
// most kMaxMessages). Byte 0: bits 0-2 the recording target, bits 3-4 the
// pair, bit 5 the timed playback running, bit 6 the log function started,
// bit 7 "コメント文をRE4に追記する" flipped after that. Byte 1: bits 0-1 what
// becomes of model lines, bits 2-3 the playback row (0, 1000, and the
// table's last two rows), bits 4-7 s: the clock moves s × s × 400 ms before
// each message, from 23:59, so that deadlines and midnight are reached. The
// log function records for a minute here, not two hours: the build that
// ends it then fills hundreds of 100-ms rows, not seventy thousand, and an
// input runs in milliseconds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

#include "partner/partner.h"
#include "tests/fuzz/partner_window.h"
#include "partner/partner_program.h"
#include "platform/forms/application.h"
#include "platform/loop/event_loop.h"
#include "platform/net/sim_lan.h"
#include "platform/text/cp932.h"

namespace {

constexpr size_t kMaxMessages = 48;
constexpr int kRecordingLimitMs = 60'000;
constexpr size_t kFieldBytes = 1023;
constexpr size_t kRawLogBytes = (64u << 20) + 2 * 1100;

[[noreturn]] void Broken(const char* invariant) {
  std::fprintf(stderr, "partner messages: %s\n", invariant);
  std::abort();
}

struct Harness : PartnerFuzzWindow {
  std::vector<std::string> sent;
  int closes = 0;

  Harness() : PartnerFuzzWindow("/tmp/partner-fuzz-XXXXXX") {
    Fpartner->Table.TimeLimit = kRecordingLimitMs;
    // What the window sends is only looked at; closing is only counted.
    Fpartner->Edit302->OnChange = [this](forms::Component*) {
      if (!Fpartner->Edit302->Text().empty()) sent.push_back(Fpartner->Edit302->Text());
      Fpartner->Edit302->SetText("");
    };
    Fpartner->OnClose = [this](forms::Component*, forms::CloseAction& action) {
      ++closes;
      action = forms::CloseAction::None;
    };
  }
};

Harness& TheHarness() {
  static Harness harness;
  return harness;
}

void ClearRows(TFpartner& w, int from, int to) {
  for (int column = 0; column < LogTable::kColumns; ++column)
    for (int row = std::max(from, 0); row < std::min(to, LogTable::kRows); ++row) w.Table.Cell(column, row).clear();
}

void ApplyOptions(Harness& h, uint8_t first, uint8_t second) {
  TFpartner& w = *Fpartner;
  w.LogRecording = false;
  w.CheckBox2->SetChecked(false);
  w.CheckBox13->SetChecked(false);
  w.RichEdit4->Lines().Clear();
  w.RichEdit9->Lines().Clear();
  w.RichEdit5->Lines().Clear();  // the conversion's trace, which only the normalisation clears
  w.PlaybackClock = 0;
  h.loop.SetLocalTime({2026, 12, 31, 23, 59, 0, 0});
  forms::RadioButton* targets[] = {w.RadioButton5, w.RadioButton10, w.RadioButton7, w.RadioButton6,
                                   w.RadioButton8, w.RadioButton1,  w.RadioButton9, w.RadioButton9};
  forms::RadioButton* pairs[] = {w.RadioButton16, w.RadioButton17, w.RadioButton18, w.RadioButton19};
  forms::RadioButton* models[] = {w.RadioButton2, w.RadioButton3, w.RadioButton4, w.RadioButton11};
  targets[first & 7]->SetChecked(true);
  pairs[(first >> 3) & 3]->SetChecked(true);
  w.CheckBox6->SetChecked(first & 0x20);
  models[second & 3]->SetChecked(true);
  if (first & 0x40) w.CheckBox2->SetChecked(true);
  if (first & 0x80) w.CheckBox4->SetChecked(!w.CheckBox4->Checked());
  const int rows[] = {0, 1000, LogTable::kRows - 2, LogTable::kRows - 1};
  w.CurrentRow = rows[(second >> 2) & 3];
}

std::vector<std::string> SplitMessages(std::string_view data) {
  std::vector<std::string> messages;
  while (messages.size() < kMaxMessages) {
    const size_t end = data.find('\0');
    messages.emplace_back(data.substr(0, end));
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return messages;
}

bool IsPracticeCommand(const std::string& m) {
  return m.size() >= 2 && m[0] == '2' && ((m[1] >= '0' && m[1] <= '9') || (m[1] >= 'A' && m[1] <= 'I'));
}

bool IsRawTag(const std::string& tag) {
  static const char8_t* const kTags[] = {u8"[音声]",   u8"[手本]",   u8"[表示t]",  u8"[経過t]",  u8"[表示r]",  u8"[経過r]",
                                         u8"[表示a1]", u8"[表示b1]", u8"[表示a2]", u8"[表示b2]", u8"[表示a3]", u8"[表示b3]",
                                         u8"[表示a4]", u8"[表示b4]", u8"[経過a1]", u8"[経過b1]", u8"[経過a2]", u8"[経過b2]",
                                         u8"[経過a3]", u8"[経過b3]", u8"[経過a4]", u8"[経過b4]", u8"[空行]"};
  for (const char8_t* known : kTags)
    if (tag == sj(known)) return true;
  return false;
}

void CheckRawLine(const std::string& line) {
  if (line.empty()) return;
  const size_t first = line.find(',');
  const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
  if (second == std::string::npos || line.find(',', second + 1) != std::string::npos)
    Broken("a raw line without exactly three fields");
  if (TFpartner::LogTimeToMs(std::string_view(line).substr(0, first)) < 0) Broken("a raw line whose time does not read");
  if (!IsRawTag(line.substr(first + 1, second - first - 1))) Broken("a raw line with an unknown tag");
  const std::string_view text = std::string_view(line).substr(second + 1);
  if (text.size() > kFieldBytes || text.find_first_of("\r\n") != std::string_view::npos)
    Broken("a raw line's text past one field or across a line break");
}

bool RecordingColumn(int column) { return column == 1 || column == 2 || (column >= 12 && column <= kTagColumn); }

// Rows from a little before the playback row to a little past the last row
// the messages could reach.
void CheckTable(const TFpartner& w, int row, size_t messages) {
  for (int column = 0; column < LogTable::kColumns; ++column)
    if (w.Table.Cells[static_cast<size_t>(column)].size() != static_cast<size_t>(LogTable::kRows))
      Broken("the table changed its size");
  const int reach = row + static_cast<int>(messages);
  for (int r = std::max(row - 4, 0); r < std::min(reach + 4, LogTable::kRows); ++r)
    for (int column = 0; column < LogTable::kColumns; ++column) {
      if (w.Table.Cell(column, r).empty()) continue;
      if (r < row || r > reach) Broken("a cell written outside the rows the rules reach");
      if (!RecordingColumn(column)) Broken("a cell written in a column no rule writes");
      if (w.Table.Cell(column, r).size() > kFieldBytes) Broken("a cell past one field");
    }
}

bool BandClean(const TFpartner& w, int row, size_t messages) {
  const int reach = row + static_cast<int>(messages);
  for (int r = std::max(row - 4, 0); r < std::min(reach + 4, LogTable::kRows); ++r)
    for (int column = 0; column < LogTable::kColumns; ++column)
      if (!w.Table.Cell(column, r).empty()) return false;
  return true;
}

void CheckSent(const std::vector<std::string>& sent) {
  const std::string& start = sj(u8"0A★Partnerのメモリ処理終了待ち開始★");
  const std::string& end = sj(u8"0A★Partnerのメモリ処理終了待ち終了★");
  bool open = false;
  for (const std::string& message : sent) {
    if (message == start) {
      if (open) Broken("a long pass started inside another");
      open = true;
    } else if (message == end) {
      if (!open) Broken("a long pass ended without its start");
      open = false;
    }
  }
  if (open) Broken("a long pass never ended");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Harness& h = TheHarness();
  TFpartner& w = *Fpartner;
  ApplyOptions(h, data[0], data[1]);
  h.sent.clear();
  h.closes = 0;
  h.dialogs.Records.clear();
  const int row = w.CurrentRow;
  const int64_t step = int64_t{data[1] >> 4} * (data[1] >> 4) * 400;

  const std::vector<std::string> messages =
      SplitMessages(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  // What a command left elsewhere in the table may lie in the way of this input's rows.
  const bool bandClean = BandClean(w, row, messages.size());
  int expectedCloses = 0;
  bool commands = false;
  for (const std::string& message : messages) {
    h.loop.Advance(step);
    expectedCloses += message == "$close$";
    commands = commands || IsPracticeCommand(message);
    w.DdeServerItem2Change(message);
  }

  if (h.closes != expectedCloses) Broken("the window closed on something else than $close$");
  CheckSent(h.sent);
  if (w.CheckBox2->Checked() != w.LogRecording) Broken("the log function's box and its recording disagree");
  if (w.RichEdit4->Lines().Bytes() > kRawLogBytes) Broken("the raw log grew past its bound");
  // The log function's stop builds the table from what it recorded.
  const bool built = !h.sent.empty() && h.sent.back() == sj(u8"0A★Partnerのメモリ処理終了待ち終了★");
  if (!commands) {
    for (const std::string& line : w.RichEdit4->Lines().Lines()) CheckRawLine(line);
    if (!built && bandClean) CheckTable(w, row, messages.size());
  }
  // A build mirrors its log view line for line; recording reaches a row a
  // message past the playback row, which commands may have moved.
  const int reach = static_cast<int>(messages.size()) + 4;
  if (commands || built) ClearRows(w, 0, std::max(w.Table.RowCount, w.RichEdit9->Lines().Count()) + 4);
  ClearRows(w, row - 4, row + reach);
  ClearRows(w, w.CurrentRow - 4, w.CurrentRow + reach);
  w.Table.RowCount = w.Table.BuiltRowCount = 0;
  return 0;
}
