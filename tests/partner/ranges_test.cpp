// The range page: the lists of rows, the start and end rows they give by
// click or by "2C"/"2D", range play switched by the box or by "2G", and the
// highlights of the start and end rows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "partner/log_channels.h"
#include "platform/forms/as_user.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// Checks how a log becomes lists of candidate rows and how a chosen entry becomes a start or end
// row. A test shows a built log first and usually then ticks CheckBox9, because the lists are
// filled only while range play is on. A list box holds the texts and a memo beside it holds the
// row numbers at the same positions, and choices are resolved through that pair. A start row is
// the chosen entry's own row, while an end row is the row before the next entry, or the log's last
// row after the last entry. The results land in Edit2 (start) and Edit7 (end), which the
// highlights read back.
const char8_t kNoEntry[] = u8"●該当する行がない";

class PartnerPlaybackRangesTest : public PartnerFixture {
protected:
  void SetUp() override { StartRecordingSends(); }

  // Row number and text of each entry of a list, as "row|text".
  static std::vector<std::string> Entries(const forms::ListBox& list, const forms::Memo& rows) {
    // Joins the two parallel controls by position, so an entry paired with the wrong row number
    // fails as surely as a wrong text. The count check reports lists of different length, and the
    // loop stops at the shorter one so that such a failure does not read past an end.
    std::vector<std::string> entries;
    EXPECT_EQ(list.Items().Count(), rows.Lines().Count());
    for (int i = 0; i < list.Items().Count() && i < rows.Lines().Count(); ++i)
      entries.push_back(rows.Lines()[i] + "|" + Utf8(list.Items()[i]));
    return entries;
  }

  // Header, then rows 1 to 12; [音声] on rows 2, 4, 6, 8, 10 and 11, list
  // 2's [表示t] on rows 3 and 7.
  void ShowSixUtterances() {
    // The header takes row 0, so a line's index in the view equals its row number and the last row
    // is 12. Rows 10 and 11 are neighbouring utterances, and row 12 holds none, which lets the
    // tests tell "last entry" from "last row".
    std::vector<std::string> rows = {LogHeader()};
    for (int row = 1; row <= 12; ++row) {
      std::vector<std::pair<int, std::u8string>> cells;
      if (row % 2 == 0 && row <= 10) cells.push_back({1, u8"発話"});
      if (row == 11) cells.push_back({1, u8"最後"});
      if (row == 3 || row == 7) cells.push_back({12, u8"表示"});
      rows.push_back(LogRow("10:0:" + std::to_string(row) + ":0", cells, u8""));
    }
    ShowBuiltLog(rows);
  }

  // Calls the form's command handler directly with the code and the payload already split, so a
  // test can check the fields as soon as it returns.
  void Run(const char* code, const std::u8string& payload) { Window().RunPracticeCommand(code, Sj(payload)); }
};

// === The entry routine ===

// Row 1 is empty at time 0, row 2 a comment, row 3 holds each column's own
// title (the tags "[データ]", the duration "2500"), row 4 only the typists'
// in-progress texts.
class PartnerPlaybackRangesEntryTest : public PartnerPlaybackRangesTest {
protected:
  void ShowEntryFixture() {
    // Row 3 fills columns 1 to 31, so a choice that read the wrong column would list another
    // column's tag. Row 4 fills just nine in-progress columns, one for each typist, to separate
    // in-progress text from display text.
    std::vector<std::pair<int, std::u8string>> every, inProgress;
    for (int column = 1; column <= 31; ++column) every.push_back({column, Title(column)});
    for (int column : {13, 16, 17, 20, 21, 24, 25, 28, 29}) inProgress.push_back({column, Title(column)});
    ShowBuiltLog({LogHeader(), LogRow("0:0:0:0", {}, u8""), LogRow(Sj(u8"<-- メモ -->"), {}, u8"[コメント行]"),
                  LogRow("10:0:0:0", every, u8"[データ]"), LogRow("10:0:0:100", inProgress, u8"")});
    LogTable& table = Window().Table;
    // Row times are set by hand: 10:0:0:0 is 10 * 3600 * 1000 = 36000000 ms, and row 4 is 100 ms
    // later. Rows 1 and 2 keep 0, which the time choice counts as empty and lists only when empty
    // rows are wanted.
    table.RowTime[3] = 36000000;
    table.RowTime[4] = 36000100;
    table.Cell(33, 3) = "2500";
  }
  static std::u8string Title(int column) {
    const std::string tag = Utf8(LogColumnTag(column));
    return std::u8string(tag.begin(), tag.end());
  }
};

