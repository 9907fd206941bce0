#include "platform/controls.h"

#include "platform/cp1250.h"
#include "platform/errors.h"

namespace platform {

void Control::setFocus() {
  focusRequested_ = true;
  touch();
}

void TextBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  if (selStart_ > static_cast<int>(text_.size())) selStart_ = static_cast<int>(text_.size());
  selLength_ = 0;
  touch();
  if (Change) Change();
}

void TextBox::type(int key) {
  if (!visible() || !enabled()) return;
  key = raiseKeyPress(key);
  if (key == 0 || locked_) return;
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
    if (maxLength_ > 0 && static_cast<int>(t.size()) >= maxLength_) return;
    t.insert(static_cast<size_t>(start), 1, static_cast<char>(static_cast<unsigned char>(key)));
    ++start;
  } else {
    return;
  }
  setText(t);
  selStart_ = start;
  selLength_ = 0;
}

void TextBox::typeText(const std::string& s) {
  for (char c : s) type(static_cast<unsigned char>(c));
}

void OptionButton::setValue(bool v) {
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
  items_[static_cast<size_t>(i)] = std::move(text);
  touch();
}

void ListBox::addItem(std::string text, int index) {
  int at;
  if (sorted_) {
    at = 0;
    while (at < listCount() && comparePolish(items_[static_cast<size_t>(at)], text) <= 0) ++at;
  } else if (index < 0) {
    at = listCount();
  } else {
    if (index > listCount()) throw RuntimeError(5, "addItem index");
    at = index;
  }
  items_.insert(items_.begin() + at, std::move(text));
  if (listIndex_ >= at) ++listIndex_;
  newIndex_ = at;
  touch();
}

void ListBox::removeItem(int i) {
  if (i < 0 || i >= listCount()) throw RuntimeError(5, "removeItem index");
  items_.erase(items_.begin() + i);
  if (listIndex_ == i) listIndex_ = -1;
  else if (listIndex_ > i) --listIndex_;
  touch();
}

void ListBox::clear() {
  items_.clear();
  listIndex_ = -1;
  touch();
}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) throw RuntimeError(380, "listIndex");
  if (i == listIndex_) return;
  listIndex_ = i;
  touch();
  raiseClick();
}

}  // namespace platform
