// Clips, animators, timelines and cameras in few lines; docs/animation.md shows each in use.
// Times are seconds, angles degrees.

local given(fields) = { [name]: fields[name] for name in std.objectFields(fields) if fields[name] != null };
local byTime(items, field) = std.sort(items, function(item) item[field]);
local asList(value) = if std.isArray(value) then value else [value];

// A path that ends in '?' may be missing from the hierarchy.
local curve(path, property, keys) =
  local plainPath = std.rstripChars(path, '?');
  {
    path: if plainPath == '.' then '' else plainPath,
    property: property,
    [if plainPath != path then 'optional']: true,
    keys: [
      { time: key.time, value: key.pose[path][property] } + key.arrival
      for key in keys
      if std.objectHas(key.pose, path) && std.objectHas(key.pose[path], property)
    ],
  };

local track(type, name, target, clips) = given({ type: type, name: name, target: target, clips: byTime(asList(clips), 'start') });
local span(range) = if std.isArray(range) then { start: range[0], duration: range[1] - range[0] } else { start: range };

{
  // ---- Clips ----

  // A pose is {path: {property: value}}, with '.' for the animated object itself. A key says only what it
  // pins down. `ease` is how things arrive there: smoothly by default, by a named ease, or 'Jump'.
  key(time, pose, ease=null):: {
    time: time,
    pose: pose,
    arrival: if ease == 'Jump' then { jump: true } else given({ ease: ease }),
  },

  // Lays poses over one another, property by property.
  mix(poses):: std.foldl(std.mergePatch, poses, {}),

  // The pose that turns each path to its angles.
  turned(angles):: { [path]: { rotation: angles[path] } for path in std.objectFields(angles) },

  // `events` is {name: time}, or {name: [times]}.
  clip(keys, loop=false, events={}, length=null)::
    local ordered = byTime(keys, 'time');
    local mentioned = $.mix([key.pose for key in keys]);
    given({
      type: 'AnimationClip',
      curves: [curve(path, name, ordered) for path in std.objectFields(mentioned) for name in std.objectFields(mentioned[path])],
      events: byTime([{ time: time, name: name } for name in std.objectFields(events) for time in asList(events[name])], 'time'),
      loop: loop,
      minLength: length,
    }),

  // A clip that only holds a pose.
  still(pose):: $.clip([$.key(0, pose)]),

  // A clip from one pose to another.
  change(seconds, from, to, ease=null):: $.clip([$.key(0, from), $.key(seconds, to, ease)]),

  // A loop through evenly spaced poses and back to the first.
  cycle(seconds, poses, ease=null)::
    local count = std.length(poses);
    $.clip([$.key(seconds * i / count, poses[i % count], ease) for i in std.range(0, count)], loop=true),

  // A loop that turns steadily by `degrees`.
  spin(seconds, degrees=[0, 360, 0], path='.')::
    $.change(seconds, $.turned({ [path]: [0, 0, 0] }), $.turned({ [path]: degrees }), 'Linear') { loop: true },

  // ---- Animators ----

  // Without a clip, a state leaves everything as designed. `trigger` enters it from any state, and `next`
  // follows when it has played; both cross-fade for `fade` seconds.
  state(name, clip=null, speed=null, layer=null, trigger=null, next=null, fade=0):: given({
    name: name,
    clip: clip,
    speed: speed,
    layer: layer,
  }) + {
    transitions:: (if trigger == null then [] else [$.transition(null, name, trigger, fade)])
                  + (if next == null then [] else [$.transition(name, next, fade=fade, exitTime=1)]),
  },

  // `from` is null for any state; `integer` is [name, value].
  transition(from, to, trigger=null, fade=0, exitTime=null, integer=[null, null]):: given({
    from: from,
    to: to,
    trigger: trigger,
    integer: integer[0],
    equals: integer[1],
    exitTime: exitTime,
    seconds: fade,
  }),

  // Starts in its first state. `events` is {clip event: calls}.
  animator(states, transitions=[], events={}, realTime=false):: {
    type: 'Animator',
    states: states,
    transitions: transitions + std.flatMap(function(state) state.transitions, states),
    events: events,
    realTime: realTime,
  },

  // An animator that just plays one clip whenever its object is activated.
  playing(clip, realTime=false):: $.animator([$.state('Default', clip)], realTime=realTime),

  // ---- Timelines ----
  // `target` is the bound object, or null for a track that code binds by its `name`.

  // `atEnd` is 'Stop', 'Hold' or 'Loop'.
  timeline(tracks, duration=null, atEnd=null, realTime=false, playOnEnable=false):: given({
    type: 'TimelineDirector',
    tracks: tracks,
    minDuration: duration,
    atEnd: atEnd,
    realTime: realTime,
    playOnEnable: playOnEnable,
  }),

  // Takes one `play` or a list of them.
  animate(target, plays, name=null):: track('AnimationTrack', name, target, plays),

  // Without a duration, the clip plays once.
  play(clip, start=0, duration=null, speed=null, fadeIn=null, fadeOut=null, name=null):: given({
    clip: clip,
    start: start,
    duration: duration,
    speed: speed,
    fadeIn: fadeIn,
    fadeOut: fadeOut,
    name: name,
  }),

  // The target is active in each of the [start, end] ranges, and inactive outside them.
  show(target, ranges, name=null):: track('ActivationTrack', name, target, std.map(span, ranges)),

  // A named [start, end] range that only code reads.
  mark(name, range):: track('ActivationTrack', name, null, span(range) { name: name }),

  // Carries the target to the object `to`, from the object `from` or from where it stands.
  move(target, range, to=null, from=null, ease=null, name=null, clipName='Tween')::
    local exposed(end, object) = given({ name: std.join('.', std.prune([name, clipName, end])), value: object });
    track('TransformTweenTrack', name, target, span(range) + given({
      name: clipName,
      from: exposed('from', from),
      to: exposed('to', to),
      ease: ease,
    })),

  // Takes one `shot` or a list of them; shots that overlap blend.
  shots(shots, name='Cam_Brain'):: track('CameraTrack', name, null, shots),

  shot(camera, range, fadeIn=null, fadeOut=null)::
    span(range) + given({ camera: given({ value: camera }), fadeIn: fadeIn, fadeOut: fadeOut }),

  // Takes one `signal` or a list of them.
  signals(signals):: track('SignalTrack', null, null, signals),

  signal(time, calls, name=null):: given({ start: time, calls: asList(calls), name: name }),

  // ---- Cameras ----

  // Goes beside the main camera.
  brain(blendSeconds=null):: given({ type: 'CameraBrain', blendSeconds: blendSeconds }),

  // Stands at `from`, measured from `follow`, and aims at `aim`, measured from `lookAt`. Without
  // `follow` it stands where its own object does, and without `lookAt` it is turned as that is.
  // What fits an upright frame of the shape `narrowestAspect` stays whole in a narrower window.
  camera(priority=0, follow=null, from=null, lookAt=null, aim=null, fieldOfView=null, blendSeconds=null, narrowestAspect=null):: given({
    type: 'VirtualCamera',
    priority: priority,
    follow: follow,
    followOffset: from,
    lookAt: lookAt,
    lookAtOffset: aim,
    fieldOfView: fieldOfView,
    narrowestAspect: narrowestAspect,
    blendSeconds: blendSeconds,
  }),

  // Goes beside a camera, and shifts it along its own axes.
  offset(offset):: { type: 'CameraOffset', offset: offset },

  // `radii` is {object: radius}. A camera that looks at the group's object keeps them all in sight.
  group(radii):: { type: 'TargetGroup', targets: [{ object: name, radius: radii[name] } for name in std.objectFields(radii)] },

  impulse(amplitude, seconds=null, frequency=null)::
    given({ type: 'ImpulseSource', amplitude: amplitude, seconds: seconds, frequency: frequency }),
}
