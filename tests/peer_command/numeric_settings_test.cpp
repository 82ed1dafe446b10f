// The remote commands that save the start-up file (68) and read the own
// addresses again (71), with remote mode following a virtual second later.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/peer_command/numeric_test_support.h"

namespace hanaso_test {
namespace {

// Sends codes 68 and 71 to a running PC and checks the file, answers, controls and socket bindings
// they leave behind. For code 68 the start-up file is read back line by line and its end compared
// with the chosen channel and team. For code 71 the own addresses come from an environment
// variable set before the command, and virtual time is advanced to see whether remote mode
// follows. Expected answers are built after the command has run, since AnswerLine without an
// address uses the LAN address standing in Edit35 at that moment.
class PeerCommandNumericSettingsTest : public NumericCommandFixture {
protected:
  std::vector<std::string> StartupFileLines() const {
    // Binary mode leaves the CR of each CRLF in place, and the loop strips it. A file that can't
    // be opened gives an empty list.
    std::ifstream file(FolderPath() / "自動読込表示設定.dp9", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  static bool HasKey(const std::vector<std::string>& lines, const std::string& key) {
    // The match must start at position 0 and include the colon: "801" finds "801:2:..." but not
    // "8010:..." or a line with 801 further in.
    for (const std::string& line : lines)
      if (line.rfind(key + ":", 0) == 0) return true;
    return false;
  }
  // The own addresses a reload finds; the start-up file keeps the PC name.
  void OwnAddressesBecome(const char* addresses) {
    // The last argument 1 replaces a value that is already set.
    setenv("HANASO_FAKE_IPV4", addresses, 1);
    WriteFile("自動読込表示設定.dp9", "header\r\n166:OWN:name\r\n");
  }
  static std::string BoundAddress(const net::UdpServer& server) {
    // A server without bindings gives an empty string, because front() on an empty list is
    // undefined.
    return server.Bindings.empty() ? std::string() : server.Bindings.front().IP;
  }
  std::vector<std::string> AnswerLines(const std::vector<std::u8string>& answers) const {
    std::vector<std::string> lines;
    for (const auto& answer : answers) lines.push_back(AnswerLine(answer));
    return lines;
  }
};

// ClosingLines is the expected end of the file, in order. A single line there means that channel
// and team are both left out.
struct StartupFileCase {
  int Channel;
  int Team;
  std::vector<std::string> ClosingLines;
};

TEST_F(PeerCommandNumericSettingsTest, StartupFileNamesChannelAndTeamOnlyOffTheFirstOfEach) {
  // Channel 0 with team 1 writes neither key. Moving just one of them away writes both, so channel
  // 2 with team 1 still gives "802:1".
  const std::vector<StartupFileCase> cases = {
      {0, 1, {Sj(u8"166:OWN:自分のパソコンのホスト名（最後に書く）")}},
      {2, 1,
       {Sj(u8"801:2:チャンネル"), Sj(u8"802:1:班"), Sj(u8"166:OWN:自分のパソコンのホスト名（最後に書く）")}},
      {0, 3,
       {Sj(u8"801:0:チャンネル"), Sj(u8"802:3:班"), Sj(u8"166:OWN:自分のパソコンのホスト名（最後に書く）")}},
  };
  for (const StartupFileCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Channel) + "/" + std::to_string(c.Team));
    talk2e->ComboBox2->SetItemIndex(c.Channel);
    talk2e->TeamNumber = c.Team;
    talk2e->Edit30->SetText(kOwnName);
    KnowSource();  // a change of channel empties the member slots
    Send(Command(68));
    const std::vector<std::string> lines = StartupFileLines();
    // Without this guard the iterator arithmetic below could start before the beginning of a short
    // file. Strictly greater also demands at least one settings line ahead of the closing ones.
    ASSERT_GT(lines.size(), c.ClosingLines.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.ClosingLines.size()), lines.end()),
              c.ClosingLines);
    EXPECT_EQ(HasKey(lines, "801"), c.ClosingLines.size() > 1);
    EXPECT_EQ(lines.front(), talk2e->Memo5->Lines()[0]) << "the settings lines come first";
  }
}

