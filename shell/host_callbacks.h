#pragma once
// Calls the host app makes into the game, exported with C linkage under the names the
// host binds to. They may run on any thread, so they touch only the log, the message
// box (marshalled to the engine thread) and the store (thread-safe). The two pointer
// arguments are the host's environment and class handles; the game does not use them.
extern "C" {

// The share sheet has finished.
void Java_com_tessalink_orvenx_jni_AndroidJNI_saveShareCallback(void* env, void* cls);
// An advert became available: message box, store true under "isAdColonyAdAvailable", flush.
void Java_com_tessalink_orvenx_jni_AndroidJNI_isAdColonyAdAvailable(void* env, void* cls);
// The advert was shown: message box, store false under the same key, flush.
void Java_com_tessalink_orvenx_jni_AndroidJNI_AdColonyVideoShown(void* env, void* cls);
}
