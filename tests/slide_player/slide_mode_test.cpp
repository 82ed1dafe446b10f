// Slide mode of the main window, and the live display settings saved when
// slides take over from captions and applied again when captions come back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/as_user.h"
#include "platform/graphics/picture_codecs.h"
#include "platform/text/strings.h"
#include "preroll/temp_mae_9i.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/switch_pace.h"
#include "tests/lan/lan_test_support.h"
#include "tests/slide_player/slide_test_constants.h"

namespace hanaso_test {
namespace {

constexpr uint16_t kDisplayPort = 6711;
constexpr gfx::Color kMagenta = gfx::RGB(255, 0, 255);

class SlideEngineMode : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    EnableMember(1, kMember1);
  }

  std::filesystem::path SwitchFile() const { return FolderPath() / u8"リアル・スライド切替.dp9"; }
  // The keys of the switch file's settings lines, its header left out.
  std::set<std::string> SwitchFileKeys() const {
    text::Strings lines;
    EXPECT_TRUE(lines.LoadFromFile(FolderSj() + Sj(u8"リアル・スライド切替.dp9")));
    std::set<std::string> keys;
    for (int i = 1; i < lines.Count(); ++i) keys.insert(lines[i].substr(0, lines[i].find(':')));
    return keys;
  }

  void Slide(const std::string& text) { Deliver(kMember1, kSlidePort, text); }
  void Caption(const std::string& text) { Deliver(kMember1, kDisplayPort, text); }
  // A whole page from the member: its header, one line and the draw command,
  // a pace period after the member's last take-over.
  void SlidePage(const std::string& header) {
    loop.Advance(SwitchPace::kPeriod);
    for (const std::string& text : {header, Sj(u8"行,20,20,36"), std::string("$set$")})
      Slide(talk2e->EncipherIfEnabled(text));
  }

  static void Paint(forms::Image& image, gfx::Color colour) {
    gfx::Canvas& canvas = image.Canvas();
    canvas.Brush = {colour, gfx::BrushStyle::Solid};
    canvas.FillRect({0, 0, image.Picture().Width(), image.Picture().Height()});
  }
};

struct EnterCase {
  const char* name;
  bool showOwnPages;
  bool pageDrawn;
};

TEST_F(SlideEngineMode, EnteringGivesTheBorderlessScreenAtRestAndDrawsThePageOnlyWhenShownHere) {
  const EnterCase cases[] = {
      {"自分に表示 unticked", false, false},
      {"自分に表示 ticked", true, true},
  };
  Ttalk2e& main = *talk2e;
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.name);
    main.ReturnToFramedScreen();
    (c.showOwnPages ? main.RadioButton4 : main.RadioButton5)->SetChecked(true);  // two typists or one
    forms::AsUser(*main.Button12).Click();  // the word-processor screen
    ASSERT_NE(main.InputLayout, 0);
    ASSERT_EQ(main.WordProcessorStage, 1);
    main.PageControl1->SetActivePage(main.TabSheet2);
    main.Timer1->SetInterval(30);
    main.Scroll.ScrollPhase = 3;
    main.RichEdit2->SetColor(gfx::kWhite);
    F_slide_mae_9s->CheckBox11->SetChecked(c.showOwnPages);
    F_slide_mae_9s->Edit7->SetText("-page," + std::to_string(gfx::kRed));
    F_slide_mae_9s->RichEdit1->Lines().Clear();
    Paint(*main.Image2, kMagenta);

    EXPECT_EQ(F_slide_mae_9s->EnterSlideMode(), 0);

    EXPECT_EQ(main.InputLayout, 0);
    EXPECT_EQ(main.WordProcessorStage, 0);
    EXPECT_FALSE(main.Panel1->Visible()) << "no input area";
    EXPECT_EQ(main.PageControl1->ActivePage(), main.TabSheet1);
    EXPECT_FALSE(main.PageControl1->Visible());
    EXPECT_FALSE(main.Image1->Visible());
    EXPECT_TRUE(main.Image2->Visible());
    EXPECT_TRUE(main.SecondSurfaceActive);
    EXPECT_EQ(main.ResizeSkipCount, 2);
    EXPECT_EQ(main.Timer1->Interval(), 0);
    EXPECT_EQ(main.Scroll.ScrollPhase, 0);
    EXPECT_EQ(main.BorderStyle(), forms::BorderStyle::None);
    // Redrawn at rest in the display colour, then the page over it.
    EXPECT_EQ(main.Image2->Picture().Pixel(1, 1), c.pageDrawn ? gfx::kRed : gfx::kWhite);
  }
}

