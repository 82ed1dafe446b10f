// Form description of Ttalk2e, continued: display geometry, surfaces, fonts, colours and inline pictures.
#include "main_window/talk2e.h"

#include <initializer_list>
#include <utility>

#include "main_window/talk2e_designer.h"

using forms::Box;
using forms::Handler;
using forms::Place;
using forms::Group;
using forms::Field;

namespace {

// Creates the label through the form's own Make and lets Place set parent and caption in one step.
// The pointer is returned for labels that are changed later and kept in a member; callers with
// purely static text ignore it.
forms::Label* PutLabel(Ttalk2e& form, const char* name, forms::Control* parent, const char8_t* text) {
  return Place(form.Make<forms::Label>(name), parent, text);
}

// A setting field with its design text, followed by its captions.
forms::Edit* LabelledField(Ttalk2e& form, const char* name, forms::Control* parent, const char8_t* text,
                           std::initializer_list<std::pair<const char*, const char8_t*>> captions) {
  // The field is placed first and the captions follow in list order, whatever their position in
  // the sentence: for Edit43 the field "5" is added before both 未表示行数が and 行になったら. Only the field
  // is returned, so a label that must change at run time needs a PutLabel call of its own.
  forms::Edit* field = Field(form, name, parent, text);
  for (const auto& [label, caption] : captions) PutLabel(form, label, parent, caption);
  return field;
}

// The picture is hidden as soon as it is placed, so it can hold a bitmap without appearing on the
// page. CreateDisplayEffectControls later moves and shows two of the four made this way, Image5
// and Image6; Image3 and Image4 stay hidden there.
forms::Image* HiddenPicture(Ttalk2e& form, const char* name, forms::Control* parent) {
  forms::Image* image = Place(form.Make<forms::Image>(name), parent);
  image->SetVisible(false);
  return image;
}

}  // namespace

