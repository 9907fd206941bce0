// The main window PLANY: its controls under the names the program gives
// them. The constructor sets the design values; the handlers live in the
// subsystems' files and are wired by the application object.
#pragma once
#include "platform/controls.h"
#include "platform/grid.h"
#include "school_data/panel_danych.h"
#include "school_data/siatka_godzin.h"
#include "shell/menu.h"

namespace shell {

using platform::Button;
using platform::CheckBox;
using platform::ControlArray;
using platform::Frame;
using platform::Grid;
using platform::Label;
using platform::ListBox;
using platform::MenuItem;
using platform::OptionButton;
using platform::Picture;
using platform::TextBox;

class PLANY : public platform::Form,
              public MenuGlowne,
              public school_data::PanelDanych,
              public school_data::SiatkaGodzin {
 public:
  PLANY();

  // Title picture.
  Picture Image1{"Image1"};

  // Toolbar.
  Frame Panel3D6{"Panel3D6"};
  ControlArray<Button> pic{"pic", 2, 8};
  Frame frame3d1{"frame3d1"};
  ControlArray<OptionButton> Option3d{"Option3d", 1, 6};
  std::vector<OptionButton*> grupaDni;  // the day options exclude one another
  Label text_sale{"text_sale"};
  CheckBox wydruk_plik{"wydruk_plik"};
  CheckBox export_exel{"export_exel"};

  // Information boxes and day grids.
  TextBox Text3{"Text3"};
  TextBox text3_bis{"text3_bis"};
  ControlArray<Grid> klasa{"klasa", 1, 6};
  ControlArray<Grid> naucz{"naucz", 1, 6};

  // Status panel with the progress bar.
  Frame Panel3d5{"Panel3d5"};

  // Bottom button row.
  Button Command1{"Command1"};
  Button klawisz_druk{"klawisz_druk"};
  Button Command2{"Command2"};
  Button Command3{"Command3"};
  Button Command6{"Command6"};
  Button klasy_przed{"klasy_przed"};
  Button naucz_przed{"naucz_przed"};
  Button usunac{"usunac"};
  Button Command11{"Command11"};
  Button Command9{"Command9"};
  Button Command10{"Command10"};
  CheckBox blok{"blok"};
  Button uwaga{"uwaga"};
  Button uwaga2{"uwaga2"};
  TextBox UwagaText{"UwagaText"};

  // Workbook panel.
  Frame exel{"exel"};

  // Subject-name panel and its table.
  Frame PanelPrzed{"PanelPrzed"};
  Grid tabelaprzed{"tabelaprzed"};

  // Common dialog control.
  platform::CommonDialog CMDialog1;
};

}  // namespace shell
