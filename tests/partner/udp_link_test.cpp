// The UDP link on the simulated LAN: the modes and what each receives and
// sends, probes, the partner's address, the size limit, the speech texts
// that reach the speech program, the encodings and the bounded lists.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

using Texts = std::vector<std::string>;

// Receive() uses kPeer as the sender unless a test names another, and SetPartner() stores
// kPartner, so an answer to a sender and a send to the partner differ by their address.
constexpr const char* kPeer = "192.168.0.20";
constexpr const char* kPartner = "192.168.0.5";

class PartnerUdpLinkTest : public PartnerFixture {
protected:
  // The clock is set before a test looks at the logs, because the expected lines carry the time as
  // fixed text.
  void SetUp() override {
    StartRecordingSends();
    Window().PartnerFolder = FolderPath().string() + "/";
    SetLocalTime();
    // PCs that take what is sent to them instead of looping it back.
    lan.AddHost(kPeer);
    lan.AddHost(kPartner);
  }

  // The last value is milliseconds. The log prints the fields without leading zeros, so 10, 5, 7
  // and 30 appear as "10:5:7:30".
  void SetLocalTime() { loop.SetLocalTime({2026, 3, 2, 10, 5, 7, 30}); }
  // Past the gap in which a second received speech text is not spoken; the
  // local time stays, and with it the raw log's time texts.
  void PassSpeechGap() {
    // 200 ms is exactly the gap: the step table further down has a text dropped at 199 ms and
    // spoken at 200. Advance() also moves the local time, which is why it is set back afterwards.
    loop.Advance(200);
    SetLocalTime();
  }
  // The loop runs once after the tick, so work queued by the mode change is done before the caller
  // looks at the window.
  void ChooseMode(forms::RadioButton* mode) {
    mode->SetChecked(true);
    loop.RunPending();
  }
  // The datagram is put on the simulated LAN and the loop is run, so the window has handled it
  // when this returns and a test can check the logs at once.
  void Receive(const std::string& data, const char* from = kPeer, uint16_t fromPort = kUdpLinkPort) {
    lan.Inject(from, fromPort, kOwnAddress, kUdpLinkPort, data);
    loop.RunPending();
  }
  // What the window sent on the LAN since the last call.
  std::vector<net::SimLan::Datagram> TakeOwnDatagrams() {
    // Only datagrams from the window's own address are kept, but the whole record is cleared. It
    // does not run the loop, so a test that expects a queued or timed send must call RunPending()
    // first.
    std::vector<net::SimLan::Datagram> own;
    for (const net::SimLan::Datagram& d : lan.Sent())
      if (d.FromIP == kOwnAddress) own.push_back(d);
    lan.ClearSent();
    return own;
  }
  // Returns what went to the main program. The loop runs first so that late texts are included,
  // and the swap leaves the record empty, so each call gives only what is new since the last one.
  Texts TakeSent() {
    loop.RunPending();
    Texts sent;
    sent.swap(Sent);
    return sent;
  }
  // An empty log gives an empty string, since back() on an empty vector is undefined.
  std::string LastRawLine() {
    const Texts lines = LinesOf(*Window().RichEdit4);
    return lines.empty() ? std::string() : lines.back();
  }
  size_t RawLineCount() { return LinesOf(*Window().RichEdit4).size(); }
  // Uses the same "name,address" form in Shift_JIS that the answer from the main program has.
  void SetPartner() { Window().StorePartnerAddress(Sj(u8"太郎,") + kPartner); }
};

// The count is in characters, not bytes: 60 times "あ" gives 120 bytes in Shift_JIS.
std::string Repeated(const char8_t* character, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += Sj(character);
  return text;
}

