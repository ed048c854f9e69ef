#pragma once
// Tests link gtest_main, so no main of ours can create the Qt application
// that fonts, images and painting need. Call this first in any test that
// lays out or paints a report; it creates one QGuiApplication per process
// (offscreen when no platform was chosen) and keeps it to the end.
namespace vestrana::test {

void EnsureQtApp();

}  // namespace vestrana::test
