#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// The real `trelvonic-standin`, on free ports, for as long as this object lives.
class StandinProcess {
public:
  // Returns once the server is ready. Throws when it does not start.
  explicit StandinProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags = {});
  StandinProcess(const StandinProcess&) = delete;
  ~StandinProcess() { stop(); }

  int gatePort() const { return _gatePort; }
  int gamePort() const { return _gamePort; }
  pid_t pid() const { return _process; }
  std::string site() const { return "http://127.0.0.1:" + std::to_string(_httpPort); }

  // Whether it ended cleanly.
  bool stop();
  // Ends it at once, as a crash or a pulled plug would: whatever it has not written is lost.
  void kill();
  // Starts it again on the same folder and ports, after `stop` or `kill`. Throws when it does not start.
  void start();

private:
  std::vector<std::string> _command;
  pid_t _process = 0;
  int _gatePort = 0;
  int _gamePort = 0;
  int _httpPort = 0;
};

}  // namespace support
