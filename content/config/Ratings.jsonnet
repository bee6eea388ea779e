// One to five stars for having reached a level. Stars need no translation.
{
  type: 'LevelToRating_SObj',
  _ratings: std.mapWithIndex(
    function(i, levelI) { LevelI: levelI, Rating: i + 1, Message: std.repeat('★', i + 1) },
    [0, 4, 9, 19, 39],
  ),
}
