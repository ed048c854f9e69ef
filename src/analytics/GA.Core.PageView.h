#pragma once
// The page-view command: the hit's page and title over the common
// parameters, prepared when the command is made and sent by Execute.
#include <string>

#include "analytics/GA.Core.GoogleAnalytics.h"
#include "analytics/GA.Invoker.h"

namespace vestrana {

class TGoogleAnalyticsPageView : public ICommand {
public:
    explicit TGoogleAnalyticsPageView(TGoogleAnalytics& cliente) : cliente_(cliente) {}
    TGoogleAnalyticsPageView& Page(std::string valor);
    TGoogleAnalyticsPageView& Title(std::string valor);
    // Counts the hit and fixes its parameters; the command to run.
    TGoogleAnalyticsPageView& Send();
    void Execute() override;

private:
    TGoogleAnalytics& cliente_;
    std::string page_, title_;
    ParametrosHit params_;
};

}  // namespace vestrana
