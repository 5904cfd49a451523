// Unlocks the login keyring of scripts/with-keyring without its prompt, the way the user would
// by typing the password, so that a desktop test can unlock while the app's prompt stays open.
//   unlock_keyring           exit status 0 when unlocked

#include <cstdio>
#include <cstdlib>

#include "keyring_unlock.hpp"

int main() {
  const char* password = std::getenv("NORVANE_TEST_KEYRING_PASSWORD");
  if (password == nullptr) {
    std::fprintf(stderr, "unlock_keyring: run through scripts/with-keyring\n");
    return 2;
  }
  const std::string failure = norvane::testing::unlock_login_keyring(password);
  if (failure.empty()) return 0;
  std::fprintf(stderr, "unlock_keyring: %s\n", failure.c_str());
  return 1;
}
