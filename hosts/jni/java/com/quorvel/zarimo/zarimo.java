package com.quorvel.zarimo;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The host activity as the game sees it: the engine calls its static methods by name
 * on the engine thread. This JVM host counts the calls and keeps the message boxes; a
 * phone activity keeps the names and signatures and shows the advert and the dialog
 * (and reacts to the title screen's back key, which arrives as getInstance).
 */
public final class zarimo {
  private static final zarimo instance = new zarimo();

  public static final AtomicInteger instanceRequests = new AtomicInteger();
  public static final AtomicInteger interstitialAds = new AtomicInteger();
  /** Each box as {title, text, name of the thread that showed it}. */
  public static final List<String[]> messageBoxes =
      Collections.synchronizedList(new ArrayList<>());
  /** Runs inside getInstance, when set. */
  public static volatile Runnable onGetInstance;

  private zarimo() {}

  /** The title screen's back key. */
  public static zarimo getInstance() {
    instanceRequests.incrementAndGet();
    Runnable hook = onGetInstance;
    if (hook != null) hook.run();
    return instance;
  }

  /** The activity chooser's full-screen advert. */
  public static void showInterstitialAd() {
    interstitialAds.incrementAndGet();
  }

  /** The engine's message box. */
  public static void showMessageBox(String title, String text) {
    messageBoxes.add(new String[] {title, text, Thread.currentThread().getName()});
  }
}
