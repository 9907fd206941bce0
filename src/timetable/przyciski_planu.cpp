/*
 * Gives the planning buttons their starting look. One helper sets caption, size and colours and
 * hides the button; the constructor then adds pictures where a caption is empty, and widths by
 * group.
 */
#include "timetable/przyciski_planu.h"

#include "platform/cp1250.h"
#include "shell/kolory.h"

namespace timetable {
namespace {

void przycisk(platform::Button& b, const char* napis, double szer, double wys = 300) {
  b.setCaption(platform::cp1250(napis));
  b.setWidth(szer);
  b.setHeight(wys);
  b.setBackColor(shell::kolor::Pomaranczowy);
  b.setForeColor(shell::kolor::Granat);
  // The hover colours repeat the normal ones, so the button looks the same under the pointer.
  b.setHoverBackColor(shell::kolor::Pomaranczowy);
  b.setHoverForeColor(shell::kolor::Granat);
  b.setVisible(false);
}

}  // namespace

PrzyciskiPlanu::PrzyciskiPlanu() {
  przycisk(Command1, "", 825);
  Command1.setLeft(105);
  przycisk(klawisz_druk, "", 825);
  // The print screen's button and its way back carry pictures, as the
  // other uncaptioned buttons of the row do.
  klawisz_druk.setPicture("drukarka");
  Command1.setPicture("strzalka_lewo");
  przycisk(koniec_grid, "OK", 825);
  // These seven share one width and start without a caption; the pictures set below tell them
  // apart.
  for (platform::Button* b : {&Command2, &Command3, &Command6, &usunac, &Command11, &Command9, &Command10})
    przycisk(*b, "", 690);
  usunac.setPicture("gumka");
  Command3.setPicture("uklad_wiersz");
  Command6.setPicture("uklad_klasa");
  Command2.setPicture("uklad_nauczyciel");
  Command9.setPicture("uklad_dzien");
  Command11.setPicture("uklad_klasami");
  Command10.setPicture("uklad_nauczyciele");
  przycisk(klasy_przed, "", 1380);
  przycisk(naucz_przed, "", 1560);
  przycisk(uwaga, "uwaga", 690);
  przycisk(uwaga2, "info", 690);
  // A check box can't go through the helper, which takes a Button, so the same colours, height and
  // hidden state are set here by hand.
  blok.setWidth(780);
  blok.setHeight(300);
  blok.setCaption("Blokuj");
  blok.setBackColor(shell::kolor::Pomaranczowy);
  blok.setForeColor(shell::kolor::Granat);
  blok.setVisible(false);
}

}  // namespace timetable
