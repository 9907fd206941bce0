#include "qt/drukarka_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "platform/errors.h"
#include "qt/konwersja.h"

namespace qtfront {

namespace {
constexpr int kBladDrukarki = 482;  // the old "printer error"
constexpr double kRozmiarDomyslny = 10;
}  // namespace

void DrukarkaQt::setFont(const std::string& name, double size) {
  czcionka_ = name;
  if (size > 0) rozmiar_ = size;
}

void DrukarkaQt::printLine(const std::string& l) {
  if (strony_.empty()) strony_.emplace_back();
  strony_.back().push_back(l);
}

void DrukarkaQt::newPage() {
  if (strony_.empty()) strony_.emplace_back();
  strony_.emplace_back();
}

void DrukarkaQt::endDoc() {
  const auto strony = std::move(strony_);
  strony_.clear();
  if (strony.empty()) return;
  if (!plikPdf_.isEmpty()) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(plikPdf_);
    drukuj(p, strony);
    return;
  }
  // The chosen printer, else the system's default one; where printers are
  // installed but none is the default (CUPS allows it, the old desktop made
  // one the default), the first of them; with none a job fails at once
  // instead of waiting for a printer.
  QPrinterInfo cel = drukarka_.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(drukarka_);
  if (cel.isNull()) cel = QPrinterInfo::defaultPrinter();
  if (cel.isNull()) {
    const QList<QPrinterInfo> wszystkie = QPrinterInfo::availablePrinters();
    if (!wszystkie.isEmpty()) cel = wszystkie.front();
  }
  if (cel.isNull()) throw platform::RuntimeError(kBladDrukarki, "no printer");
  QPrinter p(cel, QPrinter::HighResolution);
  if (!p.isValid()) throw platform::RuntimeError(kBladDrukarki, "printer not valid");
  drukuj(p, strony);
}

void DrukarkaQt::drukuj(QPrinter& p, const std::vector<std::vector<std::string>>& strony) {
  p.setDocName("Dorvask");
  QPainter g;
  if (!g.begin(&p)) throw platform::RuntimeError(kBladDrukarki, "printer cannot start the job");
  // Courier, upright, in the printer's own page size and margins.
  QFont f(QString::fromStdString(czcionka_));
  f.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
  f.setFixedPitch(true);
  f.setItalic(false);
  f.setPointSizeF(rozmiar_ > 0 ? rozmiar_ : kRozmiarDomyslny);
  g.setFont(f);
  const QFontMetricsF m(g.font(), &p);
  const QRectF strona = p.pageLayout().paintRectPixels(p.resolution());
  const double znak = std::max(1.0, m.horizontalAdvance(QLatin1Char('M')));
  const int wLinii = std::max(1, static_cast<int>(std::floor(strona.width() / znak)));
  const double wiersz = std::max(1.0, m.lineSpacing());
  const int naStronie = std::max(1, static_cast<int>(std::floor(strona.height() / wiersz)));
  bool pierwsza = true;
  for (const auto& s : strony) {
    if (!pierwsza && !p.newPage()) throw platform::RuntimeError(kBladDrukarki, "new page");
    pierwsza = false;
    int n = 0;
    for (const auto& l : s) {
      if (n == naStronie) {
        if (!p.newPage()) throw platform::RuntimeError(kBladDrukarki, "new page");
        n = 0;
      }
      // A line longer than the page is cut at its edge.
      g.drawText(QPointF(0, m.ascent() + n * wiersz), tekst(l).left(wLinii));
      ++n;
    }
  }
  if (!g.end()) throw platform::RuntimeError(kBladDrukarki, "printer failed");
}

}  // namespace qtfront
