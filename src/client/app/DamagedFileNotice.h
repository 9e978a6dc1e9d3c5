#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/Files.h"
#include "engine/scene/Scene.h"

namespace client {

// What the player sees when a file of the data folder that stands in for a packaged one cannot be read:
// the file, what is wrong with it, and the choice to go on with the packaged file or to quit.
class DamagedFileNotice : public engine::Scene {
public:
  DamagedFileNotice(const std::filesystem::path& file, base::FileError::Fault fault,
                    std::function<void()> goOn);
};

}  // namespace client
