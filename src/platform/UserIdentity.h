#pragma once

#include <string>

// Who the program is registered to. Linux has no registry: the owner is
// the user's full name from the account database and the organisation is
// empty.
namespace platform {

std::string RegisteredOwner();
std::string RegisteredOrganization();

// The full name of an account entry: the comment field up to its first
// comma, or the login name when that is empty.
std::string OwnerFromAccount(const std::string& gecos, const std::string& login);

} // namespace platform
