// Two trophies of two parts each.
{
  type: 'TrophiesService_SObj',
  _infos: [{ Title: title, Parts: [{ ResId: title + '_1' }, { ResId: title + '_2' }] } for title in ['Cup', 'Crown']],
}
