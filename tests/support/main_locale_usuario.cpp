// The main of the test programs: the user's locale first, as vestrana-cli
// and every Qt program take it, so that a figure that follows the locale
// shows in the tests as it would on the accountant's machine.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
