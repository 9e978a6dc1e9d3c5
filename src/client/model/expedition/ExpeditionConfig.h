#pragma once

namespace client::ExpeditionConfig {

// Where a raid's target comes from. The values travel as `target_type`.
enum class ChallengeType { challengeTypeNormal = 0, challengeTypeRank = 1, challengeTypeEnemy = 2 };
using enum ChallengeType;

}  // namespace client::ExpeditionConfig
