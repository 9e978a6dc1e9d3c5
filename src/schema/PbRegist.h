#pragma once

#include <map>
#include <string>

#include "schema/Messages.h"

// The registry of the game protocol: packs and unpacks message bodies by id.
namespace schema::PbRegist {

inline constexpr std::string_view DefaultPackageName = "Trelvonic.Protocol.";

const std::map<int, std::string_view>& namesById();

// An empty message of the id's type; null for an id that is not registered.
std::unique_ptr<Message> create(int id);

// Throws when the id is not the message's, or the message does not encode.
std::string pack(int id, const Message& message);
// Null for an id that is not registered. Throws when the bytes do not decode.
std::unique_ptr<Message> unpack(int id, std::string_view bytes);
// For a structure that travels as nested bytes. False when they do not decode.
[[nodiscard]] bool unpackStruct(std::string_view bytes, Message& structure);

}  // namespace schema::PbRegist
