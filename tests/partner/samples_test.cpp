// The ten built-in sample problems: complete logs whose speech rate is the
// number in their name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/partner/partner_fixture.h"

namespace partner_test {
namespace {

// The kind selects the column checks: a full problem must use models, summaries and all four
// display pairs, the other two may use columns 1 and 2 alone, and ThreeLines must also have
// exactly three utterances.
enum class Kind { FullProblem, OnePerson, ThreeLines };

struct Sample {
  const char8_t* Name;
  size_t Memo;  // index in SampleMemos: 0 is Memo6
  int Rate;
  Kind Content;
};

// The names only label failures. Rate repeats the number in each name and must be kept equal to it
// by hand.
const Sample kSamples[] = {
    {u8"●例題1【A】【301】【全文】", 0, 301, Kind::FullProblem},
    {u8"●例題1【A】【350】【全文】", 1, 350, Kind::FullProblem},
    {u8"●例題1【A】【250】【全文】", 2, 250, Kind::FullProblem},
    {u8"〇例題1【297】一人連携入力用", 3, 297, Kind::OnePerson},
    {u8"〇例題1【354】一人連携入力用", 4, 354, Kind::OnePerson},
    {u8"〇例題1【247】一人連携入力用", 5, 247, Kind::OnePerson},
    {u8"〇例題1★3行★【248】一人連携入力用", 6, 248, Kind::ThreeLines},
    {u8"〇例題1★3行★【354】一人連携入力用", 7, 354, Kind::ThreeLines},
    {u8"●例題1【B】【303】【全文】", 8, 303, Kind::FullProblem},
    {u8"●例題1【C】【350】【要約】", 9, 350, Kind::FullProblem},
};

// Starting with one empty field makes n commas give n + 1 fields, so a trailing empty column still
// counts. A comma byte cannot be the second byte of a Shift-JIS character.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields(1);
  for (char c : row) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// Milliseconds of "h:m:s:f", -1 for anything else.
int MillisOf(const std::string& text) {
  int h = 0, m = 0, s = 0, f = 0, used = 0;
  // %n stores how many characters were read and is not part of the returned 4; comparing it with
  // the length rejects trailing text.
  if (std::sscanf(text.c_str(), "%d:%d:%d:%d%n", &h, &m, &s, &f, &used) != 4 || used != static_cast<int>(text.size()))
    return -1;
  return ((h * 60 + m) * 60 + s) * 1000 + f;
}

// Characters of Shift-JIS text: a lead byte and the byte after it are one.
int Chars(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i, ++count) {
    // Plain char may be signed, which would make every lead byte negative and miss the ranges.
    // Half-width katakana, 0xA1 to 0xDF, lie between them and count as one byte each.
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ++i;
  }
  return count;
}

struct Utterance {
  int Time;
  int Chars;
};

class PartnerProgramSamplesTest : public PartnerFixture {};

TEST_F(PartnerProgramSamplesTest, EachSampleIsAValidLogSpokenAtTheRateInItsName) {
  Create();
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(Utf8(Sj(sample.Name)));
    const std::vector<std::string> lines = LinesOf(*Window().SampleMemos[sample.Memo]);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], LogHeader());
    EXPECT_TRUE(lines[1].starts_with("<--") && lines[1].ends_with("-->")) << Utf8(lines[1]);

    std::vector<Utterance> utterances;
    int previous = 0;
    std::vector<bool> columnUsed(33, false);
    for (size_t i = 2; i < lines.size(); ++i) {
      const std::vector<std::string> fields = Fields(lines[i]);
      // Field 0 is the time, 1 to 31 are the text columns and 32 holds the tags.
      ASSERT_EQ(fields.size(), 33u) << "line " << i;
      const int time = MillisOf(fields[0]);
      // Starting from 0, this also rejects the -1 of an unreadable time. Rising times keep the
      // divisor of the rate above zero.
      ASSERT_GT(time, previous) << "line " << i;
      // Steps are measured from the first data row, so a log may begin off a full 100 ms.
      EXPECT_EQ((time - MillisOf(Fields(lines[2])[0])) % 100, 0) << "line " << i;
      EXPECT_FALSE(fields[32].empty()) << "line " << i;
      previous = time;
      for (size_t column = 1; column <= 31; ++column)
        if (!fields[column].empty()) columnUsed[column] = true;
      if (!fields[1].empty()) utterances.push_back({time, Chars(fields[1])});
    }

    ASSERT_GE(utterances.size(), 2u);
    int spokenBeforeLast = 0;
    // The last utterance only marks the end of the span, so its characters are left out.
    for (size_t i = 0; i + 1 < utterances.size(); ++i) spokenBeforeLast += utterances[i].Chars;
    const int rate = spokenBeforeLast * 60000 / (utterances.back().Time - utterances.front().Time);
    EXPECT_NEAR(rate, sample.Rate, 3);

    if (sample.Content == Kind::FullProblem) {
      EXPECT_TRUE(columnUsed[2] && columnUsed[6]) << "model texts and summaries";
      // Pair 0 uses columns 14 and 15, pair 3 uses 26 and 27; one display of each pair is enough.
      for (size_t pair = 0; pair < 4; ++pair)
        EXPECT_TRUE(columnUsed[14 + 4 * pair] || columnUsed[15 + 4 * pair]) << "displays of pair " << pair + 1;
    } else {
      for (size_t column = 3; column <= 31; ++column) EXPECT_FALSE(columnUsed[column]) << "column " << column;
      EXPECT_TRUE(columnUsed[2]);
    }
    if (sample.Content == Kind::ThreeLines) {
      EXPECT_EQ(utterances.size(), 3u);
    }
  }
}

}  // namespace
}  // namespace partner_test
