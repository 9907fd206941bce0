// The whole road of a plan: a file is loaded as the load command loads it
// (a file the reader refuses leaves a fresh program), then the rest of the
// input is a script of user actions on the control models: menus, toolbar
// and panel buttons, keys and characters typed into boxes and grids, list
// choices, check boxes, day options, answers to the message dialog and to the
// file dialogs. After every action the forms of the lesson data hold; then
// the plan is saved, loaded into a fresh program and saved again, and the two
// files must be the same bytes.
//
// Input: 4 bytes, little-endian, the length n of the plan file; n bytes of the
// file; the script.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/aplikacja.h"
#include "app/zdarzenia_okna.h"
#include "files_output/komendy_plikow.h"
#include "files_output/plik_planu.h"
#include "files_output/sprawdzenie_planu.h"
#include "platform/errors.h"
#include "platform/grid.h"
#include "support/katalog_tymczasowy.h"
#include "shell/informa.h"
#include "support/fakes.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void blad(const char* co) {
  std::fprintf(stderr, "fuzz_droga: %s\n", co);
  std::abort();
}

// The script's bytes, read one at a time; 0 once they have run out.
struct Skrypt {
  std::string_view b;
  size_t i = 0;
  bool koniec() const { return i >= b.size(); }
  unsigned bajt() { return i < b.size() ? static_cast<unsigned char>(b[i++]) : 0u; }
};

// A folder of this process for the files it writes, removed at exit.
const std::string& folder() {
  static const KatalogTymczasowy k;
  static const std::string f = k.sciezka.string();
  return f;
}

// The message dialog: each showing takes its answer (a button, sometimes a
// few characters typed into its box first) from the script. Other windows
// (the overtime window) are shown and closed again.
class DialogZeSkryptu : public platform::ModalShow {
 public:
  explicit DialogZeSkryptu(Skrypt& s) : s_(s) {}
  void showModal(platform::Form& form, platform::Form*) override {
    const bool pierwsze = !form.loaded();
    form.show();
    auto* inf = dynamic_cast<shell::Informa*>(&form);
    if (!inf) {
      if (pierwsze) form.resized(form.scaleWidth(), form.scaleHeight());
      form.setVisible(false);
      return;
    }
    const unsigned b = s_.bajt();
    if (inf->Text1_tek.visible() && (b & 4)) {
      inf->Text1_tek.setText("");
      for (unsigned n = s_.bajt() % 4; n > 0; --n) inf->Text1_tek.type(static_cast<int>('0' + s_.bajt() % 10));
    }
    platform::Button* przyciski[] = {&inf->command_tek1, &inf->Command_tek2, &inf->Command_tek3};
    platform::Button* p = przyciski[b % 3];
    if (!p->visible()) p = &inf->command_tek1;
    p->press();
    form.setVisible(false);
  }

 private:
  Skrypt& s_;
};

// The file dialogs: cancel, or a name in the folder of this process; a load
// opens the last file saved there, or the input's own file.
class PlikiZeSkryptu : public platform::FileDialog {
 public:
  PlikiZeSkryptu(Skrypt& s, std::string wejscie) : s_(s), wejscie_(std::move(wejscie)) {}
  int showOpen(platform::CommonDialog& d) override {
    const unsigned b = s_.bajt();
    if (b % 4 == 0) return platform::err::Cancel;
    d.fileName = ostatni_.empty() || b % 4 == 1 ? wejscie_ : ostatni_;
    return 0;
  }
  int showSave(platform::CommonDialog& d) override {
    const unsigned b = s_.bajt();
    if (b % 4 == 0) return platform::err::Cancel;
    ostatni_ = folder() + "/zapis" + std::to_string(b % 3) + ".kln";
    d.fileName = ostatni_;
    return 0;
  }

 private:
  Skrypt& s_;
  std::string wejscie_, ostatni_;
};

// Characters a user types: digits, letters of both cases and Polish ones,
// blanks, the marks the boxes know, Enter and Backspace.
int znak(unsigned b) {
  static const std::string z = std::string("0123456789abcdefghABCDEFGH ._=*-?") + "\xb9\xea\xb3\xa5\xca\xa3" + "\r\b";
  const unsigned char c = static_cast<unsigned char>(z[b % z.size()]);
  return c == '\r' ? 13 : c;
}
// Keys: Enter, Delete, the arrows, Backspace, Tab, Escape, Home, End.
int klawisz(unsigned b) {
  static const int k[] = {13, 46, 37, 38, 39, 40, 8, 9, 27, 36, 35, 33, 34};
  return k[b % std::size(k)];
}

