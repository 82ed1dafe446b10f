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
#include "correction/kakunin.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "input/sub_input_9i.h"
#include "main_window/msg_box.h"
#include "main_window/notice_rate.h"
#include "main_window/sub_disp.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using hanaso_test::Sj;

// Starts the application once for each test, so a table-driven test runs all its rows on one
// instance and each row sees what the rows before it left behind. A test hands lines to Apply,
// which passes them through Memo5 to ApplySettingsLines, and then reads the controls, dialogs,
// canvases or log. Rows that expect a value to stay rely on an earlier row having set it, so
// reordering a table can change what it proves.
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

// The line is kept in UTF-8 and converted with Sj just before Apply. holds runs after it, so it
// must read the live controls rather than values captured when the table was built.
struct FormCase {
  const char* name;
  std::u8string line;
  std::function<bool()> holds;
};

bool Bold() { return talk2e->RichEdit2->Font().Style & gfx::fsBold; }
gfx::Color ConvertingText() {
  return talk2e->RichEdit1->CompositionColors()[forms::kClauseTargetConverted].Text;
}

// Rows build on each other. "On" finds CheckBox5 ticked by the row before, so the reader has to
// untick it rather than ignore the word; size 25550600 must leave the 20 that "9:20" set; radio
// value 7 must leave RadioButton11 ticked by value 2. In a text with several colons the value runs
// from the first to the last one, so "00039:10:30開始:発言者名" gives "10:30開始".
TEST_F(SettingsReaderTest, ReadsEachValueFormExactly) {
  const std::string long400(400, 'x');
  // Colours are compared as 32-bit patterns: -2147483643 is -2^31 + 5 and so 0x80000005, while
  // 2147483656 is 2^31 + 8 and so 0x80000008. Both spellings must be accepted, the second although
  // it is past the largest signed 32-bit number.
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
      {"font size past any screen skipped", u8"9:25550600", [] { return talk2e->RichEdit2->Font().Size == 20; }},
      {"font size below one skipped", u8"00013:0:c", [] { return talk2e->RichEdit27->Font().Size > 0; }},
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

bool Styled(const gfx::Font& font, unsigned style) { return font.Style & style; }
gfx::Color FontColour(const forms::Control* control) { return control->Font().Color; }
forms::CompositionColor ConvertingClause(const forms::RichEdit* box) {
  return box->CompositionColors()[forms::kClauseTargetConverted];
}

// The dialogs, canvases and copies each hold a font or colour of their own, so a key that reached
// just its main control would fail here. The rows look at those further places.
TEST_F(SettingsReaderTest, SharedFontsAndColoursReachEveryPaneDialogAndSurface) {
  // Roll 2 and 3 of the template pre-roll start in another style than roll 1.
  for (forms::RichEdit* roll : {Ftemp_mae_9i->RichEdit2, Ftemp_mae_9i->RichEdit3}) {
    // Key 00230 turns on bold in roll 1, and its row then compares whole styles. With italic and
    // underline set here, a reader that only added bold to rolls 2 and 3 would leave them unequal
    // to roll 1.
    gfx::Font font = roll->Font();
    font.Style = gfx::fsItalic | gfx::fsUnderline;
    roll->SetFont(font);
  }
  const std::vector<FormCase> cases = {
      {"monitor size and its copy", u8"00013:17:c",
       [] { return talk2e->RichEdit27->Font().Size == 17 && talk2e->RichEdit11->Font().Size == 17; }},
      {"monitor height and its copy", u8"00014:31:c", [] { return talk2e->RichEdit11->Height() == 31; }},
      {"monitor background and its copy", u8"00024:255:c", [] { return talk2e->RichEdit11->Color() == 255; }},
      {"monitor font name and its copy", u8"00028:IPAMincho:c", [] { return talk2e->RichEdit11->Font().Name == "IPAMincho"; }},
      {"input size on the five input fonts", u8"00016:19:c",
       [] {
         return talk2e->FontDialog2->Font.Size == 19 && Fsub_input_9i->RichEdit1->Font().Size == 19 &&
                Fsub_input_9i->RichEdit2->Font().Size == 19 && Fsub_input_9i->Memo1->Font().Size == 19;
       }},
      {"input background with its dialog", u8"00023:65280:c",
       [] {
         return talk2e->ColorDialog2->SelColor == 65280 && Fsub_input_9i->RichEdit2->Color() == 65280 &&
                Fsub_input_9i->Memo1->Color() == 65280;
       }},
      {"input font colour and the colour dialog", u8"00027:4660:c",
       [] {
         return FontColour(Fsub_input_9i->Memo1) == 4660 && talk2e->FontDialog2->Font.Color == 4660 &&
                talk2e->ColorDialog9->SelColor == 4660;
       }},
      {"clause text colour copied to the display buffer", u8"00036:1193046:c",
       [] {
         // The text colour is read from RichEdit2, not from RichEdit1 as in ConvertingText, and
         // the second condition compares the complete colour tables, so the other clause kinds
         // must match as well.
         return ConvertingClause(talk2e->RichEdit2).Text == 1193046 &&
                talk2e->RichEdit2->CompositionColors() == talk2e->RichEdit1->CompositionColors();
       }},
      {"clause background to the sub-input boxes", u8"00037:2236962:c",
       [] {
         return ConvertingClause(Fsub_input_9i->RichEdit1).Background == 2236962 &&
                Fsub_input_9i->RichEdit2->CompositionColors() == talk2e->RichEdit1->CompositionColors();
       }},
      {"display bold on surfaces and dialog", u8"00108:fsbold:c",
       [] {
         // The canvases keep fonts apart from the one of RichEdit2, which Bold reads, so text
         // drawn on them would stay thin if the key stopped at the edit box.
         return Styled(talk2e->Image1->Canvas().Font, gfx::fsBold) &&
                Styled(talk2e->Image2->Canvas().Font, gfx::fsBold) &&
                Styled(Fsub_disp->Image2->Canvas().Font, gfx::fsBold) && Styled(talk2e->FontDialog1->Font, gfx::fsBold);
       }},
      {"input underline on its dialog", u8"00131:fsUnderline:c",
       [] { return Styled(talk2e->FontDialog2->Font, gfx::fsUnderline); }},
      {"monitor italic on the monitor alone, not on the input's dialog nor the copy", u8"00133:fsItalic:c",
       [] {
         // RichEdit11 follows RichEdit27 in size, height, background and font name, as the first
         // rows show, but not in style. The two negated checks keep the italic from spreading to
         // it or to FontDialog2.
         return Styled(talk2e->RichEdit27->Font(), gfx::fsItalic) && !Styled(talk2e->FontDialog2->Font, gfx::fsItalic) &&
                !Styled(talk2e->RichEdit11->Font(), gfx::fsItalic);
       }},
      {"rolls take roll 1's whole style", u8"00230:fsbold:c",
       [] {
         const unsigned style = Ftemp_mae_9i->RichEdit1->Font().Style;
         return Styled(Ftemp_mae_9i->RichEdit1->Font(), gfx::fsBold) && Ftemp_mae_9i->RichEdit2->Font().Style == style &&
                Ftemp_mae_9i->RichEdit3->Font().Style == style;
       }},
      {"manuscript rolls take the dialog's whole font", u8"00571:3355443:c",
       [] {
         return Fgenkou_mae->FontDialog1->Font.Color == 3355443 &&
                Fgenkou_mae->RichEdit12->Font() == Fgenkou_mae->FontDialog1->Font &&
                Fgenkou_mae->RichEdit15->Font() == Fgenkou_mae->FontDialog1->Font;
       }},
      {"palette background on its six panes", u8"00784:4473924:c", [] { return Fkakunin->RichEdit6->Color() == 4473924; }},
      {"message window background and its dialog", u8"00886:5592405:c",
       [] { return F_msg_box->ColorDialog1->SelColor == 5592405; }},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply({Sj(c.line)});
    EXPECT_TRUE(c.holds());
  }
}

// The lines before the table set a page, cursor, window order and sizes that differ from what the
// rows expect, so the rows on those cannot pass because nothing happened. The last four rows give
// values no radio button stands for, and a fixed button must then be ticked; with key 00550 in the
// first test the earlier choice must still stand.
TEST_F(SettingsReaderTest, KeysThatDoMoreThanSetTheirControl) {
  talk2e->PageControl1->SetActivePage(talk2e->partner);
  talk2e->Panel6->SetCursor(forms::cursor::None);
  // Shown already but behind the main window: "in front" must raise them.
  for (forms::Form* window : {static_cast<forms::Form*>(Fkaraoke), static_cast<forms::Form*>(Fsub_input_9i)})
    window->Show();
  // Comes after the two Show calls, as the rows compare ZOrder with the main window's and need the
  // main window to start on top.
  talk2e->BringToFront();
  Fpad_input->Image1->SetBounds(0, 0, 1, 1);
  Foshirase_9i->SetBounds(0, 0, 8, 8);
  Foshirase_9i->Image2->Picture().SetSize(8, 8);
  const std::vector<FormCase> cases = {
      {"display colour is the pad's pen", u8"00008:6710886:c",
       [] { return Fpad_input->Image1->Canvas().Pen.Color == 6710886 && Fpad_input->Image2->Canvas().Pen.Color == 6710886; }},
      {"display background is the pad's brush", u8"00010:7829367:c",
       [] { return Fpad_input->Image2->Canvas().Brush.Color == 7829367; }},
      {"page colour on every window", u8"00135:8947848:c",
       [] { return talk2e->ColorDialog4->SelColor == 8947848 && Fmoni8_9i->Color() == 8947848; }},
      {"explanation colour on the labels", u8"00144:10066329:c",
       [] { return talk2e->ColorDialog4->SelColor == 10066329 && FontColour(talk2e->Label34) == 10066329; }},
      {"karaoke remote in front", u8"00177:on:c",
       [] { return Fkaraoke->Visible() && Fkaraoke->ZOrder() > talk2e->ZOrder(); }},
      {"sub-input window in front with the default cursor", u8"00255:on:c",
       [] {
         return Fsub_input_9i->Visible() && Fsub_input_9i->ZOrder() > talk2e->ZOrder() &&
                talk2e->Panel6->Cursor() == forms::cursor::Default;
       }},
      {"slide pre-roll shows the display page", u8"00428:true:c",
       [] { return F_slide_mae_9s->Visible() && talk2e->PageControl1->ActivePage() == talk2e->TabSheet1; }},
      {"telop background fills its surface", u8"00514:11184810:c",
       [] {
         const gfx::Canvas& canvas = Foshirase_9i->Image2->Canvas();
         // The pen colour alone would not show that anything was painted, so one pixel of the 8 by
         // 8 picture is read as well.
         return canvas.Pen.Color == 11184810 && Foshirase_9i->Image2->Picture().Pixel(1, 1) == 11184810;
       }},
      {"second monitor's top in the main window's field", u8"00459:77:c", [] { return talk2e->Edit_9s_48->Text() == "77"; }},
      {"pad over the display", u8"00467:true:c",
       [] {
         // Width is taken from the control and height from its picture, so both the control and
         // the bitmap behind it must have grown from the 1 by 1 set above.
         return Fpad_input->Visible() && Fpad_input->Image1->Width() == talk2e->Image1->Width() &&
                Fpad_input->Image1->Picture().Height() == talk2e->Image1->Height();
       }},
      {"correction position of no button is the last", u8"00816:9:c", [] { return F_teisei->RadioButton2->Checked(); }},
      {"correction colour of no button is the first", u8"00817:12:c", [] { return F_teisei->RadioButton7->Checked(); }},
      {"feature level of no button is the beginner's", u8"00826:7:c", [] { return talk2e->RadioButton14->Checked(); }},
      {"reading kind of no button is half-width", u8"00868:5:c", [] { return talk2e->RadioButton1->Checked(); }},
  };
  // Keys 00135 and 00144 both write ColorDialog4, so each row has to be checked before the next is
  // applied: 8947848 stands there only until 10066329 arrives.
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply({Sj(c.line)});
    EXPECT_TRUE(c.holds());
  }
}

