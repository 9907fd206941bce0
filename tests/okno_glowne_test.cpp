/*
 * Drives the main window headless through its start, its layout on resize, and dragging of the
 * window and its panels. The fixture points the program at an empty temporary folder and runs
 * shell::Main before each test, so those tests begin from the default settings. The start tests
 * need a settings file, a screen or a folder name in place before Main, so they build their own
 * application objects: one plays an earlier run and writes its geometry, the next reads it from
 * the same folder. Layout tests set a size, raise Resize and compare positions computed from that
 * size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/okno_glowne.h"
#include "shell/ustawienia.h"
#include "support/katalog_tymczasowy.h"
#include "support/aplikacja_testowa.h"

namespace {

// The main window after its load, with a given inner size.
struct OknoGlowne : ::testing::Test {
  KatalogTymczasowy k;  // the program's folder, with no settings file yet
  AplikacjaTestowa t;
  shell::PLANY& o = t.a.okno;
  void SetUp() override {
    t.a.widok.folderProgramu = k.sciezka.string();
    shell::Main(t.a);
  }
  // Outer and inner size are set apart, with 120 twips of frame taken from the width, and Resize
  // is then raised by hand. The bottom row is counted from the inner height h, while zewnWys is
  // the limit for the dragged panels.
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
  // Left and top must be above 0, width and height above 3000: 1, 1, 3001, 3001 is the smallest
  // set that passes. One value at its limit rejects the other three too, and the start keeps its
  // own 14700 x 8115.
  struct Przypadek { int32_t l, g, s, w; bool przyjete; } przypadki[] = {
      {1, 1, 3001, 3001, true},      {600, 450, 12000, 7000, true}, {0, 450, 12000, 7000, false},
      {600, 0, 12000, 7000, false},  {600, 450, 3000, 7000, false}, {600, 450, 12000, 3000, false},
      {-15, 450, 12000, 7000, false},
  };
  for (const auto& p : przypadki) {
    // The geometry as a settings file of an earlier run holds it.
    KatalogTymczasowy k;
    {
      // The earlier run does not call Main, so its folder goes straight into sciezka; the later
      // one sets folderProgramu and lets the start derive sciezka from it.
      AplikacjaTestowa wczesniej;
      wczesniej.a.widok.sciezka = k.sciezka.string();
      wczesniej.a.okno.move(p.l, p.g, p.s, p.w);
      shell::zapiszGeometrie(wczesniej.a);
    }
    AplikacjaTestowa t;
    t.a.widok.folderProgramu = k.sciezka.string();
    const double l0 = t.a.okno.left(), g0 = t.a.okno.top();
    shell::Main(t.a);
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
  // As a number this is 538976288, so all four values pass the above-zero and above-3000 tests and
  // have to be caught by the desktop limits.
  constexpr int32_t kTekst = 0x20202020;  // a file of blanks
  // A window has to lie wholly in one work area; otherwise it is shrunk to the area and pushed
  // back inside. 12000 x 7000 beyond the right and bottom edges lands at 19200 - 12000 = 7200 and
  // 14760 - 7000 = 7760. At 17000 it would end at 29000, across both screens, so Left becomes 7200
  // while Top stays 450.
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
    {
      AplikacjaTestowa wczesniej;
      wczesniej.a.widok.sciezka = k.sciezka.string();
      wczesniej.a.okno.move(p.l, p.g, p.s, p.w);
      shell::zapiszGeometrie(wczesniej.a);
    }
    AplikacjaTestowa t;
    // The second screen has to be there before Main, which places the window.
    if (p.dwaEkrany) t.fs.screen.areas.push_back(drugi);
    t.a.widok.folderProgramu = k.sciezka.string();
    shell::Main(t.a);
    const auto& o = t.a.okno;
    EXPECT_EQ(o.left(), p.el);
    EXPECT_EQ(o.top(), p.eg);
    EXPECT_EQ(o.width(), p.es);
    EXPECT_EQ(o.height(), p.ew);
    EXPECT_EQ(t.pominieteKroki(), 0);
    // What the unload writes is the window as it stands.
    shell::zamknijOkno(t.a);
    AplikacjaTestowa potem;
    potem.a.widok.folderProgramu = k.sciezka.string();
    shell::Main(potem.a);
    // Compared as read into the settings, not as placed: potem has the first screen alone, so its
    // window could not stay at 20000 in the second-screen case.
    EXPECT_EQ(potem.a.ust.oknoLewo, p.el);
    EXPECT_EQ(potem.a.ust.oknoSzerokosc, p.es);
  }
}

TEST(OknoGlowneStart, ProgramFolderWithoutTrailingSeparator) {
  const std::string tu = std::filesystem::current_path().string();
  // The same folder with and without a closing slash must give one sciezka without it. inicjuj is
  // called alone, with no window load.
  for (const auto& [folder, sciezka] : {std::pair<std::string, std::string>{tu, tu}, {tu + "/", tu}}) {
    AplikacjaTestowa t;
    t.a.widok.folderProgramu = folder;
    shell::inicjuj(t.a);
    EXPECT_EQ(t.a.widok.sciezka, sciezka);
    EXPECT_EQ(t.a.plan.biezacyDzien, 1);
    EXPECT_EQ(t.a.plan.biezacyWiersz, 1);
  }
}

TEST_F(OknoGlowne, ResizeLaysOutToolbarAndDayStrip) {
  for (double W : {14700.0, 18000.0}) {
    rozmiar(W, 8115, 7400);
    EXPECT_EQ(o.Panel3D6.width(), W - 220);
    EXPECT_TRUE(o.Panel3D6.visible());
    // A pitch of 415 from 100 puts pic(8) at 2590. The frame starts 630 further on, at 3220, and
    // takes what is left of W less 1300: 10180 for W = 14700.
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(o.pic(i).left(), 100 + (i - 2) * 415) << "pic(" << i << ")";
    EXPECT_EQ(o.frame3d1.left(), 2590 + 630);
    EXPECT_EQ(o.frame3d1.width(), W - 3220 - 1300);
    const double lewe[] = {0, 500, 1010, 1510, 2010, 2510};
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(o.Option3d(d).left(), lewe[d - 1]) << d;
    EXPECT_EQ(o.text_sale.left(), 3010);
    EXPECT_EQ(o.wydruk_plik.left(), 3010);
    EXPECT_EQ(o.wydruk_plik.width(), 1455);
    EXPECT_EQ(o.export_exel.left(), 3010 + 1455 + 200);
    EXPECT_EQ(o.export_exel.top(), o.wydruk_plik.top());
  }
}

TEST_F(OknoGlowne, ResizeLaysOutBottomRowAndCentres) {
  for (auto [W, H] : {std::pair{14700.0, 7400.0}, {12000.0, 6000.0}}) {
    rozmiar(W, H + 700, H);
    rozmiar(W, H + 700, H);  // blok takes note button's Top from the previous layout
    const double rzad = H - 300 - 200;
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{&o.Command1, &o.Command2, &o.Command3,
                                       &o.Command6, &o.klawisz_druk, &o.koniec_grid, &o.klasy_przed, &o.naucz_przed,
                                       &o.usunac, &o.Command11, &o.Command9, &o.Command10, &o.uwaga, &o.uwaga2})
      EXPECT_EQ(c->top(), rzad) << c->name();
    EXPECT_EQ(o.blok.top(), rzad + 50);
    EXPECT_EQ(o.Command2.left(), 105 + 825 + 100);
    EXPECT_EQ(o.Command3.left(), 1030 + 790);
    EXPECT_EQ(o.Command6.left(), 1820 + 790);
    EXPECT_EQ(o.klasy_przed.left(), 1030);
    EXPECT_EQ(o.naucz_przed.left(), 1030 + 1480);
    // The right-hand buttons count back from W - 890 in steps of 790: for W = 14700 they stand at
    // 13810, 13020, 12230 and 11440. blok is 880 left of Command9, at 11350, and uwaga 790 left of
    // blok.
    EXPECT_EQ(o.usunac.left(), W - 890);
    EXPECT_EQ(o.Command11.left(), W - 890 - 790);
    EXPECT_EQ(o.Command9.left(), W - 890 - 1580);
    EXPECT_EQ(o.Command10.left(), W - 890 - 2370);
    EXPECT_EQ(o.blok.left(), W - 890 - 1580 - 880);
    EXPECT_EQ(o.uwaga.left(), o.blok.left() - 790);
    EXPECT_EQ(o.exel.left(), W - 890 - 1790);
    EXPECT_EQ(o.exel.top(), H - 1395 - 100);
    EXPECT_EQ(o.Panel3d5.left(), (W - 3480) / 2);
    EXPECT_EQ(o.Panel3d5.top(), H - 345 - 200);
    EXPECT_EQ(o.Image1.left(), (W - 4980) / 2);
    EXPECT_EQ(o.Image1.top(), (H - 5535) / 2);
    EXPECT_EQ(o.Text3.top(), (H - 400) / 2);
    EXPECT_EQ(o.Text3.width(), W - 200);
    EXPECT_EQ(o.naucz(3).top(), (H - 400) / 2 + 400);
    EXPECT_EQ(o.klasa(6).top(), 465);
    EXPECT_EQ(o.klasa(5).width(), W - 220);
    EXPECT_EQ(o.klasa(5).fixedAlignment(0), 2);
    EXPECT_NE(o.klasa(6).fixedAlignment(0), 2);  // only the school days
    EXPECT_EQ(o.PanelPrzed.left(), W - 3855 - 100);
    EXPECT_EQ(o.UwagaText.left(), W - 3615 - 200);
  }
}

TEST_F(OknoGlowne, TitlePictureAndViewModeOnResize) {
  rozmiar(14700, 8115, 7400);
  EXPECT_EQ(t.a.widok.trybWidoku, 2);
  EXPECT_TRUE(o.Image1.visible());
  EXPECT_FALSE(o.uwaga.visible());
  // Both are shown first so that the resize below has something to hide.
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
  // Mouse positions are relative to the window, so the move adds the distance from the pressed
  // point: 450 - 300 = 150 to the right, 100 - 200 = 100 up.
  o.raiseMouseMove(1, 0, 450, 100);
  EXPECT_EQ(o.left(), 1650);
  EXPECT_EQ(o.top(), 1400);
  // Left and right held together, then no button: the button mask has to be exactly 1.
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
  // Pressing the right button sets the drag flag too, -1 while dragging and 0 after mouse-up. The
  // moves below are made with the left button and still count from this pressed point, 100, 100.
  p.raiseMouseDown(2, 0, 100, 100);
  EXPECT_EQ(t.a.widok.przeciaganie, -1);
  // Diagonally into the left border: Left stays, Top follows.
  p.raiseMouseMove(1, 0, -200, 400);
  EXPECT_EQ(p.left(), 200);
  EXPECT_EQ(p.top(), 1300);
  // 200 - 200 = 0, exactly on the border, is allowed. The step before asked for 200 - 300 = -100
  // and was refused for Left alone, not cut to 0.
  p.raiseMouseMove(1, 0, -100, 100);
  EXPECT_EQ(p.left(), 0);
  // Not above the toolbar plus 20 twips; exactly there is allowed.
  p.raiseMouseMove(1, 0, 100, 100 - (1300 - 485));
  EXPECT_EQ(p.top(), 485);
  // One twip higher would be 484: the move is refused and Top stays.
  p.raiseMouseMove(1, 0, 100, 99);
  EXPECT_EQ(p.top(), 485);
  // Right and bottom: the window's outer width and height.
  p.move(14700 - 3345 - 10, 8115 - 5500 - 10, 3345, 5500);
  p.raiseMouseDown(1, 0, 100, 100);
  // Ten twips more touch both limits exactly, 11355 + 3345 = 14700 and 2615 + 5500 = 8115. The
  // next move, one twip further, is refused in both directions.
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
