// The explanation page's input record ("記録を説明ページに保存") as peers'
// datagrams fill it through the display port: a sender's repeats fold into
// one counted line, what peers add in a session stops at its bound with the
// page's first line counting what was left out, and every line typed on this
// PC stays, in order, in the record saved at exit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/support/app_fixture.h"

namespace {

using hanaso_test::Sj;

constexpr uint16_t kDisplayPort = 6711;

class InputRecordTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    Start();
    dialogs.Answers = {"no"};  // keep the page when the record is ticked
    talk2e->CheckBox32->SetChecked(true);
    talk2e->CheckBox39->SetChecked(true);
  }
  void Receive(const std::string& from, const std::string& text) {
    lan.Inject(from, 50000, kOwnIP, kDisplayPort, text);
    loop.RunPending();
  }
  static const std::vector<std::string>& Page() { return talk2e->RichEdit3->Lines().Lines(); }
  // The record as the exit save writes it.
  std::vector<std::string> SavedRecord() {
    CloseMainWindow();
    text::Strings saved;
    EXPECT_TRUE(saved.LoadFromFile(talk2e->DatedFileName(Sj(u8"入力記録.txt"))));
    return saved.Lines();
  }
};

// The text after the record line's time and sender, when sender wrote it.
std::optional<std::string> TextFrom(const std::string& line, const std::string& sender) {
  const std::string mark = ",[" + sender + "],";
  const size_t at = line.find(mark);
  if (at == std::string::npos) return std::nullopt;
  return line.substr(at + mark.size());
}

TEST_F(InputRecordTest, APeersRepeatsFoldIntoOneCountedLine) {
  const size_t before = Page().size();
  for (int i = 0; i < 500; ++i) Receive("192.168.1.20", "same");
  Receive("192.168.1.21", "same");
  Receive("192.168.1.20", "other");
  Receive("192.168.1.20", "same");
  const std::vector<std::string> added(Page().begin() + static_cast<ptrdiff_t>(before), Page().end());
  ASSERT_EQ(added.size(), 5u) << text::ToUtf8(talk2e->RichEdit3->Text());
  EXPECT_EQ(TextFrom(added[0], "192.168.1.20"), "same");
  EXPECT_EQ(TextFrom(added[1], "192.168.1.20"), Sj(u8"（上と同じ受信の繰り返し 499 回）"));
  EXPECT_EQ(TextFrom(added[2], "192.168.1.21"), "same");
  EXPECT_EQ(TextFrom(added[3], "192.168.1.20"), "other");
  EXPECT_EQ(TextFrom(added[4], "192.168.1.20"), "same");
}

// About 9 MB from one peer, a typed line after every thousand datagrams.
TEST_F(InputRecordTest, PeersAddAtMostTheSessionsBoundAndEveryTypedLineStays) {
  constexpr int kDatagrams = 9000;
  const std::string filler(990, 'p');
  std::vector<std::string> typed;
  for (int i = 0; i < kDatagrams; ++i) {
    Receive("192.168.1.20", "peer" + std::to_string(i) + filler);
    if (i % 1000 == 999) {
      typed.push_back("typed" + std::to_string(i));
      talk2e->AddInputRecord(typed.back());
    }
  }
  const std::string noticeMark = Sj(u8"【入力の記録の上限】");
  ASSERT_TRUE(Page().front().starts_with(noticeMark)) << text::ToUtf8(Page().front());
  EXPECT_LE(talk2e->RichEdit3->Lines().Count(), Ttalk2e::kMaxInputRecordLines + 1);

  const std::vector<std::string> saved = SavedRecord();
  std::vector<std::string> own;
  int kept = 0;
  int64_t peerBytes = 0;
  std::string notice;
  for (const std::string& line : saved) {
    if (line.starts_with(noticeMark)) notice = line;
    if (const std::optional<std::string> text = TextFrom(line, Sj(u8"自分"))) own.push_back(*text);
    const std::optional<std::string> text = TextFrom(line, "192.168.1.20");
    if (!text) continue;
    EXPECT_EQ(*text, "peer" + std::to_string(kept) + filler) << "the first datagrams, in order";
    ++kept;
    peerBytes += static_cast<int64_t>(line.size()) + 2;
  }
  EXPECT_EQ(own, typed);
  EXPECT_LE(peerBytes, Ttalk2e::kMaxPeerRecordSessionBytes);
  EXPECT_GT(peerBytes, Ttalk2e::kMaxPeerRecordSessionBytes - 2048);
  EXPECT_NE(notice.find(" " + std::to_string(kDatagrams - kept) + Sj(u8" 行は残していません")), std::string::npos)
      << text::ToUtf8(notice);
}

}  // namespace
