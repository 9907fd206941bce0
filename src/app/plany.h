// The main window PLANY: its controls under the names the program gives
// them. Each panel with a file pair of its own is a base; the constructor
// sets the design values of the rest and puts everything in its place. The
// handlers live in the subsystems' files and are wired by the application
// object.
#pragma once
#include <vector>

#include "platform/controls.h"
#include "platform/cp1250.h"
#include "platform/grid.h"
#include "school_data/panel_danych.h"
#include "school_data/panel_przedmiotow.h"
#include "school_data/siatka_godzin.h"
#include "shell/rama_okna.h"
#include "timetable/informacje.h"
#include "timetable/przyciski_planu.h"
#include "timetable/siatki_dnia.h"

namespace app {

using platform::Button;
using platform::CheckBox;
using platform::ControlArray;
using platform::Frame;
using platform::Grid;
using platform::Label;
using platform::ListBox;
using platform::MenuItem;
using platform::TextBox;

class PLANY : public shell::RamaOkna,
              public timetable::Informacje,
              public timetable::SiatkiDnia,
              public timetable::PrzyciskiPlanu,
              public school_data::PanelDanych,
              public school_data::SiatkaGodzin,
              public school_data::PanelPrzedmiotow {
 public:
  PLANY();

  platform::Grid& tabelaPrzedmiotow() override { return tabelaprzed; }
  std::array<platform::Grid*, 2> siatkiDnia(int d) override { return {&klasa(d), &naucz(d)}; }

  // The class data ("&Dane klas" and the toolbar's "K") may change while no
  // lesson is placed: both open or close together.
  void dostepDoDanychKlas(bool otwarte) {
    daneklas.setEnabled(otwarte);
    pic(4).setEnabled(otwarte);
  }

  // What the screens hide, in one place: the pop-up panels (first step of
  // every toolbar press), the printouts' output boxes and the pool buttons
  // (the load button), the information boxes, and every print and planning
  // control (first step of the load).
  std::vector<platform::Control*> paneleNarzedzi();
  std::vector<platform::Control*> wyjsciaWydruku();
  std::vector<platform::Control*> polaInformacji();
  std::vector<platform::Control*> ekranyPlanu();

  // Status panel: the status line and, over it, the progress bar of the
  // automatic placement, which grows from the left.
  Frame Panel3d5{"Panel3d5"};
  Label Panel3D5text{"Panel3D5text"};
  Label Label3{"Label3"};

  TextBox UwagaText{"UwagaText"};

  // Workbook panel: the workbook object, which the user opens.
  Frame exel{"exel"};
  platform::OleObject OLE1{"OLE1"};

  // Common dialog control.
  platform::CommonDialog CMDialog1;

  // Menu bar.
  MenuItem plan{"plan", "&Plik"};
  MenuItem odklas{"odklas", "&Odczyt planu"};
  MenuItem sep1{"sep1", "-"};
  MenuItem zapklas{"zapklas", "&Zapis planu"};
  MenuItem sep2{"sep2", "-"};
  MenuItem wydruklisty{"wydruklisty", "Wyd&ruk listy nauczycieli"};
  MenuItem druki{"druki", "D&rukarka"};
  MenuItem drukowanie{"drukowanie", platform::cp1250("&Wybór drukarki")};
  MenuItem wydruki{"wydruki", "&Parametry wydruku"};
  MenuItem export_do_exela{"export_do_exela", "export-exel"};
  MenuItem sep3{"sep3", "-"};
  MenuItem nazwyprzed{"nazwyprzed", platform::cp1250("&Nazwy przedmiotów")};
  MenuItem dane{"dane", "&Wprowadzanie danych"};
  MenuItem daneklas{"daneklas", "&Dane klas"};
  MenuItem sep4{"sep4", "-"};
  MenuItem danenaucz{"danenaucz", "D&ane nauczycieli"};
  MenuItem sep5{"sep5", "-"};
  MenuItem danelekcje{"danelekcje", "Da&ne lekcyjne"};
  MenuItem ukladplan{"ukladplan", platform::cp1250("&Układanie planu")};
  MenuItem ukladrecz{"ukladrecz", platform::cp1250("&Ręczne i automatyka")};
  MenuItem sep6{"sep6", "-"};
  MenuItem przedmioty{"przedmioty", "&Przedmioty"};
  MenuItem widok{"widok", "W&idok"};
  MenuItem tlo{"tlo", platform::cp1250("Kolor &tła")};
  MenuItem litery{"litery", "Kolor &liter"};
  MenuItem blokada{"blokada", "&Blokada (brak)"};
  MenuItem pomoc{"pomoc", "&Pomoc"};
  MenuItem blokada_usun{"blokada_usun", platform::cp1250("&Usunięcie blokady")};
  MenuItem nadgodziny{"nadgodziny", "&Nadgodziny"};
  MenuItem wyj{"wyj", platform::cp1250("W&yjście")};
};

// Hides every control of a list.
void ukryj(const std::vector<platform::Control*>& lista);

}  // namespace app
