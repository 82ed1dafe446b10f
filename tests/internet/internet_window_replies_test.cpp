// What the internet window reads from and writes to the address-exchange
// server, byte for byte: the echo page, the room reply list, the request
// body and the server settings file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "internet/address_exchange.h"
#include "tests/support/app_fixture.h"

namespace {

namespace ax = address_exchange;
using hanaso_test::Sj;

// An expected nullopt means that no span was found, which differs from an empty string, a span
// found with nothing in it.
struct SpanCase {
  const char* name;
  std::string input;
  std::optional<std::string> expected;
};

// From the end of the first opening mark 4 bytes are skipped, the length of a line break and <B>,
// and 5 are dropped before the closing mark, the length of </B> and a line break. Nine bytes
// between the marks therefore give an empty text, while eight make the two frames overlap and give
// nothing.
TEST(InternetWindowRepliesTest, TheEchoPageGivesTheTextBetweenTheMarksLessFourAndFiveBytes) {
  const std::vector<SpanCase> cases = {
      {"framed", "<HTML><BODY>\n<B>203.0.113.45</B>\n</BODY></HTML>", "203.0.113.45"},
      {"first body mark counts", "x<BODY>\n<B>1.2.3.4</B>\n</BODY><BODY>zzzz</BODY>", "1.2.3.4"},
      {"empty between the frames", "<BODY>123456789</BODY>", ""},
      {"frames overlap", "<BODY>12345678</BODY>", std::nullopt},
      {"no closing mark", "<BODY>\n<B>203.0.113.45</B>\n", std::nullopt},
      {"lower case marks", "<body>\n<B>1.2.3.4</B>\n</body>", std::nullopt},
      {"no body", "203.0.113.45", std::nullopt},
      {"closing mark before the body", "</BODY><BODY>\n<B>1.2.3.4</B>\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = ax::ExtractBodyText(c.input);
    // Stops the test when only one side has a value, so the comparison below never dereferences an
    // empty optional.
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (found) {
      EXPECT_EQ(std::string(*found), *c.expected);
    }
  }
}

// The second rule must start at least 8 bytes after the first: the 4 bytes of <HR> and 4 more. A
// line break between them puts it at 6, too near, while abcd puts it at 8. In the stepped-over
// case the rule at 6 is ignored and the one at 12 ends the span, so the ignored rule stays in the
// text.
TEST(InternetWindowRepliesTest, TheRoomListLiesBetweenTwoRulesEightBytesApart) {
  const std::vector<SpanCase> cases = {
      {"two pairs", "<HTML><HR>a,1.2.3.4,b,5.6.7.8,<HR></HTML>", "a,1.2.3.4,b,5.6.7.8,"},
      {"one rule", "<HR>a,1.2.3.4,", std::nullopt},
      {"no rule", "error", std::nullopt},
      {"rules side by side", "<HR><HR>", std::nullopt},
      {"rules split by a line break", "<HR>\r\n<HR>", std::nullopt},
      {"rules split by four bytes", "<HR>abcd<HR>", "abcd"},
      {"a rule too near is stepped over", "<HR>ab<HR>cd<HR>", "ab<HR>cd"},
      {"lower case rules", "<hr>a,1.2.3.4,<hr>", std::nullopt},
      {"rule at the very end", "abc<HR>", std::nullopt},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = ax::ExtractBetweenRules(c.input);
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (found) {
      EXPECT_EQ(std::string(*found), *c.expected);
    }
  }
}

struct PairsCase {
  const char* name;
  std::string span;
  std::vector<std::string> items;
  int skipped;
};

// A pair counts only when name and address are each followed by a comma; an unfinished tail is
// dropped without adding to Skipped. A finished pair with a bad field adds one to Skipped, and
// reading goes on with the next pair. An address may have 99 bytes but not 100, and empty fields
// are accepted.
TEST(InternetWindowRepliesTest, TheRoomListGivesOnlyWholePairsOfAcceptableFields) {
  const std::string yamada = Sj(u8"山田");
  const std::string longAddress(100, '1');
  const std::string longestAddress(99, '1');
  const std::string cutName = yamada + "\x93";  // a lead byte without its trail
  const std::vector<PairsCase> cases = {
      {"two pairs", yamada + ",203.0.113.7," + Sj(u8"佐藤") + ",198.51.100.9,",
       {yamada + ",203.0.113.7", Sj(u8"佐藤") + ",198.51.100.9"}, 0},
      {"tail without its comma", "a,1.2.3.4,b,5.6.7.8", {"a,1.2.3.4"}, 0},
      {"name without address", "a,", {}, 0},
      {"line breaks belong to the name", "\r\na,1.2.3.4,", {"\r\na,1.2.3.4"}, 0},
      {"empty fields", ",,", {","}, 0},
      {"address of 99 bytes", "a," + longestAddress + ",", {"a," + longestAddress}, 0},
      {"address of 100 bytes", "a," + longAddress + ",b,1.2.3.4,", {"b,1.2.3.4"}, 1},
      {"name of 300 bytes", std::string(300, 'n') + ",1.2.3.4,b,5.6.7.8,", {"b,5.6.7.8"}, 1},
      {"name cut inside a character", cutName + ",1.2.3.4,b,5.6.7.8,", {"b,5.6.7.8"}, 1},
      {"empty", "", {}, 0},
  };
  for (const PairsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ax::ReplyPairs pairs = ax::RoomReplyPairs(c.span);
    EXPECT_EQ(pairs.Items, c.items);
    EXPECT_EQ(pairs.Skipped, c.skipped);
  }
}

// Escaping works on Shift-JIS bytes, not characters. The full-width １ is the bytes 82 50, and 50
// is the letter P, so it becomes %82P. A space becomes %20 rather than a plus sign.
TEST(InternetWindowRepliesTest, FormValuesEscapeSeparatorsUnsafeAndHighBytes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Sj(u8"１号室"), "%82P%8D%86%8E%BA"},
      {"A&B", "A%26B"},
      {"a=b+c", "a%3Db%2Bc"},
      {"x y*#%<>[]", "x%20y%2A%23%25%3C%3E%5B%5D"},
      {"\t\r\n!~", "%09%0D%0A!~"},
      {"\x7F\x80\xFF", "%7F%80%FF"},
      {"Hanaso-ML:pw", "Hanaso-ML:pw"},
  };
  for (const auto& [value, encoded] : cases) EXPECT_EQ(ax::EncodeFormValue(value), encoded) << encoded;
  // Only the separators between fields stay bare; the & inside the value is escaped, so it can't
  // start a new field.
  EXPECT_EQ(ax::EncodeRoomForm({{"name02", "A&B"}, {"on_line", "on"}}), "name02=A%26B&on_line=on");
}

