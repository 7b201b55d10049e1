/* Stages of sections 1, 2, 3. Written by the stage toolkit; hand-made stages until it runs. */
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values
  (1001, 1, 1, 4, 4, 0, 0, 5, 2),
  (1002, 1, 2, 4, 4, 0, 0, 5, 2),
  (1003, 1, 3, 4, 4, 0, 0, 5, 2),
  (1004, 1, 4, 4, 4, 0, 0, 6, 3),
  (2001, 2, 1, 4, 4, 0, 0, 6, 3),
  (3001, 3, 1, 4, 4, 0, 0, 5, 2);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (1001, 3, 3, 0, ''),
  (1002, 2, 3, 0, ''),
  (1002, 3, 0, 2, ''),
  (1003, 0, 2, 1, ''),
  (1003, 3, 2, 0, ''),
  (1004, 3, 3, 2, ''),
  (1004, 1, 2, 0, ''),
  (2001, 1, 0, 3, ''),
  (2001, 2, 2, 0, ''),
  (3001, 1, 0, 4, ''),
  (3001, 2, 0, 2, ''),
  (3001, 3, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (1001, 1, 2),
  (1001, 2, 0),
  (1002, 1, 2),
  (1002, 2, 0),
  (1003, 1, 0),
  (1003, 2, 2),
  (1004, 1, 2),
  (1004, 2, 0),
  (1004, 3, 3),
  (2001, 1, 2),
  (2001, 2, 3),
  (2001, 3, 0),
  (3001, 1, 2),
  (3001, 2, 0);
