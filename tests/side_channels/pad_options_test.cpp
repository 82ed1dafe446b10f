// The pen buttons and their blocks to the partner, the stage clear and the
// scroll hold between two PCs, and the option boxes' interlocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external/dll_main.h"
#include "platform/forms/as_user.h"
#include "tests/side_channels/pad_fixture.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

using Texts = std::vector<std::string>;

// Works the pen buttons, the stage clear, the hold buttons and the option boxes, then compares the
// pens, the pictures, the log and the datagrams at the partner's monitor port. One program plays
// both PCs in turn: the blocks it sent are read from the simulated LAN, its state is set to that
// of a receiver, and the same lines are delivered to it from member 1's address. A partner or the
// relay must be there before the send box is ticked, and sent datagrams are cleared before the
// step that is measured.
class HandwritingPadOptions : public PadFixture {
protected:
  // This PC as the partner: the blocks the writing PC sent, from its address.
  void DeliverToPartner(const Texts& lines) {
    // SettingsLinesTo hands the lines over deciphered, so each is enciphered again here while the
    // cipher is on; the receiver then sees one datagram per line, as on the wire.
    for (const std::string& line : lines)
      Deliver(kMember1, static_cast<uint16_t>(talk2e->MonitorPort), talk2e->EncipherIfEnabled(line));
  }
  // The stage and the cut sheet have separate canvases with a pen each, so a change that reaches
  // only one of them fails with that image's name.
  static void ExpectPens(gfx::Color colour, int width) {
    for (forms::Image* image : {Fpad_input->Image1, Fpad_input->Image2}) {
      EXPECT_EQ(image->Canvas().Pen.Color, colour) << image->Name();
      EXPECT_EQ(image->Canvas().Pen.Width, width) << image->Name();
    }
  }
};

TEST_F(HandwritingPadOptions, EachPenButtonSetsBothPensAndSendsItsCode) {
  // The code in a colour command is the colour's place in the list, not the button's number:
  // RadioButton14 sends 6. A width command carries the width itself. Each row clicks a button
  // other than the one before it, and width 4 comes last so that it is a change from 128.
  struct Case {
    forms::RadioButton* button;
    gfx::Color colour;
    int width;
    std::u8string command;
  };
  // Two colours that no other row uses, so the rows for the display's font and background colours
  // can pass only if the pen really takes them from RichEdit2.
  const gfx::Color font = gfx::RGB(1, 2, 3), background = gfx::RGB(4, 5, 6);
  gfx::Font displayFont = talk2e->RichEdit2->Font();
  displayFont.Color = font;
  talk2e->RichEdit2->SetFont(displayFont);
  talk2e->RichEdit2->SetColor(background);
  TFpad_input& p = *Fpad_input;
  // Colours first, at width 4; the widths then keep the last colour, green.
  const Case cases[] = {
      {p.RadioButton2, background, 4, u8"$set$623:2:ペンの色の変更"},
      {p.RadioButton1, font, 4, u8"$set$623:1:ペンの色の変更"},
      {p.RadioButton3, gfx::RGB(255, 0, 0), 4, u8"$set$623:3:ペンの色の変更"},
      {p.RadioButton4, gfx::RGB(0, 0, 255), 4, u8"$set$623:4:ペンの色の変更"},
      {p.RadioButton5, gfx::RGB(255, 255, 0), 4, u8"$set$623:5:ペンの色の変更"},
      {p.RadioButton14, gfx::RGB(0, 0, 0), 4, u8"$set$623:6:ペンの色の変更"},
      {p.RadioButton15, gfx::RGB(255, 255, 255), 4, u8"$set$623:7:ペンの色の変更"},
      {p.RadioButton16, gfx::RGB(0, 128, 0), 4, u8"$set$623:8:ペンの色の変更"},
      {p.RadioButton6, gfx::RGB(0, 128, 0), 1, u8"$set$622:1:ペンの太さの変更"},
      {p.RadioButton7, gfx::RGB(0, 128, 0), 2, u8"$set$622:2:ペンの太さの変更"},
      {p.RadioButton9, gfx::RGB(0, 128, 0), 8, u8"$set$622:8:ペンの太さの変更"},
      {p.RadioButton10, gfx::RGB(0, 128, 0), 16, u8"$set$622:16:ペンの太さの変更"},
      {p.RadioButton11, gfx::RGB(0, 128, 0), 32, u8"$set$622:32:ペンの太さの変更"},
      {p.RadioButton12, gfx::RGB(0, 128, 0), 64, u8"$set$622:64:ペンの太さの変更"},
      {p.RadioButton13, gfx::RGB(0, 128, 0), 128, u8"$set$622:128:ペンの太さの変更"},
      {p.RadioButton8, gfx::RGB(0, 128, 0), 4, u8"$set$622:4:ペンの太さの変更"},
  };
  Write();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->Name());
    // Without this the block of the row before would still be in the list and the comparison with
    // a single block would fail.
    lan.ClearSent();
    // A mouse click rather than a plain Click, because the focus checked below moves on the
    // mouse-up.
    forms::AsUser(*c.button).ClickWithMouse(forms::MouseButton::Left, 0, 2, 2);
    ExpectPens(c.colour, c.width);
    EXPECT_EQ(SettingsLinesTo(kMember1), Block(c.command));
    EXPECT_TRUE(Fpad_input->Button1->Focused()) << "the mouse-up hands the keyboard to the stage clear";
  }
}

