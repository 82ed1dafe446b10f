#pragma once
// A UTF-8 literal as a plain string: the bytes of a UTF-8 text or file name.
#include <string>

namespace hanaso_test {

inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace hanaso_test
