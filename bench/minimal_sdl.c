/* The yardstick for the game's start-up and memory: the least an SDL2 program can do
   to open a 1024x768 window and present one black frame, built the fastest way SDL
   allows (software rendering, no OpenGL). It prints when the frame is presented and
   then waits for events until it is killed. */
#include <SDL.h>
#include <stdio.h>
#include <time.h>

int main(int argc, char **argv) {
  (void)argc;
  (void)argv;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window *window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
  if (window == NULL) return 1;
  SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == NULL) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  printf("first-present-realtime-ns %lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
  fflush(stdout);
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
  }
  SDL_Quit();
  return 0;
}
