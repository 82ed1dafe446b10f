#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internet/address_exchange.h"
#include "main_window/ip_list_shared.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/net/paced_queue.h"
#include "platform/net/http_client.h"
#include "platform/net/udp_server.h"
#include "platform/text/cp932.h"
#include "platform/text/work_file.h"

struct PeerCommandDatagram;
struct ReceiveRoute;

class TFip_list : public TFip_listShared {
public:
  TFip_list(forms::Component* owner, std::string name);
  // The internet window's own controls, servers and timers.
  void CreateInternetControls();

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel1 = nullptr;
  forms::Panel* Panel2 = nullptr;
  forms::Panel* Panel4 = nullptr;
  forms::CheckBox* CheckBox7 = nullptr;  // "LANで通信しない(ﾛｰｶﾙIP不許可)"
  forms::CheckBox* CheckBox5 = nullptr;  // "聞かれたら教える"
  forms::CheckBox* CheckBox15 = nullptr;  // "遅延記録"
  forms::CheckBox* CheckBox26 = nullptr;  // "ﾘｽﾄ追加を名前でﾁｪｯｸ(従来通り)"
  forms::CheckBox* CheckBox79 = nullptr;  // "③現場機に表示・8人送信しない"
  forms::Edit* Edit75 = nullptr;
  forms::CheckBox* CheckBox80 = nullptr;  // "④表示機に8人送信しない"
  forms::Edit* Edit76 = nullptr;
  forms::CheckBox* CheckBox86 = nullptr;  // "間隔をおく"

  // The bridge list, one row per member slot: addresses, then names.
  // Every received display line adds to it while the check is on: it holds
  // at most this many lines, the older ones kept on disk for the exit save.
  static constexpr int kMaxDoubleDisplayLines = 20000;
  text::WorkFile TrimmedDoubleDisplayRecord{sj(u8"二重表示チェック用受信記録"),
                                            LostLinesNotice(sj(u8"2重表示チェックの記録"))};
  void RichEdit1Change(forms::Component* Sender);
  net::UdpServer* IdUDPServer1 = nullptr;  // bridge
  net::UdpServer* IdUDPServer2 = nullptr;  // inquiry
  net::UdpServer* IdUDPServer3 = nullptr;  // bridge eight-person monitor, "1ch" only
  net::UdpServer* IdUDPServer4 = nullptr;  // bridge
  net::UdpServer* IdUDPServer10 = nullptr;  // bridge
  net::UdpServer* IdUDPServer13 = nullptr;  // bridge
  net::UdpServer* IdUDPServer14 = nullptr;  // echo-back, inactive until the first channel change

  void FormCreate(forms::Component* Sender);
  // The main window's member slot, 0 to 7, whose address edit equals the
  // address; kNoMemberSlot for none.
  static constexpr int kNoMemberSlot = 8;
  int MemberSlotByIp(const std::string& address) const;
  // Role ports of the inquiry and echo-back servers, set by the port plan.
  int InquiryPort = 0;
  int EchoPort = 0;
  // Display echo-back: what this PC shows, to every enabled member.
  void SendEchoBack(const std::string& text);
  void Timer1Timer(forms::Component* Sender);
  // The browser caption server's PageServed: Timer2 raises it once when its
  // interval runs out and disarms itself; Timer3 lowers it at every tick.
  // Both start disarmed; the main window registers and arms them.
  forms::Timer* Timer2 = nullptr;
  forms::Timer* Timer3 = nullptr;
  void Timer2Timer(forms::Component* Sender);
  void Timer3Timer(forms::Component* Sender);
  // Display lines to the members reached through the bridge, with their own
  // anti-drop digit (0 to 9) and double send in anti-drop mode.
  int RelaySequenceDigit = 0;
  void RelayDisplayText(const std::string& text);
  void SendDisplayToBridged(const std::string& text);

