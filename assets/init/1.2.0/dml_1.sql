/* Stages of section 4. Written by the stage toolkit; hand-made stages until it runs. */
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values
  (4001, 4, 1, 4, 4, 0, 0, 6, 3),
  (4002, 4, 2, 4, 4, 0, 0, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4001, 2, 2, 0, ''),
  (4002, 2, 1, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4001, 0, 1, 0, ''),
  (4002, 3, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4001, 1, 0),
  (4001, 2, 0),
  (4001, 3, 0),
  (4001, 4, 2),
  (4002, 1, 2),
  (4002, 2, 0),
  (4002, 3, 3);
