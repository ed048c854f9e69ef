#pragma once
// The three standard descriptors as the program found them. One that is
// closed is opened on /dev/null at once, before anything else opens a file:
// otherwise the next file opened (the database engine's lock file, a
// database) would take its number and receive what was meant for the
// terminal.
namespace vestrana {

struct ClosedStandardDescriptors {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Call first thing in main. Tells which of 0, 1 and 2 were closed; each of
// them is now open on /dev/null.
ClosedStandardDescriptors OccupyClosedStandardDescriptors();

}  // namespace vestrana
