// The telop as a numbered block to the members, one datagram per line; the
// continuous geometry send to the partner; and the comma-separated telop
// lines that a pre-roll roll holds.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/comma_field.h"
#include "base/notice_text.h"
#include "external/dll_main.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/numbers.h"
#include "side_channels/oshirase_9i.h"

namespace {

// SendTelop leaves out a line with more colons than this.
constexpr long kMaxSentColons = 10;
// A value holds at most the telop text's limit.
constexpr size_t kMaxValueBytes = 1000;
// The drawing takes pixel heights from the font size; a larger one would overflow them.
constexpr int kMaxFontSize = 1638;
// Far beyond any installed font's name, and well within what a block line
// carries, enciphered too.
constexpr size_t kMaxFontNameBytes = 64;

// Goes last before "$end$" in both the show block and the geometry block, so the settings are
// ahead of it when the lines are taken in order.
constexpr const char8_t* kShowCommand = u8"900:true:表示";

// Value is kept as the field or font gives it, while Comment is already converted by sj. A block
// line carries both; a pre-roll field drops Comment.
struct KeyLine {
  int Key;
  std::string Value, Comment;
};

// ApplyTelopSetting takes exactly "true" as on and any other value as off, so the spelling here
// must stay in step with it.
KeyLine Flag(int key, bool on, const char8_t* whenOn, const char8_t* whenOff) {
  return {key, on ? "true" : "false", sj(on ? whenOn : whenOff)};
}

KeyLine Value(int key, const std::string& value, const char8_t* comment) { return {key, value, sj(comment)}; }

// A style that is off is written with "!" before its word: key 515 gives "fsbold" or "!fsbold".
// ApplyTelopSetting compares the whole word, case included, so these words must match the ones it
// uses.
KeyLine Style(int key, bool on, const char* word, const char8_t* comment) {
  return {key, (on ? "" : "!") + std::string(word), sj(comment)};
}

// Nothing in the value is escaped. ValueAfterKey finds the end of the value at the last colon, so
// a comment must not hold a half-width colon; the style comments use the full-width one.
std::string BlockLine(const KeyLine& line) { return std::to_string(line.Key) + ":" + line.Value + ":" + line.Comment; }

// Without a comment the value runs to the end of the field, which is why ApplyTelopSpec reads its
// fields with commented set to false.
std::string SpecField(const KeyLine& line) { return std::to_string(line.Key) + ":" + line.Value; }

// Keys 500 to 503 stand for Edit5 to Edit8 in this order. ApplyTelopSpec indexes the same four
// edits by key minus 500, so the two lists must change together.
std::vector<KeyLine> GeometryKeyLines(const TFoshirase_9i& w) {
  return {Value(500, w.Edit5->Text(), u8"ウィンドウの高さ"), Value(501, w.Edit6->Text(), u8"ウィンドの幅"),
          Value(502, w.Edit7->Text(), u8"ウィンドの縦位置"), Value(503, w.Edit8->Text(), u8"ウィンドの横位置")};
}

// The key lines of a block in their order: the first group always, the
// basic settings while CheckBox7 is ticked.
std::vector<KeyLine> TelopKeyLines(TFoshirase_9i& w) {
  std::vector<KeyLine> lines = GeometryKeyLines(w);
  lines.push_back(Value(504, w.Edit1->Text(), u8"表示文字列"));
  lines.push_back(Flag(505, w.CheckBox5->Checked(), u8"終了時消す", u8"終了時消さない"));
  lines.push_back(Flag(518, w.CheckBox4->Checked(), u8"メインウィンドの上に表示", u8"メインウィンドの上ではない"));
  lines.push_back(Flag(519, w.CheckBox9->Checked(), u8"表示後元位置に戻る", u8"表示後そ元位置に戻らない"));
  lines.push_back(Flag(520, w.CheckBox8->Checked(), u8"表示後設定画面に戻る", u8"表示後設定画面に戻らない"));
  lines.push_back(Flag(521, w.CheckBox11->Checked(), u8"左端で止める", u8"左端で止めない"));
  lines.push_back(Flag(522, w.CheckBox3->Checked(), u8"表示高さの自動設定する", u8"表示高さの自動設定しない"));
  lines.push_back(
      Flag(523, w.CheckBox10->Checked(), u8"戻った時に高さを初期値にする", u8"戻った時に高さを初期値にしない"));
  lines.push_back(Flag(524, w.CheckBox14->Checked(), u8"メインウィンドの下に表示", u8"メインウィンドの下ではない"));
  // With CheckBox7 unticked the list ends at 524, and a pre-roll line made from it leaves the
  // loop, speed, font and colour settings as they are when it is applied.
  if (!w.CheckBox7->Checked()) return lines;
  const gfx::Font& font = w.Image2->Canvas().Font;
  lines.push_back(Flag(506, w.CheckBox1->Checked(), u8"loopする", u8"loopしない"));
  lines.push_back(Flag(507, w.CheckBox2->Checked(), u8"前面表示する", u8"前面表示しない"));
  lines.push_back(Value(508, w.Edit4->Text(), u8"ループ"));
  lines.push_back(Value(509, w.Edit2->Text(), u8"スクロール間隔"));
  lines.push_back(Value(510, w.Edit3->Text(), u8"スクロール移動量"));
  lines.push_back(Value(511, font.Name, u8"表示のフォントの種類"));
  lines.push_back(Value(512, std::to_string(font.Color), u8"表示のフォントの色"));
  lines.push_back(Value(513, std::to_string(font.Size), u8"表示のフォントサイズ"));
  lines.push_back(Value(514, std::to_string(w.ColorDialog1->SelColor), u8"背景色"));
  lines.push_back(Style(515, font.Style & gfx::fsBold, "fsbold", u8"表示部のフォントスタイル：ｂｏｌｄ"));
  lines.push_back(Style(516, font.Style & gfx::fsItalic, "fsItalic", u8"表示部のフォントスタイル：Ｉｔａｌｉｃ"));
  lines.push_back(
      Style(517, font.Style & gfx::fsUnderline, "fsUnderline", u8"表示部のフォントスタイル：ＵｎｄｅｒＬｉｎｅ"));
  return lines;
}

std::string TooManyColonsNotice() {
  return sj(u8"テロップ文の半角カンマの数が多すぎます。\n"
            u8"設定付きのテロップは、「テンプレー前ロール」の「テロップ」ページの\n"
            u8"「カンマで区切った設定も送信する。」のチェックを入れてください。\n\n"
            u8"テロップは空白を送信します。\n"
            u8"自分にテロップを表示している時は、全てのテロップ文を表示します。");
}

// The value after the first colon: up to the last colon when the line has
// a comment, else to the end.
std::string_view ValueAfterKey(std::string_view line, size_t firstColon, bool commented) {
  // With a comment, "504:10:30:x" gives "10:30", since the colons inside the text lie between the
  // first and the last. Without one, "504:10:30" also gives "10:30". A commented line with a
  // single colon, such as "505:true", has no comment to cut off, so its value runs to the end.
  const size_t lastColon = line.rfind(':');
  const size_t end = commented && lastColon > firstColon ? lastColon : line.size();
  return line.substr(firstColon + 1, end - firstColon - 1);
}

}  // namespace

