#pragma once
// The web host's HTTP client: the page sends nothing, so every request fails with
// "no network", answered on the engine thread as a real client answers.
#include "engine/services/http.h"

namespace web {

class NoNetworkHttp : public zr::HttpClient {
 public:
  void send(zr::HttpRequest request, zr::HttpCallback onComplete) override;
};

}  // namespace web