  // === Member search and punching (member_punch.cpp) ====================
  forms::Edit* Edit77 = nullptr;          // the display PC's address the reverse-C keeper must find
  forms::Button* Button26 = nullptr;  // "ﾊﾟﾝﾁ" of the search list
  forms::Button* Button27 = nullptr;  // "ﾊﾟﾝﾁ" of the bridge list
  forms::Button* Button8 = nullptr;   // "クリアして探索" (internet only)
  forms::Button* Button1 = nullptr;   // "追加探索" (internet only)
  forms::Button* Button25 = nullptr;  // "クリアして探索" (bridge)
  forms::Button* Button2 = nullptr;   // "追加探索" (bridge)
  forms::Button* Button85 = nullptr;  // "消・探" (remote)
  forms::Button* Button86 = nullptr;  // "追・探" (remote)
  // Probes and their pauses leave from the loop in order, never blocking it.
  static constexpr size_t kMaxPacedSends = 2048;
  net::PacedQueue ProbePacing{forms::App()->Loop(), kMaxPacedSends};
  // Queues the load test's empty line after a commit.
  net::PacedQueue LoadTestPacing{forms::App()->Loop(), 4};
  // The second copy of an anti-drop relayed line leaves from the loop.
  net::PacedQueue RelayPacing{forms::App()->Loop(), 64};
  // The reverse-C keeper's request on its venue LAN, by limited broadcast.
  void ProbeCBridgeLan();
  // Empties every member slot reached through the bridge.
  void ClearBridgedMembers();
  // Probes of the member's display, inquiry and echo ports (and with
  // "全パンチ" of every port), or of the LAN ports the bridge servers stand for.
  void PunchAllPorts(const std::string& address);
  void PunchBridgePorts(const std::string& address);
  // The echo server waits unbound until the first channel change binds it;
  // a probe from it must leave from the port the member's echoes come to.
  void ListenForEchoes();
  // Probes of the two member-search ports of every ticked row of a list.
  void PunchSearchList();
  void PunchBridgeList();
  // A member-search request naming the own global address, to one address.
  void SendBroadcastSearchRequest(const std::string& address);
  // The request to every ticked bridge-list row whose address passes the check.
  void ProbeBridgeList();
  // Every cell of PunchStatus back to its column's initial mark.
  void InitPunchStatus();
  void Button26Click(forms::Component* Sender);
  void Button27Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button25Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button85Click(forms::Component* Sender);
  void Button86Click(forms::Component* Sender);

  // === The periodic punch and the delay monitor (periodic_punch.cpp) ===========
  forms::CheckBox* CheckBox49 = nullptr;  // "定期的なﾊﾟﾝﾁ": its twin on the remote page
  forms::Timer* Timer4 = nullptr;         // one punch cycle per tick
  forms::Timer* Timer5 = nullptr;         // the delay monitor, seven ticks a cycle
  int DelayTickCount = 0;
  // 30 000 ms at the VPN's on-site PC or on a display PC, else 60 000 ms.
  int PunchIntervalRule() const;
  void CheckBox41Click(forms::Component* Sender);
  void CheckBox49Click(forms::Component* Sender);
  void Timer4Timer(forms::Component* Sender);
  void Timer5Timer(forms::Component* Sender);
  void CheckBox67Click(forms::Component* Sender);
  void CheckBox75Click(forms::Component* Sender);
  void CheckBox94Click(forms::Component* Sender);
  void CheckBox95Click(forms::Component* Sender);

  // === The load test (load_test.cpp; group "負荷テスト用") ======================
  forms::CheckBox* CheckBox70 = nullptr;  // "負荷テスト開始"
  forms::RadioButton* RadioButton53 = nullptr;  // "ゆっくり": a step a second
  forms::RadioButton* RadioButton54 = nullptr;  // "ふつう": every 500 ms
  forms::RadioButton* RadioButton55 = nullptr;  // "はやく": every 200 ms
  forms::CheckBox* CheckBox71 = nullptr;  // "時間と名前を表示に流す"
  forms::CheckBox* CheckBox96 = nullptr;  // every step to the partner program too
  forms::GroupBox* GroupBox57 = nullptr;  // the samples
  forms::RadioButton* RadioButton58 = nullptr;  // moving dot
  forms::RadioButton* RadioButton59 = nullptr;
  forms::RadioButton* RadioButton60 = nullptr;
  forms::RadioButton* RadioButton61 = nullptr;
  forms::Timer* Timer7 = nullptr;
  int LoadTestStep = 0;
  // What the typist had in the input box when the test started, given back
  // when it stops.
  std::string LoadTestTypedInput;
  void CheckBox70Click(forms::Component* Sender);
  void RadioButton53Click(forms::Component* Sender);
  void RadioButton54Click(forms::Component* Sender);
  void RadioButton55Click(forms::Component* Sender);
  void Timer7Timer(forms::Component* Sender);

