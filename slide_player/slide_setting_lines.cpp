// The setting lines shared by the slide defaults file and the caret format file.
#include "slide_player/slide_setting_lines.h"

#include <memory>
#include <vector>

#include "main_window/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "slide_player/slide_engine.h"
#include "slide_player/slide_roll_files.h"

namespace {

// Far above any defaults file or text roll; what an import builds from it is
// bounded again on its own.
constexpr size_t kMaxSlideTextBytes = 4u << 20;

constexpr PickedFileLimits kSlideTextLimits{kMaxSlideTextBytes, kMaxSlideFileLines};

std::string UnreadableNotice(const std::string& fileName) {
  return sj(u8"ファイルを読み込めませんでした：") + fileName;
}

// Afterwards Lines holds only the body, so a caller that needs the setting lines must take them
// from Settings.
void TakeSettingLinesApart(SlideTextFile& file) {
  std::vector<std::string> settings, body;
  SplitSettingLines(file.Lines.Lines(), settings, body);
  file.Settings.Assign(std::move(settings));
  file.Lines.Assign(std::move(body));
}

// A default as its control holds it: the empty text or title, then fields 1 on.
template <size_t N>
std::string DefaultWithoutText(const std::array<std::string, N>& fields) {
  // The leading comma stands for the empty field 0 and keeps the other fields at their own index:
  // {"", "a", "b"} gives ",a,b". A page default of 14 fields always has 13 commas added.
  std::string out;
  for (size_t i = 1; i < N; ++i) out += "," + fields[i];
  return out;
}

struct NumberedComment {
  int Number;
  const char8_t* Comment;  // begins with its comma
};

constexpr const char8_t* kNotes[] = {
    u8"「$設定$」，「番号（半角）」，「設定値（半角）」，「コメント」です。",
    u8"［注意］区切りは、半角カンマ「，」です。",
    u8"［注意］読込時、設定行の判定は行頭の「＄（半角）」のみで行っています。",
    u8"［注意］このため、前ロールの本文の文頭に半角の「＄」は使えません。",
    u8"［注意］1000番はコメント行です。",
    u8"［注意］1999番でその行までに指定した設定を反映します。",
    u8"［注意］1999番は、１度のみ有効です。（何度も指定する事はできません。）",
    u8"［注意］1行はコメントも含め１２５文字以下にしてください。",
};

// The number less 1000 is the index into the split page default, so an entry here must stay within
// 1001 to 1013 and match SlideDefaultsRecords::Slot.
constexpr NumberedComment kPageDefaultLines[] = {
    {1001, u8",[全体ページ]色（null：同色消す/stay:消さない/clWhite/clBlack/整数：RGB数値）"},
    {1002, u8",[全体ページ]背景画ファイル名（null:何もしない/「同じ」/ファイル名）"},
    {1003, u8",[全体ページ]横位置(null：動かさない／整数：ｘ座標ドット数）"},
    {1004, u8",[全体ページ]縦位置(null：動かさない／整数：ｙ座標ドット数）"},
    {1005, u8",[全体ページ]横長さ(null：動かさない／整数：幅ドット数）"},
    {1006, u8",[全体ページ]縦長さ(null：動かさない／整数：高さドット数）"},
    {1007, u8",[全体ページ]動画ファイル名(null：なし／ファイル名）"},
    {1008, u8",[全体ページ]動画操作(null：操作なし/play/stop/pause/prev）"},
    {1009, u8",[全体ページ]動画横位置(null：動かさない／整数：ドット数）"},
    {1010, u8",[全体ページ]動画縦位置(null：動かさない／整数：ドット数）"},
    {1011, u8",[全体ページ]動画高さ(null：動かさない／整数：ドット数）"},
    {1012, u8",[全体ページ]動画幅(null：動かさない／整数：ドット数）"},
    {1013, u8",[全体ページ]時間指定(null：なし／00:00:00:000）"},
};

// Here the number less 1100 is the index; Slot accepts 1101 to 1110 for this group.
constexpr NumberedComment kFirstLineDefaultLines[] = {
    {1101, u8",［1行目］横位置(null:同じ/r:改行数/o:offset/c:続けて/整数:ドット数） "},
    {1102, u8",［1行目］縦位置(null:同じ/r:改行数/o:offset/整数:ドット数）"},
    {1103, u8",［1行目］フォントサイズ（ｎｕｌｌ：前行と同じ／整数：ポイント数）"},
    {1104, u8",［1行目］フォント色(null:同じ/clRed/clYellow/clBlue/clWhite/clBlack/整数：RGB数値）"},
    {1105, u8",［1行目］縁取り色(null:縁取り無し/c:同じ/整数：RGB数値、[6]を幅として処理)"},
    {1106, u8",［1行目］縁取り幅（整数：幅ドット数）"},
    {1107, u8",［1行目］行回転角度(null:横書き/j:縦書き／整数：角度の１０倍の数値。反時計回り）"},
    {1108, u8",［1行目］画像の幅(null:文／整数：ドット数）"},
    {1109, u8",［1行目］画像の高さ(整数：ドット数）"},
    {1110, u8",［1行目］フォント種類（null：同じ／フォント名：「@ＭＳ Ｐゴシック」など）"},
};

// The added-line and ruby-line defaults name only the field, after their kind.
constexpr NumberedComment kLineFieldNames[] = {
    {1, u8"横位置 "},     {2, u8"縦位置"},     {3, u8"フォントサイズ"}, {4, u8"フォント色"},
    {5, u8"縁取り色"},    {6, u8"縁取り幅"},   {7, u8"行回転角度"},     {8, u8"画像の幅"},
    {9, u8"画像の高さ"},  {10, u8"フォント種類"},
};

}  // namespace

