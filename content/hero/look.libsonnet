// A look as the game loads it: the model, the equipment that the player wears, and a state for all he does.
// The hosts sit inside the look, so one that is swapped in or shown again picks up the present state by itself.
local model = import 'hero/model.libsonnet';
local e = import 'lib/events.libsonnet';
local c = import 'lib/wiring.libsonnet';

local wearing(group, sides) = e.entity(c.get.equipment(group), [e.its.visualLevel([
  c.loadEquipment({ type: 'ResView_MBeh', _parent: 'Slot_' + group + sides[i] }, group, i)
  for i in std.range(0, std.length(sides) - 1)
])]);

local play(state, fade) = [c.animate('.', state, fade)];
local byMode(fall, stand) = [c.switch(c.get.fightMode(), { Stand: stand }, default=fall)];
local acting = e.player([e.its.playerState({
  Intro: play('Intro', 0),
  Fall: play('Flip', 0.06),
  PreAttack: play('PreAttack', 0.15),
  Hit: byMode(fall=play('Hit', 0.05), stand=play('Lunge', 0.05)),
  SuperHit: byMode(fall=play('SuperHit', 0), stand=play('Charge', 0.05)),
  Loose: play('Loose', 0.1),
  Stand: play('Recoil', 0),
})]);

// In the arena it is his leap that sets the dash going.
local leaps = {
  Leap: [c.sound('Player_Dash'), c.command('MegaBoss_PlayerHitRegular_Seq')],
  PerfectLeap: [c.sound('Hit_Perfect_Long'), c.command('MegaBoss_PlayerHitPerfect_Seq')],
};

function(look) {
  name: look,
  components: [{ type: 'GameObjProvider', _goDict: { Anim: 'Anim' } }],
  children: [model.animated(look, events=leaps) {
    components+: [e.onAnimEvent([]), acting, wearing('Head', [''])]
                 + [wearing(group, ['L', 'R']) for group in ['Arm', 'Shoulder', 'Leg']],
  }],
}
