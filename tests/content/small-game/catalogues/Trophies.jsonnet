// Two trophies of two parts each, with titles that the texts know.
{
  type: 'TrophiesService_SObj',
  _infos: [
    { Title: row.title, Localize_Title: row.key, Parts: [{ ResId: row.title + '_1' }, { ResId: row.title + '_2' }] }
    for row in [{ title: 'Cup', key: '#Trophy_Ancient_Vase' }, { title: 'Crown', key: '#Trophy_Alexander_Head' }]
  ],
}
