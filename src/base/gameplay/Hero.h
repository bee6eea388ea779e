// What ties the hero's scene object to the game: his fall, the player's tap, and where he and the level begin.
// Distances are scene units.
#pragma once

#include "base/wiring/Entries.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// Lets the hero fall while the game is active or a win is playing out. It moves the scene object itself, so the
// entity's Tr_PosLocal keeps its old value.
struct PlayerMover_MBeh : GameBehaviour {
    Ref<SceneObject> _playerTr;  // Linked to the hero's entity.
    FIELDS(_playerTr)

    // Lifts a hero who has fallen past the current enemy's timescale point back up to it.
    static void SetPlayerPosYToTimeScalePoint(Contexts& contexts);

    void Update() override;
};

struct PlayerStartPos_MBeh : GameBehaviour {
    Ref<SceneObject> _posIntro;
    Ref<SceneObject> _posGame;  // For the scene's author; the hero is never put there.
    FIELDS(_posIntro, _posGame)

    void OnStart() override;
};

// Its own place is the level's root, by which enemies and dashes are laid out.
struct GamePosRoot_MBeh : GameBehaviour {
    void OnCreate() override;
};
