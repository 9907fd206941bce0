#include "platform/errors.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace platform {

namespace {

// errno -> old file error number, for reading and for anything but the
// creation of a file.
struct ZErrno {
  int e;
  int number;
};
constexpr ZErrno kZErrno[] = {
    {ENOENT, err::FileNotFound},
    {ENOTDIR, err::PathNotFound},
    {EACCES, err::PermissionDenied},
    {EPERM, err::PermissionDenied},
    {EROFS, err::PermissionDenied},
    {EISDIR, err::PathFileAccess},
    {ENOSPC, err::DiskFull},
    {EDQUOT, err::DiskFull},
    {EFBIG, err::DiskFull},
    {ENAMETOOLONG, err::BadFileName2},
    {EINVAL, err::BadFileName},
    {ENXIO, err::DeviceUnavailable},
    {ENODEV, err::DeviceUnavailable},
    {EBUSY, err::FileAlreadyOpen},
    {ETXTBSY, err::FileAlreadyOpen},
    {EIO, err::DeviceIo},
    {ENOMEM, err::OutOfMemory},
};

SkippedSteps& pominiete() {
  static SkippedSteps s;
  return s;
}

}  // namespace

int fileErrorFromErrno(int e) {
  for (const ZErrno& z : kZErrno)
    if (z.e == e) return z.number;
  return err::DeviceIo;
}

int fileCreateErrorFromErrno(int e) { return e == ENOENT ? err::PathNotFound : fileErrorFromErrno(e); }

// The exceptions, most particular first: our own run-time error, the
// standard library's failures in the old platform's words, a failed system
// call by its errno, and any other standard exception as an invalid call.
int currentErrorNumber(std::string* what) {
  auto tekst = [&](const std::exception& e) {
    if (what) *what = e.what();
  };
  try {
    throw;
  } catch (const RuntimeError& e) {
    tekst(e);
    return e.number;
  } catch (const std::out_of_range& e) {
    tekst(e);
    return err::SubscriptRange;
  } catch (const std::length_error& e) {
    tekst(e);
    return err::InvalidCall;
  } catch (const std::invalid_argument& e) {
    tekst(e);
    return err::InvalidCall;
  } catch (const std::bad_alloc& e) {
    tekst(e);
    return err::OutOfMemory;
  } catch (const std::system_error& e) {
    tekst(e);
    return e.code().category() == std::generic_category() || e.code().category() == std::system_category()
               ? fileErrorFromErrno(e.code().value())
               : err::DeviceIo;
  } catch (const std::exception& e) {
    tekst(e);
    return err::InvalidCall;
  }
}

const SkippedSteps& skippedSteps() { return pominiete(); }

void noteSkippedStep(int number, const char* what) {
  SkippedSteps& s = pominiete();
  ++s.count;
  s.lastNumber = number;
  s.lastWhat = what ? what : "";
}

}  // namespace platform
