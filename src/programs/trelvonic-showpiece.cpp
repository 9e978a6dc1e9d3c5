// Part of the build: fights the intro battle, and adds its record to the packed content, unless the packed
// content holds that record already.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/Files.h"
#include "schema/AllConfig.h"
#include "standin/battle/Showpiece.h"

namespace {

void record(const std::filesystem::path& contentFolder, const std::filesystem::path& output) {
  const base::Files content(contentFolder);
  schema::AllConfig tables;
  tables.init(content, "config", "all_config_data.data", "mapping_id_data.data");

  std::string bytes;
  if (!standin::showpiece().record.SerializeToString(&bytes))
    throw std::runtime_error("cannot record the battle");
  // A record that comes out the same is left as it was, and what is built from it with it.
  std::error_code error;
  if (std::filesystem::file_size(output, error) == bytes.size() && !error && base::readFile(output) == bytes)
    return;
  if (!(std::ofstream(output, std::ios::binary) << bytes))
    throw std::runtime_error("cannot write " + output.string());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::invalid_argument("give the packed content's folder and the file to write");
    record(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "trelvonic-showpiece: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
