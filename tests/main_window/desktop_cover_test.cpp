// The desktop covers through the options of page "表示2": which cover shows,
// where, with what picture, colour or page, and that the caption windows
// stay in front of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/settings_text.h"
#include "input/fkey_memo_9i.h"
#include "main_window/cover_1st.h"
#include "main_window/cover_2nd.h"
#include "main_window/talk2e.h"
#include "platform/forms/forms.h"
#include "platform/graphics/bitmap.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"
#include "tests/support/oversized_picture.h"

namespace {

using hanaso_test::Sj;

using gfx::kBlue;
using gfx::kRed;

// Runs the program on a fixed 1024 by 768 screen, so that cover positions and sizes can be checked
// as plain numbers. The screen data is shared by the whole process, so it is saved first and put
// back after the test.
class DesktopCoverTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override {
    savedScreen_ = forms::Screen();
    // Set before Start(), so the program comes up on this size already.
    forms::Screen() = forms::ScreenInfo{.Width = 1024, .Height = 768};
    Start();
    // A place away from the corner, so that a main window moved by a cover and not put back would
    // be noticed.
    talk2e->SetBounds(100, 50, 640, 480);
  }
  void TearDown() override { forms::Screen() = savedScreen_; }

  static void Click(forms::Control* control) { forms::AsUser(*control).Click(); }

  // A picture file in the program folder: red on its left half, blue on its right.
  void WritePicture(const std::string& name) const {
    // Two halves of different colour show whether the picture is stretched over the whole cover
    // and not merely placed in a corner.
    gfx::Bitmap picture(4, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, x < 2 ? kRed : kBlue);
    // The name's ending picks the format. JPEG is lossy even at quality 100, so checks on a loaded
    // JPEG compare with the loaded pixels, not with the exact red and blue.
    ASSERT_TRUE(name.ends_with(".bmp") ? picture.SaveBmp(FolderSj() + name) : picture.SaveJpeg(FolderSj() + name, 100));
  }
  void PickCoverPicture(const std::string& name) {
    // The answer has to be queued before the click, because the click opens the dialog that takes
    // it.
    dialogs.Answers = {"ok:" + FolderSj() + name};
    Click(talk2e->Button_9s_78);
  }
  void CoverWith(const std::string& address) {
    // The address comes first: changing it while the web cover is ticked unticks the cover. The
    // click toggles, so the box must be unticked on entry.
    talk2e->Edit_9s_16->SetText(address);
    Click(talk2e->CheckBox_9s_20);
  }

