// The three-slot slide sender: rolls loaded into slots A, B and C, the
// layouts of the list area and the active slot, the send keys of a list and
// the pages that leave from the slide pre-roll window's socket.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/as_user.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/lan/lan_test_support.h"
#include "tests/platform/net/udp_test_support.h"
#include "tests/slide_player/slide_port_loopback.h"
#include "tests/slide_player/slide_test_constants.h"
#include "tests/support/notice_count.h"
#include "tests/support/relay_tap.h"

namespace hanaso_test {
namespace {

// Works the three-slot slide sender through its buttons, lists and keys, and checks the datagrams
// that go to the members, the copies that reach the relay and the state of the window. The fixture
// puts its own UDP backend in front of the usual one, enables two members and writes a five-line
// roll. A test that sends a slot's page loads a roll through the scripted dialog, waits until the
// read has handed over, then presses a key in the slot's contents list, where the cursor decides
// the page. Sent datagrams and notices pile up, so loops clear or count them before the step they
// check.
constexpr gfx::Color kSilver = gfx::RGB(192, 192, 192);
// Stays in UTF-8 here and goes through Sj at each use, because the posted notices are compared in
// the program's own encoding.
const char8_t kLineOverAThousandBytes[] = u8"１０００バイトを越える行（暗号化後）があるので、このページは送信しませんでした。";

// The slide LAN, with a hook that runs before each datagram leaves.
class WatchedLan final : public net::UdpBackend {
public:
  // Keeps a reference and no copy, so the inner backend has to outlive this object.
  explicit WatchedLan(net::UdpBackend& inner) : inner_(inner) {}
  // May stay empty: SendFrom tests it first, since calling an empty std::function throws.
  std::function<void()> BeforeSend;
  int Open(net::UdpServer& server, const net::Binding& binding, bool broadcast) override {
    return inner_.Open(server, binding, broadcast);
  }
  void Close(int handle) override { inner_.Close(handle); }
  // Runs once per datagram and destination, so a line sent to two members fires the hook twice.
  // The hook comes before the forwarding call, which lets it record what had already happened when
  // the datagram left.
  void SendFrom(int handle, const std::string& sourceIP, const std::string& host, uint16_t port,
                const std::string& data, bool broadcast) override {
    if (BeforeSend) BeforeSend();
    inner_.SendFrom(handle, sourceIP, host, port, data, broadcast);
  }

private:
  net::UdpBackend& inner_;
};

// A roll of five lines with headers at lines 0 and 3, and its contents list.
const std::vector<std::string> kRoll = {"-p1,,,,", "a", "", "-p2", "b"};
const std::vector<std::string> kContents = {"0,1,-p1", "3,2,-p2", "5," + Sj(u8"●前ロール最後●")};

class SlideWindowSenderFixture : public LanFixture {
protected:
  // The application goes first, while watched still exists. Members of this class are destroyed
  // before those of the base, so an application left to the base would close its sockets through a
  // backend that is already gone.
  ~SlideWindowSenderFixture() override { app.reset(); }

  void SetUp() override {
    // The wrapper has to be in place before the base set-up, so that sockets opened there already
    // go through it and their sends reach BeforeSend.
    net::SetBackend(&watched);
    TypistFixture::SetUp();
    EnableMember(1, kMember1);
    EnableMember(2, kMember2);
    WriteRoll("roll.sl1", kRoll);
    // Drops whatever the set-up itself sent, so the tests count from zero.
    lan.ClearSent();
  }

  static TF_slide_mae& Sender() { return *F_slide_mae; }

