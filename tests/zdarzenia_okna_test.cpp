#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/zdarzenia_okna.h"
#include "shell/ustawienia.h"
#include "support/katalog_tymczasowy.h"
#include "support/aplikacja_testowa.h"

namespace {

// The geometry as a settings file in folder k of an earlier run holds it.
void zapiszGeometrieWczesniej(const KatalogTymczasowy& k, double l, double g, double s, double w) {
  AplikacjaTestowa wczesniej;
  wczesniej.a.widok.sciezka = k.sciezka.string();
  wczesniej.a.okno.move(l, g, s, w);
  shell::zapiszGeometrie(wczesniej.a);
}

// The main window after its load, with a given inner size.
struct OknoGlowne : ::testing::Test {
  KatalogTymczasowy k;  // the program's folder, with no settings file yet
  AplikacjaTestowa t;
  app::PLANY& o = t.a.okno;
  void SetUp() override {
    t.a.widok.folderProgramu = k.sciezka.string();
    app::Main(t.a);
  }
  void rozmiar(double w, double zewnWys, double h) {
    o.setWidth(w);
    o.setHeight(zewnWys);
    o.setScaleSize(w - 120, h);
    o.Resize();
  }
};

TEST_F(OknoGlowne, StartLeavesOnlyOpenAndClassDataUsable) {
  EXPECT_TRUE(o.loaded());
  EXPECT_TRUE(o.visible());
  EXPECT_EQ(o.caption(), "Dorvask 2.0");
  EXPECT_EQ(t.fs.currentFolder.current, k.sciezka.string());
  for (int i = 2; i <= 8; ++i) EXPECT_EQ(o.pic(i).enabled(), i == 2 || i == 4) << "pic(" << i << ")";
  EXPECT_FALSE(o.zapklas.enabled());
  EXPECT_TRUE(o.odklas.enabled());
  EXPECT_FALSE(o.ukladplan.enabled());
  EXPECT_FALSE(o.widok.visible());
  EXPECT_EQ(t.a.szk.dniNauki, cp("1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*"));
  EXPECT_EQ(t.a.szk.dniTygodniaAscii, "1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*6Sobota*");
  EXPECT_EQ(t.a.szk.liczbaDni, 5);
  EXPECT_EQ(t.a.ust.kolorTla, 0x80000005u);
  EXPECT_EQ(t.a.ust.kolorLiter, 0x00800000u);
  // The subject table's header.
  EXPECT_EQ(o.tabelaprzed.textMatrix(0, 0), "Przedmiot");
  EXPECT_EQ(o.tabelaprzed.textMatrix(0, 1), cp("Skrót"));
  EXPECT_EQ(o.tabelaprzed.colWidth(0), 2500);
  EXPECT_EQ(o.tabelaprzed.colWidth(1), 550);
  EXPECT_EQ(o.tabelaprzed.fixedAlignment(0), 3);
  EXPECT_EQ(o.tabelaprzed.colAlignment(0), 0);
  EXPECT_EQ(o.tabelaprzed.colAlignment(1), 3);
  EXPECT_EQ(o.tabelaprzed.rows(), 30);
  EXPECT_EQ(t.pominieteKroki(), 0) << platform::skippedSteps().lastWhat;
}

TEST_F(OknoGlowne, ToolTipsFollowTheLanguage) {
  EXPECT_EQ(o.pic(7).toolTip(), "Laying plan.");
  EXPECT_EQ(o.pic(8).toolTip(), "Entering names lesson.");
  t.a.ust.jezyk = 1;
  shell::teksty(t.a);
  EXPECT_EQ(o.pic(7).toolTip(), cp("Układanie planu."));
  EXPECT_EQ(o.pic(8).toolTip(), cp("Wpisywanie nazw przedmiotów."));
  for (int i : {2, 3, 4, 5, 6}) EXPECT_EQ(o.pic(i).toolTip(), "");
}

TEST(OknoGlowneStart, StoredGeometryOnlyWhenAllFourPassStrictly) {
  struct Przypadek { int32_t l, g, s, w; bool przyjete; } przypadki[] = {
      {1, 1, 3001, 3001, true},      {600, 450, 12000, 7000, true}, {0, 450, 12000, 7000, false},
      {600, 0, 12000, 7000, false},  {600, 450, 3000, 7000, false}, {600, 450, 12000, 3000, false},
      {-15, 450, 12000, 7000, false},
  };
  for (const auto& p : przypadki) {
    KatalogTymczasowy k;
    zapiszGeometrieWczesniej(k, p.l, p.g, p.s, p.w);
    AplikacjaTestowa t;
    t.a.widok.folderProgramu = k.sciezka.string();
    const double l0 = t.a.okno.left(), g0 = t.a.okno.top();
    app::Main(t.a);
    const auto& o = t.a.okno;
    if (p.przyjete) {
      EXPECT_EQ(o.left(), p.l);
      EXPECT_EQ(o.top(), p.g);
      EXPECT_EQ(o.width(), p.s);
      EXPECT_EQ(o.height(), p.w);
    } else {
      EXPECT_EQ(o.left(), l0) << p.l << " " << p.g << " " << p.s << " " << p.w;
      EXPECT_EQ(o.top(), g0);
      EXPECT_EQ(o.width(), 14700);
      EXPECT_EQ(o.height(), 8115);
    }
  }
}

TEST(OknoGlowneStart, StoredGeometryIsKeptOnTheDesktop) {
  // The fake screen: 1280 x 1024 pixels, a work area of 19200 x 14760 twips
  // at 0, 0; a second screen to its right in one case.
  const platform::ScreenArea drugi{19200, 0, 19200, 14760};
  constexpr int32_t kTekst = 0x20202020;  // a file of blanks
  struct Przypadek {
    const char* co;
    int32_t l, g, s, w;
    bool dwaEkrany;
    double el, eg, es, ew;  // the window after the start
  } przypadki[] = {
      {"inside", 600, 450, 12000, 7000, false, 600, 450, 12000, 7000},
      {"text in the file", kTekst, kTekst, kTekst, kTekst, false, 0, 0, 19200, 14760},
      {"huge size", 600, 450, 100000, 90000, false, 0, 0, 19200, 14760},
      {"off every screen", 2000000, 2000000, 12000, 7000, false, 7200, 7760, 12000, 7000},
      {"partly off", 15000, 14000, 12000, 7000, false, 7200, 7760, 12000, 7000},
      {"on the second screen", 20000, 450, 12000, 7000, true, 20000, 450, 12000, 7000},
      {"between the screens", 17000, 450, 12000, 7000, true, 7200, 450, 12000, 7000},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    KatalogTymczasowy k;
    zapiszGeometrieWczesniej(k, p.l, p.g, p.s, p.w);
    AplikacjaTestowa t;
    if (p.dwaEkrany) t.fs.screen.areas.push_back(drugi);
    t.a.widok.folderProgramu = k.sciezka.string();
    app::Main(t.a);
    const auto& o = t.a.okno;
    EXPECT_EQ(o.left(), p.el);
    EXPECT_EQ(o.top(), p.eg);
    EXPECT_EQ(o.width(), p.es);
    EXPECT_EQ(o.height(), p.ew);
    EXPECT_EQ(t.pominieteKroki(), 0);
    // What the unload writes is the window as it stands.
    app::zamknijOkno(t.a);
    AplikacjaTestowa potem;
    potem.a.widok.folderProgramu = k.sciezka.string();
    app::Main(potem.a);
    EXPECT_EQ(potem.a.ust.oknoLewo, p.el);
    EXPECT_EQ(potem.a.ust.oknoSzerokosc, p.es);
  }
}

TEST(OknoGlowneStart, ProgramFolderWithoutTrailingSeparator) {
  const std::string tu = std::filesystem::current_path().string();
  struct Przypadek { std::string folder, sciezka; bool wejscie; } przypadki[] = {
      {tu, tu, true}, {tu + "/", tu, true}, {"/", "", true}, {"/brak/dorvask", "/brak/dorvask", false}};
  for (const auto& p : przypadki) {
    AplikacjaTestowa t;
    t.fs.currentFolder.result = p.wejscie;
    t.a.widok.folderProgramu = p.folder;
    app::inicjuj(t.a);
    // The program's folder is asked to become the current folder; a folder
    // that cannot be entered stops nothing after it.
    EXPECT_EQ(t.fs.currentFolder.asked, std::vector<std::string>{p.folder});
    EXPECT_EQ(t.a.widok.sciezka, p.sciezka);
    EXPECT_EQ(t.a.zaznaczenie.biezacyDzien, 1);
    EXPECT_EQ(t.a.zaznaczenie.biezacyWiersz, 1);
  }
  EXPECT_EQ(std::filesystem::current_path().string(), tu);
}

// Where the resize puts a control: Left, Top, Width, Height in twips, for an
// outer width W and an inner height H. kProjekt: the design value stays.
constexpr double kProjekt = -1e9;
struct Miejsce {
  const platform::Control* c;
  double l, t, w, h;
};
std::vector<Miejsce> uklad(const app::PLANY& o, double W, double H) {
  const double P = kProjekt;
  const double rzad = H - 300 - 200;          // the bottom button row
  const double info = (H - 400) / 2;          // Text3's Top
  std::vector<Miejsce> m = {
      {&o.Image1, (W - 4980) / 2, (H - 5535) / 2, 4980, 5535},
      {&o.Panel3D6, 0, 0, W - 220, 465},
      {&o.frame3d1, 3220, 105, W - 3220 - 1300, 240},
      {&o.Option3d(1), 0, P, 500, P},
      {&o.Option3d(2), 500, P, 510, P},
      {&o.Option3d(3), 1010, P, 500, P},
      {&o.Option3d(4), 1510, P, 500, P},
      {&o.Option3d(5), 2010, P, 500, P},
      {&o.Option3d(6), 2510, P, 500, P},
      {&o.text_sale, 3010, P, 1455, 255},
      {&o.wydruk_plik, 3010, P, 1455, 195},
      {&o.export_exel, 3010 + 1455 + 200, o.wydruk_plik.top(), 1230, 195},
      {&o.Text3, P, info, W - 200, 400},
      {&o.text3_bis, o.Text3.left(), info, W - 200, 400},
      {&o.grid, P, 465, W - 220 - 50, P},
      {&o.Panel3d5, (W - 3480) / 2, H - 345 - 200, 3480, 345},
      {&o.Command1, 105, rzad, 825, 300},
      {&o.klawisz_druk, 105, rzad, 825, 300},
      {&o.koniec_grid, 105, rzad, 825, 300},
      {&o.Command2, 105 + 825 + 100, rzad, 690, 300},
      {&o.Command3, 1030 + 690 + 100, rzad, 690, 300},
      {&o.Command6, 1820 + 690 + 100, rzad, 690, 300},
      {&o.klasy_przed, 1030, rzad, 1380, 300},
      {&o.naucz_przed, 1030 + 1380 + 100, rzad, 1560, 300},
      {&o.usunac, W - 690 - 200, rzad, 690, 300},
      {&o.Command11, W - 890 - 790, rzad, 690, 300},
      {&o.Command9, W - 890 - 2 * 790, rzad, 690, 300},
      {&o.Command10, W - 890 - 3 * 790, rzad, 690, 300},
      {&o.blok, W - 890 - 2 * 790 - 880, rzad + 50, 780, 300},
      {&o.uwaga, W - 890 - 2 * 790 - 880 - 790, rzad, 690, 300},
      {&o.uwaga2, W - 890 - 2 * 790 - 880 - 790, rzad, 690, 300},
      {&o.UwagaText, W - 3615 - 200, o.Panel3D2.top(), 3615, 4095},
      {&o.exel, W - 890 - 1690 - 100, H - 1395 - 100, 1690, 1395},
      {&o.PanelPrzed, W - 3855 - 100, 465, 3855, 4575},
      {&o.Label9, 0, P, o.Panel3D2.width(), P},
  };
  for (int i = 2; i <= 8; ++i) m.push_back({&o.pic(i), 100.0 + (i - 2) * (315 + 100), 50, 315, 315});
  // The grids of the school days (5 after the load) take the toolbar's width.
  for (int d = 1; d <= 6; ++d) {
    m.push_back({&o.klasa(d), P, 465, d <= 5 ? W - 220 : P, P});
    m.push_back({&o.naucz(d), P, info + 400, d <= 5 ? W - 220 : P, P});
  }
  return m;
}

TEST_F(OknoGlowne, ResizeLaysOutEveryControlByTheTable) {
  const app::PLANY projekt;
  for (auto [W, H] : {std::pair{14700.0, 7400.0}, {12000.0, 6000.0}}) {
    rozmiar(W, H + 700, H);
    rozmiar(W, H + 700, H);  // blok takes the note button's Top from the previous layout
    const auto m = uklad(o, W, H), p = uklad(projekt, W, H);
    ASSERT_EQ(m.size(), p.size());
    for (size_t i = 0; i < m.size(); ++i) {
      const platform::Control& c = *m[i].c;
      const platform::Control& d = *p[i].c;
      const auto chcem = [](double v, double projektowa) { return v == kProjekt ? projektowa : v; };
      const std::string kto = c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "") + " at " +
                              std::to_string(int(W)) + " x " + std::to_string(int(H));
      EXPECT_EQ(c.left(), chcem(m[i].l, d.left())) << kto;
      EXPECT_EQ(c.top(), chcem(m[i].t, d.top())) << kto;
      EXPECT_EQ(c.width(), chcem(m[i].w, d.width())) << kto;
      EXPECT_EQ(c.height(), chcem(m[i].h, d.height())) << kto;
    }
    EXPECT_TRUE(o.Panel3D6.visible());
    EXPECT_EQ(o.klasa(5).fixedAlignment(0), 2);
    EXPECT_EQ(o.naucz(5).fixedAlignment(0), 2);
    EXPECT_NE(o.klasa(6).fixedAlignment(0), 2);  // only the school days
    EXPECT_EQ(o.grid.colAlignment(0), 3);
    EXPECT_EQ(o.Check3d1.font().size, 8.25);
  }
}

