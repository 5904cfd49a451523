// The page setup of the window's prints: the receipt roll, as long as the receipt shown.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/backends/webkitgtk_printing.hpp"

namespace {

using norvane::framework::printing::receipt_roll;
using norvane::framework::printing::roll_length_mm;

TEST(ReceiptRoll, IsEightyMillimetresWideWithoutMarginsInPortrait) {
  const auto setup = receipt_roll(320);
  EXPECT_DOUBLE_EQ(gtk_page_setup_get_paper_width(setup.get(), GTK_UNIT_MM), 80);
  EXPECT_DOUBLE_EQ(gtk_page_setup_get_paper_height(setup.get(), GTK_UNIT_MM), 320);
  EXPECT_EQ(gtk_page_setup_get_orientation(setup.get()), GTK_PAGE_ORIENTATION_PORTRAIT);
  for (const auto margin : {gtk_page_setup_get_top_margin, gtk_page_setup_get_bottom_margin,
                            gtk_page_setup_get_left_margin, gtk_page_setup_get_right_margin}) {
    EXPECT_DOUBLE_EQ(margin(setup.get(), GTK_UNIT_MM), 0);
  }
  EXPECT_NEAR(gtk_page_setup_get_page_width(setup.get(), GTK_UNIT_POINTS), 226.8, 0.05);
}

TEST(ReceiptRoll, IsLongerThanTheReceiptWithinWhatARollPrinterTakes) {
  const auto short_receipt = roll_length_mm(120);
  ASSERT_TRUE(short_receipt);
  EXPECT_GT(*short_receipt, 120 * 1.06);
  EXPECT_LT(*short_receipt, 180);
  EXPECT_EQ(roll_length_mm(100'000), 3276);
  // No receipt shown: the print keeps the printer's own page.
  for (const double none : {0.0, -5.0, std::nan("")}) EXPECT_FALSE(roll_length_mm(none)) << none;
}

}  // namespace
