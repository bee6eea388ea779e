// The shop's four pages of four helmets, as the names of their resources.
[['Equip_Head%02d' % (4 * page + place) for place in [1, 2, 3, 4]] for page in [0, 1, 2, 3]]