TEST_F(PartnerUdpLinkTest, ReceiveModeForwardsTheTextsToTheMainProgramAndKeepsThemInTheRawLog) {
  ChooseMode(Window().RadioButton53);
  struct Case {
    std::u8string datagram, forwarded, rawLine;
  };
  // The two leading digits choose the tag in the log and are left out there, while the main
  // program gets them with the text. A comma in the text becomes a full-width one in the log
  // because commas separate its fields: "a,b" is kept as "a，b". A text that is only a code still
  // makes a line with an empty last field.
  const std::vector<Case> cases = {
      {u8"30テスト", u8"30テスト", u8"10:5:7:30,[表示r],テスト"},
      {u8"31途中", u8"31途中", u8"10:5:7:30,[経過r],途中"},
      {u8"33手本の文", u8"33手本の文", u8"10:5:7:30,[手本],手本の文"},
      // The log keeps one field of one line, its line breaks escaped; the main program gets the text.
      {u8"30a,b\r\nc", u8"30a,b\r\nc", u8"10:5:7:30,[表示r],a，b$CRLF$c"},
      {u8"30", u8"30", u8"10:5:7:30,[表示r],"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.datagram));
    Receive(Sj(c.datagram));
    EXPECT_EQ(TakeSent(), Texts{Sj(c.forwarded)});
    EXPECT_EQ(LastRawLine(), Sj(c.rawLine));
  }
}

TEST_F(PartnerUdpLinkTest, OtherCodesAndOtherModesLeaveNoTrace) {
  ChooseMode(Window().RadioButton53);
  // Empties the record, so that anything the mode change itself sent to the main program does not
  // count below.
  TakeSent();
  const size_t rawLines = RawLineCount();
  // Besides codes that are not taken here, the list has "1", "3" and the empty datagram, which are
  // shorter than a two-digit code and must be handled without reading past their end.
  for (const char* ignored : {"32x", "20x", "34x", "1", "", "3", "10x"}) Receive(ignored);
  // The same texts that receive mode would forward or speak are dropped in the other three modes.
  for (forms::RadioButton* mode : {Window().RadioButton52, Window().RadioButton54, Window().RadioButton55}) {
    ChooseMode(mode);
    Receive(Sj(u8"30テスト"));
    Receive(Sj(u8"00/s:175 /W:テスト"));
  }
  EXPECT_EQ(TakeSent(), Texts{});
  EXPECT_EQ(RawLineCount(), rawLines);
}

TEST_F(PartnerUdpLinkTest, ProbesAreAnsweredToPort6725AndMarkedExceptInModeOff) {
  forms::RadioButton* const modes[] = {Window().RadioButton52, Window().RadioButton53, Window().RadioButton54,
                                       Window().RadioButton55};
  for (forms::RadioButton* mode : modes) {
    SCOPED_TRACE(mode->Name());
    ChooseMode(mode);
    // Anything the mode change put on the LAN is dropped, so only answers to the two probes are
    // counted.
    lan.ClearSent();
    const size_t marksBefore = LinesOf(*Window().Memo18).size();
    // The probe comes from port 40000, yet the answer is expected at kUdpLinkPort: the sender's
    // address is used, its port is not.
    Receive("$UPP1$", kPeer, 40000);
    // "$UPP2$" is the answer to a probe and must not be answered itself, or two windows would go
    // on answering each other. Hence one datagram is expected for the two received.
    Receive("$UPP2$");
    const std::vector<net::SimLan::Datagram> sent = TakeOwnDatagrams();
    const Texts marks = LinesOf(*Window().Memo18);
    // In this mode the window neither answers nor adds a mark, so the checks below do not apply.
    if (mode == Window().RadioButton52) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(marks.size(), marksBefore);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Data, "$UPP2$");
    EXPECT_EQ(sent[0].ToIP, kPeer);
    EXPECT_EQ(sent[0].ToPort, kUdpLinkPort);
    EXPECT_EQ(sent[0].FromPort, kUdpLinkPort);
    // Both datagrams leave a mark, in order of arrival: the filled circle for the probe and the
    // open one for the answer.
    ASSERT_EQ(marks.size(), marksBefore + 2);
    EXPECT_EQ(marks[marks.size() - 2], Sj(u8"10:5:7:30●192.168.0.20"));
    EXPECT_EQ(marks.back(), Sj(u8"10:5:7:30〇192.168.0.20"));
  }
}