// The typist's input layout comes back when the slide window closes, and so
// does a display-only choice made before the slides.
TEST_F(SlideEngineMode, TheTypistsLayoutComesBackWhenTheSlideWindowCloses) {
  Ttalk2e& main = *talk2e;
  F_slide_mae_9s->CheckBox11->SetChecked(true);
  for (forms::RadioButton* layout : {main.RadioButton5, main.RadioButton4, main.RadioButton13}) {
    SCOPED_TRACE(layout->Name());
    layout->SetChecked(true);
    const int before = main.InputLayout;
    forms::AsUser(*main.Button_9s_10).Click();  // "スライド前ロール"
    ASSERT_EQ(main.InputLayout, 0);
    ASSERT_TRUE(main.Image2->Visible());
    forms::AsUser(*F_slide_mae_9s->Button17).Click();  // "枠無" again keeps the first layout
    F_slide_mae_9s->Close();
    EXPECT_EQ(main.InputLayout, before);
    EXPECT_TRUE(layout->Checked());
    EXPECT_EQ(main.Panel1->Visible(), before != 0);
  }
}

// Only the draw command of a page read whole takes over: a lone "$set$",
// and a header with its lines still waiting for theirs, leave the captions.
// The settings are saved once, at the take-over, and both caption surfaces
// are painted in the display colour. The captions show on the frameless
// screen, whose surface the page is drawn on as it stands ("stay").
TEST_F(SlideEngineMode, OnlyAPageReadWholeTakesOverAndTheSettingsAreSavedOnceAtIt) {
  Ttalk2e& main = *talk2e;
  ASSERT_EQ(main.ToggleFrameless(), 0);
  Caption("live");
  ASSERT_TRUE(main.LiveCaptionFlag);
  ASSERT_FALSE(std::filesystem::exists(SwitchFile()));
  main.Timer1->SetInterval(30);
  main.RichEdit2->SetColor(gfx::kBlue);
  Paint(*main.Image1, kMagenta);
  Paint(*main.Image2, kMagenta);
  const int right = main.Image2->Picture().Width() - 1, bottom = main.Image2->Picture().Height() - 1;

  for (const char* text : {"$set$", "-page,stay", "line 1"}) {
    SCOPED_TRACE(text);
    Slide(text);
    EXPECT_TRUE(main.LiveCaptionFlag);
    EXPECT_FALSE(std::filesystem::exists(SwitchFile()));
    EXPECT_EQ(main.Timer1->Interval(), 30);
    EXPECT_EQ(main.Image1->Picture().Pixel(1, 1), kMagenta);
    EXPECT_EQ(main.Image2->Picture().Pixel(right, bottom), kMagenta);
  }
  Slide("$set$");
  EXPECT_TRUE(std::filesystem::exists(SwitchFile()));
  EXPECT_FALSE(main.LiveCaptionFlag);
  EXPECT_EQ(main.Timer1->Interval(), 0);
  EXPECT_EQ(main.Image1->Picture().Pixel(1, 1), gfx::kBlue) << "painted in the display colour";
  EXPECT_EQ(main.Image2->Picture().Pixel(right, bottom), gfx::kBlue) << "painted in the display colour";

  std::filesystem::remove(SwitchFile());
  Paint(*main.Image1, kMagenta);
  for (int k = 1; k <= 9; ++k) SlidePage("-page " + std::to_string(k));
  EXPECT_FALSE(std::filesystem::exists(SwitchFile())) << "saved once, at the take-over";
  EXPECT_EQ(main.Image1->Picture().Pixel(1, 1), kMagenta) << "the captions are painted over once";

  Caption("live again");
  EXPECT_TRUE(main.LiveCaptionFlag);
  SlidePage("-next page");
  EXPECT_TRUE(std::filesystem::exists(SwitchFile())) << "the next take-over saves again";
}

