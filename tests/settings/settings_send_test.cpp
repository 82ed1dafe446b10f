// The settings-send window on the simulated LAN: the blocks its buttons
// send to the partner, the paced send of the whole settings text, and its
// colour, file-name, edit and slider handlers.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "platform/forms/forms.h"
#include "platform/text/cp932.h"
#include "settings/settei_soushin.h"
#include "tests/settings/settings_file_lines.h"
#include "tests/settings/settings_partner.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::kPartnerIP;
using hanaso_test::SettingsBlock;
using hanaso_test::Sj;

// Each test gets a running app with a partner already set and an empty record of sent datagrams,
// so what SentToPartner returns comes from the test's own clicks and edits. The tests drive the
// window's controls, move the simulated clock with loop.Advance where a send is paced, and compare
// the datagrams with SettingsBlock.
class PartnerStreamsSettingsSend : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    Partner(kPartnerIP);
    // Anything sent while the app started would otherwise stand in front of the first block and
    // break the exact comparisons.
    lan.ClearSent();
  }

  // Sets the link state directly, with no exchange on the LAN. SentToPartner filters by the same
  // PartnerAddress, so a test that calls this again with kOwnIP reads the datagrams sent to this
  // PC itself.
  void Partner(const std::string& address) {
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = address;
    talk2e->PartnerLinkFlag = true;
  }

  // What reached the partner's monitor port, in order.
  std::vector<std::string> SentToPartner() const {
    // The list is built afresh on each call and holds everything since the last ClearSent. Address
    // and port must both match, so other traffic of the app does not count.
    std::vector<std::string> sent;
    for (const auto& datagram : lan.Sent())
      if (datagram.ToIP == talk2e->PartnerAddress && datagram.ToPort == talk2e->MonitorPort)
        sent.push_back(datagram.Data);
    return sent;
  }


  // The window's button of that caption in the group of that caption.
  static forms::Button* FindButton(const std::u8string& group, const std::u8string& caption) {
    // Captions such as "off" and "設定送信" occur in several groups, so the parent's caption has to
    // match too. A button with the wanted caption must have a parent, since its caption is read
    // without a check.
    for (const auto& component : Fsettei_soushin->Components()) {
      auto* button = dynamic_cast<forms::Button*>(component.get());
      if (button && button->Caption() == Sj(caption) && button->Parent()->Caption() == Sj(group)) return button;
    }
    // This failure does not stop the test. Press then skips the click, and a table test goes on to
    // its next row.
    ADD_FAILURE() << "no button";
    return nullptr;
  }
  void Press(const std::u8string& group, const std::u8string& caption) {
    if (forms::Button* button = FindButton(group, caption)) forms::AsUser(*button).Click();
  }
};

// One row of the button table. The lines are given in sending order without the header and the end
// datagram, which SettingsBlock adds: one line makes three datagrams, ten lines make twelve.
struct ButtonCase {
  std::u8string group, caption;
  std::vector<std::u8string> lines;
};

