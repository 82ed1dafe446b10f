#pragma once
// The three-slot slide sender: up to three slide rolls side by side, each
// shown only as its contents list. A send key sends the page under a list's
// cursor to the members and moves the cursor on. The window has no engine
// of its own: it draws through the slide pre-roll window's current page and
// sends from that window's socket.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

enum class SlideSlot { A, B, C };

class TF_slide_mae : public forms::Form {
public:
  TF_slide_mae(forms::Component* owner, std::string name);

  // === Window shell, layouts and colours (slide_sender_layout.cpp) ===
  forms::Panel* Panel2 = nullptr;  // top panel: the buttons and options
  forms::Splitter* Splitter1 = nullptr;
  forms::GroupBox* GroupBox1 = nullptr;  // "前ﾛｰﾙの読み込み"
  forms::Button* Button3 = nullptr;      // load "A"
  forms::Button* Button1 = nullptr;      // load "B"
  forms::Button* Button2 = nullptr;      // load "C"
  forms::CheckBox* CheckBox2 = nullptr;  // "追加"
  forms::Label* Label1 = nullptr;        // "読込に数分かかることもあります"
  forms::GroupBox* GroupBox2 = nullptr;  // "表示する前ロールは？"
  forms::RadioButton* RadioButton1 = nullptr;  // "Ａ"
  forms::RadioButton* RadioButton2 = nullptr;  // "Ｂ"
  forms::RadioButton* RadioButton3 = nullptr;  // "Ｃ"
  forms::RadioButton* RadioButton4 = nullptr;  // "ＡＢ"
  forms::RadioButton* RadioButton5 = nullptr;  // "ＡＢＣ"
  forms::GroupBox* GroupBox3 = nullptr;  // "前ロールの消去"
  forms::Button* Button6 = nullptr;      // clear "A"
  forms::Button* Button7 = nullptr;      // clear "B"
  forms::Button* Button8 = nullptr;      // clear "C"
  forms::GroupBox* GroupBox4 = nullptr;  // "表示消去を送信"
  forms::Label* Label3 = nullptr;        // "●直前の表示指定の"
  forms::Button* Button10 = nullptr;     // "画で消す"
  forms::Button* Button11 = nullptr;     // "色で消す"
  forms::GroupBox* GroupBox5 = nullptr;  // "カーソル位置"
  forms::Button* Button9 = nullptr;      // "背景色": the active colour
  forms::GroupBox* GroupBox6 = nullptr;  // "全体"
  forms::Button* Button5 = nullptr;      // "背景色": the inactive colour
  forms::Button* Button4 = nullptr;      // "フォント"
  forms::CheckBox* CheckBox8 = nullptr;  // "青数字　ｶｰｿﾙ:"
  forms::Label* Label4 = nullptr;        // letter of the active slot
  forms::Label* Label2 = nullptr;        // number of the page last loaded
  forms::CheckBox* CheckBox1 = nullptr;  // "自分に表示する。"
  forms::GroupBox* GroupBox7 = nullptr;  // the send keys, as the labels tell them
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;  // the active list's colour
  forms::ColorDialog* ColorDialog2 = nullptr;  // the other lists' colour
  // The list area: a panel per slot with its contents list and its hidden roll.
  forms::Panel* Panel10 = nullptr;
  forms::Splitter* Splitter3 = nullptr;
  forms::Panel* Panel12 = nullptr;
  forms::Splitter* Splitter4 = nullptr;
  forms::Panel* Panel18 = nullptr;
  forms::RichEdit* RichEdit3 = nullptr;  // contents list A
  forms::RichEdit* RichEdit4 = nullptr;  // contents list B
  forms::RichEdit* RichEdit7 = nullptr;  // contents list C
  void FormCreate(forms::Component* Sender);
  // Bounds of the top panel's controls (form description).
  void PlaceTopPanel();
  void FormResize(forms::Component* Sender);
  void RadioButton1Click(forms::Component* Sender);
  void RadioButton2Click(forms::Component* Sender);
  void RadioButton3Click(forms::Component* Sender);
  void RadioButton4Click(forms::Component* Sender);
  void RadioButton5Click(forms::Component* Sender);
  void RichEdit3Enter(forms::Component* Sender);
  void RichEdit4Enter(forms::Component* Sender);
  void RichEdit7Enter(forms::Component* Sender);
  void Button9Click(forms::Component* Sender);
  void Button5Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void CheckBox8Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  void Splitter3Moved(forms::Component* Sender);
  void Splitter4Moved(forms::Component* Sender);
  // While the window shows: the slot its radio buttons choose (A under
  // "ＡＢ" and "ＡＢＣ") takes the focus, Label4 and the active colour.
  int HighlightActiveSlot();
  // While the window shows: the list of the slot Label4 names takes the focus.
  int FocusActiveSlotList();

