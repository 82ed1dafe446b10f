// The designer's layout file: 127 lines in their fixed order, read with any
// line end, checked whole before a field changes, and written back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "tests/fixed_slides/fixed_form_layout_fixture.h"
#include "tests/support/file_bytes.h"

namespace hanaso_test {
namespace {

// A layout whose every line differs from the designer's start: line n holds
// the number n, but for the lines of the background, the display size, the
// font and its colour.
std::vector<std::string> NumberedLayout() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 127; ++n) lines.push_back(std::to_string(n));
  lines[0] = Sj(u8"背景なし.jpg");
  lines[1] = "800";
  lines[2] = "600";
  lines[3] = Sj(u8"ＭＳ ゴシック");
  lines[4] = "255";
  return lines;
}

class FormatDesignerLayout : public FixedFormLayoutFixture {
protected:
  // The numbered layout in every field and on every frame edit: frames 1 to
  // 15 on lines 3n+3 to 3n+5 and 52+n, frames 16 to 30 on lines 3n+20 to
  // 3n+22 and 97+n.
  void ExpectNumberedLayoutApplied() const {
    const TFtabletennis2& d = Designer();
    EXPECT_EQ(d.Edit92->Text(), Sj(u8"背景なし.jpg"));
    EXPECT_EQ(d.Edit48->Text(), "800");
    EXPECT_EQ(d.Edit49->Text(), "600");
    EXPECT_EQ(d.Edit87->Text(), Sj(u8"ＭＳ ゴシック"));
    EXPECT_EQ(d.Edit88->Text(), "255");
    EXPECT_EQ(d.Edit1->Text(), "51");
    EXPECT_EQ(d.Edit2->Text(), "52");
    for (int n = 1; n <= kFrameCount; ++n) {
      SCOPED_TRACE("frame " + std::to_string(n));
      const int x = n <= 15 ? 3 * n + 3 : 3 * n + 20;
      const int width = n <= 15 ? 52 + n : 97 + n;
      const FrameFields& fields = d.FieldsOf(n);
      EXPECT_EQ(fields.X->Text(), std::to_string(x));
      EXPECT_EQ(fields.Y->Text(), std::to_string(x + 1));
      EXPECT_EQ(fields.Size->Text(), std::to_string(x + 2));
      EXPECT_EQ(fields.Width->Text(), std::to_string(width));
      const forms::Edit& box = Ftabletennis1->FrameEdit(n);
      EXPECT_EQ(box.Left(), x);
      EXPECT_EQ(box.Top(), x + 1);
      EXPECT_EQ(box.Font().Size, x + 2);
      EXPECT_EQ(box.Width(), width);
    }
  }
};

struct LayoutShape {
  const char* name;
  const char* lineEnd;
  int extraLines;  // lines after the 127th, which are never read
};

class FormatDesignerLayoutShapes : public FormatDesignerLayout,
                                   public ::testing::WithParamInterface<LayoutShape> {};

TEST_P(FormatDesignerLayoutShapes, EveryLineReachesItsFieldAndItsFrame) {
  std::vector<std::string> lines = NumberedLayout();
  lines.insert(lines.end(), static_cast<size_t>(GetParam().extraLines), "not a number");
  WriteLayout("layout.tt1", lines, GetParam().lineEnd);
  Read("layout.tt1");
  ExpectNumberedLayoutApplied();
  EXPECT_EQ(Designer().Label117->Caption(), "layout.tt1");
  EXPECT_EQ(MessageBoxes(), 0);
  EXPECT_EQ(talk2e->OpenDialog1->DefaultExt, "tt1");
  EXPECT_EQ(talk2e->OpenDialog1->Filter, Sj(u8"定型スライド設定(*.tt1)|*.tt1|全てのファイル(*.*)|*.*"));
}