TEST_F(PartnerStreamsSettingsSend, EveryOneBlockButtonSendsItsLinesBetweenHeaderAndEnd) {
  // The numbers and names in the lines are what the window's controls hold after the start, so a
  // changed default changes this table. Line order is part of the check: the picture cover goes
  // false and then true, and the contact window is switched off first, gets its size and place,
  // and is switched on last.
  const std::vector<ButtonCase> cases = {
      {u8"縁取り", u8"設定送信", {u8"$set$274:true:縁取り表示する", u8"$set$275:1:縁取り表示の縁取りの厚さ", u8"$set$276:255:縁取りする色"}},
      {u8"縁取り", u8"縁取りｏｆｆ", {u8"$set$274:false:縁取り表示する"}},
      {u8"背景画", u8"ファイル名送信＆表示", {u8"$set$602:背景.bmp:ビットマップ送信"}},
      {u8"背景画", u8"背景画on", {u8"$set$605:true:ビットマップ表示ｏｎ／ｏｆｆ"}},
      {u8"背景画", u8"off", {u8"$set$605:false:ビットマップ表示ｏｆｆ"}},
      {u8"フォントなど（表示部＆8人ﾓﾆﾀ）", u8"表示部送信", {u8"$set$008:0:表示部のフォントの色", u8"$set$010:16777215:表示部の背景色", u8"$set$009:36:表示部のフォントサイズ", u8"$set$600:true:再描画"}},
      {u8"フォントなど（表示部＆8人ﾓﾆﾀ）", u8"８人ﾓﾆﾀ送信", {u8"$set$118:0:８人モニターのフォント色", u8"$set$120:16777215:８人モニターの背景色", u8"$set$119:36:８人モニターのフォントサイズ"}},
      {u8"スクロール速度", u8"設定送信", {u8"$set$171:2:スクロール移動量", u8"$set$033:5:スクロール：加速する未表示行数"}},
      {u8"スクロール速度", u8"移動量即変更", {u8"$set$620:2:スクロール速度即変更"}},
      {u8"画カバー", u8"画カバーｏｎ", {u8"$set$272:false:デスクトップを画でカバーする", u8"$set$272:true:デスクトップを画でカバーする"}},
      {u8"画カバー", u8"ファイル名送信＆表示", {u8"$set$271:画カバー.bmp:デスクトップを画でカバーするファイル名セット", u8"$set$626:true:カバー画の更新表示"}},
      {u8"画カバー", u8"off", {u8"$set$272:false:デスクトップを画でカバーしない"}},
      {u8"単一色カバー", u8"色カバーｏｎ", {u8"$set$269:0:デスクトップを単一色でカバーする色", u8"$set$270:false:デスクトップを単一色でカバーする", u8"$set$270:true:デスクトップを単一色でカバーする"}},
      {u8"単一色カバー", u8"off", {u8"$set$270:false:デスクトップを単一色でカバーしない"}},
      {u8"表示を隠す", u8"カバーを前面", {u8"$set$601:true:背景を前面に"}},
      {u8"表示を隠す", u8"表示を前面", {u8"$set$601:false:背景を前面にしない"}},
      {u8"htmlでカバー", u8"ｈｔｍｌｶﾊﾞｰｏｎ", {u8"$set$405:true:デスクトップをhtmlでカバーする"}},
      {u8"htmlでカバー", u8"off", {u8"$set$405:false:デスクトップをhtmlでカバーしない"}},
      {u8"htmlでカバー", u8"ファイル名送信", {u8"$set$618:*localhost/index.html:urlの背景画名、*はｈｔｔｐ：／／の代わり", u8"$set$405:true:デスクトップをhtmlでカバーする"}},
      {u8"htmlでカバー", u8"操作不可に", {u8"$set$406:true:「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」のチェック"}},
      {u8"htmlでカバー", u8"操作可", {u8"$set$406:false:「表示1」ページの「デスクトップをカバー」の「ｈｔｍｌの操作不可にする」のチェック"}},
      {u8"８人モニター", u8"モニタ表示", {u8"$set$121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）"}},
      {u8"８人モニター", u8"消す", {u8"$set$121:８人モニター非表示:初期化時間のため先頭に書く（バグ対策）"}},
      {u8"８人モニター", u8"枠を消す", {u8"$set$403:true:８人モニターの枠無し表示"}},
      {u8"８人モニター", u8"あり", {u8"$set$403:false:８人モニターの枠あり表示"}},
      {u8"８人モニター", u8"上から自動", {u8"$set$800:true:８人モニターの自動的に上から入力するのチェックあり"}},
      {u8"８人モニター", u8"固定", {u8"$set$800:false:８人モニターの自動的に上から入力するのチェックなし"}},
      {u8"８人モニター", u8"表示なし", {u8"$set$273:true:８人モニターの●消去●、$改行$表示のチェックあり"}},
      {u8"８人モニター", u8"表示", {u8"$set$273:false:８人モニターの●消去●、$改行$表示のチェックなし"}},
      {u8"位置・大きさ・名前枠", u8"設定送信", {u8"$set$122:285:８人モニターの高さ", u8"$set$123:358:８人モニターの幅", u8"$set$124:0:８人モニターの縦位置", u8"$set$125:0:８人モニターの横位置", u8"$set$167:73:８人モニターの名前枠の幅"}},
      {u8"カラオケ", u8"カラオケｏｎ", {u8"$set$174:on:「色変わり」表示する", u8"$set$176:on:「色変わり」受信する"}},
      {u8"カラオケ", u8"ｏｆｆ", {u8"$set$174:off:「色変わり」表示しない", u8"$set$176:off:「色変わり」受信しない"}},
      {u8"PowerPointの前面に表示", u8"前面ｏｎ", {u8"$set$606:true:ＰｏｗｅｒＰｏｉｎｔより前に表示するのｏｎ"}},
      {u8"PowerPointの前面に表示", u8"前面ｏｆｆ", {u8"$set$606:false:ＰｏｗｅｒＰｏｉｎｔより前に表示するのｏｆｆ"}},
      {u8"空行のみ改行のチェック", u8"ｏｎ", {u8"$set$038:on:改行の連結の有無"}},
      {u8"空行のみ改行のチェック", u8"ｏｆｆ", {u8"$set$038:off:改行の連結の有無"}},
      {u8"表示部背景色クロマキー", u8"クロマキーｏｎ", {u8"$set$400:true:背景色クロマキー"}},
      {u8"表示部背景色クロマキー", u8"ｏｆｆ", {u8"$set$400:false:背景色クロマキー"}},
      {u8"メインウィンド・フェードイン", u8"フェードｏｎ", {u8"$set$401:true:フェードｏｎ"}},
      {u8"メインウィンド・フェードイン", u8"ｏｆｆ", {u8"$set$401:false:フェードoff"}},
      {u8"連絡窓", u8"表示", {u8"$set$00152:off:連絡窓非表示", u8"$set$00156:400:連絡窓の高さ", u8"$set$00157:300:連絡窓の幅", u8"$set$00158:100:連絡窓の縦位置", u8"$set$00159:100:連絡窓の横位置", u8"$set$00160:36:連絡窓の入力部の高さ", u8"$set$00580:5:連絡窓の中段", u8"$set$00702:5:連絡窓の設定パネルの高さ", u8"$set$00594:true:連絡窓の常に前面", u8"$set$00152:on:連絡窓表示"}},
      {u8"連絡窓", u8"消す", {u8"$set$00152:off:連絡窓非表示"}},
      {u8"ウィンドの位置と大きさ", u8"設定送信", {u8"$set$000:480:ウィンドウの高さ", u8"$set$001:640:メインウィンドの幅", u8"$set$002:0:メインウィンドの縦位置", u8"$set$003:0:メインウィンドの横位置"}},
      {u8"行数・行間を自動調整する", u8"する", {u8"$set$277:true:「表示１」ページの行間を調整するのチェック"}},
      {u8"行数・行間を自動調整する", u8"しない", {u8"$set$277:false:「表示１」ページの行間を調整するのチェック"}},
      {u8"表示行数", u8"設定送信", {u8"$set$004:6:表示行数"}},
      {u8"行数から行間を計算", u8"行数から行間を計算", {u8"$set$608:true:行数から行間を調整するのボタン", u8"$set$610:true:行間を送信する"}},
      {u8"行間", u8"設定送信", {u8"$set$005:60:マニュアル調整の行間", u8"$set$610:true:行間を送信する"}},
      {u8"表示用画面のＦキー操作", u8"Ｆ１", {u8"$set$612:true:表示部Ｆ１キー操作"}},
      {u8"表示用画面のＦキー操作", u8"Ｆ２", {u8"$set$613:true:表示部Ｆ2キー操作"}},
      {u8"表示用画面のＦキー操作", u8"Ｆ３", {u8"$set$614:true:表示部Ｆ3キー操作"}},
      {u8"設定の保存・読込", u8"設定を保存", {u8"$set$615:送信で保存.dp9:設定の保存を指示"}},
      {u8"設定の保存・読込", u8"起動時設定に保存", {u8"$set$616:true"}},
      {u8"設定の保存・読込", u8"設定を読込", {u8"$set$617:送信で保存.dp9:設定の読込を指示"}},
  };
  // All rows run in one app, so whatever a button changes in the window is still there for the
  // rows after it.
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(text::ToUtf8(Sj(c.group + u8" / " + c.caption)));
    lan.ClearSent();
    // The marker line makes the final count meaningful: without it Memo5 could be empty simply
    // because nothing had filled it, and not because the press cleared it.
    talk2e->Memo5->Lines().Add("kept?");
    Press(c.group, c.caption);
    EXPECT_EQ(SentToPartner(), SettingsBlock(c.lines));
    EXPECT_EQ(talk2e->Memo5->Lines().Count(), 0);
  }
}

