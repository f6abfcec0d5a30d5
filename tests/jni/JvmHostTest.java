package com.quorvel.zarimo.test;

import com.quorvel.zarimo.GameLibrary;
import com.quorvel.zarimo.HeadlessMain;
import com.quorvel.zarimo.zarimo;
import com.tessalink.orvenx.jni.AndroidJNI;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/**
 * The game in a JVM: each scenario starts libzarimo.so through the JVM host's own
 * pieces (HeadlessMain), plays a replay or calls back from another thread, and checks
 * what the host classes were asked and what the trace shows.
 *
 * <pre>JvmHostTest SCENARIO ASSET_DIR SOURCE_DIR WORK_DIR</pre>
 *
 * Exit 0 passed, 1 failed.
 */
public final class JvmHostTest {
  interface Scenario {
    void run() throws Exception;
  }

  static String assets;
  static Path sources, work, data, trace;
  static final List<String> failures = new ArrayList<>();

  static void check(boolean ok, String what) {
    if (!ok) failures.add(what);
  }

  static void start() {
    if (!HeadlessMain.start(data.toFile(), assets, trace.toString()))
      throw new IllegalStateException("the game did not start");
  }

  static void replay(String name) throws Exception {
    start();
    int code = HeadlessMain.replay(sources.resolve("tests/jni/" + name).toString());
    check(code == 0, name + " played with exit code " + code);
  }

  static List<String> traceLines() throws IOException {
    return Files.readAllLines(trace, StandardCharsets.UTF_8);
  }

  /** The frame of the first trace line that ends with `event`, or -1. */
  static long frameOf(String event) throws IOException {
    for (String line : traceLines())
      if (line.endsWith(" " + event)) return Long.parseLong(line.substring(0, line.indexOf(' ')));
    return -1;
  }

  static long countLines(String part) throws IOException {
    return traceLines().stream().filter(l -> l.contains(part)).count();
  }

  /** Checks that a copy the host made decodes as the game's picture of that name. */
  static void checkCopyDecodesAs(List<File> copies, String name) throws IOException {
    check(copies.size() == 1, "one copy of " + name + ", not " + copies);
    if (copies.isEmpty()) return;
    BufferedImage copy = ImageIO.read(copies.get(0));
    BufferedImage original = ImageIO.read(data.resolve(name).toFile());
    check(copy != null, copies.get(0) + " decodes as a picture");
    check(original != null, name + " in the writable folder decodes");
    if (copy == null || original == null) return;
    check(copy.getWidth() == original.getWidth() && copy.getHeight() == original.getHeight(),
        "the copy is " + copy.getWidth() + " x " + copy.getHeight());
    Set<Integer> colours = new HashSet<>();
    boolean same = true;
    for (int y = 0; y < copy.getHeight() && same; ++y)
      for (int x = 0; x < copy.getWidth(); ++x) {
        int c = copy.getRGB(x, y);
        same &= c == original.getRGB(x, y);
        colours.add(c);
      }
    check(same, "the copy holds the pixels of " + name);
    check(colours.size() > 100, "the picture shows a scene, not " + colours.size() + " colours");
  }

  // --- Scenarios ---------------------------------------------------------------------

  /** The settings panel's share button: the sheet gets the file and answers later. */
  static void share() throws Exception {
    replay("share.replay");
    check(AndroidJNI.shareRequests.equals(List.of("Image_Save.png")),
        "SaveImageAndroidJNI got " + AndroidJNI.shareRequests);
    checkCopyDecodesAs(AndroidJNI.shareCopies, "Image_Save.png");
    long asked = frameOf("host openShareSheet Image_Save.png");
    long done = frameOf("log Sharing Done");
    check(asked >= 0 && done > asked, "\"Sharing Done\" after the share (" + asked + ", " + done + ")");
    GameLibrary.stop();
  }

  /** The title screen's back key, pressed 40 times: getInstance, then "Back Key Click". */
  static void backKey() throws Exception {
    // How many "Back Key Click" lines the trace holds when each getInstance arrives.
    List<Long> loggedBefore = new ArrayList<>();
    zarimo.onGetInstance =
        () -> {
          try {
            loggedBefore.add(countLines("Back Key Click"));
          } catch (IOException e) {
            loggedBefore.add(-1L);
          }
        };
    replay("back_key.replay");
    List<Long> expected = new ArrayList<>();
    for (long n = 0; n < 40; ++n) expected.add(n);
    check(loggedBefore.equals(expected),
        "each press: getInstance, then \"Back Key Click\": " + loggedBefore);
    check(countLines("log Back Key Click") == 40, "\"Back Key Click\" logged for each press");
    GameLibrary.stop();
  }

  /** The chooser asks for a full-screen advert. */
  static void chooserAdvert() throws Exception {
    replay("chooser.replay");
    check(zarimo.interstitialAds.get() == 1, "showInterstitialAd " + zarimo.interstitialAds + " times");
    GameLibrary.stop();
  }

