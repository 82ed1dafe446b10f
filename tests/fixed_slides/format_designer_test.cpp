// The format designer: the 120 frame fields, the capture, the background
// picture, the display size, and the frames' font and colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/forms/as_user.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/pixel_format.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/fixed_slides/format_designer_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/oversized_picture.h"

namespace hanaso_test {
namespace {

using forms::AsUser;

// The high byte 0xFF marks a system colour, not an RGB value, and the low byte 8 is the Windows
// index of the window text colour. The colour field test uses the other spelling of the same
// entry, -2147483640, which is 0x80000008.
constexpr gfx::Color kWindowText = static_cast<gfx::Color>(0xFF000008);

// === The frame fields ===

class FormatDesignerFields : public FormatDesignerFixture {};

// Compares a snapshot of the whole set of frames after each change, so a field wired to a wrong
// row or a wrong property fails even when its own frame looks right. With four fields to a frame,
// the 120 fields cover 30 frames.
TEST_F(FormatDesignerFields, EachFieldSetsOnlyItsOwnRowsProperty) {
  for (int n = 1; n <= kFrameCount; ++n) {
    const FrameFields& fields = Designer().FieldsOf(n);
    forms::Edit* const row[] = {fields.X, fields.Y, fields.Size, fields.Width};
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE("frame " + std::to_string(n) + " column " + std::to_string(column));
      // Taken anew for each column because the changes pile up: when the width is tried, the same
      // frame already has 120 as its left, top and size.
      std::vector<FrameLook> expected = AllFrames();
      // Frames count from 1 and the vector from 0, so frame 30 is found at index 29.
      FrameLook& own = expected[static_cast<size_t>(n - 1)];
      switch (column) {
        case 0: own.Left = 120; break;
        case 1: own.Top = 120; break;
        // The one column that changes two properties, since the height of a frame edit follows its
        // font size.
        case 2: own.Size = 120; own.Height = FrameEditHeight(120); break;
        case 3: own.Width = 120; break;
      }
      row[column]->SetText("120");
      ASSERT_EQ(AllFrames(), expected);
    }
  }
  EXPECT_EQ(Exceptions(), 0);
}

TEST_F(FormatDesignerFields, EveryKeystrokeThatLeavesANumberApplies) {
  forms::Edit& x = *Designer().FieldsOf(1).X;
  // The tests that type keys into a field bring this page forward first; the tests that use
  // SetText go without this step.
  AsUser(*Designer().PageControl1).ChoosePage(*Designer().TabSheet2);
  const int designLeft = Slides().FrameEdit(1).Left();
  x.SelectAll();
  AsUser(x).Type("\b");
  ASSERT_EQ(x.Text(), "");
  EXPECT_EQ(Slides().FrameEdit(1).Left(), designLeft) << "clearing moves nothing";
  // The keys build up one text, "1", then "12", then "120", and the frame has to follow at each
  // step without waiting for the field to be left.
  for (const auto& [key, left] : {std::pair{"1", 1}, {"2", 12}, {"0", 120}}) {
    AsUser(x).Type(key);
    EXPECT_EQ(Slides().FrameEdit(1).Left(), left) << "after " << key;
  }

  // A lone minus is a number still being typed; the digit behind it applies.
  x.SelectAll();
  // The selection makes the minus replace "120". The frame stays at 120 until "-5" can be read as
  // a number.
  AsUser(x).Type("-");
  EXPECT_EQ(Slides().FrameEdit(1).Left(), 120);
  AsUser(x).Type("5");
  EXPECT_EQ(Slides().FrameEdit(1).Left(), -5);
  EXPECT_EQ(Exceptions(), 0);
  // The Y field of the same row was not touched, so its ground serves as the unmarked colour.
  EXPECT_EQ(x.Color(), Designer().FieldsOf(1).Y->Color()) << "nothing marked";
}

// A text that is no integer applies nothing, marks the field and says so
// once however many keys follow; a number clears the mark.
TEST_F(FormatDesignerFields, ATextThatIsNoIntegerMarksTheFieldWithOneNotice) {
  forms::Edit& x = *Designer().FieldsOf(1).X;
  AsUser(*Designer().PageControl1).ChoosePage(*Designer().TabSheet2);
  const gfx::Color ground = x.Color();
  // A start value other than 7, so that the later check on the left edge proves the first key was
  // applied.
  x.SetText("40");
  x.SelectAll();
  // The "7" applies and moves the frame to 7. "7a" is the first text refused and gives the notice;
  // "7ab" and "7abc" find the field already marked and add none.
  for (const char* key : {"7", "a", "b", "c"}) AsUser(x).Type(key);
  EXPECT_EQ(x.Text(), "7abc");
  EXPECT_EQ(Slides().FrameEdit(1).Left(), 7);
  EXPECT_EQ(LogCount(u8"' は整数ではありません."), 1);
  EXPECT_EQ(x.Color(), kMarkedFieldGround);
  // The text shrinks through "7ab" and "7a", both still refused, to "7", which clears the mark.
  // The count of 2 further down also shows that these steps logged nothing.
  for (int i = 0; i < 3; ++i) AsUser(x).Type("\b");
  EXPECT_EQ(x.Text(), "7");
  EXPECT_NE(x.Color(), kMarkedFieldGround);
  // Compares the colours as drawn, because the restored ground may be a different value for the
  // same visible colour.
  EXPECT_EQ(gfx::DrawnColor(x.Color()), gfx::DrawnColor(ground));
  AsUser(x).Type("x");
  EXPECT_EQ(LogCount(u8"' は整数ではありません."), 2) << "a new refusal after a number says so again";
  EXPECT_EQ(Exceptions(), 0);
}

// Follows a refused size from the field to the drawn page: the frame keeps its look, the composed
// line carries the old size, and the slide engine renders that line without an exception.
TEST_F(FormatDesignerFields, AnOversizedFontIsRefusedAndThePageStillDraws) {
  const FrameLook before = LookOf(3);
  Designer().FieldsOf(3).Size->SetText("99999999");
  EXPECT_EQ(LookOf(3), before);
  EXPECT_EQ(Designer().FieldsOf(3).Size->Text(), "99999999") << "the field keeps what was typed";
  EXPECT_EQ(LogCount(u8"「99999999」は使えません。"), 1);
  EXPECT_EQ(Designer().FieldsOf(3).Size->Color(), kMarkedFieldGround);

  // The page carries the size the frame shows, not the refused one.
  const std::vector<std::string> fields = text::SplitFields(Slides().ComposeFrameLine(3, "x"), ',');
  // In a frame line, index 3 after splitting at the commas is the font size.
  EXPECT_EQ(fields.at(3), std::to_string(before.Size));
  // The slide engine is filled by hand, with the fixed header in Edit7 and a single frame line in
  // RichEdit1. The field still holds 99999999 at this point, so a page composed from the field
  // text would hand that size to the renderer.
  TF_slide_mae_9s& engine = *F_slide_mae_9s;
  engine.Edit7->SetText(Slides().ComposeFixedHeader());
  engine.RichEdit1->Lines().Assign({Slides().ComposeFrameLine(3, "x")});
  engine.CheckBox11->SetChecked(true);
  engine.RenderCurrentPage();
  EXPECT_EQ(Exceptions(), 0);
}

// A field whose text is refused, or not a number yet, leaves its frame as it
// was: the page stored and shown carries what the frame shows.
TEST_F(FormatDesignerFields, APageCarriesTheAppliedValuesNotARefusedText) {
  const FrameFields& f = Designer().FieldsOf(2);
  struct Case {
    const char* what;
    forms::Edit* field;
    const char* text;
    int line, field_;  // where the page carries the value
  };
  const Case cases[] = {
      {"x no integer", f.X, "abc", 2, 1},         {"y emptied", f.Y, "", 2, 2},
      {"size 0", f.Size, "0", 2, 3},              {"size past the largest", f.Size, "1000", 2, 3},
      {"colour no integer", Designer().Edit88, "x", 2, 4}, {"width no integer", Designer().Edit48, "w", 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stores the page before the bad text goes in, so the value read next is the one in force for
    // this case and not one left from the case before.
    Slides().Button1->Click();  // "表示（ﾁｪｯｸ）" stores the page
    const std::string applied = text::SplitFields(Slides().Memo1->Lines()[c.line], ',').at(c.field_);
    const std::string kept = c.field->Text();
    c.field->SetText(c.text);
    Slides().Button1->Click();
    // Both memos are checked, since the value has to hold in each of the two places the button
    // fills.
    EXPECT_EQ(text::SplitFields(Slides().Memo1->Lines()[c.line], ',').at(c.field_), applied);
    EXPECT_EQ(text::SplitFields(Slides().Memo2->Lines()[c.line], ',').at(c.field_), applied);
    // Puts the accepted text back so that the next case starts from a field and a frame that
    // agree.
    c.field->SetText(kept);
  }
  EXPECT_EQ(Exceptions(), 0);
}

// === The capture ===

class FormatDesignerCapture : public FormatDesignerFixture {};

// A system colour is captured as the colour the frames are drawn with, by
// the name page lines give it.
TEST_F(FormatDesignerCapture, TheWindowTextColourIsCapturedAsTheBlackItIsDrawnWith) {
  // Gives every frame a green, 0x00FF00, beforehand. Without it, frame 30 could be black from the
  // start and the last check would prove nothing about the capture.
  Designer().Edit88->SetText("65280");
  ASSERT_EQ(LookOf(1).Colour, 65280);
  // Set on the edit itself, past the colour field, so the field still reads "65280" until the
  // capture runs.
  Slides().FrameEdit(1).SetFontColor(kWindowText);
  Designer().CaptureFrameLayout();
  EXPECT_EQ(Designer().Edit88->Text(), "clBlack");
  EXPECT_EQ(LookOf(30).Colour, gfx::kBlack);
}

// Frame 1 supplies the face and colour for all frames, while position, size and width are read
// from each frame. Frame 7 is given its own colour and bounds to show both: the colour is
// overwritten, the bounds end up in its fields.
TEST_F(FormatDesignerCapture, FieldsMirrorTheBoxesAndEveryBoxTakesFrameOnesFont) {
  forms::Edit& first = Slides().FrameEdit(1);
  gfx::Font face = first.Font();
  face.Name = "FirstFace";
  face.Color = 255;
  first.SetFont(face);
  Slides().FrameEdit(7).SetFontColor(gfx::RGB(0, 200, 0));
  forms::Edit& seventh = Slides().FrameEdit(7);
  // The height passed here belongs to size 9, but the font is set to 21 afterwards. The capture
  // has to report 21, the size of the font.
  seventh.SetBounds(333, 222, 111, FrameEditHeight(9));
  gfx::Font big = seventh.Font();
  big.Size = 21;
  seventh.SetFont(big);
  // Edit1 and Edit48 get recognisable values that a capture must leave alone.
  Designer().Edit1->SetText("7");
  Designer().Edit48->SetText("800");

  Designer().CaptureFrameLayout();

  EXPECT_EQ(Designer().Edit87->Text(), "FirstFace");
  // Red is the low byte of a colour value, so 255 is pure red. The capture writes it by name,
  // whereas a "255" put into the field as text stays a number.
  EXPECT_EQ(Designer().Edit88->Text(), "clRed");
  const FrameFields& f = Designer().FieldsOf(7);
  EXPECT_EQ(std::vector<std::string>({f.X->Text(), f.Y->Text(), f.Size->Text(), f.Width->Text()}),
            std::vector<std::string>({"333", "222", "21", "111"}));
  for (int n = 1; n <= kFrameCount; ++n) {
    EXPECT_EQ(LookOf(n).Face, "FirstFace") << n;
    EXPECT_EQ(LookOf(n).Colour, 255) << n;
    EXPECT_EQ(Designer().FieldsOf(n).X->Text(), std::to_string(Slides().FrameEdit(n).Left())) << n;
  }
  EXPECT_EQ(Designer().Edit1->Text(), "7") << "the whole-display fields are not captured";
  EXPECT_EQ(Designer().Edit48->Text(), "800");
}

// === The background ===

class FormatDesignerBackground : public FormatDesignerFixture {
protected:
  // The log keeps counting through a test, so callers compare this with an earlier count unless
  // they expect none at all.
  int MissingNotices() const { return LogCount(u8"背景画のファイルが見当たりません。"); }
  // The 105 by 105 white picture is both what the background falls back to when a name is not
  // found and what the white background file holds.
  static bool IsWhiteScratch(const gfx::Bitmap& picture) {
    return picture.Width() == 105 && picture.Height() == 105 && AllWhite(picture);
  }
};

TEST_F(FormatDesignerBackground, ANameNotInTheFolderGivesTheNoticeAndWhite) {
  // A file that "../" would reach beside the program folder.
  const std::string escaped = "designer_escape_" + std::to_string(getpid()) + ".bmp";
  // The process id in the name keeps test runs going on side by side from overwriting each other's
  // file.
  const std::filesystem::path beside = FolderPath().parent_path() / escaped;
  {
    // The file really exists and can be read. If a name with "../" or a full path were followed,
    // the background would turn into an 8 by 8 red picture instead of the white one.
    gfx::Bitmap red(8, 8);
    red.Canvas().Brush.Color = gfx::RGB(255, 0, 0);
    red.Canvas().FillRect({0, 0, 8, 8});
    ASSERT_TRUE(red.SaveBmp(text::FromUtf8(beside.string())));
  }
  // A copy, not a reference, because the background is overwritten in the loop and has to be
  // restored from it. It must not be white itself, or a name that did nothing would be harder to
  // tell from one that gave white.
  const gfx::Bitmap board = Background();
  ASSERT_FALSE(AllWhite(board));
  const std::string names[] = {"../" + escaped, text::FromUtf8(beside.string()), "nothere.jpg"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Restores the picture for each name, so the white found afterwards comes from this name and
    // not from the one before.
    Slides().Image3->Picture() = board;
    const int notices = MissingNotices();
    Designer().Edit92->SetText(name);
    EXPECT_EQ(MissingNotices(), notices + 1);
    EXPECT_TRUE(IsWhiteScratch(Background()));
  }
  // The file lies beside the program folder, not in it, so the test removes it itself.
  std::filesystem::remove(beside);

  const int notices = MissingNotices();
  Designer().Edit92->SetText("");
  EXPECT_EQ(MissingNotices(), notices) << "an empty name does nothing";
}

TEST_F(FormatDesignerBackground, AFoundPictureIsShownAndAnUnreadableOneKeepsThePrevious) {
  WritePicture(u8"青.bmp", 12, 9, gfx::RGB(0, 0, 255));
  Designer().Edit92->SetText(Sj(u8"青.bmp"));
  ASSERT_EQ(Background().Width(), 12);
  // The picture is 12 by 9 and pixels count from 0, so this is its last corner.
  EXPECT_EQ(Background().Pixel(11, 8), gfx::RGB(0, 0, 255));

  WriteFile("壊れ.jpg", "not a picture");
  Designer().Edit92->SetText(Sj(u8"壊れ.jpg"));
  EXPECT_TRUE(LogContains(u8"背景画「壊れ.jpg」を読み込めませんでした。"));
  EXPECT_EQ(Background().Width(), 12);
  EXPECT_EQ(Background().Pixel(0, 0), gfx::RGB(0, 0, 255));

  hanaso_test::WriteOversizedPicture(FolderPath() / "huge.jpg");
  Designer().Edit92->SetText("huge.jpg");
  // A picture that is too large has a notice of its own, and the general notice about an
  // unreadable file must not come on top of it.
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("背景画", "huge.jpg")), 1);
  EXPECT_EQ(LogCount(u8"背景画「huge.jpg」を読み込めませんでした。"), 0);
  EXPECT_EQ(Background().Width(), 12);
}

