// Plain C++ models of the old platform's controls. Geometry is in twips,
// colours are the old colour numbers (&H00BBGGRR, system colours
// &H800000nn), texts are code page 1250 bytes. Events are raised
// synchronously by the setters, as the old platform did: setting a grid's Row
// or Col raises RowColChange, a text box's Text raises Change, a list's index,
// a check box's or an option's value raises Click.
//
// What the user does reaches a control through its user* calls, which raise
// the events in the old platform's order and then do what the control does by
// itself (a check box toggles, a text box takes the character, a grid moves
// its current cell). The front-end only translates input into these calls.
#pragma once
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using Colour = uint32_t;

// Attaches a handler to an event slot. A slot takes one handler: attaching
// to a slot that is already taken is a programming error, which the debug
// build stops on.
template <class Sygnatura, class Handler>
void podlacz(std::function<Sygnatura>& slot, Handler&& handler) {
  assert(!slot && "event slot already taken");
  slot = std::forward<Handler>(handler);
}

namespace colour {
constexpr Colour WindowBackground = 0x80000005;  // system window colour
constexpr Colour WindowText = 0x80000008;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonText = 0x80000012;
constexpr Colour Highlight = 0x8000000D;
constexpr Colour HighlightText = 0x80000014;
constexpr Colour Silver = 0x00C0C0C0;  // the grid lines
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Black = 0x00000000;
}  // namespace colour

// Old virtual-key codes carried by KeyDown/KeyUp.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32,
              PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Insert = 45, Delete = 46;
}

// Mouse buttons as the old platform numbered them.
namespace mouse {
constexpr int Left = 1, Right = 2, Middle = 4;
}

// Mouse pointer shapes.
namespace pointer {
constexpr int Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Hourglass = 11;
}

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  int charset = 238;  // Central European
};

class Container;
class Clipboard;  // services.h
class Workbook;

// What became of a key the user pressed (Control::userKeyDown).
enum class KeyUse {
  Swallowed,  // the KeyDown handler set the key code to 0
  Used,       // the control acted on it (a grid's arrow, a text box's Delete)
  Unused,     // the key goes on: its characters, or the front-end's own use
};

