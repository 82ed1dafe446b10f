#pragma once
// Environment variables as the platform layer reads them.
#include <cstdlib>
#include <string>

namespace sys {

// The variable's value, or "" when it is not set.
inline std::string EnvironmentOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace sys
