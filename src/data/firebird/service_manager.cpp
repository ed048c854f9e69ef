/*
 * Attaches to the service manager with the connection's user and password, asks for one item and
 * detaches, without attaching to the database itself.
 */
#include "data/firebird/service_manager.h"

#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

std::string ServerVersion(const ConnectionParams& params) {
    // "srv:/d/a.fdb" gives "srv:service_mgr"; a local file gives plain "service_mgr".
    const std::string serviceName = serverPrefix(params.database) + "service_mgr";
    return call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* spb = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        if (!params.user.empty()) spb->insertString(st, isc_spb_user_name, params.user.c_str());
        if (!params.password.empty()) spb->insertString(st, isc_spb_password, params.password.c_str());
        IService* service = master()->getDispatcher()->attachServiceManager(
            st, serviceName.c_str(), spb->getBufferLength(st), spb->getBuffer(st));
        // The attach reads the builder's own buffer, so the builder goes only afterwards.
        spb->dispose();
        const unsigned char items[] = {isc_info_svc_server_version};
        unsigned char answer[1024] = {};
        service->query(st, 0, nullptr, sizeof items, items, sizeof answer, answer);
        service->detach(st);
        std::string version;
        // The answer is the item's tag, a two-byte length with the low byte first, then the text:
        // 12 and 0 mean 12 characters from answer[3]. With another tag the version stays empty.
        if (answer[0] == isc_info_svc_server_version) {
            const auto length = static_cast<unsigned short>(answer[1] | (answer[2] << 8));
            version.assign(reinterpret_cast<const char*>(answer + 3), length);
        }
        return version;
    });
}

}  // namespace vestrana::fb
