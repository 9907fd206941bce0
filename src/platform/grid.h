// The grid control: every table on screen. Cells hold code page 1250 text and
// their own back and text colours; the current cell is (Row, Col) and the
// selection runs from it to (RowSel, ColSel). Setting Row or Col in code
// raises RowColChange at once when the current cell changes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace platform {

class Grid : public Control {
 public:
  explicit Grid(std::string name, int index = -1);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void setRows(int n);
  void setCols(int n);
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  // A grid scrolled to its start stays there: TopRow and LeftCol follow.
  void setFixedRows(int n) {
    if (topRow_ == fixedRows_) topRow_ = n;
    set(fixedRows_, n);
  }
  void setFixedCols(int n) {
    if (leftCol_ == fixedCols_) leftCol_ = n;
    set(fixedCols_, n);
  }

  // Cell text by row and column (0-based, fixed cells included); out of
  // range throws RuntimeError 381.
  const std::string& textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, std::string t);

  int row() const { return row_; }
  int col() const { return col_; }
  void setRow(int r);
  void setCol(int c);
  int rowSel() const { return rowSel_; }
  int colSel() const { return colSel_; }
  void setRowSel(int r);
  void setColSel(int c);
  // The user clicked or moved to a cell: Row and Col change together, one
  // RowColChange, and the selection collapses onto the cell.
  void selectCell(int r, int c);

  // Text of the current cell; setting it fills the selection when FillStyle
  // is 1 (repeat), else the current cell only.
  const std::string& text() const { return textMatrix(row_, col_); }
  void setText(std::string t);
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int f) { fillStyle_ = f; }

  // Colours of the current cell (or of the selection under FillStyle 1);
  // 0xFFFFFFFF in a cell means the grid's own colour.
  Colour cellBackColor() const;
  Colour cellForeColor() const;
  void setCellBackColor(Colour c);
  void setCellForeColor(Colour c);
  Colour cellBackColorAt(int r, int c) const;  // effective colour
  Colour cellForeColorAt(int r, int c) const;
  bool cellFontBold() const;
  void setCellFontBold(bool b);
  bool cellFontBoldAt(int r, int c) const;
  int cellAlignment() const;
  void setCellAlignment(int a);
  int cellAlignmentAt(int r, int c) const;  // -1 when the column's rule holds

  // The selection as tab-separated rows, CR between rows.
  std::string clip() const;
  void setClip(const std::string& t);

  double colWidth(int c) const;
  void setColWidth(int c, double w);
  double rowHeight(int r) const;
  void setRowHeight(int r, double h);
  int colAlignment(int c) const;    // 0 left top .. 9 general
  void setColAlignment(int c, int a);
  int fixedAlignment(int c) const;
  void setFixedAlignment(int c, int a);

  int topRow() const { return topRow_; }
  int leftCol() const { return leftCol_; }
  void setTopRow(int r) { set(topRow_, r); }
  void setLeftCol(int c) { set(leftCol_, c); }
  int mouseRow() const { return mouseRow_; }
  int mouseCol() const { return mouseCol_; }
  void setMouseCell(int r, int c) { mouseRow_ = r; mouseCol_ = c; }

  Colour backColorFixed() const { return backFixed_; }
  Colour foreColorFixed() const { return foreFixed_; }
  Colour backColorSel() const { return backSel_; }
  Colour foreColorSel() const { return foreSel_; }
  Colour gridColor() const { return gridColor_; }
  void setBackColorFixed(Colour c) { set(backFixed_, c); }
  void setForeColorFixed(Colour c) { set(foreFixed_, c); }
  void setBackColorSel(Colour c) { set(backSel_, c); }
  void setForeColorSel(Colour c) { set(foreSel_, c); }
  void setGridColor(Colour c) { set(gridColor_, c); }
  bool redraw() const { return redraw_; }
  void setRedraw(bool r) { set(redraw_, r); }
  int highLight() const { return highLight_; }  // 0 never, 1 always, 2 with focus
  void setHighLight(int h) { set(highLight_, h); }
  bool allowBigSelection() const { return allowBigSelection_; }
  void setAllowBigSelection(bool b) { allowBigSelection_ = b; }
  int scrollBars() const { return scrollBars_; }
  void setScrollBars(int s) { set(scrollBars_, s); }

  // Counts changes of cell contents only (texts, colours), for the front-end.
  uint64_t cellRevision() const { return cellRevision_; }

  // The user's mouse, with the cell under the pointer (r, c; -1 outside the
  // cells). A press of the left button on a movable cell first selects that
  // cell (its RowColChange), then MouseDown; moving with the left button held
  // after such a press stretches the selection, RowSel and ColSel following
  // the pointer over movable cells, then MouseMove; the release ends it:
  // MouseUp, then Click. A double click: DblClick, and its release MouseUp.
  using Control::userMouseDown;
  using Control::userMouseMove;
  using Control::userMouseUp;
  using Control::userDblClick;
  void userMouseDown(int button, int shift, double x, double y, int r, int c);
  void userMouseMove(int button, int shift, double x, double y, int r, int c);
  void userMouseUp(int button, int shift, double x, double y, int r, int c);
  void userDblClick(int button, int shift, double x, double y, int r, int c);
  // The user's key: KeyDown, then the arrows, Home, End (with Ctrl the first
  // or last movable cell), PageUp and PageDown (a page of pageRows()) move
  // the current cell, never out of the movable cells.
  KeyUse userKey(int keyCode, int shift) { return userKeyDown(keyCode, shift); }
  // The movable rows that fit in the grid's height below the fixed rows,
  // from TopRow on; at least 1.
  int pageRows() const;

  std::function<void()> RowColChange;
  std::function<void()> SelChange;
  std::function<void()> EnterCell;
  std::function<void()> LeaveCell;

 protected:
  bool ownKey(int keyCode, int shift) override;

 private:
  struct Cell {
    std::string text;
    Colour back = 0xFFFFFFFF;
    Colour fore = 0xFFFFFFFF;
    bool bold = false;
    int alignment = -1;
  };
  Cell& cell(int r, int c);
  const Cell& cell(int r, int c) const;
  void resize();
  template <class F>
  void forTargets(F f);
  void cellsChanged() { ++cellRevision_; touch(); }
  void changeCurrent(int r, int c);

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  std::vector<Cell> cells_;
  std::vector<double> colWidths_, rowHeights_;
  std::vector<int> colAlign_, fixedAlign_;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int fillStyle_ = 0;
  int topRow_ = 1, leftCol_ = 1, mouseRow_ = 0, mouseCol_ = 0;
  Colour backFixed_ = colour::ButtonFace, foreFixed_ = colour::ButtonText;
  Colour backSel_ = colour::Highlight, foreSel_ = colour::HighlightText;
  Colour gridColor_ = colour::Silver;
  bool redraw_ = true;
  int highLight_ = 1;
  bool allowBigSelection_ = true;
  int scrollBars_ = 3;
  bool dragging_ = false;  // the left button went down on a movable cell
  uint64_t cellRevision_ = 1;
};

}  // namespace platform
