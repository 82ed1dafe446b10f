// The settings reader: the value forms of single keys, the keys whose order
// matters, and the lines it must skip without losing the rest of the text.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/text/cp932.h"
#include "side_channels/moni8_9i.h"
#include "input/sub_input_9i.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::Sj;

class SettingsReaderTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // Applies the header and the lines as a settings block would.
  void Apply(const std::vector<std::string>& lines) {
    std::vector<std::string> text{SettingsHeader()};
    text.insert(text.end(), lines.begin(), lines.end());
    talk2e->Memo5->Lines().Assign(text);
    talk2e->ApplySettingsLines();
  }
};

struct FormCase {
  const char* name;
  std::u8string line;
  std::function<bool()> holds;
};

bool Bold() { return talk2e->RichEdit2->Font().Style & gfx::fsBold; }
gfx::Color ConvertingText() {
  return talk2e->RichEdit1->CompositionColors()[forms::kClauseTargetConverted].Text;
}

TEST_F(SettingsReaderTest, ReadsEachValueFormExactly) {
  const std::string long400(400, 'x');
  const std::vector<FormCase> cases = {
      {"on ticks", u8"00035:on:c", [] { return talk2e->CheckBox5->Checked(); }},
      {"On does not", u8"00035:On:c", [] { return !talk2e->CheckBox5->Checked(); }},
      {"true is no on", u8"00035:true:c", [] { return !talk2e->CheckBox5->Checked(); }},
      {"true ticks", u8"00274:true:c", [] { return talk2e->CheckBox_9s_9->Checked(); }},
      {"TRUE does not", u8"00274:TRUE:c", [] { return !talk2e->CheckBox_9s_9->Checked(); }},
      {"on is no true", u8"00274:on:c", [] { return !talk2e->CheckBox_9s_9->Checked(); }},
      {"style word sets", u8"00108:fsbold:c", Bold},
      {"style word with ! clears", u8"00108:!fsbold:c", [] { return !Bold(); }},
      {"another case clears", u8"00108:fsBold:c", [] { return !Bold(); }},
      {"window word shows", u8"00121:８人モニター表示:c", [] { return Fmoni8_9i->Visible(); }},
      {"other window word hides", u8"00121:８人モニター非表示:c", [] { return !Fmoni8_9i->Visible(); }},
      {"star is http", u8"00404:*a.jp:8080/x:c", [] { return talk2e->Edit_9s_16->Text() == "http://a.jp:8080/x"; }},
      {"https stays", u8"00404:https://a.jp/:c", [] { return talk2e->Edit_9s_16->Text() == "https://a.jp/"; }},
      {"negative colour", u8"00024:-2147483643:c",
       [] { return talk2e->RichEdit27->Color() == static_cast<gfx::Color>(0x80000005u); }},
      {"unsigned colour", u8"00036:2147483656:c",
       [] { return ConvertingText() == static_cast<gfx::Color>(0x80000008u); }},
      {"colons inside a text", u8"00039:10:30開始:発言者名",
       [] { return talk2e->Edit31->Text() == Sj(u8"10:30開始"); }},
      {"full-width colon", u8"00039:a：b:発言者名", [] { return talk2e->Edit31->Text() == Sj(u8"a：b"); }},
      {"no comment", u8"00039:name", [] { return talk2e->Edit31->Text() == "name"; }},
      {"line breaks come back", u8"00579:一行目$改行$二行目:入力部",
       [] { return talk2e->RichEdit1->Text() == Sj(u8"一行目\r\n二行目"); }},
      {"no cut at 299 bytes", u8"00974:" + std::u8string(long400.begin(), long400.end()) + u8":A一行文",
       [&] { return Fsub_input_9i->Edit11->Text() == long400; }},
      {"three-digit key", u8"9:20", [] { return talk2e->RichEdit2->Font().Size == 20; }},
      {"radio value", u8"00550:2:c", [] { return Flog_viewer1->RadioButton11->Checked(); }},
      {"radio value without button", u8"00550:7:c", [] { return Flog_viewer1->RadioButton11->Checked(); }},
      {"speaker colour", u8"00837:3:c", [] { return talk2e->Edit25->Text() == "`2"; }},
      {"speaker colour out of range", u8"00837:0:c", [] { return talk2e->Edit25->Text().empty(); }},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply({Sj(c.line)});
    EXPECT_TRUE(c.holds());
  }
}

struct OrderCase {
  const char* name;
  std::vector<std::u8string> lines;  // in write order
  std::function<std::vector<int>()> state;
  std::vector<int> stateInWriteOrder;
  // Whether the first and the second key hold their values: the key applied
  // last always does, whichever the order.
  std::function<bool()> firstHolds, secondHolds;
};

std::vector<int> ScrollGeometry() {
  return {talk2e->Scroll.ScrollStep, talk2e->Scroll.LinePitch, talk2e->Scroll.TicksPerLine};
}