// The three presses write to the same label, so each caption has to be read before the next press
// replaces it.
TEST_F(PartnerStreamsSettingsSend, ButtonsThatShowWhatTheySentOrWarn) {
  Press(u8"画カバー", u8"画カバーｏｎ");
  EXPECT_EQ(Fsettei_soushin->Label29->Caption(), Sj(u8"画カバーon送信"));
  Press(u8"画カバー", u8"ファイル名送信＆表示");
  EXPECT_EQ(Fsettei_soushin->Label29->Caption(), Sj(u8"差替え表示の送信"));
  Press(u8"画カバー", u8"off");
  EXPECT_EQ(Fsettei_soushin->Label29->Caption(), Sj(u8"画カバーoff送信"));
  Press(u8"フォントなど（表示部＆8人ﾓﾆﾀ）", u8"表示部送信");
  // The log keeps the notice's four lines as lines of its own.
  EXPECT_TRUE(LogContains(u8"【注意！】\r\n\r\n『「`」＋半角文字で表示指定』を指定していると\r\n"
                          u8"「元の設定」の「`0」を入力しないと表示に反映されません。"));
}

TEST_F(PartnerStreamsSettingsSend, ControlValuesGoIntoTheLines) {
  // A red outline three wide.
  Fsettei_soushin->Edit2->SetText("3");
  // The scripted dialog answer is a decimal colour. Red sits in the lowest byte, so 255 is pure
  // red, and the label keeps it both as its caption and as its font colour.
  dialogs.Answers = {"ok:255"};
  forms::AsUser(*Fsettei_soushin->Button1).Click();
  EXPECT_EQ(Fsettei_soushin->Label21->Caption(), "255");
  EXPECT_EQ(Fsettei_soushin->Label21->Font().Color, 255);
  Press(u8"縁取り", u8"設定送信");
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$274:true:縁取り表示する", u8"$set$275:3:縁取り表示の縁取りの厚さ",
                                    u8"$set$276:255:縁取りする色"}));

  // A web address other than "http://" goes unchanged.
  lan.ClearSent();
  Fsettei_soushin->Edit22->SetText("https://example.org/a");
  Press(u8"htmlでカバー", u8"ファイル名送信");
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$618:https://example.org/a:デスクトップをhtmlでカバーするファイル名セット",
                                    u8"$set$405:true:デスクトップをhtmlでカバーする"}));

  lan.ClearSent();
  Fsettei_soushin->CheckBox4->SetChecked(false);
  Press(u8"連絡窓", u8"表示");
  // Twelve is the header, ten lines and the end. The assertion stops the test before the index
  // below could run past a shorter list. Key 00594 is the ninth line of the block, and with the
  // header at 0 that is index 9.
  ASSERT_EQ(SentToPartner().size(), 12u);
  EXPECT_EQ(SentToPartner()[9], Sj(u8"$set$00594:false:連絡窓の常に前面"));
}

