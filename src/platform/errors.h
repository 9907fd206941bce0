// Failures of the old platform: a numbered run-time error that a handler may
// skip (the step guard) or pass on to its one local handler. One table maps
// the C++ exceptions and the C errno values onto the old error numbers; the
// step guard, the file readers and writers and the file commands all judge a
// failure through it.
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

struct RuntimeError : std::runtime_error {
  int number;
  explicit RuntimeError(int n, const std::string& what = "run-time error")
      : std::runtime_error(what), number(n) {}
};

// Old error numbers used by the Parts.
namespace err {
constexpr int InvalidCall = 5;        // invalid procedure call or argument
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptRange = 9;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;       // bad file name or number
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadFileName2 = 64;      // bad file name
constexpr int DeviceUnavailable = 68;
constexpr int DiskNotReady = 71;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int Cancel = 32755;         // common dialog: the user cancelled
}  // namespace err

// Maps a C errno value onto the old file error numbers.
int fileErrorFromErrno(int e);
// The same for a file being created: a missing folder is "path not found"
// (76), as the old platform reported it, not "file not found".
int fileCreateErrorFromErrno(int e);

// The old error number of the exception being handled; call it only inside
// a catch block. An exception that is no run-time error of the old platform
// (the program's end, anything not derived from std::exception) is thrown on.
// `what`, when given, takes the exception's own text.
int currentErrorNumber(std::string* what = nullptr);

// Runs f: 0, or the number of the run-time error it ended on (and its text
// in `what`, when given).
template <class F>
int trap(F&& f, std::string* what = nullptr) {
  try {
    f();
  } catch (...) {
    return currentErrorNumber(what);
  }
  return 0;
}

// What the step guard skipped in this process: tests of the normal paths
// take the count before and after and expect it unchanged, so that a failing
// step cannot pass unseen.
struct SkippedSteps {
  long count = 0;
  int lastNumber = 0;
  std::string lastWhat;
};
const SkippedSteps& skippedSteps();
void noteSkippedStep(int number, const char* what);

// Runs one step; a failing step is skipped (and counted) and the next one
// runs.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (...) {
    std::string what;
    const int number = currentErrorNumber(&what);
    noteSkippedStep(number, what.c_str());
  }
}

// Thrown when the program ends at once ("End"): nothing after it runs. The
// event dispatcher catches it and leaves the message loop.
struct ProgramEnded {};

}  // namespace platform
