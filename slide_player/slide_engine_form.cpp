// Form description of the slide engine's controls: each window that binds
// the engine creates them on pages of its own, then binds their events.
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "main_window/replay_timing.h"
#include "main_window/talk2e.h"
#include "platform/forms/designer.h"
#include "platform/graphics/font_engine.h"
#include "slide_player/slide_engine.h"

// Builds the page for clearing, background picture and window placement, parent before child,
// because each helper call takes the box it sits in. Controls that other methods need go into
// members, while boxes and plain captions stay local. The members hold one set of controls, so a
// second call on the same engine would repoint them to the newer set. No events are attached here;
// BindFormatEvents does that later through the members.
void SlideEngine::CreatePageFormatControls(forms::Form& owner, forms::Control* page) {
  forms::GroupBox* erase = forms::Group(owner, "EraseGroup", page, u8"表示消去＆背景色");
  RadioButton15 = forms::Choice(owner, "RadioButton15", erase, u8"消さない");
  RadioButton39 = forms::Choice(owner, "RadioButton39", erase, u8"同じで消す");
  RadioButton16 = forms::Choice(owner, "RadioButton16", erase, u8"白で消す");
  RadioButton17 = forms::Choice(owner, "RadioButton17", erase, u8"黒で消す");
  RadioButton38 = forms::Choice(owner, "RadioButton38", erase, u8"数字");
  // One number box serves the erase group, next to the "数字" choice. It starts empty and gets no
  // arrows, and BindFormatEvents gives it a key handler but no change handler.
  Edit18 = forms::Field(owner, "Edit18", erase, u8"");
  Button24 = forms::PushButton(owner, "Button24", erase, u8"色指定");
  forms::GroupBox* background = forms::Group(owner, "BackgroundGroup", page, u8"背景画");
  RadioButton18 = forms::Choice(owner, "RadioButton18", background, u8"なし");
  RadioButton19 = forms::Choice(owner, "RadioButton19", background, u8"前と同じ画");
  RadioButton20 = forms::Choice(owner, "RadioButton20", background, u8"画を指定(BMP,JPG)");
  Edit9 = forms::Field(owner, "Edit9", background, u8"");
  Button19 = forms::PushButton(owner, "Button19", background, u8"画指定");
  // The place group nests four boxes, one each for left, top, width and height. Each has its own
  // keep-or-set pair and value box, so one quantity can be set while the other three stay as they
  // are.
  forms::GroupBox* place = forms::Group(owner, "WindowPlaceGroup", page, u8"位置と大きさ");
  forms::GroupBox* left = forms::Group(owner, "WindowLeftGroup", place, u8"横位置");
  RadioButton24 = forms::Choice(owner, "RadioButton24", left, u8"動かさない");
  RadioButton25 = forms::Choice(owner, "RadioButton25", left, u8"座標指定");
  Edit12 = forms::Field(owner, "Edit12", left, u8"0");
  // Left and top accept values from -1000, so the window may be placed partly or wholly beyond the
  // left or upper screen edge. Width and height below start at 1 instead, because a size of zero
  // or less would leave no window to show.
  UpDown6 = forms::Arrows(owner, "UpDown6", Edit12, -1000, 10000, 10);
  forms::GroupBox* top = forms::Group(owner, "WindowTopGroup", place, u8"縦位置");
  RadioButton26 = forms::Choice(owner, "RadioButton26", top, u8"動かさない");
  RadioButton27 = forms::Choice(owner, "RadioButton27", top, u8"座標指定");
  Edit13 = forms::Field(owner, "Edit13", top, u8"0");
  UpDown7 = forms::Arrows(owner, "UpDown7", Edit13, -1000, 10000, 10);
  forms::GroupBox* width = forms::Group(owner, "WindowWidthGroup", place, u8"幅");
  RadioButton28 = forms::Choice(owner, "RadioButton28", width, u8"動かさない");
  RadioButton29 = forms::Choice(owner, "RadioButton29", width, u8"長さ指定");
  Edit14 = forms::Field(owner, "Edit14", width, u8"640");
  UpDown8 = forms::Arrows(owner, "UpDown8", Edit14, 1, 10000, 10);
  forms::GroupBox* height = forms::Group(owner, "WindowHeightGroup", place, u8"高さ");
  RadioButton30 = forms::Choice(owner, "RadioButton30", height, u8"動かさない");
  RadioButton31 = forms::Choice(owner, "RadioButton31", height, u8"長さ指定");
  Edit15 = forms::Field(owner, "Edit15", height, u8"480");
  UpDown9 = forms::Arrows(owner, "UpDown9", Edit15, 1, 10000, 10);
  forms::LabelText(owner, "WindowStepLabel", place, u8"UpDown増分");
  // One step box covers all four arrow pairs above. Its starting text 10 equals the last argument
  // given to UpDown6 to UpDown9, so the box and the arrows agree before anyone edits it; change
  // the two together. Later edits arrive through IncrementBoxChange.
  Edit29 = forms::Field(owner, "Edit29", place, u8"10");
  UpDown16 = forms::Arrows(owner, "UpDown16", Edit29, 1, 100);
  // The notice tells the user that the settings on the page have no effect because the page video
  // asks for a pause. It is created hidden, so it appears only once other code makes it visible.
  Label53 = forms::LabelText(owner, "Label53", page, u8"●ページ動画で一時停止が指定されたので、ここの指定は無効です。");
  Label53->SetVisible(false);
}

