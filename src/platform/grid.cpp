#include "platform/grid.h"

#include <algorithm>

#include "platform/errors.h"

namespace platform {

Grid::Grid(std::string name, int index) : Control(std::move(name), index) {
  setBackColor(colour::WindowBackground);
  setForeColor(colour::WindowText);
  resize();
}

void Grid::resize() {
  std::vector<Cell> old = std::move(cells_);
  int oldCols = static_cast<int>(colWidths_.size());
  int oldRows = static_cast<int>(rowHeights_.size());
  cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), Cell{});
  for (int r = 0; r < std::min(rows_, oldRows); ++r)
    for (int c = 0; c < std::min(cols_, oldCols); ++c)
      cells_[static_cast<size_t>(r) * cols_ + c] = std::move(old[static_cast<size_t>(r) * oldCols + c]);
  colWidths_.resize(static_cast<size_t>(cols_), 960);
  rowHeights_.resize(static_cast<size_t>(rows_), 240);
  colAlign_.resize(static_cast<size_t>(cols_), 9);
  fixedAlign_.resize(static_cast<size_t>(cols_), 9);
  row_ = std::min(row_, rows_ - 1);
  col_ = std::min(col_, cols_ - 1);
  rowSel_ = std::min(rowSel_, rows_ - 1);
  colSel_ = std::min(colSel_, cols_ - 1);
  if (row_ < 0) row_ = 0;
  if (col_ < 0) col_ = 0;
  if (rowSel_ < 0) rowSel_ = 0;
  if (colSel_ < 0) colSel_ = 0;
  cellsChanged();
}

void Grid::setRows(int n) {
  if (n < 0) throw RuntimeError(30009, "rows");
  if (n == rows_) return;
  rows_ = n;
  if (fixedRows_ > n) fixedRows_ = n;
  resize();
}

void Grid::setCols(int n) {
  if (n < 0) throw RuntimeError(30010, "cols");
  if (n == cols_) return;
  cols_ = n;
  if (fixedCols_ > n) fixedCols_ = n;
  resize();
}

Grid::Cell& Grid::cell(int r, int c) {
  if (r < 0 || r >= rows_ || c < 0 || c >= cols_) throw RuntimeError(381, "grid subscript");
  return cells_[static_cast<size_t>(r) * cols_ + c];
}

const Grid::Cell& Grid::cell(int r, int c) const {
  if (r < 0 || r >= rows_ || c < 0 || c >= cols_) throw RuntimeError(381, "grid subscript");
  return cells_[static_cast<size_t>(r) * cols_ + c];
}

const std::string& Grid::textMatrix(int r, int c) const { return cell(r, c).text; }

void Grid::setTextMatrix(int r, int c, std::string t) {
  Cell& x = cell(r, c);
  if (x.text == t) return;
  x.text = std::move(t);
  cellsChanged();
}

void Grid::changeCurrent(int r, int c) {
  bool changed = r != row_ || c != col_;
  if (changed && LeaveCell) LeaveCell();
  row_ = r;
  col_ = c;
  rowSel_ = r;
  colSel_ = c;
  touch();
  if (changed) {
    if (EnterCell) EnterCell();
    if (RowColChange) RowColChange();
  }
  if (SelChange) SelChange();
}

void Grid::setRow(int r) {
  if (r < 0 || r >= rows_) throw RuntimeError(30009, "row");
  changeCurrent(r, col_);
}

void Grid::setCol(int c) {
  if (c < 0 || c >= cols_) throw RuntimeError(30010, "col");
  changeCurrent(row_, c);
}

void Grid::selectCell(int r, int c) {
  if (r < 0 || r >= rows_ || c < 0 || c >= cols_) throw RuntimeError(381, "cell");
  changeCurrent(r, c);
}

void Grid::setRowSel(int r) {
  if (r < 0 || r >= rows_) throw RuntimeError(30009, "rowSel");
  rowSel_ = r;
  touch();
  if (SelChange) SelChange();
}

void Grid::setColSel(int c) {
  if (c < 0 || c >= cols_) throw RuntimeError(30010, "colSel");
  colSel_ = c;
  touch();
  if (SelChange) SelChange();
}

template <class F>
void Grid::forTargets(F f) {
  if (fillStyle_ == 1) {
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
      for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) f(cell(r, c));
  } else {
    f(cell(row_, col_));
  }
  cellsChanged();
}

void Grid::setText(std::string t) {
  forTargets([&](Cell& x) { x.text = t; });
}

Colour Grid::cellBackColor() const { return cellBackColorAt(row_, col_); }
Colour Grid::cellForeColor() const { return cellForeColorAt(row_, col_); }
void Grid::setCellBackColor(Colour c) {
  forTargets([&](Cell& x) { x.back = c; });
}
void Grid::setCellForeColor(Colour c) {
  forTargets([&](Cell& x) { x.fore = c; });
}

Colour Grid::cellBackColorAt(int r, int c) const {
  const Cell& x = cell(r, c);
  if (x.back != 0xFFFFFFFF) return x.back;
  return (r < fixedRows_ || c < fixedCols_) ? backFixed_ : backColor();
}

Colour Grid::cellForeColorAt(int r, int c) const {
  const Cell& x = cell(r, c);
  if (x.fore != 0xFFFFFFFF) return x.fore;
  return (r < fixedRows_ || c < fixedCols_) ? foreFixed_ : foreColor();
}

bool Grid::cellFontBold() const { return cell(row_, col_).bold; }
void Grid::setCellFontBold(bool b) {
  forTargets([&](Cell& x) { x.bold = b; });
}
bool Grid::cellFontBoldAt(int r, int c) const { return cell(r, c).bold; }
int Grid::cellAlignment() const { return cell(row_, col_).alignment; }
void Grid::setCellAlignment(int a) {
  forTargets([&](Cell& x) { x.alignment = a; });
}
int Grid::cellAlignmentAt(int r, int c) const { return cell(r, c).alignment; }

