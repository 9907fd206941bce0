/*
 * Implements the platform's service interfaces with Qt: dialogs, message boxes, clipboard, screen,
 * pointer, clock, program end and refresh. Uslugi owns one object of each service in Wnetrze and
 * gives the front-end a platform::Services of plain pointers to them. Model code calls through
 * those pointers; the services that need the front-end hold a reference to Interfejs, and the
 * workbook server sends its events back through ui.zdarzenie. Texts are converted on the way in
 * and out, and file names chosen in a dialog return as the file system's bytes.
 */
#include "qt/uslugi.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QFileSystemWatcher>
#include <QLocale>
#include <map>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QUrl>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "qt/interfejs.h"
#include "qt/konwersja.h"
#include "qt/drukarka_qt.h"
#include "qt/skoroszyt_qt.h"

namespace qtfront {

// Turns pairs of description and patterns into Qt's filter list. "Teksty|*.txt;*.csv|Wszystkie
// (*.*)|*.*" becomes "Teksty (*.txt *.csv);;Wszystkie (*.*)": patterns are added in brackets
// unless the description already has them.
std::string filtrQt(const std::string& filtr) {
  std::vector<std::string> czesci;
  std::string biezaca;
  for (char c : filtr) {
    if (c == '|') {
      czesci.push_back(biezaca);
      biezaca.clear();
    } else {
      biezaca += c;
    }
  }
  if (!biezaca.empty()) czesci.push_back(biezaca);
  std::string wynik;
  // Steps by pairs, so a last description without patterns is dropped.
  for (size_t i = 0; i + 1 < czesci.size(); i += 2) {
    std::string opis = czesci[i], wzorce = czesci[i + 1];
    for (char& c : wzorce)
      if (c == ';') c = ' ';
    if (!wynik.empty()) wynik += ";;";
    wynik += opis.find("(" + wzorce + ")") != std::string::npos ? opis : opis + " (" + wzorce + ")";
  }
  return wynik;
}

// The two nazwaPliku functions convert between Qt's text and the file system's own bytes, which
// need not be in the encoding of the model's other texts.
std::string nazwaPliku(const QString& wybrana) { return QFile::encodeName(wybrana).toStdString(); }

QString nazwaPliku(const std::string& bajty) { return QFile::decodeName(QByteArray::fromStdString(bajty)); }

void przygotujDialog(QFileDialog& dlg, const platform::CommonDialog& d, bool zapis) {
  QString folder = nazwaPliku(d.initDir);
  // From here folder may hold a whole file path. A relative name is placed in the initial folder,
  // while an absolute one stays as it is.
  if (!d.fileName.empty()) folder = QDir(folder).filePath(nazwaPliku(d.fileName));
  const QStringList filtry = QString::fromStdString(platform::utf8(filtrQt(d.filter))).split(";;", Qt::SkipEmptyParts);
  dlg.setWindowTitle(tekst(d.dialogTitle));
  dlg.setNameFilters(filtry);
  // The model counts filters from 1. An index outside the list, 0 included, leaves the dialog's
  // own choice of filter.
  if (d.filterIndex >= 1 && d.filterIndex <= filtry.size()) dlg.selectNameFilter(filtry[d.filterIndex - 1]);
  dlg.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog itself adds the extension to a name typed without one, so its
  // overwrite question is about the file that is then written.
  // (The desktop's own dialog may ask before the suffix is added: ours then.)
  if (zapis && !d.defaultExt.empty()) {
    dlg.setDefaultSuffix(QString::fromStdString(d.defaultExt));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
  }
  // Qt asks before overwriting by default, so the question is switched off unless bit 2 of the
  // flags requests it.
  if (zapis && !(d.flags & 2)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  const QFileInfo f(folder);
  // With a file name the path is split into the directory to show and the name to fill in; without
  // one, folder is the directory itself.
  if (!d.fileName.empty()) {
    dlg.setDirectory(f.absolutePath());
    dlg.selectFile(f.fileName());
  } else if (!folder.isEmpty()) {
    dlg.setDirectory(folder);
  }
}

namespace {

// The parent for new dialogs. An open modal window comes first, so that a dialog belongs to the
// window the user is working in; the result is null when the program has no active window.
QWidget* aktywne() { return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow(); }

class Modalne : public platform::ModalShow {
 public:
  explicit Modalne(Interfejs& ui) : ui_(ui) {}
  void showModal(platform::Form& f, platform::Form* owner) override { ui_.pokazModalnie(f, owner); }

 private:
  Interfejs& ui_;
};

// The buttons argument packs two choices: the low three bits pick the button set and the bits
// under 0x70 the icon. For example 36 = 32 + 4 gives the question icon with "Tak" and "Nie", and
// the answer is 6 or 7.
class Komunikaty : public platform::MessageBox {
 public:
  int show(const std::string& text, int buttons, const std::string& title) override {
    QMessageBox m(aktywne());
    // Without a title of its own the box bears the program's name.
    m.setWindowTitle(title.empty() ? QStringLiteral("Dorvask 2.0") : tekst(title));
    m.setText(tekst(text));
    switch (buttons & 0x70) {
      case 16: m.setIcon(QMessageBox::Critical); break;
      case 32: m.setIcon(QMessageBox::Question); break;
      case 48: m.setIcon(QMessageBox::Warning); break;
      case 64: m.setIcon(QMessageBox::Information); break;
      default: break;
    }
    struct P { QMessageBox::StandardButton b; int kod; const char* napis; };
    std::vector<P> przyciski;
    switch (buttons & 7) {
      case 1: przyciski = {{QMessageBox::Ok, 1, "OK"}, {QMessageBox::Cancel, 2, "Anuluj"}}; break;
      case 2: przyciski = {{QMessageBox::Abort, 3, "Przerwij"}, {QMessageBox::Retry, 4, "Ponów"}, {QMessageBox::Ignore, 5, "Ignoruj"}}; break;
      case 3: przyciski = {{QMessageBox::Yes, 6, "Tak"}, {QMessageBox::No, 7, "Nie"}, {QMessageBox::Cancel, 2, "Anuluj"}}; break;
      case 4: przyciski = {{QMessageBox::Yes, 6, "Tak"}, {QMessageBox::No, 7, "Nie"}}; break;
      case 5: przyciski = {{QMessageBox::Retry, 4, "Ponów"}, {QMessageBox::Cancel, 2, "Anuluj"}}; break;
      default: przyciski = {{QMessageBox::Ok, 1, "OK"}}; break;
    }
    // The captions replace Qt's own, so they are Polish whether or not a translation is loaded.
    for (const P& p : przyciski) m.addButton(p.b)->setText(QString::fromUtf8(p.napis));
    m.setDefaultButton(przyciski.front().b);
    const int wynik = m.exec();
    for (const P& p : przyciski)
      if (p.b == wynik) return p.kod;
    // Reached when the box ended without one of the listed buttons: a box with OK alone counts as
    // confirmed, others give 2, the code of "Anuluj".
    return przyciski.size() == 1 ? 1 : 2;
  }
};

class Pliki : public platform::FileDialog {
 public:
  explicit Pliki(DrukarkaQt& drukarka) : drukarka_(drukarka) {}
  // Qt's own printer dialog; the printer chosen takes the printouts.
  int showPrinter(platform::CommonDialog&) override {
    // This printer object serves only the dialog; what lasts is the name of the chosen printer,
    // handed to drukarka_.
    QPrinter p;
    QPrintDialog dlg(&p, aktywne());
    if (dlg.exec() != QDialog::Accepted) return platform::err::Cancel;
    drukarka_.ustawDrukarke(p.printerName());
    return 0;
  }
  int showOpen(platform::CommonDialog& d) override { return pokaz(d, false); }
  int showSave(platform::CommonDialog& d) override { return pokaz(d, true); }
  // The model keeps red in the lowest byte, then green, then blue: red 10, green 20 and blue 30
  // make 10 + 5120 + 1966080 = 1971210. Cancelling leaves d.color as it was.
  int showColor(platform::CommonDialog& d) override {
    QColorDialog dlg(aktywne());
    dlg.setCurrentColor(QColor(d.color & 0xFF, (d.color >> 8) & 0xFF, (d.color >> 16) & 0xFF));
    if (dlg.exec() != QDialog::Accepted) return platform::err::Cancel;
    const QColor c = dlg.selectedColor();
    d.color = static_cast<platform::Colour>(c.red()) | static_cast<platform::Colour>(c.green()) << 8 |
              static_cast<platform::Colour>(c.blue()) << 16;
    return 0;
  }

 private:
  // Returns 0 with the chosen path in d.fileName, or the Cancel error with d unchanged.
  static int pokaz(platform::CommonDialog& d, bool zapis) {
    QFileDialog dlg(aktywne());
    przygotujDialog(dlg, d, zapis);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return platform::err::Cancel;
    d.fileName = nazwaPliku(dlg.selectedFiles().front());
    return 0;
  }
  DrukarkaQt& drukarka_;
};

class Ekran : public platform::Screen {
 public:
  platform::ScreenArea size() override {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? obszar(s->geometry()) : platform::ScreenArea{};
  }
  // The primary screen's area comes first when there is one, and the loop skips it so that it is
  // not listed twice. Unlike size, these areas leave out what the desktop reserves, such as
  // panels.
  std::vector<platform::ScreenArea> workAreas() override {
    std::vector<platform::ScreenArea> w;
    const QScreen* glowny = QGuiApplication::primaryScreen();
    if (glowny) w.push_back(obszar(glowny->availableGeometry()));
    for (const QScreen* s : QGuiApplication::screens())
      if (s != glowny) w.push_back(obszar(s->availableGeometry()));
    return w;
  }

 private:
  static platform::ScreenArea obszar(const QRect& r) {
    return {twipsy(r.x()), twipsy(r.y()), twipsy(r.width()), twipsy(r.height())};
  }
};

class Schowek : public platform::Clipboard {
 public:
  void clear() override { QApplication::clipboard()->clear(); }
  void setText(const std::string& t) override { QApplication::clipboard()->setText(tekst(t)); }
  std::string text() override { return cp1250Zachowane(QApplication::clipboard()->text()); }
};

class Otwieranie : public platform::ShellOpen {
 public:
  // A relative path counts from the process's current folder, the one BiezacyFolder changes. A
  // missing file gives false without asking the desktop.
  bool open(const std::string& path) override {
    const QFileInfo f(QDir::current(), tekst(path));
    if (!f.exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(f.absoluteFilePath()));
  }
};

class BiezacyFolder : public platform::CurrentFolder {
 public:
  bool change(const std::string& path) override { return QDir::setCurrent(QString::fromStdString(path)); }
};

// Qt keeps override cursors on a stack, so each set first takes back the one placed here before.
// At most one entry is then on the stack from this class, and Default leaves none.
class Wskaznik : public platform::Pointer {
 public:
  // The pointer goes back to normal with the services that set it.
  ~Wskaznik() override { set(platform::pointer::Default); }
  void set(int s) override {
    while (aktywny_ > 0) {
      QApplication::restoreOverrideCursor();
      --aktywny_;
    }
    if (s == platform::pointer::Default) return;
    QApplication::setOverrideCursor(s == platform::pointer::Hourglass ? Qt::WaitCursor
                                    : s == platform::pointer::Cross   ? Qt::CrossCursor
                                    : s == platform::pointer::IBeam   ? Qt::IBeamCursor
                                                                      : Qt::ArrowCursor);
    ++aktywny_;
  }

 private:
  int aktywny_ = 0;
};

class Koniec : public platform::ProgramEnd {
 public:
  // The main form is held as a reference to the pointer, so unloadAndEnd sees the form that is set
  // at the time of the call, not the one at construction.
  Koniec(Interfejs& ui, platform::Form*& glowna) : ui_(ui), glowna_(glowna) {}
  void endNow() override { ui_.zakoncz(); }
  void unloadAndEnd() override {
    // The form's Unload handler, if it has one, runs before the program ends; endNow goes without
    // it.
    if (glowna_ && glowna_->Unload) glowna_->Unload();
    ui_.zakoncz();
  }

 private:
  Interfejs& ui_;
  platform::Form*& glowna_;
};

class Zegar : public platform::Clock {
 public:
  platform::Date today() override {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
  }
  // The form of the date follows the system's locale, not a fixed Polish one.
  std::string todayShort() override { return cp1250(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }
};

// The screen catches up: the widgets take the models' state and paint it;
// the user's input waits for the handler's end.
class Odswiezanie : public platform::Refresh {
 public:
  explicit Odswiezanie(Interfejs& ui) : ui_(ui) {}
  void now() override {
    // After the program's end the widgets are no longer brought up to date.
    if (ui_.zakonczony()) return;
    ui_.odswiez();
    // Timers and other events that are not user input are still delivered here, so their handlers
    // can run in the middle of the caller's work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  Interfejs& ui_;
};

}  // namespace

struct Uslugi::Wnetrze {
  // Several members keep a reference to ui, and the workbook server's callback captures it, so ui
  // must outlive this object.
  Wnetrze(Interfejs& ui, platform::Form*& glowna) : modalne(ui), pliki(drukarka), koniec(ui, glowna), odswiezanie(ui), skoroszyt([&ui](const std::function<void()>& f) { ui.zdarzenie(f); }) {}
  Modalne modalne;
  Komunikaty komunikaty;
  DrukarkaQt drukarka;  // before the dialogs: the printer dialog chooses its printer
  Pliki pliki;
  Schowek schowek;
  Otwieranie otwieranie;
  BiezacyFolder biezacyFolder;
  Wskaznik wskaznik;
  Koniec koniec;
  Zegar zegar;
  Ekran ekran;
  Odswiezanie odswiezanie;
  SerwerSkoroszytu skoroszyt;
};

// The services are handed over only once w_ is built, as uslugi takes the addresses of its
// members.
Uslugi::Uslugi(Interfejs& ui) : w_(std::make_unique<Wnetrze>(ui, glowna_)) { ui.ustawUslugi(uslugi()); }
// Defined here because destroying the unique_ptr needs the complete Wnetrze, which this source
// file alone defines.
Uslugi::~Uslugi() = default;

// The pointers stay owned by w_ and are valid as long as this Uslugi lives; copies of the returned
// struct share the same services.
platform::Services Uslugi::uslugi() {
  platform::Services s;
  s.modal = &w_->modalne;
  s.messageBox = &w_->komunikaty;
  s.fileDialog = &w_->pliki;
  s.clipboard = &w_->schowek;
  s.printer = &w_->drukarka;
  s.shell = &w_->otwieranie;
  s.currentFolder = &w_->biezacyFolder;
  s.pointer = &w_->wskaznik;
  s.programEnd = &w_->koniec;
  s.clock = &w_->zegar;
  s.screen = &w_->ekran;
  s.refresh = &w_->odswiezanie;
  s.workbook = &w_->skoroszyt;
  return s;
}

void polskieTekstyQt() {
  QCoreApplication* app = QCoreApplication::instance();
  // The object name marks a translator already installed, so a repeated call does nothing. Without
  // an application object there is nothing to install into.
  if (!app || app->findChild<QTranslator*>("qtbase_pl", Qt::FindDirectChildrenOnly)) return;
  auto* t = new QTranslator(app);
  t->setObjectName("qtbase_pl");
  // The application owns the translator once it is loaded. On failure it is deleted, so no named
  // child stays behind and a later call tries again.
  if (t->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(t);
  else
    delete t;
}

}  // namespace qtfront
