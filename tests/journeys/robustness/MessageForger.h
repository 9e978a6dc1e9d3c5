#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Random.h"
#include "schema/Messages.h"

namespace google::protobuf {
class FieldDescriptor;
}

namespace robustness {

// Fills messages at random. Much of it is plausible, so that a handler is not turned back by its first check.
class MessageForger {
public:
  explicit MessageForger(base::Dice& dice) : _dice(dice) {}

  // The message's numbers will turn up in fields of the same name.
  void learnFrom(const schema::Message& message);
  std::string forge(int messageId);

private:
  using Field = google::protobuf::FieldDescriptor;

  void fill(schema::Message& message, int depth);
  void addValue(schema::Message& message, const Field& field, int depth);
  int64_t number(const Field& field);
  std::string text(const Field& field);

  base::Dice& _dice;
  std::map<std::string, std::vector<int64_t>> _known;
};

}  // namespace robustness
