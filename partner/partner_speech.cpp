// Speech output through the text-to-speech program.
#include <optional>
#include <string>

#include "base/speech_program.h"
#include "partner/partner.h"
#include "platform/system/system.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

namespace {

// The speed for a rate in characters per minute, on the scale of the tool's
// version.
int SpeechSpeed(int rate, bool newVersion) {
  if (newVersion) {
    if (rate < 300) return 175;
    if (rate < 500) return (175 * rate - 52500) / 300 + 175;
    return 292;
  }
  if (rate < 300) return 100;
  if (rate < 400) return rate - 200;
  return 200;
}

// The speed and the words of a prepared command line, "/s:<n> /W:<text>"
// or "/W:<text>"; any other text is words to be spoken.
struct SpeechParts {
  std::optional<std::string> Speed, Words;
};

SpeechParts SplitSpeechArguments(const std::string& arguments) {
  if (arguments.empty()) return {};
  const size_t words = arguments.find(" /W:");
  if (arguments.starts_with("/s:") && words != std::string::npos)
    return {arguments.substr(3, words - 3), arguments.substr(words + 4)};
  if (arguments.starts_with("/W:")) return {std::nullopt, arguments.substr(3)};
  return {std::nullopt, arguments};
}

}  // namespace

std::string TFpartner::SpeechToolPath() const {
  std::string path = PartnerFolder + kSpeechProgramFile;
  return path.size() <= kSofTalkParameterBytes ? path : std::string();
}

// Started without a shell and without waiting, on the main program's terms:
// what the tool does with the text is its own matter, and a failure to
// start is not reported.
void TFpartner::StartSpeechTool(const std::string& SpeechToolArguments) {
  const std::string path = SpeechToolPath();
  if (path.empty()) return;
  const SpeechParts parts = SplitSpeechArguments(SpeechToolArguments);
  sys::StartProgram(text::ToSystemPath(path), SpeechProgramArguments(parts.Speed, parts.Words),
                    text::ToSystemPath(PartnerFolder));
}

std::string TFpartner::SpeechArgumentsFor(const std::string& text) const {
  if (!CheckBox14->Checked()) return "/W:" + text;
  return "/s:" + std::to_string(SpeechSpeed(ShownSpeechRate, RadioButton38->Checked())) + " /W:" + text;
}

void TFpartner::ShowSpeechRate(int rate) {
  ShownSpeechRate = rate;
  Label15->SetCaption(std::to_string(rate));
}

void TFpartner::SpeakText(const std::string& text) {
  if (!CheckBox_d1->Checked() || !CheckBox12->Checked()) return;
  const std::string arguments = SpeechArgumentsFor(text);
  if (CheckBox28->Checked()) SendUdpText("00" + arguments);
  StartSpeechTool(arguments);
}

void TFpartner::SpeakPrepared(const std::string& SpeechToolArguments) {
  if (!CheckBox_d1->Checked() || !CheckBox12->Checked()) return;
  StartSpeechTool(SpeechToolArguments);
}

void TFpartner::SpeakPreparedAlways(const std::string& SpeechToolArguments) { StartSpeechTool(SpeechToolArguments); }

std::string TFpartner::ExtractSpeechText(const std::string& SpeechToolArguments) {
  const auto keepError = [this, &SpeechToolArguments](const char8_t* label) {
    AddListLine(*Memo17, sj(label) + std::string(text::CutBytes(SpeechToolArguments, kSofTalkParameterBytes)));
  };
  if (SpeechToolArguments.size() <= 3) {
    keepError(u8"【文字数不足エラー】");
    return sj(u8"音声テキストの文字数が足りません");
  }
  // "/" is never the second byte of a character, so a byte search finds
  // only whole "/W:".
  const size_t words = SpeechToolArguments.find("/W:");
  if (words == std::string::npos) {
    keepError(u8"【/W:無しエラー】");
    return sj(u8"音声テスキトがエラーです");
  }
  return SpeechToolArguments.substr(words + 3);
}

// The program ticks the box after every build: without the tool that tick
// reports it too.
void TFpartner::CheckBox12Click(forms::Component*) {
  if (!CheckBox12->Checked()) return;
  const std::string path = SpeechToolPath();
  if (!path.empty() && text::FileExists(path)) {
    StartSpeechTool("");
    return;
  }
  ReportMissingSpeechTool();
  CheckBox12->SetChecked(false);
}

// Without the speech program every build runs into these: the first of a
// session is a message box, later ones go to the error list.
void TFpartner::ReportSpeechNotice(const std::string& notice, bool& shownThisSession) {
  if (shownThisSession) {
    AddListLine(*Memo16, notice);
    return;
  }
  shownThisSession = true;
  forms::ShowMessage(notice);
}

void TFpartner::ReportMissingSpeechTool() {
  ReportSpeechNotice(sj(u8"SofTalk.exeが見つかりません。\n\n") + SpeechProgramPlacement(PartnerFolder + kSpeechProgramFile),
                     SpeechToolMissingReported);
}