TEST_F(SettingsReaderTest, TheInputLayoutShowsItsPartsAndSizesTheHeldLines) {
  struct Case {
    int layout;
    bool monitorShown, keyFieldShown, panelShown;
    forms::RadioButton* ticked;
  };
  // Layout 5 expects the same parts and the same button as 2. Layout 0 is the only one of the four
  // with the key field, and there the panel goes.
  const std::vector<Case> cases = {
      {1, false, false, true, talk2e->RadioButton5},
      {2, true, false, true, talk2e->RadioButton4},
      {5, true, false, true, talk2e->RadioButton4},
      {0, true, true, false, talk2e->RadioButton13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // Shrunk before each row, so the size comparison with Panel6 holds only if this Apply sized
    // Memo3.
    talk2e->Memo3->SetBounds(0, 0, 5, 5);
    Apply({"00011:" + std::to_string(c.layout) + ":c"});
    EXPECT_EQ(talk2e->RichEdit27->Visible(), c.monitorShown);
    EXPECT_EQ(talk2e->Edit77->Visible(), c.keyFieldShown);
    EXPECT_EQ(talk2e->Panel1->Visible(), c.panelShown);
    EXPECT_TRUE(c.ticked->Checked());
    EXPECT_EQ(talk2e->Memo3->Width(), talk2e->Panel6->Width());
    EXPECT_EQ(talk2e->Memo3->Height(), talk2e->Panel6->Height());
    EXPECT_EQ(talk2e->Edit77->Focused(), c.keyFieldShown);
  }
  // A key field that cannot take the focus is told, and the layout still applies.
  Apply({"00011:1:c"});
  // Layout 1 was applied first so that the tick on RadioButton13 can only come from the next
  // Apply. A disabled Edit77 makes the focus call fail, and the reader must log that and carry on
  // with the layout.
  talk2e->Edit77->SetEnabled(false);
  Apply({"00011:0:c"});
  EXPECT_TRUE(LogContains(u8"【case 11】SetFocusエラー。F1キーが効かなくなった可能性あり。"));
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
}

// Value 1 lays RichEdit2 exactly over Panel6, and value 0 moves it out of sight below the screen
// while keeping the panel's size. The tab stop goes with it, since otherwise Tab could lead the
// focus to a box nobody sees.
TEST_F(SettingsReaderTest, TheWordProcessorScreenPutsTheBufferOverTheDisplayOrAway) {
  Apply({"00025:1:c"});
  const forms::Control& panel = *talk2e->Panel6;
  EXPECT_EQ(talk2e->RichEdit2->Left(), panel.Left());
  EXPECT_EQ(talk2e->RichEdit2->Top(), panel.Top());
  EXPECT_EQ(talk2e->RichEdit2->Width(), panel.Width());
  EXPECT_EQ(talk2e->RichEdit2->Height(), panel.Height());
  EXPECT_TRUE(talk2e->RichEdit2->TabStop());
  EXPECT_TRUE(talk2e->Button14->Visible());

  talk2e->RichEdit2->SetBounds(0, 0, 5, 5);
  Apply({"00025:0:c"});
  EXPECT_EQ(talk2e->RichEdit2->Left(), 0);
  // Twenty pixels past the bottom edge: on a screen 1080 high the box starts at 1100.
  EXPECT_EQ(talk2e->RichEdit2->Top(), forms::Screen().Height + 20);
  EXPECT_EQ(talk2e->RichEdit2->Width(), panel.Width());
  EXPECT_EQ(talk2e->RichEdit2->Height(), panel.Height());
  EXPECT_FALSE(talk2e->RichEdit2->TabStop());
  EXPECT_FALSE(talk2e->Button14->Visible());
}

// state is compared with stateInWriteOrder after the pass in write order alone, because the
// reversed order may end in another state.
struct OrderCase {
  const char* name;
  std::vector<std::u8string> lines;  // in write order
  std::function<std::vector<int>()> state;
  std::vector<int> stateInWriteOrder;
  // Whether the first and the second key hold their values: the key applied
  // last always does, whichever the order.
  std::function<bool()> firstHolds, secondHolds;
};

// In the expected rows the third number follows from the first two: pitch 40 with step 4 gives 10
// ticks a line, and pitch 30 with step 30 gives 1.
std::vector<int> ScrollGeometry() {
  return {talk2e->Scroll.ScrollStep, talk2e->Scroll.LinePitch, talk2e->Scroll.TicksPerLine};
}

// Each pair is applied in write order and then reversed. Keys 00006 and 00171 both end in Edit9:
// the first row expects "4" there from 00006, the last "30" from 00171, which comes after the
// pitch.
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
      // A common starting point for both passes, with other values than the pairs set for the same
      // keys. Without it the reversed pass would start from what the first one left.
      Apply({Sj(u8"00006:2:c"), Sj(u8"00005:60:c"), Sj(u8"00012:47:c"), Sj(u8"00011:2:c")});
      std::vector<std::string> lines;
      for (const std::u8string& line : c.lines) lines.push_back(Sj(line));
      if (reversed) std::reverse(lines.begin(), lines.end());
      Apply(lines);
      if (!reversed) {
        EXPECT_EQ(c.state(), c.stateInWriteOrder);
      }
      // In the reversed pass the pair's first key is applied last, so its predicate is the one
      // that must hold.
      EXPECT_TRUE(reversed ? c.firstHolds() : c.secondHolds()) << (reversed ? "reversed" : "write order");
    }
  }
}

