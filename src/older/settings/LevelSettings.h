// All tuning of the older game, and the state that it hands from one load of its scene to the next. Distances are scene
// units, speeds units a second, angles degrees.
#pragma once

#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "schema/UsingEngine.h"

namespace engine {
class AudioSource;
class CameraShake;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace older {

// Lives as long as the run, and is never saved.
struct GameStateInformation {
    int currentLevelNumber = 0;
    int currentEndlessLevelNumber = 0;
    int currentLevelColorIndex = 0;
    bool isPlayerLive = true;
    bool isGameRestarted = false;
    bool isShopOpen = false;
    bool isEndlessLevels = false;
};

// Templates, of which a copy is made for each use.
struct Particles {
    Ref<ParticleSystem> hitGround, attackBoss, hitBoss, playerDie, pickHammer;
    std::vector<Ref<ParticleSystem>> attackParticles;
    Ref<ParticleSystem> destoryPlanetParticle;
    float particleKof = 1;  // Scales the explosions, together with the enemy's size.
    Ref<ParticleSystem> destoryBossParticle, coinsParticle, takeCoinParticle, coinsExplosion;
    Ref<ParticleSystem> energyParticle, takeEnergyParticle;
    float energyKof = 2;  // Energy for each pick-up.
    float coinsSpeed = 200;
    Ref<ParticleSystem> presentParticle;
    FIELDS(hitGround, attackBoss, hitBoss, playerDie, pickHammer, attackParticles, destoryPlanetParticle, particleKof,
           destoryBossParticle, coinsParticle, takeCoinParticle, coinsExplosion, energyParticle, takeEnergyParticle,
           energyKof, coinsSpeed, presentParticle)
};

struct CameraShakeSettings {
    int numberOfShakes = 2;
    Vec3 shakeAmount{1};
    Vec3 rotationAmount{1};
    float distance = 0.1f;
    float speed = 50;
    float decay = 0.2f;
    float uiShakeModifier = 1;
    FIELDS(numberOfShakes, shakeAmount, rotationAmount, distance, speed, decay, uiShakeModifier)

    // Starts one shake, `scale` times as wide.
    void SetUpCameraShakeSettings(CameraShake& component, float scale) const;
};

struct CameraSettings {
    float cameraFOVPlanet = 120;
    float fovSpeed = 0.075f;
    float cameraDistancing = 0.1f;  // How far the camera steps back at each enemy,
    float maxDistance = -200;       // until its z is this.
    float cameraFollowSpeed = 100;
    float cameraPlanetSpeed = 500;
    float cameraDoubleAttack = 1000;
    CameraShakeSettings simpleShake, superShake, turbulenceShake;
    FIELDS(cameraFOVPlanet, fovSpeed, cameraDistancing, maxDistance, cameraFollowSpeed, cameraPlanetSpeed,
           cameraDoubleAttack, simpleShake, superShake, turbulenceShake)
};

struct FogSettings {
    bool m_isEnable = false;
    Color m_color;
    float m_Density = 0;
    float startDensity = 0;
    float maxDensity = 0;  // The fog thins down to this as the camera steps back.
    FIELDS(m_isEnable, m_color, m_Density, startDensity, maxDensity)

