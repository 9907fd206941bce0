#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dysk.h"
#include "support/katalog_tymczasowy.h"

namespace {

using platform::DaneDysku;
using platform::RejestryAta;
using platform::SektorAta;

SektorAta blok(const std::string& nazwa) {
  std::ifstream f(std::string(DORVASK_FIXTURES) + "/" + nazwa, std::ios::binary);
  std::vector<char> b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  EXPECT_EQ(b.size(), 512u) << nazwa;
  SektorAta s{};
  std::copy_n(b.begin(), std::min<size_t>(b.size(), s.size()), s.begin());
  return s;
}

// A drive that plays back recorded blocks and writes down every command.
struct NagranyDysk : platform::UrzadzenieDysku {
  bool odpowiada = true;
  uint8_t mapa = 0x01;
  SektorAta identyfikacja = blok("dysk_identyfikacja.bin");
  SektorAta atrybuty = blok("dysk_atrybuty.bin");
  SektorAta progi = blok("dysk_progi.bin");
  int zawodzi = -1;  // the number of the command (0 = the first) that fails
  std::vector<RejestryAta> polecenia;
  std::vector<bool> zDanymi;

  bool wersja(platform::WersjaSmart& v) override {
    v.mapaUrzadzen = mapa;
    return odpowiada;
  }
  bool polecenie(const RejestryAta& r) override { return zapisz(r, false); }
  bool odczyt(const RejestryAta& r, SektorAta& dane) override {
    if (!zapisz(r, true)) return false;
    if (r.command == 0xEC) dane = identyfikacja;
    if (r.command == 0xB0 && r.features == 0xD0) dane = atrybuty;
    if (r.command == 0xB0 && r.features == 0xD1) dane = progi;
    return true;
  }
  bool zapisz(const RejestryAta& r, bool dane) {
    polecenia.push_back(r);
    zDanymi.push_back(dane);
    return static_cast<int>(polecenia.size()) - 1 != zawodzi;
  }
};

void oczekujPustego(const DaneDysku& r) {
  EXPECT_EQ(r.rodzaj, 0);
  EXPECT_EQ(r.liczbaAtrybutow, 0);
  EXPECT_TRUE(r.atrybuty.empty());
  EXPECT_TRUE(r.model.empty());
  EXPECT_TRUE(r.numerSeryjny.empty());
  EXPECT_EQ(r.cylindry, 0);
}

}  // namespace

TEST(DiskServices, SwappingPairsExchangesNeighboursAndBlanksAnOddLastCharacter) {
  EXPECT_EQ(platform::zamienPary("ABCDE"), "BADC ");
  EXPECT_EQ(platform::zamienPary("ABCD"), "BADC");
  EXPECT_EQ(platform::zamienPary("A"), " ");
  EXPECT_EQ(platform::zamienPary(""), "");
}

TEST(DiskServices, BitSetTestsOneBitOfAByteAndNothingOutsideIt) {
  EXPECT_TRUE(platform::bitUstawiony(0x01, 0));
  EXPECT_FALSE(platform::bitUstawiony(0x01, 4));
  EXPECT_TRUE(platform::bitUstawiony(0x11, 4));
  EXPECT_TRUE(platform::bitUstawiony(0x80, 7));
  EXPECT_FALSE(platform::bitUstawiony(0x7F, 7));
  EXPECT_FALSE(platform::bitUstawiony(0xFF, 8));
  EXPECT_FALSE(platform::bitUstawiony(0xFF, -1));
}

TEST(DiskServices, TheAttributeNameTableHoldsItsThirtyFiveNames) {
  const auto nazwy = platform::nazwyAtrybutow();
  EXPECT_EQ(nazwy.size(), 35u);
  EXPECT_EQ(nazwy.at("0"), "ATTR_INVALID");
  EXPECT_EQ(nazwy.at("9"), "POWER_ON_HRS_COUNT");
  EXPECT_EQ(nazwy.at("194"), "TEMPERATURE");
  EXPECT_EQ(nazwy.at("221"), "G_SENSE_ERROR_RATEII");
  EXPECT_EQ(nazwy.at("250"), "READ_ERROR_RETRY_RATE");
  EXPECT_EQ(nazwy.count("195"), 0u);
}

