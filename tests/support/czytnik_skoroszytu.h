// Reads a written .xlsx back for the tests: the sheets in order, each as its
// cells by address ("D5") with the text they show (shared strings resolved,
// numbers as written in the sheet's XML). Code page 1250 texts, like the
// program's own.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ArkuszOdczytany {
  std::string nazwa;
  std::map<std::string, std::string> komorki;  // "D5" -> shown text
  std::string operator[](const std::string& adres) const {
    auto it = komorki.find(adres);
    return it == komorki.end() ? std::string() : it->second;
  }
};

struct SkoroszytOdczytany {
  bool otwarty = false;
  std::vector<ArkuszOdczytany> arkusze;
  std::vector<std::string> nazwy() const {
    std::vector<std::string> n;
    for (const auto& a : arkusze) n.push_back(a.nazwa);
    return n;
  }
  const ArkuszOdczytany* arkusz(const std::string& nazwa) const {
    for (const auto& a : arkusze)
      if (a.nazwa == nazwa) return &a;
    return nullptr;
  }
  std::string czesc(const std::string& plikWPaczce) const;  // raw part, "" when missing
  std::map<std::string, std::string> czesci;
};

SkoroszytOdczytany odczytajSkoroszyt(const std::string& sciezka);

// "D5" from a row and a column counted from 1.
std::string adres(int wiersz, int kolumna);
