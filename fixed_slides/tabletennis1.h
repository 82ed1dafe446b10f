#pragma once
// The fixed-form slide window: thirty one-line frames over a background
// picture, and a roll of pages, each holding one text per frame. A page is
// drawn and sent through the slide pre-roll window's engine; where each
// frame stands comes from the format designer (tabletennis2.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed_slides/frame_table.h"
#include "platform/forms/forms.h"
#include "slide_player/slide_engine.h"

class TFtabletennis1 : public forms::Form, public SlideFormatSlots {
public:
  TFtabletennis1(forms::Component* owner, std::string name);

  // === Frame area (tabletennis1_form.cpp) ===
  forms::Panel* Panel1 = nullptr;        // the frame area under the control panel
  forms::Splitter* Splitter2 = nullptr;  // green, between the panels
  forms::Image* Image3 = nullptr;        // background picture, 640 x 480 at 0, 0, stretched
  // The frame edits, frame 1 to 30 of kFixedFrames (Edit50 .. Edit64, Edit3 .. Edit17).
  std::array<forms::Edit*, kFrameCount> FrameEdits{};
  forms::Memo* Memo1 = nullptr;          // page buffer: the current page, 31 lines or none
  forms::Memo* Memo2 = nullptr;          // the FixedFormRoll
  forms::Memo* Memo3 = nullptr;          // the template page
  forms::Memo* Memo4 = nullptr;          // copy buffer: whole pages
  forms::RichEdit* RichEdit1 = nullptr;  // live slots 0 to 30
  forms::Image* Image1 = nullptr;        // the designer's scratch picture, 105 x 105

  // The frame edit of frame n (1 to 30).
  forms::Edit& FrameEdit(int n) const { return *FrameEdits[static_cast<size_t>(n - 1)]; }