  static void checkBoxes(String... expected) {
    List<String> shown = new ArrayList<>();
    synchronized (zarimo.messageBoxes) {
      for (String[] box : zarimo.messageBoxes) shown.add(String.join(" | ", box));
    }
    check(shown.equals(Arrays.asList(expected)), "message boxes " + shown);
  }

  /**
   * The call-backs from a thread of the host's: their work waits for the engine thread
   * (boxes shown on it), and the advert flag is on disk for the next start.
   */
  static void callBacks() throws Exception {
    start();
    HeadlessMain.frames(5);
    String engine = Thread.currentThread().getName();
    Thread host =
        new Thread(
            () -> {
              AndroidJNI.saveShareCallback();
              AndroidJNI.isAdColonyAdAvailable();
            },
            "host-call-backs");
    host.start();
    host.join();
    check(zarimo.messageBoxes.isEmpty(), "nothing shown before the engine thread's next frame");
    check(!GameLibrary.isAdAvailable(), "the flag is written on the engine thread");
    HeadlessMain.frames(HeadlessMain.SETTLE_FRAMES);
    checkBoxes("AdColony ad Available | AdColony ad Available | " + engine);
    check(countLines("log Sharing Done") == 1, "\"Sharing Done\" logged once");
    check(GameLibrary.isAdAvailable(), "the flag reads true");
    check(countLines("write settings.store") == 1, "the store's write is in the trace");

    GameLibrary.stop();
    start();
    check(GameLibrary.isAdAvailable(), "true is read back after a restart");
    HeadlessMain.callBackFromAnotherThread(AndroidJNI::AdColonyVideoShown);
    checkBoxes(
        "AdColony ad Available | AdColony ad Available | " + engine,
        "AdColony Video Compelte | AdColony Video Compelte | " + engine);
    check(!GameLibrary.isAdAvailable(), "the flag reads false");

    GameLibrary.stop();
    start();
    check(!GameLibrary.isAdAvailable(), "false is read back after a restart");
    String store = Files.readString(data.resolve("settings.store"), StandardCharsets.UTF_8);
    check(store.contains("isAdColonyAdAvailable"), "the key is stored, not just absent: " + store);
    GameLibrary.stop();
  }

  /** An activity class without showInterstitialAd: skipped, logged once, the game goes on. */
  static void missingMethod() throws Exception {
    replay("chooser_twice.replay");
    check(countLines("host showFullScreenAd") == 2, "the chooser asked twice");
    check(countLines("showInterstitialAd()V not found") == 1, "the skip is logged once");
    check(frameOf("scene SpaView") > frameOf("host showFullScreenAd"), "the spa opens afterwards");
    GameLibrary.stop();
  }

  /** The photo shoot's camera: the framed photo goes to the gallery. */
  static void photoGallery() throws Exception {
    replay("photo.replay");
    check(AndroidJNI.galleryRequests.equals(List.of("Image_Save.png")),
        "SaveImageToGallery got " + AndroidJNI.galleryRequests);
    checkCopyDecodesAs(AndroidJNI.galleryCopies, "Image_Save.png");
    GameLibrary.stop();
  }

  /** Stands for the process ending in mid-copy: nothing after the step runs. */
  static final class Killed extends Error {
    Killed() {
      super("killed", null, false, false);
    }
  }

  static List<String> namesIn(Path folder) throws IOException {
    if (!Files.isDirectory(folder)) return List.of();
    try (Stream<Path> files = Files.list(folder)) {
      return files.map(f -> f.getFileName().toString()).sorted().toList();
    }
  }

  /**
   * A gallery copy killed before each of its steps (create, write, sync, link) leaves the
   * earlier photo as it was and nothing under a photo's name; start-up clears the
   * unfinished copy away, and the next photo takes the next number, whole. Copies follow
   * the umask, as a file the user makes does.
   */
  static void killedCopy() throws Exception {
    AndroidJNI.writableDir = data.toFile();
    for (String step : List.of("create", "write", "sync", "link")) {
      Path pictures = work.resolve("pictures-" + step);
      AndroidJNI.picturesDir = pictures.toFile();
      AndroidJNI.shareDir = work.resolve("shared-" + step).toFile();
      Files.write(data.resolve("Image_Save.png"), "first".getBytes(StandardCharsets.UTF_8));
      AndroidJNI.SaveImageToGallery("Image_Save.png");
      Files.write(data.resolve("Image_Save.png"), "second".getBytes(StandardCharsets.UTF_8));
      AndroidJNI.copyStepHook =
          s -> {
            if (s.equals(step)) throw new Killed();
          };
      boolean killed = false;
      try {
        AndroidJNI.SaveImageToGallery("Image_Save.png");
      } catch (Killed k) {
        killed = true;
      }
      AndroidJNI.copyStepHook = s -> {};
      check(killed, step + ": the copy reached the step");
      Path first = pictures.resolve("Zarimo photo 1.png");
      check(Files.readString(first).equals("first"), step + ": the earlier photo is kept");
      check(!Files.exists(pictures.resolve("Zarimo photo 2.png")),
          step + ": no photo 2 from the killed copy");
      AndroidJNI.removeUnfinishedCopies();
      check(namesIn(pictures).equals(List.of("Zarimo photo 1.png")),
          step + ": after start-up the gallery holds " + namesIn(pictures));
      AndroidJNI.SaveImageToGallery("Image_Save.png");
      Path second = pictures.resolve("Zarimo photo 2.png");
      check(Files.exists(second) && Files.readString(second).equals("second"),
          step + ": the next photo is number 2, whole");
      if (Files.exists(second)) {
        Path probe = Files.createFile(work.resolve("probe-" + step));
        check(Files.getPosixFilePermissions(second).equals(Files.getPosixFilePermissions(probe)),
            step + ": the copy's mode is " + Files.getPosixFilePermissions(second));
      }
    }
  }

