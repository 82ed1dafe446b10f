// Start-up of the main window: FormCreate and the deferred start.
#include <algorithm>
#include <cstdio>

#include "base/notice_text.h"
#include "internet/ip_list.h"
#include "main_window/message_log.h"
#include "main_window/msg_box.h"
#include "main_window/splash_9i.h"
#include "main_window/talk2e.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/file_write.h"
#include "platform/text/numbers.h"
#include "platform/text/work_file.h"
#include "program/program.h"
#include "settings/settings_text_load.h"

namespace {

// VersionMark looks for this word in a caption and takes the version from the characters behind
// it.
const char* const kProductWord = "Hanaso";

// In milliseconds; the last resort when neither Edit11 nor Scroll.TickInterval gives at least 1.
constexpr int kDesignTickInterval = 30;

// Text that does not parse reads as 0, so the caller cannot tell it from a typed zero.
int FieldValue(const forms::Edit* edit) { return text::ParseInt(edit->Text()).value_or(0); }

// "<date>-<time>..." as DatedFileName makes the exit saves' names: digits and
// "_" on either side of the first "-".
bool IsDatedName(const std::string& name) {
  // "12_34-56memo.txt" passes: dash is 5, the digits behind it end at 8, and 8 > 6. "12-memo.txt"
  // fails, since timeEnd is 3 and not above 3. A name that starts with "-" has no date part and
  // fails at once.
  const size_t dash = name.find('-');
  if (dash == std::string::npos || dash == 0) return false;
  const auto dateOrTime = [](char c) { return (c >= '0' && c <= '9') || c == '_'; };
  const size_t timeEnd = name.find_first_not_of("0123456789_", dash + 1);
  return std::all_of(name.begin(), name.begin() + static_cast<ptrdiff_t>(dash), dateOrTime) &&
         (timeEnd == std::string::npos ? name.size() : timeEnd) > dash + 1;
}

}  // namespace

// Up to five characters behind the product word: "Hanaso 9.21 test" gives " 9.21", the space
// counted. Empty when the word is missing or ends the caption, which ShowVersionNotice takes as no
// version known.
std::string VersionMark(const std::string& caption) {
  const size_t at = text::FindText(caption, kProductWord);
  if (at == std::string::npos) return "";
  std::string_view rest = std::string_view(caption).substr(at + std::char_traits<char>::length(kProductWord));
  size_t end = 0;
  // Steps by whole characters, not bytes, so the cut never splits a multi-byte character; a
  // shorter rest ends the loop early.
  for (int chars = 0; chars < 5 && end < rest.size(); ++chars) end += text::CharLength(rest, end);
  return std::string(rest.substr(0, end));
}

// The first half of the start-up, bound to OnCreate. The settings file, the version notice and the
// partner request wait for Timer2Timer, which the last line sets going whether or not an address
// was found.
void Ttalk2e::FormCreate(forms::Component*) {
  RemoveLeftoverTemporaries();
  // The three locks exist from here until FormClose resets them.
  PageLock.emplace();
  ClientListLock.emplace();
  SnapshotLock.emplace();
  TeamFullFlag = false;
  InitMainFormState();
  ReadOwnAddresses();
  // Any result but 0 counts as a failed address: the field then shows the failure text, and
  // neither the host name is read nor members searched for.
  if (CheckIpAddress(Edit35->Text()) != 0) {
    Edit35->SetText(sj(u8"読込み失敗"));
    forms::ShowMessage(NoticeText({u8"ＩＰアドレスの読込に失敗しました。", u8"他のパソコンと通信できません。", u8"",
                                  u8"起動した時にこのメッセージが出る場合は、次のチェックをしてください。",
                                  u8"１）ＬＡＮカードが入っていない。",
                                  u8"２）「ＩＰアドレスを自動取得」にしているのにネットワークに接続していない。",
                                  u8"３）ＩＰアドレスが正しく設定されていない。"}));
  } else {
    // Timer2Timer sets the folder again, which also covers a start where the address check failed.
    ProgramFolder = text::FromUtf8(ProgramFileFolder());
    ReadAutoLoadHostName();
    SearchMembers();
  }
  Timer2->SetInterval(5000);
}

