// Colours of the day grids' cells (&H00BBGGRR).
#pragma once
#include "platform/controls.h"

namespace timetable::kolor {

constexpr platform::Colour Blokada = 0x00DCF064;       // RGB 100, 240, 220: a locked lesson
constexpr platform::Colour Znacznik = 0x0000FFFF;      // standard colour 14, yellow: the pick-mode header mark
constexpr platform::Colour Bialy = 0x00FFFFFF;         // standard colour 15: an unlocked or cleared cell
constexpr platform::Colour Siatki = 0xFFFFFFFF;        // a cell in the grid's own colour

}  // namespace timetable::kolor
