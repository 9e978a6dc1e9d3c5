/*
 * Prints benchmark figures as aligned lines and turns them into an exit status. Both report
 * functions pass through verdict, which compares the median of the rounds with the limit. Misses
 * and untaken figures are remembered in two flags shared by the whole program, so exitStatus is
 * meaningful after the last figure has been reported.
 */
#include "bench/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace bench {
namespace {

bool anyMissed = false;
bool anyUnmeasured = false;

std::string limitText(std::optional<double> limit) {
  // "limit " and a field of 8 make 14 characters, so a figure without a limit gets 14 blanks and
  // the verdicts stay in one column.
  return limit ? fmt::format("limit {:<8g}", *limit) : std::string(14, ' ');
}

std::string roundsText(const std::vector<double>& rounds) {
  if (rounds.size() < 2) return "";
  std::string text = " (rounds";
  for (const double value : rounds) text += fmt::format(" {:.2f}", value);
  return text + ")";
}

std::string verdict(const Figure& figure) {
  if (!figure.limit) return "";
  const double limit = *figure.limit;
  const double middle = median(figure.rounds);
  if (middle <= limit) return "ok";
  // Lower is better, so the best round is the smallest. The rounds are not empty here, since
  // median has thrown on none.
  const double best = std::ranges::min(figure.rounds);
  // With a limit of 10, rounds of 9, 11 and 12 have the median 11 but a best of 9: unsteady, and
  // the exit status stays as it was. Judged::ByMedian would make the same rounds a miss.
  if (figure.judged == Judged::ByBestRound && best <= limit) return "unsteady: the best round keeps it";
  anyMissed = true;
  return "MISSED";
}

}  // namespace

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

double percentile(std::vector<double> values, double share) {
  if (values.empty()) throw std::invalid_argument("a figure without values");
  std::ranges::sort(values);
  // Nearest rank, without averaging: for four values and a share of 0.5 the index is 1.5 + 0.5 =
  // 2, the upper of the two middle ones.
  return values.at(static_cast<size_t>(share * (values.size() - 1) + 0.5));
}

Line leastSquares(const std::vector<std::pair<double, double>>& points) {
  if (points.empty()) throw std::invalid_argument("a line through no points");
  // About the means, so that large x lose no precision in the sums.
  double meanX = 0, meanY = 0;
  for (const auto& [x, y] : points) {
    meanX += x;
    meanY += y;
  }
  meanX /= static_cast<double>(points.size());
  meanY /= static_cast<double>(points.size());
  double spread = 0, together = 0;
  for (const auto& [x, y] : points) {
    spread += (x - meanX) * (x - meanX);
    together += (x - meanX) * (y - meanY);
  }
  // A single point ends here too, before the division by zero.
  if (spread == 0) throw std::invalid_argument("a line through points that share one x");
  const double slope = together / spread;
  return {meanY - slope * meanX, slope};
}

void report(const Figure& figure) {
  const std::string judgement = verdict(figure);
  fmt::print("{:<34} {:>9.2f}   {} {}{}\n", figure.name, median(figure.rounds), limitText(figure.limit),
             judgement, roundsText(figure.rounds));
  // Flushed at once, so that the line is seen while the next figure is still being taken.
  std::fflush(stdout);
}

void report(const std::string& name, double value, std::optional<double> limit, Judged judged) {
  report(Figure{name, {value}, limit, judged});
}

void reportUnmeasured(const std::string& name, std::optional<double> limit, const std::string& why) {
  anyUnmeasured = true;
  fmt::print("{:<34} {:>9}   {} not measured: {}\n", name, "-", limitText(limit), why);
  std::fflush(stdout);
}

void note(const std::string& text) {
  fmt::print("# {}\n", text);
  std::fflush(stdout);
}

// A miss outranks a figure that could not be taken.
int exitStatus() { return anyMissed ? 1 : anyUnmeasured ? 2 : 0; }

}  // namespace bench
