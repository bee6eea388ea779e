// Every text of the interface: its key, then its English, Russian and Chinese, side by side so that a missing
// translation or a lost "{0}" (a number) shows at a glance. The build compiles this list into the program, in this
// order, which is also the order of the key lists that content tools offer. Keys begin with '#'.
// Russian nouns change with the number before them, so its texts put a count last or make it an ordinal.
local text(key, eng, ru, zh) = { key: key, eng: eng, ru: ru, zh: zh };
// The consent window is worded in English alone, as are the pages that it links to.
local english(key, eng) = text(key, eng, eng, eng);
// The address of a page: the one that the setting names, or else that of the page shipped beside the program.
local page(key, setting, file) = { key: key, setting: setting, page: file };

[
  text('#Title_01', 'Arvend', 'Арвенд', '阿尔文德'),
  // Both the level that is played and the level of a piece of equipment.
  text('#Level_N', 'Level {0}', 'Уровень {0}', '第 {0} 级'),
  text('#Tap_to_Play', 'Tap to Play', 'Нажми, чтобы играть', '点击开始'),
  text('#Power', 'Power', 'Сила', '战力'),
  text('#Finish_N_Levels', 'Complete {0} levels to unlock', 'Откроется после уровня {0}', '通过 {0} 级后解锁'),
  text('#Missions', 'Missions', 'Задания', '任务'),
  text('#Finish_Level_N', 'Complete Level {0}', 'Пройди уровень {0}', '通过第 {0} 级'),
  text('#Kill_1_Boss', 'Kill {0} Boss', 'Победи {0} босса', '击败 {0} 个首领'),
  text('#Kill_N_Bosses', 'Kill {0} Bosses', 'Победи боссов: {0}', '击败 {0} 个首领'),
  text('#Kill_1_Mega_Boss', 'Kill {0} Mega Boss', 'Победи {0} мегабосса', '击败 {0} 个超级首领'),
  text('#Kill_N_Mega_Bosses', 'Kill {0} Mega Bosses', 'Победи мегабоссов: {0}', '击败 {0} 个超级首领'),
  text('#Buy_Arm_Equipment_Level_N', 'Buy Level {0} Arm Equipment', 'Купи наручи {0}-го уровня', '购买 {0} 级护臂'),
  text('#Buy_Shoulder_Equipment_Level_N', 'Buy Level {0} Shoulder Equipment', 'Купи наплечники {0}-го уровня', '购买 {0} 级护肩'),
  text('#Buy_Leg_Equipment_Level_N', 'Buy Level {0} Leg Equipment', 'Купи поножи {0}-го уровня', '购买 {0} 级护腿'),
  text('#Title_Trophies', 'Trophies', 'Трофеи', '战利品'),
  text('#Fold', 'Combine', 'Собрать', '合成'),
  text('#Victory', 'Victory!', 'Победа!', '胜利！'),
  text('#Continue', 'Continue', 'Продолжить', '继续'),
  text('#Free', 'Free', 'Бесплатно', '免费'),
  text('#Trophy_Alexander_Head', "Alexander's Head", 'Голова Александра', '亚历山大头像'),
  text('#Trophy_Desc_Alexander_Head', 'Not the great one. This Alexander was only fairly good.', 'Не того, что Великий. Этот был просто неплох.', '不是那位大帝。这位亚历山大只是还不错。'),
  text('#Trophy_Ancient_Vase', 'Ancient Vase', 'Древняя ваза', '古老的花瓶'),
  text('#Trophy_Desc_Ancient_Vase', 'It lasted three thousand years, and then it met your hammer.', 'Простояла три тысячи лет, пока не встретила твой молот.', '它完好地度过了三千年，直到遇见你的锤子。'),
  text('#Trophy_Lady_Statue', 'Statue of a Lady', 'Статуя дамы', '贵妇雕像'),
  text('#Trophy_Desc_Lady_Statue', 'She is still waiting for the sculptor to say she may move.', 'Всё ещё ждёт, когда скульптор разрешит пошевелиться.', '她还在等雕刻家说“可以动了”。'),
  text('#Trophy_Pale_Mask', 'Pale Mask', 'Бледная маска', '苍白面具'),
  text('#Trophy_Desc_Pale_Mask', 'It was rosy until it looked down.', 'Была румяной, пока не посмотрела вниз.', '往下看之前，它的脸色还很红润。'),
  text('#Trophy_Leader_from_Future', 'Leader from the Future', 'Вождь из будущего', '来自未来的领袖'),
  text('#Trophy_Desc_Leader_from_Future', 'A robot who will rule nine planets. The bust arrived early.', 'Робот, который будет править девятью планетами. Бюст доставили заранее.', '一位将统治九颗行星的机器人。他的半身像提前送到了。'),
  text('#Trophy_Golden_Bull', 'Golden Bull', 'Золотой бык', '金牛'),
  text('#Trophy_Desc_Golden_Bull', "It doesn't seem to be made of gold.", 'Кажется, он вовсе не из золота.', '它看起来不像是金子做的。'),
  text('#Trophy_Another_Ancient_Vase', 'Another Ancient Vase', 'Ещё одна древняя ваза', '又一个古老的花瓶'),
  text('#Trophy_Desc_Another_Ancient_Vase', 'The ancients must have had a lot of flowers.', 'Похоже, у древних было очень много цветов.', '古人的花一定很多。'),
  text('#Trophy_Aphrodite', 'Aphrodite', 'Афродита', '阿佛洛狄忒'),
  text('#Trophy_Desc_Aphrodite', 'The goddess of beauty. The cracks hardly show.', 'Богиня красоты. Трещин почти не видно.', '美之女神。裂缝几乎看不出来。'),
  text('#Trophy_Apollo_Ride', "Apollo's Ride", 'Колесница Аполлона', '阿波罗的战车'),
  text('#Trophy_Desc_Apollo_Ride', 'One careful owner. Driven once a day, east to west.', 'Один владелец. Выезжала раз в день, с востока на запад.', '一手好车，每天只从东往西开一趟。'),
  text('#Tut_Aim_Green', 'Aim for the green center', 'Целься в зелёный центр', '瞄准绿色中心'),
  text('#Tap_to_Revive', 'Tap to Revive', 'Нажми, чтобы возродиться', '点击复活'),
  text('#No_Thanks', 'No, thanks', 'Нет, спасибо', '不用了，谢谢'),
  text('#Equip_Upgrade', 'Upgrade your equipment to become stronger', 'Улучшай снаряжение, чтобы стать сильнее', '升级装备，变得更强'),
  text('#Get_More_Coins', 'Get More Coins', 'Получи больше монет', '获取更多金币'),
  text('#Claim', 'Claim', 'Забрать', '领取'),

  // Only content names these.
  text('#Shop', 'Shop', 'Магазин', '商店'),
  text('#Shop_Unlock_Random', 'Unlock a random helmet', 'Открой случайный шлем', '随机解锁一顶头盔'),
  text('#Shop_All_Unlocked', 'All of these are yours!', 'Все эти шлемы твои!', '本页头盔已集齐！'),
  text('#Shop_Random_Helmet', 'Random helmet', 'Случайный шлем', '随机头盔'),
  text('#Equip_Max', 'Max!', 'Максимум!', '已满级！'),
  // The missions count the upgrades bought, while the cards name the level that the next upgrade brings.
  text('#Upgrade_Arm_N_Times', 'Upgrade Arm Equipment {0} Times', 'Улучши наручи в {0}-й раз', '升级护臂 {0} 次'),
  text('#Upgrade_Shoulder_N_Times', 'Upgrade Shoulder Equipment {0} Times', 'Улучши наплечники в {0}-й раз', '升级护肩 {0} 次'),
  text('#Upgrade_Leg_N_Times', 'Upgrade Leg Equipment {0} Times', 'Улучши поножи в {0}-й раз', '升级护腿 {0} 次'),
  text('#Missions_All_Done', 'All missions complete!', 'Все задания выполнены!', '任务全部完成！'),
  text('#Fortune_Wheel', 'Fortune Wheel', 'Колесо удачи', '幸运转盘'),
  text('#Spin', 'Spin', 'Крутить', '转一转'),
  text('#Ad_Failed', 'Ad Failed', 'Не удалось показать рекламу', '广告播放失败'),
  text('#Ok', 'Ok', 'Хорошо', '好的'),
  text('#Wheel', 'Wheel', 'Колесо', '转盘'),
  text('#Leaders', 'Leaders', 'Рекорды', '排行榜'),
  text('#Settings', 'Settings', 'Настройки', '设置'),
  text('#Music', 'Music', 'Музыка', '音乐'),
  text('#Sound', 'Sound', 'Звук', '音效'),
  text('#Vibration', 'Vibration', 'Вибрация', '振动'),
  text('#Language', 'Language', 'Язык', '语言'),
  // The settings' buttons to the legal pages; the pages themselves are in English.
  text('#Terms_of_Use', 'Terms of Use', 'Условия', '使用条款'),
  text('#Privacy_Policy', 'Privacy Policy', 'Приватность', '隐私政策'),
  text('#Skip', 'Skip', 'Пропуск', '跳过'),
  text('#Perfect', 'Perfect!', 'Идеально!', '完美！'),
  text('#Miss', 'Miss!', 'Мимо!', '没打中！'),

  // The notices of what goes wrong with the saves, above both games. {0} is a file, the folder of the saves, or the name
  // under which a damaged file or a copy of it is kept.
  text('#Notice_Not_Saving', 'Progress is not being saved', 'Прогресс не сохраняется', '进度未能保存'),
  text('#Notice_Set_Aside', 'A damaged save was set aside', 'Повреждённое сохранение отложено', '损坏的存档已另存'),
  text('#Notice_Partly_Read', 'Part of a save could not be read', 'Часть сохранения не прочитана', '部分存档无法读取'),
  text('#Notice_No_Journal', 'Events are not being recorded', 'События не записываются', '事件未被记录'),
  text('#Notice_Error', 'Something went wrong', 'Что-то пошло не так', '出了点问题'),
  text('#Notice_Cannot_Write', 'The game cannot write {0}. It will try again at the next save.', 'Игре не удаётся записать {0}. Она попробует снова при следующем сохранении.', '游戏无法写入 {0}，下次保存时会再试。'),
  text('#Notice_Cannot_Read', 'The game cannot read {0}. The file is left as it is, and nothing is saved until the game is started again.', 'Игре не удаётся прочитать {0}. Файл оставлен как есть, и до перезапуска игры ничего не сохраняется.', '游戏无法读取 {0}。该文件保持原样，重新启动游戏之前不会保存任何进度。'),
  text('#Notice_In_Use', 'Another copy of the game is using the saves in {0}. This one starts afresh and saves nothing.', 'Сохранения в {0} заняты другой копией игры. Эта копия начинает заново и ничего не сохраняет.', '另一个游戏副本正在使用 {0} 中的存档。此副本从头开始，不会保存任何进度。'),
  text('#Notice_Cannot_Lock', 'The game cannot lock the saves in {0} against another copy of it. This one starts afresh and saves nothing.', 'Игре не удаётся защитить сохранения в {0} от другой копии игры. Эта копия начинает заново и ничего не сохраняет.', '游戏无法锁定 {0} 中的存档以防另一个副本使用。此副本从头开始，不会保存任何进度。'),
  text('#Notice_No_Folder', 'The system gives the game no folder for its saves.', 'Система не даёт игре папку для сохранений.', '系统没有为游戏提供存档文件夹。'),
  text('#Notice_Cannot_Journal', 'The game cannot write its events to {0}. The file is left as it is, and the game goes on without it; progress is saved as ever.', 'Игре не удаётся записать события в {0}. Файл оставлен как есть, и игра идёт без него; прогресс сохраняется как обычно.', '游戏无法将事件写入 {0}。该文件保持原样，游戏将在没有它的情况下继续；进度照常保存。'),
  text('#Notice_Damaged', 'The file is kept as {0}. The game could read nothing of it, and goes on without it.', 'Файл сохранён как {0}. Игре не удалось ничего из него прочитать, и она продолжается без него.', '该文件已另存为 {0}。游戏无法读取其中任何内容，将在没有它的情况下继续。'),
  text('#Notice_Read_Rest', 'A copy of the file is kept as {0}. The game goes on with everything else in it; what it could not read is named below.', 'Копия файла сохранена как {0}. Игра продолжается со всем остальным, что в нём есть; что не удалось прочитать, указано ниже.', '该文件的副本已另存为 {0}。游戏将使用其中的其余内容继续；无法读取的内容列在下方。'),

  english('#GDPR_Title', 'Arvend GDPR'),
  english('#GDPR_Text01', 'By using Arvend you agree to the Terms of Use and the Privacy Policy, and you consent to the processing of your personal data under the Privacy Policy, including its transfer to advertising partners for interest-based advertisements.'),
  english('#GDPR_Text02', 'By accepting you are confirming that you are over the age of 16. You can withdraw your consent at any time from within Settings in the Game.'),
  english('#GDPR_Accept', 'I Accept'),
  // The window's own button, worded as the rest of it.
  english('#GDPR_Continue', 'Continue'),
  english('#GDPR_PrivacyPolicy', 'Privacy Policy'),
  page('#GDPR_PrivacyPolicy_Link', 'privacy_policy_url', 'privacy.html'),
  english('#GDPR_TermsOfUse', 'Terms of Use'),
  page('#GDPR_TermsOfUse_Link', 'terms_of_use_url', 'terms.html'),
]
