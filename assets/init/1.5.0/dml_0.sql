/* Stages of sections 1, 2, 3, 4, 5. Written by `stagekit generate --all`; do not edit by hand. */
delete from stage_square where stage_id = 1001;
delete from stage_barricade where stage_id = 1001;
delete from stage_hint where stage_id = 1001;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1001, 1, 1, 4, 4, 2, 2, 4, 1);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1001, 0, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1001, 1, 3);
delete from stage_square where stage_id = 1002;
delete from stage_barricade where stage_id = 1002;
delete from stage_hint where stage_id = 1002;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1002, 1, 2, 4, 4, 3, 2, 5, 2);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1002, 1, 2, 2, ''),
  (1002, 0, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1002, 1, 0),
  (1002, 2, 3);
delete from stage_square where stage_id = 1003;
delete from stage_barricade where stage_id = 1003;
delete from stage_hint where stage_id = 1003;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1003, 1, 3, 4, 4, 1, 2, 5, 2);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1003, 0, 3, 0, ''),
  (1003, 1, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1003, 1, 3),
  (1003, 2, 0);
delete from stage_square where stage_id = 1004;
delete from stage_barricade where stage_id = 1004;
delete from stage_hint where stage_id = 1004;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1004, 1, 4, 4, 4, 0, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1004, 0, 0, 2, ''),
  (1004, 1, 0, 0, ''),
  (1004, 2, 1, 2, ''),
  (1004, 1, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1004, 1, 1),
  (1004, 2, 2),
  (1004, 3, 1);
delete from stage_square where stage_id = 1005;
delete from stage_barricade where stage_id = 1005;
delete from stage_hint where stage_id = 1005;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1005, 1, 5, 4, 4, 1, 0, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1005, 0, 0, 2, ''),
  (1005, 2, 0, 2, ''),
  (1005, 0, 1, 1, ''),
  (1005, 3, 1, 0, ''),
  (1005, 0, 2, 1, ''),
  (1005, 2, 2, 1, ''),
  (1005, 3, 2, 1, ''),
  (1005, 1, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1005, 1, 0),
  (1005, 2, 3),
  (1005, 3, 1),
  (1005, 4, 2);
delete from stage_square where stage_id = 1006;
delete from stage_barricade where stage_id = 1006;
delete from stage_hint where stage_id = 1006;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1006, 1, 6, 4, 4, 2, 2, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1006, 0, 0, 2, ''),
  (1006, 2, 0, 0, ''),
  (1006, 2, 1, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1006, 1, 2),
  (1006, 2, 1),
  (1006, 3, 3);
delete from stage_square where stage_id = 1007;
delete from stage_barricade where stage_id = 1007;
delete from stage_hint where stage_id = 1007;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1007, 1, 7, 4, 4, 3, 0, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1007, 3, 1, 1, ''),
  (1007, 0, 2, 2, ''),
  (1007, 0, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1007, 1, 0),
  (1007, 2, 0),
  (1007, 3, 3);
delete from stage_square where stage_id = 1008;
delete from stage_barricade where stage_id = 1008;
delete from stage_hint where stage_id = 1008;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1008, 1, 8, 4, 4, 1, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1008, 2, 0, 2, ''),
  (1008, 0, 1, 0, ''),
  (1008, 0, 2, 2, ''),
  (1008, 1, 2, 1, ''),
  (1008, 0, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1008, 1, 1),
  (1008, 2, 1),
  (1008, 3, 3),
  (1008, 4, 0);
delete from stage_square where stage_id = 1009;
delete from stage_barricade where stage_id = 1009;
delete from stage_hint where stage_id = 1009;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1009, 1, 9, 4, 4, 2, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1009, 0, 1, 2, ''),
  (1009, 3, 1, 1, ''),
  (1009, 1, 2, 0, ''),
  (1009, 1, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1009, 1, 2),
  (1009, 2, 1),
  (1009, 3, 3),
  (1009, 4, 0);
delete from stage_square where stage_id = 1010;
delete from stage_barricade where stage_id = 1010;
delete from stage_hint where stage_id = 1010;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1010, 1, 10, 4, 4, 2, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1010, 0, 1, 2, ''),
  (1010, 2, 1, 1, ''),
  (1010, 0, 2, 0, ''),
  (1010, 1, 2, 1, ''),
  (1010, 3, 2, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1010, 1, 0),
  (1010, 2, 0),
  (1010, 3, 3),
  (1010, 4, 1);
delete from stage_square where stage_id = 1011;
delete from stage_barricade where stage_id = 1011;
delete from stage_hint where stage_id = 1011;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1011, 1, 11, 4, 4, 3, 2, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1011, 0, 0, 0, ''),
  (1011, 1, 0, 2, ''),
  (1011, 3, 0, 2, ''),
  (1011, 2, 1, 2, ''),
  (1011, 2, 2, 2, ''),
  (1011, 0, 3, 2, ''),
  (1011, 1, 3, 1, ''),
  (1011, 2, 3, 1, ''),
  (1011, 3, 3, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1011, 1, 0),
  (1011, 2, 3),
  (1011, 3, 3),
  (1011, 4, 1),
  (1011, 5, 3),
  (1011, 6, 1);
delete from stage_square where stage_id = 1012;
delete from stage_barricade where stage_id = 1012;
delete from stage_hint where stage_id = 1012;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1012, 1, 12, 4, 4, 3, 1, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1012, 0, 2, 1, ''),
  (1012, 3, 2, 2, ''),
  (1012, 1, 3, 2, ''),
  (1012, 3, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1012, 1, 3),
  (1012, 2, 0),
  (1012, 3, 2),
  (1012, 4, 0),
  (1012, 5, 2);
delete from stage_square where stage_id = 1013;
delete from stage_barricade where stage_id = 1013;
delete from stage_hint where stage_id = 1013;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1013, 1, 13, 4, 4, 0, 2, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1013, 3, 0, 2, ''),
  (1013, 2, 2, 2, ''),
  (1013, 3, 2, 0, ''),
  (1013, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1013, 1, 1),
  (1013, 2, 2),
  (1013, 3, 0),
  (1013, 4, 2),
  (1013, 5, 0);
delete from stage_square where stage_id = 1014;
delete from stage_barricade where stage_id = 1014;
delete from stage_hint where stage_id = 1014;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1014, 1, 14, 4, 4, 3, 2, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1014, 0, 0, 0, ''),
  (1014, 1, 0, 2, ''),
  (1014, 0, 2, 2, ''),
  (1014, 3, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1014, 1, 3),
  (1014, 2, 1),
  (1014, 3, 3),
  (1014, 4, 1);
delete from stage_square where stage_id = 1015;
delete from stage_barricade where stage_id = 1015;
delete from stage_hint where stage_id = 1015;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1015, 1, 15, 4, 4, 0, 3, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1015, 0, 0, 2, ''),
  (1015, 3, 0, 0, ''),
  (1015, 1, 1, 2, ''),
  (1015, 3, 1, 1, ''),
  (1015, 2, 2, 1, ''),
  (1015, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1015, 1, 2),
  (1015, 2, 1),
  (1015, 3, 2),
  (1015, 4, 1),
  (1015, 5, 2);
delete from stage_square where stage_id = 1016;
delete from stage_barricade where stage_id = 1016;
delete from stage_hint where stage_id = 1016;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1016, 1, 16, 6, 6, 4, 5, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1016, 1, 3, 1, ''),
  (1016, 3, 3, 1, ''),
  (1016, 4, 3, 2, ''),
  (1016, 5, 3, 0, ''),
  (1016, 0, 4, 2, ''),
  (1016, 4, 4, 2, ''),
  (1016, 1, 5, 1, ''),
  (1016, 5, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1016, 1, 3),
  (1016, 2, 1),
  (1016, 3, 1),
  (1016, 4, 2),
  (1016, 5, 0);
delete from stage_square where stage_id = 1017;
delete from stage_barricade where stage_id = 1017;
delete from stage_hint where stage_id = 1017;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1017, 1, 17, 6, 6, 2, 4, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1017, 0, 0, 0, ''),
  (1017, 5, 1, 2, ''),
  (1017, 4, 2, 2, ''),
  (1017, 2, 3, 2, ''),
  (1017, 1, 4, 2, ''),
  (1017, 5, 4, 2, ''),
  (1017, 1, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1017, 1, 2),
  (1017, 2, 1),
  (1017, 3, 3),
  (1017, 4, 1),
  (1017, 5, 3);
delete from stage_square where stage_id = 1018;
delete from stage_barricade where stage_id = 1018;
delete from stage_hint where stage_id = 1018;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1018, 1, 18, 6, 6, 0, 0, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1018, 3, 0, 1, ''),
  (1018, 0, 1, 2, ''),
  (1018, 3, 2, 1, ''),
  (1018, 2, 4, 2, ''),
  (1018, 2, 5, 0, ''),
  (1018, 3, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1018, 1, 2),
  (1018, 2, 0),
  (1018, 3, 3),
  (1018, 4, 0),
  (1018, 5, 2);
delete from stage_square where stage_id = 1019;
delete from stage_barricade where stage_id = 1019;
delete from stage_hint where stage_id = 1019;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1019, 1, 19, 6, 6, 1, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1019, 1, 0, 1, ''),
  (1019, 4, 0, 2, ''),
  (1019, 5, 0, 0, ''),
  (1019, 4, 1, 2, ''),
  (1019, 5, 3, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1019, 1, 0),
  (1019, 2, 2),
  (1019, 3, 1),
  (1019, 4, 1);
delete from stage_square where stage_id = 1020;
delete from stage_barricade where stage_id = 1020;
delete from stage_hint where stage_id = 1020;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1020, 1, 20, 6, 6, 0, 1, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1020, 2, 0, 2, ''),
  (1020, 1, 1, 2, ''),
  (1020, 3, 2, 1, ''),
  (1020, 5, 2, 0, ''),
  (1020, 1, 4, 1, ''),
  (1020, 3, 4, 2, ''),
  (1020, 2, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1020, 1, 0),
  (1020, 2, 2),
  (1020, 3, 1),
  (1020, 4, 1),
  (1020, 5, 2),
  (1020, 6, 2);
delete from stage_square where stage_id = 1021;
delete from stage_barricade where stage_id = 1021;
delete from stage_hint where stage_id = 1021;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1021, 1, 21, 6, 6, 0, 2, 7, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1021, 1, 1, 0, ''),
  (1021, 3, 1, 1, ''),
  (1021, 1, 2, 2, ''),
  (1021, 1, 4, 1, ''),
  (1021, 4, 4, 2, ''),
  (1021, 0, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1021, 1, 0),
  (1021, 2, 2),
  (1021, 3, 2),
  (1021, 4, 1),
  (1021, 5, 3);
delete from stage_square where stage_id = 1022;
delete from stage_barricade where stage_id = 1022;
delete from stage_hint where stage_id = 1022;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1022, 1, 22, 6, 6, 2, 4, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1022, 4, 0, 1, ''),
  (1022, 5, 0, 1, ''),
  (1022, 2, 2, 2, ''),
  (1022, 1, 3, 2, ''),
  (1022, 4, 3, 2, ''),
  (1022, 0, 4, 2, ''),
  (1022, 3, 4, 2, ''),
  (1022, 2, 5, 2, ''),
  (1022, 3, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1022, 1, 1),
  (1022, 2, 2),
  (1022, 3, 1),
  (1022, 4, 2),
  (1022, 5, 2),
  (1022, 6, 0),
  (1022, 7, 3);
delete from stage_square where stage_id = 1023;
delete from stage_barricade where stage_id = 1023;
delete from stage_hint where stage_id = 1023;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1023, 1, 23, 6, 6, 1, 0, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1023, 2, 0, 1, ''),
  (1023, 5, 1, 2, ''),
  (1023, 1, 2, 2, ''),
  (1023, 2, 2, 2, ''),
  (1023, 3, 2, 2, ''),
  (1023, 4, 2, 2, ''),
  (1023, 4, 5, 2, ''),
  (1023, 5, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1023, 1, 3),
  (1023, 2, 0),
  (1023, 3, 2),
  (1023, 4, 1),
  (1023, 5, 2),
  (1023, 6, 0);
delete from stage_square where stage_id = 1024;
delete from stage_barricade where stage_id = 1024;
delete from stage_hint where stage_id = 1024;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1024, 1, 24, 6, 6, 3, 4, 7, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1024, 3, 0, 1, ''),
  (1024, 4, 0, 1, ''),
  (1024, 5, 0, 1, ''),
  (1024, 1, 1, 0, ''),
  (1024, 3, 1, 1, ''),
  (1024, 4, 1, 1, ''),
  (1024, 0, 2, 2, ''),
  (1024, 2, 2, 2, ''),
  (1024, 3, 3, 2, ''),
  (1024, 5, 3, 1, ''),
  (1024, 4, 4, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1024, 1, 0),
  (1024, 2, 2),
  (1024, 3, 1),
  (1024, 4, 1),
  (1024, 5, 3),
  (1024, 6, 0),
  (1024, 7, 3),
  (1024, 8, 3);
delete from stage_square where stage_id = 1025;
delete from stage_barricade where stage_id = 1025;
delete from stage_hint where stage_id = 1025;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1025, 1, 25, 6, 6, 4, 2, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1025, 4, 0, 2, ''),
  (1025, 3, 2, 2, ''),
  (1025, 5, 2, 2, ''),
  (1025, 0, 3, 1, ''),
  (1025, 4, 3, 2, ''),
  (1025, 1, 4, 2, ''),
  (1025, 0, 5, 2, ''),
  (1025, 5, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1025, 1, 1),
  (1025, 2, 3),
  (1025, 3, 0),
  (1025, 4, 2),
  (1025, 5, 0),
  (1025, 6, 2);
delete from stage_square where stage_id = 1026;
delete from stage_barricade where stage_id = 1026;
delete from stage_hint where stage_id = 1026;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1026, 1, 26, 6, 6, 4, 2, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1026, 3, 2, 2, ''),
  (1026, 4, 3, 2, ''),
  (1026, 1, 4, 1, ''),
  (1026, 4, 4, 2, ''),
  (1026, 5, 4, 1, ''),
  (1026, 1, 5, 1, ''),
  (1026, 2, 5, 2, ''),
  (1026, 3, 5, 0, ''),
  (1026, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1026, 1, 1),
  (1026, 2, 3),
  (1026, 3, 0),
  (1026, 4, 2),
  (1026, 5, 1),
  (1026, 6, 2),
  (1026, 7, 0);
delete from stage_square where stage_id = 1027;
delete from stage_barricade where stage_id = 1027;
delete from stage_hint where stage_id = 1027;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1027, 1, 27, 6, 6, 0, 1, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1027, 2, 0, 2, ''),
  (1027, 1, 1, 1, ''),
  (1027, 0, 2, 2, ''),
  (1027, 1, 2, 2, ''),
  (1027, 5, 2, 2, ''),
  (1027, 2, 3, 1, ''),
  (1027, 3, 3, 1, ''),
  (1027, 4, 3, 1, ''),
  (1027, 3, 4, 1, ''),
  (1027, 1, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1027, 1, 2),
  (1027, 2, 2),
  (1027, 3, 1),
  (1027, 4, 3),
  (1027, 5, 0),
  (1027, 6, 2),
  (1027, 7, 0),
  (1027, 8, 3);
delete from stage_square where stage_id = 1028;
delete from stage_barricade where stage_id = 1028;
delete from stage_hint where stage_id = 1028;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1028, 1, 28, 6, 6, 2, 1, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1028, 1, 3, 2, ''),
  (1028, 3, 3, 2, ''),
  (1028, 5, 3, 2, ''),
  (1028, 2, 4, 2, ''),
  (1028, 3, 4, 0, ''),
  (1028, 0, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1028, 1, 3),
  (1028, 2, 0),
  (1028, 3, 2),
  (1028, 4, 0),
  (1028, 5, 2),
  (1028, 6, 1),
  (1028, 7, 3);
delete from stage_square where stage_id = 1029;
delete from stage_barricade where stage_id = 1029;
delete from stage_hint where stage_id = 1029;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1029, 1, 29, 6, 6, 0, 0, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1029, 1, 0, 2, ''),
  (1029, 2, 0, 0, ''),
  (1029, 3, 0, 2, ''),
  (1029, 4, 0, 2, ''),
  (1029, 3, 1, 1, ''),
  (1029, 2, 2, 1, ''),
  (1029, 0, 3, 1, ''),
  (1029, 5, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1029, 1, 0),
  (1029, 2, 2),
  (1029, 3, 1),
  (1029, 4, 2),
  (1029, 5, 0),
  (1029, 6, 3),
  (1029, 7, 1);
delete from stage_square where stage_id = 1030;
delete from stage_barricade where stage_id = 1030;
delete from stage_hint where stage_id = 1030;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1030, 1, 30, 6, 6, 2, 5, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1030, 1, 0, 2, ''),
  (1030, 4, 1, 2, ''),
  (1030, 5, 1, 0, ''),
  (1030, 5, 2, 2, ''),
  (1030, 0, 3, 1, ''),
  (1030, 2, 3, 2, ''),
  (1030, 4, 3, 2, ''),
  (1030, 1, 4, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1030, 1, 1),
  (1030, 2, 3),
  (1030, 3, 1),
  (1030, 4, 2),
  (1030, 5, 1),
  (1030, 6, 2),
  (1030, 7, 0);
delete from stage_square where stage_id = 1031;
delete from stage_barricade where stage_id = 1031;
delete from stage_hint where stage_id = 1031;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1031, 1, 31, 6, 6, 5, 0, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1031, 0, 0, 0, ''),
  (1031, 1, 0, 2, ''),
  (1031, 2, 1, 2, ''),
  (1031, 5, 1, 1, ''),
  (1031, 0, 2, 1, ''),
  (1031, 2, 3, 1, ''),
  (1031, 3, 3, 1, ''),
  (1031, 3, 5, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1031, 1, 0),
  (1031, 2, 0),
  (1031, 3, 3),
  (1031, 4, 3),
  (1031, 5, 1),
  (1031, 6, 1);
delete from stage_square where stage_id = 1032;
delete from stage_barricade where stage_id = 1032;
delete from stage_hint where stage_id = 1032;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1032, 1, 32, 6, 6, 1, 2, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1032, 1, 0, 2, ''),
  (1032, 4, 0, 1, ''),
  (1032, 3, 1, 2, ''),
  (1032, 4, 1, 1, ''),
  (1032, 2, 2, 2, ''),
  (1032, 5, 2, 1, ''),
  (1032, 0, 3, 2, ''),
  (1032, 0, 4, 2, ''),
  (1032, 5, 4, 0, ''),
  (1032, 2, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1032, 1, 1),
  (1032, 2, 2),
  (1032, 3, 1),
  (1032, 4, 2),
  (1032, 5, 0),
  (1032, 6, 0),
  (1032, 7, 2),
  (1032, 8, 1);
delete from stage_square where stage_id = 1033;
delete from stage_barricade where stage_id = 1033;
delete from stage_hint where stage_id = 1033;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1033, 1, 33, 6, 6, 4, 5, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1033, 4, 0, 2, ''),
  (1033, 2, 1, 0, ''),
  (1033, 3, 1, 2, ''),
  (1033, 5, 1, 2, ''),
  (1033, 0, 2, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1033, 1, 2),
  (1033, 2, 1),
  (1033, 3, 3),
  (1033, 4, 1),
  (1033, 5, 3),
  (1033, 6, 0),
  (1033, 7, 2);
delete from stage_square where stage_id = 1034;
delete from stage_barricade where stage_id = 1034;
delete from stage_hint where stage_id = 1034;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1034, 1, 34, 6, 6, 3, 0, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1034, 0, 0, 0, ''),
  (1034, 1, 0, 2, ''),
  (1034, 1, 1, 2, ''),
  (1034, 2, 2, 2, ''),
  (1034, 3, 3, 2, ''),
  (1034, 5, 4, 2, ''),
  (1034, 0, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1034, 1, 2),
  (1034, 2, 0),
  (1034, 3, 3),
  (1034, 4, 0),
  (1034, 5, 3),
  (1034, 6, 1),
  (1034, 7, 3),
  (1034, 8, 1);
delete from stage_square where stage_id = 1035;
delete from stage_barricade where stage_id = 1035;
delete from stage_hint where stage_id = 1035;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1035, 1, 35, 6, 6, 0, 5, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1035, 0, 0, 1, ''),
  (1035, 1, 0, 1, ''),
  (1035, 2, 0, 1, ''),
  (1035, 3, 0, 1, ''),
  (1035, 2, 1, 1, ''),
  (1035, 1, 2, 1, ''),
  (1035, 2, 2, 1, ''),
  (1035, 4, 2, 1, ''),
  (1035, 3, 3, 2, ''),
  (1035, 4, 3, 2, ''),
  (1035, 5, 3, 1, ''),
  (1035, 0, 4, 1, ''),
  (1035, 1, 4, 1, ''),
  (1035, 2, 4, 2, ''),
  (1035, 3, 4, 0, ''),
  (1035, 3, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1035, 1, 1),
  (1035, 2, 1),
  (1035, 3, 2),
  (1035, 4, 2),
  (1035, 5, 0),
  (1035, 6, 2),
  (1035, 7, 0),
  (1035, 8, 0),
  (1035, 9, 3),
  (1035, 10, 1),
  (1035, 11, 3);
delete from stage_square where stage_id = 1036;
delete from stage_barricade where stage_id = 1036;
delete from stage_hint where stage_id = 1036;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1036, 1, 36, 8, 8, 6, 7, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1036, 3, 0, 2, ''),
  (1036, 0, 1, 0, ''),
  (1036, 3, 1, 2, ''),
  (1036, 1, 2, 2, ''),
  (1036, 2, 3, 2, ''),
  (1036, 0, 4, 2, ''),
  (1036, 5, 4, 2, ''),
  (1036, 7, 4, 2, ''),
  (1036, 4, 5, 2, ''),
  (1036, 6, 5, 2, ''),
  (1036, 1, 7, 2, ''),
  (1036, 4, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1036, 1, 1),
  (1036, 2, 3),
  (1036, 3, 1),
  (1036, 4, 2),
  (1036, 5, 1),
  (1036, 6, 3),
  (1036, 7, 1),
  (1036, 8, 3),
  (1036, 9, 0);
delete from stage_square where stage_id = 1037;
delete from stage_barricade where stage_id = 1037;
delete from stage_hint where stage_id = 1037;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1037, 1, 37, 8, 8, 1, 0, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1037, 7, 1, 1, ''),
  (1037, 5, 5, 2, ''),
  (1037, 7, 6, 2, ''),
  (1037, 3, 7, 2, ''),
  (1037, 4, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1037, 1, 2),
  (1037, 2, 0),
  (1037, 3, 0),
  (1037, 4, 3),
  (1037, 5, 0),
  (1037, 6, 3);
delete from stage_square where stage_id = 1038;
delete from stage_barricade where stage_id = 1038;
delete from stage_hint where stage_id = 1038;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1038, 1, 38, 8, 8, 6, 5, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1038, 6, 0, 2, ''),
  (1038, 7, 1, 0, ''),
  (1038, 7, 2, 2, ''),
  (1038, 5, 3, 2, ''),
  (1038, 6, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1038, 1, 3),
  (1038, 2, 1),
  (1038, 3, 2),
  (1038, 4, 0),
  (1038, 5, 2),
  (1038, 6, 1),
  (1038, 7, 2);
delete from stage_square where stage_id = 1039;
delete from stage_barricade where stage_id = 1039;
delete from stage_hint where stage_id = 1039;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1039, 1, 39, 8, 8, 1, 5, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1039, 4, 1, 1, ''),
  (1039, 6, 1, 1, ''),
  (1039, 3, 3, 2, ''),
  (1039, 5, 3, 1, ''),
  (1039, 7, 4, 2, ''),
  (1039, 2, 5, 2, ''),
  (1039, 7, 5, 0, ''),
  (1039, 1, 6, 1, ''),
  (1039, 6, 6, 2, ''),
  (1039, 2, 7, 2, ''),
  (1039, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1039, 1, 0),
  (1039, 2, 2),
  (1039, 3, 0),
  (1039, 4, 3),
  (1039, 5, 1),
  (1039, 6, 2),
  (1039, 7, 0),
  (1039, 8, 2);
delete from stage_square where stage_id = 1040;
delete from stage_barricade where stage_id = 1040;
delete from stage_hint where stage_id = 1040;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1040, 1, 40, 8, 8, 5, 7, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1040, 4, 0, 2, ''),
  (1040, 5, 2, 1, ''),
  (1040, 3, 3, 1, ''),
  (1040, 1, 6, 0, ''),
  (1040, 3, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1040, 1, 1),
  (1040, 2, 3),
  (1040, 3, 1),
  (1040, 4, 2),
  (1040, 5, 0),
  (1040, 6, 0),
  (1040, 7, 3);
delete from stage_square where stage_id = 1041;
delete from stage_barricade where stage_id = 1041;
delete from stage_hint where stage_id = 1041;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1041, 1, 41, 8, 8, 2, 5, 9, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1041, 0, 0, 0, ''),
  (1041, 3, 0, 2, ''),
  (1041, 2, 1, 2, ''),
  (1041, 3, 2, 2, ''),
  (1041, 1, 3, 2, ''),
  (1041, 0, 4, 2, ''),
  (1041, 2, 4, 2, ''),
  (1041, 6, 5, 2, ''),
  (1041, 2, 6, 2, ''),
  (1041, 5, 6, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1041, 1, 2),
  (1041, 2, 0),
  (1041, 3, 3),
  (1041, 4, 1),
  (1041, 5, 3),
  (1041, 6, 1),
  (1041, 7, 3),
  (1041, 8, 1);
delete from stage_square where stage_id = 1042;
delete from stage_barricade where stage_id = 1042;
delete from stage_hint where stage_id = 1042;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1042, 1, 42, 8, 8, 2, 0, 9, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1042, 2, 1, 2, ''),
  (1042, 1, 4, 1, ''),
  (1042, 2, 4, 1, ''),
  (1042, 4, 6, 2, ''),
  (1042, 2, 7, 2, ''),
  (1042, 4, 7, 0, ''),
  (1042, 5, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1042, 1, 3),
  (1042, 2, 0),
  (1042, 3, 2),
  (1042, 4, 1),
  (1042, 5, 2),
  (1042, 6, 0),
  (1042, 7, 2),
  (1042, 8, 0),
  (1042, 9, 2);
delete from stage_square where stage_id = 1043;
delete from stage_barricade where stage_id = 1043;
delete from stage_hint where stage_id = 1043;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1043, 1, 43, 8, 8, 7, 2, 8, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1043, 3, 0, 1, ''),
  (1043, 6, 0, 1, ''),
  (1043, 3, 1, 1, ''),
  (1043, 4, 1, 1, ''),
  (1043, 0, 2, 2, ''),
  (1043, 6, 2, 2, ''),
  (1043, 2, 3, 0, ''),
  (1043, 7, 3, 2, ''),
  (1043, 0, 4, 2, ''),
  (1043, 7, 4, 2, ''),
  (1043, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1043, 1, 1),
  (1043, 2, 3),
  (1043, 3, 3),
  (1043, 4, 0),
  (1043, 5, 2),
  (1043, 6, 0),
  (1043, 7, 2),
  (1043, 8, 1),
  (1043, 9, 3);
delete from stage_square where stage_id = 1044;
delete from stage_barricade where stage_id = 1044;
delete from stage_hint where stage_id = 1044;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1044, 1, 44, 8, 8, 2, 1, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1044, 6, 0, 2, ''),
  (1044, 1, 1, 2, ''),
  (1044, 3, 1, 2, ''),
  (1044, 5, 1, 2, ''),
  (1044, 2, 2, 2, ''),
  (1044, 3, 3, 2, ''),
  (1044, 2, 4, 1, ''),
  (1044, 6, 4, 2, ''),
  (1044, 7, 5, 0, ''),
  (1044, 7, 6, 2, ''),
  (1044, 2, 7, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1044, 1, 1),
  (1044, 2, 3),
  (1044, 3, 0),
  (1044, 4, 2),
  (1044, 5, 1),
  (1044, 6, 2),
  (1044, 7, 1),
  (1044, 8, 2),
  (1044, 9, 0);
delete from stage_square where stage_id = 1045;
delete from stage_barricade where stage_id = 1045;
delete from stage_hint where stage_id = 1045;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1045, 1, 45, 8, 8, 0, 5, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1045, 0, 0, 2, ''),
  (1045, 3, 0, 0, ''),
  (1045, 4, 0, 2, ''),
  (1045, 3, 3, 1, ''),
  (1045, 5, 3, 2, ''),
  (1045, 7, 4, 2, ''),
  (1045, 1, 5, 2, ''),
  (1045, 0, 6, 2, ''),
  (1045, 4, 7, 2, ''),
  (1045, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1045, 1, 1),
  (1045, 2, 2),
  (1045, 3, 0),
  (1045, 4, 3),
  (1045, 5, 0),
  (1045, 6, 2),
  (1045, 7, 1),
  (1045, 8, 3),
  (1045, 9, 1),
  (1045, 10, 2);
delete from stage_square where stage_id = 1046;
delete from stage_barricade where stage_id = 1046;
delete from stage_hint where stage_id = 1046;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1046, 1, 46, 8, 8, 0, 0, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1046, 2, 0, 2, ''),
  (1046, 3, 0, 0, ''),
  (1046, 6, 0, 2, ''),
  (1046, 3, 1, 2, ''),
  (1046, 4, 2, 2, ''),
  (1046, 6, 3, 1, ''),
  (1046, 2, 6, 1, ''),
  (1046, 4, 6, 1, ''),
  (1046, 0, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1046, 1, 0),
  (1046, 2, 2),
  (1046, 3, 2),
  (1046, 4, 1),
  (1046, 5, 2),
  (1046, 6, 1),
  (1046, 7, 3),
  (1046, 8, 1),
  (1046, 9, 3);
delete from stage_square where stage_id = 1047;
delete from stage_barricade where stage_id = 1047;
delete from stage_hint where stage_id = 1047;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1047, 1, 47, 8, 8, 4, 6, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1047, 5, 1, 0, ''),
  (1047, 0, 2, 2, ''),
  (1047, 6, 2, 1, ''),
  (1047, 1, 3, 2, ''),
  (1047, 7, 4, 2, ''),
  (1047, 4, 5, 2, ''),
  (1047, 5, 5, 2, ''),
  (1047, 6, 6, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1047, 1, 0),
  (1047, 2, 2),
  (1047, 3, 1),
  (1047, 4, 3),
  (1047, 5, 1),
  (1047, 6, 1),
  (1047, 7, 3),
  (1047, 8, 0),
  (1047, 9, 2);
delete from stage_square where stage_id = 1048;
delete from stage_barricade where stage_id = 1048;
delete from stage_hint where stage_id = 1048;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1048, 1, 48, 8, 8, 7, 0, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1048, 4, 0, 1, ''),
  (1048, 6, 0, 1, ''),
  (1048, 2, 1, 1, ''),
  (1048, 3, 1, 1, ''),
  (1048, 7, 1, 2, ''),
  (1048, 2, 2, 1, ''),
  (1048, 6, 2, 2, ''),
  (1048, 3, 4, 1, ''),
  (1048, 6, 4, 2, ''),
  (1048, 7, 4, 0, ''),
  (1048, 2, 5, 1, ''),
  (1048, 3, 5, 1, ''),
  (1048, 4, 5, 2, ''),
  (1048, 2, 6, 1, ''),
  (1048, 4, 6, 1, ''),
  (1048, 7, 6, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1048, 1, 3),
  (1048, 2, 3),
  (1048, 3, 0),
  (1048, 4, 3),
  (1048, 5, 0),
  (1048, 6, 3),
  (1048, 7, 0),
  (1048, 8, 2),
  (1048, 9, 2),
  (1048, 10, 1),
  (1048, 11, 2),
  (1048, 12, 1);
delete from stage_square where stage_id = 1049;
delete from stage_barricade where stage_id = 1049;
delete from stage_hint where stage_id = 1049;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1049, 1, 49, 8, 8, 3, 7, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1049, 1, 0, 2, ''),
  (1049, 5, 0, 2, ''),
  (1049, 4, 1, 2, ''),
  (1049, 5, 1, 0, ''),
  (1049, 5, 2, 2, ''),
  (1049, 6, 2, 2, ''),
  (1049, 4, 4, 1, ''),
  (1049, 3, 5, 2, ''),
  (1049, 6, 5, 2, ''),
  (1049, 7, 5, 2, ''),
  (1049, 4, 6, 2, ''),
  (1049, 5, 6, 2, ''),
  (1049, 0, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1049, 1, 3),
  (1049, 2, 1),
  (1049, 3, 2),
  (1049, 4, 0),
  (1049, 5, 2),
  (1049, 6, 2),
  (1049, 7, 1),
  (1049, 8, 3),
  (1049, 9, 0),
  (1049, 10, 3);
delete from stage_square where stage_id = 1050;
delete from stage_barricade where stage_id = 1050;
delete from stage_hint where stage_id = 1050;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1050, 1, 50, 8, 8, 1, 3, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1050, 0, 0, 2, ''),
  (1050, 2, 0, 1, ''),
  (1050, 6, 0, 2, ''),
  (1050, 2, 1, 2, ''),
  (1050, 4, 1, 1, ''),
  (1050, 5, 1, 1, ''),
  (1050, 1, 2, 2, ''),
  (1050, 3, 2, 1, ''),
  (1050, 7, 2, 2, ''),
  (1050, 0, 3, 1, ''),
  (1050, 2, 3, 2, ''),
  (1050, 3, 3, 1, ''),
  (1050, 5, 3, 2, ''),
  (1050, 6, 3, 0, ''),
  (1050, 1, 4, 2, ''),
  (1050, 3, 4, 1, ''),
  (1050, 4, 4, 1, ''),
  (1050, 0, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1050, 1, 3),
  (1050, 2, 1),
  (1050, 3, 2),
  (1050, 4, 1),
  (1050, 5, 2),
  (1050, 6, 2),
  (1050, 7, 0),
  (1050, 8, 3),
  (1050, 9, 0),
  (1050, 10, 3),
  (1050, 11, 1),
  (1050, 12, 1),
  (1050, 13, 2),
  (1050, 14, 0);
