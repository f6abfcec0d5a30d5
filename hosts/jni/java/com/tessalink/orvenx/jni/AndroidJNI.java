package com.tessalink.orvenx.jni;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.security.SecureRandom;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.function.Consumer;

/**
 * The device services the game calls by name (gallery, share sheet) and the call-backs
 * it exports under this class's name. This JVM host keeps every request, copies the
 * file into a folder as a phone would hand it to the gallery or the share sheet, and
 * answers the share sheet from a thread of its own, later, as a real one does. A phone
 * host keeps the names and signatures and puts the media store and the share intent
 * into the bodies.
 */
public final class AndroidJNI {
  private AndroidJNI() {}

  /** The share sheet has finished. */
  public static native void saveShareCallback();
  /** An advert became available. */
  public static native void isAdColonyAdAvailable();
  /** The advert has been shown. */
  public static native void AdColonyVideoShown();

  /** The game's writable folder: the file names the game hands over are inside it. */
  public static volatile File writableDir = new File(".");
  /** Where gallery copies go ("Zarimo photo N.png"). */
  public static volatile File picturesDir = new File("pictures");
  /** Where files offered to the share sheet go ("Zarimo share N.png"). */
  public static volatile File shareDir = new File("shared");

  /** The file names asked for, in order. */
  public static final List<String> galleryRequests =
      Collections.synchronizedList(new ArrayList<>());
  public static final List<String> shareRequests =
      Collections.synchronizedList(new ArrayList<>());
  /** The copies made, in order. */
  public static final List<File> galleryCopies = Collections.synchronizedList(new ArrayList<>());
  public static final List<File> shareCopies = Collections.synchronizedList(new ArrayList<>());

  private static final List<Thread> shareSheets = new ArrayList<>();

  /** Adds the named file of the writable folder to the gallery. */
  public static void SaveImageToGallery(String fileName) {
    galleryRequests.add(fileName);
    File copy = copyToNewFile(fileName, picturesDir, "Zarimo photo");
    if (copy != null) galleryCopies.add(copy);
  }

  /** Offers the named file of the writable folder to the share sheet. */
  public static void SaveImageAndroidJNI(String fileName) {
    shareRequests.add(fileName);
    File copy = copyToNewFile(fileName, shareDir, "Zarimo share");
    if (copy == null) return;
    shareCopies.add(copy);
    Thread sheet = new Thread(AndroidJNI::saveShareCallback, "share-sheet");
    synchronized (shareSheets) {
      shareSheets.add(sheet);
    }
    sheet.start();
  }

  /** Waits until every share sheet opened so far has answered. */
  public static void awaitShareSheets() throws InterruptedException {
    List<Thread> now;
    synchronized (shareSheets) {
      now = new ArrayList<>(shareSheets);
    }
    for (Thread t : now) t.join();
  }

  /**
   * For tests: called with "create", "write", "sync" and "link" just before each step of
   * a copy; throwing an Error there stops the copy as a killed process would, leaving
   * what the steps before it left.
   */
  public static volatile Consumer<String> copyStepHook = step -> {};

  /**
   * Copies a plain file name of the writable folder into `folder` as "STEM N.png" with
   * the first free N, never over an earlier copy. The bytes go to a temporary file
   * beside it ("STEM.png.XXXXXX", made with the user's umask), are synced, and the file
   * is then linked to the name, so a copy cut short never leaves a broken picture under
   * a photo's name nor takes a number. Null (with a line on standard error) when the
   * name is not plain or the copy fails.
   */
  static File copyToNewFile(String fileName, File folder, String stem) {
    if (fileName == null || fileName.isEmpty() || fileName.contains("/")
        || fileName.contains("\\") || fileName.equals(".") || fileName.equals("..")) {
      System.err.println("java host: refused file name \"" + fileName + "\"");
      return null;
    }
    File source = new File(writableDir, fileName);
    Path tmp = null;
    try {
      byte[] bytes = Files.readAllBytes(source.toPath());
      Files.createDirectories(folder.toPath());
      tmp = writeTemporary(folder.toPath(), stem, bytes);
      for (int n = 1; n < 100000; ++n) {
        Path target = folder.toPath().resolve(stem + " " + n + ".png");
        copyStepHook.accept("link");
        if (!linkWithoutReplacing(tmp, target)) continue;
        syncFolder(folder.toPath());
        return target.toFile();
      }
      System.err.println("java host: no free name in " + folder);
    } catch (IOException e) {
      System.err.println("java host: " + source + " not copied: " + e);
    }
    if (tmp != null) {
      try {
        Files.deleteIfExists(tmp);
      } catch (IOException ignored) {
        // start-up removes it
      }
    }
    return null;
  }

  private static final String NAME_CHARS =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  private static final SecureRandom random = new SecureRandom();

  /** Writes and syncs `bytes` into a new "STEM.png.XXXXXX" in `folder`. */
  private static Path writeTemporary(Path folder, String stem, byte[] bytes) throws IOException {
    for (int attempt = 0; ; ++attempt) {
      StringBuilder name = new StringBuilder(stem).append(".png.");
      for (int i = 0; i < 6; ++i) name.append(NAME_CHARS.charAt(random.nextInt(NAME_CHARS.length())));
      Path tmp = folder.resolve(name.toString());
      copyStepHook.accept("create");
      FileChannel out;
      try {
        out = FileChannel.open(tmp, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE);
      } catch (FileAlreadyExistsException taken) {
        if (attempt < 100) continue;
        throw taken;
      }
      try (out) {
        copyStepHook.accept("write");
        ByteBuffer buffer = ByteBuffer.wrap(bytes);
        while (buffer.hasRemaining()) out.write(buffer);
        copyStepHook.accept("sync");
        out.force(true);
      } catch (IOException e) {
        Files.deleteIfExists(tmp);
        throw e;
      }
      return tmp;
    }
  }

  /**
   * Gives `tmp` the name `target` unless it is taken (false): a hard link, or a move
   * where the file system has no links.
   */
  private static boolean linkWithoutReplacing(Path tmp, Path target) throws IOException {
    try {
      Files.createLink(target, tmp);
      Files.delete(tmp);
      return true;
    } catch (FileAlreadyExistsException taken) {
      return false;
    } catch (UnsupportedOperationException | FileSystemException noLinks) {
      if (Files.exists(target, LinkOption.NOFOLLOW_LINKS)) return false;
      Files.move(tmp, target);
      return true;
    }
  }

  /** Makes a name just made in `folder` survive a power cut (where the system allows). */
  private static void syncFolder(Path folder) {
    try (FileChannel dir = FileChannel.open(folder, StandardOpenOption.READ)) {
      dir.force(true);
    } catch (IOException ignored) {
      // some systems cannot sync a folder; the copy itself is synced
    }
  }

  /** Removes the temporary files of copies cut short (start-up); returns how many. */
  public static int removeUnfinishedCopies() {
    return removeTemporaries(picturesDir, "Zarimo photo") + removeTemporaries(shareDir, "Zarimo share");
  }

  private static int removeTemporaries(File folder, String stem) {
    File[] files = folder.listFiles();
    if (files == null) return 0;
    int removed = 0;
    String prefix = stem + ".png.";
    for (File f : files) {
      String name = f.getName();
      if (f.isFile() && name.startsWith(prefix) && name.length() == prefix.length() + 6
          && name.substring(prefix.length()).chars().allMatch(c -> NAME_CHARS.indexOf(c) >= 0)
          && f.delete()) ++removed;
    }
    return removed;
  }
}
