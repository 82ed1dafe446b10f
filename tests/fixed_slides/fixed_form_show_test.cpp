// Show and send of the fixed-form page: the page goes into the slide
// pre-roll window's current page, is drawn on the main window and leaves as
// slide datagrams; the built-in background is written out when missing; the
// browser snapshot follows a send.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/fixed_slides/fixed_form_show_fixture.h"
#include "tests/slide_player/slide_port_loopback.h"

namespace hanaso_test {
namespace {

namespace fs = std::filesystem;

const std::u8string kBackground = u8"試合結果（４名ブロック）背景.jpg";
const char8_t kNotFound[] = u8"Ｈａｎａｓｏと同じフォルダーに見つからなかったため";
const char8_t kSaved[] = u8"内蔵している画像をファイルとして保存しまた。";
const char8_t* const kNotSaved[] = {
    u8"内蔵している画像をファイルとして保存しようとしましたが",
    u8"書き込み禁止になっているために保存できませんでした。",
    u8"背景画は表示されません。",
    u8"CD-ROMで実行している場合は、パソコンにＨａｎａｓｏをコピーしてください。",
};

class FixedFormShow : public FixedFormShowFixture {
protected:
  fs::path BackgroundFile() const { return FolderPath() / kBackground; }
  static std::vector<std::string> WithDrawCommand(std::vector<std::string> texts) {
    texts.push_back("$set$");
    return texts;
  }
};

TEST_F(FixedFormShow, SendAndShowDrawsThePageAndSendsItsThirtyTwoTexts) {
  OpenTemplatePages(1);
  const gfx::Rect frame1{288, 40, 310, 60};
  const int before = InkIn(frame1);
  Slides().Button2->Click();
  const std::vector<std::string> page = TemplatePage();
  EXPECT_EQ(Engine().Edit7->Text(), page[0]);
  EXPECT_EQ(EngineLines(), std::vector<std::string>(page.begin() + 1, page.end()));
  EXPECT_GT(InkIn(frame1), before) << "frame 1's text drawn on the main window";
  EXPECT_EQ(SlideDatagrams(), WithDrawCommand(TemplatePage()));
}

// An empty page would blank every member's slide screen: without a page
// nothing goes out.
TEST_F(FixedFormShow, WithNoPageNothingIsSent) {
  talk2e->CheckBox88->SetChecked(true);
  talk2e->PageServed = true;
  for (forms::Button* button : {Slides().Button2, Slides().Button17}) button->Click();
  EXPECT_TRUE(SlideDatagrams().empty());
  EXPECT_EQ(LogCount(u8"【定型スライド送信】前ロールにページがないので、送信しませんでした。"), 2);
  EXPECT_TRUE(talk2e->PageServed) << "no snapshot either";
  EXPECT_EQ(Slides().Edit2->Text(), "0");
  talk2e->CheckBox88->SetChecked(false);
}

// A page goes whole or not at all: a text too long to send keeps the whole
// page back, the notice names page and frame, and "送・表→次頁" stays.
TEST_F(FixedFormShow, ATextTooLongToSendKeepsTheWholePageBack) {
  OpenTemplatePages(2);
  Slides().Edit2->SetText("2");
  struct Case {
    const char* what;
    forms::Edit* field;
    std::u8string notice;
  };
  const Case cases[] = {
      {"frame 5", &Slides().FrameEdit(5), u8"【定型スライド送信】ページ2の枠5が長すぎる（暗号化後1500バイトを越える）"},
      {"title", Slides().Edit1, u8"【定型スライド送信】ページ2の見出し行（ページタイトルなど）が長すぎる"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string kept = c.field->Text();
    c.field->SetText(std::string(1490, 'x'));
    for (forms::Button* button : {Slides().Button2, Slides().Button17}) button->Click();
    EXPECT_TRUE(SlideDatagrams().empty());
    EXPECT_EQ(LogCount(c.notice), 2);
    EXPECT_EQ(Slides().Edit2->Text(), "2");
    c.field->SetText(kept);
  }
  Slides().Button2->Click();
  EXPECT_EQ(SlideDatagrams().size(), 32u) << "a page that fits goes whole";
}

// "白消去・送信" and "送信": a header drawn and sent with the draw command,
// the page lines left as they were.
TEST_F(FixedFormShow, HeaderOnlyButtonsSendTwoDatagrams) {
  OpenTemplatePages(1);
  struct Case {
    const char* what;
    forms::Button* button;
    std::string header;
  };
  const Case cases[] = {
      {"white page", Slides().Button15, Sj(u8"-白消去,clWhite,,,,,,,,,,,,,,,")},
      {"header only", Slides().Button20, TemplatePage()[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine().RichEdit1->Lines().Assign({"kept"});
    Engine().Edit7->SetText("-before");
    lan.ClearSent();
    c.button->Click();
    EXPECT_EQ(Engine().Edit7->Text(), c.header);
    EXPECT_EQ(EngineLines(), std::vector<std::string>{"kept"});
    EXPECT_EQ(SlideDatagrams(), WithDrawCommand({c.header}));
  }
  EXPECT_EQ(Slides().Memo1->Lines().Lines(), TemplatePage());
}

// With "送信開始" every sending button leaves the snapshot for the browsers
// and lowers PageServed; without it neither happens.
TEST_F(FixedFormShow, SendingButtonsServeTheSnapshotWhileBrowsersAreServed) {
  OpenTemplatePages(3);
  const fs::path snapshot = FolderPath() / "sld_mae.jpg";
  for (const bool serving : {false, true}) {
    talk2e->CheckBox88->SetChecked(serving);
    for (forms::Button* button : {Slides().Button2, Slides().Button17, Slides().Button15, Slides().Button20}) {
      SCOPED_TRACE(text::ToUtf8(button->Caption()) + (serving ? " serving" : " not serving"));
      fs::remove(snapshot);
      talk2e->PageServed = true;
      button->Click();
      EXPECT_EQ(fs::exists(snapshot), serving);
      EXPECT_EQ(talk2e->PageServed.load(), !serving);
    }
  }
  talk2e->CheckBox88->SetChecked(false);
}

// "送・表→次頁" sends the page and steps the page box on; a box that holds
// no number stops it after the send, with the conversion error.
TEST_F(FixedFormShow, SendShowNextStepsThePageBox) {
  OpenTemplatePages(2);
  Slides().Edit2->SetText("1");
  Slides().Button17->Click();
  EXPECT_EQ(SlideDatagrams().size(), 32u);
  EXPECT_EQ(Slides().Edit2->Text(), "2");

  talk2e->CheckBox88->SetChecked(true);
  talk2e->PageServed = true;
  Slides().Edit2->SetText("x");
  lan.ClearSent();
  const int errors = app->ExceptionCount();
  Slides().Button17->Click();
  EXPECT_EQ(SlideDatagrams().size(), 32u);
  EXPECT_EQ(app->ExceptionCount(), errors + 1);
  EXPECT_EQ(Slides().Edit2->Text(), "x");
  EXPECT_TRUE(talk2e->PageServed) << "no snapshot";
  talk2e->CheckBox88->SetChecked(false);
}

// The built-in board is written once, as a JPEG, with the three-line notice.
TEST_F(FixedFormShow, AMissingDefaultBackgroundIsWrittenOnceAsJpeg) {
  ASSERT_FALSE(fs::exists(BackgroundFile()));
  OpenTemplatePages(1);
  Slides().Button1->Click();
  gfx::Bitmap written;
  ASSERT_TRUE(written.LoadJpeg(FolderSj() + Sj(kBackground)));
  EXPECT_EQ(written.Width(), 559);
  EXPECT_EQ(written.Height(), 395);
  EXPECT_EQ(LogCount(kNotFound), 1);
  EXPECT_EQ(LogCount(kSaved), 1);

  Slides().Button1->Click();
  EXPECT_EQ(LogCount(kNotFound), 1) << "found the second time";
}

// Whatever picture the designer has put into the window is written as JPEG,
// which the ".jpg" name promises.
TEST_F(FixedFormShow, TheBackgroundWrittenIsJpegWhateverThePictureWasLoadedFrom) {
  gfx::Bitmap white(21, 13);
  white.Canvas().FillRect({0, 0, 21, 13});
  ASSERT_TRUE(white.SaveBmp(FolderSj() + "white.bmp"));
  ASSERT_TRUE(Slides().Image3->Picture().LoadBmp(FolderSj() + "white.bmp"));
  Slides().Button1->Click();
  std::string bytes;
  ASSERT_TRUE(text::ReadWholeFile(FolderSj() + Sj(kBackground), 1 << 20, bytes));
  EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF"));
  gfx::Bitmap written;
  ASSERT_TRUE(written.LoadJpegFromMemory(bytes));
  EXPECT_EQ(written.Width(), 21);
  EXPECT_EQ(written.Height(), 13);
}

// A folder that takes no file: the six-line notice, and the page is drawn all the same.
TEST_F(FixedFormShow, AnUnwritableFolderGivesTheSixLineNoticeAndThePageIsStillDrawn) {
  OpenTemplatePages(1);
  const std::string folder = talk2e->ProgramFolder;
  talk2e->ProgramFolder = folder + "no-such-folder/";
  const gfx::Rect frame1{288, 40, 310, 60};
  const int before = InkIn(frame1);
  Slides().Button1->Click();
  talk2e->ProgramFolder = folder;
  EXPECT_EQ(LogCount(kNotFound), 1);
  for (const char8_t* line : kNotSaved) EXPECT_EQ(LogCount(line), 1) << text::ToUtf8(Sj(line));
  EXPECT_EQ(LogCount(kSaved), 0);
  EXPECT_EQ(Engine().Edit7->Text(), TemplatePage()[0]);
  EXPECT_GT(InkIn(frame1), before);
  EXPECT_TRUE(SlideDatagrams().empty()) << "showing sends nothing";
}

// The typist's layout is kept: the main window's own way back to the framed
// screen gives it back.
TEST_F(FixedFormShow, FramelessScreenChoosesTheDisplayLayoutAndEntersSlideMode) {
  talk2e->RadioButton4->SetChecked(true);
  talk2e->SecondSurfaceActive = false;
  Slides().Button16->Click();
  EXPECT_TRUE(talk2e->RadioButton13->Checked());
  EXPECT_TRUE(talk2e->SecondSurfaceActive);
  EXPECT_FALSE(talk2e->PageControl1->Visible());
  talk2e->ToggleFrameless();
  EXPECT_TRUE(talk2e->PageControl1->Visible());
  EXPECT_TRUE(talk2e->RadioButton4->Checked());
  EXPECT_TRUE(talk2e->Panel1->Visible());
}

// The page is drawn on the slide screen, which a framed main window hides:
// showing it gives the window over to it first.
TEST_F(FixedFormShow, ShowingOnTheFramedMainWindowTurnsItIntoTheSlideScreen) {
  OpenTemplatePages(1);
  for (forms::Button* show : {Slides().Button1, Slides().Button2, Slides().Button15, Slides().Button20}) {
    SCOPED_TRACE(show->Name());
    talk2e->ReturnToFramedScreen();
    ASSERT_FALSE(talk2e->Image2->Visible());
    show->Click();
    EXPECT_TRUE(talk2e->Image2->Visible());
    EXPECT_FALSE(talk2e->PageControl1->Visible());
  }
}

}  // namespace
}  // namespace hanaso_test

namespace hanaso_test {
namespace {

// On real sockets: member 1 at 127.0.0.2 receives the page as it was sent.
class FixedFormShowLoopback : public SlidePortLoopback {
protected:
  FixedFormShowLoopback() : SlidePortLoopback("127.0.0.85") {}
};

TEST_F(FixedFormShowLoopback, ASocketAt127002ReceivesThePage) {
  const std::vector<std::string> page = Ftabletennis1->Memo3->Lines().Lines();
  Ftabletennis1->Memo2->Lines().Assign(page);
  Ftabletennis1->Memo1->Lines().Assign(page);
  Ftabletennis1->Button2->Click();
  ASSERT_TRUE(loop.RunUntil([&] { return member.got.size() >= 32; }));
  std::vector<std::string> received;
  for (const nettest::Got& got : member.got) received.push_back(got.data);
  std::vector<std::string> expected = page;
  expected.push_back("$set$");
  EXPECT_EQ(received, expected);
  EXPECT_EQ(member.got.front().ip, Own());
}

}  // namespace
}  // namespace hanaso_test
