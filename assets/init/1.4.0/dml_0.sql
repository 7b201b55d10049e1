/* Hint tickets that come back with time, and section 5 after section 4. */
insert or ignore into section (section_id, section_no, name_key) values (5, 5, 'section_5');
update section_open set required_apples = 70, open_section_id = 5 where section_id = 4;
insert or ignore into section_open (section_id, required_apples, open_section_id) values (5, 121, -1);
insert or ignore into section_open_stage (section_id, stage_id) values (5, 5001);
/* A player who already holds the apples that now open section 5 finds it open. */
insert or ignore into section_user (section_id, status, apple_count, flags)
  select 5, 0, 0, 0 where exists (select 1 from section_user where section_id = 4 and apple_count >= 70);
insert or ignore into stage_user (stage_id, status)
  select stage_id, 1 from section_open_stage
  where section_id = 5 and exists (select 1 from section_user where section_id = 5);
insert or ignore into msg (id, value_jp, value_zh_hk) values
  ('section_5', 'にぎやか島', '動物島'),
  ('stage_select_hint_repair', 'ヒントチケットが1枚ふえたよ！', '提示券增加了1張！'),
  ('stage_select_hint_repair_time', 'つぎのヒントチケットまで %d:%02d:%02d', '距離下一張提示券：%d:%02d:%02d');
