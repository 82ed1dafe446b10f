// The telop as a numbered block to the members, one datagram per line, and
// the comma-separated telop lines that a pre-roll roll holds.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/numbers.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/oshirase_9i.h"

namespace {

constexpr const char* kBlockHeader = "999:";
// A line holds at most ten colon-separated parts of at most 401 bytes each.
constexpr size_t kMaxParts = 10;
constexpr size_t kMaxPartBytes = 401;

const std::string& BlockHeader() {
  static const std::string header = kBlockHeader + sj(u8"＜番号付き表示設定ファイル２＞");
  return header;
}

std::string Flag(int key, bool on, const char8_t* whenOn, const char8_t* whenOff) {
  return std::to_string(key) + (on ? ":true:" + sj(whenOn) : ":false:" + sj(whenOff));
}

std::string Value(int key, const std::string& value, const char8_t* comment) {
  return std::to_string(key) + ":" + value + ":" + sj(comment);
}

std::string Style(int key, bool on, const char* word, const char8_t* comment) {
  return std::to_string(key) + ":" + (on ? "" : "!") + word + ":" + sj(comment);
}

}  // namespace

void TFoshirase_9i::BuildTelopBlock() {
  text::Strings& block = Memo5->Lines();
  block.Clear();
  block.Add(BlockHeader());
  block.Add(Value(500, Edit5->Text(), u8"ウィンドウの高さ"));
  block.Add(Value(501, Edit6->Text(), u8"ウィンドの幅"));
  block.Add(Value(502, Edit7->Text(), u8"ウィンドの縦位置"));
  block.Add(Value(503, Edit8->Text(), u8"ウィンドの横位置"));
  block.Add(Value(504, Edit1->Text(), u8"表示文字列"));
  block.Add(Flag(505, CheckBox5->Checked(), u8"終了時消す", u8"終了時消さない"));
  block.Add(Flag(518, CheckBox4->Checked(), u8"メインウィンドの上に表示", u8"メインウィンドの上ではない"));
  block.Add(Flag(519, CheckBox9->Checked(), u8"表示後元位置に戻る", u8"表示後そ元位置に戻らない"));
  block.Add(Flag(520, CheckBox8->Checked(), u8"表示後設定画面に戻る", u8"表示後設定画面に戻らない"));
  block.Add(Flag(521, CheckBox11->Checked(), u8"左端で止める", u8"左端で止めない"));
  block.Add(Flag(522, CheckBox3->Checked(), u8"表示高さの自動設定する", u8"表示高さの自動設定しない"));
  block.Add(Flag(523, CheckBox10->Checked(), u8"戻った時に高さを初期値にする", u8"戻った時に高さを初期値にしない"));
  block.Add(Flag(524, CheckBox14->Checked(), u8"メインウィンドの下に表示", u8"メインウィンドの下ではない"));
  if (!CheckBox7->Checked()) return;
  const gfx::Font& font = Image2->Canvas().Font;
  block.Add(Flag(506, CheckBox1->Checked(), u8"loopする", u8"loopしない"));
  block.Add(Flag(507, CheckBox2->Checked(), u8"前面表示する", u8"前面表示しない"));
  block.Add(Value(508, Edit4->Text(), u8"ループ"));
  block.Add(Value(509, Edit2->Text(), u8"スクロール間隔"));
  block.Add(Value(510, Edit3->Text(), u8"スクロール移動量"));
  block.Add(Value(511, font.Name, u8"表示のフォントの種類"));
  block.Add(Value(512, std::to_string(static_cast<int>(font.Color)), u8"表示のフォントの色"));
  block.Add(Value(513, std::to_string(font.Size), u8"表示のフォントサイズ"));
  block.Add(Value(514, std::to_string(static_cast<int>(Image2->Canvas().Brush.Color)), u8"背景色"));
  block.Add(Style(515, font.Style & gfx::fsBold, "fsbold", u8"表示部のフォントスタイル：ｂｏｌｄ"));
  block.Add(Style(516, font.Style & gfx::fsItalic, "fsItalic", u8"表示部のフォントスタイル：Ｉｔａｌｉｃ"));
  block.Add(Style(517, font.Style & gfx::fsUnderline, "fsUnderline", u8"表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"));
}