// Builds the page's time choice, either none or a time typed into Edit31. The text has four
// colon-separated parts, hours, minutes, seconds and three digits of milliseconds, which match the
// four plus and minus groups made by CreatePageTimeButtons. No events are attached to these three
// controls here, and BindFormatEvents does not cover them either.
void SlideEngine::CreatePageTimeControls(forms::Form& owner, forms::Control* page) {
  forms::GroupBox* time = forms::Group(owner, "PageTimeGroup", page, u8"時間指定");
  RadioButton60 = forms::Choice(owner, "RadioButton60", time, u8"なし");
  RadioButton62 = forms::Choice(owner, "RadioButton62", time, u8"時間指定");
  Edit31 = forms::Field(owner, "Edit31", time, u8"00:00:00:000");
  forms::LabelText(owner, "PageTimeLabel", time, u8"●時間枠で直接修正可能");
}

// Builds the controls for playing pages at set times. It must run before CreatePageTimeButtons,
// which looks up the parent of CheckBox7 to place a button of its own. Unlike the page and line
// controls, these get their events at the end of the same method and not in BindFormatEvents.
void SlideEngine::CreateTimedPlayControls(forms::Form& owner, forms::Control* group) {
  // The timers are made on the form but not placed in the group, since they have nothing to
  // display. Both begin with interval 0, and Timer3 gets its handler only after that interval is
  // set. Timer2 gets no handler here.
  Timer2 = owner.Make<forms::Timer>("Timer2");
  Timer2->SetInterval(0);
  Timer3 = owner.Make<forms::Timer>("Timer3");
  Timer3->SetInterval(0);
  Timer3->OnTimer = forms::Handler(this, &SlideEngine::Timer3Timer);
  CheckBox7 = forms::Box(owner, "CheckBox7", group, u8"時刻指定");
  forms::LabelText(owner, "NowTimeLabel", group, u8"今");
  Edit39 = forms::Field(owner, "Edit39", group, u8"00:00:00:000");
  forms::LabelText(owner, "NextTimeLabel", group, u8"次");
  Edit40 = forms::Field(owner, "Edit40", group, u8"00:00:00:000");
  forms::LabelText(owner, "TimeLeftLabel", group, u8"残り時間");
  Edit38 = forms::Field(owner, "Edit38", group, u8"0");
  // The current time, next time and time left are output only, so typing in them is blocked. The
  // delay and stretch boxes below stay editable because they are input.
  for (forms::Edit* shown : {Edit39, Edit40, Edit38}) shown->SetReadOnly(true);
  forms::LabelText(owner, "DelayLabel", group, u8"表示を全体に遅らせる");
  Edit41 = forms::Field(owner, "Edit41", group, u8"0");
  forms::LabelText(owner, "DelayUnitLabel", group, u8"秒");
  forms::LabelText(owner, "DelayEarliestLabel", group, u8"-60");
  TrackBar1 = forms::Place(owner.Make<forms::TrackBar>("TrackBar1"), group);
  TrackBar1->SetMin(0);
  TrackBar1->SetMax(1810);
  // The bar starts at the shared constant and not at a number written here, so that the resting
  // point stays the one other users of replay_timing work with. It has to lie within the 0 to 1810
  // set just above, and it belongs with the "0" caption between "-60" and "+60".
  TrackBar1->SetPosition(replay_timing::kDelayBarCentre);
  forms::LabelText(owner, "DelayNoneLabel", group, u8"0");
  forms::LabelText(owner, "DelayLatestLabel", group, u8"+60");
  StretchLabel = forms::LabelText(owner, "StretchLabel", group, u8"指定時間を伸縮させる");
  Edit42 = forms::Field(owner, "Edit42", group, u8"0");
  // The value is a number of seconds per hour, as the caption after it says. Taken as seconds
  // added to each 3600, the lower limit -3240 leaves 360, a tenth of the hour, and the upper limit
  // 32400 gives 36000, ten times the hour. The lower limit therefore keeps a stretched hour above
  // zero.
  UpDown18 = forms::Arrows(owner, "UpDown18", Edit42, -3240, 32400);
  StretchUnitLabel = forms::LabelText(owner, "StretchUnitLabel", group, u8"１時間当たりの秒数");
  // The events are attached last, after the starting texts, the bar position and the arrows are in
  // place. Setting those values therefore cannot run a handler while some of the controls it may
  // use are still missing. Keep new starting values above these lines.
  CheckBox7->OnClick = forms::Handler(this, &SlideEngine::CheckBox7Click);
  Edit41->OnChange = forms::Handler(this, &SlideEngine::Edit41Change);
  TrackBar1->OnChange = forms::Handler(this, &SlideEngine::TrackBar1Change);
  Edit42->OnChange = forms::Handler(this, &SlideEngine::Edit42Change);
}

