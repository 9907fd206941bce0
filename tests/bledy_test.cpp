/*
 * Checks how exceptions and errno values become error numbers, and how the two guards treat a
 * failing call. trap returns the number, with 0 for success, while step swallows the failure,
 * records it in skippedSteps and lets the caller go on. ProgramEnded must pass through both.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <system_error>

#include "platform/errors.h"

namespace err = platform::err;

// The standard exceptions overlap: out_of_range, length_error and invalid_argument all derive from
// logic_error. A substr past the end must still give SubscriptRange while a plain logic_error
// gives InvalidCall, so the derived type has to be recognised before its base.
TEST(JednaDrogaBledow, EveryFailureGetsItsOldNumberFromOneTable) {
  struct Case {
    const char* co;
    std::function<void()> f;
    int numer;
  } cases[] = {
      {"nothing fails", [] {}, 0},
      {"run-time error", [] { throw platform::RuntimeError(err::InputPastEnd); }, err::InputPastEnd},
      {"substr past the end", [] { (void)std::string("ab").substr(3); }, err::SubscriptRange},
      {"length error", [] { throw std::length_error("x"); }, err::InvalidCall},
      {"invalid argument", [] { (void)std::stoi("x"); }, err::InvalidCall},
      {"out of memory", [] { throw std::bad_alloc(); }, err::OutOfMemory},
      {"system call", [] { throw std::system_error(ENOENT, std::generic_category()); }, err::FileNotFound},
      {"file system", [] { (void)std::filesystem::file_size("/nonexistent/dorvask/x"); }, err::FileNotFound},
      {"any other", [] { throw std::logic_error("x"); }, err::InvalidCall},
  };
  // The row's name is printed on a mismatch, and the remaining rows still run.
  for (auto& c : cases) EXPECT_EQ(platform::trap(c.f), c.numer) << c.co;

  // The program's end is no failure: it passes every guard.
  EXPECT_THROW(platform::trap([] { throw platform::ProgramEnded{}; }), platform::ProgramEnded);
  EXPECT_THROW(platform::step([] { throw platform::ProgramEnded{}; }), platform::ProgramEnded);
}

TEST(JednaDrogaBledow, ErrnoValuesMapToTheFileErrorNumbers) {
  // Only ENOENT differs between the two columns: when reading, the file itself is missing, but
  // creating a file does not need it to exist, so there the folder must be missing. The 0 row
  // covers a failure that left no errno.
  struct Case { int e, odczyt, tworzenie; } cases[] = {
      {ENOENT, err::FileNotFound, err::PathNotFound},   {ENOTDIR, err::PathNotFound, err::PathNotFound},
      {EACCES, err::PermissionDenied, err::PermissionDenied}, {EISDIR, err::PathFileAccess, err::PathFileAccess},
      {ENOSPC, err::DiskFull, err::DiskFull},            {ENAMETOOLONG, err::BadFileName2, err::BadFileName2},
      {ENXIO, err::DeviceUnavailable, err::DeviceUnavailable}, {EIO, err::DeviceIo, err::DeviceIo},
      {0, err::DeviceIo, err::DeviceIo},
  };
  for (auto& c : cases) {
    EXPECT_EQ(platform::fileErrorFromErrno(c.e), c.odczyt) << c.e;
    EXPECT_EQ(platform::fileCreateErrorFromErrno(c.e), c.tworzenie) << c.e;
  }
}

TEST(JednaDrogaBledow, TheStepGuardSkipsAndCountsWhatFailed) {
  // The counter outlives a single step and may already hold earlier failures, so the test compares
  // differences from this value.
  const long przed = platform::skippedSteps().count;
  int dalej = 0;
  platform::step([&] { ++dalej; });
  EXPECT_EQ(platform::skippedSteps().count, przed);
  // Position 5 is past the end of a three-character string, so substr throws; the next step must
  // run all the same.
  platform::step([] { (void)std::string("abc").substr(5, 1); });
  platform::step([&] { ++dalej; });
  platform::step([] { throw platform::RuntimeError(err::Overflow, "window geometry"); });
  EXPECT_EQ(dalej, 2);
  EXPECT_EQ(platform::skippedSteps().count, przed + 2);
  // The last failure replaces the earlier one's number and text, though both are counted.
  EXPECT_EQ(platform::skippedSteps().lastNumber, err::Overflow);
  EXPECT_EQ(platform::skippedSteps().lastWhat, "window geometry");
}
