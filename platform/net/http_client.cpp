/*
 * Carries out one blocking HTTP exchange per call on a libcurl easy handle. Get and Post both go
 * through Exchange, where a null body means GET. The handle, the header list and the receive
 * buffer belong to that one call, so calls share only the one-time library start. Failures come
 * back as text in Error, and the body is handed over only for a 2xx status.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

struct ReceivedBody {
  std::string body;
  size_t cap = 0;
  bool overflowed = false;
};

// libcurl may call this many times per reply. A piece that would pass the cap is refused whole:
// with a cap of 10 and 8 bytes kept, 2 more fit, but 3 end the transfer.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  auto& received = *static_cast<ReceivedBody*>(user);
  const size_t bytes = size * count;
  if (received.body.size() + bytes > received.cap) {
    received.overflowed = true;
    return 0;  // ends the transfer
  }
  received.body.append(data, bytes);
  return bytes;
}

void StartLibraryOnce() {
  static std::once_flag started;
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

bool AllowedScheme(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

HttpExchange Exchange(const HttpClient& client, const std::string& url, const std::string* contentType,
                      const std::string* body) {
  HttpExchange result;
  if (!AllowedScheme(url)) {
    result.Error = "not an http address";
    return result;
  }
  StartLibraryOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.Error = "no HTTP session";
    return result;
  }
  ReceivedBody received{.cap = client.Limits.MaxBody};
  std::unique_ptr<curl_slist, ListDeleter> headers;
  auto addHeader = [&headers](const std::string& line) {
    // The list must be released before reset: append returns the same head for a list that has
    // one, and reset would otherwise free it.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  };
  if (!client.Accept.empty()) addHeader("Accept: " + client.Accept);
  if (contentType) addHeader("Content-Type: " + *contentType);
  addHeader("Expect:");  // no 100-continue round trip
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_PROXY, "");  // straight to the address given, whatever the environment says
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, client.Limits.TimeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, client.Limits.TimeoutMs);
  // This stops a reply whose declared length is too big; KeepBody catches one that declares none.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(client.Limits.MaxBody));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  if (!client.UserAgent.empty()) curl_easy_setopt(c, CURLOPT_USERAGENT, client.UserAgent.c_str());
  if (body) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, so body must outlive the transfer; the explicit size lets
    // it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  const CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  result.Status = static_cast<int>(status);
  // Tested before the general error, since a stop by KeepBody reaches here only as a write error.
  if (received.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    result.Error = "reply body over " + std::to_string(client.Limits.MaxBody) + " bytes";
  } else if (code != CURLE_OK) {
    result.Error = curl_easy_strerror(code);
  } else if (status < 200 || status > 299) {
    // Redirects are not followed, so a 302 ends here as "status 302".
    result.Error = "status " + std::to_string(status);
  } else {
    result.Ok = true;
    result.Body = std::move(received.body);
  }
  return result;
}

}  // namespace

HttpClient::HttpClient(forms::Component* owner, std::string name) : forms::Component(owner, std::move(name)) {}

HttpExchange HttpClient::Get(const std::string& url) const { return Exchange(*this, url, nullptr, nullptr); }

HttpExchange HttpClient::Post(const std::string& url, const std::string& contentType, const std::string& body) const {
  return Exchange(*this, url, &contentType, &body);
}

}  // namespace net
