// Takes the desktop's opening of files, so that no spreadsheet program
// starts: QDesktopServices::setUrlHandler("file", &otwarcia, "otworz").
#pragma once
#include <QObject>
#include <QUrl>
#include <vector>

class Otwarcia : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> adresy;
 public slots:
  void otworz(const QUrl& u) { adresy.push_back(u); }
};
