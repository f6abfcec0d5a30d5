#pragma once
// One run of the game inside a Java host: the engine, its services and the frame loop.
// The thread that starts a session is its engine thread (a Java thread: the host's
// render thread on a phone, the main thread of the JVM host); the frame loop, the
// scenes and every call into Java run on it. Other threads only hand work over through
// the engine's main queue (touches and the back key go to the director's input queue).
#include <jni.h>

#include <string>
#include <vector>

#include "hosts/jni/java_methods.h"

namespace jni {

struct SessionOptions {
  std::string writableDir;  // created if missing
  std::string assetDir;
  std::string traceFile;  // empty: no trace (the trace format of the desktop app)
};

// Registers the JVM the library was loaded into (JNI_OnLoad).
void setJavaVm(JavaVM* vm);

// Starts the game on the calling thread: headless (silent sound; frames are drawn only
// for a replay's screenshots), the title screen as the first scene. False (and logged)
// when a session is already running or the trace file cannot be written.
bool startSession(const SessionOptions& options);
// Ends the running session and frees the engine; a new one may start afterwards.
void stopSession();
bool sessionRunning();
// True on the running session's engine thread.
bool onEngineThread();

// One frame of `seconds` on the virtual clock.
void stepSession(double seconds);
// Plays a replay script (the desktop app's format) on the virtual clock from the
// current frame, as fast as it can, until its last line or a quit. 0 when played; 2
// for a script that cannot be read or parsed (logged with its line).
int playReplay(const std::string& path);

// Calls a Java host method on the engine thread: at once when called there, otherwise
// at the start of the next frame (skipped when no session runs by then).
void callJava(const JavaMethod& method, std::vector<std::string> args);

}  // namespace jni
