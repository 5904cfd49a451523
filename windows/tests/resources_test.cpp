// Checks the resources that norvane.rc puts into an executable: this test program is linked with
// them and reads them back through the Win32 resource and version APIs. Runs under Wine.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Looks the resource up in the running executable's own module, because the module handle is null.
// A missing resource comes back as an empty view, which the callers' size assertions then reject.
std::string_view resource(LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(nullptr, name, type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

#pragma pack(push, 2)
// Packing to 2 bytes keeps the DWORD and the trailing id free of padding. That makes the header 6
// bytes and each entry 14, which is what the exact size check below relies on.
struct GroupIconHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
struct GroupIconEntry {
  BYTE width;
  BYTE height;
  BYTE colors;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// Reads the 4 bytes most significant first. For example, bytes 00 00 01 00 give 256.
std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// In the group each entry's width and height are single bytes, so 0 stands for 256. The entry id
// names the RT_ICON resource that holds that image's bytes.
TEST(IconResource, GroupHoldsSixThirtyTwoBitPngImages) {
  const auto group = resource(MAKEINTRESOURCEW(32512), RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(GroupIconHeader));
  GroupIconHeader header;
  std::memcpy(&header, group.data(), sizeof header);
  EXPECT_EQ(header.type, 1);
  ASSERT_EQ(header.count, 6);
  // With 6 entries the group must be exactly 6 + 6 × 14 = 90 bytes, so a trailing or truncated
  // entry fails here before any entry is read.
  ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(GroupIconEntry));

  std::vector<unsigned> sizes;
  for (WORD i = 0; i < header.count; ++i) {
    GroupIconEntry entry;
    std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
    const unsigned size = entry.width == 0 ? 256 : entry.width;
    sizes.push_back(size);
    EXPECT_EQ(entry.height == 0 ? 256u : entry.height, size);
    EXPECT_EQ(entry.bit_count, 32);
    EXPECT_EQ(entry.planes, 1);

    const auto image = resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
    // The stored image must match the byte count its group entry records.
    ASSERT_EQ(image.size(), entry.bytes) << size;
    // At least 26 bytes are needed to cover the signature, the IHDR chunk type at offset 12, the
    // width at 16, the height at 20, and the bit depth and colour type at 24 and 25.
    ASSERT_GE(image.size(), 26u);
    EXPECT_EQ(image.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8)) << size;
    EXPECT_EQ(image.substr(12, 4), "IHDR");
    EXPECT_EQ(big_endian(image, 16), size);
    EXPECT_EQ(big_endian(image, 20), size);
    EXPECT_EQ(static_cast<int>(image[24]), 8) << "bits per channel, size " << size;
    EXPECT_EQ(static_cast<int>(image[25]), 6) << "RGBA, size " << size;
  }
  // The entry order in the group is not checked, only the set of sizes.
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<unsigned>{16, 24, 32, 48, 64, 256}));
}

std::wstring own_path() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

TEST(VersionResource, NamesTheProductInUsEnglish) {
  const auto path = own_path();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

  struct Translation {
    WORD language;
    WORD code_page;
  }* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // A length of exactly one Translation means the block declares a single language and code page
  // pair.
  ASSERT_EQ(length, sizeof(Translation));
  EXPECT_EQ(translation->language, 1033);
  EXPECT_EQ(translation->code_page, 1200);

  const std::map<std::wstring, std::wstring> expected = {
      {L"CompanyName", L"norvane"}, {L"FileDescription", L"Norvane"}, {L"ProductName", L"Norvane"},
      {L"FileVersion", L"0.2.1"},   {L"ProductVersion", L"0.2.1"},
  };
  for (const auto& [name, value] : expected) {
    wchar_t* text = nullptr;
    // The string table name is the language and code page in hex: 1033 is 0409 and 1200 is 04b0.
    const std::wstring query = L"\\StringFileInfo\\040904b0\\" + name;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
        << std::string(name.begin(), name.end());
    EXPECT_EQ(std::wstring(text), value) << std::string(name.begin(), name.end());
  }

  VS_FIXEDFILEINFO* fixed = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 0));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(2, 0));
}

TEST(ManifestResource, DependsOnCommonControlsSixOnly) {
  const std::string manifest(resource(MAKEINTRESOURCEW(1), RT_MANIFEST));
  ASSERT_FALSE(manifest.empty());

  const std::regex dependency(R"(<dependency>)");
  // Exactly one dependency element is allowed, so adding any second assembly fails the test.
  EXPECT_EQ(std::distance(std::sregex_iterator(manifest.begin(), manifest.end(), dependency),
                          std::sregex_iterator()),
            1);

  std::smatch identity;
  // Only a self-closed assemblyIdentity sitting directly inside the dependentAssembly element
  // matches.
  ASSERT_TRUE(std::regex_search(
      manifest, identity,
      std::regex(R"(<dependentAssembly>\s*<assemblyIdentity([^>]*)/>\s*</dependentAssembly>)")));
  // Collecting the attributes into a map makes their order and spacing irrelevant, while the
  // whole-map comparison still rejects any extra or missing attribute.
  std::map<std::string, std::string> attributes;
  const std::string text = identity[1];
  const std::regex attribute(R"re((\w+)="([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute);
       it != std::sregex_iterator(); ++it) {
    attributes[(*it)[1]] = (*it)[2];
  }
  EXPECT_EQ(attributes, (std::map<std::string, std::string>{
                            {"language", "*"},
                            {"name", "Microsoft.Windows.Common-Controls"},
                            {"processorArchitecture", "*"},
                            {"publicKeyToken", "6595b64144ccf1df"},
                            {"type", "win32"},
                            {"version", "6.0.0.0"},
                        }));
}

}  // namespace
