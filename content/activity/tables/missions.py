"""The seven-day event: each day's tabs of missions, and its half-price offer."""

from _rewards import Drops, book, chips, coins, experience, general, gold, pouches, souls, stamina, tickets, tokens

# Kind of goal: tab, deed, text, jump type, jump value.
CAMPAIGN = (1, "NORMAL_STAGES_PASSED", "通关{}个普通关卡", 1, -1)
GENERALS = (2, "BEST_CARD_LEVEL", "将一名武将升到{}级", 14, 0)
FORGE = (3, "BEST_EQUIPMENT_LEVEL", "将一件装备强化到{}级", 14, 0)
TASKS = (4, "FINISH_DAILY_TASK", "累计完成{}个日常任务", 11, 0)
SIGN_IN = (5, "SIGN_IN", "累计签到{}天", 21, 0)
LADDER = (6, "LADDER_PLACE", "竞技场排名进入前{}名", 18, 0)
ELITE = (7, "ELITE_STAGES_PASSED", "通关{}个精英关卡", 1, -1)
SKILLS = (8, "BEST_SKILL_LEVEL", "将一名武将的技能升到{}级", 14, 0)
SOUL_STORE = (9, "BUY_IN_SOUL_STORE", "在将魂商店购买{}次", 19, 0)
TALENTS = (10, "TALENT_POINTS_SPENT", "累计投入{}点天赋", 20, 0)
RAIDS = (11, "WIN_RAID", "在征战中获胜{}次", 4, 0)
LEVEL = (12, "PLAYER_LEVEL", "主公等级达到{}级", 1, -1)
WASH = (13, "WASH_EQUIPMENT", "洗练装备{}次", 14, 0)
BOSS = (14, "FIGHT_BOSS", "讨伐世界首领{}次", 16, 0)

# For each day its tabs, each with its targets and their rewards.
DAYS = [
    [(SIGN_IN, {1: gold(50)}),
     (CAMPAIGN, {3: coins(5000), 7: stamina(1), 12: pouches(1)}),
     (GENERALS, {5: experience(1, 5), 10: experience(1, 10), 15: gold(80)})],
    [(SIGN_IN, {2: stamina(2)}),
     (FORGE, {5: coins(10000), 10: coins(20000), 20: gold(100)}),
     (TASKS, {2: tickets(10), 5: gold(50), 10: pouches(1)})],
    [(SIGN_IN, {3: gold(80)}),
     (RAIDS, {3: tokens(2), 10: coins(30000), 20: gold(100)}),
     (SKILLS, {2: book(1, 5), 4: book(2, 3), 6: book(3, 2)})],
    [(SIGN_IN, {4: tickets(20)}),
     (ELITE, {1: stamina(2), 4: gold(80), 8: chips(130403, 10)}),
     (LADDER, {50: coins(30000), 25: gold(100), 10: pouches(2)})],
    [(SIGN_IN, {5: gold(120)}),
     (SOUL_STORE, {1: souls(100), 3: souls(200), 8: gold(120)}),
     (TALENTS, {10: coins(20000), 50: gold(80), 120: pouches(2)})],
    [(SIGN_IN, {6: experience(3, 3)}),
     (BOSS, {1: coins(30000), 5: gold(100), 12: chips(140405, 10)}),
     (WASH, {1: coins(20000), 5: gold(80), 15: book(4, 2)})],
    [(SIGN_IN, {7: pouches(3)}),
     (LEVEL, {20: gold(100), 28: pouches(2), 35: general(130504)}),
     (CAMPAIGN, {25: stamina(3), 40: gold(200), 60: pouches(3)})],
]

# Each day's goods and their full price in gold.
HALF_PRICE = [
    (stamina(4), 200), (pouches(2), 400), (experience(3, 10), 300), (book(3, 10), 400),
    (coins(300000), 600), (chips(110503, 15), 900), (pouches(9), 1800),
]


def tables():
    drop = Drops(103020001)
    missions = []
    for day, tabs in enumerate(DAYS, 1):
        for place, ((tab, deed, text, jump, jump_value), goals) in enumerate(tabs, 1):
            for step, (target, reward) in enumerate(goals.items(), 1):
                missions.append({
                    "id": day * 100 + place * 10 + step, "activity_type": day, "membership": tab, "deed": deed,
                    "desciption": text.format(target), "var": target, "jump_type": jump, "jump_value": jump_value,
                    "bonus": [drop(reward)],
                })
    offers = [
        {"id": day, "bonus": [drop(goods)], "cost": price // 2, "cost_originalprice": price}
        for day, (goods, price) in enumerate(HALF_PRICE, 1)
    ]
    return {"mission_info": missions, "activity_odds": offers, "drop": drop.rows}
