// Part of the build: fights the intro battle, and adds its record to the packed content.
#include <fmt/format.h>

#include <fstream>

#include "base/Files.h"
#include "schema/AllConfig.h"
#include "standin/battle/Showpiece.h"

namespace {

void record(const std::filesystem::path& contentFolder, const std::filesystem::path& output) {
  const base::Files content(contentFolder);
  schema::AllConfig tables;
  tables.init(content, "config", "all_config_data.data", "mapping_id_data.data");

  std::ofstream file(output, std::ios::binary);
  if (!standin::showpiece().record.SerializeToOstream(&file) || !file.flush())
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