// A picture from another folder is copied into the program folder, where
// every later page that names it finds it; one that cannot be taken is
// refused with the reason and changes nothing.
TEST_F(FormatDesignerBackground, APictureChosenOutsideTheFolderIsCopiedIntoIt) {
  std::filesystem::create_directory(FolderPath() / "other");
  WritePicture(u8"other/外.bmp", 7, 5, gfx::RGB(0, 255, 0));
  dialogs.Answers = {"ok:" + FolderSj() + Sj(u8"other/外.bmp")};
  AsUser(*Designer().Button61).Click();
  EXPECT_EQ(LogCount(u8"背景画「外.bmp」をＨａｎａｓｏのフォルダーにコピーしました。"), 1);
  EXPECT_EQ(ReadBytes(FolderPath() / u8"外.bmp"), ReadBytes(FolderPath() / u8"other/外.bmp"));
  // Moves away from the chosen picture first. Otherwise the width of 7 could simply be left over
  // from the dialog, and would not show that the copy in the folder can be loaded by name.
  Designer().Edit92->SetText(Sj(u8"白背景.bmp"));
  Designer().Edit92->SetText(Sj(u8"外.bmp"));  // as a page naming it loads it
  EXPECT_EQ(Background().Width(), 7);
  EXPECT_EQ(Background().Pixel(6, 4), gfx::RGB(0, 255, 0));
  // Counted only here, so a notice caused by the steps above does not disturb the comparison at
  // the end.
  const int missing = MissingNotices();

  struct Case {
    const char* what;
    std::u8string chosen;
    std::u8string notice;
  };
  // The two files share a name but differ in size and colour. The 4 by 4 blue one in the program
  // folder must survive, which the width read back at the end shows.
  WritePicture(u8"other/同名.bmp", 3, 3, gfx::RGB(255, 0, 0));
  WritePicture(u8"同名.bmp", 4, 4, gfx::RGB(0, 0, 255));
  WriteFile("other/broken.jpg", "not a picture");
  const Case cases[] = {
      {"another file of the name in the folder", u8"other/同名.bmp",
       u8"Ｈａｎａｓｏのフォルダーに同じ名前の別の画「同名.bmp」があるので、背景画にしませんでした。"},
      {"no picture", u8"other/broken.jpg", u8"背景画「broken.jpg」を読み込めませんでした。背景は前のままです。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.Answers = {"ok:" + FolderSj() + Sj(c.chosen)};
    AsUser(*Designer().Button61).Click();
    EXPECT_EQ(LogCount(c.notice), 1);
    // A refusal leaves both the name in the field and the picture as the earlier choice set them.
    EXPECT_EQ(Designer().Edit92->Text(), Sj(u8"外.bmp"));
    EXPECT_EQ(Background().Width(), 7);
  }
  gfx::Bitmap kept;
  ASSERT_TRUE(kept.LoadBmp(FolderSj() + Sj(u8"同名.bmp")));
  EXPECT_EQ(kept.Width(), 4) << "the folder's own file stays";
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "broken.jpg"));
  EXPECT_EQ(MissingNotices(), missing);
}

