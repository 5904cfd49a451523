// Build step: turns a text file of the host's own (the page's side of the bridge) into a source
// that returns it from a function, so that the text lives in a file its own tools check.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "codegen_common.hpp"

using namespace norvane::codegen;

int main(int argc, char** argv) try {
  if (argc != 4) {
    std::cerr << "usage: embed_text <input> <output.cpp> <namespace::function>\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string qualified = argv[3];
  const auto split = qualified.rfind("::");
  if (split == std::string::npos) throw std::runtime_error("the function needs a namespace");
  const std::string space = qualified.substr(0, split);
  const std::string function = qualified.substr(split + 2);

  const auto bytes = read_file(input);
  const std::string text(bytes.begin(), bytes.end());
  std::string out = "// Generated from " + std::filesystem::path(input).filename().string() +
                    " by embed_text. Do not edit.\n" + "#include <string_view>\n\nnamespace " +
                    space + " {\n\n" + "std::string_view " + function + "();\n\n" +
                    "std::string_view " + function + "() {\n  static constexpr char text[] =";
  // One literal a line keeps the generated source readable.
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find('\n', start), text.size() - 1) + 1;
    out += "\n      " + quoted(text.substr(start, end - start));
    start = end;
  }
  if (text.empty()) out += " \"\"";
  out += ";\n  return {text, sizeof text - 1};\n}\n\n}  // namespace " + space + "\n";
  write_if_changed(argv[2], out);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "embed_text: " << error.what() << '\n';
  return 1;
}
