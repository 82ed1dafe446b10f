// Every receiver of an enciphered channel, with the cipher on, given what a
// PC without the cipher or with another key sends: each shows nothing of it,
// and its sender is named once in the message log however many datagrams
// come. A text enciphered with the own key still goes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "main_window/moni8_9i_shared.h"
#include "main_window/notice_rate.h"
#include "preroll/temp_moni_9i.h"
#include "side_channels/karaoke.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/renraku_9i.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/lan/lan_test_support.h"
#include "tests/support/bridge_on.h"

namespace hanaso_test {
namespace {

// The key of a new installation. With it, "Open" and "Note" (Base64 letters)
// decipher to a lead byte without its trail byte; "abc" is no Base64.
const char8_t* const kKey = u8"仮の合言葉をここに入れる";
const char* const kForeignDatagrams[] = {"abc", "Open", "Note", "abc", "Open", "Note"};
constexpr const char* kBridgedMember = "203.0.113.7";

using Shown = std::vector<std::string>;

struct Receiver {
  const char* name;
  uint16_t port;
  std::function<void()> open;   // what makes the receiver take datagrams
  std::u8string taken;          // a text it takes once enciphered with the own key
  std::function<Shown()> shown;  // what it shows of what it took
  const char* from = "192.168.1.21";
  const char* to = nullptr;  // nullptr: this PC's address
};

Shown TextOf(const forms::RichEdit& edit) { return {edit.Text()}; }

std::vector<Receiver> Receivers() {
  const auto display = [] { return talk2e->RichEdit2->Lines().Lines(); };
  const auto palettePanes = [] {
    return Shown{Fkakunin->RichEdit1->Text(), Fkakunin->RichEdit2->Text(), Fkakunin->RichEdit3->Text()};
  };
  return {
      {"display", 6711, [] {}, u8"字幕の行", display},
      {"partner monitor", 6712, [] { talk2e->RichEdit27->SetText(Sj(u8"前の入力")); }, u8"相棒の入力",
       [] { return TextOf(*talk2e->RichEdit27); }},
      {"correction block", 6713, [] {}, u8"修正の行", [] { return talk2e->Memo3->Lines().Lines(); }},
      {"eight-person monitor", 6721, [] { talk2e->CheckBox12->SetChecked(true); }, u8"192.168.1.21,入力中",
       [] { return TextOf(*Fmoni8_9iShared->Panes()[0]); }},
      {"roll monitor, lower pane", 6734, [] {}, u8"ロールの行",
       [] { return Ftemp_moni_9i->RichEdit1->Lines().Lines(); }},
      {"roll monitor, upper pane", 6735, [] {}, u8"ロールの行",
       [] { return Ftemp_moni_9i->RichEdit2->Lines().Lines(); }},
      {"slide", 6733, [] {}, u8"スライドの行", [] { return F_slide_mae_9s->RichEdit1->Lines().Lines(); }},
      {"ruby",
       6736,
       [] {
         talk2e->CheckBox46->SetChecked(true);
         talk2e->Display->Assign({Sj(u8"入力部")});
       },
       u8"入力部,よみ", display},
      {"display echo", 6752, [] { talk2e->RebindAllEndpoints(); }, u8"字幕の行\n",
       [] { return Ftemp_moni_9i->RichEdit3->Lines().Lines(); }},
      {"correction of sent lines",
       6739,
       [] {
         talk2e->CheckBox66->SetChecked(true);
         talk2e->Display->Assign({Sj(u8"誤字")});
       },
       u8"誤字,正字", display},
      {"telop block", 6731, [] { Foshirase_9i->CheckBox12->SetChecked(false); }, u8"999:＜番号付き表示設定ファイル２＞",
       [] { return Shown{std::to_string(Foshirase_9i->HeldTelopLines())}; }},
      {"picture karaoke", 6728, [] { Fkaraoke->CheckBox60->SetChecked(true); }, u8"50",
       [] { return Shown{std::to_string(Fkaraoke->TrackBar1->Position())}; }},
      {"character karaoke", 6716, [] { Fkaraoke->CheckBox4->SetChecked(true); }, u8"50",
       [] { return Shown{std::to_string(Fkaraoke->TrackBar2->Position())}; }},
      {"contact", 6727, [] {}, u8"連絡です", [] { return Frenraku_9i->RichEdit2->Lines().Lines(); }},
      {"palette text", 6730, [] { Fkakunin->Show(); }, u8"確認文", palettePanes},
      {"palette monitor", 6732, [] { Fshusei_moni->Show(); }, u8"2,モニター文",
       [] { return Fshusei_moni->RichEdit1->Lines().Lines(); }},
      {"palette sync", 6717, [] { talk2e->CheckBox30->SetChecked(true); }, u8"1,同期文", palettePanes},
      {"bridged display",
       6711,
       [] {
         talk2e->CheckBox22->SetChecked(true);
         TurnBridgeOn();
       },
       u8"橋の向こうの行", display, kBridgedMember, kBridgeInternetAddress},
  };
}

class CipherReceivers : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
    talk2e->Edit1->SetText(Sj(kKey));
  }

  void Deliver(const Receiver& receiver, const std::string& datagram) {
    lan.Inject(receiver.from, receiver.port, receiver.to ? receiver.to : kOwnIP, receiver.port, datagram);
    loop.RunPending();
  }

  int NoticesNaming(const std::string& sender) const {
    return LogCount(sender + "からの受信文はパスワードで解読できない");
  }
};

TEST_F(CipherReceivers, ATextThatDoesNotDecipherShowsNothingAndNamesItsSenderOnce) {
  for (const Receiver& receiver : Receivers()) {
    SCOPED_TRACE(receiver.name);
    receiver.open();
    // Switched on anew for each receiver, past the second in which the
    // message log folds a sender's repeated notice: the sender is named again.
    loop.Advance(2 * NoticeRate::kPeriod);
    talk2e->CheckBox42->SetChecked(false);
    talk2e->CheckBox42->SetChecked(true);
    const int notices = NoticesNaming(receiver.from);
    const Shown before = receiver.shown();
    for (const char* datagram : kForeignDatagrams) Deliver(receiver, datagram);
    EXPECT_EQ(receiver.shown(), before);
    EXPECT_EQ(NoticesNaming(receiver.from), notices + 1);
    Deliver(receiver, talk2e->EncipherText(Sj(receiver.taken)));
    EXPECT_NE(receiver.shown(), before) << "the receiver takes a text of the own key";
  }
}

}  // namespace
}  // namespace hanaso_test