TEST_F(FormatDesignerBackground, APictureChosenOutsideTheFolderIsShownAfterTheNotices) {
  std::filesystem::create_directory(FolderPath() / "other");
  WritePicture(u8"other/外.bmp", 7, 5, gfx::RGB(0, 255, 0));
  const std::u8string folderNotice = u8"挿入画のファイルは、必ずＨａｎａｓｏと";
  // Stays -1 if no open dialog is ever recorded, so the check for 1 fails in that case too.
  int noticesAtDialog = -1;
  // Reads the log at the moment the dialog is recorded, which is the only way to see the order; a
  // count after the click could not tell a notice before the dialog from one after it.
  dialogs.OnRecord = [&](const forms::ScriptedDialogs::Record& r) {
    if (r.Kind == "open") noticesAtDialog = LogCount(folderNotice);
  };

  dialogs.Answers = {"cancel"};
  AsUser(*Designer().Button61).Click();
  EXPECT_EQ(noticesAtDialog, 1) << "the notice comes before the dialog";
  EXPECT_EQ(Designer().Edit92->Text(), Sj(u8"試合結果（４名ブロック）背景.jpg"));

  dialogs.Answers = {"ok:" + FolderSj() + Sj(u8"other/外.bmp")};
  AsUser(*Designer().Button61).Click();
  // The folder notice comes with every click, after the cancelled dialog as well.
  EXPECT_EQ(LogCount(folderNotice), 2);
  EXPECT_EQ(Designer().Edit92->Text(), Sj(u8"外.bmp"));
  EXPECT_EQ(MissingNotices(), 0);
  ASSERT_EQ(Background().Width(), 7);
  EXPECT_EQ(Background().Pixel(6, 4), gfx::RGB(0, 255, 0));
  EXPECT_EQ(dialogs.Records.back().Kind, "open");
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "bmp");
}

