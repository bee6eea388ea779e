// What lies over the fight. `fields` names the pieces for the canvas controller.
local parts = import 'interface/parts.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local key = motion.key;

// A mixin: unseen until the trigger pops it up for a moment.
local popsUp(trigger, seconds, rise=0) = w.fadeable(0) + w.with([motion.animator([
  motion.state('Empty'),
  motion.state('Shown', trigger=trigger, next='Empty', clip=motion.clip([
    key(0, { '.': { alpha: 0, scale: 0.4, position: [0, 0, 0] } }),
    key(0.18, { '.': { alpha: 1, scale: 1 } }, 'OutBack'),
    key(seconds - 0.25, { '.': { alpha: 1, position: [0, 0, 0] } }),
    key(seconds, { '.': { alpha: 0, position: [0, rise, 0] } }),
  ])),
], realTime=true)]);

local border = w.box('Border', w.colors.white, 4) + w.span([0, 0.35], [1, 0.36]) + w.size(26, 6)
               + w.styled({ borderWidth: 2, borderColor: w.colors.ink })
               + w.holding([w.icon('Pointer', 'play_arrow', 34) + w.at('left', -28)])
               + w.with([{
                 type: 'legacy.BorderComponent',
                 speedChangeColor: 10,
                 enableColor: w.colors.white,
                 disableColor: w.colors.grey,
                 powerBarImage: 'Power',
                 powerImage: 'Crown',
               }]);

local powerBar = w.box('PowerBar', w.faded(w.colors.well, 0.85), 14) + w.styled({ borderWidth: 4, borderColor: w.colors.ink })
                 + w.size(42, 290) + w.at('center', 262, -40) + w.portrait(w.size(40, 290) + w.at('right', -18, 90))
                 + n.sliding([0.4, 0]) + w.holding([
  w.group('Track', [
    w.box('Power', radius=10) + w.fill()
    + w.styled({ fillMethod: 'Vertical', fillAmount: 0, gradientBottom: w.colors.orange, gradientTop: '#8dff4d' }),
    border,
  ]) + w.fill(4),
  w.icon('Crown', 'star', 48, w.colors.yellow) + w.at('top', 0, 42),
  // Nothing gives energy, so its bar is put away.
  w.bar('Energy', w.colors.blue) + w.hidden + w.with([motion.animator([motion.state('Empty', trigger='t_GetEnergy')])]),
]);

local progress = w.node('Progress', 260, 30) + w.at('top', 0, -66) + w.portrait(w.at('top', 0, -76)) + w.holding([
  w.row('Planets', [], spacing=6) + w.fadeable(),
  w.bar('BossLife', w.colors.red, width=230, height=26) + w.hidden + w.holding([
    parts.medal('whatshot', w.colors.red, 40) + w.at('left', -22),
  ]),
]);

local flashState(name, trigger, strength, seconds) = motion.state(name, trigger=trigger, next='Empty', clip=motion.change(
  seconds, { Light: { active: true, alpha: strength } }, { Light: { alpha: 0 } }, 'OutQuad'
));
local flash = w.group('Flash', [w.box('Light') + w.fill() + w.fadeable(0) + w.hidden]) + w.with([motion.animator(
  [motion.state('Empty'), flashState('Full', 't_flash', 0.55, 0.25), flashState('Mini', 't_flashMini', 0.2, 0.12)],
  realTime=true,
)]);

local levelBanner = w.node('LevelBanner', 240, 130) + w.at('center', 0, 130) + w.portrait(w.at('center', 0, 190)) + w.holding([
  w.label('Word', 'Level', 34) + w.at('top'),
  w.label('LevelNumber', '1', 72, w.colors.yellow) + w.at('bottom'),
]) + popsUp('t_Level', 1.5, 30);

local fadePlanets(name, alpha, delay) = {
  name: name,
  components: [motion.timeline([motion.animate('Planets', motion.play(
    motion.change(0.3, { '.': { alpha: 0 } }, { '.': { alpha: alpha } }), start=delay
  ))], realTime=true)],
};

{
  view: n.view('Game', [
    flash,
    powerBar,
    w.group('Top', [w.label('Score', '0', 44) + w.size(200, 56) + w.at('top', 0, -8) + w.portrait(w.size(170, 56)), progress])
    + n.sliding([0, 0.2]),
    w.label('Gain', '+0', 30, w.colors.yellow) + w.size(200, 40) + w.at('top', 0, -102) + w.portrait(w.at('top', 0, -116))
    + popsUp('Show', 1.6, 70),
    w.label('Percent', '0%', 56) + w.size(190, 72) + w.at('center', -210, 40) + w.portrait(w.at('center', -120, 90))
    + popsUp('t_ShowPoints', 1.1, 20),
    w.label('Perfect', 'PERFECT!', 54, w.colors.green) + w.size(360, 70) + w.at('bottom', 0, 40) + w.portrait(w.at('bottom', 0, 90))
    + popsUp('t_Perfect', 1.3, 20),
    w.icon('Wrong', 'close', 110, w.colors.red) + w.at('center', 262, -40) + w.portrait(w.at('right', 14, 90)) + popsUp('Show', 0.9),
    levelBanner,
  ], show=n.fade(0.4)),

  // Brings the planets' icons back once those of the new level have replaced the old.
  showPlanets: fadePlanets('ShowPlanets', 1, delay=2.1),
  hidePlanets: fadePlanets('HidePlanets', 0, delay=0),

  fields: {
    powerBar: 'Power',
    border: 'Border',
    borderComponent: 'Border',
    bossHP: 'BossLife/Fill',
    _energy: 'Energy/Fill',
    _energyAnimator: 'Energy',
    showPoints: 'Percent',
    procent: 'Percent',
    addingPointsAnimator: 'Gain',
    addingPoints: 'Gain',
    perfect: 'Perfect',
    _levelEndAnimator: 'LevelBanner',
    _levelEndText: 'LevelNumber',
    _flashImageAnimator: 'Flash',
    _wrongAnimator: 'Wrong',
    scoreText: 'Score',
    planetImagePrefab: '@older/pictures/PlanetIcon',
    planetGridTransform: 'Planets',
  },
}
