// The practice table and its time texts.
#include "partner/partner.h"

LogTable::LogTable()
    : Cells(kColumns, std::vector<std::string>(kRows)), RowTime(kRows, 0) {}

// PLACEHOLDER (foundation)
int TFpartner::LogTimeToMs(std::string_view) { return -1; }
std::string TFpartner::MsToLogTime(int) { return {}; }
