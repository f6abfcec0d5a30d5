package com.quorvel.zarimo;

/** A host activity that lacks the advert (and the message box): the game must go on. */
public final class zarimo {
  private zarimo() {}

  public static zarimo getInstance() {
    return new zarimo();
  }
}
