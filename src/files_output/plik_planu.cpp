#include "files_output/plik_planu.h"
#include "files_output/nazwa_pliku.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "school_data/klasy.h"
#include "school_data/nauczyciele.h"
#include "shell/aplikacja.h"
#include "shell/sloty.h"
#include "timetable/model.h"

namespace files_output {

namespace fs = std::filesystem;
namespace err = platform::err;
using platform::RuntimeError;

namespace {

fs::path sciezka(const std::string& nazwa) {
  const std::string u = platform::utf8(nazwa);
  return fs::path(std::u8string(u.begin(), u.end()));
}

int bladPliku(int e, bool tworzenie) {
  if (tworzenie && e == ENOENT) return err::PathNotFound;
  return platform::fileErrorFromErrno(e);
}

// The whole file, or a RuntimeError with its file error number.
std::string wczytajPlik(const std::string& nazwa) {
  const fs::path p = sciezka(nazwa);
  if (nazwa.empty()) throw PlikNieOtwarty(err::BadFileName, "no file name");
  std::error_code ec;
  if (fs::is_directory(p, ec)) throw PlikNieOtwarty(err::PathFileAccess, "a folder");
  errno = 0;
  std::ifstream f(p, std::ios::binary);
  if (!f) throw PlikNieOtwarty(bladPliku(errno ? errno : ENOENT, false), "cannot open");
  std::string bajty((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) throw RuntimeError(err::DeviceIo, "cannot read");
  return bajty;
}

// A file written under a temporary name next to its target and put in the
// target's place only when every byte is written.
class PlikTymczasowy {
 public:
  explicit PlikTymczasowy(const std::string& nazwa) : cel_(sciezka(nazwa)) {
    if (nazwa.empty()) throw RuntimeError(err::BadFileName, "no file name");
    std::error_code ec;
    // A link is written through: the new file takes the place of the file
    // it points to.
    if (fs::is_symlink(cel_, ec)) {
      const fs::path c = fs::weakly_canonical(cel_, ec);
      if (!ec) cel_ = c;
    }
    if (fs::is_directory(cel_, ec)) throw RuntimeError(err::PathFileAccess, "a folder");
    if (fs::exists(cel_, ec)) {
      prawa_ = fs::status(cel_, ec).permissions();
      // The old file must be writable, as it would be for overwriting it.
      errno = 0;
      std::ofstream proba(cel_, std::ios::binary | std::ios::app);
      if (!proba) throw RuntimeError(bladPliku(errno ? errno : EACCES, true), "cannot write");
    }
    for (int i = 1;; ++i) {
      tymczasowy_ = cel_;
      tymczasowy_ += ".~" + std::to_string(i);
      if (!fs::exists(tymczasowy_, ec)) break;
      if (i == 999) throw RuntimeError(err::PathFileAccess, "no temporary name");
    }
    errno = 0;
    plik_.open(tymczasowy_, std::ios::binary | std::ios::trunc);
    if (!plik_) throw RuntimeError(bladPliku(errno ? errno : ENOENT, true), "cannot create");
  }
  PlikTymczasowy(const PlikTymczasowy&) = delete;
  PlikTymczasowy& operator=(const PlikTymczasowy&) = delete;
  ~PlikTymczasowy() { porzuc(); }

  // Writes everything and puts the file in place; throws on failure, and
  // the old file stays.
  void zapiszIZamien(const std::string& bajty) {
    plik_.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    plik_.flush();
    const bool zapisano = static_cast<bool>(plik_);
    plik_.close();
    if (!zapisano || plik_.fail()) throw RuntimeError(err::DeviceIo, "write failed");
    std::error_code ec;
    if (prawa_) fs::permissions(tymczasowy_, *prawa_, ec);
    fs::rename(tymczasowy_, cel_, ec);
    if (ec) throw RuntimeError(bladPliku(ec.value(), true), "cannot replace");
    gotowy_ = true;
  }

  void porzuc() {
    if (gotowy_) return;
    if (plik_.is_open()) plik_.close();
    std::error_code ec;
    fs::remove(tymczasowy_, ec);
    gotowy_ = true;
  }

 private:
  fs::path cel_;
  fs::path tymczasowy_;
  std::optional<fs::perms> prawa_;  // of the file replaced
  std::ofstream plik_;
  bool gotowy_ = false;
};

// Runs one step of the writer; a failure is kept (the first one) and the
// writer goes on.
template <class F>
void krok(std::optional<RuntimeError>& blad, F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    if (!blad) blad = e;
  } catch (const std::out_of_range& e) {
    if (!blad) blad = RuntimeError(err::SubscriptRange, e.what());
  } catch (const std::length_error& e) {
    if (!blad) blad = RuntimeError(err::InvalidCall, e.what());
  } catch (const std::invalid_argument& e) {
    if (!blad) blad = RuntimeError(err::InvalidCall, e.what());
  }
}

// The caption of school day d: the d-th entry of dniNauki without its
// leading day number.
std::string nazwaDnia(const std::string& dniNauki, int d) {
  size_t poczatek = 0;
  for (int i = 1; i < d; ++i) {
    const size_t g = dniNauki.find('*', poczatek);
    if (g == std::string::npos) return {};
    poczatek = g + 1;
  }
  size_t koniec = dniNauki.find('*', poczatek);
  if (koniec == std::string::npos) koniec = dniNauki.size();
  std::string wpis = dniNauki.substr(poczatek, koniec - poczatek);
  size_t i = 0;
  while (i < wpis.size() && wpis[i] >= '0' && wpis[i] <= '9') ++i;
  return wpis.substr(i);
}

}  // namespace

void bladZapisu(shell::Aplikacja& a) {
  a.zapytaj(platform::cp1250("Pliku nie można zapisać.\r\nBłędna nazwa pliku lub\r\n"
                             "brak takiego katalogu.Popraw"),
            0);
}

void zapiszPlan(shell::Aplikacja& a) {
  auto& okno = a.okno;
  auto& s = a.szk;
  auto& p = a.plan;

  okno.CMDialog1.fileName = wymusRozszerzenie(okno.CMDialog1.fileName, ".kln");

  std::optional<PlikTymczasowy> plik;
  try {
    plik.emplace(okno.CMDialog1.fileName);
  } catch (const RuntimeError&) {
    bladZapisu(a);
    throw;
  }

  // The flags as they were, to be put back if the save fails.
  const bool klasyPrzed = s.klasyZmienione, nauczycielePrzed = s.nauczycieleZmienieni,
             lekcjePrzed = s.lekcjeZmienione;
  bool planKlasPrzebudowany = s.planKlasPrzebudowany;
  bool nauczycielePrzebudowani = s.nauczycielePrzebudowani;

  std::optional<RuntimeError> blad;
  ZawartoscPlanu z;

  // The empty class plans follow edited class data, but only while no
  // lesson is placed: a rebuild would wipe the placed lessons.
  if (s.klasyZmienione && timetable::planPusty(s, p))
    krok(blad, [&] { school_data::budujPlanKlas(a); });
  planKlasPrzebudowany = planKlasPrzebudowany || s.planKlasPrzebudowany;

  const int D = s.liczbaDni;
  krok(blad, [&] {
    if (D < 0 || D > kMaksDni) throw RuntimeError(err::SubscriptRange, "liczbaDni");
    z.rekordyKlas = s.rekordyKlas;
    z.liczbaLekcji = s.liczbaLekcji;
    z.liczbaDni = s.liczbaDni;
    z.zmiana2Od = s.zmiana2Od;
    z.zajeteSale = p.zajeteSale;
    z.kodyKlas = s.kodyKlas;
    z.saleKlas = s.saleKlas;
    z.wierszeGodzin = s.wierszeGodzin;
    z.dniNauki = s.dniNauki;
    z.dniNaukiAscii = s.dniNaukiAscii;
    for (int d = 1; d <= D; ++d) {
      z.planKlas[static_cast<size_t>(d)] = p.planKlas[static_cast<size_t>(d)];
      z.planKlasPrzedmiotow[static_cast<size_t>(d)] = p.planKlasPrzedmiotow[static_cast<size_t>(d)];
    }
  });

  s.planKlasPrzebudowany = false;
  krok(blad, [&] { school_data::zmienLiczbeLekcji(a); });
  if (s.nauczycieleZmienieni) krok(blad, [&] { school_data::przeliczNauczycieli(a); });
  nauczycielePrzebudowani = nauczycielePrzebudowani || s.nauczycielePrzebudowani;

  krok(blad, [&] {
    z.liczbaSal = s.liczbaSal;
    z.limitBezSali = s.limitBezSali;
    for (int d = 1; d <= D && d <= kMaksDni; ++d)
      z.planNauczycieli[static_cast<size_t>(d)] = p.planNauczycieli[static_cast<size_t>(d)];
    z.rekordyNauczycieli = s.rekordyNauczycieli;
    z.nazwiskaNauczycieli = s.nazwiskaNauczycieli;
    z.kodyNauczycieli = s.kodyNauczycieli;
    z.wolneSale = p.wolneSale;
    z.saleOgolne = s.saleOgolne;
  });

  okno.danelekcje.setEnabled(true);
  s.nauczycielePrzebudowani = false;
  const bool saNauczyciele = !s.kodyNauczycieli.empty();
  okno.danelekcje.setEnabled(saNauczyciele);
  okno.pic(6).setEnabled(saNauczyciele);

  z.pulaKlas = p.pulaKlas;
  z.macierzGodzin = s.macierzGodzin;
  z.godzinyNauczycieli = s.godzinyNauczycieli;
  z.pulaNauczycieli = p.pulaNauczycieli;
  s.lekcjeZmienione = false;

  if (p.lekcjeBezSali.empty())
    p.lekcjeBezSali.assign(static_cast<size_t>(std::max(0, s.liczbaLekcji)) * static_cast<size_t>(std::max(0, D)), '0');
  z.lekcjeBezSali = p.lekcjeBezSali;

  // Every week of a plan day takes the timetable's count of week 1.
  krok(blad, [&] {
    const int T = z.nauczyciele();
    z.lekcjeZPlanu.assign(static_cast<size_t>(T), std::array<float, 36>{});
    for (int t = 1; t <= T; ++t) {
      auto& r = a.ndg.rekord(t);
      for (int d = 1; d <= D && d <= kMaksDni; ++d)
        for (int w = 1; w <= 6; ++w) {
          const auto i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d));
          const float v = r.lekcjeZPlanu[static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(1, d))];
          r.lekcjeZPlanu[i] = v;
          r.lekcjePlanowane[i] = v;
        }
      z.lekcjeZPlanu[static_cast<size_t>(t - 1)] = r.lekcjeZPlanu;
    }
  });

  krok(blad, [&] {
    const int L = z.liczbaLekcji, C = z.kolumny();
    for (int d = 1; d <= 6; ++d) {
      z.blokadaDnia[static_cast<size_t>(d)] = p.blokadaDnia[static_cast<size_t>(d)];
      if (L < 0 || L > kMaksLekcji || C > kMaksKolumn) continue;
      for (int r = 1; r <= L; ++r)
        for (int c = 1; c <= C; ++c) z.ustawBlokade(c, r, d, p.blokadyLekcji.get(c, r, d));
    }
  });

  if (!blad) krok(blad, [&] { plik->zapiszIZamien(zakodujPlan(z)); });

  if (blad) {
    plik->porzuc();
    s.klasyZmienione = s.klasyZmienione || klasyPrzed;
    s.nauczycieleZmienieni = s.nauczycieleZmienieni || nauczycielePrzed;
    s.lekcjeZmienione = lekcjePrzed;
    s.planKlasPrzebudowany = planKlasPrzebudowany;
    s.nauczycielePrzebudowani = nauczycielePrzebudowani;
    throw *blad;
  }

  s.poprzedniaLiczbaLekcji = 0;
  s.klasyZmienione = false;
  s.nauczycieleZmienieni = false;
  s.lekcjeZmienione = false;
  s.nauczycielePrzebudowani = false;
  s.planKlasPrzebudowany = false;
  okno.dane.setEnabled(true);
  okno.danenaucz.setEnabled(true);
  okno.pic(5).setEnabled(true);

  if (a.widok.wyjsciePoZapisie == -1) a.koniec();
}

