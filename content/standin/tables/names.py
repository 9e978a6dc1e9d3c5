"""The halves of the nicknames that the server suggests."""

FAMILIES = """赵 钱 孙 李 周 吴 郑 王 冯 陈 卫 蒋 沈 韩 杨 朱 秦 许 何 吕 张 孔 曹 严 华 魏 姜 谢 苏 潘 袁 柳 唐 薛 顾 萧
司马 上官 欧阳 夏侯 诸葛 东方 皇甫 尉迟 公孙 慕容 长孙 令狐""".split()
GIVEN_NAMES = """子衿 云舟 长风 明远 无忌 伯庸 仲达 叔夜 季安 怀瑾 握瑜 景行 思齐 承宇 望舒 扶苏 清和 知微 凌霄 破虏 定远
安邦 镇岳 惊鸿 若兰 采薇 静姝 青鸾 听雪 婉清 昭 朗 靖 岚 烈 翊 珩 骁 霆 玥""".split()


def numbered(names):
    return [{"id": number, "name": name} for number, name in enumerate(names, 1)]


def tables():
    return {"family": numbered(FAMILIES), "given_name": numbered(GIVEN_NAMES)}
