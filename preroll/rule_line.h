#pragma once
// The fields of one line of a correction rule file.
#include <string>
#include <vector>

// Before, after, count and extra, missing ones empty; a line of more than
// four fields keeps everything after its third comma as the extra.
std::vector<std::string> SplitRuleLine(const std::string& line);
