// The LAN cipher: the key field and its byte sum, the switch with its
// captions and notice, and the scrambling of caption payloads into Base64 text.
// Texts and keys of any length work; nothing is copied into fixed areas.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/base64.h"
#include "base/notice_text.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace {

// Equal bytes stay as they are, so the result never holds a zero byte; the
// same rule undoes itself.
void MixWithKey(std::string& bytes, const std::string& key, int keyByteSum) {
  const size_t m = key.size();
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char k = key[(i + static_cast<size_t>(keyByteSum)) % m];
    if (bytes[i] != k) bytes[i] = static_cast<char>(bytes[i] ^ k);
  }
}

}  // namespace

std::string Ttalk2e::InterleaveHalves(const std::string& s) {
  const size_t h = s.size() / 2;
  std::string out = s;
  for (size_t i = 0; i < h; ++i) {
    out[2 * i] = s[i];
    out[2 * i + 1] = s[h + i];
  }
  return out;
}

std::string Ttalk2e::DeinterleaveHalves(const std::string& s) {
  const size_t h = s.size() / 2;
  std::string out = s;
  for (size_t i = 0; i < h; ++i) {
    out[i] = s[2 * i];
    out[h + i] = s[2 * i + 1];
  }
  return out;
}

void Ttalk2e::RotateRightOneBit(std::string& s) {
  if (s.empty()) return;
  unsigned char carry = static_cast<unsigned char>(s.back()) & 1u;
  for (char& c : s) {
    const unsigned char byte = static_cast<unsigned char>(c);
    c = static_cast<char>((byte >> 1) | (carry << 7));
    carry = byte & 1u;
  }
}

void Ttalk2e::RotateLeftOneBit(std::string& s) {
  if (s.empty()) return;
  unsigned char carry = static_cast<unsigned char>(s.front()) >> 7;
  for (size_t i = s.size(); i-- > 0;) {
    const unsigned char byte = static_cast<unsigned char>(s[i]);
    s[i] = static_cast<char>(((byte << 1) & 0xFFu) | carry);
    carry = byte >> 7;
  }
}

std::string Ttalk2e::Base64Encode(const std::string& bytes) { return EncodeBase64(bytes); }

int Ttalk2e::Base64Decode(const std::string& text, std::string& out) { return DecodeBase64(text, out); }

// Control bytes are cleaned first, as the receiver cleans them: a 0x00 or 0x01
// can turn into a zero byte on the way, which the key would not undo.
std::string Ttalk2e::EncipherText(const std::string& text) const {
  if (text.empty()) return {};
  std::string bytes = InterleaveHalves(SanitizeReceivedText(text));
  RotateRightOneBit(bytes);
  MixWithKey(bytes, Edit1->Text(), KeyByteSum);
  return Base64Encode(bytes);
}

std::string Ttalk2e::DecipherText(const std::string& text) const {
  std::string bytes;
  if (text.empty() || Base64Decode(text, bytes) != 0) return {};
  MixWithKey(bytes, Edit1->Text(), KeyByteSum);
  RotateLeftOneBit(bytes);
  return DeinterleaveHalves(bytes);
}

std::string Ttalk2e::EncipherIfEnabled(const std::string& text) const {
  return CheckBox42->Checked() ? EncipherText(text) : text;
}

void Ttalk2e::UpdateKeyByteSum() {
  if (Edit1->Text().empty()) {
    // Setting the field runs its change handler, which sums the new key.
    Edit1->SetText(sj(u8"■"));
    return;
  }
  int sum = 0;
  for (char c : Edit1->Text()) sum += static_cast<signed char>(c);
  KeyByteSum = std::abs(sum);
}

// A sender told of under the old key or switch is told again under the new.
void Ttalk2e::Edit1Change(forms::Component*) {
  UndecipheredFrom.Clear();
  UpdateKeyByteSum();
}

void Ttalk2e::CheckBox42Click(forms::Component*) {
  UndecipheredFrom.Clear();
  const std::string mark = sj(u8"【暗号化通信中】");
  if (CheckBox42->Checked()) {
    for (size_t k : {kPlainMainCaption, kChannelBaseMainCaption, kPlainSubInputCaption, kChannelBaseSubInputCaption})
      CaptionBases[k] += mark;
  } else {
    CaptionBases[kPlainMainCaption] = CaptionBases[kChannelBaseMainCaption] = CaptionBases[kUnmarkedMainCaption];
    CaptionBases[kPlainSubInputCaption] = CaptionBases[kChannelBaseSubInputCaption] =
        CaptionBases[kUnmarkedSubInputCaption];
  }
  ShowPlainCaptions();
  if (StartupComplete && CheckBox42->Checked()) PostMessageLog(CipherNotice());
}

void Ttalk2e::ShowPlainCaptions() {
  std::string partnerMark;
  if (PartnerSlot >= 1 && PartnerSlot <= 8)
    partnerMark = sj(u8"＜") + Members[static_cast<size_t>(PartnerSlot - 1)].Name->Text() + sj(u8"＞");
  SetCaption(CaptionBases[kPlainMainCaption] + partnerMark);
  if (SubInput().Window) SubInput().Window->SetCaption(CaptionBases[kPlainSubInputCaption] + partnerMark);
}

std::string Ttalk2e::CipherNotice() {
  return NoticeText({
             u8"「通信を暗号化する」のチェックを入れると入力や前ロールなどをパスワードでかく乱して送信します。",
             u8"暗号化中は、メインウィンドとサブ入力ウィンドのキャプション部に「【暗号化通信中】」と表示します。",
             u8"",
             u8"＜使い方＞",
             u8"インターネットや学校・会社などの不特定多数が共用するネットワークでＨａｎａｓｏを使う場合、",
             u8"万が一、通信をモニター（覗き見）されると入力した内容がそのまま見えてしまいます。",
             u8"このような場合、チェックを入れると内容がそのままでは読めなくなります。",
             u8"ただし、これは簡単なかく乱で、本当の暗号ではありません。知識のある人には解読できます。",
             u8"秘密にしなければならない内容は、この通信で送らないでください。",
             u8"パスワードは設定の送信には含まれず、メッセージにも残りません。",
             u8"",
             u8"ＨＵＢなどで情報保障専用のＬＡＮを組んで入力する場合は必要ありません。",
             u8"",
             u8"＜注意＞",
             u8"全てのＨａｎａｓｏで同じパスワードを入力し、チェックを入れてください。",
             u8"暗号化した文を「チェックを入れない」Ｈａｎａｓｏが受信すると英数字の羅列になります。",
             u8"暗号化しない文やパスワードが合っていない暗号文を「チェックを入れた」Ｈａｎａｓｏが受信すると",
             u8"表示せずに、送信元をメッセージで一度知らせます。",
             u8"ただし、偶然に文字として読めてしまう文は、意味の無い文字の羅列が表示されます。",
             u8"",
         }) +
         "\n";
}
