#pragma once
// The laid-out report as page images: one PNG per page at a given resolution,
// on a white background.
#include <string>
#include <vector>

#include <QImage>

#include "reports/engine/page.h"

namespace vestrana::report {

class ImageExporter {
public:
    explicit ImageExporter(int dpi = 150) : dpi_(dpi) {}

    QImage render(const Document& document, int pageIndex) const;
    // The files write() makes: <directory>/<baseName>-<n>.png for n = 1..
    std::vector<std::string> paths(const Document& document, const std::string& directory,
                                   const std::string& baseName) const;
    // Writes <directory>/<baseName>-<n>.png for n = 1.. and returns their
    // paths, each file whole or not at all. Throws AppError naming a file
    // that cannot be written.
    std::vector<std::string> write(const Document& document, const std::string& directory,
                                   const std::string& baseName) const;

private:
    int dpi_;
};

}  // namespace vestrana::report