TEST_F(PartnerStreamsSettingsSend, ColourButtonsSetTheirLabelsAndSendNothing) {
  const std::vector<std::pair<forms::Button*, forms::Label*>> buttons = {
      {Fsettei_soushin->Button1, Fsettei_soushin->Label21},
      {Fsettei_soushin->Button3, Fsettei_soushin->Label15},
      {Fsettei_soushin->Button4, Fsettei_soushin->Label16},
      {Fsettei_soushin->Button8, Fsettei_soushin->Label23}};
  for (const auto& [button, label] : buttons) {
    // The value is 0x8000000F read as a signed 32-bit number. It checks that a colour with its top
    // bit set is written with a minus sign and survives in the font unchanged.
    dialogs.Answers = {"ok:-2147483633"};
    forms::AsUser(*button).Click();
    EXPECT_EQ(label->Caption(), "-2147483633");
    EXPECT_EQ(label->Font().Color, -2147483633);
    // The caption from the accepted choice is kept so that the cancelled dialog can be shown to
    // leave it alone.
    const std::string before = label->Caption();
    dialogs.Answers = {"cancel"};
    forms::AsUser(*button).Click();
    EXPECT_EQ(label->Caption(), before);
  }
  // This looks at all traffic and not just the partner's, so a colour choice may not send to any
  // address at all.
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(PartnerStreamsSettingsSend, FileNameButtonsKeepTheNameWithoutItsFolderOnWholeCharacters) {
  const std::vector<std::pair<forms::Button*, forms::Edit*>> buttons = {
      {Fsettei_soushin->Button2, Fsettei_soushin->Edit3},
      {Fsettei_soushin->Button5, Fsettei_soushin->Edit4},
      {Fsettei_soushin->Button9, Fsettei_soushin->Edit22},
      {Fsettei_soushin->Button10, Fsettei_soushin->Edit21}};
  for (const auto& [button, edit] : buttons) {
    // "表" ends in the byte of a backslash.
    dialogs.Answers = {"ok:" + Sj(u8"/home/user/画/背景表.bmp")};
    forms::AsUser(*button).Click();
    // In CP932 "表" is the bytes 95 5C. A search for the last backslash byte by byte would cut
    // behind the 5C and leave ".bmp", so the folder has to be removed by whole characters.
    EXPECT_EQ(edit->Text(), Sj(u8"背景表.bmp"));
  }
  // The dialog belongs to the main window, and these two lines read what is left on it after all
  // four clicks. Button10 is last in the list, so keep it there when adding a button.
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "dp9");
  EXPECT_EQ(talk2e->OpenDialog1->Filter, Sj(u8"設定保存ファイル(*.dp9)|*.dp9|全てのファイル(*.*)|*.*"));
}

