#pragma once
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

struct ReceiveRoute;

// "訂正送信": corrects a word already on every member's display. The window
// corrects its own display and sends one correction datagram, "old,new,
// telop,position,colour", to the ticked member slots or the whole channel;
// every receiver copies it into its own window and applies it there.
class TF_teisei : public forms::Form {
public:
  TF_teisei(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::CheckBox* CheckBox1 = nullptr;  // "訂正箇所をテロップで流す。"
  forms::GroupBox* GroupBox1 = nullptr;  // "訂正文字の位置"
  forms::RadioButton* RadioButton1 = nullptr;  // "全部"
  forms::RadioButton* RadioButton2 = nullptr;  // "最後"
  forms::RadioButton* RadioButton3 = nullptr;  // "２番目"
  forms::RadioButton* RadioButton4 = nullptr;  // "３番目"
  forms::RadioButton* RadioButton5 = nullptr;  // "４番目"
  forms::RadioButton* RadioButton6 = nullptr;  // "５番目"
  forms::GroupBox* GroupBox2 = nullptr;  // "色指定（「表示４」ページの「色指定」で指定）"
  forms::RadioButton* RadioButton7 = nullptr;  // "`1"
  forms::RadioButton* RadioButton8 = nullptr;  // "`2"
  forms::RadioButton* RadioButton9 = nullptr;  // "`3"
  forms::RadioButton* RadioButton10 = nullptr;  // "`4"
  forms::RadioButton* RadioButton11 = nullptr;  // "`5"
  forms::RadioButton* RadioButton12 = nullptr;  // "`6"
  forms::RadioButton* RadioButton13 = nullptr;  // "`7"
  forms::RadioButton* RadioButton14 = nullptr;  // "`8"
  forms::RadioButton* RadioButton15 = nullptr;  // "無し"

  net::UdpServer* IdUDPServer1 = nullptr;  // correction sending

  // === Sending and receiving (teisei_send.cpp) ================================
  forms::Edit* Edit1 = nullptr;  // old text, "元文"
  forms::Edit* Edit2 = nullptr;  // corrected text, "訂正"
  forms::Button* Button1 = nullptr;  // "訂正（送信）"
  forms::Button* Button2 = nullptr;  // "ﾃﾛｯﾌﾟ停止"
  forms::Label* Label1 = nullptr;  // "●表示部の訂正する文字を文末からの順番で指定。"
  forms::Label* Label2 = nullptr;  // "●半角カンマは、使えません。"
  forms::Label* Label3 = nullptr;  // "元文"
  forms::Label* Label4 = nullptr;  // "訂正"

  // The send operation behind Button1; the roll correction keys call it
  // after filling Edit1 and Edit2.
  void SendCorrection();
  // A text wrapped in the chosen colour code; unchanged with "無し".
  std::string ColouredText(const std::string& corrected) const;
  // Builds, enciphers, copies to the relay companion and sends one datagram.
  void BuildCorrectionDatagram(const std::string& oldText, const std::string& corrected);
  // To the enabled member slots, or to the whole channel in all-teams mode.
  void SendCorrectionToPeers(const std::string& datagram);
  void BroadcastToChannel(const std::string& datagram);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  // One received datagram (still enciphered when the cipher is on); texts of
  // kMaxDatagramText bytes or more are refused here too, for the relay path.
  void ProcessCorrectionDatagram(const std::string& sender, const std::string& text);
  static constexpr size_t kMaxDatagramText = 1023;

  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  // RadioButton1Click ... RadioButton15Click and their MouseUp handlers:
  // one each, shared by the fifteen buttons.
  void RadioButtonClick(forms::Component* Sender);
  void RadioButtonMouseUp(forms::Component* Sender, forms::MouseButton button, forms::ShiftState shift, int x, int y);
  void FormResize(forms::Component* Sender);

  // === Applying to the display (teisei_apply.cpp) ================================
  // 1 when refused (parallel display with "全部"), else 0.
  int ApplyCorrectionToDisplay(const std::string& oldText, const std::string& corrected, int);
  // Whether the display line holding position is at least the column count wide.
  bool IsCorrectedLineFull(int position);
  // Re-flow of the last visible lines of the single-column fixed-column display.
  void RewrapAfterCorrection();
  // Re-flow of the parallel display in blank-line-only mode from the line
  // holding position, when the replacement made that line widthChange wider.
  void RewrapParallelAfterCorrection(int position, int widthChange);

private:
  void CreateCorrectionReceiver();
  // The own display corrected with Edit1 and Edit2, the input-process rows
  // taken off around it.
  void CorrectOwnDisplay();
  // The chosen position: 0 "全部", 1 "最後", 2 to 5 "２番目" to "５番目".
  int ChosenPosition() const;
  // The chosen colour: 0 to 7 for "`1" to "`8", 8 for "無し".
  int ChosenColour() const;
  void ChoosePosition(int position);
  void ChooseColour(int colour);
  // What the window's correction fields hold, carets included.
  struct CorrectionFields {
    std::string OldText, Corrected;
    int OldTextCaret = 0, CorrectedCaret = 0;
    bool Telop = false;
    int Position = 0, Colour = 0;
  };
  CorrectionFields ShownCorrection() const;
  void ShowCorrection(const CorrectionFields& fields);
  void AppendRuleLine(const std::string& oldText, const std::string& corrected);
  void CopyToRoll3();
  void ShowAsTelop(const std::string& oldText, const std::string& corrected);
  // Ends a re-flow: the scroll's bottom line follows the lines added or
  // removed, the buffer's change handling and the scroll timer come back.
  void EndRewrap(int lineCountBefore);
  void BeginRewrap();

  // Role ports: the channel's ports of the servers above, set by the port plan.
  int CorrectionSendPort = 0;
  bool CorrectedLineWasFull = false;
  int ScrollIntervalBeforeRewrap = 0;
  bool MuteBeforeRewrap = false;
  std::shared_ptr<const ReceiveRoute> CorrectionRoute;
};

inline TF_teisei* F_teisei = nullptr;
