// The platform services over Qt.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "platform/services.h"

class QFileDialog;

namespace qtfront {

class Interfejs;

class Uslugi {
 public:
  explicit Uslugi(Interfejs& ui);
  ~Uslugi();
  platform::Services uslugi();
  // The main window, whose Unload runs when the program unloads and ends.
  void ustawGlowna(platform::Form* f) { glowna_ = f; }

 private:
  struct Wnetrze;
  std::unique_ptr<Wnetrze> w_;
  platform::Form* glowna_ = nullptr;
};

// "dane (*.kln)|*.kln|" as a Qt filter list ("dane (*.kln)").
std::string filtrQt(const std::string& filtr);

// A file name between Qt and the file system's own bytes, in the encoding
// the system gives file names (not code page 1250: a name is never turned
// into another name on its way from the dialog to the file).
std::string nazwaPliku(const QString& wybrana);
QString nazwaPliku(const std::string& bajty);
// Title, filters, folder, chosen name, overwrite question and default suffix
// of a file dialog from the common dialog control.
void przygotujDialog(QFileDialog& dlg, const platform::CommonDialog& d, bool zapis);

// Qt's own texts (the file dialog, its overwrite question, the standard
// buttons) in Polish, as the program's are; where the translation is not
// installed they stay as Qt has them.
void polskieTekstyQt();

}  // namespace qtfront
