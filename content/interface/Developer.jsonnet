// Short cuts for trying the game out, opened from the settings when the configuration allows. In English only.
local parts = import 'interface/parts.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local close = c.hideView('Developer');
local cheat(name, text, command, fields={}, color=w.colors.blue) =
  w.button(name, text, color=color, onClick=[c.command(command, fields)], height=48);

// Its behaviour colours the button's own image.
local godMode = w.card('Dev_GodMode', [w.label('Label', 'God mode', 19) + w.fill(8)], w.colors.white) + w.pressable()
                + w.with([{ type: 'Button_GodMode_MBeh', _button: '.' }]);
local goToLevel = cheat('Dev_GoToLevel', 'Go to level', 'GoToLevel', { _inputField: 'Dev_Level' }, w.colors.green)
                  + { control+:: { onClick+: [close] } };

parts.screen('Developer', [
  w.dim(),
  w.window('Window', 'Developer', height=350, color=w.colors.grey, children=[w.grid('Controls', cell=[174, 56], spacing=12, columns=2, children=[
    godMode,
    cheat('Dev_Coins', '+1000 coins', 'Coins_Diff', { _diffCoins: 1000 }),
    cheat('Dev_Helmets', 'All helmets', 'Unlock_AllHelmets'),
    cheat('Dev_Heroes', 'All heroes', 'Unlock_AllCharacters'),
    n.inputField('Dev_Level', 'Level', digitsOnly=true, limit=4),
    goToLevel,
    cheat('Dev_ChromaKey', 'Chroma key', 'ChromaKey_Toggle'),
    cheat('Dev_Reset', 'Erase and quit', 'ResetSaveDataAndQuit', color=w.colors.red),
  ])]) + w.holding([w.closeButton('Dev_Close', [close])]) + n.popping(),
]) + n.catchingEscape([close])