TEST_F(PartnerStreamsSettingsSend, FadeSliderSendsItsValue) {
  // Moving the slider is enough to send, with no button pressed. On the coarse scale of 0 to 10,
  // position 4 gives 104, which is 26 a step; position 10 would give 260 by that step but goes out
  // as 255.
  Fsettei_soushin->TrackBar1->SetPosition(4);
  EXPECT_EQ(Fsettei_soushin->Label12->Caption(), "104");
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$402:104:フェードの量"}));
  lan.ClearSent();
  Fsettei_soushin->TrackBar1->SetPosition(10);
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$402:255:フェードの量"}));

  // The tick changes the scale from 10 to 255 and puts the slider at its new end. From then on the
  // position is sent as it is, so 100 goes out as 100. Taking the tick away returns to 10 and
  // again to the end of the scale.
  Fsettei_soushin->CheckBox1->SetChecked(true);
  EXPECT_EQ(Fsettei_soushin->TrackBar1->Max(), 255);
  EXPECT_EQ(Fsettei_soushin->TrackBar1->Position(), 255);
  // Clears whatever the jump to 255 may have sent, so that only the move to 100 is compared.
  lan.ClearSent();
  Fsettei_soushin->TrackBar1->SetPosition(100);
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$402:100:フェードの量"}));
  Fsettei_soushin->CheckBox1->SetChecked(false);
  EXPECT_EQ(Fsettei_soushin->TrackBar1->Max(), 10);
  EXPECT_EQ(Fsettei_soushin->TrackBar1->Position(), 10);
}

