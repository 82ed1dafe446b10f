// Form description of the partner-operation page "ﾊﾟｰﾄﾅ操作": the eight rows
// at the left, the four pairs beside them.
#include <string>

#include "peer_command/pair_page_rows.h"
#include "platform/forms/designer.h"
#include "platform/text/cp932.h"

namespace {

using Handler = void (TFip_list::*)(forms::Component*);

constexpr const char8_t* kRowNumbers[8] = {u8"1", u8"2", u8"3", u8"4", u8"5", u8"6", u8"7", u8"8"};
// A member is one of the rows or this PC.
constexpr const char8_t* kMemberItems[9] = {u8"1", u8"2", u8"3", u8"4", u8"5", u8"6", u8"7", u8"8", u8"自"};
// Nine items in three columns make a square of three by three.
constexpr int kMemberColumns = 3;
// The name and address boxes take 76 + 104 = 180 of the 214, which leaves 34 for the row number
// and the gaps.
constexpr int kRowsWidth = 214, kNameWidth = 76, kAddressWidth = 104;

}  // namespace

// Builds the page in an order that matters: the rows at the left, then the pairs in the space that
// remains, and the bridge list's handlers last. The bridge list's boxes must already exist when
// this is called.
void TFip_list::CreatePairPageControls() {
  CreatePairRows();
  forms::Panel* pairs = forms::Place(Make<forms::Panel>("Panel_pairs"), TabSheet5);
  pairs->SetAlign(forms::Align::Client);
  for (size_t pair = 0; pair < kPairPageRows.size(); ++pair) CreatePairGroup(pair, pairs);
  // Position in the array is the row, so each handler must stand at the index it passes to
  // MirrorBridgeAddress: Edit33Change at 3, for instance. The same holds for the names below.
  const Handler addressMirrors[8] = {&TFip_list::Edit30Change, &TFip_list::Edit31Change, &TFip_list::Edit32Change,
                                     &TFip_list::Edit33Change, &TFip_list::Edit34Change, &TFip_list::Edit35Change,
                                     &TFip_list::Edit36Change, &TFip_list::Edit37Change};
  const Handler nameMirrors[8] = {&TFip_list::Edit38Change, &TFip_list::Edit39Change, &TFip_list::Edit40Change,
                                  &TFip_list::Edit41Change, &TFip_list::Edit42Change, &TFip_list::Edit43Change,
                                  &TFip_list::Edit44Change, &TFip_list::Edit45Change};
  // Attached after CreatePairRows, because a mirror handler writes into the page's row boxes and
  // needs them to be there. The handler arrays have eight places, so the bridge list may not have
  // more rows than that.
  for (size_t row = 0; row < BridgeRowAddresses.size(); ++row) {
    BridgeRowAddresses[row]->OnChange = forms::Handler(this, addressMirrors[row]);
    BridgeRowNames[row]->OnChange = forms::Handler(this, nameMirrors[row]);
  }
}

// Each row: its number, the name and the address; the button that fills
// them from the main window's member table below.
void TFip_list::CreatePairRows() {
  forms::Panel* rows = forms::Place(Make<forms::Panel>("Panel_pair_rows"), TabSheet5);
  rows->SetAlign(forms::Align::Left);
  rows->SetWidth(kRowsWidth);
  // Addresses of the window's own fields, so that the loop can fill each named field and its place
  // in the row array together.
  forms::Edit** const names[8] = {&Edit54, &Edit55, &Edit56, &Edit57, &Edit58, &Edit59, &Edit60, &Edit61};
  // The address boxes are numbered downwards: row 0 is Edit69 and row 7 is Edit62. The handlers
  // below and the 69 - row in the loop must keep the same direction.
  forms::Edit** const addresses[8] = {&Edit69, &Edit68, &Edit67, &Edit66, &Edit65, &Edit64, &Edit63, &Edit62};
  const Handler addressChanges[8] = {&TFip_list::Edit69Change, &TFip_list::Edit68Change, &TFip_list::Edit67Change,
                                     &TFip_list::Edit66Change, &TFip_list::Edit65Change, &TFip_list::Edit64Change,
                                     &TFip_list::Edit63Change, &TFip_list::Edit62Change};
  for (size_t row = 0; row < PairRowNames.size(); ++row) {
    forms::Place(Make<forms::Label>("Label_pair_row" + std::to_string(row + 1)), rows, kRowNumbers[row]);
    *names[row] = forms::Field(*this, ("Edit" + std::to_string(54 + row)).c_str(), rows, u8"");
    *addresses[row] = forms::Field(*this, ("Edit" + std::to_string(69 - row)).c_str(), rows, u8"");
    (*names[row])->SetWidth(kNameWidth);
    (*addresses[row])->SetWidth(kAddressWidth);
    (*addresses[row])->OnChange = forms::Handler(this, addressChanges[row]);
    // The arrays point to the same controls as the named fields; the rest of the page reaches the
    // rows by index through them.
    PairRowNames[row] = *names[row];
    PairRowAddresses[row] = *addresses[row];
  }
  Button74 = forms::Place(Make<forms::Button>("Button74"), rows, u8"IPを更新し連絡窓にセット");
  Button74->OnClick = forms::Handler(this, &TFip_list::Button74Click);
}

// A pair's box: member A on "1", member B on "2", and its "なってよ".
void TFip_list::CreatePairGroup(size_t index, forms::Control* parent) {
  // Everything that differs between the pairs comes from this row; the member pointers in it say
  // which fields of the window receive the new controls.
  const PairPageRow& pair = kPairPageRows[index];
  forms::GroupBox* group = forms::Group(*this, pair.GroupName, parent, pair.GroupCaption);
  this->*pair.Group = group;
  auto member = [&](const char* name, const char8_t* caption, int item, Handler click) {
    auto* choice = forms::Place(Make<forms::RadioGroup>(name), group, caption);
    // The order of the items is what ResolvePairMember relies on: the first eight are row indexes,
    // the last is this PC.
    for (const char8_t* text : kMemberItems) choice->Items().Add(sj(text));
    choice->SetColumns(kMemberColumns);
    choice->SetItemIndex(item);
    // Attached after the items and the first choice are set, so filling the group cannot call
    // RefreshPairPage while the groups of later pairs are still missing.
    choice->OnClick = forms::Handler(this, click);
    return choice;
  };
  // The default items 0 and 1 are rows 1 and 2, the same for each of the four pairs until the
  // operator chooses others.
  this->*pair.MemberA = member(pair.MemberAName, u8"A", 0, pair.MemberAClick);
  this->*pair.MemberB = member(pair.MemberBName, u8"B", 1, pair.MemberBClick);
  this->*pair.Button = forms::Place(Make<forms::Button>(pair.ButtonName), group, u8"なってよ");
  (this->*pair.Button)->OnClick = forms::Handler(this, pair.ButtonClick);
}
