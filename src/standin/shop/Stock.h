#pragma once

#include "protocol/shop.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// What each store has on sale for one player. A store whose row allows refreshes shows a few cells drawn from
// its pool, drawn anew at every scheduled or bought refresh; the others show every cell of theirs.
class Stock {
public:
  static constexpr int kFirstStore = 1;
  static constexpr int kLastStore = 8;
  // Cells on show in a store that refreshes.
  static constexpr int kShownCells = 9;

  Stock(Game& game, Player& player) : _game(game), _player(player) {}

  // The store's row at the player's VIP level, or null.
  const cfg::storeConfig* row(int store) const;
  bool refreshes(int store) const;
  // Every store's cells, in store order.
  proto::StoreCatalogues all();
  proto::StoreCatalogues::Catalogue catalogue(int store);
  // Draws the store's cells anew and forgets what was bought of them today.
  void restock(int store);
  // Restocks the stores whose scheduled refresh has come. True when one did.
  bool catchUp();

  proto::StoreRecord& record(int store);
  int freeRefreshes(int store) const;
  // Negative without a limit.
  int paidRefreshes(int store) const;
  int64_t refreshPrice(int store);

private:
  int64_t nextRefreshAfter(int store, int64_t time) const;

  Game& _game;
  Player& _player;
};

}  // namespace standin
