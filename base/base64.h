#pragma once
// Standard Base64, as the LAN cipher and the relay companion's encoded packets carry bytes.
#include <string>

// The bytes before the first zero byte, encoded with padding.
std::string EncodeBase64(const std::string& bytes);

// 0 with the decoded bytes (each group's bytes end at its first zero byte);
// -1 for an empty text, -2 for a length that is no multiple of four, -3 for
// a character outside the alphabet, with out empty.
int DecodeBase64(const std::string& text, std::string& out);