// The first PC sends, the second (this program again, from the first's
// address) applies the block as its partner's settings.
TEST_F(HandwritingPadOptions, APenChangeReachesThePartnerWhichDoesNotSendItBack) {
  // The cipher is turned on before the first send, so the blocks travel enciphered in both
  // directions of this test.
  CipherOn();
  Write();
  forms::AsUser(*Fpad_input->RadioButton9).Click();
  forms::AsUser(*Fpad_input->RadioButton4).Click();
  const Texts sent = SettingsLinesTo(kMember1);
  // Six lines in the order of the clicks: the three of the width block, then the three of the
  // colour block.
  Texts expected = Block(u8"$set$622:8:ペンの太さの変更");
  for (const std::string& line : Block(u8"$set$623:4:ペンの色の変更")) expected.push_back(line);
  ASSERT_EQ(sent, expected);

  // The partner, still on width 4 and the font colour, with its send box ticked.
  Fpad_input->CheckBox3->SetChecked(false);
  // The two buttons are set back while the send box is unticked, so this preparation sends
  // nothing. The box is ticked again afterwards, since a pad that may not send could not show that
  // it holds back an echo.
  Fpad_input->RadioButton8->SetChecked(true);
  Fpad_input->RadioButton1->SetChecked(true);
  Fpad_input->CheckBox3->SetChecked(true);
  lan.ClearSent();
  // Both blocks arrive one after the other; the pens must end with the width of the first and the
  // colour of the second.
  DeliverToPartner(sent);
  EXPECT_TRUE(Fpad_input->RadioButton9->Checked());
  EXPECT_TRUE(Fpad_input->RadioButton4->Checked());
  ExpectPens(gfx::RGB(0, 0, 255), 8);
  EXPECT_TRUE(SettingsLinesTo(kMember1).empty()) << "nothing goes back";

  // The next own change goes out again.
  forms::AsUser(*Fpad_input->RadioButton7).Click();
  // Applying a received block must not leave sending switched off: this click has to give exactly
  // one new block.
  EXPECT_EQ(SettingsLinesTo(kMember1), Block(u8"$set$622:2:ペンの太さの変更"));
}

TEST_F(HandwritingPadOptions, APenChangeWithoutAPartnerIsNotRepeatedLater) {
  Fpad_input->CheckBox3->SetChecked(true);  // refused after start-up without a partner
  EXPECT_FALSE(Fpad_input->CheckBox3->Checked());
  forms::AsUser(*Fpad_input->RadioButton9).Click();
  // The partner and the send box arrive only after the click. The width chosen earlier must stay a
  // local setting and not go out late, while the pen below keeps its width of 8.
  Write();
  EXPECT_TRUE(SettingsLinesTo(kMember1).empty());
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Width, 8);
}

