/*
 * Composes the picture in memory: Pixel decides the colour of a point from geometry alone, and
 * DemoLogoBitmap writes the two headers and then asks for the points row by row. The sizes in the
 * headers are computed from the same constants as the loops, so the dimensions can change in one
 * place, though the shield's own measures are fixed numbers.
 */
#include "demo/logo_bitmap.h"

#include <cmath>
#include <cstdint>

namespace vestrana::demo {

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 112;

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{22, 62, 140};
constexpr Rgb kGold{232, 184, 36};
constexpr Rgb kGreen{36, 128, 64};

// Lowest byte first, whatever the machine's own order: 2835 in four bytes gives 13 0B 00 00 in
// hexadecimal.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A shield: straight sides over a rounded point, a gold band across it and a
// green hill at its foot. (x, y) with y growing downwards.
Rgb Pixel(int x, int y) {
    // 47.5, between the two middle columns, which keeps the shield symmetric on an even width.
    const double cx = (kWidth - 1) / 2.0;
    // Half the shield's width: 40 down to row 64, then shrinking along a parabola, 30 at row 86
    // and 0 at row 108.
    const double half = 40.0 - (y > 64 ? std::pow((y - 64) / 44.0, 2) * 40.0 : 0.0);
    const bool inside = y >= 6 && y <= 108 && std::abs(x - cx) <= half;
    if (!inside) return kWhite;
    if (y >= 40 && y <= 52) return kGold;
    // The hill's edge is near row 82 in the centre and sinks towards 102 at the sides, well below
    // the band.
    const double hill = 92 - 10 * std::cos((x - cx) / 14.0);
    if (y >= hill) return kGreen;
    return kBlue;
}

}  // namespace

std::string DemoLogoBitmap() {
    // BMP rows take a multiple of four bytes: 96 pixels need 288 and no padding, while 97 would
    // need 291 and take 292.
    const int rowBytes = (kWidth * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * kHeight);
    constexpr std::uint32_t kHeaders = 14 + 40;
    std::string bmp;
    bmp += "BM";
    PutLittleEndian(bmp, kHeaders + pixelBytes, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, kHeaders, 4);
    PutLittleEndian(bmp, 40, 4);  // BITMAPINFOHEADER
    PutLittleEndian(bmp, kWidth, 4);
    PutLittleEndian(bmp, kHeight, 4);  // positive: rows stored bottom-up
    PutLittleEndian(bmp, 1, 2);
    PutLittleEndian(bmp, 24, 2);
    PutLittleEndian(bmp, 0, 4);  // no compression
    PutLittleEndian(bmp, pixelBytes, 4);
    PutLittleEndian(bmp, 2835, 4);  // 72 dpi
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0, 4);
    for (int row = kHeight - 1; row >= 0; --row) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = Pixel(x, row);
            // BMP stores the channels of a 24-bit pixel as blue, green, red.
            bmp.push_back(static_cast<char>(p.b));
            bmp.push_back(static_cast<char>(p.g));
            bmp.push_back(static_cast<char>(p.r));
        }
        bmp.append(static_cast<std::size_t>(rowBytes - kWidth * 3), '\0');
    }
    return bmp;
}

}  // namespace vestrana::demo
