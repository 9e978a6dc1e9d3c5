// The actions that are made of other actions.
#include <algorithm>

#include "engine/action/Actions.h"

namespace engine {
namespace {

using Parts = std::shared_ptr<const std::vector<Action>>;

// When an action is stopped from within, what takes no time still follows: `sequence(removeSelf(),
// call(next))`.
bool mayPlay(const Action& part, const Action::Run& run) { return !run.stopped || part.duration() == 0; }

// Plays `count` actions in turn, going round the list. Time left over from one is given to the next.
class TurnPlayer {
public:
  TurnPlayer(Parts parts, double count, Action::Run& run)
      : _parts(std::move(parts)), _count(count), _run(run) {}

  void operator()(double time) {
    while (mayPlay(part(), _run)) {
      const double local = time - _partStart;
      const double duration = part().duration();
      const bool ends = Action::reaches(local, duration);
      if (!_player) _player = part().start(_run);
      // The last one takes whatever easing overshoots.
      if (_turn + 1 >= _count) return _player(ends && Action::reaches(duration, local) ? duration : local);
      _player(ends ? duration : local);
      if (!ends) return;
      _player = nullptr;
      _partStart += duration;
      ++_turn;
    }
  }

private:
  const Action& part() const { return (*_parts)[_turn % _parts->size()]; }

  Parts _parts;
  double _count;
  Action::Run& _run;
  Action::Player _player;
  size_t _turn = 0;
  double _partStart = 0;
};

// Plays actions side by side.
class SpawnPlayer {
public:
  SpawnPlayer(Parts parts, double duration, Action::Run& run)
      : _parts(std::move(parts)), _duration(duration), _run(run) {
    for (const Action& part : *_parts) _players.push_back(part.start(run));
  }

  void operator()(double time) {
    for (size_t i = 0; i < _players.size(); ++i) {
      const Action& part = (*_parts)[i];
      if (!_players[i] || !mayPlay(part, _run)) continue;
      const bool endsEarly = part.duration() < _duration && Action::reaches(time, part.duration());
      _players[i](endsEarly ? part.duration() : time);
      if (endsEarly) _players[i] = nullptr;
    }
  }

private:
  Parts _parts;
  double _duration;
  Action::Run& _run;
  std::vector<Action::Player> _players;
};

Action inTurn(std::vector<Action> actions, double count, double duration) {
  if (count <= 0) return {};
  const auto parts = std::make_shared<const std::vector<Action>>(std::move(actions));
  return {duration, [=](Action::Run& run) { return TurnPlayer(parts, count, run); }};
}

}  // namespace

Action sequence(std::vector<Action> actions) {
  double duration = 0;
  for (const Action& action : actions) duration += action.duration();
  const auto count = static_cast<double>(actions.size());
  return inTurn(std::move(actions), count, duration);
}

Action spawn(std::vector<Action> actions) {
  double duration = 0;
  for (const Action& action : actions) duration = std::max(duration, action.duration());
  const auto parts = std::make_shared<const std::vector<Action>>(std::move(actions));
  return {duration, [=](Action::Run& run) { return SpawnPlayer(parts, duration, run); }};
}

Action repeat(Action action, int times) { return inTurn({action}, times, action.duration() * times); }

Action repeatForever(Action action) {
  if (!Action::reaches(0, action.duration())) return inTurn({action}, Action::kForever, Action::kForever);
  // What takes no time is done once a frame.
  return {Action::kForever, [action](Action::Run& run) -> Action::Player {
            return [action, &run](double) { action.start(run)(action.duration()); };
          }};
}

}  // namespace engine
