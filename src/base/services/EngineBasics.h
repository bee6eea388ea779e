// The engine's random numbers, log and exit, as game code reaches them.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "schema/Contexts.h"

class EngineRandomService : public Object, public IRandomService {
public:
    float Range(float min, float max) override { return Random::Range(min, max); }
    // The upper bound is left out, so Range(0, count) gives a valid index into a list of count
    // entries.
    int Range(int min, int maxExclusive) override { return Random::Range(min, maxExclusive); }
};

class EngineLogService : public Object, public ILogService {
public:
    // Before "::" the compiler looks only for types and namespaces, so Log::Info finds the
    // platform's log and not this method.
    void Log(const std::string& message, const Object* obj) override { Log::Info(message, obj); }
    void LogError(const std::string& message, const Object* obj) override { Log::Error(message, obj); }
};

namespace AppExtensions {
inline void QuitApp() { Engine::current().Quit(); }
}  // namespace AppExtensions