  void WriteRoll(const std::string& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteFile(name, bytes);
  }
  // The user picks the file in the load dialog of the slot's button.
  void Load(forms::Button* button, const std::string& name) {
    // Queued before the click, because the dialog takes its answer while the click is being
    // handled.
    dialogs.Answers.push_back("ok:" + FolderSj() + name);
    forms::AsUser(*button).Click();
    // The click merely starts the read; the loop has to run for the roll to arrive. A failing
    // ASSERT in this helper returns from Load alone, and the calling test goes on.
    ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*F_slide_mae); }));
  }
  static void Press(forms::RichEdit* list, uint16_t key, forms::ShiftState shift = 0) {
    forms::AsUser(*list).KeyDown(key, shift);
  }
  // What the list's selection covers: a whole entry with its line break
  // (the closing entry, last of the list, has none).
  static std::string Cursor(const forms::RichEdit* list) { return list->SelText(); }
  // Entry(0) is "0,1,-p1" with CR LF, while Entry(2), the last, is the bare closing entry. This
  // matches what Cursor returns for a selected line.
  static std::string Entry(size_t n) { return kContents[n] + (n + 1 < kContents.size() ? "\r\n" : ""); }
  std::vector<std::string> SlideTo(const char* member) const { return SentTo(member, kSlidePort); }

  // Wraps the base fixture's clocked backend, which is built earlier and destroyed later than this
  // member. Settings made on clocked, such as failingSendHost, still take effect through the
  // wrapper.
  WatchedLan watched{clocked};
};

using SlideWindowSenderLayout = SlideWindowSenderFixture;

TEST_F(SlideWindowSenderLayout, OpensAtTheMainWindowsCornerWithSlotAAloneAndActive) {
  EXPECT_EQ(Sender().Left(), talk2e->Left());
  EXPECT_EQ(Sender().Top(), talk2e->Top());
  // At least the designed sizes, and as large as the content needs.
  EXPECT_GE(Sender().Width(), 640);
  EXPECT_GE(Sender().Height(), 460);
  EXPECT_GE(Sender().Panel2->Height(), 90);
  EXPECT_TRUE(Sender().RadioButton1->Checked());
  EXPECT_TRUE(Sender().Panel10->Visible());
  // Slot A has the list area to itself at first, so the panels of B and C and both splitters must
  // be out of sight.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{Sender().Panel12, Sender().Panel18,
                                                                        Sender().Splitter3, Sender().Splitter4})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_EQ(Sender().Label4->Caption(), "A");
  EXPECT_EQ(Sender().RichEdit3->Color(), gfx::kWhite);
  EXPECT_EQ(Sender().RichEdit4->Color(), kSilver);
  // This is the number before anything was sent; the first page sent from the list turns it into
  // "1".
  EXPECT_EQ(Sender().Label2->Caption(), "0000");
}

TEST_F(SlideWindowSenderLayout, SideBySideLayoutsShareTheWidthAndAListClickedIntoBecomesActive) {
  Sender().Show();
  // The expected positions use integer division. A width of 641 would put B at 213 and C at 1282 /
  // 3 = 427, whereas doubling 213 would give 426, so the order of the operations matters.
  const int w = Sender().Width();
  forms::AsUser(*Sender().RadioButton5).ClickWithMouse(forms::MouseButton::Left, 0, 1, 1);
  EXPECT_EQ(Sender().Panel10->Left(), 0);
  EXPECT_EQ(Sender().Panel12->Left(), w / 3);
  EXPECT_EQ(Sender().Panel18->Left(), 2 * w / 3);
  // Panels and splitters side by side, edge to edge, up to the window's right.
  int right = 0;
  // The list has to name the parts from left to right, since right carries the end of one part
  // over as the required start of the next. A gap or an overlap of a single pixel fails at the
  // part where it begins.
  for (forms::Control* part : std::initializer_list<forms::Control*>{Sender().Panel10, Sender().Splitter3, Sender().Panel12,
                                                                      Sender().Splitter4, Sender().Panel18}) {
    EXPECT_TRUE(part->Visible()) << part->Name();
    EXPECT_EQ(part->Left(), right) << part->Name();
    right = part->Left() + part->Width();
  }
  // The thirds are taken from the outer width, but the row has to end at the client width, so the
  // last panel absorbs the difference.
  EXPECT_EQ(right, Sender().ClientWidth());
  EXPECT_EQ(Sender().Label4->Caption(), "A") << "ＡＢＣ makes A active";
  EXPECT_TRUE(Sender().RichEdit3->Focused());
  EXPECT_FALSE(Sender().RadioButton5->TabStop());

  // A click into a list is enough to change the active slot: the letter follows, the clicked list
  // turns white and the other two turn silver.
  forms::AsUser(*Sender().RichEdit7).ClickWithMouse(forms::MouseButton::Left, 0, 1, 1);
  EXPECT_EQ(Sender().Label4->Caption(), "C");
  EXPECT_EQ(Sender().RichEdit7->Color(), gfx::kWhite);
  EXPECT_EQ(Sender().RichEdit3->Color(), kSilver);
  EXPECT_EQ(Sender().RichEdit4->Color(), kSilver);

  // Slot C is active at this point and this layout hides it, so the active slot has to move back
  // to a visible one.
  forms::AsUser(*Sender().RadioButton4).Click();
  EXPECT_EQ(Sender().Panel10->Width(), w / 2);
  EXPECT_TRUE(Sender().Panel12->Visible());
  EXPECT_FALSE(Sender().Panel18->Visible());
  EXPECT_EQ(Sender().Label4->Caption(), "A") << "ＡＢ makes A active";

  forms::AsUser(*Sender().RadioButton2).Click();
  EXPECT_FALSE(Sender().Panel10->Visible());
  EXPECT_TRUE(Sender().Panel12->Visible());
  // With its neighbours and the splitter hidden, B's panel is aligned to fill the area instead of
  // keeping its share of the width.
  EXPECT_EQ(Sender().Panel12->Align(), forms::Align::Client);
  EXPECT_FALSE(Sender().Splitter3->Visible());
  EXPECT_EQ(Sender().Label4->Caption(), "B");
  EXPECT_EQ(Sender().RichEdit4->Color(), gfx::kWhite);
}