TEST_F(PartnerPlaybackRangesEntryTest, EveryChoiceWithEachHideBoxAndOptionListsItsRows) {
  // What each of the 25 choices lists: a typist's
  // display and in-progress columns, or the single column's text in row 3.
  const std::map<int, std::pair<std::string, std::string>> typists = {
      {0, {"[表示t]", "[経過t]"}},   {1, {"[表示a1]", "[経過a1]"}}, {2, {"[表示b1]", "[経過b1]"}},
      {3, {"[表示a2]", "[経過a2]"}}, {4, {"[表示b2]", "[経過b2]"}}, {5, {"[表示a3]", "[経過a3]"}},
      {6, {"[表示b3]", "[経過b3]"}}, {7, {"[表示a4]", "[経過a4]"}}, {8, {"[表示b4]", "[経過b4]"}}};
  const std::map<int, std::string> singles = {{9, "[手本]"},    {10, "[手本a]"}, {11, "[手本b]"}, {12, "[手本2]"},
                                              {13, "[要約]"},   {14, "[要約a]"}, {15, "[要約b]"}, {16, "[要約2]"},
                                              {17, "[指示a]"},  {18, "[指示b]"}, {19, "[表示r]"}, {20, "[経過r]"},
                                              {21, "[データ]"}, {23, "2500"}};
  // Entries by (hide box, "入力なしも表示する。"): "{P}" is the time prefix
  // of "リストに時刻を入れる", "{D}", "{I}", "{C}" the texts above.
  using Pattern = std::vector<std::string>;
  // With the hide box on, row 4's in-progress text is left out, so the row then counts as empty
  // and comes back only with the empty-rows option. The star marks the display row; with both
  // boxes on it stands before the empty rows as well.
  const std::map<std::pair<bool, bool>, Pattern> typistRows = {
      {{false, false}, {"3|★{P}{D}", "4|{P}{I}"}},
      {{true, false}, {"3|★{P}{D}"}},
      {{false, true}, {"1|{P}", "2|{P}", "3|★{P}{D}", "4|{P}{I}"}},
      {{true, true}, {"1|★{P}", "2|★{P}", "3|★{P}{D}", "4|★{P}"}}};
  const std::map<bool, Pattern> singleRows = {{false, {"3|{P}{C}"}}, {true, {"1|{P}", "2|{P}", "3|{P}{C}", "4|{P}"}}};
  // The comment row has its tag too.
  const std::map<bool, Pattern> tagRows = {{false, {"2|{P}[コメント行]", "3|{P}{C}"}},
                                           {true, {"1|{P}", "2|{P}[コメント行]", "3|{P}{C}", "4|{P}"}}};
  const std::map<bool, Pattern> timeRows = {{false, {"3|{P}36000000", "4|{P}36000100"}},
                                            {true, {"1|{P}0", "2|{P}0", "3|{P}36000000", "4|{P}36000100"}}};
  // The comment choice ignores the prefix option: it always shows the first
  // field.
  const std::map<bool, Pattern> commentRows = {
      {false, {"2|<-- メモ -->:[コメント行]"}},
      {true, {"1|0:0:0:0:", "2|<-- メモ -->:[コメント行]", "3|10:0:0:0:[データ]", "4|10:0:0:100:"}}};
  // Keyed by the digit that starts a pattern entry. This works because the fixture's row numbers
  // have one digit.
  const std::map<char, std::string> rowTimes = {
      {'1', "0:0:0:0"}, {'2', "<-- メモ -->"}, {'3', "10:0:0:0"}, {'4', "10:0:0:100"}};

  ShowEntryFixture();
  Window().CheckBox9->SetChecked(true);
  // Runs 25 choices by three two-way options, 200 combinations in all. The traces name the
  // combination, since the same expectation lines serve them all.
  for (int choice = 0; choice < 25; ++choice)
    for (const bool hide : {false, true})
      for (const bool listEmpty : {false, true})
        for (const bool timed : {false, true}) {
          SCOPED_TRACE("choice " + std::to_string(choice) + ", hide " + std::to_string(hide) + ", empty too " +
                       std::to_string(listEmpty) + ", times " + std::to_string(timed));
          Pattern pattern;
          std::string d, i, c;
          if (typists.count(choice)) {
            pattern = typistRows.at({hide, listEmpty});
            d = typists.at(choice).first, i = typists.at(choice).second;
          } else if (singles.count(choice)) {
            pattern = (choice == 21 ? tagRows : singleRows).at(listEmpty);
            c = singles.at(choice);
          } else {
            // Choices 22 and 24 are in neither map, so they end up here: 22 lists row times, 24
            // lists comments. Their patterns carry the text itself, which leaves d, i and c empty.
            pattern = (choice == 22 ? timeRows : commentRows).at(listEmpty);
          }
          std::vector<std::string> expected;
          for (std::string entry : pattern) {
            // Expands one pattern entry. For choice 1 with times on and the hide box off,
            // "3|★{P}{D}" becomes "3|★10:0:0:0:[表示a1]"; with times off, {P} is replaced by
            // nothing. The row digit must be read before the tokens are replaced, and a token
            // absent from the entry is skipped.
            const std::string prefix = timed ? rowTimes.at(entry[0]) + ":" : "";
            for (const auto& [token, value] :
                 std::vector<std::pair<std::string, std::string>>{{"{P}", prefix}, {"{D}", d}, {"{I}", i}, {"{C}", c}})
              if (const size_t at = entry.find(token); at != std::string::npos) entry.replace(at, token.size(), value);
            expected.push_back(entry);
          }

          // Both lists get the same choice and options, so one expected list serves for both, and
          // a setting that reached only one of them would show as a difference.
          for (forms::ComboBox* box : {Window().ComboBox1, Window().ComboBox2}) box->SetItemIndex(choice);
          Window().CheckBox10->SetChecked(hide);
          Window().CheckBox20->SetChecked(hide);
          Window().CheckBox21->SetChecked(listEmpty);
          Window().CheckBox7->SetChecked(timed);
          // The rebuild comes after the whole combination is set, so what is compared does not
          // depend on what the separate setters refreshed on the way.
          Window().RebuildRangeLists();
          EXPECT_EQ(Entries(*Window().ListBox2, *Window().Memo3), expected);
          EXPECT_EQ(Entries(*Window().ListBox3, *Window().Memo4), expected);
        }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerPlaybackRangesEntryTest, TheFullRebuildFillsTheSpeechListAndCopyView) {
  ShowEntryFixture();
  // The time prefix is switched on before range play, because ticking CheckBox9 is what fills the
  // lists here. Only row 3 has speech, hence the single entry; its text "[音声]" is just the tag
  // used as the cell's content.
  Window().CheckBox7->SetChecked(true);
  Window().CheckBox9->SetChecked(true);
  EXPECT_EQ(Entries(*Window().ListBox1, *Window().Memo1), std::vector<std::string>{"3|10:0:0:0:[音声]"});
  EXPECT_EQ(LinesOf(*Window().RichEdit2), LinesOf(*Window().RichEdit9));
}

