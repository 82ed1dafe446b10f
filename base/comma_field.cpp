/*
 * Joins fields into one comma-separated line and splits such a line again within the caller's
 * limits.
 */
#include "base/comma_field.h"

std::string CommaFieldsLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) {
    // Compares addresses, not texts, so a later field equal to the first still gets its comma.
    if (&field != &fields.front()) line += ',';
    line += CommaFieldText(field);
  }
  return line;
}

std::vector<std::string> SplitCommaFields(std::string_view line, size_t maxFields, size_t maxFieldBytes) {
  std::vector<std::string> fields;
  while (fields.size() < maxFields) {
    const size_t comma = line.find(',');
    fields.emplace_back(text::CutBytes(line.substr(0, comma), maxFieldBytes));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}