  // === What the main window's channel change and no-log modes use (connection_tries.cpp) ===
  // Picks this PC's own address for VPN and reverse-C bridge operation from
  // the main window's own-address list.
  void TryConnect();
  // The fixed VPN address of the on-site PC, in the segment chosen.
  std::string OnSitePcAddress() const;

  // === Pages, address lists, the global address and the rooms (ip_list_form.cpp,
  //     ip_list_layout.cpp, address_lists.cpp, global_address.cpp, rooms.cpp) ============
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "通信"
  forms::TabSheet* TabSheet6 = nullptr;  // "ﾘﾓｰﾄ通信"
  forms::TabSheet* TabSheet3 = nullptr;  // "ブリッジ8人モニタ"
  forms::TabSheet* TabSheet4 = nullptr;  // "カメラ遠隔操作"
  forms::TabSheet* TabSheet5 = nullptr;  // "ﾊﾟｰﾄﾅ操作"
  forms::TabSheet* TabSheet2 = nullptr;  // "説明"
  forms::Panel* Panel3 = nullptr;
  forms::Panel* Panel5 = nullptr;
  forms::Panel* Panel6 = nullptr;
  forms::Panel* Panel7 = nullptr;
  forms::Panel* Panel8 = nullptr;
  forms::Splitter* Splitter1 = nullptr;
  forms::Splitter* Splitter2 = nullptr;
  forms::Splitter* Splitter3 = nullptr;
  forms::GroupBox* GroupBox1 = nullptr;   // "グローバルＩＰアドレス"
  forms::Button* Button18 = nullptr;      // "IP自動ｾｯﾄ"
  forms::GroupBox* GroupBox7 = nullptr;   // the search list
  forms::Button* Button13 = nullptr;      // online entry into the search list
  forms::Button* Button16 = nullptr;      // "クリア" of the search list
  forms::GroupBox* GroupBox6 = nullptr;   // the bridge list
  forms::CheckBox* CheckBox43 = nullptr;  // "ブリッジ固定(下のIPのみ通信)"
  forms::Button* Button23 = nullptr;      // online entry into the bridge list
  forms::Button* Button24 = nullptr;      // "クリア" of the bridge list
  // The bridge list, row 1 first: tick boxes CheckBox32..39, addresses
  // Edit30..37, names Edit38..45, and the radio button of the remote target.
  std::array<forms::CheckBox*, 8> BridgeRowEnables{};
  std::array<forms::Edit*, 8> BridgeRowAddresses{};
  std::array<forms::Edit*, 8> BridgeRowNames{};
  std::array<forms::RadioButton*, 8> BridgeRowChoices{};
  forms::ListBox* ListBox1 = nullptr;
  forms::GroupBox* GroupBox9 = nullptr;   // "IPアドレスを遠隔操作する"
  forms::Edit* Edit52 = nullptr;          // "送信する名前"
  forms::Edit* Edit53 = nullptr;          // "送信するIP"
  forms::Button* Button9 = nullptr;       // "【A】左リスト【C】下ﾎﾞﾀﾝのIPｾｯﾄ"
  forms::Button* Button69 = nullptr;      // "ﾘｽﾄ削除": the target's address out of the room
  forms::GroupBox* GroupBox4 = nullptr;
  forms::GroupBox* GroupBox10 = nullptr;  // "ＤＴ送受信"
  forms::GroupBox* GroupBox2 = nullptr;   // "いろいろ問い合わせ"
  forms::Label* Label25 = nullptr;
  forms::CheckBox* CheckBox6 = nullptr;   // "インターネットのみで通信する。"
  forms::CheckBox* CheckBox29 = nullptr;  // "ルータ越え(在宅、HUBなしBrg)"
  forms::GroupBox* GroupBox33 = nullptr;  // "会場ＨＵＢありブリッジ係り(GP02使用)"
  forms::CheckBox* CheckBox30 = nullptr;  // "ルーター越え"
  forms::GroupBox* GroupBox55 = nullptr;  // "逆Cﾌﾞﾘｯｼﾞ時のｴｺｰﾊﾞｯｸ送受信先"
  forms::GroupBox* GroupBox56 = nullptr;  // "逆Cﾌﾞﾘｯｼﾞ時の表示機側IP指定"
  // The room group of the communication page.
  forms::GroupBox* GroupBox16 = nullptr;  // "ＩＰアドレスの連絡"
  forms::GroupBox* GroupBox17 = nullptr;  // "部屋の指定"
  forms::RadioButton* RadioButton4 = nullptr;   // "Hanaso-ML"
  forms::RadioButton* RadioButton5 = nullptr;   // "Ruv": the room "ミロナ"
  forms::RadioButton* RadioButton27 = nullptr;  // the room chosen in ComboBox1
  forms::ComboBox* ComboBox1 = nullptr;
  forms::Edit* Edit29 = nullptr;          // the room's access code
  forms::Button* Button20 = nullptr;      // "ｱﾄﾞﾚｽﾘｽﾄに参加"
  forms::Button* Button6 = nullptr;       // "リストの更新(参加)"
  forms::Button* Button19 = nullptr;      // "ﾘｽﾄから離脱"
  forms::Button* Button22 = nullptr;      // "アドレスリストを全消去"
  forms::Label* Label30 = nullptr;
  // The remote page.
  forms::GroupBox* GroupBox34 = nullptr;  // "リモート接続"
  forms::GroupBox* GroupBox35 = nullptr;  // "ＩＰアドレスの連絡"
  forms::Edit* Edit73 = nullptr;          // the remote room's access code
  forms::Button* Button72 = nullptr;      // "ｱﾄﾞﾚｽﾘｽﾄに参加"
  forms::Button* Button71 = nullptr;      // "ﾘｽﾄの更新(参加)"
  forms::Button* Button70 = nullptr;      // "ﾘｽﾄから離脱"
  forms::Button* Button73 = nullptr;      // "アドレスリストを全消去"
  forms::Label* Label45 = nullptr;
  forms::GroupBox* GroupBox37 = nullptr;  // "オンライン・アドレスリスト" (ﾘﾓｰﾄ通信)
  forms::ListBox* ListBox2 = nullptr;
  forms::Button* Button77 = nullptr;      // "ﾘｽﾄを通信ページの送信IPにセット"
  forms::GroupBox* GroupBox52 = nullptr;  // "負荷テスト用", shown with the remote page's groups
  forms::GroupBox* GroupBox26 = nullptr;  // "通信コリジョン対策"
  forms::GroupBox* GroupBox53 = nullptr;  // "管理用", shown by the access code
  // The camera page's controls that the global address lookup changes.
  forms::GroupBox* GroupBox32 = nullptr;  // "現場入力用"
  // Hidden holders of the last reply.
  forms::RichEdit* RichEdit2 = nullptr;
  forms::Memo* Memo1 = nullptr;
  net::HttpClient* IdHTTP1 = nullptr;

