/*
 * Answers the program's HTTP requests from state that a test sets and reads back. Answer chooses
 * between holding the request, the echo page, a 404, a fixed reply and RoomList, which changes the
 * room's members according to the CGI's name and returns the resulting list. Apart from the atomic
 * silent flag, that state is used under the lock.
 */
#include "tests/support/room_server.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace hanaso_test {

namespace {

std::string DecodeField(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '+') {
      out.push_back(' ');
    } else if (text[at] == '%' && at + 2 < text.size()) {
      // "a%2Cb+c" becomes "a,b c"; a percent sign with fewer than two characters after it is kept
      // as it is.
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16)));
      at += 2;
    } else {
      out.push_back(text[at]);
    }
  }
  return out;
}

constexpr const char* kErrorPage = "<HTML><BODY>error</BODY></HTML>";

net::HttpResponse Page(std::string body, int status = 200) {
  net::HttpResponse response;
  response.Status = status;
  response.Body = std::move(body);
  return response;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  // The <= lets an empty body, or the end after a trailing &, yield one field with empty name and
  // value.
  for (size_t start = 0; start <= body.size();) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view field(body.data() + start, end - start);
    const size_t equals = field.find('=');
    fields.emplace_back(DecodeField(field.substr(0, equals)),
                        equals == std::string_view::npos ? "" : DecodeField(field.substr(equals + 1)));
    start = end + 1;
  }
  return fields;
}

std::string RoomServer::Posted::Field(const std::string& name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  // Tells a field that was not sent from one sent empty; of duplicates, the first wins.
  return "<absent>";
}

RoomServer::RoomServer(uint16_t port) : http_(nullptr, "RoomServer") {
  http_.DefaultPort = port;
  http_.OnCommandGet = [this](const net::HttpRequest& request) { return Answer(request); };
  http_.SetActive(true);
}

RoomServer::~RoomServer() {
  // Cleared before the held requests resume, since Answer would hold them again while it is set.
  silent = false;
  http_.ResumeHeld();
  http_.SetActive(false);
}

net::HttpAnswer RoomServer::Answer(const net::HttpRequest& request) {
  if (silent) return std::nullopt;
  std::lock_guard<std::mutex> hold(lock);
  if (request.Method == "GET" && request.Path == "/remote_address.shtml")
    return Page(echoPage.value_or("<HTML><BODY>\n<B>" + request.PeerIP + "</B>\n</BODY></HTML>"), echoStatus);
  if (request.Method != "POST" || !request.Path.starts_with("/cgi-bin/")) return Page("", 404);
  Posted posted{request.Path, request.Body, DecodeForm(request.Body)};
  // Recorded before roomReply is looked at, so a fixed reply still leaves the post readable but
  // the rooms unchanged.
  posts.push_back(posted);
  if (roomReply) return Page(*roomReply);
  return Page(RoomList(posted, request.PeerIP));
}

std::string RoomServer::RoomList(const Posted& posted, const std::string& peer) {
  const auto room = rooms.find(posted.Field("circle"));
  if (room == rooms.end() || room->second.code != posted.Field("pass_wd")) return kErrorPage;
  auto& members = room->second.members;
  // Removal comes before joining: a listed name posted to 05.cgi with on_line=on loses its old
  // entry and is added at the end with its current address.
  if (posted.path.ends_with("cls04.cgi")) members.clear();
  if (posted.path.ends_with("07.cgi"))
    std::erase_if(members, [&](const auto& member) { return member.second == posted.Field("name02"); });
  if (posted.path.ends_with("05.cgi") || posted.path.ends_with("06.cgi"))
    std::erase_if(members, [&](const auto& member) { return member.first == posted.Field("name02"); });
  if (posted.Field("on_line") == "on") members.emplace_back(posted.Field("name02"), peer);
  // When the last member leaves, the reply is the error page, not an empty list.
  if (members.empty()) return kErrorPage;
  std::string list;
  for (const auto& [name, address] : members) list += name + "," + address + ",";
  return "<HTML><BODY>\r\n<HR>" + list + "<HR>\r\n</BODY></HTML>";
}

}  // namespace hanaso_test
