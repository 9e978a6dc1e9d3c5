#pragma once

#include <memory>
#include <vector>

namespace client {

// Owns the features' models. They hear of a message in the order in which they are made, and go in reverse.
class Models {
public:
  Models();
  ~Models();

  // Empties the models that no full state refills.
  void forgetSession();

private:
  template <class... Model>
  void make();

  std::vector<std::shared_ptr<void>> _models;
};

}  // namespace client
