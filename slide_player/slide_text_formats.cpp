// Rolls as plain text, and timed input records as rolls.
#include "base/file_names.h"
#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "slide_player/slide_mae_9s.h"
#include "slide_player/slide_roll_files.h"
#include "slide_player/slide_setting_lines.h"

namespace {

// slots[first] to slots[last], each after a comma.
std::string CommaSlots(const std::array<std::string, 14>& slots, size_t first, size_t last) {
  // The result opens with a comma, so callers can put their own first field straight in front of
  // it. Slots 1 to 3 holding "20", "20" and "36" give ",20,20,36", and an empty slot still gets
  // its comma, so later fields keep their positions.
  std::string out;
  for (size_t i = first; i <= last; ++i) out += "," + slots[i];
  return out;
}

// A content line of the text with the fields of a line default; an empty
// colour takes the default's. An empty text is drawn as a full-width space,
// and a text never starts a line with "-", which would make it a header.
std::string DefaultedLine(SlideEngine& w, std::string text, const std::string& lineDefault, std::string colour) {
  // The empty text is replaced before the header test, so both rules work on the text that is
  // really written.
  if (text.empty()) text = sj(u8"　");
  if (SlideEngine::IsPageHeader(text)) text = sj(u8"＊") + text;
  // This overwrites FormatSlots, which is why text and colour come in as copies. A caller must
  // take what it needs from the slots before calling.
  w.LoadFormatSlots(lineDefault);
  if (colour.empty()) colour = w.FormatSlots[4];
  // Fourteen fields come out: the text in place of the default's slot 0, the colour in slot 4, and
  // the rest from the default.
  return text + CommaSlots(w.FormatSlots, 1, 3) + "," + colour + CommaSlots(w.FormatSlots, 5, 13);
}

// The defaults boxes a text's attached defaults write, as they stood: put
// back when the text is refused after its defaults were read.
class KeptDefaults {
public:
  // The values are copied here, so the object must be built before ReadDefaultsFile changes the
  // boxes.
  explicit KeptDefaults(TF_slide_mae_9s& w)
      : w_(w),
        texts_{w.Edit22->Text(), w.Edit23->Text(), w.Edit25->Text(), w.Edit43->Text(), w.Edit24->Text(),
               w.Edit19->Text()},
        numberTitles_(w.CheckBox4->Checked()) {}
  void Restore() const {
    // The boxes stand in the same order as texts_ was filled in the constructor. A box added to
    // one list must go to the same place in the other.
    const std::array<forms::Edit*, 6> boxes{w_.Edit22, w_.Edit23, w_.Edit25, w_.Edit43, w_.Edit24, w_.Edit19};
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetText(texts_[i]);
    w_.CheckBox4->SetChecked(numberTitles_);
  }

private:
  TF_slide_mae_9s& w_;
  std::array<std::string, 6> texts_;
  bool numberTitles_;
};

}  // namespace

void PostTextImportNotice() {
  talk2e->PostMessageLog(NoticeText({
      u8"●テキスト形式スライド前ロールに保存されている規定値を適用したくない時は、",
      u8"「添付されている規定値を適用する」のチェックを外してください。",
      u8"この時は、「規定値」ページの値を適用して読み込みます。",
      u8"",
      u8"●「原稿前ロール」や「テンプレート前ロール」用の文章のみで作った",
      u8"前ロールをスライド前ロールの形式に変換して読み込む事もできます。",
      u8"その時は、読み込む前ロールは、空行でページ分けしてください。",
      u8"空行もページに含めたい時は、「区切り記号」に「／」などと入れて、",
      u8"元の前ロールを「／」の行でページ分けください。",
      u8"その「区切り」の行でページに分割し、空行は「空白１文字」の行",
      u8"としてスライド前ロールを作ります。",
  }));
}

void PostRecordImportNotice() {
  talk2e->PostMessageLog(NoticeText({
      u8"●時刻の付いた入力の記録を、１行１ページのスライド前ロールに変換して読み込みます。",
      u8"記録の１行は、次のような形です。",
      u8"12:10:01:000,[自分],今日は良い天気です。",
      u8"",
      u8"区切り記号は有効ではありません。１行が１ページに変換されます。",
      u8"",
      u8"保存するのは「テキスト形式変換」の「変換保存」を使います。",
  }));
}

void SplitSettingLines(const std::vector<std::string>& file, std::vector<std::string>& settings,
                       std::vector<std::string>& body) {
  // Both outputs are appended to, not cleared, and each keeps the order of the file. A line counts
  // as a setting by its first character alone, so a "$" further in stays in the body.
  for (const std::string& line : file) (line.starts_with('$') ? settings : body).push_back(line);
}

bool BoundedRoll::Add(std::string line) {
  // The extra one counts the line's end. The sum grows before the test, so after a refusal later
  // lines are refused too.
  chars_ += text::CharCount(line) + 1;
  // A roll of exactly the capacity still passes. Lines added before a refusal remain in the list,
  // so the caller has to drop the whole roll.
  if (chars_ > SlideEngine::kRollCapacityChars) return false;
  lines_.push_back(std::move(line));
  return true;
}

