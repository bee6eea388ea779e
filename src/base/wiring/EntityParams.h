// Recipes for entities of any context: a prototype name, and parameters that each set something on the new entity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ids/Ids.h"
#include "schema/EntityInterfaces.h"

// A parameter written inside its recipe, with its class in "type".
struct EntParam_Base : Object, IEntityAction2 {};

// A parameter that recipes can share.
struct EntParam_Base_SObj : Asset, IEntityAction2 {};

struct EntConfig {
    std::string _entId;
    std::vector<std::shared_ptr<IEntityAction2>> _params;
    FIELDS(_entId, _params)

    static constexpr IdList EntIds_ = EntIds::LevelItems;

    [[nodiscard]] const std::string& EntId() const { return _entId; }
    [[nodiscard]] std::vector<IEntityAction2*> Params() const;
};

struct EntConfig_SObj : EntConfig_Base_SObj {
    std::string _entId;
    std::vector<Ref<EntParam_Base_SObj>> _params;
    FIELDS(_entId, _params)

    static constexpr IdList EntIds_ = EntIds::LevelItems;

    [[nodiscard]] std::string EntId() const override { return _entId; }
    [[nodiscard]] std::vector<IEntityAction2*> Params() const override;
};

namespace EntParamExtensions {
// In order. An error ends the list, and an unset element is one.
void Apply(const std::vector<IEntityAction2*>& params, Contexts& contexts, IEntity& ent);
}  // namespace EntParamExtensions