  // === Control panel (tabletennis1_form.cpp) ===
  forms::Panel* Panel2 = nullptr;  // on top, 113 high
  forms::Panel* Panel3 = nullptr;  // its left part
  forms::Label* Label2 = nullptr;  // page label "n/pages"
  forms::Label* Label1 = nullptr;  // file label
  forms::Edit* Edit1 = nullptr;    // page title
  forms::GroupBox* RollFileGroup = nullptr;  // "前ロール読込＆保存"
  forms::Button* Button19 = nullptr;         // "ﾌｫｰﾏｯﾄ読込"
  forms::Button* Button3 = nullptr;          // "前ﾛｰﾙ読込"
  forms::Button* Button6 = nullptr;          // "保存"
  forms::Button* Button7 = nullptr;          // "初期化"
  forms::GroupBox* ShowSendGroup = nullptr;  // "送信＆表示"
  forms::Button* Button17 = nullptr;         // "送・表→次頁"
  forms::Button* Button2 = nullptr;          // "送信＆表示"
  forms::Button* Button1 = nullptr;          // "表示（ﾁｪｯｸ）"
  forms::Button* Button15 = nullptr;         // "白消去・送信"
  forms::Button* Button14 = nullptr;         // "入力消"
  forms::Button* Button20 = nullptr;         // "送信"
  forms::Button* Button16 = nullptr;         // "枠なし画面"
  forms::Button* Button5 = nullptr;          // "前ページ"
  forms::Button* Button4 = nullptr;          // "次ページ"
  forms::Edit* Edit2 = nullptr;              // page box
  forms::GroupBox* PageOpsGroup = nullptr;   // "ページ操作"
  forms::Button* Button13 = nullptr;         // "ﾍﾟｰｼﾞ追加"
  forms::Button* Button8 = nullptr;          // "ﾍﾟｰｼﾞ挿入"
  forms::Button* Button9 = nullptr;          // "ページ削除"
  forms::Button* Button10 = nullptr;         // "ﾍﾟｰｼﾞｺﾋﾟｰ"
  forms::CheckBox* CheckBox1 = nullptr;      // "連続コピー"
  forms::Button* Button11 = nullptr;         // "ｺﾋﾟｰ初期化"
  forms::Button* Button12 = nullptr;         // "ﾍﾟｰｼﾞ貼付"
  forms::CheckBox* CheckBox2 = nullptr;      // "最後へ貼付"
  forms::CheckBox* CheckBox4 = nullptr;      // "入力を枠に振り分け表示"
  forms::Button* Button18 = nullptr;         // "全クリアー"

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);

  // === Page roll (fixed_form_roll.cpp) ===
  int LinesPerPage = 31;
  int CurrentPageIndex = 0;  // page in the page buffer, from 0
  // Whole 31-line blocks of the roll.
  int PageCount() const;
  // Label2 := page box, "/", pages; the frames take typing only while a
  // page of the roll is in the page buffer.
  void ShowPageLabel();
  // Appends a template page and shows it.
  void AddPageFromTemplate();
  // The frames back into the current page of the roll, when a page is in the buffer.
  void StoreFixedPage();
  void Button3Click(forms::Component* Sender);   // "前ﾛｰﾙ読込"
  void Button6Click(forms::Component* Sender);   // "保存"
  void Button7Click(forms::Component* Sender);   // "初期化"
  void Button4Click(forms::Component* Sender);   // "次ページ"
  void Button5Click(forms::Component* Sender);   // "前ページ"
  void Button8Click(forms::Component* Sender);   // "ﾍﾟｰｼﾞ挿入"
  void Button9Click(forms::Component* Sender);   // "ページ削除"
  void Button10Click(forms::Component* Sender);  // "ﾍﾟｰｼﾞｺﾋﾟｰ"
  void Button11Click(forms::Component* Sender);  // "ｺﾋﾟｰ初期化"
  void Button12Click(forms::Component* Sender);  // "ﾍﾟｰｼﾞ貼付"
  void Button13Click(forms::Component* Sender);  // "ﾍﾟｰｼﾞ追加"
  void Button14Click(forms::Component* Sender);  // "入力消"
  void Button19Click(forms::Component* Sender);  // "ﾌｫｰﾏｯﾄ読込"

  // === Page composition and switch (fixed_form_page.cpp) ===
  // The page header of the title and the designer's whole-display fields.
  std::string ComposeFixedHeader() const;
  // Line n (1 to 30) of a page: text at frame n's designer place, size, colour and font.
  std::string ComposeFrameLine(int n, const std::string& text) const;
  // The frames into the page buffer.
  void ComposeFixedPage();
  // The page buffer into the title, the frames and the designer's fields.
  void LoadFixedPage();
  // Line n of the page buffer; a buffer without it (no page yet) gives "".
  std::string PageBufferLine(int n) const;
  void Edit2Change(forms::Component* Sender);  // the page switch
  static bool IsIntegerText(const std::string& text);

  // === Live routing (frame_routing.cpp) ===
  // Files a line into the live slot its first byte names and draws the page.
  void RouteInputToFrame(const std::string& line);
  void RenderFixedFrames();
  void CheckBox4Click(forms::Component* Sender);
  void Button18Click(forms::Component* Sender);  // "全クリアー"

  // === Show and send (fixed_form_show.cpp) ===
  // Stores the page and draws it through the slide pre-roll window's page.
  void ShowFixedPage();
  // The header into the slide pre-roll window's page and drawn on the main
  // window, which a framed window gives over to the slide screen first.
  void DrawHeaderOnMainWindow(const std::string& header);
  // The slide pre-roll window's page as slide datagrams: header, lines,
  // "$set$". Whole or not at all: false, sending nothing, with a notice, when
  // no page of the roll is in the page buffer or a text is too long to send.
  bool SendShownPage();
  void Button1Click(forms::Component* Sender);   // "表示（ﾁｪｯｸ）"
  void Button2Click(forms::Component* Sender);   // "送信＆表示"
  void Button17Click(forms::Component* Sender);  // "送・表→次頁"
  void Button15Click(forms::Component* Sender);  // "白消去・送信"
  void Button20Click(forms::Component* Sender);  // "送信"
  void Button16Click(forms::Component* Sender);  // "枠なし画面"

  // === Frame editing by mouse (frame_mouse.cpp) ===
  int DragOriginX = 0;
  int DragOriginY = 0;
  // The mouse handlers of frame n (1 to 30), bound to its frame edit.
  void FrameMouseDown(int n, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void FrameMouseMove(int n, forms::ShiftState Shift, int X, int Y);
  void FrameMouseUp(int n);
  // Frame n receives this PC's committed lines: its key, red, the focus to
  // the sub-input window's field when that window is shown.
  void ChooseInputFrame(int n);
  void ClearFrameHighlights();

private:
  void CreateFrameArea();
  void CreateControlPanel();

  // Page roll: page k (from 1) is roll lines 31 (k - 1) to 31 k - 1.
  bool RollHasPage(int64_t page) const;
  // The page buffer holds the current page of the roll.
  bool PageInBuffer() const;
  // True when the lines fit into the roll; the limit's notice otherwise.
  bool RollTakes(const std::vector<std::string>& lines) const;
  // Page index's lines, a line past the roll's end as an empty text.
  std::vector<std::string> RollPageLines(int index) const;
  void InsertRollLines(int at, const std::vector<std::string>& lines);
  void AppendRollPages(const std::vector<std::string>& lines);
  void RemoveRollPage(int index);
  // The page buffer over the current page of the roll.
  void PutPageIntoRoll();
  // The page buffer into the title and the designer's fields, each applied as written.
  void PutPageIntoFields();
  // Page index into the page buffer and the frames; it becomes current.
  void ShowRollPage(int index);
  // Page 1 of a roll just loaded or reset, shown without storing the frames.
  void ShowFirstPageOfNewRoll();
  // The page box moved by step pages ("次ページ", "前ページ").
  void StepPage(int step);
  bool StoreOnPageSwitch = true;
};

inline TFtabletennis1* Ftabletennis1 = nullptr;

// The built-in background: a results board for a block of four players,
// 559 x 395 pixels.
void PaintDefaultBackground(gfx::Bitmap& picture);