  /** Runs `work` on a new thread (the host's UI thread) and waits for it. */
  static void onOtherThread(Runnable work) throws InterruptedException {
    Thread t = new Thread(work, "host-ui");
    t.start();
    t.join();
  }

  /**
   * A phone's host: touches in surface pixels and the back key from its UI thread,
   * frames on the engine thread; while paused a call-back waits for the resume; the
   * engine's own calls are refused from another thread.
   */
  static void liveHost() throws Exception {
    start();
    GameLibrary.setFrameSize(384, 512);  // half the design size: pixels are 2 points
    HeadlessMain.frames(100);  // the title takes touches after 1.5 s
    onOtherThread(
        () -> {
          // The play button at design point (381, 230): y up, origin bottom left.
          GameLibrary.touch(0, 0, 381 / 2f, (1024 - 230) / 2f);
          GameLibrary.touch(2, 0, 381 / 2f, (1024 - 230) / 2f);
        });
    HeadlessMain.frames(70);
    check(countLines("scene LevelScreen") == 1, "the touches opened the chooser");
    int[] frame = new int[768 * 1024];
    check(!GameLibrary.readFrame(new int[768 * 1023]), "a frame is not cut to a short array");
    check(GameLibrary.readFrame(frame), "the frame is read");
    Set<Integer> colours = new HashSet<>();
    for (int c : frame) colours.add(c);
    check(colours.size() > 100, "the frame shows the chooser, not " + colours.size() + " colours");
    check(frame[0] >>> 24 == 0xff, "the frame is opaque");
    HeadlessMain.frames(130);  // its back key works after 2 s
    onOtherThread(GameLibrary::backKey);
    HeadlessMain.frames(30);
    check(countLines("scene MainScreen") == 2, "the back key led back to the title screen");

    onOtherThread(() -> GameLibrary.step(1.0 / 60));
    check(countLines("step called outside the running game's thread; ignored") == 1,
        "a frame asked for from another thread is refused");

    GameLibrary.pause();
    onOtherThread(AndroidJNI::AdColonyVideoShown);
    HeadlessMain.frames(10);
    check(zarimo.messageBoxes.isEmpty(), "nothing runs while the game is paused");
    GameLibrary.resume();
    HeadlessMain.frames(HeadlessMain.SETTLE_FRAMES);
    check(zarimo.messageBoxes.size() == 1, "the call-back's box once the game is back");
    GameLibrary.stop();
  }

  static final Map<String, Scenario> scenarios =
      Map.of(
          "share", JvmHostTest::share,
          "backKey", JvmHostTest::backKey,
          "chooserAdvert", JvmHostTest::chooserAdvert,
          "callBacks", JvmHostTest::callBacks,
          "missingMethod", JvmHostTest::missingMethod,
          "photoGallery", JvmHostTest::photoGallery,
          "liveHost", JvmHostTest::liveHost,
          "killedCopy", JvmHostTest::killedCopy);

  public static void main(String[] args) throws Exception {
    Scenario scenario = args.length == 4 ? scenarios.get(args[0]) : null;
    if (scenario == null) {
      System.err.println("usage: JvmHostTest " + scenarios.keySet() + " ASSET_DIR SOURCE_DIR WORK_DIR");
      System.exit(2);
    }
    assets = args[1];
    sources = Path.of(args[2]);
    work = Path.of(args[3]);
    deleteTree(work);
    data = work.resolve("data");
    trace = work.resolve("trace.txt");
    Files.createDirectories(data);
    GameLibrary.load();
    scenario.run();
    for (String f : failures) System.out.println("FAILED: " + f);
    if (failures.isEmpty()) System.out.println("passed: " + args[0]);
    System.exit(failures.isEmpty() ? 0 : 1);
  }

  static void deleteTree(Path p) throws IOException {
    if (!Files.exists(p)) return;
    try (Stream<Path> all = Files.walk(p)) {
      for (Path q : (Iterable<Path>) all.sorted((a, b) -> b.compareTo(a))::iterator)
        Files.delete(q);
    }
  }
}
