/*
 * Splits a datagram at its commas into a bounded list of fields, and tells beforehand, by the same
 * two limits, whether that would cut anything. An empty datagram still gives one field, an empty
 * one.
 */
#include "lan/datagram_fields.h"

#include "platform/text/cp932.h"

DatagramFields::DatagramFields(std::string_view datagram) {
  size_t start = 0;
  // Text after the tenth field's comma is dropped. "a,,b" gives three fields, the second empty.
  while (fields_.size() < kMaxFields) {
    const size_t comma = datagram.find(',', start);
    const std::string_view field = datagram.substr(start, comma == std::string_view::npos ? comma : comma - start);
    fields_.emplace_back(text::CutBytes(field, kMaxFieldBytes));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
}

const std::string& DatagramFields::operator[](size_t i) const {
  static const std::string kAbsent;
  return Has(i) ? fields_[i] : kAbsent;
}

bool DatagramFields::Fits(std::string_view datagram) {
  size_t fields = 1;
  size_t start = 0;
  for (size_t comma = datagram.find(','); comma != std::string_view::npos; comma = datagram.find(',', start)) {
    if (comma - start > kMaxFieldBytes || ++fields > kMaxFields) return false;
    start = comma + 1;
  }
  return datagram.size() - start <= kMaxFieldBytes;
}
