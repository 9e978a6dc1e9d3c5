/*
 * Runs over the replacements that the file service reports and puts each through the readers whose
 * name test accepts it. A check returns nothing and reports damage only by throwing, so the pass
 * ends at the first file that fails. A name that no test accepts is passed over without being read
 * here.
 */
#include "client/app/ReplacedFiles.h"

#include <pugixml.hpp>

#include "base/Files.h"
#include "client/model/battle/BattleReplay.h"
#include "engine/draw/CloseUpTiles.h"
#include "engine/render/FrameCache.h"
#include "engine/render/XmlFile.h"
#include "engine/text/BitmapFonts.h"

namespace client {
namespace {

namespace fs = std::filesystem;

// A description is read as the kind of its packed namesake: a sheet, particles or armatures.
void checkDescription(const std::string& name) {
  // The packaged copy is parsed only to learn the name of its root element, which then becomes the
  // kind demanded of the replacement. If the packaged text yields no root, there is nothing to
  // compare with and the check is skipped.
  pugi::xml_document packed;
  const std::string text = base::Files::Instance().readPackaged(name);
  packed.load_buffer(text.data(), text.size());
  const auto root = packed.document_element();
  if (root) engine::XmlFile::require(name, root.name());
}

bool endsWith(const std::string& name, std::string_view end) { return name.ends_with(end); }

const struct Reader {
  bool (*reads)(const std::string& name);
  // These are plain function pointers, so the lambdas in the table cannot capture anything. The
  // entries that ignore the file accept one fixed name only, which their reader needs no telling.
  void (*check)(const base::Files::Replacement& file);
} kReaders[] = {
    {[](const std::string& name) { return endsWith(name, ".plist") || endsWith(name, ".xml"); },
     [](const base::Files::Replacement& file) { checkDescription(file.name); }},
    {[](const std::string& name) { return name == "img/frames.json"; },
     [](const base::Files::Replacement&) { engine::FrameCache::readIndex(); }},
    {[](const std::string& name) { return endsWith(name, ".fnt"); },
     [](const base::Files::Replacement& file) { engine::BitmapFonts::read(file.name); }},
    {[](const std::string& name) { return endsWith(name, "@zoom/tiles.txt"); },
     [](const base::Files::Replacement& file) { engine::CloseUpTiles::requireGrid(file.path); }},
    {[](const std::string& name) { return name == "img/battle_play.dat"; },
     [](const base::Files::Replacement&) { readIntroRecord(); }},
};

}  // namespace

void checkReplacedFiles() {
  for (const auto& file : base::Files::Instance().replacements()) {
    // The search does not stop at a match: a file accepted by two tests would go through both
    // checks.
    for (const Reader& reader : kReaders) {
      if (reader.reads(file.name)) reader.check(file);
    }
  }
}

}  // namespace client
