/*
 * Tests first_render_node against a fake device folder made fresh for each test. It must return
 * the path of the renderD entry with the smallest number, comparing numbers rather than text. It
 * returns nullopt when no entry is renderD followed only by digits, or when the folder is missing.
 */
#include "framework/backends/render_node.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace norvane::framework {
namespace {

namespace fs = std::filesystem;

class RenderNode : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "norvane-dri-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so pattern holds the real path
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    devices_ = pattern;
  }
  void TearDown() override { fs::remove_all(devices_); }
  // Each entry is a one-byte regular file named as given.
  void add(const std::string& name) { std::ofstream(devices_ / name).put('x'); }

  fs::path devices_;
};

TEST_F(RenderNode, IsTheLowestNumberedRenderNodeAmongTheDevices) {
  for (const char* name : {"card1", "renderD129", "card0", "renderD128", "by-path"}) add(name);
  EXPECT_EQ(first_render_node(devices_), (devices_ / "renderD128").string());
}

TEST_F(RenderNode, ComparesTheNumbersNotTheNames) {
  for (const char* name : {"renderD99", "renderD100"}) add(name);
  EXPECT_EQ(first_render_node(devices_), (devices_ / "renderD99").string());
}

TEST_F(RenderNode, IsNoneWithoutARenderNode) {
  for (const char* name : {"card0", "renderD", "renderDx", "renderD12a"}) add(name);
  EXPECT_EQ(first_render_node(devices_), std::nullopt);
  EXPECT_EQ(first_render_node(devices_ / "missing"), std::nullopt);
}

}  // namespace
}  // namespace norvane::framework
