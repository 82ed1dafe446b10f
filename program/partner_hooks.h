#pragma once
// The routines the partner program and the TCP relay program drive, handed
// to the external tools window once every window exists; then its
// conversation opens under the program's own name.
void ConnectLinkedPrograms();