TEST_F(FormatDesignerBackground, TheWhiteBackgroundIsWrittenOnceAsA105SquareBitmap) {
  const std::u8string notice = u8"白の背景画「白背景.bmp」がフォルダーに見つからなかったため";
  const std::filesystem::path file = FolderPath() / u8"白背景.bmp";
  AsUser(*Designer().Button1).Click();
  ASSERT_TRUE(std::filesystem::exists(file));
  gfx::Bitmap written;
  ASSERT_TRUE(written.LoadBmp(FolderSj() + Sj(u8"白背景.bmp")));
  EXPECT_TRUE(IsWhiteScratch(written));
  EXPECT_EQ(LogCount(notice), 1);
  EXPECT_EQ(Designer().Edit92->Text(), Sj(u8"白背景.bmp"));
  EXPECT_TRUE(IsWhiteScratch(Background()));
  EXPECT_EQ(MissingNotices(), 0);

  // The bytes alone would not reveal a second write, because the same white picture gives the same
  // file. The write time is compared as well.
  const std::string bytes = ReadBytes(file);
  const auto written_at = std::filesystem::last_write_time(file);
  AsUser(*Designer().Button1).Click();
  EXPECT_EQ(LogCount(notice), 1);
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(file), written_at);
}

TEST_F(FormatDesignerBackground, AnExistingWhiteBackgroundIsLoadedNotWritten) {
  // Neither the size nor the shade is that of the generated picture, so showing or writing that
  // one instead would be noticed.
  WritePicture(u8"白背景.bmp", 3, 3, gfx::RGB(250, 250, 250));
  AsUser(*Designer().Button1).Click();
  EXPECT_EQ(LogCount(u8"白の背景画「白背景.bmp」"), 0);
  ASSERT_EQ(Background().Width(), 3) << "the folder's own file is shown";
  gfx::Bitmap kept;
  ASSERT_TRUE(kept.LoadBmp(FolderSj() + Sj(u8"白背景.bmp")));
  EXPECT_EQ(kept.Width(), 3);
}

