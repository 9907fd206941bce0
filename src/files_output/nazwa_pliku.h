// File names of the plan file and the printout file. A name is the file
// system's own bytes, as the file dialog gave it (UTF-8 on this platform),
// folders separated by "/" or a backslash; it is never converted to code page
// 1250 and back.
#pragma once
#include <string>
#include <string_view>

namespace files_output {

// Forces the extension of a chosen name: the file's own name (what follows
// the last separator) is, from its last ".", overwritten with `rozszerzenie`
// (".kln", ".txt"), four characters or fewer when the name ends sooner, its
// length in characters kept; a name without a dot gets the extension
// appended. Everything else keeps its case, and the folders their dots.
//   Plan.TXT -> Plan.kln, plan.xy -> plan.kl, plan.backup -> plan.klnkup,
//   /home/Ala/my.docs/Plan -> /home/Ala/my.docs/Plan.kln
std::string wymusRozszerzenie(std::string_view nazwa, std::string_view rozszerzenie);

}  // namespace files_output