  // === Slots: rolls, contents and sends (slide_sender_slots.cpp) ===
  forms::GroupBox* GroupBox8 = nullptr;  // "消してはダメ": the slots' page fields
  forms::RichEdit* RichEdit2 = nullptr;  // roll A
  forms::RichEdit* RichEdit6 = nullptr;  // roll B
  forms::RichEdit* RichEdit9 = nullptr;  // roll C
  forms::Edit* Edit7 = nullptr;          // page header A
  forms::Edit* Edit1 = nullptr;          // page header B
  forms::Edit* Edit2 = nullptr;          // page header C
  forms::RichEdit* RichEdit1 = nullptr;  // page lines A
  forms::RichEdit* RichEdit5 = nullptr;  // page lines B
  forms::RichEdit* RichEdit8 = nullptr;  // page lines C
  forms::Memo* Memo1 = nullptr;          // the staging area of an appending load
  // The page window of the page last loaded into any slot.
  int PageStartLine = 0;
  int PageEndLine = 0;
  void Button3Click(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void Button8Click(forms::Component* Sender);
  void RichEdit3KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit4KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit7KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Button10Click(forms::Component* Sender);
  void Button11Click(forms::Component* Sender);
  // One datagram text to the members, enciphered when the cipher is on: 1
  // when it is longer than 1000 bytes on the wire (nothing sent), else 0.
  int SendSlotDatagram(const std::string& text);
  // The page under the slot's cursor: loaded, sent whole or not at all, and
  // the cursor on the next entry. A slot into which no page was ever loaded
  // sends nothing.
  int SendSlotPage(SlideSlot slot);
  // The page of contents entry n into the slot's page fields and, with
  // "自分に表示する。", drawn through the pre-roll window; 1 when n is the
  // closing entry or beyond.
  int LoadSlotPage(SlideSlot slot, int n);
  int BuildSlotContents(SlideSlot slot);

private:
  struct SlotControls {
    const char* Letter;
    forms::RadioButton* Choice;
    forms::Panel* Panel;
    forms::RichEdit* Roll;
    forms::RichEdit* List;
    forms::Edit* Header;
    forms::RichEdit* Lines;
  };
  SlotControls& Slot(SlideSlot slot) { return Slots[static_cast<size_t>(slot)]; }
  std::array<SlotControls, 3> Slots{};

  // slide_sender_layout.cpp
  void ChooseSlotLayout(forms::RadioButton* choice);
  void ColourSlotLists(SlideSlot active);
  void EnterSlotList(SlideSlot slot);
  // slide_sender_slots.cpp
  // Reads a roll file on a worker; the slot takes it when the read hands over.
  void LoadSlotRoll(SlideSlot slot);
  void TakeRollFile(SlotControls& slot, text::Strings&& file);
  void ShowSlotRoll(SlideSlot slot);
  // What the slot's roll holds when "追加" appends a file to it; 0 otherwise.
  size_t CharsKeptByAppend(const SlotControls& slot) const;
  void ClearSlotList(SlideSlot slot);
  void SlotListKeyDown(SlideSlot slot, uint16_t& Key, forms::ShiftState Shift);
  // Enciphered, each checked against the limit, then sent one by one: 1,
  // with a notice, when one is too long and none went.
  int SendSlotDatagrams(const std::vector<std::string>& texts);
  void SendEnciphered(const std::string& datagram);
  void SendErasePage(const char8_t* header);
};

inline TF_slide_mae* F_slide_mae = nullptr;
