// The program's pictures, drawn at start: the title picture and the faces
// of the toolbar buttons.
#pragma once
#include <QPixmap>
#include <string>

namespace qtfront {

// By the name a control model gives; a null pixmap for an unknown name.
QPixmap obrazek(const std::string& nazwa);

}  // namespace qtfront
