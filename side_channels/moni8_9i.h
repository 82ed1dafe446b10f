#pragma once
// The eight-person monitor: one row per member slot with the member's name,
// what the member is typing now, the partner buttons and the alert mark.
// Other parts write the panes and names; the window re-orders the rows,
// forwards what changed, and lays itself out from pane 1's font.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "main_window/moni8_9i_shared.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFmoni8_9i : public TFmoni8_9iShared {
public:
  TFmoni8_9i(forms::Component* owner, std::string name);

  // === Columns, left to right: buttons, names, panes (moni8_9i_form.cpp) ===
  forms::Panel* Panel3 = nullptr;  // the button column
  forms::Splitter* Splitter2 = nullptr;
  forms::Panel* Panel1 = nullptr;  // the name column
  forms::Splitter* Splitter1 = nullptr;
  forms::Panel* Panel2 = nullptr;  // the pane column


  // === Alert marks, per member slot 1 to 8 (moni8_alerts.cpp) ===
  // "○" none, "●" the member alerted this PC, "！" the member is being
  // alerted, "＃" this PC alerted the member and the member confirmed.
  forms::Button* Button19 = nullptr;
  forms::Button* Button20 = nullptr;
  forms::Button* Button21 = nullptr;
  forms::Button* Button22 = nullptr;
  forms::Button* Button23 = nullptr;
  forms::Button* Button24 = nullptr;
  forms::Button* Button25 = nullptr;
  forms::Button* Button26 = nullptr;
  // The same buttons by slot, slot 1 first.
  std::array<forms::Button*, 8> AlertMarkButtons{};
  forms::Label* Label3 = nullptr;     // "Shift+ｸﾘｯｸ"
  forms::Button* Button27 = nullptr;  // "全員注意"
  forms::Label* Label4 = nullptr;     // "Ctrl+ｸﾘｯｸ"
  forms::Button* Button28 = nullptr;  // "全員解除"

  // === Controls below the rows ===
  forms::Button* Button1 = nullptr;      // "フォント" of pane 1
  forms::CheckBox* CheckBox3 = nullptr;  // "枠無し"
  forms::Label* Label2 = nullptr;        // "←移動可"
  forms::Button* Button2 = nullptr;      // "背景色" of pane 1
  forms::Label* Label131 = nullptr;
  forms::Label* Label1 = nullptr;
  forms::CheckBox* CheckBox2 = nullptr;  // "自動的に上から入力順に表示する。"
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;  // pane 1's background
  forms::ColorDialog* ColorDialog2 = nullptr;  // one name box or pane alone

  // === Calls into the internet window, set by the composition root ===
  // SendMonitor8ToMembers with the to-bridged flag set.
  std::function<void(const std::string& text)> SendMonitor8ToMembers;
  std::function<void(const std::string& address)> SendAlertMark, SendAlertClear, SendAlertAll;
  std::function<void(const std::string& mark)> SendAlertMarkChange;

  // === Layout (moni8_layout.cpp) ===
  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Panel1Resize(forms::Component* Sender);
  void Panel2Resize(forms::Component* Sender);
  void Panel3Resize(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  void Splitter2Moved(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  // Heights and places of every row from the main window's line count and
  // pane 1's font; every row goes home and a pending swap is cancelled. A
  // line count that is not a number from 1 to kMostPaneLines lays nothing out.
  void RelayoutPanes();
  static constexpr int kMostPaneLines = 99;
  // Panes 2 to 8 and the name boxes take pane 1's background.
  void ApplyPaneColourToAll();
  // Gives the eight name boxes pane 1's height.
  void MatchNameBoxHeights();
  // Every row shown where it stands, the partner buttons as the main window shows its own.
  void ShowAllPanes();

  // === Rows: clicks, swaps and automatic order (moni8_alerts.cpp, moni8_panes.cpp) ===
  void RowMouseDown(int row, forms::MouseButton button, forms::ShiftState shift, forms::Control& clicked);
  void BackgroundMouseDown(forms::ShiftState shift);
  // The second click of a swap: the first row and row k exchange places.
  void MovePaneToSlot(int row);
  // Rows with text packed from the top in their order, idle rows after them.
  void ArrangePanesByActivity();
  // The pane-change pipeline of row k (1 to 8).
  void PaneChanged(int row);
  // A member's in-progress text into typist k's input-process rows, in
  // place of the last one; an idle text takes them away.
  void ShowPaneInInputProcess(const std::string& text, int row);
  void NameChanged(int row);
  static bool IsIdlePaneText(const std::string& text);

  // === Alerts (moni8_alerts.cpp) ===
  void AlertButtonClick(int row);
  void AlertAll();
  void ReleaseAllAlerts();

  // The top at which row k (1 to 8) stands now, kept by swaps.
  int SlotTop(int row) const { return slotTop_[static_cast<size_t>(row - 1)]; }
  // The top of position p (1 to 8) in the last layout.
  int HomeTop(int position) const { return homeTop_[static_cast<size_t>(position - 1)]; }
  bool SwapPending() const { return swapPending_; }
  int FirstRow() const { return firstRow_; }
  // The top of row k's five controls.
  int RowTop(int row) const { return NameBoxes()[static_cast<size_t>(row - 1)]->Top(); }

private:
  void CreateColumns();
  void CreateRows();
  void CreatePartnerButtons();
  void CreateAlertMarkButtons();
  void CreateControlsBelowRows();

  // Row k's five controls: name box, pane, request, release and alert button.
  std::array<forms::Control*, 5> RowControls(int row) const;
  void MoveRow(int row, int top);
  void HideRow(int row);
  // The row's controls visible, the partner buttons as the main window's of its slot.
  void ShowRow(int row);
  void PlaceControlsBelowRows();
  std::optional<int> PaneLineCount() const;
  void ForwardToTeamSupportLine(const std::string& text);
  void ReportPaneToBridge(int row, const std::string& text);
  void ReportNameToBridge(int row);
  // The text of member k's address field in the main window.
  static std::string MemberAddress(int row);
  void ColourClickedControl(forms::Control& clicked);

  std::array<int, 8> slotTop_{};
  std::array<int, 8> homeTop_{};
  bool swapPending_ = false;
  int firstRow_ = 0;
  // Per row: its pane was idle when last looked at (automatic order).
  std::array<bool, 8> PaneIdle{};
  // Per row: the text whose rows the main display shows in the member's block.
  std::array<std::string, 8> ProcessText{};
};

inline TFmoni8_9i* Fmoni8_9i = nullptr;
