// The clearing button usunac: on the planning screen it takes every lesson
// of the day shown out except the locked ones; on the lesson-hours screen it
// sets every weekly hour back to zero and empties both pools. Each asks first.
#pragma once

namespace app {
struct Aplikacja;
}

namespace school_data {

void usunacKlik(app::Aplikacja& a);

}  // namespace school_data
