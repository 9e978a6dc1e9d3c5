/*
 * Chooses the table files' extension by platform, .data on Windows and .zip elsewhere, and has the
 * tables loaded from the config folder.
 */
#include "client/config/AllConfig.h"

#include "base/Files.h"
#include "shell/device/Device.h"

namespace client {

void loadConfiguration() {
  const std::string extension = shell::device().platform == shell::Platform::Windows ? ".data" : ".zip";
  AllConfig::Instance().init(base::Files::Instance(), "config", "all_config_data" + extension,
                             "mapping_id_data" + extension);
}

}  // namespace client
