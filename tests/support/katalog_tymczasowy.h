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

