// Credential store backend for Windows: one generic credential per key in the Credential Manager,
// named "<service>:<key>", with the key as its user name and the value's UTF-8 bytes as its blob.
// Target names compare without case, so any key byte outside [a-z0-9._-] is written as %XX in the
// target name: "access_token" stays readable and "Token" never meets "token".

// wincred.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <wincred.h>
// clang-format on

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lib/credentials/credential_store.hpp"
#include "lib/credentials/utf8.hpp"

namespace norvane::credentials {
namespace {

// UTF-8 bytes go into the blob as they are: UTF-16 would halve what fits. The limit is spelled
// out because mingw-w64's wincred.h still has the 512 bytes of Windows XP.
constexpr std::uint32_t kValueLimit = 5 * 512;
constexpr std::uint32_t kAccountLimit = CRED_MAX_USERNAME_LENGTH;
constexpr std::uint32_t kTargetLimit = CRED_MAX_GENERIC_TARGET_NAME_LENGTH;

std::wstring widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), length);
  return wide;
}

std::string narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

/// The system's own description of a Win32 error code.
std::string system_message(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  if (text.empty()) return "Windows error " + std::to_string(code);
  return narrow(text);
}

CredentialError from_win32(DWORD code) {
  switch (code) {
    case ERROR_NOT_FOUND:
      return CredentialError::no_entry();
    case ERROR_NO_SUCH_LOGON_SESSION:  // no user profile to keep credentials in
    case ERROR_ACCESS_DENIED:
      return CredentialError::no_storage_access(system_message(code));
    case ERROR_BAD_USERNAME:
      return CredentialError::invalid_attribute("account", system_message(code));
    default:
      return CredentialError::platform_failure(system_message(code));
  }
}

struct CredFreeDeleter {
  void operator()(CREDENTIALW* credential) const { CredFree(credential); }
};

/// The Credential Manager's names for an entry.
struct Names {
  std::wstring target;
  std::wstring account;
};

/// The key as it appears in the target name, unique even where case is ignored.
std::string target_form(std::string_view account) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string form;
  for (const char c : account) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_' ||
        byte == '-' || byte == '.') {
      form += c;
    } else {
      form += '%';
      form += kHex[byte >> 4];
      form += kHex[byte & 0x0F];
    }
  }
  return form;
}

Result<Names> names_of(const CredentialName& name) {
  Names names{widen(name.service + ":" + target_form(name.account)), widen(name.account)};
  if (names.account.size() > kAccountLimit) {
    return std::unexpected(CredentialError::too_long("account", kAccountLimit));
  }
  if (names.target.size() > kTargetLimit) {
    return std::unexpected(CredentialError::too_long("target", kTargetLimit));
  }
  return names;
}

class WindowsCredentialStore final : public CredentialStore {
 public:
  Result<void> check_name(const CredentialName& name) const override {
    if (auto names = names_of(name); !names) return std::unexpected(names.error());
    return {};
  }

  // Credential Manager calls are local and short: there is nothing to stop.
  Result<std::string> read(const CredentialName& name, std::stop_token) const override {
    const auto names = names_of(name);
    if (!names) return std::unexpected(names.error());
    CREDENTIALW* raw = nullptr;
    if (!CredReadW(names->target.c_str(), CRED_TYPE_GENERIC, 0, &raw)) {
      return std::unexpected(from_win32(GetLastError()));
    }
    const std::unique_ptr<CREDENTIALW, CredFreeDeleter> credential(raw);
    std::string value(reinterpret_cast<const char*>(credential->CredentialBlob),
                      credential->CredentialBlobSize);
    if (!is_valid_utf8(value)) {
      return std::unexpected(
          CredentialError::bad_encoding(std::vector<std::uint8_t>(value.begin(), value.end())));
    }
    return value;
  }

  Result<void> write(const CredentialName& name, std::string_view value,
                     std::stop_token) const override {
    auto names = names_of(name);
    if (!names) return std::unexpected(names.error());
    // Refused whole: a cut token or user record would be worse than none.
    if (value.size() > kValueLimit) {
      return std::unexpected(CredentialError::too_long("value", kValueLimit));
    }
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = names->target.data();
    credential.UserName = names->account.empty() ? nullptr : names->account.data();
    credential.CredentialBlobSize = static_cast<DWORD>(value.size());
    credential.CredentialBlob =
        reinterpret_cast<LPBYTE>(const_cast<char*>(value.empty() ? "" : value.data()));
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    if (!CredWriteW(&credential, 0)) return std::unexpected(from_win32(GetLastError()));
    return {};
  }

  Result<void> remove(const CredentialName& name, std::stop_token) const override {
    const auto names = names_of(name);
    if (!names) return std::unexpected(names.error());
    if (!CredDeleteW(names->target.c_str(), CRED_TYPE_GENERIC, 0)) {
      return std::unexpected(from_win32(GetLastError()));
    }
    return {};
  }
};

}  // namespace

CredentialStore& platform_credential_store() {
  static WindowsCredentialStore store;
  return store;
}

}  // namespace norvane::credentials
