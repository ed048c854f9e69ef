#include "reports/engine/image_exporter.h"

#include <QPainter>
#include <cmath>

#include "base/errors.h"
#include "reports/engine/page_painter.h"

namespace vestrana::report {

QImage ImageExporter::render(const Document& document, int pageIndex) const {
    const auto pixels = [this](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi_)); };
    QImage image(pixels(document.setup.width()), pixels(document.setup.height()), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi_ / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(document.pages.at(static_cast<std::size_t>(pageIndex)), painter);
    return image;
}

std::vector<std::string> ImageExporter::write(const Document& document, const std::string& directory,
                                              const std::string& baseName) const {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const std::string path = directory + "/" + baseName + "-" + std::to_string(i + 1) + ".png";
        if (!render(document, static_cast<int>(i)).save(QString::fromStdString(path), "PNG"))
            throw AppError("Não foi possível gravar o arquivo " + path + ".");
        paths.push_back(path);
    }
    return paths;
}

}  // namespace vestrana::report
