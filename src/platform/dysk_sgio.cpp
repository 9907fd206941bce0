// The disk commands on Linux: the ATA commands travel inside the SCSI
// command ATA PASS-THROUGH (16) through the SG_IO request of the block
// device, which the SCSI-to-ATA translation of the kernel (libata) or of a
// bridge hands to the drive.
#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/dysk.h"
#include "platform/koniec_pracy.h"

namespace platform {

namespace sgio {

std::array<uint8_t, 16> cdbAta(const RejestryAta& r, bool odczyt) {
  std::array<uint8_t, 16> c{};
  c[0] = 0x85;  // ATA PASS-THROUGH (16)
  // Protocol 4 (PIO data-in) or 3 (non-data), 28-bit registers.
  c[1] = static_cast<uint8_t>((odczyt ? 4 : 3) << 1);
  // Data-in: from the device, the length counted in blocks, given in the
  // sector count register.
  c[2] = odczyt ? 0x0E : 0x00;
  c[4] = r.features;
  c[6] = r.sectorCount;
  c[8] = r.sectorNumber;
  c[10] = r.cylLow;
  c[12] = r.cylHigh;
  c[13] = r.driveHead;
  c[14] = r.command;
  return c;
}

bool udane(uint8_t status, uint16_t hostStatus, uint16_t driverStatus, const uint8_t* sense,
           size_t senseLen) {
  constexpr uint16_t DriverSense = 0x08;
  if (hostStatus != 0 || (driverStatus & ~DriverSense) != 0) return false;
  if (status == 0x00) return true;          // GOOD
  if (status != 0x02 || senseLen < 8) return false;  // anything but CHECK CONDITION
  // Check condition: success only when the sense says no error (or a
  // recovered one, as translations report returned registers) and the ATA
  // status the translation passes back shows neither ERR nor DF.
  const uint8_t kod = sense[0] & 0x7F;
  uint8_t klucz = 0;
  if (kod == 0x72 || kod == 0x73) {
    klucz = sense[1] & 0x0F;
    const size_t koniec = std::min(senseLen, static_cast<size_t>(8) + sense[7]);
    for (size_t i = 8; i + 1 < koniec; i += 2 + sense[i + 1]) {
      if (sense[i] == 0x09 && i + 13 < koniec) {  // ATA status return descriptor
        const uint8_t ataStatus = sense[i + 13];
        if (ataStatus & (0x01 | 0x20)) return false;
      }
    }
  } else if (kod == 0x70 || kod == 0x71) {
    if (senseLen < 3) return false;
    klucz = sense[2] & 0x0F;
  } else {
    return false;
  }
  return klucz == 0x00 || klucz == 0x01;
}

}  // namespace sgio

namespace {

constexpr unsigned CzasPolecenia = 10000;  // ms; a sleeping drive spins up first

class DyskLinux : public UrzadzenieDysku {
 public:
  explicit DyskLinux(int fd) : fd_(fd) {}
  ~DyskLinux() override { ::close(fd_); }
  DyskLinux(const DyskLinux&) = delete;
  DyskLinux& operator=(const DyskLinux&) = delete;

  bool wersja(WersjaSmart& v) override {
    // INQUIRY: the device answers at all, and says what kind it is. Through
    // the translation an ATA disk is a direct-access (or zoned) block
    // device; a packet device answers with its own type.
    uint8_t cdb[6] = {0x12, 0, 0, 0, 36, 0};
    uint8_t dane[36] = {};
    if (!wykonaj(cdb, sizeof cdb, dane, sizeof dane)) return false;
    if ((dane[0] >> 5) != 0) return false;  // no device connected here
    const uint8_t typ = dane[0] & 0x1F;
    v.mapaUrzadzen = 0x01;
    if (typ != 0x00 && typ != 0x14) v.mapaUrzadzen |= 0x10;
    return true;
  }

  bool polecenie(const RejestryAta& r) override {
    std::array<uint8_t, 16> cdb = sgio::cdbAta(r, false);
    return wykonaj(cdb.data(), cdb.size(), nullptr, 0);
  }

  bool odczyt(const RejestryAta& r, SektorAta& dane) override {
    std::array<uint8_t, 16> cdb = sgio::cdbAta(r, true);
    return wykonaj(cdb.data(), cdb.size(), dane.data(), dane.size());
  }

 private:
  bool wykonaj(uint8_t* cdb, size_t dlugoscCdb, uint8_t* dane, size_t dlugosc) {
    uint8_t sense[64] = {};
    sg_io_hdr_t io{};
    io.interface_id = 'S';
    io.cmdp = cdb;
    io.cmd_len = static_cast<unsigned char>(dlugoscCdb);
    io.dxfer_direction = dane ? SG_DXFER_FROM_DEV : SG_DXFER_NONE;
    io.dxferp = dane;
    io.dxfer_len = static_cast<unsigned>(dlugosc);
    io.sbp = sense;
    io.mx_sb_len = sizeof sense;
    io.timeout = CzasPolecenia;
    if (::ioctl(fd_, SG_IO, &io) != 0) return false;
    return sgio::udane(io.status, io.host_status, io.driver_status, sense,
                       std::min<size_t>(io.sb_len_wr, sizeof sense));
  }

  int fd_;
};

}  // namespace

std::unique_ptr<UrzadzenieDysku> otworzDysk(int drive) {
  if (!czyNT2() || drive < 0 || drive > 25) return nullptr;
  return otworzUrzadzenie(std::string("/dev/sd") + static_cast<char>('a' + drive));
}

std::unique_ptr<UrzadzenieDysku> otworzUrzadzenie(const std::string& sciezka) {
  if (!czyNT2()) return nullptr;
  const int fd = ::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<DyskLinux>(fd);
}

}  // namespace platform
