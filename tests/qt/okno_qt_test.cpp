/*
 * Runs the program with real Qt widgets and checks that the model and the screen follow each
 * other. Input goes in as Qt events sent to a widget or as calls on the model inside ui.zdarzenie,
 * and results are read from both sides. Modal windows block their caller, so a timer is set first
 * and does its work inside the window's event loop. The model measures in twips and the widgets in
 * pixels; piksele and twipsy convert between them. Other tests cover file names, dialogs,
 * translations and the temporary folder without the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp1250.h"
#include "qt/interfejs.h"
#include "qt/konwersja.h"
#include "qt/obrazki.h"
#include "qt/okna.h"
#include "qt/siatka.h"
#include "qt/uslugi.h"
#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "files_output/plik_planu.h"
#include "school_data/panel_danych.h"
#include "support/fakes.h"
#include "support/katalog_tymczasowy.h"
#include "qt/aplikacja_qt.h"
#include "qt/program_qt.h"

namespace {

// The program with the helpers of this file's tests.
struct Program : ProgramQt {
  // pic(7) pressed: the planning menu's opening and the codes view.
  void widokKodow() {
    // Goes through the real toolbar button, so the view opens by the same route as for a user.
    // Events are processed afterwards so that the widgets are settled before a test looks at them.
    auto* p7 = qobject_cast<QPushButton*>(ui.widget(a.okno.pic(7)));
    ASSERT_NE(p7, nullptr);
    p7->click();
    QApplication::processEvents();
  }
  // The text defaults to empty, which suits arrows and Delete; characters are passed in t. The
  // event goes straight to w, whatever has the focus.
  void klawisz(QWidget* w, int k, const QString& t = {}) {
    QKeyEvent d(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(w, &d);
    QKeyEvent u(QEvent::KeyRelease, k, Qt::NoModifier, t);
    QApplication::sendEvent(w, &u);
  }
};

TEST_F(Program, MainWindowShowsTitleToolbarAndCentredPicture) {
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->windowTitle(), "Dorvask 2.0");
  EXPECT_EQ(okno->frameGeometry().width(), qtfront::piksele(14700));
  // The first resize has run: the picture is shown, centred in the inner area.
  EXPECT_EQ(a.widok.trybWidoku, 2);
  QWidget* obraz = ui.widget(a.okno.Image1);
  ASSERT_NE(obraz, nullptr);
  EXPECT_TRUE(obraz->isVisible());
  QWidget* wnetrze = obraz->parentWidget();
  // Two pixels of tolerance absorb the rounding from twips and the halving of odd sizes.
  EXPECT_NEAR(obraz->geometry().center().x(), okno->frameGeometry().width() / 2, 2);
  EXPECT_NEAR(obraz->geometry().center().y(), wnetrze->height() / 2, 2);
  EXPECT_EQ(obraz->size(), QSize(qtfront::piksele(4980), qtfront::piksele(5535)));
  // Toolbar buttons where the model puts them, enabled as at start.
  QWidget* p5 = ui.widget(a.okno.pic(5));
  EXPECT_EQ(p5->geometry(), QRect(qtfront::piksele(1345), qtfront::piksele(50), qtfront::piksele(315), qtfront::piksele(315)));
  EXPECT_FALSE(p5->isEnabled());
  EXPECT_TRUE(ui.widget(a.okno.pic(4))->isEnabled());
  EXPECT_FALSE(ui.akcja(a.okno.zapklas)->isEnabled());
  EXPECT_FALSE(ui.akcja(a.okno.widok)->isVisible());
}

TEST_F(Program, MovingAndResizingTheWindowReachesTheModel) {
  okno->move(okno->pos() + QPoint(40, 30));
  EXPECT_EQ(a.okno.left(), 1200 + qtfront::twipsy(40));
  EXPECT_EQ(a.okno.top(), 900 + qtfront::twipsy(30));
  okno->resize(okno->width() + 100, okno->height() + 60);
  QApplication::processEvents();
  // The window's size went from twips to pixels and back, so a rounding error of up to 16 twips is
  // accepted.
  EXPECT_NEAR(a.okno.width(), 14700 + qtfront::twipsy(100), 16);
  // The layout ran again over the new size: the picture is centred anew.
  EXPECT_EQ(a.okno.Image1.left(), (a.okno.width() - 4980) / 2);
  EXPECT_EQ(a.okno.Image1.top(), (a.okno.scaleHeight() - 5535) / 2);
  // This control keeps 890 twips from the window's right edge, so it must have moved along with
  // the wider window.
  EXPECT_EQ(a.okno.usunac.left(), a.okno.width() - 890);
  // And a move by the model moves the window.
  ui.zdarzenie([&] { a.okno.setLeft(3000); });
  EXPECT_EQ(okno->frameGeometry().left(), qtfront::piksele(3000));
}

TEST_F(Program, ADoubleClickOnAGridGivesOneClick) {
  platform::Grid& g = a.okno.tabelaprzed;
  a.okno.PanelPrzed.setVisible(true);
  std::vector<std::string> e;
  // The handlers are replaced by recorders, so the list holds exactly what the model raised and in
  // which order.
  g.MouseDown = [&](int, int, double, double) { e.push_back("MouseDown"); };
  g.MouseUp = [&](int, int, double, double) { e.push_back("MouseUp"); };
  g.Click = [&] { e.push_back("Click"); };
  g.DblClick = [&] { e.push_back("DblClick"); };
  ui.odswiez();
  auto* s = dynamic_cast<qtfront::Siatka*>(ui.widget(g));
  ASSERT_NE(s, nullptr);
  QApplication::processEvents();
  // Five pixels inside row 2, column 1: past column 0, which is 2500 twips wide, and past the
  // header and row 1, at 240 twips each.
  const QPointF p(qtfront::piksele(2500) + 5, qtfront::piksele(240) * 2 + 5);
  const QPointF gl = s->viewport()->mapToGlobal(p);
  // This is the order in which Qt reports a double click: the second press arrives as
  // MouseButtonDblClick, not as another MouseButtonPress.
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                         QEvent::MouseButtonRelease}) {
    // On a release the button is no longer among those held down, so the state is NoButton.
    QMouseEvent m(t, p, gl, Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(s->viewport(), &m);
  }
  // The second press gives only DblClick, and its release gives MouseUp without a second Click. A
  // handler on Click therefore runs once per double click.
  EXPECT_EQ(e, (std::vector<std::string>{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
  EXPECT_EQ(g.row(), 2);
}

TEST_F(Program, DayOptionsStandOnTheToolbarsColour) {
  // The day option, and two check boxes: one on the toolbar's colour, one
  // orange on the pale yellow data-entry panel.
  a.okno.Panel3D2.setVisible(true);
  a.okno.Check3d1.setVisible(true);
  a.okno.export_exel.setVisible(true);
  ui.odswiez();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&a.okno.Option3d(1), &a.okno.Check3d1,
                                                                         &a.okno.export_exel}) {
    QWidget* w = ui.widget(*c);
    ASSERT_NE(w, nullptr) << c->name();
    // The widget is drawn into an image, so the colour is checked as painted and not as set in the
    // model.
    const QImage obraz = w->grab().toImage();
    ASSERT_FALSE(obraz.isNull()) << c->name();
    // The corners lie outside the indicator and the caption (the check
    // boxes' indicator fills their height at the left).
    std::vector<QPoint> rogi = {QPoint(obraz.width() - 1, 0), QPoint(obraz.width() - 1, obraz.height() - 1)};
    // Only the day option has its top left corner free; on the check boxes the indicator covers
    // that place.
    if (c == &a.okno.Option3d(1)) rogi.push_back(QPoint(0, 0));
    for (QPoint p : rogi)
      EXPECT_EQ(obraz.pixelColor(p), QColor(255, 192, 128)) << c->name() << " " << p.x() << "," << p.y();
  }
}

TEST_F(Program, AModalWindowHasItsOwnMenuBarAndResize) {
  platform::Form f("godziny");
  f.setVisible(false);
  f.setCaption("rozliczenie nadgodzin");
  f.move(0, 0, 6000, 3000);
  // The inner area is smaller than the form's 6000 by 3000. The Resize handler lays the label out
  // from this inner width.
  f.setScaleSize(5900, 2500);
  f.setBorderStyle(3);
  platform::MenuItem legenda("legenda", "&Legenda");
  f.menuBar().push_back(&legenda);
  platform::Label etykieta("Label1");
  etykieta.move(100, 100, 2000, 300);
  f.add(etykieta);
  platform::Picture linia("Picture2");  // a ruling line: its back colour painted
  linia.move(100, 600, 3000, 30);
  linia.setBackColor(platform::colour::Black);
  f.add(linia);
  QColor kolorLinii;
  int rozmiary = 0, wybrane = 0;
  // Counts its calls and changes the layout, so the test can tell both that it ran and that its
  // result stayed.
  f.Resize = [&] {
    ++rozmiary;
    etykieta.setWidth(f.scaleWidth() - 400);
  };
  legenda.Click = [&] {
    ++wybrane;
    f.hide();
  };
  bool pasek = false;
  // -1 would show that the timer never got as far as reading the count.
  int rozmiaryPrzedMenu = -1;
  QTimer::singleShot(50, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    auto* m = d->findChild<QMenuBar*>();
    pasek = m != nullptr && !m->actions().isEmpty() && m->actions().front()->text() == "&Legenda";
    // Copied before the menu entry is triggered, so the count of 1 covers the opening alone.
    rozmiaryPrzedMenu = rozmiary;
    const QImage l = ui.widget(linia)->grab().toImage();
    kolorLinii = l.pixelColor(l.width() / 2, l.height() / 2);
    // The entry's handler hides the form, which ends the modal loop and lets pokazModalnie return.
    if (m && !m->actions().isEmpty()) m->actions().front()->trigger();
  });
  ui.zdarzenie([&] { ui.pokazModalnie(f, &a.okno); });
  EXPECT_TRUE(pasek);
  EXPECT_EQ(rozmiaryPrzedMenu, 1);
  EXPECT_EQ(kolorLinii, QColor(0, 0, 0));
  EXPECT_EQ(wybrane, 1);
  EXPECT_EQ(etykieta.width(), f.scaleWidth() - 400);
  // window() is the dialog the label stood in; it must be gone once the modal call has returned.
  EXPECT_FALSE(ui.widget(etykieta)->window()->isVisible());
}

TEST_F(Program, ButtonClickReachesTheModelAndTheEndStopsEverything) {
  int nacisniete = 0;
  a.okno.pic(4).Click = [&] {
    ++nacisniete;
    a.okno.pic(5).setEnabled(true);
  };
  auto* k = qobject_cast<QPushButton*>(ui.widget(a.okno.pic(4)));
  ASSERT_NE(k, nullptr);
  k->click();
  EXPECT_EQ(nacisniete, 1);
  EXPECT_TRUE(ui.widget(a.okno.pic(5))->isEnabled());  // refreshed after the event
  // A disabled button never reaches its handler.
  a.okno.pic(6).Click = [&] { ++nacisniete; };
  // press() is called on the model's button, so the refusal comes from the model and not from a
  // disabled widget.
  a.okno.pic(6).press();
  EXPECT_EQ(nacisniete, 1);
  // The program's end thrown from a handler is caught at the dispatch.
  a.okno.pic(4).Click = [&] { a.koniec(); };
  k->click();
  EXPECT_TRUE(ui.zakonczony());
  // The end must be reported once, although it came from inside a button's handler.
  EXPECT_EQ(zakonczenia, 1);
}

TEST_F(Program, MessageDialogClosesOnlyThroughItsButtons) {
  bool poEscape = false, poZamknieciu = false, fokus = false;
  std::string pole;
  // A zero timer fires as soon as the dialog's own event loop runs, which is after zapytaj has
  // opened it.
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    auto* wpis = qobject_cast<QLineEdit*>(ui.widget(a.informa.Text1_tek));
    ASSERT_NE(wpis, nullptr);
    // Escape and the frame's close leave the dialog up.
    klawisz(d, Qt::Key_Escape);
    poEscape = d->isVisible();
    d->close();
    poZamknieciu = d->isVisible();
    // The input box asked for the focus; typing goes through the model,
    // which holds the maximum length.
    fokus = d->focusWidget() == wpis;
    // The middle string is the two UTF-8 bytes of one Polish letter, so three characters are typed
    // in all.
    for (QString z : {"a", "\xc5\x82", "c"}) klawisz(wpis, 0, QString::fromUtf8(z.toUtf8()));
    pole = a.informa.Text1_tek.text();
    // Neither Escape nor close() ended the dialog, so this button is what lets zapytaj return.
    qobject_cast<QPushButton*>(ui.widget(a.informa.command_tek1))->click();
  });
  ui.zdarzenie([&] { a.zapytaj("Podaj kod", 2); });
  EXPECT_TRUE(poEscape);
  EXPECT_TRUE(poZamknieciu);
  EXPECT_TRUE(fokus);
  // The limit passed to zapytaj is 2, so "a" and "ł" stay and "c" is dropped. In code page 1250
  // that is two bytes.
  EXPECT_EQ(pole, platform::cp1250("ał"));
  EXPECT_EQ(a.kom.odpowiedz, -1);
  EXPECT_EQ(a.kom.tekstWpisany, platform::cp1250("ał"));
  EXPECT_FALSE(ui.widget(a.informa.Panel_tek)->window()->isVisible());
}

TEST_F(Program, ClosingTheFrameWritesTheGeometryAsksNothingAndEnds) {
  okno->move(okno->pos() + QPoint(40, 30));
  okno->resize(okno->width() + 100, okno->height() + 60);
  QApplication::processEvents();
  // Taken from the model before closing, in twips, the unit in which the file is compared below.
  const double l = a.okno.left(), g = a.okno.top(), s = a.okno.width(), w = a.okno.height();
  bool zapytano = false;
  // No question is expected. Should one appear, the timer notes it and hides it, so the test fails
  // instead of waiting for an answer.
  QTimer::singleShot(0, [&] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      zapytano = true;
      d->hide();
    }
  });
  okno->close();
  EXPECT_FALSE(zapytano);
  EXPECT_TRUE(ui.zakonczony());
  EXPECT_EQ(zakonczenia, 1);
  EXPECT_FALSE(okno->isVisible());
  const std::string b = KatalogTymczasowy::czytaj(k / "param.dat");
  ASSERT_EQ(b.size(), 1160u);
  // Reads a 32-bit number at a position counted from 1, lowest byte first. The loop starts at the
  // highest byte: B0 04 00 00 gives 0, 0, 4 and then 4 * 256 + 176 = 1200.
  auto pole = [&](size_t poz) {
    int32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(b[poz - 1 + static_cast<size_t>(i)]);
    return v;
  };
  // Left, top, width and height stand ten bytes apart, at positions 101, 111, 121 and 131.
  EXPECT_EQ(pole(101), std::lround(l));
  EXPECT_EQ(pole(111), std::lround(g));
  EXPECT_EQ(pole(121), std::lround(s));
  EXPECT_EQ(pole(131), std::lround(w));
  // 1200 is the left edge at the start, so this proves that the moved position was written and not
  // the old one.
  EXPECT_NE(pole(101), 1200);
}

// Over unsaved work the frame's close asks the exit command's question:
// "Anuluj" keeps the window, "Nie" ends the program and writes its place.
TEST_F(Program, ClosingTheFrameOverUnsavedWorkAsksTheExitsQuestion) {
  ui.zdarzenie([&] {
    a.szk.liczbaLekcji = 12;
    a.okno.klasy.addItem("1A" + std::string(17, ' ') + "01111111111");
    a.szk.lekcjeZmienione = true;
  });
  // Must be called before close(): it only sets a timer, and the question is read and answered
  // while close() waits. If no dialog opens, the question stays empty and the checks on it fail.
  const auto odpowiedz = [&](platform::Button& b, std::string& pytanie) {
    QTimer::singleShot(0, [&] {
      if (!QApplication::activeModalWidget()) return;
      pytanie = a.informa.Panel_tek.text();
      qobject_cast<QPushButton*>(ui.widget(b))->click();
    });
  };
  std::string pytanie;
  odpowiedz(a.informa.Command_tek3, pytanie);
  okno->close();
  QApplication::processEvents();
  EXPECT_EQ(pytanie, platform::cp1250("Czy przed wyjściem zapisać plan na dysk ?"));
  EXPECT_TRUE(okno->isVisible());
  EXPECT_FALSE(ui.zakonczony());

  // Emptied so that a text found after the second close proves the question was asked again.
  pytanie.clear();
  odpowiedz(a.informa.Command_tek2, pytanie);
  okno->close();
  EXPECT_FALSE(pytanie.empty());
  EXPECT_TRUE(ui.zakonczony());
  EXPECT_EQ(zakonczenia, 1);
  EXPECT_FALSE(okno->isVisible());
}

TEST_F(Program, GridClicksAndArrowsMoveTheCurrentCell) {
  platform::Grid& g = a.okno.tabelaprzed;
  a.okno.PanelPrzed.setVisible(true);
  int zmiany = 0;
  g.RowColChange = [&] { ++zmiany; };
  // PanelPrzed was made visible outside an event, so the widgets are brought in line with the
  // model by hand.
  ui.odswiez();
  auto* s = dynamic_cast<qtfront::Siatka*>(ui.widget(g));
  ASSERT_NE(s, nullptr);
  QApplication::processEvents();
  ASSERT_TRUE(s->isVisible());
  // The click lands in row 3, so the viewport has to be tall enough to show it.
  ASSERT_GT(s->viewport()->height(), 100) << s->geometry().width();
  // Row 3, column 1: below the header and three rows, right of column 0.
  const int x = qtfront::piksele(2500) + 5, y = qtfront::piksele(240) * 3 + 5;
  QMouseEvent d(QEvent::MouseButtonPress, QPointF(x, y), s->viewport()->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(s->viewport(), &d);
  EXPECT_EQ(g.row(), 3);
  EXPECT_EQ(g.col(), 1);
  EXPECT_EQ(g.mouseRow(), 3);
  // One click raises one RowColChange, however far it moves the cell.
  EXPECT_EQ(zmiany, 1);
  klawisz(s, Qt::Key_Up);
  klawisz(s, Qt::Key_Left);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.col(), 0);
  // The header row is not a place for the current cell.
  klawisz(s, Qt::Key_Up);
  klawisz(s, Qt::Key_Up);
  EXPECT_EQ(g.row(), 1);
  // One change from the click, one each from Up and Left, and one from the Up that goes from row 2
  // to row 1. The last Up stays in row 1 and raises nothing.
  EXPECT_EQ(zmiany, 4);
}

TEST(FiltrPlikow, OldFilterBecomesQtFilterList) {
  // The old form is a list of description and pattern pairs split by bars. A pattern the
  // description already shows is not added twice, and the bar at the end makes no empty entry.
  EXPECT_EQ(qtfront::filtrQt("dane (*.kln)|*.kln|"), "dane (*.kln)");
  EXPECT_EQ(qtfront::filtrQt("dane|*.txt|wszystkie (*.*)|*.*|"), "dane (*.txt);;wszystkie (*.*)");
  // Qt separates the patterns of one filter by spaces, so the semicolon is replaced.
  EXPECT_EQ(qtfront::filtrQt("obie|*.kln;*.txt"), "obie (*.kln *.txt)");
}

TEST_F(Program, TheCodesViewGivesTheClassGridTheFocusAndTakesTypedCodes) {
  wczytajMalyPlan();
  // In the codes view the day switch asks the focus for the teacher grid
  // before the class grid asks for it: the class grid keeps it.
  widokKodow();
  QWidget* klasa = ui.widget(a.okno.klasa(1));
  // QApplication::focusWidget() is null while no window of the program is active, so the window is
  // activated before the focus is checked.
  okno->activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), klasa);
  EXPECT_TRUE(klasa->isVisible());
  EXPECT_TRUE(ui.widget(a.okno.naucz(1))->isVisible());
  // Down to lesson 2 of 1A and "AB" typed: both grids follow.
  klawisz(klasa, Qt::Key_Down);
  klawisz(klasa, Qt::Key_A, "A");
  klawisz(klasa, Qt::Key_B, "B");
  EXPECT_EQ(a.okno.klasa(1).textMatrix(3, 1), "AB");
  EXPECT_EQ(a.okno.naucz(1).textMatrix(3, 1), "1A");
  // A teacher's day is made of five-character cells with row 0 first, so row 3 of the first
  // teacher starts at offset 15. The cell is the class "1A" followed by the three-character room "
  // 12".
  EXPECT_EQ(a.plan.planNauczycieli[1].substr(5 * 3, 5), "1A 12");
}

TEST_F(Program, AKeyHeldWithAltTypesNothingIntoAGridOrATextBox) {
  // Like klawisz, but with modifiers. The event still carries the letter as its text, so only the
  // modifier tells the widget to ignore it.
  const auto zAltem = [](QWidget* w, int k, const QString& t, Qt::KeyboardModifiers m) {
    QKeyEvent d(QEvent::KeyPress, k, m, t);
    QApplication::sendEvent(w, &d);
    QKeyEvent u(QEvent::KeyRelease, k, m, t);
    QApplication::sendEvent(w, &u);
  };
  // Alt with a letter is a menu key (these two open no menu of the
  // window): the class grid takes no code from it.
  wczytajMalyPlan();
  widokKodow();
  QWidget* klasa = ui.widget(a.okno.klasa(1));
  okno->activateWindow();
  QApplication::processEvents();
  // The whole day is kept, so a code written into any other cell would be noticed too.
  const std::string plan = a.plan.planKlas[1];
  klawisz(klasa, Qt::Key_Down);
  platform::Grid& g = a.okno.klasa(1);
  const int r = g.row(), c = g.col();
  const std::string komorka = g.textMatrix(r, c);
  zAltem(klasa, Qt::Key_A, "a", Qt::AltModifier);
  zAltem(klasa, Qt::Key_C, "c", Qt::AltModifier);
  EXPECT_EQ(g.row(), r);
  EXPECT_EQ(g.textMatrix(r, c), komorka);
  EXPECT_EQ(a.plan.planKlas[1], plan);
  // The same key without Alt does write, which proves that the cell was ready for input and that
  // Alt made the difference.
  klawisz(klasa, Qt::Key_A, "A");
  EXPECT_EQ(g.textMatrix(r, c), "A");

  // A text box likewise.
  ui.zdarzenie([&] { school_data::otworzDaneKlas(a); });
  auto* nazwa = qobject_cast<QLineEdit*>(ui.widget(a.okno.Text1));
  ASSERT_NE(nazwa, nullptr);
  zAltem(nazwa, Qt::Key_1, "1", Qt::AltModifier);
  EXPECT_EQ(a.okno.Text1.text(), "");
  klawisz(nazwa, Qt::Key_1, "1");
  EXPECT_EQ(a.okno.Text1.text(), "1");
}

TEST_F(Program, EveryButtonThePlanningAndPrintScreensShowHasAFace) {
  // A button the user sees shows a caption or a picture the front-end draws.
  const auto bezTwarzy = [&] {
    std::vector<std::string> puste;
    // The containers still to visit are kept on a stack that starts with the main window. Nested
    // ones are pushed as they are met, so buttons at any depth are reached.
    std::vector<const platform::Container*> doObejrzenia{&a.okno};
    while (!doObejrzenia.empty()) {
      const platform::Container* k = doObejrzenia.back();
      doObejrzenia.pop_back();
      for (platform::Control* c : k->children()) {
        if (auto* p = dynamic_cast<const platform::Container*>(c)) doObejrzenia.push_back(p);
        auto* b = dynamic_cast<const platform::Button*>(c);
        // Buttons without a visible widget are passed over, since the user can't see them on this
        // screen.
        if (!b || !ui.widget(*b) || !ui.widget(*b)->isVisible()) continue;
        if (b->caption().empty() && qtfront::obrazek(b->picture()).isNull()) puste.push_back(b->name());
      }
    }
    return puste;
  };
  wczytajMalyPlan();
  widokKodow();
  // Compared with an empty list rather than by size, so that a failure prints the names of the
  // blank buttons.
  EXPECT_EQ(bezTwarzy(), std::vector<std::string>{});
  ui.zdarzenie([&] { a.okno.klawisz_druk.press(); });
  ASSERT_TRUE(ui.widget(a.okno.Command1)->isVisible());
  EXPECT_EQ(bezTwarzy(), std::vector<std::string>{});
}

TEST_F(Program, TheRightButtonOverTheClassGridTogglesTheLessonsLock) {
  wczytajMalyPlan();
  widokKodow();
  auto* s = dynamic_cast<qtfront::Siatka*>(ui.widget(a.okno.klasa(1)));
  ASSERT_NE(s, nullptr);
  platform::Grid& g = a.okno.klasa(1);
  // The lock is read for row 2, column 1, so the current cell must be there before the button is
  // pressed.
  ASSERT_EQ(g.row(), 2);
  ASSERT_EQ(g.col(), 1);
  ASSERT_TRUE(a.plan.blokadyLekcji.get(1, 2, 1));  // the file locks AB in 1A
  // A point inside row 2, column 1: past the 330 twips of column 0 and past two rows of 240 twips.
  const QPointF p(qtfront::piksele(330) + 5, qtfront::piksele(240) * 2 + 5);
  const QPointF gl = s->viewport()->mapToGlobal(p);
  const auto prawy = [&] {
    QMouseEvent d(QEvent::MouseButtonPress, p, gl, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(s->viewport(), &d);
    QMouseEvent u(QEvent::MouseButtonRelease, p, gl, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s->viewport(), &u);
  };
  prawy();
  EXPECT_FALSE(a.plan.blokadyLekcji.get(1, 2, 1));
  // White is the colour of an unlocked lesson and 0x00DCF064 that of a locked one; the colour has
  // to change together with the flag.
  EXPECT_EQ(g.cellBackColorAt(2, 1), 0x00FFFFFFu);
  prawy();
  EXPECT_TRUE(a.plan.blokadyLekcji.get(1, 2, 1));
  EXPECT_EQ(g.cellBackColorAt(2, 1), 0x00DCF064u);
  EXPECT_FALSE(a.szk.lekcjeZmienione);  // no Click came with the right button
}

TEST_F(Program, DeleteInTheDataListsRemovesTheSelectedEntry) {
  auto& o = a.okno;
  // Remembered here and compared at the end, so a step the program skipped during the test makes
  // it fail.
  const long pominiete = platform::skippedSteps().count;
  auto lista = [&](platform::ListBox& l) {
    auto* w = qobject_cast<QListWidget*>(ui.widget(l));
    EXPECT_NE(w, nullptr) << l.name();
    return w;
  };
  // The items' first characters: a class's name, a teacher's code, a room.
  const auto teksty = [](QListWidget* w) {
    // The first three characters are cut out, then hyphens and blanks are removed, so a room held
    // as " 12" compares as "12".
    QStringList t;
    for (int i = 0; i < w->count(); ++i) t << w->item(i)->text().left(3).remove('-').trimmed();
    return t;
  };
  // Text typed through the model does not pass through a focused widget, so the box's GotFocus is
  // raised by hand first, as it would be for a user.
  const auto wpisz = [&](platform::TextBox& b, const char* t) {
    ui.zdarzenie([&] {
      b.raiseGotFocus();
      b.typeText(t);
    });
  };
  // Classes 1A and 2B; 1A selected, Delete in the class list.
  qobject_cast<QPushButton*>(ui.widget(o.pic(4)))->click();
  for (const char* k : {"1A", "2B"}) {
    wpisz(o.Text1, k);
    ui.zdarzenie([&] { o.Text1.type(13); });
  }
  QListWidget* klasy = lista(o.klasy);
  ASSERT_EQ(klasy->count(), 2);
  // The entry is chosen through the model, while Delete goes to the list widget, so the key has to
  // find the model's selection.
  ui.zdarzenie([&] { o.klasy.setListIndex(0); });
  klawisz(klasy, Qt::Key_Delete);
  EXPECT_EQ(a.szk.kodyKlas, "2B");
  EXPECT_EQ(teksty(klasy), QStringList{"2B"});

  // Teachers AB and CD, rooms 10 and 12, in the teacher panel.
  ui.zdarzenie([&] { school_data::otworzDaneNauczycieli(a); });
  for (auto [nazwisko, kodN] : {std::pair{"Nowak", "AB"}, {"Kowalski", "CD"}}) {
    wpisz(o.Text2, nazwisko);
    // Enter after the surname comes before the code is typed, and Enter in the code box completes
    // the teacher.
    ui.zdarzenie([&] {
      o.Text2.type(13);
      o.kod.typeText(kodN);
      o.kod.type(13);
    });
  }
  for (const char* s : {"10", "12"}) {
    wpisz(o.Text4, s);
    // The room box takes Enter from KeyDown, unlike the boxes above, which take it as the typed
    // character 13.
    ui.zdarzenie([&] { o.Text4.raiseKeyDown(platform::vk::Return); });
  }
  QListWidget* nau = lista(o.nau);
  QListWidget* sale = lista(o.List1);
  ASSERT_TRUE(nau->isVisible() && sale->isVisible());
  ASSERT_EQ(teksty(nau), (QStringList{"AB", "CD"}));
  ASSERT_EQ(teksty(sale), (QStringList{"10", "12"}));
  ui.zdarzenie([&] { o.nau.setListIndex(0); });
  klawisz(nau, Qt::Key_Delete);
  EXPECT_EQ(a.szk.kodyNauczycieli.substr(0, 2), "CD");
  EXPECT_EQ(teksty(nau), QStringList{"CD"});
  ui.zdarzenie([&] { o.List1.setListIndex(0); });
  klawisz(sale, Qt::Key_Delete);
  // A room takes four characters: the number right-aligned in three, then "_". After room 10 is
  // removed only the entry for 12 remains.
  EXPECT_EQ(a.szk.saleOgolne, " 12_");
  EXPECT_EQ(teksty(sale), QStringList{"12"});
  // No entry may stay selected after a deletion, or a second Delete would remove a room the user
  // had not chosen.
  EXPECT_EQ(sale->currentRow(), -1);
  EXPECT_EQ(platform::skippedSteps().count, pominiete);
}

// Characters that code page 1250 cannot hold never reach a data string:
// typed, they are swallowed like a key a filter refuses; pasted, the paste
// keeps the characters the code page holds.
TEST_F(Program, TextOutsideTheCodePageIsRefusedTypedOrPasted) {
  auto& o = a.okno;
  const QString obcy = QString::fromUtf8("Иванов 山田 😀 ");
  const auto pisz = [&](QLineEdit* w, const QString& t) {
    // Splits the text into whole code points, so a character that takes two QChars, such as the
    // emoji, arrives as one key press and not as two halves.
    for (const char32_t u : t.toUcs4()) klawisz(w, 0, QString::fromUcs4(&u, 1));
  };
  qobject_cast<QPushButton*>(ui.widget(o.pic(4)))->click();
  auto* nazwa = qobject_cast<QLineEdit*>(ui.widget(o.Text1));
  ASSERT_NE(nazwa, nullptr);
  pisz(nazwa, obcy + "1a");
  // The spaces between the foreign words are gone as well, and the class letter comes out as a
  // capital.
  EXPECT_EQ(o.Text1.text(), "1A");
  klawisz(nazwa, Qt::Key_Return, "\r");
  EXPECT_EQ(a.szk.kodyKlas, "1A");

  ui.zdarzenie([&] { school_data::otworzDaneNauczycieli(a); });
  auto* nazwisko = qobject_cast<QLineEdit*>(ui.widget(o.Text2));
  ASSERT_NE(nazwisko, nullptr);
  ASSERT_TRUE(nazwisko->isVisible());
  pisz(nazwisko, obcy + QString::fromUtf8("Zażółć"));
  EXPECT_EQ(o.Text2.text(), platform::cp1250("Zażółć"));
  ui.zdarzenie([&] { o.Text2.setText(""); });
  QApplication::clipboard()->setText(obcy + QString::fromUtf8("Gęś?"));
  // The paste comes in as the Ctrl+V key, so it passes through the same key handling as typed
  // text.
  QKeyEvent wklej(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(nazwisko, &wklej);
  EXPECT_EQ(o.Text2.text(), platform::cp1250("Gęś?"));  // the paste's own "?" stays
  klawisz(nazwisko, Qt::Key_Return, "\r");
  ASSERT_EQ(o.nau.listCount(), 1);
  // The surname starts at position 3 of the entry and is padded to 20 characters: four letters and
  // 16 blanks.
  EXPECT_EQ(o.nau.list(0).substr(3, 20), platform::cp1250("Gęś?") + std::string(16, ' '));
}

TEST_F(Program, EnterReleasedInATeacherCellBooksTheTypedRoom) {
  const long pominiete = platform::skippedSteps().count;
  auto& o = a.okno;
  // The small plan: AB placed in 1B at day 1, row 3, then the subjects view.
  ui.zdarzenie([&] {
    files_output::odczytajPlan(a, std::string(DORVASK_FIXTURES) + "/plan_maly.kln");
    o.ukladplan.choose();
    o.ukladrecz.choose();
    o.klasa(1).selectCell(3, 3);
    // Typed on the model in the codes view, where 1B is column 3. In the subjects view the same
    // lesson is in column 2, as the check further down shows.
    for (char c : std::string("AB")) o.klasa(1).raiseKeyPress(c);
    o.ukladplan.choose();
    o.przedmioty.choose();
    o.naucz(1).selectCell(3, 1);
  });
  ASSERT_EQ(a.widok.trybWidoku, 1);
  QWidget* n = ui.widget(o.naucz(1));
  ASSERT_TRUE(n != nullptr && n->isVisible());
  // The cell takes the text while it is typed; nothing is booked before Enter
  // is released.
  for (char z : std::string("mat101")) klawisz(n, std::toupper(z), QString(QChar(z)));
  EXPECT_EQ(o.naucz(1).textMatrix(3, 1), "mat101");
  // Press and release are sent separately, because the test has to look at the plan between them.
  QKeyEvent wcisniety(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(n, &wcisniety);
  // After the press the cell still holds the class and three blanks in place of a room.
  EXPECT_EQ(a.plan.planNauczycieli[1].substr(5 * 3, 5), "1B   ");
  QKeyEvent zwolniony(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(n, &zwolniony);
  // "mat101" has been split: the room 101 goes into the teacher's cell, while the subject and the
  // room show together in the class grid.
  EXPECT_EQ(a.plan.planNauczycieli[1].substr(5 * 3, 5), "1B101");
  EXPECT_EQ(o.naucz(1).textMatrix(3, 1), "1B101");
  EXPECT_EQ(o.klasa(1).textMatrix(3, 2), "mat101");
  // The list of free rooms now offers only 102, since 101 has just been booked.
  EXPECT_EQ(qobject_cast<QLineEdit*>(ui.widget(o.Text3))->text(), "102_");
  // The buffer for typed text must be empty, or the next key would be added to the finished entry.
  EXPECT_TRUE(a.zaznaczenie.wpis.empty());
  EXPECT_EQ(o.naucz(1).row(), 3);
  EXPECT_EQ(o.naucz(1).col(), 1);
  EXPECT_EQ(platform::skippedSteps().count, pominiete);
}

TEST_F(Program, DigitsTypedIntoTheLessonHoursGridCommitOnEnter) {
  const long pominiete = platform::skippedSteps().count;
  auto& o = a.okno;
  // Class 1A, teachers AB and CD, room 10, entered through the data panels;
  // the first confirmation offers to save the plan, which is declined.
  std::vector<QString> dialogi;
  QTimer odmowa;
  // A timer with interval 0 fires again and again while an event loop runs, so it catches a dialog
  // whenever it opens during the entry below. The titles are kept to count the dialogs afterwards.
  QObject::connect(&odmowa, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialogi.push_back(d->windowTitle());
      d->reject();
    }
  });
  odmowa.start(0);
  ui.zdarzenie([&] {
    o.dane.Click();
    o.daneklas.choose();
    o.Text1.raiseGotFocus();
    o.Text1.typeText("1A");
    o.Text1.type(13);
    o.wyborKlasy(2).press();
    o.dane.Click();
    o.danenaucz.choose();
    o.Text4.raiseGotFocus();
    o.Text4.typeText("10");
    o.Text4.raiseKeyDown(platform::vk::Return);
    for (auto [nazwisko, kodN] : {std::pair{"Nowak", "AB"}, {"Kowalski", "CD"}}) {
      o.Text2.raiseGotFocus();
      o.Text2.typeText(nazwisko);
      o.Text2.type(13);
      o.kod.typeText(kodN);
      o.kod.type(13);
    }
    o.wyborKlasy(2).press();
    o.dane.Click();
    o.danelekcje.choose();
  });
  // Stopped before the checks, so that a dialog opened later would not be closed unnoticed.
  odmowa.stop();
  EXPECT_EQ(dialogi.size(), 1u);
  auto* s = dynamic_cast<qtfront::Siatka*>(ui.widget(o.grid));
  ASSERT_TRUE(s != nullptr && s->isVisible());
  ASSERT_EQ(o.grid.textMatrix(0, 2), "CD");
  ui.zdarzenie([&] { o.grid.selectCell(1, 2); });
  // Two digits show as typed; a third is dropped; Enter commits.
  for (char z : std::string("123")) klawisz(s, z, QString(QChar(z)));
  // The grid shows the digits at once, but the teacher's pool has no hours for 1A until Enter.
  EXPECT_EQ(o.grid.textMatrix(1, 2), "12");
  EXPECT_EQ(a.plan.pulaNauczycieli.find("CD 1A"), std::string::npos);
  klawisz(s, Qt::Key_Return, "\r");
  EXPECT_EQ(o.grid.textMatrix(1, 2), "12");
  EXPECT_EQ(o.grid.textMatrix(1, 3), "12");  // the row's total
  EXPECT_EQ(o.grid.textMatrix(2, 2), "12");  // the teacher's total
  // The matrix holds one byte for each class and teacher, 48 plus the hours, so 12 hours are
  // stored as 60. The cast keeps large values from reading as negative.
  EXPECT_EQ(static_cast<unsigned char>(a.szk.macierzGodzin[1]), 48 + 12);  // 1A's hours with CD
  // Builds the expected record: the teacher's code, then twelve times "1A" divided by spaces. The
  // last one is closed by "." and the record by "*", so eleven are added here and the twelfth
  // comes with the ending.
  std::string pula = "CD ";
  for (int i = 0; i < 11; ++i) pula += "1A ";
  EXPECT_NE(a.plan.pulaNauczycieli.find(pula + "1A.*"), std::string::npos) << a.plan.pulaNauczycieli;
  EXPECT_TRUE(a.zaznaczenie.wpis.empty());
  EXPECT_EQ(o.grid.row(), 1);
  EXPECT_EQ(platform::skippedSteps().count, pominiete);
}

}  // namespace

TEST(PlikiQt, FileNamesPassAsTheFileSystemsOwnBytes) {
  aplikacjaQt();
  // A Cyrillic and a Polish name, as the dialog gives them and back.
  for (const std::string bajty : {"/tmp/план.kln", "/tmp/Łódź żółw.kln"}) {
    // Two overloads are checked: bytes to QString here and QString back to bytes below. The round
    // trip must give the same bytes, or a chosen file could not be opened again.
    const QString q = qtfront::nazwaPliku(bajty);
    EXPECT_EQ(q, QString::fromUtf8(bajty.c_str())) << bajty;
    EXPECT_EQ(qtfront::nazwaPliku(q), bajty);
  }
}

// Qt's own texts in the dialogs speak Polish, as the program does.
TEST(PlikiQt, QtsOwnTextsArePolish) {
  aplikacjaQt();
  qtfront::polskieTekstyQt();
  // Called twice on purpose: the second call must not install another translator, which the count
  // of 1 confirms.
  qtfront::polskieTekstyQt();
  EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>("qtbase_pl").size(), 1);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Otwórz"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Anuluj"));
}

TEST(PlikiQt, TheSaveDialogAddsTheExtensionBeforeItAsks) {
  aplikacjaQt();
  KatalogTymczasowy k;
  platform::CommonDialog d;
  d.dialogTitle = "Zapis pliku danych.";
  d.filter = "dane (*.kln)|*.kln|";
  d.flags = 2;
  d.defaultExt = "kln";
  d.fileName = k / "Plan.kln";
  QFileDialog zapis;
  // The last argument selects saving. The model's full path is split, so the dialog opens in the
  // file's own folder.
  qtfront::przygotujDialog(zapis, d, true);
  // With a default suffix Qt completes a name such as "Plan" to "Plan.kln" before it looks for an
  // existing file, so the question about overwriting concerns the real target.
  EXPECT_EQ(zapis.defaultSuffix(), "kln");
  EXPECT_FALSE(zapis.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(zapis.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(zapis.directory().absolutePath(), QString::fromStdString(k.sciezka.string()));
  EXPECT_EQ(zapis.windowTitle(), "Zapis pliku danych.");

  // The open dialog and the printout's save dialog add nothing.
  d.defaultExt.clear();
  QFileDialog wydruk;
  qtfront::przygotujDialog(wydruk, d, true);
  EXPECT_TRUE(wydruk.defaultSuffix().isEmpty());
  QFileDialog odczyt;
  qtfront::przygotujDialog(odczyt, d, false);
  EXPECT_EQ(odczyt.fileMode(), QFileDialog::ExistingFile);
}

TEST_F(Program, AHostileSettingsFileGivesAWindowInsideTheScreen) {
  // Text where the numbers stand: every field reads 0x20202020 twips.
  {
    // The inner block closes the file, so its contents are on disk before the program starts and
    // reads it.
    std::ofstream f(k / "param.dat", std::ios::binary);
    f << std::string(1160, ' ');
  }
  // A second program is built beside the fixture's one, because the first has already started
  // without this file. The services need the interface and the application needs the services. The
  // main window and the folder must be set before Main runs.
  qtfront::Interfejs ui2{[] {}};
  qtfront::Uslugi uslugi2{ui2};
  app::Aplikacja b{uslugi2.uslugi()};
  uslugi2.ustawGlowna(&b.okno);
  b.widok.folderProgramu = k.sciezka.string();
  ui2.zdarzenie([&] { app::Main(b); });
  QWidget* w = ui2.okno(b.okno, false).okno();
  QApplication::processEvents();
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(w->frameGeometry().width(), ekran.width());
  EXPECT_LE(w->frameGeometry().height(), ekran.height());
  // The size limits alone would allow a window that lies wholly off the screen, so part of it must
  // also overlap the work area.
  EXPECT_TRUE(ekran.intersects(w->frameGeometry()));
  const platform::ScreenArea obszar = uslugi2.uslugi().screen->workAreas().at(0);
  EXPECT_EQ(qtfront::piksele(obszar.width), ekran.width());
  // The screen's size, for the day grids, is the whole screen.
  const platform::ScreenArea calosc = uslugi2.uslugi().screen->size();
  EXPECT_EQ(qtfront::piksele(calosc.height), QGuiApplication::primaryScreen()->geometry().height());
  EXPECT_EQ(qtfront::piksele(calosc.width), QGuiApplication::primaryScreen()->geometry().width());
}

TEST_F(Program, TheModelsKeepTheFocusAndTheWidgetsFollowThem) {
  auto& o = a.okno;
  ui.zdarzenie([&] { o.daneklas.choose(); });
  QApplication::processEvents();
  std::vector<std::string> zdarzenia;
  // Set after the panel has opened, so the focus given during the opening is not in the list.
  o.Text1.GotFocus = [&] { zdarzenia.push_back("Text1 in"); };
  o.Text1.LostFocus = [&] { zdarzenia.push_back("Text1 out"); };
  o.Text6.GotFocus = [&] { zdarzenia.push_back("Text6 in"); };
  o.Text6.LostFocus = [&] { zdarzenia.push_back("Text6 out"); };
  QWidget* t1 = ui.widget(o.Text1);
  QWidget* t6 = ui.widget(o.Text6);
  ASSERT_NE(t1, nullptr);
  ASSERT_NE(t6, nullptr);
  auto fokus = [](QWidget* w, QEvent::Type t, Qt::FocusReason r) {
    QFocusEvent e(t, r);
    QApplication::sendEvent(w, &e);
  };
  // The class panel's opening gave the name box the focus.
  ASSERT_TRUE(o.Text1.hasFocus());
  // window()->focusWidget() gives the window's own choice and holds even while the window is not
  // active.
  EXPECT_EQ(t1->window()->focusWidget(), t1);
  // A dialog takes the window's focus and gives it back: no event.
  fokus(t1, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  // Both events carry ActiveWindowFocusReason. That reason tells a change of window from a change
  // of control, so the model raises nothing.
  fokus(t1, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(zdarzenia.empty());
  // The program moves the focus: both events at once, and the widget follows.
  ui.zdarzenie([&] { o.Text6.setFocus(); });
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"Text1 out", "Text6 in"}));
  EXPECT_EQ(t6->window()->focusWidget(), t6);
  // Qt reports the focus the model has already moved. The model must recognise it as old news, so
  // the count stays at 2.
  fokus(t6, QEvent::FocusIn, Qt::OtherFocusReason);
  EXPECT_EQ(zdarzenia.size(), 2u);
  // The user tabs back to the name box.
  fokus(t1, QEvent::FocusIn, Qt::TabFocusReason);
  // Here the change starts in the widget, and the model has to raise the loss for Text6 before the
  // gain for Text1.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"Text1 out", "Text6 in", "Text6 out", "Text1 in"}));
  EXPECT_TRUE(o.Text1.hasFocus());
}

TEST_F(Program, TheClassPanelTakesClassesFromTheKeyboard) {
  auto& o = a.okno;
  auto* k = qobject_cast<QPushButton*>(ui.widget(o.pic(4)));
  ASSERT_NE(k, nullptr);
  k->click();
  QApplication::processEvents();
  ASSERT_TRUE(ui.widget(o.Panel3D2)->isVisible());
  auto* nazwa = qobject_cast<QLineEdit*>(ui.widget(o.Text1));
  ASSERT_NE(nazwa, nullptr);
  for (const char* z : {"1", "a"}) klawisz(nazwa, 0, QString::fromLatin1(z));
  // The typed "a" has become a capital in the widget as well as in the model.
  EXPECT_EQ(nazwa->text(), "1A");
  EXPECT_TRUE(ui.widget(o.wyborKlasy(0))->isEnabled());
  klawisz(nazwa, Qt::Key_Return, "\r");
  for (const char* z : {"2", "b"}) klawisz(nazwa, 0, QString::fromLatin1(z));
  klawisz(nazwa, Qt::Key_Return, "\r");
  EXPECT_EQ(nazwa->text(), "");
  auto* lista = qobject_cast<QListWidget*>(ui.widget(o.klasy));
  ASSERT_NE(lista, nullptr);
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->item(0)->text().left(2), "1A");
  EXPECT_EQ(lista->item(1)->text().left(2), "2B");
  EXPECT_EQ(a.szk.kodyKlas, "1A2B");
  // A digit in the second place is refused as the filter refuses it.
  for (const char* z : {"3", "3"}) klawisz(nazwa, 0, QString::fromLatin1(z));
  // The refused second digit clears the box, so the first "3" does not stay behind either.
  EXPECT_EQ(nazwa->text(), "");
}

namespace {

// The services and the main window make no folder of theirs in the
// temporary folder, so that a run ended by a signal leaves nothing there.
TEST(TemporaryFolder, StartingTheProgramLeavesNothingInTheTemporaryFolder) {
  KatalogTymczasowy tmp, folderProgramu;
  const char* przed = std::getenv("TMPDIR");
  // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::string stary = przed ? przed : "";
  // Set before the program's objects are made, so anything they create in the temporary folder
  // lands in the empty one watched here.
  setenv("TMPDIR", tmp.sciezka.c_str(), 1);
  {
    QApplication& qt = aplikacjaQt();
    (void)qt;
    // These objects live inside the block, so the folder is examined while the program is running
    // and not after it has tidied up.
    qtfront::Interfejs ui{[] {}};
    qtfront::Uslugi uslugi{ui};
    app::Aplikacja a{uslugi.uslugi()};
    uslugi.ustawGlowna(&a.okno);
    a.widok.folderProgramu = folderProgramu.sciezka.string();
    ui.zdarzenie([&] { app::Main(a); });
    ui.okno(a.okno, false);
    QApplication::processEvents();
    // (Qt's own runtime folder, made when no XDG_RUNTIME_DIR is set, is not the program's.)
    for (const auto& e : std::filesystem::directory_iterator(tmp.sciezka))
      EXPECT_EQ(e.path().filename().string().rfind("dorvask", 0), std::string::npos) << e.path();
  }
  // Later tests share this process, so the variable is restored, or removed if it was not set
  // before.
  if (przed) setenv("TMPDIR", stary.c_str(), 1);
  else unsetenv("TMPDIR");
}

}  // namespace

TEST_F(Program, TheWholeDayPressGrowsTheProgressBarOnScreenAndBringsTheGridsBackFilled) {
  wczytajMalyPlan();
  widokKodow();
  // The screen's catch-ups during the press, with the bar's widget as drawn.
  struct Licznik : platform::Refresh {
    platform::Refresh* prawdziwy = nullptr;
    QWidget* pasek = nullptr;
    std::vector<int> szerokosci;
    void now() override {
      // The real refresh runs first, so the width noted next is that of the bar as it stands on
      // screen. -1 means hidden.
      prawdziwy->now();
      szerokosci.push_back(pasek->isVisible() ? pasek->width() : -1);
    }
  } licznik;
  // The real service is kept before it is replaced. It must be put back before the counter goes
  // out of scope, or the application would hold a pointer to a dead object.
  licznik.prawdziwy = a.sv.refresh;
  licznik.pasek = ui.widget(a.okno.Label3);
  ASSERT_NE(licznik.pasek, nullptr);
  a.sv.refresh = &licznik;
  auto* c9 = qobject_cast<QPushButton*>(ui.widget(a.okno.Command9));
  ASSERT_NE(c9, nullptr);
  EXPECT_FALSE(c9->icon().isNull());
  c9->click();
  QApplication::processEvents();
  a.sv.refresh = licznik.prawdziwy;
  ASSERT_GE(licznik.szerokosci.size(), 51u);
  // Index 1 is taken as the early width and the last entry as the final one; the fatal check above
  // makes sure both exist.
  EXPECT_GT(licznik.szerokosci.back(), licznik.szerokosci[1]);
  EXPECT_GT(licznik.szerokosci[1], 0);
  EXPECT_FALSE(licznik.pasek->isVisible());
  EXPECT_TRUE(ui.widget(a.okno.klasa(1))->isVisible());
  // Compares the grid with the day's string, where a row takes 9 characters, a class 3 and row 0
  // comes first. Row 2 and class 3 give offset 2 * 9 + 3 * 2 = 24.
  for (int r = 1; r <= a.szk.liczbaLekcji; ++r)
    for (int j = 1; j <= a.plan.liczbaKolumn[1]; ++j)
      EXPECT_EQ(a.okno.klasa(1).textMatrix(r, j),
                a.plan.planKlas[1].substr(static_cast<size_t>(r * 9 + 3 * (a.plan.klasaKolumny.get(j, 1) - 1)), 2));
}

namespace {

// The captions of the labels and buttons under a container that do not show
// whole in their controls at the design sizes, and the controls that stand
// out of the panel holding them.
std::vector<std::string> obcieteNapisy(qtfront::Interfejs& ui, const platform::Container& c, bool panel) {
  std::vector<std::string> r;
  const QWidget* rodzic = ui.widget(c);
  for (platform::Control* m : c.children()) {
    QWidget* w = ui.widget(*m);
    // A hidden control is passed over together with what it holds, so only the screen now open is
    // judged.
    if (!w || !w->isVisible()) continue;
    // Controls that share a name are told apart by their index; a negative index means a single
    // control.
    const std::string nazwa = m->name() + (m->index() >= 0 ? "(" + std::to_string(m->index()) + ")" : "");
    // Skipped for the main window, where panel is false. right() is the last pixel inside the
    // control: in a parent 100 wide, a control at 90 with width 10 ends at 99 and fits, and with
    // width 11 it ends at 100 and is reported.
    if (panel && rodzic && (w->x() < 0 || w->y() < 0 || w->geometry().right() >= rodzic->width() ||
                            w->geometry().bottom() >= rodzic->height()))
      r.push_back(nazwa + " stands out of " + c.name());
    QString t;
    bool zawija = false;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      t = l->text();
      zawija = l->wordWrap();
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      t = b->text();
    }
    if (!t.isEmpty()) {
      const QFontMetrics fm(w->font());
      const QRect obszar = w->contentsRect();
      bool cale;
      if (zawija) {
        // The text is wrapped at the control's width in a very tall rectangle, so the result is
        // the height it needs. Two pixels more than the control has are tolerated.
        const QRect potrzeba = fm.boundingRect(QRect(0, 0, obszar.width(), 10000), Qt::TextWordWrap, t);
        cale = potrzeba.width() <= obszar.width() && potrzeba.height() <= obszar.height() + 2;
      } else {
        // One line must leave two pixels free: in an area 60 wide, a text of 58 passes and one of
        // 59 is reported.
        cale = fm.horizontalAdvance(t) <= obszar.width() - 2;
      }
      if (!cale)
        r.push_back(nazwa + " '" + t.toStdString() + "' needs " + std::to_string(fm.horizontalAdvance(t)) + " x " +
                    std::to_string(fm.height()) + " px, has " + std::to_string(obszar.width()) + " x " +
                    std::to_string(obszar.height()));
    }
    if (auto* k = dynamic_cast<const platform::Container*>(m)) {
      // Inside a panel the bounds are checked as well, hence true. What is found deeper down is
      // added to this list.
      const auto dalej = obcieteNapisy(ui, *k, true);
      r.insert(r.end(), dalej.begin(), dalej.end());
    }
  }
  return r;
}

using Napisy = std::vector<std::string>;

TEST_F(Program, EveryCaptionOfTheDataPanelsShowsWholeInItsControl) {
  auto& o = a.okno;
  const auto sprawdz = [&](const char* ekran) {
    // Pending layout and show events have to run first, or old sizes would be measured.
    QApplication::processEvents();
    EXPECT_EQ(obcieteNapisy(ui, o, false), Napisy{}) << ekran;
  };
  ui.zdarzenie([&] {
    o.dane.Click();
    o.daneklas.choose();
  });
  sprawdz("class panel");
  wczytajMalyPlan();
  ui.zdarzenie([&] {
    o.dane.Click();
    o.danenaucz.choose();
  });
  sprawdz("teacher panel");
  // Leaves the teacher panel before the lesson hours are opened, in an event of its own so that
  // the widgets catch up in between.
  ui.zdarzenie([&] { o.wyborKlasy(2).press(); });
  ui.zdarzenie([&] {
    o.dane.Click();
    o.danelekcje.choose();
  });
  sprawdz("lesson hours");
  // The hours grid is closed before the toolbar button is used to open the codes view.
  ui.zdarzenie([&] { o.koniec_grid.press(); });
  widokKodow();
  sprawdz("codes view");
  ui.zdarzenie([&] {
    o.ukladplan.Click();
    o.przedmioty.choose();
  });
  sprawdz("subjects view");
}

}  // namespace
