// Whole practice sessions driven only by the main program's messages, on
// the virtual clock: a problem loaded, a range chosen and played while the
// trainee types, the result saved; and a one-person A/B cycle played pass by
// pass with its pauses and resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/comma_field.h"
#include "platform/text/fields.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

class PartnerPlaybackSessionTest : public PartnerFixture {
protected:
  void SetUp() override {
    StartRecordingSends();
    WriteSpeechTool();
    loop.SetLocalTime({2026, 3, 2, 10, 5, 7, 0});
  }

  bool Playing() { return Window().CheckBox6->Checked(); }

  // Moves the clock a tick at a time until done() holds; false when it did
  // not within limitMs.
  bool AdvanceUntil(const std::function<bool()>& done, int limitMs = 60000) {
    for (int elapsed = 0; !done(); elapsed += 100) {
      if (elapsed >= limitMs) return false;
      loop.Advance(100);
    }
    return true;
  }

  // The rows in the log view and the table, each data row with its time.
  void ShowTimedLog(const Texts& rows) {
    ShowBuiltLog(rows);
    LogTable& table = Window().Table;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
      if (!IsCommentLine(table.Cell(0, row)))
        table.RowTime[static_cast<size_t>(row)] = TFpartner::LogTimeToMs(table.Cell(0, row));
  }

  static bool IsPlayedRowText(const std::string& sent) {
    for (const char* code : {"30", "31", "32", "33", "34"})
      if (sent.starts_with(code)) return true;
    return false;
  }
  static Texts PlayedRowTexts(const Texts& sent) {
    Texts played;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(played), IsPlayedRowText);
    return played;
  }
  static size_t CountStartingWith(const Texts& texts, const std::string& start) {
    return static_cast<size_t>(
        std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(start); }));
  }
  static bool Contains(const Texts& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  // Waits for a call of the speech tool whose last argument is "/W:" and words.
  bool Spoken(const std::u8string& words) {
    const std::string end = U8(u8"/W:" + words);
    return loop.RunUntil(
        [&] {
          const Texts calls = SpeechToolCalls();
          return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.ends_with(end); });
        },
        5000);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> shown;
    for (const auto& record : dialogs.Records)
      if (record.Kind == "message") shown.push_back(Utf8(record.Text));
    return shown;
  }
};

// === A range played while the trainee types, then saved ===

class PartnerPlaybackSessionRangeTest : public PartnerPlaybackSessionTest {
protected:
  struct PlayedColumn {
    const char* Code;
    int Column;
  };
  static constexpr PlayedColumn kPlayedColumns[] = {{"30", 14}, {"30", 18}, {"30", 22}, {"30", 26},
                                                    {"30", 15}, {"30", 19}, {"30", 23}, {"30", 27},
                                                    {"30", 12}, {"31", 16}, {"32", 13}, {"33", 2}};

  // What the emitter sends for rows first to last under the options of
  // "2111000111": the utterance's length, the displays of all eight typists
  // and of the trainee, a1's in-progress text to the monitor, the trainee's
  // to the input area, the model text.
  Texts ExpectedPlayed(int first, int last) {
    const LogTable& t = Window().Table;
    Texts expected;
    for (int row = first; row <= last; ++row) {
      if (IsCommentLine(t.Cell(0, row))) continue;
      if (!t.Cell(1, row).empty()) expected.push_back("34" + std::to_string(std::atoi(t.Cell(33, row).c_str()) / 1000));
      for (const auto& [code, column] : kPlayedColumns)
        if (!t.Cell(column, row).empty()) expected.push_back(code + t.Cell(column, row));
    }
    return expected;
  }
  // Pokes a trainee's text; the row it was recorded into.
  int Type(const std::u8string& message) {
    const int row = Window().CurrentRow;
    EXPECT_LT(row, Window().Table.RowCount) << "typed within the range";
    PokeAndRun(message);
    return row;
  }
};