TEST_F(SlideWindowSenderLayout, LoadingSlotBUnderABCShowsSlotBAlone) {
  Sender().Show();
  // Starts from the layout with three lists and A active, so both the layout and the active slot
  // have to change when B is loaded.
  Sender().RadioButton5->SetChecked(true);
  Load(Sender().Button1, "roll.sl1");
  EXPECT_TRUE(Sender().RadioButton2->Checked());
  EXPECT_FALSE(Sender().Panel10->Visible());
  EXPECT_FALSE(Sender().Panel18->Visible());
  EXPECT_TRUE(Sender().Panel12->Visible());
  EXPECT_EQ(Sender().Label4->Caption(), "B");
  EXPECT_EQ(Sender().RichEdit4->Lines().Lines(), kContents);
  EXPECT_EQ(Cursor(Sender().RichEdit4), Entry(0)) << "the first send key sends the first page";
}

TEST_F(SlideWindowSenderLayout, TheColourKeysOfTheSettingsRecolourTheLists) {
  Sender().Show();
  // Makes C the active slot, so RichEdit7 has to take the colour of key 00758 and the other two
  // lists that of key 00757.
  Sender().RadioButton3->SetChecked(true);
  ApplySettings({"00758:255:c", "00757:65280:c"});
  EXPECT_EQ(Sender().RichEdit7->Color(), 255) << "the active list";
  EXPECT_EQ(Sender().RichEdit3->Color(), 65280);
  EXPECT_EQ(Sender().RichEdit4->Color(), 65280);
}

TEST_F(SlideWindowSenderLayout, CheckBox8TurnsTheNumbersBlue) {
  Sender().CheckBox8->SetChecked(true);
  EXPECT_EQ(Sender().Label2->Font().Color, gfx::kBlue);
  EXPECT_EQ(Sender().Label4->Font().Color, gfx::kBlue);
  Sender().CheckBox8->SetChecked(false);
  EXPECT_EQ(Sender().Label2->Font().Color, gfx::kRed);
}

using SlideWindowSenderSend = SlideWindowSenderFixture;

