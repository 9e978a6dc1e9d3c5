/*
 * Keeps account of which client syncs have been applied. Before the handlers run, the blocks of
 * the reply are listed by address. A handler may claim one by applying it, or hold a copy that
 * outlives the reply. Afterwards the rest of a successful reply goes to the package, whose
 * `parseClientSyncMsg` calls `claim` and turns away what was applied before. Copies that nobody
 * holds any longer are applied between replies or in a later frame.
 */
#include "client/model/package/SyncKeeper.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "client/framework/Net.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/package/ReplySyncs.h"
#include "engine/core/Scheduler.h"
#include "protocol/sync.pb.h"

namespace client {

namespace {

// Before the first full state there is nothing to bring up to date.
void applyNow(const proto::ClientSync& sync) {
  // The block is not marked as applied here: `parseClientSyncMsg` does that through `claim`.
  if (auto* inventory = gameData().getCurrentPackage())
    base::guarded([&] { inventory->parseClientSyncMsg(sync); });
}

}  // namespace

struct HeldSync::Block {
  proto::ClientSync sync;
  bool isApplied = false;
};

HeldSync::operator bool() const { return _block && !_block->isApplied; }

const proto::ClientSync& HeldSync::get() const {
  return _block ? _block->sync : proto::ClientSync::default_instance();
}

void HeldSync::apply() const {
  // Applying it may destroy whoever holds this handle.
  if (const auto block = _block; *this) applyNow(block->sync);
}

SyncKeeper::SyncKeeper() {
  net().beforeDispatch.connect(this, &SyncKeeper::onBeforeDispatch);
  net().afterDispatch.connect(this, &SyncKeeper::onAfterDispatch);
  engine::scheduler().inEveryWakingFrame({this, &SyncKeeper::applyAbandoned});
}

HeldSync SyncKeeper::hold(const proto::ClientSync& sync) {
  if (&sync == &proto::ClientSync::default_instance()) return {};
  Arrived* arrived = findArrived(sync);
  // A second holder shares the first one's block, and with it the mark that it is applied.
  if (arrived && arrived->held._block) return arrived->held;

  HeldSync held;
  // A block that was claimed before it is held starts as applied, so its handle reads false from
  // the start.
  held._block = std::make_shared<HeldSync::Block>(HeldSync::Block{sync, arrived && arrived->isClaimed});
  if (arrived) arrived->held = held;
  _held.push_back(held);
  return held;
}

bool SyncKeeper::claim(const proto::ClientSync& sync) {
  for (const auto& held : _held) {
    // Applying a held block passes the copy, whose address is not among the arrived ones, so the
    // copies are searched first.
    if (&held.get() == &sync) return !std::exchange(held._block->isApplied, true);
  }
  Arrived* arrived = findArrived(sync);
  // A sync that came from elsewhere is not tracked and may be applied each time.
  if (!arrived) return true;
  // The old mark is returned negated, so the first claim gives true and later ones false. If the
  // block is held, its shared mark is used, and applying the reply's original also settles the
  // copy.
  return !std::exchange(arrived->held._block ? arrived->held._block->isApplied : arrived->isClaimed, true);
}

void SyncKeeper::forgetHeld() {
  // The entries stay in the list until their handles are gone, and `applyAbandoned` then drops
  // them without applying them.
  for (const auto& held : _held) held._block->isApplied = true;
}

SyncKeeper::Arrived* SyncKeeper::findArrived(const proto::ClientSync& sync) {
  const auto found = std::ranges::find(_arrived, &sync, &Arrived::sync);
  return found == _arrived.end() ? nullptr : &*found;
}

void SyncKeeper::onBeforeDispatch(int, const schema::Message& reply) {
  // Syncs carry absolute values, so an older one must not be left to follow this reply's.
  applyAbandoned();
  _arrived.clear();
  for (const auto* sync : syncsOf(reply)) _arrived.push_back({sync});
}

void SyncKeeper::onAfterDispatch(int, const schema::Message& reply) {
  if (!_arrived.empty() && isSuccess(reply)) {
    for (const auto& arrived : _arrived) {
      // Held blocks are left to their holders. Claimed ones are passed on too, but `claim` refuses
      // them.
      if (!arrived.held._block) applyNow(*arrived.sync);
    }
  }
  // The arrived entries have handles of their own, so they must go first, or a block dropped by
  // its holder would not yet count as abandoned.
  _arrived.clear();
  applyAbandoned();
}

void SyncKeeper::applyAbandoned() {
  // The one remaining user is the entry in `_held` itself.
  const auto isAbandoned = [](const HeldSync& held) { return held._block.use_count() == 1; };
  // Applying a block may hold or drop others, so each is looked for afresh.
  for (auto found = _held.begin(); (found = std::ranges::find_if(_held, isAbandoned)) != _held.end();) {
    // The copy keeps the block alive while `_held` may change under it.
    const HeldSync held = *found;
    held.apply();
    std::erase_if(_held, [&held](const HeldSync& other) { return other._block == held._block; });
  }
}

}  // namespace client
