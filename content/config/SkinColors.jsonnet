// The colour of the horizon for each level skin. The levels go round this list.
{
  type: 'Color32ListObj',
  _colors32: ['#9fd8ff', '#ffd3a3', '#c9b8ff', '#a9efd9', '#ffbfd3', '#8fb3f0'],
}
