/*
 * Builds the application context from the embedded assets and checks the identity, window
 * settings, package data and default icon it carries. It also checks that SemVer::parse accepts a
 * full version with prerelease and build parts and refuses malformed ones.
 */
#include <gtest/gtest.h>

#include "lib/generated_context.hpp"

using namespace norvane;

TEST(AppContext, CarriesTheApplicationsIdentityAndOneMainWindow) {
  const framework::AppContext context = build_context(embedded_assets());
  const auto& configuration = context.configuration;
  EXPECT_EQ(configuration.product_name, "Norvane");
  EXPECT_EQ(configuration.version, "0.2.1");
  EXPECT_EQ(configuration.identifier, "com.norvane.app");
  EXPECT_EQ(configuration.dev_url, "http://localhost:5173/");
  EXPECT_EQ(configuration.frontend_dist, "../dist");
  EXPECT_EQ(
      configuration.bundle_icons,
      (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                "icons/icon.icns", "icons/icon.ico"}));
  EXPECT_TRUE(configuration.plugins.empty());

  ASSERT_EQ(configuration.windows.size(), 1u);
  const framework::WindowSettings& window = configuration.windows[0];
  // Compared with a default-built WindowSettings, so the test follows the type's own default
  // instead of fixing a value.
  const framework::WindowSettings defaults;
  EXPECT_EQ(window.label, "main");
  EXPECT_TRUE(window.create);
  EXPECT_EQ(window.url, "index.html");
  EXPECT_EQ(window.title, "Norvane");
  EXPECT_EQ(window.width, 800);
  EXPECT_EQ(window.height, 600);
  EXPECT_FALSE(window.center);
  EXPECT_TRUE(window.resizable && window.decorations && window.visible && window.focus);
  // Each of these is expected to be unset, so none of them converts to true.
  EXPECT_FALSE(window.x || window.y || window.min_width || window.user_agent || window.theme);
  EXPECT_EQ(window.drag_drop_enabled, defaults.drag_drop_enabled);
  EXPECT_EQ(window.scroll_bar_style, "default");
}

TEST(AppContext, ParsesThePackageVersion) {
  const framework::AppContext context = build_context(embedded_assets());
  EXPECT_EQ(context.package.name, "Norvane");
  // An empty prerelease and an empty build are part of the expected value.
  EXPECT_EQ(context.package.version, (framework::SemVer{0, 2, 1, "", ""}));
  EXPECT_EQ(context.package.version.to_string(), "0.2.1");
  EXPECT_EQ(context.package.authors, "you");
  EXPECT_EQ(context.package.package_name, "app");
  EXPECT_FALSE(context.package.description.empty());
}

TEST(AppContext, KeepsTheDefaultWindowIconInReadOnlyData) {
  const framework::AppContext first = build_context(embedded_assets());
  const framework::AppContext second = build_context(embedded_assets());
  ASSERT_TRUE(first.default_window_icon);
  const auto& icon = *first.default_window_icon;
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  // 32 × 32 pixels × 4 bytes of RGBA = 4096.
  EXPECT_EQ(icon.rgba.size(), 4096u);
  // Two separate builds point at the same pixel bytes, so the icon refers to embedded data instead
  // of owning a copy.
  EXPECT_EQ(icon.rgba.data(), second.default_window_icon->rgba.data());  // not copied
  size_t visible = 0;
  // Starting at 3 and stepping by 4 reads each pixel's alpha byte; between 300 and 800 visible
  // pixels out of 1024 rules out both a blank and a fully filled square.
  for (size_t i = 3; i < icon.rgba.size(); i += 4) visible += icon.rgba[i] != 0;
  EXPECT_GT(visible, 300u);
  EXPECT_LT(visible, 800u);
}

TEST(SemVer, ParsesOnlyWellFormedVersions) {
  EXPECT_EQ(framework::SemVer::parse("1.20.3-rc.1+b7"),
            (framework::SemVer{1, 20, 3, "rc.1", "b7"}));
  // Refused: empty, missing parts, a non-numeric part, a leading zero, an empty part and a fourth
  // part.
  for (const char* bad : {"", "1", "1.2", "1.2.x", "01.2.3", "1..3", "1.2.3.4"}) {
    EXPECT_FALSE(framework::SemVer::parse(bad)) << bad;
  }
}
