// The LAN cipher's switch (codes 62, 63), its pass phrase (64) and the
// start-up settings file (68) are taken only from a PC this program knows: a
// ticked member slot, bridge-list or search-list row, or the partner. From
// any other PC, on the inquiry port or through the bridge, such a command
// changes nothing, is not answered, and the message log names its sender.
// Other codes are taken from any PC, as code 1 shows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "main_window/notice_rate.h"
#include "platform/text/utf8.h"
#include "tests/peer_command/numeric_test_support.h"

namespace hanaso_test {
namespace {

struct GuardedCase {
  const char* name;
  int code;
  const char* fields12;
  void (*before)();
  bool (*acted)();
  bool knownSendersOnly;
};

void PrintTo(const GuardedCase& c, std::ostream* out) { *out << c.name; }

std::filesystem::path StartupFile() { return text::ToUtf8(talk2e->ProgramFolder + sj(u8"自動読込表示設定.dp9")); }

const GuardedCase kGuardedCases[] = {
    {"CipherOn", 62, ",", [] { talk2e->CheckBox42->SetChecked(false); }, [] { return talk2e->CheckBox42->Checked(); },
     true},
    {"CipherOff", 63, ",", [] { talk2e->CheckBox42->SetChecked(true); }, [] { return !talk2e->CheckBox42->Checked(); },
     true},
    {"PassPhrase", 64, "secret,", [] { talk2e->Edit1->SetText("before"); },
     [] { return talk2e->Edit1->Text() == "secret"; }, true},
    {"StartupFile", 68, ",", [] { std::filesystem::remove(StartupFile()); },
     [] { return std::filesystem::exists(StartupFile()); }, true},
    {"EchoBackFromAnyPc", 1, ",", [] { Fip_list->CheckBox16->SetChecked(false); },
     [] { return Fip_list->CheckBox16->Checked(); }, false},
};

class KnownSenderTest : public NumericCommandFixture, public testing::WithParamInterface<GuardedCase> {
protected:
  static constexpr const char* kStranger = "192.168.1.61";
  static constexpr const char* kMember = "192.168.1.62";
  static constexpr const char* kBridged = "203.0.113.62";
  static constexpr const char* kSearched = "203.0.113.63";
  static constexpr const char* kPartner = "192.168.1.64";

  void SetUp() override {
    NumericCommandFixture::SetUp();
    for (const char* pc : {kStranger, kMember, kBridged, kSearched, kPartner}) lan.AddHost(pc);
    EnableMember(5, kMember);
    Fip_list->BridgeRowAddresses[2]->SetText(kBridged);
    Fip_list->BridgeRowEnables[2]->SetChecked(true);
    Fip_list->SearchRowAddresses[5]->SetText(kSearched);
    Fip_list->SearchRowEnables[5]->SetChecked(true);
    // The partner's slot, its box unticked: the partner counts of itself.
    talk2e->PartnerSlot = 6;
    talk2e->PartnerAddress = kPartner;
    lan.ClearSent();
  }

  void SendFrom(const std::string& sender, bool throughBridge, const std::string& text) {
    lan.Inject(sender, 40000, kOwnIP, throughBridge ? kBridgeInquiryPort : static_cast<uint16_t>(Fip_list->InquiryPort),
               text);
    loop.RunPending();
  }
};

TEST_P(KnownSenderTest, TakesTheCommandOnlyFromAPcThisProgramKnows) {
  const GuardedCase& c = GetParam();
  ASSERT_TRUE(Fip_list->BridgeRowEnables[2]->Checked() && Fip_list->SearchRowEnables[5]->Checked());
  for (const bool throughBridge : {false, true}) {
    for (const char* sender : {kStranger, kMember, kBridged, kSearched, kPartner}) {
      SCOPED_TRACE(std::string(sender) + (throughBridge ? " through the bridge" : " on the inquiry port"));
      const bool taken = !c.knownSendersOnly || sender != std::string(kStranger);
      c.before();
      ASSERT_FALSE(c.acted());
      const std::u8string refusal = u8"は受け付けなかった⇒" + std::u8string(sender, sender + std::strlen(sender));
      const int refusals = LogCount(refusal);
      lan.ClearSent();
      SendFrom(sender, throughBridge, Command(c.code, c.fields12));
      EXPECT_EQ(c.acted(), taken);
      EXPECT_EQ(AnswersToOperator().empty(), !taken);
      EXPECT_EQ(LogCount(refusal), refusals + (taken ? 0 : 1));
      loop.Advance(NoticeRate::kPeriod);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, KnownSenderTest, testing::ValuesIn(kGuardedCases),
                         [](const testing::TestParamInfo<GuardedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hanaso_test
