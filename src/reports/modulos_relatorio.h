#pragma once
// The report module of each quadro of the catalogue.
#include <memory>
#include <string>

#include "reports/frame/TdmQuadroEnsino.h"

namespace vestrana {

// Throws AppError for a quadro outside the catalogue or without a printed layout.
std::unique_ptr<TdmQuadroEnsino> CriaModuloRelatorio(Tdm& dm, const std::string& numero, const std::string& strConn);

}  // namespace vestrana
