#include "backend/GlDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>

namespace engine {

void KeepLoadedLibraries() {
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
}

void LoadGlDriverAhead() {
    // Only where SDL will open its window over X11, with GLX.
    const char* display = std::getenv("DISPLAY");
    const char* videoDriver = std::getenv("SDL_VIDEODRIVER");
    if (!display || !*display || (videoDriver && std::string_view(videoDriver) != "x11")) return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    using OpenDisplay = void* (*)(const char*);
    using DefaultScreen = int (*)(void*);
    using CloseDisplay = int (*)(void*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto open = x11 ? reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay")) : nullptr;
    const auto screen = x11 ? reinterpret_cast<DefaultScreen>(dlsym(x11, "XDefaultScreen")) : nullptr;
    const auto close = x11 ? reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay")) : nullptr;
    const auto query = glx ? reinterpret_cast<QueryExtensions>(dlsym(glx, "glXQueryExtensionsString")) : nullptr;
    if (open && screen && close && query) {
        if (void* connection = open(display)) {
            // Naming what the screen can do makes the driver start for it.
            query(connection, screen(connection));
            // Closing the connection would unload the driver again.
            KeepLoadedLibraries();
            close(connection);
        }
    }
    if (glx) dlclose(glx);
    if (x11) dlclose(x11);
}

}  // namespace engine
