// Form description of Ttalk2e, continued: sending the captions to browsers,
// on page "表示3", in the group of the caption page (created before).
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"
#include "web_and_logs/caption_server.h"

using forms::Handler;
using forms::Place;

namespace {

// Supplies the same two lines to both rich edits and to CaptionServing, so the lists on the form
// and the server's own copy start from identical text.
std::vector<std::string> ClientListHelp() {
  return {sj(u8"ブラウザーでアドレスの後に「/?メッセージ文」を付けて開くと、"),
          sj(u8"ここにそのIPアドレスとメッセージ文が表示されます。")};
}

}  // namespace

// Builds parents before children, because each group is passed on as the parent of the controls
// inside it. GroupBox87, CheckBox88 and CheckBox89 are used but not created here, so they must
// exist before this call.
void Ttalk2e::CreateCaptionServerControls() {
  Label230 = Place(Make<forms::Label>("Label230"), GroupBox87, u8"http://");
  CheckBox103 = forms::Box(*this, "CheckBox103", GroupBox87, u8"待たせる");
  GroupBox91 = forms::Group(*this, "GroupBox91", GroupBox87, u8"名前とパスワードで接続チェック");
  CheckBox104 = forms::Box(*this, "CheckBox104", GroupBox91, u8"接続チェックする。(半角英数字)");
  Edit32 = forms::Field(*this, "Edit32", GroupBox91, u8"name");
  Edit34 = forms::Field(*this, "Edit34", GroupBox91, kDefaultPagePassword);
  GroupBox92 = forms::Group(*this, "GroupBox92", GroupBox87, u8"iPhoneと連絡する");
  CheckBox105 = forms::Box(*this, "CheckBox105", GroupBox92, u8"連絡文を送受信する");
  Edit40 = forms::Field(*this, "Edit40", GroupBox92, u8"192.168.0.8");
  Edit41 = forms::Field(*this, "Edit41", GroupBox92, u8"★メッセージ");
  Button54 = Place(Make<forms::Button>("Button54"), GroupBox92, u8"更新");
  RichEdit10 = Place(Make<forms::RichEdit>("RichEdit10"), GroupBox92);
  RichEdit10->SetVisible(false);
  RichEdit10->SetReadOnly(true);
  RichEdit9 = Place(Make<forms::RichEdit>("RichEdit9"), GroupBox92);
  RichEdit9->SetReadOnly(true);
  // Runs before RichEdit10 gets its OnChange handler below, so this initial fill cannot reach
  // RichEdit10Change.
  for (forms::RichEdit* list : {RichEdit10, RichEdit9}) list->Lines().Assign(ClientListHelp());
  CheckBox116 = forms::Box(*this, "CheckBox116", GroupBox87, u8"httpｻｰﾊﾞｰで送信(文字バケする時)");

  // The locks and PageServed are form members handed to the server, and both callbacks capture
  // this, so the form must still be alive whenever the server calls back. The callbacks are
  // matched by position: the first arms the page-served raiser, the second shows the client list.
  CaptionServing = Make<CaptionServer>(
      "CaptionServing", CaptionServer::Shared{PageLock, ClientListLock, SnapshotLock, PageServed},
      CaptionServer::Requests{[this] { ArmPageServedRaiser(); }, [this] { ShowClientList(); }}, ClientListHelp());

  CheckBox88->OnClick = Handler(this, &Ttalk2e::CheckBox88Click);
  CheckBox103->OnClick = Handler(this, &Ttalk2e::CheckBox103Click);
  Button54->OnClick = Handler(this, &Ttalk2e::Button54Click);
  RichEdit10->OnChange = Handler(this, &Ttalk2e::RichEdit10Change);
  RichEdit9->OnMouseDown = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift,
                                  int x, int y) { RichEdit9MouseDown(sender, button, shift, x, y); };
  CheckBox116->OnClick = Handler(this, &Ttalk2e::CheckBox116Click);
  CheckBox89->OnClick = Handler(this, &Ttalk2e::CheckBox89Click);
  CheckBox104->OnClick = Handler(this, &Ttalk2e::CheckBox104Click);
  // Shares its handler with the four edits below, so toggling this box or changing one of those
  // texts publishes the options again.
  CheckBox105->OnClick = Handler(this, &Ttalk2e::PublishCaptionServerOptions);
  for (forms::Edit* field : {Edit32, Edit34, Edit40, Edit41})
    field->OnChange = Handler(this, &Ttalk2e::PublishCaptionServerOptions);
  OnDisplayChangedForBrowsers = [this] { RebuildCaptionPageForBrowsers(); };
  // The JPEG bytes arrive by value and are moved onward, which spares a second copy of the image
  // here.
  OnBrowserSnapshot = [this](std::string jpeg) { ServeSnapshot(std::move(jpeg)); };
  // Publishes the starting values explicitly: texts such as "name" in Edit32 were set before the
  // handlers were attached, so no change event has reported them. Keep this after the controls are
  // created.
  PublishCaptionServerOptions();
}