const std::string& TFoshirase_9i::TelopTextHint() {
  static const std::string hint = sj(u8"ここにお知らせを入力します。（最大５００文字）");
  return hint;
}

void TFoshirase_9i::Edit1Change(forms::Component*) {
  if (Edit1->Text() == TelopTextHint()) Edit1->SetText("");
}

const std::string& TFoshirase_9i::TelopBlockHeader() {
  static const std::string header = sj(u8"999:＜番号付き表示設定ファイル２＞");
  return header;
}

// Memo5 is the shared work area for outgoing blocks. This leaves the header and settings in it;
// the caller adds the command line, sends the lines and clears it.
void TFoshirase_9i::BuildTelopBlock() {
  text::Strings& block = Memo5->Lines();
  block.Clear();
  block.Add(TelopBlockHeader());
  for (const KeyLine& line : TelopKeyLines(*this)) block.Add(BlockLine(line));
}

bool TFoshirase_9i::TelopBlockFitsDatagrams() const {
  // The size is taken after enciphering, because that is the form that goes into the datagram.
  for (const std::string& line : Memo5->Lines().Lines())
    if (talk2e->EncipherIfEnabled(line).size() > kTelopDatagramLimit) {
      talk2e->PostMessageLog(sj(u8"お知らせ（テロップ）の文が長すぎて１回の通信に収まらないので、送信しませんでした。"
                                u8"文を短くしてください。"));
      return false;
    }
  return true;
}