// What every control has.
class Control {
 public:
  explicit Control(std::string name, int index = -1) : name_(std::move(name)), index_(index) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }  // place in a control array, -1 when none
  Container* parent() const { return parent_; }
  void setParent(Container* p) { parent_ = p; }

  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  double right() const { return left_ + width_; }
  double bottom() const { return top_ + height_; }
  void setLeft(double v) { set(left_, v); }
  void setTop(double v) { set(top_, v); }
  void setWidth(double v) { set(width_, v); }
  void setHeight(double v) { set(height_, v); }
  void move(double l, double t, double w, double h) {
    setLeft(l); setTop(t); setWidth(w); setHeight(h);
  }

  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  // Hiding or disabling the control that has its window's focus, or a
  // container around it, takes the focus from it (LostFocus); the window
  // system then gives it to another control, as the user would.
  void setVisible(bool v) {
    set(visible_, v);
    if (!v) focusLeavesIfBarred();
  }
  void setEnabled(bool v) {
    set(enabled_, v);
    if (!v) focusLeavesIfBarred();
  }

  Colour backColor() const { return back_; }
  Colour foreColor() const { return fore_; }
  void setBackColor(Colour c) { set(back_, c); }
  void setForeColor(Colour c) { set(fore_, c); }

  const Font& font() const { return font_; }
  void setFont(const Font& f) { font_ = f; touch(); }
  void setFontSize(double s) { font_.size = s; touch(); }
  void setFontBold(bool b) { font_.bold = b; touch(); }

  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string t) { set(toolTip_, std::move(t)); }

  int mousePointer() const { return pointer_; }
  void setMousePointer(int p) { set(pointer_, p); }

  // The keyboard focus, as the old platform moved it: each window keeps the
  // control that has its focus, and a move raises LostFocus on that control
  // and then GotFocus on the new one, at once, before the caller goes on.
  // Focus going to another window (a modal dialog, a menu) and back raises
  // nothing, as each window keeps its own.
  //
  // The program's request: a control that cannot take the focus (hidden or
  // disabled, itself or a container around it) refuses it with error 5, as
  // the old platform did; the focus stays where it was.
  void setFocus();
  // The user moved the focus here (a click, Tab); the same events, marked
  // as the user's. A control that cannot take the focus ignores it.
  void userFocus();
  bool hasFocus() const;
  // Visible and enabled, and so is every container around it.
  bool canTakeFocus() const;

  // Counts every change, so that the front-end refreshes only what changed.
  uint64_t revision() const { return revision_; }
  void touch() { ++revision_; }

  // Events common to many controls.
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyCode, int shift)> KeyUp;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;

  // Raising events (the front-end and tests call these).
  void raiseClick() { if (Click) Click(); }
  void raiseDblClick() { if (DblClick) DblClick(); }
  void raiseGotFocus() { if (GotFocus) GotFocus(); }
  void raiseLostFocus() { if (LostFocus) LostFocus(); }
  // Returns the key after the handler (0 when it swallowed the key).
  int raiseKeyPress(int key) { if (KeyPress) KeyPress(key); return key; }
  int raiseKeyDown(int key, int shift = 0) { if (KeyDown) KeyDown(key, shift); return key; }
  int raiseKeyUp(int key, int shift = 0) { if (KeyUp) KeyUp(key, shift); return key; }
  void raiseMouseDown(int b, int s, double x, double y) { if (MouseDown) MouseDown(b, s, x, y); }
  void raiseMouseMove(int b, int s, double x, double y) { if (MouseMove) MouseMove(b, s, x, y); }
  void raiseMouseUp(int b, int s, double x, double y) { if (MouseUp) MouseUp(b, s, x, y); }

  // The user's mouse, in the old platform's order: a press raises MouseDown;
  // a release raises MouseUp and then, for the left button released over the
  // control, the control's click (Click, or what a click does to it); the
  // second press of a double click raises DblClick in place of MouseDown and
  // its release MouseUp only. A double click thus gives MouseDown, MouseUp,
  // Click, DblClick, MouseUp: one Click, never two. Places are in twips inside
  // the control; a hidden or disabled control takes nothing.
  void userMouseDown(int button, int shift, double x, double y);
  void userMouseMove(int button, int shift, double x, double y);
  void userMouseUp(int button, int shift, double x, double y);
  void userDblClick(int button, int shift, double x, double y);
  // The user's keys: KeyDown, then the control's own use of the key; a
  // typed character: KeyPress (which may change or swallow it), then the
  // control's own use; the release: KeyUp.
  KeyUse userKeyDown(int keyCode, int shift);
  // Returns the character after KeyPress, 0 when the handler swallowed it.
  int userKeyPress(int keyAscii);
  void userKeyUp(int keyCode, int shift);

  // True while the events of the user's own action on this control run (a
  // click, a key, a choice in a list); false while they come from code
  // setting a value, so that a handler can tell the two apart.
  bool byUser() const { return byUser_; }

 protected:
  // Marks the events raised in its lifetime as the user's (or as code's).
  class Action {
   public:
    Action(Control& c, bool user) : c_(c), old_(c.byUser_) { c.byUser_ = user; }
    ~Action() { c_.byUser_ = old_; }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    Control& c_;
    bool old_;
  };
  // What a click of the left button does to the control: Click by default.
  virtual void clicked() { raiseClick(); }
  // The control's own use of a key after KeyDown; true when it used it.
  virtual bool ownKey(int keyCode, int shift) { (void)keyCode; (void)shift; return false; }
  // The control's own use of a typed character after KeyPress.
  virtual void ownChar(int keyAscii) { (void)keyAscii; }
  bool takesInput() const { return visible() && enabled(); }

 protected:
  // The window (the outermost container) whose focus this control shares.
  Container& focusScope();
  const Container& focusScope() const;
  void moveFocus(bool byUser);
  void focusLeavesIfBarred();

  template <class T, class V>
  void set(T& field, V&& v) {
    if (!(field == v)) {
      field = std::forward<V>(v);
      touch();
    }
  }

 private:
  std::string name_;
  int index_;
  Container* parent_ = nullptr;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  Colour back_ = colour::ButtonFace, fore_ = colour::ButtonText;
  Font font_;
  std::string toolTip_;
  int pointer_ = pointer::Default;
  bool byUser_ = false;
  bool afterDblClick_ = false;  // the next release ends a double click
  uint64_t revision_ = 1;
};