TEST_F(PartnerUdpLinkTest, DatagramsOf1024BytesAreRefusedInEveryModeAnd1023AreTaken) {
  // The list starts with a heading line, which is kept here to build the expected content.
  const Texts headOnly = LinesOf(*Window().Memo16);
  // No mode has been chosen yet, so this shows that the size check does not depend on receive
  // mode.
  Receive(std::string(2000, 'x'));
  const Texts refused = {headOnly[0], Sj(u8"【不整通信-⑤LAN】表示部に1024バイトを越えるデータを受信した"),
                         Sj(u8"発信者アドレス:192.168.0.20")};
  EXPECT_EQ(LinesOf(*Window().Memo16), refused);

  ChooseMode(Window().RadioButton53);
  TakeSent();
  const size_t rawLines = RawLineCount();
  // 2 + 1022 = 1024 bytes, the smallest size that is refused. It adds two more lines to the error
  // list, so 1 heading + 2 + 2 = 5.
  Receive("30" + std::string(1022, 'x'));
  EXPECT_EQ(TakeSent(), Texts{});
  EXPECT_EQ(RawLineCount(), rawLines);
  EXPECT_EQ(LinesOf(*Window().Memo16).size(), 5u);

  // 2 + 1021 = 1023 bytes, the largest size that is taken. The main program gets it cut to 2 + 997
  // = 999 bytes, while the raw log keeps the 1021 bytes after the code.
  Receive("30" + std::string(1021, 'x'));
  // The forwarded text stays below the length at which the send box warns.
  EXPECT_EQ(TakeSent(), Texts{"30" + std::string(997, 'x')});
  EXPECT_EQ(LastRawLine(), Sj(u8"10:5:7:30,[表示r],") + std::string(1021, 'x'));
  EXPECT_TRUE(dialogs.Records.empty());
}

