// Limits the size of the files this test process may write, so that a write
// fails part-way as on a full disk (root ignores permissions, not this).
#pragma once
#include <sys/resource.h>

#include <csignal>

struct LimitRozmiaruPlikow {
  explicit LimitRozmiaruPlikow(rlim_t bajty) {
    ::getrlimit(RLIMIT_FSIZE, &przed_);
    rlimit maly = przed_;
    maly.rlim_cur = bajty;
    sygnal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &maly);
  }
  ~LimitRozmiaruPlikow() {
    ::setrlimit(RLIMIT_FSIZE, &przed_);
    std::signal(SIGXFSZ, sygnal_);
  }
  LimitRozmiaruPlikow(const LimitRozmiaruPlikow&) = delete;
  LimitRozmiaruPlikow& operator=(const LimitRozmiaruPlikow&) = delete;

 private:
  rlimit przed_{};
  void (*sygnal_)(int) = nullptr;
};
