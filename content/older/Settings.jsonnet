// The older game's tuning and its levels.
local effect(name) = '@older/effects/' + name;
local sound(name) = '@older/sounds/' + name;
local sounds(names) = std.map(sound, std.split(names, ' '));
local models(names) = ['@older/models/' + name for name in std.split(names, ' ')];

// `border` is the percentage to reach and `speed` the bar's, each from the level's start to its cap.
local level(border, speed, planets, bosses) = {
  powerBarSettings: {
    startBorderPercent: border[0],
    maxBorderPercent: border[1],
    stepPlanet: 3,
    startPowerBarSpeed: speed[0],
    maxPowerBarSpeed: speed[1],
    stepPowerBarSpeed: 0.25,
  },
  planetModels: models(planets),
  bossModels: models(bosses),
};

local shake(swings, distance, degrees) =
  { numberOfShakes: swings, shakeAmount: [1, 1, 0], rotationAmount: [0, 0, degrees], distance: distance, speed: 70, decay: 0.3 };

{
  type: 'legacy.LevelSettings',
  follSpeed: 200,
  attackPlanetSpeed: 200,
  doubleAttackSpeed: 400,

  camera: {
    cameraFOVPlanet: 62,
    cameraDistancing: 0.05,
    maxDistance: -32,
    cameraFollowSpeed: 900,
    cameraPlanetSpeed: 450,
    cameraDoubleAttack: 1500,
    simpleShake: shake(3, 1.1, 0.6),
    superShake: shake(4, 2.2, 1.4),
    turbulenceShake: shake(1, 0.15, 0.3),
  },
  fog: { m_isEnable: true, startDensity: 0.0028, maxDensity: 0.0018 },

  enemySettings: {
    freezeDistance: 45,
    // As fast as the freeze distance grows, so that a fight fills the picture alike at every size.
    growStep: 0.001,
    startDistance: 480,
    distance: 260,
    afterBossDistance: 700,
    doubleAttackDistance: 520,
    bossCameraPosition: [0, 256, -122],
    bossCameraRotation: [50, 0, 0],
    ring: '@older/Ring',
    ringDistance: 200,
    levels: [
      level([35, 50], [7, 9], 'Pock Meadow Halo', 'Scorch'),
      level([45, 60], [8, 10], 'Dune Frost Bonbon Meadow', 'Rime'),
      level([50, 68], [9, 11], 'Ooze Blaze Sprocket Halo Pock', 'Bramble'),
      level([55, 72], [10, 12], 'Cinder Frost Bonbon Dune Ooze Meadow', 'Umbra'),
      level([58, 76], [10, 13], 'Blaze Cinder Sprocket Halo Pock Dune Frost', 'Scorch Rime'),
    ],
    endlessLevels: [
      level([60, 78], [11, 14], 'Meadow Ooze Dune Frost Cinder Halo Sprocket', 'Bramble Umbra'),
      level([62, 80], [11, 13], 'Bonbon Blaze Pock Ooze Halo Cinder Dune Frost', 'Scorch Umbra'),
      level([55, 74], [13, 16], 'Sprocket Frost Meadow Pock Blaze Bonbon', 'Rime Bramble'),
    ],
  },

  particles: {
    hitGround: effect('Impact'),
    playerDie: effect('Death'),
    attackParticles: [effect('Kick')],
    destoryPlanetParticle: effect('Shatter'),
    destoryBossParticle: effect('Blast'),
    coinsParticle: effect('BossCoins'),
    takeCoinParticle: effect('Glint'),
    coinsExplosion: effect('Coins'),
    coinsSpeed: 420,
  },

  audioSettings: {
    damageBossAudio: sounds('Boss_DamageTake'),
    bossDieAudios: sounds('Boss_Dead'),
    planetDestroyAudios: sounds('Enemy_Dead'),
    tapAttackAudio: sounds('Bar_Tap'),
    attackAudio: sounds('Player_Dash'),
    attackDoubleAudio: sounds('Hit_Perfect_Long'),
    hundredBossPercentAudio: sounds('Hit_Perfect_Series'),
    startJumpAudio: sounds('Player_Start'),
    takeCoinAudio: sounds('Coin_Collect'),
    levelRingAudio: sounds('Level_Ring'),
    tapPresentAudio: sounds('Chest_Dead'),
    perfectScoreAudios: sounds('Perfect_Score1 Perfect_Score2 Perfect_Score3'),
    heroDieAudio: sounds('Player_DeathExplode'),
    heroDieAtBossAudio: sounds('Player_Dead_AtBoss'),
    buttonAudio: sounds('Ui_ButtonClick'),
    hammerHitAudios: sounds('Hammer_Hit'),
    attackHammerAudio: sounds('Hammer_Swing'),
    pickHammerAudio: sounds('Hammer_PickUp'),
    takeEnergyAudio: sounds('Energy_Collect'),
    energyFull: sounds('Energy_Full'),

    startMusic: sound('Music_Intro'),
    backgroundMusic: sound('Music_Level'),
    preBossMusic: sound('Music_Boss'),
    continiousMenuMusic: sound('Music_Revive'),
    hundredPercentFallAudio: sound('Fall_Perfect'),
    heroFallDieAudio: sound('Fall_Death'),
    hammerFallAudio: sound('Fall_Hammer'),
    fullEnergyFallAudio: sound('Fall_Energy'),
  },
}
