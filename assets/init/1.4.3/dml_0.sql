/* Sharing. */
insert or ignore into msg (id, value_jp, value_zh_hk) values
  ('share_title', 'Corvalisse', 'Corvalisse'),
  ('share_subject', 'いっしょにあそぼう！', '一起來玩吧！'),
  ('share_text', 'アザラシをすべらせてりんごをあつめるパズル「Corvalisse」であそんでるよ！\r\n%s', '我正在玩「Corvalisse」，一款讓海豹滑行去找蘋果的益智遊戲！\r\n%s');
