#include "standin/mail/Mails.h"

#include "standin/mail.pb.h"

namespace standin {
namespace {

using Kind = Reward::Kind;
using Adjunct = proto::MailAdjunct;

const std::map<Kind, Adjunct::Type> kAdjunctTypes = {{Kind::Coin, Adjunct::ADJ_COIN},
                                                     {Kind::Gold, Adjunct::ADJ_MONEY},
                                                     {Kind::Item, Adjunct::ADJ_ITEM},
                                                     {Kind::Equipment, Adjunct::ADJ_EQUIPMENT},
                                                     {Kind::Card, Adjunct::ADJ_CARD},
                                                     {Kind::Soul, Adjunct::ADJ_JIANGHUN},
                                                     {Kind::RankPoint, Adjunct::ADJ_RANK_POINT},
                                                     {Kind::GuildPoint, Adjunct::ADJ_GUILD_POINT},
                                                     {Kind::TowerPoint, Adjunct::ADJ_BABLE_POINT},
                                                     {Kind::Loyalty, Adjunct::ADJ_LOYALTY}};

}  // namespace

void Mails::deliver(Player& player, const std::string& title, const std::string& content,
                    const Rewards& rewards) {
  auto& box = player.part<record::MailBox>();
  box.set_last_id(box.last_id() + 1);
  auto& mail = *box.mutable_mails()->add_data();
  mail.set_id(box.last_id());
  mail.set_sender(0);
  mail.set_reciver(player.id());
  mail.set_title(title);
  mail.set_content(content);
  mail.set_time(now());
  for (const Reward& reward : rewards) {
    Adjunct& adjunct = *mail.mutable_adjuncts()->add_adjuncts();
    adjunct.set_id(mail.adjuncts().adjuncts_size());
    adjunct.set_type(kAdjunctTypes.at(reward.kind));
    adjunct.set_configid(reward.id);
    adjunct.set_count(reward.count);
  }
  proto::MsgS2CMailList news;
  *news.mutable_mail()->add_data() = mail;
  player.send(news);
}

void Mails::greet(Player& player) {
  proto::MsgS2CMailList list;
  *list.mutable_mail() = player.part<record::MailBox>().mails();
  player.send(list);
}

}  // namespace standin