TEST_F(PartnerStreamsSettingsSend, GeometryEditsMoveTheirUpDownsAndSendOnEveryChangeWhenAsked) {
  // With neither check box ticked, an edit moves its up-down but sends nothing.
  Fsettei_soushin->Edit5->SetText("700");
  EXPECT_EQ(Fsettei_soushin->UpDown3->Position(), 700);
  EXPECT_TRUE(lan.Sent().empty());
  // A field being retyped leaves its up-down.
  Fsettei_soushin->Edit5->SetText("");
  // Neither an empty field nor a word is a number, so the up-down stays at 700 while the field
  // keeps the typed text.
  Fsettei_soushin->Edit5->SetText("abc");
  EXPECT_EQ(Fsettei_soushin->UpDown3->Position(), 700);

  Fsettei_soushin->CheckBox2->SetChecked(true);
  Fsettei_soushin->Edit11->SetText("20");
  EXPECT_EQ(Fsettei_soushin->UpDown9->Position(), 20);
  // One changed field sends all four lines of its group. The values come from the edits and not
  // from the up-downs, which is why key 001 carries "abc" although its up-down still stands at
  // 700.
  EXPECT_EQ(SentToPartner(), SettingsBlock({u8"$set$000:480:ウィンドウの高さ", u8"$set$001:abc:メインウィンドの幅",
                                    u8"$set$002:20:メインウィンドの縦位置", u8"$set$003:0:メインウィンドの横位置"}));

  lan.ClearSent();
  Fsettei_soushin->CheckBox3->SetChecked(true);
  Fsettei_soushin->Edit17->SetText("400");
  EXPECT_EQ(Fsettei_soushin->UpDown15->Position(), 400);
  // Seven is the header, the five lines of the 8-person monitor's geometry and the end.
  EXPECT_EQ(SentToPartner().size(), 7u);

  // Edit12 and Edit20 set the step of an up-down and not its position, unlike the other fields in
  // this test.
  Fsettei_soushin->Edit12->SetText("25");
  EXPECT_EQ(Fsettei_soushin->UpDown4->Increment(), 25);
  Fsettei_soushin->Edit20->SetText("5");
  EXPECT_EQ(Fsettei_soushin->UpDown16->Increment(), 5);
  Fsettei_soushin->Edit14->SetText("80");
  EXPECT_EQ(Fsettei_soushin->UpDown12->Position(), 80);
}

// The LAN cipher's pass phrase stays on this PC: whoever listens on the LAN
// would have the key of what it enciphers.
TEST_F(PartnerStreamsSettingsSend, TheWholeSettingsTextGoesOneLinePerTickFromItsOwnCopy) {
  // The phrase is put in first so that the settings text really contains it. With an empty field
  // the checks below could not tell a withheld line from an empty one.
  talk2e->Edit1->SetText("secret-phrase");
  talk2e->Memo5->Lines().Clear();
  talk2e->WriteSettingsLines();
  // A copy of the text taken before the send starts, used as the reference for what should go out.
  // Memo5 itself is emptied later by the pressed block.
  std::vector<std::string> written = talk2e->Memo5->Lines().Lines();
  ASSERT_GT(written.size(), 300u);
  // The writer does put the phrase into the text. Finding the exact line proves that, and erasing
  // it leaves the expected send: every other line in the same order.
  const auto phrase = std::ranges::find(written, "00807:secret-phrase:" + Sj(u8"「暗号化通信」のパスワード"));
  ASSERT_NE(phrase, written.end());
  written.erase(phrase);

  forms::AsUser(*Fsettei_soushin->Button6).Click();
  EXPECT_EQ(Fsettei_soushin->Label6->Caption(), Sj(u8"送信中"));
  loop.Advance(50);
  ASSERT_EQ(SentToPartner().size(), 1u);
  EXPECT_EQ(SentToPartner()[0], "$set$" + written[0]);
  // The label already shows the line that comes next: after the first tick written[0] is gone and
  // written[1] is displayed.
  EXPECT_EQ(Fsettei_soushin->Label6->Caption(), written[1]);
  // A block pressed meanwhile waits for the end, and the buffer it empties
  // is not what the send reads.
  Press(u8"表示行数", u8"設定送信");
  // One tick has passed, so size - 2 more make size - 1 lines sent. For 600 lines that is 1 + 598
  // = 599, with the last line still to come and the pressed block still held back.
  loop.Advance(50 * static_cast<int>(written.size() - 2));
  EXPECT_EQ(SentToPartner().size(), written.size() - 1);
  // This one tick sends the last line, then "$end$", and then the block that waited.
  loop.Advance(50);

  std::vector<std::string> expected;
  for (const std::string& line : written) expected.push_back("$set$" + line);
  expected.push_back("$end$");
  const std::vector<std::string> block = SettingsBlock({u8"$set$004:6:表示行数"});
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(SentToPartner(), expected);
  EXPECT_EQ(Fsettei_soushin->Label6->Caption(),
            Sj(u8"送信終了（設定が反映されるには１分くらいかかる場合があります。）"));
  // Twenty further intervals pass and nothing more is sent, so the paced send has stopped and the
  // block went out once.
  loop.Advance(1000);
  EXPECT_EQ(SentToPartner().size(), expected.size());
  // Searches every datagram for the phrase and not just for its key, so it may not travel inside
  // another line either.
  for (const std::string& sent : SentToPartner()) EXPECT_EQ(sent.find("secret-phrase"), std::string::npos);
}