delete from stage_square where stage_id = 1051;
delete from stage_barricade where stage_id = 1051;
delete from stage_hint where stage_id = 1051;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1051, 1, 51, 8, 10, 7, 8, 8, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1051, 0, 1, 0, ''),
  (1051, 4, 2, 2, ''),
  (1051, 1, 3, 2, ''),
  (1051, 0, 4, 2, ''),
  (1051, 1, 4, 1, ''),
  (1051, 1, 5, 1, ''),
  (1051, 4, 5, 1, ''),
  (1051, 4, 6, 1, ''),
  (1051, 5, 6, 2, ''),
  (1051, 4, 7, 1, ''),
  (1051, 6, 7, 2, ''),
  (1051, 7, 7, 2, ''),
  (1051, 4, 8, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1051, 1, 3),
  (1051, 2, 1),
  (1051, 3, 3),
  (1051, 4, 1),
  (1051, 5, 1),
  (1051, 6, 2),
  (1051, 7, 1),
  (1051, 8, 3),
  (1051, 9, 0);
delete from stage_square where stage_id = 1052;
delete from stage_barricade where stage_id = 1052;
delete from stage_hint where stage_id = 1052;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1052, 1, 52, 8, 10, 0, 8, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1052, 4, 0, 2, ''),
  (1052, 6, 0, 2, ''),
  (1052, 7, 0, 0, ''),
  (1052, 4, 2, 1, ''),
  (1052, 7, 2, 2, ''),
  (1052, 0, 4, 2, ''),
  (1052, 1, 4, 2, ''),
  (1052, 4, 4, 1, ''),
  (1052, 6, 4, 1, ''),
  (1052, 4, 6, 1, ''),
  (1052, 5, 6, 2, ''),
  (1052, 3, 7, 2, ''),
  (1052, 1, 8, 1, ''),
  (1052, 3, 9, 1, ''),
  (1052, 5, 9, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1052, 1, 0),
  (1052, 2, 2),
  (1052, 3, 2),
  (1052, 4, 1),
  (1052, 5, 3),
  (1052, 6, 1),
  (1052, 7, 1),
  (1052, 8, 2),
  (1052, 9, 1),
  (1052, 10, 2),
  (1052, 11, 1);
delete from stage_square where stage_id = 1053;
delete from stage_barricade where stage_id = 1053;
delete from stage_hint where stage_id = 1053;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1053, 1, 53, 8, 10, 3, 7, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1053, 5, 0, 2, ''),
  (1053, 6, 0, 0, ''),
  (1053, 4, 1, 1, ''),
  (1053, 1, 2, 2, ''),
  (1053, 7, 2, 2, ''),
  (1053, 2, 3, 2, ''),
  (1053, 6, 3, 2, ''),
  (1053, 6, 4, 2, ''),
  (1053, 0, 5, 2, ''),
  (1053, 3, 5, 2, ''),
  (1053, 4, 5, 2, ''),
  (1053, 1, 6, 1, ''),
  (1053, 2, 6, 2, ''),
  (1053, 5, 7, 2, ''),
  (1053, 2, 8, 2, ''),
  (1053, 0, 9, 1, ''),
  (1053, 1, 9, 1, ''),
  (1053, 2, 9, 1, ''),
  (1053, 3, 9, 1, ''),
  (1053, 4, 9, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1053, 1, 0),
  (1053, 2, 3),
  (1053, 3, 3),
  (1053, 4, 1),
  (1053, 5, 1),
  (1053, 6, 3),
  (1053, 7, 0),
  (1053, 8, 2),
  (1053, 9, 1),
  (1053, 10, 2),
  (1053, 11, 1),
  (1053, 12, 3);
delete from stage_square where stage_id = 1054;
delete from stage_barricade where stage_id = 1054;
delete from stage_hint where stage_id = 1054;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1054, 1, 54, 8, 10, 7, 9, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1054, 4, 0, 2, ''),
  (1054, 7, 0, 0, ''),
  (1054, 3, 1, 2, ''),
  (1054, 7, 1, 2, ''),
  (1054, 2, 2, 1, ''),
  (1054, 5, 2, 2, ''),
  (1054, 6, 2, 2, ''),
  (1054, 1, 3, 1, ''),
  (1054, 2, 3, 1, ''),
  (1054, 4, 3, 2, ''),
  (1054, 0, 4, 1, ''),
  (1054, 1, 4, 1, ''),
  (1054, 3, 5, 1, ''),
  (1054, 4, 5, 1, ''),
  (1054, 3, 6, 2, ''),
  (1054, 4, 6, 1, ''),
  (1054, 4, 8, 1, ''),
  (1054, 6, 8, 1, ''),
  (1054, 7, 8, 1, ''),
  (1054, 6, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1054, 1, 1),
  (1054, 2, 3),
  (1054, 3, 3),
  (1054, 4, 1),
  (1054, 5, 1),
  (1054, 6, 3),
  (1054, 7, 1),
  (1054, 8, 2),
  (1054, 9, 1),
  (1054, 10, 2),
  (1054, 11, 1),
  (1054, 12, 2);
delete from stage_square where stage_id = 1055;
delete from stage_barricade where stage_id = 1055;
delete from stage_hint where stage_id = 1055;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1055, 1, 55, 8, 10, 7, 0, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1055, 3, 0, 1, ''),
  (1055, 7, 1, 2, ''),
  (1055, 4, 2, 2, ''),
  (1055, 5, 2, 0, ''),
  (1055, 6, 2, 2, ''),
  (1055, 3, 3, 2, ''),
  (1055, 4, 3, 2, ''),
  (1055, 5, 4, 2, ''),
  (1055, 2, 5, 2, ''),
  (1055, 6, 5, 1, ''),
  (1055, 0, 6, 2, ''),
  (1055, 3, 6, 1, ''),
  (1055, 4, 6, 2, ''),
  (1055, 5, 6, 1, ''),
  (1055, 6, 6, 1, ''),
  (1055, 2, 7, 1, ''),
  (1055, 3, 7, 1, ''),
  (1055, 6, 7, 2, ''),
  (1055, 1, 8, 1, ''),
  (1055, 2, 8, 1, ''),
  (1055, 3, 8, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1055, 1, 3),
  (1055, 2, 3),
  (1055, 3, 0),
  (1055, 4, 2),
  (1055, 5, 0),
  (1055, 6, 2),
  (1055, 7, 1),
  (1055, 8, 2),
  (1055, 9, 2),
  (1055, 10, 1),
  (1055, 11, 2),
  (1055, 12, 1),
  (1055, 13, 1),
  (1055, 14, 3),
  (1055, 15, 1);
delete from stage_square where stage_id = 1056;
delete from stage_barricade where stage_id = 1056;
delete from stage_hint where stage_id = 1056;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1056, 1, 56, 8, 10, 4, 9, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1056, 1, 1, 1, ''),
  (1056, 2, 1, 1, ''),
  (1056, 0, 2, 2, ''),
  (1056, 2, 2, 1, ''),
  (1056, 0, 4, 0, ''),
  (1056, 1, 4, 2, ''),
  (1056, 6, 4, 1, ''),
  (1056, 0, 6, 2, ''),
  (1056, 5, 6, 2, ''),
  (1056, 6, 6, 1, ''),
  (1056, 7, 6, 1, ''),
  (1056, 5, 7, 1, ''),
  (1056, 4, 8, 2, ''),
  (1056, 6, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1056, 1, 2),
  (1056, 2, 1),
  (1056, 3, 2),
  (1056, 4, 1),
  (1056, 5, 3),
  (1056, 6, 1),
  (1056, 7, 3),
  (1056, 8, 1),
  (1056, 9, 1),
  (1056, 10, 3),
  (1056, 11, 0),
  (1056, 12, 3),
  (1056, 13, 0);
delete from stage_square where stage_id = 1057;
delete from stage_barricade where stage_id = 1057;
delete from stage_hint where stage_id = 1057;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1057, 1, 57, 8, 10, 7, 9, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1057, 1, 0, 0, ''),
  (1057, 6, 0, 2, ''),
  (1057, 2, 4, 2, ''),
  (1057, 0, 5, 2, ''),
  (1057, 1, 5, 2, ''),
  (1057, 3, 5, 2, ''),
  (1057, 5, 5, 2, ''),
  (1057, 6, 5, 1, ''),
  (1057, 3, 6, 1, ''),
  (1057, 5, 6, 1, ''),
  (1057, 6, 6, 1, ''),
  (1057, 3, 7, 1, ''),
  (1057, 7, 7, 2, ''),
  (1057, 1, 8, 2, ''),
  (1057, 4, 9, 2, ''),
  (1057, 6, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1057, 1, 1),
  (1057, 2, 3),
  (1057, 3, 0),
  (1057, 4, 2),
  (1057, 5, 1),
  (1057, 6, 1),
  (1057, 7, 2),
  (1057, 8, 2),
  (1057, 9, 1),
  (1057, 10, 1),
  (1057, 11, 3),
  (1057, 12, 1),
  (1057, 13, 2);
delete from stage_square where stage_id = 1058;
delete from stage_barricade where stage_id = 1058;
delete from stage_hint where stage_id = 1058;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1058, 1, 58, 8, 10, 7, 9, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1058, 3, 0, 0, ''),
  (1058, 4, 0, 2, ''),
  (1058, 1, 1, 1, ''),
  (1058, 3, 1, 2, ''),
  (1058, 4, 2, 2, ''),
  (1058, 7, 2, 2, ''),
  (1058, 0, 3, 1, ''),
  (1058, 1, 3, 1, ''),
  (1058, 4, 3, 2, ''),
  (1058, 4, 4, 2, ''),
  (1058, 0, 5, 1, ''),
  (1058, 2, 5, 2, ''),
  (1058, 3, 5, 2, ''),
  (1058, 1, 6, 1, ''),
  (1058, 2, 6, 1, ''),
  (1058, 3, 6, 2, ''),
  (1058, 4, 6, 1, ''),
  (1058, 5, 6, 2, ''),
  (1058, 6, 6, 2, ''),
  (1058, 7, 6, 1, ''),
  (1058, 1, 7, 1, ''),
  (1058, 2, 7, 1, ''),
  (1058, 4, 7, 1, ''),
  (1058, 6, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1058, 1, 1),
  (1058, 2, 1),
  (1058, 3, 3),
  (1058, 4, 0),
  (1058, 5, 3),
  (1058, 6, 0),
  (1058, 7, 0),
  (1058, 8, 3),
  (1058, 9, 1),
  (1058, 10, 3),
  (1058, 11, 1),
  (1058, 12, 3),
  (1058, 13, 1),
  (1058, 14, 2);
delete from stage_square where stage_id = 1059;
delete from stage_barricade where stage_id = 1059;
delete from stage_hint where stage_id = 1059;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1059, 1, 59, 8, 10, 7, 4, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1059, 2, 0, 2, ''),
  (1059, 5, 0, 1, ''),
  (1059, 4, 1, 2, ''),
  (1059, 7, 2, 2, ''),
  (1059, 1, 3, 2, ''),
  (1059, 5, 3, 2, ''),
  (1059, 0, 4, 2, ''),
  (1059, 3, 4, 2, ''),
  (1059, 3, 6, 2, ''),
  (1059, 2, 7, 2, ''),
  (1059, 1, 8, 0, ''),
  (1059, 2, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1059, 1, 1),
  (1059, 2, 3),
  (1059, 3, 1),
  (1059, 4, 3),
  (1059, 5, 3),
  (1059, 6, 0),
  (1059, 7, 3),
  (1059, 8, 0),
  (1059, 9, 3),
  (1059, 10, 0),
  (1059, 11, 2),
  (1059, 12, 1);
delete from stage_square where stage_id = 1060;
delete from stage_barricade where stage_id = 1060;
delete from stage_hint where stage_id = 1060;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (1060, 1, 60, 8, 10, 5, 0, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (1060, 1, 0, 2, ''),
  (1060, 3, 0, 0, ''),
  (1060, 4, 0, 2, ''),
  (1060, 3, 1, 2, ''),
  (1060, 2, 2, 2, ''),
  (1060, 3, 2, 2, ''),
  (1060, 0, 3, 2, ''),
  (1060, 5, 3, 2, ''),
  (1060, 1, 4, 2, ''),
  (1060, 6, 6, 2, ''),
  (1060, 4, 7, 2, ''),
  (1060, 5, 8, 2, ''),
  (1060, 7, 8, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (1060, 1, 0),
  (1060, 2, 3),
  (1060, 3, 0),
  (1060, 4, 2),
  (1060, 5, 1),
  (1060, 6, 3),
  (1060, 7, 1),
  (1060, 8, 3),
  (1060, 9, 1),
  (1060, 10, 2),
  (1060, 11, 1),
  (1060, 12, 2);
delete from stage_square where stage_id = 2001;
delete from stage_barricade where stage_id = 2001;
delete from stage_hint where stage_id = 2001;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2001, 2, 1, 4, 4, 0, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2001, 1, 1, 0, ''),
  (2001, 0, 2, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2001, 1, 1),
  (2001, 2, 0),
  (2001, 3, 2);
delete from stage_square where stage_id = 2002;
delete from stage_barricade where stage_id = 2002;
delete from stage_hint where stage_id = 2002;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2002, 2, 2, 4, 4, 0, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2002, 0, 0, 2, ''),
  (2002, 0, 1, 1, ''),
  (2002, 1, 1, 2, ''),
  (2002, 1, 2, 0, ''),
  (2002, 3, 2, 3, ''),
  (2002, 0, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2002, 1, 0),
  (2002, 2, 2),
  (2002, 3, 3),
  (2002, 4, 1);
delete from stage_square where stage_id = 2003;
delete from stage_barricade where stage_id = 2003;
delete from stage_hint where stage_id = 2003;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2003, 2, 3, 4, 4, 0, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2003, 1, 0, 2, ''),
  (2003, 0, 1, 0, ''),
  (2003, 0, 2, 2, ''),
  (2003, 2, 2, 3, ''),
  (2003, 3, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2003, 1, 2),
  (2003, 2, 1),
  (2003, 3, 0),
  (2003, 4, 3);
delete from stage_square where stage_id = 2004;
delete from stage_barricade where stage_id = 2004;
delete from stage_hint where stage_id = 2004;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2004, 2, 4, 4, 4, 0, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2004, 2, 0, 3, ''),
  (2004, 3, 0, 2, ''),
  (2004, 1, 1, 0, ''),
  (2004, 3, 1, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2004, 1, 2),
  (2004, 2, 0),
  (2004, 3, 1),
  (2004, 4, 3);
delete from stage_square where stage_id = 2005;
delete from stage_barricade where stage_id = 2005;
delete from stage_hint where stage_id = 2005;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2005, 2, 5, 4, 4, 3, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2005, 1, 2, 0, ''),
  (2005, 0, 3, 3, ''),
  (2005, 2, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2005, 1, 0),
  (2005, 2, 3),
  (2005, 3, 2),
  (2005, 4, 1);
delete from stage_square where stage_id = 2006;
delete from stage_barricade where stage_id = 2006;
delete from stage_hint where stage_id = 2006;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2006, 2, 6, 4, 4, 0, 0, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2006, 0, 0, 1, ''),
  (2006, 0, 1, 1, ''),
  (2006, 1, 1, 3, ''),
  (2006, 1, 2, 1, ''),
  (2006, 0, 3, 2, ''),
  (2006, 2, 3, 0, ''),
  (2006, 3, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2006, 1, 0),
  (2006, 2, 2),
  (2006, 3, 3),
  (2006, 4, 0);
delete from stage_square where stage_id = 2007;
delete from stage_barricade where stage_id = 2007;
delete from stage_hint where stage_id = 2007;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2007, 2, 7, 4, 4, 2, 0, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2007, 2, 0, 1, ''),
  (2007, 3, 0, 1, ''),
  (2007, 2, 1, 3, ''),
  (2007, 3, 1, 1, ''),
  (2007, 1, 2, 0, ''),
  (2007, 2, 2, 2, ''),
  (2007, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2007, 1, 2),
  (2007, 2, 0),
  (2007, 3, 3),
  (2007, 4, 2),
  (2007, 5, 0);
delete from stage_square where stage_id = 2008;
delete from stage_barricade where stage_id = 2008;
delete from stage_hint where stage_id = 2008;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2008, 2, 8, 4, 4, 2, 3, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2008, 0, 0, 3, ''),
  (2008, 1, 1, 0, ''),
  (2008, 2, 1, 2, ''),
  (2008, 0, 2, 1, ''),
  (2008, 0, 3, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2008, 1, 3),
  (2008, 2, 1),
  (2008, 3, 1),
  (2008, 4, 2),
  (2008, 5, 3),
  (2008, 6, 0);
delete from stage_square where stage_id = 2009;
delete from stage_barricade where stage_id = 2009;
delete from stage_hint where stage_id = 2009;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2009, 2, 9, 4, 4, 1, 2, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2009, 3, 0, 2, ''),
  (2009, 3, 1, 0, ''),
  (2009, 1, 2, 1, ''),
  (2009, 2, 2, 3, ''),
  (2009, 3, 2, 2, ''),
  (2009, 1, 3, 1, ''),
  (2009, 2, 3, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2009, 1, 0),
  (2009, 2, 2),
  (2009, 3, 1),
  (2009, 4, 0),
  (2009, 5, 2);
delete from stage_square where stage_id = 2010;
delete from stage_barricade where stage_id = 2010;
delete from stage_hint where stage_id = 2010;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2010, 2, 10, 4, 4, 0, 0, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2010, 1, 0, 3, ''),
  (2010, 0, 1, 2, ''),
  (2010, 0, 2, 3, ''),
  (2010, 2, 2, 1, ''),
  (2010, 0, 3, 0, ''),
  (2010, 1, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2010, 1, 2),
  (2010, 2, 3),
  (2010, 3, 0),
  (2010, 4, 3),
  (2010, 5, 0);
delete from stage_square where stage_id = 2011;
delete from stage_barricade where stage_id = 2011;
delete from stage_hint where stage_id = 2011;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2011, 2, 11, 4, 4, 3, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2011, 3, 0, 2, ''),
  (2011, 1, 1, 0, ''),
  (2011, 2, 1, 2, ''),
  (2011, 2, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2011, 1, 3),
  (2011, 2, 2),
  (2011, 3, 1);
delete from stage_square where stage_id = 2012;
delete from stage_barricade where stage_id = 2012;
delete from stage_hint where stage_id = 2012;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2012, 2, 12, 4, 4, 0, 2, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2012, 0, 0, 0, ''),
  (2012, 1, 0, 3, ''),
  (2012, 0, 1, 2, ''),
  (2012, 2, 1, 2, ''),
  (2012, 3, 2, 2, ''),
  (2012, 0, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2012, 1, 0),
  (2012, 2, 2),
  (2012, 3, 3),
  (2012, 4, 1),
  (2012, 5, 3);
delete from stage_square where stage_id = 2013;
delete from stage_barricade where stage_id = 2013;
delete from stage_hint where stage_id = 2013;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2013, 2, 13, 4, 4, 0, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2013, 0, 0, 3, ''),
  (2013, 1, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2013, 1, 1),
  (2013, 2, 2),
  (2013, 3, 3),
  (2013, 4, 0);
delete from stage_square where stage_id = 2014;
delete from stage_barricade where stage_id = 2014;
delete from stage_hint where stage_id = 2014;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2014, 2, 14, 4, 4, 2, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2014, 2, 0, 3, ''),
  (2014, 3, 1, 2, ''),
  (2014, 1, 2, 0, ''),
  (2014, 3, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2014, 1, 1),
  (2014, 2, 3),
  (2014, 3, 2),
  (2014, 4, 0);
delete from stage_square where stage_id = 2015;
delete from stage_barricade where stage_id = 2015;
delete from stage_hint where stage_id = 2015;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2015, 2, 15, 4, 4, 2, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2015, 0, 0, 1, ''),
  (2015, 1, 0, 1, ''),
  (2015, 2, 0, 1, ''),
  (2015, 1, 1, 1, ''),
  (2015, 3, 1, 2, ''),
  (2015, 1, 2, 1, ''),
  (2015, 2, 2, 3, ''),
  (2015, 3, 2, 0, ''),
  (2015, 3, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2015, 1, 3),
  (2015, 2, 1),
  (2015, 3, 2),
  (2015, 4, 0),
  (2015, 5, 0),
  (2015, 6, 2);
delete from stage_square where stage_id = 2016;
delete from stage_barricade where stage_id = 2016;
delete from stage_hint where stage_id = 2016;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2016, 2, 16, 6, 6, 4, 3, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2016, 3, 0, 3, ''),
  (2016, 0, 2, 2, ''),
  (2016, 1, 2, 0, ''),
  (2016, 4, 2, 2, ''),
  (2016, 5, 2, 1, ''),
  (2016, 1, 3, 2, ''),
  (2016, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2016, 1, 3),
  (2016, 2, 1),
  (2016, 3, 3),
  (2016, 4, 2),
  (2016, 5, 0),
  (2016, 6, 3);
delete from stage_square where stage_id = 2017;
delete from stage_barricade where stage_id = 2017;
delete from stage_hint where stage_id = 2017;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2017, 2, 17, 6, 6, 4, 4, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2017, 5, 0, 2, ''),
  (2017, 2, 2, 3, ''),
  (2017, 5, 3, 0, ''),
  (2017, 5, 4, 2, ''),
  (2017, 1, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2017, 1, 0),
  (2017, 2, 3),
  (2017, 3, 1),
  (2017, 4, 0),
  (2017, 5, 2),
  (2017, 6, 0);
delete from stage_square where stage_id = 2018;
delete from stage_barricade where stage_id = 2018;
delete from stage_hint where stage_id = 2018;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2018, 2, 18, 6, 6, 1, 3, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2018, 3, 0, 2, ''),
  (2018, 5, 0, 2, ''),
  (2018, 2, 1, 1, ''),
  (2018, 1, 2, 2, ''),
  (2018, 5, 2, 3, ''),
  (2018, 0, 3, 2, ''),
  (2018, 3, 3, 2, ''),
  (2018, 2, 4, 3, ''),
  (2018, 4, 4, 0, ''),
  (2018, 0, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2018, 1, 2),
  (2018, 2, 1),
  (2018, 3, 2),
  (2018, 4, 0),
  (2018, 5, 1),
  (2018, 6, 3),
  (2018, 7, 0);
delete from stage_square where stage_id = 2019;
delete from stage_barricade where stage_id = 2019;
delete from stage_hint where stage_id = 2019;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2019, 2, 19, 6, 6, 5, 0, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2019, 1, 0, 2, ''),
  (2019, 3, 0, 3, ''),
  (2019, 2, 1, 3, ''),
  (2019, 4, 1, 0, ''),
  (2019, 5, 1, 2, ''),
  (2019, 1, 2, 2, ''),
  (2019, 4, 3, 2, ''),
  (2019, 5, 3, 2, ''),
  (2019, 0, 4, 2, ''),
  (2019, 2, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2019, 1, 3),
  (2019, 2, 0),
  (2019, 3, 2),
  (2019, 4, 0),
  (2019, 5, 3),
  (2019, 6, 1),
  (2019, 7, 2);
delete from stage_square where stage_id = 2020;
delete from stage_barricade where stage_id = 2020;
delete from stage_hint where stage_id = 2020;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2020, 2, 20, 6, 6, 5, 5, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2020, 1, 0, 1, ''),
  (2020, 2, 0, 1, ''),
  (2020, 3, 0, 1, ''),
  (2020, 4, 0, 1, ''),
  (2020, 0, 1, 2, ''),
  (2020, 4, 1, 1, ''),
  (2020, 2, 2, 3, ''),
  (2020, 4, 2, 1, ''),
  (2020, 2, 3, 0, ''),
  (2020, 4, 3, 2, ''),
  (2020, 5, 3, 2, ''),
  (2020, 1, 5, 3, ''),
  (2020, 2, 5, 2, ''),
  (2020, 3, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2020, 1, 1),
  (2020, 2, 3),
  (2020, 3, 0),
  (2020, 4, 2),
  (2020, 5, 1),
  (2020, 6, 2),
  (2020, 7, 0);
delete from stage_square where stage_id = 2021;
delete from stage_barricade where stage_id = 2021;
delete from stage_hint where stage_id = 2021;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2021, 2, 21, 6, 6, 0, 5, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2021, 2, 0, 2, ''),
  (2021, 0, 1, 3, ''),
  (2021, 0, 2, 0, ''),
  (2021, 3, 2, 2, ''),
  (2021, 5, 2, 3, ''),
  (2021, 0, 3, 2, ''),
  (2021, 2, 3, 2, ''),
  (2021, 3, 3, 2, ''),
  (2021, 3, 4, 1, ''),
  (2021, 1, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2021, 1, 1),
  (2021, 2, 2),
  (2021, 3, 2),
  (2021, 4, 1),
  (2021, 5, 0),
  (2021, 6, 3),
  (2021, 7, 0);
delete from stage_square where stage_id = 2022;
delete from stage_barricade where stage_id = 2022;
delete from stage_hint where stage_id = 2022;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2022, 2, 22, 6, 6, 0, 5, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2022, 0, 0, 0, ''),
  (2022, 1, 0, 2, ''),
  (2022, 2, 1, 2, ''),
  (2022, 0, 2, 2, ''),
  (2022, 4, 3, 2, ''),
  (2022, 0, 4, 1, ''),
  (2022, 1, 4, 3, ''),
  (2022, 5, 4, 2, ''),
  (2022, 0, 5, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2022, 1, 1),
  (2022, 2, 2),
  (2022, 3, 3),
  (2022, 4, 1),
  (2022, 5, 3),
  (2022, 6, 1),
  (2022, 7, 3),
  (2022, 8, 1);
delete from stage_square where stage_id = 2023;
delete from stage_barricade where stage_id = 2023;
delete from stage_hint where stage_id = 2023;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2023, 2, 23, 6, 6, 1, 0, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2023, 4, 0, 2, ''),
  (2023, 1, 1, 2, ''),
  (2023, 3, 2, 2, ''),
  (2023, 3, 3, 3, ''),
  (2023, 4, 3, 2, ''),
  (2023, 2, 4, 2, ''),
  (2023, 4, 4, 0, ''),
  (2023, 1, 5, 2, ''),
  (2023, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2023, 1, 2),
  (2023, 2, 0),
  (2023, 3, 3),
  (2023, 4, 0),
  (2023, 5, 2),
  (2023, 6, 0),
  (2023, 7, 1),
  (2023, 8, 2);
delete from stage_square where stage_id = 2024;
delete from stage_barricade where stage_id = 2024;
delete from stage_hint where stage_id = 2024;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2024, 2, 24, 6, 6, 2, 4, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2024, 1, 2, 2, ''),
  (2024, 3, 2, 1, ''),
  (2024, 0, 3, 0, ''),
  (2024, 1, 3, 2, ''),
  (2024, 2, 3, 2, ''),
  (2024, 4, 3, 2, ''),
  (2024, 0, 4, 2, ''),
  (2024, 3, 4, 3, ''),
  (2024, 4, 4, 1, ''),
  (2024, 5, 4, 2, ''),
  (2024, 3, 5, 1, ''),
  (2024, 4, 5, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2024, 1, 0),
  (2024, 2, 2),
  (2024, 3, 1),
  (2024, 4, 1),
  (2024, 5, 3),
  (2024, 6, 0);
delete from stage_square where stage_id = 2025;
delete from stage_barricade where stage_id = 2025;
delete from stage_hint where stage_id = 2025;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2025, 2, 25, 6, 6, 5, 4, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2025, 0, 1, 0, ''),
  (2025, 2, 1, 2, ''),
  (2025, 5, 1, 2, ''),
  (2025, 1, 2, 2, ''),
  (2025, 0, 3, 2, ''),
  (2025, 3, 4, 3, ''),
  (2025, 2, 5, 2, ''),
  (2025, 5, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2025, 1, 1),
  (2025, 2, 3),
  (2025, 3, 0),
  (2025, 4, 2),
  (2025, 5, 3),
  (2025, 6, 1),
  (2025, 7, 3),
  (2025, 8, 0);
delete from stage_square where stage_id = 2026;
delete from stage_barricade where stage_id = 2026;
delete from stage_hint where stage_id = 2026;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2026, 2, 26, 6, 6, 0, 3, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2026, 1, 0, 2, ''),
  (2026, 4, 0, 3, ''),
  (2026, 1, 1, 0, ''),
  (2026, 1, 2, 2, ''),
  (2026, 2, 2, 3, ''),
  (2026, 4, 2, 1, ''),
  (2026, 1, 3, 2, ''),
  (2026, 2, 3, 2, ''),
  (2026, 3, 4, 2, ''),
  (2026, 0, 5, 2, ''),
  (2026, 4, 5, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2026, 1, 0),
  (2026, 2, 2),
  (2026, 3, 0),
  (2026, 4, 2),
  (2026, 5, 1),
  (2026, 6, 3),
  (2026, 7, 1),
  (2026, 8, 0),
  (2026, 9, 3);
delete from stage_square where stage_id = 2027;
delete from stage_barricade where stage_id = 2027;
delete from stage_hint where stage_id = 2027;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2027, 2, 27, 6, 6, 4, 1, 9, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2027, 0, 0, 3, ''),
  (2027, 2, 0, 2, ''),
  (2027, 4, 0, 2, ''),
  (2027, 3, 1, 3, ''),
  (2027, 0, 2, 2, ''),
  (2027, 2, 2, 1, ''),
  (2027, 4, 2, 2, ''),
  (2027, 5, 2, 2, ''),
  (2027, 0, 3, 0, ''),
  (2027, 1, 3, 2, ''),
  (2027, 3, 3, 1, ''),
  (2027, 4, 3, 1, ''),
  (2027, 1, 4, 2, ''),
  (2027, 2, 4, 1, ''),
  (2027, 3, 4, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2027, 1, 3),
  (2027, 2, 2),
  (2027, 3, 0),
  (2027, 4, 0),
  (2027, 5, 2),
  (2027, 6, 1),
  (2027, 7, 2),
  (2027, 8, 0),
  (2027, 9, 3),
  (2027, 10, 1);
delete from stage_square where stage_id = 2028;
delete from stage_barricade where stage_id = 2028;
delete from stage_hint where stage_id = 2028;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2028, 2, 28, 6, 6, 3, 1, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2028, 0, 0, 2, ''),
  (2028, 3, 0, 2, ''),
  (2028, 2, 1, 1, ''),
  (2028, 3, 1, 1, ''),
  (2028, 3, 2, 3, ''),
  (2028, 4, 2, 2, ''),
  (2028, 0, 3, 1, ''),
  (2028, 2, 3, 2, ''),
  (2028, 3, 3, 2, ''),
  (2028, 4, 3, 0, ''),
  (2028, 5, 3, 2, ''),
  (2028, 3, 4, 3, ''),
  (2028, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2028, 1, 3),
  (2028, 2, 3),
  (2028, 3, 0),
  (2028, 4, 0),
  (2028, 5, 2),
  (2028, 6, 1),
  (2028, 7, 2),
  (2028, 8, 3),
  (2028, 9, 1);
delete from stage_square where stage_id = 2029;
delete from stage_barricade where stage_id = 2029;
delete from stage_hint where stage_id = 2029;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2029, 2, 29, 6, 6, 3, 3, 8, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2029, 2, 0, 3, ''),
  (2029, 4, 0, 3, ''),
  (2029, 5, 0, 1, ''),
  (2029, 2, 1, 0, ''),
  (2029, 3, 1, 2, ''),
  (2029, 4, 1, 1, ''),
  (2029, 5, 1, 1, ''),
  (2029, 1, 2, 2, ''),
  (2029, 2, 2, 2, ''),
  (2029, 5, 2, 1, ''),
  (2029, 4, 3, 2, ''),
  (2029, 5, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2029, 1, 1),
  (2029, 2, 2),
  (2029, 3, 1),
  (2029, 4, 1),
  (2029, 5, 3),
  (2029, 6, 2),
  (2029, 7, 0),
  (2029, 8, 2);
delete from stage_square where stage_id = 2030;
delete from stage_barricade where stage_id = 2030;
delete from stage_hint where stage_id = 2030;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2030, 2, 30, 6, 6, 5, 4, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2030, 5, 2, 3, ''),
  (2030, 0, 3, 2, ''),
  (2030, 1, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2030, 1, 1),
  (2030, 2, 3),
  (2030, 3, 0),
  (2030, 4, 2),
  (2030, 5, 0),
  (2030, 6, 2),
  (2030, 7, 1),
  (2030, 8, 3);
delete from stage_square where stage_id = 2031;
delete from stage_barricade where stage_id = 2031;
delete from stage_hint where stage_id = 2031;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2031, 2, 31, 6, 6, 4, 5, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2031, 2, 0, 2, ''),
  (2031, 3, 1, 2, ''),
  (2031, 2, 2, 3, ''),
  (2031, 4, 2, 3, ''),
  (2031, 2, 3, 2, ''),
  (2031, 1, 4, 0, ''),
  (2031, 2, 4, 2, ''),
  (2031, 3, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2031, 1, 1),
  (2031, 2, 2),
  (2031, 3, 0),
  (2031, 4, 3),
  (2031, 5, 1),
  (2031, 6, 3),
  (2031, 7, 1),
  (2031, 8, 3),
  (2031, 9, 2),
  (2031, 10, 0);
delete from stage_square where stage_id = 2032;
delete from stage_barricade where stage_id = 2032;
delete from stage_hint where stage_id = 2032;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2032, 2, 32, 6, 6, 0, 3, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2032, 5, 0, 3, ''),
  (2032, 4, 1, 2, ''),
  (2032, 1, 3, 2, ''),
  (2032, 4, 3, 2, ''),
  (2032, 5, 3, 1, ''),
  (2032, 0, 4, 1, ''),
  (2032, 3, 4, 3, ''),
  (2032, 1, 5, 2, ''),
  (2032, 2, 5, 0, ''),
  (2032, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2032, 1, 0),
  (2032, 2, 2),
  (2032, 3, 1),
  (2032, 4, 1),
  (2032, 5, 3),
  (2032, 6, 0),
  (2032, 7, 2),
  (2032, 8, 0);
delete from stage_square where stage_id = 2033;
delete from stage_barricade where stage_id = 2033;
delete from stage_hint where stage_id = 2033;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2033, 2, 33, 6, 6, 5, 5, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2033, 1, 0, 0, ''),
  (2033, 2, 0, 2, ''),
  (2033, 0, 1, 2, ''),
  (2033, 1, 2, 2, ''),
  (2033, 2, 2, 2, ''),
  (2033, 5, 2, 2, ''),
  (2033, 0, 3, 1, ''),
  (2033, 3, 3, 3, ''),
  (2033, 0, 4, 1, ''),
  (2033, 1, 4, 1, ''),
  (2033, 2, 4, 1, ''),
  (2033, 2, 5, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2033, 1, 3),
  (2033, 2, 1),
  (2033, 3, 3),
  (2033, 4, 3),
  (2033, 5, 1),
  (2033, 6, 2),
  (2033, 7, 3),
  (2033, 8, 1),
  (2033, 9, 2),
  (2033, 10, 0),
  (2033, 11, 3),
  (2033, 12, 1);
