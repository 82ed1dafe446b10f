// Every numbered remote command from 0 to 78 as another PC sends it: the line
// this PC logs, the answer that goes to the operator named in field 3 (never
// to the datagram's source), and what the command does.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "side_channels/moni8_9i.h"
#include "side_channels/renraku_9i.h"
#include "tests/peer_command/numeric_test_support.h"

namespace hanaso_test {
namespace {

using BoxOf = forms::CheckBox* (*)();

// Declared ahead because the two types need each other: a NumericCase holds steps that take the
// test, and the test class takes NumericCase as its parameter.
class PeerCommandNumericTest;
using Step = std::function<void(PeerCommandNumericTest&)>;

// One row of the table: what is sent, and what must be logged, answered and done. A command that
// only sets check boxes is described by Boxes and State; one with another effect brings its own
// Prepare and Check.
struct NumericCase {
  int Code;
  // The beginning of the log line. The test appends ReceivedTail and looks for the two joined.
  const char8_t* Received;
  // The first answer; nullptr when the code answers nothing at first.
  const char8_t* Answer;
  // Fields 1 and 2, and the fields after field 3.
  std::string Fields12 = ",";
  // Appended directly behind field 3, so it brings its own leading comma: Fields12 "10,20" with
  // After ",30,40" gives code 47 the fields 10, 20, operator, 30 and 40.
  std::string After;
  // Boxes set to State; the command's action is to set them, each box's
  // own click handling running once.
  std::vector<BoxOf> Boxes;
  // The test first puts the boxes into the opposite state, so a command that does nothing cannot
  // pass.
  bool State = false;
  // Runs before the sent list is cleared, so whatever it sends is not taken for an answer. It may
  // be empty.
  Step Prepare;
  // Runs after the answers and boxes have been checked and before the command is sent a second
  // time. It may be empty.
  Step Check;
  // Appended to the received line in the log.
  std::string ReceivedTail;
};

// GoogleTest finds this by argument lookup and prints the code number for a failing row; without
// it the output would be the raw bytes of the struct.
void PrintTo(const NumericCase& c, std::ostream* os) { *os << "code " << c.Code; }

// The steps of the table are lambdas outside the class, so they cannot use protected helpers of
// the fixture. These public members pass on what the steps need, and a new step that needs another
// helper needs another member here.
class PeerCommandNumericTest : public NumericCommandFixture, public ::testing::WithParamInterface<NumericCase> {
public:
  void EnableMember(int k, const std::string& address) { NumericCommandFixture::EnableMember(k, address); }
  void ExpectHanded(const std::string& texts) { EXPECT_EQ(HandedToCamera(), texts); }
  bool AskedText(const std::u8string& text) const { return Asked(text); }
  // The partner requests travel on a port of their own, apart from the inquiry port on which
  // commands and answers go.
  std::vector<std::string> SentToPartnerPort(const std::string& address) const {
    return SentTo(address, kPartnerPort);
  }
  std::vector<std::string> SentToInquiry(const std::string& address) const { return SentTo(address, kInquiryPort); }
  bool Logged(const std::u8string& text) const { return LogContains(text); }
  void OpenCamera() { OpenOnSiteCamera(); }
  std::filesystem::path Folder() const { return FolderPath(); }
  // The start-up file keeps the PC name that a reload of the addresses takes.
  void KeepOwnNameInStartupFile() const { WriteFile("自動読込表示設定.dp9", "header\r\n166:OWN:name\r\n"); }
  // Needed for the codes that are taken only from a PC this program knows; FromAKnownPc calls it
  // before the rest of the preparation.
  void KnowTheSource() { KnowSource(); }
};

// Boxes of the windows, as the commands reach them.
forms::CheckBox* EchoBack() { return Fip_list->CheckBox16; }
forms::CheckBox* DropNotice() { return talk2e->CheckBox100; }
forms::CheckBox* TeamOnlyContact() { return Frenraku_9i->CheckBox9; }
forms::CheckBox* RemoteMode() { return Fip_list->CheckBox48; }
forms::CheckBox* MemberFixing() { return talk2e->CheckBox6; }
forms::CheckBox* Cipher() { return talk2e->CheckBox42; }
forms::CheckBox* ListAddByName() { return Fip_list->CheckBox26; }
forms::CheckBox* PeriodicPunch() { return Fip_list->CheckBox41; }
forms::CheckBox* RemoteAutoSearch() { return Fip_list->CheckBox67; }
forms::CheckBox* AntiDrop() { return talk2e->CheckBox99; }
forms::CheckBox* DisplayPc() { return Fip_list->CheckBox75; }

// The boxes come as functions and not as pointers, because the table is built when the suite is
// registered, before the set-up of a test has run. The functions read the window pointers only
// when the test body calls them. The fields "," stand for two empty fields, and no Check is needed
// since the test body checks the boxes itself.
NumericCase Tick(int code, const char8_t* received, const char8_t* answer, std::vector<BoxOf> boxes, bool state) {
  return {code, received, answer, ",", "", std::move(boxes), state, nullptr, nullptr};
}

// A camera code: the texts of the label, the command handed to the open
// on-site camera.
NumericCase Camera(int code, const std::u8string& label, const std::string& handed, std::string fields12 = ",",
                   std::string after = "") {
  // Static, because the rows keep bare pointers to these texts long after this function returns. A
  // deque, because push_back leaves its existing elements where they are; a vector could move the
  // strings as it grows and leave earlier rows with dangling pointers.
  static std::deque<std::u8string> texts;  // the rows point into it
  texts.push_back(u8"★webcamの「" + label + u8"」の遠隔操作命令を受信した：");
  const char8_t* received = texts.back().c_str();
  texts.push_back(u8"☆【「" + label + u8"」の応答】");
  const char8_t* answer = texts.back().c_str();
  // The on-site camera is opened first, since a camera that is not open is told nothing. The check
  // compares everything handed over, so an extra command to the camera fails the test as well.
  return {code, received, answer, std::move(fields12), std::move(after), {}, false,
          [](PeerCommandNumericTest& t) { t.OpenCamera(); },
          [handed](PeerCommandNumericTest& t) { t.ExpectHanded(handed); }};
}

NumericCase CameraWithTexts(int code, const char8_t* received, const char8_t* answer, const std::string& handed) {
  // Starts from a camera row with an empty label and replaces both texts. It serves codes whose
  // wording does not fit the pattern of Camera, such as 56, where the log and the answer name the
  // camera differently.
  NumericCase c = Camera(code, u8"", handed);
  c.Received = received;
  c.Answer = answer;
  return c;
}

// A code taken only from a PC this program knows, sent from one.
NumericCase FromAKnownPc(NumericCase c) {
  // The old Prepare is moved into the new one and runs after the source is known. It may be empty,
  // as with codes 62 and 63, and calling an empty std::function would throw, hence the test before
  // the call.
  c.Prepare = [prepare = std::move(c.Prepare)](PeerCommandNumericTest& t) {
    t.KnowTheSource();
    if (prepare) prepare(t);
  };
  return c;
}

// For commands whose effect is not a check box. Without boxes the test sends the command once
// only, so a step need not allow for a repeat.
NumericCase Acting(int code, const char8_t* received, const char8_t* answer, Step prepare, Step check,
                   std::string fields12 = ",") {
  return {code, received, answer, std::move(fields12), "", {}, false, std::move(prepare), std::move(check)};
}

// A call of the eight-person monitor from the operator, member 3: the
// monitor's colour and caption, the operator's pane marked and the mark ＃
// sent back.
NumericCase Call(int code, const char8_t* received, const char8_t* answer, gfx::Color colour, const char8_t* caption) {
  // Used for codes 52 and 55, which differ in colour and caption only. Member 3 gets the
  // operator's address because the pane is found by the address in field 3; Button21 is the mark
  // of member 3.
  return {code, received, answer, "CALLER,", "", {}, false,
          [](PeerCommandNumericTest& t) { t.EnableMember(3, NumericCommandFixture::kOperator); },
          [colour, caption](PeerCommandNumericTest& t) {
            EXPECT_EQ(Fmoni8_9i->Color(), colour);
            EXPECT_EQ(Fmoni8_9i->Caption(), Sj(caption));
            EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Button21->Caption()), "●");
            // The last text to the operator is the ＃. The answer and the mark change sent to all
            // members go out before it, so looking at the first text would find the wrong one.
            EXPECT_EQ(t.SentToInquiry(NumericCommandFixture::kOperator).back(),
                      "53,OWN," + Sj(u8"＃") + "," + NumericCommandFixture::kOwnIP);
          },
          NumericCommandFixture::kOperator};
}

