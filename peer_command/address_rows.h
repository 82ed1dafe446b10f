#pragma once
// The three address lists that the settings report walks and the list edits
// change: the main window's member slots and the internet window's bridge and
// search lists, each seen as eight rows (enable box, name, address and, for
// the member slots only, the bridge flag), row 1 first. Every write goes
// through the controls, so their own checks run.
#include <string>

#include "base/member_slots.h"

class TFip_list;

MemberSlots BridgeRows(const TFip_list& window);
MemberSlots SearchRows(const TFip_list& window);

// The first ticked row whose address text equals address exactly; -1 for none.
int HeldRow(const MemberSlots& rows, const std::string& address);

enum class RowAdd { AlreadyHeld, Added, NoRoom };
// Unless a row holds address: name, then address into the first unticked
// row, then its tick and, when bridged, its bridge flag.
RowAdd AddRow(const MemberSlots& rows, const std::string& name, const std::string& address, bool bridged);

// Unticks row, empties its name and address and unticks its bridge flag.
void EmptyRow(const MemberSlot& row);
// Empties the first row holding address; false when none holds it.
bool EmptyHeldRow(const MemberSlots& rows, const std::string& address);
