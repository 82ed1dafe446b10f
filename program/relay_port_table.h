#pragma once
// What the relay companion's demultiplexer does with a packet, by the
// first channel's port.

// Fills the external tools window's rows once every window exists.
void FillRelayPortTable();
