/*
 * Splits a database name into the server it names and the path on it, and packs connection
 * settings into the parameter block for an attach or a create. A name is first tried as a URL,
 * then as "host:path"; whatever fits neither is a local path. fileOnThisMachine() cuts off as many
 * characters as serverPrefix() returns, so both must agree on where the server part ends.
 */
#include "data/firebird/connection_params.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

// "inet://", "inet4://", "inet6://" (and the other protocols): where the
// address says how to reach the server.
std::size_t urlHostStart(const std::string& database) {
    const auto scheme = database.find("://");
    if (scheme == std::string::npos || scheme < 2 || database.find_first_of("/\\:") < scheme) return 0;
    return scheme + 3;
}

// "host:path" and "host/port:path" name a server; "/path" and "C:\\path" do not.
bool isServerPath(const std::string& database) {
    // A colon at position 1 follows a drive letter, as in "C:\\path", so a one-letter host name
    // counts as local.
    const auto colon = database.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    return database[0] != '/' && database[0] != '\\';
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether a server ("host", "host/port", "host:port", "[::1]:port") is this
// machine: the loopback names and addresses, or the machine's own name.
bool serverIsThisMachine(std::string server, bool url) {
    server = lowercase(std::move(server));
    // In brackets the colons belong to the address: "[::1]:3050" gives "::1".
    if (server.rfind('[', 0) == 0) server = server.substr(1, server.find(']') - 1);
    else if (url) server = server.substr(0, server.find(':'));
    else server = server.substr(0, server.find('/'));
    if (server.empty() || server == "localhost" || server == "::1" || server.rfind("127.", 0) == 0) return true;
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 && lowercase(name) == server;
}

}  // namespace

std::string serverPrefix(const std::string& database) {
    if (const std::size_t host = urlHostStart(database)) {
        const auto slash = database.find('/', host);
        return slash == std::string::npos ? database : database.substr(0, slash + 1);
    }
    if (!isServerPath(database)) return {};
    return database.substr(0, database.find(':') + 1);
}

std::string fileOnThisMachine(const std::string& database) {
    const std::string prefix = serverPrefix(database);
    if (prefix.empty()) return database;
    const std::size_t host = urlHostStart(database);
    const std::string server =
        host ? prefix.substr(host, prefix.size() - host - 1) : prefix.substr(0, prefix.size() - 1);
    if (!serverIsThisMachine(server, host != 0)) return {};
    return database.substr(prefix.size());
}

std::vector<unsigned char> buildDpb(const ConnectionParams& params, bool create, int pageSize) {
    return call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        if (!params.user.empty()) dpb->insertString(st, isc_dpb_user_name, params.user.c_str());
        if (!params.password.empty()) dpb->insertString(st, isc_dpb_password, params.password.c_str());
        if (!params.role.empty()) dpb->insertString(st, isc_dpb_sql_role_name, params.role.c_str());
        dpb->insertString(st, isc_dpb_lc_ctype, params.charset.c_str());
        if (create) {
            dpb->insertInt(st, isc_dpb_page_size, pageSize);
            dpb->insertInt(st, isc_dpb_sql_dialect, kDialect);
            dpb->insertString(st, isc_dpb_set_db_charset, params.charset.c_str());
            if (!params.forcedWrites) dpb->insertInt(st, isc_dpb_force_write, 0);
        }
        // The buffer belongs to the builder, so its bytes are copied before dispose() frees it.
        const unsigned char* buffer = dpb->getBuffer(st);
        std::vector<unsigned char> bytes(buffer, buffer + dpb->getBufferLength(st));
        dpb->dispose();
        return bytes;
    });
}

}  // namespace vestrana::fb
