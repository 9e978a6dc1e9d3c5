#pragma once

#include <string>

// Turns the code word of a failed reply into a text for the player.
namespace client::ServerError {

enum class Type { USERDEFINED, GLOBAL, TALENT_BLANK, EQUIPMENT, ARENA, ACTIVITYBOSS };

struct Description {
  bool known = false;  // False when only the generic text fits.
  std::string text;
};

// With `show` the text is also toasted.
Description GetOrShowDescrible(const std::string& word, bool show, Type category = Type::USERDEFINED);

}  // namespace client::ServerError
