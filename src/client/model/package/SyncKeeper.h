#pragma once

#include <memory>
#include <vector>

#include "base/Owner.h"
#include "base/Service.h"
#include "schema/Messages.h"

namespace client {

// A client sync put aside for a screen that shows it later. Copies share the one block. Once the last copy is
// dropped, a block that nobody has applied is applied before the next frame or message.
class HeldSync {
public:
  // Whether there is a block, and it has not been applied.
  explicit operator bool() const;
  // An empty block when there is none.
  const proto::ClientSync& get() const;
  // Does nothing the second time.
  void apply() const;

private:
  friend class SyncKeeper;
  struct Block;
  std::shared_ptr<Block> _block;
};

// Sees to it that each client sync of a successful reply is applied exactly once. Handlers pass a block to
// Package::parseClientSyncMsg, or `hold` it; whatever they leave is applied when the reply has been handled.
class SyncKeeper : public base::Service<SyncKeeper>, public base::Owner {
public:
  SyncKeeper();

  // Everyone who holds a block of the same reply gets the same one.
  HeldSync hold(const proto::ClientSync& sync);

  // Notes that the block is being applied; false when it has been before.
  bool claim(const proto::ClientSync& sync);
  // A full state already includes every block that is still held.
  void forgetHeld();

private:
  struct Arrived {
    const proto::ClientSync* sync;
    bool isClaimed = false;
    HeldSync held = {};
  };

  void onBeforeDispatch(int messageId, const schema::Message& reply);
  void onAfterDispatch(int messageId, const schema::Message& reply);
  void applyAbandoned();
  Arrived* findArrived(const proto::ClientSync& sync);

  std::vector<Arrived> _arrived;  // The blocks of the reply being handled.
  std::vector<HeldSync> _held;
};

}  // namespace client
