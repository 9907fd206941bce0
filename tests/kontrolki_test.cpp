// What the old controls did by themselves, driven headless through the
// models' user calls: the mouse sequence, the user's click told from code's,
// text-box editing, the form's show rule and its own menu and resize.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/cp1250.h"
#include "support/fakes.h"
#include "platform/grid.h"

namespace {

using platform::mouse::Left;
using platform::mouse::Right;

// Records the events of a control in the order they come.
struct Dziennik {
  std::vector<std::string> e;
  // The handlers keep a pointer to this log, so it must stay in place for as long as the control
  // can raise events. Handlers set on the control earlier are replaced.
  void sluchaj(platform::Control& c) {
    c.MouseDown = [this](int, int, double, double) { e.push_back("MouseDown"); };
    c.MouseUp = [this](int, int, double, double) { e.push_back("MouseUp"); };
    c.Click = [this] { e.push_back("Click"); };
    c.DblClick = [this] { e.push_back("DblClick"); };
  }
  std::string tekst() const {
    std::string r;
    // The space goes in only once r has text, so an empty log gives an empty string and no entry
    // is preceded by a stray separator.
    for (const auto& x : e) r += (r.empty() ? "" : " ") + x;
    return r;
  }
};

// A click and a double click of the left button in the middle of the control.
void klik(platform::Control& c, int przycisk = Left) {
  // Position 100, 100 lies inside every control these tests size, the lowest being 300 high. It
  // has to, because a release outside the control gives no Click.
  c.userMouseDown(przycisk, 0, 100, 100);
  c.userMouseUp(przycisk, 0, 100, 100);
}
void dwuklik(platform::Control& c) {
  klik(c);
  // The second press arrives as userDblClick in place of a second userMouseDown, so the whole
  // gesture has two releases but a single MouseDown.
  c.userDblClick(Left, 0, 100, 100);
  c.userMouseUp(Left, 0, 100, 100);
}

TEST(MouseSequence, EveryControlGivesOneClickBeforeItsDoubleClick) {
  struct Rodzaj {
    const char* nazwa;
    // A factory rather than a ready object, so that each row gives a fresh control of its own type
    // behind the common base pointer.
    std::function<std::unique_ptr<platform::Control>()> zrob;
  };
  const std::vector<Rodzaj> rodzaje = {
      {"label", [] { return std::make_unique<platform::Label>("l"); }},
      {"picture", [] { return std::make_unique<platform::Picture>("p"); }},
      {"frame", [] { return std::make_unique<platform::Frame>("f"); }},
      {"form", [] { return std::make_unique<platform::Form>("okno"); }},
      {"text box", [] { return std::make_unique<platform::TextBox>("t"); }},
      {"button", [] { return std::make_unique<platform::Button>("b"); }},
      {"check box", [] { return std::make_unique<platform::CheckBox>("k"); }},
      {"option", [] { return std::make_unique<platform::OptionButton>("o"); }},
      {"grid", [] { return std::make_unique<platform::Grid>("g"); }},
      {"object", [] { return std::make_unique<platform::OleObject>("OLE1"); }},
  };
  for (const Rodzaj& r : rodzaje) {
    auto c = r.zrob();
    // The size matters to the steps below: x = 100 falls inside the width of 1000 and x = 1500
    // falls outside it.
    c->move(0, 0, 1000, 1000);
    Dziennik d;
    d.sluchaj(*c);
    klik(*c);
    EXPECT_EQ(d.tekst(), "MouseDown MouseUp Click") << r.nazwa;
    d.e.clear();
    dwuklik(*c);
    // The release that ends the double click raises MouseUp but no second Click.
    EXPECT_EQ(d.tekst(), "MouseDown MouseUp Click DblClick MouseUp") << r.nazwa;
    // The next click after a double click is a click again.
    d.e.clear();
    klik(*c);
    EXPECT_EQ(d.tekst(), "MouseDown MouseUp Click") << r.nazwa;
    // The right button, and a release away from the control, give no Click.
    d.e.clear();
    klik(*c, Right);
    c->userMouseDown(Left, 0, 100, 100);
    // Pressed inside and released at x = 1500, past the right edge at 1000: MouseUp still comes,
    // Click does not.
    c->userMouseUp(Left, 0, 1500, 100);
    EXPECT_EQ(d.tekst(), "MouseDown MouseUp MouseDown MouseUp") << r.nazwa;
    // A disabled or hidden control takes nothing.
    d.e.clear();
    c->setEnabled(false);
    dwuklik(*c);
    // Enabled again before it is hidden, so that the second double click is stopped by the hiding
    // alone.
    c->setEnabled(true);
    c->setVisible(false);
    dwuklik(*c);
    EXPECT_EQ(d.tekst(), "") << r.nazwa;
  }
}

TEST(MouseSequence, ADoubleClickTogglesACheckBoxOnce) {
  platform::CheckBox k("blok");
  k.move(0, 0, 780, 300);
  int klikniecia = 0;
  k.Click = [&] { ++klikniecia; };
  dwuklik(k);
  // The first click takes the value from 0 to 1. A second toggle from the same gesture would bring
  // it back to 0, so 1 proves there was just one.
  EXPECT_EQ(k.value(), 1);
  EXPECT_EQ(klikniecia, 1);
  platform::Button b("pic");
  b.move(0, 0, 315, 315);
  int nacisniecia = 0;
  b.Click = [&] { ++nacisniecia; };
  dwuklik(b);
  EXPECT_EQ(nacisniecia, 1);
}

TEST(UserOrCode, AHandlerTellsTheUsersClickFromASettingInCode) {
  platform::CheckBox dzien("dni"), inny("dni");
  platform::OptionButton opcja("Option3d");
  platform::ListBox lista("klasy");
  for (platform::Control* c : std::initializer_list<platform::Control*>{&dzien, &inny, &opcja, &lista}) c->move(0, 0, 500, 500);
  lista.addItem("1a");
  lista.addItem("1b");
  std::vector<std::string> e;
  // byUser is read while the handler runs, because the answer belongs to the event being raised.
  // Once the click is over it is false again, as the end of the test checks.
  auto zapisz = [&](const char* n, const platform::Control& c) {
    e.push_back(std::string(n) + (c.byUser() ? " user" : " code"));
  };
  inny.Click = [&] { zapisz("inny", inny); };
  // A user's click on one box that sets another box in code: the other one
  // sees code, and the first one is the user's again after it.
  dzien.Click = [&] {
    zapisz("dzien", dzien);
    // Flipping between 0 and 1 makes every call a real change, so inny raises its Click each time:
    // 0 to 1 on the first pass, 1 to 0 on the second.
    inny.setValue(1 - inny.value());
    zapisz("dzien", dzien);
  };
  opcja.Click = [&] { zapisz("opcja", opcja); };
  lista.Click = [&] { zapisz("lista", lista); };

  // Setting the value in code raises Click as well, and the handler then sees code. The user's
  // click that follows turns the 1 back to 0, which is the value checked last.
  dzien.setValue(1);
  klik(dzien);
  opcja.setValue(true);
  // Clearing an option raises no Click: the expected list has one "opcja code" for these two
  // settings. It also leaves the option off, so the user's click has something to change.
  opcja.setValue(false);
  klik(opcja);
  lista.setListIndex(0);
  lista.userSelect(1);
  lista.userSelect(1);  // no change, no Click
  EXPECT_EQ(e, (std::vector<std::string>{"dzien code", "inny code", "dzien code",
                                         "dzien user", "inny code", "dzien user",
                                         "opcja code", "opcja user", "lista code", "lista user"}));
  EXPECT_FALSE(dzien.byUser());
  EXPECT_EQ(dzien.value(), 0);
}

// Text-box editing: each case starts from a text with a selection, runs one
// command and gives the text, the caret, the clipboard and the Change count.
TEST(TextBoxEditing, DeleteBackspaceCutCopyAndPasteWorkOnTheModel) {
  // Delete calls userDelete directly, while KeyDelete and ShiftDelete go through userKeyDown,
  // where the Shift state decides whether the box uses the key.
  enum Komenda { Delete, KeyDelete, ShiftDelete, Backspace, Cut, Copy, Paste };
  struct Przypadek {
    const char* opis;
    std::string tekst;
    int start, dlugosc;
    Komenda k;
    bool tylkoOdczyt;
    // 0 means no limit: with it, pasting onto "ab" can give "ab12".
    int maks;
    std::string schowekPrzed;
    std::string wynik;
    int kursor;
    std::string schowekPo;
    // A paste counts one Change for each character typed. "XY" over a selection gives 2, with no
    // extra one for the text it replaces; "XYZ" onto "ab" with a maximum of 3 gives 1, since only
    // X fits.
    int zmiany;
  };
  const std::vector<Przypadek> przypadki = {
      {"delete takes the character after the caret", "abcd", 1, 0, Delete, false, 0, "", "acd", 1, "", 1},
      {"delete at the end does nothing", "abcd", 4, 0, Delete, false, 0, "", "abcd", 4, "", 0},
      {"delete takes the selection", "abcd", 1, 2, Delete, false, 0, "", "ad", 1, "", 1},
      {"the Delete key deletes", "abcd", 0, 0, KeyDelete, false, 0, "", "bcd", 0, "", 1},
      {"Shift+Delete is left to the desktop's cut", "abcd", 0, 1, ShiftDelete, false, 0, "", "abcd", 0, "", 0},
      {"backspace takes the character before the caret", "abcd", 2, 0, Backspace, false, 0, "", "acd", 1, "", 1},
      {"backspace at the start does nothing", "abcd", 0, 0, Backspace, false, 0, "", "abcd", 0, "", 0},
      {"backspace takes the selection", "abcd", 1, 3, Backspace, false, 0, "", "a", 1, "", 1},
      {"cut moves the selection to the clipboard", "abcd", 1, 2, Cut, false, 0, "x", "ad", 1, "bc", 1},
      {"cut without a selection keeps the clipboard", "abcd", 1, 0, Cut, false, 0, "x", "abcd", 1, "x", 0},
      {"copy keeps the text", "abcd", 2, 2, Copy, false, 0, "", "abcd", 2, "cd", 0},
      {"paste types at the caret over the selection", "abcd", 1, 2, Paste, false, 0, "XY", "aXYd", 3, "XY", 2},
      {"paste leaves out line breaks", "ab", 2, 0, Paste, false, 0, "1\r\n2", "ab12", 4, "1\r\n2", 2},
      {"paste stops at the maximum length", "ab", 2, 0, Paste, false, 3, "XYZ", "abX", 3, "XYZ", 1},
      {"a read-only box copies", "abcd", 0, 2, Copy, true, 0, "", "abcd", 0, "ab", 0},
      {"a read-only box does not cut", "abcd", 0, 2, Cut, true, 0, "x", "abcd", 0, "x", 0},
      {"a read-only box does not delete", "abcd", 0, 2, Delete, true, 0, "", "abcd", 0, "", 0},
      {"a read-only box does not take a paste", "abcd", 0, 0, Paste, true, 0, "x", "abcd", 0, "x", 0},
  };
  for (const Przypadek& p : przypadki) {
    // A new box and clipboard for each row, so no text, selection or lock carries over from the
    // row before.
    platform::TextBox t("Text1");
    platform::FakeClipboard schowek;
    schowek.content = p.schowekPrzed;
    t.setText(p.tekst);
    t.setSelStart(p.start);
    t.setSelLength(p.dlugosc);
    t.setLocked(p.tylkoOdczyt);
    t.setMaxLength(p.maks);
    int zmiany = 0;
    // Connected only after the setup, so that the setText above is not counted as an edit.
    t.Change = [&] { ++zmiany; };
    switch (p.k) {
      case Delete: t.userDelete(); break;
      case KeyDelete: EXPECT_EQ(t.userKeyDown(platform::vk::Delete, 0), platform::KeyUse::Used) << p.opis; break;
      // Unused tells the caller that the box left the key alone; the row also expects the text and
      // the selection's start to stay as they were.
      case ShiftDelete: EXPECT_EQ(t.userKeyDown(platform::vk::Delete, 1), platform::KeyUse::Unused) << p.opis; break;
      case Backspace: t.type(platform::vk::Back); break;
      case Cut: t.userCut(schowek); break;
      case Copy: t.userCopy(schowek); break;
      case Paste: t.userPaste(schowek); break;
    }
    EXPECT_EQ(t.text(), p.wynik) << p.opis;
    EXPECT_EQ(t.selStart(), p.kursor) << p.opis;
    EXPECT_EQ(schowek.content, p.schowekPo) << p.opis;
    EXPECT_EQ(zmiany, p.zmiany) << p.opis;
  }
}

TEST(TextBoxEditing, KeyHandlersSeeEveryEditFirst) {
  platform::TextBox t("Text1");
  platform::FakeClipboard schowek;
  t.setText("12");
  t.setSelStart(2);
  // KeyDown swallowing Delete stops it; KeyPress sees each pasted character
  // and may refuse it (here: digits only).
  t.KeyDown = [](int& k, int) { if (k == platform::vk::Delete) k = 0; };
  // A handler refuses a character by setting the key to 0, and the box then types nothing for it.
  t.KeyPress = [](int& k) { if (k < '0' || k > '9') k = 0; };
  t.setSelStart(0);
  // Swallowed differs from Unused: the handler took the key away, so the box never got to decide
  // about it.
  EXPECT_EQ(t.userKeyDown(platform::vk::Delete, 0), platform::KeyUse::Swallowed);
  EXPECT_EQ(t.text(), "12");
  schowek.content = "3a4";
  t.setSelStart(2);
  // Pasted at the end of "12", the 3 goes in, the a is refused and the 4 still follows, giving
  // "1234". One refused character does not end the paste.
  t.userPaste(schowek);
  EXPECT_EQ(t.text(), "1234");
  // The returned key is what the handler left of it, here 0.
  EXPECT_EQ(t.userKeyPress('x'), 0);
  EXPECT_EQ(t.text(), "1234");
}

TEST(FormShowing, LoadOnceThenVisibleThenActivateAtEveryShowing) {
  platform::Form f("godziny");
  // Hidden first, so that the handlers can record whether they run before or after the window
  // becomes visible.
  f.setVisible(false);
  std::vector<std::string> e;
  f.Load = [&] { e.push_back(f.visible() ? "Load visible" : "Load"); };
  f.Activate = [&] { e.push_back(f.visible() ? "Activate visible" : "Activate"); };
  // Connected to show that it stays silent: neither showing nor hiding this window raises Resize.
  f.Resize = [&] { e.push_back("Resize"); };
  f.show();
  f.hide();
  f.show();
  // Load comes once, while the window is still hidden. Activate comes at both showings, when it is
  // already visible.
  EXPECT_EQ(e, (std::vector<std::string>{"Load", "Activate visible", "Activate visible"}));
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(f.showRequested());
}

// A modal window of its own menu bar and layout, shown through the scripted
// modal service: Load, Activate and the first Resize, then the user's part.
TEST(FormShowing, AModalWindowHasItsOwnMenuAndResize) {
  platform::Form f("godziny");
  f.setVisible(false);
  f.setScaleSize(11820, 5900);
  platform::MenuItem legenda("legenda", "&Legenda"), automat("automat", "&Automatyka");
  // The bar holds pointers to the two items, and the script below reaches them by position: 0 is
  // legenda, 1 is automat.
  f.menuBar() = {&legenda, &automat};
  platform::Label panel("Panel3D1");
  f.add(panel);
  std::vector<std::string> e;
  f.Load = [&] { e.push_back("Load"); };
  f.Activate = [&] { e.push_back("Activate"); };
  f.Resize = [&] {
    // The layout follows the window's current inner width: after the resize to 9000 the panel is
    // 8900 wide.
    e.push_back("Resize");
    panel.setWidth(f.scaleWidth() - 100);
  };
  legenda.Click = [&] { e.push_back("legenda"); };
  // An item may change its own caption from within its Click. The text is converted to cp1250 here
  // and in the check below, so both sides compare the same bytes.
  automat.Click = [&] { automat.setCaption(platform::cp1250("&Wprowadzanie ręczne")); };
  platform::ScriptedModal modal;
  // The pushed function plays the user's part while the window is open. It runs after Load,
  // Activate and the first Resize, which is why its events come later in the expected list.
  modal.push([&](platform::Form& okno) {
    okno.menuBar()[0]->choose();
    okno.menuBar()[1]->choose();
    okno.resized(9000, 5000);
  });
  modal.showModal(f, nullptr);
  // Only one script was pushed, so this showing has no user's part. It adds a single Activate,
  // with neither Load nor the first Resize repeated.
  modal.showModal(f, nullptr);
  EXPECT_EQ(e, (std::vector<std::string>{"Load", "Activate", "Resize", "legenda", "Resize", "Activate"}));
  EXPECT_EQ(automat.caption(), platform::cp1250("&Wprowadzanie ręczne"));
  EXPECT_EQ(panel.width(), 8900);
  // The window is hidden again by the time showModal has returned.
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(modal.shown, 2);
}

// A sorted list keeps the old rule (after every item that does not sort
// after the new one) while it searches by halves; an item changed in place
// out of order makes it fall back to the scan, with the same result.
TEST(SortedList, InsertsWhereTheScanOfTheOldListDid) {
  // The reference result: a plain scan that passes every item sorting before or equal to the new
  // one. Adding "l" to a, l, z gives position 2, after the equal item, so duplicates keep the
  // order they were added in.
  auto wgSkanu = [](std::vector<std::string>& v, const std::string& t) {
    size_t at = 0;
    while (at < v.size() && platform::comparePolish(v[at], t) <= 0) ++at;
    v.insert(v.begin() + static_cast<long>(at), t);
    return static_cast<int>(at);
  };
  platform::ListBox l("nau");
  l.setSorted(true);
  std::vector<std::string> wzor;
  // A fixed seed gives the same words at every run, so a failure can be repeated from the index in
  // its message.
  unsigned ziarno = 7;
  const std::vector<std::string> litery = {"a", "B", "c", platform::cp1250("ą"), platform::cp1250("Ł"), "l", "z",
                                           platform::cp1250("ż"), " ", "1"};
  for (int i = 0; i < 600; ++i) {
    std::string t;
    for (int k = 0; k < 3; ++k) {
      // Unsigned arithmetic wraps by definition, so the overflow here is harmless. The upper bits
      // are used below because the low bits of such a generator repeat after short periods.
      ziarno = ziarno * 1103515245u + 12345u;
      t += litery[(ziarno >> 16) % litery.size()];
    }
    if (i == 300) {
      // Out of order in place: the list is no longer in order.
      l.setList(0, "zzz");
      // The model takes the same change by hand. Neither side moves the item, so both hold "zzz"
      // at the front from here on.
      wzor[0] = "zzz";
    }
    const int gdzie = wgSkanu(wzor, t);
    l.addItem(t);
    // ASSERT rather than EXPECT: after one wrong position the two lists differ, and the later
    // mismatches would only repeat the first.
    ASSERT_EQ(l.newIndex(), gdzie) << i;
  }
  EXPECT_EQ(l.items(), wzor);
}

// Each new service's stand-in for tests.
TEST(TestServices, RefreshWorkbookAndShortDate) {
  platform::FakeServices fs;
  // s reaches the fakes held in fs, so what is called through s can be read in fs, and fs has to
  // outlive s.
  platform::Services s = fs.services();
  int widziane = 0;
  // The count is already raised when the callback runs, so after two calls it has seen 2 and not
  // 1.
  fs.refresh.onRefresh = [&] { widziane = fs.refresh.count; };
  s.refresh->now();
  s.refresh->now();
  EXPECT_EQ(widziane, 2);

  platform::OleObject ole("OLE1");
  ole.move(0, 0, 1570, 1275);
  ole.setDocument("plan.xls");
  std::vector<std::string> e;
  ole.DblClick = [&] { e.push_back("DblClick"); };
  ole.Updated = [&](int kod) { e.push_back("Updated " + std::to_string(kod)); };
  ole.userActivate(*s.workbook);
  fs.workbook.report(platform::ole::Saved);
  // With a false result the next activation still raises DblClick and still asks for the document,
  // as the second entry in opened shows, but no Updated follows.
  fs.workbook.result = false;
  ole.userActivate(*s.workbook);
  EXPECT_EQ(e, (std::vector<std::string>{"DblClick", "Updated 0", "Updated 1", "DblClick"}));
  EXPECT_EQ(fs.workbook.opened, (std::vector<std::string>{"plan.xls", "plan.xls"}));

  EXPECT_EQ(s.clock->todayShort(), "2027-01-01");
  fs.clock.date = {2026, 9, 30};
  EXPECT_EQ(s.clock->todayShort(), "2026-09-30");
  // Once shortText is set it is returned as it stands, in place of the text built from date.
  // today() goes on using date, so the month is still 9.
  fs.clock.shortText = "30.09.2026";
  EXPECT_EQ(s.clock->todayShort(), "30.09.2026");
  EXPECT_EQ(s.clock->today().month, 9);
}

TEST(TestServices, ScreenInTwipsAndACurrentFolderThatStays) {
  platform::FakeServices fs;
  platform::Services s = fs.services();
  const platform::ScreenArea ekran = s.screen->size();
  EXPECT_EQ(std::make_pair(ekran.width, ekran.height), std::make_pair(19200.0, 15360.0));
  const std::vector<platform::ScreenArea> obszary = s.screen->workAreas();
  ASSERT_EQ(obszary.size(), 1u);
  // The work area ends 600 twips above the bottom of the 15360 high screen.
  EXPECT_EQ(obszary[0].bottom(), 14760);

  // The process's real folder is noted first, to prove at the end that the fake only records
  // requests and never changes it.
  const std::filesystem::path przed = std::filesystem::current_path();
  EXPECT_TRUE(s.currentFolder->change("/"));
  fs.currentFolder.result = false;
  EXPECT_FALSE(s.currentFolder->change("/brak"));
  EXPECT_EQ(fs.currentFolder.asked, (std::vector<std::string>{"/", "/brak"}));
  // Both requests are logged, but the refused one leaves current at the last folder that was
  // accepted.
  EXPECT_EQ(fs.currentFolder.current, "/");
  EXPECT_EQ(std::filesystem::current_path(), przed);
}

}  // namespace

