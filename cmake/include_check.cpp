// The include check of one folder's library, run once its objects are built:
//
//   hanaso_include_check <source tree> <build tree> <folder>
//       [--may <folder>...] [--exempt <file>...] --objects <object>...
//
// Every file that the compiler read for one of the objects, as the compiler
// found it (the dependency file it wrote, kept beside the object or in the
// deps log of ninja), must lie in the folder itself, in platform/, in a
// folder it may include, or be one of the exempt files (paths below the
// source tree); files outside the source tree and those the build made are
// not the layers' business. platform/ may read only its own. Each file read
// against the layers is named once, where the folder's own text names it.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Deps = std::vector<std::string>;

struct Arguments {
  fs::path Root, Build;
  std::string Folder;
  std::set<std::string> May, Exempt;
  std::vector<fs::path> Objects;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
  if (argc < 4) return std::nullopt;
  Arguments args{fs::path(argv[1]).lexically_normal(), fs::path(argv[2]).lexically_normal(), argv[3], {}, {}, {}};
  std::string list;
  for (int i = 4; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.starts_with("--")) {
      list = word;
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

// === The layers ===

// The path below the source tree of a file the compiler read (named from
// the build tree, where it ran, when not whole), or nothing for one outside
// it or made by the build.
std::optional<std::string> InTree(const Arguments& args, const std::string& dep) {
  const fs::path path = (args.Build / dep).lexically_normal();
  const auto below = [&path](const fs::path& root) {
    const fs::path rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
  };
  if (below(args.Build) || !below(args.Root)) return std::nullopt;
  return path.lexically_relative(args.Root).generic_string();
}

bool MayRead(const Arguments& args, const std::string& rel) {
  const std::string folder = rel.substr(0, rel.find('/'));
  if (folder == args.Folder || args.Exempt.count(rel)) return true;
  return rel.find('/') != std::string::npos && args.Folder != "platform" &&
         (folder == "platform" || args.May.count(folder));
}

// The folder's own files an object's compile read, its source ("x.cpp" of
// "x.cpp.o") first.
std::vector<std::string> OwnFiles(const Arguments& args, const fs::path& object, const Deps& deps) {
  const std::string source = object.stem().string();
  std::vector<std::string> own;
  for (const std::string& dep : deps) {
    const std::optional<std::string> rel = InTree(args, dep);
    if (!rel || !rel->starts_with(args.Folder + "/")) continue;
    own.insert(fs::path(*rel).filename() == source ? own.begin() : own.end(), *rel);
  }
  return own;
}

// Where the folder's own text names the file: the first include or define
// that holds its name, in the object's source or one of the folder's heads
// it read; the source alone when none does.
std::string WhereNamed(const Arguments& args, const std::vector<std::string>& own, const std::string& rel) {
  const std::string name = fs::path(rel).filename().string();
  static const std::regex directive(R"(^\s*#\s*(include|define)\b)");
  for (const std::string& file : own) {
    std::ifstream in(args.Root / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (line.find(name) != std::string::npos && std::regex_search(line, directive))
        return file + ":" + std::to_string(number);
  }
  return own.empty() ? rel : own.front();
}

std::string Allowed(const Arguments& args) {
  if (args.Folder == "platform") return "platform/ may read only its own heads";
  std::string others = "platform/";
  for (const std::string& folder : args.May) others += ", " + folder + "/";
  return args.Folder + "/ may include only its own heads and those of " + others;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> args = ParseArguments(argc, argv);
  if (!args) {
    std::cerr << "usage: hanaso_include_check <source tree> <build tree> <folder> [--may <folder>...] "
                 "[--exempt <file>...] --objects <object>...\n";
    return 2;
  }
  std::optional<NinjaDepsLog> log;
  std::set<std::string> failures;
  for (const fs::path& object : args->Objects) {
    const std::optional<Deps> deps = DepsOf(*args, object, log);
    if (!deps) {
      std::cerr << object.string() << ": error: no record of what its compile read\n";
      return 1;
    }
    const std::vector<std::string> own = OwnFiles(*args, object, *deps);
    for (const std::string& dep : *deps) {
      const std::optional<std::string> rel = InTree(*args, dep);
      if (!rel || MayRead(*args, *rel)) continue;
      failures.insert(WhereNamed(*args, own, *rel) + ": error: includes " + *rel + ", but " + Allowed(*args));
    }
  }
  for (const std::string& failure : failures) std::cerr << failure << "\n";
  if (failures.empty()) return 0;
  std::cerr << "Includes of " << args->Folder << "/ against the layers: " << failures.size() << "\n";
  return 1;
}
