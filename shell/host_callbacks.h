#pragma once
// The game's side of the calls the host app makes back. The host exports them under the
// names it binds to (hosts/jni for a Java host) and hands them to the engine thread;
// each is also safe from any thread: it touches only the log, the message box (shown on
// the engine thread) and the store (thread-safe).

// The share sheet has finished: logs "Sharing Done".
void onShareDone();
// An advert became available: message box, store true under "isAdColonyAdAvailable", flush.
void onAdAvailable();
// The advert was shown: message box, store false under the same key, flush.
void onAdVideoShown();
