#pragma once
// The thirty frames of a fixed-form page: the frame edit of the slide window,
// its design text and key, its template place, and the designer's four layout
// fields. Every walk over the frames goes through this table, frame 1 first.
#include <array>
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

// The template page's frame colour, window text as an older numbering writes
// it; the designer's colour field starts with it too.
constexpr char kTemplateFrameColour[] = "-2147483640";

// clang-format off
constexpr std::array<FixedFrame, kFrameCount> kFixedFrames = {{
    {"Edit50", u8"１", '1', 288, 40, 9, 73, "Edit89", "Edit90", "Edit91", "Edit3"},
    {"Edit51", u8"２", '2', 56, 152, 9, 200, "Edit93", "Edit94", "Edit95", "Edit4"},
    {"Edit52", u8"３", '3', 24, 173, 14, 240, "Edit96", "Edit97", "Edit98", "Edit5"},
    {"Edit53", u8"４", '4', 56, 200, 9, 200, "Edit99", "Edit100", "Edit101", "Edit6"},
    {"Edit54", u8"５", '5', 288, 176, 9, 89, "Edit102", "Edit103", "Edit104", "Edit7"},
    {"Edit55", u8"６", '6', 400, 176, 9, 65, "Edit105", "Edit106", "Edit107", "Edit8"},
    {"Edit56", u8"７", '7', 480, 176, 9, 49, "Edit108", "Edit109", "Edit110", "Edit9"},
    {"Edit57", u8"８", '8', 560, 168, 14, 49, "Edit111", "Edit112", "Edit113", "Edit10"},
    {"Edit58", u8"９", '9', 56, 225, 9, 200, "Edit114", "Edit115", "Edit116", "Edit11"},
    {"Edit59", u8"１０", 'a', 24, 246, 14, 240, "Edit117", "Edit118", "Edit119", "Edit12"},
    {"Edit60", u8"１１", 'b', 56, 274, 9, 200, "Edit120", "Edit121", "Edit122", "Edit13"},
    {"Edit61", u8"１２", 'c', 288, 256, 9, 89, "Edit123", "Edit124", "Edit125", "Edit14"},
    {"Edit62", u8"１３", 'd', 400, 256, 9, 65, "Edit126", "Edit127", "Edit128", "Edit15"},
    {"Edit63", u8"１４", 'e', 480, 256, 9, 49, "Edit129", "Edit130", "Edit131", "Edit16"},
    {"Edit64", u8"１５", 'f', 560, 248, 14, 49, "Edit132", "Edit133", "Edit134", "Edit17"},
    {"Edit3", u8"１６", 'g', 56, 300, 9, 200, "Edit18", "Edit19", "Edit20", "Edit65"},
    {"Edit4", u8"１７", 'h', 24, 322, 14, 240, "Edit21", "Edit22", "Edit23", "Edit66"},
    {"Edit5", u8"１８", 'i', 56, 352, 9, 200, "Edit24", "Edit25", "Edit26", "Edit67"},
    {"Edit6", u8"１９", 'j', 288, 328, 9, 89, "Edit27", "Edit28", "Edit29", "Edit68"},
    {"Edit7", u8"２０", 'k', 400, 328, 9, 65, "Edit30", "Edit31", "Edit32", "Edit69"},
    {"Edit8", u8"２１", 'l', 480, 328, 9, 49, "Edit33", "Edit34", "Edit35", "Edit70"},
    {"Edit9", u8"２２", 'm', 560, 320, 14, 49, "Edit36", "Edit37", "Edit38", "Edit71"},
    {"Edit10", u8"２３", 'n', 56, 378, 9, 200, "Edit39", "Edit40", "Edit41", "Edit72"},
    {"Edit11", u8"２４", 'o', 24, 400, 14, 240, "Edit42", "Edit43", "Edit44", "Edit73"},
    {"Edit12", u8"２５", 'p', 56, 430, 9, 200, "Edit45", "Edit46", "Edit47", "Edit74"},
    {"Edit13", u8"２６", 'q', 288, 408, 9, 89, "Edit50", "Edit51", "Edit52", "Edit75"},
    {"Edit14", u8"２７", 'r', 400, 408, 9, 65, "Edit53", "Edit54", "Edit55", "Edit76"},
    {"Edit15", u8"２８", 's', 480, 408, 9, 49, "Edit56", "Edit57", "Edit58", "Edit77"},
    {"Edit16", u8"２９", 't', 560, 400, 14, 49, "Edit59", "Edit60", "Edit61", "Edit78"},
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

