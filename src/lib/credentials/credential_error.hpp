#pragma once
// Failures of the credential store and the texts the page receives for them.

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

namespace norvane::credentials {

/// The failure of one credential-store operation: exactly one of seven kinds, each carrying
/// what its text needs.
class CredentialError {
 public:
  enum class Kind {
    platform_failure,
    no_storage_access,
    no_entry,
    bad_encoding,
    too_long,
    invalid_attribute,
    ambiguous,
  };

  /// The store itself failed; `platform_text` is the platform's own description.
  static CredentialError platform_failure(std::string platform_text);
  /// The store could not be reached or is locked; `platform_text` is the platform's own text.
  static CredentialError no_storage_access(std::string platform_text);
  /// Nothing is stored for the entry.
  static CredentialError no_entry();
  /// The stored bytes are not UTF-8; they are carried but never shown.
  static CredentialError bad_encoding(std::vector<std::uint8_t> stored_bytes);
  /// The store refuses `attribute` for its length; `limit` is the platform's limit.
  static CredentialError too_long(std::string attribute, std::uint32_t limit);
  /// The store refuses `attribute` for its form.
  static CredentialError invalid_attribute(std::string attribute, std::string reason);
  /// More than one stored credential matches the entry; each description identifies one of them
  /// and never holds a stored string.
  static CredentialError ambiguous(std::vector<std::string> credential_descriptions);

  [[nodiscard]] Kind kind() const { return kind_; }

  /// The text of this failure, as the page receives it.
  [[nodiscard]] std::string text() const;

 private:
  explicit CredentialError(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::string detail_;  // platform text, attribute name
  std::string reason_;
  std::uint32_t limit_ = 0;
  std::vector<std::string> credentials_;
  std::vector<std::uint8_t> stored_bytes_;
};

/// The text of `error`, exactly as the page receives it.
[[nodiscard]] inline std::string error_text(const CredentialError& error) { return error.text(); }

/// Outcome of a credential-store operation.
template <typename T>
using Result = std::expected<T, CredentialError>;

}  // namespace norvane::credentials