// Unlike in FormCase, line already holds the bytes Apply passes on, because one row needs bytes
// that form no text.
struct BadLineCase {
  const char* name;
  std::string line;
  std::u8string notice;
};

TEST_F(SettingsReaderTest, SkipsABadLineWithOneNoticeAndAppliesTheRest) {
  // 4294967296 is 2^32, one more than the largest 32-bit value. The binary row gives its length
  // because the literal contains a zero byte that would end it early: six bytes of "00039:" and
  // three more make 9. The long row carries 10 << 20 = 10485760 letters.
  const std::vector<BadLineCase> cases = {
      {"empty line", "", u8"設定の2行目は番号が読めないので読み飛ばしました。"},
      {"no number", "abc:1:x", u8"設定の2行目は番号が読めないので読み飛ばしました。"},
      {"integer key with a word", "00005:notanumber:x", u8"設定の2行目は値が数でないので読み飛ばしました。"},
      {"colour out of range", "00010:4294967296:x", u8"設定の2行目は値が数でないので読み飛ばしました。"},
      // The notice window's loop count is kept as text, and its field takes only numbers.
      {"number text key with a word", Sj(u8"508:消去"), u8"設定の2行目は値が数でないので読み飛ばしました。"},
      {"the notice window's height with a word", "525:4true", u8"設定の2行目は値が数でないので読み飛ばしました。"},
      {"ten megabytes", "00039:" + std::string(10u << 20, 'a'),
       u8"設定の2行目は長すぎるか文字でないので読み飛ばしました。"},
      {"binary", std::string("00039:\x01\x00\xFF", 9), u8"設定の2行目は長すぎるか文字でないので読み飛ばしました。"},
  };
  for (const BadLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pitch = talk2e->Edit12->Text();
    // Several rows expect the same notice and the log is not cleared between them, so the count is
    // compared with its value before the row.
    const int before = LogCount(c.notice);
    Apply({c.line, Sj(u8"00039:after:発言者名")});
    EXPECT_EQ(LogCount(c.notice), before + 1);
    EXPECT_EQ(talk2e->Edit31->Text(), "after");
    EXPECT_EQ(talk2e->Edit12->Text(), pitch);
    // Emptied so that the next row's "after" must be written again.
    talk2e->Edit31->SetText("");
  }
}

