/* Stages of section 4. Written by `stagekit generate --all`; do not edit by hand. */
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4001, 4, 1, 4, 4, 1, 0, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4001, 2, 0, 1, ''),
  (4001, 3, 0, 2, ''),
  (4001, 0, 1, 1, ''),
  (4001, 1, 1, 4, ''),
  (4001, 3, 2, 0, ''),
  (4001, 1, 3, 4, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4001, 0, 2, 0, ''),
  (4001, 1, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4001, 1, 0),
  (4001, 2, 2),
  (4001, 3, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4002, 4, 2, 4, 4, 0, 1, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4002, 0, 0, 2, ''),
  (4002, 1, 0, 1, ''),
  (4002, 3, 0, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4002, 1, 1, 0, ''),
  (4002, 3, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4002, 1, 2),
  (4002, 2, 2),
  (4002, 3, 1),
  (4002, 4, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4003, 4, 3, 4, 4, 0, 2, 6, 3);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4003, 0, 0, 2, ''),
  (4003, 0, 1, 2, ''),
  (4003, 1, 1, 0, ''),
  (4003, 2, 1, 3, ''),
  (4003, 3, 1, 3, ''),
  (4003, 2, 2, 1, ''),
  (4003, 1, 3, 3, ''),
  (4003, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4003, 3, 1, 0, ''),
  (4003, 2, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4003, 1, 0),
  (4003, 2, 2),
  (4003, 3, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4004, 4, 4, 4, 4, 3, 2, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4004, 2, 0, 1, ''),
  (4004, 0, 1, 0, ''),
  (4004, 2, 1, 2, ''),
  (4004, 0, 3, 2, ''),
  (4004, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4004, 1, 0, 0, ''),
  (4004, 2, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4004, 1, 3),
  (4004, 2, 3),
  (4004, 3, 3),
  (4004, 4, 1),
  (4004, 5, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4005, 4, 5, 4, 4, 1, 3, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4005, 0, 0, 2, ''),
  (4005, 3, 0, 2, ''),
  (4005, 1, 1, 4, ''),
  (4005, 2, 1, 0, ''),
  (4005, 3, 1, 2, ''),
  (4005, 1, 2, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4005, 0, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4005, 1, 2),
  (4005, 2, 1),
  (4005, 3, 3),
  (4005, 4, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4006, 4, 6, 4, 4, 3, 2, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4006, 2, 0, 0, ''),
  (4006, 3, 0, 2, ''),
  (4006, 2, 1, 3, ''),
  (4006, 1, 2, 2, ''),
  (4006, 1, 3, 3, ''),
  (4006, 2, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4006, 2, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4006, 1, 1),
  (4006, 2, 3),
  (4006, 3, 1),
  (4006, 4, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4007, 4, 7, 4, 4, 2, 1, 7, 4);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4007, 2, 0, 2, ''),
  (4007, 0, 1, 0, ''),
  (4007, 3, 2, 2, ''),
  (4007, 1, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4007, 1, 1, 0, ''),
  (4007, 1, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4007, 1, 3),
  (4007, 2, 3),
  (4007, 3, 1),
  (4007, 4, 3),
  (4007, 5, 0),
  (4007, 6, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4008, 4, 8, 4, 4, 0, 0, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4008, 1, 0, 2, ''),
  (4008, 3, 0, 2, ''),
  (4008, 2, 1, 2, ''),
  (4008, 3, 1, 2, ''),
  (4008, 1, 3, 2, ''),
  (4008, 2, 3, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4008, 0, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4008, 1, 0),
  (4008, 2, 0),
  (4008, 3, 0),
  (4008, 4, 2),
  (4008, 5, 0),
  (4008, 6, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4009, 4, 9, 4, 4, 3, 1, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4009, 0, 0, 0, ''),
  (4009, 1, 1, 2, ''),
  (4009, 2, 1, 2, ''),
  (4009, 1, 2, 2, ''),
  (4009, 3, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4009, 1, 0, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4009, 1, 0),
  (4009, 2, 3),
  (4009, 3, 0),
  (4009, 4, 3),
  (4009, 5, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4010, 4, 10, 4, 4, 0, 2, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4010, 0, 0, 2, ''),
  (4010, 0, 1, 1, ''),
  (4010, 3, 1, 0, ''),
  (4010, 1, 2, 2, ''),
  (4010, 3, 2, 1, ''),
  (4010, 1, 3, 1, ''),
  (4010, 2, 3, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4010, 1, 1, 0, ''),
  (4010, 3, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4010, 1, 0),
  (4010, 2, 2),
  (4010, 3, 2),
  (4010, 4, 1),
  (4010, 5, 2),
  (4010, 6, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4011, 4, 11, 4, 4, 0, 2, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4011, 1, 0, 2, ''),
  (4011, 2, 0, 2, ''),
  (4011, 1, 1, 1, ''),
  (4011, 2, 1, 0, ''),
  (4011, 1, 2, 2, ''),
  (4011, 2, 2, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4011, 3, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4011, 1, 0),
  (4011, 2, 2),
  (4011, 3, 1),
  (4011, 4, 1),
  (4011, 5, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4012, 4, 12, 4, 4, 0, 1, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4012, 2, 0, 0, ''),
  (4012, 3, 0, 2, ''),
  (4012, 2, 1, 3, ''),
  (4012, 3, 1, 1, ''),
  (4012, 2, 2, 1, ''),
  (4012, 0, 3, 3, ''),
  (4012, 3, 3, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4012, 1, 0, 0, ''),
  (4012, 2, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4012, 1, 0),
  (4012, 2, 1),
  (4012, 3, 0),
  (4012, 4, 2),
  (4012, 5, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4013, 4, 13, 4, 4, 2, 0, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4013, 2, 1, 2, ''),
  (4013, 3, 1, 0, ''),
  (4013, 0, 2, 4, ''),
  (4013, 1, 2, 1, ''),
  (4013, 3, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4013, 3, 0, 0, ''),
  (4013, 0, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4013, 1, 3),
  (4013, 2, 0),
  (4013, 3, 0),
  (4013, 4, 0),
  (4013, 5, 2),
  (4013, 6, 2),
  (4013, 7, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4014, 4, 14, 4, 4, 3, 0, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4014, 0, 1, 1, ''),
  (4014, 2, 1, 1, ''),
  (4014, 3, 1, 2, ''),
  (4014, 0, 2, 1, ''),
  (4014, 1, 3, 2, ''),
  (4014, 3, 3, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4014, 0, 1, 0, ''),
  (4014, 2, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4014, 1, 3),
  (4014, 2, 0),
  (4014, 3, 0),
  (4014, 4, 0),
  (4014, 5, 2),
  (4014, 6, 0),
  (4014, 7, 3),
  (4014, 8, 0),
  (4014, 9, 2),
  (4014, 10, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4015, 4, 15, 4, 4, 2, 3, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4015, 0, 0, 2, ''),
  (4015, 3, 0, 2, ''),
  (4015, 0, 1, 2, ''),
  (4015, 1, 1, 3, ''),
  (4015, 1, 2, 3, ''),
  (4015, 0, 3, 0, ''),
  (4015, 1, 3, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4015, 1, 0, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4015, 1, 2),
  (4015, 2, 1),
  (4015, 3, 3),
  (4015, 4, 0),
  (4015, 5, 3),
  (4015, 6, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4016, 4, 16, 6, 6, 0, 3, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4016, 5, 0, 2, ''),
  (4016, 5, 1, 0, ''),
  (4016, 2, 2, 1, ''),
  (4016, 3, 3, 1, ''),
  (4016, 4, 3, 2, ''),
  (4016, 3, 4, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4016, 4, 5, 0, ''),
  (4016, 5, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4016, 1, 1),
  (4016, 2, 2),
  (4016, 3, 0),
  (4016, 4, 2),
  (4016, 5, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4017, 4, 17, 6, 6, 3, 3, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4017, 0, 0, 0, ''),
  (4017, 2, 0, 2, ''),
  (4017, 3, 0, 2, ''),
  (4017, 1, 1, 2, ''),
  (4017, 4, 2, 1, ''),
  (4017, 1, 3, 2, ''),
  (4017, 2, 3, 2, ''),
  (4017, 4, 3, 4, ''),
  (4017, 3, 4, 1, ''),
  (4017, 4, 4, 2, ''),
  (4017, 0, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4017, 4, 2, 0, ''),
  (4017, 3, 4, 0, ''),
  (4017, 3, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4017, 1, 1),
  (4017, 2, 3),
  (4017, 3, 0),
  (4017, 4, 3),
  (4017, 5, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4018, 4, 18, 6, 6, 4, 5, 8, 5);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4018, 2, 0, 1, ''),
  (4018, 5, 0, 2, ''),
  (4018, 0, 1, 0, ''),
  (4018, 1, 1, 1, ''),
  (4018, 4, 1, 1, ''),
  (4018, 0, 2, 2, ''),
  (4018, 2, 2, 1, ''),
  (4018, 4, 3, 3, ''),
  (4018, 0, 4, 3, ''),
  (4018, 3, 4, 1, ''),
  (4018, 5, 4, 2, ''),
  (4018, 0, 5, 2, ''),
  (4018, 1, 5, 1, ''),
  (4018, 2, 5, 1, ''),
  (4018, 3, 5, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4018, 4, 2, 0, ''),
  (4018, 1, 3, 0, ''),
  (4018, 4, 3, 0, ''),
  (4018, 1, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4018, 1, 3),
  (4018, 2, 1),
  (4018, 3, 1),
  (4018, 4, 3),
  (4018, 5, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4019, 4, 19, 6, 6, 4, 0, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4019, 1, 0, 2, ''),
  (4019, 0, 1, 1, ''),
  (4019, 5, 2, 1, ''),
  (4019, 0, 3, 2, ''),
  (4019, 3, 3, 2, ''),
  (4019, 0, 4, 0, ''),
  (4019, 2, 4, 2, ''),
  (4019, 4, 4, 1, ''),
  (4019, 1, 5, 2, ''),
  (4019, 2, 5, 2, ''),
  (4019, 3, 5, 2, ''),
  (4019, 4, 5, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4019, 3, 0, 0, ''),
  (4019, 2, 2, 0, ''),
  (4019, 5, 3, 0, ''),
  (4019, 0, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4019, 1, 3),
  (4019, 2, 3),
  (4019, 3, 0),
  (4019, 4, 3),
  (4019, 5, 3),
  (4019, 6, 3),
  (4019, 7, 0),
  (4019, 8, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4020, 4, 20, 6, 6, 4, 4, 9, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4020, 5, 0, 2, ''),
  (4020, 0, 1, 2, ''),
  (4020, 2, 1, 1, ''),
  (4020, 5, 1, 2, ''),
  (4020, 0, 2, 0, ''),
  (4020, 2, 2, 2, ''),
  (4020, 3, 2, 2, ''),
  (4020, 1, 3, 2, ''),
  (4020, 2, 4, 2, ''),
  (4020, 4, 4, 1, ''),
  (4020, 5, 4, 2, ''),
  (4020, 2, 5, 1, ''),
  (4020, 3, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4020, 2, 0, 0, ''),
  (4020, 3, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4020, 1, 1),
  (4020, 2, 3),
  (4020, 3, 3),
  (4020, 4, 3),
  (4020, 5, 0),
  (4020, 6, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4021, 4, 21, 6, 6, 5, 4, 8, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4021, 0, 0, 2, ''),
  (4021, 1, 0, 2, ''),
  (4021, 2, 0, 3, ''),
  (4021, 4, 0, 1, ''),
  (4021, 5, 0, 3, ''),
  (4021, 0, 1, 2, ''),
  (4021, 1, 1, 0, ''),
  (4021, 5, 1, 2, ''),
  (4021, 1, 3, 2, ''),
  (4021, 2, 3, 3, ''),
  (4021, 5, 3, 4, ''),
  (4021, 2, 4, 1, ''),
  (4021, 4, 4, 2, ''),
  (4021, 0, 5, 1, ''),
  (4021, 2, 5, 1, ''),
  (4021, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4021, 4, 0, 0, ''),
  (4021, 1, 2, 0, ''),
  (4021, 5, 2, 0, ''),
  (4021, 3, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4021, 1, 1),
  (4021, 2, 3),
  (4021, 3, 3),
  (4021, 4, 0),
  (4021, 5, 3),
  (4021, 6, 3),
  (4021, 7, 1),
  (4021, 8, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4022, 4, 22, 6, 6, 1, 5, 8, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4022, 3, 0, 2, ''),
  (4022, 4, 0, 2, ''),
  (4022, 2, 1, 1, ''),
  (4022, 4, 1, 2, ''),
  (4022, 5, 1, 1, ''),
  (4022, 0, 2, 2, ''),
  (4022, 3, 2, 2, ''),
  (4022, 4, 2, 1, ''),
  (4022, 0, 3, 2, ''),
  (4022, 4, 3, 2, ''),
  (4022, 5, 3, 2, ''),
  (4022, 2, 4, 2, ''),
  (4022, 0, 5, 1, ''),
  (4022, 2, 5, 2, ''),
  (4022, 4, 5, 0, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4022, 1, 0, 0, ''),
  (4022, 5, 1, 0, ''),
  (4022, 5, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4022, 1, 1),
  (4022, 2, 2),
  (4022, 3, 0),
  (4022, 4, 2),
  (4022, 5, 0),
  (4022, 6, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4023, 4, 23, 6, 6, 4, 4, 8, 6);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4023, 0, 0, 1, ''),
  (4023, 1, 0, 2, ''),
  (4023, 3, 0, 1, ''),
  (4023, 4, 0, 1, ''),
  (4023, 4, 1, 2, ''),
  (4023, 0, 3, 2, ''),
  (4023, 2, 3, 1, ''),
  (4023, 0, 4, 0, ''),
  (4023, 1, 4, 1, ''),
  (4023, 3, 4, 2, ''),
  (4023, 3, 5, 2, ''),
  (4023, 4, 5, 2, ''),
  (4023, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4023, 3, 1, 0, ''),
  (4023, 5, 2, 0, ''),
  (4023, 1, 3, 0, ''),
  (4023, 1, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4023, 1, 2),
  (4023, 2, 1),
  (4023, 3, 3),
  (4023, 4, 0),
  (4023, 5, 3),
  (4023, 6, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4024, 4, 24, 6, 6, 0, 4, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4024, 0, 0, 1, ''),
  (4024, 1, 0, 3, ''),
  (4024, 2, 0, 2, ''),
  (4024, 3, 0, 1, ''),
  (4024, 5, 0, 2, ''),
  (4024, 0, 1, 1, ''),
  (4024, 4, 1, 3, ''),
  (4024, 0, 2, 2, ''),
  (4024, 0, 3, 2, ''),
  (4024, 2, 3, 1, ''),
  (4024, 3, 3, 2, ''),
  (4024, 5, 3, 0, ''),
  (4024, 1, 4, 2, ''),
  (4024, 2, 4, 2, ''),
  (4024, 5, 4, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4024, 1, 2, 0, ''),
  (4024, 2, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4024, 1, 0),
  (4024, 2, 2),
  (4024, 3, 2),
  (4024, 4, 2),
  (4024, 5, 1),
  (4024, 6, 2),
  (4024, 7, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4025, 4, 25, 6, 6, 0, 1, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4025, 1, 0, 2, ''),
  (4025, 2, 0, 4, ''),
  (4025, 4, 1, 2, ''),
  (4025, 5, 1, 2, ''),
  (4025, 0, 2, 2, ''),
  (4025, 1, 2, 2, ''),
  (4025, 3, 2, 2, ''),
  (4025, 4, 2, 0, ''),
  (4025, 3, 3, 2, ''),
  (4025, 5, 3, 4, ''),
  (4025, 0, 5, 1, ''),
  (4025, 4, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4025, 0, 0, 0, ''),
  (4025, 3, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4025, 1, 2),
  (4025, 2, 0),
  (4025, 3, 2),
  (4025, 4, 1),
  (4025, 5, 2),
  (4025, 6, 1),
  (4025, 7, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4026, 4, 26, 6, 6, 4, 5, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4026, 0, 0, 1, ''),
  (4026, 1, 0, 2, ''),
  (4026, 4, 0, 1, ''),
  (4026, 5, 0, 2, ''),
  (4026, 1, 1, 1, ''),
  (4026, 2, 1, 2, ''),
  (4026, 3, 1, 1, ''),
  (4026, 5, 1, 2, ''),
  (4026, 3, 2, 1, ''),
  (4026, 2, 3, 0, ''),
  (4026, 3, 3, 2, ''),
  (4026, 4, 3, 2, ''),
  (4026, 3, 4, 1, ''),
  (4026, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4026, 2, 0, 0, ''),
  (4026, 4, 1, 0, ''),
  (4026, 0, 2, 0, ''),
  (4026, 1, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4026, 1, 1),
  (4026, 2, 2),
  (4026, 3, 1),
  (4026, 4, 3),
  (4026, 5, 3),
  (4026, 6, 0),
  (4026, 7, 0),
  (4026, 8, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4027, 4, 27, 6, 6, 5, 5, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4027, 0, 0, 2, ''),
  (4027, 3, 0, 3, ''),
  (4027, 2, 1, 3, ''),
  (4027, 4, 1, 2, ''),
  (4027, 1, 2, 3, ''),
  (4027, 2, 2, 0, ''),
  (4027, 4, 2, 3, ''),
  (4027, 5, 2, 2, ''),
  (4027, 1, 3, 1, ''),
  (4027, 0, 4, 2, ''),
  (4027, 1, 4, 2, ''),
  (4027, 2, 4, 2, ''),
  (4027, 3, 4, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4027, 3, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4027, 1, 1),
  (4027, 2, 3),
  (4027, 3, 1),
  (4027, 4, 0),
  (4027, 5, 2),
  (4027, 6, 0),
  (4027, 7, 0),
  (4027, 8, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4028, 4, 28, 6, 6, 0, 4, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4028, 0, 0, 2, ''),
  (4028, 2, 0, 1, ''),
  (4028, 4, 0, 1, ''),
  (4028, 0, 1, 2, ''),
  (4028, 1, 1, 1, ''),
  (4028, 3, 1, 0, ''),
  (4028, 5, 1, 1, ''),
  (4028, 2, 2, 1, ''),
  (4028, 4, 2, 1, ''),
  (4028, 5, 2, 2, ''),
  (4028, 0, 3, 2, ''),
  (4028, 1, 3, 1, ''),
  (4028, 2, 4, 2, ''),
  (4028, 2, 5, 1, ''),
  (4028, 3, 5, 1, ''),
  (4028, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4028, 1, 1, 0, ''),
  (4028, 1, 4, 0, ''),
  (4028, 2, 5, 0, ''),
  (4028, 4, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4028, 1, 0),
  (4028, 2, 2),
  (4028, 3, 1),
  (4028, 4, 1),
  (4028, 5, 1),
  (4028, 6, 2),
  (4028, 7, 0),
  (4028, 8, 3),
  (4028, 9, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4029, 4, 29, 6, 6, 0, 3, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4029, 0, 0, 0, ''),
  (4029, 1, 0, 4, ''),
  (4029, 3, 0, 1, ''),
  (4029, 0, 1, 2, ''),
  (4029, 2, 1, 2, ''),
  (4029, 5, 1, 2, ''),
  (4029, 4, 2, 4, ''),
  (4029, 3, 3, 1, ''),
  (4029, 2, 4, 4, ''),
  (4029, 4, 4, 1, ''),
  (4029, 2, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4029, 3, 0, 0, ''),
  (4029, 0, 4, 0, ''),
  (4029, 0, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4029, 1, 2),
  (4029, 2, 1),
  (4029, 3, 2),
  (4029, 4, 0),
  (4029, 5, 0),
  (4029, 6, 3),
  (4029, 7, 1),
  (4029, 8, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4030, 4, 30, 6, 6, 0, 0, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4030, 3, 0, 2, ''),
  (4030, 4, 0, 2, ''),
  (4030, 2, 1, 2, ''),
  (4030, 0, 2, 2, ''),
  (4030, 4, 2, 3, ''),
  (4030, 5, 2, 1, ''),
  (4030, 0, 3, 0, ''),
  (4030, 4, 3, 3, ''),
  (4030, 5, 3, 1, ''),
  (4030, 0, 4, 2, ''),
  (4030, 5, 4, 3, ''),
  (4030, 1, 5, 1, ''),
  (4030, 4, 5, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4030, 1, 0, 0, ''),
  (4030, 5, 2, 0, ''),
  (4030, 3, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4030, 1, 2),
  (4030, 2, 2),
  (4030, 3, 0),
  (4030, 4, 2),
  (4030, 5, 1),
  (4030, 6, 1),
  (4030, 7, 1),
  (4030, 8, 3),
  (4030, 9, 2),
  (4030, 10, 0),
  (4030, 11, 0),
  (4030, 12, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4031, 4, 31, 6, 6, 4, 2, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4031, 0, 0, 2, ''),
  (4031, 0, 1, 2, ''),
  (4031, 4, 1, 1, ''),
  (4031, 5, 1, 2, ''),
  (4031, 0, 2, 1, ''),
  (4031, 1, 2, 2, ''),
  (4031, 2, 2, 2, ''),
  (4031, 5, 2, 2, ''),
  (4031, 2, 4, 0, ''),
  (4031, 2, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4031, 3, 1, 0, ''),
  (4031, 1, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4031, 1, 0),
  (4031, 2, 2),
  (4031, 3, 1),
  (4031, 4, 3),
  (4031, 5, 0),
  (4031, 6, 2),
  (4031, 7, 1),
  (4031, 8, 1),
  (4031, 9, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4032, 4, 32, 6, 6, 4, 5, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4032, 0, 0, 2, ''),
  (4032, 3, 0, 1, ''),
  (4032, 3, 1, 1, ''),
  (4032, 3, 3, 2, ''),
  (4032, 0, 4, 2, ''),
  (4032, 3, 4, 2, ''),
  (4032, 4, 4, 1, ''),
  (4032, 5, 4, 2, ''),
  (4032, 0, 5, 2, ''),
  (4032, 2, 5, 0, ''),
  (4032, 3, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4032, 2, 1, 0, ''),
  (4032, 3, 1, 0, ''),
  (4032, 2, 3, 0, ''),
  (4032, 1, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4032, 1, 1),
  (4032, 2, 1),
  (4032, 3, 3),
  (4032, 4, 3),
  (4032, 5, 0),
  (4032, 6, 0),
  (4032, 7, 2),
  (4032, 8, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4033, 4, 33, 6, 6, 0, 5, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4033, 0, 0, 0, ''),
  (4033, 2, 0, 1, ''),
  (4033, 5, 0, 1, ''),
  (4033, 1, 1, 1, ''),
  (4033, 4, 1, 1, ''),
  (4033, 5, 1, 2, ''),
  (4033, 1, 2, 2, ''),
  (4033, 2, 2, 1, ''),
  (4033, 0, 3, 2, ''),
  (4033, 1, 3, 1, ''),
  (4033, 5, 3, 1, ''),
  (4033, 4, 4, 1, ''),
  (4033, 1, 5, 1, ''),
  (4033, 3, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4033, 3, 0, 0, ''),
  (4033, 2, 1, 0, ''),
  (4033, 2, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4033, 1, 1),
  (4033, 2, 2),
  (4033, 3, 2),
  (4033, 4, 2),
  (4033, 5, 1),
  (4033, 6, 3),
  (4033, 7, 3),
  (4033, 8, 1),
  (4033, 9, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4034, 4, 34, 6, 6, 5, 2, 11, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4034, 0, 0, 4, ''),
  (4034, 2, 0, 3, ''),
  (4034, 4, 0, 4, ''),
  (4034, 0, 2, 1, ''),
  (4034, 1, 2, 2, ''),
  (4034, 3, 2, 2, ''),
  (4034, 4, 2, 2, ''),
  (4034, 1, 3, 3, ''),
  (4034, 2, 3, 0, ''),
  (4034, 4, 3, 1, ''),
  (4034, 0, 4, 1, ''),
  (4034, 3, 4, 3, ''),
  (4034, 4, 4, 2, ''),
  (4034, 2, 5, 2, ''),
  (4034, 3, 5, 4, ''),
  (4034, 5, 5, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4034, 1, 1, 0, ''),
  (4034, 3, 1, 0, ''),
  (4034, 5, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4034, 1, 1),
  (4034, 2, 1),
  (4034, 3, 3),
  (4034, 4, 1),
  (4034, 5, 3),
  (4034, 6, 0),
  (4034, 7, 0),
  (4034, 8, 2),
  (4034, 9, 1),
  (4034, 10, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4035, 4, 35, 6, 6, 5, 0, 11, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4035, 3, 0, 2, ''),
  (4035, 3, 1, 2, ''),
  (4035, 4, 1, 1, ''),
  (4035, 1, 2, 0, ''),
  (4035, 2, 2, 2, ''),
  (4035, 4, 2, 1, ''),
  (4035, 1, 3, 2, ''),
  (4035, 4, 3, 1, ''),
  (4035, 2, 4, 1, ''),
  (4035, 0, 5, 2, ''),
  (4035, 3, 5, 2, ''),
  (4035, 4, 5, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4035, 5, 1, 0, ''),
  (4035, 0, 3, 0, ''),
  (4035, 2, 3, 0, ''),
  (4035, 3, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4035, 1, 0),
  (4035, 2, 0),
  (4035, 3, 0),
  (4035, 4, 0),
  (4035, 5, 0),
  (4035, 6, 3),
  (4035, 7, 3),
  (4035, 8, 1),
  (4035, 9, 1),
  (4035, 10, 1),
  (4035, 11, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4036, 4, 36, 8, 8, 7, 0, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4036, 0, 0, 2, ''),
  (4036, 2, 0, 2, ''),
  (4036, 3, 0, 3, ''),
  (4036, 7, 0, 1, ''),
  (4036, 1, 1, 3, ''),
  (4036, 1, 2, 1, ''),
  (4036, 5, 2, 3, ''),
  (4036, 6, 2, 3, ''),
  (4036, 5, 3, 0, ''),
  (4036, 6, 3, 3, ''),
  (4036, 2, 4, 1, ''),
  (4036, 4, 4, 2, ''),
  (4036, 7, 4, 2, ''),
  (4036, 1, 5, 2, ''),
  (4036, 3, 5, 2, ''),
  (4036, 5, 5, 2, ''),
  (4036, 6, 5, 3, ''),
  (4036, 7, 5, 3, ''),
  (4036, 1, 6, 2, ''),
  (4036, 4, 6, 1, ''),
  (4036, 5, 6, 2, ''),
  (4036, 7, 6, 1, ''),
  (4036, 4, 7, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4036, 4, 2, 0, ''),
  (4036, 5, 2, 0, ''),
  (4036, 7, 2, 0, ''),
  (4036, 1, 4, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4036, 1, 3),
  (4036, 2, 0),
  (4036, 3, 3),
  (4036, 4, 3),
  (4036, 5, 1),
  (4036, 6, 3),
  (4036, 7, 0),
  (4036, 8, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4037, 4, 37, 8, 8, 2, 3, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4037, 1, 0, 2, ''),
  (4037, 2, 0, 2, ''),
  (4037, 3, 0, 2, ''),
  (4037, 0, 1, 4, ''),
  (4037, 2, 1, 4, ''),
  (4037, 5, 1, 1, ''),
  (4037, 6, 1, 2, ''),
  (4037, 7, 1, 1, ''),
  (4037, 2, 2, 1, ''),
  (4037, 4, 2, 2, ''),
  (4037, 5, 2, 0, ''),
  (4037, 1, 3, 2, ''),
  (4037, 3, 3, 2, ''),
  (4037, 0, 4, 1, ''),
  (4037, 2, 4, 4, ''),
  (4037, 6, 4, 1, ''),
  (4037, 7, 4, 1, ''),
  (4037, 5, 5, 2, ''),
  (4037, 7, 5, 2, ''),
  (4037, 1, 6, 2, ''),
  (4037, 0, 7, 1, ''),
  (4037, 1, 7, 2, ''),
  (4037, 4, 7, 2, ''),
  (4037, 7, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4037, 6, 0, 0, ''),
  (4037, 4, 1, 0, ''),
  (4037, 0, 4, 0, ''),
  (4037, 0, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4037, 1, 0),
  (4037, 2, 0),
  (4037, 3, 2),
  (4037, 4, 1),
  (4037, 5, 2),
  (4037, 6, 1),
  (4037, 7, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4038, 4, 38, 8, 8, 0, 7, 9, 7);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4038, 3, 0, 2, ''),
  (4038, 4, 0, 1, ''),
  (4038, 7, 0, 1, ''),
  (4038, 0, 1, 1, ''),
  (4038, 1, 1, 1, ''),
  (4038, 2, 1, 1, ''),
  (4038, 3, 1, 1, ''),
  (4038, 5, 1, 1, ''),
  (4038, 6, 1, 2, ''),
  (4038, 1, 2, 1, ''),
  (4038, 2, 2, 1, ''),
  (4038, 6, 2, 1, ''),
  (4038, 7, 2, 0, ''),
  (4038, 0, 3, 2, ''),
  (4038, 1, 3, 2, ''),
  (4038, 3, 3, 1, ''),
  (4038, 5, 3, 2, ''),
  (4038, 6, 3, 1, ''),
  (4038, 2, 4, 4, ''),
  (4038, 3, 4, 1, ''),
  (4038, 5, 4, 2, ''),
  (4038, 6, 4, 1, ''),
  (4038, 7, 4, 2, ''),
  (4038, 0, 5, 4, ''),
  (4038, 1, 5, 1, ''),
  (4038, 3, 5, 2, ''),
  (4038, 0, 6, 2, ''),
  (4038, 1, 6, 1, ''),
  (4038, 4, 6, 1, ''),
  (4038, 2, 7, 4, ''),
  (4038, 4, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4038, 2, 1, 0, ''),
  (4038, 2, 6, 0, ''),
  (4038, 3, 6, 0, ''),
  (4038, 1, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4038, 1, 2),
  (4038, 2, 2),
  (4038, 3, 2),
  (4038, 4, 1),
  (4038, 5, 3),
  (4038, 6, 1),
  (4038, 7, 2),
  (4038, 8, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4039, 4, 39, 8, 8, 0, 3, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4039, 0, 0, 2, ''),
  (4039, 3, 0, 1, ''),
  (4039, 1, 1, 2, ''),
  (4039, 2, 1, 2, ''),
  (4039, 4, 1, 2, ''),
  (4039, 5, 1, 0, ''),
  (4039, 7, 1, 2, ''),
  (4039, 0, 2, 2, ''),
  (4039, 1, 2, 2, ''),
  (4039, 1, 3, 2, ''),
  (4039, 6, 3, 1, ''),
  (4039, 1, 4, 1, ''),
  (4039, 3, 4, 2, ''),
  (4039, 4, 4, 2, ''),
  (4039, 0, 5, 2, ''),
  (4039, 4, 7, 2, ''),
  (4039, 6, 7, 2, ''),
  (4039, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4039, 6, 1, 0, ''),
  (4039, 4, 5, 0, ''),
  (4039, 5, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4039, 1, 0),
  (4039, 2, 2),
  (4039, 3, 0),
  (4039, 4, 3),
  (4039, 5, 1),
  (4039, 6, 2),
  (4039, 7, 2),
  (4039, 8, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4040, 4, 40, 8, 8, 4, 0, 10, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4040, 1, 0, 2, ''),
  (4040, 0, 1, 3, ''),
  (4040, 1, 1, 1, ''),
  (4040, 4, 1, 2, ''),
  (4040, 5, 1, 1, ''),
  (4040, 7, 1, 3, ''),
  (4040, 2, 2, 2, ''),
  (4040, 4, 2, 3, ''),
  (4040, 6, 2, 2, ''),
  (4040, 7, 2, 1, ''),
  (4040, 1, 3, 2, ''),
  (4040, 2, 3, 3, ''),
  (4040, 4, 3, 1, ''),
  (4040, 5, 3, 3, ''),
  (4040, 1, 4, 3, ''),
  (4040, 2, 4, 3, ''),
  (4040, 3, 4, 3, ''),
  (4040, 5, 4, 0, ''),
  (4040, 3, 5, 1, ''),
  (4040, 4, 5, 2, ''),
  (4040, 0, 6, 2, ''),
  (4040, 3, 6, 2, ''),
  (4040, 0, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4040, 5, 3, 0, ''),
  (4040, 2, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4040, 1, 2),
  (4040, 2, 0),
  (4040, 3, 0),
  (4040, 4, 3),
  (4040, 5, 3),
  (4040, 6, 3),
  (4040, 7, 1),
  (4040, 8, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4041, 4, 41, 8, 8, 7, 1, 9, 8);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4041, 0, 0, 2, ''),
  (4041, 2, 0, 2, ''),
  (4041, 4, 0, 2, ''),
  (4041, 6, 1, 1, ''),
  (4041, 3, 2, 2, ''),
  (4041, 7, 2, 1, ''),
  (4041, 0, 3, 1, ''),
  (4041, 5, 3, 1, ''),
  (4041, 0, 4, 1, ''),
  (4041, 4, 4, 2, ''),
  (4041, 1, 5, 2, ''),
  (4041, 2, 5, 0, ''),
  (4041, 0, 6, 2, ''),
  (4041, 5, 6, 1, ''),
  (4041, 3, 7, 1, ''),
  (4041, 4, 7, 2, ''),
  (4041, 5, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4041, 1, 4, 0, ''),
  (4041, 3, 4, 0, ''),
  (4041, 3, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4041, 1, 1),
  (4041, 2, 3),
  (4041, 3, 0),
  (4041, 4, 0),
  (4041, 5, 3),
  (4041, 6, 0),
  (4041, 7, 2),
  (4041, 8, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4042, 4, 42, 8, 8, 0, 4, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4042, 0, 0, 3, ''),
  (4042, 1, 0, 3, ''),
  (4042, 3, 0, 1, ''),
  (4042, 6, 0, 2, ''),
  (4042, 1, 1, 2, ''),
  (4042, 2, 1, 2, ''),
  (4042, 4, 1, 2, ''),
  (4042, 5, 1, 2, ''),
  (4042, 7, 1, 2, ''),
  (4042, 1, 2, 1, ''),
  (4042, 2, 2, 1, ''),
  (4042, 0, 3, 1, ''),
  (4042, 1, 3, 2, ''),
  (4042, 7, 3, 2, ''),
  (4042, 2, 4, 2, ''),
  (4042, 4, 4, 2, ''),
  (4042, 5, 4, 2, ''),
  (4042, 7, 4, 2, ''),
  (4042, 3, 5, 1, ''),
  (4042, 5, 5, 3, ''),
  (4042, 7, 5, 2, ''),
  (4042, 5, 6, 2, ''),
  (4042, 6, 6, 3, ''),
  (4042, 7, 6, 0, ''),
  (4042, 2, 7, 2, ''),
  (4042, 5, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4042, 3, 0, 0, ''),
  (4042, 5, 3, 0, ''),
  (4042, 2, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4042, 1, 1),
  (4042, 2, 1),
  (4042, 3, 2),
  (4042, 4, 2),
  (4042, 5, 0),
  (4042, 6, 2),
  (4042, 7, 0),
  (4042, 8, 2),
  (4042, 9, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4043, 4, 43, 8, 8, 4, 1, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4043, 0, 0, 2, ''),
  (4043, 1, 0, 2, ''),
  (4043, 4, 0, 1, ''),
  (4043, 5, 0, 1, ''),
  (4043, 7, 0, 1, ''),
  (4043, 0, 1, 2, ''),
  (4043, 1, 1, 2, ''),
  (4043, 5, 1, 2, ''),
  (4043, 6, 1, 2, ''),
  (4043, 7, 1, 1, ''),
  (4043, 0, 2, 2, ''),
  (4043, 1, 2, 2, ''),
  (4043, 5, 2, 2, ''),
  (4043, 6, 3, 1, ''),
  (4043, 0, 4, 2, ''),
  (4043, 5, 4, 2, ''),
  (4043, 6, 4, 0, ''),
  (4043, 1, 5, 1, ''),
  (4043, 1, 6, 2, ''),
  (4043, 5, 6, 1, ''),
  (4043, 0, 7, 1, ''),
  (4043, 3, 7, 2, ''),
  (4043, 6, 7, 2, ''),
  (4043, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4043, 6, 2, 0, ''),
  (4043, 1, 3, 0, ''),
  (4043, 5, 5, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4043, 1, 3),
  (4043, 2, 0),
  (4043, 3, 3),
  (4043, 4, 1),
  (4043, 5, 2),
  (4043, 6, 2),
  (4043, 7, 2),
  (4043, 8, 2),
  (4043, 9, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4044, 4, 44, 8, 8, 7, 6, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4044, 3, 0, 2, ''),
  (4044, 4, 0, 2, ''),
  (4044, 5, 0, 1, ''),
  (4044, 6, 0, 2, ''),
  (4044, 7, 0, 2, ''),
  (4044, 5, 1, 0, ''),
  (4044, 6, 1, 1, ''),
  (4044, 7, 1, 2, ''),
  (4044, 2, 2, 2, ''),
  (4044, 4, 2, 2, ''),
  (4044, 5, 2, 2, ''),
  (4044, 6, 2, 2, ''),
  (4044, 3, 3, 2, ''),
  (4044, 5, 3, 2, ''),
  (4044, 6, 3, 2, ''),
  (4044, 1, 4, 2, ''),
  (4044, 4, 4, 2, ''),
  (4044, 1, 5, 2, ''),
  (4044, 2, 5, 1, ''),
  (4044, 7, 5, 1, ''),
  (4044, 5, 6, 2, ''),
  (4044, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4044, 3, 2, 0, ''),
  (4044, 6, 5, 0, ''),
  (4044, 0, 6, 0, ''),
  (4044, 1, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4044, 1, 3),
  (4044, 2, 1),
  (4044, 3, 1),
  (4044, 4, 3),
  (4044, 5, 1),
  (4044, 6, 3),
  (4044, 7, 1),
  (4044, 8, 2),
  (4044, 9, 0),
  (4044, 10, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4045, 4, 45, 8, 8, 1, 0, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4045, 0, 0, 2, ''),
  (4045, 3, 0, 2, ''),
  (4045, 5, 0, 2, ''),
  (4045, 7, 0, 2, ''),
  (4045, 3, 1, 2, ''),
  (4045, 4, 1, 1, ''),
  (4045, 6, 1, 1, ''),
  (4045, 0, 2, 1, ''),
  (4045, 1, 2, 2, ''),
  (4045, 3, 2, 4, ''),
  (4045, 4, 2, 2, ''),
  (4045, 5, 2, 1, ''),
  (4045, 6, 2, 3, ''),
  (4045, 7, 2, 1, ''),
  (4045, 0, 3, 3, ''),
  (4045, 6, 3, 2, ''),
  (4045, 1, 4, 4, ''),
  (4045, 2, 4, 2, ''),
  (4045, 4, 4, 3, ''),
  (4045, 5, 4, 2, ''),
  (4045, 6, 4, 0, ''),
  (4045, 7, 4, 3, ''),
  (4045, 0, 5, 1, ''),
  (4045, 2, 5, 4, ''),
  (4045, 3, 5, 2, ''),
  (4045, 7, 5, 3, ''),
  (4045, 2, 6, 3, ''),
  (4045, 3, 6, 2, ''),
  (4045, 4, 6, 3, ''),
  (4045, 5, 6, 1, ''),
  (4045, 1, 7, 3, ''),
  (4045, 6, 7, 2, ''),
  (4045, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4045, 1, 1, 0, ''),
  (4045, 5, 2, 0, ''),
  (4045, 0, 5, 0, ''),
  (4045, 3, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4045, 1, 2),
  (4045, 2, 0),
  (4045, 3, 3),
  (4045, 4, 0),
  (4045, 5, 0),
  (4045, 6, 2),
  (4045, 7, 2),
  (4045, 8, 3),
  (4045, 9, 2),
  (4045, 10, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4046, 4, 46, 8, 8, 1, 3, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4046, 1, 0, 1, ''),
  (4046, 7, 0, 2, ''),
  (4046, 2, 1, 1, ''),
  (4046, 5, 1, 2, ''),
  (4046, 6, 1, 1, ''),
  (4046, 1, 2, 2, ''),
  (4046, 3, 2, 1, ''),
  (4046, 7, 2, 2, ''),
  (4046, 2, 3, 2, ''),
  (4046, 1, 4, 2, ''),
  (4046, 2, 4, 2, ''),
  (4046, 7, 4, 1, ''),
  (4046, 2, 5, 1, ''),
  (4046, 3, 5, 2, ''),
  (4046, 4, 5, 0, ''),
  (4046, 3, 6, 1, ''),
  (4046, 5, 6, 1, ''),
  (4046, 6, 6, 2, ''),
  (4046, 7, 6, 2, ''),
  (4046, 0, 7, 1, ''),
  (4046, 1, 7, 1, ''),
  (4046, 4, 7, 2, ''),
  (4046, 6, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4046, 1, 1, 0, ''),
  (4046, 6, 2, 0, ''),
  (4046, 7, 4, 0, ''),
  (4046, 0, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4046, 1, 3),
  (4046, 2, 0),
  (4046, 3, 2),
  (4046, 4, 2),
  (4046, 5, 1),
  (4046, 6, 3),
  (4046, 7, 0),
  (4046, 8, 2),
  (4046, 9, 0),
  (4046, 10, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4047, 4, 47, 8, 8, 0, 3, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4047, 1, 0, 1, ''),
  (4047, 2, 0, 1, ''),
  (4047, 7, 0, 2, ''),
  (4047, 0, 1, 1, ''),
  (4047, 5, 1, 1, ''),
  (4047, 7, 1, 0, ''),
  (4047, 0, 2, 2, ''),
  (4047, 1, 2, 2, ''),
  (4047, 2, 2, 1, ''),
  (4047, 5, 2, 2, ''),
  (4047, 6, 2, 1, ''),
  (4047, 7, 2, 2, ''),
  (4047, 2, 3, 2, ''),
  (4047, 6, 3, 1, ''),
  (4047, 7, 3, 2, ''),
  (4047, 0, 4, 1, ''),
  (4047, 1, 4, 2, ''),
  (4047, 5, 4, 2, ''),
  (4047, 6, 4, 2, ''),
  (4047, 4, 5, 2, ''),
  (4047, 5, 5, 2, ''),
  (4047, 1, 6, 1, ''),
  (4047, 2, 6, 2, ''),
  (4047, 7, 6, 2, ''),
  (4047, 2, 7, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4047, 3, 1, 0, ''),
  (4047, 5, 3, 0, ''),
  (4047, 1, 6, 0, ''),
  (4047, 6, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4047, 1, 0),
  (4047, 2, 0),
  (4047, 3, 2),
  (4047, 4, 2),
  (4047, 5, 1),
  (4047, 6, 3),
  (4047, 7, 1),
  (4047, 8, 1),
  (4047, 9, 2),
  (4047, 10, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4048, 4, 48, 8, 8, 6, 7, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4048, 3, 0, 1, ''),
  (4048, 4, 0, 3, ''),
  (4048, 2, 1, 3, ''),
  (4048, 5, 1, 2, ''),
  (4048, 7, 1, 2, ''),
  (4048, 1, 2, 0, ''),
  (4048, 5, 2, 2, ''),
  (4048, 0, 3, 1, ''),
  (4048, 1, 3, 2, ''),
  (4048, 3, 3, 1, ''),
  (4048, 4, 3, 1, ''),
  (4048, 5, 3, 2, ''),
  (4048, 0, 4, 3, ''),
  (4048, 3, 4, 2, ''),
  (4048, 6, 4, 1, ''),
  (4048, 0, 5, 1, ''),
  (4048, 1, 5, 2, ''),
  (4048, 2, 5, 2, ''),
  (4048, 7, 5, 3, ''),
  (4048, 1, 6, 1, ''),
  (4048, 2, 6, 1, ''),
  (4048, 3, 6, 1, ''),
  (4048, 4, 6, 2, ''),
  (4048, 6, 6, 2, ''),
  (4048, 2, 7, 2, ''),
  (4048, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4048, 4, 4, 0, ''),
  (4048, 4, 5, 0, ''),
  (4048, 4, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4048, 1, 3),
  (4048, 2, 1),
  (4048, 3, 2),
  (4048, 4, 1),
  (4048, 5, 3),
  (4048, 6, 0),
  (4048, 7, 2),
  (4048, 8, 1),
  (4048, 9, 3),
  (4048, 10, 2),
  (4048, 11, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4049, 4, 49, 8, 8, 0, 5, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4049, 1, 0, 2, ''),
  (4049, 4, 0, 2, ''),
  (4049, 5, 0, 2, ''),
  (4049, 6, 0, 1, ''),
  (4049, 0, 1, 4, ''),
  (4049, 1, 1, 2, ''),
  (4049, 1, 2, 4, ''),
  (4049, 3, 2, 2, ''),
  (4049, 4, 2, 2, ''),
  (4049, 7, 2, 1, ''),
  (4049, 0, 3, 2, ''),
  (4049, 2, 3, 2, ''),
  (4049, 3, 3, 2, ''),
  (4049, 4, 3, 1, ''),
  (4049, 5, 3, 2, ''),
  (4049, 6, 3, 0, ''),
  (4049, 1, 4, 1, ''),
  (4049, 3, 4, 4, ''),
  (4049, 6, 4, 2, ''),
  (4049, 7, 4, 1, ''),
  (4049, 2, 5, 2, ''),
  (4049, 0, 6, 2, ''),
  (4049, 2, 6, 2, ''),
  (4049, 3, 7, 2, ''),
  (4049, 4, 7, 2, ''),
  (4049, 6, 7, 2, ''),
  (4049, 7, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4049, 4, 4, 0, ''),
  (4049, 1, 5, 0, ''),
  (4049, 2, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4049, 1, 1),
  (4049, 2, 2),
  (4049, 3, 1),
  (4049, 4, 2),
  (4049, 5, 1),
  (4049, 6, 2),
  (4049, 7, 0),
  (4049, 8, 2),
  (4049, 9, 1),
  (4049, 10, 3),
  (4049, 11, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4050, 4, 50, 8, 8, 7, 2, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4050, 1, 0, 1, ''),
  (4050, 6, 1, 1, ''),
  (4050, 0, 2, 1, ''),
  (4050, 1, 2, 2, ''),
  (4050, 2, 2, 1, ''),
  (4050, 3, 2, 1, ''),
  (4050, 5, 2, 1, ''),
  (4050, 6, 2, 2, ''),
  (4050, 7, 2, 1, ''),
  (4050, 5, 3, 1, ''),
  (4050, 1, 4, 2, ''),
  (4050, 3, 4, 2, ''),
  (4050, 4, 4, 2, ''),
  (4050, 5, 4, 2, ''),
  (4050, 0, 5, 2, ''),
  (4050, 3, 5, 1, ''),
  (4050, 4, 5, 2, ''),
  (4050, 5, 5, 2, ''),
  (4050, 6, 5, 2, ''),
  (4050, 7, 5, 1, ''),
  (4050, 2, 6, 2, ''),
  (4050, 3, 6, 1, ''),
  (4050, 4, 6, 2, ''),
  (4050, 6, 6, 1, ''),
  (4050, 2, 7, 0, ''),
  (4050, 6, 7, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4050, 5, 0, 0, ''),
  (4050, 3, 2, 0, ''),
  (4050, 0, 3, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4050, 1, 1),
  (4050, 2, 3),
  (4050, 3, 3),
  (4050, 4, 3),
  (4050, 5, 3),
  (4050, 6, 3),
  (4050, 7, 0),
  (4050, 8, 0),
  (4050, 9, 3),
  (4050, 10, 0),
  (4050, 11, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4051, 4, 51, 8, 10, 6, 7, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4051, 1, 0, 3, ''),
  (4051, 5, 0, 2, ''),
  (4051, 7, 0, 3, ''),
  (4051, 0, 1, 1, ''),
  (4051, 3, 1, 2, ''),
  (4051, 5, 1, 2, ''),
  (4051, 2, 2, 0, ''),
  (4051, 4, 2, 2, ''),
  (4051, 1, 3, 1, ''),
  (4051, 2, 3, 1, ''),
  (4051, 4, 3, 2, ''),
  (4051, 1, 4, 3, ''),
  (4051, 2, 4, 2, ''),
  (4051, 1, 5, 2, ''),
  (4051, 2, 5, 3, ''),
  (4051, 5, 5, 2, ''),
  (4051, 7, 5, 2, ''),
  (4051, 1, 6, 1, ''),
  (4051, 3, 6, 3, ''),
  (4051, 6, 6, 3, ''),
  (4051, 0, 7, 2, ''),
  (4051, 1, 7, 3, ''),
  (4051, 2, 7, 1, ''),
  (4051, 3, 7, 2, ''),
  (4051, 7, 7, 2, ''),
  (4051, 0, 8, 2, ''),
  (4051, 2, 8, 1, ''),
  (4051, 6, 8, 3, ''),
  (4051, 7, 8, 2, ''),
  (4051, 1, 9, 2, ''),
  (4051, 2, 9, 3, ''),
  (4051, 4, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4051, 7, 1, 0, ''),
  (4051, 5, 6, 0, ''),
  (4051, 4, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4051, 1, 1),
  (4051, 2, 2),
  (4051, 3, 0),
  (4051, 4, 0),
  (4051, 5, 0),
  (4051, 6, 3),
  (4051, 7, 0),
  (4051, 8, 3),
  (4051, 9, 1),
  (4051, 10, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4052, 4, 52, 8, 10, 1, 0, 10, 9);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4052, 0, 0, 2, ''),
  (4052, 2, 1, 2, ''),
  (4052, 4, 1, 2, ''),
  (4052, 6, 1, 2, ''),
  (4052, 7, 1, 2, ''),
  (4052, 4, 2, 2, ''),
  (4052, 6, 2, 2, ''),
  (4052, 7, 2, 2, ''),
  (4052, 0, 3, 1, ''),
  (4052, 3, 3, 2, ''),
  (4052, 1, 4, 2, ''),
  (4052, 3, 4, 2, ''),
  (4052, 4, 4, 1, ''),
  (4052, 5, 4, 2, ''),
  (4052, 6, 4, 0, ''),
  (4052, 1, 5, 2, ''),
  (4052, 2, 5, 2, ''),
  (4052, 4, 5, 2, ''),
  (4052, 5, 5, 2, ''),
  (4052, 1, 6, 2, ''),
  (4052, 2, 6, 1, ''),
  (4052, 3, 6, 2, ''),
  (4052, 7, 6, 2, ''),
  (4052, 0, 7, 2, ''),
  (4052, 5, 7, 1, ''),
  (4052, 7, 7, 2, ''),
  (4052, 4, 8, 2, ''),
  (4052, 0, 9, 2, ''),
  (4052, 3, 9, 2, ''),
  (4052, 4, 9, 2, ''),
  (4052, 5, 9, 1, ''),
  (4052, 7, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4052, 2, 0, 0, ''),
  (4052, 2, 2, 0, ''),
  (4052, 3, 8, 0, ''),
  (4052, 7, 8, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4052, 1, 2),
  (4052, 2, 2),
  (4052, 3, 2),
  (4052, 4, 2),
  (4052, 5, 2),
  (4052, 6, 0),
  (4052, 7, 2),
  (4052, 8, 0),
  (4052, 9, 3),
  (4052, 10, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4053, 4, 53, 8, 10, 1, 9, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4053, 0, 0, 4, ''),
  (4053, 2, 0, 2, ''),
  (4053, 4, 0, 1, ''),
  (4053, 5, 0, 1, ''),
  (4053, 0, 1, 2, ''),
  (4053, 2, 1, 0, ''),
  (4053, 3, 1, 1, ''),
  (4053, 4, 1, 1, ''),
  (4053, 6, 1, 1, ''),
  (4053, 3, 2, 2, ''),
  (4053, 4, 2, 2, ''),
  (4053, 6, 2, 2, ''),
  (4053, 7, 2, 2, ''),
  (4053, 3, 3, 2, ''),
  (4053, 6, 3, 4, ''),
  (4053, 3, 4, 1, ''),
  (4053, 0, 5, 2, ''),
  (4053, 2, 5, 2, ''),
  (4053, 3, 5, 2, ''),
  (4053, 4, 5, 2, ''),
  (4053, 5, 5, 2, ''),
  (4053, 6, 6, 2, ''),
  (4053, 0, 7, 2, ''),
  (4053, 3, 7, 2, ''),
  (4053, 2, 8, 2, ''),
  (4053, 3, 8, 2, ''),
  (4053, 0, 9, 2, ''),
  (4053, 3, 9, 2, ''),
  (4053, 6, 9, 4, ''),
  (4053, 7, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4053, 2, 2, 0, ''),
  (4053, 2, 3, 0, ''),
  (4053, 1, 5, 0, ''),
  (4053, 1, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4053, 1, 1),
  (4053, 2, 2),
  (4053, 3, 1),
  (4053, 4, 3),
  (4053, 5, 3),
  (4053, 6, 1),
  (4053, 7, 1),
  (4053, 8, 1),
  (4053, 9, 1),
  (4053, 10, 1),
  (4053, 11, 1),
  (4053, 12, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4054, 4, 54, 8, 10, 5, 1, 11, 10);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4054, 4, 0, 2, ''),
  (4054, 1, 1, 1, ''),
  (4054, 2, 1, 1, ''),
  (4054, 4, 1, 2, ''),
  (4054, 5, 1, 1, ''),
  (4054, 6, 1, 2, ''),
  (4054, 1, 2, 2, ''),
  (4054, 2, 2, 3, ''),
  (4054, 6, 2, 1, ''),
  (4054, 7, 2, 3, ''),
  (4054, 7, 3, 1, ''),
  (4054, 1, 4, 1, ''),
  (4054, 3, 4, 2, ''),
  (4054, 5, 4, 3, ''),
  (4054, 6, 4, 1, ''),
  (4054, 0, 5, 3, ''),
  (4054, 1, 5, 3, ''),
  (4054, 3, 5, 1, ''),
  (4054, 7, 5, 2, ''),
  (4054, 3, 6, 3, ''),
  (4054, 7, 6, 2, ''),
  (4054, 0, 7, 2, ''),
  (4054, 1, 7, 0, ''),
  (4054, 2, 7, 2, ''),
  (4054, 3, 7, 3, ''),
  (4054, 6, 7, 3, ''),
  (4054, 7, 7, 3, ''),
  (4054, 0, 8, 2, ''),
  (4054, 1, 8, 3, ''),
  (4054, 3, 8, 1, ''),
  (4054, 7, 8, 2, ''),
  (4054, 1, 9, 1, ''),
  (4054, 3, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4054, 7, 0, 0, ''),
  (4054, 0, 2, 0, ''),
  (4054, 2, 8, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4054, 1, 0),
  (4054, 2, 3),
  (4054, 3, 1),
  (4054, 4, 3),
  (4054, 5, 0),
  (4054, 6, 3),
  (4054, 7, 1),
  (4054, 8, 0),
  (4054, 9, 2),
  (4054, 10, 0);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4055, 4, 55, 8, 10, 6, 8, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4055, 1, 0, 2, ''),
  (4055, 0, 1, 1, ''),
  (4055, 1, 1, 1, ''),
  (4055, 3, 1, 2, ''),
  (4055, 4, 1, 2, ''),
  (4055, 6, 1, 2, ''),
  (4055, 6, 2, 1, ''),
  (4055, 1, 3, 2, ''),
  (4055, 3, 3, 1, ''),
  (4055, 5, 3, 2, ''),
  (4055, 6, 3, 2, ''),
  (4055, 0, 4, 2, ''),
  (4055, 1, 4, 2, ''),
  (4055, 4, 4, 1, ''),
  (4055, 7, 4, 2, ''),
  (4055, 0, 5, 0, ''),
  (4055, 1, 5, 2, ''),
  (4055, 7, 5, 1, ''),
  (4055, 3, 6, 2, ''),
  (4055, 6, 6, 2, ''),
  (4055, 3, 7, 2, ''),
  (4055, 4, 7, 1, ''),
  (4055, 5, 7, 2, ''),
  (4055, 7, 7, 1, ''),
  (4055, 0, 8, 2, ''),
  (4055, 2, 8, 2, ''),
  (4055, 3, 8, 2, ''),
  (4055, 5, 8, 2, ''),
  (4055, 0, 9, 2, ''),
  (4055, 2, 9, 1, ''),
  (4055, 3, 9, 1, ''),
  (4055, 5, 9, 2, ''),
  (4055, 7, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4055, 4, 0, 0, ''),
  (4055, 0, 2, 0, ''),
  (4055, 4, 5, 0, ''),
  (4055, 2, 6, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4055, 1, 1),
  (4055, 2, 2),
  (4055, 3, 1),
  (4055, 4, 3),
  (4055, 5, 1),
  (4055, 6, 3),
  (4055, 7, 3),
  (4055, 8, 0),
  (4055, 9, 0),
  (4055, 10, 3),
  (4055, 11, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4056, 4, 56, 8, 10, 1, 0, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4056, 3, 0, 2, ''),
  (4056, 4, 0, 1, ''),
  (4056, 6, 0, 2, ''),
  (4056, 0, 1, 2, ''),
  (4056, 3, 1, 2, ''),
  (4056, 5, 1, 2, ''),
  (4056, 6, 1, 0, ''),
  (4056, 7, 1, 2, ''),
  (4056, 1, 4, 1, ''),
  (4056, 2, 4, 2, ''),
  (4056, 4, 4, 2, ''),
  (4056, 7, 4, 1, ''),
  (4056, 1, 5, 2, ''),
  (4056, 2, 5, 2, ''),
  (4056, 3, 5, 2, ''),
  (4056, 1, 6, 1, ''),
  (4056, 7, 6, 1, ''),
  (4056, 5, 7, 2, ''),
  (4056, 7, 7, 2, ''),
  (4056, 1, 8, 2, ''),
  (4056, 2, 8, 2, ''),
  (4056, 5, 8, 2, ''),
  (4056, 6, 8, 2, ''),
  (4056, 7, 8, 2, ''),
  (4056, 1, 9, 2, ''),
  (4056, 2, 9, 1, ''),
  (4056, 7, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4056, 5, 0, 0, ''),
  (4056, 1, 1, 0, ''),
  (4056, 4, 1, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4056, 1, 0),
  (4056, 2, 2),
  (4056, 3, 0),
  (4056, 4, 3),
  (4056, 5, 1),
  (4056, 6, 2),
  (4056, 7, 2),
  (4056, 8, 2),
  (4056, 9, 2),
  (4056, 10, 2),
  (4056, 11, 2),
  (4056, 12, 2),
  (4056, 13, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4057, 4, 57, 8, 10, 2, 1, 12, 11);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4057, 1, 0, 2, ''),
  (4057, 3, 0, 1, ''),
  (4057, 4, 0, 2, ''),
  (4057, 3, 1, 2, ''),
  (4057, 4, 1, 2, ''),
  (4057, 5, 1, 3, ''),
  (4057, 6, 1, 1, ''),
  (4057, 0, 2, 3, ''),
  (4057, 4, 2, 3, ''),
  (4057, 5, 2, 3, ''),
  (4057, 6, 2, 1, ''),
  (4057, 7, 2, 3, ''),
  (4057, 2, 3, 2, ''),
  (4057, 3, 3, 1, ''),
  (4057, 6, 3, 1, ''),
  (4057, 0, 4, 2, ''),
  (4057, 3, 4, 2, ''),
  (4057, 4, 4, 1, ''),
  (4057, 5, 4, 3, ''),
  (4057, 6, 4, 1, ''),
  (4057, 7, 4, 1, ''),
  (4057, 1, 5, 2, ''),
  (4057, 4, 5, 1, ''),
  (4057, 5, 5, 3, ''),
  (4057, 0, 6, 1, ''),
  (4057, 3, 6, 1, ''),
  (4057, 5, 6, 2, ''),
  (4057, 6, 6, 2, ''),
  (4057, 7, 6, 2, ''),
  (4057, 1, 7, 1, ''),
  (4057, 3, 7, 2, ''),
  (4057, 4, 7, 0, ''),
  (4057, 5, 7, 3, ''),
  (4057, 0, 8, 3, ''),
  (4057, 2, 8, 2, ''),
  (4057, 3, 8, 2, ''),
  (4057, 4, 8, 2, ''),
  (4057, 7, 8, 2, ''),
  (4057, 4, 9, 3, ''),
  (4057, 5, 9, 1, ''),
  (4057, 6, 9, 1, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4057, 2, 2, 0, ''),
  (4057, 7, 2, 0, ''),
  (4057, 1, 7, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4057, 1, 3),
  (4057, 2, 0),
  (4057, 3, 2),
  (4057, 4, 0),
  (4057, 5, 2),
  (4057, 6, 0),
  (4057, 7, 3),
  (4057, 8, 3),
  (4057, 9, 0),
  (4057, 10, 2),
  (4057, 11, 1),
  (4057, 12, 3);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4058, 4, 58, 8, 10, 7, 6, 13, 12);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4058, 1, 0, 0, ''),
  (4058, 2, 0, 2, ''),
  (4058, 5, 0, 1, ''),
  (4058, 7, 0, 2, ''),
  (4058, 1, 1, 2, ''),
  (4058, 2, 1, 1, ''),
  (4058, 3, 1, 1, ''),
  (4058, 6, 1, 3, ''),
  (4058, 7, 1, 2, ''),
  (4058, 5, 2, 2, ''),
  (4058, 7, 2, 2, ''),
  (4058, 0, 3, 1, ''),
  (4058, 1, 3, 2, ''),
  (4058, 4, 3, 1, ''),
  (4058, 5, 3, 3, ''),
  (4058, 0, 4, 1, ''),
  (4058, 3, 4, 2, ''),
  (4058, 5, 4, 3, ''),
  (4058, 0, 5, 2, ''),
  (4058, 3, 5, 4, ''),
  (4058, 5, 5, 4, ''),
  (4058, 1, 6, 2, ''),
  (4058, 6, 6, 2, ''),
  (4058, 0, 7, 2, ''),
  (4058, 2, 7, 2, ''),
  (4058, 5, 7, 1, ''),
  (4058, 6, 7, 3, ''),
  (4058, 7, 7, 2, ''),
  (4058, 1, 8, 1, ''),
  (4058, 2, 8, 1, ''),
  (4058, 7, 8, 3, ''),
  (4058, 3, 9, 1, ''),
  (4058, 5, 9, 1, ''),
  (4058, 6, 9, 3, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4058, 1, 2, 0, ''),
  (4058, 7, 3, 0, ''),
  (4058, 2, 8, 0, ''),
  (4058, 7, 9, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4058, 1, 1),
  (4058, 2, 3),
  (4058, 3, 1),
  (4058, 4, 2),
  (4058, 5, 0),
  (4058, 6, 3),
  (4058, 7, 3),
  (4058, 8, 3),
  (4058, 9, 1),
  (4058, 10, 3),
  (4058, 11, 1),
  (4058, 12, 1),
  (4058, 13, 2);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4059, 4, 59, 8, 10, 5, 8, 13, 12);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4059, 0, 0, 2, ''),
  (4059, 4, 0, 2, ''),
  (4059, 5, 0, 1, ''),
  (4059, 7, 0, 2, ''),
  (4059, 0, 1, 1, ''),
  (4059, 1, 1, 2, ''),
  (4059, 5, 1, 2, ''),
  (4059, 3, 2, 2, ''),
  (4059, 6, 2, 2, ''),
  (4059, 0, 3, 1, ''),
  (4059, 2, 3, 1, ''),
  (4059, 3, 3, 2, ''),
  (4059, 6, 3, 0, ''),
  (4059, 7, 3, 2, ''),
  (4059, 0, 4, 2, ''),
  (4059, 7, 4, 2, ''),
  (4059, 0, 5, 2, ''),
  (4059, 4, 5, 2, ''),
  (4059, 6, 5, 1, ''),
  (4059, 0, 6, 2, ''),
  (4059, 2, 6, 2, ''),
  (4059, 5, 6, 1, ''),
  (4059, 7, 6, 1, ''),
  (4059, 0, 7, 2, ''),
  (4059, 5, 7, 2, ''),
  (4059, 6, 7, 2, ''),
  (4059, 0, 8, 1, ''),
  (4059, 2, 8, 1, ''),
  (4059, 3, 8, 2, ''),
  (4059, 4, 8, 2, ''),
  (4059, 4, 9, 2, ''),
  (4059, 5, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4059, 3, 5, 0, ''),
  (4059, 7, 8, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4059, 1, 2),
  (4059, 2, 0),
  (4059, 3, 2),
  (4059, 4, 1),
  (4059, 5, 1),
  (4059, 6, 1),
  (4059, 7, 1),
  (4059, 8, 3),
  (4059, 9, 1),
  (4059, 10, 3),
  (4059, 11, 0),
  (4059, 12, 2),
  (4059, 13, 1);
insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4060, 4, 60, 8, 10, 0, 1, 14, 13);
insert or ignore into stage_square (stage_id, x, y, type, param) values
  (4060, 2, 0, 2, ''),
  (4060, 4, 0, 2, ''),
  (4060, 1, 1, 2, ''),
  (4060, 2, 1, 0, ''),
  (4060, 3, 1, 2, ''),
  (4060, 5, 1, 1, ''),
  (4060, 6, 1, 2, ''),
  (4060, 1, 3, 2, ''),
  (4060, 2, 3, 2, ''),
  (4060, 5, 4, 2, ''),
  (4060, 2, 5, 2, ''),
  (4060, 5, 5, 1, ''),
  (4060, 0, 6, 2, ''),
  (4060, 5, 6, 2, ''),
  (4060, 6, 6, 1, ''),
  (4060, 7, 6, 1, ''),
  (4060, 0, 7, 2, ''),
  (4060, 6, 7, 1, ''),
  (4060, 7, 7, 2, ''),
  (4060, 3, 8, 2, ''),
  (4060, 6, 9, 2, ''),
  (4060, 7, 9, 2, '');
insert or ignore into stage_barricade (stage_id, x, y, type, param) values
  (4060, 7, 1, 0, ''),
  (4060, 4, 2, 0, ''),
  (4060, 5, 2, 0, '');
insert or ignore into stage_hint (stage_id, move_no, direction) values
  (4060, 1, 0),
  (4060, 2, 2),
  (4060, 3, 1),
  (4060, 4, 2),
  (4060, 5, 1),
  (4060, 6, 2),
  (4060, 7, 1),
  (4060, 8, 3),
  (4060, 9, 3),
  (4060, 10, 3),
  (4060, 11, 3),
  (4060, 12, 3),
  (4060, 13, 1);
