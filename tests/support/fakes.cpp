#include "support/fakes.h"

namespace platform {

void ScriptedModal::showModal(Form& form, Form* owner) {
  (void)owner;
  ++shown;
  if (!form.loaded()) {
    form.setLoaded(true);
    if (form.Load) form.Load();
  }
  form.setVisible(true);
  if (form.Activate) form.Activate();
  if (script.empty()) {
    form.setVisible(false);
    return;
  }
  Action a = std::move(script.front());
  script.pop_front();
  a(form);
  form.setVisible(false);
}

}  // namespace platform
