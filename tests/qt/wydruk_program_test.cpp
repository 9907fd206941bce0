#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QUrl>
#include <QCheckBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <thread>

#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "files_output/plik_planu.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "qt/aplikacja_qt.h"
#include "qt/drukarka_qt.h"
#include "qt/skoroszyt_qt.h"
#include "platform/workbook_file.h"
#include "qt/interfejs.h"
#include "qt/uslugi.h"
#include "support/fakes.h"
#include "support/katalog_tymczasowy.h"
#include "support/wyjscie_polecenia.h"
#include "qt/program_qt.h"
#include "otwarcia_plikow.h"

namespace fs = std::filesystem;

namespace {

// The program as main() builds it, with the system's printer service, the
// small plan loaded and its codes view open.
struct ProgramDrukuje : ProgramQt {
  void SetUp() override {
    ProgramQt::SetUp();
    a.widok.sciezka = k.sciezka.string();
    wczytajMalyPlan();
    klik(a.okno.pic(7));
  }
  void klik(platform::Control& c) {
    auto* b = qobject_cast<QAbstractButton*>(ui.widget(c));
    ASSERT_NE(b, nullptr) << c.name();
    ASSERT_TRUE(b->isVisible()) << c.name();
    b->click();
    QApplication::processEvents();
  }
};

// The PDF that cups-pdf makes through Ghostscript draws the job's glyphs
// without their Unicode names (Type 3 fonts), so its text cannot be read
// back; its lines can: where each line ends, in characters of 10-point
// Courier (6 points each) from the page's left margin. The text of a job
// printed straight into a PDF file is compared exactly in
// drukarka_qt_test.cpp.
std::vector<long> dlugosciLinii(const std::string& pdf) {
  const std::string xml = wyjsciePolecenia("pdftotext -f 1 -l 1 -bbox-layout '" + pdf + "' - 2>/dev/null");
  std::vector<std::pair<double, double>> linie;
  for (size_t i = 0; (i = xml.find("<line ", i)) != std::string::npos; ++i) {
    auto liczba = [&](const char* nazwa) {
      const size_t p = xml.find(nazwa, i);
      return std::strtod(xml.c_str() + p + std::strlen(nazwa), nullptr);
    };
    linie.emplace_back(liczba("xMin=\""), liczba("xMax=\""));
  }
  double lewo = 1e9;
  for (const auto& l : linie) lewo = std::min(lewo, l.first);
  std::vector<long> w;
  for (const auto& l : linie) w.push_back(std::lround((l.second - lewo) / 6.0));
  return w;
}

}  // namespace

