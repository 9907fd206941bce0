/*
 * Exercises the workbook server against real files in a temporary folder, with the desktop's
 * opening of files diverted to a recorder. Showing a file hands its address to the recorder and
 * starts a watch on it; later changes on disk come back through the callback given to the server
 * and end as codes in one list. Those reports arrive only while Qt events are being processed, so
 * each test changes a file, pumps events, then compares the list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <filesystem>
#include <vector>

#include "platform/controls.h"
#include "qt/aplikacja_qt.h"
#include "qt/skoroszyt_qt.h"
#include "otwarcia_plikow.h"
#include "support/katalog_tymczasowy.h"

namespace {

struct SerwerSkoroszytuTest : ::testing::Test {
  QApplication& qt = aplikacjaQt();
  KatalogTymczasowy k;
  Otwarcia otwarcia;
  std::vector<int> kody;
  int zdarzenia = 0;
  platform::OleObject OLE1{"OLE1"};
  // Counts each event before running it, so a test can tell that a report came through this
  // callback and not by a direct call.
  qtfront::SerwerSkoroszytu serwer{[this](const std::function<void()>& f) {
    ++zdarzenia;
    f();
  }};
  std::string plik = k / "plan.xlsx";

  void SetUp() override {
    // Qt finds the slot by its name at run time, so the string must match the recorder's slot.
    QDesktopServices::setUrlHandler("file", &otwarcia, "otworz");
    OLE1.Updated = [this](int kod) { kody.push_back(kod); };
    KatalogTymczasowy::zapisz(plik, "pierwszy");
  }
  void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }

  // Lets the watch see the change; bounded, never waits for ever.
  void czekajNa(size_t ile) {
    QDeadlineTimer koniec(5000);
    while (kody.size() < ile && !koniec.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(10);
    }
  }
  // Always spends the full 300 ms, giving an unwanted report time to arrive before a test asserts
  // that none did.
  void spokoj() {
    QDeadlineTimer koniec(300);
    while (!koniec.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
};

}  // namespace

TEST_F(SerwerSkoroszytuTest, OpeningTheObjectRaisesTheChangeAndShowOpensTheWrittenFile) {
  EXPECT_TRUE(serwer.open(OLE1));
  EXPECT_EQ(kody, std::vector<int>{platform::ole::Changed});
  ASSERT_TRUE(serwer.show(OLE1, plik));
  ASSERT_EQ(otwarcia.adresy.size(), 1u);
  EXPECT_EQ(otwarcia.adresy[0].toLocalFile().toStdString(), std::filesystem::canonical(plik).string());
  // A missing file must fail before the desktop is asked, so the count of opened addresses stays
  // at 1.
  EXPECT_FALSE(serwer.show(OLE1, k / "brak.xlsx"));
  EXPECT_EQ(otwarcia.adresy.size(), 1u);
}

TEST_F(SerwerSkoroszytuTest, SavingOrReplacingTheFileReportsSavedOnce) {
  ASSERT_TRUE(serwer.show(OLE1, plik));
  spokoj();
  EXPECT_TRUE(kody.empty());
  KatalogTymczasowy::zapisz(plik, "zapisany w arkuszu");
  czekajNa(1);
  // The extra wait would let a second report of the same write in, and the one-element comparison
  // would then fail.
  spokoj();
  EXPECT_EQ(kody, std::vector<int>{platform::ole::Saved});
  EXPECT_EQ(zdarzenia, 1);  // through the front-end's event road

  // A program that saves by renaming a new file into place.
  KatalogTymczasowy::zapisz(k / "nowy.tmp", "zastapiony, dluzszy");
  std::filesystem::rename(k / "nowy.tmp", plik);
  czekajNa(2);
  ASSERT_EQ(kody.size(), 2u);
  EXPECT_EQ(kody[1], platform::ole::Saved);
  // After the rename another file stands under the same path; this third write shows that the
  // watch still follows it.
  KatalogTymczasowy::zapisz(plik, "i jeszcze raz zapisany");
  czekajNa(3);
  EXPECT_EQ(kody.size(), 3u);
}

TEST_F(SerwerSkoroszytuTest, TheLockFileGoingAwayReportsClosedAndEndsTheWatch) {
  ASSERT_TRUE(serwer.show(OLE1, plik));
  const QString zamek = qtfront::SerwerSkoroszytu::plikiBlokady(QString::fromStdString(plik)).front();
  EXPECT_TRUE(zamek.endsWith("/.~lock.plan.xlsx#"));
  KatalogTymczasowy::zapisz(zamek.toStdString(), "uzytkownik");
  // The lock file's appearance alone reports nothing; only its removal does.
  spokoj();
  EXPECT_TRUE(kody.empty());
  QFile::remove(zamek);
  czekajNa(1);
  EXPECT_EQ(kody, std::vector<int>{platform::ole::Closed});
  // Closed for good: later writes of the file are the program's own.
  KatalogTymczasowy::zapisz(plik, "nowy eksport");
  spokoj();
  EXPECT_EQ(kody.size(), 1u);
}

TEST_F(SerwerSkoroszytuTest, ANewShowWatchesOnlyTheNewFile) {
  ASSERT_TRUE(serwer.show(OLE1, plik));
  const std::string drugi = k / "drugi.xlsx";
  KatalogTymczasowy::zapisz(drugi, "x");
  ASSERT_TRUE(serwer.show(OLE1, drugi));
  // Were the first file still watched, this write would add a Saved code during the wait.
  KatalogTymczasowy::zapisz(plik, "stary zmieniony");
  spokoj();
  EXPECT_TRUE(kody.empty());
  KatalogTymczasowy::zapisz(drugi, "nowy zmieniony");
  czekajNa(1);
  EXPECT_EQ(kody, std::vector<int>{platform::ole::Saved});
}