TEST_F(PartnerPlaybackRangesEntryTest, ReshowingOneListLeavesCommentRowsToTheCommentChoice) {
  struct Case {
    int choice;
    std::vector<std::string> expected;
  };
  // Even with empty rows wanted, choice 0 skips comment row 2 here, whereas the full rebuild lists
  // it as an empty row. Choice 24 does list it.
  const Case cases[] = {{0, {"1|", "3|★[表示t]", "4|[経過t]"}},
                        {24, {"1|0:0:0:0:", "2|<-- メモ -->:[コメント行]", "3|10:0:0:0:[データ]", "4|10:0:0:100:"}}};
  ShowEntryFixture();
  Window().CheckBox9->SetChecked(true);
  Window().CheckBox21->SetChecked(true);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.choice);
    Window().ComboBox1->SetItemIndex(test.choice);
    // List and memo are emptied first, so the entries compared can only have come from the
    // button's click.
    Window().ListBox2->Items().Clear();
    Window().Memo3->Lines().Clear();
    forms::AsUser(*Window().Button35).Click();
    EXPECT_EQ(Entries(*Window().ListBox2, *Window().Memo3), test.expected);
  }
}

TEST_F(PartnerPlaybackRangesEntryTest, RebuildsWithRangePlayOffSayItAndLeaveTheListsAlone) {
  ShowEntryFixture();
  // A planted entry shows that the refused rebuilds neither clear nor refill the list. The button
  // and the combo box each give the message, hence two records.
  Window().ListBox2->Items().Assign({"x"});
  Window().Memo3->Lines().Assign({"3"});
  forms::AsUser(*Window().Button35).Click();
  forms::AsUser(*Window().ComboBox1).ChooseItem(3);
  ASSERT_EQ(dialogs.Records.size(), 2u);
  for (const auto& record : dialogs.Records)
    EXPECT_EQ(Utf8(record.Text), U8(u8"「範囲指定再生」チェックが入っていません。"));
  EXPECT_EQ(Entries(*Window().ListBox2, *Window().Memo3), std::vector<std::string>{"3|x"});
}