// A control that holds others (form, frame, panel, picture box).
class Container : public Control {
 public:
  using Control::Control;
  const std::vector<Control*>& children() const { return children_; }
  void add(Control& c) {
    c.setParent(this);
    children_.push_back(&c);
  }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, std::move(c)); }
  // The control that has this window's focus (for the outermost container),
  // none before the first move.
  Control* focused() const { return focused_; }

 private:
  friend class Control;
  std::vector<Control*> children_;
  std::string caption_;
  Control* focused_ = nullptr;
};

// Frame or 3-D panel: a container with a caption.
class Frame : public Container {
 public:
  using Container::Container;
};

class Label : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, std::move(c)); }
  int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(int a) { set(alignment_, a); }
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single (a framed label)
  void setBorderStyle(int b) { set(borderStyle_, b); }

 private:
  std::string caption_;
  int alignment_ = 0;
  int borderStyle_ = 0;
};

// Push button of the other vendor's button control: caption or picture,
// colours for normal and under-the-mouse state.
class Button : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, std::move(c)); }
  const std::string& picture() const { return picture_; }  // resource name, empty for none
  void setPicture(std::string p) { set(picture_, std::move(p)); }
  Colour hoverForeColor() const { return hoverFore_; }
  Colour hoverBackColor() const { return hoverBack_; }
  void setHoverForeColor(Colour c) { set(hoverFore_, c); }
  void setHoverBackColor(Colour c) { set(hoverBack_, c); }
  // The user pressed the button (only while it is visible and enabled).
  void press() {
    if (!takesInput()) return;
    Action user(*this, true);
    raiseClick();
  }

 protected:
  void clicked() override { press(); }

 private:
  std::string caption_;
  std::string picture_;
  Colour hoverFore_ = colour::ButtonText;
  Colour hoverBack_ = colour::ButtonFace;
};

class TextBox : public Control {
 public:
  explicit TextBox(std::string name, int index = -1) : Control(std::move(name), index) {
    setBackColor(colour::WindowBackground);
    setForeColor(colour::WindowText);
  }
  const std::string& text() const { return text_; }
  // Setting the text raises Change, also from code.
  void setText(std::string t);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n) { set(maxLength_, n); }
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { set(multiLine_, m); }
  bool locked() const { return locked_; }  // read-only
  void setLocked(bool l) { set(locked_, l); }
  int alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(int a) { set(alignment_, a); }
  int scrollBars() const { return scrollBars_; }  // 0 none, 1 horizontal, 2 vertical, 3 both
  void setScrollBars(int s) { set(scrollBars_, s); }
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int s) { set(selStart_, s); }
  void setSelLength(int n) { set(selLength_, n); }

  // The user typed a character: KeyPress first (which may change or swallow
  // it), then the character goes in at the caret unless the box is read-only
  // or full; Backspace (8) takes the selection or the character before the
  // caret.
  void type(int key) { userKeyPress(key); }
  // The user typed a whole text, character by character.
  void typeText(const std::string& cp1250Text);
  // The user's editing commands. Delete takes the selection, or the
  // character after the caret; Cut puts the selection on the clipboard and
  // takes it; Copy puts it there; Paste types the clipboard's text at the
  // caret, character by character (each through KeyPress, as typed), line
  // breaks and other control characters left out. A read-only box only
  // copies. Each change raises Change once a character.
  void userDelete();
  void userCut(Clipboard& clipboard);
  void userCopy(Clipboard& clipboard);
  void userPaste(Clipboard& clipboard);
  // The selected text.
  std::string selText() const;

  std::function<void()> Change;

 protected:
  // Delete (without Shift, which the desktop keeps for Cut) deletes.
  bool ownKey(int keyCode, int shift) override;
  void ownChar(int key) override;

 private:
  std::string text_;
  int maxLength_ = 0;
  bool multiLine_ = false, locked_ = false;
  int alignment_ = 0, scrollBars_ = 0;
  int selStart_ = 0, selLength_ = 0;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, std::move(c)); }
  int value() const { return value_; }  // 0 unchecked, 1 checked, 2 grey
  // Setting the value raises Click when it changes, also from code.
  void setValue(int v) {
    Action code(*this, false);
    change(v);
  }
  // The user clicked: the value toggles, then Click (byUser() true).
  void userClick() {
    if (!takesInput()) return;
    Action user(*this, true);
    change(value_ == 1 ? 0 : 1);
  }

 protected:
  void clicked() override { userClick(); }

 private:
  void change(int v) {
    if (v == value_) return;
    value_ = v;
    touch();
    raiseClick();
  }
  std::string caption_;
  int value_ = 0;
};