// Builds the buttons that adjust a page time: steps per unit, a step in seconds and a one-value
// memory. CheckBox7 must already exist, because the last button is placed beside it. The buttons
// made on this page are bound here, not in BindFormatEvents.
void SlideEngine::CreatePageTimeButtons(forms::Form& owner, forms::Control* page) {
  forms::GroupBox* steps = forms::Group(owner, "TimeStepGroup", page, u8"増減の変化量");
  forms::LabelText(owner, "TimeStepLabel", steps, u8"時分秒");
  // Hours, minutes and seconds share this step, while milliseconds have their own below. With the
  // starting values, the step is 1 for the first three units and 100 for milliseconds.
  Edit44 = forms::Field(owner, "Edit44", steps, u8"1");
  forms::LabelText(owner, "MillisecondStepLabel", steps, u8"ミリ秒");
  Edit45 = forms::Field(owner, "Edit45", steps, u8"100");
  // Makes one captioned box with a plus and a minus button, binds both and returns them in that
  // order. The handlers come in as member function pointers, so the four units differ only in
  // their arguments. It captures by reference, which is fine while it is called only inside this
  // method; do not store it for later.
  const auto plusMinus = [&](const char* group, const char8_t* caption, const char* plus, const char* minus,
                             void (SlideEngine::*plusClick)(forms::Component*),
                             void (SlideEngine::*minusClick)(forms::Component*)) {
    forms::GroupBox* box = forms::Group(owner, group, page, caption);
    forms::Button* up = forms::PushButton(owner, plus, box, u8"＋");
    forms::Button* down = forms::PushButton(owner, minus, box, u8"－");
    up->OnClick = forms::Handler(this, plusClick);
    down->OnClick = forms::Handler(this, minusClick);
    return std::pair{up, down};
  };
  // The tie has to list the plus button first, in the order of the returned pair. Swapped members
  // would still compile, and the clicks would still work since they are bound inside the helper,
  // but each member would then point at the opposite button.
  std::tie(Button46, Button47) = plusMinus("HourGroup", u8"時", "Button46", "Button47", &SlideEngine::Button46Click,
                                           &SlideEngine::Button47Click);
  std::tie(Button40, Button41) = plusMinus("MinuteGroup", u8"分", "Button40", "Button41", &SlideEngine::Button40Click,
                                           &SlideEngine::Button41Click);
  std::tie(Button42, Button43) = plusMinus("SecondGroup", u8"秒", "Button42", "Button43", &SlideEngine::Button42Click,
                                           &SlideEngine::Button43Click);
  std::tie(Button44, Button45) = plusMinus("MillisecondGroup", u8"ミリ秒", "Button44", "Button45",
                                           &SlideEngine::Button44Click, &SlideEngine::Button45Click);
  forms::GroupBox* duration = forms::Group(owner, "DurationGroup", page, u8"デュレーションで修正");
  forms::LabelText(owner, "DurationLabel", duration, u8"秒で指定（小数点可)");
  // The amount is in seconds and may have a fraction, so one entry can cover several units: 1.50
  // stands for one second and 500 milliseconds. Button48 moves the time forward by it and Button49
  // moves it back, according to their captions.
  Edit46 = forms::Field(owner, "Edit46", duration, u8"1.00");
  Button48 = forms::PushButton(owner, "Button48", duration, u8"進める");
  Button49 = forms::PushButton(owner, "Button49", duration, u8"戻す");
  Button48->OnClick = forms::Handler(this, &SlideEngine::Button48Click);
  Button49->OnClick = forms::Handler(this, &SlideEngine::Button49Click);
  forms::GroupBox* memory = forms::Group(owner, "TimeMemoryGroup", page, u8"時間指定のメモリー");
  forms::LabelText(owner, "TimeMemoryLabel", memory, u8"指定枠に戻せます");
  // The memory box uses the same four-part layout as the page time in Edit31, so a time can be
  // kept in one and put back into the other without changing its form.
  Edit47 = forms::Field(owner, "Edit47", memory, u8"00:00:00:000");
  Button50 = forms::PushButton(owner, "Button50", memory, u8"Ｍ");
  Button51 = forms::PushButton(owner, "Button51", memory, u8"ＭＲ");
  Button50->OnClick = forms::Handler(this, &SlideEngine::Button50Click);
  Button51->OnClick = forms::Handler(this, &SlideEngine::Button51Click);
  // This button belongs to the timed play group, not to the page passed in. Taking the parent from
  // CheckBox7 avoids another parameter, but it dereferences that member, so
  // CreateTimedPlayControls has to come first.
  Button39 = forms::PushButton(owner, "Button39", CheckBox7->Parent(), u8"時間修正");
}

