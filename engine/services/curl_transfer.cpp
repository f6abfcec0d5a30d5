/*
 * Performs one blocking HTTP request on curl's multi interface, chosen because its wait can be
 * woken from another thread. perform() checks the URL, sets up the reused easy handle, drives it
 * to its end and turns curl's result into a response. The body collects in a sink with a size cap,
 * whose overflow flag later explains the failure. The interrupt flag is never reset, so once it is
 * set no further transfer runs.
 */
#include "engine/services/curl_transfer.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <string_view>

namespace zr {
namespace {

// The prefix must be lower case, since only the characters of s are converted.
bool startsWithNoCase(const std::string& s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // The cast matters: tolower() is undefined for negative char values such as non-ASCII bytes.
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// 1.5 seconds gives 1500. Zero or less gives 1 ms, because curl takes 0 as no limit for the whole
// request and as its own default for connecting.
long millis(double seconds) {
  return seconds > 0 ? static_cast<long>(seconds * 1000 + 0.5) : 1;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool isHttpUrl(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

struct CurlTransfer::Sink {
  std::vector<uint8_t> body;
  size_t cap = 0;
  bool overflow = false;

  static size_t write(char* data, size_t size, size_t count, void* self) {
    auto* sink = static_cast<Sink*>(self);
    size_t n = size * count;
    // Cannot wrap around, since the body never grows past the cap. With a cap of 10 and 8 bytes
    // held, a block of 5 adds 2 and fails, while a block of 2 just fits.
    size_t room = sink->cap - sink->body.size();
    if (n > room) {
      // Keep what fits, then fail the transfer: returning short makes curl stop.
      sink->body.insert(sink->body.end(), data, data + room);
      sink->overflow = true;
      return 0;
    }
    sink->body.insert(sink->body.end(), data, data + n);
    return n;
  }
};

CurlTransfer::CurlTransfer(const CurlHttpOptions& options) : options_(options) {
  initCurlOnce();
  multi_ = curl_multi_init();
  easy_ = curl_easy_init();
}

CurlTransfer::~CurlTransfer() {
  if (easy_) curl_easy_cleanup(easy_);
  if (multi_) curl_multi_cleanup(multi_);
}

void CurlTransfer::interrupt() {
  // The flag is set before the wake-up so that the woken loop sees it. A wake-up sent while nobody
  // is polling makes the next poll return at once.
  interrupted_ = true;
  if (multi_) curl_multi_wakeup(multi_);
}

void CurlTransfer::configure(const HttpRequest& request, Sink& sink, curl_slist* headers,
                             char* errorBuffer) {
  // Clears the options of the previous request but keeps live connections.
  curl_easy_reset(easy_);
  curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // isHttpUrl() sees only the first URL, so redirect targets are restricted here.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from a worker thread
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, millis(options_.timeoutSeconds));
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, millis(options_.connectTimeoutSeconds));
  // Stops early when the server announces too large a size; a body of unannounced length is caught
  // by the sink.
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(options_.maxBodyBytes));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Sink::write);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers);
  if (request.method == HttpRequest::Method::Post) {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // The size must be set before the copy below, or curl would measure the body as text and stop
    // at a zero byte.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    // An empty vector may give a null pointer, which would make curl ask a read callback for the
    // body, hence the empty text.
    curl_easy_setopt(
        easy_, CURLOPT_COPYPOSTFIELDS,
        request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
  } else {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  }
}

int CurlTransfer::run() {
  curl_multi_add_handle(multi_, easy_);
  // This value remains if the loop is left through an interrupt.
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  for (bool done = false; !done;) {
    if (interrupted_) break;
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      if (msg->msg == CURLMSG_DONE) {
        result = msg->data.result;
        done = true;
      }
    }
    // Sleeps until a socket is ready, a curl timer is due, or interrupt() wakes it.
    if (!done) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  // Reached on each way out of the loop, so the easy handle is free to be configured and added
  // again.
  curl_multi_remove_handle(multi_, easy_);
  return result;
}

HttpResponse CurlTransfer::perform(const HttpRequest& request) {
  HttpResponse response;
  // Copied, because the caller still holds the request in its job.
  response.request = request;
  if (!isHttpUrl(request.url)) {
    response.errorText = "only http and https URLs are supported: " + request.url;
    return response;
  }
  if (!multi_ || !easy_) {
    response.errorText = "curl could not be initialised";
    return response;
  }
  curl_slist* headers = nullptr;
  for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
  Sink sink;
  sink.cap = options_.maxBodyBytes;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  configure(request, sink, headers, errorBuffer);
  auto result = static_cast<CURLcode>(run());
  // curl does not copy the header list, so it has to live until the transfer is over.
  curl_slist_free_all(headers);

  // Stays 0 when no response arrived.
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.statusCode);
  response.body = std::move(sink.body);
  // An error status such as 404 also counts as success here, since the response came through
  // whole. Overflow is tested next because curl itself would report only a write error.
  if (result == CURLE_OK) {
    response.succeeded = true;
  } else if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
    response.errorText =
        "response body larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
  } else if (interrupted_) {
    response.errorText = "HTTP client shut down";
  } else {
    // The buffer holds the more detailed text, but curl does not fill it for every error.
    response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
  }
  return response;
}

}  // namespace zr
