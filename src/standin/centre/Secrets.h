#pragma once

#include <string>

// Secrets are made here and stored only as what these functions turn them into.
namespace standin::secrets {

// Throws when the system has no source of randomness.
void init();

// Lower-case hexadecimal, two digits to the byte.
std::string randomText(size_t bytes);
// For a secret that `randomText` made, which cannot be guessed.
std::string digest(const std::string& secret);
// For one that a person chose: salted and, unless `isCheap`, slow.
std::string hashPassword(const std::string& password, bool isCheap);
bool isPasswordOf(const std::string& hash, const std::string& password);

}  // namespace standin::secrets
