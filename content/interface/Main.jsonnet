// The main menu. The hero stands in the middle, between the title and the upgrade cards.
local helmets = import 'hero/helmets.libsonnet';
local logo = import 'interface/logo.libsonnet';
local looks = import 'interface/looks.libsonnet';
local parts = import 'interface/parts.libsonnet';
local upgrades = import 'interface/upgrades.libsonnet';
local e = import 'lib/events.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

// Any press that no other button takes starts the level.
local start = w.catcher('Start') + w.pressable() + { control+:: { pressedScale: 1 } }
              + w.with([{ type: 'Button_Start_MBeh', _button: '.' }]) + n.sends('Game_Start');
local invitation = w.label('Invitation', '#Tap_to_Play', 30) + w.size(400, 44)
                   + parts.looping(1.3, [{ scale: 1 }, { scale: 1.08 }]);

local best = w.counter('Best', badge=parts.medal('emoji_events', w.colors.orange), width=120)
             + w.with([e.game([e.bestScore([c.setNumber('Value', 'BestScore')]) + e.id('BestScore')])]);
local power = w.counter('Power', badge=parts.medal('bolt', w.colors.blue), width=120) + w.with([
  parts.bump('PowerBump', 'Medal', 1.4),
  e.player([
    e.its.power([parts.setRounded('Value', 'HeroPower')]) + e.id('HeroPower'),
    e.its.power([c.timeline('PowerBump')]) + e.changesOnly,
  ]),
]);

local header = w.group('Header', [
  logo + w.at('top', 0, -8) + w.portrait(w.at('top', 0, -66)),
  w.plate('LevelPlate', [parts.level(22) + w.fill(14, 2)]) + w.size(160, 36)
  + w.at('top', 0, -104) + w.portrait(w.at('top', 0, -164)),
  w.iconButton('Open_Settings', 'settings', w.colors.grey, size=50) + n.sends('Settings_Show') + w.at('topLeft', 12, -10),
  best + w.at('topLeft', 80, -16) + w.portrait(w.size(112, 36) + w.at('topLeft', 76, -16)),
  power + w.at('topRight', -12, -66) + w.portrait(w.size(112, 36) + w.at('topLeft', 201, -16)),
  parts.coins + w.at('topRight', -12, -16) + w.portrait(w.size(112, 36)),
]) + n.sliding([0, 0.3]);

// A button with its name beneath.
local opener(name, text, icon, color, onClick=[]) = w.iconButton(name, icon, color, onClick, 62) + w.holding([
  w.label('Name', text, 15) + w.size(84, 22) + w.at('bottom', 0, -19),
]);
// A mixin for an opener whose behaviour knows when there is news behind it. `fields` gets the commands for both cases.
local announcing(type, fields) =
  local news(value) = [c.activate('News', value), c.pulse('.', value)];
  w.pulsing(false, 1.08, 4) + w.holding([w.badge('News') + w.hidden]) + w.with([{ type: type } + fields(news(true), news(false))]);
local callsToAction(calling, quiet) = { _callToActionCommands: calling, _regularCommands: quiet };
// Coins are no news to one who has every helmet.
local unlessAllOwned(commands, otherwise) =
  [c.switch(c.get.intText(c.get.count('Owned')), { ['%d' % std.length(helmets)]: otherwise }, default=commands)];
local shopNews = w.with([e.state([e.helmets([]) + e.id('Owned')])])
                 + announcing('Button_Shop_MBeh', function(calling, quiet) callsToAction(unlessAllOwned(calling, quiet), quiet))
                 + w.with([e.player([e.its.coins([c.refresh('.')])])]);
local missionNews = announcing('Button_Achievements_MBeh', callsToAction);
local trophyNews = announcing('Button_Trophies_MBeh', function(calling, quiet) { _foldCommands: calling, _notFoldCommands: quiet });

local side(name, edge, direction, buttons) =
  w.column(name, buttons, spacing=32, align='top') + w.at(edge, -16 * direction, 24) + w.size(62, 250)
  + w.portrait(w.at(edge, -14 * direction, 30)) + n.sliding([0.3 * direction, 0]);

parts.screen('Main', show=n.fade(0.3), hide=n.fade(0.2), children=[
  start,
  header,
  w.group('WhenPlayable', [invitation + w.at('bottom', 0, 176) + w.portrait(w.at('bottom', 0, 226))]),
  side('LeftButtons', 'left', -1, [
    opener('Open_Shop', '#Shop', 'storefront', w.colors.green) + n.sends('Shop_Show') + shopNews,
    opener('Open_Wheel', '#Wheel', 'attractions', w.colors.purple) + n.sends('FortuneWheel_Show'),
  ]),
  side('RightButtons', 'right', 1, [
    opener('Open_Missions', '#Missions', 'assignment_turned_in', w.colors.orange) + n.sends('Missions_Show') + missionNews,
    opener('Open_Trophies', '#Title_Trophies', 'account_balance', w.colors.red) + n.sends('Trophies_Show') + trophyNews,
    opener('Open_Leaderboard', '#Leaders', 'leaderboard', w.colors.blue, [c.command('Service_Leaderboard_Show')]),
  ]),
  upgrades(displaced='Invitation') + w.at('bottom', 0, 10) + w.portrait(w.at('bottom', 0, 40)) + n.sliding([0, -0.35]),
  // Its notice covers the upgrade hint.
  looks(starters=['Start', 'WhenPlayable'], noticePlace=w.at('bottom', 0, 194) + w.portrait(w.at('bottom', 0, 224))),
])
