#include "qt/rejestr_ini.h"

#include <QByteArray>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdlib>

#include "qt/konwersja.h"

namespace qtfront {

namespace {

// A key path of the old store ("Software\Dorvask", with either slash) as a
// group path under its root ("HKEY_CURRENT_USER/Software/Dorvask").
QString grupa(const std::string& root, const std::string& key) {
  QStringList czesci;
  for (const std::string* s : {&root, &key})
    for (const QString& c : tekst(*s).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts))
      czesci << c;
  return czesci.join(u'/');
}

// A value name as a settings key: the store's own separators and the escape
// character are written as %XX, so that a name never reaches into another
// group; the nameless value of a key is "%", which no escaped name can be.
QString nazwaKlucza(const std::string& nazwa) {
  if (nazwa.empty()) return QStringLiteral("%");
  QString wynik;
  for (QChar c : tekst(nazwa)) {
    if (c == u'%') wynik += QStringLiteral("%25");
    else if (c == u'/') wynik += QStringLiteral("%2F");
    else if (c == u'\\') wynik += QStringLiteral("%5C");
    else wynik += c;
  }
  return wynik;
}

class KluczIni : public platform::KluczRejestru {
 public:
  KluczIni(const std::string& plik, const QString& grupa)
      : ustawienia_(QFile::decodeName(QByteArray::fromStdString(plik)), QSettings::IniFormat) {
    if (!grupa.isEmpty()) ustawienia_.beginGroup(grupa);
  }

  bool czytaj(const std::string& nazwa, platform::WartoscRejestru& w) override {
    if (ustawienia_.status() != QSettings::NoError) return false;
    const QVariant v = ustawienia_.value(nazwaKlucza(nazwa));
    if (!v.isValid()) return false;
    switch (v.typeId()) {
      case QMetaType::QString:
        w = {platform::RegTekst, cp1250(v.toString())};
        break;
      case QMetaType::QByteArray:
        w = {platform::RegBinarny, v.toByteArray().toStdString()};
        break;
      default:
        w = {0, ""};  // a list or another kind of value: no type of the old store
        break;
    }
    return true;
  }

  bool zapisz(const std::string& nazwa, const platform::WartoscRejestru& w) override {
    if (w.typ == platform::RegTekst)
      ustawienia_.setValue(nazwaKlucza(nazwa), tekst(w.bajty));
    else if (w.typ == platform::RegBinarny)
      ustawienia_.setValue(nazwaKlucza(nazwa), QByteArray::fromStdString(w.bajty));
    else
      return false;
    ustawienia_.sync();
    return ustawienia_.status() == QSettings::NoError;
  }

 private:
  QSettings ustawienia_;
};

}  // namespace

std::string folderRejestru() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  if (xdg && xdg[0] == '/')
    folder = xdg;
  else
    folder = QFile::encodeName(QDir::homePath()).toStdString() + "/.config";
  return folder + "/dorvask";
}

RejestrIni::RejestrIni(std::string folder) : plik_(std::move(folder) + "/rejestr.ini") {}

std::unique_ptr<platform::KluczRejestru> RejestrIni::otworz(const std::string& root, const std::string& key) {
  return std::make_unique<KluczIni>(plik_, grupa(root, key));
}

std::unique_ptr<platform::KluczRejestru> RejestrIni::utworz(const std::string& root, const std::string& key) {
  return std::make_unique<KluczIni>(plik_, grupa(root, key));
}

}  // namespace qtfront
