// The game screen. Its root stays active, so that it hears the fight while its views come and go.
local tuning = (import 'config/Game.jsonnet').Value;
local enemyPanel = import 'interface/enemy_panel.libsonnet';
local parts = import 'interface/parts.libsonnet';
local powerBar = import 'interface/power_bar.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local score = w.counter('Score', badge=parts.medal('emoji_events', w.colors.orange), width=120) + w.with([
  parts.bump('ScoreBump', 'Medal', 1.35),
  e.player([e.its.score([c.setNumber('Value', 'Points'), c.timeline('ScoreBump')]) + e.id('Points')]),
]);

local skip = w.group('SkipOffer', [
  parts.adButton('Skip', '#Skip', 150, 52) + w.at('bottomRight', -12, 130) + w.portrait(w.at('bottomRight', -12, 176)),
]) + w.with([{ type: 'Button_SkipLevel_MBeh', _button: 'Skip' }]);

// A word that springs up over the bar after a tap.
local verdict(name, text, color) = w.node(name) + w.at('bottom', 0, 150) + w.portrait(w.at('bottom', 0, 150 + powerBar.portraitLift)) + w.holding([
  w.label('Word', text, 40, color) + w.size(400, 56) + w.turned(4) + w.hidden,
]) + w.with([motion.timeline([motion.animate('.', motion.play(motion.clip([
  motion.key(0, { Word: { active: true, scale: 0.3, position: [0, -20, 0] } }),
  motion.key(0.18, { Word: { scale: 1 } }, 'OutBack'),
  motion.key(0.6, { Word: { scale: 1 } }),
  motion.key(0.75, { Word: { active: false, scale: 0, position: [0, 14, 0] } }, 'InQuad'),
])))], realTime=true)]);

// Darkens the last moments before a lost level is unloaded. The offer of a revive hides this screen, and so calls it off.
local dusk = w.group('Dusk', [w.dim('Dark', alpha=1) + w.fadeable() + w.hidden]) + w.with([
  motion.timeline([motion.animate('.', motion.play(motion.clip([
    motion.key(0, { Dark: { active: false, alpha: 0 } }),
    motion.key(tuning._finish_AnimSec - 0.6, { Dark: { active: true, alpha: 0 } }),
    motion.key(tuning._finish_AnimSec - 0.1, { Dark: { alpha: 1 } }),
    motion.key(tuning._finish_AnimSec + 1, { Dark: { alpha: 1 } }),
  ])))]),
  e.commands([e.playerDied([c.timeline('Dusk')])]),
  e.onDisable([c.stopTimeline('Dusk'), c.hide('Dark')]),
]);

local hud = parts.screen('Game', onHide=[c.hideView('PowerBar'), c.hideView('EnemyPanel')], children=[
  w.catcher('InputArea') + w.with([{ type: 'PlayerInput_MBeh', _powerBarMover: 'Gauge' }]),
  w.group('Header', [
    score + w.at('topLeft', 16, -16),
    parts.level(22) + w.size(160, 30) + w.at('top', 0, -10) + w.portrait(w.at('top', 0, -19)),
    parts.coins + w.at('topRight', -12, -16),
  ]) + n.sliding([0, 0.15]),
  skip,
  dusk,
]);

local swing(isMoving) = c.command('PowerBar_IsMoving', { _powerBar: 'Gauge', _value: isMoving });
local fitZones = c.command('PowerBar_Refresh', { _powerBar: 'Gauge' });
// A chest has no power, and no place in the chain.
local fitToEnemy = c.switch(c.get.enemyType(), { Chest: [c.hide('EnemyPower'), c.hideView('EnemyPanel')] }, c.show('EnemyPower'));
local refreshSkip = c.command('ButtonSkipLevel_Refresh', { _skipLevelMBeh: 'SkipOffer' });
local panel(command, fields={}) = c.command('EnemyInfo_' + command, fields { _enemyInfo: 'EnemyPanelView' });

w.group('GameScreen', [
  hud,
  enemyPanel,
  powerBar,
  verdict('Perfect', '#Perfect', w.colors.green),
  verdict('Miss', '#Miss', w.mix(w.colors.red, w.colors.white, 0.35)),
]) + w.with([
  e.onPowerBar(
    [c.showView('PowerBar'), fitZones, fitToEnemy, swing(true), refreshSkip, parts.soundSoon('Bar_Show')],
    [c.hideView('PowerBar'), swing(false), refreshSkip],
  ),
  e.onTap([parts.soundSoon('Bar_Tap')]),
  e.game([e.enemyFocused([panel('EnemyChanged', { _enemyIdGamEntProvider: 'FocusedEnemy' })]) + e.id('FocusedEnemy')]),
  e.commands([
    e.enemyDied([panel('Enemy_Died', { _idProvider_MBeh: 'DeadEnemy' })]) + e.id('DeadEnemy'),
    e.playerDied([panel('OnPlayerDied')]),
    e.continued([panel('OnContinueBegin')]),
    e.hitPerfect([c.timeline('Perfect')]),
    e.hitMiss([c.timeline('Miss')]),
  ]),
])
