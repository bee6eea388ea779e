// Pickups that do nothing.
{ [id]: { name: id } for id in ['Coin001', 'Coin002', 'TrophyPart001'] }