delete from stage_square where stage_id = 2034;
delete from stage_barricade where stage_id = 2034;
delete from stage_hint where stage_id = 2034;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2034, 2, 34, 6, 6, 4, 5, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2034, 1, 1, 0, ''),
  (2034, 3, 1, 1, ''),
  (2034, 1, 2, 2, ''),
  (2034, 4, 2, 3, ''),
  (2034, 0, 3, 2, ''),
  (2034, 3, 3, 2, ''),
  (2034, 4, 3, 2, ''),
  (2034, 5, 3, 2, ''),
  (2034, 2, 4, 1, ''),
  (2034, 4, 4, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2034, 1, 1),
  (2034, 2, 3),
  (2034, 3, 1),
  (2034, 4, 2),
  (2034, 5, 0),
  (2034, 6, 3),
  (2034, 7, 2),
  (2034, 8, 1),
  (2034, 9, 3);
delete from stage_square where stage_id = 2035;
delete from stage_barricade where stage_id = 2035;
delete from stage_hint where stage_id = 2035;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2035, 2, 35, 6, 6, 2, 5, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2035, 4, 0, 1, ''),
  (2035, 0, 1, 2, ''),
  (2035, 3, 1, 0, ''),
  (2035, 4, 1, 2, ''),
  (2035, 2, 2, 2, ''),
  (2035, 2, 3, 2, ''),
  (2035, 1, 4, 2, ''),
  (2035, 1, 5, 3, ''),
  (2035, 5, 5, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2035, 1, 2),
  (2035, 2, 1),
  (2035, 3, 0),
  (2035, 4, 3),
  (2035, 5, 0),
  (2035, 6, 2),
  (2035, 7, 1),
  (2035, 8, 3),
  (2035, 9, 1);
delete from stage_square where stage_id = 2036;
delete from stage_barricade where stage_id = 2036;
delete from stage_hint where stage_id = 2036;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2036, 2, 36, 8, 8, 1, 6, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2036, 3, 0, 2, ''),
  (2036, 4, 0, 2, ''),
  (2036, 4, 1, 0, ''),
  (2036, 5, 1, 2, ''),
  (2036, 0, 2, 3, ''),
  (2036, 5, 2, 2, ''),
  (2036, 1, 3, 3, ''),
  (2036, 2, 3, 2, ''),
  (2036, 5, 3, 2, ''),
  (2036, 1, 4, 1, ''),
  (2036, 1, 5, 2, ''),
  (2036, 0, 6, 2, ''),
  (2036, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2036, 1, 0),
  (2036, 2, 2),
  (2036, 3, 1),
  (2036, 4, 3),
  (2036, 5, 1),
  (2036, 6, 0),
  (2036, 7, 2),
  (2036, 8, 1);
delete from stage_square where stage_id = 2037;
delete from stage_barricade where stage_id = 2037;
delete from stage_hint where stage_id = 2037;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2037, 2, 37, 8, 8, 7, 5, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2037, 0, 0, 2, ''),
  (2037, 2, 0, 0, ''),
  (2037, 6, 0, 2, ''),
  (2037, 7, 0, 2, ''),
  (2037, 5, 1, 2, ''),
  (2037, 4, 2, 2, ''),
  (2037, 2, 3, 3, ''),
  (2037, 5, 3, 2, ''),
  (2037, 1, 4, 2, ''),
  (2037, 3, 4, 2, ''),
  (2037, 6, 4, 3, ''),
  (2037, 0, 5, 2, ''),
  (2037, 6, 5, 2, ''),
  (2037, 4, 6, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2037, 1, 1),
  (2037, 2, 3),
  (2037, 3, 0),
  (2037, 4, 3),
  (2037, 5, 1),
  (2037, 6, 3),
  (2037, 7, 2),
  (2037, 8, 1),
  (2037, 9, 2);
delete from stage_square where stage_id = 2038;
delete from stage_barricade where stage_id = 2038;
delete from stage_hint where stage_id = 2038;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2038, 2, 38, 8, 8, 4, 7, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2038, 2, 2, 2, ''),
  (2038, 0, 3, 1, ''),
  (2038, 0, 4, 1, ''),
  (2038, 6, 4, 1, ''),
  (2038, 0, 5, 2, ''),
  (2038, 3, 5, 2, ''),
  (2038, 4, 5, 0, ''),
  (2038, 6, 5, 1, ''),
  (2038, 4, 6, 2, ''),
  (2038, 5, 6, 2, ''),
  (2038, 1, 7, 3, ''),
  (2038, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2038, 1, 3),
  (2038, 2, 1),
  (2038, 3, 2),
  (2038, 4, 0),
  (2038, 5, 3),
  (2038, 6, 1),
  (2038, 7, 3),
  (2038, 8, 0),
  (2038, 9, 2),
  (2038, 10, 0),
  (2038, 11, 3);
delete from stage_square where stage_id = 2039;
delete from stage_barricade where stage_id = 2039;
delete from stage_hint where stage_id = 2039;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2039, 2, 39, 8, 8, 7, 7, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2039, 0, 0, 3, ''),
  (2039, 3, 1, 2, ''),
  (2039, 5, 3, 0, ''),
  (2039, 2, 4, 2, ''),
  (2039, 7, 4, 1, ''),
  (2039, 1, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2039, 1, 1),
  (2039, 2, 1),
  (2039, 3, 3),
  (2039, 4, 0),
  (2039, 5, 1),
  (2039, 6, 2),
  (2039, 7, 0),
  (2039, 8, 2);
delete from stage_square where stage_id = 2040;
delete from stage_barricade where stage_id = 2040;
delete from stage_hint where stage_id = 2040;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2040, 2, 40, 8, 8, 3, 4, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2040, 0, 0, 2, ''),
  (2040, 3, 2, 3, ''),
  (2040, 1, 3, 2, ''),
  (2040, 3, 3, 2, ''),
  (2040, 4, 3, 0, ''),
  (2040, 0, 4, 2, ''),
  (2040, 2, 4, 2, ''),
  (2040, 4, 4, 2, ''),
  (2040, 5, 4, 2, ''),
  (2040, 7, 4, 1, ''),
  (2040, 2, 6, 1, ''),
  (2040, 7, 6, 2, ''),
  (2040, 1, 7, 3, ''),
  (2040, 2, 7, 1, ''),
  (2040, 4, 7, 1, ''),
  (2040, 5, 7, 1, ''),
  (2040, 7, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2040, 1, 0),
  (2040, 2, 3),
  (2040, 3, 1),
  (2040, 4, 2),
  (2040, 5, 1),
  (2040, 6, 3),
  (2040, 7, 0),
  (2040, 8, 2),
  (2040, 9, 3),
  (2040, 10, 0);
delete from stage_square where stage_id = 2041;
delete from stage_barricade where stage_id = 2041;
delete from stage_hint where stage_id = 2041;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2041, 2, 41, 8, 8, 3, 1, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2041, 3, 0, 2, ''),
  (2041, 5, 0, 2, ''),
  (2041, 4, 1, 2, ''),
  (2041, 5, 1, 2, ''),
  (2041, 6, 1, 0, ''),
  (2041, 2, 2, 3, ''),
  (2041, 3, 2, 2, ''),
  (2041, 6, 2, 2, ''),
  (2041, 3, 3, 1, ''),
  (2041, 4, 3, 1, ''),
  (2041, 5, 3, 2, ''),
  (2041, 3, 4, 1, ''),
  (2041, 4, 4, 1, ''),
  (2041, 3, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2041, 1, 3),
  (2041, 2, 1),
  (2041, 3, 2),
  (2041, 4, 0),
  (2041, 5, 1),
  (2041, 6, 2),
  (2041, 7, 0),
  (2041, 8, 2),
  (2041, 9, 2),
  (2041, 10, 1),
  (2041, 11, 3),
  (2041, 12, 0);
delete from stage_square where stage_id = 2042;
delete from stage_barricade where stage_id = 2042;
delete from stage_hint where stage_id = 2042;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2042, 2, 42, 8, 8, 1, 7, 9, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2042, 2, 0, 1, ''),
  (2042, 3, 0, 1, ''),
  (2042, 4, 0, 1, ''),
  (2042, 5, 0, 1, ''),
  (2042, 2, 1, 1, ''),
  (2042, 3, 1, 1, ''),
  (2042, 4, 1, 1, ''),
  (2042, 2, 2, 3, ''),
  (2042, 3, 2, 2, ''),
  (2042, 0, 3, 2, ''),
  (2042, 3, 3, 0, ''),
  (2042, 4, 3, 2, ''),
  (2042, 5, 3, 1, ''),
  (2042, 3, 4, 2, ''),
  (2042, 1, 6, 2, ''),
  (2042, 5, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2042, 1, 2),
  (2042, 2, 1),
  (2042, 3, 2),
  (2042, 4, 1),
  (2042, 5, 3),
  (2042, 6, 3),
  (2042, 7, 0),
  (2042, 8, 3),
  (2042, 9, 3),
  (2042, 10, 0),
  (2042, 11, 1),
  (2042, 12, 2);
delete from stage_square where stage_id = 2043;
delete from stage_barricade where stage_id = 2043;
delete from stage_hint where stage_id = 2043;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2043, 2, 43, 8, 8, 1, 4, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2043, 1, 0, 1, ''),
  (2043, 5, 0, 2, ''),
  (2043, 4, 1, 3, ''),
  (2043, 6, 2, 1, ''),
  (2043, 1, 3, 1, ''),
  (2043, 5, 3, 2, ''),
  (2043, 5, 4, 2, ''),
  (2043, 6, 5, 3, ''),
  (2043, 3, 6, 0, ''),
  (2043, 7, 6, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2043, 1, 1),
  (2043, 2, 1),
  (2043, 3, 2),
  (2043, 4, 0),
  (2043, 5, 1),
  (2043, 6, 2),
  (2043, 7, 0),
  (2043, 8, 1),
  (2043, 9, 3);
delete from stage_square where stage_id = 2044;
delete from stage_barricade where stage_id = 2044;
delete from stage_hint where stage_id = 2044;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2044, 2, 44, 8, 8, 5, 3, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2044, 1, 0, 2, ''),
  (2044, 5, 0, 1, ''),
  (2044, 0, 1, 3, ''),
  (2044, 2, 1, 1, ''),
  (2044, 1, 2, 1, ''),
  (2044, 5, 2, 2, ''),
  (2044, 4, 3, 2, ''),
  (2044, 5, 3, 1, ''),
  (2044, 5, 4, 1, ''),
  (2044, 7, 4, 1, ''),
  (2044, 1, 5, 0, ''),
  (2044, 3, 5, 2, ''),
  (2044, 7, 5, 1, ''),
  (2044, 1, 6, 2, ''),
  (2044, 4, 6, 1, ''),
  (2044, 7, 6, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2044, 1, 0),
  (2044, 2, 2),
  (2044, 3, 0),
  (2044, 4, 0),
  (2044, 5, 3),
  (2044, 6, 3),
  (2044, 7, 1),
  (2044, 8, 3),
  (2044, 9, 0),
  (2044, 10, 1),
  (2044, 11, 2),
  (2044, 12, 0);
delete from stage_square where stage_id = 2045;
delete from stage_barricade where stage_id = 2045;
delete from stage_hint where stage_id = 2045;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2045, 2, 45, 8, 8, 6, 4, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2045, 2, 0, 2, ''),
  (2045, 5, 0, 2, ''),
  (2045, 4, 1, 0, ''),
  (2045, 5, 1, 2, ''),
  (2045, 4, 2, 2, ''),
  (2045, 3, 3, 1, ''),
  (2045, 5, 3, 3, ''),
  (2045, 6, 3, 2, ''),
  (2045, 4, 4, 2, ''),
  (2045, 5, 4, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2045, 1, 3),
  (2045, 2, 2),
  (2045, 3, 1),
  (2045, 4, 3),
  (2045, 5, 0),
  (2045, 6, 3),
  (2045, 7, 0),
  (2045, 8, 3),
  (2045, 9, 1),
  (2045, 10, 2),
  (2045, 11, 0);
delete from stage_square where stage_id = 2046;
delete from stage_barricade where stage_id = 2046;
delete from stage_hint where stage_id = 2046;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2046, 2, 46, 8, 8, 6, 1, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2046, 4, 0, 1, ''),
  (2046, 4, 1, 3, ''),
  (2046, 2, 2, 2, ''),
  (2046, 6, 2, 1, ''),
  (2046, 5, 3, 2, ''),
  (2046, 3, 4, 2, ''),
  (2046, 6, 4, 2, ''),
  (2046, 5, 5, 0, ''),
  (2046, 6, 5, 2, ''),
  (2046, 4, 6, 3, ''),
  (2046, 5, 6, 2, ''),
  (2046, 7, 6, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2046, 1, 0),
  (2046, 2, 3),
  (2046, 3, 0),
  (2046, 4, 2),
  (2046, 5, 0),
  (2046, 6, 3),
  (2046, 7, 1),
  (2046, 8, 2),
  (2046, 9, 0),
  (2046, 10, 2);
delete from stage_square where stage_id = 2047;
delete from stage_barricade where stage_id = 2047;
delete from stage_hint where stage_id = 2047;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2047, 2, 47, 8, 8, 0, 7, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2047, 0, 1, 1, ''),
  (2047, 1, 1, 1, ''),
  (2047, 2, 1, 1, ''),
  (2047, 4, 4, 1, ''),
  (2047, 5, 4, 3, ''),
  (2047, 7, 4, 2, ''),
  (2047, 2, 5, 2, ''),
  (2047, 3, 5, 0, ''),
  (2047, 5, 5, 3, ''),
  (2047, 7, 5, 2, ''),
  (2047, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2047, 1, 1),
  (2047, 2, 2),
  (2047, 3, 2),
  (2047, 4, 0),
  (2047, 5, 2),
  (2047, 6, 2),
  (2047, 7, 0),
  (2047, 8, 3),
  (2047, 9, 0),
  (2047, 10, 2),
  (2047, 11, 1),
  (2047, 12, 3);
delete from stage_square where stage_id = 2048;
delete from stage_barricade where stage_id = 2048;
delete from stage_hint where stage_id = 2048;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2048, 2, 48, 8, 8, 3, 7, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2048, 3, 0, 1, ''),
  (2048, 5, 0, 2, ''),
  (2048, 1, 1, 1, ''),
  (2048, 2, 1, 1, ''),
  (2048, 3, 1, 3, ''),
  (2048, 4, 1, 2, ''),
  (2048, 2, 2, 1, ''),
  (2048, 3, 2, 3, ''),
  (2048, 0, 3, 3, ''),
  (2048, 4, 3, 0, ''),
  (2048, 1, 4, 2, ''),
  (2048, 2, 4, 2, ''),
  (2048, 3, 4, 1, ''),
  (2048, 2, 5, 2, ''),
  (2048, 0, 6, 2, ''),
  (2048, 3, 6, 3, ''),
  (2048, 4, 6, 2, ''),
  (2048, 1, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2048, 1, 3),
  (2048, 2, 1),
  (2048, 3, 3),
  (2048, 4, 1),
  (2048, 5, 3),
  (2048, 6, 1),
  (2048, 7, 0),
  (2048, 8, 2),
  (2048, 9, 1),
  (2048, 10, 3),
  (2048, 11, 0),
  (2048, 12, 2);
delete from stage_square where stage_id = 2049;
delete from stage_barricade where stage_id = 2049;
delete from stage_hint where stage_id = 2049;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2049, 2, 49, 8, 8, 2, 6, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2049, 7, 0, 3, ''),
  (2049, 0, 1, 2, ''),
  (2049, 2, 1, 3, ''),
  (2049, 4, 1, 1, ''),
  (2049, 4, 2, 2, ''),
  (2049, 1, 3, 0, ''),
  (2049, 3, 3, 2, ''),
  (2049, 7, 3, 2, ''),
  (2049, 0, 5, 2, ''),
  (2049, 4, 6, 2, ''),
  (2049, 7, 6, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2049, 1, 0),
  (2049, 2, 2),
  (2049, 3, 1),
  (2049, 4, 3),
  (2049, 5, 1),
  (2049, 6, 2),
  (2049, 7, 0),
  (2049, 8, 1),
  (2049, 9, 3),
  (2049, 10, 3),
  (2049, 11, 0);
delete from stage_square where stage_id = 2050;
delete from stage_barricade where stage_id = 2050;
delete from stage_hint where stage_id = 2050;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2050, 2, 50, 8, 8, 1, 4, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2050, 1, 1, 2, ''),
  (2050, 2, 2, 2, ''),
  (2050, 7, 2, 1, ''),
  (2050, 5, 3, 2, ''),
  (2050, 0, 4, 2, ''),
  (2050, 3, 4, 3, ''),
  (2050, 0, 6, 2, ''),
  (2050, 2, 6, 0, ''),
  (2050, 4, 6, 2, ''),
  (2050, 4, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2050, 1, 1),
  (2050, 2, 3),
  (2050, 3, 1),
  (2050, 4, 2),
  (2050, 5, 0),
  (2050, 6, 0),
  (2050, 7, 3),
  (2050, 8, 1),
  (2050, 9, 3),
  (2050, 10, 2),
  (2050, 11, 0);
delete from stage_square where stage_id = 2051;
delete from stage_barricade where stage_id = 2051;
delete from stage_hint where stage_id = 2051;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2051, 2, 51, 8, 10, 1, 3, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2051, 0, 3, 2, ''),
  (2051, 1, 4, 3, ''),
  (2051, 3, 4, 2, ''),
  (2051, 1, 5, 2, ''),
  (2051, 3, 5, 1, ''),
  (2051, 5, 5, 1, ''),
  (2051, 0, 6, 2, ''),
  (2051, 2, 6, 2, ''),
  (2051, 3, 7, 2, ''),
  (2051, 5, 7, 3, ''),
  (2051, 1, 9, 0, ''),
  (2051, 4, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2051, 1, 0),
  (2051, 2, 2),
  (2051, 3, 0),
  (2051, 4, 2),
  (2051, 5, 2),
  (2051, 6, 0),
  (2051, 7, 1),
  (2051, 8, 3),
  (2051, 9, 0),
  (2051, 10, 2);
delete from stage_square where stage_id = 2052;
delete from stage_barricade where stage_id = 2052;
delete from stage_hint where stage_id = 2052;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2052, 2, 52, 8, 10, 3, 6, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2052, 1, 0, 1, ''),
  (2052, 3, 0, 1, ''),
  (2052, 5, 1, 2, ''),
  (2052, 6, 1, 2, ''),
  (2052, 7, 1, 2, ''),
  (2052, 0, 2, 1, ''),
  (2052, 1, 2, 2, ''),
  (2052, 3, 2, 0, ''),
  (2052, 4, 2, 2, ''),
  (2052, 0, 3, 3, ''),
  (2052, 5, 3, 2, ''),
  (2052, 2, 4, 2, ''),
  (2052, 3, 4, 2, ''),
  (2052, 0, 5, 1, ''),
  (2052, 3, 5, 2, ''),
  (2052, 2, 6, 2, ''),
  (2052, 6, 6, 3, ''),
  (2052, 7, 6, 2, ''),
  (2052, 0, 7, 1, ''),
  (2052, 3, 7, 2, ''),
  (2052, 4, 7, 2, ''),
  (2052, 6, 7, 1, ''),
  (2052, 5, 9, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2052, 1, 2),
  (2052, 2, 1),
  (2052, 3, 0),
  (2052, 4, 3),
  (2052, 5, 1),
  (2052, 6, 3),
  (2052, 7, 1),
  (2052, 8, 1),
  (2052, 9, 2),
  (2052, 10, 2),
  (2052, 11, 0);
delete from stage_square where stage_id = 2053;
delete from stage_barricade where stage_id = 2053;
delete from stage_hint where stage_id = 2053;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2053, 2, 53, 8, 10, 7, 4, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2053, 0, 0, 2, ''),
  (2053, 1, 0, 2, ''),
  (2053, 5, 0, 1, ''),
  (2053, 0, 1, 3, ''),
  (2053, 2, 1, 2, ''),
  (2053, 3, 1, 2, ''),
  (2053, 5, 1, 1, ''),
  (2053, 2, 2, 1, ''),
  (2053, 4, 2, 2, ''),
  (2053, 5, 2, 1, ''),
  (2053, 4, 3, 2, ''),
  (2053, 5, 3, 1, ''),
  (2053, 1, 4, 3, ''),
  (2053, 5, 4, 1, ''),
  (2053, 6, 4, 1, ''),
  (2053, 2, 5, 2, ''),
  (2053, 4, 5, 3, ''),
  (2053, 5, 5, 1, ''),
  (2053, 6, 5, 1, ''),
  (2053, 1, 6, 1, ''),
  (2053, 3, 6, 2, ''),
  (2053, 5, 6, 1, ''),
  (2053, 7, 6, 1, ''),
  (2053, 1, 7, 3, ''),
  (2053, 2, 7, 2, ''),
  (2053, 3, 8, 2, ''),
  (2053, 4, 8, 2, ''),
  (2053, 1, 9, 2, ''),
  (2053, 2, 9, 0, ''),
  (2053, 5, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2053, 1, 3),
  (2053, 2, 0),
  (2053, 3, 3),
  (2053, 4, 3),
  (2053, 5, 1),
  (2053, 6, 3),
  (2053, 7, 3),
  (2053, 8, 1),
  (2053, 9, 2),
  (2053, 10, 0),
  (2053, 11, 0),
  (2053, 12, 2),
  (2053, 13, 0);
delete from stage_square where stage_id = 2054;
delete from stage_barricade where stage_id = 2054;
delete from stage_hint where stage_id = 2054;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2054, 2, 54, 8, 10, 4, 3, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2054, 7, 3, 2, ''),
  (2054, 1, 4, 0, ''),
  (2054, 2, 4, 2, ''),
  (2054, 4, 4, 1, ''),
  (2054, 5, 4, 1, ''),
  (2054, 6, 4, 3, ''),
  (2054, 0, 5, 3, ''),
  (2054, 2, 5, 2, ''),
  (2054, 4, 5, 2, ''),
  (2054, 5, 6, 2, ''),
  (2054, 5, 7, 2, ''),
  (2054, 6, 7, 1, ''),
  (2054, 7, 7, 3, ''),
  (2054, 1, 8, 2, ''),
  (2054, 3, 8, 3, ''),
  (2054, 5, 8, 1, ''),
  (2054, 2, 9, 2, ''),
  (2054, 4, 9, 2, ''),
  (2054, 7, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2054, 1, 0),
  (2054, 2, 2),
  (2054, 3, 2),
  (2054, 4, 0),
  (2054, 5, 3),
  (2054, 6, 3),
  (2054, 7, 1),
  (2054, 8, 3),
  (2054, 9, 1),
  (2054, 10, 0),
  (2054, 11, 2);
delete from stage_square where stage_id = 2055;
delete from stage_barricade where stage_id = 2055;
delete from stage_hint where stage_id = 2055;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2055, 2, 55, 8, 10, 5, 4, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2055, 0, 0, 3, ''),
  (2055, 3, 0, 2, ''),
  (2055, 5, 0, 0, ''),
  (2055, 6, 0, 2, ''),
  (2055, 3, 1, 3, ''),
  (2055, 3, 3, 2, ''),
  (2055, 5, 3, 2, ''),
  (2055, 0, 4, 1, ''),
  (2055, 4, 4, 2, ''),
  (2055, 7, 6, 2, ''),
  (2055, 2, 7, 2, ''),
  (2055, 5, 7, 1, ''),
  (2055, 6, 7, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2055, 1, 0),
  (2055, 2, 2),
  (2055, 3, 1),
  (2055, 4, 3),
  (2055, 5, 2),
  (2055, 6, 0),
  (2055, 7, 2),
  (2055, 8, 1),
  (2055, 9, 3),
  (2055, 10, 1),
  (2055, 11, 2);
delete from stage_square where stage_id = 2056;
delete from stage_barricade where stage_id = 2056;
delete from stage_hint where stage_id = 2056;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2056, 2, 56, 8, 10, 2, 9, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2056, 1, 0, 2, ''),
  (2056, 3, 0, 2, ''),
  (2056, 1, 1, 3, ''),
  (2056, 6, 1, 2, ''),
  (2056, 1, 2, 1, ''),
  (2056, 4, 2, 2, ''),
  (2056, 0, 3, 3, ''),
  (2056, 2, 3, 1, ''),
  (2056, 6, 3, 1, ''),
  (2056, 7, 3, 3, ''),
  (2056, 1, 4, 3, ''),
  (2056, 4, 4, 0, ''),
  (2056, 6, 4, 3, ''),
  (2056, 0, 6, 2, ''),
  (2056, 1, 6, 1, ''),
  (2056, 2, 7, 2, ''),
  (2056, 3, 7, 2, ''),
  (2056, 4, 7, 2, ''),
  (2056, 6, 7, 1, ''),
  (2056, 7, 7, 1, ''),
  (2056, 1, 8, 2, ''),
  (2056, 4, 8, 2, ''),
  (2056, 3, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2056, 1, 3),
  (2056, 2, 1),
  (2056, 3, 2),
  (2056, 4, 1),
  (2056, 5, 2),
  (2056, 6, 1),
  (2056, 7, 3),
  (2056, 8, 0),
  (2056, 9, 3),
  (2056, 10, 0),
  (2056, 11, 1),
  (2056, 12, 2);
delete from stage_square where stage_id = 2057;
delete from stage_barricade where stage_id = 2057;
delete from stage_hint where stage_id = 2057;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2057, 2, 57, 8, 10, 4, 1, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2057, 2, 0, 2, ''),
  (2057, 3, 0, 2, ''),
  (2057, 5, 0, 2, ''),
  (2057, 1, 2, 3, ''),
  (2057, 7, 2, 1, ''),
  (2057, 0, 3, 3, ''),
  (2057, 2, 3, 1, ''),
  (2057, 6, 3, 3, ''),
  (2057, 3, 4, 2, ''),
  (2057, 1, 5, 2, ''),
  (2057, 2, 5, 2, ''),
  (2057, 4, 5, 1, ''),
  (2057, 7, 5, 2, ''),
  (2057, 5, 8, 0, ''),
  (2057, 1, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2057, 1, 0),
  (2057, 2, 2),
  (2057, 3, 1),
  (2057, 4, 0),
  (2057, 5, 3),
  (2057, 6, 0),
  (2057, 7, 1),
  (2057, 8, 2),
  (2057, 9, 1),
  (2057, 10, 2),
  (2057, 11, 0);
delete from stage_square where stage_id = 2058;
delete from stage_barricade where stage_id = 2058;
delete from stage_hint where stage_id = 2058;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2058, 2, 58, 8, 10, 1, 4, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2058, 5, 1, 2, ''),
  (2058, 7, 1, 2, ''),
  (2058, 0, 3, 2, ''),
  (2058, 2, 3, 3, ''),
  (2058, 6, 4, 2, ''),
  (2058, 7, 4, 3, ''),
  (2058, 6, 5, 2, ''),
  (2058, 1, 6, 2, ''),
  (2058, 3, 7, 0, ''),
  (2058, 5, 9, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2058, 1, 2),
  (2058, 2, 0),
  (2058, 3, 2),
  (2058, 4, 1),
  (2058, 5, 0),
  (2058, 6, 3),
  (2058, 7, 0),
  (2058, 8, 2),
  (2058, 9, 1),
  (2058, 10, 2),
  (2058, 11, 0),
  (2058, 12, 3),
  (2058, 13, 0);
delete from stage_square where stage_id = 2059;
delete from stage_barricade where stage_id = 2059;
delete from stage_hint where stage_id = 2059;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2059, 2, 59, 8, 10, 1, 4, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2059, 1, 0, 2, ''),
  (2059, 3, 0, 2, ''),
  (2059, 5, 0, 2, ''),
  (2059, 0, 1, 0, ''),
  (2059, 0, 2, 2, ''),
  (2059, 1, 2, 2, ''),
  (2059, 3, 3, 2, ''),
  (2059, 2, 4, 2, ''),
  (2059, 3, 5, 2, ''),
  (2059, 4, 5, 1, ''),
  (2059, 5, 5, 1, ''),
  (2059, 1, 6, 2, ''),
  (2059, 6, 6, 3, ''),
  (2059, 3, 7, 3, ''),
  (2059, 1, 8, 2, ''),
  (2059, 2, 8, 3, ''),
  (2059, 7, 8, 2, ''),
  (2059, 0, 9, 2, ''),
  (2059, 4, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2059, 1, 0),
  (2059, 2, 2),
  (2059, 3, 0),
  (2059, 4, 2),
  (2059, 5, 1),
  (2059, 6, 2),
  (2059, 7, 0),
  (2059, 8, 3),
  (2059, 9, 1),
  (2059, 10, 2),
  (2059, 11, 1),
  (2059, 12, 3);
delete from stage_square where stage_id = 2060;
delete from stage_barricade where stage_id = 2060;
delete from stage_hint where stage_id = 2060;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (2060, 2, 60, 8, 10, 1, 6, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (2060, 0, 0, 2, ''),
  (2060, 3, 0, 2, ''),
  (2060, 6, 0, 2, ''),
  (2060, 4, 2, 1, ''),
  (2060, 5, 3, 3, ''),
  (2060, 4, 4, 2, ''),
  (2060, 7, 4, 2, ''),
  (2060, 0, 5, 2, ''),
  (2060, 1, 5, 2, ''),
  (2060, 6, 5, 2, ''),
  (2060, 4, 6, 2, ''),
  (2060, 6, 6, 0, ''),
  (2060, 5, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (2060, 1, 2),
  (2060, 2, 1),
  (2060, 3, 2),
  (2060, 4, 0),
  (2060, 5, 3),
  (2060, 6, 1),
  (2060, 7, 2),
  (2060, 8, 0),
  (2060, 9, 3),
  (2060, 10, 0),
  (2060, 11, 3),
  (2060, 12, 0),
  (2060, 13, 2);
delete from stage_square where stage_id = 3001;
delete from stage_barricade where stage_id = 3001;
delete from stage_hint where stage_id = 3001;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3001, 3, 1, 4, 4, 3, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3001, 2, 0, 0, ''),
  (3001, 0, 2, 1, ''),
  (3001, 3, 2, 2, ''),
  (3001, 1, 3, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3001, 1, 3),
  (3001, 2, 2),
  (3001, 3, 1);
delete from stage_square where stage_id = 3002;
delete from stage_barricade where stage_id = 3002;
delete from stage_hint where stage_id = 3002;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3002, 3, 2, 4, 4, 0, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3002, 1, 0, 1, ''),
  (3002, 3, 0, 0, ''),
  (3002, 0, 1, 1, ''),
  (3002, 1, 1, 2, ''),
  (3002, 1, 2, 4, ''),
  (3002, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3002, 1, 2),
  (3002, 2, 1),
  (3002, 3, 2);
delete from stage_square where stage_id = 3003;
delete from stage_barricade where stage_id = 3003;
delete from stage_hint where stage_id = 3003;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3003, 3, 3, 4, 4, 3, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3003, 0, 0, 0, ''),
  (3003, 2, 0, 2, ''),
  (3003, 2, 1, 4, ''),
  (3003, 3, 2, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3003, 1, 0),
  (3003, 2, 3),
  (3003, 3, 1),
  (3003, 4, 3);
delete from stage_square where stage_id = 3004;
delete from stage_barricade where stage_id = 3004;
delete from stage_hint where stage_id = 3004;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3004, 3, 4, 4, 4, 2, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3004, 1, 0, 2, ''),
  (3004, 2, 1, 4, ''),
  (3004, 3, 1, 2, ''),
  (3004, 3, 2, 0, ''),
  (3004, 3, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3004, 1, 1),
  (3004, 2, 0),
  (3004, 3, 2);
delete from stage_square where stage_id = 3005;
delete from stage_barricade where stage_id = 3005;
delete from stage_hint where stage_id = 3005;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3005, 3, 5, 4, 4, 0, 2, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3005, 3, 0, 2, ''),
  (3005, 1, 2, 4, ''),
  (3005, 2, 3, 2, ''),
  (3005, 3, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3005, 1, 2),
  (3005, 2, 2),
  (3005, 3, 0);
delete from stage_square where stage_id = 3006;
delete from stage_barricade where stage_id = 3006;
delete from stage_hint where stage_id = 3006;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3006, 3, 6, 4, 4, 3, 3, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3006, 2, 2, 0, ''),
  (3006, 1, 3, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3006, 1, 3),
  (3006, 2, 2),
  (3006, 3, 1);
delete from stage_square where stage_id = 3007;
delete from stage_barricade where stage_id = 3007;
delete from stage_hint where stage_id = 3007;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3007, 3, 7, 4, 4, 0, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3007, 0, 1, 4, ''),
  (3007, 1, 1, 0, ''),
  (3007, 2, 2, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3007, 1, 1),
  (3007, 2, 0),
  (3007, 3, 2),
  (3007, 4, 1);
delete from stage_square where stage_id = 3008;
delete from stage_barricade where stage_id = 3008;
delete from stage_hint where stage_id = 3008;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3008, 3, 8, 4, 4, 0, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3008, 1, 0, 2, ''),
  (3008, 2, 0, 2, ''),
  (3008, 1, 1, 0, ''),
  (3008, 3, 2, 2, ''),
  (3008, 0, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3008, 1, 0),
  (3008, 2, 2),
  (3008, 3, 3),
  (3008, 4, 1);
delete from stage_square where stage_id = 3009;
delete from stage_barricade where stage_id = 3009;
delete from stage_hint where stage_id = 3009;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3009, 3, 9, 4, 4, 3, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3009, 0, 0, 0, ''),
  (3009, 2, 0, 1, ''),
  (3009, 3, 0, 3, ''),
  (3009, 0, 1, 1, ''),
  (3009, 1, 1, 2, ''),
  (3009, 2, 1, 2, ''),
  (3009, 3, 2, 4, ''),
  (3009, 0, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3009, 1, 1),
  (3009, 2, 1),
  (3009, 3, 3),
  (3009, 4, 3);
