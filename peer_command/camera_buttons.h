#pragma once
// The camera page's command buttons as one table: the form description
// creates each button in its group from it and binds it to the one click
// handler, which finds the row and sends the command the row chooses.
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "internet/ip_list.h"

namespace camera_page {

// What one press sends, under which title line, by which route.
struct Command {
  Command(std::string text, const char8_t* title, TFip_list::RemoteOpRoute route = TFip_list::RemoteOpRoute::ByMode)
      : Text(std::move(text)), Title(title), Route(route) {}
  std::string Text;
  const char8_t* Title;
  TFip_list::RemoteOpRoute Route;
  // "1倍" puts both position groups on the centre once its lines are written.
  bool CentresPosition = false;
  // A line under the title (the range zoom shows the range it sends).
  std::optional<std::string> Note;
};

struct Button;
// Chooses the command at the press from the page's controls.
using Chooser = Command (*)(const TFip_list& window, const Button& row);

struct Button {
  forms::Button* TFip_list::*Control;
  const char* Name;
  const char8_t* Caption;
  forms::GroupBox* TFip_list::*Group;
  int Code;
  const char8_t* Title;
  Chooser Choose;  // nullptr: the row's code with empty fields
  const char8_t* Label = nullptr;  // a label before the button
};

std::span<const Button> Buttons();

}  // namespace camera_page
