// A hero without a look.
{
  objects: [{
    name: 'Hero',
    components: [
      { type: 'CreateEntList' },
      { type: 'CreateEntProto', _proto: 'Player' },
      { type: 'PreAfterLink_FlagDeadDontDestroy' },
    ],
  }],
}
