/*
 * Runs one scripted action for each modal showing, and reports a change on a document that opens.
 */
#include "support/fakes.h"

#include <cstdio>

namespace platform {

void ScriptedModal::showModal(Form& form, Form* owner) {
  (void)owner;
  ++shown;
  const bool first = !form.loaded();
  form.show();
  // The window takes its size at its first showing, as on the desktop.
  if (first) form.resized(form.scaleWidth(), form.scaleHeight());
  if (script.empty()) {
    form.setVisible(false);
    return;
  }
  // Taken off the script before it runs, so a showing nested inside it gets the following action.
  Action a = std::move(script.front());
  script.pop_front();
  a(form);
  form.setVisible(false);
}

std::string FakeClock::todayShort() {
  if (!shortText.empty()) return shortText;
  char t[16];
  std::snprintf(t, sizeof t, "%04d-%02d-%02d", date.year, date.month, date.day);
  return t;
}

bool FakeWorkbook::open(OleObject& c) {
  opened.push_back(c.document());
  // A refused document is still recorded in opened, but last stays unchanged.
  if (!result) return false;
  last = &c;
  c.raiseUpdated(ole::Changed);
  return true;
}

}  // namespace platform