// First of the two display passes. It needs the tab sheets, Panel1, Panel6, RichEdit1, RichEdit2,
// Timer1, Image1 and Image2 to exist already. CreateDisplayEffectControls has to run after it,
// because that method moves controls made here and asks others for their parent. Controls are
// built page by page, and most handlers are attached in one block at the end.
void Ttalk2e::CreateDisplayControls() {
  // The display font and background: "ＭＳ Ｐゴシック", 48 pixels, black on white.
  gfx::Font displayFont;
  // Size is in points: at 96 dots per inch, 36 points are 36 * 96 / 72 = 48 pixels. The same font
  // object is given to FontDialog1 further down, so a change here reaches both the display and the
  // dialog.
  displayFont.Size = 36;
  RichEdit2->SetFont(displayFont);
  RichEdit2->SetColor(gfx::kWhite);

  // Page "表示1": fonts and colours, line geometry, markup and ruby.
  Label34 = PutLabel(*this, "Label34", TabSheet2, u8"●表示部のフォントや色などを指定します。");
  Label34->SetFontColor(gfx::RGB(0, 128, 0));
  forms::GroupBox* displayGroup = Group(*this, "GroupBoxDisplayFont", TabSheet2, u8"表示部");
  Button1 = Place(Make<forms::Button>("Button1"), displayGroup, u8"フォント");
  Button2 = Place(Make<forms::Button>("Button2"), displayGroup, u8"背景色");
  Label_9s_281 = PutLabel(*this, "Label_9s_281", displayGroup, u8"ｶﾗｵｹ時は白固定");
  // The note starts hidden, since it applies to one mode only; the pointer is kept in a member so
  // that the note can be shown when that mode is on.
  Label_9s_281->SetVisible(false);
  Button_9s_49 = Place(Make<forms::Button>("Button_9s_49"), displayGroup, u8"ﾌｫﾝﾄ色");
  forms::GroupBox* inputGroup =
      Group(*this, "GroupBox6", TabSheet2, u8"モニター部＆入力部　(サブ入力ウィンドも含む）");
  Button3 = Place(Make<forms::Button>("Button3"), inputGroup, u8"フォント");
  Button4 = Place(Make<forms::Button>("Button4"), inputGroup, u8"背景色");
  Button42 = Place(Make<forms::Button>("Button42"), inputGroup, u8"ﾌｫﾝﾄ色");
  forms::GroupBox* linesGroup = Group(*this, "GroupBoxManualLines", TabSheet2, u8"行数マニュアル調整");
  // The line count and the line pitch describe the same height: 6 lines of 60 dots fill 360 dots.
  // Button9 below is captioned to derive the pitch from the count, so both fields start with
  // values that belong together.
  Edit8 = LabelledField(*this, "Edit8", linesGroup, u8"6", {{"LabelVisibleLines", u8"表示行数"}});
  Edit8->SetHint(sj(u8"スムーズ画面の表示行数です。"));
  Edit12 = LabelledField(*this, "Edit12", linesGroup, u8"60",
                         {{"LabelLinePitch", u8"行間"}, {"LabelLinePitchUnit", u8"ドット"}});
  Edit12->SetHint(sj(u8"スムーズ画面の行間です。"));
  Button9 = Place(Make<forms::Button>("Button9"), linesGroup, u8"行数から行間を計算");
  Button9->SetHint(sj(u8"上の行数から下の行間を計算します。"));
  CheckBox67 = Box(*this, "CheckBox67", TabSheet2, u8"行数・行間を自動調整", true);
  PutLabel(*this, "Label276", TabSheet2, u8"モニター部の行数");
  Edit6 = Field(*this, "Edit6", TabSheet2, u8"1");
  // Spin takes the field it drives, so Edit6 must be created first. The starting text "1" has to
  // lie within the range given here, 0 to 100; the same goes for each field and Spin pair below.
  UpDown1 = Spin(*this, "UpDown1", TabSheet2, Edit6, 0, 100);
  PutLabel(*this, "Label277", TabSheet2, u8"入力部の行数");
  Edit96 = Field(*this, "Edit96", TabSheet2, u8"1");
  UpDown2 = Spin(*this, "UpDown2", TabSheet2, Edit96, 0, 100);
  forms::GroupBox* markupGroup = Group(*this, "GroupBox65", TabSheet2, u8"ルビ・文字色・行内画を表示する。");
  CheckBox_9s_32 = Box(*this, "CheckBox_9s_32", markupGroup, u8"文字色・行内画を表示する。");
  CheckBox_9s_34 = Box(*this, "CheckBox_9s_34", markupGroup, u8"ルビを表示する。");
  // The size and offset groups are children of markupGroup, not of the page, so they move, hide
  // and disable together with the two markup boxes above.
  forms::GroupBox* rubySizeGroup = Group(*this, "GroupBoxRubySize", markupGroup, u8"ルビ大きさ");
  Edit_9s_18 = Field(*this, "Edit_9s_18", rubySizeGroup, u8"18");
  // The range starts at 1 and not at 0, so the arrows cannot bring the ruby down to a size of
  // nothing.
  UpDown13 = Spin(*this, "UpDown13", rubySizeGroup, Edit_9s_18, 1, 100);
  forms::GroupBox* rubyOffsetGroup = Group(*this, "GroupBoxRubyOffset", markupGroup, u8"ルビ位置(ｵﾌｾｯﾄ)");
  PutLabel(*this, "LabelRubyOffsetX", rubyOffsetGroup, u8"横");
  Edit_9s_31 = Field(*this, "Edit_9s_31", rubyOffsetGroup, u8"5");
  // Offsets are signed, unlike the other spins on this page: the range -999 to 999 lets the ruby
  // be shifted to either side of its normal place, and the vertical one below works alike.
  UpDown11 = Spin(*this, "UpDown11", rubyOffsetGroup, Edit_9s_31, -999, 999);
  PutLabel(*this, "LabelRubyOffsetY", rubyOffsetGroup, u8"縦");
  Edit_9s_22 = Field(*this, "Edit_9s_22", rubyOffsetGroup, u8"20");
  UpDown12 = Spin(*this, "UpDown12", rubyOffsetGroup, Edit_9s_22, -999, 999);
  CheckBox_9s_13 = Box(*this, "CheckBox_9s_13", TabSheet2, u8"縦書き表示・横スクロール");
  CheckBox_9s_29 = Box(*this, "CheckBox_9s_29", TabSheet2, u8"ラップアラウンド");
  forms::GroupBox* outlineGroup = Group(*this, "GroupBox71", TabSheet2, u8"縁取り表示");
  CheckBox_9s_9 = Box(*this, "CheckBox_9s_9", outlineGroup, u8"縁取りする");
  Edit_9s_21 = Field(*this, "Edit_9s_21", outlineGroup, u8"2");
  UpDown7 = Spin(*this, "UpDown7", outlineGroup, Edit_9s_21, 0, 100);

  // Page "表示2": scroll speed, acceleration and scroll modes.
  CheckBox5 = Box(*this, "CheckBox5", TabSheet3, u8"スクロール速度自動加速");
  CheckBox124 = Box(*this, "CheckBox124", TabSheet3, u8"行桁固定で拡大表示(枠なし画面)");
  forms::GroupBox* speedGroup = Group(*this, "GroupBoxScrollSpeed", TabSheet3, u8"表示部スクロール速度");
  // Taken by the captions, the display moves 2 dots every 30 milliseconds. A line at the 60 dot
  // pitch of Edit12 then takes 60 / 2 = 30 ticks, or 900 milliseconds. Keep the three starting
  // values in step when changing one of them.
  Edit9 = LabelledField(*this, "Edit9", speedGroup, u8"2",
                        {{"LabelScrollStep", u8"ｽｸﾛｰﾙ・移動量"}, {"LabelScrollStepUnit", u8"ドット"}});
  Edit9->SetHint(sj(u8"スムーズ画面のスクロール速度です。"));
  Edit11 = LabelledField(*this, "Edit11", TabSheet3, u8"30",
                         {{"LabelTickInterval", u8"ｽｸﾛｰﾙ・間隔"}, {"LabelTickIntervalUnit", u8"ミリ秒"}});
  // Edit43 and Edit44 form one sentence: when 5 lines are waiting, speed up by a factor of 2. With
  // the starting values a line that took 900 milliseconds would pass in 450.
  Edit43 = LabelledField(*this, "Edit43", TabSheet3, u8"5",
                         {{"LabelBacklogBefore", u8"未表示行数が"}, {"LabelBacklogAfter", u8"行になったら"}});
  Edit44 = LabelledField(*this, "Edit44", TabSheet3, u8"2", {{"LabelAccelFactor", u8"倍に加速する。"}});
  CheckBox87 = Box(*this, "CheckBox87", TabSheet3, u8"グリッチ");
  Button83 = Place(Make<forms::Button>("Button83"), TabSheet3, u8"１行づつ送る");
  CheckBox_9s_44 = Box(*this, "CheckBox_9s_44", TabSheet3, u8"ウィンドリサイズ時に行数を自動調整する。", true);

  // Page "説明": the highest phase of a line.
  Edit10 = LabelledField(*this, "Edit10", TabSheet9, u8"30", {{"LabelTicksPerLine", u8"loop停止までの回数"}});

  // The take-note bar over the display: the view position, the manual
  // scroll and the bookmarks; shown at the top right while notes are taken.
  Panel5 = Place(Make<forms::Panel>("Panel5"), Panel6);
  Panel5->SetVisible(false);
  Label56 = PutLabel(*this, "Label56", Panel5, u8"表示行");
  Edit26 = Field(*this, "Edit26", Panel5, u8"20");
  Edit26->SetReadOnly(true);
  // Built by hand and not with Spin, because it needs a step of -1. Its position repeats the "20"
  // of Edit26, so the arrows and the read-only field agree from the start. The maximum is the
  // largest signed 16-bit value, set before the position so that the position falls inside the
  // final range.
  UpDown9 = Place(Make<forms::UpDown>("UpDown9"), Panel5);
  UpDown9->SetMax(32767);
  UpDown9->SetPosition(20);
  // From the starting 20, one click on the upper arrow gives 19 and one on the lower arrow gives
  // 21.
  UpDown9->SetIncrement(-1);  // the arrow up goes back to older lines
  UpDown9->SetAssociate(Edit26);
  Label224 = PutLabel(*this, "Label224", Panel5, u8"手動スクロール");
  CheckBox82 = Box(*this, "CheckBox82", Panel5, u8"停止(手動ｽｸﾛｰﾙ)");
  Edit27 = LabelledField(*this, "Edit27", Panel5, u8"", {{"LabelBookmark1", u8"栞1"}});
  Edit28 = LabelledField(*this, "Edit28", Panel5, u8"", {{"LabelBookmark2", u8"栞2"}});
  Edit29 = LabelledField(*this, "Edit29", Panel5, u8"", {{"LabelBookmark3", u8"栞3"}});
  Label225 = PutLabel(*this, "Label225", Panel5, u8"ＥＳＣ：解除 Ｆ１：ノートへ引用 Ｆ２：色 ");
  // Page "表示3": the note itself.
  Button16 = Place(Make<forms::Button>("Button16"), TabSheet10, u8"ノート表示");

  // Page "表示4": user colours, inline pictures, background, page colours.
  forms::GroupBox* coloursGroup = Group(*this, "GroupBoxUserColours", TabSheet8, u8"色指定");
  // The control names follow no regular series, so they are listed in tables and matched by index.
  // All three tables must keep the same order: k = 2 joins Button_9s_33, the caption `３ and
  // Label_9s_c3.
  const char* colourButtons[8] = {"Button_9s_23", "Button_9s_28", "Button_9s_33", "Button_9s_34",
                                  "Button_9s_35", "Button_9s_43", "Button_9s_46", "Button_9s_48"};
  const char8_t* colourCaptions[8] = {u8"`１", u8"`２", u8"`３", u8"`４", u8"`５", u8"`６", u8"`７", u8"`８"};
  const char* colourLabels[8] = {"Label_9s_c1", "Label_9s_c2", "Label_9s_c3", "Label_9s_c4",
                                 "Label_9s_c5", "Label_9s_c6", "Label_9s_c7", "Label_9s_c8"};
  for (int k = 0; k < 8; ++k) {
    UserColourButton[k] = Place(Make<forms::Button>(colourButtons[k]), coloursGroup, colourCaptions[k]);
    // One handler serves all eight buttons, so it has to find out which was clicked;
    // UserColourButton keeps the pointers in index order, which allows a lookup. The index is also
    // that of the value label in Label_9s_c.
    UserColourButton[k]->OnClick = Handler(this, &Ttalk2e::UserColourButtonClick);
    Label_9s_c[k] = PutLabel(*this, colourLabels[k], coloursGroup, u8"0");
  }
  PutLabel(*this, "LabelAllColours", coloursGroup, u8"全てを「`0」色に設定→");
  Button_9s_65 = Place(Make<forms::Button>("Button_9s_65"), coloursGroup, u8"全");
  forms::GroupBox* picturesGroup = Group(*this, "GroupBox59", TabSheet8, u8"「`」＋半角英字で画を指定");
  // Four parallel tables, again joined by index alone. For k = 2 the row consists of Button_9s_40,
  // the caption `ｃ, Label_9s_ic and Image10; the image number is k + 8. A swapped entry in one
  // table would show a picture beside the wrong letter.
  const char* pictureButtons[8] = {"Button_9s_37", "Button_9s_38", "Button_9s_40", "Button_9s_42",
                                   "Button_9s_51", "Button_9s_54", "Button_9s_63", "Button_9s_64"};
  const char8_t* pictureCaptions[8] = {u8"`ａ", u8"`ｂ", u8"`ｃ", u8"`ｄ", u8"`ｅ", u8"`ｆ", u8"`ｇ", u8"`ｈ"};
  const char* pictureLabels[8] = {"Label_9s_ia", "Label_9s_ib", "Label_9s_ic", "Label_9s_id",
                                  "Label_9s_ie", "Label_9s_if", "Label_9s_ig", "Label_9s_ih"};
  const char* pictureImages[8] = {"Image8", "Image9", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15"};
  for (int k = 0; k < 8; ++k) {
    // Each picture's button, name and picture on a row of their own, which
    // the group's rows keep whole.
    forms::Panel* slot = Place(Make<forms::Panel>("PanelPicture" + std::to_string(k + 1)), picturesGroup);
    // The button, label and image take the slot as parent, not picturesGroup. Placing one of them
    // straight in the group would let it be separated from its row.
    InlinePictureButton[k] = Place(Make<forms::Button>(pictureButtons[k]), slot, pictureCaptions[k]);
    InlinePictureButton[k]->OnClick = Handler(this, &Ttalk2e::InlinePictureButtonClick);
    Label_9s_i[k] = PutLabel(*this, pictureLabels[k], slot, u8"読込無し");
    // The name is read back from the label and not written a second time, so the stored name and
    // the visible text start out identical, both saying that nothing is loaded.
    InlinePictureNames[k] = Label_9s_i[k]->Caption();
    InlinePicture[k] = Place(Make<forms::Image>(pictureImages[k]), slot);
    InlinePicture[k]->SetStretch(true);
  }
  Button_9s_50 = Place(Make<forms::Button>("Button_9s_50"), picturesGroup, u8"消去");
  // The width counts full-width spaces. With the starting 2, a text would hold `ａ followed by two
  // full-width spaces, as the note below explains, since later characters are drawn without regard
  // to the picture.
  Edit_9s_19 = LabelledField(*this, "Edit_9s_19", picturesGroup, u8"2",
                             {{"LabelPictureWidth", u8"画の幅"}, {"LabelPictureWidthUnit", u8"(全角空白文字の幅の倍数)"}});
  UpDown10 = Spin(*this, "UpDown10", picturesGroup, Edit_9s_19, 1, 100);
  PutLabel(*this, "LabelPictureNote", picturesGroup,
           u8"後続文字は、画の幅を無視して表示します。\n文字が重ならないように半角英字の後に「画の幅」の数の全角空白を入れます。");
  // This box and the pictures Image5 and Image6 start on TabSheet8 but do not stay there:
  // CreateDisplayEffectControls moves them to the background group on TabSheet3.
  CheckBox_9s_15 = Box(*this, "CheckBox_9s_15", TabSheet8, u8"背景表示(JPG可）");
  Image3 = HiddenPicture(*this, "Image3", TabSheet8);
  Image4 = HiddenPicture(*this, "Image4", TabSheet8);
  // The size equals the one DrawBuiltInArrow sets. Until CreateDisplayEffectControls draws the
  // arrow, the bitmap has its dimensions but no picture of its own.
  Image4->Picture().SetSize(73, 53);
  Image5 = HiddenPicture(*this, "Image5", TabSheet8);
  Image6 = HiddenPicture(*this, "Image6", TabSheet8);
  forms::GroupBox* pageColourGroup = Group(*this, "GroupBox70", TabSheet8, u8"ページの背景色などの変更");
  Button_9s_69 = Place(Make<forms::Button>("Button_9s_69"), pageColourGroup, u8"背景色");
  Button_9s_70 = Place(Make<forms::Button>("Button_9s_70"), pageColourGroup, u8"説明文色");

  // Page "補W1": mouse cursor, window size, ruby sending.
  forms::GroupBox* cursorGroup = Group(*this, "GroupBox61", TabSheet5, u8"マウスカーソルの非表示");
  CheckBox68 = Box(*this, "CheckBox68", cursorGroup, u8"クリックすると消える");
  PutLabel(*this, "LabelCursorOrder", cursorGroup, u8"●「指」「非表示」「通常」の順に変化します");
  PutLabel(*this, "LabelCursorShow", cursorGroup, u8"Shift＋右クリックでカーソル表示する。");
  CheckBox46 = Box(*this, "CheckBox46", TabSheet5, u8"ルビを送受信する。");
  forms::GroupBox* sizeGroup = Group(*this, "GroupBoxWindowSize", TabSheet5, u8"ウィンドの大きさ");
  PutLabel(*this, "LabelWindowWidth", sizeGroup, u8"幅");
  Edit18 = Field(*this, "Edit18", sizeGroup, u8"640");
  PutLabel(*this, "LabelWindowHeight", sizeGroup, u8"高さ");
  Edit19 = Field(*this, "Edit19", sizeGroup, u8"480");

  // Page "補W2": the second-monitor window.
  forms::GroupBox* secondGroup = Group(*this, "GroupBox72", TabSheet12, u8"2ndモニター用表示ウィンド");
  CheckBox_9s_38 = Box(*this, "CheckBox_9s_38", secondGroup, u8"2ndモニターＷに表示する");
  PutLabel(*this, "LabelSecondWidth", secondGroup, u8"幅");
  // The four fields start as a 640 by 480 window at 100, 100. They get no OnChange handler;
  // CreateDisplayEffectControls gives them key handlers instead.
  Edit_9s_45 = Field(*this, "Edit_9s_45", secondGroup, u8"640");
  PutLabel(*this, "LabelSecondHeight", secondGroup, u8"高さ");
  Edit_9s_46 = Field(*this, "Edit_9s_46", secondGroup, u8"480");
  PutLabel(*this, "LabelSecondLeft", secondGroup, u8"横");
  PutLabel(*this, "LabelSecondLeftPlace", secondGroup, u8"位置");
  Edit_9s_47 = Field(*this, "Edit_9s_47", secondGroup, u8"100");
  PutLabel(*this, "LabelSecondTop", secondGroup, u8"縦");
  PutLabel(*this, "LabelSecondTopPlace", secondGroup, u8"位置");
  Edit_9s_48 = Field(*this, "Edit_9s_48", secondGroup, u8"100");
  CheckBox_9s_17 = Box(*this, "CheckBox_9s_17", TabSheet3, u8"左クリック移動");

  // The input panel's two slide markers (their widths mark columns) in the
  // strip above the input box, and the monitor strip under the display.
  Panel22 = Place(Make<forms::Panel>("Panel22"), Panel1);
  // The widths of both markers are set while their OnResize is still empty. If the handlers were
  // attached earlier, Panel22Resize could run before the rest of the form exists.
  Panel22->SetWidth(50);
  Panel23 = Place(Make<forms::Panel>("Panel23"), Panel1);
  Panel23->SetWidth(20);
  RichEdit11 = Place(Make<forms::RichEdit>("RichEdit11"), Panel6);
  RichEdit11->SetVisible(false);

  FontDialog1 = Make<forms::FontDialog>("FontDialog1");
  // The dialog starts from the font just given to RichEdit2, so it opens on what the display
  // really uses.
  FontDialog1->Font = displayFont;
  FontDialog2 = Make<forms::FontDialog>("FontDialog2");
  // Read from the input box and not from a constant, so RichEdit1 must have its font by now. The
  // value is taken once; a later change of the box's font has to be passed on to the dialog
  // separately.
  FontDialog2->Font = RichEdit1->Font();
  ColorDialog1 = Make<forms::ColorDialog>("ColorDialog1");
  // Matches the white background given to RichEdit2 above. ColorDialog2 also starts on white,
  // while the five dialogs after it keep their default colour.
  ColorDialog1->SelColor = gfx::kWhite;
  ColorDialog2 = Make<forms::ColorDialog>("ColorDialog2");
  ColorDialog2->SelColor = gfx::kWhite;
  ColorDialog3 = Make<forms::ColorDialog>("ColorDialog3");
  ColorDialog4 = Make<forms::ColorDialog>("ColorDialog4");
  ColorDialog7 = Make<forms::ColorDialog>("ColorDialog7");
  ColorDialog8 = Make<forms::ColorDialog>("ColorDialog8");
  ColorDialog9 = Make<forms::ColorDialog>("ColorDialog9");

  // From here on events reach the form. The block stands after all creation and all starting
  // texts, so filling in the fields above does not run their change handlers against controls that
  // are still missing. Keep new controls and their starting values above it.
  OnResize = Handler(this, &Ttalk2e::FormResize);
  Timer1->OnTimer = Handler(this, &Ttalk2e::Timer1Timer);
  Image1->OnClick = Handler(this, &Ttalk2e::Image1Click);
  Image2->OnClick = Handler(this, &Ttalk2e::Image2Click);
  Edit8->OnChange = Handler(this, &Ttalk2e::Edit8Change);
  Edit9->OnChange = Handler(this, &Ttalk2e::Edit9Change);
  Edit11->OnChange = Handler(this, &Ttalk2e::Edit11Change);
  Edit12->OnChange = Handler(this, &Ttalk2e::Edit12Change);
  Edit43->OnChange = Handler(this, &Ttalk2e::Edit43Change);
  Edit44->OnChange = Handler(this, &Ttalk2e::Edit44Change);
  Edit6->OnChange = Handler(this, &Ttalk2e::Edit6Change);
  Edit96->OnChange = Handler(this, &Ttalk2e::Edit96Change);
  UpDown1->OnClick = Handler(this, &Ttalk2e::UpDown1Click);
  UpDown2->OnClick = Handler(this, &Ttalk2e::UpDown2Click);
  Panel22->OnResize = Handler(this, &Ttalk2e::Panel22Resize);
  Panel23->OnResize = Handler(this, &Ttalk2e::Panel23Resize);
  Button9->OnClick = Handler(this, &Ttalk2e::Button9Click);
  Button83->OnClick = Handler(this, &Ttalk2e::Button83Click);
  CheckBox87->OnClick = Handler(this, &Ttalk2e::CheckBox87Click);
  CheckBox67->OnClick = Handler(this, &Ttalk2e::CheckBox67Click);
  CheckBox68->OnClick = Handler(this, &Ttalk2e::CheckBox68Click);
  Button1->OnClick = Handler(this, &Ttalk2e::Button1Click);
  Button2->OnClick = Handler(this, &Ttalk2e::Button2Click);
  Button_9s_49->OnClick = Handler(this, &Ttalk2e::Button_9s_49Click);
  Button3->OnClick = Handler(this, &Ttalk2e::Button3Click);
  Button4->OnClick = Handler(this, &Ttalk2e::Button4Click);
  Button42->OnClick = Handler(this, &Ttalk2e::Button42Click);
  Button_9s_65->OnClick = Handler(this, &Ttalk2e::Button_9s_65Click);
  Button_9s_50->OnClick = Handler(this, &Ttalk2e::Button_9s_50Click);
  Button_9s_69->OnClick = Handler(this, &Ttalk2e::Button_9s_69Click);
  Button_9s_70->OnClick = Handler(this, &Ttalk2e::Button_9s_70Click);
  CheckBox_9s_32->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_32Click);
  CheckBox_9s_34->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_34Click);
  Edit_9s_18->OnChange = Handler(this, &Ttalk2e::Edit_9s_18Change);
  Edit_9s_19->OnChange = Handler(this, &Ttalk2e::Edit_9s_19Change);
  Edit_9s_22->OnChange = Handler(this, &Ttalk2e::Edit_9s_22Change);
  Edit_9s_31->OnChange = Handler(this, &Ttalk2e::Edit_9s_31Change);
  // Each of these spins has a handler beside the OnChange of its field, so clicks and typing
  // arrive by separate ways. The numbers do not run in parallel: UpDown10 belongs to Edit_9s_19,
  // UpDown11 to Edit_9s_31, UpDown12 to Edit_9s_22 and UpDown13 to Edit_9s_18.
  UpDown10->OnClick = Handler(this, &Ttalk2e::UpDown10Click);
  UpDown11->OnClick = Handler(this, &Ttalk2e::UpDown11Click);
  UpDown12->OnClick = Handler(this, &Ttalk2e::UpDown12Click);
  UpDown13->OnClick = Handler(this, &Ttalk2e::UpDown13Click);

  // === Screen modes (screen_modes.cpp) ===
  CheckBox124->OnClick = Handler(this, &Ttalk2e::CheckBox124Click);
  Edit18->OnChange = Handler(this, &Ttalk2e::Edit18Change);
  Edit19->OnChange = Handler(this, &Ttalk2e::Edit19Change);
}

