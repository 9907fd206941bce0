// The overtime window godziny ("rozliczenie nadgodzin"): one teacher's
// monthly statement at a time, a header of boxes, the statement grid grid1
// of six weeks, the month totals and its own menu bar. It opens modally over
// the main window and is hidden, never closed, so the statement lives for the
// whole run. Its controls keep their design names; the handlers live in
// okno_nadgodzin.cpp (window, menus, legend, hint, dragging),
// nawigacja_nadgodzin.cpp (teachers, header boxes, clearing),
// wpisy_nadgodzin.cpp (the grid's entry rules) and plik_nadgodzin.cpp (the
// statement file and the clipboard text).
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid.h"

namespace overtime {

using platform::Button;
using platform::ControlArray;
using platform::Frame;
using platform::Label;
using platform::MenuItem;
using platform::Picture;
using platform::TextBox;

// Grid columns: 0 the week's dates; for day d = 1..6, 4d-3 zw, 4d-2 pl, 4d-1 k,
// 4d z; then the week totals.
namespace kolumna {
constexpr int Daty = 0;
constexpr int SumaPlk = 25, SumaK = 26, SumaZ = 27, NadgodzinyPlk = 28, NadgodzinyZ = 29, NadgodzinyRazem = 30;
inline int zw(int d) { return 4 * d - 3; }
inline int pl(int d) { return 4 * d - 2; }
inline int k(int d) { return 4 * d - 1; }
inline int z(int d) { return 4 * d; }
}  // namespace kolumna

class Godziny : public platform::Form {
 public:
  Godziny();

  // Window variables.
  double myszXNadgodzin = 0, myszYNadgodzin = 0;  // mouse point of the last press
  bool podpowiedzPokazana = false;                // the date hint was shown in this run

  // Automatic mode: the caption of menu item automat reads "&Automatyka".
  bool automatyka() const;

  Frame Panel3D1{"Panel3D1"};
  Label Label1{"Label1"};
  ControlArray<Label> Label2{"Label2", 0, 6};
  TextBox label{"label"};                  // the teacher's name
  ControlArray<TextBox> Text1{"Text1", 1, 6};  // code, month, wymiar, etat, dni pracy, date
  ControlArray<Label> dni{"dni", 0, 8};    // column group headers above the grid
  platform::Grid grid1{"grid1"};
  ControlArray<Label> razem{"razem", 0, 3};
  ControlArray<Picture> Picture1{"Picture1", 0, 9};  // vertical ruling lines
  Picture Picture2{"Picture2"}, Picture3{"Picture3"}, Picture4{"Picture4"}, Picture5{"Picture5"};
  ControlArray<Button> strzalka{"strzalka", 0, 1};  // previous, next teacher
  Button Command3D1{"Command3D1"};  // "Zamknij"
  Button Command3D2{"Command3D2"};  // hidden: "Nowe zestawienie"

  // Legend panel.
  Frame Panel3d4{"Panel3d4"};
  Label Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"}, Label6{"Label6"};
  // The hint under the date column.
  Label Panel3D2{"Panel3D2"};
  // The teacher range of the clipboard text (more than 70 teachers).
  Frame Panel3D3{"Panel3D3"};
  platform::OptionButton Option3d1{"Option3d1"}, Option3d2{"Option3d2"};
  Label Label7{"Label7"};

  platform::OleObject OLE1{"OLE1"};
  Label infoOle{"infoOle"};
  platform::CommonDialog CMDialog;
  // Read and save buttons, each with its pressed face at the same place.
  ControlArray<Picture> pic{"pic", 0, 1};
  ControlArray<Picture> pik2{"pik2", 0, 1};

  // Menu bar.
  MenuItem od_zap[2] = {MenuItem{"od_zap", "&Odczyt danych"}, MenuItem{"od_zap", "&Zapis danych"}};
  MenuItem legenda{"legenda", "&Legenda"};
  MenuItem automat{"automat", "&Automatyka"};
  MenuItem info{"info", "&Info"};

 private:
  std::vector<platform::OptionButton*> zakres_;
};

}  // namespace overtime