// A datagram the receiver drops leaves the live captions as they were: the
// scroll runs on, both surfaces keep their picture and nothing is saved.
TEST_F(SlideEngineMode, ADroppedSlideDatagramLeavesTheLiveCaptionsAlone) {
  Ttalk2e& main = *talk2e;
  Caption("live");
  main.Edit1->SetText("beta");
  const std::string wrongKey = main.EncipherText(Sj(u8"別の鍵の行,20,r1,36,clBlack"));
  main.Edit1->SetText("alpha");
  const struct {
    const char* what;
    std::string datagram;
    bool cipher;
  } cases[] = {
      {"binary bytes", std::string("\x01\x02\xFF\x00-", 5), false},
      {"a line break", "-page\r\nline", false},
      {"a plain page to a PC with the cipher on", "-page", true},
      {"a page enciphered with another key", wrongKey, true},
      {"a lone word", "hello", false},
      {"Base64 letters to a PC with the cipher on", "Schedule", true},
      {"more Base64 letters", "Agenda01", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    main.CheckBox42->SetChecked(c.cipher);
    main.Timer1->SetInterval(30);
    Paint(*main.Image1, kMagenta);
    Paint(*main.Image2, kMagenta);
    std::filesystem::remove(SwitchFile());

    Slide(c.datagram);
    // The draw command after it: no page came whole, so there is none to draw.
    Slide(main.EncipherIfEnabled("$set$"));

    EXPECT_TRUE(main.LiveCaptionFlag);
    EXPECT_EQ(main.Timer1->Interval(), 30);
    EXPECT_EQ(main.Image1->Picture().Pixel(1, 1), kMagenta);
    EXPECT_EQ(main.Image2->Picture().Pixel(1, 1), kMagenta);
    EXPECT_FALSE(std::filesystem::exists(SwitchFile()));
  }
  main.CheckBox42->SetChecked(true);
  SlidePage("-page");
  EXPECT_FALSE(main.LiveCaptionFlag) << "a page that deciphers takes over";
  EXPECT_TRUE(std::filesystem::exists(SwitchFile()));
}

TEST_F(SlideEngineMode, TheSwitchFileHoldsTheBasicDisplayKeysOnlyWhileFlashPreventionIsTicked) {
  const std::set<std::string> basic = {"00000", "00001", "00002", "00003", "00007", "00008",
                                       "00009", "00010", "00012", "00274", "00275", "00276"};
  for (const bool basicOnly : {true, false}) {
    SCOPED_TRACE(basicOnly ? "ticked" : "unticked");
    talk2e->CheckBox_9s_47->SetChecked(basicOnly);
    Caption("live");
    SlidePage("-page");
    const std::set<std::string> keys = SwitchFileKeys();
    EXPECT_TRUE(keys.contains("00010")) << "the display colour";
    EXPECT_EQ(keys.contains("00426"), !basicOnly) << "a key of the whole text";
    if (basicOnly)
      for (const std::string& key : keys) EXPECT_TRUE(basic.contains(key)) << key;
  }
}

struct ReturnCase {
  const char* name;
  bool tickedOnEntry, tickedOnReturn;
  bool wholeTextBack;
};

// The file tells which reader brings it back: the box may have changed
// since it was saved, and the basic reader would put the rest of a whole
// text into the explanation page.
TEST_F(SlideEngineMode, TheNextCaptionAppliesWhatTheSwitchFileHolds) {
  const ReturnCase cases[] = {
      {"whole text saved, 表示ﾌﾗｯｼｭを防止 ticked since", false, true, true},
      {"whole text saved, unticked", false, false, true},
      {"basic keys saved, unticked since", true, false, false},
  };
  Ttalk2e& main = *talk2e;
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.name);
    main.CheckBox_9s_47->SetChecked(c.tickedOnEntry);
    main.CheckBox_9s_33->SetChecked(false);
    main.RichEdit2->SetColor(gfx::kWhite);
    Caption("live");
    SlidePage("-page");
    ASSERT_EQ(SwitchFileKeys().contains("00426"), !c.tickedOnEntry);
    main.RichEdit2->SetColor(gfx::kBlue);
    main.CheckBox_9s_33->SetChecked(true);
    main.CheckBox_9s_47->SetChecked(c.tickedOnReturn);
    const int explanationLines = main.RichEdit3->Lines().Count();

    Caption("back to captions");

    EXPECT_EQ(main.RichEdit2->Color(), gfx::kWhite) << "a basic key comes back either way";
    EXPECT_EQ(main.CheckBox_9s_33->Checked(), !c.wholeTextBack);
    EXPECT_LT(main.RichEdit3->Lines().Count() - explanationLines, 10) << "no settings lines in the explanation";
  }
}

// A peer that alternates pages and captions takes the screen at most once a
// pace period; the page in between is not drawn and the captions stay.
TEST_F(SlideEngineMode, APeerTakesTheScreenFromCaptionsAtMostOnceAPeriod) {
  Ttalk2e& main = *talk2e;
  Caption("live");
  SlidePage("-first");
  ASSERT_FALSE(main.LiveCaptionFlag);
  Caption("live again");
  ASSERT_TRUE(main.LiveCaptionFlag);
  loop.Advance(SwitchPace::kPeriod - 1);
  for (const char* text : {"-too soon", "$set$"}) Slide(text);
  EXPECT_TRUE(main.LiveCaptionFlag);
  EXPECT_EQ(LogCount(u8"からのスライドが１秒以内にまた字幕と切り替わろうとしたので、このページは表示しませんでした。"), 1);
  loop.Advance(1);
  Slide("$set$");
  EXPECT_FALSE(main.LiveCaptionFlag) << "the page read whole takes over once the period is over";
}