TEST_F(PartnerUdpLinkTest, OnlyRebuiltSpeedAndTextArgumentsReachTheSpeechProgram) {
  WriteSpeechTool();
  ChooseMode(Window().RadioButton53);
  // Choosing receive mode speaks a sentence of its own. Waiting for it here keeps it from mixing
  // with the calls under test. A recorded call is the argument count followed by the arguments,
  // separated by tabs.
  ASSERT_EQ(SpeechToolCallsAtLeast(1), Texts{U8(u8"2\t/s:175\t/W:音声を受信します")});
  const size_t rawLines = RawLineCount();
  // Refused first: had any of them started the tool, its call would be
  // recorded before the accepted ones are all in.
  const std::vector<std::u8string> refused = {u8"00/s:175 -x /W:テスト", u8"00-x", u8"00文だけ",
                                              u8"00/s:49 /W:a",          u8"00/s:301 /W:a", u8"00/s:abc /W:a",
                                              u8"00/s:175",              u8"00 /W:a",       u8"00/s:175  /W:a"};
  for (const std::u8string& text : refused) {
    SCOPED_TRACE(U8(text));
    Receive(Sj(text));
    // substr(2) takes off the "00" code, which is two single bytes in Shift_JIS, so the error line
    // shows just the refused arguments.
    EXPECT_EQ(LinesOf(*Window().Memo17).back(), Sj(u8"【音声引数エラー】") + Sj(text).substr(2));
  }
  // A refused speech text goes to the error list only, not to the raw log.
  EXPECT_EQ(RawLineCount(), rawLines);

  struct Accepted {
    std::u8string text, call, rawLine;
  };
  // "/s:050" arrives as "/s:50", so the speed is read as a number and written anew. " -x" after
  // "/W:" stays inside the text: the count is still 2, so it does not become an argument of its
  // own. An empty text still calls the tool, but the log says that the text is too short.
  const std::vector<Accepted> accepted = {
      {u8"00/s:200 /W:こんにちは", u8"2\t/s:200\t/W:こんにちは", u8"10:5:7:30,[音声],こんにちは"},
      {u8"00/s:050 /W:ゆっくり -x", u8"2\t/s:50\t/W:ゆっくり -x", u8"10:5:7:30,[音声],ゆっくり -x"},
      {u8"00/W:速度なし", u8"1\t/W:速度なし", u8"10:5:7:30,[音声],速度なし"},
      {u8"00/W:", u8"1\t/W:", u8"10:5:7:30,[音声],音声テキストの文字数が足りません"},
  };
  Texts expected = {U8(u8"2\t/s:175\t/W:音声を受信します")};
  for (const Accepted& a : accepted) {
    SCOPED_TRACE(U8(a.text));
    // Without this pause the texts after the first would fall within the 200 ms gap and be logged
    // without being spoken.
    PassSpeechGap();
    Receive(Sj(a.text));
    EXPECT_EQ(LastRawLine(), Sj(a.rawLine));
    expected.push_back(U8(a.call));
  }
  // The calls come from separate processes, which may record themselves in another order than they
  // were started, so both lists are sorted before they are compared.
  Texts calls = SpeechToolCallsAtLeast(expected.size());
  std::sort(calls.begin(), calls.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(calls, expected);
}

// Each spoken text starts a process: a flood of them from the LAN must not
// start one per datagram.
TEST_F(PartnerUdpLinkTest, ReceivedSpeechIsSpokenAtMostOnceIn200MsAndEveryTextIsLogged) {
  WriteSpeechTool();
  ChooseMode(Window().RadioButton53);
  ASSERT_EQ(SpeechToolCallsAtLeast(1).size(), 1u);
  // advanceMs is the time since the step before, not since the start.
  struct Step {
    int advanceMs;
    std::u8string datagram;
    const char* from;
    bool spoken;
  };
  // Added up, the texts arrive at 0, 0, 150, 200, 399 and 400 ms, and those at 0, 200 and 400 are
  // spoken. The second comes from another sender and is still dropped, so the gap is shared by the
  // senders and not kept for each one.
  const Step steps[] = {
      {0, u8"00/W:一", kPeer, true},
      {0, u8"00/W:二", kPartner, false},
      {150, u8"00/W:三", kPeer, false},
      // 200 ms after the last spoken one; the dropped ones did not move it.
      {50, u8"00/W:四", kPeer, true},
      {199, u8"00/s:100 /W:五", kPeer, false},
      {1, u8"00/s:100 /W:六", kPartner, true},
  };
  const std::string tooSoon = Sj(u8"【不整通信】音声の受信が速すぎるので読み上げません。");
  Texts errors = LinesOf(*Window().Memo16);
  Texts calls = {U8(u8"2\t/s:175\t/W:音声を受信します")};
  size_t rawLines = RawLineCount();
  for (const Step& step : steps) {
    SCOPED_TRACE(U8(step.datagram));
    // The local time moves along here, so the raw line is compared by its ending and not with its
    // time.
    loop.Advance(step.advanceMs);
    Receive(Sj(step.datagram), step.from);
    const std::string spokenText = Sj(step.datagram).substr(Sj(step.datagram).find("/W:") + 3);
    // The count grows at each step, spoken or not, because the gap holds back the voice and not
    // the log.
    EXPECT_EQ(RawLineCount(), ++rawLines);
    EXPECT_TRUE(LastRawLine().ends_with(Sj(u8",[音声],") + spokenText)) << Utf8(LastRawLine());
    // A text with a speed makes two arguments and one without makes a single one. The steps that
    // name a speed use 100, so it can stand fixed in the expected call.
    if (step.spoken)
      calls.push_back(std::string(step.datagram.starts_with(u8"00/s:") ? "2\t/s:100\t/W:" : "1\t/W:") +
                      U8(step.datagram.substr(step.datagram.find(u8"/W:") + 3)));
    else
      errors.push_back(tooSoon + step.from);
    EXPECT_EQ(LinesOf(*Window().Memo16), errors);
  }
  Texts made = SpeechToolCallsAtLeast(calls.size());
  std::sort(made.begin(), made.end());
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(made, calls);
  // Speech texts stay in the partner program; none is passed on to the main program.
  EXPECT_EQ(TakeSent(), Texts{});
}

// Receivers refuse 1024 bytes or more: a long cell is cut, as encoded, on a
// whole character.
TEST_F(PartnerUdpLinkTest, SentDatagramsAreCutTo1023BytesOnAWholeCharacterOfTheirEncoding) {
  // text is a cell's content in Shift_JIS as the window holds it; datagram is the exact bytes
  // expected on the LAN after encoding and cutting.
  struct Case {
    const char* name;
    bool utf8;
    std::string text;
    std::string datagram;
  };
  const std::string a = Sj(u8"あ");
  const std::string aUtf8 = U8(u8"あ");
  // Repeats a piece that is already encoded, so the same helper serves the Shift_JIS and the UTF-8
  // expectations.
  const auto times = [](const std::string& piece, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += piece;
    return text;
  };
  // "30" and 511 double-byte characters are 1024 bytes, so one character goes and 1022 remain.
  // With "30x" in front, 510 characters end exactly at 3 + 1020 = 1023. 400 characters are 802
  // bytes in Shift_JIS but 1202 in UTF-8, so the cut must come after the encoding: 2 + 340 * 3 =
  // 1022, and one more would make 1025.
  const Case cases[] = {
      {"1023 bytes go whole", false, "30" + std::string(1021, 'x'), "30" + std::string(1021, 'x')},
      {"a full cell of single bytes", false, "30" + std::string(1023, 'x'), "30" + std::string(1021, 'x')},
      {"the last double-byte character would be split", false, "30" + times(a, 511), "30" + times(a, 510)},
      {"a double-byte character that ends at 1023 stays", false, "30x" + times(a, 511), "30x" + times(a, 510)},
      {"UTF-8 grows a cell past the bound", true, "30" + times(a, 400), "30" + times(aUtf8, 340)},
      {"UTF-8 of a short text goes whole", true, "30" + a, "30" + aUtf8},
  };
  // This mode sends to the partner alone, so without an address nothing would go out.
  SetPartner();
  ChooseMode(Window().RadioButton54);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window().CheckBox27->SetChecked(c.utf8);
    lan.ClearSent();
    Window().SendUdpText(c.text);
    const std::vector<net::SimLan::Datagram> sent = TakeOwnDatagrams();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Data, c.datagram);
  }
}

