// The contact window on the screen: a message typed into the view of its
// input box and sent with Enter.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>
#include <vector>

#include "side_channels/renraku_9i.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;
using hanaso_test::Q;
using hanaso_test::Sj;

class ContactChatDesktop : public DesktopViewTest {};

TEST_F(ContactChatDesktop, EnterTypedInTheViewPostsTheMessage) {
  // A member PC of its own, so that the message does not come back to this one.
  lan.AddHost("192.168.1.21");
  talk2e->Members[0].Address->SetText("192.168.1.21");
  talk2e->Members[0].Enable->SetChecked(true);
  Frenraku_9i->Show();
  Frenraku_9i->RichEdit1->SetFocus();
  Settle();
  ASSERT_NE(Shown(*Frenraku_9i->RichEdit1), nullptr);
  lan.ClearSent();

  Commit(*Frenraku_9i->RichEdit1, Q(u8"交代します"));
  PressKey(*Frenraku_9i->RichEdit1, Qt::Key_Return, "\r");

  EXPECT_EQ(Frenraku_9i->RichEdit2->Lines().Lines(), std::vector<std::string>{Sj(u8"交代します")});
  EXPECT_EQ(Frenraku_9i->RichEdit1->Text(), "");
  EXPECT_TRUE(ShownLines(*Frenraku_9i->RichEdit1).join("").isEmpty()) << "the view follows the emptied box";
  std::vector<std::string> sent;
  for (const auto& d : lan.Sent())
    if (d.ToIP == "192.168.1.21" && d.ToPort == 6727) sent.push_back(d.Data);
  EXPECT_EQ(sent, std::vector<std::string>{Sj(u8"交代します")});
}

}  // namespace
