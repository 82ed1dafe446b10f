// "初期値に戻す": from values other than the defaults everywhere, the written
// settings equal a hand-written file of the defaults; the windows the reset
// places, colours and hides; the channel and team it goes back to.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "correction/kakunin.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "settings/settings_keys.h"
#include "side_channels/moni8_9i.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "tests/support/app_fixture.h"
#include "test_folders.h"

namespace {

using hanaso_test::Sj;
using settings::ValueForm;

// Key (five digits) to value, from lines "key<TAB>value" or "key:value:comment".
std::map<std::string, std::string> GoldenDefaults() {
  std::ifstream in(std::string(HANASO_FIXTURES) + "/reset_defaults.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::map<std::string, std::string> values;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    const size_t tab = line.find('\t');
    values[line.substr(0, tab)] = line.substr(tab + 1);
    start = end + 2;
  }
  return values;
}

class PartnerStreamsReset : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  // What the settings writer writes, by key.
  std::map<std::string, std::string> Written() const {
    talk2e->Memo5->Lines().Clear();
    talk2e->WriteSettingsLines();
    std::map<std::string, std::string> values;
    for (const std::string& line : talk2e->Memo5->Lines().Lines()) {
      const size_t colon = line.find(':');
      const size_t next = line.find(':', colon + 1);
      values[line.substr(0, colon)] = line.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    }
    return values;
  }

  // A value the key's reset does not give it.
  static std::string OtherValue(const settings::SettingsKey& key) {
    const std::string reset = sj(key.reset);
    switch (key.form) {
      case ValueForm::Switch:
        return reset == settings::FirstLiteral(key.literals) ? settings::SecondLiteral(key.literals)
                                                             : settings::FirstLiteral(key.literals);
      case ValueForm::RadioGroup:
        for (const std::string& value : settings::KeyRadioValues(key))
          if (value != reset) return value;
        return reset;
      case ValueForm::Integer:
      case ValueForm::ColourSigned:
      case ValueForm::ColourUnsigned:
        return std::to_string(text::ParseInt(reset).value_or(0) == 0 ? 7 : text::ParseInt(reset).value_or(0) + 3);
      default: return reset.empty() ? "zz" : reset + "z";
    }
  }

  void ApplyOtherValuesEverywhere() {
    std::vector<std::string> lines{SettingsHeader()};
    for (const settings::SettingsKey& key : settings::SettingsKeys())
      if (key.resetKind == settings::ResetKind::Value)
        lines.push_back(std::to_string(key.number) + ":" + OtherValue(key) + ":x");
    talk2e->Memo5->Lines().Assign(lines);
    talk2e->ApplySettingsLines();
  }

  // "初期値に戻す" shows from the first level, and the reset goes back to the beginner's.
  void Reset() {
    talk2e->RadioButton18->SetChecked(true);
    forms::AsUser(*talk2e->Button67).Click();
  }
};

// The sub-input window's lower field fills what the window leaves below the
// upper field, the splitter and the marker strip: the height it writes
// follows from the window's reset size, not from a value of its own.
std::string LowerFieldHeightAfterReset() {
  const TFsub_input_9i& sub = *Fsub_input_9i;
  const int rest = sub.TabSheet1->Height() - sub.RichEdit1->Height() - sub.Splitter3->Height() - sub.Panel1->Height();
  return std::to_string(rest);
}

// The main window's input panel holds the input box that keys 18 and 17 place
// below the monitor line, 26 + 23 px: more than the 47 px of its own key.
std::string InputPanelHeightAfterReset(const std::map<std::string, std::string>& golden) {
  return std::to_string(std::max(std::stoi(golden.at("00012")), std::stoi(golden.at("00018")) + std::stoi(golden.at("00017"))));
}

TEST_F(PartnerStreamsReset, AfterTheResetTheWrittenSettingsEqualTheDefaults) {
  std::map<std::string, std::string> golden = GoldenDefaults();
  ASSERT_EQ(golden.size(), 576u);
  ApplyOtherValuesEverywhere();
  std::map<std::string, std::string> before = Written();
  int changed = 0;
  for (const auto& [key, value] : golden) changed += before[key] != value;
  EXPECT_GT(changed, 400);
  // The no-log modes lock "初期値に戻す": the typist leaves them first.
  for (forms::CheckBox* noLog : {talk2e->CheckBox132, talk2e->CheckBox133}) noLog->SetChecked(false);
  ASSERT_TRUE(talk2e->Button67->Enabled());

  Reset();
  golden.at("00254") = LowerFieldHeightAfterReset();
  golden.at("00012") = InputPanelHeightAfterReset(golden);
  const std::map<std::string, std::string> written = Written();
  for (const auto& [key, value] : golden) EXPECT_EQ(written.at(key), value) << key;

  // A second reset changes nothing.
  Reset();
  EXPECT_EQ(Written(), written);
}