delete from stage_square where stage_id = 3010;
delete from stage_barricade where stage_id = 3010;
delete from stage_hint where stage_id = 3010;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3010, 3, 10, 4, 4, 3, 2, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3010, 1, 0, 2, ''),
  (3010, 2, 0, 0, ''),
  (3010, 0, 1, 1, ''),
  (3010, 3, 1, 2, ''),
  (3010, 1, 2, 2, ''),
  (3010, 2, 2, 2, ''),
  (3010, 2, 3, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3010, 1, 0),
  (3010, 2, 3),
  (3010, 3, 3),
  (3010, 4, 1),
  (3010, 5, 2),
  (3010, 6, 1);
delete from stage_square where stage_id = 3011;
delete from stage_barricade where stage_id = 3011;
delete from stage_hint where stage_id = 3011;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3011, 3, 11, 4, 4, 0, 1, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3011, 1, 0, 2, ''),
  (3011, 2, 0, 0, ''),
  (3011, 1, 1, 2, ''),
  (3011, 3, 1, 2, ''),
  (3011, 3, 2, 4, ''),
  (3011, 1, 3, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3011, 1, 0),
  (3011, 2, 2),
  (3011, 3, 2),
  (3011, 4, 1),
  (3011, 5, 3);
delete from stage_square where stage_id = 3012;
delete from stage_barricade where stage_id = 3012;
delete from stage_hint where stage_id = 3012;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3012, 3, 12, 4, 4, 1, 0, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3012, 2, 0, 2, ''),
  (3012, 3, 0, 2, ''),
  (3012, 1, 1, 2, ''),
  (3012, 2, 1, 0, ''),
  (3012, 2, 2, 2, ''),
  (3012, 1, 3, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3012, 1, 3),
  (3012, 2, 0),
  (3012, 3, 2),
  (3012, 4, 2),
  (3012, 5, 1),
  (3012, 6, 3);
delete from stage_square where stage_id = 3013;
delete from stage_barricade where stage_id = 3013;
delete from stage_hint where stage_id = 3013;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3013, 3, 13, 4, 4, 0, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3013, 3, 0, 2, ''),
  (3013, 0, 1, 4, ''),
  (3013, 2, 1, 2, ''),
  (3013, 3, 1, 0, ''),
  (3013, 1, 2, 1, ''),
  (3013, 2, 3, 1, ''),
  (3013, 3, 3, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3013, 1, 0),
  (3013, 2, 2),
  (3013, 3, 2),
  (3013, 4, 1);
delete from stage_square where stage_id = 3014;
delete from stage_barricade where stage_id = 3014;
delete from stage_hint where stage_id = 3014;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3014, 3, 14, 4, 4, 3, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3014, 2, 0, 1, ''),
  (3014, 0, 1, 4, ''),
  (3014, 2, 1, 2, ''),
  (3014, 3, 1, 1, ''),
  (3014, 0, 3, 0, ''),
  (3014, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3014, 1, 3),
  (3014, 2, 3),
  (3014, 3, 0),
  (3014, 4, 0);
delete from stage_square where stage_id = 3015;
delete from stage_barricade where stage_id = 3015;
delete from stage_hint where stage_id = 3015;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3015, 3, 15, 4, 4, 0, 3, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3015, 0, 0, 1, ''),
  (3015, 1, 0, 1, ''),
  (3015, 1, 1, 1, ''),
  (3015, 3, 1, 1, ''),
  (3015, 0, 2, 4, ''),
  (3015, 2, 2, 2, ''),
  (3015, 1, 3, 2, ''),
  (3015, 2, 3, 0, ''),
  (3015, 3, 3, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3015, 1, 1),
  (3015, 2, 2),
  (3015, 3, 2),
  (3015, 4, 0),
  (3015, 5, 3);
delete from stage_square where stage_id = 3016;
delete from stage_barricade where stage_id = 3016;
delete from stage_hint where stage_id = 3016;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3016, 3, 16, 6, 6, 0, 1, 11, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3016, 0, 0, 2, ''),
  (3016, 4, 0, 1, ''),
  (3016, 1, 1, 2, ''),
  (3016, 3, 2, 2, ''),
  (3016, 4, 2, 4, ''),
  (3016, 2, 4, 2, ''),
  (3016, 5, 4, 1, ''),
  (3016, 1, 5, 1, ''),
  (3016, 3, 5, 2, ''),
  (3016, 4, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3016, 1, 0),
  (3016, 2, 2),
  (3016, 3, 1),
  (3016, 4, 2),
  (3016, 5, 1),
  (3016, 6, 2),
  (3016, 7, 0),
  (3016, 8, 0);
delete from stage_square where stage_id = 3017;
delete from stage_barricade where stage_id = 3017;
delete from stage_hint where stage_id = 3017;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3017, 3, 17, 6, 6, 0, 4, 11, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3017, 1, 0, 2, ''),
  (3017, 1, 1, 4, ''),
  (3017, 2, 1, 2, ''),
  (3017, 5, 2, 2, ''),
  (3017, 3, 3, 2, ''),
  (3017, 2, 4, 2, ''),
  (3017, 3, 4, 0, ''),
  (3017, 2, 5, 2, ''),
  (3017, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3017, 1, 2),
  (3017, 2, 1),
  (3017, 3, 3),
  (3017, 4, 2),
  (3017, 5, 0),
  (3017, 6, 2),
  (3017, 7, 0),
  (3017, 8, 3);
delete from stage_square where stage_id = 3018;
delete from stage_barricade where stage_id = 3018;
delete from stage_hint where stage_id = 3018;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3018, 3, 18, 6, 6, 3, 0, 12, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3018, 2, 0, 2, ''),
  (3018, 2, 1, 0, ''),
  (3018, 3, 1, 2, ''),
  (3018, 0, 2, 2, ''),
  (3018, 5, 3, 1, ''),
  (3018, 0, 4, 2, ''),
  (3018, 1, 5, 1, ''),
  (3018, 4, 5, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3018, 1, 2),
  (3018, 2, 0),
  (3018, 3, 0),
  (3018, 4, 3),
  (3018, 5, 3),
  (3018, 6, 1),
  (3018, 7, 3),
  (3018, 8, 0),
  (3018, 9, 2);
delete from stage_square where stage_id = 3019;
delete from stage_barricade where stage_id = 3019;
delete from stage_hint where stage_id = 3019;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3019, 3, 19, 6, 6, 5, 0, 12, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3019, 1, 0, 1, ''),
  (3019, 3, 0, 1, ''),
  (3019, 5, 1, 2, ''),
  (3019, 1, 3, 2, ''),
  (3019, 4, 3, 3, ''),
  (3019, 5, 3, 2, ''),
  (3019, 1, 4, 2, ''),
  (3019, 3, 4, 3, ''),
  (3019, 4, 4, 0, ''),
  (3019, 0, 5, 3, ''),
  (3019, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3019, 1, 3),
  (3019, 2, 0),
  (3019, 3, 3),
  (3019, 4, 1),
  (3019, 5, 2),
  (3019, 6, 2),
  (3019, 7, 0),
  (3019, 8, 2),
  (3019, 9, 0);
delete from stage_square where stage_id = 3020;
delete from stage_barricade where stage_id = 3020;
delete from stage_hint where stage_id = 3020;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3020, 3, 20, 6, 6, 5, 2, 12, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3020, 4, 0, 4, ''),
  (3020, 0, 1, 2, ''),
  (3020, 5, 1, 2, ''),
  (3020, 1, 2, 0, ''),
  (3020, 3, 2, 2, ''),
  (3020, 4, 2, 2, ''),
  (3020, 1, 3, 2, ''),
  (3020, 5, 3, 3, ''),
  (3020, 0, 4, 2, ''),
  (3020, 2, 4, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3020, 1, 0),
  (3020, 2, 1),
  (3020, 3, 3),
  (3020, 4, 1),
  (3020, 5, 2),
  (3020, 6, 3),
  (3020, 7, 0),
  (3020, 8, 3),
  (3020, 9, 0);
delete from stage_square where stage_id = 3021;
delete from stage_barricade where stage_id = 3021;
delete from stage_hint where stage_id = 3021;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3021, 3, 21, 6, 6, 0, 1, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3021, 1, 0, 1, ''),
  (3021, 1, 1, 1, ''),
  (3021, 4, 2, 0, ''),
  (3021, 5, 2, 2, ''),
  (3021, 4, 3, 2, ''),
  (3021, 1, 4, 2, ''),
  (3021, 4, 4, 4, ''),
  (3021, 3, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3021, 1, 2),
  (3021, 2, 0),
  (3021, 3, 2),
  (3021, 4, 0),
  (3021, 5, 2),
  (3021, 6, 0),
  (3021, 7, 3),
  (3021, 8, 1);
delete from stage_square where stage_id = 3022;
delete from stage_barricade where stage_id = 3022;
delete from stage_hint where stage_id = 3022;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3022, 3, 22, 6, 6, 5, 5, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3022, 2, 0, 4, ''),
  (3022, 1, 1, 2, ''),
  (3022, 5, 1, 2, ''),
  (3022, 3, 2, 2, ''),
  (3022, 2, 3, 2, ''),
  (3022, 0, 4, 2, ''),
  (3022, 0, 5, 0, ''),
  (3022, 2, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3022, 1, 1),
  (3022, 2, 3),
  (3022, 3, 1),
  (3022, 4, 3),
  (3022, 5, 3),
  (3022, 6, 0),
  (3022, 7, 2),
  (3022, 8, 0),
  (3022, 9, 3);
delete from stage_square where stage_id = 3023;
delete from stage_barricade where stage_id = 3023;
delete from stage_hint where stage_id = 3023;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3023, 3, 23, 6, 6, 4, 5, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3023, 5, 0, 2, ''),
  (3023, 0, 1, 2, ''),
  (3023, 4, 1, 4, ''),
  (3023, 0, 2, 0, ''),
  (3023, 3, 2, 2, ''),
  (3023, 3, 3, 2, ''),
  (3023, 4, 3, 2, ''),
  (3023, 2, 4, 2, ''),
  (3023, 1, 5, 2, ''),
  (3023, 5, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3023, 1, 1),
  (3023, 2, 2),
  (3023, 3, 1),
  (3023, 4, 3),
  (3023, 5, 3),
  (3023, 6, 0),
  (3023, 7, 3),
  (3023, 8, 1);
delete from stage_square where stage_id = 3024;
delete from stage_barricade where stage_id = 3024;
delete from stage_hint where stage_id = 3024;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3024, 3, 24, 6, 6, 0, 0, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3024, 0, 1, 1, ''),
  (3024, 1, 1, 2, ''),
  (3024, 3, 1, 0, ''),
  (3024, 3, 2, 2, ''),
  (3024, 4, 2, 3, ''),
  (3024, 2, 3, 2, ''),
  (3024, 4, 3, 1, ''),
  (3024, 0, 4, 2, ''),
  (3024, 3, 4, 3, ''),
  (3024, 1, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3024, 1, 0),
  (3024, 2, 0),
  (3024, 3, 2),
  (3024, 4, 0),
  (3024, 5, 2),
  (3024, 6, 3),
  (3024, 7, 1),
  (3024, 8, 1),
  (3024, 9, 0),
  (3024, 10, 3);
delete from stage_square where stage_id = 3025;
delete from stage_barricade where stage_id = 3025;
delete from stage_hint where stage_id = 3025;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3025, 3, 25, 6, 6, 5, 3, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3025, 1, 0, 3, ''),
  (3025, 3, 0, 1, ''),
  (3025, 5, 0, 0, ''),
  (3025, 2, 1, 2, ''),
  (3025, 3, 1, 2, ''),
  (3025, 5, 1, 2, ''),
  (3025, 1, 2, 1, ''),
  (3025, 4, 2, 2, ''),
  (3025, 0, 3, 2, ''),
  (3025, 3, 3, 2, ''),
  (3025, 2, 4, 4, ''),
  (3025, 5, 4, 2, ''),
  (3025, 1, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3025, 1, 3),
  (3025, 2, 0),
  (3025, 3, 3),
  (3025, 4, 1),
  (3025, 5, 1),
  (3025, 6, 3),
  (3025, 7, 1),
  (3025, 8, 2),
  (3025, 9, 2);
delete from stage_square where stage_id = 3026;
delete from stage_barricade where stage_id = 3026;
delete from stage_hint where stage_id = 3026;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3026, 3, 26, 6, 6, 5, 2, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3026, 0, 0, 0, ''),
  (3026, 2, 0, 2, ''),
  (3026, 1, 1, 2, ''),
  (3026, 0, 2, 1, ''),
  (3026, 1, 2, 2, ''),
  (3026, 2, 3, 2, ''),
  (3026, 5, 3, 1, ''),
  (3026, 0, 4, 2, ''),
  (3026, 1, 5, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3026, 1, 0),
  (3026, 2, 0),
  (3026, 3, 3),
  (3026, 4, 2),
  (3026, 5, 1),
  (3026, 6, 3),
  (3026, 7, 1),
  (3026, 8, 3),
  (3026, 9, 1),
  (3026, 10, 1);
delete from stage_square where stage_id = 3027;
delete from stage_barricade where stage_id = 3027;
delete from stage_hint where stage_id = 3027;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3027, 3, 27, 6, 6, 5, 5, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3027, 1, 0, 1, ''),
  (3027, 2, 0, 1, ''),
  (3027, 3, 0, 2, ''),
  (3027, 3, 1, 1, ''),
  (3027, 1, 2, 2, ''),
  (3027, 3, 2, 2, ''),
  (3027, 5, 2, 4, ''),
  (3027, 0, 3, 2, ''),
  (3027, 4, 3, 2, ''),
  (3027, 0, 4, 0, ''),
  (3027, 1, 4, 2, ''),
  (3027, 2, 4, 2, ''),
  (3027, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3027, 1, 1),
  (3027, 2, 3),
  (3027, 3, 3),
  (3027, 4, 1),
  (3027, 5, 2),
  (3027, 6, 2),
  (3027, 7, 0),
  (3027, 8, 2),
  (3027, 9, 0),
  (3027, 10, 3),
  (3027, 11, 1);
delete from stage_square where stage_id = 3028;
delete from stage_barricade where stage_id = 3028;
delete from stage_hint where stage_id = 3028;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3028, 3, 28, 6, 6, 0, 3, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3028, 1, 0, 2, ''),
  (3028, 2, 0, 0, ''),
  (3028, 4, 0, 2, ''),
  (3028, 2, 1, 2, ''),
  (3028, 5, 1, 1, ''),
  (3028, 2, 3, 2, ''),
  (3028, 3, 3, 2, ''),
  (3028, 5, 3, 1, ''),
  (3028, 4, 4, 2, ''),
  (3028, 3, 5, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3028, 1, 0),
  (3028, 2, 2),
  (3028, 3, 2),
  (3028, 4, 1),
  (3028, 5, 1),
  (3028, 6, 3),
  (3028, 7, 1),
  (3028, 8, 3);
delete from stage_square where stage_id = 3029;
delete from stage_barricade where stage_id = 3029;
delete from stage_hint where stage_id = 3029;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3029, 3, 29, 6, 6, 5, 0, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3029, 1, 0, 2, ''),
  (3029, 2, 0, 0, ''),
  (3029, 3, 0, 2, ''),
  (3029, 1, 1, 2, ''),
  (3029, 4, 1, 2, ''),
  (3029, 2, 2, 2, ''),
  (3029, 0, 3, 2, ''),
  (3029, 5, 3, 1, ''),
  (3029, 1, 4, 1, ''),
  (3029, 3, 4, 4, ''),
  (3029, 4, 4, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3029, 1, 0),
  (3029, 2, 3),
  (3029, 3, 0),
  (3029, 4, 2),
  (3029, 5, 1),
  (3029, 6, 3),
  (3029, 7, 1),
  (3029, 8, 3),
  (3029, 9, 1);
delete from stage_square where stage_id = 3030;
delete from stage_barricade where stage_id = 3030;
delete from stage_hint where stage_id = 3030;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3030, 3, 30, 6, 6, 2, 5, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3030, 1, 0, 4, ''),
  (3030, 0, 1, 2, ''),
  (3030, 5, 1, 2, ''),
  (3030, 1, 2, 1, ''),
  (3030, 2, 2, 2, ''),
  (3030, 5, 2, 2, ''),
  (3030, 0, 3, 2, ''),
  (3030, 0, 4, 2, ''),
  (3030, 2, 4, 2, ''),
  (3030, 4, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3030, 1, 2),
  (3030, 2, 1),
  (3030, 3, 3),
  (3030, 4, 1),
  (3030, 5, 1),
  (3030, 6, 3),
  (3030, 7, 2),
  (3030, 8, 0),
  (3030, 9, 2),
  (3030, 10, 0);
delete from stage_square where stage_id = 3031;
delete from stage_barricade where stage_id = 3031;
delete from stage_hint where stage_id = 3031;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3031, 3, 31, 6, 6, 5, 2, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3031, 4, 0, 1, ''),
  (3031, 3, 2, 2, ''),
  (3031, 4, 2, 2, ''),
  (3031, 0, 3, 1, ''),
  (3031, 1, 3, 2, ''),
  (3031, 4, 3, 2, ''),
  (3031, 1, 4, 2, ''),
  (3031, 2, 4, 1, ''),
  (3031, 4, 4, 0, ''),
  (3031, 5, 4, 2, ''),
  (3031, 2, 5, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3031, 1, 1),
  (3031, 2, 3),
  (3031, 3, 3),
  (3031, 4, 0),
  (3031, 5, 0),
  (3031, 6, 2),
  (3031, 7, 1),
  (3031, 8, 3),
  (3031, 9, 0),
  (3031, 10, 2);
delete from stage_square where stage_id = 3032;
delete from stage_barricade where stage_id = 3032;
delete from stage_hint where stage_id = 3032;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3032, 3, 32, 6, 6, 1, 0, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3032, 3, 0, 1, ''),
  (3032, 3, 1, 2, ''),
  (3032, 1, 2, 2, ''),
  (3032, 2, 2, 2, ''),
  (3032, 5, 2, 2, ''),
  (3032, 0, 3, 2, ''),
  (3032, 3, 3, 2, ''),
  (3032, 0, 4, 0, ''),
  (3032, 4, 4, 2, ''),
  (3032, 0, 5, 1, ''),
  (3032, 1, 5, 1, ''),
  (3032, 4, 5, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3032, 1, 2),
  (3032, 2, 2),
  (3032, 3, 0),
  (3032, 4, 3),
  (3032, 5, 0),
  (3032, 6, 2),
  (3032, 7, 0),
  (3032, 8, 3),
  (3032, 9, 1),
  (3032, 10, 3);
delete from stage_square where stage_id = 3033;
delete from stage_barricade where stage_id = 3033;
delete from stage_hint where stage_id = 3033;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3033, 3, 33, 6, 6, 1, 3, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3033, 1, 0, 1, ''),
  (3033, 2, 0, 3, ''),
  (3033, 3, 0, 1, ''),
  (3033, 0, 1, 1, ''),
  (3033, 3, 1, 2, ''),
  (3033, 5, 1, 3, ''),
  (3033, 1, 2, 2, ''),
  (3033, 2, 2, 2, ''),
  (3033, 3, 2, 0, ''),
  (3033, 5, 2, 2, ''),
  (3033, 3, 3, 2, ''),
  (3033, 4, 3, 4, ''),
  (3033, 2, 4, 1, ''),
  (3033, 3, 4, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3033, 1, 3),
  (3033, 2, 1),
  (3033, 3, 2),
  (3033, 4, 1),
  (3033, 5, 2),
  (3033, 6, 2),
  (3033, 7, 0),
  (3033, 8, 3),
  (3033, 9, 0),
  (3033, 10, 1),
  (3033, 11, 3);
delete from stage_square where stage_id = 3034;
delete from stage_barricade where stage_id = 3034;
delete from stage_hint where stage_id = 3034;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3034, 3, 34, 6, 6, 2, 1, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3034, 4, 0, 2, ''),
  (3034, 3, 1, 2, ''),
  (3034, 5, 1, 4, ''),
  (3034, 0, 2, 1, ''),
  (3034, 2, 2, 2, ''),
  (3034, 5, 2, 2, ''),
  (3034, 4, 3, 4, ''),
  (3034, 4, 4, 2, ''),
  (3034, 5, 4, 0, ''),
  (3034, 2, 5, 4, ''),
  (3034, 5, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3034, 1, 3),
  (3034, 2, 0),
  (3034, 3, 0),
  (3034, 4, 2),
  (3034, 5, 1),
  (3034, 6, 2),
  (3034, 7, 1),
  (3034, 8, 2),
  (3034, 9, 1),
  (3034, 10, 0),
  (3034, 11, 0);
delete from stage_square where stage_id = 3035;
delete from stage_barricade where stage_id = 3035;
delete from stage_hint where stage_id = 3035;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3035, 3, 35, 6, 6, 2, 0, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3035, 3, 0, 2, ''),
  (3035, 1, 1, 2, ''),
  (3035, 3, 1, 4, ''),
  (3035, 4, 1, 2, ''),
  (3035, 5, 1, 0, ''),
  (3035, 0, 2, 2, ''),
  (3035, 5, 2, 2, ''),
  (3035, 2, 4, 2, ''),
  (3035, 2, 5, 2, ''),
  (3035, 4, 5, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3035, 1, 0),
  (3035, 2, 3),
  (3035, 3, 0),
  (3035, 4, 2),
  (3035, 5, 1),
  (3035, 6, 2),
  (3035, 7, 0),
  (3035, 8, 3),
  (3035, 9, 1),
  (3035, 10, 3),
  (3035, 11, 2);
delete from stage_square where stage_id = 3036;
delete from stage_barricade where stage_id = 3036;
delete from stage_hint where stage_id = 3036;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3036, 3, 36, 8, 8, 2, 4, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3036, 1, 0, 0, ''),
  (3036, 3, 0, 2, ''),
  (3036, 1, 1, 2, ''),
  (3036, 5, 1, 2, ''),
  (3036, 1, 2, 1, ''),
  (3036, 4, 2, 4, ''),
  (3036, 1, 3, 2, ''),
  (3036, 2, 3, 2, ''),
  (3036, 4, 3, 2, ''),
  (3036, 0, 4, 2, ''),
  (3036, 3, 4, 2, ''),
  (3036, 5, 4, 4, ''),
  (3036, 1, 6, 1, ''),
  (3036, 6, 6, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3036, 1, 3),
  (3036, 2, 0),
  (3036, 3, 2),
  (3036, 4, 1),
  (3036, 5, 1),
  (3036, 6, 3),
  (3036, 7, 1),
  (3036, 8, 3),
  (3036, 9, 1),
  (3036, 10, 3);
delete from stage_square where stage_id = 3037;
delete from stage_barricade where stage_id = 3037;
delete from stage_hint where stage_id = 3037;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3037, 3, 37, 8, 8, 7, 3, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3037, 3, 0, 4, ''),
  (3037, 1, 1, 1, ''),
  (3037, 7, 1, 2, ''),
  (3037, 0, 2, 1, ''),
  (3037, 1, 2, 1, ''),
  (3037, 2, 2, 2, ''),
  (3037, 4, 2, 2, ''),
  (3037, 0, 3, 2, ''),
  (3037, 5, 3, 2, ''),
  (3037, 6, 3, 2, ''),
  (3037, 7, 4, 2, ''),
  (3037, 0, 5, 1, ''),
  (3037, 2, 5, 1, ''),
  (3037, 0, 6, 1, ''),
  (3037, 1, 7, 2, ''),
  (3037, 3, 7, 0, ''),
  (3037, 4, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3037, 1, 1),
  (3037, 2, 3),
  (3037, 3, 1),
  (3037, 4, 3),
  (3037, 5, 0),
  (3037, 6, 3),
  (3037, 7, 0),
  (3037, 8, 0),
  (3037, 9, 3),
  (3037, 10, 1),
  (3037, 11, 2),
  (3037, 12, 0),
  (3037, 13, 2);
delete from stage_square where stage_id = 3038;
delete from stage_barricade where stage_id = 3038;
delete from stage_hint where stage_id = 3038;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3038, 3, 38, 8, 8, 6, 4, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3038, 2, 0, 1, ''),
  (3038, 5, 0, 1, ''),
  (3038, 2, 3, 4, ''),
  (3038, 5, 3, 2, ''),
  (3038, 6, 3, 1, ''),
  (3038, 7, 3, 2, ''),
  (3038, 3, 4, 2, ''),
  (3038, 4, 4, 2, ''),
  (3038, 4, 5, 2, ''),
  (3038, 5, 5, 2, ''),
  (3038, 1, 6, 2, ''),
  (3038, 3, 6, 0, ''),
  (3038, 0, 7, 2, ''),
  (3038, 5, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3038, 1, 1),
  (3038, 2, 1),
  (3038, 3, 3),
  (3038, 4, 3),
  (3038, 5, 0),
  (3038, 6, 0),
  (3038, 7, 2),
  (3038, 8, 1),
  (3038, 9, 3);
delete from stage_square where stage_id = 3039;
delete from stage_barricade where stage_id = 3039;
delete from stage_hint where stage_id = 3039;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3039, 3, 39, 8, 8, 5, 1, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3039, 3, 0, 1, ''),
  (3039, 5, 0, 2, ''),
  (3039, 3, 1, 2, ''),
  (3039, 1, 2, 1, ''),
  (3039, 3, 2, 1, ''),
  (3039, 5, 2, 2, ''),
  (3039, 7, 2, 2, ''),
  (3039, 0, 3, 1, ''),
  (3039, 1, 3, 2, ''),
  (3039, 3, 3, 2, ''),
  (3039, 4, 3, 2, ''),
  (3039, 6, 3, 2, ''),
  (3039, 0, 5, 1, ''),
  (3039, 2, 5, 1, ''),
  (3039, 4, 5, 4, ''),
  (3039, 6, 5, 1, ''),
  (3039, 7, 5, 1, ''),
  (3039, 2, 6, 2, ''),
  (3039, 0, 7, 2, ''),
  (3039, 2, 7, 1, ''),
  (3039, 7, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3039, 1, 3),
  (3039, 2, 1),
  (3039, 3, 3),
  (3039, 4, 3),
  (3039, 5, 0),
  (3039, 6, 0),
  (3039, 7, 2),
  (3039, 8, 2),
  (3039, 9, 0),
  (3039, 10, 2);
delete from stage_square where stage_id = 3040;
delete from stage_barricade where stage_id = 3040;
delete from stage_hint where stage_id = 3040;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3040, 3, 40, 8, 8, 3, 1, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3040, 4, 0, 1, ''),
  (3040, 4, 1, 1, ''),
  (3040, 4, 2, 2, ''),
  (3040, 0, 3, 2, ''),
  (3040, 3, 3, 2, ''),
  (3040, 7, 3, 2, ''),
  (3040, 0, 4, 0, ''),
  (3040, 4, 4, 2, ''),
  (3040, 5, 5, 2, ''),
  (3040, 5, 7, 2, ''),
  (3040, 6, 7, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3040, 1, 2),
  (3040, 2, 2),
  (3040, 3, 0),
  (3040, 4, 3),
  (3040, 5, 0),
  (3040, 6, 2),
  (3040, 7, 0),
  (3040, 8, 3),
  (3040, 9, 3),
  (3040, 10, 1);
delete from stage_square where stage_id = 3041;
delete from stage_barricade where stage_id = 3041;
delete from stage_hint where stage_id = 3041;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3041, 3, 41, 8, 8, 0, 4, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3041, 1, 1, 2, ''),
  (3041, 0, 2, 2, ''),
  (3041, 6, 2, 4, ''),
  (3041, 2, 3, 2, ''),
  (3041, 6, 3, 2, ''),
  (3041, 1, 4, 2, ''),
  (3041, 5, 4, 2, ''),
  (3041, 7, 4, 2, ''),
  (3041, 1, 5, 2, ''),
  (3041, 3, 5, 2, ''),
  (3041, 0, 6, 1, ''),
  (3041, 2, 6, 2, ''),
  (3041, 1, 7, 2, ''),
  (3041, 3, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3041, 1, 1),
  (3041, 2, 2),
  (3041, 3, 1),
  (3041, 4, 2),
  (3041, 5, 3),
  (3041, 6, 0),
  (3041, 7, 3),
  (3041, 8, 0),
  (3041, 9, 2),
  (3041, 10, 0),
  (3041, 11, 3);
delete from stage_square where stage_id = 3042;
delete from stage_barricade where stage_id = 3042;
delete from stage_hint where stage_id = 3042;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3042, 3, 42, 8, 8, 2, 1, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3042, 0, 1, 1, ''),
  (3042, 0, 2, 1, ''),
  (3042, 0, 3, 1, ''),
  (3042, 6, 3, 2, ''),
  (3042, 1, 4, 2, ''),
  (3042, 7, 4, 2, ''),
  (3042, 0, 5, 2, ''),
  (3042, 2, 5, 3, ''),
  (3042, 3, 5, 1, ''),
  (3042, 5, 5, 2, ''),
  (3042, 0, 7, 2, ''),
  (3042, 1, 7, 0, ''),
  (3042, 2, 7, 2, ''),
  (3042, 5, 7, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3042, 1, 3),
  (3042, 2, 0),
  (3042, 3, 0),
  (3042, 4, 2),
  (3042, 5, 0),
  (3042, 6, 2),
  (3042, 7, 0),
  (3042, 8, 3),
  (3042, 9, 3),
  (3042, 10, 1),
  (3042, 11, 3),
  (3042, 12, 0);
delete from stage_square where stage_id = 3043;
delete from stage_barricade where stage_id = 3043;
delete from stage_hint where stage_id = 3043;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3043, 3, 43, 8, 8, 5, 7, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3043, 2, 0, 2, ''),
  (3043, 4, 0, 1, ''),
  (3043, 7, 0, 2, ''),
  (3043, 4, 1, 2, ''),
  (3043, 4, 2, 2, ''),
  (3043, 5, 2, 0, ''),
  (3043, 6, 2, 2, ''),
  (3043, 5, 3, 2, ''),
  (3043, 6, 4, 2, ''),
  (3043, 2, 5, 4, ''),
  (3043, 3, 5, 2, ''),
  (3043, 6, 5, 2, ''),
  (3043, 1, 6, 2, ''),
  (3043, 7, 6, 2, ''),
  (3043, 2, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3043, 1, 3),
  (3043, 2, 1),
  (3043, 3, 3),
  (3043, 4, 1),
  (3043, 5, 1),
  (3043, 6, 2),
  (3043, 7, 1),
  (3043, 8, 2),
  (3043, 9, 2),
  (3043, 10, 0),
  (3043, 11, 3),
  (3043, 12, 0);
delete from stage_square where stage_id = 3044;
delete from stage_barricade where stage_id = 3044;
delete from stage_hint where stage_id = 3044;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3044, 3, 44, 8, 8, 4, 6, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3044, 0, 0, 2, ''),
  (3044, 2, 0, 1, ''),
  (3044, 5, 0, 1, ''),
  (3044, 2, 1, 1, ''),
  (3044, 2, 2, 2, ''),
  (3044, 0, 3, 0, ''),
  (3044, 1, 3, 2, ''),
  (3044, 3, 3, 2, ''),
  (3044, 4, 3, 2, ''),
  (3044, 6, 3, 2, ''),
  (3044, 0, 4, 2, ''),
  (3044, 1, 4, 2, ''),
  (3044, 2, 4, 3, ''),
  (3044, 5, 4, 2, ''),
  (3044, 1, 5, 2, ''),
  (3044, 4, 5, 4, ''),
  (3044, 5, 5, 2, ''),
  (3044, 3, 6, 1, ''),
  (3044, 6, 6, 2, ''),
  (3044, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3044, 1, 1),
  (3044, 2, 3),
  (3044, 3, 0),
  (3044, 4, 1),
  (3044, 5, 2),
  (3044, 6, 2),
  (3044, 7, 1),
  (3044, 8, 3),
  (3044, 9, 3),
  (3044, 10, 0),
  (3044, 11, 3),
  (3044, 12, 0);
delete from stage_square where stage_id = 3045;
delete from stage_barricade where stage_id = 3045;
delete from stage_hint where stage_id = 3045;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3045, 3, 45, 8, 8, 3, 0, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3045, 2, 0, 1, ''),
  (3045, 5, 0, 1, ''),
  (3045, 0, 1, 2, ''),
  (3045, 2, 1, 2, ''),
  (3045, 2, 2, 1, ''),
  (3045, 2, 3, 2, ''),
  (3045, 4, 3, 2, ''),
  (3045, 5, 3, 2, ''),
  (3045, 3, 4, 2, ''),
  (3045, 0, 5, 2, ''),
  (3045, 4, 5, 4, ''),
  (3045, 0, 6, 0, ''),
  (3045, 3, 6, 1, ''),
  (3045, 1, 7, 2, ''),
  (3045, 5, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3045, 1, 2),
  (3045, 2, 0),
  (3045, 3, 3),
  (3045, 4, 3),
  (3045, 5, 0),
  (3045, 6, 2),
  (3045, 7, 0),
  (3045, 8, 2),
  (3045, 9, 1),
  (3045, 10, 0),
  (3045, 11, 3),
  (3045, 12, 3);
delete from stage_square where stage_id = 3046;
delete from stage_barricade where stage_id = 3046;
delete from stage_hint where stage_id = 3046;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3046, 3, 46, 8, 8, 2, 7, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3046, 2, 0, 4, ''),
  (3046, 5, 0, 4, ''),
  (3046, 2, 1, 1, ''),
  (3046, 3, 1, 2, ''),
  (3046, 6, 1, 2, ''),
  (3046, 7, 1, 2, ''),
  (3046, 1, 2, 2, ''),
  (3046, 4, 2, 1, ''),
  (3046, 3, 3, 2, ''),
  (3046, 5, 3, 2, ''),
  (3046, 7, 3, 0, ''),
  (3046, 0, 4, 2, ''),
  (3046, 6, 4, 2, ''),
  (3046, 7, 4, 2, ''),
  (3046, 1, 5, 2, ''),
  (3046, 2, 5, 2, ''),
  (3046, 5, 6, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3046, 1, 1),
  (3046, 2, 2),
  (3046, 3, 1),
  (3046, 4, 3),
  (3046, 5, 1),
  (3046, 6, 3),
  (3046, 7, 1),
  (3046, 8, 2),
  (3046, 9, 2),
  (3046, 10, 3),
  (3046, 11, 0),
  (3046, 12, 2),
  (3046, 13, 0);
