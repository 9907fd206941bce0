// What every file command of the program shares around the open/save
// dialog: its set-up and flags, the failures that a command passes over
// without its general message, and the extension forced on a chosen name.
// A name is the file system's own bytes, as the file dialog gave it (UTF-8
// on this platform), folders separated by "/" or a backslash; it is never
// converted to code page 1250 and back.
#pragma once
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace platform {

// Flags of the dialog: set before it opens (ask before overwriting), and
// what it gives back when the read-only box came back ticked.
constexpr int kFlagiNadpisania = 2;
constexpr int kFlagiTylkoDoOdczytu = 263171;

// Sets the dialog's title, filter and flags, the first filter chosen.
// `przyrostek`: what the save dialog adds to a name typed without an
// extension, so that its overwrite question is about the file written.
void ustawDialog(CommonDialog& d, const char* tytul, const char* filtr, const char* przyrostek = "");

// Failures that the save roads pass over without their general message.
bool cichyZapis(int kod);
// Failures that the load roads pass over without their general message (a
// cancelled dialog among them: the plan's load command has left before).
bool cichyOdczyt(int kod);

// Forces the extension of a chosen name: the file's own name (what follows
// the last separator) is, from its last ".", overwritten with `rozszerzenie`
// (".kln", ".txt"), four characters or fewer when the name ends sooner, its
// length in characters kept; a name without a dot gets the extension
// appended. Everything else keeps its case, and the folders their dots.
//   Plan.TXT -> Plan.kln, plan.xy -> plan.kl, plan.backup -> plan.klnkup,
//   /home/Ala/my.docs/Plan -> /home/Ala/my.docs/Plan.kln
std::string wymusRozszerzenie(std::string_view nazwa, std::string_view rozszerzenie);

}  // namespace platform
