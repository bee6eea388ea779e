// The mixers of the game and of the older game, and the groups that their two switches control.
local group(mixer, parameter) = { type: 'AudioMixerGroup', mixer: '@mixers/' + mixer, parameter: parameter };

{
  Main: { type: 'AudioMixer', parameters: { Sound_Volume: 0, Music_Volume: 0 } },
  MainSound: group('Main', 'Sound_Volume'),
  MainMusic: group('Main', 'Music_Volume'),

  Older: { type: 'AudioMixer', parameters: { Sound: 0, Music: 0 } },
  OlderSound: group('Older', 'Sound'),
  OlderMusic: group('Older', 'Music'),
}
