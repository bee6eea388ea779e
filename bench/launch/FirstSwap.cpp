// Loaded into the real game by Launch_bench. At each swap it looks at the picture about to be shown, and at the
// first one that is more than a blank screen it writes how long the process has been running, then ends it.
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unordered_set>
#include <vector>

struct SDL_Window;
extern "C" void SDL_GL_GetDrawableSize(SDL_Window* window, int* width, int* height);

namespace {

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// A blank screen is one colour, or the sky's smooth bands; a menu adds text and buttons, which bring many colours
// that differ sharply from their neighbours.
bool ShowsMore(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int sharp = 0;
    for (size_t i = 1; i < pixels.size(); ++i) {
        const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
        int difference = 0;
        for (int shift : {0, 8, 16}) difference += std::abs(channel(pixels[i], shift) - channel(pixels[i - 1], shift));
        sharp += difference > 24;
    }
    return sharp > width * height / 1000;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto next = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static int swaps = 0;
    ++swaps;
    if (!ShowsMore(window)) return next(window);
    next(window);
    const char* launched = std::getenv("ARVEND_LAUNCHED_NS");
    const char* report = std::getenv("ARVEND_FIRST_SWAP_REPORT");
    if (launched && report) {
        if (FILE* file = std::fopen(report, "w")) {
            std::fprintf(file, "%lld %d\n", static_cast<long long>(Now() - std::atoll(launched)), swaps);
            std::fclose(file);
        }
    }
    _exit(0);
}
