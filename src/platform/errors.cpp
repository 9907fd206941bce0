#include "platform/errors.h"

#include <cerrno>

namespace platform {

int fileErrorFromErrno(int e) {
  switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case EISDIR: return err::PathFileAccess;
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case ENAMETOOLONG: return err::BadFileName2;
    case EINVAL: return err::BadFileName;
    case ENXIO:
    case ENODEV: return err::DeviceUnavailable;
    case EBUSY:
    case ETXTBSY: return err::FileAlreadyOpen;
    case EIO: return err::DeviceIo;
    default: return err::DeviceIo;
  }
}

int fileCreateErrorFromErrno(int e) { return e == ENOENT ? err::PathNotFound : fileErrorFromErrno(e); }

}  // namespace platform