// The fixed 1 lets an importer return this call directly, and its caller takes any non-zero result
// as "keep the old roll".
int RefuseLargeRoll() {
  talk2e->PostMessageLog(sj(u8"変換した前ロールが大きすぎる（６５５３６０文字を超える）ので読み込みません。"));
  return 1;
}

std::string SlideEngine::NewPageHeader(const std::string& title, const std::string& time, int& pageNumber) {
  // The page defaults replace whatever FormatSlots held, so title and time must not be references
  // into the slots.
  SlideFormatSlots::LoadFormatSlots(Edit22->Text());
  // Slots 1 to 12 come from the page default. Slot 13, the page time, comes from the caller, so a
  // time in the default is not used.
  const std::string header = title + CommaSlots(FormatSlots, 1, 12) + "," + time;
  if (!CheckBox4->Checked()) return "-" + header;
  // The number advances only on this numbered path. With pageNumber at 3 the title follows the
  // mark and "3ページ:", and the next page gets 4.
  return "-" + Edit24->Text() + std::to_string(pageNumber++) + sj(u8"ページ:") + header;
}

void TF_slide_mae_9s::Button35Click(forms::Component*) {
  talk2e->PostMessageLog(NoticeText({
      u8"●スライド前ロールを「テキスト形式」で保存します。",
      u8"ページは、「区切り記号」（通常は空白で可）が先頭の行で分割されます。",
      u8"もし「ページ全体」ページで「時間指定」をしてあれば、「区切り記号」の次に",
      u8"「時間指定」が入っている行で分割されます。",
      u8"「区切り記号」は、「テキスト形式」のスライド前ロールに添付されて保存されます。",
      u8"",
      u8"●この形式で保存すると全ての設定は保存されません。",
      u8"保存される設定は、以下の通りです。",
      u8"",
      u8"　１）各ページの指定時間(時間指定した場合）",
      u8"　２）各行の「ルビ指定」と「色」",
      u8"　３）ページ規定値",
      u8"　４）ページ規定値",
      u8"　５）１行目規定値",
      u8"　６）追加行規定値",
      u8"　７）ルビ行規定値（オフセットを指定した行に適用）",
  }));
  forms::SaveDialog& dialog = *talk2e->SaveDialog1;
  if (!forms::OfferFile(dialog, "txt", sj(u8"変換したテキスト前ロール.txt"), sj(u8"テキスト(*.txt)|*.txt|全てのファイル(*.*)|*.*")))
    return;
  // The export reads RichEdit2, so the editor's header and line are composed and stored first.
  // Without this the last edits would be absent from the file.
  ComposeHeaderFromEditor();
  ComposeLineFromEditor();
  StoreCurrentPage();
  PageControl1->SetActivePage(TabSheet2);

  // Memo1 is emptied first because its lines become the head of the saved file, ahead of the notes
  // and the pages.
  Memo1->Lines().Clear();
  WriteDefaultsFile();
  text::Strings file;
  file.Assign(Memo1->Lines());
  const text::DateTime now = evloop::Current().LocalTime();
  for (const std::string& comment : {
           SettingSeparatorLine(),
           SettingLine(1000, "", sj(u8",＜ページ指定行＞「区切り記号」，「時間指定」（両方無い時は、「，」になる。）")),
           SettingLine(1000, "", sj(u8",＜行指定行＞「文」，「ルビ」，「行の色指定」")),
           SettingLine(1000, "", sj(u8",「行の色指定」が「何も無い（null）」の時は、規定値を適用する")),
           SettingLine(1000, "",
                       "," + text::FormatShortDate(now) + sj(u8"の") + text::FormatLongTime(now) +
                           sj(u8"にスライド前ロールから変換された。")),
           SettingLine(1000, "", sj(u8",－－－－－ここから下が前ロール－－－－－－－－－－－－")),
       })
    file.Add(comment);
  ExportRollAsText(file);
  if (file.SaveToFile(dialog.FileName))
    Label19->SetCaption(BareName(dialog.FileName));
  else
    talk2e->PostMessageLog(SaveFailedNotice(sj(u8"保存できませんでした：") + dialog.FileName));
  BuildSlideContents();
  RichEdit3->SetFocus();
}

int TF_slide_mae_9s::ExportRollAsText(text::Strings& text) {
  const std::string separator = Edit19->Text();
  // A header shrinks to the separator and its time, so its title is lost. Another line keeps text,
  // ruby mark and colour: "hello" in clRed without ruby becomes "hello,,clRed".
  for (const std::string& line : RichEdit2->Lines().Lines()) {
    LoadFormatSlots(line);
    text.Add(IsPageHeader(line) ? separator + "," + FormatSlots[13]
                                : FormatSlots[0] + "," + RubyMark + "," + FormatSlots[4]);
  }
  // This closing separator makes no extra page on import, since a page is opened by the text after
  // a separator.
  text.Add(separator);
  return 0;
}

