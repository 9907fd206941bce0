/*
 * Connects five Click handlers to the plan file commands; they hold the application by reference,
 * so it must outlive them.
 */
#include "files_output/komendy_plikow.h"
#include "shell/aplikacja.h"
#include "shell/polaczenia.h"

namespace files_output {

void polaczPliki(shell::Aplikacja& a) {
  auto& o = a.okno;
  o.plan.Click = [&a] { otwarciePlik(a); };
  o.odklas.Click = [&a] { odklas(a); };
  o.zapklas.Click = [&a] { zapklas(a); };
  o.pic(2).Click = [&a] { pic2(a); };
  o.pic(3).Click = [&a] { pic3(a); };
}

}  // namespace files_output
