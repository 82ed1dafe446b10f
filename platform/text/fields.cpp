/*
 * Cuts a string into copied fields at a separator byte, keeping empty ones.
 */
#include "platform/text/fields.h"

namespace text {

std::vector<std::string> SplitFields(std::string_view s, char separator, size_t maxFields) {
  std::vector<std::string> fields;
  size_t from = 0;
  // With maxFields 2, "a,b,c" gives "a" and "b,c".
  for (size_t at = s.find(separator); at != std::string_view::npos && fields.size() + 1 < maxFields;
       at = s.find(separator, from)) {
    fields.emplace_back(s.substr(from, at - from));
    from = at + 1;
  }
  fields.emplace_back(s.substr(from));
  return fields;
}

}  // namespace text