TEST(DiskServices, TheRecordIsReadFromTheRecordedIdentityAttributeAndThresholdBlocks) {
  NagranyDysk d;
  const DaneDysku r = platform::daneDysku(d);
  EXPECT_EQ(r.rodzaj, 1);
  EXPECT_EQ(r.cylindry, 16383);
  EXPECT_EQ(r.glowice, 16);
  EXPECT_EQ(r.sektoryNaSciezke, 63);
  EXPECT_EQ(r.rezerwa1, 0);
  EXPECT_EQ(r.rezerwa2, 0);
  EXPECT_EQ(r.numerSeryjny, "     WD-WCAYUJ812345");
  EXPECT_EQ(r.wersjaOprogramowania, "01.01A01");
  EXPECT_EQ(r.model, "WDC WD5000AAKX-00ERMA0                  ");

  // 18 slots in the block, one of them empty.
  ASSERT_EQ(r.liczbaAtrybutow, 17);
  ASSERT_EQ(r.atrybuty.size(), 17u);
  const platform::AtrybutSmart& pierwszy = r.atrybuty[0];
  EXPECT_EQ(pierwszy.id, 1);
  EXPECT_EQ(pierwszy.nazwa, "Unknown value (1)");
  EXPECT_EQ(pierwszy.flagi, 0x002F);
  EXPECT_EQ(pierwszy.wartosc, 200);
  EXPECT_EQ(pierwszy.najgorsza, 200);
  EXPECT_EQ(pierwszy.prog, 51);
  // The thresholds go by id, not by slot: after the empty attribute slot
  // the two blocks no longer line up.
  EXPECT_EQ(r.atrybuty[3].id, 5);
  EXPECT_EQ(r.atrybuty[3].prog, 140);
  EXPECT_EQ(r.atrybuty[5].id, 9);
  EXPECT_EQ(r.atrybuty[5].prog, 0);
  EXPECT_EQ(r.atrybuty[5].wartosc, 68);
  const platform::AtrybutSmart& temperatura = r.atrybuty[11];
  EXPECT_EQ(temperatura.id, 194);
  EXPECT_EQ(temperatura.nazwa, "Unknown value (194)");
  EXPECT_EQ(temperatura.flagi, 0x0022);
  EXPECT_EQ(temperatura.wartosc, 108);
  EXPECT_EQ(temperatura.najgorsza, 98);
  EXPECT_EQ(r.atrybuty.back().id, 200);
}

TEST(DiskServices, TheCommandsCarryTheirRegisters) {
  NagranyDysk d;
  platform::daneDysku(d);
  ASSERT_EQ(d.polecenia.size(), 4u);
  struct Oczekiwane {
    uint8_t features, count, number, cylLow, cylHigh, driveHead, command;
    bool dane;
  };
  const Oczekiwane oczekiwane[] = {
      {0xD8, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, false},  // SMART ENABLE OPERATIONS
      {0x00, 1, 1, 0x00, 0x00, 0xA0, 0xEC, true},   // IDENTIFY DEVICE
      {0xD0, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, true},   // SMART READ DATA
      {0xD1, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, true},   // SMART READ THRESHOLDS
  };
  for (size_t i = 0; i < 4; ++i) {
    const RejestryAta& r = d.polecenia[i];
    const Oczekiwane& o = oczekiwane[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(r.features, o.features);
    EXPECT_EQ(r.sectorCount, o.count);
    EXPECT_EQ(r.sectorNumber, o.number);
    EXPECT_EQ(r.cylLow, o.cylLow);
    EXPECT_EQ(r.cylHigh, o.cylHigh);
    EXPECT_EQ(r.driveHead, o.driveHead);
    EXPECT_EQ(r.command, o.command);
    EXPECT_EQ(d.zDanymi[i], o.dane);
  }
}

TEST(DiskServices, APacketDeviceIsKindTwo) {
  NagranyDysk d;
  d.mapa = 0x11;
  EXPECT_EQ(platform::daneDysku(d).rodzaj, 2);
}

TEST(DiskServices, AnAttributeBlockWithoutEntriesGivesNoAttributes) {
  NagranyDysk d;
  d.atrybuty.fill(0);
  const DaneDysku r = platform::daneDysku(d);
  EXPECT_EQ(r.liczbaAtrybutow, 0);
  EXPECT_TRUE(r.atrybuty.empty());
  EXPECT_EQ(r.rodzaj, 1);  // the drive itself was read
}

TEST(DiskServices, ADeviceThatIsNoDiskOrAnyFailingCommandGivesTheEmptyRecord) {
  {
    SCOPED_TRACE("no answer to the version query");
    NagranyDysk d;
    d.odpowiada = false;
    oczekujPustego(platform::daneDysku(d));
    EXPECT_TRUE(d.polecenia.empty());
  }
  {
    SCOPED_TRACE("not marked in the device map");
    NagranyDysk d;
    d.mapa = 0x10;
    oczekujPustego(platform::daneDysku(d));
    EXPECT_TRUE(d.polecenia.empty());
  }
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE("command " + std::to_string(n) + " fails");
    NagranyDysk d;
    d.zawodzi = n;
    oczekujPustego(platform::daneDysku(d));
    EXPECT_EQ(d.polecenia.size(), static_cast<size_t>(n + 1));
  }
}

