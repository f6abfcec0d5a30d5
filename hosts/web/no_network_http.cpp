#include "hosts/web/no_network_http.h"

#include <memory>

#include "engine/base/main_queue.h"

namespace web {

void NoNetworkHttp::send(zr::HttpRequest request, zr::HttpCallback onComplete) {
  auto response = std::make_shared<zr::HttpResponse>();
  response->request = std::move(request);
  response->errorText = "no network";
  auto callback = std::make_shared<zr::HttpCallback>(std::move(onComplete));
  zr::mainQueue().post([response, callback] {
    if (*callback) (*callback)(*response);
  });
}

}  // namespace web
