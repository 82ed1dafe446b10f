// The settings writer: the whole text against the reviewed list of keys and
// comments, and the value forms of single keys.
#include <fstream>
#include <optional>
#include <set>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "base/settings_text.h"
#include "platform/forms/forms.h"
#include "platform/text/cp932.h"
#include "preroll/temp_moni_9i.h"
#include "settings/settings_keys.h"
#include "side_channels/moni8_9i.h"
#include "side_channels/oshirase_9i.h"
#include "web_and_logs/log_viewer1.h"
#include "side_channels/renraku_9i.h"
#include "tests/support/app_fixture.h"
#include "test_folders.h"

namespace {

using hanaso_test::Sj;
using settings::Field;
using settings::SettingsKey;
using settings::ValueForm;

// One line of the reviewed list: the key as written and the comments it
// may carry (none for a line without a comment).
struct FixtureLine {
  std::string key;
  // The front belongs to the first state of a switch, radio group or web address, and the back to
  // the last. A line with a single comment has the same one at both ends.
  std::vector<std::string> comments;
};

// Reads one record per line, with tabs between the key and its comments. Binary mode keeps the
// bytes as they are, so the carriage return is removed by hand. Empty lines are kept too, because
// the records are matched with the written lines by index. A file that cannot be opened gives an
// empty list, which the size check then reports.
std::vector<FixtureLine> ReadFixture() {
  std::ifstream in(std::string(HANASO_FIXTURES) + "/settings_key_comments.txt", std::ios::binary);
  std::vector<FixtureLine> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    FixtureLine parsed;
    std::getline(fields, parsed.key, '\t');
    for (std::string comment; std::getline(fields, comment, '\t');) parsed.comments.push_back(comment);
    lines.push_back(parsed);
  }
  return lines;
}

// The key before the first colon; the comment after the second, if any.
std::string KeyOf(const std::string& line) { return line.substr(0, line.find(':')); }
std::optional<std::string> CommentOf(const std::string& line) {
  // "00030:未使用" has one colon and therefore no comment, while "00039::発言者名" has an empty value and
  // a comment. With no colon at all, npos + 1 wraps to 0 and the second search finds nothing
  // either. A colon inside a value would be taken for the separator, so this only suits lines
  // whose value has none.
  const size_t second = line.find(':', line.find(':') + 1);
  if (second == std::string::npos) return std::nullopt;
  return line.substr(second + 1);
}

// For a font dialog or an image the result is the component's own font, and changing it takes
// effect at once. For a control it is a copy in scratch, which must outlive the reference and has
// to be put back with SetFont. Any other component makes the reference cast throw.
gfx::Font& MutableFont(forms::Component& c, gfx::Font& scratch) {
  if (auto* dialog = dynamic_cast<forms::FontDialog*>(&c)) return dialog->Font;
  if (auto* image = dynamic_cast<forms::Image*>(&c)) return image->Canvas().Font;
  scratch = dynamic_cast<forms::Control&>(c).Font();
  return scratch;
}

void SetStyle(forms::Component& c, unsigned style, bool on) {
  gfx::Font scratch;
  gfx::Font& font = MutableFont(c, scratch);
  // Only the given bit changes. The bold, italic and underline of one font are separate keys set
  // one after another, and each must leave the others alone.
  font.Style = on ? (font.Style | style) : (font.Style & ~style);
  // The address shows whether the font was a copy. Only then does it have to be handed back to the
  // control.
  if (auto* control = dynamic_cast<forms::Control*>(&c); control && &font == &scratch) control->SetFont(font);
}

// The whole-text tests put the app's controls in a known state with PutEveryKeyInState, let the
// app write its settings, and compare the lines by position with the reviewed list.
class SettingsWriterTest : public hanaso_test::AppFixture {
protected:
  void SetUp() override { Start(); }

  std::vector<std::string> Written() {
    // The writer appends, so lines left from an earlier call would otherwise be returned again.
    talk2e->Memo5->Lines().Clear();
    talk2e->WriteSettingsLines();
    const text::Strings& lines = talk2e->Memo5->Lines();
    std::vector<std::string> written;
    for (int i = 0; i < lines.Count(); ++i) written.push_back(lines[i]);
    return written;
  }

  // The written line of a key (five digits), "" when there is none.
  std::string LineOf(const std::string& key) {
    // The whole text is written anew for each lookup, so the line reflects the controls as they
    // are now. If a key occurred twice, the first line would be returned.
    for (const std::string& line : Written())
      if (KeyOf(line) == key) return line;
    return "";
  }

