/*
 * Gives the information boxes their start values; both text boxes get the same place and start
 * hidden, so showing one means hiding the other.
 */
#include "timetable/informacje.h"

#include "shell/kolory.h"

namespace timetable {

Informacje::Informacje() {
  for (platform::TextBox* t : {&Text3, &text3_bis}) {
    t->move(100, 3500, 9440, 400);
    t->setBackColor(shell::kolor::Jasny);
    t->setForeColor(shell::kolor::Granat);
    t->setVisible(false);
  }
  Panel3D5text.move(60, 45, 3360, 255);
  Panel3D5text.setBackColor(shell::kolor::Jasny);
  Panel3D5text.setForeColor(shell::kolor::Granat);
}

}  // namespace timetable
