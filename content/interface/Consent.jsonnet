// The first window, for players whose consent is needed. It has no way back.
local pages = import 'interface/pages.libsonnet';
local parts = import 'interface/parts.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

parts.screen('Gdpr', [
  w.dim(),
  w.window('Window', '#GDPR_Title', width=410, height=500, children=[
    w.well('Wording', [
      w.paragraph('Agreement', '#GDPR_Text01', 15) + w.across('top', 140, -10, margin=10),
      w.box('Rule', w.faded(w.colors.pale, 0.3)) + w.across('bottom', 2, 85, margin=40),
      w.paragraph('Age', '#GDPR_Text02', 13, w.colors.pale) + w.across('bottom', 70, 10, margin=10),
    ]) + w.across('top', 240),
    pages.english + w.across('top', 44, -252),
    w.toggle('Consent_Toggle', '#GDPR_Accept', width=170) + w.at('bottom', 0, 82),
    w.button('Consent_Ok', '#GDPR_Continue', 'play_arrow', width=250) + w.at('bottom', 0, 2),
  ]) + w.at('center', 0, -12) + n.popping(),
]) + w.with([{ type: 'GDPR_Window_MBeh', _toggleAccept: 'Consent_Toggle', _btnOk: 'Consent_Ok' }])
