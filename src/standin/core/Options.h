#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace standin {

inline constexpr char kLoopback[] = "127.0.0.1";
inline constexpr int kDefaultGatePort = 17001;
inline constexpr int kDefaultGamePort = 17002;
inline constexpr int kDefaultHttpPort = 8080;

struct Options {
  std::filesystem::path dataFolder;
  std::function<int64_t()> now;
  uint64_t seed = 1;
  int gamePort = kDefaultGamePort;  // Where the gate sends clients.
  // For data that nobody keeps: passwords are hashed cheaply, and commits do not wait for the disk.
  bool isThrowaway = false;
};

}  // namespace standin
