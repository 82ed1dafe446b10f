// The include check of one folder's library, run once its objects are built:
//
//   hanaso_include_check <source tree> <build tree> <folder> [--heads <folder of heads>]
//       [--may <folder>...] [--exempt <file>...] --objects <object>...
//
// Every file that the compiler read for one of the objects, as the compiler
// found it (the dependency file it wrote, kept beside the object or in the
// deps log of ninja), must lie in the folder itself, in platform/, in a
// folder it may include, or be one of the exempt files (paths below the
// source tree); files outside the source tree and those the build made are
// not the layers' business. platform/ may read only its own. A file lies
// where its path leads once every link on the way is followed: a head or a
// folder linked into the folder from another is that other folder's.
//
// The heads below --heads (by default the folder itself) that none of the
// objects' compiles read, such as a head that only a higher folder
// includes, are read as text: each head they include, found as the compiler
// finds it, must meet the same rule, and a head whose name a macro computes
// cannot be followed there. Each file read against the layers is named
// once, where the folder's own text names it or the head that led to it.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Deps = std::vector<std::string>;

// The path with every link on the way followed, as far as it exists.
fs::path Followed(const fs::path& path) {
  std::error_code error;
  const fs::path followed = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : followed;
}

struct Arguments {
  // The trees as the build names them, which is how the compiler names what
  // it reads, and where they are once links are followed.
  fs::path Root, Build, RealRoot, RealBuild;
  std::string Folder;
  fs::path Heads;
  std::set<std::string> May, Exempt;
  std::vector<fs::path> Objects;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
  if (argc < 4) return std::nullopt;
  Arguments args;
  args.Root = fs::path(argv[1]).lexically_normal();
  args.Build = fs::path(argv[2]).lexically_normal();
  args.RealRoot = Followed(args.Root);
  args.RealBuild = Followed(args.Build);
  args.Folder = argv[3];
  args.Heads = args.Root / args.Folder;
  std::string list;
  for (int i = 4; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.starts_with("--")) {
      list = word;
    } else if (list == "--heads") {
      args.Heads = fs::path(word).lexically_normal();
    } else if (list == "--may") {
      args.May.insert(word);
    } else if (list == "--exempt") {
      args.Exempt.insert(word);
    } else if (list == "--objects") {
      args.Objects.push_back(fs::path(word).lexically_normal());
    } else {
      return std::nullopt;
    }
  }
  return args;
}

// === The dependency files the compiler wrote ===

// A make rule "object: source head...", lines joined by backslashes and
// blanks in names escaped by one.
Deps ReadDepFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Deps deps;
  std::string name;
  bool afterColon = false;
  const auto endName = [&] {
    if (afterColon && !name.empty()) deps.push_back(name);
    name.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
      endName();
      ++i;
    } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == ' ') {
      name += ' ';
      ++i;
    } else if (c == ':' && !afterColon && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n')) {
      name.clear();
      afterColon = true;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      endName();
    } else {
      name += c;
    }
  }
  endName();
  return deps;
}

