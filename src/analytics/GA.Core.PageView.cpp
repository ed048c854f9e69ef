#include "analytics/GA.Core.PageView.h"

namespace vestrana {

TGoogleAnalyticsPageView& TGoogleAnalyticsPageView::Page(std::string valor) {
    page_ = std::move(valor);
    return *this;
}

TGoogleAnalyticsPageView& TGoogleAnalyticsPageView::Title(std::string valor) {
    title_ = std::move(valor);
    return *this;
}

// The counter and "_ss" are taken here, on the caller's thread, so that a hit
// never races with the last-hit time its caller sets next.
TGoogleAnalyticsPageView& TGoogleAnalyticsPageView::Send() {
    cliente_.PrepareParams(params_);
    params_.define("en", "page_view");
    params_.define("dl", page_);
    params_.define("dt", title_);
    cliente_.iniciaEnvio();
    return *this;
}

void TGoogleAnalyticsPageView::Execute() {
    cliente_.SendRequest(params_);
    cliente_.terminaEnvio();
}

}  // namespace vestrana
