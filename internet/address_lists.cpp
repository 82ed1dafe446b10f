// The internet window's address lists: the check of internet addresses, the
// search and bridge lists with their rows and buttons, the online lists'
// entries, the remote-operation target and leaving the members.
#include <array>
#include <string>

#include "internet/address_exchange.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace ax = address_exchange;

// One of the two lists the online entries go into.
struct TFip_list::AddressList {
  // The three arrays are references to the window's own controls, so a write through the list
  // changes the form. One index names the same row in all three.
  std::array<forms::CheckBox*, 8>& enables;
  std::array<forms::Edit*, 8>& names;
  std::array<forms::Edit*, 8>& addresses;
  // Yields 0 when a ticked row of this list already holds the address and 1 when none does. It is
  // a member pointer, so it has to be called on the window.
  int (TFip_list::*notIn)(const std::string&) const;
  const char8_t* rowLabel;
  const char8_t* alreadyThere;
  const char8_t* full;
};

namespace {

const std::string& ListLabel() { return sj(u8"ＩＰアドレス・リスト"); }

void PostNotice(const char8_t* notice) { talk2e->PostMessageLog(sj(notice)); }

// The label goes in front of each sentence so that the notice names the field at fault. A good
// address gives an empty string.
std::string AddressNotice(ax::AddressClass result, const std::string& label) {
  switch (result) {
    case ax::kEmpty:
      return label + sj(u8"が空白です。");
    case ax::kMalformed:
      return label + sj(u8"が正しくありません。");
    case ax::kClassD:
      return label + sj(u8"に\nクラスＤのＩＰアドレス（２２４．０．１．６など）が\n入力されています。");
    case ax::kPrivateRefused:
      return label + sj(u8"に\nローカルＩＰアドレス（１９２．１６８．１．１など）が\n入力されています。");
    case ax::kGoodAddress:
      break;
  }
  return {};
}

// A box that is not in the array gives the array size, 8, which is no valid row. Callers must test
// for it before indexing.
size_t RowOf(const std::array<forms::CheckBox*, 8>& boxes, const forms::Component* box) {
  for (size_t row = 0; row < boxes.size(); ++row)
    if (boxes[row] == box) return row;
  return boxes.size();
}

}  // namespace

// Returns the class as a number, which callers compare with 0 for a good address. The label "null"
// is a marker for a silent check: the result comes back, but no notice is posted.
int TFip_list::CheckInternetAddress(const std::string& address, const std::string& label) {
  const ax::AddressClass result = ax::InternetAddressClass(address, CheckBox7->Checked());
  if (result != ax::kGoodAddress && label != "null") talk2e->PostMessageLog(AddressNotice(result, label));
  return result;
}

// Compares the exact text and looks at ticked rows only, so an address standing in an unticked row
// still counts as absent and gives 1. The bridge servers' filter asks this too, for the sender of
// each datagram while CheckBox43 is ticked.
int TFip_list::NotInBridgeList(const std::string& address) const {
  for (size_t row = 0; row < BridgeRowEnables.size(); ++row)
    if (BridgeRowEnables[row]->Checked() && BridgeRowAddresses[row]->Text() == address) return 0;
  return 1;
}

// On 0 the two parts are left in ParsedName and ParsedAddress. On failure a notice is posted and
// both keep what an earlier entry left there, so callers must stop on any other result.
int TFip_list::ParseListEntry(const std::string& entry) {
  ax::ListEntry parsed = ax::SplitListEntry(entry);
  if (parsed.Result == 1) PostNotice(u8"カンマの数が多すぎる。");
  if (parsed.Result == 2) PostNotice(u8"カンマの数が少なすぎる。");
  if (parsed.Result != 0) return parsed.Result;
  ParsedName = std::move(parsed.Name);
  ParsedAddress = std::move(parsed.Address);
  return 0;
}

