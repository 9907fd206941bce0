// The identity and health data (S.M.A.R.T.) of a physical disk, read with
// the ATA commands IDENTIFY DEVICE, SMART ENABLE OPERATIONS, SMART READ DATA
// and SMART READ THRESHOLDS. UrzadzenieDysku is one opened drive; on Linux
// otworzDysk gives the SCSI generic ATA pass-through of /dev/sdX.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AtrybutSmart {
  uint8_t id = 0;
  std::string nazwa;
  uint8_t wartosc = 0;    // current value
  uint8_t prog = 0;       // threshold
  uint8_t najgorsza = 0;  // worst value
  uint16_t flagi = 0;     // status flags
};

// The result of daneDysku; kind 0 and nothing else filled when there is no
// data.
struct DaneDysku {
  uint8_t rodzaj = 0;  // 0 no data, 1 an ATA disk, 2 an ATAPI (packet) device
  std::string numerSeryjny;          // 20 characters
  std::string model;                 // 40 characters
  std::string wersjaOprogramowania;  // 8 characters (firmware revision)
  int32_t cylindry = 0;
  int32_t glowice = 0;
  int32_t sektoryNaSciezke = 0;
  int32_t rezerwa1 = 0;
  int32_t rezerwa2 = 0;
  uint8_t liczbaAtrybutow = 0;
  std::vector<AtrybutSmart> atrybuty;
};

// The command registers of one ATA command (the 28-bit task file).
struct RejestryAta {
  uint8_t features = 0;
  uint8_t sectorCount = 0;
  uint8_t sectorNumber = 0;
  uint8_t cylLow = 0;
  uint8_t cylHigh = 0;
  uint8_t driveHead = 0xA0;
  uint8_t command = 0;
};

using SektorAta = std::array<uint8_t, 512>;

// What the opened device says of itself. Each device is opened alone, so its
// device map describes that one device: bit 0 set when it takes ATA
// commands, bit 4 as well when it is a packet (ATAPI) device.
struct WersjaSmart {
  uint8_t mapaUrzadzen = 0;
};

// One opened drive; closed when destroyed.
class UrzadzenieDysku {
 public:
  virtual ~UrzadzenieDysku() = default;
  virtual bool wersja(WersjaSmart& v) = 0;
  // A command without data.
  virtual bool polecenie(const RejestryAta& r) = 0;
  // A command that reads one 512-byte block.
  virtual bool odczyt(const RejestryAta& r, SektorAta& dane) = 0;
};

// Drive 0 is /dev/sda, 1 /dev/sdb, ... up to 25, opened for reading only;
// nullptr when there is no such device, no right to it, or the system is not
// Linux.
std::unique_ptr<UrzadzenieDysku> otworzDysk(int drive);
// The same for the device file at sciezka.
std::unique_ptr<UrzadzenieDysku> otworzUrzadzenie(const std::string& sciezka);

bool wersjaSmart(UrzadzenieDysku& d, WersjaSmart& version);
// Bit b (0 to 7) of the byte; false for any other b.
bool bitUstawiony(uint8_t byte, int b);
bool wlaczSmart(UrzadzenieDysku& d);
bool identyfikacjaDysku(UrzadzenieDysku& d, uint8_t command, SektorAta& dane);
bool atrybutySmart(UrzadzenieDysku& d, SektorAta& dane);
bool progiSmart(UrzadzenieDysku& d, SektorAta& dane);

// Characters 1 and 2, 3 and 4, ... exchanged; an odd last character becomes
// a blank.
std::string zamienPary(const std::string& text);

// The attribute names by number (decimal text): 35 entries.
std::map<std::string, std::string> nazwyAtrybutow();

// The record of the 512-byte blocks: identity words and texts, the
// attribute list, the thresholds matched to it by id.
void wpiszIdentyfikacje(DaneDysku& r, const SektorAta& identyfikacja);
void wpiszAtrybuty(DaneDysku& r, const SektorAta& atrybuty);
void wpiszProgi(DaneDysku& r, const SektorAta& progi);

// The record of physical drive drive (0 = the first), or of an opened
// device; the empty record when anything on the way fails.
DaneDysku daneDysku(int drive);
DaneDysku daneDysku(UrzadzenieDysku& d);

// The SCSI side of the pass-through, for the Linux device.
namespace sgio {
// ATA PASS-THROUGH (16) of the registers: PIO data-in of one block when
// odczyt, otherwise no data.
std::array<uint8_t, 16> cdbAta(const RejestryAta& r, bool odczyt);
// Whether a finished SG_IO request succeeded, from its SCSI status, host and
// driver status and the sense data it returned.
bool udane(uint8_t status, uint16_t hostStatus, uint16_t driverStatus, const uint8_t* sense,
           size_t senseLen);
}  // namespace sgio

}  // namespace platform