INSTANTIATE_TEST_SUITE_P(LineEndsAndLength, FormatDesignerLayoutShapes,
                         ::testing::Values(LayoutShape{"CrLf", "\r\n", 0}, LayoutShape{"LfOnly", "\n", 0},
                                           LayoutShape{"CrOnly", "\r", 0}, LayoutShape{"Lines130", "\r\n", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatDesignerLayout, A126LineFileEmptiesTheLastWidthAndKeepsItsFrame) {
  const int widthBefore = Ftabletennis1->FrameEdit(30).Width();
  std::vector<std::string> lines = NumberedLayout();
  lines.pop_back();
  WriteLayout("short.tt1", lines);
  Read("short.tt1");
  EXPECT_EQ(Designer().FieldsOf(30).Width->Text(), "");
  EXPECT_EQ(Ftabletennis1->FrameEdit(30).Width(), widthBefore);
  EXPECT_EQ(Designer().FieldsOf(29).Width->Text(), "126");
  EXPECT_EQ(Ftabletennis1->FrameEdit(29).Width(), 126);
  EXPECT_EQ(Designer().Label117->Caption(), "short.tt1");
}

// A number line that is no integer refuses the whole file, wherever it stands.
TEST_F(FormatDesignerLayout, AFileWithANumberLineThatIsNoIntegerChangesNothing) {
  struct Refused {
    const char* what;
    int line;  // 1 to 127; 0 to keep the first four lines only
    std::u8string text;
  };
  const Refused cases[] = {
      {"display width", 2, u8"abc"},
      {"display height empty", 3, u8""},
      {"a frame line", 40, u8"abc"},
      {"the last width in full-width digits", 127, u8"１２７"},
      {"four lines, the colour missing", 0, u8""},
  };
  const std::vector<std::string> fieldsBefore = FieldTexts();
  const auto boxesBefore = FrameBoxes();
  const int imageWidth = Ftabletennis1->Image3->Width();
  int notices = 0;
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = NumberedLayout();
    if (c.line == 0)
      lines.resize(4);
    else
      lines[static_cast<size_t>(c.line - 1)] = Sj(c.text);
    WriteLayout("bad.tt1", lines);
    Read("bad.tt1");
    EXPECT_EQ(LogCount(u8"が整数ではないので読み込みません"), ++notices);
    EXPECT_EQ(FieldTexts(), fieldsBefore);
    EXPECT_EQ(FrameBoxes(), boxesBefore);
    EXPECT_EQ(Ftabletennis1->Image3->Width(), imageWidth);
    EXPECT_EQ(Designer().Label117->Caption(), Sj(u8"読込なし"));
  }
  EXPECT_TRUE(LogContains(u8"フォーマットファイルの40行目「abc」が整数ではないので読み込みません"));
  EXPECT_EQ(MessageBoxes(), 0);
}

// A size out of range is the field's own refusal: the file is read, the
// frame keeps its size, and the lines after it still apply.
TEST_F(FormatDesignerLayout, ASizeOutOfRangeAndAScreenPositionThatIsNoNumberDoNotStopTheRead) {
  const int sizeBefore = Ftabletennis1->FrameEdit(1).Font().Size;
  std::vector<std::string> lines = NumberedLayout();
  lines[7] = "99999999";
  lines[50] = "abc";
  WriteLayout("range.tt1", lines);
  Read("range.tt1");
  EXPECT_EQ(Designer().FieldsOf(1).Size->Text(), "99999999");
  EXPECT_EQ(Ftabletennis1->FrameEdit(1).Font().Size, sizeBefore);
  EXPECT_EQ(LogCount(u8"99999999"), 1);
  EXPECT_EQ(Designer().Edit1->Text(), "abc");
  EXPECT_EQ(Ftabletennis1->FrameEdit(30).Width(), 127);
  EXPECT_EQ(Designer().Label117->Caption(), "range.tt1");
  EXPECT_EQ(MessageBoxes(), 0);
}

// Each read applies the display size once, also when the fields held it.
TEST_F(FormatDesignerLayout, EveryReadAppliesTheDisplaySizeOnce) {
  TFtabletennis2& d = Designer();
  int widthApplies = 0, heightApplies = 0;
  d.Edit48->OnChange = [&, apply = d.Edit48->OnChange](forms::Component* sender) { ++widthApplies, apply(sender); };
  d.Edit49->OnChange = [&, apply = d.Edit49->OnChange](forms::Component* sender) { ++heightApplies, apply(sender); };
  WriteLayout("layout.tt1", NumberedLayout());
  Read("layout.tt1");
  EXPECT_EQ(widthApplies, 1);
  EXPECT_EQ(heightApplies, 1);
  Read("layout.tt1");
  EXPECT_EQ(widthApplies, 2);
  EXPECT_EQ(heightApplies, 2);
}

TEST_F(FormatDesignerLayout, ASavedLayoutReadsBackToTheSameTexts) {
  TFtabletennis2& d = Designer();
  d.Edit92->SetText("a,b.jpg");
  d.Edit1->SetText("-20");
  d.FieldsOf(30).Width->SetText("");
  Save("saved.tt1");
  const std::vector<std::string> saved = FieldTexts();
  const std::string bytes = ReadBytes(FolderPath() / "saved.tt1");
  EXPECT_TRUE(bytes.starts_with("a,b.jpg\r\n640\r\n480\r\n"));
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n")) << "the empty last width still ends with CR LF";
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 127);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 127);
  EXPECT_EQ(d.Label117->Caption(), "saved.tt1");
  EXPECT_EQ(talk2e->SaveDialog1->DefaultExt, "tt1");

  WriteLayout("layout.tt1", NumberedLayout());
  Read("layout.tt1");
  ASSERT_NE(FieldTexts(), saved);
  Read("saved.tt1");
  EXPECT_EQ(FieldTexts(), saved);
  EXPECT_EQ(d.Label117->Caption(), "saved.tt1");
}