TEST_F(SlideWindowSenderSend, ASendKeySendsThePageUnderTheCursorRelayCopyFirstThenMovesOn) {
  const RelayTap relay;
  std::vector<size_t> relayedBeforeEachSend;
  // Notes how many relay packets exist as each member datagram leaves. With the relay copy first,
  // the first line is seen as 1 by both members and the second as 2; with members first the row
  // would begin 0, 0.
  watched.BeforeSend = [&] { relayedBeforeEachSend.push_back(relay.Packets().size()); };
  Load(Sender().Button3, "roll.sl1");
  ASSERT_EQ(Sender().RichEdit3->Lines().Lines(), kContents);

  Press(Sender().RichEdit3, forms::vk::F1);

  const std::vector<std::string> page{"-p1,,,,", "a", Sj(u8"　"), "$set$"};
  EXPECT_EQ(SlideTo(kMember1), page);
  EXPECT_EQ(SlideTo(kMember2), page);
  for (const auto& d : lan.Sent()) EXPECT_EQ(d.FromPort, kSlidePort) << "from the pre-roll window's socket";
  EXPECT_EQ(relay.Joined(" "), (std::vector<std::string>{"2 6733 -p1,,,,", "2 6733 a", "2 6733 " + Sj(u8"　"),
                                                          "2 6733 $set$"}));
  EXPECT_EQ(relayedBeforeEachSend, (std::vector<size_t>{1, 1, 2, 2, 3, 3, 4, 4})) << "relay copy, then members";
  EXPECT_EQ(Cursor(Sender().RichEdit3), Entry(1));
  EXPECT_EQ(Sender().Label2->Caption(), "1");
  EXPECT_EQ(Sender().PageStartLine, 0);
  EXPECT_EQ(Sender().PageEndLine, 3);
  EXPECT_EQ(F_slide_mae_9s->Edit7->Text(), "-p1,,,,") << "drawn through the pre-roll window";
  // The pre-roll window keeps the empty line empty; the full-width space appears in the datagrams
  // alone.
  EXPECT_EQ(F_slide_mae_9s->RichEdit1->Lines().Lines(), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(F_slide_mae_9s->Label2->Caption(), "1");

  // Unticked: members still get the page; no relay copy, no own display.
  Sender().CheckBox1->SetChecked(false);
  lan.ClearSent();
  Press(Sender().RichEdit3, forms::vk::Return);
  EXPECT_EQ(SlideTo(kMember1), (std::vector<std::string>{"-p2", "b", "$set$"}));
  // Still the four packets of the first page, so the second page added none, although its three
  // datagrams did reach the member.
  EXPECT_EQ(relay.Packets().size(), 4u);
  EXPECT_EQ(F_slide_mae_9s->Edit7->Text(), "-p1,,,,");
  EXPECT_EQ(Cursor(Sender().RichEdit3), Entry(2));
}

// A page drawn here goes to the slide screen, which a framed main window
// hides: the window is given over to it first, and only when it is drawn here.
TEST_F(SlideWindowSenderSend, APageShownHereTurnsTheFramedMainWindowIntoTheSlideScreen) {
  Load(Sender().Button3, "roll.sl1");
  const struct {
    const char* what;
    bool shownHere;
    bool ownDisplay;
  } cases[] = {
      {"自分に表示する。", true, true},
      {"自分に表示する。 without the pre-roll's 自分に表示", true, false},
      {"not shown here", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have left the slide screen in front, so each case starts from the framed
    // window again.
    talk2e->ReturnToFramedScreen();
    Sender().CheckBox1->SetChecked(c.shownHere);
    F_slide_mae_9s->CheckBox11->SetChecked(c.ownDisplay);
    // Sending moves the cursor on. Without this the second case would send page 2 and the third
    // would stand on the closing entry, send nothing and pass without testing anything.
    Sender().RichEdit3->SetSelStart(0);
    Press(Sender().RichEdit3, forms::vk::F1);
    const bool drawnHere = c.shownHere && c.ownDisplay;
    EXPECT_EQ(talk2e->Image2->Visible(), drawnHere);
    EXPECT_EQ(talk2e->PageControl1->Visible(), !drawnHere);
  }
}

TEST_F(SlideWindowSenderSend, ArrowsMoveTheCursorWithoutSendingAndEveryKeyButTabIsTakenUnlessAltIsHeld) {
  Load(Sender().Button3, "roll.sl1");
  uint16_t key = forms::vk::Up;
  // Calls the handler directly because it reports through its key argument: 0 means the key was
  // taken, and an unchanged value leaves the key to the list.
  Sender().RichEdit3KeyDown(nullptr, key, 0);
  EXPECT_EQ(key, forms::vk::Up) << "up on the first entry is the list's";
  // Three presses for two steps: the cursor goes from entry 0 to 1 to 2, and the third press must
  // not move it past the end.
  for (int k = 0; k < 3; ++k) Press(Sender().RichEdit3, forms::vk::Down);
  EXPECT_EQ(Cursor(Sender().RichEdit3), Entry(2)) << "down stops on the closing entry";
  Press(Sender().RichEdit3, forms::vk::Up);
  EXPECT_EQ(Cursor(Sender().RichEdit3), Entry(1));
  EXPECT_TRUE(SlideTo(kMember1).empty());

  struct KeyCase {
    uint16_t key;
    forms::ShiftState shift;
    // The two results are independent. Alt with F1 sends the page yet leaves the key alone, while
    // "A" sends nothing and is still taken.
    bool sends, taken;
  };
  const KeyCase cases[] = {
      {forms::vk::Shift, 0, true, true},       {forms::vk::F1, forms::ssAlt, true, false},
      {forms::vk::Tab, 0, false, false},       {'A', 0, false, true},
      {forms::vk::Delete, 0, true, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    Sender().RichEdit3->SetSelStart(0);
    lan.ClearSent();
    key = c.key;
    Sender().RichEdit3KeyDown(nullptr, key, c.shift);
    // Four is the whole first page: header, two lines and the draw command.
    EXPECT_EQ(SlideTo(kMember1).size(), c.sends ? 4u : 0u);
    EXPECT_EQ(key == 0, c.taken);
  }
}

// A send key sends the page the cursor names and nothing else: not the page
// sent last from the closing entry or a cleared list, nothing from a slot
// never loaded.
TEST_F(SlideWindowSenderSend, TheClosingEntryAClearedListAndASlotNeverLoadedSendNothing) {
  Load(Sender().Button1, "roll.sl1");
  // Moves to page 2 so that the send after it leaves the cursor on the closing entry, with a page
  // already sent that could be repeated by mistake.
  Press(Sender().RichEdit4, forms::vk::Down);
  Press(Sender().RichEdit4, forms::vk::F1);  // page 2
  EXPECT_EQ(SlideTo(kMember1), (std::vector<std::string>{"-p2", "b", "$set$"}));
  lan.ClearSent();
  Press(Sender().RichEdit4, forms::vk::F1);  // on the closing entry
  EXPECT_TRUE(lan.Sent().empty());
  EXPECT_EQ(Cursor(Sender().RichEdit4), Entry(2));

  forms::AsUser(*Sender().Button7).Click();  // clear B: the list only
  EXPECT_TRUE(Sender().RichEdit4->Lines().Lines().empty());
  // The roll survives the clearing, so the send key that follows has lines to send but no entry to
  // name them, and must stay silent.
  EXPECT_EQ(Sender().RichEdit6->Lines().Lines(), kRoll);
  Press(Sender().RichEdit4, forms::vk::F1);
  EXPECT_TRUE(lan.Sent().empty());

  Press(Sender().RichEdit7, forms::vk::F1);
  EXPECT_TRUE(lan.Sent().empty());
}

TEST_F(SlideWindowSenderSend, TheErasePagesSendAHeaderAnEmptyLineAndTheDrawCommand) {
  struct EraseCase {
    forms::Button* button;
    const char8_t* header;
  };
  // No slot is loaded in this test, so these pages come from the buttons alone. The two headers
  // differ in their third field as well as in the title: the picture button puts a word there, the
  // colour button leaves it empty.
  const EraseCase cases[] = {
      {Sender().Button10, u8"-----同じ背景画で消去：,,同じ,,,,,,,0,0,0,0,,,,"},
      {Sender().Button11, u8"-----同じ背景色で消去：,,,,,,,,,0,0,0,0,,,,"},
  };
  for (const EraseCase& c : cases) {
    lan.ClearSent();
    forms::AsUser(*c.button).Click();
    EXPECT_EQ(SlideTo(kMember2), (std::vector<std::string>{Sj(c.header), ",,,,,,,,,,", "$set$"}));
  }
}

// Base64 makes 750 bytes 1000 and 751 bytes 1004.
TEST_F(SlideWindowSenderSend, APageWithADatagramOverAThousandBytesOnTheWireStaysBackWhole) {
  const LineLimitCase cases[] = {{false, 1000, true}, {false, 1001, false}, {true, 750, true}, {true, 751, false}};
  for (const LineLimitCase& c : cases) {
    SCOPED_TRACE((c.cipher ? "enciphered " : "plain ") + std::to_string(c.lineBytes));
    talk2e->Edit1->SetText("key");
    talk2e->CheckBox42->SetChecked(c.cipher);
    const std::string line(c.lineBytes, 'a');
    // The long line stands after "first", so a check made line by line while sending would let the
    // header and "first" out before refusing. A page that leaves counts five datagrams: four lines
    // and the draw command.
    WriteRoll("long.sl1", {"-p", "first", line, "last"});
    Load(Sender().Button1, "long.sl1");
    const int noticesBefore = NoticesPosted(Sj(kLineOverAThousandBytes));
    lan.ClearSent();

    Press(Sender().RichEdit4, forms::vk::F1);
    EXPECT_EQ(SlideTo(kMember1).size(), c.sent ? 5u : 0u) << "whole or not at all";
    EXPECT_EQ(NoticesPosted(Sj(kLineOverAThousandBytes)), noticesBefore + (c.sent ? 0 : 1));
    // The same limit applies to a single datagram and shows in the result: 0 for a plain line of
    // 1000 bytes, 1 for 1001.
    EXPECT_EQ(Sender().SendSlotDatagram(line), c.sent ? 0 : 1);
  }
}

TEST_F(SlideWindowSenderSend, AnUnreachableMemberDoesNotKeepThePageFromTheMembersAfterIt) {
  clocked.failingSendHost = kMember1;
  Load(Sender().Button3, "roll.sl1");
  Press(Sender().RichEdit3, forms::vk::F1);
  EXPECT_EQ(SlideTo(kMember2), (std::vector<std::string>{"-p1,,,,", "a", Sj(u8"　"), "$set$"}));
  // The page has four datagrams and each fails once for this member, so a failure neither ends the
  // page nor silences the later notices.
  EXPECT_EQ(NoticesPosted(SocketErrorNotice("slide_mae1")), 4) << "one notice per failed send";
}

using SlideWindowSenderLoad = SlideWindowSenderFixture;

TEST_F(SlideWindowSenderLoad, AddingAppendsTheFileToTheRollAndTheListCoversBoth) {
  Load(Sender().Button1, "roll.sl1");
  WriteRoll("more.sl1", {"-p3", "c"});
  // Ticked, it makes the next load append; unticked, a load replaces the slot's roll.
  Sender().CheckBox2->SetChecked(true);
  Load(Sender().Button1, "more.sl1");
  EXPECT_EQ(Sender().RichEdit6->Lines().Count(), 7);
  EXPECT_EQ(Sender().RichEdit4->Lines().Lines(),
            (std::vector<std::string>{"0,1,-p1", "3,2,-p2", "5,3,-p3", "7," + Sj(u8"●前ロール最後●")}));
  // Holds the lines of the file read last, not the joined roll.
  EXPECT_EQ(Sender().Memo1->Lines().Lines(), (std::vector<std::string>{"-p3", "c"}));
}

TEST_F(SlideWindowSenderLoad, ALargeRollLoadsWholeWithTheAdvice) {
  std::vector<std::string> roll{"-p"};
  for (int k = 0; k < 200; ++k) roll.push_back(std::string(100, 'x'));
  WriteRoll("large.sl1", roll);
  Load(Sender().Button3, "large.sl1");
  EXPECT_EQ(Sender().RichEdit2->Lines().Count(), 201);
  // The file has 4 bytes for the header line and 200 times 102 for the rest, 20404 in all. Divided
  // by 1024 that is 19.9, shown rounded down.
  EXPECT_TRUE(LogContains(u8"読み込んだ前ロールは、　19Ｋバイトです。"));
}

// A slot's roll file is read off the loop: the click returns with the slot as
// it was, and the roll is taken only when its read hands over.
TEST_F(SlideWindowSenderLoad, ASlotsRollIsTakenWhenItsReadHandsOverNotWithinTheClick) {
  const std::vector<std::string> before = Sender().RichEdit6->Lines().Lines();
  // Guards the test itself: if the slot already held this roll, the later comparisons would prove
  // nothing.
  ASSERT_NE(before, kRoll);
  dialogs.Answers.push_back("ok:" + FolderSj() + "roll.sl1");
  // Load is not used here because it waits for the read, and the state between click and hand-over
  // is what counts.
  forms::AsUser(*Sender().Button1).Click();
  EXPECT_EQ(Sender().RichEdit6->Lines().Lines(), before);
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*F_slide_mae); }));
  EXPECT_EQ(Sender().RichEdit6->Lines().Lines(), kRoll);
  EXPECT_EQ(Sender().RichEdit4->Lines().Lines(), kContents);
}

