/*
 * Holds answers too large to send directly, each under a fresh id for one window, and serves them
 * back through the channel plugin's fetch command. put and take share the buffer's map, so an
 * answer leaves it only when the same window fetches its id.
 */
#include "framework/plugins/channel_plugin.hpp"

#include "framework/bridge.hpp"
#include "framework/plugins/command_table.hpp"

namespace norvane::framework {

std::uint32_t ChannelBuffer::put(std::string window_label, nlohmann::json answer) {
  const std::uint32_t id = next_id_++;
  entries_.emplace(id, Entry{std::move(window_label), std::move(answer)});
  return id;
}

std::optional<nlohmann::json> ChannelBuffer::take(std::uint32_t id, std::string_view window_label) {
  const auto entry = entries_.find(id);
  // A wrong window label leaves the entry in place, so the window it belongs to can still fetch
  // it.
  if (entry == entries_.end() || entry->second.window_label != window_label) return std::nullopt;
  nlohmann::json answer = std::move(entry->second.answer);
  entries_.erase(entry);
  return answer;
}

namespace {

class ChannelPlugin final : public CommandTablePlugin {
 public:
  explicit ChannelPlugin(std::shared_ptr<ChannelBuffer> buffer) : buffer_(std::move(buffer)) {
    add("fetch", [this](const CallArgs& args) -> CommandResult {
      auto id = args.id("id");
      if (!id) return std::unexpected(id.error());
      // Another window's answer, or a foreign page, looks the same as no answer at all.
      std::optional<nlohmann::json> answer;
      // Only a caller whose origin counts as an application page reaches the buffer; otherwise
      // answer stays empty.
      if (is_application_page(args.call().origin)) {
        answer = buffer_->take(*id, args.call().window_label);
      }
      // A missing id, an answer already taken, another window's answer and a foreign page all get
      // this one message.
      if (!answer) return std::unexpected("no answer is waiting under id " + std::to_string(*id));
      return std::move(*answer);
    });
  }

  std::string name() const override { return std::string(channel_plugin_name); }

 private:
  std::shared_ptr<ChannelBuffer> buffer_;
};

}  // namespace

std::unique_ptr<Plugin> make_channel_plugin(std::shared_ptr<ChannelBuffer> buffer) {
  return std::make_unique<ChannelPlugin>(std::move(buffer));
}

}  // namespace norvane::framework
