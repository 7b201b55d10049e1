/* Stages of section 5. Written by the stage toolkit; hand-made stages until it runs. */
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values
  (5001, 5, 1, 4, 4, 0, 0, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5001, 1, 2, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5001, 3, 2, 1, '0,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5001, 1, 2),
  (5001, 2, 0),
  (5001, 3, 3);
