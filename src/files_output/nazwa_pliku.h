// File names of the plan file and the printout file (code page 1250 text,
// folders separated by "/" or a backslash).
#pragma once
#include <string>
#include <string_view>

namespace files_output {

// Forces the extension of a chosen name: the file's own name (what follows
// the last separator) is lower-cased and, from its last ".", overwritten with
// `rozszerzenie` (".kln", ".txt"), four characters or fewer when the name
// ends sooner, its length kept; a name without a dot gets the extension
// appended. The folders keep their case and their dots.
//   Plan.TXT -> plan.kln, plan.xy -> plan.kl, plan.backup -> plan.klnkup,
//   /home/Ala/my.docs/Plan -> /home/Ala/my.docs/plan.kln
std::string wymusRozszerzenie(std::string_view nazwa, std::string_view rozszerzenie);

}  // namespace files_output