// Option button: setting it true clears the other options of its group and
// raises Click.
class OptionButton : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, std::move(c)); }
  bool value() const { return value_; }
  void setValue(bool v) {
    Action code(*this, false);
    change(v);
  }
  // The user clicked: the option is set, then Click (byUser() true).
  void userClick() {
    if (!takesInput()) return;
    Action user(*this, true);
    change(true);
  }
  // The options that exclude one another.
  void setGroup(std::vector<OptionButton*>* g) { group_ = g; }

 protected:
  void clicked() override { userClick(); }

 private:
  void change(bool v);
  std::string caption_;
  bool value_ = false;
  std::vector<OptionButton*>* group_ = nullptr;
};

class ListBox : public Control {
 public:
  explicit ListBox(std::string name, int index = -1) : Control(std::move(name), index) {
    setBackColor(colour::WindowBackground);
    setForeColor(colour::WindowText);
  }
  bool sorted() const { return sorted_; }
  void setSorted(bool s);
  int listCount() const { return static_cast<int>(items_.size()); }
  // Item i, 0-based; an index out of range throws (error 381).
  const std::string& list(int i) const;
  void setList(int i, std::string text);
  // Adds an item: in its sorted place (Polish order, no regard to case) when
  // the list is sorted, else at index (-1: at the end). Sets newIndex().
  void addItem(std::string text, int index = -1);
  void removeItem(int i);
  void clear();
  int newIndex() const { return newIndex_; }
  int listIndex() const { return listIndex_; }
  // Setting the index raises Click, also from code; -1 selects nothing.
  void setListIndex(int i);
  // The user chose item i (a click or a key in the list): Click with
  // byUser() true when the choice changed.
  void userSelect(int i);
  // Text of the selected item, empty when none.
  std::string text() const { return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)] : std::string(); }
  const std::vector<std::string>& items() const { return items_; }

 private:
  void select(int i);
  // The list's Click comes with the user's choice (userSelect), not with
  // the release of the button.
  void clicked() override {}
  std::vector<std::string> items_;
  bool sorted_ = false;
  // The items stand in order, so a sorted insertion may search by halves;
  // an item changed out of order in place makes it scan as the old list did.
  bool ordered_ = true;
  int listIndex_ = -1;
  int newIndex_ = -1;
};

// Picture box: its back colour is painted (ruling lines are pictures), a
// picture from the resources over it. An image control of the old platform
// is transparent: only its picture shows, over what lies behind it.
class Picture : public Control {
 public:
  using Control::Control;
  const std::string& picture() const { return picture_; }  // resource name
  void setPicture(std::string p) { set(picture_, std::move(p)); }
  bool transparent() const { return transparent_; }
  void setTransparent(bool t) { set(transparent_, t); }

 private:
  std::string picture_;
  bool transparent_ = false;
};

// Object container holding an embedded document (the workbook). A double
// click by the user opens the document in the desktop's program through the
// workbook service; the container then reports Updated with the old codes:
// 0 the document changed (also its opening), 1 saved, 2 closed, 3 renamed.
class OleObject : public Control {
 public:
  using Control::Control;
  const std::string& objectClass() const { return class_; }  // "Excel.Sheet.8"
  void setObjectClass(std::string c) { set(class_, std::move(c)); }
  const std::string& document() const { return document_; }  // file name of the stored document
  void setDocument(std::string d) { set(document_, std::move(d)); }
  // The user's double click: DblClick, then the document opens.
  void userActivate(Workbook& server, int button = mouse::Left, int shift = 0, double x = 0, double y = 0);
  // The service reports what became of the document.
  void raiseUpdated(int code) {
    if (Updated) Updated(code);
  }

  std::function<void(int code)> Updated;

 private:
  std::string class_, document_;
};

namespace ole {
constexpr int Changed = 0, Saved = 1, Closed = 2, Renamed = 3;
}

