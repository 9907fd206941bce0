// The program's own colours, as old colour numbers (&H00BBGGRR).
#pragma once
#include "platform/controls.h"

namespace shell::kolor {

constexpr platform::Colour Pomaranczowy = 0x0080C0FF;  // RGB 255, 192, 128: windows and panels
constexpr platform::Colour Jasny = 0x00C0E0FF;         // RGB 255, 224, 192: boxes, status panel
constexpr platform::Colour Granat = 0x00800000;        // RGB 0, 0, 128: lettering
constexpr platform::Colour Bladozolty = 0x00C0FFFF;    // RGB 255, 255, 192
constexpr platform::Colour Zolty = 0x0080FFFF;         // RGB 255, 255, 128
constexpr platform::Colour Szary = platform::colour::Silver;  // RGB 192, 192, 192
constexpr platform::Colour Fiolet = 0x00800080;        // RGB 128, 0, 128
constexpr platform::Colour Niebieski = 0x00C00000;     // RGB 0, 0, 192

}  // namespace shell::kolor