// === Range play on and off ===

TEST_F(PartnerPlaybackRangesTest, RangePlayWithoutALogSaysSoAndStaysOff) {
  // With no log loaded the main program is told by an "07" message and no dialog opens, so a
  // session driven from there is not held up by one.
  Run("2G", u8"★範囲指定開始★");
  EXPECT_EQ(Sent, std::vector<std::string>{Sj(u8"07★範囲指定エラー★")});
  EXPECT_FALSE(Window().CheckBox9->Checked());
  EXPECT_EQ(Window().ListBox1->Items().Count(), 0);
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerPlaybackRangesTest, RangePlayOffEmptiesTheListsAndResetsBothRows) {
  ShowSixUtterances();
  Run("2G", u8"★範囲指定開始★");
  ASSERT_EQ(Window().ListBox1->Items().Count(), 6);
  ASSERT_EQ(Window().ListBox2->Items().Count(), 2);
  // Non-zero rows are put in first, so the "0" expected afterwards proves a reset and not a value
  // that had never changed.
  Window().Edit2->SetText("4");
  Window().Edit7->SetText("9");

  Run("2G", u8"★範囲指定終了★");
  EXPECT_FALSE(Window().CheckBox9->Checked());
  for (forms::ListBox* list : {Window().ListBox1, Window().ListBox2, Window().ListBox3})
    EXPECT_EQ(list->Items().Count(), 0) << list->Name();
  for (forms::Memo* rows : {Window().Memo1, Window().Memo3, Window().Memo4})
    EXPECT_EQ(rows->Lines().Count(), 0) << rows->Name();
  EXPECT_EQ(Window().RichEdit2->Lines().Count(), 0);
  EXPECT_EQ(Window().Edit2->Text(), "0");
  EXPECT_EQ(Window().Edit7->Text(), "0");
  EXPECT_TRUE(Sent.empty());
}

// === Start and end rows ===

