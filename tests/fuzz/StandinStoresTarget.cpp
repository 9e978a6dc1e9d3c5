// The stand-in's stores as it reads them back when it starts: a player's record, the shared world, a kept
// review, an account, a pass or an order holds other bytes or a value of another type, or the file itself
// is damaged. The stand-in stops with the store's name, or starts and serves the player, credits its orders
// and answers for its reviews without a failure, every player still holding together.
#include <fstream>

#include "base/Files.h"
#include "base/Log.h"
#include "fuzz/PlayerRules.h"
#include "fuzz/Targets.h"
#include "protocol/login.pb.h"
#include "protocol/report.pb.h"
#include "schema/Messages.h"
#include "standin/Server.h"
#include "standin/battle/Reviews.h"
#include "standin/battle/Showpiece.h"
#include "standin/battle/Simulator.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"
#include "standin/recharge/Recharge.h"
#include "standin/storage/Database.h"
#include "support/standin/StandinHost.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStores[] = {"game.sqlite", "accounts.sqlite", "orders.sqlite"};
// How the game reports an exception that ended a piece of its work.
constexpr std::string_view kEscaped = "stack traceback:";
constexpr int kGoldPack = 2;

// One stored value: its file, table, column, and the row's key.
struct Cell {
  const char* store;
  const char* table;
  const char* column;
  const char* key;
  int64_t row;
};

enum class Value { Bytes, Number, Gone };

// The stores of one veteran who has a battle kept for review and an order waiting to be credited, as they
// are on the disk once the stand-in has stopped.
struct Stored {
  Stored() {
    account = host.createAccount(support::players::veteran());
    (void)host.passFor(account);
    host.editWorld([&](standin::Game& game) {
      const auto& player = game.players().at(account.playerId);
      proto::SharedReport report;
      report.set_ft(proto::PVP_NORMAL);
      *report.mutable_attacker() = player.relationRecord();
      *report.mutable_defender() = player.relationRecord();
      review = game.feature<standin::Reviews>().keep(
          report, standin::simulate(standin::showpieceEncounter(1)).record);
    });
    host.server().game().feature<standin::Recharge>().desk().take(
        {.playerId = account.playerId, .goodsId = kGoldPack, .channel = "desk", .serverId = "1"});
    host.stop();
    for (const char* store : kStores) files.emplace_back(store, base::readFile(host.dataFolder() / store));
    cells = {{"game.sqlite", "players", "record", "id", account.playerId},
             {"game.sqlite", "world", "parts", "id", 1},
             {"game.sqlite", "reviews", "report", "id", review},
             {"game.sqlite", "reviews", "battle", "id", review},
             {"accounts.sqlite", "accounts", "password_hash", "rowid", 1},
             {"accounts.sqlite", "accounts", "user", "rowid", 1},
             {"accounts.sqlite", "accounts", "name_key", "rowid", 1},
             {"accounts.sqlite", "passes", "key_hash", "rowid", 1},
             {"accounts.sqlite", "passes", "user", "rowid", 1},
             {"orders.sqlite", "orders", "player", "rowid", 1},
             {"orders.sqlite", "orders", "goods", "rowid", 1},
             {"orders.sqlite", "orders", "channel", "rowid", 1}};
  }

  // The stores as they were.
  void restore() {
    for (const auto& [name, bytes] : files) {
      for (const char* leftover : {"-wal", "-shm"}) fs::remove(host.dataFolder() / (name + leftover));
      std::ofstream(host.dataFolder() / name, std::ios::binary | std::ios::trunc)
          .write(bytes.data(), std::ssize(bytes));
    }
  }

  // As an input that stores it again.
  std::string inputOf(size_t index) {
    const Cell& cell = cells.at(index);
    standin::Database store(host.dataFolder() / cell.store, false);
    const auto rows = store.run(
        fmt::format("SELECT {} FROM {} WHERE {} = ?", cell.column, cell.table, cell.key).c_str(), {cell.row});
    if (rows.empty()) fuzz::fail(fmt::format("no stored {}.{}", cell.table, cell.column));
    const auto& value = rows[0].values.at(0);
    std::string input{static_cast<char>(index), static_cast<char>(Value::Bytes)};
    if (const auto* bytes = std::get_if<std::string>(&value)) return input + *bytes;
    input[1] = static_cast<char>(Value::Number);
    for (int shift = 56; shift >= 0; shift -= 8)
      input += static_cast<char>(static_cast<uint64_t>(std::get<int64_t>(value)) >> shift);
    return input;
  }

  support::StandinHost host;
  support::StandinHost::Account account;
  int64_t review = 0;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<Cell> cells;
};

Stored* stored = nullptr;

void damage(const Cell& cell, Value kind, std::string_view bytes) {
  standin::Database store(stored->host.dataFolder() / cell.store, false);
  if (kind == Value::Gone) {
    store.run(fmt::format("DELETE FROM {} WHERE {} = ?", cell.table, cell.key).c_str(), {cell.row});
    return;
  }
  standin::Database::Value value = std::string(bytes);
  if (kind == Value::Number) {
    uint64_t number = 0;
    for (const char byte : bytes.substr(0, sizeof number))
      number = number << 8 | static_cast<unsigned char>(byte);
    value = static_cast<int64_t>(number);
  }
  store.run(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", cell.table, cell.column, cell.key).c_str(),
            {value, cell.row});
}