TEST_F(HandwritingPadOptions, TheStageClearClearsAndSendsOrTellsThatNoPartnerIsThere) {
  Write();
  Fpad_input->Image1->Canvas().FillRect({0, 0, 50, 50});
  Fpad_input->Image2->Canvas().FillRect({0, 0, 50, 50});
  // Read before the click, because the clear repaints both pictures in the display's background
  // colour and must leave the pen's own colour alone.
  const gfx::Color pen = Fpad_input->Image1->Canvas().Pen.Color;
  forms::AsUser(*Fpad_input->Button1).Click();
  EXPECT_EQ(StagePixel(10, 10), talk2e->RichEdit2->Color());
  EXPECT_EQ(SheetPixel(10, 10), talk2e->RichEdit2->Color());
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Color, pen);
  EXPECT_EQ(SettingsLinesTo(kMember1), Block(u8"$set$621:true:「手書き」ウインドのステージ・クリア"));

  // The send box ticked during start-up, no partner since.
  talk2e->PartnerLinkFlag = false;
  lan.ClearSent();
  // The link flag was dropped directly, which leaves the send box ticked, so the click itself has
  // to notice the missing partner: one notice and no block.
  forms::AsUser(*Fpad_input->Button1).Click();
  EXPECT_TRUE(SettingsLinesTo(kMember1).empty());
  EXPECT_EQ(LogCount(u8"パートナーが指名されていません。"), 1);
}

TEST_F(HandwritingPadOptions, TheHoldButtonsSendWhenTheyMayAndTellWhatIsMissing) {
  struct Case {
    const char* what;
    bool partner, sendTicked;
    std::vector<std::u8string> notices;
    bool sent;
  };
  const Case cases[] = {
      {"partner and send box", true, true, {}, true},
      {"no partner", false, true, {u8"パートナーが指名されていません。"}, false},
      {"send box unticked", true, false, {u8"パートナーに送信するのチェックが入っていません。"}, false},
      {"neither", false, false,
       {u8"パートナーが指名されていません。", u8"パートナーに送信するのチェックが入っていません。"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from a linked partner with the box ticked and then takes things away. The
    // order matters for the "no partner" row: the box is already ticked when the link goes, so
    // setting it to true again changes nothing and its refusal rule does not run.
    Write();
    talk2e->PartnerLinkFlag = c.partner;
    Fpad_input->CheckBox3->SetChecked(c.sendTicked);
    for (forms::Button* button : {Fpad_input->Button3, Fpad_input->Button4}) {
      lan.ClearSent();
      // The log keeps growing over the rows, so only the lines after this count belong to the
      // click.
      const int from = LogLineCount();
      forms::AsUser(*button).Click();
      // One block is three lines: header, command and end marker.
      EXPECT_EQ(SettingsLinesTo(kMember1).size(), c.sent ? 3u : 0u) << button->Name();
      std::vector<std::string> notices;
      for (const std::u8string& notice : c.notices) notices.push_back(Sj(notice));
      std::vector<std::string> posted;
      // Both notices contain the word searched for here, which leaves other log lines out of the
      // count.
      for (const std::string& line : LogLinesFrom(from))
        if (line.find(Sj(u8"パートナー")) != std::string::npos) posted.push_back(line);
      EXPECT_EQ(posted.size(), notices.size()) << button->Name();
      for (const std::u8string& notice : c.notices) EXPECT_TRUE(LogContains(notice));
    }
  }
}

TEST_F(HandwritingPadOptions, HoldAndReleaseReachThePartnerAndLinesThatCameMeanwhileScrollIn) {
  Write();
  forms::AsUser(*Fpad_input->Button3).Click();
  const Texts hold = SettingsLinesTo(kMember1);
  EXPECT_EQ(hold, Block(u8"$set$624:true:「手書き」ウインドのスクロール停止命令"));
  lan.ClearSent();
  forms::AsUser(*Fpad_input->Button4).Click();
  const Texts release = SettingsLinesTo(kMember1);
  EXPECT_EQ(release, Block(u8"$set$625:true:「手書き」ウインドのスクロール停止命令"));
  // The PC that sends a hold does not stop its own display.
  ASSERT_FALSE(talk2e->ScrollHold);

  // The partner's side.
  Fpad_input->CheckBox3->SetChecked(false);
  DeliverToPartner(hold);
  EXPECT_TRUE(talk2e->ScrollHold);
  const int lines = talk2e->RichEdit2->Lines().Count();
  // The line comes from member 2 on the display port, so it is an ordinary message and not part of
  // the partner's commands. It is added to the text at once; only the scrolling waits.
  Deliver(kMember2, static_cast<uint16_t>(talk2e->DisplayPort), Sj(u8"止めている間の行"));
  ASSERT_EQ(talk2e->RichEdit2->Lines().Count(), lines + 1);
  EXPECT_TRUE(talk2e->ScrollHoldPending);
  // An interval of 0 is the scroll timer at rest. The release has to start it again because of the
  // pending flag, and no further line is needed.
  EXPECT_EQ(talk2e->Timer1->Interval(), 0) << "held still";

  DeliverToPartner(release);
  EXPECT_FALSE(talk2e->ScrollHold);
  EXPECT_NE(talk2e->Timer1->Interval(), 0) << "the line scrolls in";
  loop.Advance(10000);
  EXPECT_EQ(talk2e->Timer1->Interval(), 0);
  // One line came in during the hold, so the scroll ends exactly one line further down.
  EXPECT_EQ(talk2e->Scroll.BottomLine, lines + 1);
}

TEST_F(HandwritingPadOptions, TheOptionBoxesTieEachOtherAsTheirRulesSay) {
  TFpad_input& p = *Fpad_input;
  // Receiving and sending exclude each other.
  MakePartner();
  p.CheckBox3->SetChecked(true);
  p.CheckBox1->SetChecked(true);
  EXPECT_FALSE(p.CheckBox3->Checked());
  p.CheckBox3->SetChecked(true);
  EXPECT_FALSE(p.CheckBox1->Checked());

  // Sending needs a partner or the relay once the main window shows; the log
  // keeps the notice's lines.
  talk2e->PartnerLinkFlag = false;
  // Unticked first, so that the next line is a real change and its rule runs.
  p.CheckBox3->SetChecked(false);
  p.CheckBox3->SetChecked(true);
  EXPECT_FALSE(p.CheckBox3->Checked());
  EXPECT_TRUE(LogContains(u8"「手書き文字」は、パートナーに送信します。\r\nパートナーが指名されていません。\r\n\t\t\t\t\t\t"));
  {
    // The relay is open only inside this block. The box is unticked before the block ends, so the
    // start-up case below begins from an unticked box without a relay or a partner.
    RelayTap tap;
    p.CheckBox3->SetChecked(true);
    EXPECT_TRUE(p.CheckBox3->Checked()) << "the relay companion";
    p.CheckBox3->SetChecked(false);
  }
  talk2e->MainWindowShown = false;
  p.CheckBox3->SetChecked(true);
  EXPECT_TRUE(p.CheckBox3->Checked()) << "while the start-up settings are applied";
  talk2e->MainWindowShown = true;

  // The stage on the frameless screen needs the background layer, and no redraw after an undo.
  talk2e->CheckBox40->SetChecked(true);
  p.CheckBox4->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_9s_15->Checked());
  EXPECT_FALSE(talk2e->CheckBox40->Checked());
  EXPECT_TRUE(LogContains(u8"「Ｕｎｄｏの表示方法」の「再描画する」のチェックを外しました。"));
  p.CheckBox4->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox_9s_15->Checked());
}

