"""The achievement chains, and the official ranks that their points earn."""

COIN, GOLD = 4, 5
GENERAL, CAMPAIGN, RIVALRY, COLLECTION, VIP = 1, 2, 3, 4, 5
TO_STAGE, TO_EXPEDITION, TO_DRAW_HALL, TO_MINE, TO_MARKET, TO_BOARD, TO_FRIENDS = 1, 4, 5, 7, 8, 11, 12
TO_RECHARGE, TO_LINE_UP, TO_BOSS, TO_ARENA, TO_LADDER = 13, 14, 16, 17, 18
NEWEST_STAGE = -1

# By tab: deed, description, jump, and each step's name and target.
CHAINS = {
    GENERAL: [
        ("PLAYER_LEVEL", "主公达到{}级", TO_STAGE,
         {"揭竿而起": 5, "小有名气": 10, "割据一方": 25, "三分天下": 50, "号令诸侯": 75, "一统河山": 100}),
        ("BEST_CARD_LEVEL", "将一名武将升到{}级", TO_LINE_UP, {"百人敌": 10, "千人敌": 30, "万人敌": 60}),
        ("SURMOUNT_CARD", "突破武将{}次", TO_LINE_UP, {"刮目相看": 1, "青出于蓝": 10, "登峰造极": 30}),
        ("FINISH_DAILY_TASK", "完成{}个每日任务", TO_BOARD, {"勤于政事": 5, "日理万机": 50, "鞠躬尽瘁": 300}),
        ("FRIENDS", "结交{}位好友", TO_FRIENDS, {"桃园结义": 2, "八方来朋": 8, "四海之内": 20}),
        ("SEND_MINER", "派武将采矿{}次", TO_MINE, {"凿山开道": 5, "铜山在望": 50, "金玉满堂": 300}),
        ("SPEND_COINS", "累计花费{}铜钱", TO_MARKET, {"仗义疏财": 50000, "一掷千金": 500000, "富可敌国": 5000000}),
    ],
    CAMPAIGN: [
        ("NORMAL_STAGES_PASSED", "通过{}个普通关卡（各难度分别计数）", TO_STAGE,
         {"旗开得胜": 3, "势如破竹": 15, "攻无不克": 40, "横扫千军": 81}),
        ("ELITE_STAGES_PASSED", "通过{}个精英关卡", TO_STAGE, {"单刀赴会": 3, "过关斩将": 12, "七进七出": 27}),
        ("WIN_NORMAL_STAGE", "在普通关卡获胜{}次", TO_STAGE, {"久经沙场": 50, "戎马半生": 300, "老骥伏枥": 1500}),
        ("FIGHT_BOSS", "挑战世界首领{}次", TO_BOSS, {"初生牛犊": 1, "同仇敌忾": 20, "擒贼擒王": 100}),
        ("BEST_TOWER_FLOOR", "登上通天塔第{}层", 0, {"拾级而上": 5, "高瞻远瞩": 15, "手可摘星": 30}),
    ],
    RIVALRY: [
        ("WIN_RAID", "在征战中获胜{}次", TO_EXPEDITION, {"攻城略地": 5, "东征西讨": 50, "威震华夏": 300}),
        ("BEST_RAID_STREAK", "在征战中连胜{}场", TO_EXPEDITION, {"连战连捷": 3, "锐不可当": 8, "常胜将军": 15}),
        ("BEST_RAID_SCORE", "征战积分达到{}", TO_EXPEDITION, {"军功初立": 300, "战功赫赫": 2000, "封狼居胥": 6000}),
        ("FIGHT_RANK_MATCH", "在竞技场挑战{}次", TO_LADDER, {"跃马扬鞭": 5, "棋逢对手": 50, "煮酒论英雄": 300}),
        ("WIN_ARENA", "在比武场获胜{}次", TO_ARENA, {"阵前单挑": 1, "挑灯夜战": 20, "天下无双": 100}),
    ],
    COLLECTION: [
        ("GENERALS_COLLECTED", "收集{}名不同的武将", TO_DRAW_HALL,
         {"礼贤下士": 5, "三顾茅庐": 15, "猛将如云": 30, "周公吐哺": 45}),
        ("WEAPONS_COLLECTED", "收集{}种兵器", TO_STAGE, {"利刃在手": 2, "武库森森": 6}),
        ("ARMORS_COLLECTED", "收集{}种铠甲", TO_STAGE, {"披坚执锐": 2, "甲光向日": 5}),
        ("ACCESSORIES_COLLECTED", "收集{}种饰品", TO_STAGE, {"佩玉鸣鸾": 2, "奇珍异宝": 5}),
    ],
    VIP: [
        ("VIP_LEVEL", "VIP达到{}级", TO_RECHARGE, {"座上之宾": 1, "名门望族": 4, "四世三公": 8, "位极人臣": 12}),
        ("SPEND_GOLD", "累计花费{}元宝", TO_MARKET, {"出手不凡": 500, "千金买骨": 5000, "挥金如土": 50000}),
    ],
}

# Each rank and the points that it takes.
RANKS = {"亭长": 10, "县尉": 50, "县令": 100, "郡丞": 180, "太守": 280, "刺史": 400, "州牧": 550, "尚书令": 720,
         "太尉": 900, "丞相": 1100}


def achievements():
    for tab, chains in CHAINS.items():
        for chain, (deed, text, jump, steps) in enumerate(chains, 1):
            for step, (name, target) in enumerate(steps.items(), 1):
                row_id = 10000 * tab + 100 * chain + step
                yield {
                    "id": row_id,
                    "name": name,
                    "desc": text.format(target),
                    "sheet_type": tab,
                    "condition": deed,
                    "condition_para": target,
                    "pre_task": row_id - 1 if step > 1 else -1,
                    "jump_type": jump,
                    "jump_value": NEWEST_STAGE if jump == TO_STAGE else 0,
                    "bonus": [[COIN, 0, 2000 * step**2], [GOLD, 0, 10 * step**2]],
                    "point": 10 * step,
                }


def tables():
    return {
        "achievement": list(achievements()),
        "position": [
            {"id": rank, "position_name": name, "achievement_point": points,
             "bonus": [[COIN, 0, 3000 * rank], [GOLD, 0, 5 * rank]]}
            for rank, (name, points) in enumerate(RANKS.items(), 1)
        ],
    }
