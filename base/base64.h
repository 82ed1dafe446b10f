#pragma once
// Standard Base64, as the LAN cipher and the relay companion's encoded packets carry bytes.
#include <string>

// The bytes before the first zero byte, encoded with padding.
std::string EncodeBase64(const std::string& bytes);
