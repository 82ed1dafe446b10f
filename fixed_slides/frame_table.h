#pragma once
// The thirty frames of a fixed-form page: the frame edit of the slide window,
// its design text and key, its template place, and the designer's four layout
// fields. Every walk over the frames goes through this table, frame 1 first.
#include <array>
#include <string>
#include <string_view>

struct FixedFrame {
  const char* FrameEdit;      // TFtabletennis1's edit
  const char8_t* DesignText;  // "１" .. "３０"
  char Key;                   // names the frame in routed text
  int X, Y, Size;             // template place and font size (points)
  int Width;                  // design width of the frame edit
  // TFtabletennis2's fields: "横位置", "縦位置", "大きさ", "巾".
  const char* XField;
  const char* YField;
  const char* SizeField;
  const char* WidthField;
};

constexpr int kFrameCount = 30;

// The template page's frame colour, as page lines name it; the designer's
// colour field starts with it too.
constexpr char kTemplateFrameColour[] = "clBlack";

// The frame edits' mouse handlers and the designer fields' change handlers
// are one routine each (TFtabletennis1::FrameMouseDown, FrameMouseMove,
// FrameMouseUp; TFtabletennis2::ApplyFrameField), bound from this table; the
// comment above each row names the handlers bound for it.
// clang-format off
constexpr std::array<FixedFrame, kFrameCount> kFixedFrames = {{
    // Edit50MouseDown Edit50MouseMove Edit50MouseUp; Edit89Change Edit90Change Edit91Change Edit3Change
    {"Edit50", u8"１", '1', 288, 40, 9, 73, "Edit89", "Edit90", "Edit91", "Edit3"},
    // Edit51MouseDown Edit51MouseMove Edit51MouseUp; Edit93Change Edit94Change Edit95Change Edit4Change
    {"Edit51", u8"２", '2', 56, 152, 9, 200, "Edit93", "Edit94", "Edit95", "Edit4"},
    // Edit52MouseDown Edit52MouseMove Edit52MouseUp; Edit96Change Edit97Change Edit98Change Edit5Change
    {"Edit52", u8"３", '3', 24, 173, 14, 240, "Edit96", "Edit97", "Edit98", "Edit5"},
    // Edit53MouseDown Edit53MouseMove Edit53MouseUp; Edit99Change Edit100Change Edit101Change Edit6Change
    {"Edit53", u8"４", '4', 56, 200, 9, 200, "Edit99", "Edit100", "Edit101", "Edit6"},
    // Edit54MouseDown Edit54MouseMove Edit54MouseUp; Edit102Change Edit103Change Edit104Change Edit7Change
    {"Edit54", u8"５", '5', 288, 176, 9, 89, "Edit102", "Edit103", "Edit104", "Edit7"},
    // Edit55MouseDown Edit55MouseMove Edit55MouseUp; Edit105Change Edit106Change Edit107Change Edit8Change
    {"Edit55", u8"６", '6', 400, 176, 9, 65, "Edit105", "Edit106", "Edit107", "Edit8"},
    // Edit56MouseDown Edit56MouseMove Edit56MouseUp; Edit108Change Edit109Change Edit110Change Edit9Change
    {"Edit56", u8"７", '7', 480, 176, 9, 49, "Edit108", "Edit109", "Edit110", "Edit9"},
    // Edit57MouseDown Edit57MouseMove Edit57MouseUp; Edit111Change Edit112Change Edit113Change Edit10Change
    {"Edit57", u8"８", '8', 560, 168, 14, 49, "Edit111", "Edit112", "Edit113", "Edit10"},
    // Edit58MouseDown Edit58MouseMove Edit58MouseUp; Edit114Change Edit115Change Edit116Change Edit11Change
    {"Edit58", u8"９", '9', 56, 225, 9, 200, "Edit114", "Edit115", "Edit116", "Edit11"},
    // Edit59MouseDown Edit59MouseMove Edit59MouseUp; Edit117Change Edit118Change Edit119Change Edit12Change
    {"Edit59", u8"１０", 'a', 24, 246, 14, 240, "Edit117", "Edit118", "Edit119", "Edit12"},
    // Edit60MouseDown Edit60MouseMove Edit60MouseUp; Edit120Change Edit121Change Edit122Change Edit13Change
    {"Edit60", u8"１１", 'b', 56, 274, 9, 200, "Edit120", "Edit121", "Edit122", "Edit13"},
    // Edit61MouseDown Edit61MouseMove Edit61MouseUp; Edit123Change Edit124Change Edit125Change Edit14Change
    {"Edit61", u8"１２", 'c', 288, 256, 9, 89, "Edit123", "Edit124", "Edit125", "Edit14"},
    // Edit62MouseDown Edit62MouseMove Edit62MouseUp; Edit126Change Edit127Change Edit128Change Edit15Change
    {"Edit62", u8"１３", 'd', 400, 256, 9, 65, "Edit126", "Edit127", "Edit128", "Edit15"},
    // Edit63MouseDown Edit63MouseMove Edit63MouseUp; Edit129Change Edit130Change Edit131Change Edit16Change
    {"Edit63", u8"１４", 'e', 480, 256, 9, 49, "Edit129", "Edit130", "Edit131", "Edit16"},
    // Edit64MouseDown Edit64MouseMove Edit64MouseUp; Edit132Change Edit133Change Edit134Change Edit17Change
    {"Edit64", u8"１５", 'f', 560, 248, 14, 49, "Edit132", "Edit133", "Edit134", "Edit17"},
    // Edit3MouseDown Edit3MouseMove Edit3MouseUp; Edit18Change Edit19Change Edit20Change Edit65Change
    {"Edit3", u8"１６", 'g', 56, 300, 9, 200, "Edit18", "Edit19", "Edit20", "Edit65"},
    // Edit4MouseDown Edit4MouseMove Edit4MouseUp; Edit21Change Edit22Change Edit23Change Edit66Change
    {"Edit4", u8"１７", 'h', 24, 322, 14, 240, "Edit21", "Edit22", "Edit23", "Edit66"},
    // Edit5MouseDown Edit5MouseMove Edit5MouseUp; Edit24Change Edit25Change Edit26Change Edit67Change
    {"Edit5", u8"１８", 'i', 56, 352, 9, 200, "Edit24", "Edit25", "Edit26", "Edit67"},
    // Edit6MouseDown Edit6MouseMove Edit6MouseUp; Edit27Change Edit28Change Edit29Change Edit68Change
    {"Edit6", u8"１９", 'j', 288, 328, 9, 89, "Edit27", "Edit28", "Edit29", "Edit68"},
    // Edit7MouseDown Edit7MouseMove Edit7MouseUp; Edit30Change Edit31Change Edit32Change Edit69Change
    {"Edit7", u8"２０", 'k', 400, 328, 9, 65, "Edit30", "Edit31", "Edit32", "Edit69"},
    // Edit8MouseDown Edit8MouseMove Edit8MouseUp; Edit33Change Edit34Change Edit35Change Edit70Change
    {"Edit8", u8"２１", 'l', 480, 328, 9, 49, "Edit33", "Edit34", "Edit35", "Edit70"},
    // Edit9MouseDown Edit9MouseMove Edit9MouseUp; Edit36Change Edit37Change Edit38Change Edit71Change
    {"Edit9", u8"２２", 'm', 560, 320, 14, 49, "Edit36", "Edit37", "Edit38", "Edit71"},
    // Edit10MouseDown Edit10MouseMove Edit10MouseUp; Edit39Change Edit40Change Edit41Change Edit72Change
    {"Edit10", u8"２３", 'n', 56, 378, 9, 200, "Edit39", "Edit40", "Edit41", "Edit72"},
    // Edit11MouseDown Edit11MouseMove Edit11MouseUp; Edit42Change Edit43Change Edit44Change Edit73Change
    {"Edit11", u8"２４", 'o', 24, 400, 14, 240, "Edit42", "Edit43", "Edit44", "Edit73"},
    // Edit12MouseDown Edit12MouseMove Edit12MouseUp; Edit45Change Edit46Change Edit47Change Edit74Change
    {"Edit12", u8"２５", 'p', 56, 430, 9, 200, "Edit45", "Edit46", "Edit47", "Edit74"},
    // Edit13MouseDown Edit13MouseMove Edit13MouseUp; Edit50Change Edit51Change Edit52Change Edit75Change
    {"Edit13", u8"２６", 'q', 288, 408, 9, 89, "Edit50", "Edit51", "Edit52", "Edit75"},
    // Edit14MouseDown Edit14MouseMove Edit14MouseUp; Edit53Change Edit54Change Edit55Change Edit76Change
    {"Edit14", u8"２７", 'r', 400, 408, 9, 65, "Edit53", "Edit54", "Edit55", "Edit76"},
    // Edit15MouseDown Edit15MouseMove Edit15MouseUp; Edit56Change Edit57Change Edit58Change Edit77Change
    {"Edit15", u8"２８", 's', 480, 408, 9, 49, "Edit56", "Edit57", "Edit58", "Edit77"},
    // Edit16MouseDown Edit16MouseMove Edit16MouseUp; Edit59Change Edit60Change Edit61Change Edit78Change
    {"Edit16", u8"２９", 't', 560, 400, 14, 49, "Edit59", "Edit60", "Edit61", "Edit78"},
    // Edit17MouseDown Edit17MouseMove Edit17MouseUp; Edit62Change Edit63Change Edit64Change Edit79Change
    {"Edit17", u8"３０", 'u', 552, 456, 9, 65, "Edit62", "Edit63", "Edit64", "Edit79"},
}};
// clang-format on

// A frame edit's height follows its font: 20 pixels at 9 points, 27 at 14.
constexpr int FrameEditHeight(int points) { return (points * 96 + 36) / 72 + 8; }

// The live slot a frame key names: "0" to "9" slots 0 to 9, "a" to "u"
// slots 10 to 30; -1 for any other character.
constexpr int SlotOfKey(char key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'a' && key <= 'u') return key - 'a' + 10;
  return -1;
}