// A failed import leaves the roll, the current page and the contents list as
// they were: the new roll is built apart and replaces them only when whole.
void TF_slide_mae_9s::Button34Click(forms::Component*) {
  PostTextImportNotice();
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!AskForTextRollFile(dialog)) return;
  // The name is copied because the dialog is shared with Button36Click and the reading ends later,
  // off the loop. The callback captures the copy too.
  const std::string fileName = dialog.FileName;
  // Setting lines go to the defaults reader wherever they stand.
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::Apart, [this, fileName](SlideTextFile&& file) {
    ReportLargeRoll(file.Bytes);
    Memo1->TakeLines(std::move(file.Settings));
    // Taken just before the defaults are read, so a failure in either step below can put the boxes
    // back.
    const KeptDefaults kept(*this);
    std::vector<std::string> roll;
    // The file's defaults come first, because ImportTextRoll takes its separator and line formats
    // from those boxes. With CheckBox9 off, the boxes are used as they stand.
    if ((CheckBox9->Checked() && ReadDefaultsFile() != 0) || ImportTextRoll(file.Lines.Lines(), roll) != 0)
      return kept.Restore();
    // The current page takes the new defaults only after the whole roll has converted.
    if (CheckBox9->Checked()) TakeDefaultsIntoCurrentPage();
    Label19->SetCaption(BareName(fileName));
    TakeNewRoll(std::move(roll));
  });
}

// A page begins at its first text line: of page lines that follow one
// another only the last one's time counts, and those at the end add nothing.
int TF_slide_mae_9s::ImportTextRoll(const std::vector<std::string>& body, std::vector<std::string>& roll) {
  const std::string separator = Edit19->Text();
  // The empty test must come first, as body[0] needs a line. Only the first field is compared, so
  // "／,00:01:00:000" matches the separator "／".
  if (body.empty() || SplitSlideFields(body[0])[0] != separator) {
    talk2e->PostMessageLog(sj(u8"一行目がページ区切り記号ではない。"));
    return 1;
  }
  BoundedRoll out(roll);
  int pageNumber = 1;
  bool newPage = false;
  std::string time;
  for (const std::string& line : body) {
    LoadFormatSlots(line);
    // A separator line only notes that a page is due and its time. The header waits for the next
    // text, which supplies its title.
    if (FormatSlots[0] == separator) {
      newPage = true;
      time = FormatSlots[1];
      continue;
    }
    // Text, colour and the ruby flag are taken now, because NewPageHeader and DefaultedLine load
    // other lines into the slots.
    const std::string text = FormatSlots[0];
    // With CheckBox10 checked the file's colour is dropped, and the empty string makes
    // DefaultedLine use the default's.
    const std::string colour = CheckBox10->Checked() ? std::string() : FormatSlots[2];
    const bool ruby = !RubyMark.empty();
    // The first text of a page serves twice: as the title in the header and, below, as the page's
    // first line.
    if (newPage && !out.Add(NewPageHeader(text, time, pageNumber))) return RefuseLargeRoll();
    // A page's first line takes the Edit23 default even when it has a ruby mark. Edit43 applies to
    // later ruby lines and Edit25 to the other later ones.
    const forms::Edit* lineDefault = newPage ? Edit23 : ruby ? Edit43 : Edit25;
    if (!out.Add(DefaultedLine(*this, text, lineDefault->Text(), colour))) return RefuseLargeRoll();
    newPage = false;
  }
  return 0;
}

void TF_slide_mae_9s::Button36Click(forms::Component*) {
  PostRecordImportNotice();
  forms::OpenDialog& dialog = *talk2e->OpenDialog1;
  if (!AskForTextRollFile(dialog)) return;
  const std::string fileName = dialog.FileName;
  ReadSlideTextFileOffLoop(*this, fileName, SettingLines::InPlace, [this, fileName](SlideTextFile&& file) {
    ReportLargeRoll(file.Bytes);
    // The roll is built locally, so a refused record leaves the window's roll alone. No defaults
    // are read from the file, so none need restoring.
    std::vector<std::string> roll;
    if (ImportTimedInputRecord(file.Lines.Lines(), roll) != 0) return;
    Label70->SetCaption(BareName(fileName));
    TakeNewRoll(std::move(roll));
  });
}

int SlideEngine::ImportTimedInputRecord(const std::vector<std::string>& record, std::vector<std::string>& roll) {
  BoundedRoll out(roll);
  int pageNumber = 1;
  for (const std::string& line : record) {
    LoadFormatSlots(line);
    // Field 0 is the time and field 2 the text; field 1 is not used.
    // "12:10:01:000,[自分],今日は良い天気です。" gives a page whose title and single line are the sentence.
    // Both are copied before NewPageHeader reloads the slots.
    const std::string text = FormatSlots[2];
    const std::string time = NormalizeTimeText(FormatSlots[0]);
    if (!out.Add(NewPageHeader(text, time, pageNumber)) ||
        !out.Add(DefaultedLine(*this, text, Edit23->Text(), std::string())))
      return RefuseLargeRoll();
  }
  return 0;
}
