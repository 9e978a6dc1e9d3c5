#pragma once

#include <map>
#include <memory>
#include <string>

#include "schema/Messages.h"

namespace Trelvonic::Record {
class Parts;
}
namespace record = Trelvonic::Record;

namespace standin {

// At most one message of each type, empty until it is first written. A feature keeps its state in one.
class Parts {
public:
  Parts();
  ~Parts();

  template <class Part>
  Part& get() {
    return static_cast<Part&>(open(Part::default_instance()));
  }
  template <class Part>
  const Part& get() const {
    return static_cast<const Part&>(open(Part::default_instance()));
  }

  void load(const record::Parts& stored);
  record::Parts save() const;

private:
  schema::Message& open(const schema::Message& prototype) const;

  std::map<std::string, std::string> _stored;
  mutable std::map<std::string, std::unique_ptr<schema::Message>> _opened;
};

}  // namespace standin
