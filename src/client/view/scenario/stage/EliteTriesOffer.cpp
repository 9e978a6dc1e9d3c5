/*
 * Adds up the price of the chapter's elite stages that can be bought, asks the player, and on a
 * yes requests them all at once.
 */
#include "client/view/scenario/stage/EliteTriesOffer.h"

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"

namespace client {

void offerEliteTries(const ScenarioChapter& chapter, base::Owner& asker, GoldCheck check) {
  const auto stages = Scenario::Instance().getEliteStagesToBuyByChapter(chapter);
  if (stages.empty()) return prompts().alert(_tr("no_elite_to_saodang"));
  int64_t price = 0;
  for (const auto& stage : stages) price += stage->getBuyPriceNow();

  Prompts::Question question;
  question.text =
      _tr("cost_%{money}_buy_%{count}_chapter_elite", {{"money", price}, {"count", stages.size()}});
  // The answer comes later, so the stages and the price are captured by value: what is checked and
  // bought is what the question named. Under ByOffer a player short of money gets a notice and no
  // request is sent.
  question.onConfirm = {&asker, [stages, price, check] {
                          if (check == GoldCheck::ByOffer && player().getMoney() < price)
                            return gameData().notifyForPoorMoney();
                          Scenario::Instance().reqForcibleBuyMultiStages(stages);
                        }};
  prompts().ask(std::move(question));
}

}  // namespace client
