/*
 * Keeps the players in memory, one entry per id, read from the database table and checked at
 * construction. The writing lookups end in find, which puts the id in _touched; look, all and
 * madeUp leave that set alone. When a transaction ends, store serializes the touched players and
 * writes those whose bytes differ, and commit then takes those bytes as the new committed state.
 * On failure rollBack goes back to the committed bytes instead. Store has to run before commit,
 * and both rely on _touched staying the same in between.
 */
#include "standin/player/Players.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/NameKey.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "standin/storage/Database.h"

namespace standin {
namespace {

constexpr int64_t kFirstPlayerId = 100001;

// A stored record holds together as the game leaves every record, or whatever reads it later fails midway:
// a level of the game's, no amount below zero, no two things under one id, every card of a unit that the game
// has and wearing only its own pieces, every piece at level 1 or more and worn by a card that is there, and
// a saved formation of cards that the player holds. Throws, naming what does not hold.
void checkRecord(const Player& player) {
  // Throws, so the first thing that fails ends the check. The constructor below recognizes the
  // message by its opening word "player".
  const auto damaged = [&](const std::string& what) {
    throw std::runtime_error(fmt::format("player {} is damaged: {}", player.id(), what));
  };
  const proto::SyncCommon& common = player.common();
  if (!schema::AllConfig::charlevel().contains(common.level()))
    damaged(fmt::format("level {} is not one of the game's", common.level()));
  // A braced list in a range-for needs one element type, hence the widening of vip_exp to match
  // the others.
  for (const int64_t amount : {common.money(), common.point(), common.coin(), common.loyalty(),
                               common.jianghun(), common.rank_point(), common.guild_point(),
                               common.bable_point(), common.experience(), int64_t{common.vip_exp()}}) {
    if (amount < 0) damaged(fmt::format("an amount of {}", amount));
  }

  std::set<int> items;
  for (const auto& item : player.state().item().item()) {
    if (item.count() <= 0)
      damaged(fmt::format("item {} is kept with a count of {}", item.id(), item.count()));
    if (!items.insert(item.id()).second) damaged(fmt::format("two items are {}", item.id()));
  }
  // Filled completely before the cards are looked at, because a card's slots are checked against
  // it.
  std::map<int, int> wearers;  // Of each piece.
  for (const auto& piece : player.state().equipment().equipment()) {
    if (!wearers.emplace(piece.id(), piece.card_id()).second)
      damaged(fmt::format("two pieces of equipment are {}", piece.id()));
    if (piece.level() < 1) damaged(fmt::format("piece {} is of level {}", piece.id(), piece.level()));
  }
  const auto& cards = player.state().card().card();
  std::set<int> held;
  for (const auto& card : cards) {
    if (!held.insert(card.id()).second) damaged(fmt::format("two cards are {}", card.id()));
    if (!schema::AllConfig::unit().contains(card.config_id()))
      damaged(
          fmt::format("card {} is of unit {}, which the game does not have", card.id(), card.config_id()));
    // A slot of 0 is empty. Otherwise the piece has to exist and name this very card as its
    // wearer, so two cards cannot share one piece.
    for (const int worn : {card.weapon(), card.armor(), card.adornment()}) {
      const auto wearer = wearers.find(worn);
      if (worn != 0 && (wearer == wearers.end() || wearer->second != card.id()))
        damaged(fmt::format("card {} wears piece {}, which is not its own", card.id(), worn));
    }
  }
  // The same bond seen from the piece: a wearer of 0 means that it lies unworn, any other has to
  // be a card that was found above.
  for (const auto& [piece, wearer] : wearers) {
    if (wearer != 0 && !held.contains(wearer))
      damaged(fmt::format("piece {} is worn by card {}, which they do not hold", piece, wearer));
  }
  for (const auto& formation : player.state().battle().battle()) {
    for (const auto& place : formation.cards()) {
      if (!held.contains(place.card())) {
        damaged(fmt::format("formation {} names card {}, which they do not hold",
                            static_cast<int>(formation.id()), place.card()));
      }
    }
  }
}

}  // namespace

Players::Players(Game& game, Database& database) : _game(game), _database(database) {
  _database.run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, record BLOB NOT NULL)");
  for (const auto& row : _database.run("SELECT id, record FROM players")) {
    // The user is left empty here and known only once the record is loaded, which is why _madeUp
    // is filled after that.
    auto player = std::make_unique<Player>(_game, row.number(0), "");
    const std::string& record = row.bytes(1);
    try {
      player->load(record);
      checkRecord(*player);
      if (player->user().empty()) _madeUp.insert(row.number(0));
    } catch (const std::runtime_error& damage) {
      // A message from checkRecord already names the player and is passed on as it is. Another
      // one, say "bad bytes" for id 100005, becomes "player 100005: bad bytes" behind the
      // database's name.
      const std::string what = damage.what();
      const std::string whose = fmt::format("player {}", row.number(0));
      throw std::runtime_error(fmt::format("{}: {}{}; move it away to start afresh", _database.name(),
                                           what.starts_with("player ") ? "" : whose + ": ", what));
    }
    // The stored bytes count as committed, so a player who is touched but unchanged compares equal
    // in store and is not written again.
    _entries[row.number(0)] = {std::move(player), record};
  }
}