const std::string& SettingMarker() { return sj(u8"$設定$"); }

// No comma is put between value and comment: 1402, "X" and ",note" end in "1402,X,note". The value
// itself must hold no comma, or a reader would take only the part before it.
std::string SettingLine(int number, const std::string& value, const std::string& comment) {
  return SettingMarker() + "," + std::to_string(number) + "," + value + comment;
}

std::string SettingSeparatorLine() {
  std::string dashes;
  for (int i = 0; i < 27; ++i) dashes += sj(u8"－");
  return SettingLine(1000, "", "," + dashes);
}

bool ReadSlideFileOffLoop(forms::Component& owner, const std::string& fileName, const PickedFileLimits& limits,
                          SettingLines settings, SlideFileReport reported, SlideFileShown shown,
                          std::function<void()> notRead) {
  // What the steps on the loop hold moves into the hand-over, so that it
  // ends there, never on the worker.
  return ReadPickedFileOffLoop(owner, fileName, [=, reported = std::move(reported), shown = std::move(shown),
                                                 notRead = std::move(notRead)]() mutable {
    // Shared ownership lets the hand-over carry the file to the loop without copying its lines.
    // The worker is done with it before the loop touches it.
    auto file = std::make_shared<SlideTextFile>();
    const CappedRead read = ReadPickedFile(fileName, file->Lines, limits);
    if (read.Load) file->Bytes = read.Load->KeptBytes;
    // InPlace matches neither test and leaves the lines as read. Parsed also leaves them all in
    // Lines and only adds their fields.
    if (settings == SettingLines::Apart) TakeSettingLinesApart(*file);
    if (settings == SettingLines::Parsed) file->Fields = SettingLinesFields(file->Lines.Lines());
    // The index must come after the split, which replaces the contents of both Lines and Settings.
    file->Lines.IndexLineStarts();
    file->Settings.IndexLineStarts();
    return evloop::Worker::HandOver([fileName, read, file, reported = std::move(reported), shown = std::move(shown),
                                     notRead = std::move(notRead)] {
      // The report runs first, since it gives the notices and still needs the file that shown then
      // moves away. Exactly one of shown and notRead follows, and notRead may be empty.
      if (reported(fileName, read, *file))
        shown(std::move(*file));
      else if (notRead)
        notRead();
    });
  });
}

bool ReadSlideTextFileOffLoop(forms::Component& owner, const std::string& fileName, SettingLines settings,
                              SlideFileShown shown, std::function<void()> notRead) {
  return ReadSlideFileOffLoop(
      owner, fileName, kSlideTextLimits, settings,
      [](const std::string& name, const CappedRead& read, const SlideTextFile&) {
        return ReportedPickedFile(name, read, UnreadableNotice(name));
      },
      std::move(shown), std::move(notRead));
}

SettingFields::SettingFields(std::string_view line) {
  const std::vector<std::string> fields = text::SplitFields(line, ',', 4);
  std::array<std::string*, 3> parts{&Marker, &Number, &Value};
  // A line with too few fields leaves the remaining parts empty, so "$設定$,1999" has an empty
  // Value.
  for (size_t i = 0; i < parts.size() && i < fields.size(); ++i)
    *parts[i] = std::string(text::CutBytes(fields[i], kSlideFieldBytes));
}

std::vector<SettingFields> SettingLinesFields(const std::vector<std::string>& lines) {
  const std::string& marker = SettingMarker();
  std::vector<SettingFields> fields;
  for (const std::string& line : lines) {
    // The prefix test skips ordinary lines before any splitting. The second test compares the
    // whole first field, so "$設定$x,1001,5" passes the prefix but is still left out.
    if (!line.starts_with(marker)) continue;
    SettingFields setting(line);
    if (setting.Marker == marker) fields.push_back(std::move(setting));
  }
  return fields;
}

