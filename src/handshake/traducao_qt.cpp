/*
 * Loads Qt's Brazilian Portuguese texts and installs them for the application.
 */
#include "handshake/traducao_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vestrana {

void InstalaTraducaoQt() {
    // The application object owns the translator, which must outlive this call to stay in use.
    auto* traducao = new QTranslator(QCoreApplication::instance());
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducao);
}

}  // namespace vestrana
