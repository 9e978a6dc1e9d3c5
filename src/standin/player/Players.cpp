#include "standin/player/Players.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/NameKey.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "standin/storage/Database.h"

namespace standin {
namespace {

constexpr int64_t kFirstPlayerId = 100001;

// Every stored card is of a unit that the content has, which everything done with a card looks up; and a
// saved formation names only cards that the player holds, or no fight could be mustered from it.
void checkCards(const Player& player) {
  const auto& cards = player.state().card().card();
  for (const auto& card : cards) {
    if (!schema::AllConfig::unit().contains(card.config_id())) {
      throw std::runtime_error(
          fmt::format("player {} is damaged: card {} is of unit {}, which the game does not have",
                      player.id(), card.id(), card.config_id()));
    }
  }
  for (const auto& formation : player.state().battle().battle()) {
    for (const auto& place : formation.cards()) {
      if (std::ranges::find(cards, place.card(), &proto::Card::id) == cards.end()) {
        throw std::runtime_error(
            fmt::format("player {} is damaged: formation {} names card {}, which they do not hold",
                        player.id(), static_cast<int>(formation.id()), place.card()));
      }
    }
  }
}

}  // namespace

Players::Players(Game& game, Database& database) : _game(game), _database(database) {
  _database.run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, record BLOB NOT NULL)");
  for (const auto& row : _database.run("SELECT id, record FROM players")) {
    auto player = std::make_unique<Player>(_game, row.number(0), "");
    const std::string& record = row.bytes(1);
    try {
      player->load(record);
      checkCards(*player);
      if (player->user().empty()) _madeUp.insert(row.number(0));
    } catch (const std::runtime_error& damage) {
      throw std::runtime_error(
          fmt::format("{}: {}; move it away to start afresh", _database.name(), damage.what()));
    }
    _entries[row.number(0)] = {std::move(player), record};
  }
}

Players::~Players() = default;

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
    if (!user.empty() && entry.player->user() == user) return find(id);
  }
  return nullptr;
}

Player* Players::findByNickname(const std::string& nickname) {
  // Far longer than a nickname may be: nobody's, and not worth the time its key would take.
  constexpr size_t kLongestNameBytes = 256;
  if (nickname.size() > kLongestNameBytes) return nullptr;
  const std::string key = base::nameKey(nickname);
  if (key.empty()) return nullptr;
  for (const auto& [id, entry] : _entries) {
    if (keyOf(entry.player->name()) == key) return find(id);
  }
  return nullptr;
}

// A key takes some microseconds, and every lookup by name compares with every player's.
const std::string& Players::keyOf(const std::string& name) {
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
  for (const int64_t id : _madeUp) players.push_back(_entries.at(id).player.get());
  return players;
}

Player& Players::add(const std::string& user) {
  const int64_t id = _entries.empty() ? kFirstPlayerId : _entries.rbegin()->first + 1;
  _entries[id].player = std::make_unique<Player>(_game, id, user);
  if (user.empty()) _madeUp.insert(id);
  return at(id);
}

void Players::store() {
  for (const int64_t id : _touched) {
    Entry& entry = _entries.at(id);
    entry.written = entry.player->save();
    ++_recordsSaved;
    if (entry.written == entry.committed) continue;
    entry.player->pushUntoldChanges();
    _database.run("REPLACE INTO players VALUES (?, ?)", {id, entry.written});
  }
}

void Players::commit() {
  for (const int64_t id : std::exchange(_touched, {})) {
    Entry& entry = _entries.at(id);
    entry.committed = std::move(entry.written);
  }
}

void Players::rollBack() {
  for (const int64_t id : std::exchange(_touched, {})) {
    Entry& entry = _entries.at(id);
    if (entry.committed.empty()) {
      _entries.erase(id);
      _madeUp.erase(id);
    } else {
      entry.player->load(entry.committed);
    }
  }
}

}  // namespace standin
