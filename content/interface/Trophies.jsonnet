// A page for each trophy: a silhouette over its parts, until they are combined.
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local silhouette = '#14104090';
// A mixin for the objects that a state switches on: the picture takes that state's colour.
local tinting(picture, color) = w.with([e.onEnable([c.setColor(picture, color)])]);

local slot = w.card('Slot', [
  w.picture('Piece') + w.fill(6) + w.styled({ color: silhouette }),
  w.frame('Found', w.colors.yellow) + tinting('Piece', w.colors.white) + w.hidden,
  w.label('Missing', '?', 30, w.colors.pale) + w.fill(),
]) + w.with([{ type: 'Ui_Trophies_ItemPart_MBeh', _icon: 'Piece', _collectedGObjs: ['Found'], _uncollectedGObjs: ['Missing'] }]);

local unclaimed = w.group('Unclaimed', [
  w.grid('Pieces', [slot], [80, 80]) + w.across('bottom', 92, 62) + w.with([{ type: 'Grid_FitSquareChildren_MBeh', _grid: '.' }]),
  w.button('Trophy_Claim', '#Fold', 'extension', height=56, onClick=[c.blockInput('Trophy'), c.hide('.')])
  + w.at('bottom', 0, 4) + w.disabled,
]);
local claimed = w.group('Claimed', [
  w.card('Plaque', [w.label('Story', '#Title_Trophies', 20) + w.wrapped + w.styled({ lineSpacing: 1.3 }) + w.fill(16, 8)])
  + w.across('bottom', 134, 12, margin=6),
]) + tinting('Figure', w.colors.white) + w.hidden;

// The pieces rush into the silhouette, which bursts into colour.
local joined = 0.45;
local combine = motion.timeline(realTime=true, tracks=[
  motion.animate('.', motion.play(motion.clip([
    motion.key(0, { 'Unclaimed/Pieces': { position: [0, 0, 0], scale: 1 }, 'Stage/Figure': { scale: 1 } }),
    motion.key(joined, { 'Unclaimed/Pieces': { position: [0, 140, 0], scale: 0.15 }, 'Stage/Figure': { scale: 0.8 } }, 'InBack'),
    motion.key(joined + 0.15, { 'Stage/Figure': { scale: 1.25 } }, 'OutQuad'),
    motion.key(joined + 0.5, { 'Stage/Figure': { scale: 1 } }, 'InOutQuad'),
  ]))),
  motion.signals([
    motion.signal(joined, [c.hide('Unclaimed'), c.show(['Claimed', 'Glory']), c.sound('Trophies_Fold'), c.haptic('Success')]),
    motion.signal(joined + 0.45, c.blockInput('Trophy', false)),
  ]),
]);

local page = w.group('Page', [
  w.label('Name', '#Title_Trophies', 24, w.colors.yellow) + w.across('top', 34, margin=8),
  w.well('Stage', [
    w.node('Glory', 190) + w.holding([parts.rays]) + w.hidden,
    w.picture('Figure', size=206) + w.styled({ color: silhouette }),
  ]) + w.across('top', 218, -38, margin=6),
  unclaimed,
  claimed,
]) + w.with([combine, {
  type: 'Ui_Trophies_Page_MBeh',
  _directorClaim: '.',
  firstItemPart: 'Slot',
  _buttonClaim: 'Trophy_Claim',
  _icon: 'Figure',
  _claimedGObjs: ['Claimed', 'Glory'],
  _unclaimedGObjs: ['Unclaimed'],
  _title_Localize: 'Name',
  _desc_Localize: 'Story',
}]);

parts.dialog('Trophies', '#Title_Trophies', [n.paged('Showcase', [page])], 410, 520, w.colors.red)
+ w.with([{ type: 'Ui_Trophies_MBeh', _page0: 'Page', _pagedScroll: 'Showcase' }])
