#pragma once
// What the internet window exchanges with the address-exchange server, as
// pure functions over bytes: the address check, the online list entries, the
// address-echo page, the room reply list and the room request's body; and the
// server's two addresses, read from a small settings file.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace address_exchange {

// A field longer than this is refused: the address check calls it malformed,
// the room reply list skips its pair.
inline constexpr size_t kMaxFieldBytes = 99;

enum AddressClass { kGoodAddress = 0, kMalformed = 1, kEmpty = 2, kPrivateRefused = 3, kClassD = 4 };
// The class of a dotted internet address; private addresses count only when
// refusePrivate is set.
AddressClass InternetAddressClass(std::string_view address, bool refusePrivate);

// An online list entry "name,address": 0 with both fields, 1 with a second
// comma, 2 without a comma. Bytes below 0x20 are dropped.
struct ListEntry {
  int Result = 2;
  std::string Name;
  std::string Address;
};
ListEntry SplitListEntry(std::string_view entry);

// No lead byte without its trail byte.
bool WholeCharacters(std::string_view text);

// The address in the address-echo page: from ten bytes after the start of
// "<BODY>" to five bytes before the start of "</BODY>"; nullopt (the reply
// value "error") when a mark is missing or the span would run backwards.
std::optional<std::string_view> ExtractBodyText(std::string_view page);

// The member list of a room reply: after the first "<HR>" up to the next one
// that starts at least eight bytes after it; nullopt (the reply value
// "error") without such a pair of rules.
std::optional<std::string_view> ExtractBetweenRules(std::string_view reply);

// The "name,address" items of a member list, every field closed by a comma;
// a tail without its comma is dropped. A pair with a field over
// kMaxFieldBytes or ending inside a character is skipped and counted.
struct ReplyPairs {
  std::vector<std::string> Items;
  int Skipped = 0;
};
ReplyPairs RoomReplyPairs(std::string_view span);

// The body of a room request: name=value fields joined by "&", each value
// with "&", "=", "+", "*#%<> []", control bytes and bytes from 0x7F up
// written as "%" and two upper-case hexadecimal digits.
using FormFields = std::vector<std::pair<std::string, std::string>>;
std::string EncodeFormValue(std::string_view value);
std::string EncodeRoomForm(const FormFields& fields);

// The rooms of both combo boxes, in their order: ten numbered rooms, their
// ten bridge-keeper rooms, then the management room.
inline constexpr size_t kRoomCount = 21;
inline constexpr size_t kFirstBridgeKeeperRoom = 10;
inline constexpr size_t kManagementRoom = 20;
const std::array<std::string, kRoomCount>& RoomNames();
bool IsBridgeKeeperRoom(const std::string& room);

// The notice of an exchange that failed: what was not obtained, then the
// three lines that ask the user to check the connection.
std::string UnreachableServerNotice(const char8_t* notObtained);

// The server's two addresses. The file (see README) holds "echo_page=" and
// "cgi_folder=" lines; a missing file, key or refused line leaves the local
// default, and every refused line is named in Problems.
inline constexpr const char* kServerSettingsFile = "address_server.txt";
inline constexpr size_t kMaxServerSettingsBytes = 4096;
inline constexpr size_t kMaxServerAddressBytes = 512;
struct ServerSettings {
  std::string EchoPage = "http://127.0.0.1/remote_address.shtml";
  std::string CgiFolder = "http://127.0.0.1/cgi-bin/";
  std::vector<std::string> Problems;
};
ServerSettings ParseServerSettings(std::string_view fileText);
// The file in the program folder (a CP932 path ending in "/").
ServerSettings ReadServerSettings(const std::string& programFolder);

}  // namespace address_exchange