// A text of bad lines (a binary file, say) reports the first hundred one by
// one, of which the log shows the first few and one line counting the others,
// and the rest in one closing line; the good lines still apply.
TEST_F(SettingsReaderTest, ManyBadLinesEndInOneClosingLine) {
  constexpr int kBadLines = 1000, kWithNotice = 100;
  const auto utf8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
  std::vector<std::string> lines(kBadLines, "");
  lines.push_back(Sj(u8"00039:after:発言者名"));
  Apply(lines);
  // Moves the clock on by one period, so that the line counting the held-back notices is due
  // before the log is read.
  loop.Advance(NoticeRate::kPeriod);
  EXPECT_EQ(talk2e->Edit31->Text(), "after");
  // kBurst notices shown one by one plus the counting line, which contains the same words; the
  // closing line does not.
  EXPECT_EQ(LogCount(u8"番号が読めないので読み飛ばしました。"), NoticeRate::kBurst + 1);
  EXPECT_EQ(LogCount(utf8(u8"設定の") + std::to_string(kWithNotice + 1) +
                     utf8(u8"行目は番号が読めないので読み飛ばしました。（ほか ") +
                     std::to_string(kWithNotice - NoticeRate::kBurst - 1) + utf8(u8" 件）")),
            1);
  EXPECT_EQ(LogCount(utf8(u8"設定の読めない行がほかに") + std::to_string(kBadLines - kWithNotice) +
                     utf8(u8"行あったので読み飛ばしました。")),
            1);
}

