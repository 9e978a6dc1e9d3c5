"""The calendar of activities, and what the milestone, exchange and festival events give."""

from _rewards import (Drops, book, chips, coins, experience, general, gold, merits, mooncakes, pouches, stamina,
                      tickets)

DATES, SINCE_OPENING, SINCE_CREATION = 1, 2, 3
FIRST_DAY, LAST_DAY = 20200101, 21000101
ALWAYS = (DATES, FIRST_DAY, LAST_DAY)
NEW, HOT, LIMITED = 1, 2, 3

RECHARGE_MILESTONES = {
    60: [coins(30000), stamina(2)],
    300: [pouches(2), experience(2, 10)],
    1000: [pouches(5), book(3, 5)],
    3000: [chips(130502, 30), book(4, 5)],
    6000: [general(140501), experience(4, 10)],
}
SPEND_MILESTONES = {
    200: [coins(20000), tickets(10)],
    800: [stamina(3), experience(2, 10)],
    2000: [pouches(3), book(3, 3)],
    5000: [chips(110502, 20), coins(200000)],
}
FESTIVAL_GIFTS = [gold(60), coins(20000), stamina(2), tickets(15), book(2, 4), experience(2, 8), pouches(2)]

# Activity, name, cost, goods, times a day (0: any number).
EXCHANGES = [
    (1011, "军饷", [merits(3)], coins(10000), 0),
    (1011, "行军粮", [merits(5)], stamina(1), 3),
    (1011, "求贤锦囊", [merits(20), coins(10000)], pouches(1), 1),
    (1011, "黄忠碎片", [merits(12), gold(20)], chips(120506, 2), 2),
    (1008, "中秋赏银", [mooncakes(2)], coins(10000), 0),
    (1008, "月下兵书", [mooncakes(6)], book(3, 1), 5),
    (1008, "貂蝉碎片", [mooncakes(10)], chips(140502, 2), 3),
]


def activity(activity_id, name, runs, **fields):
    return [
        {"id": activity_id * 100 + index, "activity_id": activity_id, "act_same_index": index, "activity_name": name,
         "date_type": date_type, "open_date": opens, "close_date": closes, **fields}
        for index, (date_type, opens, closes) in enumerate(runs, 1)
    ]


def notice(icon, badge, desc, *rules):
    """The fields that put an activity on the home notice board."""
    return {"showornot": 1, "title_res": icon, "hot_type": badge, "desc": desc, "showrule": int(len(rules) > 2),
            "rule": "\n".join(f"{n}. {rule}" for n, rule in enumerate(rules, 1))}


