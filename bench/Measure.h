// Times a step and counts its heap allocations, which should be 0 once pools and buffers are warm. It replaces the
// program's allocator, so only one file of a program may include it.
//
// Run under callgrind (bench/instructions.py), it also writes the instructions of the timed steps alone to a dump of
// their own, named with the number of items that they handled.
#pragma once

#include "schema/UsingEngine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

inline std::size_t allocationCount = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace measure {

inline void BeginCounting() {
#ifdef CALLGRIND_ZERO_STATS
    CALLGRIND_ZERO_STATS;
#endif
}

inline void EndCounting([[maybe_unused]] double items) {
#ifdef CALLGRIND_DUMP_STATS_AT
    char label[64];
    std::snprintf(label, sizeof label, "items=%.0f", items);
    CALLGRIND_DUMP_STATS_AT(label);
#endif
}

}  // namespace measure

// `itemsPerStep` is what the instructions are counted per: entities, say, where a step handles many.
template <class Step>
void Measure(benchmark::State& state, Step step, double itemsPerStep = 1) {
    for (int warmUp = 0; warmUp < 16; ++warmUp) step();
    const std::size_t before = allocationCount;
    measure::BeginCounting();
    for (auto _ : state) step();
    measure::EndCounting(static_cast<double>(state.iterations()) * itemsPerStep);
    const auto allocations = static_cast<double>(allocationCount - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
