{ type: 'AchieveService_SSObj' }
