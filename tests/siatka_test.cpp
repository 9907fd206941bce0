// The grid's own behaviour, headless: which key moves the current cell and
// where it stops, the order "cell selected, then MouseDown", drag selection.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/grid.h"

namespace {

using platform::mouse::Left;
using platform::mouse::Right;
namespace vk = platform::vk;

// A grid of 10 rows and 5 columns, one fixed row and column, three movable
// rows to a page; every event written down in order.
struct Siatka : ::testing::Test {
  // The fixture's handlers only write to e, so a test compares a whole event sequence as one
  // string. A test may replace a handler, as the key-swallowing one does.
  platform::Grid g{"klasa", 1};
  std::vector<std::string> e;
  void SetUp() override {
    g.setRows(10);
    g.setCols(5);
    // The height is one fixed row of 240, three movable rows of 240 and 40 to spare, 1000 in all.
    // The spare 40 is too little for a fourth row, so a page is three rows.
    g.move(0, 0, 5000, 240 + 3 * 240 + 40);
    g.KeyDown = [this](int&, int) { e.push_back("KeyDown"); };
    g.KeyPress = [this](int&) { e.push_back("KeyPress"); };
    g.LeaveCell = [this] { e.push_back("LeaveCell"); };
    g.EnterCell = [this] { e.push_back("EnterCell"); };
    g.RowColChange = [this] { e.push_back("RowColChange"); };
    g.SelChange = [this] { e.push_back("SelChange"); };
    // The current cell is written down at the moment of the event, which is how the log shows that
    // the selection came before MouseDown.
    g.MouseDown = [this](int, int, double, double) {
      e.push_back("MouseDown " + std::to_string(g.row()) + "," + std::to_string(g.col()));
    };
    g.MouseMove = [this](int, int, double, double) { e.push_back("MouseMove"); };
    g.MouseUp = [this](int, int, double, double) { e.push_back("MouseUp"); };
    g.Click = [this] { e.push_back("Click"); };
    g.DblClick = [this] { e.push_back("DblClick"); };
  }
  // Returns the log as one line and empties it, so each call covers only the events since the
  // previous one.
  std::string zdarzenia() {
    std::string r;
    for (const auto& x : e) r += (r.empty() ? "" : " ") + x;
    e.clear();
    return r;
  }
};

// The events of one successful move, in order. A key that finds no cell to move to leaves just
// "KeyDown" in the log.
constexpr const char* kRuch = "LeaveCell EnterCell RowColChange SelChange";

TEST_F(Siatka, KeysMoveTheCurrentCellWithinTheMovableCells) {
  struct Przypadek {
    const char* opis;
    std::pair<int, int> start;
    std::vector<std::pair<int, int>> klawisze;  // key code, shift
    std::pair<int, int> koniec;
    std::string zdarzenia;
  };
  // A std::string is needed because two plain C strings can't be joined with +.
  const std::string ruch = kRuch;
  const std::vector<Przypadek> przypadki = {
      {"down", {1, 1}, {{vk::Down, 0}}, {2, 1}, "KeyDown " + ruch},
      {"up stops at the first movable row", {1, 1}, {{vk::Up, 0}}, {1, 1}, "KeyDown"},
      {"left stops at the first movable column", {1, 1}, {{vk::Left, 0}}, {1, 1}, "KeyDown"},
      {"right to the last column and no further", {1, 3}, {{vk::Right, 0}, {vk::Right, 0}}, {1, 4},
       "KeyDown " + ruch + " KeyDown"},
      {"end and home in the row", {3, 2}, {{vk::End, 0}, {vk::Home, 0}}, {3, 1},
       "KeyDown " + ruch + " KeyDown " + ruch},
      {"ctrl+end and ctrl+home to the corners", {2, 2}, {{vk::End, 2}}, {9, 4}, "KeyDown " + ruch},
      {"ctrl+home", {9, 4}, {{vk::Home, 2}}, {1, 1}, "KeyDown " + ruch},
      {"page down by the rows in view", {1, 2}, {{vk::PageDown, 0}}, {4, 2}, "KeyDown " + ruch},
      {"page down stops at the last row", {8, 2}, {{vk::PageDown, 0}, {vk::PageDown, 0}}, {9, 2},
       "KeyDown " + ruch + " KeyDown"},
      {"page up stops at the first movable row", {2, 3}, {{vk::PageUp, 0}}, {1, 3}, "KeyDown " + ruch},
      {"tab and letters are not the grid's", {2, 2}, {{vk::Tab, 0}, {'A', 0}}, {2, 2}, "KeyDown KeyDown"},
  };
  for (const Przypadek& p : przypadki) {
    g.selectCell(p.start.first, p.start.second);
    // Drops whatever selecting the start cell wrote, so that the comparison covers the keys alone.
    e.clear();
    for (auto [k, s] : p.klawisze) {
      const platform::KeyUse u = g.userKey(k, s);
      // A movement key counts as Used even when the cell stays put, such as Up in row 1. Page Down
      // adds the three rows of a page: 1 gives 4, while 8 would give 11 and stops at 9, where a
      // second press changes nothing.
      EXPECT_EQ(u, (k == vk::Tab || k == 'A') ? platform::KeyUse::Unused : platform::KeyUse::Used) << p.opis;
    }
    EXPECT_EQ(std::make_pair(g.row(), g.col()), p.koniec) << p.opis;
    // After a key move the selection is the current cell alone.
    EXPECT_EQ(std::make_pair(g.rowSel(), g.colSel()), p.koniec) << p.opis;
    EXPECT_EQ(zdarzenia(), p.zdarzenia) << p.opis;
  }
}

TEST_F(Siatka, AKeyDownHandlerThatSwallowsTheKeyKeepsTheCell) {
  // The key code is passed by reference, and setting it to 0 tells the grid to drop the key:
  // userKey then reports Swallowed and no move events follow.
  g.KeyDown = [this](int& k, int) {
    e.push_back("KeyDown");
    if (k == vk::Down) k = 0;
  };
  EXPECT_EQ(g.userKey(vk::Down, 0), platform::KeyUse::Swallowed);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(zdarzenia(), "KeyDown");
  // A grid of fixed cells only: the keys find nothing to move to.
  g.setRows(1);
  // The handler above lets Page Down through, so this result comes from the grid itself. With one
  // row left, and that one fixed, the current row has fallen from 1 to 0 and stays there.
  EXPECT_EQ(g.userKey(vk::PageDown, 0), platform::KeyUse::Used);
  EXPECT_EQ(g.row(), 0);
}

TEST_F(Siatka, APressSelectsTheCellBeforeMouseDownAndADragStretchesTheSelection) {
  g.userMouseDown(Left, 0, 10, 10, 3, 2);
  EXPECT_EQ(zdarzenia(), std::string(kRuch) + " MouseDown 3,2");
  g.userMouseMove(Left, 0, 10, 10, 5, 4);
  // One SelChange comes for each end that changes: from 3,2 to 5,4 both the row and the column
  // move, so there are two. The later move from 5,4 to 4,4 changes the row only and gives one.
  EXPECT_EQ(zdarzenia(), "SelChange SelChange MouseMove");
  EXPECT_EQ(std::make_pair(g.rowSel(), g.colSel()), std::make_pair(5, 4));
  // The drag moves only the far end of the selection; the current cell stays where the press was.
  EXPECT_EQ(std::make_pair(g.row(), g.col()), std::make_pair(3, 2));
  // Over a fixed cell, or outside the cells, the selection stays.
  g.userMouseMove(Left, 0, 10, 10, 0, 4);
  g.userMouseMove(Left, 0, 10, 10, -1, -1);
  EXPECT_EQ(zdarzenia(), "MouseMove MouseMove");
  g.userMouseMove(Left, 0, 10, 10, 4, 4);
  EXPECT_EQ(zdarzenia(), "SelChange MouseMove");
  g.userMouseUp(Left, 0, 10, 10, 4, 4);
  EXPECT_EQ(zdarzenia(), "MouseUp Click");
  EXPECT_EQ(std::make_pair(g.mouseRow(), g.mouseCol()), std::make_pair(4, 4));
  // After the release a move selects nothing.
  g.userMouseMove(Left, 0, 10, 10, 7, 1);
  EXPECT_EQ(g.rowSel(), 4);
  e.clear();

  // A press on a fixed cell, or with the right button, selects nothing and
  // starts no drag.
  g.userMouseDown(Left, 0, 10, 10, 0, 3);
  g.userMouseMove(Left, 0, 10, 10, 6, 3);
  g.userMouseUp(Left, 0, 10, 10, 6, 3);
  g.userMouseDown(Right, 0, 10, 10, 6, 1);
  // The left button is reported as held here too, yet no drag may begin, because the press that
  // started this was made with the right one.
  g.userMouseMove(Right | Left, 0, 10, 10, 7, 1);
  // Both presses log 3,2, the cell still current from the first drag, which shows that neither
  // selected anything. The left release still raises Click, even though the press fell on a fixed
  // cell.
  EXPECT_EQ(zdarzenia(), "MouseDown 3,2 MouseMove MouseUp Click MouseDown 3,2 MouseMove");
  EXPECT_EQ(std::make_pair(g.rowSel(), g.colSel()), std::make_pair(4, 4));
  g.userMouseUp(Right, 0, 10, 10, 7, 1);
  e.clear();

  // Without big selections a drag moves nothing.
  g.setAllowBigSelection(false);
  g.userMouseDown(Left, 0, 10, 10, 2, 1);
  g.userMouseMove(Left, 0, 10, 10, 4, 2);
  // The press itself still selects 2,1; only the stretching to 4,2 is refused.
  EXPECT_EQ(std::make_pair(g.rowSel(), g.colSel()), std::make_pair(2, 1));
}

// The release that follows DblClick raises MouseUp without a second Click, so a Click handler runs
// once for the pair.
TEST_F(Siatka, ADoubleClickOnACellGivesOneClick) {
  g.userMouseDown(Left, 0, 10, 10, 2, 3);
  g.userMouseUp(Left, 0, 10, 10, 2, 3);
  g.userDblClick(Left, 0, 10, 10, 2, 3);
  g.userMouseUp(Left, 0, 10, 10, 2, 3);
  EXPECT_EQ(zdarzenia(), std::string(kRuch) + " MouseDown 2,3 MouseUp Click DblClick MouseUp");
}

TEST_F(Siatka, APageIsTheMovableRowsThatFitBelowTheFixedOnes) {
  EXPECT_EQ(g.pageRows(), 3);
  // A row of 600 leaves space for rows 1 and 2 only, as 240 + 240 + 600 exceeds the 760 below the
  // fixed row. With row 4 on top the tall row is scrolled out, and three fit again.
  g.setRowHeight(3, 600);
  EXPECT_EQ(g.pageRows(), 2);
  g.setTopRow(4);
  EXPECT_EQ(g.pageRows(), 3);
  // The height is now less than the fixed row alone, yet a page never falls below one row, so Page
  // Down can still move.
  g.setHeight(100);
  EXPECT_EQ(g.pageRows(), 1);
}

}  // namespace