TEST_F(PartnerPlaybackRangesTest, SpeechItemNumbersGiveRowsWithinTheLog) {
  struct Case {
    bool end;
    std::u8string payload;
    std::string row;
  };
  // The speech entries are rows 2, 4, 6, 8, 10 and 11, counted from 1. Start 3 gives row 6; end 5
  // gives 10, one before the sixth entry's row 11; end 6 has no next entry and gives 12. Numbers
  // below zero count as the first entry and too large ones as the last, while 0 clears the row to
  // "0".
  const Case cases[] = {
      {false, u8"3", "6"}, {false, u8"1", "2"}, {false, u8"-3", "2"}, {false, u8"999", "11"},
      {false, u8"0", "0"}, {true, u8"5", "10"}, {true, u8"6", "12"},  {true, u8"9", "12"},
      {true, u8"-1", "3"}, {true, u8"1", "3"},  {true, u8"0", "0"},
  };
  ShowSixUtterances();
  Window().CheckBox9->SetChecked(true);
  for (const Case& test : cases) {
    SCOPED_TRACE((test.end ? "2D" : "2C") + U8(test.payload));
    forms::Edit* field = test.end ? Window().Edit7 : Window().Edit2;
    // The field and label start from values no case expects, so each result must have been
    // written. For item 0 the label has to keep its "-", as no entry was chosen.
    field->SetText("1");
    Window().Label13->SetCaption("-");
    Run(test.end ? "2D" : "2C", test.payload);
    EXPECT_EQ(field->Text(), test.row);
    EXPECT_EQ((test.end ? Window().Edit9 : Window().Edit8)->Text(), Sj(test.payload));
    EXPECT_EQ(Window().Label13->Caption(), test.row == "0" ? "-" : test.row);
  }
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerPlaybackRangesTest, ItemNumbersThatAreNoNumberOrFindNoEntryChangeNoRow) {
  ShowSixUtterances();
  // Text that is no number is still shown in Edit8 or Edit9, but it raises a message and leaves
  // the row fields at "0".
  Run("2C", u8"abc");
  Run("2D", u8"5x");
  EXPECT_EQ(Window().Edit8->Text(), "abc");
  EXPECT_EQ(Window().Edit9->Text(), "5x");
  EXPECT_EQ(Window().Edit2->Text(), "0");
  EXPECT_EQ(Window().Edit7->Text(), "0");
  ASSERT_EQ(dialogs.Records.size(), 2u);
  EXPECT_EQ(Utf8(dialogs.Records[0].Text), U8(u8"'abc' は整数ではありません."));

  Run("2C", u8"2");  // range play off: the speech list is empty
  EXPECT_EQ(Window().Edit2->Text(), "0");
}

TEST_F(PartnerPlaybackRangesTest, ARowNumberBeyondTheBuiltRowsGivesTheLastRow) {
  ShowSixUtterances();
  Window().CheckBox9->SetChecked(true);
  // Item 2 now points to row 70000, far outside the 13 rows built, and is brought down to row 12.
  Window().Memo1->Lines().Assign({"2", "70000"});
  Run("2C", u8"2");
  EXPECT_EQ(Window().Edit2->Text(), "12");
  // The count includes the header at row 0, so 8 rows leave 7 as the last one. Item 2 is the last
  // entry, so its end row is that last row.
  Window().Table.RowCount = Window().Table.BuiltRowCount = 8;  // a build that stopped at row 8
  Run("2D", u8"2");
  EXPECT_EQ(Window().Edit7->Text(), "7");
}

TEST_F(PartnerPlaybackRangesTest, ClicksOnTheListsSetTheChosenRow) {
  struct Case {
    bool endRow;
    forms::ListBox* TFpartner::*list;
    forms::Label* TFpartner::*label;
    int entry;
    std::string row;
  };
  // Entries count from 0 here, unlike the item numbers of "2C" and "2D". Speech entry 2 is row 6
  // as a start and row 7 as an end, one before entry 3 at row 8. In list 2, with rows 3 and 7,
  // entry 0 ends at row 6.
  const Case cases[] = {
      {false, &TFpartner::ListBox1, &TFpartner::Label13, 2, "6"},
      {true, &TFpartner::ListBox1, &TFpartner::Label13, 2, "7"},
      {true, &TFpartner::ListBox1, &TFpartner::Label13, 5, "12"},
      {false, &TFpartner::ListBox2, &TFpartner::Label22, 1, "7"},
      {true, &TFpartner::ListBox2, &TFpartner::Label22, 0, "6"},
      {true, &TFpartner::ListBox3, &TFpartner::Label24, 1, "12"},
  };
  ShowSixUtterances();
  Window().CheckBox9->SetChecked(true);
  for (const Case& test : cases) {
    SCOPED_TRACE((Window().*test.list)->Name() + " entry " + std::to_string(test.entry));
    // The radio button decides which field the next list click fills, so it has to be clicked
    // before the entry is chosen.
    forms::AsUser(test.endRow ? *Window().RadioButton37 : *Window().RadioButton36).Click();
    forms::Edit* field = test.endRow ? Window().Edit7 : Window().Edit2;
    EXPECT_EQ(field->Color(), 65535);
    forms::AsUser(*(Window().*test.list)).ChooseItem(test.entry);
    EXPECT_EQ(field->Text(), test.row);
    EXPECT_EQ((Window().*test.label)->Caption(), test.row);
  }
}