bool TFoshirase_9i::SendTelop() {
  BuildTelopBlock();
  Memo5->Lines().Add(sj(kShowCommand));
  // The whole block is checked before its first line goes out, so a refused telop sends nothing,
  // and it leaves no input record either.
  if (!TelopBlockFitsDatagrams()) {
    Memo5->Lines().Clear();
    return false;
  }
  if (talk2e->CheckBox32->Checked()) talk2e->AddInputRecord(sj(u8"（テロップ）") + Edit1->Text());
  // Settings after the text are allowed only when the pre-roll says its lines carry them.
  const bool settingsInText = TemplatePreroll().CheckBox23->Checked();
  for (const std::string& line : Memo5->Lines().Lines()) {
    // The colons around the value count too. The text line has two of its own, so a text with 8
    // colons makes 10 and is sent, while one with 9 makes 11 and is left out.
    if (!settingsInText && std::count(line.begin(), line.end(), ':') > kMaxSentColons) {
      talk2e->PostMessageLog(TooManyColonsNotice());
      // Just this line is dropped; the other settings, the show command and "$end$" still go.
      continue;
    }
    SendTelopLine(line);
  }
  SendTelopLine("$end$");
  Memo5->Lines().Clear();
  return true;
}

// The stop block carries every setting and the empty text, as a show block does.
void TFoshirase_9i::SendTelopStop() {
  if (talk2e->CheckBox32->Checked()) talk2e->AddInputRecord(sj(u8"（テロップ停止）"));
  // Must come before BuildTelopBlock, which reads the text from Edit1. It also empties the field
  // in this window.
  Edit1->SetText("");
  BuildTelopBlock();
  Memo5->Lines().Add(sj(u8"901:true:停止"));
  for (const std::string& line : Memo5->Lines().Lines()) SendTelopLine(line);
  SendTelopLine("$end$");
  Memo5->Lines().Clear();
}

void TFoshirase_9i::SendTelopLine(const std::string& text) {
  // Enciphered once here, so the members and the relay get the same bytes. SendTelopToMembers
  // expects text that has already been through this step.
  const std::string data = talk2e->EncipherIfEnabled(text);
  SendTelopToMembers(data);
  F_DLL_main->RelaySendPacket("2", "6731", data);
}

void TFoshirase_9i::SendTelopToMembers(const std::string& text) {
  talk2e->SendToMembers(*IdUDPServer1, TelopPort, text, "oshirase1");
}

// Overlay and automatic height are switched off in the block, since either
// would override the geometry on the partner's side.
void TFoshirase_9i::SendTelopGeometry() {
  // GeometryFieldChanged calls this when a geometry field takes a new number while CheckBox6 is
  // ticked. The lines go to the partner alone, not to the other members or the relay.
  text::Strings& block = Memo5->Lines();
  block.Clear();
  block.Add(TelopBlockHeader());
  block.Add(BlockLine(Flag(518, false, u8"", u8"メインウィンドの上ではない")));
  block.Add(BlockLine(Flag(522, false, u8"", u8"表示高さの自動設定しない")));
  block.Add(BlockLine(Flag(524, false, u8"", u8"メインウィンドの下ではない")));
  for (const KeyLine& line : GeometryKeyLines(*this)) block.Add(BlockLine(line));
  block.Add(sj(kShowCommand));
  for (const std::string& line : block.Lines()) SendTelopToPartner(line);
  SendTelopToPartner("$end$");
  block.Clear();
}

