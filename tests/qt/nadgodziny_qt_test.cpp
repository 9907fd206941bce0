// The overtime window on screen: opened from the main menu over a loaded
// plan, a week's dates typed into its grid, and "Zamknij".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "files_output/plik_planu.h"
#include "qt/aplikacja_qt.h"
#include "qt/interfejs.h"
#include "qt/okna.h"
#include "qt/uslugi.h"
#include "support/fakes.h"
#include "support/katalog_tymczasowy.h"
#include "qt/program_qt.h"

namespace {

struct OknoNadgodzinQt : ProgramQt {
  OknoNadgodzinQt() : ProgramQt(true) {}
  void SetUp() override {
    ProgramQt::SetUp();
    wczytajMalyPlan();
    QApplication::processEvents();
  }
  // Sends press and release straight to the widget, so the keys arrive whichever widget has the
  // focus.
  void klawisz(QWidget* w, int kl, const QString& t) {
    QKeyEvent d(QEvent::KeyPress, kl, Qt::NoModifier, t);
    QApplication::sendEvent(w, &d);
    QKeyEvent u(QEvent::KeyRelease, kl, Qt::NoModifier, t);
    QApplication::sendEvent(w, &u);
  }
};

TEST_F(OknoNadgodzinQt, OpensFromTheMenuTakesAWeeksDatesAndClosesThroughZamknij) {
  QAction* nadgodziny = ui.akcja(a.okno.nadgodziny);
  ASSERT_NE(nadgodziny, nullptr);
  EXPECT_TRUE(nadgodziny->isEnabled());
  bool menu = false, otwarte = false;
  std::string kod, sumaTygodnia;
  // Set up before the menu entry is triggered, because trigger() does not return while the modal
  // window is open. The steps run in that window's event loop and leave their findings in the
  // outer variables, which are checked once it has closed.
  QTimer::singleShot(50, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    otwarte = d->isVisible() && d->windowTitle() == "rozliczenie nadgodzin";
    auto* m = d->findChild<QMenuBar*>();
    menu = m && m->actions().size() == 5 && m->actions().front()->text() == "&Odczyt danych";
    kod = a.godziny.Text1(1).text();
    QWidget* siatka = ui.widget(a.godziny.grid1);
    ui.zdarzenie([&] { a.godziny.grid1.selectCell(1, 0); });
    // The key code is 0, so the grid can only take the character from the event's text.
    for (char z : std::string("1-5")) klawisz(siatka, 0, QString(QChar(z)));
    klawisz(siatka, Qt::Key_Return, "\r");
    // Read before the window closes, straight after Enter has committed the dates.
    sumaTygodnia = a.godziny.grid1.textMatrix(1, 25);
    // This click closes the window and lets trigger() return.
    qobject_cast<QPushButton*>(ui.widget(a.godziny.Command3D1))->click();
  });
  nadgodziny->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(otwarte);
  EXPECT_TRUE(menu);
  EXPECT_EQ(kod, a.ndg.listaKodow.substr(0, 2));
  EXPECT_FALSE(kod.empty());
  // The typed dates must have reached the first record of the overtime data, not just the grid.
  EXPECT_EQ(a.ndg.rekord(1).odDo[0].substr(0, 3), "1-5");
  EXPECT_FALSE(sumaTygodnia.empty());
  EXPECT_FALSE(a.godziny.visible());
  // window() is the dialog that holds the grid, so this checks the real window as well as the
  // model's flag above.
  EXPECT_FALSE(ui.widget(a.godziny.grid1)->window()->isVisible());
  EXPECT_TRUE(okno->isVisible());
}

}  // namespace
