#pragma once
// The telop window: a settings look with a send page and a settings page,
// and a ticker look, borderless, on which the telop text scrolls from the
// right edge to the left. Telops and their settings travel between PCs as
// numbered settings blocks, one datagram per line.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "main_window/oshirase_9i_shared.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/net/udp_server.h"

struct ReceiveRoute;

class TFoshirase_9i : public TFoshirase_9iShared {
public:
  TFoshirase_9i(forms::Component* owner, std::string name);

  // === The window and its pages (oshirase_9i_form.cpp) ===
  forms::PageControl* PageControl1 = nullptr;  // client-aligned; hidden in the ticker look
  forms::TabSheet* TabSheet3 = nullptr;        // "送信", shown first
  forms::TabSheet* TabSheet2 = nullptr;        // "設定"
  forms::GroupBox* GroupBox1 = nullptr;        // the send page's text and buttons
  forms::Edit* Edit1 = nullptr;                // the telop text, at most 1000 bytes
  // What the empty telop box shows greyed: "ここにお知らせを入力します。（最大５００文字）".
  static const std::string& TelopTextHint();
  // The hint as text (an older settings file's default) leaves the box empty.
  void Edit1Change(forms::Component* Sender);
  forms::Label* Label9 = nullptr;              // "入力者は、「受信しない」のチェックを必ず入れてください。"
  forms::Label* Label4 = nullptr;              // how to end a test display: F1, then "表示停止"

private:
  void CreateSendPage();
  void CreateSettingsPage();
  void PlaceSettingsPage();

public:
  // === Ticker look, start, stop and end actions (telop_ticker.cpp) ===
  forms::Image* Image2 = nullptr;  // the ticker picture, under the pages
  forms::Edit* Edit77 = nullptr;   // zero width; holds the focus while the ticker runs, so F1 reaches it
  forms::Timer* Timer1 = nullptr;  // the ticker clock, every Edit2 milliseconds
  forms::FontDialog* FontDialog1 = nullptr;
  forms::ColorDialog* ColorDialog1 = nullptr;  // the ticker background colour
  forms::Button* Button1 = nullptr;            // "表示": this PC only
  forms::Button* Button2 = nullptr;            // "表示停止"
  forms::Button* Button3 = nullptr;            // "フォント"
  forms::Button* Button4 = nullptr;            // "背景色"
  forms::CheckBox* CheckBox4 = nullptr;        // "表示上部に同じ幅で重ねて表示する"
  forms::CheckBox* CheckBox14 = nullptr;       // "表示下部に同じ幅で重ねて表示する"
  forms::CheckBox* CheckBox3 = nullptr;        // "高さを文字大きさで自動調整する。"
  forms::CheckBox* CheckBox11 = nullptr;       // "スクロールを左端で止める"
  forms::CheckBox* CheckBox1 = nullptr;        // "繰り返す"
  forms::CheckBox* CheckBox2 = nullptr;        // "前面に表示"
  forms::CheckBox* CheckBox5 = nullptr;        // "テロップウィンドを消す(*2)"
  forms::CheckBox* CheckBox8 = nullptr;        // "設定画面を表示する(*2)"
  forms::CheckBox* CheckBox10 = nullptr;       // "その時、高さを初期値に戻す"
  forms::CheckBox* CheckBox9 = nullptr;        // "上(*1)で指定した位置に移動する"
  forms::Edit* Edit2 = nullptr;                // "スクロール間隔", ms
  forms::Edit* Edit3 = nullptr;                // "スクロール移動量", pixels
  forms::Edit* Edit4 = nullptr;                // "回数"
  forms::UpDown* UpDown1 = nullptr;
  forms::UpDown* UpDown2 = nullptr;
  forms::UpDown* UpDown3 = nullptr;
  // Group "位置・大きさを指定する（*1)": the receivers' height, width, top,
  // left, and the increment of their arrows.
  forms::GroupBox* GroupBox2 = nullptr;
  forms::Edit* Edit5 = nullptr;
  forms::Edit* Edit6 = nullptr;
  forms::Edit* Edit7 = nullptr;
  forms::Edit* Edit8 = nullptr;
  forms::Edit* Edit9 = nullptr;
  forms::UpDown* UpDown4 = nullptr;
  forms::UpDown* UpDown5 = nullptr;
  forms::UpDown* UpDown6 = nullptr;
  forms::UpDown* UpDown7 = nullptr;
  forms::UpDown* UpDown8 = nullptr;

