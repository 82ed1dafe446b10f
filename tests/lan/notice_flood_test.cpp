// Datagrams that each post a notice, sent as a flood: every kind reaches the
// message log at a bounded rate, and the line that stands for the held ones
// counts every one of them. A sender's repeats of one notice fold into its
// first line's second.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "tests/lan/lan_ports.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/notice_count.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kDisplayPort = 6711;
constexpr int kFlood = 300;

class NoticeFlood : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    talk2e->CheckBox_9s_23->SetChecked(false);
    EnableMember(1, kMember1);
    talk2e->PartnerSlot = 1;
    talk2e->PartnerAddress = kMember1;
    talk2e->PartnerLinkFlag = true;
  }

  // The log's lines that hold the text.
  std::vector<std::string> LinesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& line : F_msg_box->RichEdit1->Lines().Lines())
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
};

struct FloodCase {
  const char* name;
  std::u8string notice;  // what every notice of the kind holds
  std::function<void()> setUp;
  uint16_t port;
  std::function<std::string(int)> datagram;  // the i-th of the flood, from member 1
  bool sameNotice;  // every datagram causes the same notice
};

TEST_F(NoticeFlood, EachKindPassesAFewThenOneLineASecondCountingTheRest) {
  const std::vector<FloodCase> cases = {
      {"display lines outside the anti-drop form", u8"からの入力は「表示落ち防止」ではない。",
       [] { talk2e->CheckBox99->SetChecked(true); }, kDisplayPort, [](int i) { return "x" + std::to_string(i); },
       false},
      {"probes with the punch log on", u8"ｂ）②モニター部（６７１２）■パンチ■",
       [] { Fip_list->CheckBox42->SetChecked(true); }, kPartnerMonitorPort,
       [](int) { return std::string("$UPP1$"); }, true},
      {"settings lines from the partner", u8"表示設定受信：$set$", [] {}, kPartnerMonitorPort,
       [](int i) { return "$set$00039:n" + std::to_string(i) + ":c"; }, false},
  };
  for (const FloodCase& c : cases) {
    SCOPED_TRACE(c.name);
    F_msg_box->Button3->Click();
    loop.Advance(10 * NoticeRate::kPeriod);  // every kind has its whole allowance again
    c.setUp();
    const std::string notice = Sj(c.notice);
    for (int i = 0; i < kFlood; ++i) Deliver(kMember1, c.port, c.datagram(i));
    const size_t passed = c.sameNotice ? 1 : static_cast<size_t>(NoticeRate::kBurst);
    EXPECT_EQ(LinesWith(notice).size(), passed);
    loop.Advance(NoticeRate::kPeriod);
    const std::vector<std::string> lines = LinesWith(notice);
    ASSERT_EQ(lines.size(), passed + 1);
    EXPECT_NE(lines.back().find(Sj(u8"（ほか ") + std::to_string(kFlood - passed - 1) + Sj(u8" 件）")), std::string::npos)
        << lines.back();
    loop.Advance(10 * NoticeRate::kPeriod);
    EXPECT_EQ(LinesWith(notice).size(), passed + 1);
    EXPECT_EQ(NoticesPosted(notice), kFlood);
  }
}

}  // namespace
}  // namespace hanaso_test
