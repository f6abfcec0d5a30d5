#pragma once
// A test seam in writeFileAtomic (file.h): while a fault is set, every atomic write fails
// at the chosen step with the chosen errno, as a full disk, a read-only folder, a sync
// error or a failing rename would, without needing those on the test machine (a test
// running as root writes into read-only folders). Nothing in the game or the hosts sets
// it; with none set writeFileAtomic runs as it always does.
namespace zr {

enum class WriteStep {
  Create,  // making the temporary file beside the target
  Write,   // writing its bytes
  Sync,    // flushing it to the disk
  Rename,  // putting it in the target's place
  Link,    // giving a finished copy its own name (the hosts' gallery and share copies)
};

// As the error of a fault: the process is killed (SIGKILL) at that step instead, as a
// phone ends an app at any moment; for tests that run the write in a child process.
inline constexpr int kKilledAtStep = 0xffff;

void setWriteFault(WriteStep step, int error);
void clearWriteFault();
// For writeFileAtomic: the errno `step` fails with now, or 0.
int writeFaultAt(WriteStep step);

// Sets a fault for its lifetime.
class ScopedWriteFault {
 public:
  ScopedWriteFault(WriteStep step, int error) { setWriteFault(step, error); }
  ~ScopedWriteFault() { clearWriteFault(); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace zr
