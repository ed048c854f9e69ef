/*
 * Turns positional values into a Firebird input message in two passes over the parameters. The
 * first picks a wire type for each value that is neither null nor meant for a blob, and overrides
 * the declared type in a metadata builder. The finished metadata then fixes the buffer's size and
 * offsets, and the second pass writes null flags and bytes there. Blobs are written during the
 * second pass in the caller's transaction, so the message must be executed in that same
 * transaction.
 */
#include "data/firebird/parameter_binding.h"

#include <cstring>
#include <string>
#include <utility>

#include "base/overloaded.h"
#include "base/win1252.h"
#include "data/firebird/blob.h"
#include "data/firebird/status.h"
#include "data/firebird/type_mapping.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

// A value as the message carries it: its SQL type and scale, and its bytes
// (the text itself for SQL_VARYING, which gets its length prefix on writing).
struct WireValue {
    // 0 marks a null or blob parameter, which keeps its declared type.
    unsigned type;
    int scale;
    std::string bytes;
    unsigned charset = 0;  // SQL_VARYING only
};

template <typename T>
std::string bytesOf(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The one table of value types: what each kind of value travels as.
WireValue wireValue(const Variant& value, unsigned declaredCharset) {
    IUtil* util = master()->getUtilInterface();
    return std::visit(
        Overloaded{
            [](std::monostate) { return WireValue{0, 0, {}}; },
            [](std::int64_t v) { return WireValue{SQL_INT64, 0, bytesOf(static_cast<ISC_INT64>(v))}; },
            [](const Currency& v) { return WireValue{SQL_INT64, -4, bytesOf(static_cast<ISC_INT64>(v.scaled))}; },
            [](double v) { return WireValue{SQL_DOUBLE, 0, bytesOf(v)}; },
            [](bool v) { return WireValue{SQL_BOOLEAN, 0, std::string(1, v ? '\1' : '\0')}; },
            [&](const Date& d) {
                return WireValue{SQL_TYPE_DATE, 0, bytesOf(util->encodeDate(d.year, d.month, d.day))};
            },
            [&](const DateTime& dt) {
                ISC_TIMESTAMP raw;
                raw.timestamp_date = util->encodeDate(dt.date.year, dt.date.month, dt.date.day);
                // Firebird counts time in units of 1/10000 second, so 250 ms becomes 2500.
                raw.timestamp_time = util->encodeTime(dt.hour, dt.minute, dt.second, dt.millisecond * 10);
                return WireValue{SQL_TIMESTAMP, 0, bytesOf(raw)};
            },
            [&](const std::string& text) { return WireValue{SQL_VARYING, 0, Utf8ToWin1252(text), declaredCharset}; },
            [](const Bytes& b) { return WireValue{SQL_VARYING, 0, b.data, kCharsetOctets}; },
        },
        value.storage());
}

// The contents of a blob parameter: bytes as they are, texts of a text blob
// in the database's character set.
std::string blobContents(const Variant& value, bool textBlob) {
    // Bytes go in unconverted even when the blob is a text blob.
    if (const auto* bytes = std::get_if<Bytes>(&value.storage())) return bytes->data;
    return textBlob ? Utf8ToWin1252(value.asString()) : value.asString();
}

}  // namespace

InputMessage::InputMessage(IMessageMetadata* metadata, std::vector<unsigned char> buffer)
    : metadata_(metadata), buffer_(std::move(buffer)) {}

// The source gives up its metadata pointer, so the reference is released once, by the new owner.
InputMessage::InputMessage(InputMessage&& other) noexcept
    : metadata_(std::exchange(other.metadata_, nullptr)), buffer_(std::move(other.buffer_)) {}

InputMessage::~InputMessage() {
    if (metadata_) metadata_->release();
}

InputMessage bindParameters(IAttachment* attachment, ITransaction* transaction, IMessageMetadata* declared,
                            const std::vector<Variant>& params) {
    return call([&](ThrowStatusWrapper* st) {
        const unsigned count = declared->getCount(st);
        // Checked first, as both loops index params by the declared count.
        if (params.size() != count)
            throw clientError("Número de parâmetros incorreto: esperados " + std::to_string(count) + ", recebidos " +
                              std::to_string(params.size()));
        // Null and blob parameters keep their declared types.
        std::vector<WireValue> values(count);
        IMetadataBuilder* builder = declared->getBuilder(st);
        for (unsigned i = 0; i < count; ++i) {
            // Leaves type 0 in values[i], which the second pass takes for a blob once nulls are
            // skipped; ~1u drops the nullable bit before comparing.
            if (params[i].isNull() || (declared->getType(st, i) & ~1u) == SQL_BLOB) continue;
            WireValue& value = values[i] = wireValue(params[i], declared->getCharSet(st, i));
            const bool varying = value.type == SQL_VARYING;
            builder->setType(st, i, value.type);
            // An empty text still declares a length of 1, while its prefix says 0; "abc" declares
            // 3.
            builder->setLength(st, i, static_cast<unsigned>(varying ? std::max<std::size_t>(value.bytes.size(), 1)
                                                                    : value.bytes.size()));
            builder->setScale(st, i, value.scale);
            if (varying) builder->setCharSet(st, i, value.charset);
        }
        // Offsets come from this metadata and not from declared, because the overridden types and
        // lengths move the fields.
        IMessageMetadata* meta = builder->getMetadata(st);
        builder->release();
        // The message takes over the reference to meta, so a failure in the loop below still
        // releases it.
        InputMessage message(meta, std::vector<unsigned char>(meta->getMessageLength(st), 0));
        unsigned char* data = message.data();
        for (unsigned i = 0; i < count; ++i) {
            const Variant& param = params[i];
            auto* nullFlag = reinterpret_cast<short*>(data + meta->getNullOffset(st, i));
            unsigned char* field = data + meta->getOffset(st, i);
            *nullFlag = param.isNull() ? -1 : 0;
            if (param.isNull()) continue;
            std::string bytes = std::move(values[i].bytes);
            if (values[i].type == 0) {  // a blob parameter: the field holds the new blob's id
                bytes = bytesOf(writeBlob(attachment, transaction, blobContents(param, meta->getSubType(st, i) == 1)));
            } else if (values[i].type == SQL_VARYING) {
                // SQL_VARYING starts with a two-byte length: "abc" goes out as 3, 0, 'a', 'b', 'c'
                // on a little-endian machine. The size is taken before the prefix is added.
                bytes.insert(0, bytesOf(static_cast<unsigned short>(bytes.size())));
            }
            std::memcpy(field, bytes.data(), bytes.size());
        }
        return message;
    });
}

}  // namespace vestrana::fb
