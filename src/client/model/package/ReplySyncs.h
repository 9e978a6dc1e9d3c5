#pragma once

#include <vector>

#include "schema/Messages.h"

// Reads any reply through its schema, so that a new message needs no entry here.
namespace client {

// The client syncs in the reply's fields, or in those of a record inside it, in order.
std::vector<const proto::ClientSync*> syncsOf(const schema::Message& reply);

// Whether its `state`, `error` or `result` is a word of success. A push, which has no such word, counts as
// one.
bool isSuccess(const schema::Message& reply);

}  // namespace client
