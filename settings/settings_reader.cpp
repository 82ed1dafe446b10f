// Reading the settings text into the windows.
#include <string>

#include "base/settings_text.h"
#include "main_window/msg_box.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

int Ttalk2e::ReadAutoLoadHostName() {
  Memo5->Lines().Clear();
  const std::string fileName = ProgramFolder + sj(u8"自動読込表示設定.dp9");
  if (!text::FileExists(fileName) || !Memo5->Lines().LoadFromFile(fileName, kMaxSettingsFileBytes)) return 0;
  const text::Strings& lines = Memo5->Lines();
  for (int i = lines.Count() - 1; i >= 1; --i) {
    const std::string& line = lines[i];
    const size_t colon = line.find(':');
    if (colon == std::string::npos || line.compare(0, colon, "166") != 0) continue;
    const size_t next = line.find(':', colon + 1);
    Edit30->SetText(line.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
    break;
  }
  return 0;
}

void Ttalk2e::ApplySettingsLines() {
  const text::Strings& lines = Memo5->Lines();
  if (lines.Count() == 0 || lines[0] != SettingsHeader()) {
    PostMessageLog(sj(u8"表示設定ファイルのバージョンが違います"));
    return;
  }
  for (int i = 1; i < lines.Count(); ++i) {
    const auto line = ParseSettingsLine(lines[i]);
    if (!line) {
      PostMessageLog(sj(u8"設定の") + std::to_string(i + 1) + sj(u8"行目は番号が読めないので読み飛ばしました。"));
      continue;
    }
    ApplySettingsKey(line->key, line->value);
  }
}

void Ttalk2e::ApplySettingsKey(int key, const std::string& value) {
  switch (key) {
    case 834: SavedVersionText = value; break;
    case 831: F_msg_box->SetWidth(text::ParseInt(value).value_or(F_msg_box->Width())); break;
    case 832: F_msg_box->SetTop(text::ParseInt(value).value_or(F_msg_box->Top())); break;
    case 833: F_msg_box->SetLeft(text::ParseInt(value).value_or(F_msg_box->Left())); break;
    case 166: Edit30->SetText(value); break;
    case 409: case 410: case 411: case 412: case 413: case 414: case 415: case 416:
      ApplyUserColourText(key - 409, value);
      break;
    default: break;
  }
}
