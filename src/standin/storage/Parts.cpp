#include "standin/storage/Parts.h"

#include <stdexcept>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "standin/record.pb.h"

namespace standin {
namespace {

namespace pb = google::protobuf;

}  // namespace

Parts::Parts() = default;
Parts::~Parts() = default;

void Parts::load(const record::Parts& stored) {
  _opened.clear();
  _stored.clear();
  for (const auto& part : stored.part()) {
    // Each is read now, so that a damaged one stops the loading rather than every later use of it. A part of
    // no type that this build knows is kept as it came.
    if (const auto* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(part.name())) {
      std::unique_ptr<schema::Message> read(
          pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
      if (!read->ParseFromString(part.content()))
        throw std::runtime_error("the stored " + part.name() + " is damaged");
    }
    _stored[part.name()] = part.content();
  }
}

record::Parts Parts::save() const {
  auto contents = _stored;
  for (const auto& [name, part] : _opened) contents[name] = part->SerializeAsString();
  record::Parts parts;
  for (const auto& [name, content] : contents) {
    if (content.empty()) continue;
    auto& part = *parts.add_part();
    part.set_name(name);
    part.set_content(content);
  }
  return parts;
}

schema::Message& Parts::open(const schema::Message& prototype) const {
  const std::string name = prototype.GetTypeName();
  if (const auto opened = _opened.find(name); opened != _opened.end()) return *opened->second;

  std::unique_ptr<schema::Message> part(prototype.New());
  const auto stored = _stored.find(name);
  if (stored != _stored.end() && !part->ParseFromString(stored->second)) {
    throw std::runtime_error("the stored " + name + " is damaged");
  }
  return *(_opened[name] = std::move(part));
}

}  // namespace standin
