// Shared data that content describes: tuning, meshes, clips. An asset is loaded once and lives to the end of the run.
#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace engine {

struct Asset : Object {
    // The last part of its content path; empty for one written inline.
    std::string name;

    // Called when its fields are set and its references resolved. An error raised here refuses the content.
    virtual void OnLoaded() {}

    [[nodiscard]] std::string Describe() const override { return name.empty() ? Object::Describe() : name; }
};

}  // namespace engine
