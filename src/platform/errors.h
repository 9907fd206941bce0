// Failures of the old platform: a numbered run-time error that a handler may
// skip (the step guard) or pass on to its one local handler.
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

// Runs one step; a failing step is skipped and the next one runs.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const RuntimeError&) {
  } catch (const std::out_of_range&) {
  } catch (const std::length_error&) {
  } catch (const std::invalid_argument&) {
  }
}

// Thrown when the program ends at once ("End"): nothing after it runs. The
// event dispatcher catches it and leaves the message loop.
struct ProgramEnded {};

}  // namespace platform