def calendar(drop):
    first_month = [(SINCE_CREATION, 0, 30)]
    first_season = [(SINCE_CREATION, 0, 90)]
    two_rounds = [(SINCE_CREATION, 0, 14), (SINCE_CREATION, 14, 45)]
    return [
        *activity(1008, "月满中秋", [(DATES, 20270911, 20270919), (DATES, 20280929, 20281007)], **notice(
            3140012, LIMITED, "中秋佳节，犒赏三军。收集桂花月饼，兑换节日厚礼。",
            "活动期间通关战役可获得桂花月饼。", "兑换次数每日重置。")),
        *activity(1002, "单抽免单", [(SINCE_CREATION, 0, 7)]),
        *activity(1003, "十连免单", [(SINCE_CREATION, 0, 7)]),
        *activity(1009, "群雄演武", [ALWAYS], week_date=[-1], **notice(
            3140031, HOT, "与天下主公当面排兵布阵，一决高下。", "每日12:00至22:00开放。", "获胜可得积分，按排名发放奖励。")),
        *activity(1011, "论功行赏", first_season, **notice(
            3140011, NEW, "有功必赏！凭军功牌可换取军饷、锦囊与名将碎片。",
            "活动期间通关战役可获得军功牌。", "兑换次数每日重置。")),
        *activity(3004, "充值返利", first_month),
        *activity(5001, "成长基金", [ALWAYS], activity_show=[3, 1140003], **notice(
            3140023, HOT, "一次投入，主公每升十级便可领回大笔元宝。", "VIP2及以上可购买。", "已达到的等级可以补领。")),
        *activity(5002, "轻装急行", [(SINCE_CREATION, 10, 13)], activity_drop=[2, 5], **notice(
            3140032, LIMITED, "兵贵神速！精英关卡每次只消耗5点体力。", "仅对精英关卡生效。")),
        *activity(5003, "商旅云集", [(SINCE_CREATION, 7, 10)], activity_drop=[2, 4], **notice(
            3140033, LIMITED, "四方商队入城，集市每日可多免费刷新两次。", "刷新次数每日重置。")),
        *activity(5004, "再战沙场", [(SINCE_CREATION, 14, 17)], activity_drop=[2, 6], **notice(
            3140031, LIMITED, "精英关卡每日可挑战六次。", "仅对精英关卡生效。")),
        *activity(5005, "犒赏三军", [ALWAYS], activity_show=[4, 1140004], **notice(
            3140034, HOT, "兵马未动，粮草先行。每日两餐，免费补充体力。", "午宴12:00至14:00。", "晚宴18:00至20:00。")),
        *activity(5006, "累计充值", two_rounds, activity_show=[1, 1140001], **notice(
            3140022, HOT, "活动期间充值达到指定数额，即得锦囊、兵书，更有飞将吕布来投。",
            "只计算本期活动内的充值。", "每档奖励每期只发放一次。", "奖励通过邮件送达。")),
        *activity(5007, "开服庆典", [(SINCE_OPENING, 0, 7)], activity_drop=[drop(gift) for gift in FESTIVAL_GIFTS]),
        *activity(5008, "金玉满堂", [(SINCE_CREATION, 20, 23)], activity_drop=[5000], **notice(
            3140035, LIMITED, "摇钱树所需元宝一律减半。", "每日可摇次数不变。")),
        *activity(5011, "累计消费", two_rounds, **notice(
            3140021, NEW, "活动期间消费元宝达到指定数额，另有厚礼相赠。",
            "只计算本期活动内的消费。", "每档奖励每期只发放一次。", "奖励通过邮件送达。")),
        *activity(5013, "七日狂欢", [(SINCE_CREATION, 0, 7)]),
        *activity(5014, "辕门射戟", [ALWAYS], activity_show=[2, 1140002], **notice(
            3140036, HOT, "辕门之外，一箭定赏。每射必中，射得多还能开宝箱。", "每次射箭消耗元宝。", "宝箱每期各可领取一次。")),
        *activity(5015, "名将置换", first_season, **notice(
            3140037, NEW, "用一名武将，换来同一档次的另一名武将。", "置换消耗元宝。", "正在采矿的武将不能置换。")),
        *activity(5016, "招财进宝", [ALWAYS]),
    ]


def replacement_groups(units):
    def group(number):
        return [[root] for root in sorted({unit["unit_root"] for unit in units if unit.get("group") == number})]

    return {"id": 5015, "card_group_high": group(1), "card_group_normal": group(2), "card_group_low": group(3),
            "cost_money_high": 1500, "cost_money_normal": 800, "cost_money_low": 200}


def tables(rows):
    drop = Drops(103030001)
    runs = calendar(drop)
    recharge = [(amount, drop(*gift)) for amount, gift in RECHARGE_MILESTONES.items()]
    spend = [(amount, drop(*gift)) for amount, gift in SPEND_MILESTONES.items()]
    return {
        "activity": runs,
        "activity_commodity": [
            {"id": run * 100 + n, "activity_id": 5006, "act_same_index": run, "drop_condition": amount, "drop_id": gift}
            for run in (1, 2) for n, (amount, gift) in enumerate(recharge, 1)
        ],
        "activity_consume_money": [
            {"id": run * 100 + n, "activity_id": 5011, "act_same_index": run, "data": amount, "drop": [gift]}
            for run in (1, 2) for n, (amount, gift) in enumerate(spend, 1)
        ],
        "exchange": [
            {"id": n, "activity_id": event, "open_time": FIRST_DAY, "close_time": LAST_DAY, "exchange_name": name,
             "exchange_item": cost, "bonus": [goods], "daily_exchange": limit}
            for n, (event, name, cost, goods, limit) in enumerate(EXCHANGES, 1)
        ],
        "activity_exchange_card": [replacement_groups(rows("unit"))],
        "drop": drop.rows,
    }
