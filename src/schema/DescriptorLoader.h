#pragma once

#include <google/protobuf/dynamic_message.h>

#include <string>

#include "base/Files.h"
#include "schema/Messages.h"

namespace schema {

// Message types read from descriptor files, on top of those that are compiled in. A nested message of a
// compiled type is an object of its generated class. Decoded messages must not outlive the loader.
class DescriptorLoader {
public:
  explicit DescriptorLoader(const base::Files& files);

  // A file that is missing or broken is logged and skipped.
  void load(const std::string& path);
  // Null when the type is unknown or the bytes do not decode.
  std::unique_ptr<Message> decode(const std::string& fullName, std::string_view bytes);

private:
  const base::Files& _files;
  google::protobuf::DescriptorPool _pool;
  google::protobuf::DynamicMessageFactory _factory;
};

}  // namespace schema
