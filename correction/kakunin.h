#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

class TFkakunin : public forms::Form {
public:
  TFkakunin(forms::Component* owner, std::string name);

  forms::RichEdit* RichEdit1 = nullptr;  // pane 1
  forms::RichEdit* RichEdit2 = nullptr;  // pane 2
  forms::RichEdit* RichEdit3 = nullptr;  // pane 3
  forms::RichEdit* RichEdit4 = nullptr;  // pane 4
  forms::RichEdit* RichEdit5 = nullptr;  // pane 5
  forms::RichEdit* RichEdit6 = nullptr;  // pane 6
  net::UdpServer* IdUDPServer1 = nullptr;  // palette text, on every local address
  net::UdpServer* IdUDPServer2 = nullptr;  // palette monitor
  net::UdpServer* IdUDPServer3 = nullptr;  // palette sync

private:
  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PaletteTextPort = 0;
  int PaletteMonitorPort = 0;
  int PaletteSyncPort = 0;

  // === Panes, keys and the window (palette_panes.cpp, palette_keys.cpp) ===
public:
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "確認・修正": the six panes
  forms::TabSheet* TabSheet2 = nullptr;  // "設定・説明"
  forms::Button* Button1 = nullptr;      // "フォント"
  forms::Button* Button2 = nullptr;      // "背景色"
  forms::Button* Button3 = nullptr;      // "保存": the help text to a file
  forms::CheckBox* CheckBox1 = nullptr;  // "Ctrl+abefkショートカットキー"
  forms::Label* Label1 = nullptr;        // the three green help lines
  forms::Label* Label2 = nullptr;
  forms::Label* Label3 = nullptr;
  forms::RichEdit* RichEdit7 = nullptr;  // help text
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void FormClose(forms::Component* Sender, forms::CloseAction& Action);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void RichEdit1KeyPress(forms::Component* Sender, char& Key);
  void RichEdit2KeyPress(forms::Component* Sender, char& Key);
  void RichEdit3KeyPress(forms::Component* Sender, char& Key);
  void RichEdit4KeyPress(forms::Component* Sender, char& Key);
  void RichEdit5KeyPress(forms::Component* Sender, char& Key);
  void RichEdit6KeyPress(forms::Component* Sender, char& Key);
  void RichEdit1KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit2KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit3KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit4KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit5KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void RichEdit6KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);

  // Pane k (1 to 6).
  forms::RichEdit& Pane(int k) const;
  // One pass over panes 1 to 5: an empty pane takes the text of the one below.
  void CompactPanes();
  // Remote follow: the panes move up by one and pane 6 gets the display line.
  void PushDisplayedLine(const std::string& line);
  // F9 in pane k: the newest display line back into it, after its text when appending.
  void UndoIntoPane(int k, bool append);

private:
  void CreatePaneControls();
  void PaneKeyPress(int k, char& key);
  void PaneKeyDown(int k, uint16_t& key, forms::ShiftState shift);
  // The Ctrl keys of CheckBox1; true when the key was one of them.
  bool CaretKey(forms::RichEdit& pane, uint16_t key);
  void CommitPane(int k);
  void EmptyPane(int k);
  void CommitBlankLine();
  void RedrawAfterPaneUndo();
};

inline TFkakunin* Fkakunin = nullptr;
