#pragma once

#include <cstdint>
#include <vector>

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/enhance/SkillBooks.h"
#include "schema/Messages.h"

namespace client {

class Card;

// Raises a card's skill with skill books. The model outlives the screens that ask it, so the reply's sync is
// applied once even when the screen that sent it has gone.
class EnhanceSkillUp : public base::Service<EnhanceSkillUp>, public base::Owner {
public:
  using Reply = proto::UpdateCardSkillExperienceResult;

  // The skill as it stood just before the last reply's sync was applied.
  struct Before {
    int cardId = 0;
    int level = 0;
    double percent = 0;
  };

  EnhanceSkillUp();

  void send(const Card& card, const std::vector<SkillBooks::Entry>& books);
  // Lets the player go on before the reply; a late reply is still heard and applied.
  void stopWaiting() { _skillUp.stopWaiting(); }
  bool isWaiting() const { return _skillUp.isWaiting(); }

  const Before& before() const { return _before; }
  // The battle ability of the line-up when the last request went.
  int64_t abilityBefore() const { return _abilityBefore; }
  static std::string_view wordOf(const Reply& reply);

  base::Signal<const Reply&>& skilledUp() { return _skillUp.replied(); }

private:
  void onReply(const Reply& reply);

  int _cardId = 0;
  Before _before;
  int64_t _abilityBefore = 0;
  Request<Reply> _skillUp;
};

inline EnhanceSkillUp& enhanceSkillUp() { return EnhanceSkillUp::Instance(); }

}  // namespace client