  // The last ParseListEntry's fields.
  std::string ParsedName;
  std::string ParsedAddress;
  // The exit auto-save the home-typist role took away, given back by the others.
  bool AutoSaveRemembered = false;

  // 0 good, 1 malformed, 2 empty, 3 private address refused (while CheckBox7
  // is ticked), 4 first field above 223; a notice names the label unless it
  // is "null".
  int CheckInternetAddress(const std::string& address, const std::string& label);
  int NotInBridgeList(const std::string& address) const;
  // A member-search request to every ticked row whose address passes the check.
  void ProbeSearchList();
  // "探索するＩＰアドレスの１番目" ...: how the address check names a row of either list.
  static std::string ListRowLabel(size_t row);
  // 0 good, 1 too many commas, 2 no comma; sets ParsedName and ParsedAddress on 0.
  int ParseListEntry(const std::string& entry);
  int LeaveMembers();
  // The global address from the address-echo page into Edit1.
  void FetchGlobalIp();
  void SendRoomRequest(const std::string& onOff);
  void SendRemoteRoomRequest(const std::string& onOff);
  void FillOnlineList(std::string_view span);
  void FillRemoteOnlineList(std::string_view span);

  void SearchRowClick(forms::Component* Sender);
  void BridgeRowClick(forms::Component* Sender);
  void Button13Click(forms::Component* Sender);
  void Button23Click(forms::Component* Sender);
  void Button16Click(forms::Component* Sender);
  void Button24Click(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button77Click(forms::Component* Sender);
  void Button18Click(forms::Component* Sender);
  void Button20Click(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button19Click(forms::Component* Sender);
  void Button72Click(forms::Component* Sender);
  void Button71Click(forms::Component* Sender);
  void Button70Click(forms::Component* Sender);
  void Button69Click(forms::Component* Sender);
  void Button22Click(forms::Component* Sender);
  void Button73Click(forms::Component* Sender);
  void Edit1Change(forms::Component* Sender);
  // The communication page's panels never vanish under their splitters.
  void Splitter1Moved(forms::Component* Sender);
  void Splitter2Moved(forms::Component* Sender);
  void Splitter3Moved(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  forms::Button* Button5 = nullptr;   // "IPアドレス操作"
  forms::Button* Button82 = nullptr;  // "ｽﾌﾟﾘｯﾀが張り付いた時"
  forms::Button* Button17 = nullptr;  // "保存" of the explanation page
  forms::Button* Button79 = nullptr;  // "通信ﾍﾟｰｼﾞの遠隔操作枠を表示"
  forms::Button* Button75 = nullptr;  // "ﾒﾝﾊﾞｰを通信ﾍﾟｰｼﾞのﾌﾞﾘｯｼﾞにｾｯﾄ"
  void Button5Click(forms::Component* Sender);
  // The communication page's remote-operation groups shown, its bridge list
  // trimmed to the targets (with the reverse-C keeper's controls on its keeper).
  void Button79Click(forms::Component* Sender);
  // The same, and the main window's member slots copied into the bridge rows, unticked.
  void Button75Click(forms::Component* Sender);
  void Button82Click(forms::Component* Sender);
  void Button17Click(forms::Component* Sender);
  void Edit29Change(forms::Component* Sender);
  void Edit73Change(forms::Component* Sender);


  struct RoomPage;

private:
  struct AddressList;
  AddressList SearchList();
  AddressList BridgeList();
  void PutSelectedEntry(const AddressList& list);
  void ClearList(const AddressList& list);
  void TickRow(const AddressList& list, forms::Component* sender);
  bool SelectedEntryToTarget(const forms::ListBox& source);
  bool JoinAllowed(const std::string& remoteLine);
  std::optional<std::string> CommunicationRoom() const;
  void SendRoom(const RoomPage& page, const std::string& onOff);
  void LogRoomRequest(const std::string& room, const std::string& onOff);
  std::string PostRoomForm(const std::string& cgi, const std::string& body, const std::string& failure);
  static void SanitizeFields(address_exchange::FormFields& fields);
  void EraseRoomList(const RoomPage& page);
  // The server's addresses; a refused settings line is named in the log.
  address_exchange::ServerSettings ReadServerAddresses() const;
  void HandleRoomError(const RoomPage& page, const std::string& room);
  void HandleRoomList(const RoomPage& page, const std::string& room, const std::string& onOff, std::string_view span);
  void TakeBridgeKeeperRole(const RoomPage& page);
  void TakeHomeTypistRole(const RoomPage& page);
  void TakeManagementRole(const std::string& onOff);
  void CreatePageControls();
  void CreateAddressListControls();
  void CreateRoomControls();

public:
private:
  void CreateCaptionNetworkControls();
  void CreateMemberPunchControls();
  void CreatePeriodicPunchControls();
  void CreateLoadTestControls();
  void CreateConnectionControls();
  // The reverse-C bridge on a private own address; false when the address
  // is not the one the keeper was told to find.
  bool SetUpCBridge(const std::string& address);
  std::string LoadTestSentence() const;
  std::string LoadTestStageText(int stage) const;
  std::string LoadTestNameAndTime() const;
  evloop::Millis LoadTestInterval() const;
  void GiveBackTypedInput();

  // === The bridge inquiry server (bridge_inquiry.cpp) ===
public:
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  // Where the bridge inquiry server hands a peer command: the dispatcher,
  // which a folder above this one defines and sets here.
  std::function<void(const std::string& text, bool throughBridge, const std::string& sender)> PeerCommandHook;

private:
  std::shared_ptr<ReceiveRoute> BridgeInquiryRoute;
  void CreateBridgeInquiryRoute();

  // === The bridge relay: bridge on/off, the bridge servers' receive handlers
  //     (bridge_relay.cpp, bridge_servers.cpp, bridge_relay_form.cpp) ===
public:
  void CreateBridgeRelayControls();
  forms::Label* Label3 = nullptr;  // "上のﾁｪｯｸを入れてください。", shown while the bridge is off
  void CheckBox40Click(forms::Component* Sender);
  void CheckBox43Click(forms::Component* Sender);
  void CheckBox44Click(forms::Component* Sender);
  // Binds every bridge server to the LAN port it stands for, on the
  // internet-side address (or the venue hub's, or the own LAN address for
  // the reverse-C keeper's inquiry and echo servers); false when a server
  // cannot be bound.
  bool BindBridgeServers();
  void IdUDPServer4UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer5UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer6UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer7UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer8UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer9UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer10UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                            uint16_t peerPort);
  void IdUDPServer11UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                            uint16_t peerPort);
  void IdUDPServer12UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                            uint16_t peerPort);

private:
  std::shared_ptr<ReceiveRoute> BridgeDisplayRoute;
  // The other bridge servers' routes, one per server of the family.
  std::vector<std::pair<const net::UdpServer*, std::shared_ptr<ReceiveRoute>>> BridgeRoutes;
  // The route of a server of the family, as its row of the family describes it.
  std::shared_ptr<ReceiveRoute> NewBridgeRoute(const net::UdpServer* server);
  void CreateBridgeDisplayRoute();
  void ReceiveOnBridge(const net::UdpServer* server, const std::string& data, const std::string& sender);
  // The display line from a bridged member, past the route's gates and probes.
  void ProcessBridgedDisplayText(const std::string& datagram, const std::string& sender);
  // The steps after the box is ticked or unticked.
  void StartBridge();
  void StopBridge();
  // Bind failure: the box unticked and the channel rebound.
  void RefuseBridgeAddress();