TEST_F(HandwritingPadOptions, TheFixedCutSheetIsRefusedWhileThePanelDoesNotFitTheMainWindow) {
  TFpad_input& p = *Fpad_input;
  // The main window is 800 wide and the pad 900. The panel's width follows from the pad window, so
  // the assertion below confirms that it really exceeds the main window before the refusal is
  // tested.
  talk2e->SetBounds(0, 0, 800, 600);
  p.SetBounds(0, 0, 900, 260);
  ASSERT_GT(p.Panel1->Width(), talk2e->Width());
  p.CheckBox2->SetChecked(true);
  EXPECT_FALSE(p.CheckBox2->Checked());
  EXPECT_TRUE(LogContains(u8"カットシートの大きさが表示より大きく指定されています。"));

  p.SetBounds(0, 0, 470, 260);
  p.CheckBox2->SetChecked(true);
  EXPECT_TRUE(p.CheckBox2->Checked());
  EXPECT_EQ(p.Image2->Picture().Width(), p.Panel1->Width());
  EXPECT_EQ(p.Image2->Picture().Height(), 100);

  // Windows wider than the screen (from stored settings, say) make no wider picture.
  p.CheckBox2->SetChecked(false);
  // The main window is the wider of the two, 30000 against 25000, so the fitting rule lets the
  // tick through and only the screen's width, plus 20, can limit the picture.
  talk2e->SetBounds(0, 0, 30000, 600);
  p.SetBounds(0, 0, 25000, 260);
  p.CheckBox2->SetChecked(true);
  EXPECT_LE(p.Image2->Picture().Width(), forms::Screen().Width + 20);
}

}  // namespace
}  // namespace hanaso_test