    void SetFallFogSettings() const;
};

// The border is a percentage of the bar's height.
struct PowerBarLevelSettings {
    float startBorderPercent = 0;
    float maxBorderPercent = 0;
    float stepPlanet = 0;
    float startPowerBarSpeed = 0;
    float maxPowerBarSpeed = 0;
    float stepPowerBarSpeed = 0;
    FIELDS(startBorderPercent, maxBorderPercent, stepPlanet, startPowerBarSpeed, maxPowerBarSpeed, stepPowerBarSpeed)
};

struct PowerBarSettings {
    PowerBarLevelSettings firstLevel, resetLevel;
    int resetLevelCount = 0;
    FIELDS(firstLevel, resetLevel, resetLevelCount)
};

// One level: all of its planets in any order, then one of its bosses.
struct ModelsList {
    PowerBarLevelSettings powerBarSettings;
    std::vector<Ref<SceneObject>> planetModels, bossModels;
    FIELDS(powerBarSettings, planetModels, bossModels)
};

// Both are local.
struct HandsStateSettings {
    Vec3 handPosition, handRotation;
    FIELDS(handPosition, handRotation)
};

struct EnemySettings {
    float freezeDistance = 60;  // From the strike point to where the approach begins.
    Vec3 bossCameraPosition, bossCameraRotation;
    float growStep = 0.01f;
    float startSize = 0.35f;
    float maxSize = 2.5f;
    float startDistance = 1000;
    float distance = 500;
    float afterBossDistance = 700;
    float doubleAttackDistance = 750;
    Ref<SceneObject> ring;
    float ringDistance = 100;
    float handsSpeed = 0;
    std::vector<HandsStateSettings> leftHandStates, rightHandStates;
    std::vector<ModelsList> levels;
    std::vector<ModelsList> endlessLevels;  // Drawn at random once `levels` is used up.
    FIELDS(freezeDistance, bossCameraPosition, bossCameraRotation, growStep, startSize, maxSize, startDistance,
           distance, afterBossDistance, doubleAttackDistance, ring, ringDistance, handsSpeed, leftHandStates,
           rightHandStates, levels, endlessLevels)
};

// Counted in destroyed enemies.
struct HammerSettings {
    int firstHammer = 0;
    int minRandomHammer = 0;
    int MaxRandomHammer = 0;
    FIELDS(firstHammer, minRandomHammer, MaxRandomHammer)
};

// Templates, of which one is picked at random.
using SoundList = std::vector<Ref<AudioSource>>;

struct AudioSettings {
    SoundList damageBossAudio, bossDieAudios, planetDestroyAudios, hammerHitAudios, tapAttackAudio, attackAudio,
        attackDoubleAudio, hundredBossPercentAudio, attackHammerAudio, startJumpAudio, takeCoinAudio, takeEnergyAudio,
        pickHammerAudio, levelRingAudio, tapPresentAudio, perfectScoreAudios;
    Ref<AudioSource> heroFallDieAudio;
    SoundList heroDieAudio, heroDieAtBossAudio, buttonAudio, energyFull;
    Ref<AudioSource> preBossMusic, continiousMenuMusic, backgroundMusic, hundredPercentFallAudio, hammerFallAudio,
        fullEnergyFallAudio, startMusic;
    FIELDS(damageBossAudio, bossDieAudios, planetDestroyAudios, hammerHitAudios, tapAttackAudio, attackAudio,
           attackDoubleAudio, hundredBossPercentAudio, attackHammerAudio, startJumpAudio, takeCoinAudio,
           takeEnergyAudio, pickHammerAudio, levelRingAudio, tapPresentAudio, perfectScoreAudios, heroFallDieAudio,
           heroDieAudio, heroDieAtBossAudio, buttonAudio, energyFull, preBossMusic, continiousMenuMusic,
           backgroundMusic, hundredPercentFallAudio, hammerFallAudio, fullEnergyFallAudio, startMusic)
};

struct LevelSettings : Asset {
    bool reset = false;               // Clears the best score and the counters at each start of the scene.
    bool godMode = false;             // Every tap succeeds, and the hero cannot die.
    bool hundredPercentOnly = false;  // Every strike above 1 % is perfect.
    int startLevelTest = 0;
    float jumpSpeed = 50;
    float follSpeed = 50;  // Of the fall; many other speeds are fractions of it.
    float attackPlanetSpeed = 70;
    float doubleAttackSpeed = 70;  // In a perfect run, an energy run, or with a hammer.
    float scoreKof = 1;
    Particles particles;
    CameraSettings camera;
    FogSettings fog;
    EnemySettings enemySettings;
    AudioSettings audioSettings;
    Ref<SceneObject> coinPrefab;
    HammerSettings hammerSettings;
    FIELDS(reset, godMode, hundredPercentOnly, startLevelTest, jumpSpeed, follSpeed, attackPlanetSpeed,
           doubleAttackSpeed, scoreKof, particles, camera, fog, enemySettings, audioSettings, coinPrefab,
           hammerSettings)

    GameStateInformation gameState;
};

}  // namespace older
