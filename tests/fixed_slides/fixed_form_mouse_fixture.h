#pragma once
// The fixed-form slide window and its designer of a started program, with
// mouse events on the frame edits as the screen delivers them.
#include <string>

#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "platform/forms/as_user.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class FixedFormMouseFixture : public AppFixture {
protected:
  void SetUp() override { Start(); }

  static forms::Edit& Frame(int n) { return Ftabletennis1->FrameEdit(n); }
  static const FrameFields& FieldsOf(int n) { return Ftabletennis2->FieldsOf(n); }
  static void MouseEditing(bool on) { Ftabletennis2->CheckBox1->SetChecked(on); }
  static void Routing(bool on) { Ftabletennis1->CheckBox4->SetChecked(on); }

  // Width and size as the user types them into frame n's fields.
  static void SetWidthAndSize(int n, int width, int size) {
    FieldsOf(n).Width->SetText(std::to_string(width));
    FieldsOf(n).Size->SetText(std::to_string(size));
  }

  static void Down(int n, forms::ShiftState shift, int x = 10, int y = 5,
                   forms::MouseButton button = forms::MouseButton::Left) {
    forms::AsUser(Frame(n)).MouseDown(button, shift, x, y);
  }
  static void Move(int n, forms::ShiftState shift, int x, int y) { forms::AsUser(Frame(n)).MouseMove(shift, x, y); }
  static void Up(int n, forms::MouseButton button = forms::MouseButton::Left) {
    forms::AsUser(Frame(n)).MouseUp(button, 0, 0, 0);
  }

  // Frame n's x, y, size and width fields, "x,y,size,width".
  static std::string FieldTexts(int n) {
    const FrameFields& f = FieldsOf(n);
    return f.X->Text() + "," + f.Y->Text() + "," + f.Size->Text() + "," + f.Width->Text();
  }
  // Frame n's edit: left, top, font size, width, height.
  static std::string Geometry(int n) {
    const forms::Edit& e = Frame(n);
    return std::to_string(e.Left()) + "," + std::to_string(e.Top()) + "," + std::to_string(e.Font().Size) + "," +
           std::to_string(e.Width()) + "," + std::to_string(e.Height());
  }
};

}  // namespace hanaso_test
