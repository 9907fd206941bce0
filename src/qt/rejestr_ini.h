// The settings store of the registry routines: one INI file in the user's
// configuration folder, each root and key a group path in it.
#pragma once
#include <memory>
#include <string>

#include "platform/rejestr.h"

namespace qtfront {

// $XDG_CONFIG_HOME/dorvask, or ~/.config/dorvask when that is not set (or
// is not an absolute path), as the file system's bytes.
std::string folderRejestru();

class RejestrIni : public platform::Rejestr {
 public:
  explicit RejestrIni(std::string folder = folderRejestru());
  // The file the values are kept in.
  const std::string& plik() const { return plik_; }
  std::unique_ptr<platform::KluczRejestru> otworz(const std::string& root, const std::string& key) override;
  std::unique_ptr<platform::KluczRejestru> utworz(const std::string& root, const std::string& key) override;

 private:
  std::string plik_;
};

}  // namespace qtfront
