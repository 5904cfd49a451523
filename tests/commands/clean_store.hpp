#pragma once
// Tests that share one real credential store (all of them, under Wine) start and end with none
// of the keys they use.

#include <gtest/gtest.h>

#include <array>

#include "lib/credentials/credential_entry.hpp"

namespace norvane::testing {

inline constexpr std::array<const char*, 6> kTestKeys = {
    "access_token", "refresh_token", "user_json", "", "schlüssel ✓", "spare"};

inline void clear_test_keys() {
  for (const char* key : kTestKeys) {
    if (auto entry = credentials::credential_entry(key)) (void)entry->delete_value();
  }
}

class CleanStore : public ::testing::Test {
 protected:
  void SetUp() override { clear_test_keys(); }
  void TearDown() override { clear_test_keys(); }
};

}  // namespace norvane::testing
