/*
 * Copies whole blobs between memory and the engine in pieces, within the transaction the caller
 * passes in.
 */
#include "data/firebird/blob.h"

#include <algorithm>

#include "base/win1252.h"
#include "data/firebird/status.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

// The engine's segment length is a 16-bit number, so this must stay below 65536.
constexpr std::size_t kSegment = 32768;

}  // namespace

Variant readBlob(IAttachment* attachment, ITransaction* transaction, ISC_QUAD* id, bool text) {
    return call([&](ThrowStatusWrapper* st) {
        IBlob* blob = attachment->openBlob(st, transaction, id, 0, nullptr);
        std::string data;
        char chunk[kSegment];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(st, sizeof chunk, chunk, &got);
            // RESULT_SEGMENT means the segment was larger than the buffer: the bytes received are
            // valid and the next call brings the rest. Other results, such as the end of the data,
            // stop the loop.
            if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT) data.append(chunk, got);
            else break;
        }
        blob->close(st);
        return text ? Variant(Win1252ToUtf8(data)) : Variant(Bytes{std::move(data)});
    });
}

ISC_QUAD writeBlob(IAttachment* attachment, ITransaction* transaction, const std::string& data) {
    return call([&](ThrowStatusWrapper* st) {
        ISC_QUAD id{};
        IBlob* blob = attachment->createBlob(st, transaction, &id, 0, nullptr);
        // Empty data skips the loop but still yields the id of a real, empty blob.
        for (std::size_t pos = 0; pos < data.size(); pos += kSegment) {
            const auto length = static_cast<unsigned>(std::min(kSegment, data.size() - pos));
            blob->putSegment(st, length, data.data() + pos);
        }
        blob->close(st);
        return id;
    });
}

}  // namespace vestrana::fb