// === Backgrounds, transparency, front-most and the second monitor (talk2e_form_display.cpp) ===
namespace {

// The built-in background: a black arrow pointing right on white, 73 by 53 pixels.
void DrawBuiltInArrow(gfx::Bitmap& picture) {
  // The size comes first, because the drawing below needs the full pixel area. Setting it here
  // also frees the caller from preparing the bitmap.
  picture.SetSize(73, 53);
  gfx::Canvas& canvas = picture.Canvas();
  canvas.Brush = {gfx::kWhite, gfx::BrushStyle::Solid};
  // The right and bottom edges are exclusive, so this covers columns 0 to 72 and rows 0 to 52, the
  // whole bitmap. It must precede the black parts, which it would otherwise wipe out.
  canvas.FillRect({0, 0, 73, 53});
  canvas.Brush = {gfx::kBlack, gfx::BrushStyle::Solid};
  // The shaft fills columns 8 to 43 and rows 21 to 31. Its 11 rows are centred on row 26, the
  // middle of the 53.
  canvas.FillRect({8, 21, 44, 32});
  // The head is drawn column by column, each reaching 66 - x rows above and below row 26. At x =
  // 44 that is 22, giving rows 4 to 48; at x = 65 it is 1, giving rows 25 to 27. The head thus
  // begins where the shaft ends and narrows to the right.
  for (int x = 44; x < 66; ++x) canvas.FillRect({x, 26 - (66 - x), x + 1, 27 + (66 - x)});
}

}  // namespace