// ---------------------------------------------------------------- focus

// A window with a name box and a grid, a panel holding a list, and a dialog
// window of its own with one box.
struct Okna {
  platform::Form glowne{"glowne"};
  platform::TextBox tekst{"tekst"};
  platform::Grid siatka{"siatka"};
  platform::Frame panel{"panel"};
  platform::ListBox lista{"lista"};
  platform::Form dialog{"dialog"};
  platform::TextBox pole{"pole"};
  std::vector<std::string> e;
  Okna() {
    glowne.add(tekst);
    glowne.add(siatka);
    glowne.add(panel);
    // The list sits inside the panel, so hiding or disabling the panel alone is enough to keep the
    // focus from it.
    panel.add(lista);
    dialog.add(pole);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&tekst, &siatka, &lista, &pole}) {
      // The handlers capture this, so an Okna must not be copied or moved once built. A move made
      // by the user is marked in the text, to tell it from one made in code.
      c->GotFocus = [this, c] { e.push_back(c->name() + (c->byUser() ? " got (user)" : " got")); };
      c->LostFocus = [this, c] { e.push_back(c->name() + " lost"); };
    }
  }
  // Every name not listed, "pole" included, gives the box in the dialog.
  platform::Control& wg(const std::string& n) {
    if (n == "tekst") return tekst;
    if (n == "siatka") return siatka;
    if (n == "lista") return lista;
    if (n == "panel") return panel;
    return pole;
  }
};