TEST_F(OknoGlowne, TitlePictureAndViewModeOnResize) {
  rozmiar(14700, 8115, 7400);
  EXPECT_EQ(t.a.widok.trybWidoku, 2);
  EXPECT_TRUE(o.Image1.visible());
  EXPECT_FALSE(o.uwaga.visible());
  o.Label8.setVisible(true);
  o.Text7.setVisible(true);
  // In the planning views a resize leaves the picture alone.
  o.Image1.setVisible(false);
  t.a.widok.trybWidoku = 0;
  rozmiar(14000, 8000, 7300);
  EXPECT_FALSE(o.Image1.visible());
  EXPECT_EQ(t.a.widok.trybWidoku, 0);
  EXPECT_FALSE(o.Label8.visible());
  EXPECT_FALSE(o.Text7.visible());
  t.a.widok.trybWidoku = 2;
  rozmiar(14000, 8000, 7300);
  EXPECT_TRUE(o.Image1.visible());
  // A double-click on the background or the picture toggles it.
  o.raiseDblClick();
  EXPECT_FALSE(o.Image1.visible());
  o.Image1.raiseDblClick();
  EXPECT_TRUE(o.Image1.visible());
  shell::przelaczObraz(t.a);
  EXPECT_FALSE(o.Image1.visible());
  EXPECT_EQ(o.caption(), "");
}