// Second display pass, to be run after CreateDisplayControls. It regroups existing controls, adds
// the effect controls and attaches their handlers. CheckBox_9s_10, CheckBox_9s_11, CheckBox_9s_19,
// TrackBar1 and RadioButton13 are created in neither pass, yet are used here, so they too must
// exist beforehand.
void Ttalk2e::CreateDisplayEffectControls() {
  // Page "表示2": group "背景のビットマップ".
  forms::GroupBox* backgrounds = Group(*this, "GroupBox64", TabSheet3, u8"背景のビットマップ");
  PutLabel(*this, "LabelBackgroundsNote", backgrounds, u8"●表示専用の枠無し時のみ");
  Place(CheckBox_9s_15, backgrounds);
  Place(CheckBox_9s_17, backgrounds);
  // Drawn once at start-up into the hidden Image4, which keeps the arrow ready as a picture
  // without loading a file.
  DrawBuiltInArrow(Image4->Picture());
  PutLabel(*this, "LabelBackground1", backgrounds, u8"背景１");
  PutLabel(*this, "LabelBackground2", backgrounds, u8"背景２");
  for (forms::Image* thumbnail : {Image5, Image6}) {
    // Both thumbnails were created hidden on another page. They are moved and set to stretch
    // before Show, so they do not appear at the old place or at full size.
    Place(thumbnail, backgrounds);
    thumbnail->SetStretch(true);
    thumbnail->Show();
  }
  Label232 = PutLabel(*this, "Label232", backgrounds, u8"読み込み無し");
  Label235 = PutLabel(*this, "Label235", backgrounds, u8"読み込み無し");
  Label152 = PutLabel(*this, "Label152", backgrounds, u8"");
  Button_9s_41 = Place(Make<forms::Button>("Button_9s_41"), backgrounds, u8"背景１読込");
  Button_9s_94 = Place(Make<forms::Button>("Button_9s_94"), backgrounds, u8"背景２読込");
  Button_9s_93 = Place(Make<forms::Button>("Button_9s_93"), backgrounds, u8"矢印");
  Button_9s_95 = Place(Make<forms::Button>("Button_9s_95"), backgrounds, u8"消去");
  Button_9s_96 = Place(Make<forms::Button>("Button_9s_96"), backgrounds, u8"消去");

  // Page "表示3": group "透明".
  forms::GroupBox* transparency = Group(*this, "GroupBoxTransparency", TabSheet10, u8"透明");
  PutLabel(*this, "LabelChromaKeyNote", transparency, u8"●表示部背景を透明化します。");
  PutLabel(*this, "LabelFadeNote", transparency, u8"●メインウィンドを透明にします。");
  PutLabel(*this, "LabelTransparencyNote", transparency, u8"WIN2000以降のみで有効です。");
  Place(CheckBox_9s_10, transparency);
  Place(CheckBox_9s_11, transparency);
  Place(TrackBar1, transparency);
  PutLabel(*this, "LabelFadeOut", transparency, u8"アウト（透明）");
  PutLabel(*this, "LabelFadeIn", transparency, u8"イン");
  // The text 255 is the opaque end of the 0 to 255 alpha scale that Windows uses for layered
  // windows. This method does not set the position of TrackBar1, so the label's starting text and
  // the slider's starting position have to be kept equal by hand.
  Label229 = PutLabel(*this, "Label229", transparency, u8"255");
  CheckBox129 = Box(*this, "CheckBox129", transparency, u8"表示部とﾃﾛｯﾌﾟを前面にする");

  // Page "表示3": the reception notice for chatting.
  forms::GroupBox* receptionNotice = Group(*this, "GroupBox50", TabSheet10, u8"受信を知らせる（チャット時）");
  CheckBox69 = Box(*this, "CheckBox69", receptionNotice, u8"受信を知らせる");
  CheckBox69->OnClick = Handler(this, &Ttalk2e::CheckBox69Click);

  // Page "表示2": group "PowerPointの前面に表示".
  forms::GroupBox* frontMost = Group(*this, "GroupBox76", TabSheet3, u8"PowerPointの前面に表示");
  Place(CheckBox_9s_19, frontMost);
  PutLabel(*this, "LabelFrontMostNote1", frontMost, u8"●ﾁｪｯｸを入れた後に他のｳｨﾝﾄﾞを");
  PutLabel(*this, "LabelFrontMostNote2", frontMost, u8"開かないようにしてください。");

  // Page "補W2": the second-monitor window's style, scaling, size and place.
  forms::Control* secondMonitor = CheckBox_9s_38->Parent();
  CheckBox_9s_39 = Box(*this, "CheckBox_9s_39", secondMonitor, u8"枠なし＆前面");
  CheckBox_9s_40 = Box(*this, "CheckBox_9s_40", secondMonitor, u8"拡大縮小（ﾋﾞｯﾄﾏｯﾌﾟ背景使用）");
  Button_9s_68 = Place(Make<forms::Button>("Button_9s_68"), secondMonitor, u8"２ｎｄモニターＷ表示");
  Button_9s_71 = Place(Make<forms::Button>("Button_9s_71"), secondMonitor, u8"位置表示");
  Button64 = Place(Make<forms::Button>("Button64"), secondMonitor, u8"大きさ位置を変更");
  PutLabel(*this, "LabelSecondEnter", secondMonitor, u8"●Enterで変更する。");
  PutLabel(*this, "LabelSecondSaved", secondMonitor, u8"●大きさ位置のみ設定保存");

  // Page "表示1": the outline colour, and the display-only layout's note.
  Button_9s_8 = Place(Make<forms::Button>("Button_9s_8"), CheckBox_9s_9->Parent(), u8"色指定");
  Label27 = PutLabel(*this, "Label27", RadioButton13->Parent(), u8"表示専用（Ｆ１で枠が消えます。）");

  Button_9s_41->OnClick = Handler(this, &Ttalk2e::Button_9s_41Click);
  Button_9s_94->OnClick = Handler(this, &Ttalk2e::Button_9s_94Click);
  Button_9s_93->OnClick = Handler(this, &Ttalk2e::Button_9s_93Click);
  Button_9s_95->OnClick = Handler(this, &Ttalk2e::Button_9s_95Click);
  Button_9s_96->OnClick = Handler(this, &Ttalk2e::Button_9s_96Click);
  CheckBox_9s_15->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_15Click);
  CheckBox_9s_10->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_10Click);
  CheckBox_9s_11->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_11Click);
  TrackBar1->OnChange = Handler(this, &Ttalk2e::TrackBar1Change);
  CheckBox_9s_19->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_19Click);
  CheckBox129->OnClick = Handler(this, &Ttalk2e::CheckBox129Click);
  Button_9s_68->OnClick = Handler(this, &Ttalk2e::Button_9s_68Click);
  CheckBox_9s_38->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_38Click);
  CheckBox_9s_39->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_39Click);
  CheckBox_9s_40->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_40Click);
  // The four size and place fields react to keys and not to OnChange, in line with the note that
  // Enter applies them. Typing 1024 would otherwise pass through 1, 10 and 102 and resize the
  // window at each step. The key is passed by reference, so a handler can alter it.
  Edit_9s_45->OnKeyPress = [this](forms::Component* sender, char& key) { Edit_9s_45KeyPress(sender, key); };
  Edit_9s_46->OnKeyPress = [this](forms::Component* sender, char& key) { Edit_9s_46KeyPress(sender, key); };
  Edit_9s_47->OnKeyPress = [this](forms::Component* sender, char& key) { Edit_9s_47KeyPress(sender, key); };
  Edit_9s_48->OnKeyPress = [this](forms::Component* sender, char& key) { Edit_9s_48KeyPress(sender, key); };
  Button64->OnClick = Handler(this, &Ttalk2e::Button64Click);
  Button_9s_71->OnClick = Handler(this, &Ttalk2e::Button_9s_71Click);
  // These last controls were created by CreateDisplayControls but get their handlers only here.
  // Until this method has run, clicking them changes their state and nothing more.
  CheckBox_9s_13->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_13Click);
  CheckBox_9s_29->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_29Click);
  CheckBox_9s_9->OnClick = Handler(this, &Ttalk2e::CheckBox_9s_9Click);
  Edit_9s_21->OnChange = Handler(this, &Ttalk2e::Edit_9s_21Change);
  UpDown7->OnClick = Handler(this, &Ttalk2e::UpDown7Click);
  Button_9s_8->OnClick = Handler(this, &Ttalk2e::Button_9s_8Click);
}