// Renames the work files that an earlier run left behind, so that their lines survive under a
// readable name. It needs ProgramFolder set, and covers both that folder and the temporary one for
// five records.
void Ttalk2e::KeepLeftoverWorkFiles() {
  const std::string stem = text::DateTimeStem(evloop::Current().LocalTime());
  for (const std::string& folder : {ProgramFolder, text::WorkFile::TemporaryFolder()}) {
    for (const text::WorkFile* record : std::initializer_list<const text::WorkFile*>{
             &Display->TrimmedLines(), &ShownCaptions.File(), &F_msg_box->TrimmedEntries, &TrimmedInputRecord,
             &Fip_list->TrimmedDoubleDisplayRecord}) {
      for (const std::string& leftover : text::WorkFile::Leftovers(folder, record->Name())) {
        // The new name stays in the leftover's own folder, so the rename never has to cross file
        // systems.
        const std::string base = folder + stem + record->Name() + sj(u8"（前回終了時の未保存分）");
        std::string kept = base + ".txt";
        // The stem is the same for the whole run, so two leftovers of one record would share a
        // name: the second gets "-2.txt", the third "-3.txt". Without the search a rename could
        // replace a file kept before.
        for (int n = 2; text::FileExists(kept); ++n) kept = base + "-" + std::to_string(n) + ".txt";
        // A leftover that cannot be renamed stays where it is, and no notice claims it was kept.
        if (std::rename(text::ToSystemPath(leftover).c_str(), text::ToSystemPath(kept).c_str()) != 0) continue;
        PostMessageLog(sj(u8"前回の終了時に保存されなかった") + record->Name() + sj(u8"の行を「") + kept +
                       sj(u8"」に残しました。"));
      }
    }
  }
}

// Runs first in FormCreate, before ProgramFolder is set, hence the direct call of
// ProgramFileFolder. In the program's own folder the filter accepts every name; in the temporary
// folder, which other programs use too, only dated names pass.
void Ttalk2e::RemoveLeftoverTemporaries() {
  text::RemovedTemporaries removed =
      text::RemoveStaleTemporaries(text::FromUtf8(ProgramFileFolder()), [](const std::string&) { return true; });
  const text::RemovedTemporaries exitSaves =
      text::RemoveStaleTemporaries(text::WorkFile::TemporaryFolder(), IsDatedName);
  removed.Files += exitSaves.Files;
  removed.Bytes += exitSaves.Bytes;
  if (removed.Files == 0) return;
  // The size is rounded up to whole KB: 1 byte shows as 1, 1024 bytes as 1 and 1025 as 2.
  PostNotice(sj(u8"前回、途中で終わった保存の一時ファイル ") + std::to_string(removed.Files) + sj(u8" 個（") +
             std::to_string((removed.Bytes + 1023) / 1024) + sj(u8" KB）を消しました。元のファイルは変わっていません。"));
}

