#pragma once
// The heap this test program's allocations hold: its operator new and delete
// are replaced to count the bytes in use and their peak since the last mark.
#include <cstdint>

namespace amplification {

int64_t HeapInUse();
// The peak from here on starts at what is in use now.
void MarkHeapPeak();
// The most held at once since the mark, above what was held at the mark.
int64_t HeapPeakSinceMark();

}  // namespace amplification