void TFoshirase_9i::SendTelopToPartner(const std::string& text) {
  // PartnerSlot counts from 1, so slot 1 is Members[0]. Zero or a slot past the end of the list
  // sends nothing and gives no message.
  const int slot = talk2e->PartnerSlot;
  if (slot < 1 || slot > static_cast<int>(talk2e->Members.size())) return;
  const MemberSlot& partner = talk2e->Members[static_cast<size_t>(slot - 1)];
  if (!partner.Enable->Checked()) return;
  // A socket error is logged and ends here, so the loop in SendTelopGeometry goes on to its next
  // line.
  try {
    IdUDPServer1->SendBuffer(partner.Address->Text(), static_cast<uint16_t>(TelopPort),
                             talk2e->EncipherIfEnabled(text));
  } catch (const net::SocketError&) {
    talk2e->PostMessageLog(SocketErrorNotice("oshirase2"));
  }
}

void TFoshirase_9i::CheckBox6Click(forms::Component*) {
  if (!CheckBox6->Checked()) return;
  // Without a partner the tick is taken back before the other boxes are touched.
  if (!talk2e->PartnerLinkFlag) {
    CheckBox6->SetChecked(false);
    talk2e->PostOptionNotice(sj(u8"パートナーが指名されていません。"));
    return;
  }
  // The overlays and automatic height exclude the geometry send in both directions: ticking one of
  // them unticks CheckBox6 in OverlayBoxClicked or CheckBox3Click.
  CheckBox4->SetChecked(false);
  CheckBox14->SetChecked(false);
  CheckBox3->SetChecked(false);
}

// The text is the line's first field: a comma in it goes as "，".
void TFoshirase_9i::AppendTelopSpecLine() {
  std::string line = CommaFieldText(Edit1->Text());
  // Key 504 is skipped because its text already stands first, without a key. The line looks like
  // "text,500:200,501:640", and ApplyTelopSpec puts the "504:" back.
  for (const KeyLine& key : TelopKeyLines(*this))
    if (key.Key != 504) line += "," + SpecField(key);
  TemplatePreroll().RichEdit1->Lines().Add(line);
}

void TFoshirase_9i::ApplyTelopSpec(const std::string& line) {
  Show();
  // The text is the first field; a comma inside it starts a field of its own.
  std::vector<std::string> fields = text::SplitFields(line, ',');
  fields.front() = "504:" + fields.front();
  for (const std::string& field : fields) {
    // A field without a number is logged and skipped, and the rest still apply. For the text
    // "a,b", "a" becomes the telop text and "b" is such a field.
    const std::optional<TelopSetting> setting = ReadTelopSetting(field, false);
    if (!setting) continue;
    // The geometry keys are handled here because ApplyTelopSetting ignores them. Key 502 gives
    // index 2, which is Edit7.
    if (setting->Key >= 500 && setting->Key <= 503) {
      forms::Edit* const geometry[] = {Edit5, Edit6, Edit7, Edit8};
      SetNumberField(*geometry[setting->Key - 500], *setting);
    } else {
      ApplyTelopSetting(*setting);
    }
  }
  // Runs after the fields have been applied, so these four boxes override what the line itself
  // said about them.
  if (TemplatePreroll().CheckBox13->Checked()) {
    CheckBox11->SetChecked(true);
    CheckBox9->SetChecked(false);
    CheckBox5->SetChecked(false);
    CheckBox8->SetChecked(false);
  }
}

std::optional<TFoshirase_9i::TelopSetting> TFoshirase_9i::ReadTelopSetting(const std::string& line,
                                                                           bool commented) const {
  // With no colon, find gives npos and the minimum turns it into the line's length, so the whole
  // line is read as the key.
  const size_t colon = std::min(line.find(':'), line.size());
  const std::optional<int> key = text::ParseInt(std::string_view(line).substr(0, colon));
  if (!key) {
    talk2e->PostMessageLog(sj(u8"お知らせ（テロップ）の設定に番号の無い行があったので、その行を飛ばしました：") +
                           std::string(text::CutBytes(line, 64)));
    return std::nullopt;
  }
  // A bare number is accepted as a setting with an empty value; ValueAfterKey needs a real colon
  // position.
  if (colon == line.size()) return TelopSetting{*key, {}};
  return TelopSetting{*key, std::string(text::CutBytes(ValueAfterKey(line, colon, commented), kMaxValueBytes))};
}

