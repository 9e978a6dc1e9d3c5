// Every input that once broke a reader, and every seed that the fuzzer starts from, goes through its target
// again on each run of the tests: the kept ones and those that the target makes from the packed content. A
// target aborts on a finding, so a failure here names the target and shows the input in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/Targets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = TRELVONIC_FUZZ_CORPUS;

std::vector<std::string> targetNames() {
  std::vector<std::string> names;
  for (const auto& target : fuzz::targets()) names.push_back(target.name);
  return names;
}

std::vector<fs::path> keptInputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  for (const char* kind : {"regression", "seeds"}) {
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(kCorpus / kind / target, missing)) inputs.push_back(file);
  }
  std::ranges::sort(inputs);
  return inputs;
}

class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, EveryKeptInputAndSeedIsReadWithoutAFault) {
  const auto& target = *std::ranges::find(fuzz::targets(), GetParam(), &fuzz::Target::name);
  fuzz::prepare(target);
  int replayed = 0;
  for (const auto& file : keptInputsOf(target.name)) {
    SCOPED_TRACE(file.string());
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::fprintf(stderr, "Replaying %s\n", file.c_str());
    target.entry(bytes.str());
    ++replayed;
  }
  for (const auto& [name, bytes] : fuzz::contentSeeds(target)) {
    SCOPED_TRACE("content seed " + name);
    std::fprintf(stderr, "Replaying the content seed %s\n", name.c_str());
    target.entry(bytes);
    ++replayed;
  }
  std::fprintf(stderr, "Replayed %d inputs of %s\n", replayed, target.name.c_str());
  RecordProperty("replayed", replayed);
  EXPECT_GT(replayed, 0) << target.name << " has no input to replay: no seed, no kept input";
}

INSTANTIATE_TEST_SUITE_P(Corpus, Replay, testing::ValuesIn(targetNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

TEST(ReplayCorpus, EveryFolderBelongsToATarget) {
  const auto names = targetNames();
  for (const char* kind : {"regression", "seeds"}) {
    std::error_code missing;
    for (const auto& folder : fs::directory_iterator(kCorpus / kind, missing)) {
      EXPECT_TRUE(std::ranges::find(names, folder.path().filename().string()) != names.end())
          << folder.path() << " names no target";
    }
  }
}

}  // namespace
