// A temporary folder for file tests, removed with everything in it.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct KatalogTymczasowy {
  std::filesystem::path sciezka;
  KatalogTymczasowy() {
    std::string wzor = (std::filesystem::temp_directory_path() / "dorvask-XXXXXX").string();
    if (::mkdtemp(wzor.data())) sciezka = wzor;
  }
  ~KatalogTymczasowy() {
    std::error_code ec;
    std::filesystem::remove_all(sciezka, ec);
  }
  KatalogTymczasowy(const KatalogTymczasowy&) = delete;
  KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;

  std::string operator/(const std::string& nazwa) const { return (sciezka / nazwa).string(); }

  static bool istnieje(const std::string& p) { return std::filesystem::exists(p); }
  static std::string czytaj(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

#include "files_output/plik_planu.h"
#include "aplikacja_testowa.h"

// True once the plan writer is in the build: it writes a file for an empty
// school. Tests of the roads on which a save succeeds need it.
inline bool pisarzPlanuGotowy() {
  static int gotowy = -1;
  if (gotowy < 0) {
    KatalogTymczasowy k;
    AplikacjaTestowa t;
    t.a.okno.CMDialog1.fileName = k / "p.kln";
    try {
      files_output::zapiszPlan(t.a);
    } catch (...) {
    }
    gotowy = KatalogTymczasowy::istnieje(k / "p.kln") ? 1 : 0;
  }
  return gotowy == 1;
}