TEST_F(PartnerUdpLinkTest, TextsGoToThePartnerOrToEveryPcByTheModeAndNowhereElse) {
  const std::string text = Sj(u8"30表示");
  // Sends one text in the given mode and returns what reached the LAN. The record is cleared after
  // the mode change, and the loop runs after the send so that a broadcast has come back to the
  // window before the test goes on.
  auto sendsOf = [&](forms::RadioButton* mode) {
    ChooseMode(mode);
    lan.ClearSent();
    Window().SendUdpText(text);
    loop.RunPending();
    return TakeOwnDatagrams();
  };
  // RadioButton55 is left out of this list because it broadcasts and needs no partner.
  for (forms::RadioButton* silent : {Window().RadioButton52, Window().RadioButton53, Window().RadioButton54})
    EXPECT_TRUE(sendsOf(silent).empty()) << silent->Name() << " with no partner";

  SetPartner();
  std::vector<net::SimLan::Datagram> sent = sendsOf(Window().RadioButton54);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ToIP, kPartner);
  EXPECT_EQ(sent[0].ToPort, kUdpLinkPort);
  EXPECT_EQ(sent[0].FromPort, kUdpLinkPort);
  EXPECT_EQ(sent[0].Data, text);

  // The partner is still set, yet the text goes out once as a broadcast and not to the partner as
  // well.
  sent = sendsOf(Window().RadioButton55);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ToIP, "255.255.255.255");
  EXPECT_EQ(sent[0].ToPort, kUdpLinkPort);
  EXPECT_EQ(sent[0].Data, text);

  // Tried again with a partner set, to show that these two modes are silent by themselves and not
  // for want of an address.
  for (forms::RadioButton* silent : {Window().RadioButton52, Window().RadioButton53})
    EXPECT_TRUE(sendsOf(silent).empty()) << silent->Name();
  // The own broadcast came back to the window, which took it for no command.
  EXPECT_EQ(TakeSent(), Texts{});
}

TEST_F(PartnerUdpLinkTest, SpokenTextsAreCopiedAsSpeechArgumentsWhileTheBoxIsTicked) {
  WriteSpeechTool();
  Window().CheckBox12->SetChecked(true);
  Window().CheckBox_d1->SetChecked(true);
  Window().CheckBox14->SetChecked(false);
  ChooseMode(Window().RadioButton55);
  lan.ClearSent();
  // The copy is sent within the call itself, so the datagrams can be taken without running the
  // loop.
  Window().SpeakText(Sj(u8"読む"));
  std::vector<net::SimLan::Datagram> sent = TakeOwnDatagrams();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Data, Sj(u8"00/W:読む"));

  // From here one box at a time is unticked, with the other one ticked, so each is shown to stop
  // the copy by itself.
  Window().CheckBox28->SetChecked(false);
  Window().SpeakText(Sj(u8"読む"));
  EXPECT_TRUE(TakeOwnDatagrams().empty()) << "box unticked";
  Window().CheckBox28->SetChecked(true);
  Window().CheckBox_d1->SetChecked(false);
  Window().SpeakText(Sj(u8"読む"));
  EXPECT_TRUE(TakeOwnDatagrams().empty()) << "speech off";
}

