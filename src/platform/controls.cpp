/*
 * Turns user input and program calls into state changes and synchronous events. Each user* call
 * that passes its input check opens an Action, so handlers see byUser() as true, raises the event
 * and then applies the control's own effect through a virtual hook. Focus is kept once per
 * outermost container, and moves clear or set it before raising the event. Since handlers run in
 * the middle of a method, state is settled before they are called or checked again afterwards.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "platform/services.h"

namespace platform {

Container& Control::focusScope() {
  Control* c = this;
  while (c->parent()) c = c->parent();
  // A control outside every window is a window of its own only when it can
  // hold others; otherwise it keeps no focus (see hasFocus).
  return *static_cast<Container*>(c);
}

const Container& Control::focusScope() const { return const_cast<Control*>(this)->focusScope(); }

bool Control::canTakeFocus() const {
  for (const Control* c = this; c; c = c->parent())
    if (!c->visible() || !c->enabled()) return false;
  return true;
}

// The parentless check has to come before focusScope(), whose cast holds only when the outermost
// control is a Container.
bool Control::hasFocus() const {
  if (!parent() && !dynamic_cast<const Container*>(this)) return false;
  return focusScope().focused_ == this;
}

void Control::moveFocus(bool user) {
  if (!parent() && !dynamic_cast<Container*>(this)) {
    // A control placed in no window: its own events only.
    Action a(*this, user);
    raiseGotFocus();
    return;
  }
  Container& okno = focusScope();
  Control* przed = okno.focused_;
  // Asking again for the focus it already has raises no events.
  if (przed == this) return;
  touch();
  if (przed) {
    // While the old control hears of its loss the window's focus is nowhere;
    // a move made by that handler stands in place of this one.
    okno.focused_ = nullptr;
    przed->touch();
    Action a(*przed, user);
    przed->raiseLostFocus();
    // The LostFocus handler placed the focus itself, so this control gets neither the focus nor
    // GotFocus.
    if (okno.focused_) return;
  }
  // Set before the event, so that hasFocus() is already true inside the GotFocus handler.
  okno.focused_ = this;
  Action a(*this, user);
  raiseGotFocus();
}

void Control::focusLeavesIfBarred() {
  // A window hidden or disabled as a whole keeps its focus for its return.
  if (!parent()) return;
  Container& okno = focusScope();
  Control* z = okno.focused_;
  if (!z) return;
  bool otwarty = true;
  // The walk starts at the focused control, not at the one just changed, and stops below the
  // window. Hiding an unrelated control therefore leaves the focus alone.
  for (const Control* c = z; c != &okno; c = c->parent())
    if (!c->visible() || !c->enabled()) otwarty = false;
  if (otwarty) return;
  // Cleared before LostFocus, so a handler that moves the focus starts from an empty window and
  // does not raise LostFocus here a second time.
  okno.focused_ = nullptr;
  z->touch();
  Action a(*z, false);
  z->raiseLostFocus();
}

void Control::setFocus() {
  if (!canTakeFocus()) throw RuntimeError(err::InvalidCall, name() + " cannot take the focus");
  moveFocus(false);
}

void Control::userFocus() {
  if (!canTakeFocus()) return;
  moveFocus(true);
}

void TextBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  // A shorter text pulls the caret back to its end: caret 5 with the new text "abc" becomes 3.
  if (selStart_ > static_cast<int>(text_.size())) selStart_ = static_cast<int>(text_.size());
  selLength_ = 0;
  touch();
  if (Change) Change();
}

void Control::userMouseDown(int b, int s, double x, double y) {
  if (!takesInput()) return;
  Action user(*this, true);
  // A fresh press drops a double-click mark whose release never reached this control.
  afterDblClick_ = false;
  raiseMouseDown(b, s, x, y);
}

void Control::userMouseMove(int b, int s, double x, double y) {
  if (!takesInput()) return;
  Action user(*this, true);
  raiseMouseMove(b, s, x, y);
}

void Control::userMouseUp(int b, int s, double x, double y) {
  if (!takesInput()) return;
  Action user(*this, true);
  const bool second = afterDblClick_;
  afterDblClick_ = false;
  raiseMouseUp(b, s, x, y);
  // The right and bottom edges lie outside: with width 100, x = 99 still clicks and x = 100 does
  // not.
  const bool over = x >= 0 && y >= 0 && x < width() && y < height();
  // Input is checked again because the MouseUp handler may have hidden or disabled the control.
  if (!second && b == mouse::Left && over && takesInput()) clicked();
}

void Control::userDblClick(int b, int s, double x, double y) {
  if (!takesInput()) return;
  Action user(*this, true);
  afterDblClick_ = true;
  (void)b; (void)s; (void)x; (void)y;
  raiseDblClick();
}

KeyUse Control::userKeyDown(int keyCode, int shift) {
  if (!takesInput()) return KeyUse::Swallowed;
  Action user(*this, true);
  // The handler can only cancel the key here: ownKey gets the code that was pressed, even if the
  // handler changed it to another non-zero one. A typed character, in contrast, goes on as changed
  // by KeyPress.
  if (raiseKeyDown(keyCode, shift) == 0) return KeyUse::Swallowed;
  return ownKey(keyCode, shift) ? KeyUse::Used : KeyUse::Unused;
}

int Control::userKeyPress(int key) {
  if (!takesInput()) return 0;
  Action user(*this, true);
  key = raiseKeyPress(key);
  if (key != 0) ownChar(key);
  return key;
}

void Control::userKeyUp(int keyCode, int shift) {
  if (!takesInput()) return;
  Action user(*this, true);
  raiseKeyUp(keyCode, shift);
}

void TextBox::ownChar(int key) {
  if (locked_) return;
  std::string t = text_;
  int start = std::min(selStart_, static_cast<int>(t.size()));
  int len = std::min(selLength_, static_cast<int>(t.size()) - start);
  if (key == vk::Back) {
    if (len > 0) {
      t.erase(static_cast<size_t>(start), static_cast<size_t>(len));
    } else if (start > 0) {
      t.erase(static_cast<size_t>(start - 1), 1);
      --start;
    }
  } else if (key >= 32 && key < 256) {
    t.erase(static_cast<size_t>(start), static_cast<size_t>(len));
    // The limit is tested after the selection is gone from the copy, so a full box still takes a
    // character over a selection: limit 5, five characters with two selected leaves 3, and the new
    // one fits. On refusal the shown text keeps its selection.
    if (maxLength_ > 0 && static_cast<int>(t.size()) >= maxLength_) return;
    t.insert(static_cast<size_t>(start), 1, static_cast<char>(static_cast<unsigned char>(key)));
    ++start;
  } else {
    return;
  }
  // The edit is made on a copy and stored once, so replacing a selection raises a single Change,
  // and Backspace at the start of the text raises none. The caret is set afterwards because
  // setText only clamps it.
  setText(t);
  selStart_ = start;
  selLength_ = 0;
}

bool TextBox::ownKey(int keyCode, int shift) {
  if (keyCode != vk::Delete || (shift & 1)) return false;
  userDelete();
  return true;
}

std::string TextBox::selText() const {
  const size_t s = std::min(static_cast<size_t>(std::max(selStart_, 0)), text_.size());
  return text_.substr(s, static_cast<size_t>(std::max(selLength_, 0)));
}

void TextBox::userDelete() {
  if (!takesInput() || locked_) return;
  Action user(*this, true);
  std::string t = text_;
  const size_t s = std::min(static_cast<size_t>(std::max(selStart_, 0)), t.size());
  size_t n = std::min(static_cast<size_t>(std::max(selLength_, 0)), t.size() - s);
  // With no selection the character after the caret goes; at the end of the text there is none,
  // and nothing happens.
  if (n == 0) n = s < t.size() ? 1 : 0;
  if (n == 0) return;
  t.erase(s, n);
  setText(t);
  selStart_ = static_cast<int>(s);
  selLength_ = 0;
  touch();
}

void TextBox::userCopy(Clipboard& c) {
  if (!takesInput() || selLength_ <= 0) return;
  c.setText(selText());
}

void TextBox::userCut(Clipboard& c) {
  if (!takesInput() || locked_ || selLength_ <= 0) return;
  // Copying comes first, since userDelete() clears the selection it reads.
  userCopy(c);
  userDelete();
}

void TextBox::userPaste(Clipboard& c) {
  if (!takesInput() || locked_) return;
  for (char ch : c.text())
    if (static_cast<unsigned char>(ch) >= 32) type(static_cast<unsigned char>(ch));
}

void TextBox::typeText(const std::string& s) {
  for (char c : s) type(static_cast<unsigned char>(c));
}

// Setting a chosen option again still raises Click, while clearing one never does.
void OptionButton::change(bool v) {
  if (v == value_) {
    if (v) raiseClick();
    return;
  }
  value_ = v;
  touch();
  if (v) {
    if (group_)
      for (OptionButton* o : *group_)
        if (o != this && o->value_) {
          // Written directly, so the options being cleared raise no Click; by the time this one's
          // Click runs, the rest of the group is already off.
          o->value_ = false;
          o->touch();
        }
    raiseClick();
  }
}

const std::string& ListBox::list(int i) const {
  if (i < 0 || i >= listCount()) throw RuntimeError(381, "list index");
  return items_[static_cast<size_t>(i)];
}

void ListBox::setList(int i, std::string text) {
  if (i < 0 || i >= listCount()) throw RuntimeError(381, "list index");
  const size_t k = static_cast<size_t>(i);
  // Only the two neighbours are compared, which is enough to notice a break in a list that was in
  // order. The flag is never raised here, even if the new text repairs the order.
  if (k > 0 && comparePolish(items_[k - 1], text) > 0) ordered_ = false;
  if (k + 1 < items_.size() && comparePolish(text, items_[k + 1]) > 0) ordered_ = false;
  items_[k] = std::move(text);
  touch();
}

void ListBox::setSorted(bool s) {
  sorted_ = s;
  // Existing items are not rearranged; this only finds out whether addItem may search by halves.
  ordered_ = std::is_sorted(items_.begin(), items_.end(),
                            [](const std::string& a, const std::string& b) { return comparePolish(a, b) < 0; });
}

// In a sorted list index is ignored. An item equal to existing ones goes after them: adding "b" to
// "a", "b", "c" gives place 2.
void ListBox::addItem(std::string text, int index) {
  int at;
  if (sorted_ && ordered_) {
    // After the last item that does not sort after the new one.
    auto it = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const std::string& item) {
      return comparePolish(item, t) > 0;
    });
    at = static_cast<int>(it - items_.begin());
  } else if (sorted_) {
    // Halving needs ordered items, so here the new one goes in front of the first item that sorts
    // after it.
    at = 0;
    while (at < listCount() && comparePolish(items_[static_cast<size_t>(at)], text) <= 0) ++at;
  } else if (index < 0) {
    at = listCount();
  } else {
    if (index > listCount()) throw RuntimeError(5, "addItem index");
    at = index;
  }
  if (ordered_) {
    const size_t k = static_cast<size_t>(at);
    if ((k > 0 && comparePolish(items_[k - 1], text) > 0) || (k < items_.size() && comparePolish(text, items_[k]) > 0))
      ordered_ = false;
  }
  items_.insert(items_.begin() + at, std::move(text));
  // Keeps the same item selected without a Click: selection 2 becomes 3 after an insertion at 1,
  // and -1 stays -1.
  if (listIndex_ >= at) ++listIndex_;
  newIndex_ = at;
  touch();
}

void ListBox::removeItem(int i) {
  if (i < 0 || i >= listCount()) throw RuntimeError(5, "removeItem index");
  items_.erase(items_.begin() + i);
  // Removing the selected item leaves nothing selected and raises no Click.
  if (listIndex_ == i) listIndex_ = -1;
  else if (listIndex_ > i) --listIndex_;
  touch();
}

void ListBox::clear() {
  items_.clear();
  ordered_ = true;
  listIndex_ = -1;
  touch();
}

void ListBox::setListIndex(int i) {
  // Inside a handler of the user's action this marks the nested Click as code's; the old mark
  // returns afterwards.
  Action code(*this, false);
  select(i);
}

void ListBox::userSelect(int i) {
  if (!takesInput()) return;
  Action user(*this, true);
  select(i);
}

void ListBox::select(int i) {
  if (i < -1 || i >= listCount()) throw RuntimeError(380, "listIndex");
  if (i == listIndex_) return;
  listIndex_ = i;
  touch();
  raiseClick();
}

void OleObject::userActivate(Workbook& server, int b, int s, double x, double y) {
  if (!takesInput()) return;
  userDblClick(b, s, x, y);
  // The DblClick handler can prevent the opening by hiding or disabling the container.
  if (takesInput()) server.open(*this);
}

void Form::load() {
  if (loaded_) return;
  // Set before the handler runs, so a Load that calls load() or show() does not start itself
  // again.
  loaded_ = true;
  if (Load) Load();
}

void Form::show() {
  load();
  showRequested_ = true;
  setVisible(true);
  if (Activate) Activate();
}

void Form::resized(double w, double h) {
  setScaleSize(w, h);
  // Raised even when the size is unchanged.
  if (Resize) Resize();
}

}  // namespace platform
