/* Items arrive with the hint tickets. */
create table if not exists item (
  id text not null primary key,
  name text not null,
  description text not null
);
create table if not exists item_user (
  id text not null primary key,
  qty integer not null
);
