// A spreadsheet workbook that the program writes itself: named sheets whose
// cells hold a text or a number, laid out by the caller, then written as one
// .xlsx file. Texts are code page 1250, like every other text of the program;
// the writer turns them into the file's UTF-8.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How a cell is drawn; plain unless the caller asks for more.
namespace cellstyle {
constexpr unsigned Plain = 0, Bold = 1, Border = 2, Centre = 4;
}

struct WorkbookCell {
  bool isNumber = false;
  std::string text;  // code page 1250, when !isNumber
  double number = 0;
  unsigned style = cellstyle::Plain;
};

// One sheet. Rows and columns count from 1, as the sheet's own addresses do
// (row 1, column 1 is A1; column 4 row 5 is D5).
class WorkbookSheet {
 public:
  explicit WorkbookSheet(std::string cp1250Name) : name_(std::move(cp1250Name)) {}
  const std::string& name() const { return name_; }

  // An empty text leaves the cell empty (and takes out what was there).
  void setText(int row, int column, const std::string& cp1250Text, unsigned style = cellstyle::Plain);
  void setNumber(int row, int column, double value, unsigned style = cellstyle::Plain);
  // A text that reads as a whole number (blanks around it allowed, as
  // " 3" or "12") goes in as that number, anything else as text.
  void setValue(int row, int column, const std::string& cp1250Text, unsigned style = cellstyle::Plain);
  // Width of a column in the sheet's character units.
  void setColumnWidth(int column, double width) { widths_[column] = width; }

  const WorkbookCell* cell(int row, int column) const;
  // The cell's text, or the number as the sheet shows it; "" for an empty cell.
  std::string shown(int row, int column) const;
  const std::map<std::pair<int, int>, WorkbookCell>& cells() const { return cells_; }
  const std::map<int, double>& columnWidths() const { return widths_; }

 private:
  std::string name_;
  std::map<std::pair<int, int>, WorkbookCell> cells_;  // (row, column)
  std::map<int, double> widths_;
};

class WorkbookContent {
 public:
  // The sheet of that name, added after the others when it is new; the
  // reference stays good while the content lives.
  WorkbookSheet& sheet(const std::string& cp1250Name);
  const WorkbookSheet* find(const std::string& cp1250Name) const;
  // The sheet shown first when the file is opened (default: the first).
  void setActive(const std::string& cp1250Name) { active_ = cp1250Name; }
  const std::string& active() const { return active_; }
  const std::deque<WorkbookSheet>& sheets() const { return sheets_; }

 private:
  // A sheet once added stays where it is: a reference to it outlives the
  // adding of further sheets.
  std::deque<WorkbookSheet> sheets_;
  std::string active_;
};

// Writes the workbook to `path` (the file system's own bytes), safely: the
// file is made in full beside its target and put in its place at the end, so
// a failure leaves no half-written file and the old one as it was. A file
// already there is replaced only when this program wrote it (see
// writtenByProgram); anyone else's file is refused with
// err::PermissionDenied. 0, or the old error number.
int writeWorkbook(const std::string& path, const WorkbookContent& content);

// The file is a workbook that writeWorkbook wrote (it carries the program's
// mark among its document properties).
bool writtenByProgram(const std::string& path);

}  // namespace platform
