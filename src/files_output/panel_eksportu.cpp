#include "files_output/panel_eksportu.h"

#include "app/aplikacja.h"
#include "files_output/ekran_wydruku.h"
#include "files_output/skoroszyt_planu.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/workbook_file.h"
#include "shell/przeciaganie.h"
#include "shell/ustawienia.h"

namespace files_output {

using platform::cp1250;

namespace {

// Writes the plan's workbook and opens it; a failure leaves the texts on
// the clipboard, says so and gives false.
bool pokazSkoroszyt(app::Aplikacja& a, const std::string& tekst) {
  auto& o = a.okno;
  const std::string plik = plikSkoroszytu(a);
  int blad = 0;
  if (const int e = platform::trap([&] {
        blad = platform::writeWorkbook(plik, skoroszytPlanu(tekst, a.szk.liczbaDni, a.szk.liczbaLekcji, a.szk.dniNauki));
      }))
    blad = e;
  if (blad != 0) {
    o.Panel3D5text.setCaption(cp1250("Nie zapisano skoroszytu; plan jest w schowku."));
    return false;
  }
  bool otwarty = false;
  platform::trap([&] { otwarty = a.sv.workbook && a.sv.workbook->show(o.OLE1, plik); });
  if (!otwarty) o.Panel3D5text.setCaption(cp1250("Nie otwarto skoroszytu; plan jest w schowku."));
  return otwarty;
}

}  // namespace

std::string plikSkoroszytu(const app::Aplikacja& a) {
  const std::string ustawienia = shell::plikUstawien(a);
  const size_t ukosnik = ustawienia.rfind('/');
  const std::string folder = ukosnik == std::string::npos ? std::string() : ustawienia.substr(0, ukosnik + 1);
  std::string nazwa = a.wydruk.plikPlanu;
  if (const size_t u = nazwa.rfind('/'); u != std::string::npos) nazwa = nazwa.substr(u + 1);
  if (const size_t k = nazwa.rfind('.'); k != std::string::npos) nazwa = nazwa.substr(0, k);
  if (nazwa.empty()) nazwa = "plan";
  return folder + nazwa + ".xlsx";
}

void aktualizacjaSkoroszytu(app::Aplikacja& a, int kod) {
  auto& o = a.okno;
  auto& w = a.wydruk;
  if (w.excelOtwarty == 0) {
    const bool klasyWidoczne = o.klasy_przed.visible(), nauczycieleWidoczne = o.naucz_przed.visible();
    w.trybPrzedEksportem = a.widok.trybWidoku;
    a.widok.trybWidoku = 0;
    tabeleKlas(a);
    a.widok.trybWidoku = 1;
    tabeleKlas(a);
    tabeleNauczycieli(a);
    const std::string tekst = w.excelKlasyPrzedmioty + w.excelNauczyciele;
    a.widok.trybWidoku = w.trybPrzedEksportem;
    platform::step([&] {
      if (!a.sv.clipboard) return;
      a.sv.clipboard->clear();
      a.sv.clipboard->setText(tekst);
    });
    w.excelOtwarty = -1;
    o.klasy_przed.setVisible(false);
    o.naucz_przed.setVisible(false);
    // A workbook that was not written or did not open is not open: no
    // watch will report it saved or closed, so the next opening tries again
    // and the print screen stays as it was.
    if (kod == platform::ole::Changed && !pokazSkoroszyt(a, tekst)) {
      w.excelOtwarty = 0;
      o.klasy_przed.setVisible(klasyWidoczne);
      o.naucz_przed.setVisible(nauczycieleWidoczne);
    }
  } else if (kod == platform::ole::Changed) {
    // Opened again while it is open: the same file comes to the front. When
    // it no longer opens, nothing watches it any more.
    bool otwarty = false;
    platform::trap([&] { otwarty = a.sv.workbook && a.sv.workbook->show(o.OLE1, plikSkoroszytu(a)); });
    if (!otwarty) {
      o.Panel3D5text.setCaption(cp1250("Nie otwarto skoroszytu; plan jest w schowku."));
      w.excelOtwarty = 0;
    }
  }
  if (kod > 0) {
    platform::step([&] {
      if (a.sv.clipboard) a.sv.clipboard->clear();
    });
    w.excelOtwarty = 0;
    o.klasy_przed.setVisible(false);
    o.naucz_przed.setVisible(false);
  }
}

void przelaczPanelEksportu(app::Aplikacja& a) {
  auto& o = a.okno;
  const bool v = !o.exel.visible();
  o.exel.setVisible(v);
  o.uwaga.setVisible(v);
}

void polaczPanelEksportu(app::Aplikacja& a) {
  using platform::podlacz;
  auto& o = a.okno;
  podlacz(o.OLE1.Updated, [&a](int kod) { aktualizacjaSkoroszytu(a, kod); });
  podlacz(o.export_do_exela.Click, [&a] { przelaczPanelEksportu(a); });
  shell::przeciaganyPanel(a, o.exel);
}

}  // namespace files_output