std::string Grid::clip() const {
  std::string out;
  for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
    if (!out.empty() || r != std::min(row_, rowSel_)) out += '\r';
    for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) {
      if (c != std::min(col_, colSel_)) out += '\t';
      out += cell(r, c).text;
    }
  }
  return out;
}

void Grid::setClip(const std::string& t) {
  int r = std::min(row_, rowSel_), c0 = std::min(col_, colSel_), c = c0;
  std::string cur;
  auto put = [&] {
    if (r <= std::max(row_, rowSel_) && c <= std::max(col_, colSel_)) cell(r, c).text = cur;
    cur.clear();
  };
  for (char ch : t) {
    if (ch == '\t') { put(); ++c; }
    else if (ch == '\r') { put(); ++r; c = c0; }
    else if (ch != '\n') cur += ch;
  }
  put();
  cellsChanged();
}

double Grid::colWidth(int c) const {
  if (c < 0 || c >= cols_) throw RuntimeError(381, "colWidth");
  return colWidths_[static_cast<size_t>(c)];
}
void Grid::setColWidth(int c, double w) {
  if (c < 0 || c >= cols_) throw RuntimeError(381, "colWidth");
  colWidths_[static_cast<size_t>(c)] = w;
  cellsChanged();
}
double Grid::rowHeight(int r) const {
  if (r < 0 || r >= rows_) throw RuntimeError(381, "rowHeight");
  return rowHeights_[static_cast<size_t>(r)];
}
void Grid::setRowHeight(int r, double h) {
  if (r < 0 || r >= rows_) throw RuntimeError(381, "rowHeight");
  rowHeights_[static_cast<size_t>(r)] = h;
  cellsChanged();
}
int Grid::colAlignment(int c) const {
  if (c < 0 || c >= cols_) throw RuntimeError(381, "colAlignment");
  return colAlign_[static_cast<size_t>(c)];
}
void Grid::setColAlignment(int c, int a) {
  if (c < 0 || c >= cols_) throw RuntimeError(381, "colAlignment");
  colAlign_[static_cast<size_t>(c)] = a;
  cellsChanged();
}
int Grid::fixedAlignment(int c) const {
  if (c < 0 || c >= cols_) throw RuntimeError(381, "fixedAlignment");
  return fixedAlign_[static_cast<size_t>(c)];
}
void Grid::setFixedAlignment(int c, int a) {
  if (c < 0 || c >= cols_) throw RuntimeError(381, "fixedAlignment");
  fixedAlign_[static_cast<size_t>(c)] = a;
  cellsChanged();
}

bool Grid::ownKey(int keyCode, int shift) {
  int r = row_, c = col_;
  const bool ctrl = (shift & 2) != 0;
  switch (keyCode) {
    case vk::Left: --c; break;
    case vk::Right: ++c; break;
    case vk::Up: --r; break;
    case vk::Down: ++r; break;
    case vk::Home: c = fixedCols_; if (ctrl) r = fixedRows_; break;
    case vk::End: c = cols_ - 1; if (ctrl) r = rows_ - 1; break;
    case vk::PageUp: r -= pageRows(); break;
    case vk::PageDown: r += pageRows(); break;
    default: return false;
  }
  if (rows_ <= fixedRows_ || cols_ <= fixedCols_) return true;
  r = std::clamp(r, fixedRows_, rows_ - 1);
  c = std::clamp(c, fixedCols_, cols_ - 1);
  if (r != row_ || c != col_) selectCell(r, c);
  return true;
}

int Grid::pageRows() const {
  double h = height();
  for (int r = 0; r < fixedRows_ && r < rows_; ++r) h -= rowHeights_[static_cast<size_t>(r)];
  int n = 0;
  for (int r = std::max(topRow_, fixedRows_); r < rows_ && h >= rowHeights_[static_cast<size_t>(r)]; ++r, ++n)
    h -= rowHeights_[static_cast<size_t>(r)];
  return std::max(1, n);
}

void Grid::userMouseDown(int b, int s, double x, double y, int r, int c) {
  if (!takesInput()) return;
  Action user(*this, true);
  const bool inCell = r >= 0 && c >= 0 && r < rows_ && c < cols_;
  if (inCell) setMouseCell(r, c);
  if (b == mouse::Left) {
    dragging_ = inCell && r >= fixedRows_ && c >= fixedCols_;
    if (dragging_) selectCell(r, c);
  }
  userMouseDown(b, s, x, y);
}

void Grid::userMouseMove(int b, int s, double x, double y, int r, int c) {
  if (!takesInput()) return;
  Action user(*this, true);
  const bool inCell = r >= 0 && c >= 0 && r < rows_ && c < cols_;
  if (inCell) setMouseCell(r, c);
  if (dragging_ && (b & mouse::Left) && inCell && r >= fixedRows_ && c >= fixedCols_ && allowBigSelection_) {
    if (r != rowSel_) setRowSel(r);
    if (c != colSel_) setColSel(c);
  }
  userMouseMove(b, s, x, y);
}

void Grid::userMouseUp(int b, int s, double x, double y, int r, int c) {
  if (!takesInput()) return;
  if (r >= 0 && c >= 0 && r < rows_ && c < cols_) setMouseCell(r, c);
  if (b == mouse::Left) dragging_ = false;
  userMouseUp(b, s, x, y);
}

void Grid::userDblClick(int b, int s, double x, double y, int r, int c) {
  if (!takesInput()) return;
  if (r >= 0 && c >= 0 && r < rows_ && c < cols_) setMouseCell(r, c);
  userDblClick(b, s, x, y);
}

}  // namespace platform
