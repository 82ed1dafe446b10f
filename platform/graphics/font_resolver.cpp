/*
 * Turns CP932 font names into font files by way of a small alias table and fontconfig, and
 * remembers the answers. A name not yet in the table is stripped of its "@", normalized, swapped
 * for an alias if it has one, matched by fontconfig and tested for kana. The table of answers and
 * its mutex are the only state shared between calls. The family names for drawing are read from
 * the same answers, while the check for a Japanese font asks fontconfig anew each time.
 */
#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"

namespace gfx::fonts {

namespace {

constexpr const char* kFallbackFamily = "IPAPGothic";

// Names are compared for exact equality, so an entry spelled with a capital, a space or full-width
// Latin would never match.
struct Alias {
  std::u32string_view name;  // as NormalizedName gives it
  const char* family;
};

// Proportional gothic names go to IPAPGothic, fixed-pitch ones to IPAGothic.
constexpr Alias kAliases[] = {
    {U"mspゴシック", "IPAPGothic"}, {U"mspgothic", "IPAPGothic"}, {U"msuigothic", "IPAPGothic"},
    {U"メイリオ", "IPAPGothic"},    {U"meiryo", "IPAPGothic"},    {U"meiryoui", "IPAPGothic"},
    {U"游ゴシック", "IPAPGothic"},  {U"yugothic", "IPAPGothic"},  {U"msゴシック", "IPAGothic"},
    {U"msgothic", "IPAGothic"},     {U"ms明朝", "IPAMincho"},     {U"msmincho", "IPAMincho"},
    {U"msp明朝", "IPAPMincho"},     {U"mspmincho", "IPAPMincho"}, {U"游明朝", "IPAPMincho"},
    {U"yumincho", "IPAPMincho"},
};

// Full-width Latin as ASCII, no spaces, lower case: users write
// "MS ゴシック" as often as "ＭＳ ゴシック".
std::u32string NormalizedName(const std::string& cp932) {
  std::u32string name;
  for (size_t pos = 0; pos < cp932.size(); pos += text::CharLength(cp932, pos)) {
    char32_t c = DecodeCp932Char(cp932, pos);
    // Folding to ASCII comes before the case step so that full-width capitals are lowered too:
    // U+FF2D less 0xFEE0 is 0x4D, "M", which then becomes "m". The full-width space, U+3000, lies
    // outside this range and needs its own test below.
    if (c >= U'！' && c <= U'～') c -= 0xFEE0;
    if (c == U' ' || c == U'　') continue;
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    name.push_back(c);
  }
  return name;
}

const char* AliasFor(const std::u32string& normalizedName) {
  for (const Alias& alias : kAliases)
    if (alias.name == normalizedName) return alias.family;
  return nullptr;
}

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct Match {
  FontFile file;
  bool coversKana = false;
};

// For a family it does not know, fontconfig gives its nearest font instead of failing, so the
// family in the result can differ from the one asked for. The strings it hands out belong to the
// matched pattern and are copied before that is destroyed.
std::optional<Match> MatchFamily(const std::string& utf8Family) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8Family.c_str()));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  Pattern matched(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* path = nullptr;
  if (!matched || FcPatternGetString(matched.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  Match match;
  match.file.path = reinterpret_cast<const char*>(path);
  FcPatternGetInteger(matched.get(), FC_INDEX, 0, &match.file.index);
  FcChar8* family = nullptr;
  if (FcPatternGetString(matched.get(), FC_FAMILY, 0, &family) == FcResultMatch)
    match.file.family = reinterpret_cast<const char*>(family);
  FcCharSet* charset = nullptr;
  // The charset is looked at only when the lookup succeeded; otherwise the pointer is still null.
  match.coversKana =
      FcPatternGetCharSet(matched.get(), FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, U'あ');
  return match;
}

std::optional<FontFile> ResolveUncached(const std::string& cp932Name) {
  const std::string face = cp932Name.starts_with('@') ? cp932Name.substr(1) : cp932Name;
  const char* alias = AliasFor(NormalizedName(face));
  const std::optional<Match> match = MatchFamily(alias ? alias : text::ToUtf8(face));
  if (match && match->coversKana) return match->file;
  // The fallback is taken without a kana test of its own, since it too may be only the nearest
  // font.
  if (std::optional<Match> fallback = MatchFamily(kFallbackFamily)) return fallback->file;
  if (match) return match->file;
  return std::nullopt;
}

}  // namespace

// A match by fontconfig costs far more than a look in a table: every font
// name a page or a peer gives is resolved once. Peers can send any number of
// names, so the table starts again when it is full.
std::optional<FontFile> ResolveFontFile(const std::string& cp932Name) {
  constexpr size_t kMostNames = 256;
  // Never destroyed: a drawing on a worker may still ask while the program exits.
  static auto& lock = *new std::mutex;
  static auto& resolved = *new std::unordered_map<std::string, std::optional<FontFile>>;
  {
    std::lock_guard hold(lock);
    if (const auto found = resolved.find(cp932Name); found != resolved.end()) return found->second;
  }
  // Resolved without the lock, so a slow match does not hold up threads whose names are already
  // known. Two threads may resolve the same new name; emplace then keeps the first entry.
  std::optional<FontFile> file = ResolveUncached(cp932Name);
  std::lock_guard hold(lock);
  // Testing before the insertion keeps the table at 256 entries or fewer. Callers hold copies, so
  // clearing it takes nothing from them. Names that found no font are stored as well.
  if (resolved.size() >= kMostNames) resolved.clear();
  resolved.emplace(cp932Name, file);
  return file;
}

std::string DrawingFamily(const std::string& cp932Name) {
  const std::optional<FontFile> file = ResolveFontFile(cp932Name);
  return file && !file->family.empty() ? text::FromUtf8(file->family) : cp932Name;
}

std::string DefaultDrawingFamily() { return DrawingFamily(DefaultFontName()); }

bool HasJapaneseFont() {
  Pattern pattern(FcPatternCreate());
  FcLangSet* japanese = FcLangSetCreate();
  FcLangSetAdd(japanese, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddLangSet(pattern.get(), FC_LANG, japanese);
  // The pattern keeps its own copy of the language set, so this one is released here.
  FcLangSetDestroy(japanese);
  FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern.get(), fields);
  FcObjectSetDestroy(fields);
  const bool any = found && found->nfont > 0;
  if (found) FcFontSetDestroy(found);
  return any;
}

}  // namespace gfx::fonts
