// Form description of Ttalk2e: the main menu of window shortcuts, the show
// buttons and the options that keep windows in front or fixed in place.
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"

using forms::Box;
using forms::Group;
using forms::Handler;
using forms::Place;

namespace {

// Only makes and places the button; the caller stores it in its member, and BindLauncherControls
// gives it its click.
forms::Button* ShowButton(Ttalk2e& form, const char* name, forms::Control* parent, const char8_t* caption) {
  return Place(form.Make<forms::Button>(name), parent, caption);
}

// Finds a group made by an earlier Create call. The cast is not checked, so the name must be that
// of a GroupBox which already exists on this form.
forms::GroupBox* ExistingGroup(Ttalk2e& form, const char* name) {
  return static_cast<forms::GroupBox*>(form.FindComponent(name));
}

}  // namespace

// Makes the shortcut menu and the show buttons, and moves option boxes made earlier next to the
// buttons they belong with. It therefore has to run after the calls that made those boxes and
// groups, and it ends with the binding, once every control is there.
void Ttalk2e::CreateLauncherControls() {
  // item is a reference to the form's own pointer member, so the loop below fills the member
  // itself, even through a const Key.
  struct Key {
    forms::MenuItem*& item;
    const char* name;
    uint16_t key;
  };
  MainMenu1 = Make<forms::MainMenu>("MainMenu1");
  SetMenu(MainMenu1);
  // Each row ties a member to its component name and its Ctrl key; the nineteen keys are all
  // different. A new shortcut needs a row here, a place in one of the two Add loops and an OnClick
  // in BindLauncherControls.
  for (const Key& k : std::initializer_list<Key>{
           {hkey_main, "hkey_main", 'D'}, {hkeykakunin1, "hkeykakunin1", 'P'}, {hkeyZedra1, "hkeyZedra1", '0'},
           {hkeyinternet1, "hkeyinternet1", '1'}, {hkeyteisei1, "hkeyteisei1", '2'},
           {hkey_fkeymemo, "hkey_fkeymemo", 'F'}, {hkeyrenraku1, "hkeyrenraku1", 'R'},
           {hekytempm1, "hekytempm1", 'N'}, {hkey8nin1, "hkey8nin1", '8'}, {hkeyinput1, "hkeyinput1", 'I'},
           {hkeyterop1, "hkeyterop1", 'O'}, {hkeyslide1, "hkeyslide1", 'L'}, {hkeykaraoke1, "hkeykaraoke1", 'K'},
           {hkeyslidemae1, "hkeyslidemae1", 'S'}, {hkeygenkou1, "hkeygenkou1", 'M'},
           {hkeyteikei1, "hkeyteikei1", 'T'}, {hkeyteikeif1, "hkeyteikeif1", 'U'},
           {hkeyslidee1, "hkeyslidee1", 'E'}, {hkeyslidee2, "hkeyslidee2", 'B'}}) {
    k.item = Make<forms::MenuItem>(k.name);
    // Hidden, so the items are reached by their keys, such as Ctrl+D for hkey_main, and not from a
    // visible menu.
    k.item->SetVisible(false);
    k.item->SetShortCut(forms::MakeShortCut(k.key, forms::ssCtrl));
  }
  MainMenu1->Add(hkey_main);
  // These four hang below hkey_main; the other fourteen go straight onto the menu. Both loops need
  // the items made above.
  for (forms::MenuItem* sub : {hkeykakunin1, hkeyZedra1, hkeyinternet1, hkeyteisei1}) hkey_main->Add(sub);
  for (forms::MenuItem* top : {hkey_fkeymemo, hkeyrenraku1, hekytempm1, hkey8nin1, hkeyinput1, hkeyterop1, hkeyslide1,
                               hkeykaraoke1, hkeyslidemae1, hkeygenkou1, hkeyteikei1, hkeyteikeif1, hkeyslidee1,
                               hkeyslidee2})
    MainMenu1->Add(top);

  GroupBox69 = Group(*this, "GroupBox69", TabSheet6, u8"ショートカットキーでウィンドを移動");
  // The two boxes exist already: SetParent moves them into the new group, and the members still
  // point to the same controls.
  CheckBox78->SetParent(GroupBox69);
  CheckBox77->SetParent(GroupBox69);
  // The starting state, before Timer2Timer applies any settings.
  CheckBox77->SetChecked(true);

  // Page "補W1".
  GroupBox67 = Group(*this, "GroupBox67", TabSheet5, u8"お知らせウィンド");
  Button97 = ShowButton(*this, "Button97", GroupBox67, u8"テロップ表示");
  // Kept in a local, as the button, the box, the field, the label and the spin control all go into
  // this one group.
  forms::GroupBox* monitorGroup = ExistingGroup(*this, "GroupBox24");
  Button45 = ShowButton(*this, "Button45", monitorGroup, u8"モニター表示");
  CheckBox14->SetParent(monitorGroup);
  Edit20->SetParent(monitorGroup);
  LabelMonitorRows = Place(Make<forms::Label>("LabelMonitorRows"), monitorGroup, u8"行数");
  UpDown4 = Place(Make<forms::UpDown>("UpDown4"), monitorGroup);
  // The range of 1 to 9 and the position come before the tie to Edit20. Edit20Change is bound only
  // in BindLauncherControls, so that binding is not yet there to react to these steps.
  UpDown4->SetMin(1);
  UpDown4->SetMax(9);
  UpDown4->SetPosition(1);
  UpDown4->SetAssociate(Edit20);
  GroupBoxContact = Group(*this, "GroupBoxContact", TabSheet5, u8"連絡用ウィンド");
  Button86 = ShowButton(*this, "Button86", GroupBoxContact, u8"連絡窓表示");
  GroupBox17 = Group(*this, "GroupBox17", TabSheet5, u8"前ロール");
  Button37 = ShowButton(*this, "Button37", GroupBox17, u8"テンプレート前ロール");
  Button6 = ShowButton(*this, "Button6", GroupBox17, u8"ﾃﾝﾌﾟﾚｰﾄ前ﾛｰﾙﾓﾆﾀｰ");
  Button91 = ShowButton(*this, "Button91", GroupBox17, u8"原稿前ロール");
  // CheckBox10 comes from an earlier Create call and only changes its group here; its click is
  // bound below with those of the new buttons.
  CheckBox10->SetParent(GroupBox17);
  GroupBox9 = Group(*this, "GroupBox9", TabSheet5, u8"サブ入力ウィンド");
  Button10 = ShowButton(*this, "Button10", GroupBox9, u8"サブ入力Ｗ");
  forms::GroupBox* nameKeyGroup = ExistingGroup(*this, "GroupBox21");
  Button52 = ShowButton(*this, "Button52", nameKeyGroup, u8"Ｆキー・メモ表示");
  CheckBox113->SetParent(nameKeyGroup);
  GroupBox30 = Group(*this, "GroupBox30", TabSheet5, u8"カラオケ風色変わり表示");
  Button_9s_90 = ShowButton(*this, "Button_9s_90", GroupBox30, u8"カラオケ・リモコン");
  GroupBox78 = Group(*this, "GroupBox78", TabSheet5, u8"設定送信");
  Button_9s_11 = ShowButton(*this, "Button_9s_11", GroupBox78, u8"設定送信Ｗ");
  GroupBox75 = Group(*this, "GroupBox75", TabSheet5, u8"手書き");
  Button_9s_74 = ShowButton(*this, "Button_9s_74", GroupBox75, u8"手書き");
  // This button joins a group of an earlier page description, so no new group is made for it.
  Button48 = ShowButton(*this, "Button48", ExistingGroup(*this, "GroupBox88"), u8"練習リモコン");

  // Page "補W2".
  GroupBox22 = Group(*this, "GroupBox22", TabSheet12, u8"インターネットを探索");
  Button19 = ShowButton(*this, "Button19", GroupBox22, u8"インターネット");
  GroupBoxSlidePreroll = Group(*this, "GroupBoxSlidePreroll", TabSheet12, u8"スライド前ロール");
  Button28 = ShowButton(*this, "Button28", GroupBoxSlidePreroll, u8"スライド送信専用");
  // This button and the next two open the slide pre-roll, the fixed-form slides and the slide
  // editor.
  Button_9s_10 = ShowButton(*this, "Button_9s_10", GroupBoxSlidePreroll, u8"スライド前ロール");
  Button43 = ShowButton(*this, "Button43", GroupBoxSlidePreroll, u8"定型スライド前ロール");
  Button44 = ShowButton(*this, "Button44", GroupBoxSlidePreroll, u8"スライドエディタ");
  CheckBox29->SetParent(GroupBoxSlidePreroll);
  GroupBoxExternalTools = Group(*this, "GroupBoxExternalTools", TabSheet12, u8"ＤＬＬ");
  Button49 = ShowButton(*this, "Button49", GroupBoxExternalTools, u8"ＤＬＬ呼び出し");

  // Pages "表示1", "表示2", "表示3".
  GroupBox13 = Group(*this, "GroupBox13", TabSheet2, u8"入力人数は？");
  CheckBox16 = Box(*this, "CheckBox16", GroupBox13, u8"  お知らせ（テロップ)を受信しない。", true);
  // GroupBox77 is reached through its member, so it must have been filled before this call.
  Button8 = ShowButton(*this, "Button8", GroupBox77, u8"カバー色");

  // Page "訂正".
  Button5 = ShowButton(*this, "Button5", ExistingGroup(*this, "GroupBox18"), u8"ワ停止モニター表示");
  // Takes whatever group CheckBox31 sits in, so Button35 follows the box if its group changes;
  // CheckBox31 must have been placed by now.
  forms::Control* paletteGroup = CheckBox31->Parent();
  Button35 = ShowButton(*this, "Button35", paletteGroup, u8"ﾓﾆﾀｰ");

  // Pages "保存" and "選択".
  GroupBox79 = Group(*this, "GroupBox79", TabSheet7, u8"ログ加工");
  Button46 = ShowButton(*this, "Button46", GroupBox79, u8"ログビュアー");
  CheckBox111 = Box(*this, "CheckBox111", TabSheet4, u8"ウィンド固定");
  // Not shown to the user, yet it stays a working control: its state can be read and set, and its
  // click is bound below.
  CheckBox111->SetVisible(false);

  // Kept last, since the binding goes through the pointers filled above without checking them.
  BindLauncherControls();
}

