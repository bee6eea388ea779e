// Actions on the objects, behaviours and particle systems of an entity's view.
#pragma once

#include "base/config/KeyValueRows.h"
#include "base/factories/CreateEntList.h"
#include "base/services/HelperService.h"
#include "base/wiring/EntityActions.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// Sets a fixed state and doesn't toggle, so a second run asks for the same state again. The target
// comes from the field, not from the entity.
struct EntAction_SetActive_MBeh : EntAction_Base_MBeh {
    Ref<SceneObject> _gameObj;
    bool _value = false;
    FIELDS(_gameObj, _value)

    void Act(Contexts&, GameEntity&) override { _gameObj->SetActive(_value); }
};

struct EntAction_SetEnabled_MBeh : EntAction_Base_MBeh {
    Ref<Behaviour> _behaviour;
    bool _value = false;
    FIELDS(_behaviour, _value)

    void Act(Contexts&, GameEntity&) override { _behaviour->SetEnabled(_value); }
};

// Tells behaviours which entity they belong to.
struct EntAction_SetIGetEntity_MBeh : EntAction_Base_MBeh {
    std::vector<Ref<IGetEnt_Base>> _iGetEntObjs;
    FIELDS(_iGetEntObjs)

    void Act(Contexts&, GameEntity& ent) override {
        // Holders get the id and no reference, so nothing here can dangle once the entity is gone.
        // If they are to follow another entity, the action has to run again for it.
        for (const Ref<IGetEnt_Base>& holder : _iGetEntObjs) holder->EntId(ent.id().Value);
    }
};

// A system that is already as asked is left alone.
struct EntAction_ParticlePlay_MBeh : EntAction_Base_MBeh {
    bool _isPlay = true;
    Ref<ParticleSystem> _particle;
    FIELDS(_isPlay, _particle)

    void Act(Contexts&, GameEntity&) override {
        // Equal means there is nothing to do: true with a playing system, or false with a stopped
        // one.
        if (_isPlay == _particle->isPlaying()) return;
        _isPlay ? _particle->Play() : _particle->Stop();
    }
};

struct EntAction_SetParticleGravityModifierMultiplier_MBeh : EntAction_Base_MBeh {
    std::vector<KvParticleToSingle> _values;
    FIELDS(_values)

    void Act(Contexts&, GameEntity&) override {
        // The multiplier is assigned and not multiplied into the current one, so repeated runs
        // don't add up: 2 stays 2 and doesn't become 4.
        for (const auto& [system, multiplier] : _values) system->gravityMultiplier = multiplier;
    }
};

// Needs the character catalogue, which this game does not set up.
struct EntAction_Particle_MatchPlayerCubeColor_MBeh : EntAction_Base_MBeh {
    std::vector<Ref<ParticleSystem>> _particles;
    FIELDS(_particles)

    static inline const int ColorPropId = Material::PropertyId("_Color");

    // The colour follows the static player's character, whichever entity the action runs on. It is
    // read once before the loop, so all systems get the same one.
    void Act(Contexts& contexts, GameEntity&) override {
        const std::string& character = Utils::StaticPlayer(contexts).characterName().Value;
        const Color color = contexts.Services.CharData->GetCharData(character).Color();
        for (const Ref<ParticleSystem>& system : _particles) system->OwnMaterial()->SetColor(ColorPropId, color);
    }
};
