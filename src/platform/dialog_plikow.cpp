/*
 * Prepares the file dialog, sorts error codes into those passed over quietly on saving or loading,
 * and rewrites the extension of a chosen name. The functions keep no state between calls.
 */
#include "platform/dialog_plikow.h"

#include <initializer_list>

#include "platform/errors.h"

namespace platform {

namespace {

bool jedenZ(int kod, std::initializer_list<int> kody) {
  for (int k : kody)
    if (k == kod) return true;
  return false;
}

// A byte that continues a UTF-8 character.
bool dalszyBajt(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void ustawDialog(CommonDialog& d, const char* tytul, const char* filtr, const char* przyrostek) {
  d.dialogTitle = tytul;
  d.filter = filtr;
  // Assigned rather than combined, so flags left from an earlier opening are dropped.
  d.flags = kFlagiNadpisania;
  d.filterIndex = 1;
  d.defaultExt = przyrostek;
}

bool cichyZapis(int kod) {
  return jedenZ(kod, {err::DiskNotReady, err::Cancel, err::BadFileName, err::DeviceUnavailable,
                      err::PathNotFound, err::BadFileName2});
}

// The same codes as for saving, plus FileNotFound.
bool cichyOdczyt(int kod) {
  return jedenZ(kod, {err::Cancel, err::FileNotFound, err::BadFileName, err::DiskNotReady, err::DeviceUnavailable,
                      err::PathNotFound, err::BadFileName2});
}

std::string wymusRozszerzenie(std::string_view nazwa, std::string_view rozszerzenie) {
  const size_t ukosnik = nazwa.find_last_of("/\\");
  const size_t start = ukosnik == std::string_view::npos ? 0 : ukosnik + 1;
  std::string wynik(nazwa);
  const size_t kropka = wynik.rfind('.');
  // A dot before `start` belongs to a folder, so the extension is appended instead.
  if (kropka == std::string::npos || kropka < start) return wynik + std::string(rozszerzenie);
  // Overwrite as many whole characters after the dot as the extension has,
  // so that a multi-byte character is never cut in two.
  size_t koniec = kropka;
  size_t znaki = 0;
  // The dot counts as a character: in "a.żx" the loop covers three characters in four bytes, and
  // the result is "a.kl".
  while (koniec < wynik.size() && znaki < rozszerzenie.size()) {
    ++koniec;
    while (koniec < wynik.size() && dalszyBajt(wynik[koniec])) ++koniec;
    ++znaki;
  }
  wynik.replace(kropka, koniec - kropka, rozszerzenie.substr(0, znaki));
  return wynik;
}

}  // namespace platform