// Builds the page's video settings: file, operation, position and size. The choices made here are
// exactly the fifteen that VideoChoices returns, so a choice added to one should be added to the
// other.
void SlideEngine::CreatePageVideoControls(forms::Form& owner, forms::Control* page) {
  forms::GroupBox* videoFile = forms::Group(owner, "VideoFileGroup", page, u8"動画ファイル名指定");
  RadioButton50 = forms::Choice(owner, "RadioButton50", videoFile, u8"なし");
  RadioButton51 = forms::Choice(owner, "RadioButton51", videoFile, u8"読み込む");
  Edit32 = forms::Field(owner, "Edit32", videoFile, u8"");
  Button28 = forms::PushButton(owner, "Button28", videoFile, u8"動画指定");
  forms::GroupBox* videoOperation = forms::Group(owner, "VideoOperationGroup", page, u8"動画操作");
  RadioButton52 = forms::Choice(owner, "RadioButton52", videoOperation, u8"操作なし");
  RadioButton42 = forms::Choice(owner, "RadioButton42", videoOperation, u8"再生");
  RadioButton44 = forms::Choice(owner, "RadioButton44", videoOperation, u8"停止");
  RadioButton43 = forms::Choice(owner, "RadioButton43", videoOperation, u8"一時停止");
  RadioButton45 = forms::Choice(owner, "RadioButton45", videoOperation, u8"巻き戻し");
  // The player control itself sits in the operation box, while its picture goes to a panel on
  // another window, set just below. Moving or resizing the control here therefore does not place
  // the picture.
  MediaPlayer1 = forms::Place(owner.Make<forms::MediaPlayer>("MediaPlayer1"), videoOperation);
  // The page video shows on the main window, which exists before this window.
  MediaPlayer1->SetDisplay(talk2e->VideoPanel);
  forms::GroupBox* videoLeft = forms::Group(owner, "VideoLeftGroup", page, u8"横位置");
  RadioButton53 = forms::Choice(owner, "RadioButton53", videoLeft, u8"動かさない");
  RadioButton54 = forms::Choice(owner, "RadioButton54", videoLeft, u8"指定する");
  Edit33 = forms::Field(owner, "Edit33", videoLeft, u8"0");
  UpDown19 = forms::Arrows(owner, "UpDown19", Edit33, 0, 10000, 10);
  forms::GroupBox* videoTop = forms::Group(owner, "VideoTopGroup", page, u8"縦位置");
  RadioButton55 = forms::Choice(owner, "RadioButton55", videoTop, u8"動かさない");
  RadioButton56 = forms::Choice(owner, "RadioButton56", videoTop, u8"指定する");
  Edit34 = forms::Field(owner, "Edit34", videoTop, u8"0");
  UpDown20 = forms::Arrows(owner, "UpDown20", Edit34, 0, 10000, 10);
  forms::GroupBox* videoHeight = forms::Group(owner, "VideoHeightGroup", page, u8"画像高さ");
  RadioButton57 = forms::Choice(owner, "RadioButton57", videoHeight, u8"動かさない");
  RadioButton47 = forms::Choice(owner, "RadioButton47", videoHeight, u8"指定する");
  Edit35 = forms::Field(owner, "Edit35", videoHeight, u8"0");
  // Zero is a real setting for video height and width and means the size of the original picture,
  // as the captions say. That is why these arrows go down to 0 while those for the window size
  // stop at 1.
  UpDown21 = forms::Arrows(owner, "UpDown21", Edit35, 0, 10000, 10);
  forms::LabelText(owner, "VideoHeightLabel", videoHeight, u8"０で原画の高さ");
  forms::GroupBox* videoWidth = forms::Group(owner, "VideoWidthGroup", page, u8"画像幅");
  RadioButton58 = forms::Choice(owner, "RadioButton58", videoWidth, u8"動かさない");
  RadioButton49 = forms::Choice(owner, "RadioButton49", videoWidth, u8"指定する");
  Edit36 = forms::Field(owner, "Edit36", videoWidth, u8"0");
  UpDown22 = forms::Arrows(owner, "UpDown22", Edit36, 0, 10000, 10);
  forms::LabelText(owner, "VideoWidthLabel", videoWidth, u8"０で原画の幅");
  forms::LabelText(owner, "VideoStepLabel", page, u8"増分");
  // One step box serves the position and size arrows of the video. It starts at 10 to match the
  // last argument of UpDown19 to UpDown22.
  Edit37 = forms::Field(owner, "Edit37", page, u8"10");
  UpDown23 = forms::Arrows(owner, "UpDown23", Edit37, 1, 1000);
  // The two labels are halves of one sentence, so they are hidden together here and have to be
  // shown and hidden as a pair.
  Label54 = forms::LabelText(owner, "Label54", page, u8"●ページ動画で一時停止指定のため　");
  Label55 = forms::LabelText(owner, "Label55", page, u8"このページの指定は無効です。");
  Label54->SetVisible(false);
  Label55->SetVisible(false);
}

