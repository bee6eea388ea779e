// Look-ups and small jobs that systems, commands and views share.
#pragma once

#include <string>
#include <vector>

#include "schema/Contexts.h"

// What to do with an index that a list does not have.
enum class ConvertIOnOutOfBounds { Circular, KeepCur, Random_NotSame };

class HelperService : public Object, public IHelperService {
public:
    // An index into a list of `count` entries, or a negative number for none: always so for an empty list.
    [[nodiscard]] static int ConvertI(Contexts& contexts, int curI, int askI, int count, ConvertIOnOutOfBounds convert);

    GameEntity* GetCurPlayerEnt(Contexts& contexts) override;
    GameEntity* GetCurEnemyEnt(Contexts& contexts) override;
    GameEntity* GetPrevEnemyEnt(Contexts& contexts) override;
    // Null when the group is empty or there is no hero.
    [[nodiscard]] GameEntity* FindClosestEntToPlayer(Contexts& contexts, const Group<GameEntity>& group);
    std::vector<GameEntity*> GetEntsSortedByPosWorldX(const Group<GameEntity>& group_) override;
    Vec3 GetRelativePos(Contexts& contexts, GameEntity& ent) override;

    // Both false while there is no enemy.
    bool IsEnemy_CurType(Contexts& contexts, const std::string& enemy_Type) override;
    bool IsCurFightMode(Contexts& contexts, const std::string& value) override;

    int GetLevelCurI(Contexts& contexts) override;
    int CalcToyPrice(Contexts& contexts) override;
    int ResetScoreModCur(Contexts& contexts) override;
    int CalcSkinI(Contexts& contexts) override;
    void RefreshSkinI(Contexts& contexts) override;
    void RefreshCurCam(Contexts& contexts) override;
    void SwitchPlayerGender(Contexts& contexts) override;

    // Levels end with their last enemy and have no finish line, so asking for one is an error.
    bool IsLevelFinishLoaded(Contexts& contexts) override { return GetLevelFinish(contexts) != nullptr; }
    GameEntity* GetLevelFinish(Contexts& contexts) override;

    void Shoot(Contexts&, GameEntity& ent) override { ent.isShoot(true); }
    GameEntity& SpawnTrophyPart(Contexts& contexts, Vec3 pos, const std::string& resId) override;
    // One entity carries the whole amount.
    void SpawnCoins001(Contexts& contexts, Vec3 pos, int count) override;
    void SpawnCoins002(Contexts& contexts, Vec3 pos, int count) override;
};

namespace Utils {

// The entity that carries coins, score, power and level. An error before start-up has made it.
[[nodiscard]] GameEntity& StaticPlayer(Contexts& contexts);

int ResetScoreModCur(Contexts& contexts);
// Does nothing: content chooses the live camera, by priorities.
void RefreshCurCam(Contexts& contexts);

// Measured from the view parent "Relative".
[[nodiscard]] Vec3 GetRelativePos(Contexts& contexts, Vec3 posWorld);
[[nodiscard]] float GetRelativePosX(Contexts& contexts, float posWorldX);

// Counts up; empty when the bounds are crossed.
[[nodiscard]] std::vector<int> CreateArray(int min, int maxInclusive);
[[nodiscard]] std::vector<int> CreateArrayRandom(int min, int maxExclusive, int count);

// The scenes to choose from when editing; empty outside the editor.
[[nodiscard]] std::vector<std::string> Editor_BuildScenePaths();
[[nodiscard]] std::vector<std::string> Editor_BuildSceneNames();

}  // namespace Utils
