// Whole-file reading and safe writing. Paths are the file system's own bytes,
// exactly as the file dialog gave them (never code page 1250 text); failures
// come back as the old file error numbers (platform::err).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Only regular files are read or written: a directory is refused with
// err::PathFileAccess, a FIFO, socket or device with err::DeviceUnavailable,
// before anything could block or be changed.
//
// A file written in full under a short temporary name in its target's folder
// (".dorvask-" and a unique suffix, so that any name the folder allows can be
// saved) and put in the target's place only when every byte is written, so a
// failed write leaves the old file as it was. A link is written through: the
// new file takes the place of the file it points to. A replaced file keeps its
// permissions; a new one gets the usual ones (0666 less the umask). An
// existing file that may not be written is refused.
class FileWriter {
 public:
  FileWriter() = default;
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter() { discard(); }

  // Checks the target and creates the temporary file: 0, or the error number
  // of a file that cannot be created.
  int open(const std::string& path);
  // Writes the bytes and puts the file in place: 0 or the error number. On
  // failure the temporary file is removed and the old file stays.
  int commit(std::string_view bytes);
  // Gives the write up: the temporary file is removed.
  void discard();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool keepMode_ = false;
  unsigned mode_ = 0;  // of the file replaced
};

// open and commit in one: 0 or the error number.
int writeFile(const std::string& path, std::string_view bytes);

struct FileContents {
  std::string bytes;
  int error = 0;        // 0, or the error number of a file that cannot be read
  bool opened = false;  // the file could be opened (a failure came later)
};
// The whole file, when it is no longer than `largest` bytes; a longer one is
// refused unread with err::OutOfMemory (opened stays false).
FileContents readFile(const std::string& path, size_t largest);

}  // namespace platform
