#include "app/polaczenia.h"

#include "app/aplikacja.h"
#include "app/polecenia.h"
#include "app/wyjscie.h"
#include "app/zdarzenia_okna.h"
#include "files_output/ekran_wydruku.h"
#include "files_output/komendy_plikow.h"
#include "overtime/okno_nadgodzin.h"
#include "school_data/czyszczenie_danych.h"
#include "school_data/panel_danych.h"
#include "school_data/panel_przedmiotow.h"
#include "school_data/siatka_godzin.h"
#include "shell/przeciaganie.h"
#include "timetable/blokady.h"
#include "timetable/ekran_planu.h"
#include "timetable/przyciski_ukladania.h"
#include "timetable/siatki_dnia.h"

namespace app {

using platform::podlacz;

void polacz(Aplikacja& a) {
  PLANY& o = a.okno;

  // The panels.
  shell::polacz(static_cast<shell::Tytul&>(o), a);
  timetable::polacz(static_cast<timetable::SiatkiDnia&>(o), a);
  school_data::polacz(static_cast<school_data::PanelDanych&>(o), a);
  school_data::polacz(static_cast<school_data::SiatkaGodzin&>(o), a);
  school_data::polacz(static_cast<school_data::PanelPrzedmiotow&>(o), a);
  files_output::polaczEkranWydruku(a);
  overtime::polacz(a.godziny, a);

  // The main window's own events.
  podlacz(o.Load, [&a] { wczytajOkno(a); });
  podlacz(o.Resize, [&a] { rozmiescOkno(a); });
  podlacz(o.QueryUnload, [&a](int& anuluj) { zamykanieOkna(a, anuluj); });
  podlacz(o.Unload, [&a] { zamknijOkno(a); });
  shell::polaczPrzeciaganieOkna(o, a);
  shell::przeciaganyPanel(a, o.Panel3D2);

  // The class, teacher, room and ranking lists keep their items sorted.
  o.klasy.setSorted(true);
  o.nau.setSorted(true);
  o.List1.setSorted(true);
  o.Lista_kody.setSorted(true);

  // The toolbar.
  podlacz(o.pic(2).Click, [&a] { pic2(a); });
  podlacz(o.pic(3).Click, [&a] { pic3(a); });
  for (int i = 4; i <= 6; ++i) podlacz(o.pic(i).Click, [&a, i] { nacisnietoPrzycisk(a, i); });
  // The note buttons.
  podlacz(o.uwaga.Click, [&a] { nota(a, false); });
  podlacz(o.uwaga2.Click, [&a] { nota(a, true); });

  // The menus.
  podlacz(o.tlo.Click, [&a] { kolorSiatek(a, true); });
  podlacz(o.litery.Click, [&a] { kolorSiatek(a, false); });
  podlacz(o.pomoc.Click, [&a] { pomoc(a); });
  podlacz(o.plan.Click, [&a] { files_output::otwarciePlik(a); });
  podlacz(o.odklas.Click, [&a] { files_output::odklas(a); });
  podlacz(o.zapklas.Click, [&a] { files_output::zapklas(a); });
  podlacz(o.nazwyprzed.Click, [&a] { school_data::nazwyPrzedmiotow(a); });
  podlacz(o.wyj.Click, [&a] { wyjscie(a); });
  podlacz(o.nadgodziny.Click, [&a] { overtime::otworzNadgodziny(a); });
  // The planning menu: its opening and its two views.
  podlacz(o.ukladplan.Click, [&a] { timetable::przygotujPlanowanie(a); });
  podlacz(o.ukladrecz.Click, [&a] { timetable::otworzWidokKodow(a); });
  podlacz(o.przedmioty.Click, [&a] { timetable::otworzWidokPrzedmiotow(a); });
  // The toolbar's planning buttons: the menu's opening, then a view.
  podlacz(o.pic(7).Click, [&a] {
    timetable::przygotujPlanowanie(a);
    timetable::otworzWidokKodow(a);
  });
  podlacz(o.pic(8).Click, [&a] {
    a.okno.wydruk_plik.setVisible(false);
    a.okno.export_exel.setVisible(false);
    a.zaznaczenie.wolnyTekst = 0;
    timetable::przygotujPlanowanie(a);
    timetable::otworzWidokPrzedmiotow(a);
  });
  // The clearing button of the planning and the lesson-hours screens.
  podlacz(o.usunac.Click, [&a] { school_data::usunacKlik(a); });
  // The current day's locks.
  podlacz(o.blokada.Click, [&a] { timetable::zablokujDzien(a); });
  podlacz(o.blokada_usun.Click, [&a] { timetable::odblokujDzien(a); });
  // The automatic-placement buttons.
  timetable::polaczUkladanie(a);
  // The day options switch the planning screen's day.
  for (int d = 1; d <= 6; ++d)
    podlacz(o.Option3d(d).Click, [&a, d] {
      if (a.okno.Option3d(d).value()) timetable::zmienDzien(a, d);
    });
}

}  // namespace app
