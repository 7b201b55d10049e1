"""Words drawn into pictures, per language ("ja" under the plain file name, "zh_hk" under _zh_hk,
"en" under _en). The English button words are the ones the English messages name: Retry, How to
Play, Hint."""

LABELS = {
    "logo":        {"ja": "すべって！アザラシ", "zh_hk": "滑呀！小海豹", "en": "Slide, Seal!"},
    "share":       {"ja": "シェア", "zh_hk": "分享", "en": "Share"},
    "privacy":     {"ja": "プライバシー", "zh_hk": "私隱政策", "en": "Privacy"},
    "moves_left":  {"ja": "のこり", "zh_hk": "剩餘", "en": "Moves"},
    "perfect":     {"ja": "パーフェクト", "zh_hk": "完美", "en": "Perfect"},
    "menu":        {"ja": "メニュー", "zh_hk": "選單", "en": "Menu"},
    "hint":        {"ja": "ヒント", "zh_hk": "提示", "en": "Hint"},
    "exit":        {"ja": "やめる", "zh_hk": "離開", "en": "Quit"},
    "again":       {"ja": "もういちど", "zh_hk": "再玩一次", "en": "Retry"},
    "how_to":      {"ja": "あそびかた", "zh_hk": "玩法", "en": "How to Play"},
    "next":        {"ja": "つぎへ", "zh_hk": "下一關", "en": "Next"},
    "close":       {"ja": "とじる", "zh_hk": "關閉", "en": "Close"},
    "yes":         {"ja": "はい", "zh_hk": "是", "en": "Yes"},
    "no":          {"ja": "いいえ", "zh_hk": "否", "en": "No"},
    "title":       {"ja": "タイトル", "zh_hk": "標題", "en": "Title"},
}

# The first-play tutorial: a heading and four short steps.
TUTORIAL_1 = {
    "ja": ["あそびかた",
           "画面をはじくと アザラシがすべるよ",
           "なにかにぶつかるまで とまらない",
           "りんごの上でとまれば クリア！",
           "少ない手数なら パーフェクト！"],
    "zh_hk": ["玩法",
              "滑動畫面，海豹就會滑行",
              "撞到東西之前不會停下",
              "停在蘋果上就過關！",
              "用最少步數過關就是完美！"],
    "en": ["How to Play",
           "Flick the screen and the seal slides",
           "It slides until it hits something",
           "Stop on the apple to clear the stage!",
           "Clear in few moves for a Perfect!"],
}

# One line per kind on the kinds tutorial, in the order of its rows.
TUTORIAL_2 = {
    "ja": {"rock": "氷のブロック：とおれない",
           "clod": "土：ここでとまる",
           "crack": "ひびの氷：一度とおると…",
           "hole": "…穴があいて とおれない",
           "stone": "石：おすと１マスうごく",
           "jump": "ジャンプ台：とびこえる",
           "animal": "ペンギン：矢印の向きにあるく"},
    "zh_hk": {"rock": "冰塊：無法通過",
              "clod": "泥土：會在這裏停下",
              "crack": "裂冰：走過一次後…",
              "hole": "…變成洞，無法通過",
              "stone": "石頭：推一下移動一格",
              "jump": "彈跳台：跳過障礙物",
              "animal": "企鵝：朝箭頭方向走"},
    "en": {"rock": "Ice block: no way through",
           "clod": "Earth: the seal stops here",
           "crack": "Cracked ice: once over it…",
           "hole": "…it breaks: no way through",
           "stone": "Stone: a push moves it 1 square",
           "jump": "Spring: jumps over the next",
           "animal": "Penguin: walks where it points"},
}


def label(key, lang):
    return LABELS[key][lang]
