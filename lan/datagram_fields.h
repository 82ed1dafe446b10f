#pragma once
// The comma-separated fields of a received datagram, held as the receivers
// hold them: at most ten, each cut to 99 bytes on a character boundary.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class DatagramFields {
public:
  static constexpr size_t kMaxFields = 10;
  static constexpr size_t kMaxFieldBytes = 99;

  explicit DatagramFields(std::string_view datagram);
  // Whether the datagram has at most kMaxFields fields of at most
  // kMaxFieldBytes each, so that nothing of it would be cut.
  static bool Fits(std::string_view datagram);
  // Whether the datagram carries field i at all (an empty field counts).
  bool Has(size_t i) const { return i < fields_.size(); }
  // Field i, empty when the datagram does not carry it.
  const std::string& operator[](size_t i) const;

private:
  std::vector<std::string> fields_;
};
