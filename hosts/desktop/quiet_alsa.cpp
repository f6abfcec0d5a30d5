#include "hosts/desktop/quiet_alsa.h"

#include <dlfcn.h>

namespace desktop {
namespace {

// The shape of ALSA's snd_lib_error_handler_t.
void dropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void quietAlsa() {
  // The library stays loaded for the process's life: SDL's own dlopen of it then finds
  // the same copy, with the handler set. (Not linked: the app needs no ALSA headers and
  // runs where ALSA is missing.)
  static void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"));
  if (set) set(&dropAlsaLine);
}

}  // namespace desktop
