#pragma once
// Timing marks for the benchmark build of the game (ZERATHON_BENCH_PROBE): the first
// presented frame, the time from each mouse release and each resize to the next
// present, and what the resampled pictures hold. In the game itself these are empty
// and cost nothing.
#include <cstddef>
#include <cstdio>
#include <ctime>

namespace zerathon::sdl::probe {

#ifdef ZERATHON_BENCH_PROBE
inline long long NowNanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
inline long long& ClickStart() {
  static long long start = 0;
  return start;
}
inline void ClickReceived() { ClickStart() = NowNanoseconds(CLOCK_MONOTONIC); }
inline long long& ResizeStart() {
  static long long start = 0;
  return start;
}
inline long long& ResizeCpuStart() {
  static long long start = 0;
  return start;
}
// The window's size changed: the next present is the first at the new size. The
// game's own processor time is kept beside the wall time, which on a busy machine
// also counts waiting for a core.
inline void Resized() {
  ResizeStart() = NowNanoseconds(CLOCK_MONOTONIC);
  ResizeCpuStart() = NowNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}
// How frames reach the window: "surface", or the renderer's name.
inline void PresentationPath(const char* path) {
  std::printf("presentation-path %s\n", path);
  std::fflush(stdout);
}
inline void PictureCache(std::size_t bytes) {
  static std::size_t reported = 0;
  if (bytes == reported) return;
  reported = bytes;
  std::printf("picture-cache-bytes %zu\n", bytes);
  std::fflush(stdout);
}
inline void Presented() {
  static bool first = true;
  if (first) {
    first = false;
    std::printf("first-present-realtime-ns %lld\n", NowNanoseconds(CLOCK_REALTIME));
  }
  if (ClickStart() != 0) {
    std::printf("click-to-present-ns %lld\n", NowNanoseconds(CLOCK_MONOTONIC) - ClickStart());
    ClickStart() = 0;
  }
  if (ResizeStart() != 0) {
    std::printf("resize-to-present-ns %lld cpu %lld\n", NowNanoseconds(CLOCK_MONOTONIC) - ResizeStart(),
                NowNanoseconds(CLOCK_THREAD_CPUTIME_ID) - ResizeCpuStart());
    ResizeStart() = 0;
  }
  std::fflush(stdout);
}
#else
inline void ClickReceived() {}
inline void Resized() {}
inline void PresentationPath(const char*) {}
inline void PictureCache(std::size_t) {}
inline void Presented() {}
#endif

}  // namespace zerathon::sdl::probe