// Gives the window's state its starting values, before any settings file is read. It is meant to
// run once: the prompt line is inserted and the button heights are added to, so a second run would
// do both again.
void Ttalk2e::InitMainFormState() {
  // The servers' DefaultPort values must be in place before this runs, since the port fields are
  // copies.
  DisplayPort = IdUDPServer1->DefaultPort;
  MonitorPort = IdUDPServer2->DefaultPort;
  CorrectionPort = IdUDPServer3->DefaultPort;
  PartnerPort = IdUDPServer4->DefaultPort;
  ManuscriptPort = IdUDPServer5->DefaultPort;
  SearchAnswerPort = IdUDPServer6->DefaultPort;
  EightMonitorPort = IdUDPServer7->DefaultPort;
  BroadcastSearchPort = IdUDPServer8->DefaultPort;
  UndoPort = IdUDPServer9->DefaultPort;
  LeavePort = IdUDPServer10->DefaultPort;
  PartnerAddress = "192.168.10.10";
  PartnerSlot = 0;
  PartnerLinkFlag = false;
  TeamNumber = 1;

  SetBounds(0, 0, 640, 480);

  RichEdit2->SetBounds(0, 0, Panel6->Width(), Panel6->Height());
  // One copy of the font, made black, serves RichEdit2, both canvases and Memo3, and later gives
  // TopColour and EndColour, so that they start out alike.
  gfx::Font displayFont = RichEdit2->Font();
  displayFont.Color = gfx::kBlack;
  RichEdit2->SetFont(displayFont);
  Image1->SetLeft(0);
  Image1->SetTop(0);
  // A 1920 x 1080 screen gives surfaces of 1940 x 1100; FitPicturesToWindow changes them in the
  // deferred start.
  const int surfaceWidth = forms::Screen().Width + 20, surfaceHeight = forms::Screen().Height + 20;
  for (forms::Image* image : {Image1, Image2}) {
    image->SetWidth(surfaceWidth);
    image->SetHeight(surfaceHeight);
    image->Picture().SetSize(surfaceWidth, surfaceHeight);
    gfx::Canvas& canvas = image->Canvas();
    // Pen and brush both take the background colour of RichEdit2, so the fill leaves no visible
    // border.
    canvas.Pen.Color = RichEdit2->Color();
    canvas.Brush.Color = RichEdit2->Color();
    canvas.FillRect({0, 0, image->Picture().Width(), image->Picture().Height()});
    canvas.Font = displayFont;
  }
  Memo3->SetFont(displayFont);

  Scroll.BottomLine = RichEdit2->Lines().Count();
  Scroll.ScrollPhase = 0;
  Scroll.VisibleLines = FieldValue(Edit8);
  Scroll.LinePitch = FieldValue(Edit12);
  Scroll.ScrollStep = FieldValue(Edit9);
  Scroll.TicksPerLine = FieldValue(Edit10);
  AutoFitLines();
  Memo3->SetWidth(Panel6->Width());
  Memo3->Lines().Clear();
  WordProcessorStage = 0;
  InputLayout = 2;
  Scroll.VisibleLinesCopy = FieldValue(Edit8);
  Scroll.AccelBacklog = FieldValue(Edit43);
  Scroll.AccelFactor = FieldValue(Edit44);
  // Copied from the field just read, so it has to stay below the line that sets ScrollStep.
  Scroll.BaseScrollStep = Scroll.ScrollStep;
  Scroll.ScrollAccelerated = false;

  StartupComplete = false;
  SecondSurfaceActive = false;
  Edit77->SetVisible(false);
  ResizeSkipCount = 0;
  ResetLineState();

  Button14->SetVisible(false);
  RichEdit27->SetLeft(50);
  RichEdit27->SetWidth(750);
  RichEdit1->Lines().Insert(
      0, sj(u8"入力部　（Enter：表示に流す　Ctrl+Enter：入力部内で改行　ESC：消去　Ctrl+Z：消去取消）"));
  RichEdit1->SetWidth(Panel6->Width());
  // RichEdit27 starts at 50, so 50 less than the panel's width puts its right edge on the panel's:
  // 50 + 590 = 640.
  RichEdit27->SetWidth(Panel6->Width() - 50);
  LayoutPanels();
  InputPanelMargin = 3;
  for (forms::Button* button : {Button13, Button12, Button14}) button->SetHeight(button->Height() + InputPanelMargin);
  // Taken after the margin was added: a button of 25 gives 28.
  InputButtonHeight = Button13->Height();
  Memo1->Lines().Clear();
  OwnLineLast = false;
  RichEdit27->SetText(sj(u8"モニター部"));

  OutlineWidth = FieldValue(Edit_9s_21);
  UpDown7->SetPosition(OutlineWidth);
  KaraokeLine = 20;
  BackgroundToggle = 1;
  TopLineSeen = Scroll.BottomLine;
  for (int k = 0; k < 8; ++k) SetUserColour(k, DefaultUserColour(k));
  ClearInlinePictures();
  // Reads the font given to the canvas in the surface loop above, so it cannot move ahead of that
  // loop.
  TopFontSize = EndFontSize = Image1->Canvas().Font.Size;
  TopColour = EndColour = displayFont.Color;
  RubyShift = RubyBase = 0;
  MeasurePictureSizes(Image1->Canvas());
  TopPictureSize = EndPictureSize = PictureSizeNormal;

  // Left empty unless something fills it before ShowVersionNotice, which then reports that no
  // version was found.
  SavedVersionText.clear();
  LiveSlotPrefix = "u";
  SetupStep = 0;
  MainWindowShown = false;
  PrefillAllowed = true;
  BookmarkLines = {20, 20, 20};
}

