package com.quorvel.zarimo;

/**
 * The engine's entry points in libzarimo.so. The thread that calls start is the engine
 * thread: start, stop, step, playReplay, readFrame, setFrameSize, pause, resume and
 * isAdAvailable
 * are made on it (elsewhere they are ignored and logged); touch and backKey may come
 * from any thread and are delivered in the next frame. The library calls this host back
 * on the engine thread only (see zarimo and AndroidJNI).
 */
public final class GameLibrary {
  private GameLibrary() {}

  /** Loads libzarimo.so from java.library.path. */
  public static void load() {
    System.loadLibrary("zarimo");
  }

  /**
   * Starts the game headless: silent sound, the title screen as the first scene. The
   * trace file (null for none) gets the desktop app's trace lines. False when the game
   * already runs or the trace cannot be written.
   */
  public static native boolean start(String writableDir, String assetDir, String traceFile);

  /** Ends the game and frees the engine; start may be called again. */
  public static native void stop();

  /** Runs one frame of the given length (1/60 s on the virtual clock). */
  public static native void step(double seconds);

  /**
   * Plays a replay script (the desktop app's format) from the current frame to its
   * end, as fast as it can. 0 when played, 2 when it cannot be read or parsed.
   */
  public static native int playReplay(String file);

  /**
   * Draws the frame as it stands into `pixels`: 768 x 1024 ints, top row first, each
   * A8R8G8B8 with premultiplied alpha (the frames are opaque, so they go to an ARGB
   * bitmap as they are). False, and nothing copied, when the array is too small.
   */
  public static native boolean readFrame(int[] pixels);

  /** The size of the surface in pixels; touches are given in these pixels. */
  public static native void setFrameSize(int width, int height);

  /** A touch: phase 0 down, 1 move, 2 up, 3 cancelled; x, y in surface pixels, origin top left. */
  public static native void touch(int phase, int id, float x, float y);

  public static native void backKey();

  /** The app goes to the background or comes back. */
  public static native void pause();

  public static native void resume();

  /** The advert flag the call-backs keep, as the game reads it. */
  public static native boolean isAdAvailable();
}