delete from stage_square where stage_id = 3047;
delete from stage_barricade where stage_id = 3047;
delete from stage_hint where stage_id = 3047;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3047, 3, 47, 8, 8, 5, 4, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3047, 3, 0, 2, ''),
  (3047, 4, 0, 3, ''),
  (3047, 5, 0, 3, ''),
  (3047, 4, 1, 2, ''),
  (3047, 6, 1, 2, ''),
  (3047, 4, 2, 2, ''),
  (3047, 3, 3, 2, ''),
  (3047, 4, 3, 4, ''),
  (3047, 7, 3, 2, ''),
  (3047, 2, 4, 0, ''),
  (3047, 3, 4, 2, ''),
  (3047, 7, 4, 1, ''),
  (3047, 4, 5, 2, ''),
  (3047, 7, 5, 1, ''),
  (3047, 5, 6, 2, ''),
  (3047, 7, 6, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3047, 1, 3),
  (3047, 2, 1),
  (3047, 3, 2),
  (3047, 4, 0),
  (3047, 5, 3),
  (3047, 6, 0),
  (3047, 7, 2),
  (3047, 8, 1),
  (3047, 9, 3),
  (3047, 10, 1),
  (3047, 11, 2),
  (3047, 12, 3),
  (3047, 13, 0);
delete from stage_square where stage_id = 3048;
delete from stage_barricade where stage_id = 3048;
delete from stage_hint where stage_id = 3048;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3048, 3, 48, 8, 8, 7, 0, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3048, 5, 0, 2, ''),
  (3048, 2, 1, 2, ''),
  (3048, 2, 2, 2, ''),
  (3048, 3, 2, 2, ''),
  (3048, 4, 2, 2, ''),
  (3048, 6, 2, 2, ''),
  (3048, 7, 2, 2, ''),
  (3048, 0, 3, 4, ''),
  (3048, 4, 3, 2, ''),
  (3048, 7, 3, 0, ''),
  (3048, 3, 4, 2, ''),
  (3048, 2, 5, 2, ''),
  (3048, 0, 6, 2, ''),
  (3048, 3, 6, 2, ''),
  (3048, 1, 7, 2, ''),
  (3048, 4, 7, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3048, 1, 0),
  (3048, 2, 3),
  (3048, 3, 1),
  (3048, 4, 3),
  (3048, 5, 0),
  (3048, 6, 0),
  (3048, 7, 2),
  (3048, 8, 0),
  (3048, 9, 2),
  (3048, 10, 0),
  (3048, 11, 2),
  (3048, 12, 2),
  (3048, 13, 1);
delete from stage_square where stage_id = 3049;
delete from stage_barricade where stage_id = 3049;
delete from stage_hint where stage_id = 3049;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3049, 3, 49, 8, 8, 6, 0, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3049, 7, 0, 2, ''),
  (3049, 0, 2, 2, ''),
  (3049, 4, 2, 0, ''),
  (3049, 7, 2, 2, ''),
  (3049, 0, 4, 1, ''),
  (3049, 2, 4, 4, ''),
  (3049, 5, 4, 3, ''),
  (3049, 0, 5, 1, ''),
  (3049, 1, 5, 2, ''),
  (3049, 0, 6, 1, ''),
  (3049, 2, 6, 2, ''),
  (3049, 3, 6, 4, ''),
  (3049, 4, 7, 2, ''),
  (3049, 6, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3049, 1, 0),
  (3049, 2, 3),
  (3049, 3, 3),
  (3049, 4, 1),
  (3049, 5, 1),
  (3049, 6, 2),
  (3049, 7, 2),
  (3049, 8, 1),
  (3049, 9, 3),
  (3049, 10, 0),
  (3049, 11, 2),
  (3049, 12, 2),
  (3049, 13, 1);
delete from stage_square where stage_id = 3050;
delete from stage_barricade where stage_id = 3050;
delete from stage_hint where stage_id = 3050;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3050, 3, 50, 8, 8, 0, 1, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3050, 2, 1, 2, ''),
  (3050, 0, 2, 2, ''),
  (3050, 1, 2, 1, ''),
  (3050, 2, 2, 2, ''),
  (3050, 4, 3, 3, ''),
  (3050, 5, 3, 2, ''),
  (3050, 3, 4, 2, ''),
  (3050, 6, 4, 0, ''),
  (3050, 2, 5, 2, ''),
  (3050, 4, 5, 3, ''),
  (3050, 5, 5, 2, ''),
  (3050, 0, 6, 3, ''),
  (3050, 6, 6, 2, ''),
  (3050, 5, 7, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3050, 1, 2),
  (3050, 2, 0),
  (3050, 3, 0),
  (3050, 4, 3),
  (3050, 5, 1),
  (3050, 6, 2),
  (3050, 7, 3),
  (3050, 8, 0),
  (3050, 9, 2),
  (3050, 10, 0),
  (3050, 11, 2),
  (3050, 12, 1),
  (3050, 13, 2);
delete from stage_square where stage_id = 3051;
delete from stage_barricade where stage_id = 3051;
delete from stage_hint where stage_id = 3051;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3051, 3, 51, 8, 10, 2, 9, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3051, 2, 1, 1, ''),
  (3051, 3, 1, 1, ''),
  (3051, 4, 1, 0, ''),
  (3051, 3, 2, 2, ''),
  (3051, 6, 2, 1, ''),
  (3051, 2, 3, 1, ''),
  (3051, 1, 4, 2, ''),
  (3051, 7, 4, 2, ''),
  (3051, 3, 5, 2, ''),
  (3051, 5, 5, 4, ''),
  (3051, 6, 5, 2, ''),
  (3051, 2, 6, 2, ''),
  (3051, 4, 6, 2, ''),
  (3051, 2, 7, 2, ''),
  (3051, 2, 8, 2, ''),
  (3051, 1, 9, 2, ''),
  (3051, 5, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3051, 1, 2),
  (3051, 2, 1),
  (3051, 3, 2),
  (3051, 4, 0),
  (3051, 5, 3),
  (3051, 6, 1),
  (3051, 7, 3),
  (3051, 8, 1),
  (3051, 9, 2),
  (3051, 10, 1),
  (3051, 11, 3),
  (3051, 12, 1);
delete from stage_square where stage_id = 3052;
delete from stage_barricade where stage_id = 3052;
delete from stage_hint where stage_id = 3052;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3052, 3, 52, 8, 10, 1, 5, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3052, 3, 0, 2, ''),
  (3052, 5, 0, 4, ''),
  (3052, 3, 1, 2, ''),
  (3052, 7, 1, 0, ''),
  (3052, 0, 2, 1, ''),
  (3052, 2, 2, 2, ''),
  (3052, 5, 2, 2, ''),
  (3052, 7, 3, 2, ''),
  (3052, 4, 4, 1, ''),
  (3052, 5, 4, 1, ''),
  (3052, 7, 4, 3, ''),
  (3052, 2, 5, 2, ''),
  (3052, 3, 5, 2, ''),
  (3052, 4, 6, 2, ''),
  (3052, 7, 6, 4, ''),
  (3052, 0, 7, 3, ''),
  (3052, 1, 7, 2, ''),
  (3052, 3, 7, 2, ''),
  (3052, 2, 8, 2, ''),
  (3052, 0, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3052, 1, 3),
  (3052, 2, 0),
  (3052, 3, 2),
  (3052, 4, 0),
  (3052, 5, 2),
  (3052, 6, 1),
  (3052, 7, 3),
  (3052, 8, 1),
  (3052, 9, 1),
  (3052, 10, 2),
  (3052, 11, 2),
  (3052, 12, 0);
delete from stage_square where stage_id = 3053;
delete from stage_barricade where stage_id = 3053;
delete from stage_hint where stage_id = 3053;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3053, 3, 53, 8, 10, 4, 8, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3053, 5, 0, 3, ''),
  (3053, 6, 0, 2, ''),
  (3053, 1, 1, 2, ''),
  (3053, 4, 1, 4, ''),
  (3053, 4, 3, 1, ''),
  (3053, 2, 4, 1, ''),
  (3053, 2, 6, 3, ''),
  (3053, 3, 6, 2, ''),
  (3053, 3, 7, 0, ''),
  (3053, 4, 7, 4, ''),
  (3053, 0, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3053, 1, 3),
  (3053, 2, 1),
  (3053, 3, 2),
  (3053, 4, 0),
  (3053, 5, 1),
  (3053, 6, 3),
  (3053, 7, 3),
  (3053, 8, 0),
  (3053, 9, 0),
  (3053, 10, 1),
  (3053, 11, 2);
delete from stage_square where stage_id = 3054;
delete from stage_barricade where stage_id = 3054;
delete from stage_hint where stage_id = 3054;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3054, 3, 54, 8, 10, 0, 4, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3054, 4, 0, 1, ''),
  (3054, 5, 0, 1, ''),
  (3054, 5, 1, 1, ''),
  (3054, 5, 2, 1, ''),
  (3054, 0, 3, 2, ''),
  (3054, 1, 3, 2, ''),
  (3054, 2, 3, 2, ''),
  (3054, 3, 3, 2, ''),
  (3054, 4, 3, 4, ''),
  (3054, 5, 3, 1, ''),
  (3054, 6, 3, 1, ''),
  (3054, 3, 4, 2, ''),
  (3054, 4, 5, 1, ''),
  (3054, 7, 5, 2, ''),
  (3054, 1, 6, 2, ''),
  (3054, 5, 6, 2, ''),
  (3054, 0, 7, 2, ''),
  (3054, 0, 8, 0, ''),
  (3054, 1, 8, 2, ''),
  (3054, 2, 8, 2, ''),
  (3054, 4, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3054, 1, 2),
  (3054, 2, 0),
  (3054, 3, 2),
  (3054, 4, 1),
  (3054, 5, 3),
  (3054, 6, 1),
  (3054, 7, 3),
  (3054, 8, 0),
  (3054, 9, 3),
  (3054, 10, 0),
  (3054, 11, 3),
  (3054, 12, 0),
  (3054, 13, 3),
  (3054, 14, 1);
delete from stage_square where stage_id = 3055;
delete from stage_barricade where stage_id = 3055;
delete from stage_hint where stage_id = 3055;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3055, 3, 55, 8, 10, 7, 8, 15, 14);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3055, 1, 0, 1, ''),
  (3055, 2, 0, 1, ''),
  (3055, 3, 0, 2, ''),
  (3055, 4, 0, 2, ''),
  (3055, 6, 0, 1, ''),
  (3055, 1, 1, 2, ''),
  (3055, 2, 1, 1, ''),
  (3055, 4, 1, 1, ''),
  (3055, 2, 2, 2, ''),
  (3055, 4, 2, 2, ''),
  (3055, 6, 2, 0, ''),
  (3055, 0, 3, 2, ''),
  (3055, 3, 3, 4, ''),
  (3055, 5, 3, 2, ''),
  (3055, 7, 3, 1, ''),
  (3055, 2, 4, 1, ''),
  (3055, 3, 4, 1, ''),
  (3055, 6, 4, 2, ''),
  (3055, 3, 5, 2, ''),
  (3055, 6, 5, 2, ''),
  (3055, 2, 6, 1, ''),
  (3055, 5, 6, 2, ''),
  (3055, 7, 6, 2, ''),
  (3055, 1, 7, 1, ''),
  (3055, 3, 7, 1, ''),
  (3055, 6, 7, 2, ''),
  (3055, 4, 8, 2, ''),
  (3055, 6, 8, 2, ''),
  (3055, 3, 9, 2, ''),
  (3055, 5, 9, 1, ''),
  (3055, 6, 9, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3055, 1, 0),
  (3055, 2, 3),
  (3055, 3, 3),
  (3055, 4, 1),
  (3055, 5, 3),
  (3055, 6, 3),
  (3055, 7, 1),
  (3055, 8, 3),
  (3055, 9, 1),
  (3055, 10, 2),
  (3055, 11, 2),
  (3055, 12, 0),
  (3055, 13, 2),
  (3055, 14, 2),
  (3055, 15, 1),
  (3055, 16, 3),
  (3055, 17, 0);
delete from stage_square where stage_id = 3056;
delete from stage_barricade where stage_id = 3056;
delete from stage_hint where stage_id = 3056;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3056, 3, 56, 8, 10, 7, 1, 15, 14);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3056, 3, 0, 2, ''),
  (3056, 5, 1, 4, ''),
  (3056, 6, 1, 2, ''),
  (3056, 2, 2, 1, ''),
  (3056, 5, 2, 3, ''),
  (3056, 6, 2, 2, ''),
  (3056, 0, 3, 2, ''),
  (3056, 2, 3, 1, ''),
  (3056, 4, 3, 3, ''),
  (3056, 7, 3, 2, ''),
  (3056, 6, 4, 2, ''),
  (3056, 4, 5, 2, ''),
  (3056, 2, 6, 3, ''),
  (3056, 6, 6, 2, ''),
  (3056, 5, 7, 2, ''),
  (3056, 2, 8, 2, ''),
  (3056, 3, 8, 2, ''),
  (3056, 6, 8, 0, ''),
  (3056, 7, 8, 1, ''),
  (3056, 2, 9, 2, ''),
  (3056, 5, 9, 3, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3056, 1, 1),
  (3056, 2, 3),
  (3056, 3, 0),
  (3056, 4, 2),
  (3056, 5, 1),
  (3056, 6, 3),
  (3056, 7, 0),
  (3056, 8, 3),
  (3056, 9, 0),
  (3056, 10, 0),
  (3056, 11, 2),
  (3056, 12, 0),
  (3056, 13, 2),
  (3056, 14, 3),
  (3056, 15, 1);
delete from stage_square where stage_id = 3057;
delete from stage_barricade where stage_id = 3057;
delete from stage_hint where stage_id = 3057;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3057, 3, 57, 8, 10, 7, 1, 16, 15);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3057, 5, 0, 1, ''),
  (3057, 3, 1, 2, ''),
  (3057, 6, 1, 2, ''),
  (3057, 0, 2, 2, ''),
  (3057, 3, 2, 2, ''),
  (3057, 4, 3, 2, ''),
  (3057, 5, 3, 2, ''),
  (3057, 6, 4, 2, ''),
  (3057, 7, 5, 2, ''),
  (3057, 3, 6, 2, ''),
  (3057, 0, 7, 2, ''),
  (3057, 2, 7, 2, ''),
  (3057, 5, 7, 0, ''),
  (3057, 6, 9, 4, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3057, 1, 1),
  (3057, 2, 3),
  (3057, 3, 3),
  (3057, 4, 0),
  (3057, 5, 2),
  (3057, 6, 0),
  (3057, 7, 3),
  (3057, 8, 1),
  (3057, 9, 2),
  (3057, 10, 0),
  (3057, 11, 2),
  (3057, 12, 0),
  (3057, 13, 2),
  (3057, 14, 3),
  (3057, 15, 1);
delete from stage_square where stage_id = 3058;
delete from stage_barricade where stage_id = 3058;
delete from stage_hint where stage_id = 3058;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3058, 3, 58, 8, 10, 1, 1, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3058, 2, 0, 1, ''),
  (3058, 5, 0, 1, ''),
  (3058, 2, 1, 1, ''),
  (3058, 6, 1, 2, ''),
  (3058, 0, 2, 2, ''),
  (3058, 1, 2, 2, ''),
  (3058, 2, 2, 2, ''),
  (3058, 5, 2, 2, ''),
  (3058, 4, 3, 1, ''),
  (3058, 2, 4, 1, ''),
  (3058, 3, 4, 1, ''),
  (3058, 4, 4, 1, ''),
  (3058, 1, 5, 1, ''),
  (3058, 2, 5, 1, ''),
  (3058, 4, 5, 4, ''),
  (3058, 5, 5, 1, ''),
  (3058, 6, 5, 1, ''),
  (3058, 0, 6, 2, ''),
  (3058, 1, 6, 1, ''),
  (3058, 0, 7, 0, ''),
  (3058, 2, 7, 2, ''),
  (3058, 3, 7, 2, ''),
  (3058, 4, 7, 2, ''),
  (3058, 5, 7, 2, ''),
  (3058, 6, 7, 1, ''),
  (3058, 2, 8, 2, ''),
  (3058, 3, 8, 1, ''),
  (3058, 4, 8, 1, ''),
  (3058, 6, 8, 1, ''),
  (3058, 1, 9, 2, ''),
  (3058, 3, 9, 1, ''),
  (3058, 5, 9, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3058, 1, 2),
  (3058, 2, 1),
  (3058, 3, 2),
  (3058, 4, 2),
  (3058, 5, 0),
  (3058, 6, 3),
  (3058, 7, 3),
  (3058, 8, 1),
  (3058, 9, 2),
  (3058, 10, 2),
  (3058, 11, 1),
  (3058, 12, 1),
  (3058, 13, 3),
  (3058, 14, 1),
  (3058, 15, 3),
  (3058, 16, 0),
  (3058, 17, 3),
  (3058, 18, 3),
  (3058, 19, 0),
  (3058, 20, 3),
  (3058, 21, 0),
  (3058, 22, 0),
  (3058, 23, 3),
  (3058, 24, 1);
delete from stage_square where stage_id = 3059;
delete from stage_barricade where stage_id = 3059;
delete from stage_hint where stage_id = 3059;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3059, 3, 59, 8, 10, 2, 4, 15, 14);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3059, 4, 0, 1, ''),
  (3059, 6, 0, 1, ''),
  (3059, 0, 1, 0, ''),
  (3059, 1, 1, 2, ''),
  (3059, 3, 1, 4, ''),
  (3059, 7, 1, 1, ''),
  (3059, 0, 2, 2, ''),
  (3059, 2, 2, 2, ''),
  (3059, 3, 2, 2, ''),
  (3059, 4, 3, 2, ''),
  (3059, 6, 3, 2, ''),
  (3059, 7, 3, 1, ''),
  (3059, 3, 4, 2, ''),
  (3059, 5, 4, 2, ''),
  (3059, 1, 5, 1, ''),
  (3059, 2, 5, 2, ''),
  (3059, 4, 5, 1, ''),
  (3059, 6, 5, 1, ''),
  (3059, 0, 6, 4, ''),
  (3059, 1, 6, 1, ''),
  (3059, 4, 6, 2, ''),
  (3059, 6, 6, 1, ''),
  (3059, 3, 7, 2, ''),
  (3059, 5, 7, 1, ''),
  (3059, 6, 7, 1, ''),
  (3059, 7, 7, 1, ''),
  (3059, 1, 8, 1, ''),
  (3059, 3, 8, 2, ''),
  (3059, 6, 8, 1, ''),
  (3059, 2, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3059, 1, 3),
  (3059, 2, 0),
  (3059, 3, 2),
  (3059, 4, 1),
  (3059, 5, 2),
  (3059, 6, 1),
  (3059, 7, 2),
  (3059, 8, 2),
  (3059, 9, 0),
  (3059, 10, 0),
  (3059, 11, 2),
  (3059, 12, 1),
  (3059, 13, 1),
  (3059, 14, 3),
  (3059, 15, 1),
  (3059, 16, 3),
  (3059, 17, 0);
delete from stage_square where stage_id = 3060;
delete from stage_barricade where stage_id = 3060;
delete from stage_hint where stage_id = 3060;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (3060, 3, 60, 8, 10, 1, 8, 16, 15);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (3060, 4, 0, 2, ''),
  (3060, 5, 0, 2, ''),
  (3060, 3, 1, 3, ''),
  (3060, 5, 1, 1, ''),
  (3060, 4, 2, 3, ''),
  (3060, 5, 2, 2, ''),
  (3060, 4, 3, 2, ''),
  (3060, 3, 4, 2, ''),
  (3060, 5, 4, 1, ''),
  (3060, 6, 4, 1, ''),
  (3060, 7, 4, 3, ''),
  (3060, 0, 5, 1, ''),
  (3060, 2, 5, 2, ''),
  (3060, 6, 5, 1, ''),
  (3060, 2, 6, 2, ''),
  (3060, 1, 7, 2, ''),
  (3060, 2, 8, 2, ''),
  (3060, 1, 9, 2, ''),
  (3060, 2, 9, 0, ''),
  (3060, 6, 9, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (3060, 1, 3),
  (3060, 2, 1),
  (3060, 3, 1),
  (3060, 4, 2),
  (3060, 5, 0),
  (3060, 6, 1),
  (3060, 7, 2),
  (3060, 8, 1),
  (3060, 9, 2),
  (3060, 10, 2),
  (3060, 11, 1),
  (3060, 12, 3),
  (3060, 13, 0),
  (3060, 14, 3),
  (3060, 15, 0),
  (3060, 16, 3);
delete from stage_square where stage_id = 4001;
delete from stage_barricade where stage_id = 4001;
delete from stage_hint where stage_id = 4001;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4001, 4, 1, 4, 4, 3, 0, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4001, 1, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4001, 2, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4001, 1, 3),
  (4001, 2, 0),
  (4001, 3, 2);
delete from stage_square where stage_id = 4002;
delete from stage_barricade where stage_id = 4002;
delete from stage_hint where stage_id = 4002;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4002, 4, 2, 4, 4, 2, 0, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4002, 0, 0, 0, ''),
  (4002, 1, 0, 2, ''),
  (4002, 0, 2, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4002, 2, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4002, 1, 0),
  (4002, 2, 3),
  (4002, 3, 1);
delete from stage_square where stage_id = 4003;
delete from stage_barricade where stage_id = 4003;
delete from stage_hint where stage_id = 4003;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4003, 4, 3, 4, 4, 1, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4003, 2, 1, 2, ''),
  (4003, 3, 1, 1, ''),
  (4003, 2, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4003, 1, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4003, 1, 0),
  (4003, 2, 2),
  (4003, 3, 0),
  (4003, 4, 3);
delete from stage_square where stage_id = 4004;
delete from stage_barricade where stage_id = 4004;
delete from stage_hint where stage_id = 4004;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4004, 4, 4, 4, 4, 1, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4004, 0, 0, 2, ''),
  (4004, 1, 2, 2, ''),
  (4004, 1, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4004, 3, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4004, 1, 0),
  (4004, 2, 3),
  (4004, 3, 0),
  (4004, 4, 2);
delete from stage_square where stage_id = 4005;
delete from stage_barricade where stage_id = 4005;
delete from stage_hint where stage_id = 4005;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4005, 4, 5, 4, 4, 3, 2, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4005, 0, 1, 1, ''),
  (4005, 1, 1, 1, ''),
  (4005, 2, 1, 1, ''),
  (4005, 3, 1, 1, ''),
  (4005, 0, 2, 1, ''),
  (4005, 1, 2, 2, ''),
  (4005, 2, 2, 3, ''),
  (4005, 0, 3, 1, ''),
  (4005, 1, 3, 0, ''),
  (4005, 3, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4005, 1, 1, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4005, 1, 3),
  (4005, 2, 0),
  (4005, 3, 3);
delete from stage_square where stage_id = 4006;
delete from stage_barricade where stage_id = 4006;
delete from stage_hint where stage_id = 4006;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4006, 4, 6, 4, 4, 3, 1, 6, 3);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4006, 3, 0, 2, ''),
  (4006, 0, 1, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4006, 1, 1, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4006, 1, 0),
  (4006, 2, 3),
  (4006, 3, 1);
delete from stage_square where stage_id = 4007;
delete from stage_barricade where stage_id = 4007;
delete from stage_hint where stage_id = 4007;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4007, 4, 7, 4, 4, 0, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4007, 2, 2, 2, ''),
  (4007, 0, 3, 2, ''),
  (4007, 2, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4007, 3, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4007, 1, 0),
  (4007, 2, 2),
  (4007, 3, 0),
  (4007, 4, 2);
delete from stage_square where stage_id = 4008;
delete from stage_barricade where stage_id = 4008;
delete from stage_hint where stage_id = 4008;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4008, 4, 8, 4, 4, 0, 0, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4008, 1, 0, 2, ''),
  (4008, 2, 0, 0, ''),
  (4008, 3, 0, 2, ''),
  (4008, 1, 1, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4008, 0, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4008, 1, 0),
  (4008, 2, 0),
  (4008, 3, 2),
  (4008, 4, 1),
  (4008, 5, 3),
  (4008, 6, 1);
delete from stage_square where stage_id = 4009;
delete from stage_barricade where stage_id = 4009;
delete from stage_hint where stage_id = 4009;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4009, 4, 9, 4, 4, 2, 0, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4009, 0, 1, 4, ''),
  (4009, 1, 1, 0, ''),
  (4009, 2, 1, 2, ''),
  (4009, 2, 3, 2, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4009, 1, 3),
  (4009, 2, 0),
  (4009, 3, 0),
  (4009, 4, 2),
  (4009, 5, 1);
delete from stage_square where stage_id = 4010;
delete from stage_barricade where stage_id = 4010;
delete from stage_hint where stage_id = 4010;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4010, 4, 10, 4, 4, 3, 3, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4010, 1, 1, 2, ''),
  (4010, 3, 2, 3, ''),
  (4010, 1, 3, 0, ''),
  (4010, 2, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4010, 0, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4010, 1, 1),
  (4010, 2, 0),
  (4010, 3, 3),
  (4010, 4, 0),
  (4010, 5, 3),
  (4010, 6, 0);
delete from stage_square where stage_id = 4011;
delete from stage_barricade where stage_id = 4011;
delete from stage_hint where stage_id = 4011;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4011, 4, 11, 4, 4, 2, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4011, 3, 0, 2, ''),
  (4011, 3, 1, 0, ''),
  (4011, 1, 2, 1, ''),
  (4011, 0, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4011, 1, 2, 0, ''),
  (4011, 3, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4011, 1, 3),
  (4011, 2, 1),
  (4011, 3, 1),
  (4011, 4, 2),
  (4011, 5, 1);
delete from stage_square where stage_id = 4012;
delete from stage_barricade where stage_id = 4012;
delete from stage_hint where stage_id = 4012;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4012, 4, 12, 4, 4, 1, 3, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4012, 1, 0, 2, ''),
  (4012, 2, 0, 0, ''),
  (4012, 3, 0, 2, ''),
  (4012, 0, 1, 1, ''),
  (4012, 0, 2, 1, ''),
  (4012, 2, 2, 1, ''),
  (4012, 0, 3, 2, ''),
  (4012, 3, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4012, 2, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4012, 1, 1),
  (4012, 2, 2),
  (4012, 3, 0),
  (4012, 4, 3),
  (4012, 5, 3),
  (4012, 6, 1);
delete from stage_square where stage_id = 4013;
delete from stage_barricade where stage_id = 4013;
delete from stage_hint where stage_id = 4013;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4013, 4, 13, 4, 4, 2, 2, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4013, 0, 1, 0, ''),
  (4013, 1, 1, 2, ''),
  (4013, 0, 2, 2, ''),
  (4013, 3, 2, 3, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4013, 2, 1, 0, ''),
  (4013, 2, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4013, 1, 2),
  (4013, 2, 1),
  (4013, 3, 3),
  (4013, 4, 0);
delete from stage_square where stage_id = 4014;
delete from stage_barricade where stage_id = 4014;
delete from stage_hint where stage_id = 4014;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4014, 4, 14, 4, 4, 3, 3, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4014, 3, 2, 1, ''),
  (4014, 0, 3, 2, ''),
  (4014, 1, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4014, 2, 0, 0, ''),
  (4014, 2, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4014, 1, 1),
  (4014, 2, 3),
  (4014, 3, 1),
  (4014, 4, 2),
  (4014, 5, 0);
delete from stage_square where stage_id = 4015;
delete from stage_barricade where stage_id = 4015;
delete from stage_hint where stage_id = 4015;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4015, 4, 15, 4, 4, 0, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4015, 0, 0, 2, ''),
  (4015, 1, 0, 0, ''),
  (4015, 1, 2, 1, ''),
  (4015, 2, 2, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4015, 2, 0, 0, ''),
  (4015, 1, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4015, 1, 0),
  (4015, 2, 2),
  (4015, 3, 2),
  (4015, 4, 1),
  (4015, 5, 1);
delete from stage_square where stage_id = 4016;
delete from stage_barricade where stage_id = 4016;
delete from stage_hint where stage_id = 4016;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4016, 4, 16, 6, 6, 2, 2, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4016, 3, 0, 2, ''),
  (4016, 2, 1, 2, ''),
  (4016, 4, 1, 2, ''),
  (4016, 2, 3, 1, ''),
  (4016, 4, 3, 2, ''),
  (4016, 5, 3, 0, ''),
  (4016, 0, 4, 1, ''),
  (4016, 1, 4, 2, ''),
  (4016, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4016, 3, 2, 0, ''),
  (4016, 4, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4016, 1, 0),
  (4016, 2, 0),
  (4016, 3, 2),
  (4016, 4, 1),
  (4016, 5, 2),
  (4016, 6, 1);
delete from stage_square where stage_id = 4017;
delete from stage_barricade where stage_id = 4017;
delete from stage_hint where stage_id = 4017;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4017, 4, 17, 6, 6, 0, 3, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4017, 2, 0, 2, ''),
  (4017, 3, 0, 2, ''),
  (4017, 5, 0, 0, ''),
  (4017, 1, 1, 2, ''),
  (4017, 3, 2, 1, ''),
  (4017, 1, 3, 2, ''),
  (4017, 4, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4017, 2, 2, 0, ''),
  (4017, 4, 3, 0, ''),
  (4017, 1, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4017, 1, 0),
  (4017, 2, 2),
  (4017, 3, 2),
  (4017, 4, 1),
  (4017, 5, 2),
  (4017, 6, 1),
  (4017, 7, 2),
  (4017, 8, 1);
delete from stage_square where stage_id = 4018;
delete from stage_barricade where stage_id = 4018;
delete from stage_hint where stage_id = 4018;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4018, 4, 18, 6, 6, 4, 1, 11, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4018, 3, 1, 2, ''),
  (4018, 0, 2, 2, ''),
  (4018, 0, 3, 0, ''),
  (4018, 1, 4, 2, ''),
  (4018, 2, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4018, 2, 2, 0, ''),
  (4018, 1, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4018, 1, 1),
  (4018, 2, 3),
  (4018, 3, 0),
  (4018, 4, 2),
  (4018, 5, 0),
  (4018, 6, 0),
  (4018, 7, 3),
  (4018, 8, 0),
  (4018, 9, 3);
delete from stage_square where stage_id = 4019;
delete from stage_barricade where stage_id = 4019;
delete from stage_hint where stage_id = 4019;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4019, 4, 19, 6, 6, 5, 0, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4019, 3, 0, 1, ''),
  (4019, 1, 1, 1, ''),
  (4019, 3, 1, 1, ''),
  (4019, 2, 3, 2, ''),
  (4019, 3, 3, 2, ''),
  (4019, 1, 4, 2, ''),
  (4019, 4, 4, 2, ''),
  (4019, 3, 5, 1, ''),
  (4019, 5, 5, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4019, 0, 2, 0, ''),
  (4019, 5, 2, 0, ''),
  (4019, 5, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4019, 1, 3),
  (4019, 2, 0),
  (4019, 3, 3),
  (4019, 4, 0),
  (4019, 5, 3),
  (4019, 6, 0),
  (4019, 7, 2),
  (4019, 8, 2);
delete from stage_square where stage_id = 4020;
delete from stage_barricade where stage_id = 4020;
delete from stage_hint where stage_id = 4020;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4020, 4, 20, 6, 6, 0, 3, 11, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4020, 0, 0, 2, ''),
  (4020, 1, 0, 2, ''),
  (4020, 5, 0, 0, ''),
  (4020, 2, 1, 2, ''),
  (4020, 3, 1, 1, ''),
  (4020, 2, 2, 2, ''),
  (4020, 3, 2, 1, ''),
  (4020, 5, 2, 2, ''),
  (4020, 2, 3, 2, ''),
  (4020, 2, 4, 1, ''),
  (4020, 5, 4, 2, ''),
  (4020, 2, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4020, 4, 3, 0, ''),
  (4020, 0, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4020, 1, 0),
  (4020, 2, 0),
  (4020, 3, 2),
  (4020, 4, 2),
  (4020, 5, 0),
  (4020, 6, 3),
  (4020, 7, 1),
  (4020, 8, 1),
  (4020, 9, 2),
  (4020, 10, 1);
delete from stage_square where stage_id = 4021;
delete from stage_barricade where stage_id = 4021;
delete from stage_hint where stage_id = 4021;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4021, 4, 21, 6, 6, 0, 4, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4021, 1, 1, 3, ''),
  (4021, 1, 2, 2, ''),
  (4021, 0, 3, 1, ''),
  (4021, 1, 3, 2, ''),
  (4021, 5, 3, 1, ''),
  (4021, 2, 4, 2, ''),
  (4021, 2, 5, 2, ''),
  (4021, 4, 5, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4021, 2, 0, 0, ''),
  (4021, 4, 0, 0, ''),
  (4021, 2, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4021, 1, 1),
  (4021, 2, 1),
  (4021, 3, 2),
  (4021, 4, 0),
  (4021, 5, 2),
  (4021, 6, 0),
  (4021, 7, 0),
  (4021, 8, 3);
delete from stage_square where stage_id = 4022;
delete from stage_barricade where stage_id = 4022;
delete from stage_hint where stage_id = 4022;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4022, 4, 22, 6, 6, 0, 2, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4022, 1, 0, 0, ''),
  (4022, 3, 0, 2, ''),
  (4022, 4, 0, 3, ''),
  (4022, 0, 1, 2, ''),
  (4022, 3, 1, 3, ''),
  (4022, 1, 2, 2, ''),
  (4022, 0, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4022, 2, 1, 0, ''),
  (4022, 3, 4, 0, ''),
  (4022, 4, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4022, 1, 0),
  (4022, 2, 2),
  (4022, 3, 1),
  (4022, 4, 3),
  (4022, 5, 0),
  (4022, 6, 1),
  (4022, 7, 3),
  (4022, 8, 3),
  (4022, 9, 1),
  (4022, 10, 3);
delete from stage_square where stage_id = 4023;
delete from stage_barricade where stage_id = 4023;
delete from stage_hint where stage_id = 4023;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4023, 4, 23, 6, 6, 0, 3, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4023, 3, 0, 2, ''),
  (4023, 0, 1, 2, ''),
  (4023, 1, 2, 2, ''),
  (4023, 5, 2, 2, ''),
  (4023, 1, 3, 2, ''),
  (4023, 5, 3, 0, ''),
  (4023, 0, 4, 1, ''),
  (4023, 3, 4, 2, ''),
  (4023, 4, 4, 2, ''),
  (4023, 5, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4023, 0, 0, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4023, 1, 0),
  (4023, 2, 2),
  (4023, 3, 1),
  (4023, 4, 3),
  (4023, 5, 0),
  (4023, 6, 2),
  (4023, 7, 1),
  (4023, 8, 3),
  (4023, 9, 0),
  (4023, 10, 2);
