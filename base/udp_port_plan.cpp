/*
 * Holds the endpoint table and derives from it the ports and the order in which a channel change
 * rebinds them. A port is the channel's base plus the row's offset. The rebinding order is sorted
 * out of the rows' step numbers on first use and then kept. Its steps point into the table, which
 * lives as long as the program, so callers may hold on to those pointers and to what Find returns.
 */
#include "base/udp_port_plan.h"

#include <algorithm>
#include <array>

namespace {

using enum ChannelMove;

// Rows stand in ascending offset, and each offset is below 100, so a port stays inside its
// channel's block. The step numbers, counting the extra first-channel step, run from 1 to 28
// without a repeat; a new row needs a number of its own, or 0 to stay out of the rebinding. The
// array's size must follow the rows: too small does not compile, too large leaves empty entries at
// the end.
constexpr std::array<UdpPortPlanEntry, 38> kEndpoints{{
    {"talk2e", "IdUDPServer1", u8"字幕の表示", 11, 1023, 1, OwnAddress, true},
    {"talk2e", "IdUDPServer2", u8"パートナーのモニターと設定", 12, 1023, 2, OwnAddress, true},
    {"talk2e", "IdUDPServer3", u8"訂正", 13, 1023, 3, OwnAddress, true},
    {"Fip_list", "IdUDPServer3", u8"ブリッジ経由の８人モニター", 14, 1023, 24, FirstChannel, true},
    {"Fip_list", "IdUDPServer2", u8"設定の問い合わせと遠隔操作", 15, 1023, 27, OwnAddress, true, 23},
    {"Fkaraoke", "IdUDPServer2", u8"文字カラオケ", 16, 255, 4, OwnAddress, true},
    {"Fkakunin", "IdUDPServer3", u8"確認修正パレットの連動", 17, 1023, 5, OwnAddress, true},
    {"talk2e", "IdUDPServer6", u8"メンバー探索の返事", 18, 255, 6, OwnAddress, true},
    {"talk2e", "IdUDPServer4", u8"パートナーの組み合わせ", 19, 255, 7, OwnAddress, true},
    {"Ftemp_mae_9i", "IdUDPServer3", u8"テンプレート前ロールの連動", 20, 255, 8, OwnAddress, true},
    {"talk2e", "IdUDPServer7", u8"８人モニター", 21, 1023, 9, OwnAddress, true},
    {"talk2e", "IdUDPServer8", u8"メンバー探索", 22, 255, 10, OwnAddress, true},
    {"talk2e", "IdUDPServer9", u8"表示の取り消しと表示の指示", 23, 255, 11, OwnAddress, true},
    {"talk2e", "IdUDPServer10", u8"退出の知らせ", 24, 255, 12, OwnAddress, true},
    {"Frenraku_9i", "IdUDPServer1", u8"連絡窓", 27, 1023, 13, OwnAddress, true},
    {"Fkaraoke", "IdUDPServer1", u8"画像カラオケ", 28, 255, 14, OwnAddress, true},
    {"Fkakunin", "IdUDPServer1", u8"確認修正パレットの文", 30, 1023, 15, EveryAddress, true},
    {"Foshirase_9i", "IdUDPServer1", u8"お知らせ（テロップ）", 31, 1023, 16, OwnAddress, true},
    {"Fkakunin", "IdUDPServer2", u8"確認修正パレットのモニター", 32, 1023, 17, OwnAddress, true},
    {"F_slide_mae_9s", "IdUDPServer1", u8"スライド", 33, 2047, 18, OwnAddress, true},
    {"Ftemp_mae_9i", "IdUDPServer1", u8"テンプレート前ロールのモニター", 34, 1023, 19, OwnAddress, true},
    {"Ftemp_mae_9i", "IdUDPServer2", u8"テンプレート前ロールのモニター", 35, 1023, 20, OwnAddress, true},
    {"Fsub_input_9i", "IdUDPServer1", u8"ルビ", 36, 1023, 21, OwnAddress, true},
    {"Fpad_input", "IdUDPServer1", u8"手書き", 37, 255, 22, OwnAddress, true},
    {"F_teisei", "IdUDPServer1", u8"訂正の送信", 39, 1023, 25, OwnAddress, true},
    {"talk2e", "IdUDPServer5", u8"原稿の連動", 40, 0, 26, OwnAddress, true},
    // The bridge servers' limits are the bridge's own.
    {"Fip_list", "IdUDPServer4", u8"ブリッジ", 41, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer5", u8"ブリッジ", 42, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer6", u8"ブリッジ", 43, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer7", u8"ブリッジ", 44, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer8", u8"ブリッジ", 45, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer9", u8"ブリッジ", 46, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer10", u8"ブリッジ", 47, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer11", u8"ブリッジ", 48, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer12", u8"ブリッジ", 49, 0, 0, Stopped, false},
    {"Fip_list", "IdUDPServer1", u8"ブリッジ", 50, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer13", u8"ブリッジ", 51, 0, 0, Stopped, true},
    {"Fip_list", "IdUDPServer14", u8"エコーバック", 52, 1023, 28, OwnAddress, false},
}};

// Collects each step with its number, sorts by number and then drops the numbers. One endpoint can
// give two steps, one or none.
std::vector<RebindStep> MakeRebindOrder() {
  std::vector<std::pair<int, RebindStep>> steps;
  for (const UdpPortPlanEntry& entry : kEndpoints) {
    // A FirstChannel endpoint has no other place to go, so its regular step is already the "1ch"
    // one.
    if (entry.Step != 0) steps.push_back({entry.Step, {&entry, entry.Move == FirstChannel}});
    // The remote-inquiry row has both numbers: step 23 stops it and binds it on "1ch" only, and
    // step 27 moves it to the chosen channel's port.
    if (entry.FirstChannelStep != 0) steps.push_back({entry.FirstChannelStep, {&entry, true}});
  }
  // The sort compares the numbers alone and is not stable, so two equal numbers would leave their
  // order undefined.
  std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RebindStep> order;
  for (const auto& [step, rebind] : steps) order.push_back(rebind);
  return order;
}

}  // namespace

int UdpPortPlan::BasePort(int channelIndex) {
  // Index 2 gives 6700 + 200 = 6900, so offset 11 is port 6911 there; a negative index is raised
  // to 0 and gives 6700.
  return kFirstBasePort + kPortsPerChannel * std::max(channelIndex, 0);
}

std::span<const UdpPortPlanEntry> UdpPortPlan::Endpoints() { return kEndpoints; }

// Both names must match exactly, case included. Server names repeat from window to window, so
// neither name is enough alone; each pair occurs once in the table.
const UdpPortPlanEntry* UdpPortPlan::Find(std::string_view window, std::string_view server) {
  for (const UdpPortPlanEntry& entry : Endpoints())
    if (entry.Window == window && entry.Server == server) return &entry;
  return nullptr;
}

const std::vector<RebindStep>& UdpPortPlan::RebindOrder() {
  // The static is built once, at the first call, and every caller gets a reference to that same
  // list.
  static const std::vector<RebindStep> order = MakeRebindOrder();
  return order;
}
