/*
 * Checks the password cipher of the LAN display lines from the codec up to the window. Fixed
 * vectors and random texts go through EncipherText and DecipherText, which carry the bytes as
 * Base64 and share the key taken from Edit1. The fixture tests then send and receive whole lines
 * with the switch, CheckBox42, on and off, where what cannot be deciphered is held back and its
 * sender named once per key. The last tests follow the mark that the switch puts into the window
 * captions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "input/sub_input_9i.h"
#include "main_window/talk2e.h"
#include "tests/main_window/typist_input_support.h"
#include "test_folders.h"

namespace {

using hanaso_test::Sj;

// Turns two digits at a time into a byte, so "4d61" gives "Ma". An odd digit at the end is
// ignored, and a pair that does not begin with a hex digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// The key and the plain text are raw bytes already converted from hex, while the cipher text stays
// as written in the file, since it is printable.
struct Vector {
  std::string key, plain, cipher;
};

// Fields are separated by spaces, which is why key and plain text are stored in hex: their bytes
// may include a space. A file that cannot be opened gives an empty list, so callers must check the
// count.
std::vector<Vector> ReadVectors() {
  std::ifstream file(std::string(HANASO_FIXTURES) + "/lan_cipher_vectors.txt");
  std::vector<Vector> vectors;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string key, plain, cipher;
    fields >> key >> plain >> cipher;
    vectors.push_back({FromHex(key), FromHex(plain), cipher});
  }
  return vectors;
}

class LanCipherTest : public hanaso_test::TeamTypistFixture {
protected:
  void SetKey(const std::string& key) { talk2e->Edit1->SetText(key); }
  void CipherOn(bool on = true) { talk2e->CheckBox42->SetChecked(on); }
};

TEST_F(LanCipherTest, TheReviewedVectorsHoldBothWays) {
  const std::vector<Vector> vectors = ReadVectors();
  // Guards against a missing or shortened file, with which the loop would pass without checking
  // anything.
  ASSERT_EQ(vectors.size(), 5u);
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.cipher);
    SetKey(v.key);
    EXPECT_EQ(talk2e->EncipherText(v.plain), v.cipher);
    EXPECT_EQ(talk2e->DecipherText(v.cipher), v.plain);
  }
}

TEST_F(LanCipherTest, RandomTextsAndKeysOfAnyLengthComeBack) {
  // The fixed seed repeats the same texts and keys on every run with the same library, so a
  // failure can be reproduced.
  std::mt19937 random(20261212);
  // Bytes that are no character come back cleaned, as the receiver cleans them.
  std::uniform_int_distribution<int> byte(0, 255);
  auto randomText = [&](size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>(byte(random));
    return text;
  };
  // Beyond the field's 254-byte key and past 1533-byte texts as well.
  const size_t textLengths[] = {1, 2, 3, 4, 5, 511, 512, 1533, 1534, 3000};
  const size_t keyLengths[] = {1, 2, 7, 254, 255, 600};
  for (size_t keyLength : keyLengths) {
    SetKey(randomText(keyLength));
    for (size_t textLength : textLengths) {
      SCOPED_TRACE(std::to_string(keyLength) + " key bytes, " + std::to_string(textLength) + " text bytes");
      const std::string text = randomText(textLength);
      const std::string cipher = talk2e->EncipherText(text);
      // Every three bytes begun become four characters: 4 bytes give 8, and 1533 give 2044. The
      // cipher itself adds no length.
      EXPECT_EQ(cipher.size(), (textLength + 2) / 3 * 4);
      EXPECT_EQ(talk2e->DecipherText(cipher), talk2e->SanitizeReceivedText(text));
    }
  }
}

TEST_F(LanCipherTest, AWrongKeyGivesOtherBytesOfTheSameLength) {
  SetKey("alpha");
  const std::string cipher = talk2e->EncipherText(Sj(u8"今日は晴れ"));
  SetKey("beta");
  const std::string misread = talk2e->DecipherText(cipher);
  // A wrong key is not detected at this level: the cipher has no check of its own, so the result
  // is a text of the right length with other content.
  EXPECT_EQ(misread.size(), Sj(u8"今日は晴れ").size());
  EXPECT_NE(misread, Sj(u8"今日は晴れ"));
}

TEST_F(LanCipherTest, TextsThatAreNoCipherTextReadAsEmpty) {
  // The texts fail for different reasons: "abc" has no length divisible by four, "ab!d" has the
  // length but a foreign character, and "abcd efg" has eight characters, one of them a space.
  // Empty is the answer in each case, so it cannot be told apart from an empty text.
  const std::string texts[] = {"", "abc", Sj(u8"こんにちは"), "ab!d", "abcd efg"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(talk2e->DecipherText(text), "");
  }
  EXPECT_EQ(talk2e->EncipherText(""), "");
}

TEST_F(LanCipherTest, Base64IsStandardAndReportsEachError) {
  EXPECT_EQ(Ttalk2e::Base64Encode("Man"), "TWFu");
  EXPECT_EQ(Ttalk2e::Base64Encode("Ma"), "TWE=");
  EXPECT_EQ(Ttalk2e::Base64Encode("M"), "TQ==");
  // Five bytes go in, but the result is that of "ab": encoding ends at the first zero byte.
  EXPECT_EQ(Ttalk2e::Base64Encode(std::string("ab\0cd", 5)), "YWI=");
  struct Case {
    std::string text;
    int result;
    std::string bytes;
  };
  // The result is 0 for success, -1 for an empty text, -2 for a length not divisible by four and
  // -3 for a foreign character. The length is looked at first, so the three kana give -2 although
  // their bytes are foreign too.
  const Case cases[] = {
      {"TWFu", 0, "Man"}, {"TWE=", 0, "Ma"},   {"TQ==", 0, "M"},           {"", -1, ""},
      {"TWF", -2, ""},    {"TW-u", -3, ""},    {Sj(u8"あいう"), -2, ""},   {Sj(u8"あい"), -3, ""},
      {"AAAATQ==", 0, "M"},  // a group of zero bytes adds nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Filled beforehand to show that a failed call empties the output instead of leaving the old
    // content.
    std::string out = "left over";
    EXPECT_EQ(Ttalk2e::Base64Decode(c.text, out), c.result);
    EXPECT_EQ(out, c.bytes);
  }
}

TEST_F(LanCipherTest, AnEmptyKeyFieldTakesTheBlackSquare) {
  SetKey("");
  // An empty field is replaced at once, so the cipher never works with a key of no length.
  EXPECT_EQ(talk2e->Edit1->Text(), Sj(u8"■"));
  EXPECT_EQ(talk2e->KeyByteSum, 222);
  SetKey("ab");
  // The sum follows the key on every change: "ab" is 97 + 98 = 195.
  EXPECT_EQ(talk2e->KeyByteSum, 195);
}

TEST_F(LanCipherTest, CommittedLinesLeaveEncipheredOnlyWhileTheSwitchIsOn) {
  Type(u8"晴れ");
  Enter();
  CipherOn();
  Type(u8"雨");
  Enter();
  const std::vector<std::string> sent = DisplayLinesSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Sj(u8"晴れ"));
  // The line has to differ on the wire and still decipher under the same key. The first line,
  // committed before the switch, left as plain text.
  EXPECT_NE(sent[1], Sj(u8"雨"));
  EXPECT_EQ(talk2e->DecipherText(sent[1]), Sj(u8"雨"));
}

TEST_F(LanCipherTest, TheReceiverDecipherOnlyWhileItsSwitchIsOn) {
  CipherOn();
  const std::string cipher = talk2e->EncipherText(Sj(u8"こんにちは"));
  Receive(kMember1, cipher);
  // With the switch on, a plain line is held back rather than shown as it came.
  Receive(kMember1, u8"平文の行");
  CipherOn(false);
  Receive(kMember1, cipher);
  // The same cipher text is readable once and raw once, depending only on the switch of the
  // receiver at the time it arrives.
  EXPECT_EQ(NewLines(), (std::vector<std::string>{Sj(u8"こんにちは"), cipher}));
}

// However long a PC without the cipher goes on sending, the message log
// names it once; a new key names it again.
TEST_F(LanCipherTest, AFloodThatDoesNotDecipherNamesEachSenderOnceUntilTheKeyChanges) {
  const auto notices = [this](const std::string& sender) {
    return LogCount(sender + "からの受信文はパスワードで解読できない");
  };
  CipherOn();
  talk2e->CheckBox99->SetChecked(true);
  // 300 lines over 30 seconds, each with a different number in front, so neither a time limit nor
  // a comparison of texts could be what keeps the notices down to one.
  for (int i = 0; i < 300; ++i) {
    Receive(kMember1, std::to_string(i) + Sj(u8"平文の行"));
    loop.Advance(100);
  }
  // "Open" has four letters that are all valid Base64, so it passes the form check and must still
  // be recognised as no cipher text.
  Receive(kMember2, std::string("Open"));
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(notices(kMember1), 1);
  EXPECT_EQ(notices(kMember2), 1);
  EXPECT_EQ(LogCount(u8"【-警告-⑪】"), 0) << "nothing reaches the anti-drop check";
  // With a new key a sender may have become readable or unreadable, so the memory of those already
  // named is cleared.
  SetKey("another key");
  Receive(kMember1, std::string("abc"));
  EXPECT_EQ(notices(kMember1), 2);
}

TEST_F(LanCipherTest, ControlBytesArriveCleanedNotChanged) {
  CipherOn();
  using namespace std::string_literals;
  // The suffix s keeps the zero byte inside the string. "cd" stands in a literal of its own
  // because c and d are hex digits and would otherwise be read as part of the escape before them.
  for (const std::string& text : {"ab\x01\x01\x01\x01"s "cd", "\x00\x01\x02x"s, "a\tb\x7F"s})
    Receive(kMember1, talk2e->EncipherText(text));
  // Control bytes become "@" one for one and a tab becomes a space, while 0x7F passes unchanged.
  // The length is therefore kept.
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"ab@@@@cd", "@@@x", "a b\x7F"}));
}

class CipherCaptionTest : public hanaso_test::DisplayFixture {};

TEST_F(CipherCaptionTest, TheMarkFollowsTheSwitchWithThePartnersName) {
  const std::string caption = talk2e->Caption();
  talk2e->Members[2].Name->SetText(Sj(u8"三郎"));
  // The partner's slot counts from 1, so 3 means Members[2], whose name was set above.
  talk2e->PartnerSlot = 3;
  talk2e->CheckBox42->SetChecked(true);
  EXPECT_EQ(talk2e->Caption(), caption + Sj(u8"【暗号化通信中】＜三郎＞"));
  EXPECT_EQ(Fsub_input_9i->Caption(), Sj(u8"サブ入力ウィンド(ctrl+i)【暗号化通信中】＜三郎＞"));
  EXPECT_TRUE(LogContains(u8"表示せずに、送信元をメッセージで一度知らせます。"));
  talk2e->CheckBox42->SetChecked(false);
  // Only the mark goes. The partner's name moves up directly behind the plain caption, in the main
  // window and in the sub input window alike.
  EXPECT_EQ(talk2e->Caption(), caption + Sj(u8"＜三郎＞"));
  EXPECT_EQ(Fsub_input_9i->Caption(), Sj(u8"サブ入力ウィンド(ctrl+i)＜三郎＞"));
}

TEST_F(CipherCaptionTest, AChannelNumberInThePlainCaptionIsGoneWhenTheSwitchGoesOff) {
  const std::string caption = talk2e->Caption();
  // What a change to channel "3ch" leaves in the plain caption.
  talk2e->CaptionBases[Ttalk2e::kPlainMainCaption] = "3:" + caption;
  talk2e->CheckBox42->SetChecked(true);
  // Switching on builds the caption from the stored base, so the number is still there. Switching
  // off brings back the caption without it.
  EXPECT_EQ(talk2e->Caption(), "3:" + caption + Sj(u8"【暗号化通信中】"));
  talk2e->CheckBox42->SetChecked(false);
  EXPECT_EQ(talk2e->Caption(), caption);
}

TEST_F(CipherCaptionTest, SwitchingOnWhileTheStartIsUnderWayPostsNoNotice) {
  // As while the start-up settings file is applied.
  talk2e->StartupComplete = false;
  talk2e->CheckBox42->SetChecked(true);
  // The mark still appears, since the cipher really is on. Only the notice with the instructions
  // is left out during start-up.
  EXPECT_NE(talk2e->Caption().find(Sj(u8"【暗号化通信中】")), std::string::npos);
  EXPECT_FALSE(LogContains(u8"＜使い方＞"));
}

}  // namespace
