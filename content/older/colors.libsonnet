// The colour sets in the order of the levels: the sky's middle, the clouds, and the rocks. Neighbours are near in hue,
// so that the blend from one to the next does not pass through grey.
[
  { sky: '#8fd4ff', clouds: '#ffffff', rocks: '#b9b0c4' },
  { sky: '#b9a3ff', clouds: '#fbeaff', rocks: '#8ff0ff' },
  { sky: '#ff9fc9', clouds: '#ffffff', rocks: '#8fe8ff' },
  { sky: '#ffb08a', clouds: '#fff0e0', rocks: '#c9775e' },
  { sky: '#3c43a8', clouds: '#8f8fe8', rocks: '#ffe98f' },
  { sky: '#7fe0c8', clouds: '#f4fff0', rocks: '#5fae8a' },
]
