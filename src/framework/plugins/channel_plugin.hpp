#pragma once
// The channel plugin (`__NORVANE_CHANNEL__`): a command whose answer is too large to send at
// once leaves it in the channel buffer for one window, and the page collects it with `fetch`
// and its id. `fetch` needs no capability, so the plugin itself checks who collects.

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/plugin.hpp"

namespace norvane::framework {

inline constexpr std::string_view channel_plugin_name = "__NORVANE_CHANNEL__";

/// Answers waiting to be fetched. Main thread only.
class ChannelBuffer {
 public:
  /// Keeps `answer` for the window `window_label` and answers the id to fetch it with.
  std::uint32_t put(std::string window_label, nlohmann::json answer);
  /// Takes the answer `id` out when it was kept for `window_label`; each answer is taken once.
  std::optional<nlohmann::json> take(std::uint32_t id, std::string_view window_label);

 private:
  struct Entry {
    std::string window_label;
    nlohmann::json answer;
  };
  std::map<std::uint32_t, Entry> entries_;
  std::uint32_t next_id_ = 1;
};

std::unique_ptr<Plugin> make_channel_plugin(std::shared_ptr<ChannelBuffer> buffer);

}  // namespace norvane::framework