void przejmijPlan(shell::Aplikacja& a, ZawartoscPlanu&& z) {
  auto& okno = a.okno;
  auto& s = a.szk;
  auto& p = a.plan;
  const bool byliNauczyciele = !p.planNauczycieli[1].empty();
  const int D = z.liczbaDni;
  const auto dzien = [](int d) { return static_cast<size_t>(d); };

  s.rekordyKlas = std::move(z.rekordyKlas);
  s.liczbaLekcji = z.liczbaLekcji;
  s.liczbaDni = D;
  s.zmiana2Od = z.zmiana2Od;
  p.zajeteSale = std::move(z.zajeteSale);
  s.kodyKlas = std::move(z.kodyKlas);
  s.saleKlas = std::move(z.saleKlas);
  s.wierszeGodzin = std::move(z.wierszeGodzin);
  s.dniNauki = std::move(z.dniNauki);
  s.dniNaukiAscii = std::move(z.dniNaukiAscii);
  for (int d = 1; d <= D; ++d) {
    p.planKlas[dzien(d)] = std::move(z.planKlas[dzien(d)]);
    p.planKlasPrzedmiotow[dzien(d)] = std::move(z.planKlasPrzedmiotow[dzien(d)]);
  }
  for (int d = 1; d <= 6; ++d) okno.Option3d(d).setVisible(d <= D);

  s.klasyZmienione = false;
  okno.pic(3).setEnabled(true);
  okno.zapklas.setEnabled(true);
  okno.klasy.clear();
  const size_t dlugosc = static_cast<size_t>(20 + 2 * D);
  for (size_t i = 0; i + dlugosc <= s.rekordyKlas.size(); i += dlugosc)
    okno.klasy.addItem(s.rekordyKlas.substr(i, dlugosc));

  if (byliNauczyciele) {
    okno.danelekcje.setEnabled(true);
    okno.pic(6).setEnabled(true);
  }
  okno.danenaucz.setEnabled(true);
  okno.pic(5).setEnabled(true);
  s.siatkaGodzinGotowa = 0;

  s.liczbaSal = z.liczbaSal;
  s.limitBezSali = z.limitBezSali;
  for (int d = 1; d <= D; ++d) p.planNauczycieli[dzien(d)] = std::move(z.planNauczycieli[dzien(d)]);
  s.rekordyNauczycieli = std::move(z.rekordyNauczycieli);
  s.nazwiskaNauczycieli = std::move(z.nazwiskaNauczycieli);
  s.kodyNauczycieli = std::move(z.kodyNauczycieli);
  p.wolneSale = std::move(z.wolneSale);
  s.saleOgolne = std::move(z.saleOgolne);
  okno.nau.clear();
  okno.List1.clear();
  okno.wydruklisty.setEnabled(true);
  for (size_t i = 0; i < s.nazwiskaNauczycieli.size() / 23; ++i)
    okno.nau.addItem(shell::srodek(s.rekordyNauczycieli, static_cast<long>(80 * i + 1), 80));
  for (size_t i = 0; i < s.saleOgolne.size(); i += 4) okno.List1.addItem(s.saleOgolne.substr(i, 3));
  okno.danelekcje.setEnabled(true);
  okno.pic(6).setEnabled(true);
  s.nauczycieleZmienieni = false;

  p.pulaKlas = std::move(z.pulaKlas);
  s.macierzGodzin = std::move(z.macierzGodzin);
  s.godzinyNauczycieli = std::move(z.godzinyNauczycieli);
  p.pulaNauczycieli = std::move(z.pulaNauczycieli);
  okno.ukladplan.setEnabled(true);
  okno.pic(7).setEnabled(true);
  okno.pic(8).setEnabled(true);
  p.lekcjeBezSali = std::move(z.lekcjeBezSali);

  for (size_t t = 1; t <= z.lekcjeZPlanu.size(); ++t) {
    auto& r = a.ndg.rekord(static_cast<int>(t));
    for (int d = 1; d <= D; ++d)
      for (int w = 1; w <= 6; ++w) {
        const auto i = static_cast<size_t>(overtime::RozliczenieNauczyciela::indeks(w, d));
        r.lekcjeZPlanu[i] = z.lekcjeZPlanu[t - 1][i];
      }
  }

  const int L = s.liczbaLekcji, C = static_cast<int>(s.kodyKlas.size() / 2);
  for (int d = 1; d <= 6; ++d) {
    if (z.blokadaDnia[dzien(d)]) p.blokadaDnia[dzien(d)] = *z.blokadaDnia[dzien(d)];
    for (int r = 1; r <= L; ++r)
      for (int c = 1; c <= C; ++c) {
        const size_t i = static_cast<size_t>(r - 1) * static_cast<size_t>(C) + static_cast<size_t>(c - 1);
        const auto& b = z.blokady[dzien(d)];
        p.blokadyLekcji.set(c, r, d, i < b.size() && b[i]);
      }
  }

  okno.dane.setEnabled(true);

  for (int d = 1; d <= D; ++d) {
    const std::string nazwa = nazwaDnia(s.dniNauki, d);
    okno.dni(d).setCaption(nazwa);
    okno.Option3d(d).setCaption(nazwa.substr(0, 2));
  }
  okno.Panel3D3.setHeight(550 + 300 * D);
  okno.Text7.setEnabled(false);

  for (int d = 1; d <= D; ++d) {
    p.siatkaKlasGotowa[dzien(d)] = 0;
    p.siatkaKlasPrzedmiotowGotowa[dzien(d)] = 0;
    p.siatkaNauczycieliGotowa[dzien(d)] = 0;
    p.siatkaNauczycieliPrzedmiotowGotowa[dzien(d)] = 0;
  }

  if (s.kodyNauczycieli.empty()) {
    okno.ukladplan.setEnabled(false);
    okno.danelekcje.setEnabled(false);
    for (int i : {6, 7, 8}) okno.pic(i).setEnabled(false);
  }

  s.siatkaGodzinGotowa = 0;
  s.pelnaDlugoscPuli = school_data::pelnaDlugoscPuli(a);

  if (timetable::planPusty(s, p)) {
    s.klasyZmienione = false;
    s.nauczycieleZmienieni = false;
    okno.zapklas.setEnabled(true);
    okno.daneklas.setEnabled(true);
    okno.pic(4).setEnabled(true);
  } else {
    okno.daneklas.setEnabled(false);
    okno.pic(4).setEnabled(false);
    okno.List1.setEnabled(false);
  }
}

void odczytajPlan(shell::Aplikacja& a) {
  a.szk.siatkaGodzinGotowa = 0;
  a.okno.text_sale.setVisible(false);
  a.plan.siatkaKlasGotowa[1] = 0;
  ZawartoscPlanu z = zdekodujPlan(wczytajPlik(a.okno.CMDialog1.fileName));
  przejmijPlan(a, std::move(z));
}

}  // namespace files_output