// Writing puts every field on the line a read takes it from.
TEST_F(FormatDesignerLayout, AReadLayoutSavesToTheSameBytes) {
  WriteLayout("layout.tt1", NumberedLayout());
  Read("layout.tt1");
  Save("again.tt1");
  EXPECT_EQ(ReadBytes(FolderPath() / "again.tt1"), ReadBytes(FolderPath() / "layout.tt1"));
}

TEST_F(FormatDesignerLayout, ACancelledDialogWritesAndReadsNothing) {
  WriteLayout("layout.tt1", NumberedLayout());
  const std::vector<std::string> before = FieldTexts();
  for (forms::Button* button : {Designer().Button62, Designer().Button63}) {
    SCOPED_TRACE(button->Name());
    Press(*button, "cancel");
    EXPECT_EQ(FieldTexts(), before);
    EXPECT_EQ(Designer().Label117->Caption(), Sj(u8"読込なし"));
  }
  int layoutFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FolderPath()))
    layoutFiles += entry.path().extension() == ".tt1";
  EXPECT_EQ(layoutFiles, 1) << "only the file the test wrote";
}

TEST_F(FormatDesignerLayout, AFileThatCannotBeWrittenOrReadLeavesTheLabelAndTheFields) {
  const std::vector<std::string> before = FieldTexts();
  Save("no-such-folder/x.tt1");
  EXPECT_TRUE(LogContains(u8"保存できませんでした"));
  EXPECT_FALSE(std::filesystem::exists(FolderPath() / "no-such-folder"));

  Read("missing.tt1");
  ASSERT_EQ(MessageBoxes(), 1);
  EXPECT_NE(dialogs.Records.back().Text.find(Sj(u8"missing.tt1 を開けません。")), std::string::npos);

  // Far more than 127 short lines.
  std::vector<std::string> lines = NumberedLayout();
  lines.push_back(std::string(70 * 1024, '1'));
  WriteLayout("huge.tt1", lines);
  Read("huge.tt1");
  EXPECT_TRUE(LogContains(u8"フォーマットファイルが大きすぎるので読み込みません"));

  EXPECT_EQ(FieldTexts(), before);
  EXPECT_EQ(Designer().Label117->Caption(), Sj(u8"読込なし"));
}

}  // namespace
}  // namespace hanaso_test
