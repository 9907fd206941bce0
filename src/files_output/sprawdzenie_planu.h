// Whether a plan file's content can be taken over: the lengths and forms of
// its strings that the screens rely on, each string against the counts the
// file gives (rows, days, class columns, matrix rows, teachers). Only form
// and length are checked, never the sums between the pools, the hours matrix
// and the placed lessons, so every plan the program writes passes.
#pragma once
#include <string_view>

#include "files_output/plik_planu_kodek.h"

namespace files_output {

// Throws platform::RuntimeError(err::SubscriptRange) whose text names the
// first check that does not hold.
void sprawdzPlan(const ZawartoscPlanu& z);

// A pool made of whole records: a code, a blank, items of 3 characters and
// "*", where an item is a code and a blank or ".", the items of one run share
// their code and a run ends in ".".
bool pulaWFormie(std::string_view pula);

}  // namespace files_output
