#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/plik.h"
#include "support/katalog_tymczasowy.h"
#include "support/limit_plikow.h"

namespace fs = std::filesystem;
namespace err = platform::err;

using Pliki = KatalogTymczasowy;

TEST(BezpiecznyZapis, ZastepujePlikZachowujacPrawaIPiszePrzezDowiazanie) {
  KatalogTymczasowy k;
  const std::string p = k / "plan.kln";
  Pliki::zapisz(p, "stary");
  ::chmod(p.c_str(), 0640);
  ASSERT_EQ(platform::writeFile(p, std::string("nowy\0z zerem", 12)), 0);
  EXPECT_EQ(Pliki::czytaj(p), std::string("nowy\0z zerem", 12));
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A file of the user's that happens to be named like a temporary file is
  // neither an obstacle nor touched.
  Pliki::zapisz(p + ".tmp", "resztki");
  fs::create_symlink("plan.kln", k / "link.kln");
  ASSERT_EQ(platform::writeFile(k / "link.kln", "przez link"), 0);
  EXPECT_TRUE(fs::is_symlink(k / "link.kln"));
  EXPECT_EQ(Pliki::czytaj(p), "przez link");
  EXPECT_EQ(Pliki::czytaj(p + ".tmp"), "resztki");
  EXPECT_EQ(k.pliki(), 3u);

  // A new file gets the usual permissions, not those of a private temporary file.
  const mode_t maska = ::umask(022);
  const int zapis = platform::writeFile(k / "nowy.kln", "x");
  ::umask(maska);
  ASSERT_EQ(zapis, 0);
  ASSERT_EQ(::stat((k / "nowy.kln").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  const platform::FileContents c = platform::readFile(k / "link.kln", 1024);
  EXPECT_EQ(c.error, 0);
  EXPECT_EQ(c.bytes, "przez link");
}

TEST(BezpiecznyZapis, BledyMajaSwojeNumeryIZostawiajaStaryPlik) {
  KatalogTymczasowy k;
  fs::create_directory(k / "folder");
  struct Case { std::string sciezka; int zapis, odczyt; } cases[] = {
      {"", err::BadFileName, err::BadFileName},
      {k / "folder", err::PathFileAccess, err::PathFileAccess},
      {k / "brak/plan.kln", err::PathNotFound, err::FileNotFound},
      {k / "brak.kln", 0, err::FileNotFound},
  };
  for (auto& c : cases) {
    EXPECT_EQ(platform::readFile(c.sciezka, 1024).error, c.odczyt) << c.sciezka;
    EXPECT_EQ(platform::writeFile(c.sciezka, "x"), c.zapis) << c.sciezka;
  }

  // The write itself fails (the file grows past the size limit, as on a
  // full disk): the old file and nothing else is left.
  const std::string p = k / "plan.kln";
  Pliki::zapisz(p, "stary");
  int kod;
  {
    LimitRozmiaruPlikow limit(1024);
    kod = platform::writeFile(p, std::string(4096, 'x'));
  }
  EXPECT_NE(kod, 0);
  EXPECT_EQ(Pliki::czytaj(p), "stary");
  EXPECT_EQ(k.pliki(), 3u);  // folder, brak.kln, plan.kln: no temporary file left

  // A write given up after the file was begun.
  {
    platform::FileWriter w;
    ASSERT_EQ(w.open(p), 0);
  }
  EXPECT_EQ(Pliki::czytaj(p), "stary");
  EXPECT_EQ(k.pliki(), 3u);  // folder, brak.kln, plan.kln

  // An existing file that may not be written is refused (root may write
  // anything).
  if (::geteuid() != 0) {
    ::chmod(p.c_str(), 0444);
    EXPECT_EQ(platform::writeFile(p, "nowy"), err::PermissionDenied);
    EXPECT_EQ(Pliki::czytaj(p), "stary");
  }
}