// Rows count from 0 but are shown from 1: row 2 reads "３番目". The row must be below 8, as the table
// is indexed without a check.
std::string TFip_list::ListRowLabel(size_t row) {
  static const char8_t* const kRowNumbers[8] = {u8"１", u8"２", u8"３", u8"４", u8"５", u8"６", u8"７", u8"８"};
  return sj(u8"探索するＩＰアドレスの") + sj(kRowNumbers[row]) + sj(u8"番目");
}

void TFip_list::ProbeSearchList() {
  for (size_t row = 0; row < SearchRowEnables.size(); ++row) {
    if (!SearchRowEnables[row]->Checked()) continue;
    const std::string& address = SearchRowAddresses[row]->Text();
    // A bad address gets its own notice, naming the row, and the loop goes on, so one wrong row
    // does not keep the later ones from being searched.
    if (CheckInternetAddress(address, ListRowLabel(row)) == 0) talk2e->SearchMemberAt(address);
  }
}

int TFip_list::LeaveMembers() {
  talk2e->CheckBox7->SetChecked(false);
  talk2e->ReleasePartner();
  talk2e->PartnerSlot = 0;
  talk2e->ShowPlainCaptions();
  talk2e->PartnerLinkFlag = false;
  // The leave notice goes out while the member slots are still filled; they are cleared as the
  // last step.
  talk2e->SendLeaveNotice();
  talk2e->ClearMemberSlots();
  return 0;
}

// The values are matched to the fields of AddressList by position, so their order must follow the
// struct. The list is built anew for each call and holds only references and constant texts.
TFip_list::AddressList TFip_list::SearchList() {
  return {SearchRowEnables,
          SearchRowNames,
          SearchRowAddresses,
          &TFip_list::NotInSearchList,
          u8"探索するＩＰアドレス",
          u8"指定したアドレスは、既に「探索するＩＰアドレス」にセットされています。",
          u8"「探索するＩＰアドレスに空きがありません"};
}

// Differs from SearchList only in its rows, duplicate check and texts, which lets
// PutSelectedEntry, ClearList and TickRow serve both lists.
TFip_list::AddressList TFip_list::BridgeList() {
  return {BridgeRowEnables,
          BridgeRowNames,
          BridgeRowAddresses,
          &TFip_list::NotInBridgeList,
          u8"ブリッジするＩＰアドレス",
          u8"指定したアドレスは、既に「ブリッジ先のＩＰアドレス」にセットされています。",
          u8"「ブリッジするＩＰアドレスに空きがありません"};
}

// The selected online entry into the first unticked row, which its tick checks.
void TFip_list::PutSelectedEntry(const AddressList& list) {
  // A negative index means that nothing is selected; it must be caught before it is used to index
  // the items.
  if (ListBox1->ItemIndex() < 0) return PostNotice(u8"ＩＰリストを選択してください。");
  if (ParseListEntry(ListBox1->Items()[ListBox1->ItemIndex()]) != 0) return;
  if (CheckInternetAddress(ParsedAddress, ListLabel()) != 0) return;
  // Only ticked rows count as duplicates. If unticked row 0 holds the same address, the entry
  // passes here and is simply written over row 0 below.
  if ((this->*list.notIn)(ParsedAddress) == 0) return PostNotice(list.alreadyThere);
  for (size_t row = 0; row < list.enables.size(); ++row) {
    if (list.enables[row]->Checked()) continue;
    // An unticked row is free even if it holds text, which is overwritten. Both texts must be set
    // before the tick, because TickRow checks the address standing in the row at that moment.
    list.names[row]->SetText(ParsedName);
    list.addresses[row]->SetText(ParsedAddress);
    list.enables[row]->SetChecked(true);
    return;
  }
  PostNotice(list.full);
}

void TFip_list::ClearList(const AddressList& list) {
  // All boxes are unticked before any text is emptied, so no row is ever ticked with a blank
  // address.
  for (forms::CheckBox* box : list.enables) box->SetChecked(false);
  for (size_t row = 0; row < list.enables.size(); ++row) {
    list.names[row]->SetText("");
    list.addresses[row]->SetText("");
  }
}

