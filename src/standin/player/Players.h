#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin {

class Database;
class Game;
class Player;

// Every player. One that is handed out for writing is stored when the transaction ends, so keep ids, not
// references, from one request to the next.
class Players {
public:
  Players(Game& game, Database& database);
  ~Players();

  // Null for nobody.
  Player* find(int64_t id);
  // For reading only: unlike `find`, it leaves the player out of what the transaction stores.
  const Player* look(int64_t id) const;
  Player* findByUser(const std::string& user);
  // Whoever bears this name or one that looks the same (base/NameKey.h).
  Player* findByNickname(const std::string& nickname);
  Player& at(int64_t id);
  // By ascending id.
  std::vector<const Player*> all() const;
  // Those whom nobody logs in as, by ascending id: few, however many players there are.
  std::vector<const Player*> madeUp() const;
  // Records serialized so far by the transactions, whether they had changed or not: what storing has cost.
  int64_t recordsSaved() const { return _recordsSaved; }

private:
  friend class Game;

  struct Entry {
    std::unique_ptr<Player> player;
    std::string committed;  // Empty until the first commit.
    std::string written;
  };

  Player& add(const std::string& user);
  const std::string& keyOf(const std::string& name);
  void store();
  void commit();
  void rollBack();

  Game& _game;
  Database& _database;
  std::map<int64_t, Entry> _entries;
  std::set<int64_t> _touched;
  // The look-alike key of each name that a player has borne.
  std::unordered_map<std::string, std::string> _nameKeys;
  std::set<int64_t> _madeUp;
  int64_t _recordsSaved = 0;
};

}  // namespace standin