// Builds the panel that makes a line either text or a picture, with the picture's display size.
// Its two choices are part of LineChoices, and its value boxes are bound in BindFormatEvents, so
// it has to run before both are used.
void SlideEngine::CreateLinePictureControls(forms::Form& owner, forms::Control* page) {
  forms::Panel* kind = forms::Place(owner.Make<forms::Panel>("LineKindPanel"), page);
  RadioButton35 = forms::Choice(owner, "RadioButton35", kind, u8"文");
  RadioButton34 = forms::Choice(owner, "RadioButton34", kind, u8"画像");
  forms::LabelText(owner, "PictureWidthLabel", kind, u8"画表示幅");
  Edit20 = forms::Field(owner, "Edit20", kind, u8"100");
  UpDown13 = forms::Arrows(owner, "UpDown13", Edit20, 1, 10000, 10);
  forms::LabelText(owner, "PictureHeightLabel", kind, u8"画表示高さ");
  Edit21 = forms::Field(owner, "Edit21", kind, u8"100");
  UpDown14 = forms::Arrows(owner, "UpDown14", Edit21, 1, 10000, 10);
  forms::LabelText(owner, "PictureStepLabel", kind, u8"増分");
  Edit28 = forms::Field(owner, "Edit28", kind, u8"10");
  UpDown15 = forms::Arrows(owner, "UpDown15", Edit28, 1, 1000);
  Image2 = forms::Place(owner.Make<forms::Image>("Image2"), kind);
  Image2->SetBounds(0, 0, 64, 48);
  // The preview is fixed at 64 by 48 and the picture is scaled to fill it. A large image therefore
  // cannot spread over the controls beside it.
  Image2->SetStretch(true);
  Button22 = forms::PushButton(owner, "Button22", kind, u8"画指定");
  forms::LabelText(owner, "PictureKindsLabel", kind, u8"(BMP,JPG)");
}

