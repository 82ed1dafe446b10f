#pragma once
#include <functional>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/forms.h"

class TFtemp_moni_9i : public forms::Form {
public:
  TFtemp_moni_9i(forms::Component* owner, std::string name);

  // Controls whose values the settings text keeps; their features build on them.
  forms::Panel* Panel4 = nullptr;
  forms::Panel* Panel1 = nullptr;
  forms::Panel* Panel2 = nullptr;
  forms::FontDialog* FontDialog1 = nullptr;
  forms::RichEdit* RichEdit1 = nullptr;
  forms::CheckBox* CheckBox1 = nullptr;  // "右端で折り返す"

  // === Pre-roll monitor window (roll_monitor_window.cpp) ===
  // Top to bottom: the strip Panel1, Splitter1, the echo pane RichEdit3 in
  // Panel4, Splitter2, the upper pane RichEdit2 in Panel2, Splitter3, the
  // lower pane RichEdit1.
  forms::Label* Label1 = nullptr;
  forms::Label* Label2 = nullptr;
  forms::Label* Label3 = nullptr;
  forms::Button* Button1 = nullptr;  // "ﾌｫﾝﾄ"
  forms::Button* Button2 = nullptr;  // "背景色"
  forms::ColorDialog* ColorDialog1 = nullptr;
  forms::Splitter* Splitter1 = nullptr;  // above the echo pane
  forms::Splitter* Splitter2 = nullptr;  // below the echo pane
  forms::Splitter* Splitter3 = nullptr;  // between the upper and the lower pane
  forms::RichEdit* RichEdit2 = nullptr;  // upper pane: the lines above the caret
  forms::RichEdit* RichEdit3 = nullptr;  // echo pane: the display echo
  // Capacities of the panes in characters, a line break counting one.
  static constexpr size_t kLowerPaneCapacity = 2048;
  static constexpr size_t kUpperPaneCapacity = 5120;
  // One line at the end of a pane; the oldest lines give way to keep the
  // pane within its capacity.
  void AppendLowerLine(const std::string& line);
  void AppendUpperLine(const std::string& line);
  // Where every line the panes take goes with its sender: the internet
  // window's traffic check, which a folder above this one sets here.
  std::function<void(const std::string& sender, const std::string& line)> RecordTraffic;
  void FormCreate(forms::Component* Sender);
  void FormResize(forms::Component* Sender);
  void Button1Click(forms::Component* Sender);
  void Button2Click(forms::Component* Sender);
  void CheckBox1Click(forms::Component* Sender);
  void Splitter1Moved(forms::Component* Sender);
  void Splitter2Moved(forms::Component* Sender);
  void Splitter3Moved(forms::Component* Sender);

private:
  void SizeAroundEchoPane();
};

inline TFtemp_moni_9i* Ftemp_moni_9i = nullptr;
