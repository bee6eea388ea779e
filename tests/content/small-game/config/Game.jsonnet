// The defaults, but with the speeds that make a fight last seconds, and colours for the power bar.
{
  type: 'GameConfig_SObj',
  Value: {
    _player_Speed: 200,
    _enemy_Hit_Speed: 200,
    _enemy_Hit_PerfectSpeed: 600,
    _enemy_Hit_MissSpeed: 100,
    _coins_Speed: 600,
    _colors: [
      { HitResult: 'Miss', Color: '#ff0000' },
      { HitResult: 'Regular', Color: '#ffff00' },
      { HitResult: 'Perfect', Color: '#00ff00' },
    ],
  },
}