  // Puts every switch, radio group and web address of the registry in its
  // first state (ticked, shown, set, first button, "http://") or its last.
  void PutEveryKeyInState(bool first) {
    for (const SettingsKey& key : settings::SettingsKeys()) {
      if (key.form == ValueForm::RadioGroup) {
        // The group must have at least one button, since front and back are taken without a check.
        std::vector<forms::RadioButton*> buttons = settings::KeyRadioButtons(*app, key);
        (first ? buttons.front() : buttons.back())->SetChecked(true);
        continue;
      }
      forms::Component* component = settings::KeyComponent(*app, key);
      if (key.form == ValueForm::WebAddress)
        dynamic_cast<forms::Edit&>(*component).SetText(first ? "http://example.org/" : "example.html");
      // Numbers, texts and the other forms keep the values they had at the start, since their
      // comment does not depend on a state.
      if (key.form != ValueForm::Switch) continue;
      switch (key.field) {
        case Field::Checked: dynamic_cast<forms::CheckBox&>(*component).SetChecked(first); break;
        case Field::Visible: dynamic_cast<forms::Control&>(*component).SetVisible(first); break;
        case Field::Bold: SetStyle(*component, gfx::fsBold, first); break;
        case Field::Italic: SetStyle(*component, gfx::fsItalic, first); break;
        case Field::Underline: SetStyle(*component, gfx::fsUnderline, first); break;
        default: break;
      }
    }
  }

  // Some options exclude each other, so a tick may not hold: such a box's
  // line carries the comment of the state it ended in.
  std::set<std::string> TicksThatDidNotHold(bool first) {
    // Has to run after PutEveryKeyInState with the same argument, because it compares each box
    // with the state it was asked to take. Window visibility and font styles are not looked at.
    std::set<std::string> keys;
    for (const SettingsKey& key : settings::SettingsKeys()) {
      if (key.form != ValueForm::Switch || key.field != Field::Checked) continue;
      // Pads the number to the five digits used in the text, so 38 becomes "00038". A number of
      // more than five digits would make the count of zeros wrap around.
      if (dynamic_cast<forms::CheckBox&>(*settings::KeyComponent(*app, key)).Checked() != first)
        keys.insert(std::string(5 - std::to_string(key.number).size(), '0') + std::to_string(key.number));
    }
    return keys;
  }

  void ExpectWrittenMatchesFixture(bool firstComment) {
    const std::set<std::string> flipped = TicksThatDidNotHold(firstComment);
    const std::vector<FixtureLine> fixture = ReadFixture();
    const std::vector<std::string> written = Written();
    // Both sizes are checked before the loop, so that the shared index stays in range and an empty
    // fixture cannot pass.
    ASSERT_EQ(fixture.size(), 608u);
    ASSERT_EQ(written.size(), fixture.size());
    // The first line is compared with SettingsHeader and not with the fixture, whose first line
    // only keeps the two lists in step.
    EXPECT_EQ(written[0], SettingsHeader());
    for (size_t i = 1; i < written.size(); ++i) {
      SCOPED_TRACE(text::ToUtf8(written[i]));
      EXPECT_EQ(KeyOf(written[i]), fixture[i].key);
      const std::optional<std::string> comment = CommentOf(written[i]);
      if (fixture[i].comments.empty()) {
        EXPECT_FALSE(comment.has_value());
        continue;
      }
      // A box that did not hold its state swaps the expected comment. Asked for the first state, a
      // normal key expects the front comment and a flipped one the back; asked for the last state
      // it is the other way round.
      const bool first = firstComment != flipped.contains(fixture[i].key);
      EXPECT_EQ(comment.value_or("<none>"), first ? fixture[i].comments.front() : fixture[i].comments.back());
    }
  }
};

TEST_F(SettingsWriterTest, WritesTheReviewedKeysAndCommentsWithEveryChoiceOnItsFirstState) {
  PutEveryKeyInState(true);
  ExpectWrittenMatchesFixture(true);
}

TEST_F(SettingsWriterTest, WritesTheReviewedKeysAndCommentsWithEveryChoiceOnItsLastState) {
  PutEveryKeyInState(false);
  ExpectWrittenMatchesFixture(false);
}

