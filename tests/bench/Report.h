#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// How a figure is held to its limit.
enum class Judged {
  // Time and processor shares, which a busy machine only makes worse: the best round must keep the limit,
  // and a median over it on a busy machine is marked, not failed.
  ByBestRound,
  // Memory, which the machine's load does not move: the median must keep the limit.
  ByMedian,
};

struct Figure {
  std::string name;
  std::vector<double> rounds;
  // Figures without one are shown so that their trend can be followed.
  std::optional<double> limit;
  Judged judged = Judged::ByBestRound;
};

double median(std::vector<double> values);
double percentile(std::vector<double> values, double share);

// The straight line that comes closest to the points, by the sum of the squares of its vertical misses.
struct Line {
  double intercept = 0;
  double slope = 0;
  double at(double x) const { return intercept + slope * x; }
};
// Throws unless the points hold two different x.
Line leastSquares(const std::vector<std::pair<double, double>>& points);

// Prints one line for the figure: its name, its median, its limit and the verdict, and remembers a miss.
void report(const Figure& figure);
void report(const std::string& name, double value, std::optional<double> limit = {},
            Judged judged = Judged::ByBestRound);
// For figures that could not be taken, with the reason.
void reportUnmeasured(const std::string& name, std::optional<double> limit, const std::string& why);
// A line that explains the figures around it.
void note(const std::string& text);

// 0 when every figure kept its limit, 1 when one missed it, 2 when one could not be taken.
int exitStatus();

}  // namespace bench