delete from stage_square where stage_id = 4024;
delete from stage_barricade where stage_id = 4024;
delete from stage_hint where stage_id = 4024;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4024, 4, 24, 6, 6, 0, 1, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4024, 2, 0, 2, ''),
  (4024, 3, 0, 0, ''),
  (4024, 3, 1, 2, ''),
  (4024, 0, 2, 2, ''),
  (4024, 5, 2, 2, ''),
  (4024, 2, 3, 1, ''),
  (4024, 2, 4, 2, ''),
  (4024, 3, 4, 1, ''),
  (4024, 5, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4024, 4, 4, 0, ''),
  (4024, 3, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4024, 1, 1),
  (4024, 2, 2),
  (4024, 3, 0),
  (4024, 4, 2),
  (4024, 5, 2),
  (4024, 6, 1),
  (4024, 7, 1),
  (4024, 8, 2),
  (4024, 9, 1),
  (4024, 10, 3);
delete from stage_square where stage_id = 4025;
delete from stage_barricade where stage_id = 4025;
delete from stage_hint where stage_id = 4025;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4025, 4, 25, 6, 6, 5, 0, 10, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4025, 0, 0, 1, ''),
  (4025, 0, 1, 1, ''),
  (4025, 1, 2, 2, ''),
  (4025, 4, 2, 2, ''),
  (4025, 5, 2, 2, ''),
  (4025, 1, 3, 2, ''),
  (4025, 0, 4, 2, ''),
  (4025, 4, 5, 0, ''),
  (4025, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4025, 3, 1, 0, ''),
  (4025, 2, 3, 0, ''),
  (4025, 3, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4025, 1, 3),
  (4025, 2, 0),
  (4025, 3, 2),
  (4025, 4, 0),
  (4025, 5, 0),
  (4025, 6, 2),
  (4025, 7, 0),
  (4025, 8, 3),
  (4025, 9, 0);
delete from stage_square where stage_id = 4026;
delete from stage_barricade where stage_id = 4026;
delete from stage_hint where stage_id = 4026;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4026, 4, 26, 6, 6, 3, 4, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4026, 0, 0, 2, ''),
  (4026, 3, 1, 2, ''),
  (4026, 4, 1, 0, ''),
  (4026, 1, 2, 2, ''),
  (4026, 3, 2, 2, ''),
  (4026, 0, 3, 4, ''),
  (4026, 2, 3, 2, ''),
  (4026, 4, 3, 2, ''),
  (4026, 5, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4026, 0, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4026, 1, 3),
  (4026, 2, 1),
  (4026, 3, 3),
  (4026, 4, 1),
  (4026, 5, 2),
  (4026, 6, 1),
  (4026, 7, 2),
  (4026, 8, 0),
  (4026, 9, 3),
  (4026, 10, 1);
delete from stage_square where stage_id = 4027;
delete from stage_barricade where stage_id = 4027;
delete from stage_hint where stage_id = 4027;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4027, 4, 27, 6, 6, 0, 2, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4027, 0, 0, 0, ''),
  (4027, 0, 1, 2, ''),
  (4027, 1, 1, 2, ''),
  (4027, 3, 1, 2, ''),
  (4027, 2, 2, 2, ''),
  (4027, 0, 3, 2, ''),
  (4027, 4, 3, 2, ''),
  (4027, 2, 5, 1, ''),
  (4027, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4027, 3, 4, 0, ''),
  (4027, 4, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4027, 1, 2),
  (4027, 2, 0),
  (4027, 3, 2),
  (4027, 4, 1),
  (4027, 5, 2),
  (4027, 6, 1),
  (4027, 7, 2),
  (4027, 8, 1),
  (4027, 9, 3);
delete from stage_square where stage_id = 4028;
delete from stage_barricade where stage_id = 4028;
delete from stage_hint where stage_id = 4028;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4028, 4, 28, 6, 6, 5, 2, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4028, 2, 0, 2, ''),
  (4028, 5, 1, 2, ''),
  (4028, 2, 2, 2, ''),
  (4028, 4, 3, 0, ''),
  (4028, 4, 4, 2, ''),
  (4028, 5, 4, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4028, 4, 0, 0, ''),
  (4028, 0, 1, 0, ''),
  (4028, 4, 1, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4028, 1, 3),
  (4028, 2, 1),
  (4028, 3, 2),
  (4028, 4, 2),
  (4028, 5, 0),
  (4028, 6, 3),
  (4028, 7, 0),
  (4028, 8, 2),
  (4028, 9, 1),
  (4028, 10, 1),
  (4028, 11, 3),
  (4028, 12, 3),
  (4028, 13, 0);
delete from stage_square where stage_id = 4029;
delete from stage_barricade where stage_id = 4029;
delete from stage_hint where stage_id = 4029;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4029, 4, 29, 6, 6, 0, 1, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4029, 0, 0, 2, ''),
  (4029, 2, 1, 2, ''),
  (4029, 3, 1, 2, ''),
  (4029, 5, 1, 3, ''),
  (4029, 0, 2, 2, ''),
  (4029, 1, 2, 2, ''),
  (4029, 4, 2, 2, ''),
  (4029, 5, 2, 1, ''),
  (4029, 0, 3, 0, ''),
  (4029, 5, 5, 3, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4029, 4, 0, 0, ''),
  (4029, 2, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4029, 1, 2),
  (4029, 2, 1),
  (4029, 3, 2),
  (4029, 4, 2),
  (4029, 5, 0),
  (4029, 6, 2),
  (4029, 7, 0),
  (4029, 8, 0),
  (4029, 9, 3),
  (4029, 10, 1);
delete from stage_square where stage_id = 4030;
delete from stage_barricade where stage_id = 4030;
delete from stage_hint where stage_id = 4030;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4030, 4, 30, 6, 6, 3, 5, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4030, 4, 1, 1, ''),
  (4030, 4, 2, 2, ''),
  (4030, 2, 3, 1, ''),
  (4030, 1, 4, 1, ''),
  (4030, 3, 4, 2, ''),
  (4030, 0, 5, 0, ''),
  (4030, 2, 5, 2, ''),
  (4030, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4030, 3, 0, 0, ''),
  (4030, 1, 1, 0, ''),
  (4030, 5, 1, 0, ''),
  (4030, 4, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4030, 1, 2),
  (4030, 2, 1),
  (4030, 3, 1),
  (4030, 4, 2),
  (4030, 5, 1),
  (4030, 6, 1),
  (4030, 7, 3),
  (4030, 8, 3),
  (4030, 9, 0),
  (4030, 10, 3),
  (4030, 11, 0);
delete from stage_square where stage_id = 4031;
delete from stage_barricade where stage_id = 4031;
delete from stage_hint where stage_id = 4031;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4031, 4, 31, 6, 6, 5, 4, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4031, 2, 1, 2, ''),
  (4031, 4, 2, 2, ''),
  (4031, 5, 2, 0, ''),
  (4031, 1, 3, 2, ''),
  (4031, 5, 3, 2, ''),
  (4031, 0, 4, 2, ''),
  (4031, 3, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4031, 5, 0, 0, ''),
  (4031, 2, 3, 0, ''),
  (4031, 3, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4031, 1, 3),
  (4031, 2, 0),
  (4031, 3, 2),
  (4031, 4, 1),
  (4031, 5, 1),
  (4031, 6, 2),
  (4031, 7, 2),
  (4031, 8, 1),
  (4031, 9, 2),
  (4031, 10, 0),
  (4031, 11, 2),
  (4031, 12, 0);
delete from stage_square where stage_id = 4032;
delete from stage_barricade where stage_id = 4032;
delete from stage_hint where stage_id = 4032;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4032, 4, 32, 6, 6, 2, 0, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4032, 4, 0, 2, ''),
  (4032, 4, 1, 1, ''),
  (4032, 4, 2, 2, ''),
  (4032, 1, 3, 2, ''),
  (4032, 3, 3, 1, ''),
  (4032, 0, 4, 0, ''),
  (4032, 1, 4, 2, ''),
  (4032, 0, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4032, 0, 1, 0, ''),
  (4032, 5, 1, 0, ''),
  (4032, 5, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4032, 1, 2),
  (4032, 2, 0),
  (4032, 3, 2),
  (4032, 4, 1),
  (4032, 5, 1),
  (4032, 6, 3),
  (4032, 7, 3),
  (4032, 8, 0),
  (4032, 9, 3),
  (4032, 10, 0);
delete from stage_square where stage_id = 4033;
delete from stage_barricade where stage_id = 4033;
delete from stage_hint where stage_id = 4033;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4033, 4, 33, 6, 6, 0, 3, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4033, 4, 0, 2, ''),
  (4033, 1, 1, 0, ''),
  (4033, 0, 2, 1, ''),
  (4033, 1, 2, 2, ''),
  (4033, 5, 2, 2, ''),
  (4033, 0, 4, 2, ''),
  (4033, 0, 5, 2, ''),
  (4033, 4, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4033, 3, 0, 0, ''),
  (4033, 4, 2, 0, ''),
  (4033, 3, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4033, 1, 1),
  (4033, 2, 1),
  (4033, 3, 2),
  (4033, 4, 0),
  (4033, 5, 2),
  (4033, 6, 1),
  (4033, 7, 3),
  (4033, 8, 1),
  (4033, 9, 2),
  (4033, 10, 2),
  (4033, 11, 1),
  (4033, 12, 3);
delete from stage_square where stage_id = 4034;
delete from stage_barricade where stage_id = 4034;
delete from stage_hint where stage_id = 4034;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4034, 4, 34, 6, 6, 3, 1, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4034, 4, 0, 2, ''),
  (4034, 0, 1, 2, ''),
  (4034, 0, 2, 0, ''),
  (4034, 3, 2, 2, ''),
  (4034, 5, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4034, 0, 3, 0, ''),
  (4034, 3, 3, 0, ''),
  (4034, 4, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4034, 1, 2),
  (4034, 2, 0),
  (4034, 3, 3),
  (4034, 4, 0),
  (4034, 5, 0),
  (4034, 6, 3),
  (4034, 7, 3),
  (4034, 8, 2),
  (4034, 9, 1),
  (4034, 10, 3),
  (4034, 11, 0),
  (4034, 12, 3);
delete from stage_square where stage_id = 4035;
delete from stage_barricade where stage_id = 4035;
delete from stage_hint where stage_id = 4035;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4035, 4, 35, 6, 6, 2, 4, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4035, 1, 0, 1, ''),
  (4035, 3, 1, 2, ''),
  (4035, 0, 2, 1, ''),
  (4035, 3, 2, 2, ''),
  (4035, 2, 3, 2, ''),
  (4035, 3, 4, 2, ''),
  (4035, 4, 5, 2, ''),
  (4035, 5, 5, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4035, 1, 2, 0, ''),
  (4035, 5, 2, 0, ''),
  (4035, 0, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4035, 1, 3),
  (4035, 2, 1),
  (4035, 3, 1),
  (4035, 4, 2),
  (4035, 5, 1),
  (4035, 6, 2),
  (4035, 7, 0),
  (4035, 8, 3),
  (4035, 9, 0),
  (4035, 10, 2),
  (4035, 11, 0);
delete from stage_square where stage_id = 4036;
delete from stage_barricade where stage_id = 4036;
delete from stage_hint where stage_id = 4036;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4036, 4, 36, 8, 8, 4, 2, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4036, 6, 0, 2, ''),
  (4036, 7, 0, 2, ''),
  (4036, 4, 1, 2, ''),
  (4036, 6, 1, 1, ''),
  (4036, 2, 2, 2, ''),
  (4036, 5, 2, 2, ''),
  (4036, 5, 3, 2, ''),
  (4036, 6, 3, 0, ''),
  (4036, 6, 4, 2, ''),
  (4036, 3, 5, 2, ''),
  (4036, 4, 5, 2, ''),
  (4036, 5, 5, 2, ''),
  (4036, 5, 6, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4036, 4, 0, 0, ''),
  (4036, 6, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4036, 1, 0),
  (4036, 2, 3),
  (4036, 3, 0),
  (4036, 4, 2),
  (4036, 5, 2),
  (4036, 6, 1),
  (4036, 7, 2),
  (4036, 8, 1),
  (4036, 9, 3),
  (4036, 10, 0);
delete from stage_square where stage_id = 4037;
delete from stage_barricade where stage_id = 4037;
delete from stage_hint where stage_id = 4037;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4037, 4, 37, 8, 8, 3, 1, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4037, 3, 0, 2, ''),
  (4037, 4, 1, 2, ''),
  (4037, 3, 2, 2, ''),
  (4037, 1, 3, 1, ''),
  (4037, 2, 3, 1, ''),
  (4037, 7, 3, 2, ''),
  (4037, 5, 4, 1, ''),
  (4037, 6, 4, 1, ''),
  (4037, 3, 5, 3, ''),
  (4037, 6, 5, 2, ''),
  (4037, 7, 5, 2, ''),
  (4037, 1, 6, 2, ''),
  (4037, 4, 6, 1, ''),
  (4037, 7, 6, 0, ''),
  (4037, 2, 7, 2, ''),
  (4037, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4037, 4, 5, 0, ''),
  (4037, 5, 5, 0, ''),
  (4037, 3, 6, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4037, 1, 3),
  (4037, 2, 1),
  (4037, 3, 2),
  (4037, 4, 0),
  (4037, 5, 3),
  (4037, 6, 0),
  (4037, 7, 2),
  (4037, 8, 0),
  (4037, 9, 0),
  (4037, 10, 2),
  (4037, 11, 2);
delete from stage_square where stage_id = 4038;
delete from stage_barricade where stage_id = 4038;
delete from stage_hint where stage_id = 4038;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4038, 4, 38, 8, 8, 2, 7, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4038, 2, 0, 4, ''),
  (4038, 3, 0, 1, ''),
  (4038, 6, 0, 1, ''),
  (4038, 5, 1, 1, ''),
  (4038, 6, 1, 1, ''),
  (4038, 0, 2, 1, ''),
  (4038, 2, 2, 1, ''),
  (4038, 3, 2, 2, ''),
  (4038, 5, 2, 1, ''),
  (4038, 2, 3, 1, ''),
  (4038, 4, 3, 2, ''),
  (4038, 7, 3, 0, ''),
  (4038, 0, 4, 1, ''),
  (4038, 3, 4, 2, ''),
  (4038, 1, 5, 2, ''),
  (4038, 2, 5, 2, ''),
  (4038, 3, 6, 2, ''),
  (4038, 3, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4038, 1, 0, 0, ''),
  (4038, 1, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4038, 1, 1),
  (4038, 2, 3),
  (4038, 3, 1),
  (4038, 4, 1),
  (4038, 5, 2),
  (4038, 6, 1),
  (4038, 7, 2),
  (4038, 8, 2),
  (4038, 9, 0),
  (4038, 10, 3),
  (4038, 11, 0),
  (4038, 12, 2),
  (4038, 13, 0);
delete from stage_square where stage_id = 4039;
delete from stage_barricade where stage_id = 4039;
delete from stage_hint where stage_id = 4039;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4039, 4, 39, 8, 8, 5, 1, 14, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4039, 2, 0, 1, ''),
  (4039, 5, 0, 2, ''),
  (4039, 1, 1, 2, ''),
  (4039, 3, 1, 2, ''),
  (4039, 7, 1, 2, ''),
  (4039, 0, 2, 2, ''),
  (4039, 4, 2, 2, ''),
  (4039, 5, 2, 2, ''),
  (4039, 4, 3, 0, ''),
  (4039, 4, 4, 2, ''),
  (4039, 1, 5, 1, ''),
  (4039, 6, 5, 1, ''),
  (4039, 0, 6, 2, ''),
  (4039, 4, 6, 1, ''),
  (4039, 5, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4039, 6, 1, 0, ''),
  (4039, 3, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4039, 1, 3),
  (4039, 2, 1),
  (4039, 3, 3),
  (4039, 4, 0),
  (4039, 5, 2),
  (4039, 6, 1),
  (4039, 7, 3),
  (4039, 8, 1),
  (4039, 9, 1),
  (4039, 10, 2),
  (4039, 11, 0),
  (4039, 12, 0),
  (4039, 13, 2);
delete from stage_square where stage_id = 4040;
delete from stage_barricade where stage_id = 4040;
delete from stage_hint where stage_id = 4040;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4040, 4, 40, 8, 8, 4, 2, 14, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4040, 3, 0, 2, ''),
  (4040, 5, 1, 2, ''),
  (4040, 3, 2, 2, ''),
  (4040, 4, 3, 2, ''),
  (4040, 1, 4, 2, ''),
  (4040, 6, 4, 2, ''),
  (4040, 7, 4, 2, ''),
  (4040, 2, 5, 2, ''),
  (4040, 5, 5, 2, ''),
  (4040, 6, 5, 0, ''),
  (4040, 7, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4040, 5, 6, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4040, 1, 2),
  (4040, 2, 0),
  (4040, 3, 3),
  (4040, 4, 0),
  (4040, 5, 3),
  (4040, 6, 1),
  (4040, 7, 3),
  (4040, 8, 0),
  (4040, 9, 2),
  (4040, 10, 1),
  (4040, 11, 3),
  (4040, 12, 1);
delete from stage_square where stage_id = 4041;
delete from stage_barricade where stage_id = 4041;
delete from stage_hint where stage_id = 4041;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4041, 4, 41, 8, 8, 1, 6, 10, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4041, 3, 1, 2, ''),
  (4041, 5, 1, 1, ''),
  (4041, 4, 3, 2, ''),
  (4041, 5, 3, 0, ''),
  (4041, 5, 4, 2, ''),
  (4041, 6, 5, 2, ''),
  (4041, 5, 6, 2, ''),
  (4041, 1, 7, 1, ''),
  (4041, 2, 7, 1, ''),
  (4041, 3, 7, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4041, 4, 0, 0, ''),
  (4041, 5, 1, 0, ''),
  (4041, 6, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4041, 1, 0),
  (4041, 2, 2),
  (4041, 3, 2),
  (4041, 4, 1),
  (4041, 5, 2),
  (4041, 6, 1),
  (4041, 7, 3),
  (4041, 8, 0),
  (4041, 9, 3),
  (4041, 10, 0),
  (4041, 11, 2),
  (4041, 12, 2),
  (4041, 13, 0);
delete from stage_square where stage_id = 4042;
delete from stage_barricade where stage_id = 4042;
delete from stage_hint where stage_id = 4042;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4042, 4, 42, 8, 8, 2, 1, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4042, 1, 0, 2, ''),
  (4042, 2, 0, 3, ''),
  (4042, 1, 1, 2, ''),
  (4042, 0, 3, 2, ''),
  (4042, 1, 3, 2, ''),
  (4042, 3, 4, 2, ''),
  (4042, 2, 5, 2, ''),
  (4042, 3, 6, 0, ''),
  (4042, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4042, 2, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4042, 1, 1),
  (4042, 2, 2),
  (4042, 3, 3),
  (4042, 4, 0),
  (4042, 5, 3),
  (4042, 6, 0),
  (4042, 7, 3),
  (4042, 8, 0),
  (4042, 9, 2),
  (4042, 10, 1);
delete from stage_square where stage_id = 4043;
delete from stage_barricade where stage_id = 4043;
delete from stage_hint where stage_id = 4043;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4043, 4, 43, 8, 8, 5, 7, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4043, 1, 0, 0, ''),
  (4043, 4, 0, 2, ''),
  (4043, 2, 1, 1, ''),
  (4043, 1, 2, 2, ''),
  (4043, 4, 2, 1, ''),
  (4043, 6, 2, 2, ''),
  (4043, 4, 3, 1, ''),
  (4043, 7, 3, 2, ''),
  (4043, 4, 4, 2, ''),
  (4043, 5, 5, 2, ''),
  (4043, 5, 6, 2, ''),
  (4043, 6, 6, 1, ''),
  (4043, 7, 6, 1, ''),
  (4043, 2, 7, 1, ''),
  (4043, 3, 7, 1, ''),
  (4043, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4043, 1, 3, 0, ''),
  (4043, 6, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4043, 1, 2),
  (4043, 2, 1),
  (4043, 3, 3),
  (4043, 4, 1),
  (4043, 5, 2),
  (4043, 6, 1),
  (4043, 7, 3),
  (4043, 8, 3),
  (4043, 9, 1),
  (4043, 10, 3),
  (4043, 11, 3),
  (4043, 12, 0),
  (4043, 13, 2),
  (4043, 14, 1),
  (4043, 15, 3);
delete from stage_square where stage_id = 4044;
delete from stage_barricade where stage_id = 4044;
delete from stage_hint where stage_id = 4044;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4044, 4, 44, 8, 8, 0, 6, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4044, 2, 0, 2, ''),
  (4044, 1, 3, 2, ''),
  (4044, 7, 3, 2, ''),
  (4044, 2, 4, 2, ''),
  (4044, 3, 4, 0, ''),
  (4044, 0, 5, 2, ''),
  (4044, 3, 5, 2, ''),
  (4044, 6, 5, 2, ''),
  (4044, 4, 6, 2, ''),
  (4044, 5, 6, 2, ''),
  (4044, 1, 7, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4044, 7, 6, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4044, 1, 0),
  (4044, 2, 2),
  (4044, 3, 1),
  (4044, 4, 3),
  (4044, 5, 1),
  (4044, 6, 2),
  (4044, 7, 0),
  (4044, 8, 2),
  (4044, 9, 1),
  (4044, 10, 3),
  (4044, 11, 0);
delete from stage_square where stage_id = 4045;
delete from stage_barricade where stage_id = 4045;
delete from stage_hint where stage_id = 4045;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4045, 4, 45, 8, 8, 0, 6, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4045, 5, 0, 2, ''),
  (4045, 2, 1, 2, ''),
  (4045, 2, 2, 2, ''),
  (4045, 0, 3, 2, ''),
  (4045, 4, 3, 3, ''),
  (4045, 5, 3, 2, ''),
  (4045, 4, 4, 2, ''),
  (4045, 5, 4, 0, ''),
  (4045, 3, 5, 2, ''),
  (4045, 3, 6, 2, ''),
  (4045, 1, 7, 2, ''),
  (4045, 2, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4045, 1, 2, 0, ''),
  (4045, 2, 4, 0, ''),
  (4045, 6, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4045, 1, 1),
  (4045, 2, 2),
  (4045, 3, 1),
  (4045, 4, 2),
  (4045, 5, 1),
  (4045, 6, 0),
  (4045, 7, 2),
  (4045, 8, 1),
  (4045, 9, 3),
  (4045, 10, 0),
  (4045, 11, 3);
delete from stage_square where stage_id = 4046;
delete from stage_barricade where stage_id = 4046;
delete from stage_hint where stage_id = 4046;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4046, 4, 46, 8, 8, 2, 0, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4046, 3, 1, 2, ''),
  (4046, 0, 2, 2, ''),
  (4046, 2, 2, 2, ''),
  (4046, 7, 2, 2, ''),
  (4046, 0, 3, 0, ''),
  (4046, 1, 3, 2, ''),
  (4046, 0, 4, 2, ''),
  (4046, 2, 4, 2, ''),
  (4046, 4, 4, 2, ''),
  (4046, 5, 4, 2, ''),
  (4046, 7, 4, 1, ''),
  (4046, 0, 5, 4, ''),
  (4046, 2, 5, 4, ''),
  (4046, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4046, 1, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4046, 1, 2),
  (4046, 2, 0),
  (4046, 3, 3),
  (4046, 4, 0),
  (4046, 5, 2),
  (4046, 6, 0),
  (4046, 7, 0),
  (4046, 8, 3),
  (4046, 9, 1),
  (4046, 10, 3),
  (4046, 11, 0),
  (4046, 12, 1);
delete from stage_square where stage_id = 4047;
delete from stage_barricade where stage_id = 4047;
delete from stage_hint where stage_id = 4047;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4047, 4, 47, 8, 8, 4, 7, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4047, 2, 0, 2, ''),
  (4047, 6, 0, 2, ''),
  (4047, 5, 1, 2, ''),
  (4047, 6, 1, 0, ''),
  (4047, 1, 2, 2, ''),
  (4047, 0, 3, 2, ''),
  (4047, 2, 3, 2, ''),
  (4047, 6, 3, 1, ''),
  (4047, 3, 4, 2, ''),
  (4047, 1, 5, 2, ''),
  (4047, 4, 5, 1, ''),
  (4047, 6, 5, 2, ''),
  (4047, 4, 6, 2, ''),
  (4047, 0, 7, 2, ''),
  (4047, 7, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4047, 3, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4047, 1, 2),
  (4047, 2, 1),
  (4047, 3, 3),
  (4047, 4, 1),
  (4047, 5, 3),
  (4047, 6, 1),
  (4047, 7, 2),
  (4047, 8, 1),
  (4047, 9, 3),
  (4047, 10, 0),
  (4047, 11, 2),
  (4047, 12, 1);
delete from stage_square where stage_id = 4048;
delete from stage_barricade where stage_id = 4048;
delete from stage_hint where stage_id = 4048;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4048, 4, 48, 8, 8, 5, 1, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4048, 2, 0, 1, ''),
  (4048, 3, 1, 2, ''),
  (4048, 6, 1, 2, ''),
  (4048, 1, 2, 1, ''),
  (4048, 2, 2, 1, ''),
  (4048, 4, 2, 2, ''),
  (4048, 5, 2, 2, ''),
  (4048, 6, 2, 2, ''),
  (4048, 2, 3, 2, ''),
  (4048, 3, 3, 2, ''),
  (4048, 4, 3, 2, ''),
  (4048, 2, 4, 1, ''),
  (4048, 7, 4, 2, ''),
  (4048, 0, 5, 0, ''),
  (4048, 1, 5, 2, ''),
  (4048, 2, 5, 2, ''),
  (4048, 5, 6, 2, ''),
  (4048, 6, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4048, 6, 0, 0, ''),
  (4048, 0, 3, 0, ''),
  (4048, 0, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4048, 1, 1),
  (4048, 2, 3),
  (4048, 3, 0),
  (4048, 4, 3),
  (4048, 5, 0),
  (4048, 6, 2),
  (4048, 7, 2),
  (4048, 8, 0),
  (4048, 9, 2),
  (4048, 10, 1),
  (4048, 11, 3),
  (4048, 12, 0),
  (4048, 13, 3),
  (4048, 14, 1);
delete from stage_square where stage_id = 4049;
delete from stage_barricade where stage_id = 4049;
delete from stage_hint where stage_id = 4049;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4049, 4, 49, 8, 8, 6, 5, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4049, 3, 0, 2, ''),
  (4049, 5, 0, 1, ''),
  (4049, 0, 2, 2, ''),
  (4049, 4, 2, 1, ''),
  (4049, 6, 2, 2, ''),
  (4049, 7, 2, 0, ''),
  (4049, 2, 3, 2, ''),
  (4049, 7, 3, 2, ''),
  (4049, 5, 4, 2, ''),
  (4049, 6, 4, 2, ''),
  (4049, 0, 5, 1, ''),
  (4049, 4, 5, 2, ''),
  (4049, 4, 6, 1, ''),
  (4049, 2, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4049, 6, 1, 0, ''),
  (4049, 3, 5, 0, ''),
  (4049, 5, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4049, 1, 3),
  (4049, 2, 0),
  (4049, 3, 3),
  (4049, 4, 3),
  (4049, 5, 1),
  (4049, 6, 2),
  (4049, 7, 1),
  (4049, 8, 2),
  (4049, 9, 1),
  (4049, 10, 1),
  (4049, 11, 2),
  (4049, 12, 2),
  (4049, 13, 0);
delete from stage_square where stage_id = 4050;
delete from stage_barricade where stage_id = 4050;
delete from stage_hint where stage_id = 4050;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4050, 4, 50, 8, 8, 5, 2, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4050, 3, 0, 1, ''),
  (4050, 1, 3, 2, ''),
  (4050, 4, 3, 2, ''),
  (4050, 0, 4, 2, ''),
  (4050, 2, 4, 0, ''),
  (4050, 4, 4, 2, ''),
  (4050, 5, 5, 2, ''),
  (4050, 0, 6, 2, ''),
  (4050, 4, 6, 2, ''),
  (4050, 2, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4050, 0, 1, 0, ''),
  (4050, 7, 1, 0, ''),
  (4050, 5, 7, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4050, 1, 2),
  (4050, 2, 1),
  (4050, 3, 0),
  (4050, 4, 3),
  (4050, 5, 3),
  (4050, 6, 2),
  (4050, 7, 1),
  (4050, 8, 3),
  (4050, 9, 1),
  (4050, 10, 2),
  (4050, 11, 0),
  (4050, 12, 3),
  (4050, 13, 1),
  (4050, 14, 2);
delete from stage_square where stage_id = 4051;
delete from stage_barricade where stage_id = 4051;
delete from stage_hint where stage_id = 4051;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4051, 4, 51, 8, 10, 6, 1, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4051, 0, 0, 1, ''),
  (4051, 0, 1, 1, ''),
  (4051, 3, 1, 2, ''),
  (4051, 5, 1, 2, ''),
  (4051, 0, 2, 2, ''),
  (4051, 3, 2, 3, ''),
  (4051, 6, 2, 2, ''),
  (4051, 7, 2, 2, ''),
  (4051, 1, 3, 2, ''),
  (4051, 2, 3, 2, ''),
  (4051, 5, 3, 2, ''),
  (4051, 0, 4, 2, ''),
  (4051, 5, 4, 1, ''),
  (4051, 0, 5, 0, ''),
  (4051, 4, 5, 2, ''),
  (4051, 2, 6, 1, ''),
  (4051, 5, 6, 1, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4051, 1, 1),
  (4051, 2, 3),
  (4051, 3, 0),
  (4051, 4, 2),
  (4051, 5, 0),
  (4051, 6, 2),
  (4051, 7, 3),
  (4051, 8, 0),
  (4051, 9, 3),
  (4051, 10, 0),
  (4051, 11, 3),
  (4051, 12, 1);
delete from stage_square where stage_id = 4052;
delete from stage_barricade where stage_id = 4052;
delete from stage_hint where stage_id = 4052;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4052, 4, 52, 8, 10, 4, 0, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4052, 1, 0, 2, ''),
  (4052, 7, 0, 2, ''),
  (4052, 6, 1, 2, ''),
  (4052, 2, 2, 2, ''),
  (4052, 4, 2, 2, ''),
  (4052, 0, 3, 2, ''),
  (4052, 3, 3, 2, ''),
  (4052, 1, 4, 2, ''),
  (4052, 4, 4, 1, ''),
  (4052, 5, 4, 1, ''),
  (4052, 7, 4, 2, ''),
  (4052, 2, 5, 1, ''),
  (4052, 5, 6, 1, ''),
  (4052, 6, 6, 2, ''),
  (4052, 7, 6, 0, ''),
  (4052, 4, 7, 2, ''),
  (4052, 5, 7, 1, ''),
  (4052, 6, 8, 2, ''),
  (4052, 7, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4052, 4, 1, 0, ''),
  (4052, 5, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4052, 1, 3),
  (4052, 2, 0),
  (4052, 3, 3),
  (4052, 4, 0),
  (4052, 5, 2),
  (4052, 6, 0),
  (4052, 7, 2),
  (4052, 8, 0),
  (4052, 9, 2),
  (4052, 10, 0),
  (4052, 11, 2),
  (4052, 12, 0),
  (4052, 13, 2),
  (4052, 14, 1);
delete from stage_square where stage_id = 4053;
delete from stage_barricade where stage_id = 4053;
delete from stage_hint where stage_id = 4053;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4053, 4, 53, 8, 10, 1, 0, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4053, 3, 0, 2, ''),
  (4053, 6, 0, 1, ''),
  (4053, 7, 0, 1, ''),
  (4053, 1, 1, 2, ''),
  (4053, 2, 1, 1, ''),
  (4053, 4, 4, 2, ''),
  (4053, 6, 4, 1, ''),
  (4053, 7, 4, 1, ''),
  (4053, 5, 5, 1, ''),
  (4053, 7, 5, 2, ''),
  (4053, 4, 6, 2, ''),
  (4053, 3, 8, 2, ''),
  (4053, 2, 9, 2, ''),
  (4053, 3, 9, 0, ''),
  (4053, 5, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4053, 6, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4053, 1, 2),
  (4053, 2, 0),
  (4053, 3, 2),
  (4053, 4, 0),
  (4053, 5, 3),
  (4053, 6, 3),
  (4053, 7, 0),
  (4053, 8, 2),
  (4053, 9, 1),
  (4053, 10, 3),
  (4053, 11, 0),
  (4053, 12, 3),
  (4053, 13, 0),
  (4053, 14, 3);
delete from stage_square where stage_id = 4054;
delete from stage_barricade where stage_id = 4054;
delete from stage_hint where stage_id = 4054;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4054, 4, 54, 8, 10, 2, 0, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4054, 1, 0, 1, ''),
  (4054, 4, 0, 2, ''),
  (4054, 5, 0, 0, ''),
  (4054, 3, 1, 2, ''),
  (4054, 7, 1, 2, ''),
  (4054, 3, 3, 2, ''),
  (4054, 4, 4, 2, ''),
  (4054, 5, 4, 2, ''),
  (4054, 7, 4, 2, ''),
  (4054, 3, 5, 1, ''),
  (4054, 7, 5, 1, ''),
  (4054, 1, 6, 2, ''),
  (4054, 2, 6, 2, ''),
  (4054, 4, 6, 2, ''),
  (4054, 7, 6, 1, ''),
  (4054, 6, 8, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4054, 6, 2, 0, ''),
  (4054, 7, 6, 0, ''),
  (4054, 5, 8, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4054, 1, 0),
  (4054, 2, 2),
  (4054, 3, 2),
  (4054, 4, 0),
  (4054, 5, 0),
  (4054, 6, 3),
  (4054, 7, 0),
  (4054, 8, 2),
  (4054, 9, 1),
  (4054, 10, 3),
  (4054, 11, 1),
  (4054, 12, 2),
  (4054, 13, 1);
