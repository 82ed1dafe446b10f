// The partner-operation page: a pair's request to its member A, the pairs'
// names in the contact window, and the page's rows following the bridge list.
#include "peer_command/pair_page_rows.h"

#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Must equal the position of "自" in kMemberItems of pair_page_form.cpp. A ninth row would move
// both.
constexpr int kOwnPcItem = 8;  // "自", after the eight rows

}  // namespace

// Turns a member choice into a name and address, read afresh from the boxes at each call. Items 0
// to 7 are the rows, so item 2 gives row 3; item 8 takes this PC's name and LAN address from the
// main window instead.
TFip_list::PairMember TFip_list::ResolvePairMember(const forms::RadioGroup& choice) const {
  const int item = choice.ItemIndex();
  if (item == kOwnPcItem) return {talk2e->Edit30->Text(), talk2e->Edit35->Text()};
  // With nothing chosen the index is negative; the result is then an empty name and address, and
  // the row arrays are not touched.
  if (item < 0 || item > kOwnPcItem) return {};
  return {PairRowNames[static_cast<size_t>(item)]->Text(), PairRowAddresses[static_cast<size_t>(item)]->Text()};
}

// Rewrites both labels of every pair, whichever choice or box changed, so all the change handlers
// can share it. It needs the contact window and all the radio groups to exist.
void TFip_list::RefreshPairPage() {
  for (const PairPageRow& pair : kPairPageRows) {
    (Frenraku_9i->*pair.LabelA)->SetCaption(ResolvePairMember(*(this->*pair.MemberA)).Name);
    (Frenraku_9i->*pair.LabelB)->SetCaption(ResolvePairMember(*(this->*pair.MemberB)).Name);
  }
}

// Checks one member's address by the rule of the current mode, CheckBox48. Both checks report a
// good address as 0. The member letter goes into the text, so the operator can tell which of the
// two was refused.
bool TFip_list::PairAddressAccepted(const std::string& address, const char* member) {
  const std::string partner = sj(u8"パートナ") + member;
  if (!CheckBox48->Checked()) return CheckInternetAddress(address, partner + sj(u8"のIPアドレス")) == 0;
  if (talk2e->CheckIpAddress(address) == 0) return true;
  // Logged here because CheckIpAddress is given the address alone and cannot name the partner; the
  // other check gets the label as an argument.
  AddBareLogLine(sj(u8"【注意】") + partner + sj(u8"のIPアドレスがおかしい。"));
  return false;
}

// "15," + B's address + ",," + the own address of the mode, straight to A.
void TFip_list::SendPairRequest(size_t pairIndex) {
  const PairPageRow& pair = kPairPageRows[pairIndex];
  // Written before the checks, so a refused request also leaves its title in the log, with the
  // reason below it.
  WriteRemoteOpLogHeader(sj(pair.Title), true, AnswerLegend());
  const std::string memberA = ResolvePairMember(*(this->*pair.MemberA)).Address;
  if (!PairAddressAccepted(memberA, "A")) return;
  // B is checked before anything is sent, since A would receive this address as the member to pair
  // with.
  const std::string memberB = ResolvePairMember(*(this->*pair.MemberB)).Address;
  if (!PairAddressAccepted(memberB, "B")) return;
  // On A's side, PairWithMember looks up field 1, B's address, among its members and answers to
  // field 3, this PC's own address. B gets nothing from this PC directly.
  SendToPeer(*IdUDPServer1, memberA, RemoteOpCommand(15, RemoteOpRoute::ByMode, memberB), pair.ErrorTag);
}

// The argument is the position in kPairPageRows, so the order of that table decides which pair a
// button serves.
void TFip_list::SendPairRequest1() { SendPairRequest(0); }
void TFip_list::SendPairRequest2() { SendPairRequest(1); }
void TFip_list::SendPairRequest3() { SendPairRequest(2); }
void TFip_list::SendPairRequest4() { SendPairRequest(3); }