  // === Connection modes (connection_modes.cpp, connection_modes_form.cpp) ===
public:
  void CreateConnectionModeControls();
  forms::Button* Button87 = nullptr;  // "逆C方式ブリッジ追加探索", shown on the reverse-C keeper
  forms::Label* Label4 = nullptr;     // "上のﾁｪｯｸを入れてください。", shown while internet-only mode is off
  void CheckBox6Click(forms::Component* Sender);
  // Up while a refused tick of CheckBox6 is put back: the box's "off" steps
  // (display erased, team left) are for a mode that ends, not one refused.
  bool RefusingInternetOnly = false;
  void CheckBox48Click(forms::Component* Sender);
  void CheckBox29Click(forms::Component* Sender);
  void CheckBox30Click(forms::Component* Sender);
  void CheckBox89Click(forms::Component* Sender);
  void Button87Click(forms::Component* Sender);
  void CheckBox91Click(forms::Component* Sender);
  void CheckBox92Click(forms::Component* Sender);
  void CheckBox93Click(forms::Component* Sender);
  void ListBox3Click(forms::Component* Sender);
  void CheckBox46Click(forms::Component* Sender);
  void CheckBox47Click(forms::Component* Sender);

private:
  // The own addresses read again; with several to choose from, the main
  // window's partner page asks for one.
  void RereadOwnAddresses();
  // Brings the main window's partner page, where the connections show, to the front.
  void ShowPartnerPage();
  // The echo-back server alone on address at port (its "1ch" port when
  // none is given); a socket error is posted with tag.
  void RebindEchoServer(const std::string& address, std::string_view tag, int port = 0);
  // The venue address in Edit72 becomes the global one and the venue LAN is
  // asked for its members.
  void StartCBridgeOnVenueAddress();

