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
  Player* findByUser(const std::string& user);
  // Whoever bears this name or one that looks the same (base/NameKey.h).
  Player* findByNickname(const std::string& nickname);
  Player& at(int64_t id);
  // By ascending id.
  std::vector<const Player*> all() const;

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
};

}  // namespace standin
