#pragma once
// The Java host's static methods the game calls, found by class path (JNI form), name
// and signature at each call. A method the host does not have is skipped (logged once);
// nothing a Java method does can stop the game.
#include <jni.h>

#include <set>
#include <string>
#include <vector>

namespace jni {

struct JavaMethod {
  const char* classPath;
  const char* name;
  const char* signature;  // takes only strings; returns void or an object
};

// The host activity class: the engine's own calls (advert, back key, message box).
inline constexpr const char* kActivityClass = "com/quorvel/zarimo/zarimo";
// The class of the device services and of the exported call-backs.
inline constexpr const char* kServicesClass = "com/tessalink/orvenx/jni/AndroidJNI";

inline constexpr JavaMethod kSaveImageToGallery{kServicesClass, "SaveImageToGallery",
                                                "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kOpenShareSheet{kServicesClass, "SaveImageAndroidJNI",
                                            "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kShowInterstitialAd{kActivityClass, "showInterstitialAd", "()V"};
inline constexpr JavaMethod kGetInstance{kActivityClass, "getInstance",
                                         "()Lcom/quorvel/zarimo/zarimo;"};
inline constexpr JavaMethod kShowMessageBox{kActivityClass, "showMessageBox",
                                            "(Ljava/lang/String;Ljava/lang/String;)V"};

// Calls static Java methods on the thread that owns it (the engine thread, a Java
// thread). Every local reference a call makes (class, strings, result) is released
// when it returns.
class StaticMethods {
 public:
  explicit StaticMethods(JavaVM* vm) : vm_(vm) {}

  // Calls `method` with `args` (one per parameter). Returns false when the call was
  // skipped: no Java environment on this thread, class or method not found, wrong
  // number of arguments, or the method threw (the exception is cleared).
  bool call(const JavaMethod& method, const std::vector<std::string>& args = {});

 private:
  JNIEnv* env();
  bool callIn(JNIEnv* env, const JavaMethod& method, const std::vector<std::string>& args);
  // Logs `why` for `method` the first time only.
  void skip(const JavaMethod& method, const char* why);

  JavaVM* vm_;
  std::set<std::string> reported_;
  bool noEnvReported_ = false;
};

}  // namespace jni
