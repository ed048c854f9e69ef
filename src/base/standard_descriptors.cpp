#include "base/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace vestrana {

namespace {

// Opens /dev/null on `fd` when it is closed; true when it was.
bool Occupy(int fd) {
    if (::fcntl(fd, F_GETFD) != -1) return false;
    // open() gives the lowest free number, which is `fd` while the lower ones are open.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
    return true;
}

}  // namespace

ClosedStandardDescriptors OccupyClosedStandardDescriptors() {
    ClosedStandardDescriptors closed;
    closed.input = Occupy(STDIN_FILENO);
    closed.output = Occupy(STDOUT_FILENO);
    closed.error = Occupy(STDERR_FILENO);
    return closed;
}

}  // namespace vestrana
