local motion = import 'lib/motion.libsonnet';

local planet(i) = {
  name: 'Planet' + i,
  components: [
    { type: 'Image' },
    motion.timeline([], duration=1),
    { type: 'EnemyInfo_PlanetView_MBeh', _icon: '.', _anim_Dead: '.' },
  ],
};

{
  // The coins start far enough apart to arrive in different frames.
  Coins: {
    name: 'Coins',
    position: [0, 200, 0],
    components: [
      { type: 'EntityLink' },
      { type: 'ParticleSystem', worldSpace: true, bursts: [{}], radius: 100, lifetime: 60 },
      { type: 'CoinsMover_MBeh', _system: '.', _entLink: '.' },
    ],
  },

  // The hands reach the hero after 6 of its 10 seconds.
  Hands: {
    name: 'Hands',
    components: [
      motion.timeline([motion.mark('Hands_Normalized', [0, 6])], duration=10),
      { type: 'BossHands_MBeh', _directorHands: '.', _moveSec: 0.1 },
    ],
  },

  Panel: {
    name: 'Panel',
    components: [{
      type: 'EnemyInfo_MBeh',
      _planetIcons: ['Planet' + i for i in [0, 1, 2]],
      _icon_Boss: 'Boss',
      _barHp: 'Bar',
      _uiView: 'View',
      _keepRestoreParent: '.',
    }],
    children: [planet(i) for i in [0, 1, 2]] + [
      { name: 'Boss', components: [{ type: 'EnemyInfo_BossView_MBeh' }] },
      { name: 'Bar' },
      { name: 'View', components: [{ type: 'View' }] },
    ],
  },
}
