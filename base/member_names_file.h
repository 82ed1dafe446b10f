#pragma once
// The member-names side file of a saved practice log: one rule for the
// partner program, which writes it, and the main program, which reads it
// back when the log is loaded. Both keep it in the program folder.
#include <string>
#include <vector>

// By the log's file name (CP932, no folder): the name before its last ".",
// "「名前」" and the extension with its dot ("abc.pt4" has "abc「名前」.pt4");
// a name without "." gains "「名前」" at its end.
std::string MemberNamesFileName(const std::string& logName);

// The names earlier versions gave that file, still read after the rule's:
// "<log name>MN" beside an automatic save, and "<name before its last
// ".">「名前」.txt" beside a save as text.
std::vector<std::string> EarlierMemberNamesFileNames(const std::string& logName);
