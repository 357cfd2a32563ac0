#include "app/sdl/shaping_scripts.h"

#include <hb.h>

#include <array>
#include <map>
#include <mutex>

namespace zerathon::sdl {
namespace {

// The tags, each spelt out once and kept for the program's life: runs compare and keep
// them as pointers.
const char* TagOf(hb_script_t script) {
  // A line is mostly in one script: the last answer serves again without the lock.
  thread_local hb_script_t last_script = HB_SCRIPT_INVALID;
  thread_local const char* last_tag = nullptr;
  if (script == last_script) return last_tag;
  static std::mutex guard;
  static std::map<hb_script_t, std::array<char, 5>> tags;
  const std::lock_guard<std::mutex> lock(guard);
  auto [found, added] = tags.try_emplace(script);
  if (added) hb_tag_to_string(hb_script_to_iso15924_tag(script), found->second.data());
  last_script = script;
  last_tag = found->second.data();
  return last_tag;
}

}  // namespace

const char* ShapingScript(char32_t c) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) return nullptr;
  return TagOf(script);
}

}  // namespace zerathon::sdl
