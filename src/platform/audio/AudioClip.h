// A sound that the build has synthesised. The game knows only how long it is; the samples are the backend's concern,
// which finds them by the clip's name.
#pragma once

#include "platform/content/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    float seconds = 0;  // At pitch 1.
    FIELDS(seconds)

    void OnLoaded() override;
};

}  // namespace engine