// The deps log of ninja: "# ninjadeps\n", a version, then records, each a
// 32-bit size (its top bit set for a dependency record) and its body. A path
// record is the path padded to four bytes and the complement of its index; a
// dependency record the output's index, its time (two words) and the
// inputs' indexes. The latest record of an output holds. The log may grow
// while it is read (the build goes on beside the check): a record cut short
// at its end is not yet written and ends the read.
class NinjaDepsLog {
public:
  explicit NinjaDepsLog(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[12];
    uint32_t version = 0;
    if (!in.read(header, sizeof header) || std::memcmp(header, "# ninjadeps\n", 12) != 0 ||
        !in.read(reinterpret_cast<char*>(&version), 4) || version != 4)
      return;
    std::vector<char> body;
    uint32_t head = 0;
    while (in.read(reinterpret_cast<char*>(&head), 4)) {
      const uint32_t size = head & 0x7FFFFFFFu;
      if (size % 4 != 0 || size > (1u << 24)) return;
      body.resize(size);
      if (!in.read(body.data(), size)) return;
      if (head & 0x80000000u)
        TakeDeps(body);
      else if (!TakePath(body))
        return;
    }
  }
  // The inputs of an output named relative to the build tree; none when unknown.
  std::optional<Deps> Of(const std::string& output) const {
    const auto id = ids_.find(output);
    if (id == ids_.end()) return std::nullopt;
    const auto deps = deps_.find(id->second);
    if (deps == deps_.end()) return std::nullopt;
    Deps names;
    for (const uint32_t input : deps->second)
      if (input < paths_.size()) names.push_back(paths_[input]);
    return names;
  }

private:
  static uint32_t Word(const std::vector<char>& body, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, body.data() + 4 * at, 4);
    return word;
  }
  bool TakePath(const std::vector<char>& body) {
    if (body.size() < 4 || ~Word(body, body.size() / 4 - 1) != paths_.size()) return false;
    std::string path(body.data(), body.size() - 4);
    while (!path.empty() && path.back() == '\0') path.pop_back();
    ids_[path] = static_cast<uint32_t>(paths_.size());
    paths_.push_back(path);
    return true;
  }
  void TakeDeps(const std::vector<char>& body) {
    if (body.size() < 12) return;
    std::vector<uint32_t> inputs;
    for (size_t at = 3; at < body.size() / 4; ++at) inputs.push_back(Word(body, at));
    deps_[Word(body, 0)] = std::move(inputs);
  }

  std::vector<std::string> paths_;
  std::map<std::string, uint32_t> ids_;
  std::map<uint32_t, std::vector<uint32_t>> deps_;
};

// What the compiler read for an object: its dependency file when the build
// keeps one, else ninja's record of it.
std::optional<Deps> DepsOf(const Arguments& args, const fs::path& object, std::optional<NinjaDepsLog>& log) {
  fs::path depFile = object;
  depFile += ".d";
  if (fs::exists(depFile)) return ReadDepFile(depFile);
  if (!log) log.emplace(args.Build / ".ninja_deps");
  return log->Of(object.lexically_relative(args.Build).generic_string());
}

// === Where a file lies ===

bool Below(const fs::path& path, const fs::path& root) {
  const fs::path rel = path.lexically_relative(root);
  return !rel.empty() && *rel.begin() != "..";
}

// The path below the source tree of the file at path, every link followed,
// or nothing for a file outside the tree or made by the build.
std::optional<std::string> InTree(const Arguments& args, const fs::path& path) {
  const fs::path real = Followed(path);
  if (Below(real, args.RealBuild) || !Below(real, args.RealRoot)) return std::nullopt;
  return real.lexically_relative(args.RealRoot).generic_string();
}

bool MayRead(const Arguments& args, const std::string& rel) {
  const std::string folder = rel.substr(0, rel.find('/'));
  if (folder == args.Folder || args.Exempt.count(rel)) return true;
  return rel.find('/') != std::string::npos && args.Folder != "platform" &&
         (folder == "platform" || args.May.count(folder));
}

std::string Allowed(const Arguments& args) {
  if (args.Folder == "platform") return "platform/ may read only its own heads";
  std::string others = "platform/";
  for (const std::string& folder : args.May) others += ", " + folder + "/";
  return args.Folder + "/ may include only its own heads and those of " + others;
}

// "includes <file>, but <rule>", naming the path it was reached by where a
// link led elsewhere.
std::string Includes(const Arguments& args, const fs::path& reached, const std::string& rel) {
  const fs::path normal = reached.lexically_normal();
  const std::string named = Below(normal, args.Root) ? normal.lexically_relative(args.Root).generic_string()
                                                     : normal.generic_string();
  return "includes " + rel + (named == rel ? "" : " (as " + named + ")") + ", but " + Allowed(args);
}

// === What a file's text includes ===