// The deferred half of the start-up. The settings are applied before the steps that read them: the
// version notice, the partner request and the tick interval. StartupComplete goes up only after
// the window's first show.
void Ttalk2e::Timer2Timer(forms::Component*) {
  // Stops the timer at once, so that this runs a single time.
  Timer2->SetInterval(0);
  PageControl1->Show();
  MarkEditionInCaptions();
  ProgramFolder = text::FromUtf8(ProgramFileFolder());
  // A root folder keeps its only separator.
  const std::string dialogFolder =
      ProgramFolder.size() > 1 ? ProgramFolder.substr(0, ProgramFolder.size() - 1) : ProgramFolder;
  // "/opt/app/" becomes "/opt/app", while "/" stays as it is.
  OpenDialog1->InitialDir = dialogFolder;
  SaveDialog1->InitialDir = dialogFolder;
  CheckBox5->SetChecked(true);
  if (!CheckBox124->Checked()) {
    RichEdit2->SetWidth(Panel6->Width());
    RichEdit2->SetHeight(Panel6->Height());
  }
  // The display-only edition skips this block, so StartupSettingsApplied is not set here for it;
  // its Timer200 is started further down.
  if (!DisplayOnlyEdition()) {
    Memo5->Lines().Clear();
    const std::string startupFile = ProgramFolder + sj(u8"自動読込表示設定.dp9");
    // A missing file is not tried at all, so the failure text is passed only for a file that
    // exists.
    if (text::FileExists(startupFile) &&
        LoadSettingsText(Memo5->Lines(), startupFile, sj(u8"「自動読込表示設定.dp9」ファイルを読み込めませんでした。"))) {
      Label67->SetCaption(sj(u8"自動読込表示設定.dp9"));
      ApplySettingsLines();
    } else {
      RadioButton14->SetChecked(true);
    }
    // Set even when the file was missing or unreadable: the defaults then count as the user's
    // choice, and FormClose may save or discard logs by them.
    StartupSettingsApplied = true;
  }
  // The pictures started wider than the screen; they take the window's size
  // as it shows, since no resize need follow.
  FitPicturesToWindow();
  RenderBothSurfaces();
  ShowVersionNotice();
  KeepLeftoverWorkFiles();
  SendFirstPartnerRequest();
  TakeTickIntervalAtStart();
  if (!TeamFullFlag) Show();
  MainWindowShown = true;
  UpdateKeyByteSum();
  if (Fsplash_9i && Fsplash_9i->Visible()) Fsplash_9i->Close();
  StartupComplete = true;
  // No resize follows the first show, and the fit waited for the start-up to
  // complete: the rows fit the display panel now, as a resize fits them.
  AutoFitLines();
  Show();
  // Optional: called only when a routine was set, and after the window is shown.
  if (OnStartupComplete) OnStartupComplete();
  // Compares the text itself, so "0" brings the warning but "00" or an empty field does not.
  if (Edit92->Text() == "0")
    PostMessageLog(NoticeText(
        {u8"「起動時設定」で「保存」ページの「定期的な消去と自動保存」が",
         u8"されていますが、０分が指定されているので自動保存しません。",
         u8"このままでは、表示文の記録が多量になってＨａｎａｓｏの動作が", u8"おかしくなる可能性があります。", u8"",
         u8"＜98やMeパソコンの方へ＞", u8"98やMeパソコンでは、「１０分」程度の数字を指定することを強く推奨します。",
         u8"具体的な不具合の事例＞n１）表示に◆■が残るなど、表示がおかしくなる。",
         u8"２）入力するとエラーメッセージが出る。", u8"３）動作が遅くなる。", u8"", u8"＜XPやVistaパソコン方へ＞ ",
         u8"XPやVistaパソコンではたぶん問題は出ないと思います。", u8"ただ失敗の許されない現場では、念のため、休憩時間に",
         u8"Ｈａｎａｓｏを終了し保存するなどの予防処置を取ることを勧めます。"}));
  PcNameChanged = false;
  if (DisplayOnlyEdition()) {
    Timer200->SetInterval(500);
    return;
  }
  // The red background of the list is itself the sign for several addresses; recolouring it
  // elsewhere would change whether this notice appears.
  if (ListBox2->Color() == gfx::kRed) {
    PageControl1->SetActivePage(partner);
    PostMessageLog(NoticeText({u8"複数のＩＰアドレスが見つかりました。", u8"「自分のパソコン」の「赤いＩＰアドレスの一覧」から",
                              u8"Ｈａｎａｓｏで使うＩＰアドレスをクリックしてください。", u8"", u8"【推奨】",
                              u8" 複数のＩＰアドレスがあると通信異常が発生する場合があります。",
                              u8" 使っていない無線ＬＡＮなどは停止することを推奨します。"}));
  }
}

