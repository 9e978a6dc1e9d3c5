/*
 * Runs the server program as a child process and learns its ports from what it prints. `start`
 * passes the ports it holds as flags, then blocks on a pipe until the child reports them or closes
 * its output. `stop` and `kill` signal the child, reap it and zero `_process`, without which
 * `start` throws.
 */
#include "support/standin/StandinProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "base/Files.h"

namespace support {
namespace {

// 0 when the program cannot be run.
pid_t spawn(std::vector<std::string> words, int output) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on stdout lacks close-on-exec, so it outlives the exec while both pipe ends close.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t process = 0;
  const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error ? 0 : process;
}

}  // namespace

StandinProcess::StandinProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags)
    : _command(std::move(flags)) {
  _command.insert(_command.begin(), {base::programFolder() / "trelvonic-standin", "--data-dir", dataFolder});
  start();
}

void StandinProcess::start() {
  if (_process != 0) throw std::logic_error("the stand-in server runs already");
  std::vector<std::string> words = _command;
  // All are 0 at first; a restart passes the numbers read last time.
  for (const auto& [flag, port] :
       {std::pair{"--gate-port=", _gatePort}, {"--game-port=", _gamePort}, {"--http-port=", _httpPort}}) {
    words.push_back(flag + std::to_string(port));
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the stand-in server");
  _process = spawn(std::move(words), ends[1]);
  // While the parent held this end, the read below would never meet end of file if the child died
  // early.
  close(ends[1]);

  FILE* output = fdopen(ends[0], "r");
  const int ports =
      std::fscanf(output, "%*[^:]: gate %d, game %d, http %d", &_gatePort, &_gamePort, &_httpPort);
  std::fclose(output);
  if (ports == 3) return;
  stop();
  throw std::runtime_error("the stand-in server did not start");
}

bool StandinProcess::stop() {
  if (_process == 0) return false;
  ::kill(_process, SIGTERM);
  int status = -1;
  waitpid(std::exchange(_process, 0), &status, 0);
  // Zero means a normal exit with code 0; death by SIGTERM itself gives false.
  return status == 0;
}

void StandinProcess::kill() {
  if (_process == 0) return;
  ::kill(_process, SIGKILL);
  waitpid(std::exchange(_process, 0), nullptr, 0);
}

}  // namespace support
