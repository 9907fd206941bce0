// Test implementations of the platform services: scripted answers and a
// record of what the program asked for.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/services.h"

namespace platform {

// Shows a form "modally" by running a script: each showing pops the next
// action, which plays the user's part (types, presses a button). When the
// script is empty the showing returns at once.
class ScriptedModal : public ModalShow {
 public:
  using Action = std::function<void(Form&)>;
  void showModal(Form& form, Form* owner) override;
  void push(Action a) { script.push_back(std::move(a)); }
  std::deque<Action> script;
  int shown = 0;
};

class FakeMessageBox : public MessageBox {
 public:
  int show(const std::string& text, int buttons, const std::string& title) override {
    shown.push_back(text);
    (void)buttons; (void)title;
    return answer;
  }
  std::vector<std::string> shown;
  int answer = 1;
};

class FakeFileDialog : public FileDialog {
 public:
  struct Answer {
    int result = 0;          // 0 or err::Cancel
    std::string fileName;    // chosen file
  };
  int showOpen(CommonDialog& d) override { return answer(d, false); }
  int showSave(CommonDialog& d) override { return answer(d, true); }
  int showColor(CommonDialog& d) override {
    seenColor.push_back(d);
    if (colors.empty()) return err::Cancel;
    d.color = colors.front();
    colors.pop_front();
    return 0;
  }
  std::deque<Answer> answers;
  std::deque<Colour> colors;         // the colour dialog's choices
  std::vector<CommonDialog> seenColor;
  std::vector<CommonDialog> seen;   // the dialog as it was shown
  std::vector<bool> seenSave;
  std::vector<std::string> asked;   // the names accepted, as the dialog asked about them

 private:
  int answer(CommonDialog& d, bool save) {
    seen.push_back(d);
    seenSave.push_back(save);
    if (answers.empty()) return err::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    if (a.result != 0) return a.result;
    d.fileName = a.fileName;
    // As a save dialog does: a name typed without an extension gets the
    // default one before the overwrite question.
    const size_t slash = d.fileName.find_last_of('/');
    if (save && !d.defaultExt.empty() &&
        d.fileName.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
      d.fileName += "." + d.defaultExt;
    asked.push_back(d.fileName);
    return 0;
  }
};

class FakeClipboard : public Clipboard {
 public:
  void clear() override { content.clear(); ++clears; }
  void setText(const std::string& t) override { content = t; }
  std::string text() override { return content; }
  std::string content;
  int clears = 0;
};

class FakePrinter : public Printer {
 public:
  void setFont(const std::string& n, double s) override { fontName = n; fontSize = s; }
  void printLine(const std::string& l) override { lines.push_back(l); }
  void newPage() override { lines.push_back("\f"); }
  void endDoc() override {
    if (noPrinter) {
      lines.clear();
      throw RuntimeError(482, "no printer");
    }
    ++docs;
  }
  std::vector<std::string> lines;
  bool noPrinter = false;  // endDoc fails as with no printer installed
  std::string fontName;
  double fontSize = 0;
  int docs = 0;
};

class FakeShell : public ShellOpen {
 public:
  bool open(const std::string& p) override { opened.push_back(p); return result; }
  std::vector<std::string> opened;
  bool result = false;
};

// Records the folders asked for; the process's own folder never changes.
class FakeCurrentFolder : public CurrentFolder {
 public:
  bool change(const std::string& p) override {
    asked.push_back(p);
    if (result) current = p;
    return result;
  }
  std::vector<std::string> asked;
  std::string current;
  bool result = true;
};

class FakePointer : public Pointer {
 public:
  void set(int s) override { shape = s; history.push_back(s); }
  int shape = pointer::Default;
  std::vector<int> history;
};

class FakeProgramEnd : public ProgramEnd {
 public:
  void endNow() override { ++endedNow; }
  void unloadAndEnd() override {
    ++unloaded;
    if (onUnload) onUnload();
  }
  int endedNow = 0;
  int unloaded = 0;
  std::function<void()> onUnload;  // the test wires the main window's Unload here
};

class FakeClock : public Clock {
 public:
  Date today() override { return date; }
  // The short form the test gives, else the date as YYYY-MM-DD.
  std::string todayShort() override;
  Date date{2027, 1, 1};
  std::string shortText;
};

// Counts the catch-ups; onRefresh lets a test look at the screen's models
// in the middle of a long handler.
class FakeRefresh : public Refresh {
 public:
  void now() override {
    ++count;
    if (onRefresh) onRefresh();
  }
  int count = 0;
  std::function<void()> onRefresh;
};

// Records the documents opened; the test plays the desktop's program by
// reporting through the last container (save(), close()).
class FakeWorkbook : public Workbook {
 public:
  bool open(OleObject& c) override;
  bool show(OleObject& c, const std::string& path) override {
    shown.push_back(path);
    if (!showResult) return false;
    last = &c;
    return true;
  }
  void report(int code) {
    if (last) last->raiseUpdated(code);
  }
  std::vector<std::string> opened;
  std::vector<std::string> shown;  // the files shown, in order
  OleObject* last = nullptr;
  bool result = true;
  bool showResult = true;
};

// A 1280 x 1024 screen (15 twips a pixel) with a panel of 40 pixels at its
// bottom; a test may give other screens.
class FakeScreen : public Screen {
 public:
  ScreenArea size() override { return whole; }
  std::vector<ScreenArea> workAreas() override { return areas; }
  ScreenArea whole{0, 0, 1280 * 15, 1024 * 15};
  std::vector<ScreenArea> areas{{0, 0, 1280 * 15, 984 * 15}};
};

// All fakes together, wired into a Services value.
struct FakeServices {
  ScriptedModal modal;
  FakeMessageBox messageBox;
  FakeFileDialog fileDialog;
  FakeClipboard clipboard;
  FakePrinter printer;
  FakeShell shell;
  FakeCurrentFolder currentFolder;
  FakePointer pointer;
  FakeProgramEnd programEnd;
  FakeClock clock;
  FakeScreen screen;
  FakeRefresh refresh;
  FakeWorkbook workbook;
  Services services() {
    Services s;
    s.modal = &modal; s.messageBox = &messageBox; s.fileDialog = &fileDialog;
    s.clipboard = &clipboard; s.printer = &printer; s.shell = &shell;
    s.currentFolder = &currentFolder; s.pointer = &pointer; s.programEnd = &programEnd; s.clock = &clock;
    s.refresh = &refresh; s.workbook = &workbook; s.screen = &screen;
    return s;
  }
};

}  // namespace platform