TEST_F(SettingsWriterTest, AppendsToTheBufferWithoutClearingIt) {
  talk2e->Memo5->Lines().Clear();
  talk2e->Memo5->Lines().Add("kept");
  talk2e->WriteSettingsLines();
  // The older line stays in front and the header follows it, so a caller that wants only the
  // settings has to clear the buffer first.
  EXPECT_EQ(talk2e->Memo5->Lines()[0], "kept");
  EXPECT_EQ(talk2e->Memo5->Lines()[1], SettingsHeader());
}

struct ValueCase {
  const char* name;
  // Runs just before its line is looked up. All cases share one app, so what it changes is still
  // in force for the later ones.
  std::function<void()> setUp;
  const char* key;
  std::u8string expected;  // the whole line, "" for no line
};

// Adds nothing to its base and only gives the value checks a suite name of their own.
class SettingsWriterValueTest : public SettingsWriterTest {};

TEST_F(SettingsWriterValueTest, WritesEachValueFormAsTheTablesSay) {
  // Replaces the whole style and not one bit of it, so a bold-only font also proves that key 00109
  // reports "!fsItalic".
  const auto setFont = [](forms::Control* control, unsigned style) {
    gfx::Font font = control->Font();
    font.Style = style;
    control->SetFont(font);
  };
  const std::string twoHundred(200, 'a');
  const std::vector<ValueCase> cases = {
      {"bold upright font", [&] { setFont(talk2e->RichEdit2, gfx::fsBold); }, "00108",
       u8"00108:fsbold:表示部のフォントスタイル：ｂｏｌｄ"},
      {"upright font", [&] { setFont(talk2e->RichEdit2, gfx::fsBold); }, "00109",
       u8"00109:!fsItalic:表示部のフォントスタイル：Ｉｔａｌｉｃ"},
      {"underlined font", [&] { setFont(talk2e->RichEdit2, gfx::fsUnderline); }, "00110",
       u8"00110:fsUnderline:表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"},
      {"system colour signed", [] { talk2e->RichEdit27->SetColor(static_cast<gfx::Color>(0x80000005u)); }, "00024",
       u8"00024:-2147483643:モニター部の背景色"},
      {"composition colour unsigned",
       [] {
         // The set is read, changed and written back so that the other clauses keep their colours.
         // 0x80000008 is expected as 2147483656, unsigned, while the monitor background above
         // writes 0x80000005 as -2147483643.
         forms::CompositionColorSet colours = talk2e->RichEdit1->CompositionColors();
         colours[forms::kClauseTargetConverted] = {static_cast<gfx::Color>(0x80000008u), 16777215};
         talk2e->RichEdit1->SetCompositionColors(colours);
       },
       "00036", u8"00036:2147483656:変換中文字色"},
      {"composition background",
       [] {
         forms::CompositionColorSet colours = talk2e->RichEdit1->CompositionColors();
         // Text and background differ, so key 00037 can only show 16711935 if the writer takes the
         // second of the pair.
         colours[forms::kClauseTargetConverted] = {16711680, 16711935};
         talk2e->RichEdit1->SetCompositionColors(colours);
       },
       "00037", u8"00037:16711935:変換中文字色（背景色）"},
      {"empty text", [] { talk2e->Edit31->SetText(""); }, "00039", u8"00039::発言者名"},
      {"negative position", [] { Fmoni8_9i->SetLeft(-12); }, "00125", u8"00125:-12:８人モニターの横位置"},
      {"hidden window word", [] { Ffkey_memo_9i->Hide(); }, "00161", u8"00161:Ｆキーメモ非表示:表示有無"},
      {"shown window word", [] { Fmoni8_9i->Show(); }, "00121",
       u8"00121:８人モニター表示:初期化時間のため先頭に書く（バグ対策）"},
      {"manual scroll step, not the accelerated one",
       [] {
         // The 2 is entered while scrolling is not accelerated and counts as the manual step. The
         // 4 entered after the flag is set is only the accelerated one, so key 00006 still writes
         // 2. The next case reads the 4 through key 00171.
         talk2e->Edit9->SetText("2");
         talk2e->Scroll.ScrollAccelerated = true;
         talk2e->Edit9->SetText("4");
       },
       "00006", u8"00006:2:マニュアル設定のスクロール速度 ＜注意＞００５の前に００６を書く事！"},
      {"accelerated step as shown", [] { talk2e->Edit9->SetText("4"); }, "00171",
       u8"00171:4:スクロール移動量（２度目、パグ対策）"},
      {"unused key", [] {}, "00030", u8"00030:未使用"},
      {"timed contact always off", [] { Frenraku_9i->CheckBox2->SetChecked(true); }, "00709",
       u8"00709:false:連絡窓の定時連絡（流す）のチェック"},
      {"web address", [] { talk2e->Edit_9s_16->SetText("http://"); }, "00404",
       u8"00404:*:urlの背景画名、*はｈｔｔｐ：／／の代わり"},
      {"secure web address", [] { talk2e->Edit_9s_16->SetText("https://a.jp/"); }, "00404",
       u8"00404:https://a.jp/:ｈｔｍｌの背景画名"},
      {"capital scheme", [] { talk2e->Edit_9s_16->SetText("HTTP://A"); }, "00404",
       u8"00404:HTTP://A:ｈｔｍｌの背景画名"},
      {"empty address", [] { talk2e->Edit_9s_16->SetText(""); }, "00404", u8"00404::ｈｔｍｌの背景画名"},
      {"free text line breaks", [] { talk2e->RichEdit1->SetText(Sj(u8"一行目\r\n二行目")); }, "00579",
       u8"00579:一行目$改行$二行目:入力部"},
      {"contact text line break", [] { Frenraku_9i->Edit3->SetText(Sj(u8"交代\nです")); }, "00707",
       u8"00707:交代$改行$です:連絡窓の定時連絡文"},
      {"one-line text of 200 bytes", [&] { Fsub_input_9i->Edit11->SetText(twoHundred); }, "00974",
       u8"00974:" + std::u8string(twoHundred.begin(), twoHundred.end()) + u8":A一行文"},
      {"one-line text of 201 bytes kept whole", [&] { Fsub_input_9i->Edit11->SetText(twoHundred + "b"); }, "00974",
       u8"00974:" + std::u8string(twoHundred.begin(), twoHundred.end()) + u8"b:A一行文"},
      {"second one-line text kept whole", [&] { Fsub_input_9i->Edit14->SetText(twoHundred + ":b"); }, "00975",
       u8"00975:" + std::u8string(twoHundred.begin(), twoHundred.end()) + u8":b:B一行文"},
      {"radio group with none chosen",
       [] {
         // With no button chosen this group writes no line at all, which the empty expected text
         // stands for. The other two groups cleared below still write one: key 00826 gives 0 and
         // key 00868 gives 1.
         for (forms::RadioButton* button : {Flog_viewer1->RadioButton9, Flog_viewer1->RadioButton10,
                                            Flog_viewer1->RadioButton11})
           button->SetChecked(false);
       },
       "00550", u8""},
      {"radio group chosen", [] { Flog_viewer1->RadioButton10->SetChecked(true); }, "00550",
       u8"00550:1:pcテイクノートスタイルボタン"},
      {"preset group with none chosen writes 0",
       [] {
         for (const char* name : {"RadioButton14", "RadioButton15", "RadioButton16", "RadioButton17", "RadioButton18"})
           dynamic_cast<forms::RadioButton*>(talk2e->FindComponent(name))->SetChecked(false);
       },
       "00826", u8"00826:0:簡易選択ボタン"},
      {"reading kana with none chosen",
       [] {
         for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
           dynamic_cast<forms::RadioButton*>(talk2e->FindComponent(name))->SetChecked(false);
       },
       "00868", u8"00868:1:ﾊﾝｶｸﾙﾋﾞにする。"},
      {"katakana reading", [] { talk2e->RadioButton2->SetChecked(true); }, "00868", u8"00868:2:カタカナルビにする。"},
      {"telop canvas font", [] { Foshirase_9i->Image2->Canvas().Font.Size = 48; }, "00513",
       u8"00513:48:お知らせＷの表示のフォントサイズ"},
      {"font dialog style", [] { Ftemp_moni_9i->FontDialog1->Font.Style = gfx::fsItalic; }, "00852",
       u8"00852:fsItalic:テンプモニターの表示部のフォントスタイル：Ｉｔａｌｉｃ"},
      {"colour dialog", [] { Frenraku_9i->ColorDialog1->SelColor = 65280; }, "00151",
       u8"00151:65280:連絡窓の連絡受信時の背景色"},
      {"up-down position, not its edit", [] { talk2e->UpDown8->SetPosition(7); }, "00837",
       u8"00837:7:発言者名の色指定"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    // LineOf returns "" for a key that was not written, so the same comparison serves for the rows
    // that expect no line.
    EXPECT_EQ(LineOf(c.key), Sj(c.expected));
  }
}

}  // namespace
