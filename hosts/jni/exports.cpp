// The functions the Java host calls: the game's call-backs under the names the host
// binds to, and the engine's own entry points (class com.quorvel.zarimo.GameLibrary).
// Every other symbol of libzarimo.so stays hidden.
#include <jni.h>

#include <string>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/core/director.h"
#include "hosts/jni/session.h"
#include "shell/host_bridge.h"
#include "shell/host_callbacks.h"

namespace {

std::string toString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) {
    env->ExceptionClear();
    return {};
  }
  std::string s(chars);
  env->ReleaseStringUTFChars(text, chars);
  return s;
}

// Engine-thread entry points refuse other threads: the engine is not thread-safe.
bool onEngineThread(const char* what) {
  if (jni::onEngineThread()) return true;
  zr::logWarning("java host: %s called outside the running game's thread; ignored", what);
  return false;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jni::setJavaVm(vm);
  return JNI_VERSION_1_6;
}

// --- The game's call-backs: any Java thread; the work runs on the engine thread. ----

JNIEXPORT void JNICALL Java_com_tessalink_orvenx_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
  zr::mainQueue().post(&onShareDone);
}

JNIEXPORT void JNICALL Java_com_tessalink_orvenx_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                      jclass) {
  zr::mainQueue().post(&onAdAvailable);
}

JNIEXPORT void JNICALL Java_com_tessalink_orvenx_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*,
                                                                                   jclass) {
  zr::mainQueue().post(&onAdVideoShown);
}

// --- The engine: start, stop and frames on the engine thread. ---------------------

JNIEXPORT jboolean JNICALL Java_com_quorvel_zarimo_GameLibrary_start(JNIEnv* env, jclass,
                                                                     jstring writableDir,
                                                                     jstring assetDir,
                                                                     jstring traceFile) {
  jni::SessionOptions o{toString(env, writableDir), toString(env, assetDir),
                        toString(env, traceFile)};
  return jni::startSession(o) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_stop(JNIEnv*, jclass) {
  if (onEngineThread("stop")) jni::stopSession();
}

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_step(JNIEnv*, jclass, jdouble seconds) {
  if (onEngineThread("step")) jni::stepSession(seconds);
}

JNIEXPORT jint JNICALL Java_com_quorvel_zarimo_GameLibrary_playReplay(JNIEnv* env, jclass,
                                                                      jstring file) {
  if (!onEngineThread("playReplay")) return 2;
  return jni::playReplay(toString(env, file));
}

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_setFrameSize(JNIEnv*, jclass, jint width,
                                                                        jint height) {
  if (onEngineThread("setFrameSize")) zr::Director::getInstance()->setFrameSize(width, height);
}

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_pause(JNIEnv*, jclass) {
  if (onEngineThread("pause")) applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_resume(JNIEnv*, jclass) {
  if (onEngineThread("resume")) applicationWillEnterForeground();
}

JNIEXPORT jboolean JNICALL Java_com_quorvel_zarimo_GameLibrary_isAdAvailable(JNIEnv*, jclass) {
  if (!onEngineThread("isAdAvailable")) return JNI_FALSE;
  return demoClass::isAdColonyAdAvailable() ? JNI_TRUE : JNI_FALSE;
}

// The frame as it stands, drawn now, into `pixels` (width x height ints, top row first,
// A8R8G8B8 premultiplied; the game's frames are opaque). False, and nothing copied, for
// an array too small or outside the engine thread.
JNIEXPORT jboolean JNICALL Java_com_quorvel_zarimo_GameLibrary_readFrame(JNIEnv* env, jclass,
                                                                         jintArray pixels) {
  if (!onEngineThread("readFrame") || !pixels) return JNI_FALSE;
  auto* director = zr::Director::getInstance();
  if (!director->drawFrame()) return JNI_FALSE;
  const zr::Image& frame = director->getFrame();
  const jsize count = static_cast<jsize>(frame.pixels.size());
  if (env->GetArrayLength(pixels) < count) return JNI_FALSE;
  static_assert(sizeof(jint) == sizeof(uint32_t));
  env->SetIntArrayRegion(pixels, 0, count, reinterpret_cast<const jint*>(frame.pixels.data()));
  return JNI_TRUE;
}

// --- Input: any thread (the UI thread on a phone); delivered in the next frame. -----

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_touch(JNIEnv*, jclass, jint phase,
                                                                 jint id, jfloat x, jfloat y) {
  if (phase < 0 || phase > 3) return;
  zr::mainQueue().post([phase, id, x, y] {
    if (jni::sessionRunning())
      zr::Director::getInstance()->queueTouch(static_cast<zr::TouchPhase>(phase), id, {x, y});
  });
}

JNIEXPORT void JNICALL Java_com_quorvel_zarimo_GameLibrary_backKey(JNIEnv*, jclass) {
  zr::mainQueue().post([] {
    if (jni::sessionRunning()) zr::Director::getInstance()->queueBackKey();
  });
}
}