TEST(Focus, ARequestInCodeRaisesLostThenGotAtOnceOrIsRefused) {
  struct Przypadek {
    const char* opis;
    std::function<void(Okna&)> przygotuj;  // before the request; events cleared after it
    const char* cel;
    // Chooses between userFocus and setFocus. For an unavailable control the first does nothing,
    // while the second fails with an error.
    bool uzytkownik;
    std::vector<std::string> zdarzenia;
    const char* zFokusem;  // the main window's focus afterwards ("" for none)
    bool odmowa;           // the request fails with error 5
  };
  const std::vector<Przypadek> przypadki = {
      {"first focus of the window", [](Okna&) {}, "tekst", false, {"tekst got"}, "tekst", false},
      {"a move", [](Okna& o) { o.tekst.setFocus(); }, "siatka", false, {"tekst lost", "siatka got"}, "siatka", false},
      {"to the control that has it", [](Okna& o) { o.siatka.setFocus(); }, "siatka", false, {}, "siatka", false},
      {"the user's move", [](Okna& o) { o.tekst.setFocus(); }, "siatka", true,
       {"tekst lost", "siatka got (user)"}, "siatka", false},
      {"into a panel", [](Okna& o) { o.tekst.setFocus(); }, "lista", false, {"tekst lost", "lista got"}, "lista", false},
      {"a hidden control", [](Okna& o) { o.tekst.setFocus(); o.siatka.setVisible(false); }, "siatka", false,
       {}, "tekst", true},
      {"a disabled control", [](Okna& o) { o.tekst.setFocus(); o.siatka.setEnabled(false); }, "siatka", false,
       {}, "tekst", true},
      {"a control in a hidden panel", [](Okna& o) { o.tekst.setFocus(); o.panel.setVisible(false); }, "lista",
       false, {}, "tekst", true},
      {"a control in a disabled panel", [](Okna& o) { o.tekst.setFocus(); o.panel.setEnabled(false); }, "lista",
       false, {}, "tekst", true},
      {"the user's move to a hidden control", [](Okna& o) { o.tekst.setFocus(); o.siatka.setVisible(false); },
       "siatka", true, {}, "tekst", false},
      {"into another window", [](Okna& o) { o.tekst.setFocus(); }, "pole", false, {"pole got"}, "tekst", false},
      {"back from another window", [](Okna& o) { o.tekst.setFocus(); o.pole.setFocus(); }, "tekst", false,
       {}, "tekst", false},
      {"a move made by the LostFocus handler stands",
       [](Okna& o) {
         o.tekst.setFocus();
         // This replaces the handler set by Okna, so it has to log the loss itself. The focus it
         // gives to lista stands, and siatka, the control first asked for, gets no event.
         o.tekst.LostFocus = [&o] { o.e.push_back("tekst lost"); o.lista.setFocus(); };
       },
       "siatka", false, {"tekst lost", "lista got"}, "lista", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Okna o;
    p.przygotuj(o);
    // The preparation moves the focus too, so its events are dropped before the request under
    // test.
    o.e.clear();
    platform::Control& cel = o.wg(p.cel);
    int numer = 0;
    // Only setFocus is trapped, as a refusal there is an error for the code that called it. For
    // the user's move numer stays 0.
    if (p.uzytkownik) cel.userFocus();
    else numer = platform::trap([&] { cel.setFocus(); });
    EXPECT_EQ(numer, p.odmowa ? platform::err::InvalidCall : 0);
    EXPECT_EQ(o.e, p.zdarzenia);
    // Each window remembers its own focused control, so a move to pole in the dialog leaves tekst
    // as the focus of glowne. That is also why going back to tekst raises no events.
    const platform::Control* z = o.glowne.focused();
    EXPECT_EQ(z ? z->name() : std::string(), p.zFokusem);
  }
}

TEST(Focus, HidingTheFocusedControlTakesTheFocusFromItButHidingItsWindowDoesNot) {
  Okna o;
  o.lista.setFocus();
  o.e.clear();
  // A dialog shown and hidden over the window: nothing happens to its focus.
  o.pole.setFocus();
  o.dialog.hide();
  o.glowne.hide();
  o.glowne.show();
  // Only the move into the dialog raised an event; hiding either window and showing glowne again
  // added nothing.
  EXPECT_EQ(o.e, std::vector<std::string>{"pole got"});
  EXPECT_TRUE(o.lista.hasFocus());
  EXPECT_TRUE(o.pole.hasFocus());
  // The panel around the list is hidden: the list loses the focus at once.
  o.e.clear();
  o.panel.setVisible(false);
  EXPECT_EQ(o.e, std::vector<std::string>{"lista lost"});
  // The focus is not passed on to another control; the window is left with none until something
  // asks for it.
  EXPECT_EQ(o.glowne.focused(), nullptr);
  o.siatka.setFocus();
  // Disabling the focused control takes the focus away just as hiding does. The log was not
  // cleared in between, so the loss of lista still leads the list.
  o.siatka.setEnabled(false);
  EXPECT_EQ(o.e, (std::vector<std::string>{"lista lost", "siatka got", "siatka lost"}));
}
