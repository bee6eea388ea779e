// The one behaviour of a class that code reaches without a reference to it.
#pragma once

#include "platform/core/PerRun.h"
#include "platform/scene/Scenes.h"

namespace engine {

template <class T>
class SingleInstance {
public:
    static void Set(Ref<T> instance) { PerRun<SingleInstance>()._instance = instance; }

    // The one that was set while it lives, else the first active one in the loaded scenes; unset when there is none.
    [[nodiscard]] static Ref<T> Get() {
        Ref<T>& instance = PerRun<SingleInstance>()._instance;
        if (!instance) instance = Scenes::FindFirst<T>();
        return instance;
    }

private:
    Ref<T> _instance;
};

}  // namespace engine
