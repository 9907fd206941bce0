// A temporary folder for file tests, removed with everything in it, and the
// few file helpers the tests share.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

struct KatalogTymczasowy {
  std::filesystem::path sciezka;
  KatalogTymczasowy() {
    std::string wzor = (std::filesystem::temp_directory_path() / "dorvask-XXXXXX").string();
    // Without a folder of its own a test would write where it stands.
    if (!::mkdtemp(wzor.data())) throw std::runtime_error("no temporary folder: " + wzor);
    sciezka = wzor;
  }
  ~KatalogTymczasowy() {
    std::error_code ec;
    std::filesystem::remove_all(sciezka, ec);
  }
  KatalogTymczasowy(const KatalogTymczasowy&) = delete;
  KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;

  std::string operator/(const std::string& nazwa) const { return (sciezka / nazwa).string(); }
  // How many entries the folder holds (a writer leaves no temporary file).
  size_t pliki() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(sciezka),
                                             std::filesystem::directory_iterator()));
  }

  static bool istnieje(const std::filesystem::path& p) { return std::filesystem::exists(p); }
  static std::string czytaj(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Replaces the file's bytes (creating it).
  static void zapisz(const std::filesystem::path& p, const std::string& bajty) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
  }
};
