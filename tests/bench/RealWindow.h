#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace bench {

// What one launch of the real game in a real window showed, on the way of a new player from launch to
// the city.
struct WindowRound {
  // From the program's start until the game logs that a frame takes a tap.
  double launchToTapSeconds = 0;
  // Shares of one core while nothing is touched, of the game and of the X server that shows it.
  double titleIdlePercent = 0;
  double titleServerPercent = 0;
  double cityIdlePercent = 0;
  double cityServerPercent = 0;
  double cityResidentMib = 0;
  // At the end of the title's idle span, and the highest of those read every second after it.
  double titleResidentMib = 0;
  double titlePeakResidentMib = 0;
  // As the game's log names it.
  std::string renderer;
};

// The programs `trelvonic` and `trelvonic-standin` of this build, on the display that DISPLAY names. The
// stand-in listens on free ports, which the game is given by its `version` file and its site.
WindowRound playAsANewPlayer(pid_t displayProcess);

// Files with which the real programs start on a veteran: the stand-in's in `folder`/standin, where `./play
// --data-dir folder` has it keep them, and beside them the game's settings and secrets, which hold the
// veteran's account as a previous login would have left it.
void writeVeteransFiles(const std::filesystem::path& folder);

// Until the end of the intro's timeline, from the packed layout of the login screen.
double introSeconds();

}  // namespace bench
