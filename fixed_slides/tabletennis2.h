#pragma once
// The fixed-form format designer: the background, display size and place,
// the frames' font and colour, and every frame's place, size and width, as
// field texts that apply themselves to the slide window as they change.
#include <array>
#include <optional>
#include <string>

#include "fixed_slides/frame_table.h"
#include "main_window/field_integer.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

// What a frame field sets on its frame edit.
enum class FrameProperty { Left, Top, FontSize, Width };

// The four layout fields of one frame.
struct FrameFields {
  forms::Edit* X = nullptr;      // "横位置"
  forms::Edit* Y = nullptr;      // "縦位置"
  forms::Edit* Size = nullptr;   // "大きさ"
  forms::Edit* Width = nullptr;  // "巾"
};

class TFtabletennis2 : public forms::Form {
public:
  TFtabletennis2(forms::Component* owner, std::string name);

  // === Form (tabletennis2_form.cpp) ===
  forms::Panel* Panel1 = nullptr;
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "全体設定"
  forms::TabSheet* TabSheet2 = nullptr;  // "枠設定１"
  forms::TabSheet* TabSheet3 = nullptr;  // "枠設定２"
  forms::TabSheet* TabSheet4 = nullptr;  // "説明"
  forms::Memo* Memo2 = nullptr;          // the layout file's line buffer (hidden)
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::FontDialog* FontDialog1 = nullptr;
  // "全体設定"
  forms::GroupBox* GroupBox41 = nullptr;  // "フォーマットの保存・読込"
  forms::Label* Label117 = nullptr;       // last layout file, "読込なし"
  forms::Button* Button62 = nullptr;      // "保存"
  forms::Button* Button63 = nullptr;      // "読込"
  forms::GroupBox* GroupBox40 = nullptr;  // "フォント"
  forms::Button* Button59 = nullptr;      // "フォント名"
  forms::Edit* Edit87 = nullptr;          // font name of all frames
  forms::Button* Button60 = nullptr;      // "フォント色"
  forms::Edit* Edit88 = nullptr;          // font colour of all frames
  forms::GroupBox* GroupBox39 = nullptr;  // "表示の大きさと位置"
  forms::Button* Button61 = nullptr;      // "背景画"
  forms::Edit* Edit92 = nullptr;          // background picture name
  forms::Button* Button1 = nullptr;       // "背景画を白に"
  forms::Edit* Edit1 = nullptr;           // "横位置" of a shown page
  forms::Edit* Edit2 = nullptr;           // "縦位置"
  forms::Edit* Edit48 = nullptr;          // "はば"
  forms::Edit* Edit49 = nullptr;          // "高さ"
  forms::GroupBox* GroupBox3 = nullptr;   // "入力枠をマウスで操作"
  forms::CheckBox* CheckBox1 = nullptr;   // "左クリックで入力枠を操作"
  // "枠設定１", "枠設定２"
  forms::GroupBox* GroupBox1 = nullptr;  // "入力枠設定１", frames 1 to 15
  forms::GroupBox* GroupBox2 = nullptr;  // "入力枠設定２", frames 16 to 30
  std::array<FrameFields, kFrameCount> Fields{};
  // "説明"
  forms::RichEdit* RichEdit1 = nullptr;

  // The fields of frame n (1 to 30).
  const FrameFields& FieldsOf(int n) const { return Fields[static_cast<size_t>(n - 1)]; }

  void FormResize(forms::Component* Sender);

  // === Frame geometry fields (frame_fields.cpp) ===
  // Sets the property of frame n's edit from the field's text: nothing for an
  // empty or unfinished text; a text that is no integer or a value out of
  // its range applies nothing, marks the field and says so once.
  void ApplyFrameField(forms::Edit& field, int n, FrameProperty property);

  // === Whole display, font and capture (format_designer.cpp) ===
  void Button61Click(forms::Component* Sender);  // "背景画"
  void Edit92Change(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);  // "背景画を白に"
  void Edit48Change(forms::Component* Sender);
  void Edit49Change(forms::Component* Sender);
  void Button59Click(forms::Component* Sender);  // "フォント名"
  void Edit87Change(forms::Component* Sender);
  void Button60Click(forms::Component* Sender);  // "フォント色"
  void Edit88Change(forms::Component* Sender);
  // The frame edits' places, sizes, widths, font and colour into the fields.
  void CaptureFrameLayout();
  // Frame n's Left, Top, font size and Width into its four fields.
  void CaptureFrameGeometry(int n);

  // === Layout file (fixed_form_layout_file.cpp) ===
  // The 127 field texts, one a line, into a ".tt1" file the user chooses.
  void SaveFixedFormat();
  // The 127 lines of a ".tt1" file the user chooses into the fields, which
  // apply them; a file with a number line that is no integer changes nothing.
  void LoadFixedFormat();
  void Button62Click(forms::Component* Sender);
  void Button63Click(forms::Component* Sender);

private:
  void CreateGeneralPage();
  void PlaceGeneralPage();
  void CreateFramePage(forms::TabSheet* page, forms::GroupBox*& group, const char* name, const char8_t* caption,
                       int firstFrame);
  void CreateGuidePage();
};

inline TFtabletennis2* Ftabletennis2 = nullptr;

// What a frame's font size and width, and the display's width and height, may be.
constexpr int kLeastFrameFontSize = 1;
constexpr int kMostFrameFontSize = 999;
constexpr int kMostLayoutExtent = 10000;
