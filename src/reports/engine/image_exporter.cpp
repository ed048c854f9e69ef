/*
 * Paints laid-out pages into images and saves them as PNG files. write takes its file list from
 * paths, then renders, encodes and stores one page at a time; a failure stops the run and leaves
 * the earlier files in place.
 */
#include "reports/engine/image_exporter.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

#include "base/atomic_file.h"
#include "base/errors.h"
#include "reports/engine/page_painter.h"

namespace vestrana::report {

QImage ImageExporter::render(const Document& document, int pageIndex) const {
    // At 150 dpi, 210 mm is 1240.16 dots, rounded to 1240.
    const auto pixels = [this](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi_)); };
    QImage image(pixels(document.setup.width()), pixels(document.setup.height()), QImage::Format_RGB32);
    // Set before the painter opens, because Qt scales point-sized fonts by the image's resolution.
    // 150 dpi gives 5906 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi_ / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage starts with uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // at() throws std::out_of_range for an index outside the document; a negative one turns into a
    // huge value and throws too.
    paintPage(document.pages.at(static_cast<std::size_t>(pageIndex)), painter);
    return image;
}

std::vector<std::string> ImageExporter::paths(const Document& document, const std::string& directory,
                                              const std::string& baseName) const {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < document.pages.size(); ++i)
        result.push_back(directory + "/" + baseName + "-" + std::to_string(i + 1) + ".png");
    return result;
}

std::vector<std::string> ImageExporter::write(const Document& document, const std::string& directory,
                                              const std::string& baseName) const {
    const std::vector<std::string> files = paths(document, directory, baseName);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        // Encoded in memory first, so a page that fails to encode never touches its file.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!render(document, static_cast<int>(i)).save(&png, "PNG"))
            throw AppError("Não foi possível gravar o arquivo " + path + ".");
        WriteFileAtomically(path, std::string_view(png.data().constData(), static_cast<std::size_t>(png.data().size())));
    }
    return files;
}

}  // namespace vestrana::report