  // === The bridge eight-person monitor (bridge_monitor8.cpp, bridge_monitor8_form.cpp) ===
public:
  void CreateBridgeMonitorControls();
  // "8人モニターのブリッジ(現場ブリッジパソコンで指定)" and "ブリッジ8人モニター(在宅パソコンで指定)":
  // hidden until the access code of the management group shows them.
  forms::GroupBox* BridgeMonitorSenderGroup = nullptr;
  forms::GroupBox* BridgeMonitorReceiverGroup = nullptr;
  forms::CheckBox* CheckBox13 = nullptr;  // "ﾌﾞﾘｯｼﾞ8人ﾓﾆﾀをLAN側ﾒﾝﾊﾞのﾌﾞﾘｯｼﾞ8人ﾓﾆﾀに転送する"
  forms::Edit* Edit9 = nullptr;           // start line of the forwarded boxes, 1 to 8
  forms::UpDown* UpDown1 = nullptr;
  // The bridge monitor boxes 1 to 8: received text and name, the copy into
  // the own eight-person monitor and the row it goes to.
  forms::RichEdit* RichEdit3 = nullptr;
  forms::RichEdit* RichEdit4 = nullptr;
  forms::RichEdit* RichEdit5 = nullptr;
  forms::RichEdit* RichEdit6 = nullptr;
  forms::RichEdit* RichEdit7 = nullptr;
  forms::RichEdit* RichEdit8 = nullptr;
  forms::RichEdit* RichEdit9 = nullptr;
  forms::RichEdit* RichEdit10 = nullptr;
  forms::Edit* Edit21 = nullptr;
  forms::Edit* Edit22 = nullptr;
  forms::Edit* Edit23 = nullptr;
  forms::Edit* Edit24 = nullptr;
  forms::Edit* Edit25 = nullptr;
  forms::Edit* Edit26 = nullptr;
  forms::Edit* Edit27 = nullptr;
  forms::Edit* Edit28 = nullptr;
  forms::CheckBox* CheckBox17 = nullptr;
  forms::CheckBox* CheckBox18 = nullptr;
  forms::CheckBox* CheckBox19 = nullptr;
  forms::CheckBox* CheckBox20 = nullptr;
  forms::CheckBox* CheckBox21 = nullptr;
  forms::CheckBox* CheckBox22 = nullptr;
  forms::CheckBox* CheckBox23 = nullptr;
  forms::CheckBox* CheckBox24 = nullptr;
  forms::Edit* Edit10 = nullptr;
  forms::Edit* Edit11 = nullptr;
  forms::Edit* Edit46 = nullptr;
  forms::Edit* Edit47 = nullptr;
  forms::Edit* Edit48 = nullptr;
  forms::Edit* Edit49 = nullptr;
  forms::Edit* Edit50 = nullptr;
  forms::Edit* Edit51 = nullptr;
  struct BridgeMonitorBox {
    forms::RichEdit* Text = nullptr;
    forms::Edit* Name = nullptr;
    forms::CheckBox* Copy = nullptr;
    forms::Edit* Target = nullptr;
  };
  // The same boxes by row, row 1 first.
  std::array<BridgeMonitorBox, 8> BridgeMonitorBoxes{};

