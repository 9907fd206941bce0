// Driving the data-entry screens as a user does: menus, boxes, keys and
// buttons of the control models, with the scripted message dialog.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "aplikacja_testowa.h"
#include "platform/grid.h"

struct Ekrany {
  AplikacjaTestowa t;
  // No handler of these screens skips a failing step on its normal paths.
  ~Ekrany() { EXPECT_EQ(t.pominieteKroki(), 0) << platform::skippedSteps().lastWhat; }
  app::Aplikacja& a = t.a;
  app::PLANY& o = a.okno;

  // A text box that the user enters and types into (UTF-8 text).
  void pisz(platform::TextBox& b, const char* utf8) {
    b.raiseGotFocus();
    b.typeText(cp(utf8));
  }
  void enter(platform::TextBox& b) { b.type(13); }
  void enterDown(platform::TextBox& b) { b.raiseKeyDown(platform::vk::Return); }

  void menuDane() { o.dane.Click(); }
  void klasy() {
    menuDane();
    o.daneklas.choose();
  }
  void nauczyciele() {
    menuDane();
    o.danenaucz.choose();
  }
  void lekcje() {
    menuDane();
    o.danelekcje.choose();
  }
  void ok() { o.wyborKlasy(2).press(); }
  void usun() { o.wyborKlasy(1).press(); }

  // A class typed into the name box and confirmed with Enter.
  void klasa(const char* nazwa, bool grupy = false) {
    o.Text1.raiseGotFocus();
    if ((o.Check3d1.value() == 1) != grupy) o.Check3d1.userClick();
    o.Text1.typeText(cp(nazwa));
    enter(o.Text1);
  }
  int wybierzKlase(const std::string& nazwa) {
    for (int i = 0; i < o.klasy.listCount(); ++i)
      if (o.klasy.list(i).compare(0, 2, nazwa) == 0) {
        o.klasy.setListIndex(i);
        return i;
      }
    return -1;
  }
  // A new teacher: surname, Enter; then his code (the code box selects the
  // first teacher without one).
  void nauczyciel(const char* nazwisko, const char* kodN) {
    pisz(o.Text2, nazwisko);
    enter(o.Text2);
    o.kod.typeText(kodN);
    enter(o.kod);
  }
  void sala(const char* numer) {
    pisz(o.Text4, numer);
    enterDown(o.Text4);
  }
  int wybierzNauczyciela(const std::string& kodN) {
    for (int i = 0; i < o.nau.listCount(); ++i)
      if (o.nau.list(i).compare(0, kodN.size(), kodN) == 0) {
        o.nau.setListIndex(i);
        return i;
      }
    return -1;
  }

  // A school of classes 1A (groups) and 2B, teachers AB and CD, room 10,
  // and the lesson-hours screen open.
  void szkola() {
    klasy();
    klasa("1A", true);
    klasa("2B");
    ok();
    nauczyciele();
    sala("10");
    nauczyciel("Nowak", "AB");
    nauczyciel("Kowalski", "CD");
    ok();
    lekcje();
  }
  // Types into the hours cell (r, c) and confirms with Enter.
  void godziny(int r, int c, const std::string& klawisze) {
    o.grid.selectCell(r, c);
    for (char k : klawisze) o.grid.raiseKeyDown(static_cast<unsigned char>(k));
    o.grid.raiseKeyDown(platform::vk::Return);
  }
  std::vector<std::string> komunikaty() const { return t.dialog.teksty(); }
};