TEST_F(PartnerPlaybackSessionRangeTest, TheChosenRangePlaysWhileTheTypedTextsLandInItsRowsAndAreSaved) {
  TFpartner& w = Window();
  // Typist a1 to the monitor, the trainee's channel to the input area, the
  // trainee recorded as t, the model text, the problem mode, "練習入力。",
  // every member's display.
  PokeAndRun(u8"252111000111");
  ASSERT_TRUE(w.RadioButton7->Checked());
  ASSERT_TRUE(w.RadioButton28->Checked());

  Sent.clear();
  PokeAndRun(u8"22●例題1【A】【301】【全文】");
  ASSERT_FALSE(Sent.empty());
  EXPECT_EQ(Sent.front(), Sj(u8"04●例題1【A】【301】【全文】"));
  EXPECT_EQ(Sent.back(), Sj(u8"09$Partnerの処理終了待ち解除$"));
  EXPECT_TRUE(Messages().empty());

  PokeAndRun(u8"2G★範囲指定開始★");
  ASSERT_TRUE(w.CheckBox9->Checked());
  const Texts speechRows = LinesOf(*w.Memo1);
  ASSERT_GE(speechRows.size(), 4u);
  // From the second utterance up to the row before the fourth.
  PokeAndRun(u8"2C2");
  PokeAndRun(u8"2D3");
  const int first = std::stoi(speechRows[1]);
  const int last = std::stoi(speechRows[3]) - 1;
  ASSERT_EQ(w.Edit2->Text(), std::to_string(first));
  ASSERT_EQ(w.Edit7->Text(), std::to_string(last));

  Sent.clear();
  PokeAndRun(u8"28$F1キー再生開始");
  ASSERT_TRUE(Playing());
  EXPECT_EQ(w.CurrentRow, first);
  EXPECT_EQ(w.Table.RowCount, last + 1);

  // The trainee types: an unfinished line, then two lines within one row.
  ASSERT_TRUE(AdvanceUntil([&] { return w.PlaybackClock >= w.PassStartTime + 2000; }));
  const int typingRow = Type(u8"10ひとつ");
  ASSERT_TRUE(AdvanceUntil([&] { return w.CurrentRow > typingRow; }));
  const int lineRow = Type(u8"00一つ目の行");
  PokeAndRun(u8"00二つ目の行");
  ASSERT_GT(lineRow, typingRow);
  ASSERT_LT(lineRow + 1, last);

  const LogTable& table = w.Table;
  EXPECT_EQ(table.Cell(13, typingRow), Sj(u8"ひとつ"));
  EXPECT_TRUE(table.Cell(32, typingRow).ends_with(Sj(u8"[経過t]")));
  EXPECT_EQ(table.Cell(12, lineRow), Sj(u8"一つ目の行"));
  EXPECT_EQ(table.Cell(13, lineRow), "$null$");
  EXPECT_TRUE(table.Cell(32, lineRow).ends_with(Sj(u8"[表示t][経過t]")));
  // The second line takes the next row, after the first's tags.
  EXPECT_EQ(table.Cell(12, lineRow + 1), Sj(u8"二つ目の行"));
  EXPECT_EQ(table.Cell(32, lineRow + 1), table.Cell(32, lineRow) + Sj(u8"[表示t●流込●][経過t●流込●]"));

  // The range has utterances: its end is the end of the data, 100 ms later.
  ASSERT_TRUE(AdvanceUntil([&] { return !Playing(); }));
  EXPECT_EQ(Utf8(w.CheckBox6->Caption()), "データ終わり");
  EXPECT_EQ(w.CurrentRow, last + 1);
  EXPECT_EQ(Sent.back(), Sj(u8"05★LAN記録停止★"));
  EXPECT_TRUE(Spoken(u8"おわりです。"));

  // Every row of the range once, typed texts included; none before or after it.
  EXPECT_EQ(PlayedRowTexts(Sent), ExpectedPlayed(first, last));
  EXPECT_TRUE(Contains(Sent, Sj(u8"30一つ目の行")));
  EXPECT_TRUE(Contains(Sent, Sj(u8"30二つ目の行")));
  EXPECT_FALSE(Contains(Sent, "33" + table.Cell(2, std::stoi(speechRows[0]))));
  EXPECT_FALSE(Contains(Sent, "33" + table.Cell(2, std::stoi(speechRows[3]))));
  const size_t sentAtEnd = Sent.size();
  loop.Advance(3000);
  EXPECT_EQ(Sent.size(), sentAtEnd) << "nothing plays after the end";

  // Saved as text with the members' names beside it.
  Sent.clear();
  dialogs.Answers = {"ok"};
  PokeAndRun(u8"23a,b,c");
  ASSERT_EQ(Sent.size(), 3u) << Utf8(Sent.back());
  EXPECT_EQ(Sent[0], Sj(u8"0A★Partnerのメモリ処理終了待ち開始★"));
  EXPECT_EQ(Sent[2], Sj(u8"0A★Partnerのメモリ処理終了待ち終了★"));
  ASSERT_TRUE(Sent[1].starts_with("03"));
  const std::string name = Utf8(Sent[1].substr(2));
  ASSERT_TRUE(name.ends_with(U8(u8"連係問題.txt"))) << name;
  EXPECT_EQ(ReadFile(name.substr(0, name.size() - 4) + U8(u8"「名前」.txt")), WithCrLf({"a,b,c"}));
  EXPECT_EQ(w.RichEdit4->Lines().Count(), 0);
  const std::string saved = ReadFile(name);
  bool typedRowSaved = false;
  for (const std::string& line : text::SplitFields(saved, '\n')) {
    const std::vector<std::string> fields = text::SplitFields(line, ',');
    if (fields.size() > 12 && fields[12] == Sj(u8"一つ目の行")) typedRowSaved = fields[0] == table.Cell(0, lineRow);
  }
  EXPECT_TRUE(typedRowSaved) << "the typed line in its row of the saved log";

  // The main program names the partner PC, or has none.
  PokeAndRun(u8"2I太郎,192.168.0.5");
  EXPECT_EQ(w.Edit10->Text(), Sj(u8"太郎"));
  EXPECT_EQ(w.Edit11->Text(), "192.168.0.5");
  // The name as the main program writes a comma field.
  PokeAndRun("2I" + CommaFieldsLine({Sj(u8"山田,太郎"), "192.168.0.6"}));
  EXPECT_EQ(w.Edit10->Text(), Sj(u8"山田，太郎"));
  EXPECT_EQ(w.Edit11->Text(), "192.168.0.6");
  PokeAndRun(u8"2Ixx,not-an-ip");
  EXPECT_EQ(w.Edit10->Text(), "xx");
  EXPECT_EQ(w.Edit11->Text(), Sj(u8"パートナー無し"));
  EXPECT_TRUE(Messages().empty());
}

