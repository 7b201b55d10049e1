/* English: the message table gets a third language column, value_en, after the two it had
   (rows are read by position, so the old columns stay where they are). alter table add column
   fails when a version runs again after its commit, so the table is built anew with every row
   it holds and takes the old name; run twice, it leaves the same table. A message a later
   version adds without an English text reads as empty, never as a failed insert. */
create table if not exists msg_with_english (
  id text not null primary key,
  value_jp text not null,
  value_zh_hk text not null,
  value_en text not null default ''
);
insert or ignore into msg_with_english (id, value_jp, value_zh_hk)
  select id, value_jp, value_zh_hk from msg;
drop table msg;
alter table msg_with_english rename to msg;
