// The printer service over Qt Print Support: the lines of one job printed in
// a fixed-pitch font on the system's default printer (CUPS on Linux), or,
// when a file is given, into that PDF file.
#pragma once
#include <QString>
#include <string>
#include <vector>

#include "platform/services.h"

class QPrinter;

namespace qtfront {

class DrukarkaQt : public platform::Printer {
 public:
  explicit DrukarkaQt(QString plikPdf = {}) : plikPdf_(std::move(plikPdf)) {}
  void setFont(const std::string& name, double size) override;
  void printLine(const std::string& cp1250Line) override;
  void newPage() override;
  void endDoc() override;
  // The printer chosen in the printer dialog, empty for the default one.
  void ustawDrukarke(const QString& nazwa) { drukarka_ = nazwa; }

 private:
  void drukuj(QPrinter& p, const std::vector<std::vector<std::string>>& strony);
  QString plikPdf_;
  QString drukarka_;
  std::string czcionka_ = "Courier";
  double rozmiar_ = 0;
  std::vector<std::vector<std::string>> strony_;
};

}  // namespace qtfront
