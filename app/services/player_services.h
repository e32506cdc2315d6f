#pragma once

#include <vector>

#include "services/account/account_service.h"
#include "services/character/character_service.h"
#include "services/daily/stamina_service.h"
#include "services/daily/time_reward_service.h"
#include "services/event/gacha_event_service.h"
#include "services/event/stack_point_event_service.h"
#include "services/ingame/in_game_service.h"
#include "services/mail/mail_service.h"
#include "services/mail/patrol_service.h"
#include "services/pass/reward_service.h"
#include "services/quest/mission_service.h"
#include "services/shop/shop_service.h"
#include "services/social/friend_service.h"
#include "services/social/ranking_service.h"
#include "services/tutorial/user_log_service.h"

class ServerTime;

// The services of the signed-in player. They are made once the store knows the player's server, since
// the shared profiles and rankings are read under its paths, and they live until the next log-in.
//
// Lifetime: `clock` and the document manager's pipeline outlive the services.
struct PlayerServices {
    explicit PlayerServices(const ServerTime& clock);

    QARVO::Server::Service::MailService Mail;
    QARVO::Server::Service::UserLogService UserLogs;
    QARVO::Server::Service::TimeRewardService TimeRewards;
    QARVO::Server::Service::FriendService Friends;
    QARVO::Server::Service::RankingService Ranking;
    QARVO::Server::Service::AccountService Account;
    QARVO::Server::Service::CharacterService Characters;
    QARVO::Server::Service::StaminaService Stamina;
    QARVO::Server::Service::InGameService InGame;
    QARVO::Server::Service::MissionService Missions;
    QARVO::Server::Service::ShopService Shop;
    QARVO::Server::Service::RewardService PassRewards;
    QARVO::Server::Service::PatrolService Patrol;
    QARVO::Server::Service::GachaEventService Gacha;
    QARVO::Server::Service::StackPointEventService StackPoints;

    std::vector<QARVO::Server::BaseService*> All();
};
