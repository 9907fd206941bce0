/*
 * Checks the rules for reading and writing registry values apart from any real storage, using a
 * store held in memory. The tests fill and inspect the map klucze directly, while the platform
 * routines reach the same map through the key objects that otworz and utworz hand out. Reading
 * must end in a text whatever the stored type, and writing must validate its number before it asks
 * the store for a key.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/rejestr.h"

namespace {

using platform::WartoscRejestru;

// A store held in memory: keys by root and key, values by name.
struct PamiecRejestru : platform::Rejestr {
  // The outer index is the root and the key joined by a backslash, such as
  // "HKEY_CURRENT_USER\Software\Dorvask", and is compared exactly, case included.
  std::map<std::string, std::map<std::string, WartoscRejestru>> klucze;
  // Makes only the value write fail; creating the key still succeeds.
  bool zapisOdmawia = false;
  // Counts the calls to utworz, including those for a key that already exists.
  int utworzone = 0;

  // Holds references into the store's map. They stay valid while other keys are added, because
  // std::map does not move its elements, but the store must outlive the key.
  struct Klucz : platform::KluczRejestru {
    PamiecRejestru& r;
    std::map<std::string, WartoscRejestru>& wartosci;
    Klucz(PamiecRejestru& r, std::map<std::string, WartoscRejestru>& w) : r(r), wartosci(w) {}
    bool czytaj(const std::string& nazwa, WartoscRejestru& w) override {
      auto it = wartosci.find(nazwa);
      // A missing value leaves w untouched.
      if (it == wartosci.end()) return false;
      w = it->second;
      return true;
    }
    bool zapisz(const std::string& nazwa, const WartoscRejestru& w) override {
      if (r.zapisOdmawia) return false;
      wartosci[nazwa] = w;
      return true;
    }
  };
  std::unique_ptr<platform::KluczRejestru> otworz(const std::string& root, const std::string& key) override {
    // Uses find, not [], so that reading a missing key does not create it; null tells the caller
    // it is absent.
    auto it = klucze.find(root + "\\" + key);
    if (it == klucze.end()) return nullptr;
    return std::make_unique<Klucz>(*this, it->second);
  }
  std::unique_ptr<platform::KluczRejestru> utworz(const std::string& root, const std::string& key) override {
    ++utworzone;
    // Here [] is wanted: it adds an empty key when there is none and keeps the values of an
    // existing one.
    return std::make_unique<Klucz>(*this, klucze[root + "\\" + key]);
  }
};

}  // namespace

TEST(RegistryValue, ReadsTextUpToItsFirstNulAndRawBytesAsASignedLittleEndianNumber) {
  PamiecRejestru r;
  auto& k = r.klucze["HKEY_CURRENT_USER\\Software\\Dorvask"];
  using std::string_literals::operator""s;
  // The s suffix keeps NUL bytes inside the literals. Raw bytes are read as at most two, low byte
  // first: 34 12 56 78 gives 0x1234 = 4660 with the rest ignored, 00 80 gives -32768, and a lone
  // 05 gives 5.
  struct Przypadek {
    WartoscRejestru w;
    std::string tekst;
  } przypadki[] = {
      {{platform::RegTekst, "Plan lekcji"}, "Plan lekcji"},
      {{platform::RegTekst, "abc\0def"s}, "abc"},
      {{platform::RegTekst, ""}, ""},
      {{platform::RegBinarny, "\x07\0\0\0"s}, "7"},
      {{platform::RegBinarny, "\xFF\0\0\0"s}, "255"},
      {{platform::RegBinarny, "\x34\x12\x56\x78"s}, "4660"},
      {{platform::RegBinarny, "\xFF\xFF"s}, "-1"},
      {{platform::RegBinarny, "\x00\x80"s}, "-32768"},
      {{platform::RegBinarny, "\x05"s}, "5"},
      {{platform::RegBinarny, ""}, "0"},
      {{4, "\x07\0\0\0"s}, ""},  // a 32-bit number: no type the routine reads
      {{7, "a\0b\0\0"s}, ""},    // a list of texts
  };
  for (const Przypadek& p : przypadki) {
    k["v"] = p.w;
    EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "v"), p.tekst)
        << "type " << p.w.typ << ", " << p.w.bajty.size() << " bytes";
  }
}

TEST(RegistryValue, AMissingValueOrKeyGivesTheEmptyText) {
  PamiecRejestru r;
  r.klucze["HKEY_CURRENT_USER\\Software\\Dorvask"]["jest"] = {platform::RegTekst, "x"};
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "brak"), "");
  EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Inny", "jest"), "");
  // A null key, which is what otworz returns for a missing one, is accepted and reads as empty.
  EXPECT_EQ(platform::wartoscRejestru(nullptr, "jest"), "");
}

TEST(RegistryValue, WritesANumberFrom0To255AsAFourByteRawValue) {
  PamiecRejestru r;
  struct Przypadek {
    const char* tekst;
    unsigned char bajt;
  } przypadki[] = {{"0", 0}, {"7", 7}, {"255", 255}, {" 42 ", 42}, {"+3", 3}, {"-0", 0}, {"0012", 12}};
  // Surrounding blanks, a plus sign and leading zeros are accepted, and "-0" is simply zero.
  for (const Przypadek& p : przypadki) {
    ASSERT_TRUE(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "n", p.tekst)) << p.tekst;
    const WartoscRejestru& w = r.klucze["HKEY_CURRENT_USER\\Software\\Dorvask"]["n"];
    EXPECT_EQ(w.typ, platform::RegBinarny) << p.tekst;
    // The number fills the first byte and three zero bytes follow: " 42 " is stored as 2A 00 00
    // 00.
    EXPECT_EQ(w.bajty, std::string(1, static_cast<char>(p.bajt)) + std::string(3, '\0')) << p.tekst;
    // The zero second byte keeps 255 positive when it is read back as a signed 16-bit number.
    EXPECT_EQ(platform::czytajRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "n"), std::to_string(p.bajt));
  }
}

TEST(RegistryValue, ATextThatIsNoByteFailsTowardsTheCallerBeforeTheStoreIsTouched) {
  PamiecRejestru r;
  struct Przypadek {
    const char* tekst;
    int blad;
  } przypadki[] = {
      {"", platform::err::TypeMismatch},    {"  ", platform::err::TypeMismatch},
      {"abc", platform::err::TypeMismatch}, {"12a", platform::err::TypeMismatch},
      {"1 2", platform::err::TypeMismatch}, {"-", platform::err::TypeMismatch},
      {"256", platform::err::Overflow},     {"-1", platform::err::Overflow},
      {"99999999999999999999", platform::err::Overflow},
  };
  // Text that is not a whole number is a type mismatch; a proper number outside 0 to 255 is an
  // overflow, even with twenty digits.
  for (const Przypadek& p : przypadki) {
    try {
      platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "n", p.tekst);
      ADD_FAILURE() << "no failure for \"" << p.tekst << "\"";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, p.blad) << p.tekst;
    }
  }
  // Not even the key was requested, so a rejected text cannot leave an empty key behind.
  EXPECT_EQ(r.utworzone, 0);
  EXPECT_TRUE(r.klucze.empty());
}

TEST(RegistryValue, AStoreThatKeepsNothingMakesTheWriteFail) {
  PamiecRejestru r;
  r.zapisOdmawia = true;
  EXPECT_FALSE(platform::zapiszRejestr(r, "HKEY_CURRENT_USER", "Software\\Dorvask", "n", "1"));
}
