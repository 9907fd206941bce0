#include "platform/plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"

namespace platform {

namespace {

// A link followed to the file it points to; any other name as it is.
std::string throughLinks(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
  return ec ? path : p.string();
}

int createError(int e) { return fileCreateErrorFromErrno(e != 0 ? e : EIO); }

// 0 for a regular file, else the number it is refused with.
int notRegular(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return 0;
  return S_ISDIR(st.st_mode) ? err::PathFileAccess : err::DeviceUnavailable;
}

// The folder part of a name, with its trailing separator ("" for none).
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int FileWriter::open(const std::string& path) {
  discard();
  if (path.empty()) return err::BadFileName;
  target_ = throughLinks(path);
  keepMode_ = false;
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) {
    if (const int e = notRegular(st)) return e;
    if (::access(target_.c_str(), W_OK) != 0) return createError(errno);
    keepMode_ = true;
    mode_ = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return createError(errno);  // a name too long, a file where a folder should be
  }
  std::string temporary = folderOf(target_) + ".dorvask-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return createError(errno);
  if (!keepMode_) {
    // A new file gets the usual permissions, not the temporary file's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    keepMode_ = true;
    mode_ = 0666 & ~mask;
  }
  fd_ = fd;
  temporary_ = temporary;
  return 0;
}

int FileWriter::commit(std::string_view bytes) {
  if (fd_ < 0) return err::BadFileName;
  int e = 0;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0 && e == 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno != EINTR) e = errno;
      continue;
    }
    if (n == 0) {
      e = EIO;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (e == 0 && keepMode_ && ::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) e = errno;
  if (e == 0 && ::fsync(fd_) != 0) e = errno;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) e = errno;
  if (e != 0) {
    discard();
    return createError(e);
  }
  temporary_.clear();
  return 0;
}

void FileWriter::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

int writeFile(const std::string& path, std::string_view bytes) {
  FileWriter w;
  if (const int e = w.open(path)) return e;
  return w.commit(bytes);
}

FileContents readFile(const std::string& path, size_t largest) {
  FileContents c;
  if (path.empty()) {
    c.error = err::BadFileName;
    return c;
  }
  // What the name stands for is looked at first, so that a FIFO or a device
  // is never opened; the open cannot block, and the open file is looked at
  // again in case the name changed in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    c.error = fileErrorFromErrno(errno != 0 ? errno : ENOENT);
    return c;
  }
  if ((c.error = notRegular(st)) != 0) return c;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    c.error = fileErrorFromErrno(errno != 0 ? errno : ENOENT);
    return c;
  }
  if (::fstat(fd, &st) != 0 || (c.error = notRegular(st)) != 0 ||
      static_cast<unsigned long long>(st.st_size) > largest) {
    if (c.error == 0) c.error = err::OutOfMemory;
    ::close(fd);
    return c;
  }
  c.opened = true;
  c.bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      c.bytes.clear();
      c.error = err::DeviceIo;
      break;
    }
    if (n == 0) break;
    if (c.bytes.size() + static_cast<size_t>(n) > largest) {  // the file grew while being read
      c.bytes.clear();
      c.error = err::OutOfMemory;
      break;
    }
    c.bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return c;
}

}  // namespace platform
