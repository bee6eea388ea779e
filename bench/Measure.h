// Times a step and counts its heap allocations, which should be 0 once pools and buffers are warm. It replaces the
// program's allocator, so only one file of a program may include it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

inline std::size_t allocationCount = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

template <class Step>
void Measure(benchmark::State& state, Step step) {
    for (int warmUp = 0; warmUp < 16; ++warmUp) step();
    const std::size_t before = allocationCount;
    for (auto _ : state) step();
    const auto allocations = static_cast<double>(allocationCount - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