// Needs cupsd with a cups-pdf queue, which scripts/test.sh starts; the queue
// is this process's default printer through CUPS's own PRINTER variable.
TEST_F(ProgramDrukuje, KlasyOnThePrintScreenPrintsTheDaysTableOnTheDefaultPrinter) {
  const char* kolejka = std::getenv("DORVASK_CUPS_PDF_QUEUE");
  const char* folderPdf = std::getenv("DORVASK_CUPS_PDF_DIR");
  if (!kolejka || !folderPdf)
    GTEST_SKIP() << "no PDF printer: run through scripts/test.sh, which starts cupsd with a cups-pdf queue";
  qputenv("PRINTER", kolejka);
  if (QPrinterInfo::printerInfo(kolejka).isNull() || QPrinterInfo::defaultPrinter().printerName() != kolejka)
    GTEST_SKIP() << "the cups-pdf queue " << kolejka << " is not reachable: is cupsd running?";
  const auto start = fs::file_time_type::clock::now();

  klik(a.okno.klawisz_druk);
  klik(a.okno.export_exel);  // unticked: the printer's road
  ASSERT_EQ(a.okno.wydruk_plik.value(), 0);
  ASSERT_EQ(platform::utf8(a.okno.klasy_przed.caption()), "Klasy");
  klik(a.okno.klasy_przed);
  EXPECT_NE(a.okno.Panel3D5text.caption(), platform::cp1250("Błąd wydruku."));

  // cups-pdf leaves the job as a PDF file; bounded wait.
  std::string pdf;
  for (int i = 0; i < 120 && pdf.empty(); ++i) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folderPdf, ec))
      if (e.path().extension() == ".pdf" && e.last_write_time() >= start - std::chrono::seconds(2)) pdf = e.path();
    if (pdf.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  ASSERT_FALSE(pdf.empty()) << "no new PDF in " << folderPdf << " within 30 s";
  // Give cups-pdf the time to finish the file.
  std::vector<long> oczekiwane;
  const std::string& t = a.wydruk.tekstWydruku;
  for (size_t i = 0, k; (k = t.find("\r\n", i)) != std::string::npos; i = k + 2) oczekiwane.push_back(static_cast<long>(k - i));
  ASSERT_EQ(oczekiwane.size(), 17u);
  EXPECT_EQ(platform::utf8(t.substr(0, 8)), "Poniedz.");
  std::vector<long> linie;
  for (int i = 0; i < 40 && linie != oczekiwane; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    linie = dlugosciLinii(pdf);
  }
  EXPECT_EQ(linie, oczekiwane);
  EXPECT_NE(wyjsciePolecenia("pdfinfo '" + pdf + "' 2>/dev/null").find("Dorvask"), std::string::npos);
  fs::remove(pdf);
}

TEST_F(ProgramDrukuje, ADoubleClickOnTheWorkbookWritesItOpensItAndItsClosingArmsTheNextExport) {
  Otwarcia otwarcia;
  QDesktopServices::setUrlHandler("file", &otwarcia, "otworz");
  klik(a.okno.klawisz_druk);
  QWidget* arkusz = ui.widget(a.okno.OLE1);
  ASSERT_NE(arkusz, nullptr);
  ASSERT_TRUE(arkusz->isVisible());
  const QPointF p(10, 10);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    QMouseEvent m(t, p, arkusz->mapToGlobal(p), Qt::LeftButton,
                  t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(arkusz, &m);
  }
  QApplication::processEvents();
  const std::string plik = k / "plan_maly.xlsx";
  ASSERT_EQ(otwarcia.adresy.size(), 1u);
  EXPECT_EQ(otwarcia.adresy[0].toLocalFile().toStdString(), fs::canonical(plik).string());
  EXPECT_TRUE(platform::writtenByProgram(plik));
  EXPECT_EQ(a.wydruk.excelOtwarty, -1);
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("3\t2\n\r3\n\r"));

  // The spreadsheet program opens the file (its lock file), then closes it.
  const QString zamek = qtfront::SerwerSkoroszytu::plikiBlokady(QString::fromStdString(plik)).front();
  KatalogTymczasowy::zapisz(zamek.toStdString(), "calc");
  QDeadlineTimer chwila(300);
  while (!chwila.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(a.wydruk.excelOtwarty, -1);
  QFile::remove(zamek);
  QDeadlineTimer koniec(5000);
  while (a.wydruk.excelOtwarty != 0 && !koniec.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(a.wydruk.excelOtwarty, 0);
  EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
  QDesktopServices::unsetUrlHandler("file");
}

// With no printer at all (a CUPS server that is not there) a printout fails
// at once. Run in a child process: CUPS keeps its server for the process.
TEST(DrukarkaBezSerwera, NoPrinterFailsAtOnceInsteadOfWaiting) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(30);  // a hang ends the child and fails the test
        ::setenv("CUPS_SERVER", "/nonexistent/dorvask-cups.sock", 1);
        ::unsetenv("PRINTER");
        ::unsetenv("LPDEST");
        aplikacjaQt();
        qtfront::DrukarkaQt d;
        d.setFont("courier", 0);
        d.printLine("x");
        int numer = 0;
        try {
          d.endDoc();
        } catch (const platform::RuntimeError& e) {
          numer = e.number;
        }
        std::exit(numer == 482 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

