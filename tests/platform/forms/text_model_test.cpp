// The lines of a memo against the plain text they stand for: every edit of a
// long text, at its start, middle and end, gives the same text, lines and
// positions as the same edit of a string.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"

namespace forms::test {
namespace {

constexpr int kLines = 100000;

// Each line is its number and four double-byte characters. The numbers grow from one digit to
// five, so line starts are not multiples of one length and a wrong index shows up.
std::string LongText(bool finalBreak) {
  std::string text;
  for (int n = 0; n < kLines; ++n) {
    if (n > 0) text += "\r\n";
    text += std::to_string(n) + sj(u8"行目の表");
  }
  return finalBreak ? text + "\r\n" : text;
}

// Line starts of a plain text: 0 and every position after a CR LF.
std::vector<int> LineStarts(const std::string& text) {
  std::vector<int> starts{0};
  // The search goes on after both bytes of the break, so "\r\n\r\n" gives two starts and a final
  // break gives one at the very end of the text.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    starts.push_back(static_cast<int>(at + 2));
  return starts;
}

int PlainLineFromChar(const std::vector<int>& starts, int pos) {
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
}

int PlainLineCount(const std::string& text, const std::vector<int>& starts) {
  // LineStarts gives one start even for an empty text, which has no lines.
  if (text.empty()) return 0;
  return static_cast<int>(starts.size()) - (text.ends_with("\r\n") ? 1 : 0);
}

class TextModelTest : public FormsTest {
protected:
  // Checks the memo against the plain text around pos.
  void ExpectSameAs(const std::string& plain, int pos, const std::string& name) {
    // Stops here when the lengths differ, since the positions checked below are taken from the
    // plain text.
    ASSERT_EQ(memo->TextLength(), static_cast<int>(plain.size())) << name;
    EXPECT_TRUE(memo->Text() == plain) << name;
    const std::vector<int> starts = LineStarts(plain);
    EXPECT_EQ(memo->Lines().Count(), PlainLineCount(plain, starts)) << name;
    // Looks on both sides of the edit, where stale line starts would show, and at both ends of the
    // text. The clamp keeps edits near an end inside it.
    for (int at : {0, pos - 3, pos - 1, pos, pos + 1, pos + 5, static_cast<int>(plain.size())}) {
      at = std::clamp(at, 0, static_cast<int>(plain.size()));
      const int line = PlainLineFromChar(starts, at);
      EXPECT_EQ(memo->LineFromChar(at), line) << name << " at " << at;
      EXPECT_EQ(memo->LineIndex(line), starts[static_cast<size_t>(line)]) << name << " line " << line;
      // The range is counted in bytes and may begin inside a character. Near the end it is shorter
      // than 9, as substr is.
      EXPECT_EQ(memo->TextRange(at, 9), plain.substr(static_cast<size_t>(at), 9)) << name << " at " << at;
    }
  }

  Memo* memo = form->Make<Memo>("Memo1");
};

TEST_F(TextModelTest, EditsOfALongTextMatchTheSameEditsOfAString) {
  struct Case {
    std::string name;
    int start, length;
    std::string inserted;
    bool finalBreak = false;
  };
  const std::string once = LongText(false);
  const int middle = LineStarts(once)[kLines / 2];
  // The end without a final break. In the cases with one it is therefore the position just before
  // that break, and end + 2 is after it.
  const int end = static_cast<int>(once.size());
  const std::string table = sj(u8"表");
  const Case cases[] = {
      {"insert at the start", 0, 0, "x"},
      {"insert in the middle", middle + 2, 0, sj(u8"字")},
      {"insert at the end", end, 0, "tail"},
      {"delete at the start", 0, 3, ""},
      {"delete a line break in the middle", middle - 2, 2, ""},
      {"delete the last character", end - 2, 2, ""},
      {"replace across lines", middle - 6, 21, "one\r\ntwo\r\nthree"},
      {"replace every line", 0, end, "all"},
      {"insert lines at the start", 0, 0, "a\r\nb\r\n"},
      {"a line break between two double-byte characters", middle - 4, 0, table + "\r\n" + table},
      {"replace a double-byte character, the line break after it and two more", middle - 4, 4 + 2 + 2, table},
      {"a line break typed at the end", end, 0, "\r\n"},
      {"type after a final line break", end + 2, 0, "x", true},
      {"delete a final line break", end, 2, "", true},
      {"insert before a final line break", end, 0, "more\r\n" + table, true},
  };
  for (const Case& c : cases) {
    std::string plain = LongText(c.finalBreak);
    memo->SetText(plain);
    memo->SetSelStart(c.start);
    memo->SetSelLength(c.length);
    // A start or an end inside a character would be moved by the memo, and the string edit below
    // would then replace other bytes. These two checks make sure that both edit the same range.
    ASSERT_EQ(memo->SelStart(), c.start) << c.name;
    ASSERT_EQ(memo->SelText(), plain.substr(static_cast<size_t>(c.start), static_cast<size_t>(c.length))) << c.name;
    memo->SetSelText(c.inserted);
    plain.replace(static_cast<size_t>(c.start), static_cast<size_t>(c.length), c.inserted);
    EXPECT_EQ(memo->SelStart(), c.start + static_cast<int>(c.inserted.size())) << c.name;
    ExpectSameAs(plain, c.start, c.name);
  }
}

TEST_F(TextModelTest, ATypistsEditsAndCtrlZGiveTheSameTextAsAString) {
  std::string plain = LongText(true);
  memo->SetText(plain);
  const int middle = memo->LineIndex(kLines / 2) + 2;
  const std::string table = sj(u8"表");
  memo->SetSelStart(middle);
  // The Enter key is typed as a lone CR and must arrive in the text as CR LF.
  AsUser(*memo).Type(table + "a\r");
  plain.insert(static_cast<size_t>(middle), table + "a\r\n");
  ExpectSameAs(plain, middle, "typed");
  AsUser(*memo).Type("\b\b");
  // The first backspace takes both bytes of the break and the second the "a", three bytes in all.
  // The two bytes of 表 before them stay.
  plain.erase(static_cast<size_t>(middle) + 2, 3);
  ExpectSameAs(plain, middle, "erased a line break and a letter");
  EXPECT_EQ(memo->SelStart(), middle + 2);

  // The text to come back to: it still holds the typed 表, so Ctrl+Z must take back the paste
  // alone.
  const std::string before = plain;
  memo->SetSelStart(memo->TextLength());
  // Lines are counted from 0, so kLines is the empty line after the last one.
  EXPECT_EQ(memo->LineFromChar(memo->SelStart()), kLines) << "the caret stands after the final line break";
  AsUser(*memo).Paste("x\r\ny");
  plain += "x\r\ny";
  ExpectSameAs(plain, static_cast<int>(before.size()), "pasted after the final line break");
  AsUser(*memo).Type("\x1A");  // Ctrl+Z
  ExpectSameAs(before, static_cast<int>(before.size()), "taken back");
}

}  // namespace
}  // namespace forms::test
