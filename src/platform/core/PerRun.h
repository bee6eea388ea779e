// State that would otherwise be static. It is made on first use and dropped with the Engine, newest first, so that one
// process can run the game many times.
#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*drop)());
void EndRun();
}  // namespace detail

// This run's one instance of T.
template <class T>
T& PerRun() {
    T*& instance = detail::perRunInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AtEndOfRun([] {
            delete detail::perRunInstance<T>;
            detail::perRunInstance<T> = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
