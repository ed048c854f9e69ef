#pragma once
// Several processes can use one embedded database file at once only when the
// engine runs in the SuperClassic (or Classic) mode; its default, SuperServer,
// opens the file for one process alone ("Database already opened with engine
// instance, incompatible with current"). The engine takes its mode from the
// firebird.conf of its root folder (the FIREBIRD variable); a setting passed
// with an attachment cannot change it.
//
// Unless FIREBIRD is already set, this gives the process a private root
// folder (mkdtemp, mode 0700, removed at exit) that mirrors the machine's
// Firebird root by links (messages, character sets, plugins, aliases), with a
// firebird.conf of its own that includes the machine's and sets ServerMode =
// SuperClassic. The library reads it at once and FIREBIRD is unset again, so
// programs this process starts make roots of their own. Only this process is
// affected: a Firebird server on the machine keeps its own configuration. Every process of this program uses the
// same mode, so they share database files with each other.
#include <string>

namespace vestrana::fb {

// Must run before the client library is first used; later calls do nothing.
// Without a machine root to mirror, the engine keeps its default mode.
void UseSharedEmbeddedEngine();

// The private firebird.conf's text for a machine root holding `rootConf`.
std::string SharedEngineConfig(const std::string& rootConf);

}  // namespace vestrana::fb
