// Starts the game's economy without a scene or a window: an in-memory save, a
// manual clock, the shipped reference tables and the managers in start-up order.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bw::engine {
class ManualClock;
}

namespace bw::balance {

// 2023-11-14 22:13:20 UTC, a fixed start so every run reads the same dates.
inline constexpr int64_t kStartUnixSeconds = 1700000000;

// A new player after the tutorial; null (with a logged reason) when the floor
// table did not load. The managers are process-wide: boot again only after
// clearing them.
engine::ManualClock* BootModel(const std::filesystem::path& assetsDir, uint64_t seed);

}  // namespace bw::balance