TEST_F(PartnerUdpLinkTest, TheAnswerWithTheAddressSetsThePartnerOnlyForADottedAddress) {
  struct Case {
    std::string answer, name, address;
  };
  const std::string none = Sj(u8"パートナー無し");
  const std::string longName(150, 'n');
  // The address must be four numbers up to 255 with nothing around them: 256 and a leading space
  // are refused. What follows a second comma is ignored. The name is taken even if the address is
  // refused, and is cut to at most 99 bytes.
  const std::vector<Case> cases = {
      {Sj(u8"太郎,192.168.0.5"), Sj(u8"太郎"), "192.168.0.5"},
      {"xx,not-an-ip", "xx", none},
      {none + "," + none, none, none},
      {Sj(u8"名前だけ"), Sj(u8"名前だけ"), none},
      {"a,192.168.0.256", "a", none},
      {"a, 192.168.0.5", "a", none},
      {"a,192.168.0.7,x,y", "a", "192.168.0.7"},
      {longName + ",10.0.0.1", std::string(99, 'n'), "10.0.0.1"},
      // Cut on a whole character: 49 two-byte characters are 98 bytes.
      {Repeated(u8"あ", 60) + ",10.0.0.2", Repeated(u8"あ", 49), "10.0.0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.answer));
    // The cases share one window, so a refused address must also replace the one stored by the
    // case before with the "no partner" text.
    Window().StorePartnerAddress(c.answer);
    EXPECT_EQ(Window().Edit10->Text(), c.name);
    EXPECT_EQ(Window().Edit11->Text(), c.address);
  }
}

TEST_F(PartnerUdpLinkTest, ModesShowTheirGroupsAndResetTheirOptions) {
  TFpartner& w = Window();
  struct Case {
    forms::RadioButton* mode;
    bool punch, partner, test, data;
  };
  const std::vector<Case> cases = {{w.RadioButton54, true, true, true, true},
                                   {w.RadioButton53, true, false, false, false},
                                   {w.RadioButton55, true, true, true, true},
                                   {w.RadioButton52, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode->Name());
    // Each option is first set to the opposite of what a reset gives, so a reset that did not
    // happen shows up.
    w.CheckBox31->SetChecked(true);
    w.CheckBox26->SetChecked(false);
    w.CheckBox28->SetChecked(false);
    w.CheckBox29->SetChecked(false);
    w.RadioButton44->SetChecked(true);
    ChooseMode(c.mode);
    EXPECT_EQ(w.GroupBox19->Visible(), c.punch);
    EXPECT_EQ(w.GroupBox20->Visible(), c.partner);
    EXPECT_EQ(w.GroupBox21->Visible(), c.test);
    EXPECT_EQ(w.GroupBox14->Visible(), c.data);
    // Off and receive mode stop the probe cycle, as interval 0 means, and tick the broadcast box.
    // The sending modes leave both as the user set them.
    const bool resets = c.mode == w.RadioButton52 || c.mode == w.RadioButton53;
    EXPECT_EQ(w.CheckBox31->Checked(), !resets);
    EXPECT_EQ(w.Timer5->Interval(), resets ? 0 : 30000);
    EXPECT_EQ(w.CheckBox26->Checked(), resets);
    // These three options are reset by the off mode alone; receive mode leaves them.
    const bool off = c.mode == w.RadioButton52;
    EXPECT_EQ(w.CheckBox28->Checked(), off);
    EXPECT_EQ(w.CheckBox29->Checked(), off);
    EXPECT_EQ(w.RadioButton40->Checked(), off);
  }
  // The broadcast box shows the partner's fields; ticked again in receive
  // mode it hides them, elsewhere they stay.
  ChooseMode(w.RadioButton53);
  w.CheckBox26->SetChecked(false);
  EXPECT_TRUE(w.GroupBox20->Visible());
  w.CheckBox26->SetChecked(true);
  EXPECT_FALSE(w.GroupBox20->Visible());
  ChooseMode(w.RadioButton54);
  w.CheckBox26->SetChecked(true);
  EXPECT_TRUE(w.GroupBox20->Visible());
  EXPECT_FALSE(w.GroupBox22->Visible());
}

TEST_F(PartnerUdpLinkTest, TheProbeCycleClearsTheListAndProbesEveryThirtySeconds) {
  TFpartner& w = Window();
  // With the broadcast box unticked the probes are meant for the partner, and none is stored yet.
  w.CheckBox26->SetChecked(false);
  lan.ClearSent();
  w.CheckBox31->SetChecked(true);
  loop.RunPending();
  // The first round runs as soon as the box is ticked, not 30 seconds later. Without a partner it
  // notes that in the list and sends nothing.
  EXPECT_EQ(LinesOf(*w.Memo18), (Texts{Sj(u8"送信:10:5:7:30"), Sj(u8"パートナー無し")}));
  EXPECT_TRUE(TakeOwnDatagrams().empty());

  SetPartner();
  loop.Advance(30000);
  loop.RunPending();
  // One line is left because each round clears the list first. The 30000 ms turn second 7 into 37
  // and leave the milliseconds at 30.
  EXPECT_EQ(LinesOf(*w.Memo18), Texts{Sj(u8"送信:10:5:37:30")});
  std::vector<net::SimLan::Datagram> sent = TakeOwnDatagrams();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ToIP, kPartner);
  EXPECT_EQ(sent[0].Data, "$UPP1$");

  w.CheckBox26->SetChecked(true);
  loop.Advance(30000);
  loop.RunPending();
  sent = TakeOwnDatagrams();
  // A broadcast also comes back to this window, which may react to it, so only the first datagram
  // is checked and the number is left open.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].ToIP, "255.255.255.255");
  EXPECT_EQ(sent[0].Data, "$UPP1$");

  w.CheckBox31->SetChecked(false);
  EXPECT_EQ(w.Timer5->Interval(), 0);
  // Two full periods pass, so a timer that was still running would show itself.
  loop.Advance(60000);
  loop.RunPending();
  EXPECT_TRUE(TakeOwnDatagrams().empty());
}