TEST(DiskServices, ADeviceThatDoesNotExistOrIsNoDiskGivesNoDevice) {
  KatalogTymczasowy k;
  EXPECT_EQ(platform::otworzUrzadzenie(k / "sdq"), nullptr);
  // A file that opens but takes no SCSI commands.
  KatalogTymczasowy::zapisz(k / "plik", std::string(512, '\0'));
  std::unique_ptr<platform::UrzadzenieDysku> plik = platform::otworzUrzadzenie(k / "plik");
  ASSERT_NE(plik, nullptr);
  oczekujPustego(platform::daneDysku(*plik));
  std::unique_ptr<platform::UrzadzenieDysku> zero = platform::otworzUrzadzenie("/dev/null");
  ASSERT_NE(zero, nullptr);
  oczekujPustego(platform::daneDysku(*zero));
  // Drive numbers name sda to sdz only.
  EXPECT_EQ(platform::otworzDysk(-1), nullptr);
  EXPECT_EQ(platform::otworzDysk(26), nullptr);
  oczekujPustego(platform::daneDysku(26));
}

TEST(DiskServices, ThePassThroughCommandBlockHoldsProtocolDirectionAndRegisters) {
  RejestryAta r;
  r.features = 0xD0;
  r.sectorCount = 1;
  r.sectorNumber = 1;
  r.cylLow = 0x4F;
  r.cylHigh = 0xC2;
  r.driveHead = 0xA0;
  r.command = 0xB0;
  const std::array<uint8_t, 16> odczyt = {0x85, 0x08, 0x0E, 0, 0xD0, 0, 1, 0, 1, 0, 0x4F, 0, 0xC2, 0xA0, 0xB0, 0};
  EXPECT_EQ(platform::sgio::cdbAta(r, true), odczyt);
  r.features = 0xD8;
  const std::array<uint8_t, 16> bezDanych = {0x85, 0x06, 0x00, 0, 0xD8, 0, 1, 0, 1, 0, 0x4F, 0, 0xC2, 0xA0, 0xB0, 0};
  EXPECT_EQ(platform::sgio::cdbAta(r, false), bezDanych);
}

TEST(DiskServices, APassThroughRequestSucceedsOnlyWithoutAnErrorInStatusOrSense) {
  // Descriptor sense with the ATA status return descriptor (its status byte
  // last).
  auto opisowy = [](uint8_t klucz, uint8_t ataStatus) {
    std::vector<uint8_t> s = {0x72, klucz, 0x00, 0x1D, 0, 0, 0, 14, 0x09, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ataStatus};
    return s;
  };
  const std::vector<uint8_t> staly = {0x70, 0, 0x05, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x24, 0, 0, 0, 0, 0};
  struct Przypadek {
    const char* jaki;
    uint8_t status;
    uint16_t host, driver;
    std::vector<uint8_t> sense;
    bool udane;
  } przypadki[] = {
      {"good", 0x00, 0, 0, {}, true},
      {"good with sense flagged", 0x00, 0, 0x08, {}, true},
      {"host error", 0x00, 0x01, 0, {}, false},
      {"driver timeout", 0x00, 0, 0x06, {}, false},
      {"busy", 0x08, 0, 0, {}, false},
      {"registers returned, drive ready", 0x02, 0, 0x08, opisowy(0x01, 0x50), true},
      {"drive aborted the command", 0x02, 0, 0x08, opisowy(0x0B, 0x51), false},
      {"recovered but ERR set", 0x02, 0, 0x08, opisowy(0x01, 0x51), false},
      {"device fault", 0x02, 0, 0x08, opisowy(0x00, 0x70), false},
      {"illegal request (no pass-through)", 0x02, 0, 0x08, staly, false},
      {"check condition without sense", 0x02, 0, 0x08, {}, false},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(platform::sgio::udane(p.status, p.host, p.driver, p.sense.data(), p.sense.size()), p.udane)
        << p.jaki;
}