delete from stage_square where stage_id = 4055;
delete from stage_barricade where stage_id = 4055;
delete from stage_hint where stage_id = 4055;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4055, 4, 55, 8, 10, 0, 0, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4055, 5, 2, 2, ''),
  (4055, 7, 2, 1, ''),
  (4055, 6, 3, 2, ''),
  (4055, 2, 4, 2, ''),
  (4055, 3, 4, 1, ''),
  (4055, 0, 5, 2, ''),
  (4055, 1, 5, 2, ''),
  (4055, 0, 6, 2, ''),
  (4055, 2, 6, 1, ''),
  (4055, 1, 7, 2, ''),
  (4055, 4, 7, 1, ''),
  (4055, 6, 7, 1, ''),
  (4055, 3, 8, 2, ''),
  (4055, 1, 9, 0, ''),
  (4055, 2, 9, 2, ''),
  (4055, 5, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4055, 7, 1, 0, ''),
  (4055, 2, 2, 0, ''),
  (4055, 1, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4055, 1, 0),
  (4055, 2, 2),
  (4055, 3, 1),
  (4055, 4, 1),
  (4055, 5, 2),
  (4055, 6, 0),
  (4055, 7, 3),
  (4055, 8, 1),
  (4055, 9, 3),
  (4055, 10, 0),
  (4055, 11, 3),
  (4055, 12, 0),
  (4055, 13, 2);
delete from stage_square where stage_id = 4056;
delete from stage_barricade where stage_id = 4056;
delete from stage_hint where stage_id = 4056;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4056, 4, 56, 8, 10, 0, 7, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4056, 0, 3, 1, ''),
  (4056, 3, 3, 2, ''),
  (4056, 2, 4, 2, ''),
  (4056, 4, 4, 3, ''),
  (4056, 0, 5, 3, ''),
  (4056, 5, 5, 1, ''),
  (4056, 2, 6, 3, ''),
  (4056, 6, 6, 1, ''),
  (4056, 2, 7, 2, ''),
  (4056, 5, 7, 3, ''),
  (4056, 6, 7, 3, ''),
  (4056, 0, 8, 2, ''),
  (4056, 4, 8, 2, ''),
  (4056, 6, 8, 2, ''),
  (4056, 2, 9, 2, ''),
  (4056, 5, 9, 0, ''),
  (4056, 7, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4056, 3, 8, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4056, 1, 2),
  (4056, 2, 1),
  (4056, 3, 3),
  (4056, 4, 0),
  (4056, 5, 0),
  (4056, 6, 1),
  (4056, 7, 2),
  (4056, 8, 3),
  (4056, 9, 1),
  (4056, 10, 2),
  (4056, 11, 3),
  (4056, 12, 0),
  (4056, 13, 0);
delete from stage_square where stage_id = 4057;
delete from stage_barricade where stage_id = 4057;
delete from stage_hint where stage_id = 4057;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4057, 4, 57, 8, 10, 0, 0, 15, 14);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4057, 3, 1, 2, ''),
  (4057, 0, 2, 2, ''),
  (4057, 6, 2, 0, ''),
  (4057, 7, 2, 2, ''),
  (4057, 0, 4, 2, ''),
  (4057, 3, 4, 2, ''),
  (4057, 0, 6, 2, ''),
  (4057, 7, 6, 1, ''),
  (4057, 3, 7, 1, ''),
  (4057, 6, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4057, 7, 1, 0, ''),
  (4057, 7, 6, 0, ''),
  (4057, 7, 9, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4057, 1, 0),
  (4057, 2, 2),
  (4057, 3, 0),
  (4057, 4, 2),
  (4057, 5, 1),
  (4057, 6, 2),
  (4057, 7, 1),
  (4057, 8, 0),
  (4057, 9, 3),
  (4057, 10, 1),
  (4057, 11, 2),
  (4057, 12, 1),
  (4057, 13, 2),
  (4057, 14, 1);
delete from stage_square where stage_id = 4058;
delete from stage_barricade where stage_id = 4058;
delete from stage_hint where stage_id = 4058;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4058, 4, 58, 8, 10, 6, 0, 15, 14);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4058, 3, 0, 2, ''),
  (4058, 5, 0, 1, ''),
  (4058, 2, 1, 1, ''),
  (4058, 4, 1, 2, ''),
  (4058, 2, 2, 2, ''),
  (4058, 6, 2, 2, ''),
  (4058, 0, 3, 1, ''),
  (4058, 1, 3, 1, ''),
  (4058, 5, 3, 2, ''),
  (4058, 7, 3, 2, ''),
  (4058, 1, 4, 1, ''),
  (4058, 2, 4, 1, ''),
  (4058, 4, 4, 2, ''),
  (4058, 1, 5, 1, ''),
  (4058, 4, 5, 2, ''),
  (4058, 2, 6, 2, ''),
  (4058, 3, 6, 1, ''),
  (4058, 4, 6, 1, ''),
  (4058, 0, 7, 2, ''),
  (4058, 1, 7, 2, ''),
  (4058, 3, 7, 2, ''),
  (4058, 0, 9, 0, ''),
  (4058, 2, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4058, 3, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4058, 1, 3),
  (4058, 2, 0),
  (4058, 3, 3),
  (4058, 4, 1),
  (4058, 5, 3),
  (4058, 6, 3),
  (4058, 7, 0),
  (4058, 8, 2),
  (4058, 9, 0),
  (4058, 10, 0),
  (4058, 11, 2),
  (4058, 12, 0),
  (4058, 13, 2),
  (4058, 14, 0),
  (4058, 15, 3),
  (4058, 16, 1),
  (4058, 17, 3),
  (4058, 18, 0);
delete from stage_square where stage_id = 4059;
delete from stage_barricade where stage_id = 4059;
delete from stage_hint where stage_id = 4059;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4059, 4, 59, 8, 10, 7, 3, 16, 15);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4059, 5, 0, 2, ''),
  (4059, 1, 1, 2, ''),
  (4059, 1, 2, 2, ''),
  (4059, 6, 2, 2, ''),
  (4059, 3, 3, 2, ''),
  (4059, 3, 4, 1, ''),
  (4059, 7, 4, 2, ''),
  (4059, 1, 5, 1, ''),
  (4059, 2, 5, 3, ''),
  (4059, 3, 5, 2, ''),
  (4059, 0, 6, 2, ''),
  (4059, 2, 6, 3, ''),
  (4059, 3, 6, 2, ''),
  (4059, 2, 7, 2, ''),
  (4059, 3, 7, 0, ''),
  (4059, 6, 7, 2, ''),
  (4059, 7, 7, 2, ''),
  (4059, 4, 8, 2, ''),
  (4059, 5, 8, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4059, 4, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4059, 1, 3),
  (4059, 2, 1),
  (4059, 3, 3),
  (4059, 4, 0),
  (4059, 5, 3),
  (4059, 6, 1),
  (4059, 7, 1),
  (4059, 8, 2),
  (4059, 9, 0),
  (4059, 10, 2),
  (4059, 11, 2),
  (4059, 12, 0),
  (4059, 13, 3),
  (4059, 14, 0),
  (4059, 15, 3);
delete from stage_square where stage_id = 4060;
delete from stage_barricade where stage_id = 4060;
delete from stage_hint where stage_id = 4060;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (4060, 4, 60, 8, 10, 2, 4, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (4060, 0, 0, 1, ''),
  (4060, 3, 0, 1, ''),
  (4060, 5, 0, 1, ''),
  (4060, 0, 1, 1, ''),
  (4060, 3, 1, 2, ''),
  (4060, 2, 2, 2, ''),
  (4060, 5, 2, 1, ''),
  (4060, 6, 2, 2, ''),
  (4060, 7, 3, 2, ''),
  (4060, 1, 4, 1, ''),
  (4060, 3, 4, 2, ''),
  (4060, 4, 4, 1, ''),
  (4060, 5, 4, 1, ''),
  (4060, 6, 4, 2, ''),
  (4060, 0, 5, 2, ''),
  (4060, 1, 5, 2, ''),
  (4060, 2, 5, 2, ''),
  (4060, 4, 5, 1, ''),
  (4060, 6, 5, 2, ''),
  (4060, 4, 6, 1, ''),
  (4060, 5, 6, 1, ''),
  (4060, 3, 7, 2, ''),
  (4060, 4, 7, 1, ''),
  (4060, 6, 7, 2, ''),
  (4060, 4, 8, 2, ''),
  (4060, 5, 8, 2, ''),
  (4060, 3, 9, 1, ''),
  (4060, 5, 9, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (4060, 1, 1, 0, ''),
  (4060, 0, 2, 0, ''),
  (4060, 6, 6, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (4060, 1, 3),
  (4060, 2, 1),
  (4060, 3, 1),
  (4060, 4, 2),
  (4060, 5, 1),
  (4060, 6, 2),
  (4060, 7, 2),
  (4060, 8, 0),
  (4060, 9, 0),
  (4060, 10, 3),
  (4060, 11, 0),
  (4060, 12, 0),
  (4060, 13, 3),
  (4060, 14, 0),
  (4060, 15, 2),
  (4060, 16, 2);
delete from stage_square where stage_id = 5001;
delete from stage_barricade where stage_id = 5001;
delete from stage_hint where stage_id = 5001;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5001, 5, 1, 4, 4, 1, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5001, 2, 0, 2, ''),
  (5001, 2, 2, 1, ''),
  (5001, 3, 2, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5001, 0, 0, 1, '0,2,1,3'),
  (5001, 2, 3, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5001, 1, 0),
  (5001, 2, 2),
  (5001, 3, 2),
  (5001, 4, 1);
delete from stage_square where stage_id = 5002;
delete from stage_barricade where stage_id = 5002;
delete from stage_hint where stage_id = 5002;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5002, 5, 2, 4, 4, 3, 0, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5002, 1, 0, 0, ''),
  (5002, 2, 0, 2, ''),
  (5002, 1, 3, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5002, 3, 3, 1, '0,2,1,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5002, 1, 0),
  (5002, 2, 3),
  (5002, 3, 1),
  (5002, 4, 2);
delete from stage_square where stage_id = 5003;
delete from stage_barricade where stage_id = 5003;
delete from stage_hint where stage_id = 5003;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5003, 5, 3, 4, 4, 0, 0, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5003, 0, 2, 2, ''),
  (5003, 0, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5003, 2, 3, 1, '0,1'),
  (5003, 3, 3, 1, '1,3,0,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5003, 1, 0),
  (5003, 2, 2),
  (5003, 3, 1),
  (5003, 4, 0),
  (5003, 5, 3);
delete from stage_square where stage_id = 5004;
delete from stage_barricade where stage_id = 5004;
delete from stage_hint where stage_id = 5004;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5004, 5, 4, 4, 4, 0, 2, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5004, 1, 2, 2, ''),
  (5004, 2, 2, 2, ''),
  (5004, 3, 2, 0, ''),
  (5004, 1, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5004, 3, 0, 1, '2,1,3,0'),
  (5004, 0, 3, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5004, 1, 1),
  (5004, 2, 2),
  (5004, 3, 0),
  (5004, 4, 2),
  (5004, 5, 0);
delete from stage_square where stage_id = 5005;
delete from stage_barricade where stage_id = 5005;
delete from stage_hint where stage_id = 5005;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5005, 5, 5, 4, 4, 3, 2, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5005, 1, 0, 4, ''),
  (5005, 2, 1, 0, ''),
  (5005, 3, 1, 2, ''),
  (5005, 1, 2, 1, ''),
  (5005, 3, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5005, 1, 3, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5005, 1, 3),
  (5005, 2, 1),
  (5005, 3, 3),
  (5005, 4, 2),
  (5005, 5, 0);
delete from stage_square where stage_id = 5006;
delete from stage_barricade where stage_id = 5006;
delete from stage_hint where stage_id = 5006;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5006, 5, 6, 4, 4, 0, 0, 8, 5);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5006, 0, 1, 1, ''),
  (5006, 3, 1, 2, ''),
  (5006, 0, 2, 3, ''),
  (5006, 1, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5006, 1, 0, 1, '3,2'),
  (5006, 2, 3, 1, '3,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5006, 1, 0),
  (5006, 2, 2),
  (5006, 3, 0),
  (5006, 4, 2),
  (5006, 5, 3);
delete from stage_square where stage_id = 5007;
delete from stage_barricade where stage_id = 5007;
delete from stage_hint where stage_id = 5007;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5007, 5, 7, 4, 4, 2, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5007, 1, 0, 1, ''),
  (5007, 1, 2, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5007, 1, 0, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5007, 1, 3),
  (5007, 2, 1),
  (5007, 3, 2),
  (5007, 4, 0);
delete from stage_square where stage_id = 5008;
delete from stage_barricade where stage_id = 5008;
delete from stage_hint where stage_id = 5008;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5008, 5, 8, 4, 4, 0, 3, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5008, 2, 0, 2, ''),
  (5008, 3, 0, 0, ''),
  (5008, 2, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5008, 0, 0, 1, '2,3'),
  (5008, 1, 1, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5008, 1, 2),
  (5008, 2, 1),
  (5008, 3, 2),
  (5008, 4, 1);
delete from stage_square where stage_id = 5009;
delete from stage_barricade where stage_id = 5009;
delete from stage_hint where stage_id = 5009;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5009, 5, 9, 4, 4, 3, 2, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5009, 0, 1, 2, ''),
  (5009, 2, 1, 0, ''),
  (5009, 2, 2, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5009, 3, 1, 1, '0,2,1,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5009, 1, 0),
  (5009, 2, 3),
  (5009, 3, 2),
  (5009, 4, 1),
  (5009, 5, 1),
  (5009, 6, 3);
delete from stage_square where stage_id = 5010;
delete from stage_barricade where stage_id = 5010;
delete from stage_hint where stage_id = 5010;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5010, 5, 10, 4, 4, 3, 1, 7, 4);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5010, 2, 0, 1, ''),
  (5010, 1, 2, 1, ''),
  (5010, 3, 2, 2, ''),
  (5010, 3, 3, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5010, 0, 0, 1, '0,2,1,3'),
  (5010, 0, 3, 1, '3,0,2,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5010, 1, 1),
  (5010, 2, 3),
  (5010, 3, 0),
  (5010, 4, 2);
delete from stage_square where stage_id = 5011;
delete from stage_barricade where stage_id = 5011;
delete from stage_hint where stage_id = 5011;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5011, 5, 11, 4, 4, 1, 3, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5011, 0, 0, 1, ''),
  (5011, 1, 0, 1, ''),
  (5011, 3, 0, 0, ''),
  (5011, 0, 1, 1, ''),
  (5011, 1, 1, 1, ''),
  (5011, 3, 1, 2, ''),
  (5011, 1, 2, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5011, 1, 0, 1, '3,2'),
  (5011, 0, 2, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5011, 1, 2),
  (5011, 2, 1),
  (5011, 3, 3),
  (5011, 4, 1),
  (5011, 5, 3),
  (5011, 6, 3),
  (5011, 7, 2),
  (5011, 8, 1),
  (5011, 9, 2);
delete from stage_square where stage_id = 5012;
delete from stage_barricade where stage_id = 5012;
delete from stage_hint where stage_id = 5012;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5012, 5, 12, 4, 4, 1, 3, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5012, 1, 0, 1, ''),
  (5012, 1, 1, 1, ''),
  (5012, 1, 2, 2, ''),
  (5012, 2, 2, 2, ''),
  (5012, 3, 2, 0, ''),
  (5012, 2, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5012, 0, 0, 1, '3,0,2,1'),
  (5012, 3, 3, 1, '3,0,2,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5012, 1, 3),
  (5012, 2, 1),
  (5012, 3, 2),
  (5012, 4, 2),
  (5012, 5, 1),
  (5012, 6, 0),
  (5012, 7, 0);
delete from stage_square where stage_id = 5013;
delete from stage_barricade where stage_id = 5013;
delete from stage_hint where stage_id = 5013;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5013, 5, 13, 4, 4, 3, 3, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5013, 0, 0, 2, ''),
  (5013, 0, 1, 0, ''),
  (5013, 3, 1, 2, ''),
  (5013, 1, 2, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5013, 2, 1, 1, '0,1'),
  (5013, 1, 3, 1, '3,0,2,1'),
  (5013, 2, 3, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5013, 1, 1),
  (5013, 2, 0),
  (5013, 3, 3),
  (5013, 4, 1),
  (5013, 5, 3),
  (5013, 6, 0),
  (5013, 7, 1),
  (5013, 8, 3);
delete from stage_square where stage_id = 5014;
delete from stage_barricade where stage_id = 5014;
delete from stage_hint where stage_id = 5014;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5014, 5, 14, 4, 4, 3, 3, 10, 7);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5014, 1, 1, 0, ''),
  (5014, 2, 1, 2, ''),
  (5014, 3, 1, 1, ''),
  (5014, 2, 2, 1, ''),
  (5014, 1, 3, 2, ''),
  (5014, 2, 3, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5014, 1, 0, 1, '1,0'),
  (5014, 1, 2, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5014, 1, 1),
  (5014, 2, 0),
  (5014, 3, 3),
  (5014, 4, 1),
  (5014, 5, 3),
  (5014, 6, 1),
  (5014, 7, 2),
  (5014, 8, 0);
delete from stage_square where stage_id = 5015;
delete from stage_barricade where stage_id = 5015;
delete from stage_hint where stage_id = 5015;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5015, 5, 15, 4, 4, 2, 1, 9, 6);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5015, 0, 0, 1, ''),
  (5015, 0, 1, 1, ''),
  (5015, 3, 1, 2, ''),
  (5015, 0, 2, 0, ''),
  (5015, 0, 3, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5015, 0, 1, 1, '0,1'),
  (5015, 3, 2, 1, '3,0,2,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5015, 1, 3),
  (5015, 2, 3),
  (5015, 3, 2),
  (5015, 4, 1),
  (5015, 5, 0),
  (5015, 6, 3);
delete from stage_square where stage_id = 5016;
delete from stage_barricade where stage_id = 5016;
delete from stage_hint where stage_id = 5016;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5016, 5, 16, 6, 6, 4, 2, 11, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5016, 2, 0, 1, ''),
  (5016, 2, 2, 2, ''),
  (5016, 5, 2, 2, ''),
  (5016, 0, 3, 2, ''),
  (5016, 4, 3, 2, ''),
  (5016, 1, 4, 2, ''),
  (5016, 3, 5, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5016, 3, 2, 1, '2,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5016, 1, 1),
  (5016, 2, 0),
  (5016, 3, 3),
  (5016, 4, 0),
  (5016, 5, 2),
  (5016, 6, 0),
  (5016, 7, 2),
  (5016, 8, 0);
delete from stage_square where stage_id = 5017;
delete from stage_barricade where stage_id = 5017;
delete from stage_hint where stage_id = 5017;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5017, 5, 17, 6, 6, 0, 3, 13, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5017, 2, 1, 2, ''),
  (5017, 2, 2, 1, ''),
  (5017, 1, 3, 2, ''),
  (5017, 2, 3, 2, ''),
  (5017, 3, 3, 2, ''),
  (5017, 4, 3, 2, ''),
  (5017, 4, 4, 0, ''),
  (5017, 1, 5, 2, ''),
  (5017, 2, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5017, 1, 0, 1, '3,2'),
  (5017, 2, 4, 1, '2,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5017, 1, 0),
  (5017, 2, 1),
  (5017, 3, 2),
  (5017, 4, 0),
  (5017, 5, 2),
  (5017, 6, 2),
  (5017, 7, 0),
  (5017, 8, 3),
  (5017, 9, 1),
  (5017, 10, 2);
delete from stage_square where stage_id = 5018;
delete from stage_barricade where stage_id = 5018;
delete from stage_hint where stage_id = 5018;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5018, 5, 18, 6, 6, 3, 2, 11, 8);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5018, 0, 1, 2, ''),
  (5018, 2, 2, 2, ''),
  (5018, 3, 3, 2, ''),
  (5018, 4, 3, 1, ''),
  (5018, 5, 3, 2, ''),
  (5018, 3, 4, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5018, 4, 0, 1, '2,1,3,0'),
  (5018, 5, 1, 1, '1,3,0,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5018, 1, 1),
  (5018, 2, 3),
  (5018, 3, 2),
  (5018, 4, 0),
  (5018, 5, 0),
  (5018, 6, 2),
  (5018, 7, 1),
  (5018, 8, 3);
delete from stage_square where stage_id = 5019;
delete from stage_barricade where stage_id = 5019;
delete from stage_hint where stage_id = 5019;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5019, 5, 19, 6, 6, 3, 5, 12, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5019, 0, 0, 2, ''),
  (5019, 3, 1, 2, ''),
  (5019, 5, 1, 0, ''),
  (5019, 2, 2, 2, ''),
  (5019, 4, 2, 2, ''),
  (5019, 5, 3, 2, ''),
  (5019, 1, 4, 2, ''),
  (5019, 3, 4, 1, ''),
  (5019, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5019, 4, 0, 1, '2,1,3,0'),
  (5019, 0, 5, 1, '3,0,2,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5019, 1, 3),
  (5019, 2, 2),
  (5019, 3, 1),
  (5019, 4, 3),
  (5019, 5, 1),
  (5019, 6, 2),
  (5019, 7, 1),
  (5019, 8, 2),
  (5019, 9, 0);
delete from stage_square where stage_id = 5020;
delete from stage_barricade where stage_id = 5020;
delete from stage_hint where stage_id = 5020;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5020, 5, 20, 6, 6, 1, 3, 12, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5020, 1, 0, 0, ''),
  (5020, 0, 1, 2, ''),
  (5020, 1, 1, 2, ''),
  (5020, 5, 1, 2, ''),
  (5020, 0, 3, 2, ''),
  (5020, 2, 3, 1, ''),
  (5020, 4, 3, 1, ''),
  (5020, 2, 4, 2, ''),
  (5020, 4, 4, 1, ''),
  (5020, 1, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5020, 2, 0, 1, '3,2'),
  (5020, 0, 2, 1, '3,0,2,1'),
  (5020, 2, 3, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5020, 1, 0),
  (5020, 2, 1),
  (5020, 3, 2),
  (5020, 4, 3),
  (5020, 5, 0),
  (5020, 6, 1),
  (5020, 7, 2),
  (5020, 8, 1),
  (5020, 9, 3);
delete from stage_square where stage_id = 5021;
delete from stage_barricade where stage_id = 5021;
delete from stage_hint where stage_id = 5021;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5021, 5, 21, 6, 6, 0, 1, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5021, 1, 1, 4, ''),
  (5021, 2, 2, 2, ''),
  (5021, 0, 3, 1, ''),
  (5021, 2, 3, 2, ''),
  (5021, 5, 3, 2, ''),
  (5021, 1, 4, 2, ''),
  (5021, 3, 4, 2, ''),
  (5021, 4, 4, 2, ''),
  (5021, 4, 5, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5021, 0, 2, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5021, 1, 1),
  (5021, 2, 0),
  (5021, 3, 2),
  (5021, 4, 1),
  (5021, 5, 0),
  (5021, 6, 0),
  (5021, 7, 3),
  (5021, 8, 0),
  (5021, 9, 2);
delete from stage_square where stage_id = 5022;
delete from stage_barricade where stage_id = 5022;
delete from stage_hint where stage_id = 5022;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5022, 5, 22, 6, 6, 2, 0, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5022, 3, 0, 1, ''),
  (5022, 2, 1, 2, ''),
  (5022, 3, 1, 2, ''),
  (5022, 3, 2, 0, ''),
  (5022, 4, 2, 2, ''),
  (5022, 0, 3, 1, ''),
  (5022, 2, 3, 4, ''),
  (5022, 5, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5022, 1, 0, 1, '2,3'),
  (5022, 5, 2, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5022, 1, 2),
  (5022, 2, 2),
  (5022, 3, 3),
  (5022, 4, 3),
  (5022, 5, 0),
  (5022, 6, 3),
  (5022, 7, 1),
  (5022, 8, 2),
  (5022, 9, 1);
delete from stage_square where stage_id = 5023;
delete from stage_barricade where stage_id = 5023;
delete from stage_hint where stage_id = 5023;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5023, 5, 23, 6, 6, 0, 3, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5023, 2, 0, 1, ''),
  (5023, 5, 1, 2, ''),
  (5023, 3, 2, 2, ''),
  (5023, 5, 2, 0, ''),
  (5023, 3, 3, 2, ''),
  (5023, 3, 4, 2, ''),
  (5023, 3, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5023, 0, 4, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5023, 1, 2),
  (5023, 2, 0),
  (5023, 3, 1),
  (5023, 4, 3),
  (5023, 5, 0),
  (5023, 6, 2),
  (5023, 7, 0),
  (5023, 8, 2),
  (5023, 9, 1);
delete from stage_square where stage_id = 5024;
delete from stage_barricade where stage_id = 5024;
delete from stage_hint where stage_id = 5024;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5024, 5, 24, 6, 6, 0, 2, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5024, 1, 0, 2, ''),
  (5024, 3, 0, 2, ''),
  (5024, 3, 1, 3, ''),
  (5024, 5, 1, 1, ''),
  (5024, 0, 2, 1, ''),
  (5024, 1, 3, 3, ''),
  (5024, 0, 4, 2, ''),
  (5024, 0, 5, 0, ''),
  (5024, 2, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5024, 4, 0, 1, '1,0'),
  (5024, 1, 5, 1, '0,2,1,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5024, 1, 2),
  (5024, 2, 0),
  (5024, 3, 1),
  (5024, 4, 3),
  (5024, 5, 2),
  (5024, 6, 0),
  (5024, 7, 3),
  (5024, 8, 0),
  (5024, 9, 3);
delete from stage_square where stage_id = 5025;
delete from stage_barricade where stage_id = 5025;
delete from stage_hint where stage_id = 5025;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5025, 5, 25, 6, 6, 2, 5, 11, 9);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5025, 5, 0, 2, ''),
  (5025, 2, 1, 2, ''),
  (5025, 4, 1, 2, ''),
  (5025, 0, 2, 0, ''),
  (5025, 2, 2, 2, ''),
  (5025, 0, 3, 2, ''),
  (5025, 1, 3, 2, ''),
  (5025, 5, 3, 2, ''),
  (5025, 2, 4, 2, ''),
  (5025, 4, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5025, 3, 2, 1, '1,0'),
  (5025, 1, 4, 1, '0,2,1,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5025, 1, 2),
  (5025, 2, 1),
  (5025, 3, 2),
  (5025, 4, 1),
  (5025, 5, 0),
  (5025, 6, 3),
  (5025, 7, 1),
  (5025, 8, 3),
  (5025, 9, 0);
delete from stage_square where stage_id = 5026;
delete from stage_barricade where stage_id = 5026;
delete from stage_hint where stage_id = 5026;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5026, 5, 26, 6, 6, 0, 1, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5026, 1, 0, 2, ''),
  (5026, 5, 0, 2, ''),
  (5026, 2, 1, 2, ''),
  (5026, 5, 1, 0, ''),
  (5026, 0, 2, 2, ''),
  (5026, 4, 2, 2, ''),
  (5026, 4, 3, 2, ''),
  (5026, 3, 4, 2, ''),
  (5026, 1, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5026, 5, 2, 1, '0,2,1,3'),
  (5026, 2, 5, 1, '0,1'),
  (5026, 5, 5, 1, '3,0,2,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5026, 1, 2),
  (5026, 2, 0),
  (5026, 3, 3),
  (5026, 4, 1),
  (5026, 5, 2),
  (5026, 6, 1),
  (5026, 7, 3),
  (5026, 8, 2),
  (5026, 9, 0),
  (5026, 10, 3),
  (5026, 11, 2);
delete from stage_square where stage_id = 5027;
delete from stage_barricade where stage_id = 5027;
delete from stage_hint where stage_id = 5027;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5027, 5, 27, 6, 6, 5, 3, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5027, 0, 0, 0, ''),
  (5027, 1, 0, 2, ''),
  (5027, 3, 0, 2, ''),
  (5027, 4, 0, 2, ''),
  (5027, 2, 1, 1, ''),
  (5027, 1, 2, 2, ''),
  (5027, 2, 2, 1, ''),
  (5027, 4, 3, 2, ''),
  (5027, 0, 4, 2, ''),
  (5027, 0, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5027, 0, 2, 1, '3,2'),
  (5027, 1, 3, 1, '1,3,0,2'),
  (5027, 3, 3, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5027, 1, 0),
  (5027, 2, 3),
  (5027, 3, 1),
  (5027, 4, 2),
  (5027, 5, 3),
  (5027, 6, 1),
  (5027, 7, 1),
  (5027, 8, 0),
  (5027, 9, 0),
  (5027, 10, 1),
  (5027, 11, 1),
  (5027, 12, 3),
  (5027, 13, 1);
delete from stage_square where stage_id = 5028;
delete from stage_barricade where stage_id = 5028;
delete from stage_hint where stage_id = 5028;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5028, 5, 28, 6, 6, 4, 2, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5028, 1, 0, 0, ''),
  (5028, 3, 0, 2, ''),
  (5028, 0, 1, 2, ''),
  (5028, 3, 1, 2, ''),
  (5028, 2, 2, 2, ''),
  (5028, 1, 3, 2, ''),
  (5028, 2, 3, 2, ''),
  (5028, 3, 4, 1, ''),
  (5028, 0, 5, 2, ''),
  (5028, 2, 5, 2, ''),
  (5028, 3, 5, 1, ''),
  (5028, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5028, 3, 2, 1, '3,0,2,1'),
  (5028, 5, 2, 1, '1,0'),
  (5028, 4, 4, 1, '1,3,0,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5028, 1, 1),
  (5028, 2, 0),
  (5028, 3, 2),
  (5028, 4, 3),
  (5028, 5, 0),
  (5028, 6, 0),
  (5028, 7, 3),
  (5028, 8, 1),
  (5028, 9, 2),
  (5028, 10, 1);
delete from stage_square where stage_id = 5029;
delete from stage_barricade where stage_id = 5029;
delete from stage_hint where stage_id = 5029;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5029, 5, 29, 6, 6, 4, 3, 14, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5029, 2, 0, 2, ''),
  (5029, 0, 1, 0, ''),
  (5029, 2, 1, 2, ''),
  (5029, 2, 2, 2, ''),
  (5029, 5, 2, 2, ''),
  (5029, 0, 3, 1, ''),
  (5029, 3, 3, 2, ''),
  (5029, 1, 4, 1, ''),
  (5029, 2, 4, 2, ''),
  (5029, 5, 4, 2, ''),
  (5029, 2, 5, 4, ''),
  (5029, 4, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5029, 0, 2, 1, '0,1'),
  (5029, 4, 4, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5029, 1, 1),
  (5029, 2, 3),
  (5029, 3, 0),
  (5029, 4, 2),
  (5029, 5, 0),
  (5029, 6, 3),
  (5029, 7, 0),
  (5029, 8, 3),
  (5029, 9, 1),
  (5029, 10, 1),
  (5029, 11, 3),
  (5029, 12, 0);
delete from stage_square where stage_id = 5030;
delete from stage_barricade where stage_id = 5030;
delete from stage_hint where stage_id = 5030;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5030, 5, 30, 6, 6, 1, 5, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5030, 3, 0, 1, ''),
  (5030, 5, 0, 0, ''),
  (5030, 1, 1, 2, ''),
  (5030, 3, 1, 2, ''),
  (5030, 4, 1, 2, ''),
  (5030, 0, 2, 2, ''),
  (5030, 5, 2, 2, ''),
  (5030, 5, 3, 2, ''),
  (5030, 2, 4, 2, ''),
  (5030, 3, 4, 1, ''),
  (5030, 4, 4, 1, ''),
  (5030, 2, 5, 2, ''),
  (5030, 4, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5030, 3, 3, 1, '3,0,2,1'),
  (5030, 4, 3, 1, '0,2,1,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5030, 1, 1),
  (5030, 2, 2),
  (5030, 3, 0),
  (5030, 4, 3),
  (5030, 5, 1),
  (5030, 6, 0),
  (5030, 7, 2),
  (5030, 8, 3),
  (5030, 9, 1),
  (5030, 10, 3),
  (5030, 11, 1),
  (5030, 12, 2),
  (5030, 13, 2);
delete from stage_square where stage_id = 5031;
delete from stage_barricade where stage_id = 5031;
delete from stage_hint where stage_id = 5031;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5031, 5, 31, 6, 6, 2, 3, 12, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5031, 0, 0, 2, ''),
  (5031, 1, 0, 0, ''),
  (5031, 1, 1, 2, ''),
  (5031, 2, 2, 2, ''),
  (5031, 3, 3, 2, ''),
  (5031, 1, 4, 2, ''),
  (5031, 3, 4, 1, ''),
  (5031, 2, 5, 3, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5031, 3, 0, 1, '1,3,0,2'),
  (5031, 2, 4, 1, '0,2,1,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5031, 1, 3),
  (5031, 2, 2),
  (5031, 3, 0),
  (5031, 4, 2),
  (5031, 5, 2),
  (5031, 6, 1),
  (5031, 7, 0),
  (5031, 8, 3),
  (5031, 9, 1),
  (5031, 10, 3);
delete from stage_square where stage_id = 5032;
delete from stage_barricade where stage_id = 5032;
delete from stage_hint where stage_id = 5032;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5032, 5, 32, 6, 6, 4, 5, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5032, 1, 0, 0, ''),
  (5032, 4, 0, 2, ''),
  (5032, 4, 1, 2, ''),
  (5032, 3, 2, 2, ''),
  (5032, 1, 3, 2, ''),
  (5032, 3, 3, 2, ''),
  (5032, 5, 3, 2, ''),
  (5032, 0, 4, 2, ''),
  (5032, 5, 4, 2, ''),
  (5032, 2, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5032, 2, 1, 1, '0,2,1,3'),
  (5032, 0, 2, 1, '2,3'),
  (5032, 5, 5, 1, '1,3,0,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5032, 1, 3),
  (5032, 2, 1),
  (5032, 3, 2),
  (5032, 4, 1),
  (5032, 5, 0),
  (5032, 6, 2),
  (5032, 7, 3),
  (5032, 8, 1),
  (5032, 9, 3),
  (5032, 10, 1),
  (5032, 11, 3);
delete from stage_square where stage_id = 5033;
delete from stage_barricade where stage_id = 5033;
delete from stage_hint where stage_id = 5033;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5033, 5, 33, 6, 6, 4, 2, 14, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5033, 4, 0, 1, ''),
  (5033, 0, 1, 2, ''),
  (5033, 2, 1, 2, ''),
  (5033, 5, 1, 1, ''),
  (5033, 3, 2, 2, ''),
  (5033, 3, 4, 2, ''),
  (5033, 5, 4, 2, ''),
  (5033, 3, 5, 0, ''),
  (5033, 4, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5033, 2, 3, 1, '1,0'),
  (5033, 5, 3, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5033, 1, 2),
  (5033, 2, 1),
  (5033, 3, 3),
  (5033, 4, 1),
  (5033, 5, 0),
  (5033, 6, 2),
  (5033, 7, 2),
  (5033, 8, 0),
  (5033, 9, 3),
  (5033, 10, 3),
  (5033, 11, 0),
  (5033, 12, 2);
