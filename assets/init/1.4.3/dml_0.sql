/* Sharing. */
insert or ignore into msg (id, value_jp, value_zh_hk) values
  ('share_title', 'Corvalisse', 'Corvalisse'),
  ('share_subject', 'いっしょにあそぼう！', '一齊嚟玩啦！'),
  ('share_text', 'アザラシをすべらせてりんごをあつめるパズル「Corvalisse」であそんでるよ！\r\n%s', '我喺玩「Corvalisse」，一個幫海豹滑去搵蘋果嘅益智遊戲！\r\n%s');
