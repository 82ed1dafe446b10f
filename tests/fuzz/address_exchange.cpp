// What the internet window reads from the address-exchange server, against
// its own promises: the echo page's address and the room list are pieces of
// the reply framed by their marks; every online item is one name and one
// address of whole characters within the field limit; a list entry's fields
// hold no comma and no control byte; the address check agrees with itself
// with and without the private refusal; a form value is escaped into safe
// bytes that decode back to it; the server settings keep only http addresses.
//
// Input: the reply as the server sent it.
#include <cstdlib>
#include <string>
#include <string_view>

#include "internet/address_exchange.h"

namespace {

namespace ax = address_exchange;
using std::string_view;

void Expect(bool holds) {
  if (!holds) std::abort();
}

bool Inside(string_view part, string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

size_t OffsetIn(string_view part, string_view whole) { return static_cast<size_t>(part.data() - whole.data()); }

void CheckEchoPage(string_view page) {
  const auto address = ax::ExtractBodyText(page);
  if (!address) return;
  Expect(Inside(*address, page));
  const size_t start = OffsetIn(*address, page);
  const size_t end = start + address->size();
  Expect(start >= 10 && page.substr(start - 10, 6) == "<BODY>");
  Expect(page.substr(end + 5, 7) == "</BODY>");
}

void CheckRoomList(string_view reply) {
  const auto span = ax::ExtractBetweenRules(reply);
  if (span) {
    Expect(Inside(*span, reply));
    const size_t start = OffsetIn(*span, reply);
    Expect(start >= 4 && reply.substr(start - 4, 4) == "<HR>");
    Expect(span->size() >= 4 && reply.substr(start + span->size(), 4) == "<HR>");
  }
  const string_view list = span ? *span : reply;
  const ax::ReplyPairs pairs = ax::RoomReplyPairs(list);
  size_t commas = 0;
  for (const char c : list) commas += c == ',';
  Expect(2 * (pairs.Items.size() + static_cast<size_t>(pairs.Skipped)) <= commas);
  for (const std::string& item : pairs.Items) {
    const size_t comma = item.find(',');
    Expect(comma != std::string::npos && item.find(',', comma + 1) == std::string::npos);
    const string_view name = string_view(item).substr(0, comma), address = string_view(item).substr(comma + 1);
    Expect(name.size() <= ax::kMaxFieldBytes && address.size() <= ax::kMaxFieldBytes);
    Expect(ax::WholeCharacters(name) && ax::WholeCharacters(address));
    Expect(list.find(item + ",") != string_view::npos);
  }
}

void CheckListEntry(string_view entry) {
  const ax::ListEntry parsed = ax::SplitListEntry(entry);
  Expect(parsed.Result >= 0 && parsed.Result <= 2);
  if (parsed.Result != 0) return Expect(parsed.Name.empty() && parsed.Address.empty());
  for (const std::string* field : {&parsed.Name, &parsed.Address})
    for (const char c : *field) Expect(c != ',' && static_cast<unsigned char>(c) >= 0x20);
  Expect(parsed.Name.size() + parsed.Address.size() < entry.size());
}

void CheckAddress(string_view address) {
  const ax::AddressClass refusing = ax::InternetAddressClass(address, true);
  const ax::AddressClass allowing = ax::InternetAddressClass(address, false);
  Expect(allowing != ax::kPrivateRefused);
  Expect(refusing == allowing || (refusing == ax::kPrivateRefused && allowing == ax::kGoodAddress));
  if (allowing == ax::kGoodAddress || allowing == ax::kClassD) {
    size_t dots = 0;
    for (const char c : address) {
      Expect(c == '.' || (c >= '0' && c <= '9'));
      dots += c == '.';
    }
    Expect(dots == 3 && address.size() <= ax::kMaxFieldBytes);
  }
}

int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

void CheckFormValue(string_view value) {
  const std::string encoded = ax::EncodeFormValue(value);
  std::string decoded;
  for (size_t at = 0; at < encoded.size(); ++at) {
    const auto byte = static_cast<unsigned char>(encoded[at]);
    Expect(byte > 0x20 && byte < 0x7F && string_view("&=+*#<> []").find(encoded[at]) == string_view::npos);
    if (encoded[at] != '%') {
      decoded.push_back(encoded[at]);
      continue;
    }
    Expect(at + 2 < encoded.size());
    decoded.push_back(static_cast<char>(HexValue(encoded[at + 1]) * 16 + HexValue(encoded[at + 2])));
    at += 2;
  }
  Expect(decoded == value);
}

void CheckServerSettings(string_view file) {
  const ax::ServerSettings settings = ax::ParseServerSettings(file);
  for (const std::string* address : {&settings.EchoPage, &settings.CgiFolder}) {
    Expect(address->starts_with("http://") || address->starts_with("https://"));
    Expect(address->size() <= ax::kMaxServerAddressBytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const string_view input(reinterpret_cast<const char*>(data), size);
  CheckEchoPage(input);
  CheckRoomList(input);
  CheckListEntry(input);
  CheckAddress(input);
  CheckFormValue(input);
  CheckServerSettings(input);
  return 0;
}
