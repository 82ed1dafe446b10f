// The slide buttons of the page "補W2": the slide pre-roll, the fixed-form
// slides with their designer, and the slide editor.
#include <cstddef>
#include <string>
#include <vector>

#include "base/file_read_notice.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "main_window/talk2e.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae_9s.h"

namespace {

// The editor's layout file that the slide editor button reads when present.
constexpr char8_t kEditorLayoutFile[] = u8"自動読込表示設定ＳＥ.dp1";
constexpr size_t kMaxEditorLayoutBytes = 1u << 20;

// The editor's first roll: how to use the editor, drawn at once. Its first
// line ends with the default face as it is drawn here.
constexpr const char8_t* kEditorGuideLines[] = {
    u8"このウィンドを見ながら,20,20,36,clBlack,,,,,,",
    u8"書式などの設定をします。,20,r1,36,clBlack,c,c,,,,",
    u8"初めての方は、,20,r1.5,36,clBlack,c,c,,,,",
    u8"「操作の流れ」ページを,20,r1,36,clBlack,c,c,,,,",
    u8"最初に読んでください。,20,r1,36,clBlack,c,c,,,,",
    u8"Ctrl+eで、この「確認」ウィンドと,20,r1.5,30,clBlack,c,c,,,,",
    u8"「エディタ」ウィンドの,20,r1,30,clBlack,c,c,,,,",
    u8"前面、背面を切り替えます。。,20,r1,30,clBlack,c,c,,,,",
};

// Opens the editor's pages in the order its page handlers expect, ending on
// "操作の流れ" and "４）★★★★行ごと書式記号".
void OpenEditorPages(TF_slide_editer& editor) {
  for (forms::TabSheet* page : {editor.TabSheet7, editor.TabSheet3, editor.TabSheet2})
    editor.PageControl1->SetActivePage(page);
  for (forms::TabSheet* page : {editor.TabSheet12, editor.TabSheet11, editor.TabSheet10, editor.TabSheet5})
    editor.PageControl3->SetActivePage(page);
  editor.PageControl1->SetActivePage(editor.TabSheet1);
  editor.PageControl3->SetActivePage(editor.TabSheet11);
}

}  // namespace

void Ttalk2e::Button_9s_10Click(forms::Component*) {
  SavedAutoFitLines = CheckBox67->Checked();
  if (F_slide_mae_9s->CheckBox11->Checked()) {
    F_slide_mae_9s->ChooseDisplayOnlyForSlides();
    F_slide_mae_9s->EnterSlideMode();
  }
  ShowWindow(*F_slide_mae_9s);
  ShowFirstPage();
  F_slide_mae_9s->Timer1->SetInterval(300);
}

// The roll is shown as it stands: only an empty one gets a template page to
// start from, so that opening the window again adds nothing to the next save.
void Ttalk2e::Button43Click(forms::Component*) {
  ShowWindow(*Ftabletennis1);
  ShowWindow(*Ftabletennis2);
  Ftabletennis2->CaptureFrameLayout();
  if (Ftabletennis1->PageCount() == 0) Ftabletennis1->AddPageFromTemplate();
}

void Ttalk2e::Button44Click(forms::Component*) {
  TF_slide_editer& editor = *F_slide_editer;
  ShowWindow(editor);
  OpenEditorPages(editor);
  editor.OpenDialog1->InitialDir = ProgramFolder;
  editor.SaveDialog1->InitialDir = ProgramFolder;
  // The welcome page greets the first opening; later ones show the page the
  // editor holds.
  if (!SlideEditorOpened) {
    std::vector<std::string> welcome;
    for (const char8_t* line : kEditorGuideLines) welcome.push_back(sj(line));
    welcome.front() += gfx::fonts::DefaultDrawingFamily();
    editor.RichEdit1->Lines().Assign(welcome);
  }
  F_slide_mae_9s->ChooseDisplayOnlyForSlides();
  F_slide_mae_9s->EnterSlideMode();
  editor.RenderCurrentPage();
  editor.Memo5->Lines().Clear();
  const std::string layoutFile = ProgramFolder + sj(kEditorLayoutFile);
  const text::FileRead read = text::LoadLinesWithin(editor.Memo5->Lines(), layoutFile, kMaxEditorLayoutBytes);
  if (read) {
    editor.Label195->SetCaption(sj(kEditorLayoutFile));
    editor.ReadEditorLayout();
  } else if (read.TooLarge()) {
    PostMessageLog(FileTooLargeNotice(layoutFile, read));
  }
  SlideEditorOpened = true;
}
