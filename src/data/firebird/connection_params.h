#pragma once
// Where and as whom a connection attaches, and the parameter block the
// client library reads it from.
#include <string>
#include <vector>

namespace vestrana::fb {

// The SQL dialect of every database, connection and statement.
inline constexpr unsigned kDialect = 3;

struct ConnectionParams {
    std::string database;
    std::string user;
    std::string password;
    std::string role;
    std::string charset = "WIN1252";
    // Only for createDatabase: false leaves the new file without synchronous
    // writes (scratch and demo databases, where losing the last writes to a power cut costs nothing).
    bool forcedWrites = true;
};

// "host:", "host/port:" or "inet://host:port/" of a database on a server;
// "" for a local file ("/path", "C:\\path").
std::string serverPrefix(const std::string& database);

// The file on this machine that the database name stands for: the path
// itself, or, for a server running on this machine ("localhost:/srv/x.fdb",
// "127.0.0.1/3050:/srv/x.fdb", "inet4://127.0.0.1:3050//srv/x.fdb", its own
// host name), the server's path; "" for a server elsewhere.
std::string fileOnThisMachine(const std::string& database);

// The database parameter block for attaching, or for creating a database
// (dialect 3, the character set as the default, `pageSize`).
std::vector<unsigned char> buildDpb(const ConnectionParams& params, bool create, int pageSize);

}  // namespace vestrana::fb
