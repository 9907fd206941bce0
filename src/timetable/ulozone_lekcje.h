// Whether lessons are placed: the tests over the plan strings that the
// commands ask before they offer the class data or the save.
#pragma once
#include <string>

#include "school_data/dane_szkoly.h"
#include "timetable/dokument.h"
#include "timetable/plan.h"

namespace timetable {

// The forms of the no-lesson-placed test.
enum class FormaPlanuPustego {
  Pelna,                 // pulaKlas empty, or zajeteSale empty, or (full length and all "0")
  BezPustychSal,         // without the empty-zajeteSale clause
  PelnePuleIWolneSale,   // full length and all "0"
  SaleWolne,             // zajeteSale all "0"
  PulePelne,             // pulaKlas empty or full length
  PrzebudowaNauczycieli  // ((pelna > 0 and pulaKlas empty) or full length) and all "0"
};

bool planPusty(const school_data::DaneSzkoly& s, const Plan& p,
               FormaPlanuPustego forma = FormaPlanuPustego::Pelna);

// A lesson is placed: the rooms-in-use counters exist and are not all "0".
bool lekcjaUlozona(const Dokument& dok);

// Nothing placed: every lesson still in the pools and no general room in use.
bool nicNieUmieszczono(const Dokument& dok);

// Whether class column k has a lesson at row r of day d's plan.
bool lekcjaWPlanie(const Dokument& dok, int d, int r, int k);

// The teacher cell (5 characters) of grid cell (r, c) in planNauczycieli(d).
std::string komorkaPlanuNauczycieli(const Dokument& dok, int d, int r, int c);

}  // namespace timetable