  // One datagram to every enabled member of the LAN (from IdUDPServer3), and
  // with toBridged to those reached through the bridge too (from
  // IdUDPServer13), at port 6714; a member whose send fails is reported and
  // the others still get theirs.
  void SendMonitor8ToMembers(const std::string& text, bool toBridged);
  // A received datagram, "01".."08" text or "11".."18" name and its payload,
  // into its box; anything else is ignored.
  void HandleBridgeMonitor8(const std::string& text);
  // Text and name into row (1 to 8) of the eight-person monitor; nothing for other rows.
  void ShowBridgedPane(int row, const std::string& text, const std::string& name);
  void IdUDPServer3UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  void IdUDPServer13UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                            uint16_t peerPort);
  void CheckBox13Click(forms::Component* Sender);
  void CheckBox14Click(forms::Component* Sender);
  void Edit9Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void RichEdit3Change(forms::Component* Sender);
  void RichEdit4Change(forms::Component* Sender);
  void RichEdit5Change(forms::Component* Sender);
  void RichEdit6Change(forms::Component* Sender);
  void RichEdit7Change(forms::Component* Sender);
  void RichEdit8Change(forms::Component* Sender);
  void RichEdit9Change(forms::Component* Sender);
  void RichEdit10Change(forms::Component* Sender);
  void Edit10Change(forms::Component* Sender);
  void Edit11Change(forms::Component* Sender);
  void Edit46Change(forms::Component* Sender);
  void Edit47Change(forms::Component* Sender);
  void Edit48Change(forms::Component* Sender);
  void Edit49Change(forms::Component* Sender);
  void Edit50Change(forms::Component* Sender);
  void Edit51Change(forms::Component* Sender);

