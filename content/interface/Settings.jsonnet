// The three switches, the language and the legal pages; with the developer menu on, also the way to that.
local pages = import 'interface/pages.libsonnet';
local parts = import 'interface/parts.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local switch(name, type, text, icons) =
  local side(state, icon, color) = w.card(state, [w.icon('Icon', icon, 46)], color) + w.size(84, 76) + w.at('top')
                                   + w.styled({ cornerRadius: 22 });
  w.node(name, 104, 106) + w.pressable() + w.holding([
    side('On', icons[0], w.colors.green),
    side('Off', icons[1], w.colors.grey),
    w.label('Name', text, 18) + w.across('bottom', 26),
  ]) + w.with([{ type: type, _button: '.', _isOnImage: 'On', _isOffImage: 'Off' }]);

local switches = w.well('Switches', [w.row('Row', [
  switch('Switch_Music', 'Button_Music', '#Music', ['music_note', 'music_off']),
  switch('Switch_Sound', 'Button_Sound', '#Sound', ['volume_up', 'volume_off']),
  switch('Switch_Vibration', 'Button_Vibrate', '#Vibration', ['vibration', 'mobile_off']),
], spacing=8) + w.fill(0, 8, 0, 0)]);

// Each language is named in itself.
local languages = [['Eng', 'English'], ['Ru', 'Русский'], ['Zh', '中文']];
local language = w.group('LanguageRow', [
  w.icon('Globe', 'language', 34) + w.at('left', 2),
  w.label('Name', '#Language', 20, align='Left') + w.fill(44, 0, 196, 0),
  n.dropdown('Language', [row[1] for row in languages], width=190) + w.at('right') + w.with([{
    type: 'Localize_Dropdown_MBeh',
    _dropdown: '.',
    _langToI: std.mapWithIndex(function(i, row) { Key: row[0], Value: i }, languages),
    _optionCommands: [c.language(row[0]) for row in languages],
  }]),
]);

local developer = w.iconButton('Open_Developer', 'build', w.colors.grey, [c.showView('Developer')], 50) + w.at('topLeft', -30, 60);

parts.dialog('Settings', '#Settings', height=350, children=[
  switches + w.across('top', 136, -4),
  language + w.across('top', 48, -162),
  pages.translated + w.across('bottom', 44, 6),
  developer,
]) + w.with([{ type: 'OnAwake_DevMenu_ShowHide_MBeh', _devMenuGObjs: ['Open_Developer'] }])
