// The game's tuning. What is not set here keeps its default from src/ecs/services/GameConfig.tuning.
{
  type: 'GameConfig_SObj',
  Value: (import 'config/economy.libsonnet') {
    // A little over a second between enemies, and dashes of about a third of a second.
    _player_Speed: 200,
    _enemy_Hit_Speed: 200,
    _enemy_Hit_PerfectSpeed: 600,
    _enemy_Hit_MissSpeed: 70,
    _enemy_PreAttackDistDiff: 60,
    _player_PerfectZone: 0.09,

    // A dash gathers speed into the blow, and the hero springs back from it.
    _enemy_Hit_Ease: 'InSine',
    _enemy_Hit_ReturnEase: 'OutQuad',
    _enemy_Hit_ReturnSec: 0.25,
    _enemy_Hit_ReturnSec_Dead: 0.45,
    _enemy_HitPerfect_ReturnSec_Dead: 0.5,
    _enemy_Hit_ReturnTimescaleRealSec: 0.7,
    // The long dash's cameras stay on through the slow motion of its kill.
    _enemy_CamPerfectLong_SecMult: 1.35,
    _finish_AnimSec: 1.6,

    // Enemies grow, but never so far that the hero is lost beside them.
    _enemy_SizeGrowStep: 0.003,
    _enemy_SizeMax: 0.55,
    _cam_Game_DistMin: -40,
    _cam_Game_DistMax: -48,
    _fog_Intro: 0.003,
    _fog_Begin: 0.003,
    _fog_End: 0.002,

    // Coins have to catch up with the falling hero before the victory window opens.
    _coins_Speed: 400,
    _coins_StartSize: 7,
    _coins_DelayMoveToPlayer: 0.5,
    _coinParticles: {
      type: 'CoinParticlesConfig_SObj',
      _coins: [
        { CoinsCount: row[0], VisualCount: row[1] }
        for row in [[1, 1], [2, 2], [3, 3], [4, 4], [5, 5], [8, 8], [12, 12], [20, 16], [50, 20], [100, 25]]
      ],
    },

    // They differ in brightness as well as in hue.
    _colors: [
      { HitResult: 'Miss', Color: '#d93442' },
      { HitResult: 'Regular', Color: '#ffdd45' },
      { HitResult: 'Perfect', Color: '#2fc866' },
    ],

    _equipBuy_AdFailed: '#Ad_Failed',
    _fortuneWheel_Spin_Ease: 'OutCubic',
    _fortuneWheel_Return_Ease: 'InOutSine',
    _fortuneWheel_Return_Sec: 0.5,

    _minotaur_OpenAtLevelI: 9,
  },
}