TEST_F(PartnerStreamsSettingsSend, ThePartnerAppliesTheWholeTextAndThenTheBlockThatWaited) {
  // This PC as its own partner: what it applies is what arrived.
  Partner(kOwnIP);
  // Key 872, written late in the text.
  const std::string warningLength = talk2e->Edit24->Text();
  forms::AsUser(*Fsettei_soushin->Button6).Click();
  // Two ticks: the text has been taken, but the send is still far from key 872.
  loop.Advance(100);
  // Changed after the text was taken: the whole text brings it back.
  talk2e->Edit24->SetText("555");
  // The block for this value has to arrive after the whole text. Sent earlier, its 9 would be
  // overwritten by the older line count that the text carries.
  Fsettei_soushin->Edit13->SetText("9");
  Press(u8"表示行数", u8"設定送信");
  // 60 seconds are 1200 ticks of 50 ms, about twice what a text of some 600 lines needs, so the
  // send and the waiting block are both finished.
  loop.Advance(60000);
  EXPECT_EQ(talk2e->Edit24->Text(), warningLength);
  EXPECT_EQ(talk2e->Edit8->Text(), "9");
  EXPECT_EQ(talk2e->Memo1->Lines().Count(), 0);
}

TEST_F(PartnerStreamsSettingsSend, TheWholeSendNeedsAPartnerAndAnInterval) {
  // The address stays set. The missing link alone makes the send refuse, write the notice and
  // leave the label as it was.
  talk2e->PartnerLinkFlag = false;
  forms::AsUser(*Fsettei_soushin->Button6).Click();
  EXPECT_TRUE(LogContains(u8"パートナーを指名してください。"));
  EXPECT_EQ(Fsettei_soushin->Label6->Caption(), Sj(u8"送信無し"));

  talk2e->PartnerLinkFlag = true;
  // An interval of 0 brings no tick: 5000 ms would be a hundred ticks at 50 ms, and nothing is
  // sent. The send does not count as running either, so a block pressed afterwards is not held
  // back.
  Fsettei_soushin->Edit7->SetText("0");
  forms::AsUser(*Fsettei_soushin->Button6).Click();
  EXPECT_EQ(Fsettei_soushin->Label6->Caption(), Sj(u8"送信中"));
  loop.Advance(5000);
  EXPECT_TRUE(SentToPartner().empty());
  // Nothing runs, so a block goes at once.
  Press(u8"縁取り", u8"縁取りｏｆｆ");
  EXPECT_EQ(SentToPartner().size(), 3u);

  // An interval that is no number acts as 50 ms.
  lan.ClearSent();
  Fsettei_soushin->Edit7->SetText("x");
  forms::AsUser(*Fsettei_soushin->Button6).Click();
  // 49 ms and then 1 ms more pin the interval to exactly 50: no line before it, one line on it.
  loop.Advance(49);
  EXPECT_TRUE(SentToPartner().empty());
  loop.Advance(1);
  EXPECT_EQ(SentToPartner().size(), 1u);
}

