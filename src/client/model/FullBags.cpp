/*
 * Finds a bag that has no room for a list of rewards and offers to open its screen. Both searches
 * use kBags, which ties a reward type to its bag and to the Package check for it; they differ in
 * whose order decides. With the item and equipment bags full and the rewards listed as equipment,
 * item, firstFullBag gives Items and firstFullBagInOrder gives Equipment.
 */
#include "client/model/FullBags.h"

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"

namespace client {
namespace {

// Not 0, so the question gets its own depth in the scene instead of joining the overlays.
constexpr int kTidyQuestionZ = 100;

struct BagOfType {
  int type;
  FullBag bag;
  bool (Package::*hasRoom)(int) const;
};

// Searched in this order when the rewards' own order does not count.
constexpr BagOfType kBags[] = {{kRewardItem, FullBag::Items, &Package::checkItemBagEnoughSpace},
                               {kRewardCard, FullBag::Cards, &Package::checkCardBagEnoughSpace},
                               {kRewardEquipment, FullBag::Equipment, &Package::checkEquipBagEnoughSpace}};

// Asks about room for a single one; a reward's count plays no part.
bool isFull(const BagOfType& bag) { return !(package().*bag.hasRoom)(1); }

}  // namespace

std::optional<FullBag> firstFullBag(const RewardList& rewards) {
  for (const BagOfType& bag : kBags) {
    const bool isWanted =
        std::ranges::any_of(rewards, [&](const Reward& reward) { return reward.type == bag.type; });
    if (isWanted && isFull(bag)) return bag.bag;
  }
  return std::nullopt;
}

std::optional<FullBag> firstFullBagInOrder(const RewardList& rewards) {
  for (const Reward& reward : rewards) {
    const auto* bag = std::ranges::find(kBags, reward.type, &BagOfType::type);
    // Reward types that have no entry in kBags are passed over.
    if (bag != std::end(kBags) && isFull(*bag)) return bag->bag;
  }
  return std::nullopt;
}

void offerToTidy(FullBag bag) {
  struct Tidying {
    const char* text;
    void (*open)();
  };
  const Tidying tidying = [bag]() -> Tidying {
    switch (bag) {
      case FullBag::Items: return {"bag is full,clean up?", [] { navigator().go(route::Bag{}); }};
      case FullBag::Cards: return {"card bag is full,clean up?", [] { navigator().go(route::CardBag{}); }};
      case FullBag::Equipment:
        return {"equip bag is full,clean up?", [] { navigator().go(route::CardBag{.equipment = true}); }};
    }
    // Reached only by a value outside the enum.
    return {"", [] {}};
  }();
  // The confirm callback copies the function pointer, so it does not depend on the local
  // `tidying`.
  prompts().ask({.text = _tr(tidying.text),
                 .onConfirm = {&gameData(), [open = tidying.open] { open(); }},
                 .confirmNormalFrame = "button-nor-zhengli.png",
                 .confirmPressedFrame = "button-sel-zhengli.png",
                 .sceneZ = kTidyQuestionZ});
}

}  // namespace client
