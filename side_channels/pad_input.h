#pragma once
// The handwriting pad: the operator writes with the mouse on the stage (the
// frameless display's background layer) or on the cut sheet (a marked part
// of the display); each pen event goes to the partner as one stroke datagram,
// pen changes and the scroll hold as settings blocks.
#include <cstdint>
#include <memory>
#include <string>

#include "main_window/pad_input_shared.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

struct ReceiveRoute;

class TFpad_input : public TFpad_inputShared {
public:
  TFpad_input(forms::Component* owner, std::string name);

  // === The window (pad_input_form.cpp) ===
  forms::Panel* Panel1 = nullptr;  // top: pen groups, options, buttons
  forms::GroupBox* GroupBox1 = nullptr;        // "ペンの色"
  forms::RadioButton* RadioButton3 = nullptr;  // "赤"
  forms::RadioButton* RadioButton4 = nullptr;  // "青"
  forms::RadioButton* RadioButton5 = nullptr;  // "黄"
  forms::RadioButton* RadioButton14 = nullptr;  // "黒"
  forms::RadioButton* RadioButton15 = nullptr;  // "白"
  forms::RadioButton* RadioButton16 = nullptr;  // "緑"
  forms::GroupBox* GroupBox2 = nullptr;         // "ペンの太さ"
  forms::RadioButton* RadioButton6 = nullptr;   // "１"
  forms::RadioButton* RadioButton7 = nullptr;   // "２"
  forms::RadioButton* RadioButton8 = nullptr;   // "４"
  forms::RadioButton* RadioButton9 = nullptr;   // "８"
  forms::RadioButton* RadioButton10 = nullptr;  // "16"
  forms::RadioButton* RadioButton11 = nullptr;  // "32"
  forms::RadioButton* RadioButton12 = nullptr;  // "64"
  forms::RadioButton* RadioButton13 = nullptr;  // "128"
  forms::CheckBox* CheckBox1 = nullptr;  // "パートナーから受信する。"
  forms::CheckBox* CheckBox3 = nullptr;  // "パートナーに送信する。"
  forms::Button* Button2 = nullptr;      // "ｶｯﾄｼｰﾄ･ｸﾘｱ"
  forms::Button* Button1 = nullptr;      // "ｽﾃｰｼﾞ･ｸﾘｱ"
  forms::Button* Button3 = nullptr;      // "再描画＆停止"
  forms::Button* Button4 = nullptr;      // "ｽｸﾛｰﾙ再開"
  forms::Splitter* Splitter1 = nullptr;
  forms::PageControl* PageControl1 = nullptr;
  forms::TabSheet* TabSheet1 = nullptr;  // "カットシート"
  forms::TabSheet* TabSheet2 = nullptr;  // "ステージ"
  forms::TabSheet* TabSheet3 = nullptr;  // "説明", shown first
  forms::RichEdit* RichEdit1 = nullptr;  // the help text
  net::UdpServer* IdUDPServer1 = nullptr;  // strokes from the partner

private:
  void CreatePenGroups();
  void PlacePanel1();

public:
  // === Pictures and the scroll hold (pad_input.cpp) ===
  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  // Fills both pictures with the display background; the pen keeps its colour.
  void ClearPadImages();
  // Fills the cut sheet with the display background; its pen keeps its colour.
  void ClearPadCutSheet();
  // The display held still at its newest lines while a cut sheet is taken
  // from the frameless screen, and released; the partner does the same.
  void PadRedrawAndStop();
  void PadResumeScroll();
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);

  // === Strokes (pad_strokes.cpp) ===
  // A pen event at (x, y) on the stage or on the cut sheet: drawn here and
  // sent; the cut sheet's strokes go in stage coordinates.
  void EncodePadStroke(int x, int y, bool penDown);
  void EncodeCutSheetStroke(int x, int y, bool penDown);
  // One stroke datagram to the partner and the relay companion.
  void SendPadStroke(const std::string& text);
  // One received stroke: "120034" a line to (12, 34), "-120034" a move there.
  void ApplyPadStroke(const std::string& text, const std::string& sender);
  void DrawPadStroke(int x, int y, bool penDown);
  void Image1MouseMove(forms::Component* Sender, forms::ShiftState Shift, int X, int Y);
  void Image2MouseMove(forms::Component* Sender, forms::ShiftState Shift, int X, int Y);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);

private:
  void CreateStrokeReceiver();
  // The partner's address, or the relay's stand-in sender while the relay is open.
  bool StrokeSenderAccepted(const std::string& sender) const;
  // Shows a stroke drawn on the stage at once while the display is at rest;
  // a scrolling display picks it up at its next tick.
  void ShowStrokeOnDisplay();
  std::shared_ptr<ReceiveRoute> StrokeRoute;

public:
  // === Pen buttons, pen commands and options (pad_options.cpp) ===
  // The pen commands 622 (width) and 623 (colour code) to the partner.
  void SendPadWidth(int width);
  void SendPadColour(int code);
  // One rule for the 16 pen buttons: the pen of both pictures, and the
  // command to the partner unless the partner's own command ticked it.
  void PenButtonClick(forms::Component* Sender);
  void PenButtonMouseUp(forms::Component* Sender, forms::MouseButton Button, forms::ShiftState Shift, int X, int Y);
  void CheckBox1Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);

private:
  // Blocks go while sending is ticked and a partner or the relay companion is there.
  bool PadBlockMaySend() const;
  void SendPadBlock(const std::string& commandLine);
  // The block, or the notice when sending is ticked but no partner is there.
  void SendPadCommand(const std::string& commandLine);

  // Role ports: the channel's ports of the servers above, set by the port plan.
  int PadPort = 0;
};

inline TFpad_input* Fpad_input = nullptr;
