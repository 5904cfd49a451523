/*
 * Each factory sets the error's kind and only the fields that kind uses, leaving the others at
 * their defaults. `text()` then builds the message from the kind and those fields.
 */
#include "lib/credentials/credential_error.hpp"

#include <utility>

namespace norvane::credentials {

CredentialError CredentialError::platform_failure(std::string platform_text) {
  CredentialError error(Kind::platform_failure);
  error.detail_ = std::move(platform_text);
  return error;
}

CredentialError CredentialError::no_storage_access(std::string platform_text) {
  CredentialError error(Kind::no_storage_access);
  error.detail_ = std::move(platform_text);
  return error;
}

CredentialError CredentialError::no_entry() { return CredentialError(Kind::no_entry); }

CredentialError CredentialError::bad_encoding(std::vector<std::uint8_t> stored_bytes) {
  CredentialError error(Kind::bad_encoding);
  // The bytes are kept, but `text()` never shows them.
  error.stored_bytes_ = std::move(stored_bytes);
  return error;
}

CredentialError CredentialError::too_long(std::string attribute, std::uint32_t limit) {
  CredentialError error(Kind::too_long);
  error.detail_ = std::move(attribute);
  // For example, `too_long("service", 64)` reads "Attribute 'service' is longer than platform
  // limit of 64 chars".
  error.limit_ = limit;
  return error;
}

CredentialError CredentialError::invalid_attribute(std::string attribute, std::string reason) {
  CredentialError error(Kind::invalid_attribute);
  error.detail_ = std::move(attribute);
  error.reason_ = std::move(reason);
  return error;
}

CredentialError CredentialError::ambiguous(std::vector<std::string> credential_descriptions) {
  CredentialError error(Kind::ambiguous);
  error.credentials_ = std::move(credential_descriptions);
  return error;
}

std::string CredentialError::text() const {
  switch (kind_) {
    case Kind::platform_failure:
      return "Platform secure storage failure: " + detail_;
    case Kind::no_storage_access:
      return "Couldn't access platform secure storage: " + detail_;
    case Kind::no_entry:
      return "No matching entry found in secure storage";
    case Kind::bad_encoding:
      return "Data is not UTF-8 encoded";
    case Kind::too_long:
      return "Attribute '" + detail_ + "' is longer than platform limit of " +
             std::to_string(limit_) + " chars";
    case Kind::invalid_attribute:
      // Unlike `too_long`, this message does not quote the name. `invalid_attribute("account",
      // "must be valid UTF-8")` reads "Attribute account is invalid: must be valid UTF-8".
      return "Attribute " + detail_ + " is invalid: " + reason_;
    case Kind::ambiguous: {
      std::string list;
      for (const auto& credential : credentials_) {
        // The separator goes only between items: descriptions `a` and `b` give "Entry is matched
        // by 2 credentials: [a, b]", and none gives "0 credentials: []".
        if (!list.empty()) list += ", ";
        list += credential;
      }
      return "Entry is matched by " + std::to_string(credentials_.size()) + " credentials: [" +
             list + "]";
    }
  }
  // Reached only by a kind outside the listed ones, for which the text is empty.
  return {};
}

}  // namespace norvane::credentials
