/* Sections 1-3, what opens them, the first messages and the player's starting rows. */
insert or ignore into section (section_id, section_no, name_key) values
  (1, 1, 'section_1'),
  (2, 2, 'section_2'),
  (3, 3, 'section_3');
insert or ignore into section_open (section_id, required_apples, open_section_id) values
  (1, 40, 2),
  (2, 50, 3),
  (3, 121, -1);
insert or ignore into section_open_stage (section_id, stage_id) values
  (1, 1001),
  (2, 2001),
  (3, 3001);
insert or ignore into msg (id, value_jp, value_zh_hk) values
  ('section_1', 'こおりの原', '起點冰原'),
  ('section_2', 'ひびわれ湖', '裂冰湖'),
  ('section_3', 'とびはね湾', '彈彈海灣'),
  ('tap_to_start', 'タップしてスタート', '輕按畫面開始'),
  ('game_stage_board', '%s　%d', '%s　第%d關'),
  ('game_dialog_stage', 'ステージ %d', '第%d關'),
  ('game_clear_all_clear', 'すべてのステージをクリア！\r\nほんとうにおめでとう！', '所有關卡都通過了！\r\n衷心恭喜你！'),
  ('game_clear_all_perfect', 'りんごをぜんぶあつめたよ！\r\nきみは氷の名人だね！', '所有蘋果都收集齊了！\r\n你真是冰上高手！'),
  ('not_open_section', '「%s」は\r\nまだひらいていないよ。\r\n「%s」でりんごを%d個\r\nあつめるとひらくよ', '「%s」尚未開放。\r\n在「%s」收集%d個蘋果\r\n就會開放了'),
  ('stage_select_msg_collected_apple', 'りんご %d/%d', '蘋果 %d/%d'),
  ('stage_select_msg_first', 'ようこそ、氷の国へ！\r\nりんごをあつめよう', '歡迎來到冰雪王國！\r\n讓海豹滑去找蘋果吧！'),
  ('stage_select_msg_open', '「%s」に\r\nいけるよ！', '「%s」開放了！\r\n一起去看看吧！'),
  ('stage_select_msg_apple_25', 'りんごが25個だね！\r\nそのちょうし！', '已經有25個蘋果了！\r\n繼續加油！'),
  ('stage_select_msg_apple_50', 'りんご50個！\r\nすごいすごい！', '50個蘋果！\r\n真厲害！'),
  ('stage_select_msg_apple_100', 'りんご100個だよ！\r\nあとすこし！', '100個蘋果了！\r\n快要全部收集齊了！'),
  ('stage_select_msg_apple_120', 'かんぺき！ここの\r\nりんごをぜんぶ！', '這裏的蘋果全部收集齊了！\r\n完美！'),
  ('tips_game_again', 'メニューの「もういちど」\r\nでやりなおせるよ', '在選單按「再玩一次」\r\n就可以從頭再來'),
  ('tips_game_end', 'メニューから\r\nステージえらびへ', '在選單可以\r\n返回關卡選擇'),
  ('tips_game_tutorial', 'メニューの「あそびかた」\r\nでルールを見てね', '不知道怎樣玩？\r\n在選單按「玩法」看看吧'),
  ('tips_other_1', '土のマスにのると\r\nとまるよ', '海豹滑到泥土格上\r\n就會停下來');
insert or ignore into stage_user (stage_id, status) values (1001, 1);
insert or ignore into section_user (section_id, status, apple_count, flags) values (1, 0, 0, 0);
