// Form description of Ttalk2e, continued: page "選択" with the usage levels
// and the quick set-up, the button of the display-only edition, the set-up
// timer, and the groups and labels that the levels and the set-up show and
// hide, created with their captions and given the controls they hold. A group
// that holds nothing and a label without text take no room and draw nothing:
// they keep their names for the levels.
#include <initializer_list>

#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

using forms::Group;
using forms::Handler;
using forms::Place;

namespace {

forms::RadioButton* Radio(Ttalk2e& form, const char* name, forms::Control* parent, const char8_t* caption) {
  return Place(form.Make<forms::RadioButton>(name), parent, caption);
}

struct Placeholder {
  const char* name;
  const char* page;  // the name of the page that holds it
  const char8_t* caption;
};

// The groups the levels and the set-up reach by name: those given no
// controls below hold none, and show no caption over nothing ("表示部の行数・
// 桁数指定", GroupBox48: the display's line and column counts have groups of
// their own on its page).
const Placeholder kPlaceholderGroups[] = {
    {"GroupBox41", "TabSheet5", u8"ルビ送信"},
    {"GroupBox62", "TabSheet5", nullptr},
    {"GroupBox86", "TabSheet5", u8"PCテイク用ノート"},
    {"GroupBox88", "TabSheet5", u8"練習リモコン"},
    {"GroupBox33", "partner", u8"遠隔地で入力。ＶＰＮルーター（ｲﾝﾀｰﾈｯﾄ）を使う"},
    {"GroupBox90", "partner", nullptr},
    {"GroupBox48", "TabSheet2", nullptr},
    {"GroupBox83", "TabSheet10", nullptr},
};

// The labels the levels and the set-up reach by name; those with a text
// stand beside what they speak of.
const Placeholder kPlaceholderLabels[] = {
    {"Label118", "TabSheet5", u8"行数"},
    {"Label281", "TabSheet5", u8"●準備した前ロールをあまり修正しないで流す場合に適します。"},
    {"Label28", "partner", nullptr},
    {"Label29", "partner", nullptr},
    {"Label60", "partner", nullptr},
    {"Label61", "partner", u8"●パートナーを指名します。"},
    {"Label74", "partner", nullptr},
    {"Label86", "partner", u8"「メンバーを捜す」を無視。"},
    {"Label146", "partner", nullptr},
    {"Label166", "partner", nullptr},
    {"Label323", "partner", nullptr},
    {"Label68", "TabSheet13", u8"２人以上で同時に修正"},
    {"Label69", "TabSheet13", u8"１人だけ入れる"},
};

}  // namespace