// === Display size, font and colour ===

class FormatDesignerDisplay : public FormatDesignerFixture {};

TEST_F(FormatDesignerDisplay, WidthAndHeightApplyWithinTheirRange) {
  struct Case {
    const char* text;
    int extent;  // -1: as before
    int notices, exceptions;
  };
  // The range is 0 to 10000 with both ends included: "10000" applies, while "10001" and "-5" are
  // refused with a notice. A text that is no number changes nothing and does not count here, as
  // only the out-of-range wording is counted.
  const Case cases[] = {
      {"800", 800, 0, 0}, {"", -1, 0, 0}, {"0", 0, 0, 0}, {"10000", 10000, 0, 0},
      {"-5", -1, 1, 0},   {"10001", -1, 1, 0}, {"abc", -1, 0, 0}, {"-", -1, 0, 0},
  };
  forms::Image& background = *Slides().Image3;
  for (forms::Edit* field : {Designer().Edit48, Designer().Edit49}) {
    const bool width = field == Designer().Edit48;
    // Lets one table serve both fields, by reading the width for Edit48 and the height for Edit49.
    auto extent = [&] { return width ? background.Width() : background.Height(); };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(width ? "width " : "height ") + c.text);
      // Gives each case a known extent of 321, which is what -1 in the table is checked against.
      // The counts are taken after it, so they cover the tried text alone.
      field->SetText("321");
      const int notices = LogCount(u8"は使えません。"), exceptions = Exceptions();
      field->SetText(c.text);
      EXPECT_EQ(extent(), c.extent < 0 ? 321 : c.extent);
      EXPECT_EQ(LogCount(u8"は使えません。") - notices, c.notices);
      EXPECT_EQ(Exceptions() - exceptions, c.exceptions);
    }
  }
}