// No PC answers "$send$": the button would show "受信中" for ever.
TEST_F(PartnerStreamsSettingsSend, ReceiveSaysThatNothingAnswersAndGoesOutOfUse) {
  const std::string caption = Fsettei_soushin->Label6->Caption();
  forms::AsUser(*Fsettei_soushin->Button7).Click();
  EXPECT_EQ(Fsettei_soushin->Label6->Caption(), caption);
  EXPECT_TRUE(SentToPartner().empty());
  // With the button disabled the notice cannot be repeated by a second click.
  EXPECT_FALSE(Fsettei_soushin->Button7->Enabled());
  EXPECT_EQ(LogCount(u8"「受信」に答えるパソコンは無いので、設定は受信できません。"), 1);
}

TEST_F(PartnerStreamsSettingsSend, TheLineSpacingComesBackIntoTheWindow) {
  // This PC as its own partner: it computes the spacing and answers itself.
  Partner(kOwnIP);
  talk2e->Edit12->SetText("77");
  // A value that the answer has to replace. If no answer came back, the field would still read "1"
  // and the last check would fail.
  Fsettei_soushin->Edit14->SetText("1");
  Press(u8"行数から行間を計算", u8"行数から行間を計算");
  // The exchange takes two passes: the first brings the request to this PC, the second brings the
  // answer it sent itself.
  loop.RunPending();
  loop.RunPending();
  // The comparison is with the field as it is now and not with "77", because the request makes the
  // main window compute its spacing anew.
  EXPECT_EQ(Fsettei_soushin->Edit14->Text(), talk2e->Edit12->Text());
  EXPECT_NE(Fsettei_soushin->Edit14->Text(), "1");
}

TEST_F(PartnerStreamsSettingsSend, AMinimisedWindowComesBackWhenTheMainWindowAsks) {
  Fsettei_soushin->SetWindowState(forms::WindowState::Minimized);
  // The handler is called directly. Without the main window's tick it leaves the window minimised;
  // with the tick the same call restores it.
  Fsettei_soushin->OnResize(Fsettei_soushin);
  EXPECT_EQ(Fsettei_soushin->WindowState(), forms::WindowState::Minimized);
  talk2e->CheckBox115->SetChecked(true);
  Fsettei_soushin->OnResize(Fsettei_soushin);
  EXPECT_EQ(Fsettei_soushin->WindowState(), forms::WindowState::Normal);
}

}  // namespace

TEST_F(PartnerStreamsSettingsSend, APushedTextLeavesTheNoLogModesToThisPc) {
  for (const std::string& line :
       SettingsBlock({u8"$set$00999:true:c", u8"$set$01000:true:c", u8"$set$004:9:c"})) {
    // Each line arrives as its own datagram from the partner's address and is handled before the
    // next one, in the order of a real block.
    lan.Inject(kPartnerIP, static_cast<uint16_t>(talk2e->MonitorPort), kOwnIP,
               static_cast<uint16_t>(talk2e->MonitorPort), line);
    loop.RunPending();
  }
  // Key 004 stands behind the two refused keys in the same block. Its value arriving shows that
  // the block was accepted and that only those two lines were passed over.
  EXPECT_EQ(talk2e->Edit8->Text(), "9");
  EXPECT_FALSE(talk2e->CheckBox132->Checked());
  EXPECT_FALSE(talk2e->CheckBox133->Checked());

  // A settings file of this PC still sets them.
  ApplySettings({"00999:true:c"});
  EXPECT_TRUE(talk2e->CheckBox132->Checked());
}