TEST_F(SettingsReaderTest, TheChannelAndTeamTakeOnlyValuesTheyHave) {
  struct Case {
    std::string line;
    int channel, team;
    bool notice;
  };
  // Channel 12 selects item 0, while 13, -1 and a word are refused and leave 11 standing. Team 0
  // and a word are refused too, but an empty value leaves team 4 without a notice.
  const std::vector<Case> cases = {
      {"00801:3:c", 3, 1, false}, {"00801:12:c", 0, 1, false}, {"00801:11:c", 11, 1, false},
      {"00801:13:c", 11, 1, true}, {"00801:-1:c", 11, 1, true},  {"00801:x:c", 11, 1, true},
      {"00802:4:c", 11, 4, false}, {"00802:0:c", 11, 4, true},   {"00802:x:c", 11, 4, true},
      {"00802::c", 11, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Any growth of the log counts as a notice, so accepted values must log nothing at all.
    const size_t logBefore = LogUtf8().size();
    Apply({c.line});
    EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), c.channel);
    EXPECT_EQ(talk2e->TeamNumber, c.team);
    EXPECT_EQ(LogUtf8().size() > logBefore, c.notice);
  }
}

TEST_F(SettingsReaderTest, ANewPcNameIsAnnouncedAndShowsThePartnerPage) {
  // Makes PC-A the name in use, so the first Apply brings no change and must stay silent; only the
  // second may announce.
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
  // Stops the test before the indexing below if lines are missing. Entry 0 is the header, which
  // leaves eleven for the settings.
  ASSERT_EQ(written.size(), 12u);
  EXPECT_EQ(written[9], Sj(u8"00274:true:縁取り表示する"));
  EXPECT_EQ(written[10], Sj(u8"00275:4:縁取り表示の縁取りの厚さ"));

  talk2e->CheckBox_9s_9->SetChecked(false);
  talk2e->Edit_9s_21->SetText("2");
  // Keys 00008 and 00010 reach the pad's pen and brush through ApplySettingsLines;
  // ApplyBasicDisplaySettings must leave both at this marker colour.
  Fpad_input->Image1->Canvas().Pen.Color = 12345;
  Fpad_input->Image1->Canvas().Brush.Color = 12345;
  // A key outside the basic display settings: it must leave Edit8 alone and be listed in RichEdit3
  // as number and value, "00004:6", without its comment.
  written.push_back("00004:6:c");
  talk2e->Memo5->Lines().Assign(written);
  const std::string edit8 = talk2e->Edit8->Text();
  talk2e->ApplyBasicDisplaySettings();
  EXPECT_TRUE(talk2e->CheckBox_9s_9->Checked());
  EXPECT_EQ(talk2e->Edit_9s_21->Text(), "4");
  EXPECT_EQ(talk2e->Edit8->Text(), edit8);
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), "00004:6");
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Color, 12345);
  EXPECT_EQ(Fpad_input->Image1->Canvas().Brush.Color, 12345);

  // Without the header nothing applies and the explanation text says why.
  written[0] = "00004:6:c";
  talk2e->Memo5->Lines().Assign(written);
  talk2e->CheckBox_9s_9->SetChecked(false);
  talk2e->ApplyBasicDisplaySettings();
  EXPECT_FALSE(talk2e->CheckBox_9s_9->Checked());
  EXPECT_EQ(talk2e->RichEdit3->Lines().Lines().back(), Sj(u8"表示設定ファイルのバージョンが違います"));
}

}  // namespace