void TFoshirase_9i::ApplyTelopSetting(const TelopSetting& setting) {
  const std::string& value = setting.Value;
  const bool yes = value == "true";
  // Parsed once for the colour and size keys, which leave the old setting alone when the value is
  // no number or, for the size, is out of range.
  const std::optional<int> number = text::ParseInt(value);
  gfx::Font& font = Image2->Canvas().Font;
  gfx::Font& dialogFont = FontDialog1->Font;
  // Any value other than the exact word clears the flag, "!fsbold" included. Both fonts change
  // together: the canvas font draws the ticker, and Button3Click copies the dialog's font over it.
  const auto style = [&](unsigned flag, const char* word) {
    for (gfx::Font* f : {&font, &dialogFont}) f->Style = value == word ? (f->Style | flag) : (f->Style & ~flag);
  };
  switch (setting.Key) {
    case 504: return Edit1->SetText(value);
    case 505: return CheckBox5->SetChecked(yes);
    case 506: return CheckBox1->SetChecked(yes);
    case 507: return CheckBox2->SetChecked(yes);
    case 508: return SetNumberField(*Edit4, setting);
    case 509: return SetNumberField(*Edit2, setting);
    case 510: return SetNumberField(*Edit3, setting);
    case 511: return SetTelopFontName(value);
    case 512: if (number) font.Color = dialogFont.Color = *number; return;
    case 513: if (number && *number >= 1 && *number <= kMaxFontSize) font.Size = dialogFont.Size = *number; return;
    case 514: if (number) SetTelopBackground(*number); return;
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
    // Other keys change nothing here and are not logged, among them the header's 999 and the
    // commands 900 and 901.
    default: return;
  }
}

// A name that this PC's own next block could not carry is not taken.
void TFoshirase_9i::SetTelopFontName(const std::string& name) {
  // A name of 64 bytes is taken; one of 65 is logged and the current font name stays.
  if (name.size() > kMaxFontNameBytes) {
    talk2e->PostMessageLog(sj(u8"お知らせ（テロップ）の設定511のフォント名が長すぎるので、受け取りませんでした：") +
                           std::string(text::CutBytes(name, 64)));
    return;
  }
  Image2->Canvas().Font.Name = FontDialog1->Font.Name = name;
}

void TFoshirase_9i::SetNumberField(forms::Edit& field, const TelopSetting& setting) {
  // The text goes in as received, with no range check. A change of text runs the edit's change
  // handler, which moves the arrows and, for the geometry fields with CheckBox6 ticked, sends the
  // geometry to the partner.
  if (text::ParseInt(setting.Value)) return field.SetText(setting.Value);
  talk2e->PostMessageLog(sj(u8"お知らせ（テロップ）の設定") + std::to_string(setting.Key) +
                         sj(u8"の値が数ではないので、飛ばしました：") + std::string(text::CutBytes(setting.Value, 64)));
}

void TFoshirase_9i::SetTelopBackground(gfx::Color color) {
  gfx::Canvas& canvas = Image2->Canvas();
  // The colours are set before the fill, which paints with the brush. They stay on the canvas, so
  // later ticks clear the picture in the same colour.
  canvas.Pen.Color = color;
  canvas.Brush.Color = color;
  canvas.FillRect({0, 0, ClientWidth(), ClientHeight()});
  // TelopKeyLines reads key 514 from the dialog, so the next block sends the colour now shown.
  ColorDialog1->SelColor = color;
}

// The result can be dropped because a refused block has already been reported in the message log.
void TFoshirase_9i::Button5Click(forms::Component*) { SendTelop(); }
void TFoshirase_9i::Button6Click(forms::Component*) { SendTelopStop(); }
void TFoshirase_9i::Button7Click(forms::Component*) { AppendTelopSpecLine(); }
