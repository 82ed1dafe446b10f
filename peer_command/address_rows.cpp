/*
 * Gives the internet window's two address lists the same row form as the main window's member
 * slots, so that one set of functions can search, fill and clear any of them. HeldRow is the
 * common search: AddRow uses it to refuse a duplicate, EmptyHeldRow to find the row to clear. The
 * rows point at the live controls and own nothing, so the window must outlive them.
 */
#include "peer_command/address_rows.h"

#include "internet/ip_list.h"

namespace {

MemberSlots RowsOf(const std::array<forms::CheckBox*, 8>& enables, const std::array<forms::Edit*, 8>& names,
                   const std::array<forms::Edit*, 8>& addresses) {
  MemberSlots rows;
  // The null bridge flag is why AddRow and EmptyRow test Bridge before using it.
  for (size_t row = 0; row < rows.size(); ++row) rows[row] = {enables[row], names[row], addresses[row], nullptr};
  return rows;
}

}  // namespace

MemberSlots BridgeRows(const TFip_list& window) {
  return RowsOf(window.BridgeRowEnables, window.BridgeRowNames, window.BridgeRowAddresses);
}

MemberSlots SearchRows(const TFip_list& window) {
  return RowsOf(window.SearchRowEnables, window.SearchRowNames, window.SearchRowAddresses);
}

int HeldRow(const MemberSlots& rows, const std::string& address) {
  for (size_t row = 0; row < rows.size(); ++row)
    if (rows[row].Enable->Checked() && rows[row].Address->Text() == address) return static_cast<int>(row);
  return -1;
}

RowAdd AddRow(const MemberSlots& rows, const std::string& name, const std::string& address, bool bridged) {
  if (HeldRow(rows, address) >= 0) return RowAdd::AlreadyHeld;
  for (const MemberSlot& row : rows) {
    if (row.Enable->Checked()) continue;
    row.Name->SetText(name);
    row.Address->SetText(address);
    // HeldRow counts ticked rows only, so the address is held from this tick on.
    row.Enable->SetChecked(true);
    if (bridged && row.Bridge) row.Bridge->SetChecked(true);
    return RowAdd::Added;
  }
  return RowAdd::NoRoom;
}

void EmptyRow(const MemberSlot& row) {
  row.Enable->SetChecked(false);
  row.Name->SetText("");
  row.Address->SetText("");
  if (row.Bridge) row.Bridge->SetChecked(false);
}

bool EmptyHeldRow(const MemberSlots& rows, const std::string& address) {
  const int held = HeldRow(rows, address);
  if (held < 0) return false;
  EmptyRow(rows[static_cast<size_t>(held)]);
  return true;
}
