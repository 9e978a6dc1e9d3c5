/*
 * Checks that callbacks and weak pointers end with their owner, that a callback keeps its captured
 * state between calls, and that a signal withstands callbacks that change, break or destroy it
 * while it emits.
 */
#include <gmock/gmock.h>

#include "base/Signal.h"
#include "base/Weak.h"
#include "support/base/LogWatch.h"

namespace {

struct Listener {
  virtual ~Listener() = default;
  virtual int heard() const = 0;
};

struct Screen : base::Owner, Listener {
  int heard() const override { return total; }
  void add(int amount) { total += amount; }
  void bump() { ++total; }
  int total = 0;
};

TEST(CoreLifetime, CallbacksAndWeakPointersDieWithTheirOwner) {
  auto screen = std::make_unique<Screen>();
  const base::Weak<Listener> listener = screen.get();
  const base::Callback<void(int)> add(screen.get(), &Screen::add);
  const base::Callback<void(int)> bump(screen.get(), &Screen::bump);
  add(5);
  // The method takes no argument, so the 100 is dropped: 5 + 1 makes 6.
  bump(100);
  EXPECT_EQ(listener->heard(), 6);

  screen.reset();
  // Calling a callback whose owner is gone must do nothing, while using the weak pointer throws.
  add(1);
  EXPECT_FALSE(add);
  EXPECT_FALSE(listener);
  EXPECT_THROW(listener->heard(), std::logic_error);
}

TEST(CoreLifetime, ACallbackKeepsWhatItsCallsChangeInTheirCaptures) {
  base::Owner owner;
  const base::Callback<int(int)> total(&owner, [sum = 0](int amount) mutable { return sum += amount; });
  // This one leaves out the argument.
  const base::Callback<int(int)> count(&owner, [calls = 0]() mutable { return ++calls; });
  // Copies share one captured sum: 2, then 5, then 9. A sum of its own would leave `total` at 6.
  const auto copy = total;
  total(2);
  copy(3);
  EXPECT_EQ(total(4), 9);
  count(0);
  EXPECT_EQ(count(0), 2);

  base::Signal<> signal;
  std::vector<int> seen;
  signal.connect(&owner, [&seen, calls = 0]() mutable { seen.push_back(++calls); });
  signal.emit();
  signal.emit();
  EXPECT_THAT(seen, testing::ElementsAre(1, 2));
}

TEST(CoreLifetime, ASignalSurvivesWhatItsCallbacksDo) {
  support::LogWatch log;
  base::Owner first, removed, last;
  auto signal = std::make_unique<base::Signal<int>>();
  std::string calls;
  signal->connect(&first, [&] {
    calls += "first ";
    signal->disconnect(&removed);
    // Connected during the emit, so it must not be called in it.
    signal->connect(&last, [&] { calls += "late "; });
    throw std::runtime_error("broken callback");
  });
  signal->connect(&removed, [&] { calls += "removed "; });
  signal->connect(&last, [&] {
    calls += "last";
    // Destroys the signal inside its own emit, which must then skip the callback connected next.
    signal.reset();
  });
  signal->connect(&last, [&] { calls += " after the end"; });

  signal->emit(1);
  EXPECT_EQ(calls, "first last");
  EXPECT_TRUE(log.takeError("broken callback"));
}

}  // namespace