// A failed load keeps the slot's roll, list and page together: no entry points past the roll.
TEST_F(SlideWindowSenderLoad, AFileThatCannotBeTakenKeepsSlotBsRollAndList) {
  Load(Sender().Button1, "roll.sl1");
  Press(Sender().RichEdit4, forms::vk::F1);  // page 1 into B's page fields
  // The header comes on top of 655360 characters, so the file is over the limit even when it
  // replaces the roll.
  WriteRoll("huge.sl1", {"-p", std::string(655360, 'x')});
  struct FailCase {
    const char* file;
    bool append;
  };
  // Both failures are tried replacing and appending, since an append could leave the old roll with
  // a changed list or half of the new file behind it.
  for (const FailCase& c : {FailCase{"missing.sl1", false}, FailCase{"missing.sl1", true},
                            FailCase{"huge.sl1", false}, FailCase{"huge.sl1", true}}) {
    SCOPED_TRACE(std::string(c.file) + (c.append ? " appended" : ""));
    Sender().CheckBox2->SetChecked(c.append);
    Load(Sender().Button1, c.file);
    EXPECT_EQ(Sender().RichEdit6->Lines().Lines(), kRoll);
    EXPECT_EQ(Sender().RichEdit4->Lines().Lines(), kContents);
    EXPECT_EQ(Sender().RichEdit5->Lines().Lines(), (std::vector<std::string>{"a", ""}));
  }
  EXPECT_TRUE(LogContains(u8"前ロールを読み込めませんでした："));
  EXPECT_TRUE(LogContains(u8"前ロールが大きすぎるので読み込みません"));
}

