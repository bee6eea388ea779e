// Providers of texts: formatted numbers for labels, and ids for switches and views.
#pragma once

#include <optional>
#include <string>

#include "base/util/ValueHelpers.h"
#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "fight/EntityLookups.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "schema/Contexts.h"

// Puts a number into a text: with the format "Level {0}" and a provider that gives 7, the result
// is "Level 7". There is always a text, so callers never get nullopt from it.
struct ProviderString_Format_Int32_MBeh : Behaviour, IStringProvider {
    std::string _stringFormat = "{0}";
    Ref<IProvider<int>> _providerInt32;
    FIELDS(_stringFormat, _providerInt32)

    std::optional<std::string> Get() override { return Format(_stringFormat, _providerInt32->Get()); }
};

struct ProviderString_Format_Single_MBeh : Behaviour, IStringProvider {
    std::string _stringFormat = "{0}";
    Ref<IProvider<float>> _providerSingle;
    FIELDS(_stringFormat, _providerSingle)

    std::optional<std::string> Get() override { return Format(_stringFormat, _providerSingle->Get()); }
};

// The resource id of the hero's look.
struct ProviderString_PlayerViewRes_MBeh : GameBehaviour, IStringProvider {
    // Read from the static player at each call, so a changed look shows at the next one.
    std::optional<std::string> Get() override { return StaticPlayer(RunningGame()).player_ViewRes().Value; }
};

// A text component of an entity. Without the entity there is no text; an entity that lacks the component is also
// logged.
template <class Component>
struct ProviderString_GameEnt : Provider_String_Base_MBeh {
    // Consulted only while no override is set.
    Ref<IProvider<int>> _providerId_GameEnt;
    // Takes precedence over the id. When it is set, the id provider is not asked at all, even if
    // the override gives no entity.
    Ref<IGameEntProvider> _providerGameEnt_Override;
    FIELDS(_providerId_GameEnt, _providerGameEnt_Override)

    std::optional<std::string> Get() override {
        const GameEntity* ent = _providerGameEnt_Override.object()
                                    ? _providerGameEnt_Override->Get()
                                    : RunningGame().game.GetEntityWithId(_providerId_GameEnt->Get());
        if (!ent) return std::nullopt;
        if (ent->Has<Component>()) return ent->Get<Component>().Value;
        // Nothing remembers that this was reported, so a caller that asks again logs again.
        Log::Error(complaint(), this);
        return std::nullopt;
    }

    // Asked for only when the component is lacking. It returns a view, so the text has to outlive
    // the call, as the literals below do.
    [[nodiscard]] virtual std::string_view complaint() const = 0;
};

struct ProviderString_GameEnt_EnemyType_MBeh : ProviderString_GameEnt<Enemy_TypeComponent> {
    std::string_view complaint() const override { return "!ent.hasEnemy_Type"; }
};

struct ProviderString_GameEnt_FightMode_MBeh : ProviderString_GameEnt<FightModeComponent> {
    std::string_view complaint() const override { return "!ent.hasFightMode"; }
};

// The prototype that the hero's weapon fires.
struct Provider_Player_ProjectileCurEntId_MBeh : Provider_String_Base_MBeh {
    std::optional<std::string> Get() override {
        Contexts& contexts = RunningGame();
        // The hero knows its weapon only by entity id, so the projectile is found in two steps:
        // from hero to weapon id, then from the weapon's entity to the prototype.
        const int weapon = CurHero(contexts).weapon_Cur().Id_GameEnt;
        return EntityWithId(contexts.game, weapon).weapon_ProjectileEntId().Value;
    }
};

struct Provider_String_Random_MBeh : Provider_String_Base_MBeh {
    std::vector<std::string> _strList;
    FIELDS(_strList)

    std::optional<std::string> Value_Cached;  // The latest draw.

    // Each call draws anew and overwrites Value_Cached. To use the same text twice, read the field
    // after one call, since a second Get may give another text.
    std::optional<std::string> Get() override { return Value_Cached = ListExtensions::GetRandom(_strList); }
};