delete from stage_square where stage_id = 5034;
delete from stage_barricade where stage_id = 5034;
delete from stage_hint where stage_id = 5034;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5034, 5, 34, 6, 6, 4, 5, 15, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5034, 5, 1, 2, ''),
  (5034, 1, 2, 2, ''),
  (5034, 3, 2, 2, ''),
  (5034, 2, 3, 2, ''),
  (5034, 0, 4, 2, ''),
  (5034, 0, 5, 0, ''),
  (5034, 5, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5034, 4, 0, 1, '2,3'),
  (5034, 1, 3, 0, ''),
  (5034, 3, 3, 0, ''),
  (5034, 2, 5, 1, '3,2'),
  (5034, 3, 5, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5034, 1, 1),
  (5034, 2, 1),
  (5034, 3, 0),
  (5034, 4, 3),
  (5034, 5, 3),
  (5034, 6, 1),
  (5034, 7, 3),
  (5034, 8, 0),
  (5034, 9, 2),
  (5034, 10, 2),
  (5034, 11, 1),
  (5034, 12, 2),
  (5034, 13, 3),
  (5034, 14, 0),
  (5034, 15, 3);
delete from stage_square where stage_id = 5035;
delete from stage_barricade where stage_id = 5035;
delete from stage_hint where stage_id = 5035;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5035, 5, 35, 6, 6, 2, 0, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5035, 3, 0, 2, ''),
  (5035, 4, 0, 0, ''),
  (5035, 2, 1, 2, ''),
  (5035, 0, 2, 1, ''),
  (5035, 4, 3, 2, ''),
  (5035, 5, 3, 2, ''),
  (5035, 3, 5, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5035, 4, 1, 1, '0,1'),
  (5035, 5, 1, 0, ''),
  (5035, 1, 3, 0, ''),
  (5035, 4, 5, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5035, 1, 3),
  (5035, 2, 0),
  (5035, 3, 0),
  (5035, 4, 2),
  (5035, 5, 1),
  (5035, 6, 0),
  (5035, 7, 2),
  (5035, 8, 0),
  (5035, 9, 1),
  (5035, 10, 2),
  (5035, 11, 1);
delete from stage_square where stage_id = 5036;
delete from stage_barricade where stage_id = 5036;
delete from stage_hint where stage_id = 5036;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5036, 5, 36, 8, 8, 6, 0, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5036, 4, 0, 2, ''),
  (5036, 3, 1, 2, ''),
  (5036, 6, 1, 2, ''),
  (5036, 7, 1, 2, ''),
  (5036, 0, 2, 2, ''),
  (5036, 5, 2, 2, ''),
  (5036, 2, 3, 1, ''),
  (5036, 1, 4, 0, ''),
  (5036, 4, 4, 2, ''),
  (5036, 2, 5, 1, ''),
  (5036, 2, 6, 2, ''),
  (5036, 7, 6, 2, ''),
  (5036, 5, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5036, 7, 3, 1, '2,1,3,0'),
  (5036, 4, 6, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5036, 1, 3),
  (5036, 2, 0),
  (5036, 3, 3),
  (5036, 4, 0),
  (5036, 5, 2),
  (5036, 6, 0),
  (5036, 7, 2),
  (5036, 8, 3),
  (5036, 9, 1),
  (5036, 10, 3),
  (5036, 11, 0);
delete from stage_square where stage_id = 5037;
delete from stage_barricade where stage_id = 5037;
delete from stage_hint where stage_id = 5037;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5037, 5, 37, 8, 8, 0, 7, 14, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5037, 0, 0, 2, ''),
  (5037, 3, 0, 2, ''),
  (5037, 5, 0, 0, ''),
  (5037, 7, 0, 2, ''),
  (5037, 4, 1, 2, ''),
  (5037, 2, 2, 2, ''),
  (5037, 1, 3, 2, ''),
  (5037, 7, 3, 2, ''),
  (5037, 4, 4, 2, ''),
  (5037, 6, 4, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5037, 2, 0, 1, '3,2'),
  (5037, 6, 0, 0, ''),
  (5037, 1, 1, 1, '1,3,0,2'),
  (5037, 2, 4, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5037, 1, 1),
  (5037, 2, 0),
  (5037, 3, 2),
  (5037, 4, 3),
  (5037, 5, 1),
  (5037, 6, 2),
  (5037, 7, 2),
  (5037, 8, 1),
  (5037, 9, 2),
  (5037, 10, 1),
  (5037, 11, 3),
  (5037, 12, 1);
delete from stage_square where stage_id = 5038;
delete from stage_barricade where stage_id = 5038;
delete from stage_hint where stage_id = 5038;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5038, 5, 38, 8, 8, 7, 7, 14, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5038, 6, 0, 1, ''),
  (5038, 2, 5, 0, ''),
  (5038, 5, 5, 2, ''),
  (5038, 1, 6, 3, ''),
  (5038, 6, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5038, 6, 1, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5038, 1, 1),
  (5038, 2, 3),
  (5038, 3, 3),
  (5038, 4, 0),
  (5038, 5, 2),
  (5038, 6, 1),
  (5038, 7, 3),
  (5038, 8, 0),
  (5038, 9, 2),
  (5038, 10, 1),
  (5038, 11, 3),
  (5038, 12, 1);
delete from stage_square where stage_id = 5039;
delete from stage_barricade where stage_id = 5039;
delete from stage_hint where stage_id = 5039;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5039, 5, 39, 8, 8, 7, 5, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5039, 1, 0, 1, ''),
  (5039, 4, 0, 1, ''),
  (5039, 0, 1, 0, ''),
  (5039, 2, 1, 1, ''),
  (5039, 3, 1, 2, ''),
  (5039, 1, 2, 2, ''),
  (5039, 6, 2, 2, ''),
  (5039, 7, 2, 1, ''),
  (5039, 0, 3, 2, ''),
  (5039, 2, 4, 2, ''),
  (5039, 5, 4, 2, ''),
  (5039, 6, 4, 1, ''),
  (5039, 7, 4, 2, ''),
  (5039, 4, 5, 2, ''),
  (5039, 1, 7, 1, ''),
  (5039, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5039, 4, 3, 1, '3,2'),
  (5039, 1, 5, 1, '1,0'),
  (5039, 5, 6, 1, '1,3,0,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5039, 1, 0),
  (5039, 2, 3),
  (5039, 3, 1),
  (5039, 4, 3),
  (5039, 5, 0),
  (5039, 6, 2),
  (5039, 7, 2),
  (5039, 8, 1),
  (5039, 9, 3),
  (5039, 10, 1),
  (5039, 11, 3);
delete from stage_square where stage_id = 5040;
delete from stage_barricade where stage_id = 5040;
delete from stage_hint where stage_id = 5040;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5040, 5, 40, 8, 8, 0, 7, 13, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5040, 5, 2, 4, ''),
  (5040, 0, 3, 1, ''),
  (5040, 2, 3, 2, ''),
  (5040, 1, 4, 1, ''),
  (5040, 2, 5, 0, ''),
  (5040, 6, 5, 2, ''),
  (5040, 7, 5, 1, ''),
  (5040, 1, 6, 1, ''),
  (5040, 1, 7, 2, ''),
  (5040, 3, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5040, 3, 4, 1, '2,3'),
  (5040, 0, 5, 1, '3,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5040, 1, 1),
  (5040, 2, 2),
  (5040, 3, 2),
  (5040, 4, 3),
  (5040, 5, 1),
  (5040, 6, 2),
  (5040, 7, 1),
  (5040, 8, 0),
  (5040, 9, 0),
  (5040, 10, 1),
  (5040, 11, 3);
delete from stage_square where stage_id = 5041;
delete from stage_barricade where stage_id = 5041;
delete from stage_hint where stage_id = 5041;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5041, 5, 41, 8, 8, 1, 0, 11, 10);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5041, 2, 0, 3, ''),
  (5041, 3, 0, 3, ''),
  (5041, 6, 0, 2, ''),
  (5041, 0, 1, 2, ''),
  (5041, 3, 1, 2, ''),
  (5041, 7, 2, 3, ''),
  (5041, 5, 4, 0, ''),
  (5041, 6, 4, 2, ''),
  (5041, 5, 5, 3, ''),
  (5041, 0, 6, 2, ''),
  (5041, 6, 7, 1, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5041, 4, 0, 1, '3,0,2,1'),
  (5041, 5, 7, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5041, 1, 3),
  (5041, 2, 2),
  (5041, 3, 0),
  (5041, 4, 2),
  (5041, 5, 1),
  (5041, 6, 2),
  (5041, 7, 1),
  (5041, 8, 0),
  (5041, 9, 3),
  (5041, 10, 0);
delete from stage_square where stage_id = 5042;
delete from stage_barricade where stage_id = 5042;
delete from stage_hint where stage_id = 5042;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5042, 5, 42, 8, 8, 7, 4, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5042, 2, 0, 2, ''),
  (5042, 7, 0, 2, ''),
  (5042, 5, 1, 2, ''),
  (5042, 3, 2, 2, ''),
  (5042, 1, 3, 1, ''),
  (5042, 4, 3, 2, ''),
  (5042, 7, 3, 1, ''),
  (5042, 1, 4, 1, ''),
  (5042, 4, 4, 0, ''),
  (5042, 6, 4, 2, ''),
  (5042, 0, 5, 2, ''),
  (5042, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5042, 0, 1, 1, '1,0'),
  (5042, 1, 3, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5042, 1, 1),
  (5042, 2, 1),
  (5042, 3, 3),
  (5042, 4, 1),
  (5042, 5, 3),
  (5042, 6, 0),
  (5042, 7, 3),
  (5042, 8, 1),
  (5042, 9, 0),
  (5042, 10, 0),
  (5042, 11, 2),
  (5042, 12, 0),
  (5042, 13, 2);
delete from stage_square where stage_id = 5043;
delete from stage_barricade where stage_id = 5043;
delete from stage_hint where stage_id = 5043;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5043, 5, 43, 8, 8, 6, 5, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5043, 3, 1, 1, ''),
  (5043, 5, 1, 2, ''),
  (5043, 1, 2, 2, ''),
  (5043, 2, 2, 2, ''),
  (5043, 3, 3, 2, ''),
  (5043, 7, 3, 1, ''),
  (5043, 1, 4, 0, ''),
  (5043, 4, 4, 2, ''),
  (5043, 6, 4, 2, ''),
  (5043, 5, 5, 2, ''),
  (5043, 0, 6, 2, ''),
  (5043, 0, 7, 2, ''),
  (5043, 5, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5043, 4, 0, 1, '0,1'),
  (5043, 5, 0, 1, '2,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5043, 1, 0),
  (5043, 2, 2),
  (5043, 3, 1),
  (5043, 4, 3),
  (5043, 5, 1),
  (5043, 6, 3),
  (5043, 7, 1),
  (5043, 8, 3),
  (5043, 9, 0),
  (5043, 10, 2),
  (5043, 11, 0),
  (5043, 12, 3),
  (5043, 13, 1);
delete from stage_square where stage_id = 5044;
delete from stage_barricade where stage_id = 5044;
delete from stage_hint where stage_id = 5044;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5044, 5, 44, 8, 8, 0, 0, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5044, 1, 0, 1, ''),
  (5044, 7, 0, 2, ''),
  (5044, 4, 1, 2, ''),
  (5044, 1, 3, 1, ''),
  (5044, 3, 3, 2, ''),
  (5044, 7, 3, 1, ''),
  (5044, 2, 4, 2, ''),
  (5044, 4, 4, 1, ''),
  (5044, 7, 4, 1, ''),
  (5044, 1, 5, 2, ''),
  (5044, 4, 5, 1, ''),
  (5044, 1, 7, 0, ''),
  (5044, 4, 7, 3, ''),
  (5044, 5, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5044, 1, 0, 1, '1,0'),
  (5044, 0, 5, 1, '2,3'),
  (5044, 3, 6, 1, '3,0,2,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5044, 1, 0),
  (5044, 2, 1),
  (5044, 3, 2),
  (5044, 4, 2),
  (5044, 5, 0),
  (5044, 6, 2),
  (5044, 7, 1),
  (5044, 8, 3),
  (5044, 9, 0),
  (5044, 10, 3),
  (5044, 11, 0),
  (5044, 12, 3);
delete from stage_square where stage_id = 5045;
delete from stage_barricade where stage_id = 5045;
delete from stage_hint where stage_id = 5045;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5045, 5, 45, 8, 8, 0, 2, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5045, 2, 0, 2, ''),
  (5045, 3, 1, 1, ''),
  (5045, 7, 1, 2, ''),
  (5045, 0, 2, 1, ''),
  (5045, 1, 2, 2, ''),
  (5045, 4, 2, 2, ''),
  (5045, 7, 2, 2, ''),
  (5045, 2, 3, 2, ''),
  (5045, 3, 3, 2, ''),
  (5045, 0, 4, 2, ''),
  (5045, 4, 5, 2, ''),
  (5045, 6, 5, 2, ''),
  (5045, 5, 6, 2, ''),
  (5045, 7, 7, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5045, 6, 1, 1, '2,3'),
  (5045, 0, 3, 1, '3,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5045, 1, 1),
  (5045, 2, 2),
  (5045, 3, 0),
  (5045, 4, 3),
  (5045, 5, 0),
  (5045, 6, 1),
  (5045, 7, 2),
  (5045, 8, 0),
  (5045, 9, 2),
  (5045, 10, 2),
  (5045, 11, 0),
  (5045, 12, 2),
  (5045, 13, 0);
delete from stage_square where stage_id = 5046;
delete from stage_barricade where stage_id = 5046;
delete from stage_hint where stage_id = 5046;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5046, 5, 46, 8, 8, 6, 0, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5046, 7, 0, 2, ''),
  (5046, 1, 4, 2, ''),
  (5046, 5, 4, 2, ''),
  (5046, 4, 5, 2, ''),
  (5046, 1, 6, 0, ''),
  (5046, 2, 6, 2, ''),
  (5046, 7, 6, 2, ''),
  (5046, 0, 7, 2, ''),
  (5046, 4, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5046, 7, 3, 0, ''),
  (5046, 0, 4, 1, '2,3'),
  (5046, 6, 4, 0, ''),
  (5046, 6, 6, 1, '2,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5046, 1, 0),
  (5046, 2, 0),
  (5046, 3, 2),
  (5046, 4, 0),
  (5046, 5, 3),
  (5046, 6, 3),
  (5046, 7, 0),
  (5046, 8, 3),
  (5046, 9, 1),
  (5046, 10, 3),
  (5046, 11, 0),
  (5046, 12, 3),
  (5046, 13, 1);
delete from stage_square where stage_id = 5047;
delete from stage_barricade where stage_id = 5047;
delete from stage_hint where stage_id = 5047;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5047, 5, 47, 8, 8, 7, 0, 12, 11);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5047, 1, 0, 2, ''),
  (5047, 4, 2, 1, ''),
  (5047, 5, 2, 1, ''),
  (5047, 6, 2, 2, ''),
  (5047, 7, 2, 2, ''),
  (5047, 4, 3, 1, ''),
  (5047, 1, 4, 2, ''),
  (5047, 4, 4, 1, ''),
  (5047, 4, 5, 2, ''),
  (5047, 5, 5, 2, ''),
  (5047, 2, 6, 2, ''),
  (5047, 4, 6, 2, ''),
  (5047, 6, 6, 2, ''),
  (5047, 7, 6, 2, ''),
  (5047, 1, 7, 2, ''),
  (5047, 7, 7, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5047, 6, 1, 1, '0,2,1,3'),
  (5047, 2, 7, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5047, 1, 3),
  (5047, 2, 0),
  (5047, 3, 2),
  (5047, 4, 1),
  (5047, 5, 2),
  (5047, 6, 0),
  (5047, 7, 3),
  (5047, 8, 0),
  (5047, 9, 0),
  (5047, 10, 3),
  (5047, 11, 0),
  (5047, 12, 2),
  (5047, 13, 0),
  (5047, 14, 2);
delete from stage_square where stage_id = 5048;
delete from stage_barricade where stage_id = 5048;
delete from stage_hint where stage_id = 5048;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5048, 5, 48, 8, 8, 5, 1, 15, 14);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5048, 1, 0, 2, ''),
  (5048, 5, 0, 1, ''),
  (5048, 2, 1, 2, ''),
  (5048, 4, 1, 2, ''),
  (5048, 5, 2, 3, ''),
  (5048, 7, 2, 1, ''),
  (5048, 0, 3, 2, ''),
  (5048, 1, 3, 2, ''),
  (5048, 3, 3, 2, ''),
  (5048, 4, 3, 2, ''),
  (5048, 5, 3, 2, ''),
  (5048, 3, 4, 0, ''),
  (5048, 4, 4, 3, ''),
  (5048, 6, 4, 3, ''),
  (5048, 3, 5, 2, ''),
  (5048, 5, 5, 1, ''),
  (5048, 7, 5, 2, ''),
  (5048, 0, 6, 2, ''),
  (5048, 6, 6, 2, ''),
  (5048, 1, 7, 2, ''),
  (5048, 2, 7, 3, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5048, 4, 4, 1, '1,3,0,2'),
  (5048, 7, 4, 1, '2,1,3,0'),
  (5048, 0, 5, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5048, 1, 2),
  (5048, 2, 3),
  (5048, 3, 0),
  (5048, 4, 2),
  (5048, 5, 0),
  (5048, 6, 3),
  (5048, 7, 0),
  (5048, 8, 3),
  (5048, 9, 1),
  (5048, 10, 0),
  (5048, 11, 3),
  (5048, 12, 1),
  (5048, 13, 3),
  (5048, 14, 2);
delete from stage_square where stage_id = 5049;
delete from stage_barricade where stage_id = 5049;
delete from stage_hint where stage_id = 5049;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5049, 5, 49, 8, 8, 0, 4, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5049, 0, 0, 2, ''),
  (5049, 1, 1, 2, ''),
  (5049, 2, 2, 1, ''),
  (5049, 3, 2, 2, ''),
  (5049, 5, 2, 2, ''),
  (5049, 0, 3, 2, ''),
  (5049, 3, 3, 4, ''),
  (5049, 2, 4, 1, ''),
  (5049, 3, 4, 1, ''),
  (5049, 6, 4, 2, ''),
  (5049, 3, 5, 1, ''),
  (5049, 4, 5, 2, ''),
  (5049, 7, 5, 2, ''),
  (5049, 1, 6, 2, ''),
  (5049, 3, 6, 2, ''),
  (5049, 4, 6, 0, ''),
  (5049, 6, 6, 1, ''),
  (5049, 0, 7, 2, ''),
  (5049, 2, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5049, 7, 0, 1, '1,3,0,2'),
  (5049, 3, 4, 1, '3,2'),
  (5049, 6, 7, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5049, 1, 2),
  (5049, 2, 1),
  (5049, 3, 1),
  (5049, 4, 2),
  (5049, 5, 0),
  (5049, 6, 0),
  (5049, 7, 3),
  (5049, 8, 0),
  (5049, 9, 1),
  (5049, 10, 2),
  (5049, 11, 0),
  (5049, 12, 2),
  (5049, 13, 1),
  (5049, 14, 3),
  (5049, 15, 3);
delete from stage_square where stage_id = 5050;
delete from stage_barricade where stage_id = 5050;
delete from stage_hint where stage_id = 5050;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5050, 5, 50, 8, 8, 7, 1, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5050, 6, 0, 2, ''),
  (5050, 2, 1, 2, ''),
  (5050, 4, 1, 0, ''),
  (5050, 5, 1, 2, ''),
  (5050, 2, 2, 2, ''),
  (5050, 5, 2, 2, ''),
  (5050, 1, 3, 1, ''),
  (5050, 3, 3, 2, ''),
  (5050, 4, 3, 2, ''),
  (5050, 0, 4, 1, ''),
  (5050, 2, 4, 1, ''),
  (5050, 3, 4, 1, ''),
  (5050, 3, 5, 2, ''),
  (5050, 4, 5, 2, ''),
  (5050, 0, 6, 1, ''),
  (5050, 1, 6, 1, ''),
  (5050, 3, 6, 2, ''),
  (5050, 7, 7, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5050, 1, 1, 1, '3,2'),
  (5050, 3, 2, 1, '0,2,1,3'),
  (5050, 2, 5, 1, '3,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5050, 1, 0),
  (5050, 2, 3),
  (5050, 3, 0),
  (5050, 4, 3),
  (5050, 5, 1),
  (5050, 6, 2),
  (5050, 7, 3),
  (5050, 8, 1),
  (5050, 9, 1),
  (5050, 10, 0),
  (5050, 11, 2),
  (5050, 12, 2),
  (5050, 13, 3),
  (5050, 14, 3),
  (5050, 15, 1),
  (5050, 16, 2),
  (5050, 17, 0);
delete from stage_square where stage_id = 5051;
delete from stage_barricade where stage_id = 5051;
delete from stage_hint where stage_id = 5051;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5051, 5, 51, 8, 10, 4, 1, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5051, 2, 0, 2, ''),
  (5051, 5, 0, 2, ''),
  (5051, 3, 1, 2, ''),
  (5051, 4, 2, 2, ''),
  (5051, 6, 2, 2, ''),
  (5051, 5, 3, 2, ''),
  (5051, 4, 4, 1, ''),
  (5051, 5, 5, 2, ''),
  (5051, 6, 6, 2, ''),
  (5051, 7, 6, 2, ''),
  (5051, 0, 7, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5051, 5, 4, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5051, 1, 1),
  (5051, 2, 0),
  (5051, 3, 2),
  (5051, 4, 0),
  (5051, 5, 1),
  (5051, 6, 3),
  (5051, 7, 0),
  (5051, 8, 2),
  (5051, 9, 0),
  (5051, 10, 3),
  (5051, 11, 3),
  (5051, 12, 0);
delete from stage_square where stage_id = 5052;
delete from stage_barricade where stage_id = 5052;
delete from stage_hint where stage_id = 5052;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5052, 5, 52, 8, 10, 0, 5, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5052, 6, 3, 2, ''),
  (5052, 1, 4, 2, ''),
  (5052, 5, 4, 3, ''),
  (5052, 5, 5, 3, ''),
  (5052, 0, 6, 2, ''),
  (5052, 5, 6, 2, ''),
  (5052, 2, 7, 2, ''),
  (5052, 4, 7, 3, ''),
  (5052, 6, 7, 2, ''),
  (5052, 7, 7, 2, ''),
  (5052, 3, 8, 1, ''),
  (5052, 4, 8, 1, ''),
  (5052, 6, 8, 3, ''),
  (5052, 7, 8, 2, ''),
  (5052, 2, 9, 1, ''),
  (5052, 3, 9, 3, ''),
  (5052, 4, 9, 1, ''),
  (5052, 5, 9, 2, ''),
  (5052, 7, 9, 0, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5052, 5, 7, 1, '2,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5052, 1, 2),
  (5052, 2, 3),
  (5052, 3, 1),
  (5052, 4, 3),
  (5052, 5, 0),
  (5052, 6, 3),
  (5052, 7, 0),
  (5052, 8, 2),
  (5052, 9, 2),
  (5052, 10, 1),
  (5052, 11, 2),
  (5052, 12, 0),
  (5052, 13, 2);
delete from stage_square where stage_id = 5053;
delete from stage_barricade where stage_id = 5053;
delete from stage_hint where stage_id = 5053;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5053, 5, 53, 8, 10, 6, 4, 13, 12);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5053, 4, 1, 2, ''),
  (5053, 2, 3, 2, ''),
  (5053, 1, 4, 2, ''),
  (5053, 5, 4, 2, ''),
  (5053, 0, 5, 2, ''),
  (5053, 4, 6, 2, ''),
  (5053, 6, 6, 2, ''),
  (5053, 0, 7, 2, ''),
  (5053, 4, 8, 0, ''),
  (5053, 5, 8, 2, ''),
  (5053, 2, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5053, 4, 3, 1, '0,1'),
  (5053, 0, 8, 1, '2,3');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5053, 1, 0),
  (5053, 2, 3),
  (5053, 3, 0),
  (5053, 4, 3),
  (5053, 5, 1),
  (5053, 6, 2),
  (5053, 7, 1),
  (5053, 8, 2),
  (5053, 9, 2),
  (5053, 10, 3),
  (5053, 11, 0),
  (5053, 12, 2);
delete from stage_square where stage_id = 5054;
delete from stage_barricade where stage_id = 5054;
delete from stage_hint where stage_id = 5054;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5054, 5, 54, 8, 10, 7, 9, 16, 15);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5054, 2, 0, 2, ''),
  (5054, 6, 0, 2, ''),
  (5054, 3, 1, 0, ''),
  (5054, 5, 1, 2, ''),
  (5054, 2, 2, 2, ''),
  (5054, 3, 2, 2, ''),
  (5054, 4, 3, 2, ''),
  (5054, 0, 5, 1, ''),
  (5054, 3, 5, 1, ''),
  (5054, 6, 7, 2, ''),
  (5054, 2, 8, 1, ''),
  (5054, 7, 8, 2, ''),
  (5054, 1, 9, 1, ''),
  (5054, 4, 9, 2, ''),
  (5054, 5, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5054, 0, 3, 1, '2,3'),
  (5054, 3, 6, 1, '2,3'),
  (5054, 3, 8, 1, '1,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5054, 1, 3),
  (5054, 2, 1),
  (5054, 3, 3),
  (5054, 4, 3),
  (5054, 5, 0),
  (5054, 6, 1),
  (5054, 7, 2),
  (5054, 8, 0),
  (5054, 9, 1),
  (5054, 10, 2),
  (5054, 11, 1),
  (5054, 12, 3),
  (5054, 13, 1),
  (5054, 14, 3),
  (5054, 15, 0);
delete from stage_square where stage_id = 5055;
delete from stage_barricade where stage_id = 5055;
delete from stage_hint where stage_id = 5055;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5055, 5, 55, 8, 10, 7, 3, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5055, 3, 0, 2, ''),
  (5055, 4, 0, 2, ''),
  (5055, 1, 1, 0, ''),
  (5055, 5, 1, 2, ''),
  (5055, 7, 2, 2, ''),
  (5055, 5, 3, 2, ''),
  (5055, 6, 4, 2, ''),
  (5055, 6, 6, 2, ''),
  (5055, 2, 7, 2, ''),
  (5055, 4, 8, 2, ''),
  (5055, 5, 8, 2, ''),
  (5055, 5, 9, 2, ''),
  (5055, 7, 9, 3, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5055, 4, 7, 1, '0,2,1,3'),
  (5055, 6, 8, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5055, 1, 3),
  (5055, 2, 2),
  (5055, 3, 0),
  (5055, 4, 3),
  (5055, 5, 1),
  (5055, 6, 2),
  (5055, 7, 1),
  (5055, 8, 0),
  (5055, 9, 3),
  (5055, 10, 1),
  (5055, 11, 3),
  (5055, 12, 1),
  (5055, 13, 3);
delete from stage_square where stage_id = 5056;
delete from stage_barricade where stage_id = 5056;
delete from stage_hint where stage_id = 5056;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5056, 5, 56, 8, 10, 7, 4, 14, 13);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5056, 5, 0, 2, ''),
  (5056, 4, 1, 1, ''),
  (5056, 1, 2, 2, ''),
  (5056, 4, 2, 1, ''),
  (5056, 5, 2, 1, ''),
  (5056, 3, 3, 2, ''),
  (5056, 4, 4, 2, ''),
  (5056, 6, 4, 2, ''),
  (5056, 5, 5, 2, ''),
  (5056, 6, 5, 2, ''),
  (5056, 3, 6, 1, ''),
  (5056, 7, 6, 2, ''),
  (5056, 3, 7, 1, ''),
  (5056, 4, 7, 2, ''),
  (5056, 7, 7, 0, ''),
  (5056, 3, 8, 1, ''),
  (5056, 3, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5056, 1, 4, 1, '3,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5056, 1, 1),
  (5056, 2, 3),
  (5056, 3, 0),
  (5056, 4, 3),
  (5056, 5, 1),
  (5056, 6, 1),
  (5056, 7, 0),
  (5056, 8, 3),
  (5056, 9, 0),
  (5056, 10, 1),
  (5056, 11, 2),
  (5056, 12, 0),
  (5056, 13, 3),
  (5056, 14, 0),
  (5056, 15, 0),
  (5056, 16, 2),
  (5056, 17, 1);
delete from stage_square where stage_id = 5057;
delete from stage_barricade where stage_id = 5057;
delete from stage_hint where stage_id = 5057;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5057, 5, 57, 8, 10, 7, 9, 16, 15);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5057, 5, 0, 2, ''),
  (5057, 3, 1, 0, ''),
  (5057, 5, 1, 2, ''),
  (5057, 1, 2, 1, ''),
  (5057, 2, 4, 2, ''),
  (5057, 4, 4, 2, ''),
  (5057, 7, 4, 4, ''),
  (5057, 2, 5, 2, ''),
  (5057, 6, 5, 2, ''),
  (5057, 7, 5, 2, ''),
  (5057, 3, 6, 2, ''),
  (5057, 4, 6, 2, ''),
  (5057, 5, 6, 2, ''),
  (5057, 4, 7, 1, ''),
  (5057, 3, 8, 1, ''),
  (5057, 7, 8, 1, ''),
  (5057, 3, 9, 2, ''),
  (5057, 5, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5057, 1, 5, 1, '2,3'),
  (5057, 2, 7, 1, '0,2,1,3'),
  (5057, 3, 8, 1, '3,2');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5057, 1, 1),
  (5057, 2, 3),
  (5057, 3, 0),
  (5057, 4, 1),
  (5057, 5, 3),
  (5057, 6, 2),
  (5057, 7, 1),
  (5057, 8, 2),
  (5057, 9, 1),
  (5057, 10, 3),
  (5057, 11, 0),
  (5057, 12, 3),
  (5057, 13, 0),
  (5057, 14, 3),
  (5057, 15, 1);
delete from stage_square where stage_id = 5058;
delete from stage_barricade where stage_id = 5058;
delete from stage_hint where stage_id = 5058;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5058, 5, 58, 8, 10, 2, 9, 17, 16);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5058, 3, 0, 2, ''),
  (5058, 7, 0, 2, ''),
  (5058, 5, 1, 2, ''),
  (5058, 2, 2, 2, ''),
  (5058, 6, 2, 1, ''),
  (5058, 0, 3, 2, ''),
  (5058, 7, 3, 2, ''),
  (5058, 2, 4, 2, ''),
  (5058, 5, 4, 0, ''),
  (5058, 3, 5, 2, ''),
  (5058, 5, 5, 2, ''),
  (5058, 3, 6, 2, ''),
  (5058, 0, 7, 2, ''),
  (5058, 4, 7, 2, ''),
  (5058, 6, 7, 2, ''),
  (5058, 7, 8, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5058, 6, 0, 0, ''),
  (5058, 7, 4, 0, ''),
  (5058, 1, 6, 0, '');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5058, 1, 1),
  (5058, 2, 3),
  (5058, 3, 1),
  (5058, 4, 2),
  (5058, 5, 1),
  (5058, 6, 2),
  (5058, 7, 0),
  (5058, 8, 2),
  (5058, 9, 0),
  (5058, 10, 2),
  (5058, 11, 1),
  (5058, 12, 3),
  (5058, 13, 1),
  (5058, 14, 3),
  (5058, 15, 0),
  (5058, 16, 2);
delete from stage_square where stage_id = 5059;
delete from stage_barricade where stage_id = 5059;
delete from stage_hint where stage_id = 5059;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5059, 5, 59, 8, 10, 0, 9, 17, 16);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5059, 0, 0, 2, ''),
  (5059, 2, 0, 2, ''),
  (5059, 3, 0, 0, ''),
  (5059, 6, 0, 2, ''),
  (5059, 1, 1, 2, ''),
  (5059, 3, 1, 2, ''),
  (5059, 2, 3, 2, ''),
  (5059, 0, 4, 2, ''),
  (5059, 1, 4, 2, ''),
  (5059, 3, 5, 2, ''),
  (5059, 1, 6, 2, ''),
  (5059, 5, 6, 1, ''),
  (5059, 6, 6, 2, ''),
  (5059, 3, 8, 2, ''),
  (5059, 5, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5059, 5, 0, 1, '3,2'),
  (5059, 0, 8, 1, '0,2,1,3'),
  (5059, 4, 9, 1, '0,1');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5059, 1, 2),
  (5059, 2, 3),
  (5059, 3, 1),
  (5059, 4, 2),
  (5059, 5, 1),
  (5059, 6, 2),
  (5059, 7, 1),
  (5059, 8, 0),
  (5059, 9, 0),
  (5059, 10, 1),
  (5059, 11, 1),
  (5059, 12, 2),
  (5059, 13, 3),
  (5059, 14, 0),
  (5059, 15, 1),
  (5059, 16, 3);
delete from stage_square where stage_id = 5060;
delete from stage_barricade where stage_id = 5060;
delete from stage_hint where stage_id = 5060;
insert or replace into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, perfect_count) values (5060, 5, 60, 8, 10, 5, 1, 16, 15);
insert or replace into stage_square (stage_id, x, y, type, param) values
  (5060, 0, 0, 2, ''),
  (5060, 2, 0, 2, ''),
  (5060, 6, 2, 0, ''),
  (5060, 7, 2, 2, ''),
  (5060, 1, 3, 2, ''),
  (5060, 5, 3, 1, ''),
  (5060, 3, 4, 1, ''),
  (5060, 2, 5, 1, ''),
  (5060, 6, 6, 2, ''),
  (5060, 0, 7, 2, ''),
  (5060, 0, 8, 2, ''),
  (5060, 1, 8, 1, ''),
  (5060, 2, 8, 1, ''),
  (5060, 7, 8, 2, ''),
  (5060, 3, 9, 2, '');
insert or replace into stage_barricade (stage_id, x, y, type, param) values
  (5060, 1, 8, 1, '3,2'),
  (5060, 4, 9, 1, '2,1,3,0');
insert or replace into stage_hint (stage_id, move_no, direction) values
  (5060, 1, 0),
  (5060, 2, 3),
  (5060, 3, 0),
  (5060, 4, 0),
  (5060, 5, 3),
  (5060, 6, 2),
  (5060, 7, 2),
  (5060, 8, 0),
  (5060, 9, 2),
  (5060, 10, 3),
  (5060, 11, 1),
  (5060, 12, 3),
  (5060, 13, 1),
  (5060, 14, 2),
  (5060, 15, 2),
  (5060, 16, 3),
  (5060, 17, 1);
