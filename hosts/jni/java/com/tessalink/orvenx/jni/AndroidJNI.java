package com.tessalink.orvenx.jni;

import java.io.File;
import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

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
   * Copies a plain file name of the writable folder into `folder` as "STEM N.png" with
   * the first free N, never over an earlier copy. Null (with a line on standard error)
   * when the name is not plain or the copy fails.
   */
  static File copyToNewFile(String fileName, File folder, String stem) {
    if (fileName == null || fileName.isEmpty() || fileName.contains("/")
        || fileName.contains("\\") || fileName.equals(".") || fileName.equals("..")) {
      System.err.println("java host: refused file name \"" + fileName + "\"");
      return null;
    }
    File source = new File(writableDir, fileName);
    try {
      Files.createDirectories(folder.toPath());
      for (int n = 1; n < 100000; ++n) {
        File target = new File(folder, stem + " " + n + ".png");
        try {
          Files.copy(source.toPath(), target.toPath());
          return target;
        } catch (FileAlreadyExistsException taken) {
          // the next number
        }
      }
      System.err.println("java host: no free name in " + folder);
    } catch (IOException e) {
      System.err.println("java host: " + source + " not copied: " + e);
    }
    return null;
  }
}