TEST_F(PartnerUdpLinkTest, TheSetButtonAsksForTheAddressAndProbesGoToThePartner) {
  Window().Button44->Click();
  // The button only sends the request to the main program; the fields are filled when the answer
  // reaches StorePartnerAddress().
  EXPECT_EQ(TakeSent(), Texts{Sj(u8"0B★パートナー名とIPアドレスの送信要求★")});
  // Unticking the broadcast box makes later probes go to the partner and shows the group with its
  // fields.
  EXPECT_FALSE(Window().CheckBox26->Checked());
  EXPECT_TRUE(Window().GroupBox20->Visible());
}

TEST_F(PartnerUdpLinkTest, TheTestSentenceAndTheDiagnosticSends) {
  TFpartner& w = Window();
  ChooseMode(w.RadioButton55);
  lan.ClearSent();
  // An empty test sentence must send nothing, not a speech command without text.
  w.Edit13->SetText("");
  w.Button45->Click();
  EXPECT_TRUE(TakeOwnDatagrams().empty());
  w.Edit13->SetText(Sj(u8"聞こえますか"));
  w.Button45->Click();
  std::vector<net::SimLan::Datagram> sent = TakeOwnDatagrams();
  ASSERT_EQ(sent.size(), 1u);
  // The button puts the speech code and the speed 175 in front, so the operator types the sentence
  // alone.
  EXPECT_EQ(sent[0].Data, Sj(u8"00/s:175 /W:聞こえますか"));

  w.Button42->Click();
  sent = TakeOwnDatagrams();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Data, Sj(u8"00/s:175 /W:送信文「こんにちは」"));

  // "mnudp_send" goes to the partner in any mode; with none it fails as a send.
  ChooseMode(w.RadioButton52);
  // Without a partner there is nowhere to send to, and the failure is listed like one of the
  // network. With a partner stored the same button sends, although this mode is silent for other
  // texts.
  w.Button43->Click();
  EXPECT_TRUE(TakeOwnDatagrams().empty());
  EXPECT_EQ(LinesOf(*w.Memo16).back(), Sj(u8"【通信エラー】【30】LANケーブルが外れたりルータが切れた可能性あり。"));
  SetPartner();
  w.Button43->Click();
  sent = TakeOwnDatagrams();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ToIP, kPartner);
}

