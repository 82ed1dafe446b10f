// Form description of Ttalk2e, continued: page "選択" with the usage levels
// and the quick set-up, the button of the display-only edition, the set-up
// timer, and the groups and labels that the levels and the set-up show and
// hide, created with their captions for the features that fill them.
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
  forms::TabSheet* Ttalk2e::*page;
  const char8_t* caption;
};

// Groups without a member: the levels and the set-up reach them by name.
const Placeholder kPlaceholderGroups[] = {
    {"GroupBox9", &Ttalk2e::TabSheet5, u8"サブ入力ウィンド"},
    {"GroupBox17", &Ttalk2e::TabSheet5, u8"前ロール"},
    {"GroupBox21", &Ttalk2e::TabSheet5, u8"Ｆキーで発言者名を入力する"},
    {"GroupBox24", &Ttalk2e::TabSheet5, u8"８人モニター"},
    {"GroupBox30", &Ttalk2e::TabSheet5, u8"カラオケ風色変わり表示"},
    {"GroupBox41", &Ttalk2e::TabSheet5, u8"ルビ送信"},
    {"GroupBox62", &Ttalk2e::TabSheet5, nullptr},
    {"GroupBox67", &Ttalk2e::TabSheet5, u8"お知らせウィンド"},
    {"GroupBox69", &Ttalk2e::TabSheet5, u8"ショートカットキーでウィンドを移動"},
    {"GroupBox75", &Ttalk2e::TabSheet5, u8"手書き"},
    {"GroupBox78", &Ttalk2e::TabSheet5, u8"設定送信"},
    {"GroupBox86", &Ttalk2e::TabSheet5, u8"PCテイク用ノート"},
    {"GroupBox88", &Ttalk2e::TabSheet5, u8"練習リモコン"},
    {"GroupBox72", &Ttalk2e::TabSheet12, u8"2ndモニター用表示ウィンド"},
    {"GroupBox77", &Ttalk2e::TabSheet12, u8"デスクトップをカバー"},
    {"GroupBox22", &Ttalk2e::partner, u8"インターネットを探索"},
    {"GroupBox33", &Ttalk2e::partner, u8"遠隔地で入力。ＶＰＮルーター（ｲﾝﾀｰﾈｯﾄ）を使う"},
    {"GroupBox34", &Ttalk2e::partner, u8"入力班"},
    {"GroupBox90", &Ttalk2e::partner, nullptr},
    {"GroupBox6", &Ttalk2e::TabSheet2, u8"モニター部＆入力部　(サブ入力ウィンドも含む）"},
    {"GroupBox13", &Ttalk2e::TabSheet2, u8"入力人数は？"},
    {"GroupBox16", &Ttalk2e::TabSheet2, u8"改行の表示方法"},
    {"GroupBox48", &Ttalk2e::TabSheet2, u8"表示部の行数・桁数指定"},
    {"GroupBox65", &Ttalk2e::TabSheet2, u8"ルビ・文字色・行内画を表示する。"},
    {"GroupBox74", &Ttalk2e::TabSheet2, u8"表示方式"},
    {"GroupBox61", &Ttalk2e::TabSheet3, u8"マウスカーソルの非表示"},
    {"GroupBox64", &Ttalk2e::TabSheet3, u8"背景のビットマップ"},
    {"GroupBox71", &Ttalk2e::TabSheet3, u8"縁取り表示"},
    {"GroupBox76", &Ttalk2e::TabSheet3, u8"PowerPointの前面に表示"},
    {"GroupBox81", &Ttalk2e::TabSheet3, u8"ルビ・色表示時の桁数指定"},
    {"GroupBox27", &Ttalk2e::TabSheet10, u8"表示をクリップボードへ"},
    {"GroupBox50", &Ttalk2e::TabSheet10, u8"受信を知らせる（チャット時）"},
    {"GroupBox59", &Ttalk2e::TabSheet10, u8"「`」＋半角英字で画を指定"},
    {"GroupBox70", &Ttalk2e::TabSheet10, u8"ページの背景色などの変更"},
    {"GroupBox73", &Ttalk2e::TabSheet10, u8"DDE通信"},
    {"GroupBox83", &Ttalk2e::TabSheet10, nullptr},
    {"GroupBox18", &Ttalk2e::TabSheet13, u8"「送」ボタン修正"},
    {"GroupBox25", &Ttalk2e::TabSheet13, u8"確認修正パレット"},
    {"GroupBox36", &Ttalk2e::TabSheet13, u8"F9キー(Ｕｎｄｏキー）修正"},
    {"GroupBox42", &Ttalk2e::TabSheet13, u8"Ｆ１１キー（Delキー/Clsキー）"},
    {"GroupBox49", &Ttalk2e::TabSheet13, u8"訂正送信"},
    {"GroupBox23", &Ttalk2e::TabSheet6, u8"入力途中クリア時メッセージ"},
    {"GroupBox53", &Ttalk2e::TabSheet6, u8"入力文の送り方"},
    {"GroupBox15", &Ttalk2e::TabSheet11, u8"時間で流す"},
    {"GroupBox20", &Ttalk2e::TabSheet11, u8"入力の記録"},
    {"GroupBox40", &Ttalk2e::TabSheet11, u8"１分間の表示文字数の表示と警告"},
    {"GroupBox43", &Ttalk2e::TabSheet11, u8"入力部の文字数で流す"},
    {"GroupBox51", &Ttalk2e::TabSheet11, u8"入力技能判定"},
    {"GroupBox12", &Ttalk2e::TabSheet7, u8"定期的な消去と分割保存"},
    {"GroupBox35", &Ttalk2e::TabSheet7, u8"暗号化"},
    {"GroupBox79", &Ttalk2e::TabSheet7, u8"ログ加工"},
};

const Placeholder kPlaceholderLabels[] = {
    {"Label118", &Ttalk2e::TabSheet5, u8"行数"},
    {"Label281", &Ttalk2e::TabSheet5, u8"●準備した前ロールをあまり修正しないで流す場合に適します。"},
    {"Label28", &Ttalk2e::partner, nullptr},
    {"Label29", &Ttalk2e::partner, nullptr},
    {"Label60", &Ttalk2e::partner, nullptr},
    {"Label61", &Ttalk2e::partner, u8"●パートナーを指名します。"},
    {"Label74", &Ttalk2e::partner, nullptr},
    {"Label86", &Ttalk2e::partner, u8"「メンバーを捜す」を無視。"},
    {"Label146", &Ttalk2e::partner, nullptr},
    {"Label166", &Ttalk2e::partner, nullptr},
    {"Label323", &Ttalk2e::partner, nullptr},
    {"Label68", &Ttalk2e::TabSheet13, u8"２人以上で同時に修正"},
    {"Label69", &Ttalk2e::TabSheet13, u8"１人だけ入れる"},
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
  CheckBox34 = forms::Box(*this, "CheckBox34", TabSheet7, u8"暗号化する。");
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
  for (const Placeholder& group : kPlaceholderGroups) Group(*this, group.name, this->*group.page, group.caption);
  for (const Placeholder& label : kPlaceholderLabels)
    Place(Make<forms::Label>(label.name), this->*label.page, label.caption);
  Place(Make<forms::Button>("Button17"), TabSheet7, u8"読込");  // "表示文の記録の保存と消去"
  forms::Box(*this, "CheckBox38", TabSheet13, u8"未確定も連動");
}