void Ttalk2e::CreatePresetControls() {
  GroupBox82 = Group(*this, "GroupBox82", TabSheet4, u8"用途による機能の表示選択");
  for (forms::RadioButton* level : {RadioButton14, RadioButton15, RadioButton16, RadioButton17, RadioButton18})
    level->SetParent(GroupBox82);
  GroupBox19 = Group(*this, "GroupBox19", TabSheet4, u8"用途による機能の簡単設定");
  Button33 = Place(Make<forms::Button>("Button33"), GroupBox19, u8"設定反映");
  GroupBox84 = Group(*this, "GroupBox84", GroupBox19, u8"表示用／入力用");
  RadioButton19 = Radio(*this, "RadioButton19", GroupBox84, u8"表示用");
  RadioButton20 = Radio(*this, "RadioButton20", GroupBox84, u8"入力用");
  GroupBox60 = Group(*this, "GroupBox60", GroupBox19, u8"ルビ・色文字・");
  RadioButton21 = Radio(*this, "RadioButton21", GroupBox60, u8"使う");
  RadioButton22 = Radio(*this, "RadioButton22", GroupBox60, u8"使わない");
  GroupBox10 = Group(*this, "GroupBox10", GroupBox19, u8"訂正方法");
  RadioButton23 = Radio(*this, "RadioButton23", GroupBox10, u8"訂正送信ウィンド");
  RadioButton24 = Radio(*this, "RadioButton24", GroupBox10, u8"「送」ボタン修正");
  RadioButton25 = Radio(*this, "RadioButton25", GroupBox10, u8"確認修正パレット");
  RadioButton26 = Radio(*this, "RadioButton26", GroupBox10, u8"訂正文表示（Ｆ７キー）");
  GroupBox37 = Group(*this, "GroupBox37", GroupBox19, u8"入力ログ");
  RadioButton27 = Radio(*this, "RadioButton27", GroupBox37, u8"残さない");
  RadioButton28 = Radio(*this, "RadioButton28", GroupBox37, u8"保存する");
  RadioButton29 = Radio(*this, "RadioButton29", GroupBox37, u8"暗号化して保存する");
  GroupBox39 = Group(*this, "GroupBox39", GroupBox19, u8"２人入力の方法");
  RadioButton30 = Radio(*this, "RadioButton30", GroupBox39, u8"交互表示（通常の方法）");
  RadioButton31 = Radio(*this, "RadioButton31", GroupBox39, u8"平行表示（要約を重視）");
  RichEdit7 = Place(Make<forms::RichEdit>("RichEdit7"), TabSheet4);
  RichEdit7->SetReadOnly(true);
  for (const char8_t* line :
       {u8"初心者用：表示と入力の基本の機能だけを表示します。", u8"情報保障（基本機能）：情報保障で使う基本の機能を表示します。",
        u8"情報保障（応用機能）：ルビ・訂正・２人入力の方法などを加えます。",
        u8"多様なニーズへの対応：設定送信・手書き・2ndモニターなどを加えます。",
        u8"上級者用（全機能）：インターネット・DDE通信などを含む全機能を表示します。"})
    RichEdit7->Lines().Add(sj(line));

  Button65 = Place(Make<forms::Button>("Button65"), TabSheet2, u8"上級者用(全機能)");
  Button65->SetVisible(false);
  CheckBox_9s_47 = forms::Box(*this, "CheckBox_9s_47", TabSheet3, u8"表示ﾌﾗｯｼｭを防止");
  CreatePresetPlaceholderControls();

  Timer200 = Make<forms::Timer>("Timer200");
  Timer200->SetInterval(0);

  RadioButton14->OnClick = Handler(this, &Ttalk2e::RadioButton14Click);
  RadioButton15->OnClick = Handler(this, &Ttalk2e::RadioButton15Click);
  RadioButton16->OnClick = Handler(this, &Ttalk2e::RadioButton16Click);
  RadioButton17->OnClick = Handler(this, &Ttalk2e::RadioButton17Click);
  RadioButton18->OnClick = Handler(this, &Ttalk2e::RadioButton18Click);
  RadioButton19->OnClick = Handler(this, &Ttalk2e::RadioButton19Click);
  RadioButton20->OnClick = Handler(this, &Ttalk2e::RadioButton20Click);
  Button33->OnClick = Handler(this, &Ttalk2e::Button33Click);
  Button65->OnClick = Handler(this, &Ttalk2e::Button65Click);
  Timer200->OnTimer = Handler(this, &Ttalk2e::Timer200Timer);
}

void Ttalk2e::CreatePresetPlaceholderControls() {
  const auto named = [this](const char* name) { return static_cast<forms::Control*>(FindComponent(name)); };
  for (const Placeholder& group : kPlaceholderGroups) Group(*this, group.name, named(group.page), group.caption);
  for (const Placeholder& label : kPlaceholderLabels) Place(Make<forms::Label>(label.name), named(label.page), label.caption);
  // What each group holds: ruby sending, the message window, the note taken in a PC take.
  for (forms::Control* held : {static_cast<forms::Control*>(CheckBox46), static_cast<forms::Control*>(Button73)})
    held->SetParent(named("GroupBox41"));
  for (forms::Control* held : {static_cast<forms::Control*>(Button15), static_cast<forms::Control*>(CheckBox106)})
    held->SetParent(named("GroupBox62"));
  for (forms::Control* held : {static_cast<forms::Control*>(CheckBox81), static_cast<forms::Control*>(Button16)})
    held->SetParent(named("GroupBox86"));
  // The remote networks the member search reaches through a VPN router.
  for (forms::Control* held : std::initializer_list<forms::Control*>{CheckBox71, CheckBox72, Edit98, Edit99, Edit100})
    held->SetParent(named("GroupBox33"));
  // The hints: below the member rows whose "なってよ！" names a partner, and
  // on the rows of their options; the rows label waits for the eight-person
  // monitor's field.
  named("Label61")->SetParent(GroupBox3);
  forms::OnOneRow(*this, "PanelMemberFixed", {CheckBox6, named("Label86")});
  forms::OnOneRow(*this, "PanelPaletteLead", {CheckBox31, named("Label68"), named("Label69")});
  forms::Box(*this, "CheckBox38", TabSheet13, u8"未確定も連動", true);
  forms::PlaceAfter(*named("CheckBox38"), *CheckBox30);
}