// The line recorded for a plain camera code, for example "show:8" with a line end for code 8.
std::string Show(int code) { return "show:" + std::to_string(code) + "\n"; }

const char* const kMember3 = "192.168.1.23";

// Builds the rows in ascending order from three parts: codes 0 to 15 written out, 16 to 37 from a
// list of labels, and 38 to 78 written out. A new code has to go in at its place, since the table
// test at the end compares the order too.
std::vector<NumericCase> AllCodes() {
  std::vector<NumericCase> cases = {
      Acting(
          0, u8"★IPアドレスリストの更新ボタン命令を受信した：", u8"☆【更新ボタン命令の応答】", nullptr,
          [](PeerCommandNumericTest& t) { EXPECT_TRUE(t.Logged(u8":Hanaso-ML:")) << "the room request went out"; }),
      Tick(1, u8"★IPアドレスリストのエコーバツクon命令を受信した：", u8"【応答】【エコーバツクon】【連絡on】",
           {EchoBack, DropNotice}, true),
      Tick(2, u8"★IPアドレスリストのエコーバツクoff命令を受信した：", u8"【応答】【エコーバツクoff】【連絡off】",
           {EchoBack, DropNotice}, false),
      Tick(3, u8"★「連絡窓」の「入力班内のみ連絡」チェツクon命令を受信した：",
           u8"【応答】【「入力班内のみ連絡」チェツクon】", {TeamOnlyContact}, true),
      Tick(4, u8"★「連絡窓」の「入力班内のみ連絡」チェツクoff命令を受信した：",
           u8"【応答】【「入力班内のみ連絡」チェツクoff】", {TeamOnlyContact}, false),
      Acting(
          5, u8"★「連絡窓」の「常に前面にする」チェツクonにし、ディスプレイの中央に表示を遠隔操作命令を受信した：",
          u8"【応答】【「連絡窓表示」ﾁｪｯｸon】",
          [](PeerCommandNumericTest&) {
            // Hidden and given an odd size, so that the check can tell that the command showed the
            // window and centred it from its real size.
            Frenraku_9i->Hide();
            Frenraku_9i->SetWidth(301);
            Frenraku_9i->SetHeight(201);
          },
          [](PeerCommandNumericTest&) {
            EXPECT_TRUE(Frenraku_9i->CheckBox11->Checked());
            EXPECT_TRUE(Frenraku_9i->Visible());
            // Integer division gives 301 / 2 = 150 and 201 / 2 = 100. On a screen of 1920 by 1080
            // the window would stand at 960 - 150 = 810 from the left and 540 - 100 = 440 from the
            // top.
            EXPECT_EQ(Frenraku_9i->Left(), forms::Screen().Width / 2 - 150);
            EXPECT_EQ(Frenraku_9i->Top(), forms::Screen().Height / 2 - 100);
          }),
      CameraWithTexts(6, u8"★webcamの「画質荒い」チェツクonにする遠隔操作命令を受信した：",
                      u8"☆【「画質荒い」の応答】", Show(6)),
      CameraWithTexts(7, u8"★webcamの「画質標準」チェツクonにする遠隔操作命令を受信した：",
                      u8"☆【「画質標準」の応答】", Show(7)),
      Camera(8, u8"表示間隔2秒", Show(8)),
      Camera(9, u8"表示間隔4秒", Show(9)),
      Camera(10, u8"表示間隔10秒", Show(10)),
      Camera(11, u8"均等送信on", Show(11)),
      Camera(12, u8"均等送信off", Show(12)),
      Camera(13, u8"送信開始", Show(13)),
      Camera(14, u8"送信停止", Show(14)),
      {15, u8"★パートナーの遠隔操作命令を受信した：", u8"【応答】パートナーを解除し、元パートナーに解除通信を送信した。",
       std::string(NumericCommandFixture::kMember2) + ",", "", {}, false,
       [](PeerCommandNumericTest& t) { t.EnableMember(2, NumericCommandFixture::kMember2); },
       [](PeerCommandNumericTest& t) {
         // The former partner, named in field 1, gets the request on the partner port twice with
         // the same text, while the answer still goes to the operator in field 3.
         const std::string request = std::string(NumericCommandFixture::kOwnIP) + "," + NumericCommandFixture::kMember2 + ",OWN,Req-Partner,Req";
         EXPECT_EQ(t.SentToPartnerPort(NumericCommandFixture::kMember2), (std::vector<std::string>{request, request}));
       },
       NumericCommandFixture::kMember2},
  };
  const std::u8string routedLabels[] = {u8"ズーム位置A",       u8"ズーム位置S",        u8"ズーム位置D",
                                        u8"ズーム位置F",       u8"ズーム位置移動量250", u8"ズーム位置移動量100",
                                        u8"ズーム位置移動量10", u8"画素数30",           u8"画素数130",
                                        u8"画素数200",         u8"画素数300",          u8"VGAボタン",
                                        u8"横始点増加",        u8"横始点減少",         u8"縦始点増加",
                                        u8"縦始点減少",        u8"横長さ増加",         u8"横長さ減少",
                                        u8"縦長さ増加",        u8"縦長さ減少",         u8"USBカメラ開始",
                                        u8"USBカメラ停止"};
  // The label is found by its distance from 16: code 16 takes the first and code 37 the last of
  // the 22. A label put in or left out would shift all that follow it.
  for (int code = 16; code <= 37; ++code) cases.push_back(Camera(code, routedLabels[code - 16], Show(code)));
  const std::string op = NumericCommandFixture::kOperator;
  // Codes 42 to 44 and 47 hand the camera the whole command behind "sousa:", with the operator's
  // address in its place and, for 47, the two fields after it. Code 45 hands over two lines, and
  // their order counts: the operator's address first, then the plain code.
  const std::vector<NumericCase> more = {
      Acting(38, u8"★「webcam_rcv」の「DT送信依頼」遠隔操作を受信した：", u8"☆【「DT送信依頼」の応答】", nullptr,
             [](PeerCommandNumericTest& t) {
               // The missing function shows in the log only. The test still expects the answer, so
               // an answer tells that the command arrived and not that it worked.
               EXPECT_TRUE(t.Logged(u8"関数dll_webcam_rcv_sndipが見つからない")) << "the receiver is not started";
             }),
      CameraWithTexts(39, u8"★webcamの「画質奇麗」チェツクonにする遠隔操作命令を受信した：",
                      u8"☆【「画質奇麗」の応答】", Show(39)),
      Camera(40, u8"表示間隔1秒", Show(40)),
      Camera(41, u8"1倍", Show(41)),
      Camera(42, u8"2倍", "sousa:42,1,3," + op + "\n", "1,3"),
      Camera(43, u8"3倍", "sousa:43,1,3," + op + "\n", "1,3"),
      Camera(44, u8"4倍", "sousa:44,1,3," + op + "\n", "1,3"),
      Camera(45, u8"指定メンバーのみ送信●", "sndleaderip:" + op + "\n" + Show(45)),
      Camera(46, u8"全員に送信○", Show(46)),
      Camera(47, u8"webcam_rcvズーム位置", "sousa:47,10,20," + op + ",30,40\n", "10,20", ",30,40"),
      Acting(48, u8"★webcam_LANの画像を「消す」遠隔操作命令を受信した：", u8"☆【webcam_LANの画像を「消す」の応答】",
             nullptr,
             [](PeerCommandNumericTest& t) {
               // The failure has to be in the log and must not be put to the user as a question
               // box, which would wait at a PC where nobody may be sitting.
               EXPECT_TRUE(t.Logged(u8"関数dll_webcam_LAN_showが見つからない"));
               EXPECT_FALSE(t.AskedText(u8"関数dll_webcam_LAN_showが見つからない"));
             }),
      Acting(49, u8"★webcam_LANの画像を「出す」遠隔操作命令を受信した：", u8"☆【webcam_LANの画像を「出す」の応答】",
             nullptr,
             [](PeerCommandNumericTest& t) {
               EXPECT_TRUE(t.Logged(u8"関数dll_webcam_LAN_showが見つからない"));
               EXPECT_FALSE(t.AskedText(u8"関数dll_webcam_LAN_showが見つからない"));
             }),
      Acting(50, u8"★webcam_LANの「画像送信先IPセット」を遠隔操作命令を受信した：",
             u8"☆【webcam_LANの「画像送信先IPセット」の応答】", nullptr,
             [](PeerCommandNumericTest& t) {
               // No partner is set in this row, so the target field receives the text for an
               // absent partner instead of an address, and the notice is logged.
               EXPECT_EQ(text::ToUtf8(Fip_list->Edit71->Text()), "ﾊﾟｰﾄﾅｰ不在");
               EXPECT_TRUE(t.Logged(u8"パートナーがいません。"));
             }),
      Camera(51, u8"ズーム位置移動量50", Show(51)),
      Call(52, u8"■8人モニターの注意喚起「注●」送信を受信した：", u8"□【「8人モニターの注意喚起「注●」送信」の応答】", 0x0000FF,
           u8"★見て！★【CALLER】"),
      {53, u8"★8人モニターの注意喚起「マーク『◆』変更」送信を受信した：",
       u8"□【「8人モニターの注意喚起「マーク『◆』変更」送信」の応答】", "CALLER," + Sj(u8"◆"), "", {}, false,
       [](PeerCommandNumericTest& t) { t.EnableMember(3, NumericCommandFixture::kOperator); },
       [](PeerCommandNumericTest&) { EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Button21->Caption()), "◆"); },
       NumericCommandFixture::kOperator},
      {54, u8"★8人モニターの注意喚起「注解除○」を受信した：", u8"□【「8人モニターの注意喚起「注解除○」受信の応答】", "CALLER,", "",
       {}, false,
       [](PeerCommandNumericTest& t) {
         // Puts the monitor into the state a call leaves behind, with changed colour and the mark
         // ●, so that the clear has something to undo.
         t.EnableMember(3, NumericCommandFixture::kOperator);
         Fmoni8_9i->SetColor(0x0000FF);
         Fmoni8_9i->Button21->SetCaption(Sj(u8"●"));
       },
       [](PeerCommandNumericTest&) {
         EXPECT_EQ(Fmoni8_9i->Color(), talk2e->Color());
         EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Caption()), "８人モニター(ctrl+8)");
         EXPECT_EQ(text::ToUtf8(Fmoni8_9i->Button21->Caption()), "○");
       },
       NumericCommandFixture::kOperator},
      Call(55, u8"■8人モニターの注意喚起「全員注」送信を受信した：", u8"□【「8人モニターの注意喚起「全員注」送信」の応答】",
           0x00FFFF, u8"★全員！★【CALLER】"),
      CameraWithTexts(56, u8"★webcamの「ビデオカメラ」の遠隔操作命令を受信した：", u8"☆【「画素数ビデオカメラ」の応答】",
                      Show(56)),
      Tick(57, u8"①「リモートで接続する」チェックonの遠隔操作命令を受信した：",
           u8"【応答】【①「リモートで接続する」チェックon】", {RemoteMode}, true),
      Tick(58, u8"②●「リモートで接続する」チェックoffの遠隔操作命令を受信した：",
           u8"【応答】【②●「リモートで接続する」チェックoff】", {RemoteMode}, false),
      Tick(59, u8"③「メンバー固定」チェックonの遠隔操作命令を受信した：", u8"【応答】【③「メンバー固定」チェックon】",
           {MemberFixing}, true),
      Tick(60, u8"④●「メンバー固定」チェックoffの遠隔操作命令を受信した：", u8"【応答】【④●「メンバー固定」チェックoff】",
           {MemberFixing}, false),
      Acting(
          61, u8"⑤「メンバーを探す」ボタンonの遠隔操作命令を受信した：", u8"【応答】【⑤「メンバーを探す」ボタンon】",
          [](PeerCommandNumericTest& t) { t.EnableMember(1, NumericCommandFixture::kMember1); },
          [](PeerCommandNumericTest& t) {
            EXPECT_TRUE(t.Logged(u8"◆遠隔操作で「メンバーを探す」ボタンを押した。"));
            // Prepare ticked member 1, so an empty tick here shows that the search really ran and
            // not only that its line was logged.
            EXPECT_FALSE(talk2e->Members[0].Enable->Checked()) << "the search starts with empty slots";
          }),
      FromAKnownPc(Tick(62, u8"⑥「通信を暗号化する」チェックonの遠隔操作命令を受信した：",
                        u8"【応答】【⑥「通信を暗号化する」チェックon】", {Cipher}, true)),
      FromAKnownPc(Tick(63, u8"⑦●「通信を暗号化する」チェックoffの遠隔操作命令を受信した：",
                        u8"【応答】【⑦●「通信を暗号化する」チェックoff】", {Cipher}, false)),
      FromAKnownPc(Acting(
          64, u8"★暗号ﾊﾟｽﾜｰﾄﾞの送信の遠隔操作命令を受信した：", u8"【応答】【★暗号ﾊﾟｽﾜｰﾄﾞの送信】", nullptr,
          [](PeerCommandNumericTest&) { EXPECT_EQ(talk2e->Edit1->Text(), "secret"); }, "secret,")),
      Tick(65, u8"⑨「ﾘｽﾄ追加を名前で」ﾁｪｯｸonの遠隔操作命令を受信した：", u8"【応答】【⑨「ﾘｽﾄ追加を名前で」ﾁｪｯｸon】",
           {ListAddByName}, true),
      Tick(66, u8"⑩●「ﾘｽﾄ追加を名前で」ﾁｪｯｸoffの遠隔操作命令を受信した：",
           u8"【応答】【⑩●「ﾘｽﾄ追加を名前で」ﾁｪｯｸoff】", {ListAddByName}, false),
      Acting(
          67, u8"⑪★「ﾒﾝﾊﾞｰを探す｣ﾎﾀﾞﾝを押すの遠隔操作命令を受信した：", u8"【応答】【⑪★「ﾒﾝﾊﾞｰを探す｣ﾎﾀﾞﾝを押す】",
          [](PeerCommandNumericTest& t) { t.EnableMember(1, NumericCommandFixture::kMember1); },
          [](PeerCommandNumericTest& t) {
            EXPECT_TRUE(t.Logged(u8"◆「メンバーを探す」ボタンを遠隔で押した。"));
            // As with code 61, the tick set in Prepare must be gone. The two codes press the same
            // search but log different lines, so the line checked above tells them apart.
            EXPECT_FALSE(talk2e->Members[0].Enable->Checked());
          }),
      FromAKnownPc(Acting(68, u8"⑫★「起動時設定保存」ﾎﾀﾞﾝを押すの遠隔操作命令を受信した：",
                          u8"【応答】【⑫★「起動時設定保存」ﾎﾀﾞﾝを押す】", nullptr,
                          [](PeerCommandNumericTest& t) {
                            EXPECT_TRUE(std::filesystem::exists(t.Folder() / "自動読込表示設定.dp9"));
                          })),
      Tick(69, u8"⑬「定期的なパンチ」ﾁｪｯｸonの遠隔操作命令を受信した：", u8"【応答】【⑬「定期的なパンチ」ﾁｪｯｸon】",
           {PeriodicPunch}, true),
      Tick(70, u8"⑭●「定期的なパンチ」ﾁｪｯｸoffの遠隔操作命令を受信した：", u8"【応答】【⑭●「定期的なパンチ」ﾁｪｯｸoff】",
           {PeriodicPunch}, false),
      Acting(71, u8"⑮「IP再読込・100番台セット」の遠隔操作命令を受信した：", u8"【応答】【⑮「IP再読込・100番台セット」】",
             [](PeerCommandNumericTest& t) { t.KeepOwnNameInStartupFile(); },
             [](PeerCommandNumericTest& t) {
               // This code answers twice: first that the command arrived, which the test body
               // checks, then the outcome with this PC's own address. The count is asserted before
               // the second answer is indexed.
               const auto answers = t.SentToInquiry(NumericCommandFixture::kOperator);
               ASSERT_EQ(answers.size(), 2u);
               EXPECT_EQ(answers[1], NumericCommandFixture::AnswerLine(Sj(u8"【△100番台ではない】") + NumericCommandFixture::kOwnIP));
             }),
      Tick(72, u8"⑮「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸonの遠隔操作命令を受信した：",
           u8"【応答】【⑮「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸo】", {RemoteAutoSearch}, true),
      Tick(73, u8"⑯●「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸoffの遠隔操作命令を受信した：",
           u8"【応答】【⑯●「自動IP読込・ﾒﾝﾊﾞ探索」ﾁｪｯｸoff】", {RemoteAutoSearch}, false),
      Tick(74, u8"★「 表示落ち防止」チェックon命令を受信した：", u8"【応答】【「 表示落ち防止」ﾁｪｯｸon】", {AntiDrop}, true),
      Tick(75, u8"★「 表示落ち防止」チェックoff命令を受信した：", u8"【応答】【「 表示落ち防止」ﾁｪｯｸoff】", {AntiDrop},
           false),
      Acting(
          76, u8"★「連絡窓表示」ﾁｪｯｸoff命令を受信した：", u8"【応答】【「連絡窓表示」ﾁｪｯｸoff】",
          [](PeerCommandNumericTest&) { Frenraku_9i->Show(); },
          [](PeerCommandNumericTest&) { EXPECT_FALSE(Frenraku_9i->Visible()); }),
      Tick(77, u8"★「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」on命令を受信した：", u8"【応答】【「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」on】", {DisplayPc},
           true),
      Tick(78, u8"★「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」off命令を受信した：", u8"【応答】【「このﾊﾟｿｺﾝは表示機ﾁｪｯｸ」off】",
           {DisplayPc}, false),
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// Runs once for each row. It puts the boxes into the opposite state and counts their clicks, runs
// Prepare, sends the command and then checks the log line, the answer, the boxes and the row's own
// Check. Rows with boxes get the command a second time, to show that a box already in its state is
// left alone but the operator is still answered.
TEST_P(PeerCommandNumericTest, LogsAnswersTheOperatorAndActs) {
  const NumericCase& c = GetParam();
  // Sized in full before the loop, because the click handlers keep references to its elements,
  // which would dangle if the vector grew.
  std::vector<int> clicks(c.Boxes.size(), 0);
  for (size_t i = 0; i < c.Boxes.size(); ++i) {
    forms::CheckBox* box = c.Boxes[i]();
    // Set before the counting handler is installed, so that this change is not counted as a click
    // of the command.
    box->SetChecked(!c.State);
    // Wraps the window's own handler rather than replacing it: the click is counted and the
    // original action still runs, so its side effects stay part of the test.
    box->OnClick = [previous = box->OnClick, &count = clicks[i]](forms::Component* sender) {
      ++count;
      if (previous) previous(sender);
    };
  }
  if (c.Prepare) c.Prepare(*this);
  // Setting the boxes and preparing may already have sent datagrams; from here on only what the
  // command causes is recorded.
  lan.ClearSent();

  const std::string command = Command(c.Code, c.Fields12, c.After);
  Send(command);

  EXPECT_TRUE(LogContains(std::u8string(c.Received) + reinterpret_cast<const char8_t*>(c.ReceivedTail.c_str())));
  const std::vector<std::string> answers = AnswersToOperator();
  // Asserted and not just expected, because front() on an empty vector is undefined.
  ASSERT_FALSE(answers.empty());
  if (c.Answer) EXPECT_EQ(answers.front(), AnswerLine(c.Answer));
  EXPECT_TRUE(SentTo(kSource, kInquiryPort).empty()) << "answers never go to the source";
  for (size_t i = 0; i < c.Boxes.size(); ++i) {
    EXPECT_EQ(c.Boxes[i]()->Checked(), c.State) << "box " << i;
    EXPECT_EQ(clicks[i], 1) << "box " << i;
  }
  if (c.Check) c.Check(*this);
  EXPECT_FALSE(Asked(u8"パートナーがいません。")) << "a remote command waits for nobody at this PC";

  // Rows without boxes end here. Sending such a command again would act again, for example release
  // the partner once more or repeat the member search.
  if (c.Boxes.empty()) return;
  lan.ClearSent();
  Send(command);
  // Compares the whole list: exactly one answer, with the same text as the first time.
  EXPECT_EQ(AnswersToOperator(), std::vector<std::string>{AnswerLine(c.Answer)}) << "the answer goes all the same";
  // The count is still the one from the first send. A command that set the box without looking at
  // its state would run the click action again and give 2.
  for (size_t i = 0; i < c.Boxes.size(); ++i) EXPECT_EQ(clicks[i], 1) << "a box in its state runs nothing: " << i;
}

// Names the instances Code0 to Code78, so that one code can be picked with a test filter.
// GoogleTest requires these names to be unique, and they are as long as no code has two rows.
INSTANTIATE_TEST_SUITE_P(AllCodes, PeerCommandNumericTest, ::testing::ValuesIn(AllCodes()),
                         [](const ::testing::TestParamInfo<NumericCase>& info) {
                           return "Code" + std::to_string(info.param.Code);
                         });

// Compares the codes as an ordered list with 0 to 78, so a missing, doubled or misplaced row
// fails. This matters because a forgotten code would otherwise just have no test and go unnoticed.
TEST(PeerCommandNumericTableTest, EveryCodeFromZeroTo78HasItsRow) {
  std::vector<int> codes;
  for (const NumericCase& c : AllCodes()) codes.push_back(c.Code);
  std::vector<int> expected(79);
  for (int code = 0; code < 79; ++code) expected[static_cast<size_t>(code)] = code;
  EXPECT_EQ(codes, expected);
}

}  // namespace
}  // namespace hanaso_test
