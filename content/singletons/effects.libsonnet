// What is done to the whole picture: the camera's shakes, the flash of a blow, and the developer's chroma key.
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

// The amplitudes are scene units, for a velocity of length 1.
local shakes = {
  name: 'Shakes',
  components: [{
    type: 'CamShakeService',
    _impulseSources: {
      Hit_Regular: motion.impulse(1.2, 0.22),
      Hit_Perfect: motion.impulse(2, 0.3),
      Enemy_Dead: motion.impulse(1.6, 0.3),
      Boss_DamageTake: motion.impulse(2, 0.3),
      Boss_Dead: motion.impulse(3.5, 0.7, 11),
      MegaBoss_DamageGive: motion.impulse(3.5, 0.55, 10),
      Player_Dead: motion.impulse(2.6, 0.45, 12),
      Landing: motion.impulse(1, 0.3, 10),
    },
  }],
};

local flashing(name, trigger, strength, seconds) = motion.state(
  name,
  motion.change(seconds, { '.': { alpha: strength } }, { '.': { alpha: 0 } }, 'OutQuad'),
  trigger=trigger,
  next='Idle',
);

// Under the interface, and in real time, so that slow motion never holds the screen white.
local flash = w.canvas('ScreenFlash', [
  w.box('Flash') + w.fill() + w.fadeable(0) + w.with([
    motion.animator([
      motion.state('Idle'),
      flashing('Flash', 't_flash', 0.6, 0.3),
      flashing('FlashMini', 't_flashMini', 0.25, 0.16),
    ], realTime=true),
    { type: 'ScreenFlashService_MBeh', _image: '.', _anim: '.' },
  ]),
], order=-100);

// Active only while the key is on: at other times the level's palette colours the background.
local chromaKey = {
  name: 'ChromaKey',
  components: [e.state([e.chromaKey([c.activate(['KeyColor'])], [c.activate(['KeyColor'], false)])])],
  children: [{ name: 'KeyColor', active: false, components: [{ type: 'RefreshCamColor', _colorObj: '@config/SkinColors' }] }],
};

[shakes, flash, chromaKey]
