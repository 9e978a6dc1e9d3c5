/*
 * Registers message types from descriptor files on top of the compiled ones, and decodes bytes
 * into messages of either; a type that is not compiled in has to be loaded, after its imports,
 * before decode can find it.
 */
#include "schema/DescriptorLoader.h"

#include <google/protobuf/descriptor.pb.h>

#include "base/Files.h"
#include "base/Log.h"
#include "schema/PbRegist.h"

namespace schema {
namespace pb = google::protobuf;

DescriptorLoader::DescriptorLoader(const base::Files& files)
    : _files(files), _pool(pb::DescriptorPool::generated_pool()) {
  _factory.SetDelegateToGeneratedFactory(true);
}

void DescriptorLoader::load(const std::string& path) {
  if (!_files.exists(path)) return base::log::error("Can not open {}", path);
  pb::FileDescriptorSet set;
  // A damaged file names itself, so that a player whose data folder holds it may go on without it.
  if (!set.ParseFromString(_files.read(path))) throw base::FileError(path, "not a descriptor set");
  for (const auto& file : set.file()) {
    // The search covers the compiled files too, so a definition that is already known by file name
    // wins over the one just read.
    if (!_pool.FindFileByName(file.name()) && !_pool.BuildFile(file))
      throw base::FileError(path, "cannot register " + file.name());
  }
}

std::unique_ptr<Message> DescriptorLoader::decode(const std::string& fullName, std::string_view bytes) {
  const auto* descriptor = _pool.FindMessageTypeByName(fullName);
  if (!descriptor) return nullptr;
  std::unique_ptr<Message> message(_factory.GetPrototype(descriptor)->New());
  return PbRegist::unpackStruct(bytes, *message) ? std::move(message) : nullptr;
}

}  // namespace schema
