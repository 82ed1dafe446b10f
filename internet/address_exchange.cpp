/*
 * Checks, cuts up and encodes the byte strings exchanged with an address server, and reads that
 * server's two addresses from a settings file, without doing any network traffic itself. For a
 * room reply, ExtractBetweenRules cuts out the member list and RoomReplyPairs turns it into
 * "name,address" items, the form SplitListEntry takes apart. The extracted views point into the
 * caller's buffer, which must outlive them. The only lasting state is the room name table, built
 * once.
 */
#include "internet/address_exchange.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/dotted_address.h"
#include "base/notice_text.h"
#include "platform/text/cp932.h"

namespace address_exchange {

namespace {

constexpr std::string_view kBodyMark = "<BODY>";
constexpr std::string_view kBodyEndMark = "</BODY>";
constexpr size_t kBodyLead = 10;  // "<BODY>" and the four bytes after it
constexpr size_t kBodyTail = 5;
constexpr std::string_view kRule = "<HR>";
constexpr size_t kSecondRuleDistance = 8;

bool IsPrivate(int a, int b) { return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168); }

// Control bytes, DEL and the upper half; the form's separators; and what a
// server reads as markup or an escape.
bool Escaped(unsigned char byte) {
  constexpr std::string_view kEscapedMarks = "*#%<> []&=+";
  return byte < 33 || byte >= 0x7F || kEscapedMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool FieldAcceptable(std::string_view field) { return field.size() <= kMaxFieldBytes && WholeCharacters(field); }

bool ShowableAddressByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7F;
}

}  // namespace

AddressClass InternetAddressClass(std::string_view address, bool refusePrivate) {
  if (address.empty()) return kEmpty;
  if (address.size() > kMaxFieldBytes) return kMalformed;
  const DottedFields fields = SplitDotted(address);
  if (fields.Error != 0) return kMalformed;
  const auto [a, b, c, d] = fields.Value;
  if (a == 127 || a < 1 || a > 255 || b > 255 || c > 255 || d > 255) return kMalformed;
  if (a > 223) return kClassD;
  if (refusePrivate && IsPrivate(a, b)) return kPrivateRefused;
  return kGoodAddress;
}

ListEntry SplitListEntry(std::string_view entry) {
  ListEntry parsed;
  // The pointer marks which field is being filled and moves to Address at the first comma. "A,B"
  // gives result 0, while "A,B,C" gives 1 with both strings empty. Testing single bytes is enough,
  // because a comma cannot be the second byte of a CP932 character.
  std::string* field = &parsed.Name;
  for (const char c : entry) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // dropped as control bytes.
    if (static_cast<unsigned char>(c) < 0x20) continue;
    if (c == ',') {
      if (field == &parsed.Address) return {1, {}, {}};
      field = &parsed.Address;
      continue;
    }
    field->push_back(c);
  }
  if (field == &parsed.Name) return {2, {}, {}};
  parsed.Result = 0;
  return parsed;
}

bool WholeCharacters(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = text::CharLength(text, at);
    // A lead byte counted as a single byte has no trail byte. The walk must start at the
    // beginning, since a trail byte on its own can look like a lead byte.
    if (length == 1 && text::IsLeadByte(static_cast<unsigned char>(text[at]))) return false;
    at += length;
  }
  return true;
}

std::optional<std::string_view> ExtractBodyText(std::string_view page) {
  const size_t body = page.find(kBodyMark);
  if (body == std::string_view::npos) return std::nullopt;
  const size_t end = page.find(kBodyEndMark, body + 1);
  // Keeps the unsigned subtraction below from wrapping. With the marks at 0 and 24 the result is
  // the nine bytes from 10 to 18; with the end mark at 15 it is an empty view, not nullopt.
  if (end == std::string_view::npos || end < body + kBodyLead + kBodyTail) return std::nullopt;
  return page.substr(body + kBodyLead, end - kBodyTail - (body + kBodyLead));
}

std::optional<std::string_view> ExtractBetweenRules(std::string_view reply) {
  const size_t first = reply.find(kRule);
  if (first == std::string_view::npos || first + kSecondRuleDistance > reply.size()) return std::nullopt;
  // "<HR>a,b,<HR>" just qualifies: the second rule starts at 8 and the result is "a,b,". A rule
  // that starts closer is passed over.
  const size_t second = reply.find(kRule, first + kSecondRuleDistance);
  if (second == std::string_view::npos) return std::nullopt;
  return reply.substr(first + kRule.size(), second - first - kRule.size());
}