// Repeats the sending path with a member socket that receives the datagrams, instead of reading
// them from a recorded list.
class SlideWindowSenderLoopback : public SlidePortLoopback {
protected:
  SlideWindowSenderLoopback() : SlidePortLoopback("127.0.0.84") {}
};

TEST_F(SlideWindowSenderLoopback, AMemberSocketGetsTheSlotPageInOrderFromTheSlidePort) {
  WriteFile("roll.sl1", "-p,,,\r\nline\r\n\r\n");
  dialogs.Answers.push_back("ok:" + FolderSj() + "roll.sl1");
  F_slide_mae->Button3Click(nullptr);
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*F_slide_mae); }));
  forms::AsUser(*F_slide_mae->RichEdit3).KeyDown(forms::vk::F1);
  const std::vector<std::string> page{"-p,,,", "line", Sj(u8"　"), "$set$"};
  // An ASSERT, because the loop below indexes the received datagrams and must not run past a short
  // list. The count is printed if the wait fails.
  ASSERT_TRUE(loop.RunUntil([&] { return member.got.size() >= page.size(); })) << member.got.size();
  for (size_t k = 0; k < page.size(); ++k) {
    EXPECT_EQ(member.got[k].data, page[k]);
    EXPECT_EQ(member.got[k].port, kSlidePort) << "from the slide port";
  }
}

}  // namespace
}  // namespace hanaso_test
