/*
 * Turns the models' values into Qt's and back: strings between code page 1250 and QString, colour
 * numbers into QColor, twips into pixels and font descriptions into QFont. The lengths depend on
 * one scale, which twipsNaPiksel() works out at its first call and then keeps for piksele() and
 * twipsy().
 */
#include "qt/konwersja.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/cp1250.h"

namespace qtfront {

QString tekst(const std::string& cp) { return QString::fromStdString(platform::utf8(cp)); }

std::string cp1250(const QString& s) { return platform::cp1250(s.toStdString()); }

std::string cp1250Zachowane(const QString& s) {
  std::string r;
  for (const char32_t u : s.toUcs4()) {
    // A zero byte means that the code page lacks the character, which then drops out; a real NUL
    // also gives zero and is kept by the second test.
    const unsigned char b = platform::byteOf(u);
    if (b != 0 || u == 0) r += static_cast<char>(b);
  }
  return r;
}

// A top byte of 0x80 marks a system colour with its index in the low byte: 0x8000000F gives the
// palette's Button, an index not listed gives Window. Other values hold red lowest, so 0x0000FFFF
// is red 255, green 255, blue 0: yellow.
QColor kolor(platform::Colour c, const QPalette& p) {
  if ((c & 0xFF000000u) == 0x80000000u) {
    switch (c & 0xFF) {
      case 0x00: return p.color(QPalette::Mid);              // scroll bars
      case 0x01: return p.color(QPalette::Dark);             // desktop
      case 0x02: return p.color(QPalette::Highlight);        // active title
      case 0x03: return p.color(QPalette::Inactive, QPalette::Highlight);
      case 0x04: return p.color(QPalette::Window);           // menu
      case 0x05: return p.color(QPalette::Base);             // window background
      case 0x06: return p.color(QPalette::Shadow);           // window frame
      case 0x07: return p.color(QPalette::WindowText);       // menu text
      case 0x08: return p.color(QPalette::Text);             // window text
      case 0x09: return p.color(QPalette::HighlightedText);  // title text
      case 0x0C: return p.color(QPalette::Dark);             // workspace
      case 0x0D: return p.color(QPalette::Highlight);
      case 0x0E: return p.color(QPalette::HighlightedText);
      case 0x0F: return p.color(QPalette::Button);
      case 0x10: return p.color(QPalette::Dark);             // button shadow
      case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
      case 0x12: return p.color(QPalette::ButtonText);
      case 0x14: return p.color(QPalette::Light);            // 3-D highlight
      case 0x15: return p.color(QPalette::Shadow);
      case 0x16: return p.color(QPalette::Midlight);
      case 0x17: return p.color(QPalette::ToolTipText);
      case 0x18: return p.color(QPalette::ToolTipBase);
      default: return p.color(QPalette::Window);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Gives 15 at 96 dpi, 12 at 120 dpi and 10 at 144 dpi. The first call belongs after the
// QApplication is made: with no screen yet, the value for 96 dpi would stay for the whole run.
double twipsNaPiksel() {
  static double t = [] {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return 15.0 * 96.0 / (dpi > 0 ? dpi : 96.0);
  }();
  return t;
}

// Rounds to the nearest pixel, so a round trip can change a length: at 96 dpi 100 twips give 7
// pixels, and those give 105 twips back.
int piksele(double twips) { return static_cast<int>(std::lround(twips / twipsNaPiksel())); }

double twipsy(double p) { return p * twipsNaPiksel(); }

QFont czcionka(const platform::Font& f) {
  const QString nazwa = QString::fromStdString(f.name).toLower();
  QFont q;
  if (nazwa.contains("courier") || nazwa.contains("fixed") || nazwa.contains("mono") || nazwa.contains("terminal"))
    q = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  else if (nazwa.contains("sans serif") || nazwa.isEmpty()) {
    // The design's sizes were made for MS Sans Serif: a free font of the
    // same widths (Arial's, as Liberation Sans and Arimo have them) keeps
    // every caption inside its control; the desktop's own font comes last.
    q = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"), q.family()});
    q.setStyleHint(QFont::SansSerif);
  } else
    q = QFont(QString::fromStdString(f.name));
  // Qt refuses a point size that is not positive, so zero or less becomes 8.25.
  q.setPointSizeF(f.size > 0 ? f.size : 8.25);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

}  // namespace qtfront
