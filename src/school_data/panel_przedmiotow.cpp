/*
 * Runs the table of subject names and abbreviations: typing fills a cell, and the buttons save or
 * hide the table. Keys gather in buforKomorki, and the whole buffer is written to the current cell
 * after each one. Moving the cursor empties the buffer, so the first key in a cell replaces its
 * old text. Each edit sets przedmiotyZmienione, without which saving does nothing.
 */
#include "school_data/panel_przedmiotow.h"

#include "app/aplikacja.h"
#include "platform/cp1250.h"
#include "shell/kolory.h"
#include "shell/przeciaganie.h"
#include "shell/ustawienia.h"

namespace school_data {

PanelPrzedmiotow::PanelPrzedmiotow() {
  PanelPrzed.move(5460, 630, 3855, 4575);
  PanelPrzed.setBackColor(shell::kolor::Pomaranczowy);
  PanelPrzed.setVisible(false);
  tabelaprzed.move(210, 105, 3375, 3900);
  tabelaprzed.setRows(30);
  tabelaprzed.setCols(2);
  tabelaprzed.setFixedRows(1);
  tabelaprzed.setFixedCols(0);
  PanelPrzed.add(tabelaprzed);
  zamprzed.setCaption("Zapisz");
  zamprzed.move(210, 4095, 825, 285);
  Command3D1.setCaption("Anuluj");
  Command3D1.move(2780, 4095, 825, 285);
  PanelPrzed.add(zamprzed);
  PanelPrzed.add(Command3D1);
}

void nazwyPrzedmiotow(app::Aplikacja& a) {
  platform::Frame& p = a.okno.PanelPrzed;
  p.setVisible(!p.visible());
}

void klawiszTabeli(app::Aplikacja& a, int& znak) {
  auto& o = a.okno;
  // Only printable characters go into a cell: a control character (Enter,
  // Backspace, TAB) would break the workbook text's rows and cells and
  // never match a typed abbreviation.
  if (znak < 32 || znak == 127 || znak > 255) return;
  // A full cell ignores further keys; the text already typed stays.
  if (o.buforKomorki.size() >= kDlugoscKomorkiPrzedmiotu) return;
  o.buforKomorki += static_cast<char>(static_cast<unsigned char>(znak));
  o.tabelaprzed.setTextMatrix(o.tabelaprzed.row(), o.tabelaprzed.col(), o.buforKomorki);
  a.widok.przedmiotyZmienione = -1;
}

void zmianaKomorki(app::Aplikacja& a) { a.okno.buforKomorki.clear(); }

void wyczyscKomorke(app::Aplikacja& a) {
  auto& o = a.okno;
  // The buffer is emptied together with the cell, or the next key would bring the erased text
  // back.
  o.buforKomorki.clear();
  o.tabelaprzed.setTextMatrix(o.tabelaprzed.row(), o.tabelaprzed.col(), "");
  a.widok.przedmiotyZmienione = -1;
}

void zapiszTabele(app::Aplikacja& a) {
  // With no edit the panel also stays open.
  if (a.widok.przedmiotyZmienione == 0) return;
  a.okno.PanelPrzed.setVisible(false);
  shell::zapiszPrzedmioty(a);
}

// The typed cells and the change flag remain, so a later "Zapisz" still stores them.
void anulujTabele(app::Aplikacja& a) { a.okno.PanelPrzed.setVisible(false); }

void polacz(PanelPrzedmiotow& p, app::Aplikacja& a) {
  using platform::podlacz;
  podlacz(p.tabelaprzed.KeyPress, [&a](int& znak) { klawiszTabeli(a, znak); });
  podlacz(p.tabelaprzed.RowColChange, [&a] { zmianaKomorki(a); });
  podlacz(p.tabelaprzed.DblClick, [&a] { wyczyscKomorke(a); });
  podlacz(p.tabelaprzed.KeyUp, [&a](int& kod, int) {
    // 46 is the key code of Delete. In KeyPress the same number is a full stop, an ordinary
    // character.
    if (kod == 46) wyczyscKomorke(a);
  });
  podlacz(p.zamprzed.Click, [&a] { zapiszTabele(a); });
  podlacz(p.Command3D1.Click, [&a] { anulujTabele(a); });
  shell::przeciaganyPanel(a, p.PanelPrzed);
}

}  // namespace school_data
