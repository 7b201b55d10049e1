/* Master tables (read-only at run time) and the player's progress tables. Readers read columns by
   position, so the column order of every table is part of the data format. */
create table if not exists stage (
  stage_id integer not null primary key,
  section_id integer not null,
  stage_no integer not null,
  width integer not null,
  height integer not null,
  start_x integer not null,
  start_y integer not null,
  move_limit integer not null,
  perfect_count integer not null
);
create index if not exists stage_by_section on stage (section_id, stage_no);
create table if not exists stage_square (
  stage_id integer not null,
  x integer not null,
  y integer not null,
  type integer not null,
  param text not null default '',
  primary key (stage_id, x, y)
);
create table if not exists stage_barricade (
  stage_id integer not null,
  x integer not null,
  y integer not null,
  type integer not null,
  param text not null default '',
  primary key (stage_id, x, y)
);
create table if not exists stage_hint (
  stage_id integer not null,
  move_no integer not null,
  direction integer not null,
  primary key (stage_id, move_no)
);
create table if not exists section (
  section_id integer not null primary key,
  section_no integer not null,
  name_key text not null
);
create table if not exists section_open (
  section_id integer not null primary key,
  required_apples integer not null,
  open_section_id integer not null
);
create table if not exists section_open_stage (
  section_id integer not null,
  stage_id integer not null,
  primary key (section_id, stage_id)
);
create table if not exists msg (
  id text not null primary key,
  value_jp text not null,
  value_zh_hk text not null
);
create table if not exists stage_user (
  stage_id integer not null primary key,
  status integer not null
);
create table if not exists section_user (
  section_id integer not null primary key,
  status integer not null,
  apple_count integer not null,
  flags integer not null
);
