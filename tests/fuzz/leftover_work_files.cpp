// The work files that a run leaves when it ends without removing them (a
// crash), as the deferred start finds them in the program folder and the
// temporary folder, and the hidden temporaries that a save cut short leaves,
// as the start removes them first. Every file of a record's work-file name
// with lines that no process holds becomes a text file of its own beside it,
// holding the same bytes; every temporary that no one holds, of this
// process or of one that ended, goes (in the temporary folder only those of
// the exit saves' dated names); every other file (other names, empty files,
// files a process holds, a running process's temporaries, folders, the kept
// files of earlier runs) stays as it was.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"
#include "platform/text/numbers.h"
#include "tests/fuzz/fuzz_app.h"

namespace fs = std::filesystem;

namespace {

const char* const kRecordNames[] = {"表示の記録", "表示した字幕", "メッセージ", "入力記録", "二重表示チェック用受信記録"};
const std::string kKeptMark = "（前回終了時の未保存分）";

// A name part from the input: no separator, no NUL, not too long for a name.
std::string NamePart(std::string part) {
  std::erase(part, '/');
  std::erase(part, '\0');
  part.resize(std::min<size_t>(part.size(), 40));
  return part;
}

// "<record>.<digits>.<digits>.work"
bool IsWorkFileName(const std::string& name) {
  const std::string suffix = ".work";
  if (!name.ends_with(suffix)) return false;
  for (const std::string record : kRecordNames) {
    if (!name.starts_with(record + ".") || name.size() < record.size() + 1 + suffix.size()) continue;
    const std::string middle = name.substr(record.size() + 1, name.size() - record.size() - 1 - suffix.size());
    const size_t dot = middle.find('.');
    if (dot != std::string::npos && text::AllDigits(middle.substr(0, dot)) && text::AllDigits(middle.substr(dot + 1))) return true;
  }
  return false;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What each folder holds: file name to bytes ("/" for a folder).
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder))
    contents[entry.path().filename().string()] = entry.is_directory() ? "/" : Read(entry.path());
  return contents;
}

// The id of a process that has ended, made once.
const std::string& EndedProcess() {
  static const std::string ended = [] {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return std::to_string(child);
  }();
  return ended;
}

// A save's hidden temporary: ".<base>.<process>.<n>.tmp". Its base is the
// input's, in the temporary folder an exit save's dated name or another;
// its process this one, one that ended or one that runs. Whether the start
// removes it, unless a process holds it or it is no file.
bool PlantTemporaryName(hanaso_fuzz::InputReader& in, int folder, const std::string& stem, std::string& name) {
  const uint8_t how = in.Byte();
  const std::string processes[] = {std::to_string(getpid()), EndedProcess(), std::to_string(getppid())};
  const std::string& process = processes[how % 3];
  const bool dated = how & 0x04;
  const std::string base = (dated ? stem : std::string()) + NamePart(in.Piece());
  const std::string n = NamePart(in.Piece());
  name = "." + base + "." + process + "." + n + ".tmp";
  return !base.empty() && text::AllDigits(n) && how % 3 != 2 && (folder == 0 || dated);
}

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "leftover work files: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hanaso_fuzz::FuzzApp fuzz;
  // A temporary folder of this process's own: leftovers of other runs stay theirs.
  static const fs::path temporary = fs::temp_directory_path() / ("hanaso-leftovers-" + std::to_string(getpid()));
  setenv("TMPDIR", temporary.c_str(), 1);
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  const fs::path folders[] = {text::ToUtf8(fuzz.FolderSj()), temporary};
  const std::string stem = text::ToUtf8(text::DateTimeStem(fuzz.loop.LocalTime()));

  hanaso_fuzz::InputReader in(data, size);
  std::vector<int> held;
  std::vector<fs::path> planted;
  // Per folder: the names that must become kept files, with their bytes.
  std::map<int, std::vector<std::string>> leftovers;
  // Per folder: the temporaries that the start removes.
  std::map<int, std::vector<std::string>> stale;
  std::map<int, std::map<std::string, std::string>> before;
  for (int f = 0; f < 2; ++f) before[f] = Contents(folders[f]);
  for (int k = 0; k < 8 && !in.Done(); ++k) {
    const uint8_t how = in.Byte();
    const int f = how & 1;
    const std::string record = kRecordNames[in.Byte() % std::size(kRecordNames)];
    std::string name;
    bool removable = false;
    if (how & 0x02) {
      removable = PlantTemporaryName(in, f, stem, name);
    } else if (how & 0x10) {
      name = stem + record + kKeptMark + (how & 0x20 ? "-2" : "") + ".txt";
    } else {
      const std::string pid = NamePart(in.Piece()), n = NamePart(in.Piece());
      const std::string head = how & 0x40 ? NamePart(in.Piece()) : record;
      name = head + "." + pid + "." + n + (how & 0x80 ? NamePart(in.Piece()) : std::string(".work"));
    }
    const std::string bytes = in.Piece();
    const fs::path path = folders[f] / name;
    std::error_code error;
    if (name.size() > 200 || fs::exists(fs::symlink_status(path, error)) || error) continue;
    planted.push_back(path);
    if (how & 0x04) {
      fs::create_directory(path, error);
      if (!error) before[f][name] = "/";
      continue;
    }
    std::ofstream(path, std::ios::binary) << bytes;
    before[f][name] = bytes;
    if (how & 0x08) {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0 && flock(fd, LOCK_EX) == 0) held.push_back(fd);
      continue;
    }
    if (removable) stale[f].push_back(name);
    if (!bytes.empty() && IsWorkFileName(name)) leftovers[f].push_back(name);
  }

  talk2e->RemoveLeftoverTemporaries();
  talk2e->KeepLeftoverWorkFiles();

  for (int f = 0; f < 2; ++f) {
    std::map<std::string, std::string> after = Contents(folders[f]);
    for (const std::string& name : stale[f]) {
      Check(!after.contains(name), "a stale temporary stayed");
      before[f].erase(name);
    }
    for (const std::string& name : leftovers[f]) {
      Check(!after.contains(name), "a leftover stayed in place");
      const auto kept = std::find_if(after.begin(), after.end(), [&](const auto& file) {
        return !before[f].contains(file.first) && file.first.find(kKeptMark) != std::string::npos &&
               file.second == before[f][name];
      });
      Check(kept != after.end(), "a leftover's bytes are in no kept file");
      after.erase(kept);
      before[f].erase(name);
    }
    Check(after == before[f], "a file that is no leftover changed");
  }
  for (const int fd : held) close(fd);
  for (const fs::path& path : planted) fs::remove_all(path);
  for (const auto& entry : fs::directory_iterator(folders[0]))
    if (entry.path().filename().string().find(kKeptMark) != std::string::npos) fs::remove_all(entry.path());
  return 0;
}
