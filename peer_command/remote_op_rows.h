#pragma once
// The remote-operation controls of the communication page as data: the
// buttons that send one command each and the option rows of "送信". The
// form description creates the controls from these tables and the handlers
// act on them, so that a row is written once.
#include <span>

#include "internet/ip_list.h"

namespace remote_op {

// A button of "IPアドレスを遠隔操作する" or "いろいろな遠隔操作②".
struct CommandButton {
  forms::Button* TFip_list::*Control;
  const char* Name;
  forms::GroupBox* TFip_list::*Group;
  const char8_t* Label;  // a label before the button, or nullptr
  const char8_t* Caption;
  void (TFip_list::*Click)(forms::Component*);
  int Code;
  const char8_t* Title;
  TFip_list::RemoteOpRoute Route;
  // Shows the message window and the answers' legend under the title.
  bool Announced;
};

// An option row: a tick box and its ON/OFF pair; the pass-phrase row has no
// pair (On and Off null) and sends Edit74 instead.
struct OptionRow {
  const char8_t* Section;  // a heading label before the row, or nullptr
  forms::CheckBox* TFip_list::*Box;
  const char* BoxName;
  const char8_t* Caption;
  void (TFip_list::*Click)(forms::Component*);
  forms::RadioButton* TFip_list::*On;
  const char* OnName;
  int OnCode;
  const char8_t* OnLine;
  forms::RadioButton* TFip_list::*Off;
  const char* OffName;
  int OffCode;
  const char8_t* OffLine;
  const char8_t* NoneLine;
};

std::span<const CommandButton> CommandButtons();
std::span<const OptionRow> OptionRows();

}  // namespace remote_op