// A received page takes a framed window, a display PC's or a typist's, as
// the slide screen, and the captions' return frames it again with the
// layout it had.
TEST_F(SlideEngineMode, AReceivedPageTakesAFramedWindowUntilTheCaptionsReturn) {
  Ttalk2e& main = *talk2e;
  for (forms::RadioButton* layout : {main.RadioButton13, main.RadioButton4}) {
    SCOPED_TRACE(layout->Name());
    layout->SetChecked(true);
    main.CheckBox67->SetChecked(true);
    Caption("live");
    ASSERT_TRUE(main.PageControl1->Visible());

    SlidePage("-page," + std::to_string(gfx::kRed));
    EXPECT_TRUE(main.Image2->Visible());
    EXPECT_FALSE(main.PageControl1->Visible());
    EXPECT_FALSE(main.Panel1->Visible()) << "the slide screen has no input area";
    EXPECT_EQ(main.Image2->Picture().Pixel(1, 1), gfx::kRed);

    main.ToggleFrameless();  // framed by hand while the slides go on
    ASSERT_TRUE(main.PageControl1->Visible());
    SlidePage("-next page," + std::to_string(kGreen));
    EXPECT_FALSE(main.PageControl1->Visible()) << "the next page takes the window again";
    EXPECT_EQ(main.Image2->Picture().Pixel(1, 1), kGreen);

    Caption("back");
    EXPECT_TRUE(main.PageControl1->Visible());
    EXPECT_FALSE(main.Image2->Visible());
    EXPECT_TRUE(layout->Checked());
    EXPECT_EQ(main.Panel1->Visible(), layout != main.RadioButton13);
    EXPECT_TRUE(main.CheckBox67->Checked());
  }
}