// Builds the format settings of a single line: position, font size, colour, edge, rotation and
// face. Most groups offer "前行と同じ", which takes the value over from the line before, so a line
// needs to state only what changes.
void SlideEngine::CreateLineFormatControls(forms::Form& owner, forms::Control* page) {
  forms::GroupBox* lineX = forms::Group(owner, "LineXGroup", page, u8"横位置");
  RadioButton1 = forms::Choice(owner, "RadioButton1", lineX, u8"前行と同じ");
  RadioButton2 = forms::Choice(owner, "RadioButton2", lineX, u8"前に続けて");
  RadioButton3 = forms::Choice(owner, "RadioButton3", lineX, u8"座標で指定");
  RadioButton48 = forms::Choice(owner, "RadioButton48", lineX, u8"縦書き時の改行数指定（小数点入力可）");
  RadioButton46 = forms::Choice(owner, "RadioButton46", lineX, u8"オフセット");
  // Edit2 is the only value box for the horizontal choices, so the same number is a coordinate, a
  // count of line feeds or an offset depending on which choice is set. Edit3 plays the same part
  // for the vertical ones. Both line feed choices accept fractions, so the text cannot be assumed
  // to be a whole number.
  Edit2 = forms::Field(owner, "Edit2", lineX, u8"0");
  UpDown2 = forms::Arrows(owner, "UpDown2", Edit2, -1000, 10000, 10);
  forms::LabelText(owner, "LineXStepLabel", lineX, u8"増分");
  Edit26 = forms::Field(owner, "Edit26", lineX, u8"10");
  UpDown11 = forms::Arrows(owner, "UpDown11", Edit26, 1, 1000);
  forms::GroupBox* lineY = forms::Group(owner, "LineYGroup", page, u8"縦位置");
  RadioButton4 = forms::Choice(owner, "RadioButton4", lineY, u8"前行と同じ");
  RadioButton64 = forms::Choice(owner, "RadioButton64", lineY, u8"前に続けて");
  RadioButton5 = forms::Choice(owner, "RadioButton5", lineY, u8"改行数で指定(小数点入力可）");
  RadioButton40 = forms::Choice(owner, "RadioButton40", lineY, u8"オフセット");
  RadioButton6 = forms::Choice(owner, "RadioButton6", lineY, u8"座標で指定");
  // The starting text 20 differs from the 0 of the horizontal box, while the arrow range is the
  // same. Negative values have to stay possible because the box also holds offsets, which can
  // point back up the page.
  Edit3 = forms::Field(owner, "Edit3", lineY, u8"20");
  UpDown3 = forms::Arrows(owner, "UpDown3", Edit3, -1000, 10000, 10);
  forms::LabelText(owner, "LineYStepLabel", lineY, u8"増分");
  Edit27 = forms::Field(owner, "Edit27", lineY, u8"10");
  UpDown12 = forms::Arrows(owner, "UpDown12", Edit27, 1, 1000);
  forms::GroupBox* size = forms::Group(owner, "FontSizeGroup", page, u8"フォント大きさ");
  RadioButton7 = forms::Choice(owner, "RadioButton7", size, u8"前行と同じ");
  RadioButton8 = forms::Choice(owner, "RadioButton8", size, u8"大きさを指定");
  Edit4 = forms::Field(owner, "Edit4", size, u8"36");
  UpDown4 = forms::Arrows(owner, "UpDown4", Edit4, 0, 1000);
  forms::GroupBox* colour = forms::Group(owner, "FontColourGroup", page, u8"フォント色");
  RadioButton9 = forms::Choice(owner, "RadioButton9", colour, u8"前行と同じ");
  RadioButton10 = forms::Choice(owner, "RadioButton10", colour, u8"数字");
  RadioButton11 = forms::Choice(owner, "RadioButton11", colour, u8"黒");
  RadioButton12 = forms::Choice(owner, "RadioButton12", colour, u8"赤");
  RadioButton13 = forms::Choice(owner, "RadioButton13", colour, u8"黄");
  RadioButton41 = forms::Choice(owner, "RadioButton41", colour, u8"白");
  RadioButton14 = forms::Choice(owner, "RadioButton14", colour, u8"青");
  Edit6 = forms::Field(owner, "Edit6", colour, u8"");
  Button5 = forms::PushButton(owner, "Button5", colour, u8"色指定");
  forms::GroupBox* edge = forms::Group(owner, "EdgeGroup", page, u8"縁取り");
  RadioButton21 = forms::Choice(owner, "RadioButton21", edge, u8"前行と同じ");
  RadioButton22 = forms::Choice(owner, "RadioButton22", edge, u8"無し");
  RadioButton23 = forms::Choice(owner, "RadioButton23", edge, u8"指定する");
  Edit10 = forms::Field(owner, "Edit10", edge, u8"");
  forms::LabelText(owner, "EdgeWidthLabel", edge, u8"幅");
  Edit11 = forms::Field(owner, "Edit11", edge, u8"");
  UpDown5 = forms::Arrows(owner, "UpDown5", Edit11, 0, 1000);
  Button21 = forms::PushButton(owner, "Button21", edge, u8"色指定");
  forms::GroupBox* rotation = forms::Group(owner, "RotationGroup", page, u8"行の回転");
  RadioButton32 = forms::Choice(owner, "RadioButton32", rotation, u8"横書き");
  RadioButton59 = forms::Choice(owner, "RadioButton59", rotation, u8"縦書き");
  RadioButton33 = forms::Choice(owner, "RadioButton33", rotation, u8"角度指定");
  Edit16 = forms::Field(owner, "Edit16", rotation, u8"");
  UpDown10 = forms::Arrows(owner, "UpDown10", Edit16, -180, 3600, 10);
  forms::LabelText(owner, "RotationStepLabel", rotation, u8"増分");
  Edit30 = forms::Field(owner, "Edit30", rotation, u8"10");
  UpDown17 = forms::Arrows(owner, "UpDown17", Edit30, 1, 180);
  forms::GroupBox* font = forms::Group(owner, "FontNameGroup", page, u8"フォント名");
  RadioButton36 = forms::Choice(owner, "RadioButton36", font, u8"前行と同じ");
  RadioButton37 = forms::Choice(owner, "RadioButton37", font, u8"指定する");
  // The default face as it is drawn here, not the name that asks for it.
  Edit17 = forms::Field(owner, "Edit17", font, u8"");
  Edit17->SetText(gfx::fonts::DefaultDrawingFamily());
  // Typing is blocked, so the face name can change only through code, such as the handler of the
  // font button beside it. That keeps misspelt names out of the line settings.
  Edit17->SetReadOnly(true);
  Button23 = forms::PushButton(owner, "Button23", font, u8"フォント名");
  // The dialogs are made on the form but not placed on the page, since they open as windows of
  // their own. They have to exist before the colour and font buttons can be used.
  ColorDialog1 = owner.Make<forms::ColorDialog>("ColorDialog1");
  ColorDialog2 = owner.Make<forms::ColorDialog>("ColorDialog2");
  FontDialog1 = owner.Make<forms::FontDialog>("FontDialog1");
}

// The page and line choices are bound by BindFormatEvents, each row to the
// designed handlers it names.
std::vector<forms::RadioButton*> SlideEngine::PageChoices() const {
  // Lists the sixteen choices of the page format controls: five for clearing, three for the
  // background and eight for the window place. The list copies the current member pointers, so
  // call it only after CreatePageFormatControls. The two time choices, RadioButton60 and
  // RadioButton62, are left out and so do not get the shared format handlers.
  return {
      RadioButton15,  // RadioButton15Enter, RadioButton15Click
      RadioButton16,  // RadioButton16Enter, RadioButton16Click
      RadioButton17,  // RadioButton17Enter, RadioButton17Click
      RadioButton18,  // RadioButton18Enter, RadioButton18Click
      RadioButton19,  // RadioButton19Enter, RadioButton19Click
      RadioButton20,  // RadioButton20Enter, RadioButton20Click
      RadioButton24,  // RadioButton24Enter, RadioButton24Click
      RadioButton25,  // RadioButton25Enter, RadioButton25Click
      RadioButton26,  // RadioButton26Enter, RadioButton26Click
      RadioButton27,  // RadioButton27Enter, RadioButton27Click
      RadioButton28,  // RadioButton28Enter, RadioButton28Click
      RadioButton29,  // RadioButton29Enter, RadioButton29Click
      RadioButton30,  // RadioButton30Enter, RadioButton30Click
      RadioButton31,  // RadioButton31Enter, RadioButton31Click
      RadioButton38,  // RadioButton38Enter, RadioButton38Click
      RadioButton39,  // RadioButton39Enter, RadioButton39Click
  };
}