void TFip_list::Button40Click(forms::Component*) { SendPairRequest1(); }
void TFip_list::Button62Click(forms::Component*) { SendPairRequest2(); }
void TFip_list::Button63Click(forms::Component*) { SendPairRequest3(); }
void TFip_list::Button64Click(forms::Component*) { SendPairRequest4(); }

// The radio groups follow the pairs' order, not their numbers: 1 and 2, 11 and 12, 7 and 8, 9 and
// 10.
void TFip_list::RadioGroup1Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup2Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup11Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup12Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup7Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup8Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup9Click(forms::Component*) { RefreshPairPage(); }
void TFip_list::RadioGroup10Click(forms::Component*) { RefreshPairPage(); }

// These are the address boxes of the page's rows. The name boxes have no change handler of their
// own.
void TFip_list::Edit62Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit63Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit64Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit65Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit66Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit67Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit68Change(forms::Component*) { RefreshPairPage(); }
void TFip_list::Edit69Change(forms::Component*) { RefreshPairPage(); }

// A bridge-list address copied into the page fires the page box's change
// handler, and so refreshes the labels; a name shows at the next refresh.
void TFip_list::MirrorBridgeAddress(size_t row) { PairRowAddresses[row]->SetText(BridgeRowAddresses[row]->Text()); }
void TFip_list::MirrorBridgeName(size_t row) { PairRowNames[row]->SetText(BridgeRowNames[row]->Text()); }

// These boxes belong to this window's bridge list; talk2e->Edit30 and talk2e->Edit35, read above,
// are other controls with the same names. Edit30 to Edit37 hold the addresses of rows 0 to 7,
// Edit38 to Edit45 the names.
void TFip_list::Edit30Change(forms::Component*) { MirrorBridgeAddress(0); }
void TFip_list::Edit31Change(forms::Component*) { MirrorBridgeAddress(1); }
void TFip_list::Edit32Change(forms::Component*) { MirrorBridgeAddress(2); }
void TFip_list::Edit33Change(forms::Component*) { MirrorBridgeAddress(3); }
void TFip_list::Edit34Change(forms::Component*) { MirrorBridgeAddress(4); }
void TFip_list::Edit35Change(forms::Component*) { MirrorBridgeAddress(5); }
void TFip_list::Edit36Change(forms::Component*) { MirrorBridgeAddress(6); }
void TFip_list::Edit37Change(forms::Component*) { MirrorBridgeAddress(7); }
void TFip_list::Edit38Change(forms::Component*) { MirrorBridgeName(0); }
void TFip_list::Edit39Change(forms::Component*) { MirrorBridgeName(1); }
void TFip_list::Edit40Change(forms::Component*) { MirrorBridgeName(2); }
void TFip_list::Edit41Change(forms::Component*) { MirrorBridgeName(3); }
void TFip_list::Edit42Change(forms::Component*) { MirrorBridgeName(4); }
void TFip_list::Edit43Change(forms::Component*) { MirrorBridgeName(5); }
void TFip_list::Edit44Change(forms::Component*) { MirrorBridgeName(6); }
void TFip_list::Edit45Change(forms::Component*) { MirrorBridgeName(7); }

// The main window's member table into the rows: all names, then all
// addresses; the bridge list stays as it is.
void TFip_list::Button74Click(forms::Component*) {
  // Names go in first because each changed address refreshes the labels, which should then find
  // the new names already in place.
  for (size_t row = 0; row < PairRowNames.size(); ++row) PairRowNames[row]->SetText(talk2e->Members[row].Name->Text());
  for (size_t row = 0; row < PairRowAddresses.size(); ++row)
    PairRowAddresses[row]->SetText(talk2e->Members[row].Address->Text());
  // Needed for the case where the names changed but the addresses did not: setting a name
  // refreshes nothing by itself.
  RefreshPairPage();
}