// Every way a page is drawn on the main window takes a framed window over
// first, whoever draws it: a peer, the slide pre-roll's show, timed play,
// the three-slot sender, the fixed-form shows and the fixed-form routing of
// typed and received lines. The page then shows on the slide screen, drawn
// after the take-over, and the framed screen gives the typist's layout back.
TEST_F(SlideEngineMode, EveryPageDrawnOnAFramedMainWindowTakesItOver) {
  Ttalk2e& main = *talk2e;
  TF_slide_mae_9s& slides = *F_slide_mae_9s;
  TFtabletennis1& fixed = *Ftabletennis1;
  const std::vector<std::string> rollPage = {"-page," + std::to_string(gfx::kRed), Sj(u8"行,20,20,36")};
  const auto redPicture = [] {
    gfx::Bitmap red(8, 8);
    red.Canvas().Brush = {gfx::kRed, gfx::BrushStyle::Solid};
    red.Canvas().FillRect({0, 0, 8, 8});
    return gfx::codecs::EncodeBmp(red);
  };
  WriteFile("red.bmp", redPicture());
  Ftabletennis2->Edit92->SetText("red.bmp");  // the fixed-form pages' background
  const auto fixedPage = [&fixed] {
    fixed.Memo2->Lines().Assign(fixed.Memo3->Lines().Lines());
    fixed.Memo1->Lines().Assign(fixed.Memo3->Lines().Lines());
    fixed.CurrentPageIndex = 0;
    fixed.ComposeFixedPage();
  };
  const auto rollInPreroll = [&] {
    slides.CheckBox11->SetChecked(true);
    slides.RichEdit2->Lines().Assign(rollPage);
    slides.BuildSlideContents();
    slides.RichEdit3->SetSelStart(0);
  };
  const auto routing = [&fixed] { fixed.CheckBox4->SetChecked(true); };
  const struct {
    const char* what;
    std::function<void()> prepare, draw;
    gfx::Color drawn;
  } cases[] = {
      {"a page from a peer", [] {}, [&] { SlidePage(rollPage[0]); }, gfx::kRed},
      {"表示", rollInPreroll, [&] { forms::AsUser(*slides.Button1).Click(); }, gfx::kRed},
      {"Enter on the contents", rollInPreroll,
       [&] { forms::AsUser(*slides.RichEdit3).KeyDown(forms::vk::Return); }, gfx::kRed},
      {"始/次", rollInPreroll, [&] { forms::AsUser(*slides.Button32).Click(); }, gfx::kRed},
      {"the three-slot sender",
       [&] {
         slides.CheckBox11->SetChecked(true);
         F_slide_mae->CheckBox1->SetChecked(true);
         F_slide_mae->RichEdit2->Lines().Assign(rollPage);
         F_slide_mae->BuildSlotContents(SlideSlot::A);
         F_slide_mae->RichEdit3->SetSelStart(0);
       },
       [] { forms::AsUser(*F_slide_mae->RichEdit3).KeyDown(forms::vk::F1); }, gfx::kRed},
      {"表示（ﾁｪｯｸ）", fixedPage, [&] { fixed.Button1->Click(); }, gfx::kRed},
      {"送信＆表示", fixedPage, [&] { fixed.Button2->Click(); }, gfx::kRed},
      {"送・表→次頁", fixedPage, [&] { fixed.Button17->Click(); }, gfx::kRed},
      {"白消去・送信", fixedPage, [&] { fixed.Button15->Click(); }, gfx::kWhite},
      {"送信", fixedPage, [&] { fixed.Button20->Click(); }, gfx::kRed},
      {"a typed line routed to a frame", routing,
       [&] {
         main.RichEdit1->SetFocus();
         Type(u8"佐藤");
         Enter();
       },
       gfx::kRed},
      {"a received line routed to a frame", routing, [&] { Caption(Sj(u8"3山田")); }, gfx::kRed},
      {"全クリアー", routing, [&] { fixed.Button18->Click(); }, gfx::kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    main.ReturnToFramedScreen();
    fixed.CheckBox4->SetChecked(false);
    main.RadioButton4->SetChecked(true);  // two typists
    Caption("live");
    main.RichEdit2->SetColor(gfx::kBlue);
    c.prepare();
    ASSERT_TRUE(main.PageControl1->Visible());
    Paint(*main.Image2, kMagenta);

    c.draw();

    EXPECT_TRUE(main.Image2->Visible());
    EXPECT_FALSE(main.PageControl1->Visible());
    EXPECT_TRUE(main.SecondSurfaceActive);
    EXPECT_EQ(main.Image2->Picture().Pixel(1, 1), c.drawn) << "the page drawn after the take-over";
    main.ReturnToFramedScreen();
    EXPECT_TRUE(main.RadioButton4->Checked());
    EXPECT_TRUE(main.Panel1->Visible());
  }
}

// The live settings are written when they change, not at every take-over;
// the return applies what changed and reads no start-up file again, so that
// the operator's word list in roll 3 stays as it was left.
TEST_F(SlideEngineMode, TheSwitchWritesOnlyChangedSettingsAndTheReturnReadsNoStartupFileAgain) {
  Ttalk2e& main = *talk2e;
  WriteFile("Julius「単語・読み」リスト.txt", Sj(u8"起動時の単語,たんご"));
  ApplySettings({"00971:true:c"});
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*Ftemp_mae_9i->RichEdit3); }));
  Ftemp_mae_9i->RichEdit3->SetText(Sj(u8"オペレーターが足した単語"));
  main.RichEdit2->SetColor(gfx::kWhite);
  const auto fileIdentity = [this] {
    struct stat file {};
    EXPECT_EQ(stat(SwitchFile().c_str(), &file), 0);
    return std::pair(file.st_ino, file.st_mtim.tv_nsec);
  };

  Caption("live");
  SlidePage("-page");
  main.RichEdit2->SetColor(gfx::kBlue);  // as a page's erase colour may leave it
  Caption("back");
  EXPECT_EQ(main.RichEdit2->Color(), gfx::kWhite) << "what changed comes back";
  ASSERT_TRUE(loop.RunUntil([] { return !PickedFileInFlight(*Ftemp_mae_9i->RichEdit3); }));
  EXPECT_EQ(Ftemp_mae_9i->RichEdit3->Text(), Sj(u8"オペレーターが足した単語"));

  // The returns fit the display again (its scroll step, then the ticks that
  // follow from it): the take-overs after them keep what the fitting changed.
  for (const char* settling : {"-page again", "-page once more"}) {
    SlidePage(settling);
    Caption("back again");
  }
  const auto written = fileIdentity();
  for (int k = 1; k <= 3; ++k) {
    SlidePage("-page " + std::to_string(k));
    Caption("back " + std::to_string(k));
  }
  EXPECT_EQ(fileIdentity(), written) << "the same settings are not written again";
  main.CheckBox_9s_47->SetChecked(true);
  SlidePage("-basic keys only");
  EXPECT_NE(fileIdentity(), written) << "other settings are written";
}

}  // namespace
}  // namespace hanaso_test