// The operator hears of the save once it is done, or that it failed: here a
// folder stands where the file would go.
TEST_F(PeerCommandNumericSettingsTest, TheStartupFileSaveIsAnsweredWithItsOutcome) {
  KnowSource();
  Send(Command(68));
  EXPECT_EQ(AnswersToOperator(),
            std::vector<std::string>{AnswerLine(Sj(u8"【応答】【⑫★「起動時設定保存」ﾎﾀﾞﾝを押す】"))});
  const std::filesystem::path file = FolderPath() / "自動読込表示設定.dp9";
  // The saved file has to go first, as a directory can't be created under a name a file holds.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  lan.ClearSent();
  Send(Command(68));
  EXPECT_EQ(AnswersToOperator(),
            std::vector<std::string>{AnswerLine(Sj(u8"【応答】【⑫★「起動時設定保存」に失敗した】"))});
}

TEST_F(PeerCommandNumericSettingsTest, AVpnAddressIsAnsweredAndTakesRemoteModeASecondLater) {
  OwnAddressesBecome("192.168.100.7,203.0.113.5");
  Send(Command(71));
  std::vector<std::string> answers = AnswersToOperator();
  ASSERT_FALSE(answers.empty());
  // The first answer still carries the old LAN address, so it is given explicitly. The later ones
  // are compared using the address just detected.
  EXPECT_EQ(answers.front(), AnswerLine(Sj(u8"【応答】【⑮「IP再読込・100番台セット」】"), kOwnIP));
  EXPECT_EQ(std::vector<std::string>(answers.begin() + 1, answers.end()),
            AnswerLines({u8"【○正常】192.168.100.7を検出した。",
                         u8"【応答】この後、検出したIPアドレスでHanasoの通信をリセットします。",
                         u8"【応答】一度、メンバーをクリアし入力班から外れます。",
                         u8"【応答】その後「メンバーを探す」ボタンを押します。"}));
  EXPECT_EQ(talk2e->Edit35->Text(), "192.168.100.7");
  EXPECT_TRUE(LogContains(u8"◆⑮遠隔操作で「IＰアドレスの読み込み」ボタンを押した。"));
  EXPECT_TRUE(LogContains(u8"■複数ﾈｯﾄﾜｰｸ接続：192.168.100.7：203.0.113.5"));
  EXPECT_FALSE(talk2e->ListBox2->Visible());
  EXPECT_TRUE(talk2e->Button39->Visible());

  // The first command starts the delay at 0 ms and the second arrives at 500. At 999 nothing has
  // changed, and at 1000 remote mode is on; a restarted delay would not end until 1500.
  loop.Advance(500);
  Send(Command(71));  // a second reload does not put the change off
  loop.Advance(499);
  EXPECT_FALSE(Fip_list->CheckBox48->Checked());
  EXPECT_NE(BoundAddress(*Fip_list->IdUDPServer2), "192.168.100.7");
  loop.Advance(1);
  EXPECT_TRUE(Fip_list->CheckBox48->Checked());
  EXPECT_EQ(BoundAddress(*Fip_list->IdUDPServer2), "192.168.100.7");
  EXPECT_EQ(BoundAddress(*talk2e->IdUDPServer1), "192.168.100.7");
  EXPECT_EQ(Fip_list->Timer6->Interval(), 0) << "it fires once";
}

TEST_F(PeerCommandNumericSettingsTest, WithoutAVpnAddressEachIsAnsweredAndRemoteModeStaysAlone) {
  OwnAddressesBecome("10.1.2.3,203.0.113.5");
  Send(Command(71));
  EXPECT_EQ(AnswersToOperator(),
            (std::vector<std::string>{AnswerLine(Sj(u8"【応答】【⑮「IP再読込・100番台セット」】"), kOwnIP),
                                      AnswerLine(Sj(u8"【△100番台ではない】10.1.2.3"))}));
  // Five times the delay of the successful case, so a change merely pending would have shown by
  // now.
  loop.Advance(5000);
  EXPECT_FALSE(Fip_list->CheckBox48->Checked());
  EXPECT_NE(BoundAddress(*Fip_list->IdUDPServer2), "10.1.2.3");
}

}  // namespace
}  // namespace hanaso_test
