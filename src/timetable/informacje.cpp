#include "timetable/informacje.h"

#include "timetable/kolory.h"

namespace timetable {

Informacje::Informacje() {
  for (platform::TextBox* t : {&Text3, &text3_bis}) {
    t->move(100, 3500, 9440, 400);
    t->setBackColor(kolor::Informacje);
    t->setForeColor(kolor::Napisy);
    t->setVisible(false);
  }
  Panel3D5text.move(60, 45, 3360, 255);
  Panel3D5text.setBackColor(kolor::Informacje);
  Panel3D5text.setForeColor(kolor::Napisy);
}

}  // namespace timetable