TEST_F(PartnerPlaybackRangesTest, AClickOnTheCopyViewSetsTheRowOfItsLineAndSelectsIt) {
  ShowSixUtterances();
  Window().CheckBox9->SetChecked(true);
  forms::RichEdit& copy = *Window().RichEdit2;
  copy.SetSelStart(copy.LineIndex(5) + 3);
  forms::AsUser(copy).MouseDown(forms::MouseButton::Left, 0, 10, 10);
  EXPECT_EQ(Window().Edit2->Text(), "5");
  EXPECT_EQ(Window().Label23->Caption(), "5");
  EXPECT_EQ(copy.SelText(), copy.Lines()[5] + "\r\n");
}

// === Highlights ===

TEST_F(PartnerPlaybackRangesTest, HighlightsChooseTheNearestEntryOnTheirSideOrNone) {
  struct Case {
    bool endRow;
    std::string row;
    int speechEntry, list2Entry;  // -1: no entry qualifies
  };
  // A start row takes the first entry at or after it, an end row the last at or before it. Start 5
  // gives speech row 6 (entry 2) and list 2's row 7 (entry 1); end 5 gives rows 4 and 3 (entries 1
  // and 0). Start 12 lies after the last entry in both lists, so neither qualifies.
  const Case cases[] = {
      {false, "5", 2, 1}, {false, "3", 1, 0}, {false, "11", 5, -1}, {false, "12", -1, -1},
      {true, "5", 1, 0},  {true, "2", 0, -1}, {true, "1", -1, -1},  {true, "12", 5, 1},
  };
  ShowSixUtterances();
  Window().CheckBox9->SetChecked(true);
  for (const Case& test : cases) {
    SCOPED_TRACE((test.endRow ? "end " : "start ") + test.row);
    (test.endRow ? Window().Edit7 : Window().Edit2)->SetText(test.row);
    forms::AsUser(test.endRow ? *Window().Button20 : *Window().Button19).Click();
    const int row = std::stoi(test.row);
    // Both views select the row itself, even when no list entry qualifies. Row 12 is the last line
    // and has no line break to include.
    for (forms::RichEdit* view : {Window().RichEdit9, Window().RichEdit2})
      EXPECT_EQ(view->SelText(), view->Lines()[row] + (row < 12 ? "\r\n" : "")) << view->Name();
    EXPECT_EQ(Window().Label23->Caption(), test.row);
    // List 3 shows the trainee as list 2 does.
    const std::tuple<int, forms::ListBox*, forms::Memo*, forms::Label*> lists[] = {
        {test.speechEntry, Window().ListBox1, Window().Memo1, Window().Label13},
        {test.list2Entry, Window().ListBox2, Window().Memo3, Window().Label22},
        {test.list2Entry, Window().ListBox3, Window().Memo4, Window().Label24}};
    // An unmatched list must lose its selection as well as show the no-entry text, or the previous
    // case's entry would seem to belong to this row.
    for (const auto& [entry, list, rows, label] : lists) {
      EXPECT_EQ(list->ItemIndex(), entry) << list->Name();
      EXPECT_EQ(label->Caption(), entry < 0 ? Sj(kNoEntry) : rows->Lines()[entry]) << list->Name();
    }
  }
}

TEST_F(PartnerPlaybackRangesTest, AHighlightOfARowFieldThatIsNoNumberReportsItAndSelectsNothing) {
  ShowSixUtterances();
  Window().CheckBox9->SetChecked(true);
  Window().RichEdit9->SetSelStart(0);
  // The field's own rule would put "0" back at once.
  Window().Edit2->OnChange = nullptr;
  Window().Edit2->SetText(Sj(u8"5行"));
  forms::AsUser(*Window().Button19).Click();
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_EQ(Utf8(dialogs.Records[0].Text), U8(u8"'5行' は整数ではありません."));
  // The failed conversion stops the highlight before any view or list is touched, so the selection
  // stays empty and no entry is chosen.
  EXPECT_EQ(Window().RichEdit9->SelLength(), 0);
  EXPECT_EQ(Window().ListBox1->ItemIndex(), -1);
}