TEST_F(OknoGlowne, WindowDragsWithTheLeftButtonOnly) {
  o.move(1500, 1500, 14700, 8115);
  o.raiseMouseDown(1, 0, 300, 200);
  o.raiseMouseMove(1, 0, 450, 100);
  EXPECT_EQ(o.left(), 1650);
  EXPECT_EQ(o.top(), 1400);
  o.raiseMouseMove(1 | 2, 0, 900, 900);
  o.raiseMouseMove(0, 0, 900, 900);
  EXPECT_EQ(o.left(), 1650);
  // No bound: also off the screen, and by the title picture too.
  o.Image1.raiseMouseDown(1, 0, 5000, 5000);
  o.Image1.raiseMouseMove(1, 0, 0, 0);
  EXPECT_EQ(o.left(), -3350);
  EXPECT_EQ(o.top(), -3600);
}

TEST_F(OknoGlowne, PanelDragKeepsEachCoordinateInsideItsBounds) {
  rozmiar(14700, 8115, 7400);
  platform::Frame& p = o.Panel3D2;  // 3345 x 5500
  p.move(200, 1000, 3345, 5500);
  p.raiseMouseDown(2, 0, 100, 100);
  EXPECT_EQ(t.a.widok.przeciaganie, -1);
  // Diagonally into the left border: Left stays, Top follows.
  p.raiseMouseMove(1, 0, -200, 400);
  EXPECT_EQ(p.left(), 200);
  EXPECT_EQ(p.top(), 1300);
  p.raiseMouseMove(1, 0, -100, 100);
  EXPECT_EQ(p.left(), 0);
  // Not above the toolbar plus 20 twips; exactly there is allowed.
  p.raiseMouseMove(1, 0, 100, 100 - (1300 - 485));
  EXPECT_EQ(p.top(), 485);
  p.raiseMouseMove(1, 0, 100, 99);
  EXPECT_EQ(p.top(), 485);
  // Right and bottom: the window's outer width and height.
  p.move(14700 - 3345 - 10, 8115 - 5500 - 10, 3345, 5500);
  p.raiseMouseDown(1, 0, 100, 100);
  p.raiseMouseMove(1, 0, 110, 110);
  EXPECT_EQ(p.left(), 14700 - 3345);
  EXPECT_EQ(p.top(), 8115 - 5500);
  p.raiseMouseMove(1, 0, 101, 101);
  EXPECT_EQ(p.left(), 14700 - 3345);
  EXPECT_EQ(p.top(), 8115 - 5500);
  // After mouse-up nothing moves.
  p.raiseMouseUp(1, 0, 0, 0);
  p.raiseMouseMove(1, 0, 0, 0);
  EXPECT_EQ(p.left(), 14700 - 3345);
  EXPECT_EQ(t.a.widok.przeciaganie, 0);
  // The subject panel follows the same rule.
  o.PanelPrzed.move(5000, 1000, 3855, 4575);
  o.PanelPrzed.raiseMouseDown(1, 0, 50, 50);
  o.PanelPrzed.raiseMouseMove(1, 0, 150, 50);
  EXPECT_EQ(o.PanelPrzed.left(), 5100);
}

}  // namespace

