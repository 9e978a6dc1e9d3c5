#pragma once

namespace client {

// The mining controller.
class MiningListener {
public:
  // False while the card picker has taken the field's place.
  virtual bool isFieldShown() const = 0;

protected:
  ~MiningListener() = default;
};

}  // namespace client
