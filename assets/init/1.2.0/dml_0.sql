/* Hint tickets and hints, and section 4 after section 3. */
insert or ignore into item (id, name, description) values
  ('hint_ticket', 'Hint ticket', 'Shows how a stage is solved');
insert or ignore into item_user (id, qty) values ('hint_ticket', 3);
insert or ignore into section (section_id, section_no, name_key) values (4, 4, 'section_4');
update section_open set required_apples = 60, open_section_id = 4 where section_id = 3;
insert or ignore into section_open (section_id, required_apples, open_section_id) values (4, 121, -1);
insert or ignore into section_open_stage (section_id, stage_id) values (4, 4001);
/* A player who already holds the apples that now open section 4 finds it open. */
insert or ignore into section_user (section_id, status, apple_count, flags)
  select 4, 0, 0, 0 where exists (select 1 from section_user where section_id = 3 and apple_count >= 60);
insert or ignore into stage_user (stage_id, status)
  select stage_id, 1 from section_open_stage
  where section_id = 4 and exists (select 1 from section_user where section_id = 4);
insert or ignore into msg (id, value_jp, value_zh_hk) values
  ('section_4', 'ごろごろ浜', '滾石海灘'),
  ('clear_msg', '「%s」がひらいたよ！\r\nヒントチケットを%d枚もらったよ', '「%s」開放了！\r\n獲得%d張提示券'),
  ('clear_progress_msg', 'りんごが%d個になったよ！\r\nヒントチケットを%d枚もらったよ', '已收集%d個蘋果！\r\n獲得%d張提示券'),
  ('hint_explain', '矢印でつぎの手を見てね', '按箭頭看下一步'),
  ('hint_up', 'うえ', '上'),
  ('hint_down', 'した', '下'),
  ('hint_right', 'みぎ', '右'),
  ('hint_left', 'ひだり', '左'),
  ('hint_msg', '%sにすべろう', '向%s滑'),
  ('tips_game_hint', 'こまったら\r\nヒントボタン！', '遇到難關的話，\r\n試試按提示按鈕吧'),
  ('tips_game_hint_ticket', 'ヒントチケットは\r\nりんご50個ごと', '每收集50個蘋果\r\n就可以獲得提示券');