// Bytes of the file itself overwritten, from a place that the input gives.
void damageFile(const std::string& store, std::string_view place, std::string_view bytes) {
  const fs::path file = stored->host.dataFolder() / store;
  const auto size = fs::file_size(file);
  const auto byte = [&](size_t at) { return static_cast<uintmax_t>(static_cast<unsigned char>(place[at])); };
  constexpr uintmax_t kStep = 16;
  const uintmax_t offset = ((byte(0) << 8 | byte(1)) * kStep) % size;
  std::fstream(file, std::ios::binary | std::ios::in | std::ios::out)
      .seekp(static_cast<std::streamoff>(offset))
      .write(bytes.data(), std::ssize(bytes.substr(0, size - offset)));
}

bool namesAStore(std::string_view text) {
  return std::ranges::any_of(kStores, [&](const char* store) { return text.find(store) != text.npos; });
}

// The veteran logs in, the clock runs so that the order comes due, and the review is asked for and shared.
void play(standin::Server& server) {
  support::StandinHost& host = stored->host;
  support::StandinHost::Pass pass;
  try {
    pass = host.passFor(stored->account);
  } catch (const standin::AccountCentre::Refusal&) {
    // An account that lost its password or its user is refused, as any stranger is.
    return;
  }
  proto::Login login;
  login.set_name(pass.user);
  login.set_key(pass.key);
  login.set_sign(pass.sign);
  const auto session = server.open({[](const base::Frame&) {}, [] {}});
  server.receive(session, {schema::PbMsgId<proto::Login>, 0, login.SerializeAsString()});
  host.tick(1);
  if (server.isLoggedIn(session)) {
    proto::PVPQueryReportReview review;
    review.set_review_id(stored->review);
    server.receive(session, {schema::PbMsgId<proto::PVPQueryReportReview>, 0, review.SerializeAsString()});
    proto::ShareReportC2S share;
    share.set_ft(proto::PVP_NORMAL);
    share.set_report(stored->review);
    server.receive(session, {schema::PbMsgId<proto::ShareReportC2S>, 0, share.SerializeAsString()});
  }
  host.tick(1);
  server.close(session);
}

}  // namespace

TRELVONIC_FUZZ_TARGET("standin-stores") {
  constexpr size_t kHead = 2;
  if (input.size() < kHead) return;
  stored->restore();
  const auto& cells = stored->cells;
  const size_t choice = static_cast<unsigned char>(input[0]) % (cells.size() + std::size(kStores));
  if (choice < cells.size()) {
    const auto kind = static_cast<Value>(static_cast<unsigned char>(input[1]) % 3);
    damage(cells[choice], kind, input.substr(kHead));
  } else {
    // Two bytes more tell where in the file.
    if (input.size() <= kHead + 2) return;
    damageFile(kStores[choice - cells.size()], input.substr(1, 2), input.substr(kHead + 2));
  }

  // A failure that ended a piece of the stand-in's work once it had started: the store was taken as sound.
  std::string escaped;
  const base::log::Listener listener([&](base::log::Level level, std::string_view line) {
    if (level == base::log::Level::Error && escaped.empty() && line.find(kEscaped) != line.npos)
      escaped = line;
  });
  try {
    stored->host.start();
  } catch (const std::exception& stop) {
    if (!namesAStore(stop.what()))
      fuzz::fail(fmt::format("the stand-in stopped without the store's name: {}", stop.what()));
    return;
  }
  standin::Server& server = stored->host.server();
  play(server);
  for (const standin::Player* player : server.game().players().all()) fuzz::checkPlayer(*player);
  stored->host.stop();
  if (!escaped.empty()) fuzz::fail("a damaged store was taken as sound, and failed later: " + escaped);
}

TRELVONIC_FUZZ_PREPARE("standin-stores") { stored = new Stored; }

// Each value as it was stored, given again, and the start of each file.
TRELVONIC_FUZZ_SEEDS("standin-stores") {
  std::vector<fuzz::Seed> seeds;
  stored->restore();
  for (size_t i = 0; i < stored->cells.size(); ++i) {
    const Cell& cell = stored->cells[i];
    seeds.emplace_back(fmt::format("{}-{}-as-stored", cell.table, cell.column), stored->inputOf(i));
    seeds.emplace_back(fmt::format("{}-{}-gone", cell.table, cell.column),
                       std::string{static_cast<char>(i), static_cast<char>(Value::Gone)});
  }
  for (size_t i = 0; i < std::size(kStores); ++i) {
    seeds.emplace_back(fmt::format("{}-head", kStores[i]),
                       std::string{static_cast<char>(stored->cells.size() + i), '\0', '\0', 'X'});
  }
  return seeds;
}
