#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// Starts a program with this process's environment and the given additions ("NAME=value"). Throws when
// it cannot be run.
pid_t spawn(std::vector<std::string> words, const std::vector<std::string>& environment = {});
// Asks it to end and waits; after a few seconds it is killed.
void stop(pid_t process);
// Runs a program to its end, and gives what it printed.
std::string outputOf(const std::string& command);

// What the process and all its threads have spent on the processor, and what it holds in memory.
double processorSeconds(pid_t process);
double residentMib(pid_t process);

// A virtual X display of its own, for as long as this object lives. DISPLAY names it meanwhile.
class Display {
public:
  // Throws when no X server can be started.
  Display();
  Display(const Display&) = delete;
  ~Display();

  const std::string& name() const { return _name; }
  pid_t process() const { return _process; }

private:
  pid_t _process = 0;
  std::string _name;
};

}  // namespace bench