private:
  std::shared_ptr<ReceiveRoute> BridgeMonitorLanRoute;
  std::shared_ptr<ReceiveRoute> BridgeMonitorInternetRoute;
  void CreateBridgeMonitorRoutes();
  void CreateBridgeMonitorSenderGroup();
  void CreateBridgeMonitorReceiverGroup();
  // Forwarding to the LAN and the copy into the own monitor of row (0 to 7).
  void BridgeMonitorBoxChange(size_t row);
  // A new target row takes effect only when the copy is ticked again.
  void BridgeMonitorTargetChange(size_t row);
  // Unticks box again when it was ticked while bridging is off.
  void RequireBridging(forms::CheckBox& box);


  // === Display echo-back (echo_back.cpp, echo_back_form.cpp) ===
public:
  void CreateEchoBackControls();
  // "表示エコーバック(現場パソコンで指定)" on TabSheet3, holding CheckBox16;
  // hidden until a bridge-keeper or management room is joined.
  forms::GroupBox* GroupBox_echo = nullptr;
  // "テンプレート前ロールモニタ通信チェック" (group "管理用"): while ticked the
  // pre-roll monitor's receivers record their lines on the explanation page.
  forms::CheckBox* CheckBox88 = nullptr;
  // The last echo taken in anti-drop mode (digit included, deciphered).
  std::string LastAcceptedEcho;
  // An echo already enciphered, to every enabled member.
  void SendEchoToMembers(const std::string& text);
  // One received echo checked and shown in the pre-roll monitor's echo pane.
  void ReceiveEchoBack(const std::string& sender, const std::string& text);
  // Shows an echo in the pre-roll monitor's echo pane: set here by a folder
  // above this one.
  std::function<void(const std::string& echo)> ShowEchoBack;
  // While CheckBox88 is ticked, a line of the pre-roll monitor's panes with
  // its sender on the explanation page.
  void RecordRollMonitorLine(const std::string& sender, const std::string& line);
  void IdUDPServer14UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                            uint16_t peerPort);
  void CheckBox16Click(forms::Component* Sender);
  void CheckBox88Click(forms::Component* Sender);

private:
  std::shared_ptr<ReceiveRoute> EchoRoute;
  void CreateEchoRoute();

#include "internet/ip_list_peer.inc"
};

inline TFip_list* Fip_list = nullptr;

