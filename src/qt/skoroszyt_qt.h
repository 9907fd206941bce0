// The workbook server over the desktop: the file the program wrote for an
// object container opens in the desktop's spreadsheet program, and a watch on
// the file and on the lock file that program keeps beside an open file tells
// the container when the file was saved or replaced, and when it was closed.
#pragma once
#include <QFileSystemWatcher>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "platform/services.h"

namespace qtfront {

class SerwerSkoroszytu : public platform::Workbook {
 public:
  // `zdarzenie` runs a model event (the container's report) the way the
  // front-end runs user input.
  using Zdarzenie = std::function<void(const std::function<void()>&)>;
  explicit SerwerSkoroszytu(Zdarzenie zdarzenie);
  bool open(platform::OleObject& container) override;
  bool show(platform::OleObject& container, const std::string& path) override;

  // The lock files that spreadsheet programs keep beside an open file.
  static QStringList plikiBlokady(const QString& plik);

 private:
  struct Obserwacja {
    platform::OleObject* kontener = nullptr;
    QString plik, folder;
    bool zamekWidziany = false;  // the spreadsheet program has had the file open
    qint64 czas = 0, rozmiar = -1;
  };
  void plikZmieniony(const QString& plik);
  void folderZmieniony(const QString& folder);
  // The file was written anew since the last look: true once per change.
  static bool nowaWersja(Obserwacja& o);
  void zglos(platform::OleObject* c, int kod);
  void przestan(platform::OleObject* c);

  Zdarzenie zdarzenie_;
  QFileSystemWatcher straz_;
  std::vector<Obserwacja> obserwacje_;
};

}  // namespace qtfront
