# libzarimo.so (the game as a native library for a Java host) and its JVM test need a
# JDK: its JNI headers, javac and java. They are left out, with the reason in
# ZARIMO_JNI_OFF_REASON (the test suite then reports the JVM test as skipped), when
# ZARIMO_BUILD_JNI is off, in sanitized builds (a JVM loading a sanitized library needs
# the sanitizer runtime preloaded into the JVM, whose own allocations and threads the
# sanitizers then report), or when no JDK is found.
option(ZARIMO_BUILD_JNI "Build libzarimo.so for a Java host and its JVM test (needs a JDK)" ON)
set(ZARIMO_JNI_OFF_REASON "")
if(NOT ZARIMO_BUILD_JNI)
  set(ZARIMO_JNI_OFF_REASON "ZARIMO_BUILD_JNI is off")
elseif(ZARIMO_SANITIZE)
  set(ZARIMO_JNI_OFF_REASON "not built with sanitizers (${ZARIMO_SANITIZE}); the dev and ci presets run it")
else()
  find_package(Java 11 COMPONENTS Development Runtime)
  # Debian's JDK is found through javac when JAVA_HOME is not set.
  if(Java_FOUND AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    get_filename_component(_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
    get_filename_component(JAVA_HOME "${_javac}/../.." ABSOLUTE)
  endif()
  find_package(JNI COMPONENTS JVM)
  if(NOT JNI_FOUND OR NOT Java_FOUND)
    set(ZARIMO_JNI_OFF_REASON "no JDK found (Debian: openjdk-17-jdk-headless)")
  endif()
endif()
if(ZARIMO_JNI_OFF_REASON)
  message(STATUS "libzarimo.so and the JVM test: off: ${ZARIMO_JNI_OFF_REASON}")
else()
  # Every static library goes into the shared one.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
