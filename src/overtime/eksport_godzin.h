// The overtime statements as the text the workbook's overtime macro takes
// from the clipboard: nine lines a teacher, fields separated by TAB, every
// line ended by CR.
#pragma once
#include <string>

#include "overtime/rozliczenie.h"

namespace overtime {

// Teachers od..doN (1-based, both included) of the statement.
struct ZakresEksportu {
  int od = 1;
  int doN = 0;
};
// All teachers while the range panel is hidden; with it shown, 1..70 or
// 71..the last as the selected option says.
ZakresEksportu zakresEksportu(const Nadgodziny& n, bool panelPokazany, bool od71Wybrane);

// The statements of teachers od..doN (kept within the statement): per
// teacher, the name, month, date and the statement's teacher count; the
// hours, etat and work days; six week lines of 31 fields; the month totals.
// A week that is not dated gives " " in every field.
std::string PlikExela(const Nadgodziny& n, int od, int doN);
inline std::string PlikExela(const Nadgodziny& n, ZakresEksportu z) { return PlikExela(n, z.od, z.doN); }

}  // namespace overtime
