/*
 * Unpacks a zip package into a map of parts, then picks sheets and cells out of the XML by plain
 * text search, without a parser. Shared strings and relation targets are gathered first, because
 * the sheet loop looks both up. wnetrze drives these loops: it moves the offset past the element
 * it found, so repeated calls walk from one to the next. Sheet names and cell texts turn into code
 * page 1250 only when they are stored.
 */
#include "support/czytnik_skoroszytu.h"

#include <minizip/unzip.h>

#include <cstdlib>

#include "platform/cp1250.h"

namespace {

// A single pass, so a replaced entity is not read again: "&amp;lt;" gives "&lt;", not "<". Unknown
// entities stay as written.
std::string odEscapuj(const std::string& s) {
  std::string w;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      w += s[i];
      continue;
    }
    const size_t k = s.find(';', i);
    if (k == std::string::npos) {
      w += s[i];
      continue;
    }
    const std::string e = s.substr(i + 1, k - i - 1);
    if (e == "amp") w += '&';
    else if (e == "lt") w += '<';
    else if (e == "gt") w += '>';
    else if (e == "quot") w += '"';
    else if (e == "apos") w += '\'';
    else w += s.substr(i, k - i + 1);
    i = k;
  }
  return w;
}

// The text inside the first <tag ...>...</tag> from `od`, and where it ends.
bool wnetrze(const std::string& xml, const std::string& tag, size_t& od, std::string& tresc, std::string& atrybuty) {
  size_t a = od;
  for (;;) {
    a = xml.find("<" + tag, a);
    if (a == std::string::npos) return false;
    // The tag name must end here, or a search for "c" would stop at "cols" and one for "sheet" at
    // "sheets".
    const char z = xml[a + tag.size() + 1];
    if (z == ' ' || z == '>' || z == '/') break;
    ++a;
  }
  const size_t k = xml.find('>', a);
  if (k == std::string::npos) return false;
  atrybuty = xml.substr(a + tag.size() + 1, k - a - tag.size() - 1);
  // An element closed in its own tag, such as an empty cell, counts as found with empty content.
  if (xml[k - 1] == '/') {
    tresc.clear();
    od = k + 1;
    return true;
  }
  // The first closing tag ends the element, so this suits only tags that do not nest in
  // themselves.
  const size_t e = xml.find("</" + tag + ">", k);
  if (e == std::string::npos) return false;
  tresc = xml.substr(k + 1, e - k - 1);
  od = e + tag.size() + 3;
  return true;
}

// The leading blank makes the whole name match: "t" is not found at the end of a longer name.
// wnetrze keeps the blank after the tag name, so the first attribute matches too.
std::string atrybut(const std::string& atrybuty, const std::string& nazwa) {
  const size_t a = atrybuty.find(" " + nazwa + "=\"");
  if (a == std::string::npos) return {};
  const size_t p = a + nazwa.size() + 3;
  return atrybuty.substr(p, atrybuty.find('"', p) - p);
}

// All <t> texts of one shared string, joined (rich text has several).
std::string teksty(const std::string& si) {
  std::string w, t, at;
  size_t od = 0;
  while (wnetrze(si, "t", od, t, at)) w += odEscapuj(t);
  return w;
}

}  // namespace

std::string adres(int wiersz, int kolumna) {
  std::string litery;
  // Letters come from the right, in base 26 without a zero: 28 gives B, then 1 gives A, so "AB";
  // 26 stays "Z".
  for (int c = kolumna; c > 0; c = (c - 1) / 26) litery.insert(litery.begin(), static_cast<char>('A' + (c - 1) % 26));
  return litery + std::to_string(wiersz);
}

std::string SkoroszytOdczytany::czesc(const std::string& p) const {
  auto it = czesci.find(p);
  return it == czesci.end() ? std::string() : it->second;
}

SkoroszytOdczytany odczytajSkoroszyt(const std::string& sciezka) {
  SkoroszytOdczytany s;
  unzFile z = unzOpen64(sciezka.c_str());
  if (!z) return s;
  s.otwarty = true;
  for (int r = unzGoToFirstFile(z); r == UNZ_OK; r = unzGoToNextFile(z)) {
    char nazwa[512];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(z, &info, nazwa, sizeof nazwa, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    if (unzOpenCurrentFile(z) != UNZ_OK) break;
    std::string tresc;
    char bufor[8192];
    int n;
    while ((n = unzReadCurrentFile(z, bufor, sizeof bufor)) > 0) tresc.append(bufor, static_cast<size_t>(n));
    unzCloseCurrentFile(z);
    s.czesci[nazwa] = tresc;
  }
  unzClose(z);

  std::vector<std::string> wspolne;
  {
    const std::string xml = s.czesc("xl/sharedStrings.xml");
    std::string si, at;
    size_t od = 0;
    while (wnetrze(xml, "si", od, si, at)) wspolne.push_back(teksty(si));
  }
  // Sheets in the workbook's order; their parts through the relations.
  std::map<std::string, std::string> cele;
  {
    const std::string xml = s.czesc("xl/_rels/workbook.xml.rels");
    std::string t, at;
    size_t od = 0;
    while (wnetrze(xml, "Relationship", od, t, at)) cele[atrybut(at, "Id")] = atrybut(at, "Target");
  }
  const std::string ksiega = s.czesc("xl/workbook.xml");
  std::string t, at;
  size_t od = 0;
  while (wnetrze(ksiega, "sheet", od, t, at)) {
    ArkuszOdczytany a;
    a.nazwa = platform::cp1250(odEscapuj(atrybut(at, "name")));
    std::string cel = cele[atrybut(at, "r:id")];
    // A target from the package root loses its slash, a relative one gains "xl/"; both then match
    // the part names in czesci.
    if (cel.rfind("/xl/", 0) == 0) cel = cel.substr(1);
    else cel = "xl/" + cel;
    const std::string xml = s.czesc(cel);
    std::string c, cat;
    size_t p = 0;
    while (wnetrze(xml, "c", p, c, cat)) {
      std::string v, vat;
      size_t q = 0;
      const std::string typ = atrybut(cat, "t");
      std::string wartosc;
      if (typ == "inlineStr") wartosc = teksty(c);
      else if (wnetrze(c, "v", q, v, vat)) {
        wartosc = odEscapuj(v);
        // Here v is an index into the shared strings; one out of range reads as empty.
        if (typ == "s") {
          const size_t i = static_cast<size_t>(std::atoi(v.c_str()));
          wartosc = i < wspolne.size() ? wspolne[i] : std::string();
        }
      }
      // Empty cells are not stored; looking one up by address gives the same empty text.
      if (!wartosc.empty()) a.komorki[atrybut(cat, "r")] = platform::cp1250(wartosc);
    }
    s.arkusze.push_back(std::move(a));
  }
  return s;
}
