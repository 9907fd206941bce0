/*
 * Turns workbook content held in memory into an xlsx file and refuses to replace an existing file
 * that lacks the program's mark. Sheets gather cells by row and column, counted from 1, and
 * nothing reaches the disk until writeWorkbook. That checks the target, has produce build a
 * scratch file, then reads the bytes back and hands them to writeFile. The property that produce
 * stores is what writtenByProgram looks for at the next save, so the two must change together.
 */
#include "platform/workbook_file.h"

#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/plik.h"

namespace platform {

namespace {

// The custom document property that marks a workbook of this program.
constexpr const char* kMark = "Dorvask";

// Cell texts and sheet names for the file: UTF-8, without the control
// characters that the file's XML cannot hold (TAB and line ends stay).
std::string forFile(const std::string& cp) {
  std::string s;
  s.reserve(cp.size());
  for (char c : cp) {
    // Plain char may be signed: a letter byte such as 0xB9 would then be negative, count as below
    // 32 and be dropped.
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 && b != '\t' && b != '\n' && b != '\r') continue;
    s += c;
  }
  return utf8(s);
}

// "12", " 3", "-1 ": a whole number, blanks around it allowed.
bool wholeNumber(const std::string& t, double& value) {
  size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  const size_t e = t.find_last_not_of(' ') + 1;
  size_t i = a;
  if (t[i] == '-') ++i;
  // A lone "-" has no digits and fails here. Nine digits is the limit: "123456789" becomes a
  // number, "1234567890" stays text.
  if (i == e || e - i > 9) return false;
  for (size_t k = i; k < e; ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  value = std::strtod(t.substr(a, e - a).c_str(), nullptr);
  return true;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Runs on the early error returns of produce. Closing is what frees the library's workbook, and it
// also writes the scratch file, which the caller removes.
struct WorkbookCloser {
  void operator()(lxw_workbook* w) const {
    if (w) workbook_close(w);
  }
};

// Writes the content with the library to `scratch`: 0 or an error number.
int produce(const std::string& scratch, const WorkbookContent& content) {
  lxw_workbook_options options{};
  options.constant_memory = 0;
  options.use_zip64 = 0;
  // options holds a bare pointer into this string, which is declared before book and so outlives
  // it.
  std::string tmpdir = folderOf(scratch);
  if (tmpdir.empty()) tmpdir = ".";
  options.tmpdir = tmpdir.data();
  std::unique_ptr<lxw_workbook, WorkbookCloser> book(workbook_new_opt(scratch.c_str(), &options));
  if (!book) return err::OutOfMemory;

  // One format per style asked for.
  std::map<unsigned, lxw_format*> formats;
  // Style bits combine, so Bold with Border is one format of its own, shared by the cells that ask
  // for it. A null result means a cell without formatting.
  auto format = [&](unsigned style) -> lxw_format* {
    if (style == cellstyle::Plain) return nullptr;
    auto it = formats.find(style);
    if (it != formats.end()) return it->second;
    lxw_format* f = workbook_add_format(book.get());
    if (!f) return nullptr;
    if (style & cellstyle::Bold) format_set_bold(f);
    if (style & cellstyle::Border) format_set_border(f, LXW_BORDER_THIN);
    if (style & cellstyle::Centre) format_set_align(f, LXW_ALIGN_CENTER);
    formats[style] = f;
    return f;
  };

  std::vector<lxw_worksheet*> sheets;
  for (const WorkbookSheet& s : content.sheets()) {
    const std::string name = forFile(s.name());
    // Checked after forFile, on the name as stored: the library refuses names over 31 characters
    // or already used, and two names differing only in control characters become the same one.
    if (workbook_validate_sheet_name(book.get(), name.c_str()) != LXW_NO_ERROR) return err::InvalidCall;
    lxw_worksheet* ws = workbook_add_worksheet(book.get(), name.c_str());
    if (!ws) return err::InvalidCall;
    sheets.push_back(ws);
    if (s.name() == content.active()) worksheet_activate(ws);
    for (const auto& [column, width] : s.columnWidths())
      worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width, nullptr);
    for (const auto& [at, c] : s.cells()) {
      // The library counts from 0: cell (3, 2) goes to row 2, column 1, which is B3.
      const auto row = static_cast<lxw_row_t>(at.first - 1);
      const auto col = static_cast<lxw_col_t>(at.second - 1);
      const lxw_error e = c.isNumber ? worksheet_write_number(ws, row, col, c.number, format(c.style))
                                     : worksheet_write_string(ws, row, col, forFile(c.text).c_str(), format(c.style));
      if (e != LXW_NO_ERROR) return err::InvalidCall;
    }
  }
  if (sheets.empty() && !workbook_add_worksheet(book.get(), nullptr)) return err::OutOfMemory;
  if (workbook_set_custom_property_string(book.get(), kMark, "1") != LXW_NO_ERROR) return err::OutOfMemory;

  // The file is really written here, so this result must be checked. The call frees the workbook
  // even when it fails, hence release: the closer would otherwise free it twice.
  const lxw_error e = workbook_close(book.release());
  if (e == LXW_NO_ERROR) return 0;
  if (e == LXW_ERROR_MEMORY_MALLOC_FAILED) return err::OutOfMemory;
  return err::DeviceIo;
}

}  // namespace

// Empty text removes the cell together with its style, so an empty cell cannot carry a border.
void WorkbookSheet::setText(int row, int column, const std::string& t, unsigned style) {
  if (row < 1 || column < 1) return;
  if (t.empty()) {
    cells_.erase({row, column});
    return;
  }
  WorkbookCell& c = cells_[{row, column}];
  // Without the reset, a cell that held a number would keep isNumber and go on showing it.
  c = WorkbookCell{};
  c.text = t;
  c.style = style;
}

void WorkbookSheet::setNumber(int row, int column, double value, unsigned style) {
  if (row < 1 || column < 1) return;
  WorkbookCell& c = cells_[{row, column}];
  c = WorkbookCell{};
  c.isNumber = true;
  c.number = value;
  c.style = style;
}

// " 3" is stored as the number 3, "3.5" as text; empty text is no number and so erases the cell.
void WorkbookSheet::setValue(int row, int column, const std::string& t, unsigned style) {
  double v = 0;
  if (wholeNumber(t, v)) setNumber(row, column, v, style);
  else setText(row, column, t, style);
}

const WorkbookCell* WorkbookSheet::cell(int row, int column) const {
  auto it = cells_.find({row, column});
  return it == cells_.end() ? nullptr : &it->second;
}

std::string WorkbookSheet::shown(int row, int column) const {
  const WorkbookCell* c = cell(row, column);
  if (!c) return {};
  if (!c->isNumber) return c->text;
  // Whatever the process's locale, a number shows with a decimal point.
  char b[64];
  // The shortest exact form is written: 12.0 shows as "12", 0.5 as "0.5". It always fits in 64
  // characters.
  const auto r = std::to_chars(b, b + sizeof b, c->number);
  return std::string(b, r.ptr);
}

WorkbookSheet& WorkbookContent::sheet(const std::string& name) {
  for (WorkbookSheet& s : sheets_)
    if (s.name() == name) return s;
  return sheets_.emplace_back(name);
}

const WorkbookSheet* WorkbookContent::find(const std::string& name) const {
  for (const WorkbookSheet& s : sheets_)
    if (s.name() == name) return &s;
  return nullptr;
}

bool writtenByProgram(const std::string& path) {
  unzFile z = unzOpen64(path.c_str());
  if (!z) return false;
  bool ours = false;
  if (unzLocateFile(z, "docProps/custom.xml", 1) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
    std::string xml;
    char buffer[4096];
    int n = 0;
    // Gathered before searching, as the mark may straddle two reads. Reading stops at about 1 MiB;
    // a read error leaves n negative and the file counts as foreign.
    while (xml.size() < (1u << 20) && (n = unzReadCurrentFile(z, buffer, sizeof buffer)) > 0)
      xml.append(buffer, static_cast<size_t>(n));
    unzCloseCurrentFile(z);
    ours = n >= 0 && xml.find(std::string("name=\"") + kMark + "\"") != std::string::npos;
  }
  unzClose(z);
  return ours;
}

int writeWorkbook(const std::string& path, const WorkbookContent& content) {
  if (path.empty()) return err::BadFileName;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    // The type comes first because opening a FIFO to look for the mark could block.
    if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? err::PathFileAccess : err::DeviceUnavailable;
    if (!writtenByProgram(path)) return err::PermissionDenied;
  }
  // The library writes a scratch file beside the target; its bytes then go
  // through the safe writer, and the scratch file never stays.
  std::string scratch = folderOf(path) + ".dorvask-XXXXXX";
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) return fileCreateErrorFromErrno(errno != 0 ? errno : EIO);
  ::close(fd);
  // The file's numbers are written with a decimal point whatever the
  // process's locale (the front-end takes the user's, where it may be a
  // comma): the library prints them with the C library.
  int e = 0;
  const locale_t baza = ::duplocale(LC_GLOBAL_LOCALE);
  // On success newlocale takes baza over, so it is freed only on failure.
  const locale_t c = baza ? ::newlocale(LC_NUMERIC_MASK, "C", baza) : static_cast<locale_t>(nullptr);
  if (!c) {
    if (baza) ::freelocale(baza);
    e = err::OutOfMemory;
  } else {
    // Affects this thread alone; the former locale must be back before c is freed.
    const locale_t dawny = ::uselocale(c);
    e = produce(scratch, content);
    ::uselocale(dawny);
    ::freelocale(c);
  }
  // Errors are kept in e, not returned, so that a failure still reaches the unlink.
  if (e == 0) {
    const FileContents bytes = readFile(scratch, size_t{1} << 30);
    e = bytes.error != 0 ? bytes.error : writeFile(path, bytes.bytes);
  }
  ::unlink(scratch.c_str());
  return e;
}

}  // namespace platform