// === The search of the log view ===

TEST_F(PartnerPlaybackRangesTest, TheSearchFindsFromTheCaretDownOrTheLastMatchBeforeIt) {
  // Searching down starts after the selection, so a selected match at 1 leads on to 13. Searching
  // up accepts matches that end by the selection's end, so the one selected at 13 is found again,
  // while a bare caret at 13 gives 1.
  struct Case {
    std::u8string what;
    int selStart, selLength;
    forms::FindOptions options;
    int hit;  // -1: the end message
  };
  // "a[音声]b", "c", "[音声]d", "Abc abc": matches of "[音声]" at 1 and 13,
  // the last line from 22.
  const Case cases[] = {
      {u8"[音声]", 0, 0, forms::frDown, 1},
      {u8"[音声]", 1, 6, forms::frDown, 13},
      {u8"[音声]", 14, 0, forms::frDown, -1},
      {u8"[音声]", 13, 0, 0, 1},
      {u8"[音声]", 20, 0, 0, 13},
      {u8"[音声]", 13, 6, 0, 13},
      {u8"[音声]", 0, 0, 0, -1},
      {u8"abc", 0, 0, forms::frDown, 22},
      {u8"abc", 0, 0, forms::frDown | forms::frMatchCase, 26},
      {u8"bc", 0, 0, forms::frDown, 23},
      {u8"bc", 0, 0, forms::frDown | forms::frWholeWord, -1},
  };
  // Positions count bytes, two for a kanji and two for a line break. The first line takes 8 bytes,
  // so "c" is at 10, the third line at 13 and the last at 22, where "Abc" precedes "abc" at 26.
  Window().RichEdit9->Lines().Assign({Sj(u8"a[音声]b"), "c", Sj(u8"[音声]d"), "Abc abc"});
  Window().Button1Click(nullptr);  // a button of the never-shown tool panel
  forms::FindDialog& find = *Window().FindDialog1;
  EXPECT_TRUE(find.Showing());
  EXPECT_EQ(Utf8(find.FindText), U8(u8"[音声]"));
  // On the screen 10 pixels right of and below the log group's corner.
  forms::GroupBox& logGroup = *Window().GroupBox8;
  EXPECT_EQ(Window().RichEdit9->Parent(), &logGroup);
  int left = Window().Left(), top = Window().Top();
  // A control's position is relative to its parent, so the offsets are summed from the log group
  // up to the window, whose own position is the starting value.
  for (const forms::Control* control = &logGroup; control != &Window(); control = control->Parent()) {
    left += control->Left();
    top += control->Top();
  }
  EXPECT_EQ(find.Left, left + 10);
  EXPECT_EQ(find.Top, top + 10);
  for (const Case& test : cases) {
    SCOPED_TRACE(U8(test.what) + " from " + std::to_string(test.selStart));
    // Records are cleared for each case, so an end message from an earlier miss cannot be counted
    // against this one.
    dialogs.Records.clear();
    forms::RichEdit& log = *Window().RichEdit9;
    log.SetSelStart(test.selStart);
    log.SetSelLength(test.selLength);
    find.FindText = Sj(test.what);
    find.Options = test.options;
    find.FindNext();
    if (test.hit < 0) {
      ASSERT_EQ(dialogs.Records.size(), 1u);
      EXPECT_EQ(Utf8(dialogs.Records[0].Text), U8(u8"連係ログの検索が終わりました。"));
    } else {
      EXPECT_TRUE(dialogs.Records.empty());
      EXPECT_EQ(log.SelStart(), test.hit);
      EXPECT_EQ(log.SelLength(), static_cast<int>(Sj(test.what).size()));
    }
    // The log view has the focus after a hit and after the end message alike.
    EXPECT_TRUE(log.Focused());
  }
}

}  // namespace
}  // namespace partner_test
