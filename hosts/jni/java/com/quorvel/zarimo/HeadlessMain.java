package com.quorvel.zarimo;

import com.tessalink.orvenx.jni.AndroidJNI;
import java.io.File;

/**
 * The JVM host: loads libzarimo.so, starts the game headless on this thread (its engine
 * thread) and drives it through a replay script, then calls the three call-backs from
 * another thread, as a phone's advert and share services do.
 *
 * <pre>
 * java -Djava.library.path=DIR -cp zarimo.jar com.quorvel.zarimo.HeadlessMain \
 *     --data DIR --assets DIR [--replay FILE] [--trace FILE] [--call-backs]
 * </pre>
 *
 * Gallery copies go to DATA/pictures, shared files to DATA/shared.
 */
public final class HeadlessMain {
  /** Frames run after a script so that answers from other threads arrive. */
  public static final int SETTLE_FRAMES = 3;

  private HeadlessMain() {}

  /** Points the services at the data folder and starts the game. */
  public static boolean start(File data, String assets, String trace) {
    AndroidJNI.writableDir = data;
    AndroidJNI.picturesDir = new File(data, "pictures");
    AndroidJNI.shareDir = new File(data, "shared");
    int removed = AndroidJNI.removeUnfinishedCopies();
    if (removed > 0)
      System.err.println("java host: removed " + removed + " unfinished copies of a run cut short");
    return GameLibrary.start(data.getPath(), assets, trace);
  }

  /** Runs frames of 1/60 s. */
  public static void frames(int n) {
    for (int i = 0; i < n; ++i) GameLibrary.step(1.0 / 60);
  }

  /** Plays a script, waits for the share sheets it opened, and lets their answers in. */
  public static int replay(String script) throws InterruptedException {
    int code = GameLibrary.playReplay(script);
    AndroidJNI.awaitShareSheets();
    frames(SETTLE_FRAMES);
    return code;
  }

  /** Runs the call-backs on a new thread, waits for it, and lets their work in. */
  public static void callBackFromAnotherThread(Runnable... calls) throws InterruptedException {
    Thread t =
        new Thread(
            () -> {
              for (Runnable call : calls) call.run();
            },
            "host-call-backs");
    t.start();
    t.join();
    frames(SETTLE_FRAMES);
  }

  public static void main(String[] args) throws InterruptedException {
    String data = null, assets = null, replay = null, trace = null;
    boolean callBacks = false;
    for (int i = 0; i < args.length; ++i) {
      String a = args[i];
      boolean hasValue = i + 1 < args.length;
      if (a.equals("--data") && hasValue) data = args[++i];
      else if (a.equals("--assets") && hasValue) assets = args[++i];
      else if (a.equals("--replay") && hasValue) replay = args[++i];
      else if (a.equals("--trace") && hasValue) trace = args[++i];
      else if (a.equals("--call-backs")) callBacks = true;
      else {
        System.err.println("usage: HeadlessMain --data DIR --assets DIR [--replay FILE]"
            + " [--trace FILE] [--call-backs]");
        System.exit(2);
      }
    }
    if (data == null || assets == null) {
      System.err.println("HeadlessMain: --data and --assets are needed");
      System.exit(2);
    }
    GameLibrary.load();
    if (!start(new File(data), assets, trace)) System.exit(1);
    int code = replay != null ? replay(replay) : 0;
    if (callBacks) {
      callBackFromAnotherThread(
          AndroidJNI::saveShareCallback,
          AndroidJNI::isAdColonyAdAvailable,
          AndroidJNI::AdColonyVideoShown);
    }
    GameLibrary.stop();
    System.out.println("gallery " + AndroidJNI.galleryRequests + ", share "
        + AndroidJNI.shareRequests + ", adverts " + zarimo.interstitialAds.get()
        + ", back keys " + zarimo.instanceRequests.get() + ", boxes "
        + zarimo.messageBoxes.size());
    System.exit(code);
  }
}
