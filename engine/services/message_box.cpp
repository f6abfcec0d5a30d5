/*
 * Queues a closure on the main queue that looks up the platform's message box when it runs, and
 * logs the text if none is plugged in.
 */
#include "engine/services/message_box.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/platform.h"

namespace zr {

void showMessageBox(const std::string& title, const std::string& text) {
  mainQueue().post([title, text] {
    if (auto* box = platform().messageBox) {
      box->show(title, text);
    } else {
      log("message box: %s | %s", title.c_str(), text.c_str());
    }
  });
}

}  // namespace zr