// Ties the controls to the methods of the form. Besides those made in CreateLauncherControls it
// reaches controls of earlier Create calls, so all of these must exist. Each line assigns the
// event rather than adding to it: a handler set earlier for the same event of that control gives
// way to this one.
void Ttalk2e::BindLauncherControls() {
  // The items are invisible, so these handlers are what the Ctrl keys lead to.
  hkey_main->OnClick = Handler(this, &Ttalk2e::hkey_mainClick);
  hkeykakunin1->OnClick = Handler(this, &Ttalk2e::hkeykakunin1Click);
  hkeyZedra1->OnClick = Handler(this, &Ttalk2e::hkeyZedra1Click);
  hkeyinternet1->OnClick = Handler(this, &Ttalk2e::hkeyinternet1Click);
  hkeyteisei1->OnClick = Handler(this, &Ttalk2e::hkeyteisei1Click);
  hkey_fkeymemo->OnClick = Handler(this, &Ttalk2e::hkey_fkeymemoClick);
  hkeyrenraku1->OnClick = Handler(this, &Ttalk2e::hkeyrenraku1Click);
  hekytempm1->OnClick = Handler(this, &Ttalk2e::hekytempm1Click);
  hkey8nin1->OnClick = Handler(this, &Ttalk2e::hkey8nin1Click);
  hkeyinput1->OnClick = Handler(this, &Ttalk2e::hkeyinput1Click);
  hkeyterop1->OnClick = Handler(this, &Ttalk2e::hkeyterop1Click);
  hkeyslide1->OnClick = Handler(this, &Ttalk2e::hkeyslide1Click);
  hkeykaraoke1->OnClick = Handler(this, &Ttalk2e::hkeykaraoke1Click);
  hkeyslidemae1->OnClick = Handler(this, &Ttalk2e::hkeyslidemae1Click);
  hkeygenkou1->OnClick = Handler(this, &Ttalk2e::hkeygenkou1Click);
  hkeyteikei1->OnClick = Handler(this, &Ttalk2e::hkeyteikei1Click);
  hkeyteikeif1->OnClick = Handler(this, &Ttalk2e::hkeyteikeif1Click);
  hkeyslidee1->OnClick = Handler(this, &Ttalk2e::hkeyslidee1Click);
  hkeyslidee2->OnClick = Handler(this, &Ttalk2e::hkeyslidee2Click);

  // One handler for each show button, in about the order in which they were made.
  Button97->OnClick = Handler(this, &Ttalk2e::Button97Click);
  Button45->OnClick = Handler(this, &Ttalk2e::Button45Click);
  Button86->OnClick = Handler(this, &Ttalk2e::Button86Click);
  Button37->OnClick = Handler(this, &Ttalk2e::Button37Click);
  Button6->OnClick = Handler(this, &Ttalk2e::Button6Click);
  Button91->OnClick = Handler(this, &Ttalk2e::Button91Click);
  Button10->OnClick = Handler(this, &Ttalk2e::Button10Click);
  Button52->OnClick = Handler(this, &Ttalk2e::Button52Click);
  Button_9s_90->OnClick = Handler(this, &Ttalk2e::Button_9s_90Click);
  Button_9s_11->OnClick = Handler(this, &Ttalk2e::Button_9s_11Click);
  Button_9s_74->OnClick = Handler(this, &Ttalk2e::Button_9s_74Click);
  Button19->OnClick = Handler(this, &Ttalk2e::Button19Click);
  Button28->OnClick = Handler(this, &Ttalk2e::Button28Click);
  Button_9s_10->OnClick = Handler(this, &Ttalk2e::Button_9s_10Click);
  Button43->OnClick = Handler(this, &Ttalk2e::Button43Click);
  Button44->OnClick = Handler(this, &Ttalk2e::Button44Click);
  Button49->OnClick = Handler(this, &Ttalk2e::Button49Click);
  Button8->OnClick = Handler(this, &Ttalk2e::Button8Click);
  Button5->OnClick = Handler(this, &Ttalk2e::Button5Click);
  Button35->OnClick = Handler(this, &Ttalk2e::Button35Click);
  // Button23 is not made in CreateLauncherControls; an earlier Create call must have filled it.
  Button23->OnClick = Handler(this, &Ttalk2e::Button23Click);
  Button46->OnClick = Handler(this, &Ttalk2e::Button46Click);
  Button48->OnClick = Handler(this, &Ttalk2e::Button48Click);
  CheckBox10->OnClick = Handler(this, &Ttalk2e::CheckBox10Click);
  CheckBox14->OnClick = Handler(this, &Ttalk2e::CheckBox14Click);
  CheckBox29->OnClick = Handler(this, &Ttalk2e::CheckBox29Click);
  CheckBox113->OnClick = Handler(this, &Ttalk2e::CheckBox113Click);
  CheckBox16->OnClick = Handler(this, &Ttalk2e::CheckBox16Click);
  // CheckBox30 and CheckBox31 are neither made nor moved here, unlike the boxes above; only their
  // clicks are set.
  CheckBox30->OnClick = Handler(this, &Ttalk2e::CheckBox30Click);
  CheckBox31->OnClick = Handler(this, &Ttalk2e::CheckBox31Click);
  CheckBox111->OnClick = Handler(this, &Ttalk2e::CheckBox111Click);

  // The key is handed on by reference, so a change that Edit18KeyPress makes to it reaches the
  // caller of the event. A plain Handler serves the events that pass just the sender.
  Edit18->OnKeyPress = [this](forms::Component* sender, char& key) { Edit18KeyPress(sender, key); };
  Edit19->OnKeyPress = [this](forms::Component* sender, char& key) { Edit19KeyPress(sender, key); };
  // The spin control and the field tied to it each have their own handler, so the row count can be
  // followed from either.
  UpDown4->OnClick = Handler(this, &Ttalk2e::UpDown4Click);
  Edit20->OnChange = Handler(this, &Ttalk2e::Edit20Change);
  PageControl1->OnChange = Handler(this, &Ttalk2e::PageControl1Change);
  // Passes on the button, the shift state and the position, which the method needs besides the
  // sender.
  RichEdit27->OnMouseDown = [this](forms::Component* sender, forms::MouseButton button, forms::ShiftState shift,
                                   int x, int y) { RichEdit27MouseDown(sender, button, shift, x, y); };
  RichEdit1->OnClick = Handler(this, &Ttalk2e::RichEdit1Click);
  // This is the form's own event, not a control's; OnCreate and OnClose are set later in the
  // constructor.
  OnActivate = Handler(this, &Ttalk2e::FormActivate);
}
