// The overtime window's file commands (the statement file *.gdz, through the
// file dialog) and the statements on the clipboard for the workbook.
#include <string>

#include "app/aplikacja.h"
#include "overtime/eksport_godzin.h"
#include "overtime/godziny.h"
#include "overtime/okno_nadgodzin.h"
#include "overtime/plik_zestawienia.h"
#include "overtime/skoroszyt_godzin.h"
#include "platform/cp1250.h"
#include "platform/dialog_plikow.h"
#include "platform/errors.h"
#include "platform/workbook_file.h"
#include "shell/ustawienia.h"

namespace overtime {

namespace {

namespace err = platform::err;

using platform::cichyOdczyt;
using platform::cichyZapis;
using platform::kFlagiNadpisania;
using platform::kFlagiTylkoDoOdczytu;

const char* const kFiltr = "dane (*.gdz)|*.gdz|";

void komunikat(app::Aplikacja& a, const char* utf8) {
  a.kom.komunikat = platform::cp1250(utf8);
  a.kom.rodzajKomunikatu = 0;
  pokazKomunikat(a);
}

int zapis(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  platform::CommonDialog& d = g.CMDialog;
  d.dialogTitle = "Zapis pliku danych.";
  d.filter = kFiltr;
  // The dialog adds the extension to a name typed without one before it
  // asks about overwriting, so that it asks about the file written.
  d.defaultExt = "gdz";
  int kod = a.sv.fileDialog ? a.sv.fileDialog->showSave(d) : err::Cancel;
  if (kod != 0) return kod;
  d.fileName = platform::wymusRozszerzenie(d.fileName, ".gdz");
  if (d.flags == kFlagiTylkoDoOdczytu) return 0;
  return zapiszZestawienie(d.fileName, a.ndg, g.Text1(2).text(), g.Text1(6).text());
}

int odczyt(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  platform::CommonDialog& d = g.CMDialog;
  d.dialogTitle = "Oczyt pliku danych.";
  d.filter = kFiltr;
  d.defaultExt.clear();
  int kod = a.sv.fileDialog ? a.sv.fileDialog->showOpen(d) : err::Cancel;
  if (kod != 0) return kod;
  // The file is read and checked whole before the statement shown changes.
  OdczytZestawienia o = odczytajZestawienie(d.fileName);
  if (o.blad != 0) return o.blad;
  przejmijZestawienie(a.ndg, std::move(o), dzisiaj(a), !a.szk.kodyNauczycieli.empty());
  wyczyscOkno(a);
  g.Panel3D3.setVisible(false);
  g.Text1(1).setText("");
  g.Text1(1).setText(a.ndg.listaKodow.substr(0, 2));
  PlikExela(a);
  return 0;
}

}  // namespace

void plikZestawienia(app::Aplikacja& a, int indeks) {
  Godziny& g = a.godziny;
  g.Panel3d4.setVisible(false);
  g.grid1.setVisible(false);
  g.CMDialog.flags = kFlagiNadpisania;
  g.CMDialog.filterIndex = 1;
  int kod = 0;
  try {
    kod = indeks == 1 ? zapis(a) : odczyt(a);
  } catch (...) {
    kod = platform::currentErrorNumber();
  }
  // The grid comes back whatever became of the command.
  g.grid1.setVisible(true);
  if (kod == 0) return;
  if (indeks == 1 && !cichyZapis(kod)) komunikat(a, "Błąd zapisu.Ponów próbę.");
  if (indeks == 0 && !cichyOdczyt(kod)) komunikat(a, "Błąd odczytu.Ponów próbę.");
}

void PlikExela(app::Aplikacja& a) {
  Godziny& g = a.godziny;
  if (!a.sv.clipboard) return;
  a.sv.clipboard->clear();
  const ZakresEksportu z = zakresEksportu(a.ndg, g.Panel3D3.visible(), g.Option3d2.value());
  a.sv.clipboard->setText(overtime::PlikExela(a.ndg, z));
}

void otwartoSkoroszyt(app::Aplikacja& a, int kod) {
  PlikExela(a);
  if (kod != platform::ole::Changed || !a.sv.workbook) return;
  // The workbook opened from the window: its overtime sheets laid from the
  // same text, in a file beside param.dat, shown in the spreadsheet program.
  std::string folder = shell::plikUstawien(a);
  const size_t ukosnik = folder.find_last_of('/');
  folder = ukosnik == std::string::npos ? std::string(".") : folder.substr(0, ukosnik);
  const std::string plik = folder + "/godziny.xlsx";
  platform::WorkbookContent w;
  ulozArkuszeGodzin(w, a.sv.clipboard ? a.sv.clipboard->text() : std::string());
  w.setActive(platform::cp1250("godziny(wydruk)"));
  if (platform::writeWorkbook(plik, w) == 0 && a.sv.workbook->show(a.godziny.OLE1, plik)) return;
  komunikat(a, "Błąd zapisu.Ponów próbę.");
}

void programNieaktywny(app::Aplikacja& a) {
  if (a.godziny.visible() && a.ndg.liczbaWZestawieniu > 0) PlikExela(a);
}

}  // namespace overtime
