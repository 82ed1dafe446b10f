#pragma once
// The eight-person monitor of the program under test: its rows as the user
// sees them (tops, heights, the row standing at each position) and the
// alerts it asked the internet window to send.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/forms/as_user.h"
#include "side_channels/moni8_9i.h"
#include "tests/lan/lan_test_support.h"

namespace hanaso_test {

class EightPersonMonitorFixture : public LanFixture {
protected:
  void SetUp() override {
    LanFixture::SetUp();
    Fmoni8_9i->Show();
    lan.ClearSent();
  }

  static forms::RichEdit& Pane(int row) { return *Fmoni8_9i->Panes()[static_cast<size_t>(row - 1)]; }
  static forms::Edit& NameBox(int row) { return *Fmoni8_9i->NameBoxes()[static_cast<size_t>(row - 1)]; }
  static forms::Button& AlertMark(int row) { return *Fmoni8_9i->AlertMarkButtons[static_cast<size_t>(row - 1)]; }

  // The rows from the top down, by the tops of their name boxes.
  static std::vector<int> RowsFromTop() {
    std::vector<std::pair<int, int>> tops;
    for (int row = 1; row <= 8; ++row) tops.emplace_back(Fmoni8_9i->RowTop(row), row);
    std::sort(tops.begin(), tops.end());
    std::vector<int> rows;
    for (const auto& [top, row] : tops) rows.push_back(row);
    return rows;
  }

  // Every control of the row stands at the same top.
  static void ExpectRowTogether(int row) {
    const auto k = static_cast<size_t>(row - 1);
    const int top = Fmoni8_9i->RowTop(row);
    EXPECT_EQ(Fmoni8_9i->Panes()[k]->Top(), top) << "row " << row;
    EXPECT_EQ(Fmoni8_9i->RequestButtons()[k]->Top(), top) << "row " << row;
    EXPECT_EQ(Fmoni8_9i->ReleaseButtons()[k]->Top(), top) << "row " << row;
    EXPECT_EQ(Fmoni8_9i->AlertMarkButtons[k]->Top(), top) << "row " << row;
  }

  static void ClickRow(int row, forms::ShiftState shift = 0, forms::MouseButton button = forms::MouseButton::Left) {
    forms::AsUser(Pane(row)).MouseDown(button, shift, 5, 5);
  }
  static void ClickBackground(forms::ShiftState shift = 0) {
    forms::AsUser(*Fmoni8_9i->Panel2).MouseDown(forms::MouseButton::Left, shift, 5, 300);
  }

  // The internet window's alert senders, recorded as "<sender> <argument>".
  void RecordAlerts() {
    Fmoni8_9i->SendAlertMark = [this](const std::string& a) { alerts.push_back("mark " + a); };
    Fmoni8_9i->SendAlertClear = [this](const std::string& a) { alerts.push_back("clear " + a); };
    Fmoni8_9i->SendAlertAll = [this](const std::string& a) { alerts.push_back("all " + a); };
    Fmoni8_9i->SendAlertMarkChange = [this](const std::string& m) { alerts.push_back("change " + m); };
  }
  std::vector<std::string> alerts;
};

}  // namespace hanaso_test
