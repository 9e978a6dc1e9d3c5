#pragma once

#include <string>
#include <string_view>

// What a name at the account centre may look like.
namespace client::AccountName {

// An e-mail address or a telephone number.
bool isRightUserName(std::string_view name);
bool isRightEmail(std::string_view name);
bool isRightTel(std::string_view name);

// A long temporary name without its middle.
std::string shortened(std::string_view name);

}  // namespace client::AccountName