TEST_F(PartnerUdpLinkTest, TheUtf8OptionEncodesEverySendAndDecodesEveryReceive) {
  TFpartner& w = Window();
  // The option holds for both directions, but only on the LAN: the main program and the raw log
  // still get Shift_JIS.
  w.CheckBox27->SetChecked(true);
  ChooseMode(w.RadioButton53);
  TakeSent();
  Receive(U8(u8"30テスト"));
  EXPECT_EQ(TakeSent(), Texts{Sj(u8"30テスト")});
  EXPECT_EQ(LastRawLine(), Sj(u8"10:5:7:30,[表示r],テスト"));
  ChooseMode(w.RadioButton55);
  lan.ClearSent();
  w.Button42->Click();
  std::vector<net::SimLan::Datagram> sent = TakeOwnDatagrams();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Data, U8(u8"00/s:175 /W:送信文「こんにちは」"));
}

TEST_F(PartnerUdpLinkTest, SocketErrorsAreListedWithTheirTagAndTheListsKeepTheNewestFiveHundred) {
  TFpartner& w = Window();
  ChooseMode(w.RadioButton55);
  // With broadcasts disallowed the socket refuses the send. The window must turn that error into a
  // line in its list and go on.
  w.IdUDPServer1->BroadcastEnabled = false;
  w.SendUdpText("30x");
  EXPECT_EQ(LinesOf(*w.Memo16).back(), Sj(u8"【通信エラー】【30】LANケーブルが外れたりルータが切れた可能性あり。"));
  // A probe from the network's broadcast address cannot be answered there.
  Receive("$UPP1$", "192.168.0.255");
  EXPECT_EQ(LinesOf(*w.Memo16).back(), Sj(u8"【通信エラー】【UPP】LANケーブルが外れたりルータが切れた可能性あり。"));
  w.IdUDPServer1->BroadcastEnabled = true;

  // 300 refused datagrams make two lines each, 600 in all, of which the newest 500 stay below the
  // heading: 501. The last round has i = 299, which is odd, so the last sender is kPeer.
  for (int i = 0; i < 300; ++i) Receive(std::string(1024, 'x'), i % 2 ? kPeer : kPartner);
  const Texts errors = LinesOf(*w.Memo16);
  ASSERT_EQ(errors.size(), 501u);
  EXPECT_EQ(errors[0], Sj(u8"エラーメッセージなど"));
  EXPECT_EQ(errors.back(), Sj(u8"発信者アドレス:192.168.0.20"));
  // The list of probe marks has the same bound, so 600 marks also end at 501 lines.
  for (int i = 0; i < 600; ++i) Receive("$UPP2$");
  EXPECT_EQ(LinesOf(*w.Memo18).size(), 501u);
}

// Another program holds the port: the window says so and runs on.
class PartnerUdpLinkPortTakenTest : public PartnerFixture {};

TEST_F(PartnerUdpLinkPortTakenTest, APortThatCannotBeBoundIsReportedAndTheProgramRunsOn) {
  // The port must be taken before Start(), because the window tries to open it while starting.
  net::UdpServer holder(nullptr, "holder");
  holder.DefaultPort = kUdpLinkPort;
  holder.SetActive(true);
  Start();
  // One dialog is expected, and the same message also stands in the error list.
  ASSERT_EQ(dialogs.Records.size(), 1u);
  EXPECT_NE(Utf8(dialogs.Records[0].Text).find("UDPポート6725を開けません"), std::string::npos);
  EXPECT_NE(Utf8(LinesOf(*Window().Memo16).back()).find("UDPポート6725を開けません"), std::string::npos);
  EXPECT_FALSE(Window().IdUDPServer1->Active());
  // The conversation with the main program is opened as usual, so losing the port costs only the
  // UDP link.
  EXPECT_EQ(ReceivedAtLeast(2), (std::vector<std::string>{"01$open$", "01$open$"}));
}

}  // namespace
}  // namespace partner_test