// The sizes the reset gives are the least the windows take: the main window
// and the message window grow to what their controls need. The main window's
// least is the one it opens with, so that it gets back the size it opened at.
TEST_F(PartnerStreamsReset, WindowsArePlacedFromTheMainWindowsResetPlace) {
  const int openedWidth = talk2e->Width(), openedHeight = talk2e->Height();
  talk2e->SetBounds(100, 50, 900, 700);
  Reset();
  EXPECT_EQ(talk2e->Left(), 0);
  EXPECT_EQ(talk2e->Top(), 0);
  const std::map<std::string, std::string> written = Written();
  EXPECT_EQ(written.at("00001"), "640");
  EXPECT_EQ(written.at("00000"), "480");
  EXPECT_EQ(talk2e->Width(), openedWidth);
  EXPECT_EQ(talk2e->Height(), openedHeight);
  EXPECT_EQ(Ffkey_memo_9i->Left(), 25);
  EXPECT_EQ(Ffkey_memo_9i->Top(), 80);
  for (forms::Form* slides : std::initializer_list<forms::Form*>{F_slide_mae_9s, F_slide_mae}) {
    EXPECT_EQ(slides->Left(), 0);
    EXPECT_EQ(slides->Top(), 0);
  }
  // Half the main window's reset height, at the screen's right edge; its
  // controls need 244 pixels across and, in rows that narrow, 326 down.
  EXPECT_EQ(written.at("00831"), "240");
  EXPECT_EQ(written.at("00830"), "240");
  EXPECT_EQ(F_msg_box->Width(), 244);
  EXPECT_EQ(F_msg_box->Height(), 326);
  EXPECT_EQ(F_msg_box->Top(), 0);
  EXPECT_EQ(F_msg_box->Left() + F_msg_box->Width(), forms::Screen().Width);
  EXPECT_EQ(F_slide_mae->RichEdit3->Color(), 16777215);
  EXPECT_EQ(F_slide_mae->RichEdit4->Color(), 12632256);
  EXPECT_EQ(F_slide_mae->RichEdit7->Color(), 12632256);
}

TEST_F(PartnerStreamsReset, AuxiliaryWindowsAreHiddenAndTheChannelAndTeamStartAgain) {
  for (forms::Form* window : std::initializer_list<forms::Form*>{Fwa_stop_moni, Fmoni8_9i, Ffkey_memo_9i, Fip_list})
    window->Show();
  F_msg_box->Show();
  talk2e->ComboBox2->SetItemIndex(3);
  talk2e->TeamNumber = 5;
  Reset();
  for (forms::Form* window : std::initializer_list<forms::Form*>{Fwa_stop_moni, Fmoni8_9i, Ffkey_memo_9i, Fip_list})
    EXPECT_FALSE(window->Visible()) << window->Name();
  EXPECT_TRUE(F_msg_box->Visible());
  EXPECT_EQ(talk2e->ComboBox2->ItemIndex(), 0);
  EXPECT_EQ(talk2e->MonitorPort, 6712);
  EXPECT_EQ(talk2e->TeamNumber, 1);
  EXPECT_TRUE(talk2e->StartupComplete);
  EXPECT_EQ(talk2e->Label67->Caption(), Sj(u8"初期値に戻した"));
  EXPECT_TRUE(LogContains(u8"★「初期値に戻す」ボタン押した。"));
  EXPECT_EQ(talk2e->RichEdit1->Lines()[0],
            Sj(u8"入力部　（Enter：表示に流す　Ctrl+Enter：入力部内で改行　ESC：消去　Ctrl+Z：消去取消）"));
}

TEST_F(PartnerStreamsReset, ValuesWithoutAKeyGoBackToo) {
  talk2e->CheckBox85->SetChecked(true);
  talk2e->Button14->Show();
  talk2e->Edit25->SetText("`3");
  talk2e->Edit_9s_45->SetText("1");
  talk2e->RichEdit1->SetTabStop(false);
  Fip_list->CheckBox40->SetChecked(true);
  gfx::Font big = Fkakunin->RichEdit4->Font();
  big.Size = 30;
  Fkakunin->RichEdit4->SetFont(big);
  Fkakunin->RichEdit4->SetColor(255);
  Reset();
  EXPECT_FALSE(talk2e->CheckBox85->Checked());
  EXPECT_FALSE(talk2e->Button14->Visible());
  EXPECT_EQ(talk2e->Edit25->Text(), "");
  EXPECT_EQ(talk2e->Edit_9s_45->Text(), "640");
  EXPECT_TRUE(talk2e->RichEdit1->TabStop());
  EXPECT_FALSE(Fip_list->CheckBox40->Checked());
  EXPECT_EQ(Fkakunin->RichEdit4->Font().Size, 9);
  EXPECT_EQ(Fkakunin->RichEdit4->Font().Name, Sj(u8"ＭＳ Ｐゴシック"));
  EXPECT_EQ(Fkakunin->RichEdit4->Color(), static_cast<gfx::Color>(0x80000005));
  EXPECT_EQ(talk2e->Label_9s_c[1]->Font().Color, 16711680);
  // The display draws in black; its font dialog starts from the system's text colour.
  EXPECT_EQ(talk2e->RichEdit2->Font().Color, 0);
  EXPECT_EQ(talk2e->FontDialog1->Font.Color, static_cast<gfx::Color>(0x80000008));
  EXPECT_EQ(talk2e->FontDialog1->Font.Size, 36);
}

TEST_F(PartnerStreamsReset, TheZoomedScreenKeepsTheDisplaySizesAndEndsOff) {
  talk2e->RichEdit2->SetWidth(1234);
  talk2e->CheckBox124->SetChecked(true);
  talk2e->RichEdit2->SetWidth(1234);
  talk2e->Memo3->SetWidth(1111);
  Reset();
  EXPECT_EQ(talk2e->RichEdit2->Width(), 1234);
  EXPECT_EQ(talk2e->Memo3->Width(), 1111);
  EXPECT_FALSE(talk2e->CheckBox124->Checked());
  Reset();
  EXPECT_EQ(talk2e->RichEdit2->Width(), talk2e->Panel6->Width());
  EXPECT_EQ(talk2e->Memo3->Width(), talk2e->Panel6->Width());
}

}  // namespace

TEST_F(PartnerStreamsReset, AResetFromAFreshStartGivesTheWindowsTheLabelColour) {
  Reset();
  EXPECT_EQ(Written().at("00136"), "32768");
  EXPECT_EQ(talk2e->Font().Color, talk2e->Label34->Font().Color);
}
