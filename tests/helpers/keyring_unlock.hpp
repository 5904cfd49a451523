#pragma once
// Unlocks the test's login keyring without a prompt, as if the user had typed its password.

#include <string>

namespace norvane::testing {

/// Unlocks the login collection with `password` through gnome-keyring's own test interface;
/// empty when it worked, else what went wrong.
std::string unlock_login_keyring(const std::string& password);

}  // namespace norvane::testing
