/*
 * Looks up the current user's account entry and takes the owner's name from its comment field. The
 * organisation is always empty.
 */
#include "platform/UserIdentity.h"

#include "core/Text.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

// For example, the comment "Full Name,Room" gives "Full Name". An empty comment, or one that
// begins with a comma, gives the login.
std::string OwnerFromAccount(const std::string& gecos, const std::string& login) {
    const std::string name = Trim(gecos.substr(0, gecos.find(',')));
    return name.empty() ? login : name;
}

std::string RegisteredOwner() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A failed lookup, or no entry for the user id, gives an empty owner.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return "";
    return OwnerFromAccount(found->pw_gecos ? found->pw_gecos : "",
                            found->pw_name ? found->pw_name : "");
}

std::string RegisteredOrganization() {
    return "";
}

} // namespace platform