ReplyPairs RoomReplyPairs(std::string_view span) {
  ReplyPairs pairs;
  std::optional<std::string_view> name;
  for (size_t start = 0, comma; (comma = span.find(',', start)) != std::string_view::npos; start = comma + 1) {
    const std::string_view field = span.substr(start, comma - start);
    if (!name) {
      name = field;
      continue;
    }
    // Empty fields are acceptable, so the span ",," yields the item ",".
    if (FieldAcceptable(*name) && FieldAcceptable(field))
      pairs.Items.push_back(std::string(*name) + "," + std::string(field));
    else
      ++pairs.Skipped;
    // Cleared for skipped pairs too; otherwise the next name would be taken for an address.
    name.reset();
  }
  return pairs;
}

std::string EncodeFormValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (!Escaped(byte)) {
      encoded.push_back(c);
      continue;
    }
    // The byte 0x82 becomes "%82" and a space becomes "%20".
    encoded.push_back('%');
    encoded.push_back(kHex[byte >> 4]);
    encoded.push_back(kHex[byte & 0x0F]);
  }
  return encoded;
}

std::string EncodeRoomForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body.push_back('&');
    // Only the value is encoded, so callers must pass names without separators.
    body += name + "=" + EncodeFormValue(value);
  }
  return body;
}

const std::array<std::string, kRoomCount>& RoomNames() {
  static const std::array<std::string, kRoomCount> names = [] {
    const char8_t* const numbers[10] = {u8"１", u8"２", u8"３", u8"４", u8"５", u8"６", u8"７", u8"８", u8"９", u8"10"};
    std::array<std::string, kRoomCount> rooms;
    for (size_t k = 0; k < 10; ++k) {
      rooms[k] = sj(numbers[k]) + sj(u8"号室");
      // Index k and index 10 + k belong together: the third room is at 2 and its bridge-keeper
      // room at 12.
      rooms[kFirstBridgeKeeperRoom + k] = rooms[k] + sj(u8"ブリッジ係");
    }
    rooms[kManagementRoom] = sj(u8"管理");
    return rooms;
  }();
  return names;
}

bool IsBridgeKeeperRoom(const std::string& room) {
  const auto& rooms = RoomNames();
  // Searches only indexes 10 to 19 by exact text, so numbered rooms and the management room give
  // false.
  return std::find(rooms.begin() + kFirstBridgeKeeperRoom, rooms.begin() + kManagementRoom, room) !=
         rooms.begin() + kManagementRoom;
}

std::string UnreachableServerNotice(const char8_t* notObtained) {
  return NoticeText({notObtained, u8"この機能は、インターネットに接続している必要があります。",
                     u8"インターネット・エクスプローラーなどでＨａｎａｓｏのホームページが",
                     u8"表示されるか確認してください。"});
}

ServerSettings ParseServerSettings(std::string_view fileText) {
  ServerSettings settings;
  if (fileText.size() > kMaxServerSettingsBytes) {
    settings.Problems.push_back("file over " + std::to_string(kMaxServerSettingsBytes) + " bytes");
    return settings;
  }
  size_t number = 0;
  for (size_t start = 0; start < fileText.size();) {
    // A last line without a newline ends at the end of the text; start then passes the size and
    // the loop stops.
    size_t end = std::min(fileText.find('\n', start), fileText.size());
    std::string_view line = fileText.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines are counted too, so a reported number matches the line in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    // Without "=", the whole line is the key and the value is empty, so the line is refused.
    // Nothing is trimmed: "echo_page =" does not match. If a key appears twice, the last accepted
    // line wins.
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
    std::string* target = key == "echo_page" ? &settings.EchoPage : key == "cgi_folder" ? &settings.CgiFolder : nullptr;
    const bool httpAddress = value.starts_with("http://") || value.starts_with("https://");
    if (!target || !httpAddress || value.size() > kMaxServerAddressBytes ||
        !std::all_of(value.begin(), value.end(), ShowableAddressByte)) {
      settings.Problems.push_back("line " + std::to_string(number));
      continue;
    }
    *target = std::string(value);
  }
  return settings;
}

ServerSettings ReadServerSettings(const std::string& programFolder) {
  const std::filesystem::path path(text::ToUtf8(programFolder + kServerSettingsFile));
  std::error_code error;
  // A missing file is normal and gives the defaults without a problem entry.
  if (!std::filesystem::exists(path, error)) return {};
  const bool regular = std::filesystem::is_regular_file(path, error);
  const uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
  if (!regular || error || size > kMaxServerSettingsBytes) {
    ServerSettings refused;
    refused.Problems.push_back(regular ? "file over " + std::to_string(kMaxServerSettingsBytes) + " bytes"
                                       : "not a readable file");
    return refused;
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Cuts the buffer to what was really read; leftover zero bytes would otherwise be parsed as
  // text.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return ParseServerSettings(bytes);
}

}  // namespace address_exchange