namespace {

// At design already, before any plan is loaded.
TEST(OknoGlowneProjekt, DayOptionsPanelColoursAndWorkbookBoxAtDesign) {
  app::PLANY o;
  const char* dni[] = {"Po", "Wt", "Śr", "Cz", "Pi", "So"};
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(o.Option3d(d).caption(), cp(dni[d - 1])) << d;
  EXPECT_EQ(o.Panel3D2.backColor(), 0x00C0FFFFu);  // RGB 255, 255, 192
  EXPECT_EQ(o.exel.backColor(), 0x00C0E0FFu);      // RGB 255, 224, 192
  EXPECT_EQ(o.export_exel.value(), 1);
  EXPECT_EQ(o.wydruk_plik.value(), 0);
}

// The caption of a day is its entry's name without the weekday digit.
TEST(DniTygodnia, NameOfADayIsItsEntryWithoutTheDigit) {
  const std::string dni = cp(shell::kDniTygodnia);
  EXPECT_EQ(shell::nazwaDnia(dni, 1), "Poniedz.");
  EXPECT_EQ(shell::nazwaDnia(dni, 3), cp("Środa"));
  EXPECT_EQ(shell::nazwaDnia(dni, 6), "Sobota");
  EXPECT_EQ(shell::nazwaDnia(dni, 7), "");
  EXPECT_EQ(shell::nazwaDnia("12Pon*", 1), "Pon");
  EXPECT_EQ(shell::nazwaDnia("1Pon", 1), "Pon");
}

}  // namespace
