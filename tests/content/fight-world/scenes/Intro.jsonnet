local p = import '../parts.libsonnet';
local e = import 'lib/events.libsonnet';
local m = import 'lib/motion.libsonnet';
local c = import 'lib/wiring.libsonnet';

{
  objects: [
    p.object('Hero', p.view('Player', ['Anim', 'Anim_HitRegular_Fall', 'Anim_Cam_PerfectLong']) + [
      { type: 'CreateEntList' },
      { type: 'PlayerMover_MBeh', _playerTr: '.' },
      e.view.own([e.its.dead([c.command('Service_Cmd_PlayerDied')])]),
      e.view.player([e.its.playerState({
        Hit: [c.command('MegaBoss_PlayerHitRegular_Seq')],
        SuperHit: [c.command('MegaBoss_PlayerHitPerfect_Seq')],
      })]),
    ], [
      p.object('Anim'),
      p.object('Anim_HitRegular_Fall', [m.timeline([], duration=1)]),
      p.object('Anim_Cam_PerfectLong', [m.timeline([m.shots([m.shot(null, [0, 0.5]), m.shot(null, [0.5, 1])])])]),
    ]),
    p.object('PerfectCamera', [m.camera(), { type: 'RegisterVirtualCamToService', _cam: '.', _id: 'Perfect' }]),
  ],
}