// The bridge keeper rooms follow the ten numbered rooms in the same order, so room 3 is at index 2
// and its keeper room at 10 + 2 = 12. Room 10 is written with half-width digits, unlike room 1.
// The keeper suffix without a room number is not accepted.
TEST(InternetWindowRepliesTest, OnlyTheTwentyOneRoomsAndTheirBridgeKeeperRoomsAreKnown) {
  const auto& rooms = ax::RoomNames();
  EXPECT_EQ(rooms[0], Sj(u8"１号室"));
  EXPECT_EQ(rooms[9], Sj(u8"10号室"));
  EXPECT_EQ(rooms[12], Sj(u8"３号室ブリッジ係"));
  EXPECT_EQ(rooms[20], Sj(u8"管理"));
  EXPECT_TRUE(ax::IsBridgeKeeperRoom(Sj(u8"10号室ブリッジ係")));
  for (const auto* room : {u8"３号室", u8"管理", u8"ミロナ", u8"Hanaso-ML", u8"ブリッジ係"})
    EXPECT_FALSE(ax::IsBridgeKeeperRoom(Sj(room)));
}

TEST(InternetWindowRepliesTest, TheServerSettingsTakeTwoHttpAddressesAndNameEveryLineTheyRefuse) {
  const ax::ServerSettings defaults;
  const ax::ServerSettings set = ax::ParseServerSettings(
      "# the event's server\r\necho_page=http://10.0.0.5:8080/x/remote_address.shtml\r\n"
      "cgi_folder=https://10.0.0.5/cgi-bin/\r\n");
  EXPECT_EQ(set.EchoPage, "http://10.0.0.5:8080/x/remote_address.shtml");
  EXPECT_EQ(set.CgiFolder, "https://10.0.0.5/cgi-bin/");
  EXPECT_TRUE(set.Problems.empty());

  // Each of the five lines fails in its own way: another scheme, an unknown key, a space in the
  // address, no equals sign, and an address of 7 + 600 + 1 = 608 bytes. Lines are numbered from 1,
  // and a refused line leaves the default in place.
  const ax::ServerSettings refused = ax::ParseServerSettings(
      "echo_page=ftp://10.0.0.5/a\nport=80\ncgi_folder=http://a b/\necho_page\ncgi_folder=http://" +
      std::string(600, 'a') + "/\n");
  EXPECT_EQ(refused.EchoPage, defaults.EchoPage);
  EXPECT_EQ(refused.CgiFolder, defaults.CgiFolder);
  EXPECT_EQ(refused.Problems, (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4", "line 5"}));

  // The text is one byte over the limit and consists of # alone, which as a comment line would
  // raise no problem, so the single problem reported comes from the size.
  const ax::ServerSettings tooLong = ax::ParseServerSettings(std::string(ax::kMaxServerSettingsBytes + 1, '#'));
  EXPECT_EQ(tooLong.EchoPage, defaults.EchoPage);
  EXPECT_EQ(tooLong.Problems.size(), 1u);
}

}  // namespace