// The second list is applied twice, once in the frameless screen, where nothing may move, and once
// after leaving it, where all five values must arrive. The second half proves that the lines were
// good and that the first result came from the screen's state.
TEST_F(SettingsReaderTest, TheScreenKeysLeaveTheFramelessScreenAlone) {
  talk2e->PageControl1->SetActivePage(talk2e->TabSheet1);
  const std::vector<std::string> framed = {"00012:40:c", "00011:2:c", "00015:3:c", "00025:0:c", "00128:off:c"};
  const std::vector<std::string> other = {"00012:90:c", "00011:0:c", "00015:60:c", "00025:1:c", "00128:on:c"};
  const auto state = [] {
    return std::vector<int>{talk2e->InputLayout, talk2e->Panel1->Height(), talk2e->RichEdit27->Left(),
                            talk2e->WordProcessorStage, talk2e->CheckBox50->Checked()};
  };
  Apply(framed);
  talk2e->ToggleFrameless();
  ASSERT_FALSE(talk2e->PageControl1->Visible());
  // Taken after the toggle, so that changes made by going frameless itself are not blamed on the
  // lines.
  const std::vector<int> frameless = state();
  Apply(other);
  EXPECT_EQ(state(), frameless);

  talk2e->ToggleFrameless();
  ASSERT_TRUE(talk2e->PageControl1->Visible());
  Apply(other);
  // The values of the second list in the order of state: layout 0, panel height 90, left 60, stage
  // 1, and CheckBox50 as 1.
  EXPECT_EQ(state(), (std::vector<int>{0, 90, 60, 1, true}));
}

TEST_F(SettingsReaderTest, ATeamBeyondTheListTicksTeamAAndARefusedChannelIsExplained) {
  Apply({"00802:3:c"});
  ASSERT_TRUE(talk2e->RadioButton8->Checked());
  Apply({"00802:30:c"});
  EXPECT_TRUE(talk2e->RadioButton6->Checked());
  EXPECT_FALSE(talk2e->RadioButton8->Checked());

  // Stands for a started bridge without starting one. The message counts channels from 1, so item
  // 0 reads CH:1 and the requested 3 reads CH:4, and ComboBox2 must keep item 0.
  F_DLL_main->JuliusBridgeStarted = true;
  Apply({"00801:3:c"});
  F_DLL_main->JuliusBridgeStarted = false;
  EXPECT_TRUE(LogContains(u8"Julius2Hanasoを起動後はチャンネルを変えられません。今CH:1　指示CH:4"));
  EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 0);
}
