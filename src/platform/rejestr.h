// One value of the system's settings store, read and written the way the old
// registry calls did: a store of keys under a few named roots, each key
// holding named values of a type. The system's store implements Rejestr; the
// routines below are all the program has of it.
#pragma once
#include <memory>
#include <string>

namespace platform {

// A value's type, as the old registry numbered them.
constexpr int RegTekst = 1;   // text
constexpr int RegBinarny = 3; // raw bytes

struct WartoscRejestru {
  int typ = 0;
  std::string bajty;  // a text value: code page 1250 bytes
};

// An open key. It is closed when the object is destroyed.
class KluczRejestru {
 public:
  virtual ~KluczRejestru() = default;
  // The value's type and bytes; false when there is no such value or it
  // cannot be read.
  virtual bool czytaj(const std::string& nazwa, WartoscRejestru& w) = 0;
  // Stores the value; false when the store could not keep it.
  virtual bool zapisz(const std::string& nazwa, const WartoscRejestru& w) = 0;
};

class Rejestr {
 public:
  virtual ~Rejestr() = default;
  // The key key under the root root; nullptr when it cannot be opened.
  virtual std::unique_ptr<KluczRejestru> otworz(const std::string& root, const std::string& key) = 0;
  // The same key, made when it is not there yet; nullptr when it cannot be.
  virtual std::unique_ptr<KluczRejestru> utworz(const std::string& root, const std::string& key) = 0;
};

// The value name of key key under root as text; the empty text when it
// cannot be read.
std::string czytajRejestr(Rejestr& r, const std::string& root, const std::string& key,
                          const std::string& name);

// The value name of an open key as text: a text value up to its first NUL,
// a raw value as the decimal of its first two bytes read as a signed 16-bit
// little-endian number; the empty text for any other type, a missing value
// or no key (handle null).
std::string wartoscRejestru(KluczRejestru* handle, const std::string& name);

// Writes the value name of key key under root (making the key) as a 4-byte
// raw value whose first byte is text read as a number from 0 to 255 and
// whose other bytes are 0. A text that is no number throws RuntimeError
// TypeMismatch, a number outside 0..255 Overflow, before anything is
// touched. Otherwise false when the key cannot be made or the value not
// stored.
bool zapiszRejestr(Rejestr& r, const std::string& root, const std::string& key,
                   const std::string& name, const std::string& text);

}  // namespace platform