// An include in a file's text, or a define whose value is a head's name
// (for an include that names the macro): the name as written, in quotes or
// in angle brackets; no name for an include whose name a macro computes.
struct Directive {
  int line = 0;
  bool include = false;
  bool quoted = false;
  std::optional<std::string> name;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::string_view Word(std::string_view& text) {
  size_t end = 0;
  while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
  const std::string_view word = text.substr(0, end);
  text = Trimmed(text.substr(end));
  return word;
}

// The head's name at the start of text: "name" or <name>.
void TakeName(std::string_view text, Directive& directive) {
  if (text.empty() || (text.front() != '"' && text.front() != '<')) return;
  const size_t end = text.find(text.front() == '"' ? '"' : '>', 1);
  if (end == std::string_view::npos) return;
  directive.quoted = text.front() == '"';
  directive.name = std::string(text.substr(1, end - 1));
}

std::optional<Directive> DirectiveOf(std::string_view line, int number) {
  line = Trimmed(line);
  if (line.empty() || line.front() != '#') return std::nullopt;
  line = Trimmed(line.substr(1));
  const std::string_view kind = Word(line);
  Directive directive;
  directive.line = number;
  if (kind == "include" || kind == "include_next" || kind == "import") {
    directive.include = true;
    TakeName(line, directive);
    return directive;
  }
  if (kind != "define") return std::nullopt;
  Word(line);
  if (line.starts_with("(")) line = Trimmed(line.substr(std::min(line.find(')'), line.size() - 1) + 1));
  TakeName(line, directive);
  if (!directive.name) return std::nullopt;
  return directive;
}

std::vector<Directive> DirectivesOf(const fs::path& file) {
  std::vector<Directive> directives;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    if (const std::optional<Directive> directive = DirectiveOf(line, number)) directives.push_back(*directive);
  return directives;
}

// Where the compiler finds a head a file names: beside the file (as it was
// reached) for a name in quotes, else below the source tree, the include
// folder of every compile; nothing for a system head or one the build makes.
std::optional<fs::path> Found(const Arguments& args, const fs::path& from, const Directive& directive) {
  std::vector<fs::path> folders;
  if (directive.quoted) folders.push_back(from.parent_path());
  folders.push_back(args.Root);
  for (const fs::path& folder : folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / *directive.name, error)) return folder / *directive.name;
  }
  return std::nullopt;
}

// === What the compiles read ===

// A file a compile read, by the path the compiler reached it by.
struct Read {
  fs::path reached;
  std::optional<std::string> rel;
};

std::vector<Read> ReadFiles(const Arguments& args, const Deps& deps) {
  std::vector<Read> files;
  for (const std::string& dep : deps) {
    const fs::path reached = fs::path(dep).is_absolute() ? fs::path(dep) : args.Build / dep;
    files.push_back({reached, InTree(args, reached)});
  }
  return files;
}

bool Own(const Arguments& args, const Read& file) { return file.rel && file.rel->starts_with(args.Folder + "/"); }

// The includes in the own files of one compile, each by the path the
// compiler takes from it, and by the file that path leads to.
class OwnIncludes {
public:
  OwnIncludes(const Arguments& args, const std::vector<Read>& files) : files_(files) {
    for (size_t i = 0; i < files.size(); ++i) {
      if (!Own(args, files[i])) continue;
      if (first_.empty()) first_ = *files[i].rel;
      for (const Directive& directive : DirectivesOf(files[i].reached)) {
        const std::string where = *files[i].rel + ":" + std::to_string(directive.line);
        if (!directive.name) {
          computed_.emplace_back(i, where);
        } else if (const std::optional<fs::path> found = Found(args, files[i].reached, directive)) {
          byPath_.emplace(found->lexically_normal(), where);
          byFile_.emplace(Followed(*found), where);
        }
      }
    }
  }

