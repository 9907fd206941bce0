#include "platform/dysk.h"

namespace platform {

namespace {

// The S.M.A.R.T. commands all go as command 0xB0 with the key 0x4F, 0xC2 in
// the cylinder registers; features choose the subcommand.
RejestryAta smart(uint8_t features) {
  RejestryAta r;
  r.features = features;
  r.sectorCount = 1;
  r.sectorNumber = 1;
  r.cylLow = 0x4F;
  r.cylHigh = 0xC2;
  r.driveHead = 0xA0;
  r.command = 0xB0;
  return r;
}

constexpr int LiczbaWpisow = 30;   // attribute and threshold entries
constexpr size_t PoczatekWpisow = 2;  // after the structure's revision word
constexpr size_t DlugoscWpisu = 12;

int slowo(const SektorAta& s, size_t w) { return s[2 * w] | (s[2 * w + 1] << 8); }

std::string tekst(const SektorAta& s, size_t od, size_t ile) {
  return zamienPary(std::string(reinterpret_cast<const char*>(s.data()) + od, ile));
}

}  // namespace

bool bitUstawiony(uint8_t byte, int b) { return b >= 0 && b <= 7 && ((byte >> b) & 1) != 0; }

std::string zamienPary(const std::string& text) {
  std::string wynik = text;
  for (size_t i = 0; i + 1 < wynik.size(); i += 2) std::swap(wynik[i], wynik[i + 1]);
  if (wynik.size() % 2 == 1) wynik.back() = ' ';
  return wynik;
}

std::map<std::string, std::string> nazwyAtrybutow() {
  return {{"0", "ATTR_INVALID"},
          {"1", "READ_ERROR_RATE"},
          {"2", "THROUGHPUT_PERF"},
          {"3", "SPIN_UP_TIME"},
          {"4", "START_STOP_COUNT"},
          {"5", "REALLOC_SECTOR_COUNT"},
          {"6", "READ_CHANNEL_MARGIN"},
          {"7", "SEEK_ERROR_RATE"},
          {"8", "SEEK_TIME_PERF"},
          {"9", "POWER_ON_HRS_COUNT"},
          {"10", "SPIN_RETRY_COUNT"},
          {"11", "CALIBRATION_RETRY_COUNT"},
          {"12", "POWER_CYCLE_COUNT"},
          {"13", "SOFT_READ_ERROR_RATE"},
          {"191", "G_SENSE_ERROR_RATE"},
          {"192", "POWER_OFF_RETRACT_CYCLE"},
          {"193", "LOAD_UNLOAD_CYCLE_COUNT"},
          {"194", "TEMPERATURE"},
          {"196", "REALLOCATION_EVENTS_COUNT"},
          {"197", "CURRENT_PENDING_SECTOR_COUNT"},
          {"198", "UNCORRECTABLE_SECTOR_COUNT"},
          {"199", "ULTRADMA_CRC_ERROR_RATE"},
          {"200", "WRITE_ERROR_RATE"},
          {"220", "DISK_SHIFT"},
          {"221", "G_SENSE_ERROR_RATEII"},
          {"222", "LOADED_HOURS"},
          {"223", "LOAD_UNLOAD_RETRY_COUNT"},
          {"224", "LOAD_FRICTION"},
          {"225", "LOAD_UNLOAD_CYCLE_COUNTII"},
          {"226", "LOAD_IN_TIME"},
          {"227", "TORQUE_AMPLIFICATION_COUNT"},
          {"228", "POWER_OFF_RETRACT_COUNT"},
          {"230", "GMR_HEAD_AMPLITUDE"},
          {"231", "TEMPERATUREII"},
          {"250", "READ_ERROR_RETRY_RATE"}};
}

bool wersjaSmart(UrzadzenieDysku& d, WersjaSmart& version) { return d.wersja(version); }

bool wlaczSmart(UrzadzenieDysku& d) { return d.polecenie(smart(0xD8)); }

bool identyfikacjaDysku(UrzadzenieDysku& d, uint8_t command, SektorAta& dane) {
  RejestryAta r;
  r.sectorCount = 1;
  r.sectorNumber = 1;
  r.driveHead = 0xA0;
  r.command = command;
  return d.odczyt(r, dane);
}

bool atrybutySmart(UrzadzenieDysku& d, SektorAta& dane) { return d.odczyt(smart(0xD0), dane); }

bool progiSmart(UrzadzenieDysku& d, SektorAta& dane) { return d.odczyt(smart(0xD1), dane); }

void wpiszIdentyfikacje(DaneDysku& r, const SektorAta& s) {
  r.cylindry = slowo(s, 1);
  r.glowice = slowo(s, 3);
  r.sektoryNaSciezke = slowo(s, 6);
  r.numerSeryjny = tekst(s, 20, 20);
  r.wersjaOprogramowania = tekst(s, 46, 8);
  r.model = tekst(s, 54, 40);
}

void wpiszAtrybuty(DaneDysku& r, const SektorAta& s) {
  for (int i = 0; i < LiczbaWpisow; ++i) {
    const uint8_t* w = s.data() + PoczatekWpisow + DlugoscWpisu * i;
    if (w[0] == 0) continue;
    AtrybutSmart a;
    a.id = w[0];
    a.nazwa = "Unknown value (" + std::to_string(a.id) + ")";
    a.flagi = static_cast<uint16_t>(w[1] | (w[2] << 8));
    a.wartosc = w[3];
    a.najgorsza = w[4];
    r.atrybuty.push_back(a);
    ++r.liczbaAtrybutow;
  }
}

void wpiszProgi(DaneDysku& r, const SektorAta& s) {
  for (int i = 0; i < LiczbaWpisow; ++i) {
    const uint8_t* w = s.data() + PoczatekWpisow + DlugoscWpisu * i;
    if (w[0] == 0) continue;
    for (AtrybutSmart& a : r.atrybuty)
      if (a.id == w[0]) a.prog = w[1];
  }
}

DaneDysku daneDysku(UrzadzenieDysku& d) {
  WersjaSmart v;
  if (!wersjaSmart(d, v) || !bitUstawiony(v.mapaUrzadzen, 0)) return {};
  DaneDysku r;
  r.rodzaj = bitUstawiony(v.mapaUrzadzen, 4) ? 2 : 1;
  if (!wlaczSmart(d)) return {};
  // The name table is built as the record is read; the names given to the
  // attributes stay "Unknown value (n)".
  const std::map<std::string, std::string> nazwy = nazwyAtrybutow();
  (void)nazwy;
  SektorAta blok{};
  if (!identyfikacjaDysku(d, 0xEC, blok)) return {};
  wpiszIdentyfikacje(r, blok);
  blok.fill(0);
  if (!atrybutySmart(d, blok)) return {};
  wpiszAtrybuty(r, blok);
  blok.fill(0);
  if (!progiSmart(d, blok)) return {};
  wpiszProgi(r, blok);
  return r;
}

DaneDysku daneDysku(int drive) {
  std::unique_ptr<UrzadzenieDysku> d = otworzDysk(drive);
  if (!d) return {};
  return daneDysku(*d);
}

}  // namespace platform
