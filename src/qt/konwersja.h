// The edge between the models and Qt: code page 1250 text, the old colour
// numbers, twips and the old font names.
#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "platform/controls.h"

namespace qtfront {

QString tekst(const std::string& cp1250);
std::string cp1250(const QString& s);
// The characters of s that code page 1250 holds, the others left out: what a
// data string can keep of a text from outside the program.
std::string cp1250Zachowane(const QString& s);

// &H00BBGGRR, or a system colour &H800000nn taken from the palette.
QColor kolor(platform::Colour c, const QPalette& paleta);

// Twips per screen pixel: 15 at 96 dpi, scaled by the screen's logical dpi.
double twipsNaPiksel();
int piksele(double twips);
double twipsy(double piksele);

// "MS Sans Serif" is the desktop's sans-serif font, "Courier" and other
// fixed-pitch names the system fixed font.
QFont czcionka(const platform::Font& f);

}  // namespace qtfront
