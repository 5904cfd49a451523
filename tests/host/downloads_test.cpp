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
  friend void PrintTo(const NameCase& name, std::ostream* out) {
    *out << '"' << name.suggested << '"';
  }
};

class SafeFileName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName, KeepsTheNameInsideTheFolderAndVisible) {
  EXPECT_EQ(safe_file_name(GetParam().suggested), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    testing::Values(NameCase{"sales-history-2026-03-02.csv", "sales-history-2026-03-02.csv"},
                    NameCase{"../../.bashrc", "_.._.bashrc"},
                    NameCase{"/etc/passwd", "_etc_passwd"},
                    NameCase{"..\\report.xlsx", "_report.xlsx"}, NameCase{".hidden", "hidden"},
                    NameCase{" ...  ", "download"}, NameCase{"", "download"},
                    NameCase{"line\nbreak\t.csv", "line_break_.csv"},
                    NameCase{"rapport été.csv ", "rapport été.csv"}));

TEST(UniqueDestination, NumbersACopyRatherThanReplaceAFileThatIsThere) {
  const std::set<std::string> taken = {"/d/sales.csv", "/d/sales (1).csv", "/d/notes"};
  const auto exists = [&](const std::filesystem::path& path) {
    return taken.contains(path.string());
  };
  EXPECT_EQ(unique_destination("/d", "report.xlsx", exists), "/d/report.xlsx");
  EXPECT_EQ(unique_destination("/d", "sales.csv", exists), "/d/sales (2).csv");
  EXPECT_EQ(unique_destination("/d", "notes", exists), "/d/notes (1)");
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
  std::filesystem::remove_all(folder);
}

TEST(DownloadFolder, IsAnAbsoluteFolder) { EXPECT_TRUE(download_folder().is_absolute()); }

}  // namespace
}  // namespace norvane::framework::downloads