// A refused interval keeps the one in force, or the design's 30 ms, so that
// the scroll always runs.
void Ttalk2e::TakeTickIntervalAtStart() {
  // With 50 in force, "0" or "abc" in the field keeps 50; with 0 in force they give 30.
  const std::optional<int> interval = text::ParseInt(Edit11->Text());
  if (interval && *interval >= 1)
    Scroll.TickInterval = *interval;
  else if (Scroll.TickInterval < 1)
    Scroll.TickInterval = kDesignTickInterval;
}

// The marks join the bases, so that a partner's name shown meanwhile stays out of them.
void Ttalk2e::MarkEditionInCaptions() {
  // Both marks can apply, the display-only one first. They are appended, so a second call would
  // double them; the three bases of the sub input window get none.
  std::string marks;
  if (DisplayOnlyEdition()) marks += sj(u8" 【表示専用】");
  if (CheckBox131->Checked()) marks += sj(u8"　★テスト用★");
  for (size_t base : {kPlainMainCaption, kChannelBaseMainCaption, kUnmarkedMainCaption}) CaptionBases[base] += marks;
  ShowPlainCaptions();
}

// Compares the version in the settings with that of the caption. " 9.21" against " 9.22" brings
// the notice; a difference beyond the fifth character goes unnoticed.
void Ttalk2e::ShowVersionNotice() {
  const std::string savedMark = VersionMark(SavedVersionText);
  if (savedMark.empty()) {
    F_msg_box->SetLeft(70);
    F_msg_box->SetTop(70);
    F_msg_box->SetWidth(500);
    // A file that is there but gives no version is not called missing.
    const bool fileExists = text::FileExists(ProgramFolder + sj(u8"自動読込表示設定.dp9"));
    PostMessageLog(NoticeText({fileExists ? u8"「自動読込表示設定.dp9」ファイルからバージョンを読み取れないので、このメッセージウィンドを表示しました。"
                                          : u8"「自動読込表示設定.dp9」ファイルが見つからないので、このメッセージウィンドを表示しました。",
                              u8" ----------------------------------",
                              u8"設定を保存すると、次からはこのメッセージは出ません。",
                              u8"使い方は、配布元の説明ページをご覧ください。"}));
    return;
  }
  if (savedMark == VersionMark(Caption())) return;
  PostMessageLog(
      sj(u8"自動読込設定ファイルを保存したバージョンとこのHanasoのバージョンが同じでないためメッセージウィンドを表示しました。"));
  F_msg_box->Show();
}

// Asks the partner for a link, only with CheckBox1 ticked and CheckBox2 not. The message is five
// comma-separated fields, as in "A,B,C,Req-Partner,Req", where B is also the address it is sent
// to.
void Ttalk2e::SendFirstPartnerRequest() {
  if (!CheckBox1->Checked() || CheckBox2->Checked()) return;
  PartnerSlot = 0;
  SendMonitorChannel(Edit3->Text(), PartnerPort,
                     Edit35->Text() + "," + Edit3->Text() + "," + Edit30->Text() + ",Req-Partner,Req");
}