void TFoshirase_9i::SendTelop() {
  if (talk2e->CheckBox32->Checked()) talk2e->AddInputRecord(sj(u8"（テロップ）") + Edit1->Text());
  BuildTelopBlock();
  Memo5->Lines().Add(sj(u8"900:true:表示"));
  // Settings after the text are allowed only when the pre-roll says its lines carry them.
  const bool settingsInText = Ftemp_mae_9i->CheckBox23->Checked();
  for (const std::string& line : Memo5->Lines().Lines()) {
    if (!settingsInText && std::count(line.begin(), line.end(), ':') > static_cast<long>(kMaxParts)) {
      talk2e->PostMessageLog(sj(u8"テロップ文の半角カンマの数が多すぎます。\n"
                                u8"設定付きのテロップは、「テンプレー前ロール」の「テロップ」ページの\n"
                                u8"「カンマで区切った設定も送信する。」のチェックを入れてください。\n\n"
                                u8"テロップは空白を送信します。\n"
                                u8"自分にテロップを表示している時は、全てのテロップ文を表示します。"));
      continue;
    }
    SendTelopLine(line);
  }
  SendTelopLine("$end$");
  Memo5->Lines().Clear();
}

// The stop block carries every setting and the empty text, as a show block does.
void TFoshirase_9i::SendTelopStop() {
  if (talk2e->CheckBox32->Checked()) talk2e->AddInputRecord(sj(u8"（テロップ停止）"));
  Edit1->SetText("");
  BuildTelopBlock();
  Memo5->Lines().Add(sj(u8"901:true:停止"));
  for (const std::string& line : Memo5->Lines().Lines()) SendTelopLine(line);
  SendTelopLine("$end$");
  Memo5->Lines().Clear();
}

void TFoshirase_9i::SendTelopLine(const std::string& text) {
  const std::string data = talk2e->EncipherIfEnabled(text);
  SendTelopToMembers(data);
  F_DLL_main->RelaySendPacket("2", "6731", data);
}

void TFoshirase_9i::SendTelopToMembers(const std::string& text) {
  talk2e->SendToMembers(*IdUDPServer1, TelopPort, text, "oshirase1");
}

void TFoshirase_9i::ApplyTelopSpec(const std::string& line) {
  Show();
  // The text is the first field; a comma inside it starts a field of its own.
  std::vector<std::string> fields = text::SplitFields(line, ',');
  fields.front() = "504:" + fields.front();
  for (const std::string& setting : fields) ApplyTelopSetting(setting);
  if (Ftemp_mae_9i->CheckBox13->Checked()) {
    CheckBox11->SetChecked(true);
    CheckBox9->SetChecked(false);
    CheckBox5->SetChecked(false);
    CheckBox8->SetChecked(false);
  }
}

void TFoshirase_9i::ApplyTelopSetting(const std::string& line) {
  const std::vector<std::string> parts = text::SplitFields(line, ':');
  if (parts.size() > kMaxParts || parts.size() < 2) return;
  const std::optional<int> key = text::ParseInt(parts[0]);
  if (!key) return;
  const std::string value(text::CutBytes(parts[1], kMaxPartBytes));
  const bool yes = value == "true";
  const std::optional<int> number = text::ParseInt(value);
  gfx::Font& font = Image2->Canvas().Font;
  const auto style = [&](unsigned flag, const char* word) {
    font.Style = value == word ? (font.Style | flag) : (font.Style & ~flag);
  };
  switch (*key) {
    case 500: return Edit5->SetText(value);
    case 501: return Edit6->SetText(value);
    case 502: return Edit7->SetText(value);
    case 503: return Edit8->SetText(value);
    case 504: return Edit1->SetText(value);
    case 505: return CheckBox5->SetChecked(yes);
    case 506: return CheckBox1->SetChecked(yes);
    case 507: return CheckBox2->SetChecked(yes);
    case 508: return Edit4->SetText(value);
    case 509: return Edit2->SetText(value);
    case 510: return Edit3->SetText(value);
    case 511: font.Name = value; return;
    case 512: if (number) font.Color = static_cast<gfx::Color>(*number); return;
    case 513: if (number) font.Size = *number; return;
    case 514:
      if (!number) return;
      Image2->Canvas().Pen.Color = static_cast<gfx::Color>(*number);
      Image2->Canvas().Brush.Color = static_cast<gfx::Color>(*number);
      SetColor(static_cast<gfx::Color>(*number));
      return;
    case 515: style(gfx::fsBold, "fsbold"); return;
    case 516: style(gfx::fsItalic, "fsItalic"); return;
    case 517: style(gfx::fsUnderline, "fsUnderline"); return;
    case 518: return CheckBox4->SetChecked(yes);
    case 519: return CheckBox9->SetChecked(yes);
    case 520: return CheckBox8->SetChecked(yes);
    case 521: return CheckBox11->SetChecked(yes);
    case 522: return CheckBox3->SetChecked(yes);
    case 523: return CheckBox10->SetChecked(yes);
    case 524: return CheckBox14->SetChecked(yes);
    default: return;
  }
}