TEST_F(FormatDesignerDisplay, OnlyTheFaceOfTheFontDialogIsTaken) {
  const std::vector<FrameLook> before = AllFrames();
  // The size and colour are set as well, so that a handler taking the whole font from the dialog
  // would turn the frames red at size 30 and fail.
  Designer().FontDialog1->Font.Name = "ChosenFace";
  Designer().FontDialog1->Font.Size = 30;
  Designer().FontDialog1->Font.Color = gfx::RGB(255, 0, 0);
  dialogs.Answers = {"cancel"};
  AsUser(*Designer().Button59).Click();
  EXPECT_EQ(AllFrames(), before);

  dialogs.Answers = {"ok"};
  AsUser(*Designer().Button59).Click();
  EXPECT_EQ(Designer().Edit87->Text(), "ChosenFace");
  for (int n = 1; n <= kFrameCount; ++n) {
    // Built from the look before the dialog with the face alone replaced, so each frame must keep
    // its own bounds, size and colour.
    FrameLook expected = before[static_cast<size_t>(n - 1)];
    expected.Face = "ChosenFace";
    EXPECT_EQ(LookOf(n), expected) << n;
  }

  Designer().Edit87->SetText("");
  EXPECT_EQ(LookOf(1).Face, "ChosenFace") << "an empty face leaves the frames as they are";
}