void zbierz(platform::Control& c, std::vector<platform::Control*>& wszystkie) {
  wszystkie.push_back(&c);
  if (auto* k = dynamic_cast<platform::Container*>(&c))
    for (platform::Control* d : k->children()) zbierz(*d, wszystkie);
}
void zbierz(platform::MenuItem& m, std::vector<platform::MenuItem*>& wszystkie) {
  wszystkie.push_back(&m);
  for (platform::MenuItem* d : m.items()) zbierz(*d, wszystkie);
}

// The forms the screens rely on at every moment: the hours matrix whole,
// both pools made of whole records, the lesson rows and days in their range.
void sprawdzFormy(const app::Aplikacja& a) {
  const auto& s = a.szk;
  const size_t R = s.wierszeGodzin.size() / 3, T = s.kodyNauczycieli.size() / 4;
  if (!s.macierzGodzin.empty() && s.macierzGodzin.size() != (R + 1) * (T + 1)) blad("hours matrix");
  if (!files_output::pulaWFormie(a.plan.pulaKlas)) blad("class pool");
  if (!files_output::pulaWFormie(a.plan.pulaNauczycieli)) blad("teacher pool");
  if (s.liczbaLekcji != 0 && s.liczbaLekcji != 11 && s.liczbaLekcji != 12) blad("lesson rows");
  if (s.liczbaDni < 1 || s.liczbaDni > 6) blad("school days");
}

// One program with the services of the script.
struct Program {
  platform::FakeServices fs;
  DialogZeSkryptu dialog;
  PlikiZeSkryptu pliki;
  app::Aplikacja a;
  std::vector<platform::Control*> kontrolki;
  std::vector<platform::MenuItem*> menu;

  Program(Skrypt& s, const std::string& wejscie) : dialog(s), pliki(s, wejscie), a(uslugi()) {
    a.widok.folderProgramu = folder();
    wykonaj([&] { app::Main(a); });
    wykonaj([&] { a.okno.resized(14580, 7710); });
    zbierz(a.okno, kontrolki);
    for (platform::MenuItem* m : a.okno.menuBar()) zbierz(*m, menu);
  }
  platform::Services uslugi() {
    platform::Services s = fs.services();
    s.modal = &dialog;
    s.fileDialog = &pliki;
    return s;
  }
  bool zakonczony = false;
  // One event, as the front-end runs it: the program's end stops
  // everything, a failure that leaves a handler ends only that event.
  template <class F>
  void wykonaj(F&& f) {
    if (zakonczony) return;
    try {
      f();
    } catch (const platform::ProgramEnded&) {
      zakonczony = true;
    } catch (const std::exception&) {
    }
  }

