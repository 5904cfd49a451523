/*
 * Tests the download helpers of the WebKitGTK backend. safe_file_name turns a page-suggested name
 * into one visible path component within max_file_name_bytes. unique_destination picks a path in a
 * folder that no existing file takes. started_by_application decides from the page and source URLs
 * whether a download may be saved. unique_destination takes its existence test as a function, so
 * most cases check against an in-memory set and one checks a real temporary folder.
 */
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "framework/backends/webkitgtk_downloads.hpp"

namespace norvane::framework::downloads {
namespace {

struct NameCase {
  std::string suggested;
  std::string expected;
  // Makes gtest label each parameterised case by its suggested name in quotes.
  friend void PrintTo(const NameCase& name, std::ostream* out) {
    *out << '"' << name.suggested << '"';
  }
};

class SafeFileName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName, KeepsTheNameInsideTheFolderAndVisible) {
  EXPECT_EQ(safe_file_name(GetParam().suggested), GetParam().expected);
}

// Both kinds of path separator become underscores, and leading dots are dropped so the file is not
// hidden. Control characters, whether one or two bytes, and bytes that are not UTF-8 each become
// one underscore. Accented letters stay, trailing spaces go, and a name left empty becomes
// "download".
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    testing::Values(NameCase{"sales-history-2026-03-02.csv", "sales-history-2026-03-02.csv"},
                    NameCase{"../../.bashrc", "_.._.bashrc"},
                    NameCase{"/etc/passwd", "_etc_passwd"},
                    NameCase{"..\\report.xlsx", "_report.xlsx"}, NameCase{".hidden", "hidden"},
                    NameCase{" ...  ", "download"}, NameCase{"", "download"},
                    NameCase{"line\nbreak\t.csv", "line_break_.csv"},
                    NameCase{"rapport été.csv ", "rapport été.csv"},
                    NameCase{"bell\x7f\xc2\x85\xc2\xa0.csv", "bell__\xc2\xa0.csv"},
                    NameCase{"caf\xe9.csv", "caf_.csv"}));

TEST(SafeFileName, ShortensALongNameToFitAndKeepsItsExtension) {
  // A label's name can run past what a file system takes.
  const std::string label = "label-" + std::string(300, 'x') + "-64f1c2.pdf";
  const std::string safe = safe_file_name(label);
  EXPECT_EQ(safe.size(), max_file_name_bytes);
  EXPECT_TRUE(safe.starts_with("label-xxx"));
  EXPECT_TRUE(safe.ends_with("x.pdf"));

  // Never cut inside a character: 'ọ' is three bytes.
  std::string wide;
  while (wide.size() < 300) wide += "ọ";
  const std::string shortened = safe_file_name(wide + ".csv");
  EXPECT_LE(shortened.size(), max_file_name_bytes);
  EXPECT_TRUE(shortened.ends_with("ọ.csv")) << shortened;
  EXPECT_TRUE(g_utf8_validate(shortened.data(), static_cast<gssize>(shortened.size()), nullptr));

  // What follows the last dot is no extension when it is that long.
  const std::string dotted = std::string(100, 'a') + "." + std::string(200, 'b');
  EXPECT_EQ(safe_file_name(dotted), dotted.substr(0, max_file_name_bytes));
}

TEST(UniqueDestination, NumbersACopyRatherThanReplaceAFileThatIsThere) {
  // Both sales.csv and sales (1).csv are taken, so the first free number is 2. notes has no
  // extension, so its number goes at the very end.
  const std::set<std::string> taken = {"/d/sales.csv", "/d/sales (1).csv", "/d/notes"};
  const auto exists = [&](const std::filesystem::path& path) {
    return taken.contains(path.string());
  };
  EXPECT_EQ(unique_destination("/d", "report.xlsx", exists), "/d/report.xlsx");
  EXPECT_EQ(unique_destination("/d", "sales.csv", exists), "/d/sales (2).csv");
  EXPECT_EQ(unique_destination("/d", "notes", exists), "/d/notes (1)");
}

TEST(UniqueDestination, ANumberedCopyOfALongNameStillFits) {
  // The name is 251 + 4 bytes. The stem is shortened so that the copy with " (1)" added is exactly
  // max_file_name_bytes long, with the number and extension intact.
  const std::string name = std::string(251, 'n') + ".pdf";
  const auto taken = [&](const std::filesystem::path& path) { return path.filename() == name; };
  const std::string copy = unique_destination("/d", name, taken).filename().string();
  EXPECT_EQ(copy.size(), max_file_name_bytes);
  EXPECT_TRUE(copy.ends_with("n (1).pdf")) << copy;
}

TEST(StartedByApplication, OnlyThePagesOwnFilesFromItsOwnPage) {
  struct Case {
    const char* page;
    const char* source;
    bool allowed;
  };
  const char* own = "norvane://localhost/index.html";
  // A download is allowed only when the page is of the application's own origin and the source is
  // a URL or blob of that same origin. Data URLs, empty strings and other origins are refused, and
  // a page that is itself the blob being saved counts as the application's own page.
  const Case cases[] = {
      {own, "blob:norvane://localhost/6f1c2a90-7d1e-4e4b-9d0a-2b1f3c4d5e6f", true},
      {own, "norvane://localhost/report.csv", true},
      // A file made by a frame of another origin, or answered by its server as an attachment.
      {own, "blob:http://127.0.0.1:8000/6f1c2a90-7d1e-4e4b-9d0a-2b1f3c4d5e6f", false},
      {own, "http://127.0.0.1:8000/run-me.desktop", false},
      {own, "data:text/plain,hello", false},
      {own, "", false},
      // The window showing a page of another origin.
      {"http://127.0.0.1:8000/", "blob:http://127.0.0.1:8000/6f1c2a90", false},
      {"http://127.0.0.1:8000/", "blob:norvane://localhost/6f1c2a90", false},
      {"", "blob:norvane://localhost/6f1c2a90", false},
      // The window on its way to showing a file of the page, which is saved instead.
      {"blob:norvane://localhost/6f1c2a90", "blob:norvane://localhost/6f1c2a90", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(started_by_application(c.page, c.source), c.allowed) << c.page << " " << c.source;
  }
}

TEST(UniqueDestination, SeesFilesOnDisk) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("norvane-downloads-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "sales.csv") << "kept";
  const auto on_disk = [](const std::filesystem::path& path) {
    return std::filesystem::exists(path);
  };
  EXPECT_EQ(unique_destination(folder, "sales.csv", on_disk), folder / "sales (1).csv");
  // EXPECT failures do not stop the test, so the folder is removed even when the check above
  // fails.
  std::filesystem::remove_all(folder);
}

TEST(DownloadFolder, IsAnAbsoluteFolder) { EXPECT_TRUE(download_folder().is_absolute()); }

}  // namespace
}  // namespace norvane::framework::downloads
