/*
 * Tells server databases from local files by their path, and packs a connection's settings into
 * the byte block used to attach or create. Empty user, password and role are left out of that
 * block, while the character set goes in both ways. The server prefix can be put before another
 * name to reach the same server.
 */
#include "data/firebird/connection_params.h"

#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

// "host:path" and "host/port:path" name a server; "/path" and "C:\\path" do not.
bool isServerPath(const std::string& database) {
    const auto colon = database.find(':');
    // A colon at index 1 is a drive letter, as in "C:\\a.fdb", so a one-letter host counts as
    // local too.
    if (colon == std::string::npos || colon < 2) return false;
    return database[0] != '/' && database[0] != '\\';
}

}  // namespace

std::string serverPrefix(const std::string& database) {
    if (!isServerPath(database)) return {};
    // The colon stays in the prefix: "srv/3051:/d/a.fdb" gives "srv/3051:".
    return database.substr(0, database.find(':') + 1);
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
        // The buffer belongs to the builder, so its bytes are copied out before dispose.
        const unsigned char* buffer = dpb->getBuffer(st);
        std::vector<unsigned char> bytes(buffer, buffer + dpb->getBufferLength(st));
        dpb->dispose();
        return bytes;
    });
}

}  // namespace vestrana::fb
