#pragma once
// How many changes the process has committed: a statement run through
// execute() that changed rows, in a transaction that then committed. Read by the command line
// to tell, after a failure or a signal, whether something it wrote is stored.
namespace vestrana::fb {

void noteCommittedWrite();
long long committedWrites();

}  // namespace vestrana::fb
