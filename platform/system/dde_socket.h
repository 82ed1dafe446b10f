#pragma once
// The local sockets under the conversations: the folder they live in and the
// few calls made on them. Every socket here is non-blocking.
#include <string>

#include "platform/system/dde_frame.h"

namespace sys::dde {

// Creates the socket folder (mode 0700) when missing; false when it cannot,
// or when what is there is not a folder of this user.
bool EnsureSocketDirectory();

// A socket connected to path; -1 with errno set when nothing listens there.
int ConnectTo(const std::string& path);
// A listening socket on path, replacing a file no live server answers on;
// -1 when a live server holds it or the socket cannot be made.
int ListenAt(const std::string& path);

enum class Io { Progress, WouldBlock, Closed };
// Reads what one read gives into reader; Closed at end of stream or on error.
Io ReadInto(int fd, FrameReader& reader);
// Sends what the socket takes from the front of out, removing it.
Io WriteFrom(int fd, std::string& out);

}  // namespace sys::dde