// === The one-person A/B cycle with real playback ===

class PartnerPlaybackSessionABTest : public PartnerPlaybackSessionTest {
protected:
  // Three utterances half a second apart; typist a1 had typed before.
  void ShowProblem() {
    ShowTimedLog({LogHeader(), LogRow("10:0:0:0", {{1, u8"いち"}, {14, u8"前のえい"}}, u8"[音声][表示a1]"),
                  LogRow("10:0:0:500", {}, u8"[空行]"), LogRow("10:0:1:0", {{1, u8"に"}}, u8"[音声]"),
                  LogRow("10:0:1:500", {}, u8"[空行]"), LogRow("10:0:2:0", {{1, u8"さん"}}, u8"[音声]"),
                  LogRow("10:0:2:500", {}, u8"[空行]")});
  }
  // Plays until the pass ends in a pause (ticks stopped) or playback ends,
  // typing the line given once the first row has played; what the pass sent.
  Texts PlayPass(const std::u8string& typed) {
    const size_t before = Sent.size();
    const int start = std::stoi(Window().Edit2->Text());
    EXPECT_TRUE(AdvanceUntil([&] { return Window().CurrentRow > start; }, 5000));
    if (!typed.empty()) PokeAndRun(typed);
    EXPECT_TRUE(AdvanceUntil([&] { return Window().Timer1->Interval() == 0 || !Playing(); }, 10000));
    return Texts(Sent.begin() + static_cast<long>(before), Sent.end());
  }
  // The pass's played rows: one utterance length per [音声] row, and the displays.
  static void ExpectAllRowsPlayed(const Texts& pass, const Texts& displays) {
    EXPECT_EQ(CountStartingWith(pass, "34"), 3u);
    Texts shown;
    std::copy_if(pass.begin(), pass.end(), std::back_inserter(shown),
                 [](const std::string& t) { return t.starts_with("30"); });
    EXPECT_EQ(shown, displays);
  }
  // The pause at a switch: the next turn announced, the ticks stopped, the
  // main program asked to show its resume message; the turn switched two
  // seconds later and nothing played until the resume.
  void ExpectPauseThenSwitch(const Texts& pass, int nextStep) {
    TFpartner& w = Window();
    EXPECT_EQ(w.Timer1->Interval(), 0);
    EXPECT_TRUE(Contains(pass, Sj(u8"08 $停止ShowMessage$")));
    EXPECT_TRUE(Contains(pass, Sj(u8"06★モニタ部消去★")));
    EXPECT_TRUE(Spoken(u8"準備ができたら、再開ボタンを押してください。"));
    loop.Advance(1999);
    EXPECT_EQ(w.ABStep, nextStep - 1);
    loop.Advance(1);
    EXPECT_EQ(w.ABStep, nextStep);
    const size_t sent = Sent.size();
    loop.Advance(5000);
    EXPECT_EQ(Sent.size(), sent) << "paused";
    EXPECT_TRUE(Playing());
  }
};

