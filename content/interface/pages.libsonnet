// The buttons that open the terms of use and the privacy policy, side by side: labelled in English alone on the
// consent window, like all of it, and in the player's language in the settings.
local w = import 'lib/widgets.libsonnet';

local link(name, text, type) = w.blankButton(name, [w.label('Label', text, 16) + w.snug], w.colors.blue, width=172, height=44, radius=14)
                               + w.with([{ type: type, _self: '.' }]);
local pages(terms, privacy) = w.row('Pages', [
  link('Terms', terms, 'Button_TermsOfUse_MBeh'),
  link('Privacy', privacy, 'Button_PrivacyPolicy_MBeh'),
]);

{
  english: pages('#GDPR_TermsOfUse', '#GDPR_PrivacyPolicy'),
  translated: pages('#Terms_of_Use', '#Privacy_Policy'),
}
