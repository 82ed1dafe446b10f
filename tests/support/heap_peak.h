#pragma once
// The heap this test program holds, counted at every malloc and free
// whoever calls them: operator new, and the C libraries (a picture
// decoder's own buffers) as well. Under AddressSanitizer the sanitizer's
// allocator reports each block to hooks; in the plain build this program
// puts its own malloc before the C library's and forwards to it.
#include <cstdint>

namespace hanaso_test {

int64_t HeapInUse();
// The peak from here on starts at what is in use now.
void MarkHeapPeak();
// The most held at once since the mark, above what was held at the mark.
int64_t HeapPeakSinceMark();

}  // namespace hanaso_test
