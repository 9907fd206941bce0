/*
 * Opens a container's file in the desktop's program and turns changes on disk into Saved and
 * Closed reports to that container. show records the file's time and size and starts the watch;
 * the watcher's signals then lead to plikZmieniony and folderZmieniony, which compare the disk
 * with the record. Reports pass through zglos, which hands them to zdarzenie_ as model events. A
 * container has at most one observation, but several may share a watched file or folder.
 */
#include "qt/skoroszyt_qt.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "qt/uslugi.h"

namespace qtfront {

SerwerSkoroszytu::SerwerSkoroszytu(Zdarzenie zdarzenie) : zdarzenie_(std::move(zdarzenie)) {
  QObject::connect(&straz_, &QFileSystemWatcher::fileChanged, [this](const QString& p) { plikZmieniony(p); });
  QObject::connect(&straz_, &QFileSystemWatcher::directoryChanged, [this](const QString& p) { folderZmieniony(p); });
}

QStringList SerwerSkoroszytu::plikiBlokady(const QString& plik) {
  const QFileInfo f(plik);
  const QDir d = f.absoluteDir();
  // LibreOffice, and the other office suite's owner file.
  return {d.filePath(".~lock." + f.fileName() + "#"), d.filePath("~$" + f.fileName())};
}

bool SerwerSkoroszytu::open(platform::OleObject& c) {
  c.raiseUpdated(platform::ole::Changed);
  return true;
}

// The container's earlier observation ends first, even when the new file then turns out to be
// missing or cannot be opened.
bool SerwerSkoroszytu::show(platform::OleObject& c, const std::string& path) {
  przestan(&c);
  const QFileInfo f(nazwaPliku(path));
  if (!f.isFile()) return false;
  Obserwacja o;
  o.kontener = &c;
  o.plik = f.absoluteFilePath();
  o.folder = f.absolutePath();
  // Records the present time and size, so that a later signal without a real change is not
  // reported as a save.
  nowaWersja(o);
  for (const QString& z : plikiBlokady(o.plik))
    if (QFileInfo::exists(z)) o.zamekWidziany = true;
  // The watch starts only after the desktop has accepted the file, so a refusal leaves nothing to
  // undo.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(o.plik))) return false;
  if (!straz_.files().contains(o.plik)) straz_.addPath(o.plik);
  if (!straz_.directories().contains(o.folder)) straz_.addPath(o.folder);
  obserwacje_.push_back(o);
  return true;
}

// A fresh observation has size -1, which no file has, so the first look at an existing file
// returns true.
bool SerwerSkoroszytu::nowaWersja(Obserwacja& o) {
  const QFileInfo f(o.plik);
  if (!f.exists()) return false;
  const qint64 czas = f.lastModified().toMSecsSinceEpoch(), rozmiar = f.size();
  if (czas == o.czas && rozmiar == o.rozmiar) return false;
  o.czas = czas;
  o.rozmiar = rozmiar;
  return true;
}

void SerwerSkoroszytu::plikZmieniony(const QString& p) {
  for (size_t i = 0; i < obserwacje_.size(); ++i) {
    Obserwacja& o = obserwacje_[i];
    if (o.plik != p) continue;
    // A file saved by putting a new one in its place drops out of the
    // watch; the new one is watched from now on. A file taken away for a
    // moment comes back through the folder's watch.
    if (!QFileInfo::exists(p)) continue;
    if (!straz_.files().contains(p)) straz_.addPath(p);
    if (nowaWersja(o)) zglos(o.kontener, platform::ole::Saved);
    return;
  }
}

void SerwerSkoroszytu::folderZmieniony(const QString& folder) {
  // Reports are gathered first and sent after the loop, because zglos removes the observation of a
  // closed file from the vector being walked.
  std::vector<std::pair<platform::OleObject*, int>> zgloszenia;
  for (Obserwacja& o : obserwacje_) {
    if (o.folder != folder) continue;
    if (QFileInfo::exists(o.plik)) {
      if (!straz_.files().contains(o.plik)) straz_.addPath(o.plik);
      if (nowaWersja(o)) zgloszenia.emplace_back(o.kontener, platform::ole::Saved);
    }
    bool zamek = false;
    for (const QString& z : plikiBlokady(o.plik))
      if (QFileInfo::exists(z)) zamek = true;
    // A missing lock means closing only once a lock has been seen; until then the spreadsheet
    // program may still be starting.
    if (zamek) o.zamekWidziany = true;
    else if (o.zamekWidziany) zgloszenia.emplace_back(o.kontener, platform::ole::Closed);
  }
  for (auto [c, kod] : zgloszenia) zglos(c, kod);
}

// The observation goes before the event runs, so one that the event itself starts through show is
// kept.
void SerwerSkoroszytu::zglos(platform::OleObject* c, int kod) {
  // A closed file is watched no more; the next opening shows a new one.
  if (kod == platform::ole::Closed) przestan(c);
  zdarzenie_([c, kod] { c->raiseUpdated(kod); });
}

void SerwerSkoroszytu::przestan(platform::OleObject* c) {
  auto it = std::find_if(obserwacje_.begin(), obserwacje_.end(), [c](const Obserwacja& o) { return o.kontener == c; });
  if (it == obserwacje_.end()) return;
  // A copy, since the erase destroys the entry while its paths are still needed. Each path leaves
  // the watch only when no other observation uses it.
  const Obserwacja o = *it;
  obserwacje_.erase(it);
  const bool plik = std::any_of(obserwacje_.begin(), obserwacje_.end(), [&](const Obserwacja& x) { return x.plik == o.plik; });
  const bool folder = std::any_of(obserwacje_.begin(), obserwacje_.end(), [&](const Obserwacja& x) { return x.folder == o.folder; });
  if (!plik) straz_.removePath(o.plik);
  if (!folder) straz_.removePath(o.folder);
}

}  // namespace qtfront
