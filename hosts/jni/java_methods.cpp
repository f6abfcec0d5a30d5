/*
 * Looks up a Java method by class, name and signature on each call and turns a failure into a
 * false result. call gets the environment of the current thread and opens a local reference frame;
 * callIn then does the lookup, builds the arguments and makes the call inside that frame. Pending
 * Java exceptions are cleared on the spot, since most JNI functions must not run while one is
 * pending.
 */
#include "hosts/jni/java_methods.h"

#include <cstring>

#include "engine/base/log.h"

namespace jni {
namespace {

// Local references one call may hold at once: class, arguments, exception, result.
constexpr jint kLocalFrame = 8;

// Counts object parameters only. The inner loop skips each class name up to its semicolon, so
// (Ljava/lang/String;Ljava/lang/String;)V gives 2 and ()V gives 0.
size_t parameterCount(const char* signature) {
  size_t n = 0;
  for (const char* p = signature + 1; *p && *p != ')'; ++p)
    if (*p == 'L') {
      ++n;
      while (*p && *p != ';') ++p;
    }
  return n;
}

bool returnsVoid(const char* signature) {
  const char* close = std::strchr(signature, ')');
  return close && close[1] == 'V';
}

std::string fullName(const JavaMethod& m) {
  return std::string(m.classPath) + "." + m.name + m.signature;
}

}  // namespace

JNIEnv* StaticMethods::env() {
  JNIEnv* e = nullptr;
  if (vm_ && vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
  if (!noEnvReported_) {
    noEnvReported_ = true;
    zr::logWarning(
        "java host: this thread has no Java environment; calls into the host are skipped");
  }
  return nullptr;
}

void StaticMethods::skip(const JavaMethod& method, const char* why) {
  // The key leaves out the reason, so a second, different reason for the same method is not
  // logged.
  if (reported_.insert(fullName(method)).second)
    zr::logWarning("java host: %s %s; skipped", fullName(method).c_str(), why);
}

bool StaticMethods::call(const JavaMethod& method, const std::vector<std::string>& args) {
  JNIEnv* e = env();
  if (!e) return false;
  if (e->PushLocalFrame(kLocalFrame) != JNI_OK) {
    e->ExceptionClear();
    skip(method, "could not get room for its local references");
    return false;
  }
  const bool done = callIn(e, method, args);
  // Frees the class, strings and result whichever way callIn returned, so its early returns need
  // no clean-up.
  e->PopLocalFrame(nullptr);
  return done;
}

bool StaticMethods::callIn(JNIEnv* e, const JavaMethod& method,
                           const std::vector<std::string>& args) {
  // The call below reads one jvalue per parameter in the signature; a shorter array would be read
  // past its end.
  if (parameterCount(method.signature) != args.size()) {
    skip(method, "takes another number of arguments");
    return false;
  }
  jclass cls = e->FindClass(method.classPath);
  if (!cls) {
    e->ExceptionClear();
    skip(method, "not found (no such class)");
    return false;
  }
  jmethodID id = e->GetStaticMethodID(cls, method.name, method.signature);
  if (!id) {
    e->ExceptionClear();
    skip(method, "not found");
    return false;
  }
  std::vector<jvalue> values(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    values[i].l = e->NewStringUTF(args[i].c_str());
    if (!values[i].l) {
      e->ExceptionClear();
      zr::logError("java host: no memory for the arguments of %s; skipped",
                   fullName(method).c_str());
      return false;
    }
  }
  if (returnsVoid(method.signature))
    e->CallStaticVoidMethodA(cls, id, values.data());
  else
    e->CallStaticObjectMethodA(cls, id, values.data());  // the result is not used
  if (e->ExceptionCheck()) {
    e->ExceptionClear();
    zr::logWarning("java host: %s threw; the game goes on", fullName(method).c_str());
    return false;
  }
  return true;
}

}  // namespace jni