class MenuItem {
 public:
  explicit MenuItem(std::string name, std::string caption = {})
      : name_(std::move(name)), caption_(std::move(caption)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { set(caption_, std::move(c)); }
  bool enabled() const { return enabled_; }
  bool visible() const { return visible_; }
  bool checked() const { return checked_; }
  bool separator() const { return caption_ == "-"; }
  void setEnabled(bool v) { set(enabled_, v); }
  void setVisible(bool v) { set(visible_, v); }
  void setChecked(bool v) { set(checked_, v); }
  const std::vector<MenuItem*>& items() const { return items_; }
  void add(MenuItem& m) { items_.push_back(&m); }
  uint64_t revision() const { return revision_; }

  // For a menu of the bar, Click is its opening; for an item, its choice.
  std::function<void()> Click;
  void choose() {
    if (enabled_ && visible_ && Click) Click();
  }

 private:
  template <class T, class V>
  void set(T& f, V&& v) {
    if (!(f == v)) {
      f = std::forward<V>(v);
      ++revision_;
    }
  }
  std::string name_, caption_;
  bool enabled_ = true, visible_ = true, checked_ = false;
  std::vector<MenuItem*> items_;
  uint64_t revision_ = 1;
};

// A window of the program. Its events: Load (once), Activate (each
// showing), Resize, QueryUnload and Unload.
class Form : public Container {
 public:
  using Container::Container;
  // Inner (client) size; the front-end keeps it current, tests set it.
  double scaleWidth() const { return scaleWidth_; }
  double scaleHeight() const { return scaleHeight_; }
  void setScaleSize(double w, double h) {
    set(scaleWidth_, w);
    set(scaleHeight_, h);
  }
  std::vector<MenuItem*>& menuBar() { return menuBar_; }
  int borderStyle() const { return borderStyle_; }  // 2 sizable, 3 fixed dialog
  void setBorderStyle(int b) { borderStyle_ = b; }
  bool controlBox() const { return controlBox_; }
  void setControlBox(bool b) { controlBox_ = b; }
  bool maxButton() const { return maxButton_; }
  void setMaxButton(bool b) { maxButton_ = b; }
  bool minButton() const { return minButton_; }
  void setMinButton(bool b) { minButton_ = b; }
  bool loaded() const { return loaded_; }
  void setLoaded(bool l) { loaded_ = l; }
  // Asked to be shown modelessly (Main) or modally (through the service).
  bool showRequested() const { return showRequested_; }
  // The old platform's showing of a form, the same for the main window and
  // every modal one: Load at the first showing only, then the form becomes
  // visible, then Activate (at every showing).
  void show();
  void hide() { setVisible(false); }
  // Load without showing, once.
  void load();
  // The window took a new inner size (the user, the window system, its
  // first showing): the size is stored, then Resize.
  void resized(double scaleWidth, double scaleHeight);

  std::function<void()> Load;
  std::function<void()> Activate;
  std::function<void()> Resize;
  std::function<void(int& cancel)> QueryUnload;
  std::function<void()> Unload;

 private:
  double scaleWidth_ = 0, scaleHeight_ = 0;
  std::vector<MenuItem*> menuBar_;
  int borderStyle_ = 2;
  bool controlBox_ = true, maxButton_ = true, minButton_ = true;
  bool loaded_ = false, showRequested_ = false;
};

// Common dialog control: the file open and save dialogs and the colour
// dialog.
class CommonDialog {
 public:
  Colour color = 0;       // the colour dialog's choice
  std::string dialogTitle;
  std::string filter;     // "dane (*.kln)|*.kln|"
  std::string fileName;   // the file system's own bytes; kept from one showing to the next
  std::string initDir;
  std::string defaultExt; // a save dialog adds it to a name typed without an extension
  int filterIndex = 1;
  bool cancelError = true;
  int flags = 0;
};

}  // namespace platform

namespace platform {

// A control array of the old platform: elements named name(i), i from lo
// to hi.
template <class T>
class ControlArray {
 public:
  ControlArray(const std::string& name, int lo, int hi) : lo_(lo) {
    for (int i = lo; i <= hi; ++i) items_.push_back(std::make_unique<T>(name, i));
  }
  T& operator()(int i) {
    if (i < lo_ || i >= lo_ + static_cast<int>(items_.size())) throw std::out_of_range("control array");
    return *items_[static_cast<size_t>(i - lo_)];
  }
  const T& operator()(int i) const {
    if (i < lo_ || i >= lo_ + static_cast<int>(items_.size())) throw std::out_of_range("control array");
    return *items_[static_cast<size_t>(i - lo_)];
  }
  int lbound() const { return lo_; }
  int ubound() const { return lo_ + static_cast<int>(items_.size()) - 1; }

 private:
  int lo_;
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace platform
