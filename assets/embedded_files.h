#pragma once
// The bytes of the files under assets/, built into the executable at compile time.
#include <cstdint>
#include <span>
#include <string_view>

namespace zerathon::assets {

// The embedded file of that name (as under assets/), or an empty span.
std::span<const std::uint8_t> EmbeddedFile(std::string_view name);

}  // namespace zerathon::assets
