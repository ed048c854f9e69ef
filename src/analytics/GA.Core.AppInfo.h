#pragma once
// The application name and version a hit reports ("an" and the browser hint).
#include <string>

namespace vestrana {

struct TGoogleAppInfo {
    std::string FAppName;
    std::string FAppVersion;

    TGoogleAppInfo& AppName(std::string valor) {
        FAppName = std::move(valor);
        return *this;
    }
    TGoogleAppInfo& AppVersion(std::string valor) {
        FAppVersion = std::move(valor);
        return *this;
    }
};

}  // namespace vestrana
