/*
 * Looks up by skill effect id where the caster's and the target's animations stand, from a fixed
 * table.
 */
#include "client/view/battle/effect/BattleCardOffsetSumary.h"

#include <algorithm>

namespace client {
namespace {

struct Row {
  int id;
  engine::Vec2 caster;
  engine::Vec2 target;
  // Defaults to false so that rows can leave it out; effect 49 is the one that sets it.
  bool flipsTarget = false;
};

// Every other effect stands at the origin.
constexpr Row kRows[] = {
    {1, {}, {6, 45}},        {2, {-6, 50}, {}},      {4, {0, 60}, {}},         {6, {}, {0, 40}},
    {9, {0, 60}, {}},        {13, {5, 60}, {0, -7}}, {16, {}, {10, 0}},        {25, {470, -40}, {}},
    {26, {10, 20}, {}},      {27, {10, 20}, {}},     {29, {0, 70}, {}},        {33, {}, {0, 110}},
    {34, {0, 60}, {}},       {39, {475, 190}, {}},   {41, {0, 200}, {}},       {42, {-10, 70}, {}},
    {44, {0, 60}, {}},       {46, {0, 200}, {}},     {49, {0, 170}, {}, true}, {55, {0, 20}, {}},
    {57, {0, 45}, {0, -45}}, {59, {0, -10}, {}},     {60, {0, 90}, {0, -80}},  {61, {0, 50}, {}},
    {63, {0, 35}, {}},       {64, {10, 100}, {}},    {65, {0, 30}, {}},        {67, {}, {10, 100}},
    {68, {0, 5}, {}},        {69, {}, {0, 30}},      {71, {}, {0, 50}},        {72, {}, {10, 90}},
    {73, {0, 70}, {}},
};

}  // namespace

SkillPlacements BattleCardOffsetSumary(int skillEffectId) {
  const auto row = std::ranges::find(kRows, skillEffectId, &Row::id);
  // An id without a row gets zero offsets and no flip, which is a valid placement and not an
  // error.
  if (row == std::end(kRows)) return {};
  // Effect 57 gives 45 up on the caster and 45 down on the target. The caster's flip keeps its
  // default, false.
  return {{row->caster}, {row->target, row->flipsTarget}};
}

}  // namespace client
