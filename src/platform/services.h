// The services of the old platform, as interfaces. The Qt front-end
// implements them over Qt; tests use the scripted stand-ins of
// tests/support/fakes.h.
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/errors.h"

namespace platform {

// Showing a window modally: returns when the window has hidden itself (one of
// its buttons). The implementation raises the form's Load at the first
// showing and Activate at every showing.
class ModalShow {
 public:
  virtual ~ModalShow() = default;
  virtual void showModal(Form& form, Form* owner) = 0;
};

// The system message box (used in only a few places). Returns the old
// button code: 1 OK, 2 Cancel, 6 Yes, 7 No.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual int show(const std::string& text, int buttons, const std::string& title) = 0;
};

// File open and save dialogs of the common dialog control. Return 0 and set
// fileName on success, err::Cancel (32755) when the user cancelled.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual int showOpen(CommonDialog& d) = 0;
  virtual int showSave(CommonDialog& d) = 0;
  // The colour dialog: 0 with the choice in d.color, or the number of
  // the cancel (a service without one cancels).
  virtual int showColor(CommonDialog&) { return err::Cancel; }
  // The printer dialog: 0 once the user chose the printer that printouts
  // go to, or the number of the cancel (a service without one cancels).
  virtual int showPrinter(CommonDialog&) { return err::Cancel; }
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void setText(const std::string& cp1250Text) = 0;
  // The clipboard's text in code page 1250; characters that the code page
  // cannot hold are left out, never turned into another character.
  virtual std::string text() = 0;
};

// The default printer: a fixed-pitch text job. Lines gather until endDoc,
// which prints them as one job in the font set (upright; a size of 0 keeps
// the printer's own), on the printer's own paper and margins, starting a new
// page where the text overflows and cutting lines longer than the page.
// endDoc throws a run-time error when there is no printer or the job cannot
// be printed; the lines are gone either way.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void setFont(const std::string& name, double size) = 0;
  virtual void printLine(const std::string& cp1250Line) = 0;
  virtual void newPage() = 0;
  virtual void endDoc() = 0;
};

// Opens a file with the desktop's program ("Open" verb); false on failure.
class ShellOpen {
 public:
  virtual ~ShellOpen() = default;
  virtual bool open(const std::string& path) = 0;
};

// The process's current folder (the old ChDrive and ChDir): files named
// without a folder, like the help file, are looked for there. change returns
// false when the folder cannot be entered; the current folder then stays.
class CurrentFolder {
 public:
  virtual ~CurrentFolder() = default;
  virtual bool change(const std::string& path) = 0;
};

// The program-wide mouse pointer (hourglass while busy).
class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual void set(int shape) = 0;
};

// The program's end. endNow stops at once: the caller throws ProgramEnded
// afterwards so that nothing after it runs. unloadAndEnd unloads the main
// window first (its Unload handler runs), then ends.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void endNow() = 0;
  virtual void unloadAndEnd() = 0;
};

struct Date {
  int year = 2000, month = 1, day = 1;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() = 0;
  // Today's date as the desktop writes it in its short form (code page 1250).
  virtual std::string todayShort() = 0;
};

// Lets the screen catch up during one long handler: the front-end brings
// every window up to date with the models and paints what changed (the
// progress bar, the pointer) without taking the user's input.
class Refresh {
 public:
  virtual ~Refresh() = default;
  virtual void now() = 0;
};

// The server of the object containers. The program writes a container's
// document itself, as a file, when the user opens the object:
// - open: the user's opening of the object; raises the container's Updated
//   with ole::Changed at once (its handler writes the file and shows it).
//   False when the object cannot be opened.
// - show: opens the written file (the file system's own bytes) in the
//   desktop's spreadsheet program and from then on reports through the
//   container's raiseUpdated what became of it: ole::Saved when the file is
//   saved or replaced, ole::Closed when the spreadsheet program lets it go
//   (its lock file beside the file disappears). A later show of the same
//   container watches the new file instead. False when it cannot be opened.
class Workbook {
 public:
  virtual ~Workbook() = default;
  virtual bool open(OleObject& container) = 0;
  virtual bool show(OleObject& container, const std::string& path) = 0;
};

// A rectangle of the desktop, in twips.
struct ScreenArea {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// The screens: the primary screen's whole size, and the work area of every
// screen (what windows may use, without the desktop's panels), the primary
// screen's first.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual ScreenArea size() = 0;
  virtual std::vector<ScreenArea> workAreas() = 0;
};

// Everything the system's code asks of the platform.
struct Services {
  ModalShow* modal = nullptr;
  MessageBox* messageBox = nullptr;
  FileDialog* fileDialog = nullptr;
  Clipboard* clipboard = nullptr;
  Printer* printer = nullptr;
  ShellOpen* shell = nullptr;
  CurrentFolder* currentFolder = nullptr;
  Pointer* pointer = nullptr;
  ProgramEnd* programEnd = nullptr;
  Clock* clock = nullptr;
  Screen* screen = nullptr;
  Refresh* refresh = nullptr;
  Workbook* workbook = nullptr;
};

}  // namespace platform