std::vector<forms::RadioButton*> SlideEngine::VideoChoices() const {
  // All fifteen choices of the video page are listed, but BindFormatEvents does not use the list:
  // only six of them get a click handler there. Adding a button here therefore attaches no event
  // to it.
  return {RadioButton42, RadioButton43, RadioButton44, RadioButton45, RadioButton47,
          RadioButton49, RadioButton50, RadioButton51, RadioButton52, RadioButton53,
          RadioButton54, RadioButton55, RadioButton56, RadioButton57, RadioButton58};
}

std::vector<forms::RadioButton*> SlideEngine::LineChoices() const {
  // Covers the two choices of CreateLinePictureControls as well as the twenty-seven of
  // CreateLineFormatControls, so both have to run first. BindFormatEvents joins the list to
  // PageChoices, and a button added here gets the shared enter and click handlers with no further
  // change.
  return {
      RadioButton1,   // RadioButton1Enter, RadioButton1Click
      RadioButton2,   // RadioButton2Enter, RadioButton2Click
      RadioButton3,   // RadioButton3Enter, RadioButton3Click
      RadioButton4,   // RadioButton4Enter, RadioButton4Click
      RadioButton5,   // RadioButton5Enter, RadioButton5Click
      RadioButton6,   // RadioButton6Enter, RadioButton6Click
      RadioButton7,   // RadioButton7Enter, RadioButton7Click
      RadioButton8,   // RadioButton8Enter, RadioButton8Click
      RadioButton9,   // RadioButton9Enter, RadioButton9Click
      RadioButton10,  // RadioButton10Enter, RadioButton10Click
      RadioButton11,  // RadioButton11Enter, RadioButton11Click
      RadioButton12,  // RadioButton12Enter, RadioButton12Click
      RadioButton13,  // RadioButton13Enter, RadioButton13Click
      RadioButton14,  // RadioButton14Enter, RadioButton14Click
      RadioButton21,  // RadioButton21Enter, RadioButton21Click
      RadioButton22,  // RadioButton22Enter, RadioButton22Click
      RadioButton23,  // RadioButton23Enter, RadioButton23Click
      RadioButton32,  // RadioButton32Enter, RadioButton32Click
      RadioButton33,  // RadioButton33Enter, RadioButton33Click
      RadioButton34,  // RadioButton34Enter, RadioButton34Click
      RadioButton35,  // RadioButton35Enter, RadioButton35Click
      RadioButton36,  // RadioButton36Enter, RadioButton36Click
      RadioButton37,  // RadioButton37Enter, RadioButton37Click
      RadioButton40,  // RadioButton40Enter, RadioButton40Click
      RadioButton41,  // RadioButton41Enter, RadioButton41Click
      RadioButton46,  // RadioButton46Enter, RadioButton46Click
      RadioButton48,  // RadioButton48Enter, RadioButton48Click
      RadioButton59,  // RadioButton59Enter, RadioButton59Click
      RadioButton64,  // RadioButton64Enter, RadioButton64Click
  };
}

bool SlideEngine::IsOneOf(const forms::RadioButton* choice, const std::vector<forms::RadioButton*>& choices) {
  // Compares pointers, not captions or checked states, so it answers whether this very control is
  // in the list. RadioButton42, for example, is found in VideoChoices but not in PageChoices. An
  // empty list gives false.
  return std::find(choices.begin(), choices.end(), choice) != choices.end();
}