TEST_F(SettingsReaderTest, OrderSensitiveKeysGiveTheSavedStateInWriteOrderAndHoldInAnyOrder) {
  const std::vector<OrderCase> cases = {
      {"scroll step before line pitch", {u8"00006:4:c", u8"00005:40:c"}, ScrollGeometry, {4, 40, 10},
       [] { return talk2e->Edit9->Text() == "4"; }, [] { return talk2e->Edit12->Text() == "40"; }},
      {"input panel before layout", {u8"00012:60:c", u8"00011:1:c"},
       [] { return std::vector<int>{talk2e->InputLayout, talk2e->RadioButton5->Checked()}; }, {1, 1},
       [] { return talk2e->Panel1->Height() == 60; }, [] { return talk2e->InputLayout == 1; }},
      {"second pass of the step after the pitch", {u8"00005:30:c", u8"00171:30:c"}, ScrollGeometry, {30, 30, 1},
       [] { return talk2e->Edit12->Text() == "30"; }, [] { return talk2e->Edit9->Text() == "30"; }},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool reversed : {false, true}) {
      Apply({Sj(u8"00006:2:c"), Sj(u8"00005:60:c"), Sj(u8"00012:47:c"), Sj(u8"00011:2:c")});
      std::vector<std::string> lines;
      for (const std::u8string& line : c.lines) lines.push_back(Sj(line));
      if (reversed) std::reverse(lines.begin(), lines.end());
      Apply(lines);
      if (!reversed) EXPECT_EQ(c.state(), c.stateInWriteOrder);
      EXPECT_TRUE(reversed ? c.firstHolds() : c.secondHolds()) << (reversed ? "reversed" : "write order");
    }
  }
}

struct BadLineCase {
  const char* name;
  std::string line;
  std::u8string notice;
};

TEST_F(SettingsReaderTest, SkipsABadLineWithOneNoticeAndAppliesTheRest) {
  const std::vector<BadLineCase> cases = {
      {"empty line", "", u8"設定の2行目は番号が読めないので読み飛ばしました。"},
      {"no number", "abc:1:x", u8"設定の2行目は番号が読めないので読み飛ばしました。"},
      {"integer key with a word", "00005:notanumber:x", u8"設定の2行目は値が数でないので読み飛ばしました。"},
      {"colour out of range", "00010:4294967296:x", u8"設定の2行目は値が数でないので読み飛ばしました。"},
      {"ten megabytes", "00039:" + std::string(10u << 20, 'a'),
       u8"設定の2行目は長すぎるか文字でないので読み飛ばしました。"},
      {"binary", std::string("00039:\x01\x00\xFF", 9), u8"設定の2行目は長すぎるか文字でないので読み飛ばしました。"},
  };
  for (const BadLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pitch = talk2e->Edit12->Text();
    const int before = LogCount(c.notice);
    Apply({c.line, Sj(u8"00039:after:発言者名")});
    EXPECT_EQ(LogCount(c.notice), before + 1);
    EXPECT_EQ(talk2e->Edit31->Text(), "after");
    EXPECT_EQ(talk2e->Edit12->Text(), pitch);
    talk2e->Edit31->SetText("");
  }
}

TEST_F(SettingsReaderTest, TheChannelAndTeamTakeOnlyValuesTheyHave) {
  struct Case {
    std::string line;
    int channel, team;
    bool notice;
  };
  const std::vector<Case> cases = {
      {"00801:3:c", 3, 1, false}, {"00801:12:c", 0, 1, false}, {"00801:11:c", 11, 1, false},
      {"00801:13:c", 11, 1, true}, {"00801:-1:c", 11, 1, true},  {"00801:x:c", 11, 1, true},
      {"00802:4:c", 11, 4, false}, {"00802:0:c", 11, 4, true},   {"00802:x:c", 11, 4, true},
      {"00802::c", 11, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t logBefore = LogUtf8().size();
    Apply({c.line});
    EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), c.channel);
    EXPECT_EQ(talk2e->TeamNumber, c.team);
    EXPECT_EQ(LogUtf8().size() > logBefore, c.notice);
  }
}

TEST_F(SettingsReaderTest, ANewPcNameIsAnnouncedAndShowsThePartnerPage) {
  talk2e->Edit30->SetText("PC-A");
  Apply({Sj(u8"00166:PC-A:c")});
  EXPECT_FALSE(LogContains(u8"このパソコンの「名前」が変わりました。"));
  Apply({Sj(u8"00166:PC-B:c")});
  EXPECT_EQ(talk2e->Edit30->Text(), "PC-B");
  EXPECT_EQ(LogCount(u8"このパソコンの「名前」が変わりました。"), 1);
  EXPECT_EQ(talk2e->PageControl1->ActivePage(), talk2e->partner);
}

TEST_F(SettingsReaderTest, TheBasicDisplaySettingsComeBackAndOtherKeysGoToTheExplanation) {
  talk2e->CheckBox_9s_9->SetChecked(true);
  talk2e->Edit_9s_21->SetText("4");
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteBasicDisplaySettings();
  std::vector<std::string> written = talk2e->Memo5->Lines().Lines();
  ASSERT_EQ(written.size(), 12u);
  EXPECT_EQ(written[9], Sj(u8"00274:true:縁取り表示する"));
  EXPECT_EQ(written[10], Sj(u8"00275:4:縁取り表示の縁取りの厚さ"));

  talk2e->CheckBox_9s_9->SetChecked(false);
  talk2e->Edit_9s_21->SetText("2");
  written.push_back("00004:6:c");
  talk2e->Memo5->Lines().Assign(written);
  const std::string edit8 = talk2e->Edit8->Text();
  talk2e->ApplyBasicDisplaySettings();
  EXPECT_TRUE(talk2e->CheckBox_9s_9->Checked());
  EXPECT_EQ(talk2e->Edit_9s_21->Text(), "4");
  EXPECT_EQ(talk2e->Edit8->Text(), edit8);
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), "00004:6");
}

}  // namespace