// Built from the cut fields, the quotation leaves out the comment and stays within 767 bytes:
// three fields of 255 and two commas.
std::string SettingFields::Quoted() const { return Marker + "," + Number + "," + Value; }

// The pointer leads into this object and is valid only as long as it lives. Numbers such as 1000
// and 1999 give nullptr, so a caller must test for the apply line itself.
std::string* SlideDefaultsRecords::Slot(int number) {
  if (number > 1000 && number <= 1013) return &Page[number - 1000];
  for (size_t kind = 0; kind < Lines.size(); ++kind) {
    // For 1205, kind 1 has base 1200 and gives Lines[1][5]. The bases themselves and numbers such
    // as 1111 belong to no field, which keeps index 0 out of reach.
    const int base = 1100 + 100 * static_cast<int>(kind);
    if (number > base && number <= base + 10) return &Lines[kind][number - base];
  }
  switch (number) {
    case 1401: return &NumberTitles;
    case 1402: return &PageMark;
    case 1403: return &Separator;
    default: return nullptr;
  }
}

// Every control is overwritten, including those whose numbers never appeared: a Page still empty
// is written as thirteen commas, and an empty NumberTitles clears the tick.
void SlideDefaultsRecords::ApplyTo(SlideEngine& engine, forms::Edit& separator) const {
  engine.Edit22->SetText(DefaultWithoutText(Page));
  engine.Edit23->SetText(DefaultWithoutText(Lines[0]));
  engine.Edit25->SetText(DefaultWithoutText(Lines[1]));
  engine.Edit43->SetText(DefaultWithoutText(Lines[2]));
  engine.CheckBox4->SetChecked(NumberTitles == "on");
  engine.Edit24->SetText(PageMark);
  separator.SetText(Separator);
}

// The notes all go out as number 1000, for which Slot returns nullptr, so none of them can change
// a default.
void AddSettingNotes(text::Strings& out) {
  for (const char8_t* note : kNotes) out.Add(SettingLine(1000, "", "," + sj(note)));
  out.Add(SettingSeparatorLine());
}

// Writes what the controls hold now, numbered so that Slot leads each value back to the field it
// came from.
void AddDefaultsSettings(text::Strings& out, const SlideEngine& engine, const forms::Edit& separator,
                         const SplitFormat& split) {
  const std::array<std::string, 14> page = split(engine.Edit22->Text());
  for (const auto& [number, comment] : kPageDefaultLines)
    out.Add(SettingLine(number, page[number - 1000], sj(comment)));
  out.Add(SettingSeparatorLine());
  const std::array<std::string, 14> firstLine = split(engine.Edit23->Text());
  for (const auto& [number, comment] : kFirstLineDefaultLines)
    out.Add(SettingLine(number, firstLine[number - 1100], sj(comment)));
  // Both kinds share kLineFieldNames, so their order here decides the numbers: the first is
  // written from base 1200, the second from 1300. Field 5 of the second becomes 1305.
  const std::pair<const forms::Edit*, const char8_t*> lineDefaults[] = {{engine.Edit25, u8",［追加行］"},
                                                                        {engine.Edit43, u8",［ルビ行］"}};
  int base = 1200;
  for (const auto& [edit, kind] : lineDefaults) {
    out.Add(SettingSeparatorLine());
    const std::array<std::string, 14> line = split(edit->Text());
    for (const auto& [field, name] : kLineFieldNames)
      out.Add(SettingLine(base + field, line[field], sj(kind) + sj(name)));
    base += 100;
  }
  out.Add(SettingSeparatorLine());
  // ApplyTo ticks the box only for exactly "on", so this word must stay the same in both places.
  out.Add(SettingLine(1401, engine.CheckBox4->Checked() ? "on" : "off",
                      sj(u8",[規定値ページ]新頁のタイトルに頁数を自動付加のチェック")));
  out.Add(SettingLine(1402, engine.Edit24->Text(), sj(u8",[規定値ページ]ページ行マーク文字列")));
  out.Add(SettingLine(1403, separator.Text(), sj(u8",[保存ページ]ページ区切り記号")));
}

// Belongs after the settings it is to apply, since a reader applies at this line what it has
// gathered so far.
void AddApplySetting(text::Strings& out) {
  out.Add(SettingSeparatorLine());
  out.Add(SettingLine(1999, "", sj(u8",＜１９９９番は、設定を「規定値」ページに反映するコマンドです。＞")));
}