void TFip_list::TickRow(const AddressList& list, forms::Component* sender) {
  const size_t row = RowOf(list.enables, sender);
  // Unticking needs no check. This also ends the second call that follows when a refusal below
  // unticks the box.
  if (row == list.enables.size() || !list.enables[row]->Checked()) return;
  if (CheckInternetAddress(list.addresses[row]->Text(), sj(list.rowLabel)) != 0) list.enables[row]->SetChecked(false);
}

// One handler serves all eight boxes of a list; the sender tells TickRow which row was clicked.
void TFip_list::SearchRowClick(forms::Component* Sender) { TickRow(SearchList(), Sender); }
void TFip_list::BridgeRowClick(forms::Component* Sender) { TickRow(BridgeList(), Sender); }
void TFip_list::Button13Click(forms::Component*) { PutSelectedEntry(SearchList()); }
void TFip_list::Button23Click(forms::Component*) { PutSelectedEntry(BridgeList()); }
void TFip_list::Button16Click(forms::Component*) { ClearList(SearchList()); }
void TFip_list::Button24Click(forms::Component*) { ClearList(BridgeList()); }

// The selected entry of an online list as the remote-operation target.
bool TFip_list::SelectedEntryToTarget(const forms::ListBox& source) {
  // Each refusal returns before the target edits are written, so a failed selection leaves the
  // earlier target in place.
  if (source.ItemIndex() < 0) {
    PostNotice(u8"ＩＰリストを選択してください。");
    return false;
  }
  if (ParseListEntry(source.Items()[source.ItemIndex()]) != 0) return false;
  if (CheckInternetAddress(ParsedAddress, ListLabel()) != 0) return false;
  Edit52->SetText(ParsedName);
  Edit53->SetText(ParsedAddress);
  return true;
}

void TFip_list::Button9Click(forms::Component*) {
  // CheckBox48 picks the source of the target: the online list when unticked, the bridge list's
  // rows when ticked.
  if (!CheckBox48->Checked()) {
    SelectedEntryToTarget(*ListBox1);
    return;
  }
  // The first chosen row is taken and its texts are copied as they stand. With no row chosen the
  // target stays as it was.
  for (size_t row = 0; row < BridgeRowChoices.size(); ++row) {
    if (!BridgeRowChoices[row]->Checked()) continue;
    Edit52->SetText(BridgeRowNames[row]->Text());
    Edit53->SetText(BridgeRowAddresses[row]->Text());
    return;
  }
}

void TFip_list::Button77Click(forms::Component*) {
  PageControl1->SetActivePage(TabSheet1);
  // The result is ignored: the page stays switched even if the entry is refused.
  SelectedEntryToTarget(*ListBox2);
}

void TFip_list::Edit1Change(forms::Component*) {
  // A new own address ends internet use under the old one. Unticking CheckBox40 runs the bridge's
  // off steps, except while CheckBox89 is ticked, when the bridge keeps running and only a notice
  // is posted.
  CheckBox6->SetChecked(false);
  if (CheckBox89->Checked())
    PostNotice(u8"「自分のグローバルＩＰ」が書き換えられたが逆C方式ブリッジなので「ブリッジする」チェックを外さない。");
  else
    CheckBox40->SetChecked(false);
}

namespace {

// The management code brings up the management group and the bridge
// monitor's groups, which nothing else shows.
void ShowManagementGroupsOn(const forms::Edit& accessCode, const TFip_list& window) {
  // Runs on each change of the edit and needs an exact match. Changing the text afterwards does
  // not hide the groups again.
  if (accessCode.Text() != sj(u8"雪月虎")) return;
  for (forms::GroupBox* group : {window.GroupBox53, window.BridgeMonitorSenderGroup, window.BridgeMonitorReceiverGroup})
    group->Show();
}

}  // namespace

void TFip_list::Edit29Change(forms::Component*) { ShowManagementGroupsOn(*Edit29, *this); }
void TFip_list::Edit73Change(forms::Component*) { ShowManagementGroupsOn(*Edit73, *this); }