  // Where the folder's own text names the file read at index at: the
  // include (or the define of the macro an include names) that leads to it
  // by the path the compiler took; for a head whose name a macro computes,
  // the last such include read before it; for a head that another head
  // includes, the own include of the last head against the layers read
  // before it, else of the last other folder's head; else one that leads
  // to the same file by another path; else the compile's first own file,
  // without a line.
  std::string WhereNamed(const Arguments& args, size_t at) const {
    if (const auto named = byPath_.find(files_[at].reached.lexically_normal()); named != byPath_.end())
      return named->second;
    for (auto computed = computed_.rbegin(); computed != computed_.rend(); ++computed)
      if (computed->first < at) return computed->second;
    std::optional<std::string> allowedBefore;
    for (size_t before = at; before-- > 0;) {
      if (!files_[before].rel || Own(args, files_[before])) continue;
      const auto named = byPath_.find(files_[before].reached.lexically_normal());
      if (named == byPath_.end()) continue;
      if (!MayRead(args, *files_[before].rel)) return named->second;
      if (!allowedBefore) allowedBefore = named->second;
    }
    if (allowedBefore) return *allowedBefore;
    if (const auto named = byFile_.find(Followed(files_[at].reached)); named != byFile_.end()) return named->second;
    return first_.empty() ? *files_[at].rel : first_;
  }

private:
  const std::vector<Read>& files_;
  std::map<fs::path, std::string> byPath_, byFile_;
  std::vector<std::pair<size_t, std::string>> computed_;
  std::string first_;
};

// === The heads no compile of the folder reads ===

bool IsSource(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".cpp" || extension == ".cc" || extension == ".cxx" || extension == ".c";
}

// Each head below args.Heads that lies in the folder and that no compile
// read (a source is its own library's compile), read as text.
void CheckUnreadHeads(const Arguments& args, const std::set<std::string>& read, std::set<std::string>& failures) {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(args.Heads, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_symlink(error) || !entry->is_regular_file(error) || IsSource(entry->path())) continue;
    const std::optional<std::string> rel = InTree(args, entry->path());
    if (!rel || !rel->starts_with(args.Folder + "/") || read.count(*rel)) continue;
    for (const Directive& directive : DirectivesOf(entry->path())) {
      if (!directive.include) continue;
      const std::string where = *rel + ":" + std::to_string(directive.line) + ": error: ";
      if (!directive.name) {
        failures.insert(where + "names the head it includes through a macro, and no compile of " + args.Folder +
                        "/ reads this head to follow it");
        continue;
      }
      const std::optional<fs::path> found = Found(args, entry->path(), directive);
      const std::optional<std::string> target = found ? InTree(args, *found) : std::nullopt;
      if (target && !MayRead(args, *target)) failures.insert(where + Includes(args, *found, *target));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> args = ParseArguments(argc, argv);
  if (!args) {
    std::cerr << "usage: hanaso_include_check <source tree> <build tree> <folder> [--heads <folder>] "
                 "[--may <folder>...] [--exempt <file>...] --objects <object>...\n";
    return 2;
  }
  std::optional<NinjaDepsLog> log;
  std::set<std::string> read, failures;
  for (const fs::path& object : args->Objects) {
    const std::optional<Deps> deps = DepsOf(*args, object, log);
    if (!deps) {
      std::cerr << object.string() << ": error: no record of what its compile read\n";
      return 1;
    }
    const std::vector<Read> files = ReadFiles(*args, *deps);
    std::optional<OwnIncludes> includes;  // read once a file against the layers needs it
    for (size_t at = 0; at < files.size(); ++at) {
      const Read& file = files[at];
      if (!file.rel) continue;
      if (Own(*args, file)) read.insert(*file.rel);
      if (MayRead(*args, *file.rel)) continue;
      if (!includes) includes.emplace(*args, files);
      failures.insert(includes->WhereNamed(*args, at) + ": error: " + Includes(*args, file.reached, *file.rel));
    }
  }
  CheckUnreadHeads(*args, read, failures);
  for (const std::string& failure : failures) std::cerr << failure << "\n";
  if (failures.empty()) return 0;
  std::cerr << "Includes of " << args->Folder << "/ against the layers: " << failures.size() << "\n";
  return 1;
}