  // The user's action that the next script bytes name.
  void akcja(Skrypt& s) {
    const unsigned co = s.bajt();
    if (co % 8 == 0) {
      platform::MenuItem* m = menu[s.bajt() % menu.size()];
      // An item of a menu of the bar: the menu opens first.
      for (platform::MenuItem* g : a.okno.menuBar())
        for (platform::MenuItem* i : g->items())
          if (i == m && g->enabled() && g->visible() && g->Click) wykonaj([&] { g->Click(); });
      wykonaj([&] { m->choose(); });
      return;
    }
    std::vector<platform::Control*> czynne;
    for (platform::Control* c : kontrolki)
      if (c->canTakeFocus()) czynne.push_back(c);
    if (czynne.empty()) return;
    platform::Control& c = *czynne[s.bajt() % czynne.size()];
    const unsigned b = s.bajt();
    wykonaj([&] {
      if (auto* p = dynamic_cast<platform::Button*>(&c)) {
        p->press();
      } else if (auto* t = dynamic_cast<platform::TextBox*>(&c)) {
        t->userFocus();
        if (co % 8 == 1) {
          t->userKeyDown(klawisz(b), 0);
          t->userKeyUp(klawisz(b), 0);
        } else if (co % 8 == 2) {
          fs.clipboard.content = std::string(1, static_cast<char>(znak(b))) + static_cast<char>(znak(b >> 3));
          t->userPaste(fs.clipboard);
        } else {
          for (unsigned n = 1 + b % 3; n > 0; --n) t->userKeyPress(znak(s.bajt()));
        }
      } else if (auto* g = dynamic_cast<platform::Grid*>(&c)) {
        g->userFocus();
        const int r = static_cast<int>(b % static_cast<unsigned>(std::max(1, g->rows())));
        const int k = static_cast<int>(s.bajt() % static_cast<unsigned>(std::max(1, g->cols())));
        switch (co % 8) {
          case 1: g->userMouseDown(2, 0, 10, 10, r, k); g->userMouseUp(2, 0, 10, 10, r, k); break;
          case 2: g->userDblClick(1, 0, 10, 10, r, k); g->userMouseUp(1, 0, 10, 10, r, k); break;
          case 3: g->userKeyDown(klawisz(b), 0); g->userKeyUp(klawisz(b), 0); break;
          default:
            g->selectCell(r, k);
            for (unsigned n = s.bajt() % 3; n > 0; --n) g->userKeyPress(znak(s.bajt()));
        }
      } else if (auto* l = dynamic_cast<platform::ListBox*>(&c)) {
        l->userFocus();
        if (co % 8 == 1) l->userKeyDown(46, 0);
        else if (l->listCount() > 0) l->userSelect(static_cast<int>(b % static_cast<unsigned>(l->listCount())));
      } else if (auto* x = dynamic_cast<platform::CheckBox*>(&c)) {
        x->userClick();
      } else if (auto* o = dynamic_cast<platform::OptionButton*>(&c)) {
        o->userClick();
      } else {
        c.userMouseDown(1, 0, 10, 10);
        c.userMouseUp(1, 0, 10, 10);
      }
    });
  }

  // Saves through the save command under `nazwa`; the bytes written, empty
  // when nothing was.
  std::string zapisz(const std::string& nazwa) {
    fs::remove(nazwa);
    a.okno.CMDialog1.fileName = nazwa;
    a.widok.wyjsciePoZapisie = 0;
    bool koniec = false;
    try {
      files_output::operacjaPliku(a, files_output::kZapisPlanu);
    } catch (const platform::ProgramEnded&) {
      koniec = true;
    }
    (void)koniec;
    return fs::exists(nazwa) ? KatalogTymczasowy::czytaj(nazwa) : std::string();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t n = std::min<size_t>(size - 4, data[0] | data[1] << 8 | data[2] << 16 | static_cast<size_t>(data[3]) << 24);
  const std::string_view plik(reinterpret_cast<const char*>(data) + 4, n);
  Skrypt s{std::string_view(reinterpret_cast<const char*>(data) + 4 + n, size - 4 - n)};
  const std::string wejscie = folder() + "/wejscie.kln";
  {
    std::ofstream f(wejscie, std::ios::binary | std::ios::trunc);
    f.write(plik.data(), static_cast<std::streamsize>(plik.size()));
  }

  Program p(s, wejscie);
  // The file as the load command loads it; one it refuses leaves the program
  // fresh.
  p.wykonaj([&] { files_output::odczytajPlan(p.a, wejscie); });
  sprawdzFormy(p.a);
  for (int krok = 0; !s.koniec() && !p.zakonczony && krok < 400; ++krok) {
    p.akcja(s);
    sprawdzFormy(p.a);
  }

  // What the user could save (the exit offers it on every screen once a
  // class exists) saves, loads and saves back the same.
  if (p.a.okno.klasy.listCount() == 0) return 0;
  const std::string raz = p.zapisz(folder() + "/raz.kln");
  if (raz.empty()) blad("a plan that could be saved was not written");
  Skrypt pusty{};
  Program q(pusty, wejscie);
  try {
    files_output::odczytajPlan(q.a, folder() + "/raz.kln");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_droga: %s\n", e.what());
    blad("the saved plan does not load");
  }
  const std::string dwa = q.zapisz(folder() + "/dwa.kln");
  if (dwa != raz) blad("the plan saved again differs");
  return 0;
}
