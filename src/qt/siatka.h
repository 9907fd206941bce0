// The grid control on screen: fixed rows and columns that stay while the
// rest scrolls, cell texts and colours, the current cell and the selection.
#pragma once
#include <QAbstractScrollArea>
#include <QRect>
#include <utility>
#include <vector>

#include "platform/grid.h"

namespace qtfront {

class Siatka : public QAbstractScrollArea {
 public:
  explicit Siatka(platform::Grid& g, QWidget* rodzic);
  // Brings the scroll bars and the picture up to date with the model.
  void odswiez();
  // The cell under a point of the viewport; false outside the cells.
  bool komorka(QPoint p, int& r, int& c) const;
  // Scrolls so that the current cell is in view.
  void pokazBiezaca();

 protected:
  void paintEvent(QPaintEvent*) override;
  void scrollContentsBy(int, int) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  int szerokosc(int c) const;
  int wysokosc(int r) const;
  // The rows (or columns) in view, each with its offset in pixels.
  std::vector<std::pair<int, int>> widoczne(bool wiersze) const;
  int widoczneWiersze() const;
  int widoczneKolumny() const;
  platform::Grid& g_;
  bool ustawiam_ = false;
};

}  // namespace qtfront