// The field starts on the face that draws the frames, as the template page
// does; a Windows face read from a page or a layout stays in the field as
// written, and the font dialog starts on the font that draws it here.
TEST_F(FormatDesignerDisplay, TheFontFieldAndDialogShowTheFontThatDrawsTheFrames) {
  const std::string windowsFace = Sj(u8"ＭＳ Ｐゴシック");
  const std::optional<gfx::fonts::FontFile> drawing = gfx::fonts::ResolveFontFile(windowsFace);
  ASSERT_TRUE(drawing);
  const std::string drawn = text::FromUtf8(drawing->family);
  // The test rests on the Windows face being drawn by a font of another name. If the two were the
  // same, the checks below could not tell which one is shown.
  ASSERT_NE(drawn, windowsFace);
  EXPECT_EQ(Designer().Edit87->Text(), drawn);
  EXPECT_EQ(LookOf(30).Face, drawn);
  dialogs.Answers = {"ok"};
  AsUser(*Designer().Button59).Click();
  ASSERT_EQ(dialogs.Records.back().Kind, "font");
  EXPECT_EQ(dialogs.Records.back().Text, drawn);

  Designer().Edit87->SetText(windowsFace);  // as a stored page gives it
  EXPECT_EQ(LookOf(1).Face, windowsFace);
  // The field and the frames keep the name as given, while the dialog is moved to the font that
  // stands in for it.
  EXPECT_EQ(Designer().FontDialog1->Font.Name, drawn);
}

// A system colour from a page or a layout shows as the colour the frames are
// drawn with, by name where page lines have one; a colour name or a colour
// value stays as given.
TEST_F(FormatDesignerDisplay, TheColourFieldShowsTheColourTheFramesAreDrawnWith) {
  // The first three values are system colours, with 0x80 or 0xFF as the high byte. Black and white
  // have names; the grey 0xF0F0F0 has none and shows as the number 15790320. The rest are plain
  // colours or names and come back unchanged.
  const struct {
    const char* given;
    std::string shown;
    gfx::Color drawn;
  } cases[] = {
      {"-2147483640", "clBlack", gfx::kBlack},  {"-2147483643", "clWhite", gfx::kWhite},
      {"-16777201", std::to_string(gfx::RGB(0xF0, 0xF0, 0xF0)), gfx::RGB(0xF0, 0xF0, 0xF0)},
      {"255", "255", 255},                      {"clBlue", "clBlue", gfx::kBlue},
      {"4210752", "4210752", 4210752},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Designer().Edit88->SetText(c.given);
    EXPECT_EQ(Designer().Edit88->Text(), c.shown);
    EXPECT_EQ(LookOf(1).Colour, c.drawn);
    EXPECT_EQ(LookOf(30).Colour, c.drawn);
  }
}

TEST_F(FormatDesignerDisplay, TheChosenColourGoesToEveryFrameAndANonNumberToNone) {
  dialogs.Answers = {"ok:255"};
  AsUser(*Designer().Button60).Click();
  EXPECT_EQ(Designer().Edit88->Text(), "255");
  for (int n = 1; n <= kFrameCount; ++n) EXPECT_EQ(LookOf(n).Colour, 255) << n;

  // The order matters: the two texts that are no number come first and must leave the 255 chosen
  // in the dialog, and only then does 65280 replace it.
  for (const char* text : {"abc", "", "65280"}) {
    SCOPED_TRACE(text);
    Designer().Edit88->SetText(text);
    const bool number = text == std::string("65280");
    EXPECT_EQ(LookOf(30).Colour, number ? 65280 : 255);
  }
  EXPECT_EQ(LogCount(u8"'abc' は整数ではありません."), 1);
  EXPECT_EQ(Exceptions(), 0);

  // A text cut inside a double-byte character: its lead byte would take the closing quote.
  Designer().Edit88->SetText("12\x82");
  // The notice shows the text without the cut lead byte, which leaves the closing quote a
  // character of its own.
  EXPECT_EQ(LogCount(u8"'12' は整数ではありません."), 1);
}

}  // namespace
}  // namespace hanaso_test
