/*
 * Checks the fonts, colours, ruby, inline pictures and markup switches of the caption display
 * through the controls of the main window. A test queues the answers that a dialog will give,
 * clicks a button or sets a field, and then compares the controls, the values kept in talk2e and
 * the log. The answers have to be queued before the click that uses them up. Settings lines come
 * in by another way, through Memo5 and ApplySettingsLines. Two tests also append a line and run
 * the scroll, so that a value kept after bad input is used for drawing as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "correction/kakunin.h"
#include "correction/shusei_moni.h"
#include "correction/teisei.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/cover_1st.h"
#include "main_window/cover_2nd.h"
#include "main_window/msg_box.h"
#include "main_window/sub_disp.h"
#include "main_window/talk2e.h"
#include "main_window/wa_stop_moni.h"
#include "platform/graphics/bitmap.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "preroll/temp_moni_9i.h"
#include "settings/settei_soushin.h"
#include "side_channels/karaoke.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "side_channels/pad_input.h"
#include "side_channels/renraku_9i.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/main_window/caption_display_support.h"
#include "tests/support/oversized_picture.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

using hanaso_test::CaptionDisplayFixture;
using hanaso_test::Sj;

class DisplayFontsTest : public CaptionDisplayFixture {
protected:
  // Applies numbered settings lines as a settings file would.
  void ApplySettings(std::initializer_list<std::string> lines) {
    // Memo5 is emptied first, so that the heading and the lines of this test are all that
    // ApplySettingsLines finds there.
    text::Strings& memo = talk2e->Memo5->Lines();
    memo.Clear();
    // The heading is converted from UTF-8 by Sj, but the lines after it are added as raw bytes.
    // That lets a test pass a broken character, such as a lead byte on its own.
    memo.Add(Sj(u8"999:＜番号付き表示設定ファイル２＞"));
    for (const std::string& line : lines) memo.Add(line);
    talk2e->ApplySettingsLines();
  }

  // A 4 x 3 picture file in the given folder.
  static std::string WritePicture(const std::filesystem::path& folder, const std::string& name) {
    // The pixels do not matter. The tests tell a loaded picture by its width of 4, against the 73
    // of an empty slot.
    gfx::Bitmap picture(4, 3);
    const std::string path = text::FromUtf8((folder / name).string());
    // A fatal ASSERT can stand only in a function that returns void, so a failed save is recorded
    // here and the path is returned all the same.
    EXPECT_TRUE(picture.SaveBmp(path));
    return path;
  }
};

TEST_F(DisplayFontsTest, DisplayFontRefitsTheLinesAndIsCopiedToEverySurface) {
  // At 96 dots per inch, 27 points are 27 * 96 / 72 = 36 pixels. The line pitch and line count
  // below follow from that 36.
  talk2e->FontDialog1->Font.Size = 27;  // 36 pixels
  dialogs.Answers = {"ok"};
  talk2e->Button1->Click();
  EXPECT_EQ(talk2e->RichEdit2->Font().Size, 27);
  for (forms::Image* surface : talk2e->DisplaySurfaces()) EXPECT_EQ(surface->Canvas().Font.Size, 27);
  EXPECT_EQ(talk2e->TopFontSize, 27);
  EXPECT_EQ(talk2e->Edit12->Text(), "36");
  // The division drops the remainder, so the line count never asks for more height than the panel
  // has.
  EXPECT_EQ(talk2e->Edit8->Text(), std::to_string(talk2e->Panel6->Height() / 36));
  // With a scroll step of 2 pixels, a pitch of 36 takes 36 / 2 = 18 ticks a line.
  EXPECT_EQ(talk2e->Edit10->Text(), "18");
  EXPECT_TRUE(LogContains(u8"指定が表示に反映されない時は"));
}

TEST_F(DisplayFontsTest, FontWithoutSizeIsRefusedAndTheDisplayGoesOn) {
  talk2e->FontDialog1->Font.Size = 0;
  dialogs.Answers = {"ok"};
  talk2e->Button1->Click();
  EXPECT_EQ(talk2e->RichEdit2->Font().Size, 36);
  // The font of the dialog is put back to 36 too, so the refused 0 does not stay in it.
  EXPECT_EQ(talk2e->FontDialog1->Font.Size, 36);
  EXPECT_TRUE(LogContains(u8"フォントの大きさ（0）は使えません。"));
  // The size is turned down by a check with a notice, not by an exception that reaches the
  // application.
  EXPECT_EQ(app->ExceptionCount(), 0);
}

TEST_F(DisplayFontsTest, FontColourLikeTheBackgroundIsPointedOut) {
  // The colour dialog is answered with a decimal number. 16777215 is 0xFFFFFF, which is white.
  dialogs.Answers = {"ok:16777215"};
  talk2e->Button_9s_49->Click();
  EXPECT_EQ(talk2e->RichEdit2->Font().Color, gfx::kWhite);
  EXPECT_EQ(talk2e->TopColour, gfx::kWhite);
  EXPECT_TRUE(LogContains(u8"闇夜のカラス状態で文字が見えません。"));
  // "全" then gives all eight markup colours the new font colour.
  talk2e->Button_9s_65->Click();
  for (int k = 0; k < 8; ++k) {
    // The caption holds the colour as decimal text and UserColours holds it as a number for
    // drawing, so the two have to change together.
    EXPECT_EQ(talk2e->Label_9s_c[k]->Caption(), "16777215");
    EXPECT_EQ(talk2e->UserColours[k], gfx::kWhite);
  }
  // The log viewer shows user colours on its own radio buttons, so a change has to reach that
  // window as well.
  EXPECT_EQ(Flog_viewer1->RadioButton6->Font().Color, gfx::kWhite);
}

// On the second monitor the background picture 1 becomes plain in the new
// colour, and the handwriting pad is cleared with it.
TEST_F(DisplayFontsTest, BackgroundColourClearsBackgroundOneAndThePad) {
  talk2e->CheckBox_9s_38->SetChecked(true);
  talk2e->Image5->Picture().SetSize(5, 5);  // a background loaded before
  talk2e->Image3->Picture() = talk2e->Image5->Picture();
  // The pads get a size of 8 x 8, which makes pixel (7, 7) below the last corner. A pad that was
  // filled in part would fail there.
  for (forms::Image* pad : {Fpad_input->Image1, Fpad_input->Image2}) pad->Picture().SetSize(8, 8);
  const gfx::Color pen = gfx::RGB(1, 2, 3);
  Fpad_input->Image1->Canvas().Pen.Color = pen;
  // The low byte of a colour is red and the high byte is blue, so 16711680, or 0xFF0000, is blue
  // here.
  dialogs.Answers = {"ok:16711680"};
  talk2e->Button2->Click();
  for (forms::Image* background : {talk2e->Image5, talk2e->Image3}) {
    // Both backgrounds were 5 pixels wide before, so a width of 73 shows that the old picture was
    // replaced and not just painted over. Pixel (72, 52) lies in the last column.
    EXPECT_EQ(background->Picture().Width(), 73) << background->Name();
    EXPECT_EQ(background->Picture().Pixel(72, 52), gfx::kBlue) << background->Name();
  }
  for (forms::Image* pad : {Fpad_input->Image1, Fpad_input->Image2}) {
    EXPECT_EQ(pad->Picture().Pixel(7, 7), gfx::kBlue) << pad->Name();
    // The brush has to take the colour too, or what it fills later would differ from the cleared
    // pad.
    EXPECT_EQ(pad->Canvas().Brush.Color, gfx::kBlue) << pad->Name();
  }
  EXPECT_EQ(Fpad_input->Image1->Canvas().Pen.Color, pen);  // "文字" keeps its pen
}

TEST_F(DisplayFontsTest, UserColourButtonSetsTheLabelAndTheDrawingColour) {
  // 65280 is 0x00FF00, pure green.
  dialogs.Answers = {"ok:65280"};
  talk2e->UserColourButton[1]->Click();
  EXPECT_EQ(talk2e->Label_9s_c[1]->Caption(), "65280");
  EXPECT_EQ(talk2e->Label_9s_c[1]->Font().Color, 65280);
  EXPECT_EQ(talk2e->UserColours[1], 65280);
  EXPECT_EQ(Flog_viewer1->RadioButton5->Font().Color, 65280);
}

TEST_F(DisplayFontsTest, ColourSettingThatIsNoNumberKeepsTheColour) {
  // The settings numbers follow the index of the colour: 00409 is colour 0 and 00410 is colour 1.
  // The unusable first line must not keep the second from being applied.
  ApplySettings({"00409:abc:x", "00410:65280:x"});
  EXPECT_EQ(talk2e->Label_9s_c[0]->Caption(), "255");
  EXPECT_EQ(talk2e->UserColours[0], 255);
  EXPECT_EQ(talk2e->UserColours[1], 65280);
  EXPECT_TRUE(LogContains(u8"文字色1の「abc」は色の数値ではないので"));
  // The scroll draws markup rows with the kept colour.
  talk2e->CheckBox_9s_32->SetChecked(true);
  Append({u8"`1赤"});
  EXPECT_EQ(RunScroll(), 32);
  EXPECT_EQ(app->ExceptionCount(), 0);
}

// A lead byte without its trail byte must not take the first byte of "」".
TEST_F(DisplayFontsTest, ColourNoticeQuotesWholeCharactersOnly) {
  // The hex escape ends at the colon, which is no hex digit, so the field holds the single byte
  // 0x82 after "ab". The colon still has to end the field.
  ApplySettings({"00409:ab\x82:x"});
  EXPECT_TRUE(LogContains(u8"文字色1の「ab」は色の数値ではないので、前の色（255）のままです。"));
}

TEST_F(DisplayFontsTest, RubyAndPictureFieldsThatAreNoNumberKeepTheirValues) {
  // Zero is a number, but no usable ruby size, so it is turned down like the text in the other
  // fields.
  talk2e->Edit_9s_18->SetText("0");
  talk2e->Edit_9s_19->SetText("abc");
  talk2e->Edit_9s_22->SetText("x1");
  Fkaraoke->Edit6->SetText("many");
  EXPECT_EQ(talk2e->RubySize, 18);
  // The up-down control beside the field has to stay at the value in use, or its next step would
  // start from a wrong one.
  EXPECT_EQ(talk2e->UpDown13->Position(), 18);
  EXPECT_EQ(talk2e->PictureWidthFactor, 2);
  EXPECT_EQ(talk2e->UpDown10->Position(), 2);
  EXPECT_EQ(talk2e->RubyOffsetY, 20);
  // A usable value after a refused one is taken, so a refusal does not block the field.
  talk2e->Edit_9s_18->SetText("24");
  EXPECT_EQ(talk2e->RubySize, 24);
  EXPECT_EQ(talk2e->UpDown13->Position(), 24);
  // Drawing with karaoke on reads the bad count once and goes on with the last good one.
  talk2e->CheckBox_9s_34->SetChecked(true);
  Fkaraoke->CheckBox2->SetChecked(true);
  // The karaoke row is the new line's: its count is read.
  talk2e->KaraokeLine = talk2e->RichEdit2->Lines().Count() + 1;
  // Lines are counted from 1 here: with n lines before, this one becomes line n + 1, the number
  // given to KaraokeLine. Setting that number after the append would be too late to compare with
  // the old count.
  Append({u8"`rよみ`s読み"});
  EXPECT_GT(RunScroll(), 0);
  EXPECT_EQ(app->ExceptionCount(), 0);
  EXPECT_TRUE(LogContains(u8"カラオケの「桁数」「many」は整数ではないので"));
}

TEST_F(DisplayFontsTest, PickerLoadsAPictureOfTheProgramFolderOnly) {
  const std::string inFolder = WritePicture(FolderPath(), "pic.bmp");
  // The other folder lies inside the program folder. A picture in a subfolder is refused as well:
  // the file has to be in the program folder itself.
  const std::filesystem::path elsewhere = FolderPath() / "other";
  std::filesystem::create_directories(elsewhere);
  const std::string outside = WritePicture(elsewhere, "far.bmp");

  dialogs.Answers = {"ok:" + outside};
  talk2e->InlinePictureButton[0]->Click();
  EXPECT_EQ(talk2e->Label_9s_i[0]->Caption(), Sj(u8"消去"));
  // The slot has kept the width of 73 that goes with no picture, not the 4 of the refused file.
  EXPECT_EQ(talk2e->InlinePicture[0]->Picture().Width(), 73);
  EXPECT_TRUE(LogContains(u8"画ファイルはＨａｎａｓｏと同じフォルダーに置く必要があります。"));

  dialogs.Answers = {"ok:" + inFolder};
  talk2e->InlinePictureButton[0]->Click();
  // The label takes the bare file name without its folder, which is enough because the picture has
  // to be in the program folder.
  EXPECT_EQ(talk2e->Label_9s_i[0]->Caption(), "pic.bmp");
  EXPECT_EQ(talk2e->InlinePicture[0]->Picture().Width(), 4);
}

TEST_F(DisplayFontsTest, PictureThatDoesNotDecodeKeepsTheOldPictureAndName) {
  WritePicture(FolderPath(), "good.bmp");
  // The bytes FF D8 FF E0 are a proper JPEG start, so the file passes for a JPEG by name and by
  // its first bytes and fails only when it is decoded.
  WriteFile("bad.jpg", "\xFF\xD8\xFF\xE0 not a picture");
  WriteFile("photo.png", "png");
  // The clicks on the button use up the answers in order, one a click: first the good picture,
  // then the broken one, then the unsupported extension.
  dialogs.Answers = {"ok:" + FolderSj() + "good.bmp", "ok:" + FolderSj() + "bad.jpg", "ok:" + FolderSj() + "photo.png"};
  talk2e->InlinePictureButton[3]->Click();
  talk2e->InlinePictureButton[3]->Click();
  EXPECT_EQ(talk2e->Label_9s_i[3]->Caption(), "good.bmp");
  EXPECT_EQ(talk2e->InlinePicture[3]->Picture().Width(), 4);
  EXPECT_TRUE(LogContains(u8"画ファイル「bad.jpg」を読み込めませんでした。"));
  // Another extension loads nothing, and the label keeps naming the picture shown.
  talk2e->InlinePictureButton[3]->Click();
  EXPECT_EQ(talk2e->Label_9s_i[3]->Caption(), "good.bmp");
  EXPECT_EQ(talk2e->InlinePicture[3]->Picture().Width(), 4);
  EXPECT_TRUE(LogContains(u8"画ファイル「photo.png」を読み込めませんでした。"));
  // One larger than any picture is refused by its size, with the size.
  hanaso_test::WriteOversizedPicture(FolderPath() / "huge.jpg");
  dialogs.Answers = {"ok:" + FolderSj() + "huge.jpg"};
  talk2e->InlinePictureButton[3]->Click();
  EXPECT_EQ(talk2e->Label_9s_i[3]->Caption(), "good.bmp");
  EXPECT_EQ(talk2e->InlinePicture[3]->Picture().Width(), 4);
  EXPECT_EQ(LogCount(hanaso_test::OversizedPictureNotice("画ファイル", "huge.jpg")), 1);
  // The general notice must not come on top of the one about the size, or one refusal would be
  // reported twice.
  EXPECT_EQ(LogCount(u8"画ファイル「huge.jpg」を読み込めませんでした。"), 0);
  EXPECT_EQ(app->ExceptionCount(), 0);
}

// Ruby is written as markup, so the two switches hang together both ways: ruby on brings markup
// on, and markup off takes ruby off. The pitch of 68 is the 48 pixels of the font plus the ruby
// offset of 20.
TEST_F(DisplayFontsTest, RubySwitchAlsoSwitchesMarkupAndTheFixedColumns) {
  talk2e->CheckBox_9s_34->SetChecked(true);
  EXPECT_TRUE(talk2e->CheckBox_9s_32->Checked());
  EXPECT_TRUE(LogContains(u8"「文字色・行内画を表示する。」のチェックを入れます。"));
  for (forms::CheckBox* box : {talk2e->CheckBox_sub_37, talk2e->CheckBox_sub_45, talk2e->CheckBox_sub_1,
                               talk2e->CheckBox46})
    EXPECT_TRUE(box->Checked()) << box->Name();
  // Pitch: the 48-pixel font and the ruby offset.
  EXPECT_EQ(talk2e->Scroll.LinePitch, 68);
  talk2e->CheckBox_9s_32->SetChecked(false);
  EXPECT_FALSE(talk2e->CheckBox_9s_34->Checked());
  EXPECT_EQ(talk2e->RubyBase, 0);
}

TEST_F(DisplayFontsTest, MarkupCannotGoWithVerticalWritingOrWraparound) {
  talk2e->CheckBox_9s_13->SetChecked(true);
  // The box has to be on at this point, or finding it off afterwards would prove nothing.
  ASSERT_TRUE(talk2e->CheckBox40->Checked());
  talk2e->CheckBox_9s_32->SetChecked(true);
  EXPECT_FALSE(talk2e->CheckBox_9s_13->Checked());
  EXPECT_FALSE(talk2e->CheckBox40->Checked());
  EXPECT_TRUE(LogContains(u8"「縦書き」または「ラップアランド」の時は指定できません。"));
  EXPECT_TRUE(LogContains(u8"「訂正」ページのUndoの「再描画する」のチェックを外しました。"));
}

// Every window that follows the page and explanation-text colours takes both,
// and its warning labels keep their own; the other windows keep theirs.
TEST_F(DisplayFontsTest, PageAndExplanationColoursReachEveryColouredWindowAndSpareItsWarnings) {
  // Both colours are odd values chosen apart from the named ones, so a window that has them got
  // them from the two calls below.
  const gfx::Color page = gfx::RGB(1, 2, 3), explanation = gfx::RGB(4, 5, 6);
  // A result of 0 means that the colour was applied. 1 would mean that it was in use already, and
  // the checks below would then show nothing.
  ASSERT_EQ(talk2e->ApplyPageColour(page), 0);
  ASSERT_EQ(talk2e->ApplyLabelColour(explanation), 0);
  for (forms::Form* window : std::initializer_list<forms::Form*>{
           talk2e,        Fmoni8_9i,   F_slide_mae_9s, Ffkey_memo_9i,   Frenraku_9i,    Fwa_stop_moni,
           Fsub_input_9i, Foshirase_9i, Fkaraoke,      Fip_list,        Fkakunin,       F_slide_mae,
           Fshusei_moni,  F_teisei,    Fpad_input,     Fsettei_soushin, Fgenkou_mae,    Ftabletennis2,
           Ftabletennis1, F_slide_editer, Flog_viewer1, F_msg_box,      Ftemp_mae_9i,   Ftemp_moni_9i}) {
    EXPECT_EQ(window->Color(), page) << window->Name();
    EXPECT_EQ(window->Font().Color, explanation) << window->Name();
  }
  for (forms::Form* window : std::initializer_list<forms::Form*>{Fsub_disp, Fcover_1st, Fcover_2nd, Flog_viewer2})
    EXPECT_NE(window->Color(), page) << window->Name();
  // The warnings are looked up by component name, so a label renamed in its window has to be
  // renamed here too.
  const std::vector<std::tuple<forms::Form*, const char*, gfx::Color>> warnings = {
      {talk2e, "Label47", gfx::kRed},          {talk2e, "Label68", gfx::kMaroon},
      {F_slide_mae_9s, "Label2", gfx::kRed},   {F_slide_mae_9s, "Label70", gfx::kMaroon},
      {Fsettei_soushin, "Label14", gfx::kRed}, {Fkaraoke, "Label16", gfx::kRed},
      {Fkaraoke, "Label6", gfx::kMaroon},      {Foshirase_9i, "Label4", gfx::kRed},
      {Fsub_input_9i, "Label2", gfx::kRed},    {F_teisei, "Label2", gfx::kRed},
  };
  for (const auto& [window, name, colour] : warnings) {
    const auto* label = dynamic_cast<const forms::Control*>(window->FindComponent(name));
    ASSERT_NE(label, nullptr) << window->Name() << "." << name;
    EXPECT_EQ(label->Font().Color, colour) << window->Name() << "." << name;
  }
}

TEST_F(DisplayFontsTest, ExplanationColourSparesTheWarningAndUserColourLabels) {
  // Asking for the colour the labels have already gives 1.
  EXPECT_EQ(talk2e->ApplyLabelColour(talk2e->Label34->Font().Color), 1);
  EXPECT_EQ(talk2e->ApplyLabelColour(gfx::kBlue), 0);
  EXPECT_EQ(talk2e->Label34->Font().Color, gfx::kBlue);
  EXPECT_EQ(talk2e->Label67->Font().Color, gfx::kMaroon);
  // These labels show the user colours themselves, 255 for red and 32768 for dark green. The
  // explanation colour would make them show a wrong value.
  EXPECT_EQ(talk2e->Label_9s_c[0]->Font().Color, 255);
  EXPECT_EQ(talk2e->Label_9s_c[4]->Font().Color, 32768);
  EXPECT_EQ(Fsub_disp->Font().Color, gfx::kBlack);  // not one of the coloured windows
  EXPECT_EQ(talk2e->ApplyPageColour(talk2e->Color()), 1);
  EXPECT_EQ(talk2e->ApplyPageColour(gfx::RGB(1, 2, 3)), 0);
  EXPECT_EQ(Fkaraoke->Color(), gfx::RGB(1, 2, 3));
  EXPECT_NE(Fsub_disp->Color(), gfx::RGB(1, 2, 3));
}

}  // namespace
