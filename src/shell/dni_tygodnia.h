// The day names: a string of entries "weekday digit, name, *"; the data
// holds them in code page 1250, the defaults below are UTF-8.
#pragma once
#include <string>

namespace shell {

// What a new school starts with: the week, and its school days.
inline constexpr const char* kDniTygodnia = "1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*6Sobota*";
inline constexpr const char* kDniTygodniaAscii = "1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*6Sobota*";
inline constexpr const char* kDniNauki = "1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*";
inline constexpr const char* kDniNaukiAscii = "1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*";

// The name of day d (1-based): the d-th entry without its leading digits;
// empty when there is no such entry.
std::string nazwaDnia(const std::string& dni, int d);

}  // namespace shell