  // Ticker look on, the ticker running with the current text and settings.
  void StartTelopDisplay();
  // Stops the ticker, runs the end actions and blanks the picture.
  void StopTelopDisplay();
  void RunTelopEndActions();
  // The ticker runs (its clock ticks).
  bool TelopShowing() const;
  // Where the ticker draws: Image2's canvas, or a canvas put in its place
  // (one that records the drawing, say); nullptr puts Image2's back. The
  // ticker font and colours stay those of Image2's canvas.
  void SetTickerCanvas(gfx::Canvas* canvas);

  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Timer1Timer(forms::Component* Sender);
  void Edit77KeyDown(forms::Component* Sender, uint16_t& Key, forms::ShiftState Shift);
  void Image2MouseMove(forms::Component* Sender, forms::ShiftState Shift, int X, int Y);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void Button3Click(forms::Component* Sender);
  void Button4Click(forms::Component* Sender);
  void CheckBox2Click(forms::Component* Sender);
  void CheckBox3Click(forms::Component* Sender);
  void CheckBox4Click(forms::Component* Sender);
  void CheckBox11Click(forms::Component* Sender);
  void CheckBox14Click(forms::Component* Sender);
  void Edit2Change(forms::Component* Sender);
  void Edit3Change(forms::Component* Sender);
  void Edit4Change(forms::Component* Sender);
  void Edit5Change(forms::Component* Sender);
  void Edit6Change(forms::Component* Sender);
  void Edit7Change(forms::Component* Sender);
  void Edit8Change(forms::Component* Sender);
  void Edit9Change(forms::Component* Sender);
  void UpDown1Click(forms::Component* Sender);
  void UpDown2Click(forms::Component* Sender);
  void UpDown3Click(forms::Component* Sender);
  void UpDown4Click(forms::Component* Sender);
  void UpDown5Click(forms::Component* Sender);
  void UpDown6Click(forms::Component* Sender);
  void UpDown7Click(forms::Component* Sender);
  void UpDown8Click(forms::Component* Sender);

private:
  // Borderless with the pages hidden, and back.
  void DropFrame();
  void RestoreFrame();
  void StopTicker();
  // The keyboard focus is on a control of this window.
  bool HoldsKeyboard() const;
  // The canvas the ticker draws on, marked for the screen.
  gfx::Canvas& TickerCanvas();
  void SizeTickerPicture(int width, int height);
  // The background colour over the whole picture, or over its top-left width x height.
  void FillTickerPicture();
  void FillTickerArea(int width, int height);
  void OverlayBoxClicked(forms::CheckBox& box, forms::CheckBox& other);
  void GeometryFieldChanged(forms::Edit& edit, forms::UpDown& arrows);

  // The frame and the tabs: the ticker look is this much lower than the
  // settings look, and lies this much further down.
  static constexpr int kFrameAllowance = 45;
  int TelopScrollOffset = 0;  // the text stands at x = picture width + offset
  int TelopRepeatsLeft = 0;   // passes still to run in repeat mode
  struct SavedBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
  } TelopSavedBounds;
  gfx::Canvas* TickerCanvasInstead = nullptr;

  // === Telop channel: blocks, geometry send, telop lines (telop_send.cpp, telop_receive.cpp) ===