TEST_F(PartnerPlaybackSessionABTest, ThreePassesPlay1A1BAnd2AWithPausesAndTheTurnsRecordedInTurn) {
  TFpartner& w = Window();
  ShowProblem();
  PokeAndRun(u8"2G★範囲指定開始★");
  PokeAndRun(u8"2C1");
  PokeAndRun(u8"2D3");
  PokeAndRun(u8"2B★AB繰返し開始★");
  PokeAndRun(u8"2F3");
  // The problem mode (speech on), "１人連携".
  PokeAndRun(u8"25000000013");
  ASSERT_TRUE(w.RadioButton32->Checked());
  ASSERT_TRUE(w.CheckBox12->Checked());
  ASSERT_TRUE(w.CheckBox24->Checked()) << "a pause at each switch";
  ASSERT_EQ(w.Edit2->Text(), "1");
  ASSERT_EQ(w.Edit7->Text(), "6");

  Sent.clear();
  PokeAndRun(u8"28$F1キー再生開始");
  ASSERT_TRUE(Playing());

  // 1A: nothing of pair 1 is shown; the trainee types as a1.
  const Texts pass1A = PlayPass(u8"00えいの行");
  ExpectAllRowsPlayed(pass1A, {});
  EXPECT_EQ(LinesOf(*w.RichEdit4).back(), Sj(u8"1Bさん"));
  EXPECT_EQ(w.RichEdit4->Color(), kYellow);
  EXPECT_TRUE(
      Spoken(u8"次はびいさんです。初めはモニターを見て、二つ目の発話が始まってから一つ目の発話の後半を入力します。"));
  ExpectPauseThenSwitch(pass1A, 1);
  EXPECT_TRUE(w.RadioButton10->Checked()) << "1B records as b";

  // 1B: a1's line is shown, not the one the problem held, while the trainee
  // types as b1.
  PokeAndRun(u8"2H$timer1再開");
  const Texts pass1B = PlayPass(u8"00びいの行");
  ExpectAllRowsPlayed(pass1B, {Sj(u8"30えいの行")});
  EXPECT_EQ(LinesOf(*w.RichEdit4).back(), Sj(u8"2Aさん"));
  EXPECT_EQ(w.RichEdit4->Color(), kSkyBlue);
  EXPECT_TRUE(Spoken(u8"次はえいさん2回目です"));
  ExpectPauseThenSwitch(pass1B, 2);
  EXPECT_TRUE(w.RadioButton5->Checked() && w.RadioButton17->Checked()) << "2A records as a2";

  // 2A: b1's line is shown; the count of three ends the run after it.
  PokeAndRun(u8"2H$timer1再開");
  const Texts pass2A = PlayPass(u8"");
  ExpectAllRowsPlayed(pass2A, {Sj(u8"30びいの行")});
  EXPECT_EQ(LinesOf(*w.RichEdit4).back(), Sj(u8"2Bさん"));
  EXPECT_TRUE(Spoken(u8"次はびいさん2回目です。"));
  ASSERT_TRUE(AdvanceUntil([&] { return !Playing(); }, 2000));
  EXPECT_EQ(Utf8(w.CheckBox6->Caption()), "データ終わり");
  EXPECT_EQ(w.ABStep, 2);
  EXPECT_TRUE(Spoken(u8"おわりです。"));

  EXPECT_EQ(LinesOf(*w.RichEdit4), (Texts{Sj(u8"1Aさん"), Sj(u8"1Bさん"), Sj(u8"AB切替一時停止を解除"), Sj(u8"2Aさん"),
                                          Sj(u8"AB切替一時停止を解除"), Sj(u8"2Bさん")}));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace partner_test
