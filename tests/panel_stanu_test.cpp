#include <gtest/gtest.h>

#include <utility>

#include "app/zdarzenia_okna.h"
#include "support/aplikacja_testowa.h"
#include "support/katalog_tymczasowy.h"

namespace {

// The status panel holds the status line and the progress bar; the layout
// places the panel, and both stay where they stand inside it.
TEST(StatusPanel, HoldsTheStatusLineAndTheProgressBarAtEveryWindowSize) {
  KatalogTymczasowy k;
  AplikacjaTestowa t;
  t.a.widok.folderProgramu = k.sciezka.string();
  app::Main(t.a);
  app::PLANY& o = t.a.okno;
  ASSERT_EQ(o.Panel3D5text.parent(), &o.Panel3d5);
  ASSERT_EQ(o.Label3.parent(), &o.Panel3d5);
  for (auto [W, H] : {std::pair{14700.0, 7400.0}, {12000.0, 6000.0}}) {
    o.setWidth(W);
    o.resized(W - 120, H);
    EXPECT_EQ(o.Panel3d5.left(), (W - 3480) / 2);
    EXPECT_EQ(o.Panel3D5text.left(), 60);
    EXPECT_EQ(o.Panel3D5text.top(), 60);
    EXPECT_EQ(o.Panel3D5text.width(), 3360);
    EXPECT_EQ(o.Label3.left(), 80);
    EXPECT_EQ(o.Label3.top(), 60);
    EXPECT_EQ(o.Label3.width(), 10);
    EXPECT_EQ(o.Label3.height(), 225);
  }
  EXPECT_FALSE(o.Label3.visible());
  EXPECT_EQ(o.Label3.backColor(), 0x00800000u);  // RGB 0, 0, 128
  EXPECT_EQ(o.Panel3D5text.caption(), "");
  EXPECT_EQ(o.Panel3D5text.backColor(), o.Panel3d5.backColor());
}

}  // namespace
