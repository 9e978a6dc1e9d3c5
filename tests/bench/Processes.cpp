/*
 * Starts, stops and measures child processes through POSIX calls and /proc, and keeps a virtual X
 * server on top of them. A display starts its server with spawn, waits for the number it picks,
 * and puts that in this process's DISPLAY; since spawn copies the current environment, programs
 * started later find the server. Stopping also reaps the child, so a pid must not be used after
 * stop.
 */
#include "bench/Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace bench {
namespace {

using namespace std::chrono_literals;

// The screen of the project's own runs in a real window.
constexpr char kScreen[] = "1280x1200x24";

// With WNOHANG, 0 means still running. The pid means it has ended and is now reaped; -1, no such
// child, counts as ended too.
bool hasEnded(pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; }

}  // namespace

pid_t spawn(std::vector<std::string> words, const std::vector<std::string>& environment) {
  std::vector<std::string> settings;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view line(*entry);
    const auto named = [&](const std::string& added) {
      // Compares names up to and including the '=', so an added "DISPLAY=:5" replaces "DISPLAY=:0"
      // but leaves "DISPLAYS=x" alone.
      return line.substr(0, line.find('=') + 1) == std::string_view(added).substr(0, added.find('=') + 1);
    };
    if (std::ranges::none_of(environment, named)) settings.emplace_back(line);
  }
  settings.insert(settings.end(), environment.begin(), environment.end());

  // The pointers lead into the strings themselves, so words and settings must stay unchanged until
  // the spawn call returns.
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
  };
  const std::vector<char*> arguments = pointers(words), variables = pointers(settings);
  pid_t process = 0;
  if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), variables.data()) != 0)
    throw std::runtime_error(words[0] + " cannot be started");
  return process;
}

void stop(pid_t process) {
  // To kill(), 0 or a negative pid would mean a whole group of processes.
  if (process <= 0) return;
  kill(process, SIGTERM);
  for (int tenth = 0; tenth < 50; ++tenth) {
    if (hasEnded(process)) return;
    std::this_thread::sleep_for(100ms);
  }
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

std::string outputOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "re");
  if (!pipe) throw std::runtime_error(command + " cannot be started");
  std::string output;
  for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
  pclose(pipe);
  return output;
}

double processorSeconds(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(file, line);
  // The name in brackets may hold blanks; the fields after it are counted from the state, the third.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // Skips fields 3 to 13, which leaves user and system time, fields 14 and 15, in clock ticks.
  for (int index = 3; index < 14; ++index) fields >> field;
  long user = 0, system = 0;
  if (!(fields >> user >> system)) throw std::runtime_error("the process has ended");
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMib(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(file, line);) {
    // The kernel gives kB: 204800 becomes 200 MiB.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the process has ended");
}

Display::Display() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the X server");
  // The server writes its display's number to this end, which it inherits.
  const int written = dup(ends[1]);
  // dup() leaves close-on-exec off, so of the pipe only the copy reaches the server.
  close(ends[1]);
  _process = spawn({"Xvfb", "-displayfd", std::to_string(written), "-screen", "0", kScreen, "-nolisten",
                    "tcp", "-noreset"});
  // With this copy closed, a server that dies early ends the pipe, and the wait below stops at
  // once instead of after 20 seconds.
  close(written);

  pollfd reading{.fd = ends[0], .events = POLLIN};
  char number[16] = {};
  const bool answered = poll(&reading, 1, 20'000) == 1 && read(ends[0], number, sizeof number - 1) > 0;
  close(ends[0]);
  if (!answered) {
    // A constructor that throws gets no destructor call, so the server is stopped here.
    stop(std::exchange(_process, 0));
    throw std::runtime_error("Xvfb did not start");
  }
  _name = ":" + std::to_string(std::atoi(number));
  setenv("DISPLAY", _name.c_str(), true);
}

Display::~Display() { stop(_process); }

}  // namespace bench
