// The text table as an update may replace it, with every text filled by the formatter as the screens fill
// theirs, then read as markup and as coloured text.
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "client/common/ColourText.h"
#include "client/framework/Localization.h"
#include "engine/text/Markup.h"
#include "fuzz/Content.h"
#include "fuzz/Scratch.h"
#include "fuzz/Tables.h"
#include "fuzz/Targets.h"

namespace {

void fill(const std::string& key) {
  using client::TextValue;
  client::TextObject general{.fields = {{"name", "关羽"}, {"level", 35}},
                             .methods = {{"getName", [] { return TextValue("关羽"); }}}};
  const std::string texts[] = {
      client::_tr(key, {{"count", 3}, {"name", "<lt/>{张飞,255}"}, {"rate", 2.5}}),
      client::_tr(key, {{"count", int64_t{-9007199254740993}}}, {1, "二", 3.25, general}),
      client::formatText(key, 1, "二", 3.25, general, TextValue()),
      client::raw_format_tran(key, 7, "八", -0.5),
  };
  for (const std::string& text : texts) {
    engine::parseMarkup(text);
    engine::plainText(text);
    client::parseColourText(text);
  }
}

// What the game escapes must come back as it was typed.
void checkEscapes(const std::string& typed) {
  if (engine::plainText(engine::escapeMarkup(typed)) != typed) fuzz::fail("escaped markup shows otherwise");
  std::string shown;
  for (const auto& segment : client::parseColourText(client::escapeColourText(typed))) shown += segment.text;
  if (shown != typed) fuzz::fail("escaped coloured text shows otherwise");
}

}  // namespace

TRELVONIC_FUZZ_TARGET("texts") {
  fuzz::loadPackedTables();
  const auto folder = fuzz::scratchFolder() / "update";
  fuzz::writeScratch("update/localization/zhcn", input);
  const base::Files files(support::contentFolder(), folder);

  client::Localization texts;
  try {
    texts.init();
  } catch (const base::FileError&) {
    return;
  }
  // The keys, as the table's reader found them.
  const auto table = nlohmann::json::parse(input);
  for (const auto& [key, text] : table.items()) {
    if (key.empty()) continue;
    fill(key);
    checkEscapes(text.get<std::string>());
  }
}

// The packed text table, cut into tables of a few texts each: the fuzzer works on small inputs.
TRELVONIC_FUZZ_SEEDS("texts") {
  constexpr size_t kTextsPerSeed = 40;
  const auto table = nlohmann::ordered_json::parse(fuzz::packed("localization/zhcn"));
  std::vector<fuzz::Seed> seeds;
  nlohmann::ordered_json piece = nlohmann::ordered_json::object();
  size_t start = 0;
  for (const auto& [key, text] : table.items()) {
    piece[key] = text;
    if (piece.size() == kTextsPerSeed) {
      seeds.emplace_back(fmt::format("zhcn-{}", start), piece.dump());
      start += kTextsPerSeed;
      piece = nlohmann::ordered_json::object();
    }
  }
  if (!piece.empty()) seeds.emplace_back(fmt::format("zhcn-{}", start), piece.dump());
  return seeds;
}