public:
  forms::Button* Button5 = nullptr;     // "送信"
  forms::Button* Button6 = nullptr;     // "停止送信"
  forms::Button* Button7 = nullptr;     // "前ロールにする"
  forms::CheckBox* CheckBox13 = nullptr;  // "設定を受信しない"
  forms::CheckBox* CheckBox6 = nullptr;   // "ﾊﾟｰﾄﾅに連続送信"
  forms::CheckBox* CheckBox7 = nullptr;   // "この枠内の基本設定も送信する"
  forms::Memo* Memo5 = nullptr;           // the sends' block work area, hidden
  net::UdpServer* IdUDPServer1 = nullptr;  // the telop port

  // The text and settings as a show block to every enabled member; false
  // (with a notice) when a line of the block is too long to go.
  bool SendTelop();
  // Empties the telop text and sends the stop block to the members.
  void SendTelopStop();
  // One datagram to every enabled member slot.
  void SendTelopToMembers(const std::string& text);
  // One received line: collected, or the block applied at "$end$".
  void ReceiveTelopLine(const std::string& text, const std::string& sender);
  // Text and settings from a comma-separated telop line, nothing sent and
  // the ticker not started.
  void ApplyTelopSpec(const std::string& line);
  // Appends the current telop as a telop line to roll 1 of the template pre-roll.
  void AppendTelopSpecLine();

  void Button5Click(forms::Component* Sender);
  void Button6Click(forms::Component* Sender);
  void Button7Click(forms::Component* Sender);
  void CheckBox6Click(forms::Component* Sender);
  void CheckBox12Click(forms::Component* Sender);
  void IdUDPServer1UDPRead(net::UdpServer* Sender, const std::string& data, const std::string& peerIP,
                           uint16_t peerPort);
  // The continuous geometry send, while CheckBox6 is ticked.
  void SendTelopGeometry();
  // A block has at most 28 lines; one that runs on past this many is dropped.
  static constexpr size_t kMaxHeldTelopLines = 64;
  size_t HeldTelopLines() const { return ReceivedTelopLines.size(); }

private:
  // A key line of a block ("key:value:comment") or a field of a telop line ("key:value").
  struct TelopSetting {
    int Key = 0;
    std::string Value;
  };
  static const std::string& TelopBlockHeader();
  void CreateTelopReceiver();
  void BuildTelopBlock();
  // False, with a notice, when a line of the block would not fit one datagram enciphered.
  bool TelopBlockFitsDatagrams() const;
  void SendTelopLine(const std::string& text);
  void SendTelopToPartner(const std::string& text);
  void CollectTelopLine(const std::string& text, const std::string& sender);
  void ApplyTelopBlock();
  void ApplyTelopCommand(const TelopSetting& setting, bool settingsTaken);
  // The key and value of a block line, whose value runs to its last colon (the
  // comment's), or of a telop line field, whose value runs to its end; nothing,
  // with a notice, when the key is no number.
  std::optional<TelopSetting> ReadTelopSetting(const std::string& line, bool commented) const;
  // Keys 504 to 524, each as its control's own rule.
  void ApplyTelopSetting(const TelopSetting& setting);
  void SetTelopWindowGeometry(const TelopSetting& setting);
  void SetTelopBackground(gfx::Color color);
  // The ticker font's and the font dialog's name, refused with a notice when too long to send.
  void SetTelopFontName(const std::string& name);
  // A number edit takes a received value only when it is a number: its own
  // rule would answer anything else with a dialog on this PC.
  void SetNumberField(forms::Edit& field, const TelopSetting& setting);
  int TelopPort = 0;  // the channel's telop port
  // Every telop line goes as one datagram, which receivers take below 1024
  // bytes (after enciphering); relay lines are held to the same.
  static constexpr size_t kTelopDatagramLimit = 1023;
  std::deque<std::string> ReceivedTelopLines;  // the block being received, bounded
  std::shared_ptr<ReceiveRoute> TelopRoute;
};

inline TFoshirase_9i* Foshirase_9i = nullptr;
