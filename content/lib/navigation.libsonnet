// Views, the navigation graph, and the widgets that page, unfold or take typing. See docs/interface.md.
local w = import 'lib/widgets.libsonnet';

local category = 'General';

{
  local n = self,

  // ---- Views ----

  // Transitions, in real seconds. A slide is measured in screens: [0, -1] is one screen down.
  instant: {},
  fade(seconds=0.2):: { seconds: seconds, fade: true },
  slide(from, seconds=0.3):: { seconds: seconds, slide: from },

  // Fills its parent. The object is named `name` + "View", which leaves the plain name free for a widget.
  view(name, children=[], show=n.fade(), hide=show, onShow=[], onHide=[]):: w.group(name + 'View', children) + w.with([
    { type: 'View', category: category, viewName: name, show: show, hide: hide, onShow: onShow, onHide: onHide },
  ]),
  // Mixins for a part of a view that moves on its own during the view's transitions.
  sliding(from):: w.with([{ type: 'ViewPart', slide: from }]),
  popping(scale=0.6):: w.with([{ type: 'ViewPart', scale: scale }]),

  // ---- The graph ----

  // `edges` leads from events to nodes, and `back` is the node behind the back button.
  node(views=[], edges={}, back=''):: {
    views: [{ category: category, name: name } for name in views],
    edges: edges,
    back: back,
  },
  // A component.
  graph(name, start, nodes):: { type: 'GraphController', controllerName: name, startNode: start, nodes: nodes },

  // Mixins for buttons.
  sends(event):: w.with([{ type: 'EventButton', eventName: event }]),
  goesBack:: w.with([{ type: 'BackButton' }]),
  // A component that runs `calls` when the event is sent while its object is active.
  onEvent(event, calls):: { type: 'EventListener', eventName: event, onEvent: calls },
  // While the object is active, Escape runs `calls` and does not go back.
  catchingEscape(calls=[]):: w.with([{ type: 'BackKeyCatcher', onBack: calls }]),

  // ---- Widgets ----

  // `pages` fill the space above a strip of 40 with the dots and the buttons "Page_Previous" and "Page_Next".
  paged(name, pages)::
    local arrow(name, icon, side) = w.iconButton(name, icon, size=36) + w.at(side);
    w.group(name, [
      w.group('Viewport', [w.group('Pages', pages)]) + w.fill(0, 0, 0, 44) + w.masked,
      w.group('Pager', [
        w.row('Dots', [w.disc('Dot', w.colors.white, 11)], spacing=8),
        arrow('Page_Previous', 'chevron_left', 'left'),
        arrow('Page_Next', 'chevron_right', 'right'),
      ]) + w.across('bottom', 40),
    ]) + w.with([{
      type: 'PagedScroll',
      content: 'Viewport/Pages',
      dot: 'Dots/Dot',
      currentDotColor: w.colors.yellow,
      previousButton: 'Page_Previous',
      nextButton: 'Page_Next',
    }]),

  local field(name, width, height) = w.box(name, w.colors.well, 14) + w.size(width, height)
                                     + w.styled({ borderWidth: 3, borderColor: w.colors.ink }),

  // The list unfolds downwards, over everything else of its canvas. Its rows are "Option_0", "Option_1", ...
  dropdown(name, options, value=0, width=220, height=48)::
    local close = [{ target: name + ':Dropdown', call: 'Close' }];
    local row = w.group('Option_0', [
      w.label('Label', '', 20, align='Left') + w.fill(12, 4, 40, 4),
      w.icon('Checkmark', 'check', 26, w.colors.green) + w.at('right', -8),
    ]) + w.across('top', 42, -6, margin=4) + w.pressable();
    field(name, width, height) + w.holding([
      w.label('Caption', '', 20, align='Left') + w.fill(16, 4, 44, 4),
      w.icon('Arrow', 'expand_more', 30) + w.at('right', -10),
      w.canvas('List', order=100, children=[
        w.node('Outside', 10000) + w.pressable(close),
        w.card('Rows', [row]) + w.across('bottom', 0, -4) + w.pivot('top') + w.styled({ raycastTarget: true }),
      ]) + n.catchingEscape(close) + w.hidden,
    ]) + w.with([
      { type: 'Dropdown', options: options, value: value, caption: 'Caption', list: 'List', row: 'Option_0', pressedScale: 1 },
    ]),

  inputField(name, placeholder='', digitsOnly=false, limit=0, onSubmit=[], width=160, height=48)::
    field(name, width, height) + w.holding([
      w.paragraph('Placeholder', placeholder, 18, w.faded(w.colors.pale, 0.6), 'Left') + w.fill(14, 4),
      w.label('Typed', '', 20, align='Left') + w.fill(14, 4),
    ]) + w.with([{
      type: 'InputField',
      digitsOnly: digitsOnly,
      characterLimit: limit,
      display: 'Typed',
      placeholder: 'Placeholder',
      onSubmit: onSubmit,
    }]),
}
