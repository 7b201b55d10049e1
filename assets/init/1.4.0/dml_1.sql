/* Stages of section 5. Written by `stagekit generate --all`; do not edit by hand. */
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5001, 5, 1, 4, 4, 3, 3, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5001, 1, 0, 4, ''),
  (5001, 1, 1, 0, ''),
  (5001, 3, 1, 2, ''),
  (5001, 1, 2, 4, ''),
  (5001, 3, 2, 1, ''),
  (5001, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5001, 0, 0, 0, ''),
  (5001, 3, 0, 0, ''),
  (5001, 0, 2, 1, '3,2'),
  (5001, 2, 3, 1, '0,2,1,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5001, 1, 1),
  (5001, 2, 3),
  (5001, 3, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5002, 5, 2, 4, 4, 0, 3, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5002, 3, 0, 2, ''),
  (5002, 1, 1, 2, ''),
  (5002, 2, 1, 0, ''),
  (5002, 3, 1, 1, ''),
  (5002, 3, 2, 1, ''),
  (5002, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5002, 2, 2, 1, '0,2,1,3'),
  (5002, 1, 3, 1, '0,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5002, 1, 1),
  (5002, 2, 2),
  (5002, 3, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5003, 5, 3, 4, 4, 0, 1, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5003, 1, 0, 3, ''),
  (5003, 2, 0, 2, ''),
  (5003, 2, 2, 0, ''),
  (5003, 3, 2, 1, ''),
  (5003, 1, 3, 2, ''),
  (5003, 3, 3, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5003, 3, 0, 1, '0,2,1,3'),
  (5003, 1, 1, 1, '3,0,2,1'),
  (5003, 3, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5003, 1, 0),
  (5003, 2, 1),
  (5003, 3, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5004, 5, 4, 4, 4, 3, 2, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5004, 0, 0, 2, ''),
  (5004, 1, 0, 0, ''),
  (5004, 0, 1, 1, ''),
  (5004, 1, 2, 1, ''),
  (5004, 1, 3, 1, ''),
  (5004, 3, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5004, 2, 0, 1, '2,1,3,0'),
  (5004, 1, 2, 1, '1,3,0,2'),
  (5004, 1, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5004, 1, 3),
  (5004, 2, 0),
  (5004, 3, 3),
  (5004, 4, 1),
  (5004, 5, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5005, 5, 5, 4, 4, 2, 0, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5005, 0, 1, 2, ''),
  (5005, 3, 1, 2, ''),
  (5005, 0, 2, 2, ''),
  (5005, 3, 2, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5005, 1, 2, 1, '2,3'),
  (5005, 1, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5005, 1, 0),
  (5005, 2, 3),
  (5005, 3, 3),
  (5005, 4, 2),
  (5005, 5, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5006, 5, 6, 4, 4, 2, 0, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5006, 0, 0, 1, ''),
  (5006, 1, 0, 2, ''),
  (5006, 1, 1, 0, ''),
  (5006, 3, 1, 3, ''),
  (5006, 0, 2, 3, ''),
  (5006, 3, 2, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5006, 3, 3, 1, '2,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5006, 1, 0),
  (5006, 2, 3),
  (5006, 3, 2),
  (5006, 4, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5007, 5, 7, 4, 4, 1, 2, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5007, 1, 0, 1, ''),
  (5007, 3, 0, 1, ''),
  (5007, 0, 2, 1, ''),
  (5007, 2, 2, 2, ''),
  (5007, 3, 2, 0, ''),
  (5007, 0, 3, 1, ''),
  (5007, 1, 3, 1, ''),
  (5007, 2, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5007, 2, 0, 1, '1,3,0,2'),
  (5007, 3, 0, 0, ''),
  (5007, 1, 1, 0, ''),
  (5007, 3, 1, 1, '2,1,3,0');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5007, 1, 1),
  (5007, 2, 0),
  (5007, 3, 3),
  (5007, 4, 2),
  (5007, 5, 3),
  (5007, 6, 1),
  (5007, 7, 0),
  (5007, 8, 1),
  (5007, 9, 0),
  (5007, 10, 2),
  (5007, 11, 3),
  (5007, 12, 2),
  (5007, 13, 1),
  (5007, 14, 2),
  (5007, 15, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5008, 5, 8, 4, 4, 3, 3, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5008, 1, 2, 2, ''),
  (5008, 2, 2, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5008, 3, 0, 1, '0,2,1,3'),
  (5008, 1, 1, 0, ''),
  (5008, 2, 3, 1, '1,3,0,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5008, 1, 1),
  (5008, 2, 0),
  (5008, 3, 1),
  (5008, 4, 3),
  (5008, 5, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5009, 5, 9, 4, 4, 2, 0, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5009, 0, 0, 4, ''),
  (5009, 3, 0, 3, ''),
  (5009, 0, 1, 3, ''),
  (5009, 1, 1, 2, ''),
  (5009, 2, 2, 4, ''),
  (5009, 3, 2, 3, ''),
  (5009, 0, 3, 0, ''),
  (5009, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5009, 0, 2, 0, ''),
  (5009, 2, 3, 1, '1,3,0,2'),
  (5009, 3, 3, 1, '0,2,1,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5009, 1, 2),
  (5009, 2, 0),
  (5009, 3, 3),
  (5009, 4, 0),
  (5009, 5, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5010, 5, 10, 4, 4, 3, 1, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5010, 3, 0, 1, ''),
  (5010, 0, 1, 0, ''),
  (5010, 0, 2, 1, ''),
  (5010, 2, 2, 2, ''),
  (5010, 1, 3, 1, ''),
  (5010, 3, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5010, 2, 0, 1, '0,2,1,3'),
  (5010, 3, 0, 1, '0,2,1,3'),
  (5010, 1, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5010, 1, 3),
  (5010, 2, 3),
  (5010, 3, 1),
  (5010, 4, 3),
  (5010, 5, 0),
  (5010, 6, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5011, 5, 11, 4, 4, 1, 3, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5011, 0, 0, 2, ''),
  (5011, 1, 2, 2, ''),
  (5011, 3, 2, 0, ''),
  (5011, 0, 3, 1, ''),
  (5011, 3, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5011, 3, 1, 1, '0,2,1,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5011, 1, 3),
  (5011, 2, 1),
  (5011, 3, 2),
  (5011, 4, 1),
  (5011, 5, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5012, 5, 12, 4, 4, 1, 2, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5012, 0, 0, 2, ''),
  (5012, 1, 0, 1, ''),
  (5012, 2, 0, 0, ''),
  (5012, 0, 1, 3, ''),
  (5012, 0, 2, 3, ''),
  (5012, 2, 2, 2, ''),
  (5012, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5012, 1, 0, 1, '0,1'),
  (5012, 1, 1, 1, '0,2,1,3'),
  (5012, 2, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5012, 1, 3),
  (5012, 2, 1),
  (5012, 3, 2),
  (5012, 4, 1),
  (5012, 5, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5013, 5, 13, 4, 4, 3, 2, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5013, 3, 0, 2, ''),
  (5013, 0, 1, 0, ''),
  (5013, 0, 2, 1, ''),
  (5013, 2, 2, 2, ''),
  (5013, 0, 3, 2, ''),
  (5013, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5013, 2, 0, 1, '0,2,1,3'),
  (5013, 0, 2, 1, '3,0,2,1'),
  (5013, 1, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5013, 1, 0),
  (5013, 2, 1),
  (5013, 3, 0),
  (5013, 4, 1),
  (5013, 5, 3),
  (5013, 6, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5014, 5, 14, 4, 4, 0, 1, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5014, 0, 0, 1, ''),
  (5014, 1, 0, 2, ''),
  (5014, 2, 0, 2, ''),
  (5014, 3, 0, 0, ''),
  (5014, 2, 2, 1, ''),
  (5014, 3, 2, 1, ''),
  (5014, 2, 3, 1, ''),
  (5014, 3, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5014, 0, 0, 0, ''),
  (5014, 1, 1, 0, ''),
  (5014, 2, 1, 1, '1,0');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5014, 1, 0),
  (5014, 2, 1),
  (5014, 3, 0),
  (5014, 4, 2),
  (5014, 5, 2),
  (5014, 6, 1),
  (5014, 7, 2),
  (5014, 8, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5015, 5, 15, 4, 4, 0, 3, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5015, 1, 0, 1, ''),
  (5015, 3, 0, 1, ''),
  (5015, 2, 1, 1, ''),
  (5015, 1, 2, 0, ''),
  (5015, 2, 2, 2, ''),
  (5015, 3, 2, 1, ''),
  (5015, 3, 3, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5015, 1, 0, 0, ''),
  (5015, 2, 0, 1, '0,2,1,3'),
  (5015, 3, 1, 0, ''),
  (5015, 1, 3, 1, '1,3,0,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5015, 1, 1),
  (5015, 2, 2),
  (5015, 3, 0),
  (5015, 4, 1),
  (5015, 5, 0),
  (5015, 6, 1),
  (5015, 7, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5016, 5, 16, 6, 6, 0, 5, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5016, 1, 0, 2, ''),
  (5016, 1, 1, 2, ''),
  (5016, 2, 1, 0, ''),
  (5016, 4, 1, 2, ''),
  (5016, 0, 2, 2, ''),
  (5016, 0, 3, 1, ''),
  (5016, 2, 3, 2, ''),
  (5016, 4, 3, 2, ''),
  (5016, 0, 4, 1, ''),
  (5016, 1, 5, 1, ''),
  (5016, 4, 5, 2, ''),
  (5016, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5016, 5, 1, 0, ''),
  (5016, 5, 3, 0, ''),
  (5016, 2, 4, 1, '1,3,0,2'),
  (5016, 5, 4, 0, ''),
  (5016, 1, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5016, 1, 1),
  (5016, 2, 1),
  (5016, 3, 0),
  (5016, 4, 1),
  (5016, 5, 0),
  (5016, 6, 1),
  (5016, 7, 0),
  (5016, 8, 2),
  (5016, 9, 1),
  (5016, 10, 3),
  (5016, 11, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5017, 5, 17, 6, 6, 1, 3, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5017, 1, 0, 2, ''),
  (5017, 2, 0, 2, ''),
  (5017, 3, 0, 0, ''),
  (5017, 4, 0, 1, ''),
  (5017, 0, 1, 1, ''),
  (5017, 4, 1, 2, ''),
  (5017, 0, 2, 2, ''),
  (5017, 1, 2, 2, ''),
  (5017, 5, 2, 1, ''),
  (5017, 3, 3, 2, ''),
  (5017, 2, 4, 1, ''),
  (5017, 3, 4, 1, ''),
  (5017, 4, 4, 4, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5017, 0, 0, 0, ''),
  (5017, 1, 1, 1, '1,0'),
  (5017, 3, 1, 1, '2,1,3,0'),
  (5017, 3, 4, 1, '2,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5017, 1, 2),
  (5017, 2, 0),
  (5017, 3, 2),
  (5017, 4, 3),
  (5017, 5, 1),
  (5017, 6, 2),
  (5017, 7, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5018, 5, 18, 6, 6, 1, 4, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5018, 0, 0, 3, ''),
  (5018, 1, 0, 3, ''),
  (5018, 4, 1, 1, ''),
  (5018, 5, 1, 1, ''),
  (5018, 1, 2, 0, ''),
  (5018, 5, 2, 1, ''),
  (5018, 1, 3, 3, ''),
  (5018, 2, 3, 1, ''),
  (5018, 0, 4, 1, ''),
  (5018, 4, 4, 2, ''),
  (5018, 5, 4, 2, ''),
  (5018, 0, 5, 3, ''),
  (5018, 2, 5, 2, ''),
  (5018, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5018, 2, 0, 0, ''),
  (5018, 3, 1, 1, '3,2'),
  (5018, 5, 1, 0, ''),
  (5018, 1, 3, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5018, 1, 2),
  (5018, 2, 1),
  (5018, 3, 2),
  (5018, 4, 0),
  (5018, 5, 0),
  (5018, 6, 0),
  (5018, 7, 0),
  (5018, 8, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5019, 5, 19, 6, 6, 1, 0, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5019, 1, 0, 1, ''),
  (5019, 5, 1, 1, ''),
  (5019, 3, 2, 2, ''),
  (5019, 3, 3, 0, ''),
  (5019, 4, 3, 1, ''),
  (5019, 2, 4, 2, ''),
  (5019, 3, 4, 1, ''),
  (5019, 4, 4, 2, ''),
  (5019, 0, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5019, 4, 0, 1, '0,2,1,3'),
  (5019, 5, 0, 1, '0,1'),
  (5019, 2, 3, 0, ''),
  (5019, 0, 4, 1, '2,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5019, 1, 2),
  (5019, 2, 2),
  (5019, 3, 3),
  (5019, 4, 0),
  (5019, 5, 2),
  (5019, 6, 2),
  (5019, 7, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5020, 5, 20, 6, 6, 5, 3, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5020, 4, 0, 1, ''),
  (5020, 1, 1, 2, ''),
  (5020, 2, 1, 2, ''),
  (5020, 0, 2, 2, ''),
  (5020, 1, 2, 2, ''),
  (5020, 2, 2, 1, ''),
  (5020, 4, 2, 2, ''),
  (5020, 3, 3, 2, ''),
  (5020, 0, 5, 0, ''),
  (5020, 1, 5, 2, ''),
  (5020, 3, 5, 1, ''),
  (5020, 5, 5, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5020, 0, 1, 1, '3,0,2,1'),
  (5020, 1, 3, 1, '0,1'),
  (5020, 2, 3, 0, ''),
  (5020, 2, 5, 1, '0,2,1,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5020, 1, 3),
  (5020, 2, 2),
  (5020, 3, 3),
  (5020, 4, 0),
  (5020, 5, 3),
  (5020, 6, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5021, 5, 21, 6, 6, 0, 0, 8, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5021, 3, 0, 4, ''),
  (5021, 5, 0, 1, ''),
  (5021, 4, 1, 0, ''),
  (5021, 5, 1, 1, ''),
  (5021, 0, 2, 3, ''),
  (5021, 4, 2, 2, ''),
  (5021, 1, 3, 1, ''),
  (5021, 4, 3, 2, ''),
  (5021, 5, 3, 2, ''),
  (5021, 1, 4, 1, ''),
  (5021, 3, 4, 1, ''),
  (5021, 4, 4, 1, ''),
  (5021, 3, 5, 2, ''),
  (5021, 4, 5, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5021, 1, 0, 1, '0,2,1,3'),
  (5021, 2, 0, 0, ''),
  (5021, 2, 5, 1, '2,3'),
  (5021, 5, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5021, 1, 0),
  (5021, 2, 1),
  (5021, 3, 2),
  (5021, 4, 0),
  (5021, 5, 1),
  (5021, 6, 0),
  (5021, 7, 2),
  (5021, 8, 1),
  (5021, 9, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5022, 5, 22, 6, 6, 3, 4, 8, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5022, 1, 0, 1, ''),
  (5022, 5, 0, 0, ''),
  (5022, 1, 1, 1, ''),
  (5022, 4, 1, 2, ''),
  (5022, 0, 2, 1, ''),
  (5022, 3, 2, 2, ''),
  (5022, 0, 3, 2, ''),
  (5022, 1, 3, 2, ''),
  (5022, 2, 4, 2, ''),
  (5022, 1, 5, 2, ''),
  (5022, 3, 5, 2, ''),
  (5022, 4, 5, 2, ''),
  (5022, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5022, 1, 0, 0, ''),
  (5022, 4, 0, 0, ''),
  (5022, 2, 1, 1, '3,2'),
  (5022, 5, 1, 1, '1,0'),
  (5022, 5, 4, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5022, 1, 2),
  (5022, 2, 1),
  (5022, 3, 0),
  (5022, 4, 1),
  (5022, 5, 2),
  (5022, 6, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5023, 5, 23, 6, 6, 0, 1, 8, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5023, 0, 0, 2, ''),
  (5023, 1, 1, 1, ''),
  (5023, 2, 1, 2, ''),
  (5023, 3, 3, 0, ''),
  (5023, 3, 4, 2, ''),
  (5023, 4, 4, 1, ''),
  (5023, 0, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5023, 1, 1, 0, ''),
  (5023, 4, 3, 1, '0,2,1,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5023, 1, 0),
  (5023, 2, 2),
  (5023, 3, 1),
  (5023, 4, 2),
  (5023, 5, 0),
  (5023, 6, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5024, 5, 24, 6, 6, 0, 3, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5024, 0, 0, 3, ''),
  (5024, 1, 0, 1, ''),
  (5024, 0, 1, 3, ''),
  (5024, 3, 1, 2, ''),
  (5024, 0, 2, 1, ''),
  (5024, 3, 2, 3, ''),
  (5024, 4, 2, 2, ''),
  (5024, 5, 2, 0, ''),
  (5024, 0, 3, 1, ''),
  (5024, 1, 3, 2, ''),
  (5024, 2, 3, 1, ''),
  (5024, 4, 3, 1, ''),
  (5024, 1, 4, 1, ''),
  (5024, 4, 4, 3, ''),
  (5024, 5, 4, 1, ''),
  (5024, 2, 5, 1, ''),
  (5024, 3, 5, 2, ''),
  (5024, 4, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5024, 4, 1, 1, '1,0'),
  (5024, 0, 2, 1, '3,2'),
  (5024, 2, 3, 1, '3,0,2,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5024, 1, 0),
  (5024, 2, 1),
  (5024, 3, 1),
  (5024, 4, 1),
  (5024, 5, 2),
  (5024, 6, 2),
  (5024, 7, 2),
  (5024, 8, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5025, 5, 25, 6, 6, 0, 0, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5025, 3, 0, 2, ''),
  (5025, 4, 0, 2, ''),
  (5025, 5, 0, 1, ''),
  (5025, 0, 1, 4, ''),
  (5025, 2, 1, 2, ''),
  (5025, 4, 1, 2, ''),
  (5025, 0, 2, 1, ''),
  (5025, 1, 2, 2, ''),
  (5025, 2, 3, 4, ''),
  (5025, 1, 4, 2, ''),
  (5025, 4, 4, 1, ''),
  (5025, 0, 5, 1, ''),
  (5025, 1, 5, 2, ''),
  (5025, 2, 5, 0, ''),
  (5025, 3, 5, 1, ''),
  (5025, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5025, 0, 2, 1, '0,2,1,3'),
  (5025, 3, 2, 0, ''),
  (5025, 4, 2, 0, ''),
  (5025, 2, 4, 1, '1,0'),
  (5025, 3, 4, 0, ''),
  (5025, 4, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5025, 1, 0),
  (5025, 2, 2),
  (5025, 3, 2),
  (5025, 4, 0),
  (5025, 5, 1),
  (5025, 6, 0),
  (5025, 7, 1),
  (5025, 8, 3),
  (5025, 9, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5026, 5, 26, 6, 6, 2, 1, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5026, 2, 0, 1, ''),
  (5026, 0, 1, 2, ''),
  (5026, 1, 1, 2, ''),
  (5026, 4, 1, 1, ''),
  (5026, 0, 2, 2, ''),
  (5026, 3, 3, 2, ''),
  (5026, 1, 4, 2, ''),
  (5026, 3, 4, 0, ''),
  (5026, 4, 4, 2, ''),
  (5026, 0, 5, 1, ''),
  (5026, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5026, 0, 3, 1, '2,1,3,0'),
  (5026, 2, 3, 1, '1,3,0,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5026, 1, 0),
  (5026, 2, 1),
  (5026, 3, 0),
  (5026, 4, 1),
  (5026, 5, 0),
  (5026, 6, 1),
  (5026, 7, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5027, 5, 27, 6, 6, 5, 0, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5027, 0, 0, 2, ''),
  (5027, 5, 1, 2, ''),
  (5027, 1, 2, 2, ''),
  (5027, 2, 2, 2, ''),
  (5027, 0, 3, 0, ''),
  (5027, 1, 3, 2, ''),
  (5027, 3, 3, 2, ''),
  (5027, 5, 3, 3, ''),
  (5027, 2, 4, 3, ''),
  (5027, 4, 4, 1, ''),
  (5027, 0, 5, 2, ''),
  (5027, 4, 5, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5027, 1, 0, 1, '0,1'),
  (5027, 3, 0, 0, ''),
  (5027, 1, 1, 0, ''),
  (5027, 3, 1, 1, '0,2,1,3'),
  (5027, 0, 2, 0, ''),
  (5027, 5, 3, 0, ''),
  (5027, 3, 5, 1, '0,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5027, 1, 3),
  (5027, 2, 3),
  (5027, 3, 0),
  (5027, 4, 2),
  (5027, 5, 0),
  (5027, 6, 3),
  (5027, 7, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5028, 5, 28, 6, 6, 4, 5, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5028, 3, 0, 1, ''),
  (5028, 0, 1, 1, ''),
  (5028, 1, 1, 2, ''),
  (5028, 2, 1, 1, ''),
  (5028, 2, 2, 1, ''),
  (5028, 4, 2, 2, ''),
  (5028, 2, 3, 0, ''),
  (5028, 4, 3, 2, ''),
  (5028, 5, 3, 1, ''),
  (5028, 0, 4, 1, ''),
  (5028, 3, 4, 2, ''),
  (5028, 3, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5028, 1, 0, 1, '0,1'),
  (5028, 3, 0, 1, '1,0'),
  (5028, 3, 1, 0, ''),
  (5028, 0, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5028, 1, 2),
  (5028, 2, 1),
  (5028, 3, 1),
  (5028, 4, 3),
  (5028, 5, 0),
  (5028, 6, 3),
  (5028, 7, 3),
  (5028, 8, 0),
  (5028, 9, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5029, 5, 29, 6, 6, 3, 4, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5029, 0, 0, 2, ''),
  (5029, 4, 1, 2, ''),
  (5029, 2, 2, 2, ''),
  (5029, 5, 2, 2, ''),
  (5029, 0, 3, 2, ''),
  (5029, 1, 3, 2, ''),
  (5029, 2, 3, 2, ''),
  (5029, 4, 3, 0, ''),
  (5029, 0, 4, 4, ''),
  (5029, 1, 4, 1, ''),
  (5029, 4, 4, 2, ''),
  (5029, 5, 4, 2, ''),
  (5029, 0, 5, 4, ''),
  (5029, 3, 5, 1, ''),
  (5029, 5, 5, 4, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5029, 3, 0, 0, ''),
  (5029, 2, 1, 1, '3,2'),
  (5029, 2, 5, 0, ''),
  (5029, 3, 5, 1, '2,3'),
  (5029, 4, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5029, 1, 1),
  (5029, 2, 3),
  (5029, 3, 1),
  (5029, 4, 2),
  (5029, 5, 2),
  (5029, 6, 0),
  (5029, 7, 1),
  (5029, 8, 2),
  (5029, 9, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5030, 5, 30, 6, 6, 1, 2, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5030, 1, 0, 1, ''),
  (5030, 4, 0, 3, ''),
  (5030, 0, 1, 2, ''),
  (5030, 3, 1, 1, ''),
  (5030, 5, 1, 1, ''),
  (5030, 2, 2, 2, ''),
  (5030, 3, 2, 3, ''),
  (5030, 0, 3, 2, ''),
  (5030, 1, 3, 2, ''),
  (5030, 2, 3, 3, ''),
  (5030, 4, 3, 2, ''),
  (5030, 0, 4, 3, ''),
  (5030, 1, 4, 1, ''),
  (5030, 2, 5, 0, ''),
  (5030, 3, 5, 2, ''),
  (5030, 4, 5, 2, ''),
  (5030, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5030, 5, 2, 1, '0,1'),
  (5030, 5, 3, 1, '0,2,1,3'),
  (5030, 4, 4, 1, '1,0');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5030, 1, 1),
  (5030, 2, 2),
  (5030, 3, 0),
  (5030, 4, 3),
  (5030, 5, 0),
  (5030, 6, 1),
  (5030, 7, 3),
  (5030, 8, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5031, 5, 31, 6, 6, 4, 0, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5031, 0, 0, 1, ''),
  (5031, 3, 0, 2, ''),
  (5031, 0, 1, 0, ''),
  (5031, 2, 1, 1, ''),
  (5031, 4, 1, 2, ''),
  (5031, 2, 2, 1, ''),
  (5031, 4, 2, 1, ''),
  (5031, 4, 3, 2, ''),
  (5031, 1, 4, 1, ''),
  (5031, 2, 4, 1, ''),
  (5031, 4, 4, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5031, 1, 3, 0, ''),
  (5031, 5, 4, 1, '2,3'),
  (5031, 4, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5031, 1, 2),
  (5031, 2, 0),
  (5031, 3, 0),
  (5031, 4, 3),
  (5031, 5, 3),
  (5031, 6, 3),
  (5031, 7, 1),
  (5031, 8, 3),
  (5031, 9, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5032, 5, 32, 6, 6, 1, 1, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5032, 2, 1, 2, ''),
  (5032, 4, 1, 2, ''),
  (5032, 5, 1, 0, ''),
  (5032, 0, 2, 2, ''),
  (5032, 3, 2, 2, ''),
  (5032, 0, 3, 1, ''),
  (5032, 5, 3, 2, ''),
  (5032, 1, 4, 2, ''),
  (5032, 1, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5032, 5, 0, 1, '3,2'),
  (5032, 0, 1, 1, '1,3,0,2'),
  (5032, 1, 3, 0, ''),
  (5032, 4, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5032, 1, 0),
  (5032, 2, 2),
  (5032, 3, 0),
  (5032, 4, 2),
  (5032, 5, 2),
  (5032, 6, 1),
  (5032, 7, 2),
  (5032, 8, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5033, 5, 33, 6, 6, 1, 5, 11, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5033, 0, 0, 3, ''),
  (5033, 0, 1, 4, ''),
  (5033, 1, 1, 0, ''),
  (5033, 4, 1, 3, ''),
  (5033, 0, 2, 3, ''),
  (5033, 2, 2, 2, ''),
  (5033, 3, 2, 4, ''),
  (5033, 4, 2, 1, ''),
  (5033, 1, 3, 1, ''),
  (5033, 2, 3, 2, ''),
  (5033, 4, 3, 1, ''),
  (5033, 5, 3, 2, ''),
  (5033, 0, 4, 2, ''),
  (5033, 1, 4, 2, ''),
  (5033, 2, 4, 1, ''),
  (5033, 3, 4, 3, ''),
  (5033, 0, 5, 1, ''),
  (5033, 1, 5, 1, ''),
  (5033, 4, 5, 4, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5033, 2, 0, 0, ''),
  (5033, 2, 1, 1, '0,1'),
  (5033, 1, 2, 0, ''),
  (5033, 0, 3, 1, '0,1'),
  (5033, 0, 5, 1, '2,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5033, 1, 2),
  (5033, 2, 3),
  (5033, 3, 1),
  (5033, 4, 1),
  (5033, 5, 2),
  (5033, 6, 3),
  (5033, 7, 0),
  (5033, 8, 1),
  (5033, 9, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5034, 5, 34, 6, 6, 4, 5, 11, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5034, 0, 0, 1, ''),
  (5034, 5, 0, 2, ''),
  (5034, 1, 1, 2, ''),
  (5034, 4, 1, 2, ''),
  (5034, 0, 3, 2, ''),
  (5034, 3, 3, 2, ''),
  (5034, 5, 3, 1, ''),
  (5034, 4, 4, 1, ''),
  (5034, 0, 5, 2, ''),
  (5034, 1, 5, 0, ''),
  (5034, 2, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5034, 2, 0, 1, '2,1,3,0'),
  (5034, 2, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5034, 1, 1),
  (5034, 2, 1),
  (5034, 3, 3),
  (5034, 4, 1),
  (5034, 5, 2),
  (5034, 6, 0),
  (5034, 7, 0),
  (5034, 8, 3),
  (5034, 9, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5035, 5, 35, 6, 6, 5, 4, 11, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5035, 2, 0, 0, ''),
  (5035, 4, 0, 2, ''),
  (5035, 2, 1, 2, ''),
  (5035, 4, 1, 2, ''),
  (5035, 5, 1, 1, ''),
  (5035, 3, 2, 2, ''),
  (5035, 1, 3, 2, ''),
  (5035, 4, 3, 1, ''),
  (5035, 2, 4, 2, ''),
  (5035, 3, 4, 1, ''),
  (5035, 5, 4, 1, ''),
  (5035, 2, 5, 1, ''),
  (5035, 3, 5, 1, ''),
  (5035, 4, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5035, 0, 0, 0, ''),
  (5035, 5, 1, 0, ''),
  (5035, 0, 2, 1, '0,1'),
  (5035, 3, 4, 1, '2,3'),
  (5035, 3, 5, 1, '3,0,2,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5035, 1, 1),
  (5035, 2, 1),
  (5035, 3, 0),
  (5035, 4, 3),
  (5035, 5, 3),
  (5035, 6, 1),
  (5035, 7, 3),
  (5035, 8, 1),
  (5035, 9, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5036, 5, 36, 8, 8, 3, 4, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5036, 0, 0, 2, ''),
  (5036, 2, 1, 3, ''),
  (5036, 7, 1, 2, ''),
  (5036, 4, 2, 1, ''),
  (5036, 5, 2, 2, ''),
  (5036, 7, 2, 2, ''),
  (5036, 2, 3, 1, ''),
  (5036, 6, 3, 2, ''),
  (5036, 0, 4, 3, ''),
  (5036, 1, 4, 2, ''),
  (5036, 2, 4, 3, ''),
  (5036, 0, 5, 3, ''),
  (5036, 1, 5, 2, ''),
  (5036, 2, 5, 3, ''),
  (5036, 4, 5, 2, ''),
  (5036, 5, 5, 2, ''),
  (5036, 6, 5, 0, ''),
  (5036, 0, 6, 3, ''),
  (5036, 2, 6, 2, ''),
  (5036, 4, 6, 2, ''),
  (5036, 6, 6, 2, ''),
  (5036, 0, 7, 2, ''),
  (5036, 2, 7, 3, ''),
  (5036, 5, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5036, 0, 1, 0, ''),
  (5036, 6, 4, 1, '1,3,0,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5036, 1, 3),
  (5036, 2, 2),
  (5036, 3, 1),
  (5036, 4, 0),
  (5036, 5, 3),
  (5036, 6, 2),
  (5036, 7, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5037, 5, 37, 8, 8, 0, 6, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5037, 1, 0, 1, ''),
  (5037, 3, 0, 1, ''),
  (5037, 4, 0, 1, ''),
  (5037, 6, 0, 1, ''),
  (5037, 2, 1, 2, ''),
  (5037, 3, 1, 1, ''),
  (5037, 5, 1, 2, ''),
  (5037, 7, 1, 1, ''),
  (5037, 1, 2, 2, ''),
  (5037, 0, 3, 4, ''),
  (5037, 1, 3, 1, ''),
  (5037, 5, 3, 2, ''),
  (5037, 3, 4, 2, ''),
  (5037, 5, 4, 1, ''),
  (5037, 1, 5, 2, ''),
  (5037, 3, 5, 1, ''),
  (5037, 4, 5, 0, ''),
  (5037, 5, 5, 1, ''),
  (5037, 3, 6, 2, ''),
  (5037, 5, 6, 1, ''),
  (5037, 0, 7, 1, ''),
  (5037, 1, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5037, 3, 0, 1, '3,2'),
  (5037, 6, 2, 0, ''),
  (5037, 5, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5037, 1, 2),
  (5037, 2, 1),
  (5037, 3, 2),
  (5037, 4, 2),
  (5037, 5, 1),
  (5037, 6, 3),
  (5037, 7, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5038, 5, 38, 8, 8, 4, 1, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5038, 6, 0, 1, ''),
  (5038, 2, 1, 1, ''),
  (5038, 5, 1, 1, ''),
  (5038, 0, 2, 1, ''),
  (5038, 2, 2, 2, ''),
  (5038, 3, 2, 2, ''),
  (5038, 4, 2, 1, ''),
  (5038, 6, 2, 2, ''),
  (5038, 7, 2, 1, ''),
  (5038, 3, 3, 2, ''),
  (5038, 7, 3, 1, ''),
  (5038, 1, 4, 2, ''),
  (5038, 1, 5, 0, ''),
  (5038, 2, 5, 2, ''),
  (5038, 6, 5, 2, ''),
  (5038, 7, 5, 2, ''),
  (5038, 0, 6, 2, ''),
  (5038, 1, 6, 2, ''),
  (5038, 2, 6, 1, ''),
  (5038, 3, 6, 2, ''),
  (5038, 0, 7, 2, ''),
  (5038, 1, 7, 1, ''),
  (5038, 2, 7, 2, ''),
  (5038, 4, 7, 2, ''),
  (5038, 6, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5038, 3, 0, 0, ''),
  (5038, 3, 1, 1, '0,2,1,3'),
  (5038, 6, 3, 1, '0,1'),
  (5038, 2, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5038, 1, 1),
  (5038, 2, 3),
  (5038, 3, 3),
  (5038, 4, 0),
  (5038, 5, 3),
  (5038, 6, 3),
  (5038, 7, 0),
  (5038, 8, 0),
  (5038, 9, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5039, 5, 39, 8, 8, 7, 5, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5039, 1, 0, 1, ''),
  (5039, 2, 0, 2, ''),
  (5039, 3, 0, 3, ''),
  (5039, 6, 0, 2, ''),
  (5039, 0, 1, 2, ''),
  (5039, 3, 1, 3, ''),
  (5039, 4, 1, 2, ''),
  (5039, 5, 1, 1, ''),
  (5039, 1, 2, 2, ''),
  (5039, 2, 2, 1, ''),
  (5039, 3, 2, 1, ''),
  (5039, 5, 2, 1, ''),
  (5039, 0, 3, 3, ''),
  (5039, 5, 3, 1, ''),
  (5039, 0, 4, 2, ''),
  (5039, 4, 4, 2, ''),
  (5039, 7, 4, 3, ''),
  (5039, 4, 5, 2, ''),
  (5039, 5, 5, 2, ''),
  (5039, 7, 5, 1, ''),
  (5039, 0, 6, 2, ''),
  (5039, 7, 6, 2, ''),
  (5039, 1, 7, 2, ''),
  (5039, 3, 7, 1, ''),
  (5039, 5, 7, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5039, 5, 0, 0, ''),
  (5039, 6, 5, 1, '1,3,0,2'),
  (5039, 4, 7, 1, '0,1'),
  (5039, 6, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5039, 1, 1),
  (5039, 2, 0),
  (5039, 3, 1),
  (5039, 4, 0),
  (5039, 5, 3),
  (5039, 6, 1),
  (5039, 7, 3),
  (5039, 8, 0),
  (5039, 9, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5040, 5, 40, 8, 8, 1, 6, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5040, 4, 0, 1, ''),
  (5040, 0, 1, 0, ''),
  (5040, 2, 1, 2, ''),
  (5040, 1, 2, 2, ''),
  (5040, 3, 2, 1, ''),
  (5040, 4, 2, 2, ''),
  (5040, 0, 3, 1, ''),
  (5040, 1, 3, 2, ''),
  (5040, 2, 3, 1, ''),
  (5040, 3, 3, 2, ''),
  (5040, 4, 3, 1, ''),
  (5040, 6, 3, 1, ''),
  (5040, 7, 3, 2, ''),
  (5040, 0, 4, 2, ''),
  (5040, 1, 4, 2, ''),
  (5040, 5, 4, 1, ''),
  (5040, 2, 5, 1, ''),
  (5040, 4, 5, 1, ''),
  (5040, 0, 6, 2, ''),
  (5040, 4, 6, 2, ''),
  (5040, 6, 6, 1, ''),
  (5040, 1, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5040, 3, 2, 1, '3,2'),
  (5040, 6, 2, 0, ''),
  (5040, 0, 3, 1, '2,1,3,0'),
  (5040, 4, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5040, 1, 2),
  (5040, 2, 0),
  (5040, 3, 1),
  (5040, 4, 2),
  (5040, 5, 1),
  (5040, 6, 3),
  (5040, 7, 3),
  (5040, 8, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5041, 5, 41, 8, 8, 1, 4, 9, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5041, 3, 0, 2, ''),
  (5041, 4, 0, 0, ''),
  (5041, 7, 0, 2, ''),
  (5041, 6, 1, 2, ''),
  (5041, 0, 2, 2, ''),
  (5041, 1, 2, 1, ''),
  (5041, 2, 2, 2, ''),
  (5041, 5, 2, 1, ''),
  (5041, 1, 3, 2, ''),
  (5041, 4, 3, 2, ''),
  (5041, 5, 3, 2, ''),
  (5041, 0, 4, 2, ''),
  (5041, 2, 4, 2, ''),
  (5041, 7, 4, 2, ''),
  (5041, 4, 6, 1, ''),
  (5041, 1, 7, 4, ''),
  (5041, 4, 7, 2, ''),
  (5041, 5, 7, 2, ''),
  (5041, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5041, 6, 0, 0, ''),
  (5041, 1, 2, 1, '2,3'),
  (5041, 2, 5, 1, '1,0'),
  (5041, 3, 5, 1, '0,2,1,3');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5041, 1, 0),
  (5041, 2, 2),
  (5041, 3, 3),
  (5041, 4, 2),
  (5041, 5, 1),
  (5041, 6, 2),
  (5041, 7, 1),
  (5041, 8, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5042, 5, 42, 8, 8, 0, 5, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5042, 5, 0, 3, ''),
  (5042, 6, 0, 2, ''),
  (5042, 7, 0, 0, ''),
  (5042, 3, 2, 3, ''),
  (5042, 4, 2, 3, ''),
  (5042, 5, 2, 3, ''),
  (5042, 7, 2, 2, ''),
  (5042, 0, 3, 2, ''),
  (5042, 7, 3, 2, ''),
  (5042, 3, 4, 3, ''),
  (5042, 3, 5, 1, ''),
  (5042, 4, 5, 2, ''),
  (5042, 6, 5, 2, ''),
  (5042, 7, 5, 2, ''),
  (5042, 1, 6, 2, ''),
  (5042, 2, 6, 2, ''),
  (5042, 5, 6, 3, ''),
  (5042, 3, 7, 2, ''),
  (5042, 6, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5042, 6, 2, 1, '2,3'),
  (5042, 1, 5, 1, '1,0'),
  (5042, 2, 5, 0, ''),
  (5042, 3, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5042, 1, 0),
  (5042, 2, 1),
  (5042, 3, 2),
  (5042, 4, 3),
  (5042, 5, 1),
  (5042, 6, 2),
  (5042, 7, 1),
  (5042, 8, 2),
  (5042, 9, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5043, 5, 43, 8, 8, 1, 7, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5043, 1, 0, 2, ''),
  (5043, 5, 0, 1, ''),
  (5043, 1, 1, 1, ''),
  (5043, 4, 1, 0, ''),
  (5043, 6, 1, 2, ''),
  (5043, 0, 2, 1, ''),
  (5043, 1, 2, 2, ''),
  (5043, 3, 2, 2, ''),
  (5043, 7, 2, 2, ''),
  (5043, 0, 3, 2, ''),
  (5043, 4, 3, 2, ''),
  (5043, 5, 3, 1, ''),
  (5043, 6, 3, 2, ''),
  (5043, 6, 4, 1, ''),
  (5043, 3, 5, 2, ''),
  (5043, 6, 5, 1, ''),
  (5043, 0, 6, 1, ''),
  (5043, 4, 6, 2, ''),
  (5043, 5, 6, 1, ''),
  (5043, 6, 6, 1, ''),
  (5043, 2, 7, 2, ''),
  (5043, 4, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5043, 6, 0, 0, ''),
  (5043, 2, 2, 0, ''),
  (5043, 5, 4, 0, ''),
  (5043, 3, 6, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5043, 1, 3),
  (5043, 2, 1),
  (5043, 3, 1),
  (5043, 4, 0),
  (5043, 5, 2),
  (5043, 6, 1),
  (5043, 7, 1),
  (5043, 8, 1),
  (5043, 9, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5044, 5, 44, 8, 8, 3, 7, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5044, 2, 0, 1, ''),
  (5044, 0, 1, 1, ''),
  (5044, 1, 2, 2, ''),
  (5044, 4, 2, 2, ''),
  (5044, 5, 2, 2, ''),
  (5044, 6, 2, 2, ''),
  (5044, 7, 2, 1, ''),
  (5044, 0, 3, 2, ''),
  (5044, 1, 3, 0, ''),
  (5044, 5, 3, 2, ''),
  (5044, 6, 3, 1, ''),
  (5044, 1, 4, 2, ''),
  (5044, 7, 4, 2, ''),
  (5044, 1, 5, 1, ''),
  (5044, 5, 5, 1, ''),
  (5044, 2, 6, 2, ''),
  (5044, 6, 6, 1, ''),
  (5044, 7, 6, 1, ''),
  (5044, 1, 7, 2, ''),
  (5044, 3, 7, 1, ''),
  (5044, 6, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5044, 2, 1, 1, '2,3'),
  (5044, 5, 1, 0, ''),
  (5044, 6, 4, 1, '0,1'),
  (5044, 0, 7, 0, ''),
  (5044, 4, 7, 1, '3,2'),
  (5044, 6, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5044, 1, 1),
  (5044, 2, 3),
  (5044, 3, 0),
  (5044, 4, 2),
  (5044, 5, 0),
  (5044, 6, 2),
  (5044, 7, 2),
  (5044, 8, 3),
  (5044, 9, 1),
  (5044, 10, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5045, 5, 45, 8, 8, 2, 1, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5045, 1, 0, 2, ''),
  (5045, 3, 0, 2, ''),
  (5045, 5, 0, 1, ''),
  (5045, 5, 1, 2, ''),
  (5045, 2, 2, 2, ''),
  (5045, 3, 2, 0, ''),
  (5045, 6, 2, 2, ''),
  (5045, 0, 3, 2, ''),
  (5045, 1, 3, 2, ''),
  (5045, 6, 3, 4, ''),
  (5045, 0, 4, 3, ''),
  (5045, 2, 4, 3, ''),
  (5045, 3, 4, 2, ''),
  (5045, 4, 4, 1, ''),
  (5045, 0, 5, 3, ''),
  (5045, 2, 5, 1, ''),
  (5045, 5, 5, 3, ''),
  (5045, 6, 5, 1, ''),
  (5045, 7, 5, 4, ''),
  (5045, 3, 6, 3, ''),
  (5045, 7, 6, 2, ''),
  (5045, 0, 7, 3, ''),
  (5045, 1, 7, 2, ''),
  (5045, 5, 7, 2, ''),
  (5045, 7, 7, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5045, 7, 2, 1, '3,2'),
  (5045, 7, 4, 0, ''),
  (5045, 3, 6, 0, ''),
  (5045, 3, 7, 1, '3,2'),
  (5045, 6, 7, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5045, 1, 2),
  (5045, 2, 0),
  (5045, 3, 2),
  (5045, 4, 0),
  (5045, 5, 3),
  (5045, 6, 1),
  (5045, 7, 2),
  (5045, 8, 3),
  (5045, 9, 1),
  (5045, 10, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5046, 5, 46, 8, 8, 1, 7, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5046, 0, 0, 2, ''),
  (5046, 6, 0, 2, ''),
  (5046, 7, 0, 1, ''),
  (5046, 0, 1, 2, ''),
  (5046, 1, 1, 0, ''),
  (5046, 2, 1, 2, ''),
  (5046, 3, 1, 2, ''),
  (5046, 6, 1, 2, ''),
  (5046, 7, 1, 1, ''),
  (5046, 2, 2, 1, ''),
  (5046, 4, 2, 1, ''),
  (5046, 5, 2, 1, ''),
  (5046, 7, 3, 2, ''),
  (5046, 2, 4, 2, ''),
  (5046, 3, 4, 1, ''),
  (5046, 0, 5, 2, ''),
  (5046, 1, 5, 2, ''),
  (5046, 3, 5, 2, ''),
  (5046, 6, 5, 2, ''),
  (5046, 6, 6, 2, ''),
  (5046, 4, 7, 2, ''),
  (5046, 5, 7, 1, ''),
  (5046, 7, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5046, 4, 0, 0, ''),
  (5046, 7, 1, 0, ''),
  (5046, 3, 4, 0, ''),
  (5046, 6, 4, 1, '3,2'),
  (5046, 1, 6, 1, '0,1'),
  (5046, 6, 7, 1, '0,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5046, 1, 2),
  (5046, 2, 1),
  (5046, 3, 2),
  (5046, 4, 0),
  (5046, 5, 1),
  (5046, 6, 3),
  (5046, 7, 3),
  (5046, 8, 3),
  (5046, 9, 0),
  (5046, 10, 2),
  (5046, 11, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5047, 5, 47, 8, 8, 0, 2, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5047, 0, 0, 1, ''),
  (5047, 1, 0, 2, ''),
  (5047, 3, 0, 2, ''),
  (5047, 5, 1, 2, ''),
  (5047, 6, 1, 0, ''),
  (5047, 3, 2, 2, ''),
  (5047, 0, 3, 2, ''),
  (5047, 4, 3, 1, ''),
  (5047, 1, 4, 1, ''),
  (5047, 3, 4, 2, ''),
  (5047, 4, 4, 2, ''),
  (5047, 5, 4, 2, ''),
  (5047, 0, 5, 2, ''),
  (5047, 1, 5, 1, ''),
  (5047, 2, 5, 2, ''),
  (5047, 1, 6, 2, ''),
  (5047, 3, 6, 1, ''),
  (5047, 4, 6, 2, ''),
  (5047, 6, 6, 2, ''),
  (5047, 1, 7, 2, ''),
  (5047, 4, 7, 2, ''),
  (5047, 7, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5047, 1, 5, 1, '3,2'),
  (5047, 6, 5, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5047, 1, 2),
  (5047, 2, 0),
  (5047, 3, 3),
  (5047, 4, 1),
  (5047, 5, 2),
  (5047, 6, 0),
  (5047, 7, 2),
  (5047, 8, 0),
  (5047, 9, 3),
  (5047, 10, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5048, 5, 48, 8, 8, 7, 3, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5048, 0, 0, 2, ''),
  (5048, 2, 0, 2, ''),
  (5048, 3, 0, 2, ''),
  (5048, 2, 1, 2, ''),
  (5048, 6, 1, 3, ''),
  (5048, 2, 2, 2, ''),
  (5048, 4, 2, 2, ''),
  (5048, 5, 2, 2, ''),
  (5048, 0, 3, 3, ''),
  (5048, 4, 3, 1, ''),
  (5048, 6, 3, 2, ''),
  (5048, 0, 4, 2, ''),
  (5048, 4, 4, 1, ''),
  (5048, 5, 4, 3, ''),
  (5048, 7, 4, 2, ''),
  (5048, 1, 5, 2, ''),
  (5048, 2, 5, 1, ''),
  (5048, 4, 5, 1, ''),
  (5048, 7, 5, 1, ''),
  (5048, 0, 6, 3, ''),
  (5048, 1, 6, 3, ''),
  (5048, 2, 6, 3, ''),
  (5048, 3, 6, 2, ''),
  (5048, 4, 6, 2, ''),
  (5048, 6, 6, 1, ''),
  (5048, 2, 7, 3, ''),
  (5048, 6, 7, 0, ''),
  (5048, 7, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5048, 5, 1, 1, '3,2'),
  (5048, 7, 2, 0, ''),
  (5048, 6, 4, 1, '1,0'),
  (5048, 4, 5, 0, ''),
  (5048, 6, 6, 0, ''),
  (5048, 7, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5048, 1, 1),
  (5048, 2, 1),
  (5048, 3, 3),
  (5048, 4, 1),
  (5048, 5, 3),
  (5048, 6, 0),
  (5048, 7, 3),
  (5048, 8, 0),
  (5048, 9, 3),
  (5048, 10, 0),
  (5048, 11, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5049, 5, 49, 8, 8, 5, 4, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5049, 1, 0, 2, ''),
  (5049, 2, 0, 2, ''),
  (5049, 4, 0, 2, ''),
  (5049, 6, 1, 2, ''),
  (5049, 0, 2, 2, ''),
  (5049, 1, 2, 2, ''),
  (5049, 3, 2, 0, ''),
  (5049, 5, 2, 2, ''),
  (5049, 0, 3, 2, ''),
  (5049, 1, 3, 1, ''),
  (5049, 0, 4, 2, ''),
  (5049, 3, 4, 2, ''),
  (5049, 6, 4, 4, ''),
  (5049, 1, 5, 2, ''),
  (5049, 3, 5, 1, ''),
  (5049, 4, 5, 1, ''),
  (5049, 7, 5, 2, ''),
  (5049, 1, 6, 1, ''),
  (5049, 2, 6, 4, ''),
  (5049, 5, 6, 2, ''),
  (5049, 3, 7, 1, ''),
  (5049, 6, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5049, 5, 0, 0, ''),
  (5049, 7, 2, 1, '0,2,1,3'),
  (5049, 0, 6, 0, ''),
  (5049, 4, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5049, 1, 1),
  (5049, 2, 2),
  (5049, 3, 1),
  (5049, 4, 2),
  (5049, 5, 1),
  (5049, 6, 0),
  (5049, 7, 3),
  (5049, 8, 0),
  (5049, 9, 1),
  (5049, 10, 3),
  (5049, 11, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5050, 5, 50, 8, 8, 1, 3, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5050, 0, 0, 2, ''),
  (5050, 3, 0, 2, ''),
  (5050, 7, 0, 1, ''),
  (5050, 0, 2, 2, ''),
  (5050, 2, 2, 2, ''),
  (5050, 4, 2, 2, ''),
  (5050, 5, 2, 2, ''),
  (5050, 7, 2, 2, ''),
  (5050, 0, 3, 2, ''),
  (5050, 3, 3, 2, ''),
  (5050, 7, 3, 0, ''),
  (5050, 1, 4, 2, ''),
  (5050, 4, 4, 1, ''),
  (5050, 3, 5, 1, ''),
  (5050, 6, 5, 2, ''),
  (5050, 4, 6, 2, ''),
  (5050, 1, 7, 1, ''),
  (5050, 2, 7, 1, ''),
  (5050, 5, 7, 1, ''),
  (5050, 6, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5050, 2, 1, 0, ''),
  (5050, 2, 3, 1, '1,0'),
  (5050, 5, 3, 0, ''),
  (5050, 1, 6, 1, '0,1'),
  (5050, 6, 6, 0, ''),
  (5050, 3, 7, 1, '0,1');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5050, 1, 1),
  (5050, 2, 0),
  (5050, 3, 1),
  (5050, 4, 0),
  (5050, 5, 1),
  (5050, 6, 0),
  (5050, 7, 2),
  (5050, 8, 0),
  (5050, 9, 2),
  (5050, 10, 2),
  (5050, 11, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5051, 5, 51, 8, 10, 6, 9, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5051, 0, 0, 2, ''),
  (5051, 1, 0, 2, ''),
  (5051, 3, 0, 2, ''),
  (5051, 3, 1, 3, ''),
  (5051, 4, 1, 2, ''),
  (5051, 6, 1, 0, ''),
  (5051, 7, 1, 2, ''),
  (5051, 0, 2, 2, ''),
  (5051, 1, 2, 2, ''),
  (5051, 4, 2, 2, ''),
  (5051, 7, 2, 2, ''),
  (5051, 3, 3, 3, ''),
  (5051, 5, 3, 2, ''),
  (5051, 6, 3, 1, ''),
  (5051, 1, 4, 1, ''),
  (5051, 2, 4, 2, ''),
  (5051, 6, 4, 2, ''),
  (5051, 3, 5, 2, ''),
  (5051, 5, 6, 2, ''),
  (5051, 1, 7, 1, ''),
  (5051, 5, 7, 1, ''),
  (5051, 6, 7, 3, ''),
  (5051, 0, 8, 1, ''),
  (5051, 5, 8, 1, ''),
  (5051, 1, 9, 2, ''),
  (5051, 3, 9, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5051, 5, 2, 1, '2,3'),
  (5051, 6, 3, 1, '2,1,3,0'),
  (5051, 7, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5051, 1, 1),
  (5051, 2, 0),
  (5051, 3, 1),
  (5051, 4, 2),
  (5051, 5, 1),
  (5051, 6, 0),
  (5051, 7, 1),
  (5051, 8, 3),
  (5051, 9, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5052, 5, 52, 8, 10, 6, 3, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5052, 1, 0, 0, ''),
  (5052, 5, 0, 2, ''),
  (5052, 7, 0, 2, ''),
  (5052, 0, 1, 2, ''),
  (5052, 3, 1, 1, ''),
  (5052, 1, 2, 2, ''),
  (5052, 3, 2, 1, ''),
  (5052, 4, 2, 2, ''),
  (5052, 6, 2, 2, ''),
  (5052, 0, 3, 2, ''),
  (5052, 1, 3, 2, ''),
  (5052, 3, 3, 2, ''),
  (5052, 5, 3, 2, ''),
  (5052, 7, 3, 1, ''),
  (5052, 0, 4, 2, ''),
  (5052, 1, 4, 2, ''),
  (5052, 4, 4, 2, ''),
  (5052, 0, 5, 1, ''),
  (5052, 1, 5, 2, ''),
  (5052, 5, 5, 2, ''),
  (5052, 0, 6, 2, ''),
  (5052, 2, 6, 2, ''),
  (5052, 5, 6, 1, ''),
  (5052, 6, 6, 2, ''),
  (5052, 7, 6, 1, ''),
  (5052, 3, 7, 1, ''),
  (5052, 7, 7, 2, ''),
  (5052, 4, 8, 1, ''),
  (5052, 0, 9, 2, ''),
  (5052, 1, 9, 2, ''),
  (5052, 3, 9, 2, ''),
  (5052, 6, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5052, 0, 0, 0, ''),
  (5052, 2, 1, 1, '3,2'),
  (5052, 0, 2, 0, ''),
  (5052, 7, 3, 1, '2,3'),
  (5052, 2, 5, 0, ''),
  (5052, 6, 5, 0, ''),
  (5052, 1, 6, 1, '1,3,0,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5052, 1, 0),
  (5052, 2, 2),
  (5052, 3, 1),
  (5052, 4, 1),
  (5052, 5, 3),
  (5052, 6, 2),
  (5052, 7, 3),
  (5052, 8, 1),
  (5052, 9, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5053, 5, 53, 8, 10, 3, 7, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5053, 1, 0, 2, ''),
  (5053, 6, 0, 4, ''),
  (5053, 3, 1, 2, ''),
  (5053, 5, 1, 2, ''),
  (5053, 7, 1, 1, ''),
  (5053, 2, 2, 1, ''),
  (5053, 3, 2, 2, ''),
  (5053, 4, 2, 1, ''),
  (5053, 0, 3, 4, ''),
  (5053, 1, 3, 0, ''),
  (5053, 1, 4, 2, ''),
  (5053, 3, 4, 2, ''),
  (5053, 6, 4, 1, ''),
  (5053, 4, 5, 1, ''),
  (5053, 5, 5, 2, ''),
  (5053, 6, 5, 2, ''),
  (5053, 0, 7, 2, ''),
  (5053, 6, 7, 2, ''),
  (5053, 2, 8, 2, ''),
  (5053, 0, 9, 2, ''),
  (5053, 2, 9, 2, ''),
  (5053, 3, 9, 2, ''),
  (5053, 4, 9, 1, ''),
  (5053, 5, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5053, 7, 5, 1, '3,0,2,1'),
  (5053, 1, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5053, 1, 0),
  (5053, 2, 2),
  (5053, 3, 1),
  (5053, 4, 0),
  (5053, 5, 1),
  (5053, 6, 0),
  (5053, 7, 1),
  (5053, 8, 0),
  (5053, 9, 1),
  (5053, 10, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5054, 5, 54, 8, 10, 4, 3, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5054, 1, 0, 2, ''),
  (5054, 4, 0, 2, ''),
  (5054, 6, 0, 1, ''),
  (5054, 7, 0, 2, ''),
  (5054, 3, 1, 1, ''),
  (5054, 4, 1, 2, ''),
  (5054, 5, 1, 2, ''),
  (5054, 5, 2, 2, ''),
  (5054, 6, 2, 1, ''),
  (5054, 7, 2, 3, ''),
  (5054, 1, 3, 1, ''),
  (5054, 3, 3, 2, ''),
  (5054, 5, 3, 2, ''),
  (5054, 6, 3, 3, ''),
  (5054, 0, 4, 1, ''),
  (5054, 1, 4, 2, ''),
  (5054, 2, 4, 2, ''),
  (5054, 3, 4, 1, ''),
  (5054, 5, 4, 3, ''),
  (5054, 6, 4, 2, ''),
  (5054, 7, 4, 2, ''),
  (5054, 0, 5, 3, ''),
  (5054, 1, 5, 2, ''),
  (5054, 5, 5, 2, ''),
  (5054, 1, 6, 2, ''),
  (5054, 4, 6, 2, ''),
  (5054, 3, 7, 2, ''),
  (5054, 4, 7, 0, ''),
  (5054, 5, 7, 3, ''),
  (5054, 1, 8, 2, ''),
  (5054, 5, 8, 2, ''),
  (5054, 6, 8, 2, ''),
  (5054, 0, 9, 2, ''),
  (5054, 4, 9, 2, ''),
  (5054, 6, 9, 2, ''),
  (5054, 7, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5054, 0, 0, 0, ''),
  (5054, 2, 3, 0, ''),
  (5054, 4, 4, 1, '2,3'),
  (5054, 3, 5, 0, ''),
  (5054, 1, 7, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5054, 1, 1),
  (5054, 2, 0),
  (5054, 3, 3),
  (5054, 4, 3),
  (5054, 5, 0),
  (5054, 6, 3),
  (5054, 7, 0),
  (5054, 8, 2),
  (5054, 9, 1),
  (5054, 10, 2),
  (5054, 11, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5055, 5, 55, 8, 10, 3, 8, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5055, 0, 0, 1, ''),
  (5055, 1, 0, 2, ''),
  (5055, 2, 0, 2, ''),
  (5055, 4, 0, 2, ''),
  (5055, 5, 0, 2, ''),
  (5055, 2, 1, 2, ''),
  (5055, 3, 1, 1, ''),
  (5055, 4, 1, 1, ''),
  (5055, 7, 1, 2, ''),
  (5055, 1, 2, 2, ''),
  (5055, 0, 3, 0, ''),
  (5055, 2, 3, 1, ''),
  (5055, 5, 3, 1, ''),
  (5055, 7, 3, 2, ''),
  (5055, 1, 4, 1, ''),
  (5055, 2, 4, 2, ''),
  (5055, 3, 4, 2, ''),
  (5055, 5, 4, 1, ''),
  (5055, 2, 5, 2, ''),
  (5055, 4, 5, 1, ''),
  (5055, 7, 5, 2, ''),
  (5055, 0, 6, 2, ''),
  (5055, 1, 6, 2, ''),
  (5055, 3, 6, 1, ''),
  (5055, 5, 6, 1, ''),
  (5055, 3, 7, 2, ''),
  (5055, 4, 7, 2, ''),
  (5055, 7, 7, 2, ''),
  (5055, 0, 8, 2, ''),
  (5055, 4, 8, 2, ''),
  (5055, 0, 9, 2, ''),
  (5055, 1, 9, 2, ''),
  (5055, 3, 9, 1, ''),
  (5055, 6, 9, 2, ''),
  (5055, 7, 9, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5055, 3, 0, 0, ''),
  (5055, 0, 4, 0, ''),
  (5055, 5, 6, 1, '1,0'),
  (5055, 3, 9, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5055, 1, 3),
  (5055, 2, 1),
  (5055, 3, 2),
  (5055, 4, 1),
  (5055, 5, 2),
  (5055, 6, 2),
  (5055, 7, 1),
  (5055, 8, 0),
  (5055, 9, 1),
  (5055, 10, 1),
  (5055, 11, 3),
  (5055, 12, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5056, 5, 56, 8, 10, 6, 2, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5056, 0, 0, 2, ''),
  (5056, 3, 1, 2, ''),
  (5056, 5, 1, 1, ''),
  (5056, 6, 1, 1, ''),
  (5056, 7, 1, 2, ''),
  (5056, 0, 2, 1, ''),
  (5056, 1, 2, 2, ''),
  (5056, 2, 2, 1, ''),
  (5056, 6, 2, 1, ''),
  (5056, 7, 2, 2, ''),
  (5056, 4, 3, 2, ''),
  (5056, 7, 3, 1, ''),
  (5056, 2, 4, 2, ''),
  (5056, 5, 4, 2, ''),
  (5056, 7, 4, 2, ''),
  (5056, 0, 5, 2, ''),
  (5056, 1, 5, 2, ''),
  (5056, 3, 5, 2, ''),
  (5056, 1, 6, 0, ''),
  (5056, 5, 6, 2, ''),
  (5056, 2, 7, 2, ''),
  (5056, 3, 7, 2, ''),
  (5056, 6, 7, 1, ''),
  (5056, 7, 7, 2, ''),
  (5056, 4, 8, 2, ''),
  (5056, 5, 8, 2, ''),
  (5056, 7, 8, 1, ''),
  (5056, 2, 9, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5056, 6, 0, 0, ''),
  (5056, 4, 2, 1, '1,0'),
  (5056, 5, 2, 1, '3,2'),
  (5056, 6, 4, 0, ''),
  (5056, 1, 7, 0, ''),
  (5056, 3, 8, 0, ''),
  (5056, 7, 8, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5056, 1, 1),
  (5056, 2, 0),
  (5056, 3, 3),
  (5056, 4, 3),
  (5056, 5, 0),
  (5056, 6, 2),
  (5056, 7, 0),
  (5056, 8, 2),
  (5056, 9, 0),
  (5056, 10, 3),
  (5056, 11, 3),
  (5056, 12, 1),
  (5056, 13, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5057, 5, 57, 8, 10, 4, 9, 13, 12);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5057, 0, 0, 2, ''),
  (5057, 1, 0, 1, ''),
  (5057, 3, 0, 3, ''),
  (5057, 4, 0, 1, ''),
  (5057, 6, 0, 0, ''),
  (5057, 0, 1, 2, ''),
  (5057, 2, 1, 3, ''),
  (5057, 4, 1, 3, ''),
  (5057, 7, 1, 4, ''),
  (5057, 4, 2, 2, ''),
  (5057, 6, 2, 2, ''),
  (5057, 0, 3, 1, ''),
  (5057, 4, 3, 3, ''),
  (5057, 6, 3, 1, ''),
  (5057, 0, 4, 2, ''),
  (5057, 1, 4, 4, ''),
  (5057, 2, 4, 1, ''),
  (5057, 4, 4, 2, ''),
  (5057, 5, 4, 2, ''),
  (5057, 7, 4, 1, ''),
  (5057, 5, 5, 2, ''),
  (5057, 7, 5, 3, ''),
  (5057, 3, 6, 1, ''),
  (5057, 1, 7, 3, ''),
  (5057, 0, 8, 3, ''),
  (5057, 4, 8, 4, ''),
  (5057, 5, 8, 2, ''),
  (5057, 0, 9, 3, ''),
  (5057, 1, 9, 2, ''),
  (5057, 2, 9, 2, ''),
  (5057, 5, 9, 3, ''),
  (5057, 6, 9, 2, ''),
  (5057, 7, 9, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5057, 4, 0, 1, '0,1'),
  (5057, 2, 1, 1, '2,1,3,0'),
  (5057, 0, 3, 0, ''),
  (5057, 5, 6, 1, '1,0'),
  (5057, 5, 7, 0, ''),
  (5057, 6, 7, 0, ''),
  (5057, 6, 8, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5057, 1, 1),
  (5057, 2, 3),
  (5057, 3, 1),
  (5057, 4, 2),
  (5057, 5, 0),
  (5057, 6, 1),
  (5057, 7, 3),
  (5057, 8, 0),
  (5057, 9, 2),
  (5057, 10, 1),
  (5057, 11, 1),
  (5057, 12, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5058, 5, 58, 8, 10, 0, 6, 13, 12);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5058, 3, 0, 2, ''),
  (5058, 5, 0, 1, ''),
  (5058, 6, 0, 1, ''),
  (5058, 7, 0, 2, ''),
  (5058, 0, 1, 1, ''),
  (5058, 3, 1, 2, ''),
  (5058, 4, 1, 2, ''),
  (5058, 0, 2, 2, ''),
  (5058, 4, 2, 2, ''),
  (5058, 5, 2, 2, ''),
  (5058, 5, 3, 2, ''),
  (5058, 6, 3, 1, ''),
  (5058, 7, 3, 1, ''),
  (5058, 3, 4, 2, ''),
  (5058, 4, 4, 0, ''),
  (5058, 5, 4, 2, ''),
  (5058, 7, 4, 2, ''),
  (5058, 0, 5, 1, ''),
  (5058, 1, 6, 2, ''),
  (5058, 5, 6, 2, ''),
  (5058, 7, 6, 2, ''),
  (5058, 0, 7, 2, ''),
  (5058, 1, 7, 2, ''),
  (5058, 5, 7, 1, ''),
  (5058, 6, 7, 2, ''),
  (5058, 2, 8, 2, ''),
  (5058, 3, 8, 2, ''),
  (5058, 4, 8, 1, ''),
  (5058, 5, 8, 1, ''),
  (5058, 5, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5058, 2, 0, 1, '2,1,3,0'),
  (5058, 6, 1, 0, ''),
  (5058, 6, 2, 1, '0,1'),
  (5058, 4, 3, 0, ''),
  (5058, 7, 3, 0, ''),
  (5058, 6, 4, 1, '3,2');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5058, 1, 1),
  (5058, 2, 1),
  (5058, 3, 2),
  (5058, 4, 1),
  (5058, 5, 3),
  (5058, 6, 1),
  (5058, 7, 3),
  (5058, 8, 0),
  (5058, 9, 2),
  (5058, 10, 0),
  (5058, 11, 2),
  (5058, 12, 0),
  (5058, 13, 3),
  (5058, 14, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5059, 5, 59, 8, 10, 3, 8, 14, 13);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5059, 2, 0, 1, ''),
  (5059, 5, 0, 1, ''),
  (5059, 6, 0, 0, ''),
  (5059, 7, 0, 1, ''),
  (5059, 1, 1, 2, ''),
  (5059, 3, 1, 1, ''),
  (5059, 5, 1, 2, ''),
  (5059, 0, 2, 2, ''),
  (5059, 1, 2, 2, ''),
  (5059, 2, 2, 2, ''),
  (5059, 6, 3, 2, ''),
  (5059, 3, 4, 2, ''),
  (5059, 5, 4, 2, ''),
  (5059, 0, 5, 2, ''),
  (5059, 2, 5, 2, ''),
  (5059, 4, 5, 2, ''),
  (5059, 7, 5, 2, ''),
  (5059, 2, 6, 2, ''),
  (5059, 7, 6, 1, ''),
  (5059, 0, 7, 1, ''),
  (5059, 2, 7, 2, ''),
  (5059, 3, 7, 2, ''),
  (5059, 4, 7, 2, ''),
  (5059, 6, 7, 2, ''),
  (5059, 0, 8, 2, ''),
  (5059, 2, 8, 2, ''),
  (5059, 4, 8, 2, ''),
  (5059, 0, 9, 2, ''),
  (5059, 1, 9, 2, ''),
  (5059, 7, 9, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5059, 5, 0, 1, '3,0,2,1'),
  (5059, 3, 2, 0, ''),
  (5059, 3, 3, 0, ''),
  (5059, 7, 3, 0, ''),
  (5059, 0, 4, 1, '1,3,0,2'),
  (5059, 4, 6, 1, '3,2'),
  (5059, 4, 9, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5059, 1, 0),
  (5059, 2, 2),
  (5059, 3, 2),
  (5059, 4, 2),
  (5059, 5, 1),
  (5059, 6, 1),
  (5059, 7, 2),
  (5059, 8, 1),
  (5059, 9, 2),
  (5059, 10, 1),
  (5059, 11, 1),
  (5059, 12, 1),
  (5059, 13, 1),
  (5059, 14, 3),
  (5059, 15, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5060, 5, 60, 8, 10, 7, 6, 14, 13);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (5060, 5, 0, 1, ''),
  (5060, 7, 0, 2, ''),
  (5060, 1, 1, 1, ''),
  (5060, 3, 1, 1, ''),
  (5060, 4, 1, 3, ''),
  (5060, 5, 1, 2, ''),
  (5060, 3, 2, 1, ''),
  (5060, 5, 2, 3, ''),
  (5060, 2, 3, 2, ''),
  (5060, 5, 3, 2, ''),
  (5060, 6, 3, 3, ''),
  (5060, 7, 3, 3, ''),
  (5060, 1, 4, 1, ''),
  (5060, 2, 4, 3, ''),
  (5060, 6, 4, 2, ''),
  (5060, 3, 5, 2, ''),
  (5060, 4, 5, 2, ''),
  (5060, 4, 6, 2, ''),
  (5060, 5, 6, 2, ''),
  (5060, 2, 7, 0, ''),
  (5060, 0, 8, 2, ''),
  (5060, 2, 8, 2, ''),
  (5060, 3, 8, 3, ''),
  (5060, 4, 8, 2, ''),
  (5060, 5, 8, 2, ''),
  (5060, 0, 9, 3, ''),
  (5060, 1, 9, 3, ''),
  (5060, 3, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (5060, 6, 1, 0, ''),
  (5060, 5, 2, 1, '0,1'),
  (5060, 4, 3, 0, ''),
  (5060, 0, 5, 1, '2,3'),
  (5060, 0, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (5060, 1, 3),
  (5060, 2, 0),
  (5060, 3, 1),
  (5060, 4, 3),
  (5060, 5, 1),
  (5060, 6, 3),
  (5060, 7, 0),
  (5060, 8, 1),
  (5060, 9, 2),
  (5060, 10, 0),
  (5060, 11, 1),
  (5060, 12, 0),
  (5060, 13, 3);
