/*
 * Runs the overtime window from opening to hiding: it prepares the statement and the grid captions
 * at load, places the controls on resize and goes to the first teacher on each activation.
 * polacz() ties the events to these functions and to those declared in the header, and all of them
 * share the statement, settings and services of the application object. Much of the window's state
 * sits in its controls: the code box chooses the teacher, the automat caption holds the mode and
 * the visible pressed face marks a button press. Load runs once and closing only hides the window,
 * so the statement is still there when it is opened again.
 */
#include "overtime/okno_nadgodzin.h"

#include <string>

#include "app/aplikacja.h"
#include "overtime/eksport_godzin.h"
#include "overtime/godziny.h"
#include "overtime/pola.h"
#include "overtime/zestawienie.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "shell/ustawienia.h"

namespace overtime {

using platform::step;

namespace {

constexpr const char* kTytulProgramu = "DORVASK 2.0";
constexpr int kMbOk = 0;

// Hides as well as shows, depending on v; the callers here pass false.
void pokaz(std::initializer_list<platform::Control*> c, bool v) {
  for (platform::Control* x : c) x->setVisible(v);
}

}  // namespace

// ---------------------------------------------------------------- helpers

std::string dzisiaj(app::Aplikacja& a) { return a.sv.clock ? a.sv.clock->todayShort() : std::string(); }

// Returns the record itself, not a copy, so what callers write goes straight into the statement.
// biezacyNauczyciel has to name a teacher in it; opuszczonoPole() checks this first.
RozliczenieNauczyciela& biezacy(app::Aplikacja& a) { return a.ndg.rekord(a.ndg.biezacyNauczyciel); }

// ---------------------------------------------------------------- opening

void otworzNadgodziny(app::Aplikacja& a) {
  auto& o = a.okno;
  // Only days up to the sixth are touched, however many the school has.
  const int dni = std::min(a.szk.liczbaDni, 6);
  step([&] {
    pokaz({&o.PanelPrzed, &o.exel, &o.uwaga, &o.UwagaText, &o.wydruk_plik, &o.export_exel, &o.naucz_przed,
           &o.klasy_przed, &o.Text3, &o.text3_bis},
          false);
  });
  step([&] {
    for (int d = 1; d <= dni; ++d) o.Option3d(d).setValue(false);
  });
  step([&] {
    o.usunac.setVisible(false);
    o.widok.setEnabled(false);
    o.frame3d1.setEnabled(false);
    pokaz({&o.Command2, &o.Command3, &o.Command6, &o.Command9, &o.Command11, &o.Command10, &o.uwaga2, &o.blok},
          false);
  });
  step([&] {
    for (int d = 1; d <= dni; ++d) pokaz({&o.klasa(d), &o.naucz(d)}, false);
    pokaz({&o.Panel3d5, &o.grid, &o.Command1, &o.klawisz_druk, &o.koniec_grid}, false);
  });
  // kodyNauczycieli takes four characters per teacher, where listaKodow takes three: 12 characters
  // here make 3 teachers.
  a.widok.liczbaNauczycieli = static_cast<int>(a.szk.kodyNauczycieli.size() / 4);
  if (a.sv.modal) a.sv.modal->showModal(a.godziny, &a.okno);
}

// ---------------------------------------------------------------- load

void wczytajGodziny(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  Nadgodziny& n = a.ndg;
  step([&] {
    if (a.sv.clipboard) a.sv.clipboard->clear();
  });
  step([&] {
    g.Text1(3).setText(std::to_string(a.ust.wymiarDomyslny));
    g.Text1(4).setText(std::to_string(a.ust.wymiarDomyslny));
  });
  step([&] {
    g.setLeft((a.okno.width() - g.width()) / 2);
    g.setTop(570);
  });
  // The first teacher is current before the statement is built.
  n.biezacyNauczyciel = 1;
  step([&] {
    // Day 2, for example, fills columns 5 to 8 with zw, pl, k and z.
    for (int d = 1; d <= 6; ++d) {
      g.grid1.setTextMatrix(0, kolumna::zw(d), "zw");
      g.grid1.setTextMatrix(0, kolumna::pl(d), "pl");
      g.grid1.setTextMatrix(0, kolumna::k(d), "k");
      g.grid1.setTextMatrix(0, kolumna::z(d), "z");
    }
    const char* sumy[] = {"pl+k", "k", "z", "pl+k", "z", "razem"};
    // Column 25 takes the first caption and column 30 the sixth, so the array must keep exactly
    // this order.
    for (int c = 25; c <= 30; ++c) g.grid1.setTextMatrix(0, c, sumy[c - 25]);
    // rozmiescGodziny() also sets the column alignment, to 3, so the one that ran last decides it.
    for (int c = 0; c <= 30; ++c) {
      g.grid1.setFixedAlignment(c, 2);
      g.grid1.setColAlignment(c, 2);
    }
  });
  // The statement from the teacher tables; the clearing's own cells and
  // boxes are emptied as for a new statement.
  zbudujZestawienie(n, a.szk, a.ust.wymiarDomyslny, dzisiaj(a));
  // Without teachers the load ends here: the cells, the date box and the range panel stay as they
  // are.
  if (n.liczbaWZestawieniu == 0) return;
  wyczyscOkno(a);
  step([&] {
    // The panel's visibility is more than looks: PlikExela() passes it to zakresEksportu()
    // together with the choice of Option3d2. With 85 teachers the second choice reads "od 71 do
    // 85".
    if (n.liczbaWZestawieniu <= 70) {
      g.Panel3D3.setVisible(false);
    } else {
      g.Panel3D3.setVisible(true);
      g.Option3d2.setCaption("od 71 do " + std::to_string(n.liczbaWZestawieniu));
    }
  });
}

// ---------------------------------------------------------------- layout

void rozmiescGodziny(Godziny& g) {
  auto& dni = g.dni;
  step([&] {
    // These widths go with the column widths set below: a day's four columns of 320 make 1280
    // against a header of about 1285, the three week totals 1080 against 1100, and the last three
    // columns 1840 against 1860.
    for (int i = 1; i <= 8; ++i) {
      dni(i).setTop(3000);
      dni(i).setWidth(i <= 6 ? 1285 + i / 2.0 : i == 7 ? 1100 : 1860);
    }
    dni(0).setTop(dni(1).top());
    dni(0).setLeft(g.grid1.left());
    dni(0).setWidth(920);
    // Each header starts 25 before the end of the one to its left, so the loop must run upwards
    // and after the widths are set. With the grid at 0, header 1 starts at 0 + 920 - 25 = 895.
    for (int i = 1; i <= 8; ++i) dni(i).setLeft(dni(i - 1).left() + dni(i - 1).width() - 25);
  });
  step([&] {
    g.grid1.setTop(dni(1).top() + dni(1).height());
    // The panel is sized before the grid, whose width is taken from it.
    g.Panel3D1.setHeight(g.scaleHeight() - 450);
    g.Panel3D1.setWidth(g.width() - 100);
    g.grid1.setWidth(g.Panel3D1.width() - 550);
    g.Label1.setWidth(g.width() - 400);
  });
  step([&] {
    platform::Grid& s = g.grid1;
    s.setColWidth(0, 910);
    for (int c = 1; c <= 24; ++c) s.setColWidth(c, 320);
    for (int c = 25; c <= 27; ++c) s.setColWidth(c, 360);
    s.setColWidth(28, 570);
    s.setColWidth(29, 570);
    s.setColWidth(30, 700);
    for (int c = 0; c <= 30; ++c) s.setColAlignment(c, 3);
  });
  step([&] {
    const double wysokosc = g.grid1.height() + 0.9 * dni(0).height();
    for (int k = 0; k <= 8; ++k) g.Picture1(k).move(dni(k).left(), dni(0).top(), 30, wysokosc);
    g.Picture1(8).setHeight(g.Picture1(6).height() + 250);
    g.Picture1(9).move(dni(8).left() + 0.98 * dni(8).width(), dni(0).top(), 30, g.Picture1(8).height());
  });
  step([&] {
    // The month totals overlap the bottom of the grid by 40. Boxes 1 to 3 overlap each other by 20
    // and together take 590 + 590 + 710 - 40 = 1850, close to the 1860 of header 8 above them.
    const double gora = g.grid1.top() + g.grid1.height() - 40;
    for (int i = 0; i <= 3; ++i) g.razem(i).setTop(gora);
    g.razem(1).setWidth(590);
    g.razem(2).setWidth(590);
    g.razem(3).setWidth(710);
    g.razem(0).setLeft(dni(8).left() - 600);
    g.razem(1).setLeft(dni(8).left());
    g.razem(2).setLeft(g.razem(1).left() + g.razem(1).width() - 20);
    g.razem(3).setLeft(g.razem(2).left() + g.razem(2).width() - 20);
  });
  step([&] {
    // The horizontal lines take their places from the totals and the headers, and two of them
    // their height from Picture2, so this step comes after those and starts with Picture2.
    g.Picture2.move(g.grid1.left(), g.razem(0).top(), g.grid1.width(), 30);
    g.Picture3.move(dni(8).left(), g.razem(1).top() + g.razem(1).height() - 20, dni(8).width(), g.Picture2.height());
    g.Picture4.move(g.Picture2.left(), dni(1).top(), g.Picture2.width(), g.Picture2.height());
    g.Picture5.move(g.grid1.left(), g.grid1.top() - 20, g.grid1.width(), 30);
  });
  step([&] {
    g.Panel3D3.setTop(g.Text1(3).top());
    // Panel3d4 takes its top from Panel3D3, which is therefore placed first.
    g.Panel3d4.setTop(g.Panel3D3.top());
    g.Panel3d4.setLeft(g.Text1(3).left() + 1.5 * g.Text1(3).width());
  });
  step([&] {
    // Uses the panel height set in the second step, so that the arrows and "Zamknij" share one row
    // at the bottom.
    const double gora = g.Panel3D1.height() - g.strzalka(0).height() - 200;
    g.strzalka(0).setTop(gora);
    g.strzalka(1).setTop(gora);
    g.Command3D1.setTop(gora);
  });
}

// ---------------------------------------------------------------- activation, closing

void aktywujGodziny(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  // Setting the code box shows the teacher through its Change handler. An empty list gives an
  // empty code, since substr(0, 2) on an empty string is valid.
  step([&] { g.Text1(1).setText(a.ndg.listaKodow.substr(0, 2)); });
  step([&] {
    // With the value -1 the note takes the place of the workbook object and the statements go to
    // the clipboard at once; otherwise the object is shown.
    if (a.wydruk.excelOtwarty == -1) {
      g.OLE1.setVisible(false);
      g.infoOle.setVisible(true);
      PlikExela(a);
    } else {
      g.infoOle.setVisible(false);
      g.OLE1.setVisible(true);
    }
  });
  // Read after the code box has been filled: the hours can be edited only while no teacher is
  // shown, the same condition under which zamknijGodziny() saves them.
  step([&] { g.Text1(3).setLocked(!g.Text1(1).text().empty()); });
}

void zamknijGodziny(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  g.Panel3d4.setVisible(false);
  step([&] {
    const std::string& t = g.Text1(3).text();
    // With teachers shown, box 3 holds one teacher's hours and must not become the default. With
    // no code, a default of 18 and 20 typed, 20 is stored in the settings first and then saved.
    if (t != std::to_string(a.ust.wymiarDomyslny) && g.Text1(1).text().empty()) {
      a.ust.wymiarDomyslny = static_cast<int>(najblizsza(static_cast<double>(wartoscPola(t))));
      shell::zapiszWymiarDomyslny(a);
    }
  });
  g.hide();
}

void pokazKomunikat(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  step([&] {
    // Centred across the overtime window and level with its top.
    a.informa.setLeft(g.left() + (g.width() - a.informa.width()) / 2);
    a.informa.setTop(g.top());
  });
  step([&] {
    if (a.sv.modal) a.sv.modal->showModal(a.informa, &g);
  });
  // The program's own dialog closing over the window gives it back the
  // activation.
  if (g.visible() && g.Activate) g.Activate();
}

void bledneDane(app::Aplikacja& a) {
  if (a.sv.messageBox) a.sv.messageBox->show(platform::cp1250("Błędne dane.Popraw."), kMbOk, kTytulProgramu);
}

// ---------------------------------------------------------------- menus, legend, hint, dragging

namespace {

void ukryjLegende(app::Aplikacja& a) { a.godziny.Panel3d4.setVisible(false); }

void przelaczLegende(app::Aplikacja& a) { a.godziny.Panel3d4.setVisible(!a.godziny.Panel3d4.visible()); }

void przelaczTryb(app::Aplikacja& a) {
  platform::MenuItem& m = a.godziny.automat;
  // The caption is the mode itself, because automatyka() reads it back. Changing the text
  // "&Automatyka" here, in the header or in that test alone would break the switch.
  m.setCaption(a.godziny.automatyka() ? platform::cp1250("&Wprowadzanie ręczne") : std::string("&Automatyka"));
}

void notaInfo(app::Aplikacja& a) {
  if (!a.sv.messageBox) return;
  a.sv.messageBox->show(
      platform::cp1250("Wymiar zatrudnienia można zmienić wczytując czysty arkusz(bez danych nauczycieli).\r\n"
                       "W kolumnie 'od-do' wpisujemy tylko te daty dla których ma być wykonane rozliczenie."),
      kMbOk, kTytulProgramu);
}

void klikSiatki(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  ukryjLegende(a);
  step([&] {
    // Shown once a run, at the first click on the date cell of week 1 while there are teachers.
    // The focus then goes to the grid, so typed dates reach its key handlers.
    if (!g.podpowiedzPokazana && a.ndg.liczbaWZestawieniu > 0 && g.grid1.col() == 0 && g.grid1.row() == 1) {
      g.Panel3D2.setVisible(true);
      g.podpowiedzPokazana = true;
      g.grid1.setFocus();
    }
  });
}

void myszWDol(Godziny& g, double x, double y) {
  // The point is kept in the coordinates of the control pressed, and myszRuch() measures the
  // movement from it.
  g.myszXNadgodzin = x;
  g.myszYNadgodzin = y;
}

void myszRuch(Godziny& g, int przycisk, double x, double y) {
  if (przycisk != platform::mouse::Left) return;
  // Pressed at x 300 and now at 340, the window moves right by 40. The control moves with it and
  // the mouse is over point 300 again, so the stored point is not updated.
  g.setLeft(g.left() + x - g.myszXNadgodzin);
  g.setTop(g.top() + y - g.myszYNadgodzin);
}

// Alt+Tab leaves the window for the spreadsheet program: the statements go
// to the clipboard first.
void klawiszWGore(app::Aplikacja& a, int kod, int shift) {
  // The shift state has to be exactly 4, so Alt held with another modifier does not count.
  if (kod == platform::vk::Tab && shift == 4 && a.ndg.liczbaWZestawieniu > 0) PlikExela(a);
}

// The pressed face covers the button while the left button is down; the
// button itself stays, so that the release still comes to it, as it did on
// the old desktop whose image buttons kept the mouse while hidden.
void obrazWDol(app::Aplikacja& a, int i, int przycisk) {
  if (przycisk != platform::mouse::Left) return;
  a.godziny.pik2(i).setVisible(true);
}

void obrazWGore(app::Aplikacja& a, int i, int przycisk) {
  // The visible pressed face proves that the press began on this button. The release is wired to
  // both pictures; the first call hides the face, so a second one returns here and the command
  // runs once.
  if (przycisk != platform::mouse::Left || !a.godziny.pik2(i).visible()) return;
  a.godziny.pic(i).setVisible(true);
  // The faces are set back before the command, which may keep a file dialog open for a long time.
  a.godziny.pik2(i).setVisible(false);
  plikZestawienia(a, i);
}

}  // namespace

// The handlers hold g and a by reference, so both must outlive the connections. Loop indexes are
// captured by value, since each handler needs its own number after the loop has ended.
void polacz(Godziny& g, app::Aplikacja& a) {
  using platform::podlacz;
  podlacz(g.Load, [&a] { wczytajGodziny(a); });
  podlacz(g.Resize, [&g] { rozmiescGodziny(g); });
  podlacz(g.Activate, [&a] { aktywujGodziny(a); });
  podlacz(g.Command3D1.Click, [&a] { zamknijGodziny(a); });
  podlacz(g.Command3D2.Click, [&a] { noweZestawienie(a); });

  podlacz(g.legenda.Click, [&a] { przelaczLegende(a); });
  podlacz(g.automat.Click, [&a] { przelaczTryb(a); });
  podlacz(g.info.Click, [&a] { notaInfo(a); });
  for (int i = 0; i <= 1; ++i) {
    // The menu items and the picture buttons share the index: 0 reads and 1 writes.
    podlacz(g.od_zap[i].Click, [&a, i] { plikZestawienia(a, i); });
    podlacz(g.pic(i).MouseDown, [&a, i](int b, int, double, double) { obrazWDol(a, i, b); });
    // The release comes to the button that took the press, or to the
    // pressed face over it.
    podlacz(g.pik2(i).MouseUp, [&a, i](int b, int, double, double) { obrazWGore(a, i, b); });
    podlacz(g.pic(i).MouseUp, [&a, i](int b, int, double, double) { obrazWGore(a, i, b); });
  }

  // Clicks that only hide the legend.
  std::vector<platform::Control*> tylkoLegenda = {&g.Panel3D2, &g.Label3,   &g.Panel3D1, &g.Label1,
                                                  &g.label,    &g.Picture2, &g.Picture3, &g.Picture4,
                                                  &g.Picture5, &g.Panel3d4, &g.Panel3D3, &g};
  for (int i = 0; i <= 6; ++i) tylkoLegenda.push_back(&g.Label2(i));
  for (int i = 1; i <= 6; ++i) tylkoLegenda.push_back(&g.Text1(i));
  for (int i = 0; i <= 3; ++i) tylkoLegenda.push_back(&g.razem(i));
  // The grid, the workbook object, the arrows and "Zamknij" are not in this list because their own
  // handlers hide the legend.
  for (platform::Control* c : tylkoLegenda) podlacz(c->Click, [&a] { ukryjLegende(a); });

  // Dragging by the background and the frame.
  for (platform::Control* c : {static_cast<platform::Control*>(&g), static_cast<platform::Control*>(&g.Panel3D1)}) {
    // Both get the same pair of handlers, so a drag works whether it starts on the form or on the
    // panel.
    podlacz(c->MouseDown, [&g](int, int, double x, double y) { myszWDol(g, x, y); });
    podlacz(c->MouseMove, [&g](int b, int, double x, double y) { myszRuch(g, b, x, y); });
  }

  // The grid.
  podlacz(g.grid1.Click, [&a] { klikSiatki(a); });
  // The key is passed on by reference, so klawiszSiatki() can change it.
  podlacz(g.grid1.KeyPress, [&a](int& k) { klawiszSiatki(a, k); });
  podlacz(g.grid1.DblClick, [&a] { usunWpis(a); });
  podlacz(g.grid1.KeyDown, [&a](int& k, int) { klawiszWDolSiatki(a, k); });

  // The teachers and the header boxes.
  podlacz(g.Text1(1).Change, [&a] { pokazNauczyciela(a); });
  podlacz(g.Text1(1).KeyDown, [&a](int& k, int) {
    if (k != platform::vk::Left && k != platform::vk::Right) return;
    const int kierunek = k == platform::vk::Left ? -1 : 1;
    // Zero swallows the arrow key, which would otherwise also move the caret in the box. The
    // direction is taken from k before that.
    k = 0;
    zmienNauczyciela(a, kierunek);
    a.godziny.Text1(1).setSelStart(0);
    a.godziny.Text1(1).setSelLength(2);
  });
  podlacz(g.strzalka(0).Click, [&a] { zmienNauczyciela(a, -1); });
  podlacz(g.strzalka(1).Click, [&a] { zmienNauczyciela(a, 1); });
  // Starts at 2 because the code box acts on Change instead; the name box below goes by index 0.
  for (int i = 2; i <= 6; ++i) podlacz(g.Text1(i).LostFocus, [&a, i] { opuszczonoPole(a, i); });
  podlacz(g.label.LostFocus, [&a] { opuszczonoPole(a, 0); });

  // Alt+Tab in the grid and the boxes.
  podlacz(g.grid1.KeyUp, [&a](int& k, int s) { klawiszWGore(a, k, s); });
  podlacz(g.label.KeyUp, [&a](int& k, int s) { klawiszWGore(a, k, s); });
  for (int i = 1; i <= 6; ++i) podlacz(g.Text1(i).KeyUp, [&a](int& k, int s) { klawiszWGore(a, k, s); });

  // The workbook object.
  podlacz(g.OLE1.Updated, [&a](int kod) { otwartoSkoroszyt(a, kod); });
  podlacz(g.OLE1.Click, [&a] {
    ukryjLegende(a);
    PlikExela(a);
  });
}

}  // namespace overtime