// The families of the page, video and line controls, bound alike on every
// instance; mouse releases and the picture and video pickers are the window's.
void SlideEngine::BindFormatEvents() {
  // Every control named below is dereferenced, so the page format, video, line picture and line
  // format controls have to exist already. Binding after creation also keeps the starting texts
  // from running the change handlers. The handlers are tied to this engine, so it has to live as
  // long as the controls can raise events.
  std::vector<forms::RadioButton*> choices = PageChoices();
  const std::vector<forms::RadioButton*> lineChoices = LineChoices();
  choices.insert(choices.end(), lineChoices.begin(), lineChoices.end());
  // The sixteen page choices and twenty-nine line choices, 45 in all, share one enter and one
  // click handler. Those handlers therefore have to work out from the control that raised the
  // event which setting is meant.
  for (forms::RadioButton* choice : choices) {
    choice->OnEnter = forms::Handler(this, &SlideEngine::FormatChoiceEnter);
    choice->OnClick = forms::Handler(this, &SlideEngine::FormatChoiceClick);
  }
  // The video operations and the file choice "なし" take effect at the next store.
  for (forms::RadioButton* choice : {
           // These six get the click handler only; their enter event is left alone. The other nine
           // video choices, such as the position and size ones, get neither event in this method.
           RadioButton42,  // RadioButton42Click
           RadioButton43,  // RadioButton43Click
           RadioButton44,  // RadioButton44Click
           RadioButton45,  // RadioButton45Click
           RadioButton50,  // RadioButton50Click
           RadioButton52,  // RadioButton52Click
       })
    choice->OnClick = forms::Handler(this, &SlideEngine::FormatChoiceClick);
  for (forms::UpDown* arrows : {
           // Only arrows that change a setting are listed. The arrows of the step boxes, UpDown11,
           // 12, 15, 16, 17 and 23, are absent because a step is not part of a page or line; their
           // boxes report through IncrementBoxChange below.
           UpDown2,   // UpDown2Changing
           UpDown3,   // UpDown3Changing
           UpDown4,   // UpDown4Changing
           UpDown5,   // UpDown5Changing
           UpDown6,   // UpDown6Changing
           UpDown7,   // UpDown7Changing
           UpDown8,   // UpDown8Changing
           UpDown9,   // UpDown9Changing
           UpDown10,  // UpDown10Changing
           UpDown13,  // UpDown13Changing
           UpDown14,  // UpDown14Changing
           UpDown19,  // UpDown19Changing
           UpDown20,  // UpDown20Changing
           UpDown21,  // UpDown21Changing
           UpDown22,  // UpDown22Changing
       })
    arrows->OnChanging = forms::Handler(this, &SlideEngine::FormatArrowChanging);
  for (forms::Edit* box : {
           // OnChange is assigned, so a later assignment replaces an earlier one. The boxes here,
           // the four video boxes, the step boxes and Edit6 are separate sets for that reason; a
           // box put in two of them would keep only the handler bound last.
           Edit2,   // Edit2Change
           Edit3,   // Edit3Change
           Edit4,   // Edit4Change
           Edit11,  // Edit11Change
           Edit12,  // Edit12Change
           Edit13,  // Edit13Change
           Edit14,  // Edit14Change
           Edit15,  // Edit15Change
           Edit16,  // Edit16Change
           Edit20,  // Edit20Change
           Edit21,  // Edit21Change
       })
    box->OnChange = forms::Handler(this, &SlideEngine::FormatValueChange);
  for (forms::Edit* box : {
           Edit33,  // Edit33Change
           Edit34,  // Edit34Change
           Edit35,  // Edit35Change
           Edit36,  // Edit36Change
       })
    box->OnChange = forms::Handler(this, &SlideEngine::VideoValueChange);
  for (forms::Edit* box : {
           // Key presses use a separate event, so boxes that already have a change handler can
           // appear here too. Page, line and video boxes share this one handler. Edit9, Edit10 and
           // Edit18 get only the key event here, with no change event.
           Edit2,   // Edit2KeyDown
           Edit3,   // Edit3KeyDown
           Edit4,   // Edit4KeyDown
           Edit6,   // Edit6KeyDown
           Edit9,   // Edit9KeyDown
           Edit10,  // Edit10KeyDown
           Edit11,  // Edit11KeyDown
           Edit12,  // Edit12KeyDown
           Edit13,  // Edit13KeyDown
           Edit14,  // Edit14KeyDown
           Edit15,  // Edit15KeyDown
           Edit16,  // Edit16KeyDown
           Edit18,  // Edit18KeyDown
           Edit20,  // Edit20KeyDown
           Edit21,  // Edit21KeyDown
           Edit33,  // Edit33KeyDown
           Edit34,  // Edit34KeyDown
           Edit35,  // Edit35KeyDown
           Edit36,  // Edit36KeyDown
       })
    box->OnKeyDown = forms::Handler(this, &SlideEngine::FormatValueKeyDown);
  for (forms::Edit* box : {
           // Each step box serves one group of arrows: Edit26 and Edit27 the line position, Edit28
           // the picture size, Edit29 the window place, Edit30 the rotation and Edit37 the video.
           // The shared handler has to tell them apart by the box that changed.
           Edit26,  // Edit26Change
           Edit27,  // Edit27Change
           Edit28,  // Edit28Change
           Edit29,  // Edit29Change
           Edit30,  // Edit30Change
           Edit37,  // Edit37Change
       })
    box->OnChange = forms::Handler(this, &SlideEngine::IncrementBoxChange);
  // The font colour box has its own change handler, unlike the other value boxes, and it also
  // takes the shared key handler from the loop above.
  Edit6->OnChange = forms::Handler(this, &SlideEngine::Edit6Change);
  Button5->OnClick = forms::Handler(this, &SlideEngine::Button5Click);
  Button24->OnClick = forms::Handler(this, &SlideEngine::Button24Click);
  Button21->OnClick = forms::Handler(this, &SlideEngine::Button21Click);
  Button23->OnClick = forms::Handler(this, &SlideEngine::Button23Click);
}