// Defined here because the header only declares Player, and destroying a unique_ptr needs the
// complete type.
Players::~Players() = default;

// Marks the player even if the caller changes nothing; the price is one serialization in store.
Player* Players::find(int64_t id) {
  const auto found = _entries.find(id);
  if (found == _entries.end()) return nullptr;
  _touched.insert(id);
  return found->second.player.get();
}

const Player* Players::look(int64_t id) const {
  const auto found = _entries.find(id);
  return found == _entries.end() ? nullptr : found->second.player.get();
}

Player* Players::findByUser(const std::string& user) {
  for (const auto& [id, entry] : _entries) {
    // Made-up players have an empty user, so an empty argument must match nobody instead of the
    // first of them. Only the match goes through find, and those passed over stay untouched.
    if (!user.empty() && entry.player->user() == user) return find(id);
  }
  return nullptr;
}

Player* Players::findByNickname(const std::string& nickname) {
  // Far longer than a nickname may be: nobody's, and not worth the time its key would take.
  constexpr size_t kLongestNameBytes = 256;
  if (nickname.size() > kLongestNameBytes) return nullptr;
  const std::string key = base::nameKey(nickname);
  // Without this, a name that leaves no key would match any player whose own name leaves none.
  if (key.empty()) return nullptr;
  for (const auto& [id, entry] : _entries) {
    if (keyOf(entry.player->name()) == key) return find(id);
  }
  return nullptr;
}

// A key takes some microseconds, and every lookup by name compares with every player's.
const std::string& Players::keyOf(const std::string& name) {
  // Cached by name and not by player, so a rename needs no clean-up: the new name simply gets an
  // entry of its own. References into an unordered_map survive later insertions, which lets the
  // result be returned by reference.
  auto found = _nameKeys.find(name);
  if (found == _nameKeys.end()) found = _nameKeys.emplace(name, base::nameKey(name)).first;
  return found->second;
}

Player& Players::at(int64_t id) {
  if (Player* player = find(id)) return *player;
  throw std::out_of_range(fmt::format("no player {}", id));
}

std::vector<const Player*> Players::all() const {
  std::vector<const Player*> players;
  for (const auto& [id, entry] : _entries) players.push_back(entry.player.get());
  return players;
}

std::vector<const Player*> Players::madeUp() const {
  std::vector<const Player*> players;
  // Relies on _madeUp holding only ids that have an entry; add and rollBack change the two
  // together.
  for (const int64_t id : _madeUp) players.push_back(_entries.at(id).player.get());
  return players;
}

Player& Players::add(const std::string& user) {
  // One above the highest id present: after 100007 comes 100008. An id whose creation was rolled
  // back is free again.
  const int64_t id = _entries.empty() ? kFirstPlayerId : _entries.rbegin()->first + 1;
  _entries[id].player = std::make_unique<Player>(_game, id, user);
  if (user.empty()) _madeUp.insert(id);
  // Going through at marks the newcomer as touched, without which store would not write the record
  // and rollBack would not remove it.
  return at(id);
}

void Players::store() {
  for (const int64_t id : _touched) {
    Entry& entry = _entries.at(id);
    // Set even when nothing has changed, since commit moves it into committed. An empty string
    // there would make rollBack take an old player for a new one.
    entry.written = entry.player->save();
    ++_recordsSaved;
    if (entry.written == entry.committed) continue;
    entry.player->pushUntoldChanges();
    _database.run("REPLACE INTO players VALUES (?, ?)", {id, entry.written});
  }
}

void Players::commit() {
  // The set is emptied as it is walked, so the next transaction starts with nobody touched.
  // Looking a player up with find after store but before commit would break this, as written would
  // not hold their bytes.
  for (const int64_t id : std::exchange(_touched, {})) {
    Entry& entry = _entries.at(id);
    entry.committed = std::move(entry.written);
  }
}

void Players::rollBack() {
  for (const int64_t id : std::exchange(_touched, {})) {
    Entry& entry = _entries.at(id);
    // No committed bytes means that the player was added in this very transaction, so the entry
    // goes altogether and pointers to that player die with it.
    if (entry.committed.empty()) {
      _entries.erase(id);
      _madeUp.erase(id);
    } else {
      // The Player object stays where it is and only its contents go back to the last commit.
      entry.player->load(entry.committed);
    }
  }
}

}  // namespace standin
