#pragma once
// A small HTTP client component on libcurl. Every exchange blocks its caller
// and is bounded: one time limit for the whole exchange (connection, request
// and reply), a cap on the reply body (a longer body ends the exchange as a
// failure instead of being read whole) and no redirects. Only http and https
// addresses are fetched; names are looked up only as the address names them.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/forms/component.h"

namespace net {

struct HttpClientLimits {
  long TimeoutMs = 5000;
  size_t MaxBody = 1024 * 1024;
};

struct HttpExchange {
  bool Ok = false;   // a reply with a 2xx status arrived whole within the limits
  int Status = 0;    // 0 when no reply arrived
  std::string Body;  // the reply body when Ok
  std::string Error; // why not, for the log
};

class HttpClient : public forms::Component {
public:
  HttpClient(forms::Component* owner, std::string name);

  HttpClientLimits Limits;
  // Sent with every request; empty for none.
  std::string UserAgent;
  std::string Accept;

  HttpExchange Get(const std::string& url) const;
  HttpExchange Post(const std::string& url, const std::string& contentType, const std::string& body) const;
};

}  // namespace net
