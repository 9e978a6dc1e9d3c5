#pragma once

#include <vector>

#include "schema/Messages.h"

namespace google::protobuf {
template <class T>
class RepeatedField;
}

namespace client {

// What one draw gave, for its presentation: the cards that came whole and the chips of those that came as
// chips. Entries whose general or item the tables do not know are left out; the sync still holds them.
struct LotteryResults {
  struct DrawnCard {
    int id = 0;
    bool isLeader = false;
    bool isActive = false;
    int configId = 0;
  };
  struct Chip {
    int iType = 0;
    int configId = 0;
    int64_t count = 0;
    int orgCardId = 0;  // The general that came as these chips; 0 when the reply does not say.
  };

  std::vector<DrawnCard> cards;
  std::vector<Chip> chips;

  bool empty() const { return cards.empty() && chips.empty(); }
  // The general the one-draw shows: the card drawn, or the one its chips stand for. 0 for none.
  int shownCardId() const;

  // Read before the sync is applied: a free draw's chips are measured against what is held now.
  static LotteryResults ofFreeDraw(const proto::ClientSync& sync);
  // `drawn` names every general drawn; those missing from the sync's cards came as chips.
  static LotteryResults ofPaidDraw(const proto::ClientSync& sync,
                                   const google::protobuf::RepeatedField<int>& drawn);
};

}  // namespace client