  // A higher ZOrder is nearer to the viewer.
  static bool InFrontOf(const forms::Form& front, const forms::Form& back) { return front.ZOrder() > back.ZOrder(); }
  // Pass 0 for the main screen and 1024, its width, for a second monitor to the right of it.
  static void ExpectOverTheScreenAt(const forms::Form& cover, int left) {
    EXPECT_TRUE(cover.Visible());
    EXPECT_EQ(cover.BorderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(cover.Left(), left);
    EXPECT_EQ(cover.Top(), 0);
    EXPECT_EQ(cover.Width(), 1024);
    EXPECT_EQ(cover.Height(), 768);
  }

private:
  forms::ScreenInfo savedScreen_;
};

TEST_F(DesktopCoverTest, ColourCoverOverThePictureCoverLeavesOnlyTheColourCoverFilled) {
  WritePicture("cover.bmp");
  PickCoverPicture("cover.bmp");
  // The picture cover is up first, so that the colour cover has something to replace; both draw on
  // the same window.
  Click(talk2e->CheckBox_9s_31);
  // 32768 is 128 times 256, which with red in the low byte gives the half-bright green RGB(0, 128,
  // 0).
  dialogs.Answers = {"ok:32768"};
  Click(talk2e->Button8);  // "カバー色"
  EXPECT_EQ(Fcover_1st->Image1->Canvas().Brush.Color, gfx::RGB(0, 128, 0));
  EXPECT_EQ(Fcover_1st->Image1->Canvas().Pen.Color, gfx::RGB(0, 128, 0));
  Click(talk2e->CheckBox_9s_30);

  EXPECT_FALSE(talk2e->CheckBox_9s_31->Checked());
  EXPECT_FALSE(talk2e->CheckBox_9s_20->Checked());
  ExpectOverTheScreenAt(*Fcover_1st, 0);
  const gfx::Bitmap& shown = Fcover_1st->Image1->Picture();
  // The small picture shown before was 4 by 2; the bitmap must have grown to the screen's size for
  // the fill to reach the far corner.
  ASSERT_EQ(shown.Width(), 1024);
  ASSERT_EQ(shown.Height(), 768);
  for (const gfx::Point p : {gfx::Point{0, 0}, gfx::Point{1023, 767}, gfx::Point{512, 300}}) EXPECT_EQ(shown.Pixel(p.X, p.Y), gfx::RGB(0, 128, 0));
  EXPECT_TRUE(InFrontOf(*talk2e, *Fcover_1st));
  EXPECT_FALSE(Fcover_2nd->Visible());

  // A second click unticks the box, and the cover goes with it.
  Click(talk2e->CheckBox_9s_30);
  EXPECT_FALSE(Fcover_1st->Visible());
}

TEST_F(DesktopCoverTest, PictureCoverShowsTheLoadedPictureStretchedOverTheScreen) {
  for (const std::string name : {"cover.bmp", "cover.jpg"}) {
    SCOPED_TRACE(name);
    WritePicture(name);
    PickCoverPicture(name);
    EXPECT_EQ(talk2e->Label265->Caption(), name);
    EXPECT_EQ(talk2e->Image7->Picture().Width(), 4);
    // Picking a picture unticks the cover, so this click ticks it in the second round as well.
    Click(talk2e->CheckBox_9s_31);

    ExpectOverTheScreenAt(*Fcover_1st, 0);
    const gfx::Bitmap& shown = Fcover_1st->Image1->Picture();
    EXPECT_EQ(shown.Pixel(10, 10), talk2e->Image7->Picture().Pixel(0, 0));
    // 1000 of 1024 falls in the last of four columns and 700 of 768 in the second of two rows, so
    // this point comes from source pixel (3, 1).
    EXPECT_EQ(shown.Pixel(1000, 700), talk2e->Image7->Picture().Pixel(3, 1));
    // Without this, a cover filled with one colour could pass if the loaded picture had lost its
    // two halves.
    EXPECT_NE(shown.Pixel(10, 10), shown.Pixel(1000, 700));
    EXPECT_TRUE(InFrontOf(*talk2e, *Fcover_1st));
  }
}

// A picture that cannot be taken keeps the old picture and its name, and the
// picture cover is unticked whatever comes of the dialog.
TEST_F(DesktopCoverTest, CoverPictureThatCannotBeReadKeepsTheOldPictureAndName) {
  WritePicture("good.bmp");
  PickCoverPicture("good.bmp");
  WriteFile("bad.jpg", "not a JPEG at all");
  WritePicture("mixed.jpg");
  // The contents are a valid JPEG; the spelling of the extension is all that gets this file
  // refused.
  std::filesystem::rename(FolderPath() / "mixed.jpg", FolderPath() / "mixed.Jpg");
  hanaso_test::WriteOversizedPicture(FolderPath() / "huge.jpg");
  // A copy, to compare with after each failed pick.
  const gfx::Bitmap before = talk2e->Image7->Picture();
  const std::string unreadable = "を読み込めませんでした。画は前のままです。";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    std::string notice;  // none: nothing to say
  };
  const Case cases[] = {
      {"corrupt JPEG", {"ok:" + FolderSj() + "bad.jpg"}, unreadable},
      {"extension in mixed case", {"ok:" + FolderSj() + "mixed.Jpg"}, unreadable},
      {"missing file", {"ok:" + FolderSj() + "none.bmp"}, unreadable},
      {"larger than any picture", {"ok:" + FolderSj() + "huge.jpg"},
       hanaso_test::OversizedPictureNotice("画ファイル", "huge.jpg")},
      {"cancelled", {"cancel"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ticks the cover so that the pick has something to untick; the checks below leave it unticked
    // for the next round.
    Click(talk2e->CheckBox_9s_31);
    // The log keeps growing over the cases, so differences are compared. Adding both kinds of
    // notice shows that a failure is not reported twice under different reasons.
    const int notices = LogCount(u8"大きすぎる") + LogCount(unreadable);
    const int notice = c.notice.empty() ? 0 : LogCount(c.notice);
    dialogs.Answers = {c.answers.begin(), c.answers.end()};
    Click(talk2e->Button_9s_78);
    EXPECT_FALSE(talk2e->CheckBox_9s_31->Checked());
    EXPECT_FALSE(Fcover_1st->Visible());
    EXPECT_EQ(talk2e->Label265->Caption(), "good.bmp");
    EXPECT_EQ(talk2e->Image7->Picture().Pixels(), before.Pixels());
    // One notice, the one that says why.
    EXPECT_EQ(LogCount(u8"大きすぎる") + LogCount(unreadable), notices + (c.notice.empty() ? 0 : 1));
    if (!c.notice.empty()) EXPECT_EQ(LogCount(c.notice), notice + 1);
  }
}

TEST_F(DesktopCoverTest, SecondMonitorCoverLiesRightOfTheScreenAndTheMainWindowEndsWhereItWas) {
  // The web cover opens a plain file name just when the file is there, so the page has to exist.
  WriteFile("cover.html", "<html></html>");
  talk2e->Edit_9s_16->SetText("cover.html");
  struct Case {
    const char* name;
    forms::CheckBox* box;
    forms::Form* cover;
  };
  const Case cases[] = {{"colour", talk2e->CheckBox_9s_30, Fcover_1st},
                        {"picture", talk2e->CheckBox_9s_31, Fcover_1st},
                        {"web page", talk2e->CheckBox_9s_20, Fcover_2nd}};
  // Ticked before the second monitor's switch, to show that the switch takes down a cover already
  // up.
  Click(talk2e->CheckBox_9s_30);
  Click(talk2e->CheckBox_9s_49);
  EXPECT_FALSE(talk2e->CheckBox_9s_30->Checked()) << "the second monitor's switch unticks every cover";
  EXPECT_FALSE(Fcover_1st->Visible());
  EXPECT_TRUE(LogContains(u8"＜「２ｎｄモニタをカバー」を使う場合の注意＞"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(c.box);
    // The cover starts at 1024, the first column right of the 1024-wide main screen.
    ExpectOverTheScreenAt(*c.cover, 1024);
    EXPECT_EQ(talk2e->Left(), 100);
    EXPECT_EQ(talk2e->Top(), 50);
    // The saved position must be the one from before the cover, since it is what the main window
    // can be put back to.
    EXPECT_EQ(talk2e->CoverSavedPosition.Left, 100);
    EXPECT_EQ(talk2e->CoverSavedPosition.Top, 50);
    // Unticks this cover so that the next case starts with none showing.
    Click(c.box);
    EXPECT_FALSE(c.cover->Visible());
  }
}

// Only web addresses and plain names of program-folder files open: the
// address can come from another PC's settings.
TEST_F(DesktopCoverTest, WebCoverOpensAddressesAndProgramFolderFilesOnly) {
  WriteFile("cover.html", "<html></html>");
  // The file in the folder really exists, so "sub/cover.html" is refused for its path and not for
  // being missing.
  std::filesystem::create_directory(FolderPath() / "sub");
  WriteFile("sub/cover.html", "<html></html>");
  struct Case {
    const char* text;
    std::string target;  // empty: nothing opens
  };
  // A web address passes in capitals too. "sub/../cover.html" leads to a file that exists in the
  // program folder and is still refused, as a name must hold no path at all.
  const Case cases[] = {
      {"https://example.org/", "https://example.org/"},
      {"HTTP://A.JP/x", "HTTP://A.JP/x"},
      {"cover.html", FolderSj() + "cover.html"},
      {"../cover.html", ""},
      {"sub/cover.html", ""},
      {"sub/../cover.html", ""},
      {"sub\\cover.html", ""},
      {"missing.html", ""},
      {"", ""},
      {"ftp://example.org/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Gives the browser a known page, so that a refused address shows as this page being left in
    // place.
    Fcover_2nd->CppWebBrowser1->Navigate("http://before/");
    const int notices = LogCount(u8"カバーに開きませんでした。");
    CoverWith(c.text);
    // A refused address does not take the cover down: it stays ticked and on the screen, with a
    // notice in the log.
    EXPECT_TRUE(talk2e->CheckBox_9s_20->Checked());
    ExpectOverTheScreenAt(*Fcover_2nd, 0);
    EXPECT_EQ(Fcover_2nd->CppWebBrowser1->LocationURL(), c.target.empty() ? "http://before/" : c.target);
    EXPECT_EQ(LogCount(u8"カバーに開きませんでした。"), notices + (c.target.empty() ? 1 : 0));
    Click(talk2e->CheckBox_9s_20);
  }
}

TEST_F(DesktopCoverTest, WebCoverPutsTheCaptionsInFrontOfOtherProgramsAndEndsTheOtherCovers) {
  Click(talk2e->CheckBox_9s_31);
  CoverWith("https://example.org/");
  // Ticking the web cover ticks this option as well, and the log tells the user about it.
  EXPECT_TRUE(talk2e->CheckBox_9s_19->Checked());
  EXPECT_TRUE(LogContains(u8"「パワーポイントの前面に表示」のチェック"));
  EXPECT_FALSE(talk2e->CheckBox_9s_31->Checked());
  EXPECT_FALSE(Fcover_1st->Visible());
  EXPECT_TRUE(InFrontOf(*talk2e, *Fcover_2nd));

  // A new address unticks the web cover until it is ticked again.
  talk2e->Edit_9s_16->SetText("https://example.org/other");
  EXPECT_FALSE(talk2e->CheckBox_9s_20->Checked());
  EXPECT_FALSE(Fcover_2nd->Visible());
}

TEST_F(DesktopCoverTest, HtmlFilePickerTakesTheBareNameAndUnticksTheWebCover) {
  CoverWith("https://example.org/");
  dialogs.Answers = {"ok:/somewhere/else/page.html"};
  Click(talk2e->Button_9s_27);
  // The folder is dropped because the web cover accepts plain names from the program folder alone;
  // the picked page lies elsewhere.
  EXPECT_EQ(talk2e->Edit_9s_16->Text(), "page.html");
  EXPECT_FALSE(talk2e->CheckBox_9s_20->Checked());
  EXPECT_FALSE(Fcover_2nd->Visible());
}

// Every browser event and a click on the picture cover show the main window
// and then the visible caption windows, in that order.
TEST_F(DesktopCoverTest, CoverEventsBringTheCaptionWindowsForwardInOrder) {
  CoverWith("https://example.org/");
  // The windows are shown in another order than the one expected below, so the order found comes
  // from the event and not from here.
  Fmoni8_9i->Show();
  Fkaraoke->Show();
  Frenraku_9i->Show();
  // A hidden caption window must stay hidden; bringing the others forward may not show it.
  Ffkey_memo_9i->Hide();
  forms::WebBrowser& browser = *Fcover_2nd->CppWebBrowser1;
  // The browser's handlers are called directly, except for the navigation, which has to get there
  // through the browser itself.
  const std::vector<std::pair<const char*, std::function<void()>>> events = {
      {"download begun", [&] { browser.OnDownloadBegin(&browser); }},
      {"navigation complete", [&] { browser.OnNavigateComplete2(&browser, "x"); }},
      {"download complete", [&] { browser.OnDownloadComplete(&browser); }},
      {"document complete", [&] { browser.OnDocumentComplete(&browser, "x"); }},
      {"navigate", [&] { browser.Navigate("https://example.org/next"); }},
      {"picture cover click", [&] { Click(Fcover_1st->Image1); }},
  };
  for (const auto& [name, raise] : events) {
    SCOPED_TRACE(name);
    // Puts both covers ahead before every event, so an event that does nothing fails the checks.
    Fcover_2nd->BringToFront();
    Fcover_1st->BringToFront();
    raise();
    EXPECT_TRUE(InFrontOf(*talk2e, *Fcover_2nd));
    EXPECT_TRUE(InFrontOf(*talk2e, *Fcover_1st));
    EXPECT_TRUE(InFrontOf(*Fmoni8_9i, *talk2e));
    EXPECT_TRUE(InFrontOf(*Frenraku_9i, *Fmoni8_9i));
    EXPECT_TRUE(InFrontOf(*Fkaraoke, *Frenraku_9i));
    EXPECT_FALSE(Ffkey_memo_9i->Visible());
  }
}

TEST_F(DesktopCoverTest, ActivatingTheWebCoverHandsTheFrontBackOnlyWhenThePageIsNotToBeOperated) {
  CoverWith("https://example.org/");
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked);
    talk2e->CheckBox_9s_21->SetChecked(locked);
    // The cover starts in front; if the main window is ahead afterwards, the activation did it.
    Fcover_2nd->BringToFront();
    Fcover_2nd->OnActivate(Fcover_2nd);
    // With the box unticked the page is to be operated, so the cover must keep the front; ticked,
    // the captions take it back.
    EXPECT_EQ(InFrontOf(*talk2e, *Fcover_2nd), locked);
  }
}

TEST_F(DesktopCoverTest, CoverPictureNamedBySettingsIsLoadedFromTheProgramFolder) {
  WritePicture("cover.bmp");
  // A settings line holds a number, the value and a description, parted by colons; the header line
  // goes before them.
  talk2e->Memo5->Lines().Assign({SettingsHeader(), Sj(u8"00271:cover.bmp:デスクトップをカバーする画のファイル名")});
  talk2e->ApplySettingsLines();
  EXPECT_EQ(talk2e->Label265->Caption(), "cover.bmp");
  // Column 3 lies in the blue half, which shows that the picture itself was loaded and not just
  // its name; BMP keeps the colour exact.
  EXPECT_EQ(talk2e->Image7->Picture().Pixel(3, 0), kBlue);
}

}  // namespace
