#pragma once
// The demo entity's logo: a small coat of arms drawn pixel by pixel into a
// Windows bitmap (BMP, 24 bits), the format the suite keeps in LOGO.
#include <string>

namespace vestrana::demo {

// The bytes of the BMP file.
std::string DemoLogoBitmap();

}  // namespace vestrana::demo
