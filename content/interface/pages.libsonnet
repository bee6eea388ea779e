// The buttons that open the terms of use and the privacy policy, side by side.
local w = import 'lib/widgets.libsonnet';

local link(name, text, type) = w.blankButton(name, [w.label('Label', text, 16) + w.snug], w.colors.blue, width=172, height=44, radius=14)
                               + w.with([{ type: type, _self: '.' }]);

w.row('Pages', [
  link('Terms', '#GDPR_TermsOfUse', 'Button_TermsOfUse_MBeh'),
  link('Privacy', '#GDPR_PrivacyPolicy', 'Button_PrivacyPolicy_MBeh'),
])
