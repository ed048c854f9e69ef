#include "data/firebird/connection.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <cstring>
#include <functional>
#include <iterator>

#include "base/win1252.h"

using namespace Firebird;

namespace vestrana::fb {

namespace {

IMaster* master() {
    static IMaster* instance = fb_get_master_interface();
    return instance;
}

constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kDialect = 3;

const unsigned char kReadCommittedTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                           isc_tpb_rec_version, isc_tpb_wait};

Error toError(IStatus* status) {
    std::vector<std::intptr_t> vector;
    const std::intptr_t* errors = status->getErrors();
    for (std::size_t i = 0; errors && errors[i] != isc_arg_end;) {
        const auto kind = errors[i];
        const std::size_t width = (kind == isc_arg_cstring) ? 3 : 2;
        for (std::size_t k = 0; k < width; ++k) vector.push_back(errors[i + k]);
        i += width;
    }
    vector.push_back(isc_arg_end);
    char buffer[2048] = {};
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer - 1, status);
    const int sqlCode = isc_sqlcode(const_cast<ISC_STATUS*>(reinterpret_cast<const ISC_STATUS*>(errors)));
    return Error(Win1252ToUtf8(buffer), std::move(vector), sqlCode);
}

// Runs an API call with a throwing status and turns the engine's failure
// into our Error.
template <typename F>
auto call(F&& f) {
    ThrowStatusWrapper status(master()->getStatus());
    struct Dispose {
        ThrowStatusWrapper& s;
        ~Dispose() { s.dispose(); }
    } dispose{status};
    try {
        return f(&status);
    } catch (const FbException& e) {
        throw toError(e.getStatus());
    }
}

// "host:path" and "host/port:path" name a server; "/path" and "C:\\path" do not.
bool isServerPath(const std::string& database) {
    const auto colon = database.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    return database[0] != '/' && database[0] != '\\';
}

std::string serverPrefix(const std::string& database) {
    if (!isServerPath(database)) return {};
    return database.substr(0, database.find(':') + 1);
}

std::vector<unsigned char> buildDpb(const ConnectionParams& params, bool create, int pageSize) {
    return call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        if (!params.user.empty()) dpb->insertString(st, isc_dpb_user_name, params.user.c_str());
        if (!params.password.empty()) dpb->insertString(st, isc_dpb_password, params.password.c_str());
        if (!params.role.empty()) dpb->insertString(st, isc_dpb_sql_role_name, params.role.c_str());
        dpb->insertString(st, isc_dpb_lc_ctype, params.charset.c_str());
        if (create) {
            dpb->insertInt(st, isc_dpb_page_size, pageSize);
            dpb->insertInt(st, isc_dpb_sql_dialect, kDialect);
            dpb->insertString(st, isc_dpb_set_db_charset, params.charset.c_str());
            if (!params.forcedWrites) dpb->insertInt(st, isc_dpb_force_write, 0);
        }
        const unsigned char* buffer = dpb->getBuffer(st);
        std::vector<unsigned char> bytes(buffer, buffer + dpb->getBufferLength(st));
        dpb->dispose();
        return bytes;
    });
}

ColumnKind kindOf(unsigned type, int scale, int subType) {
    switch (type) {
        case SQL_TEXT:
        case SQL_VARYING: return ColumnKind::Text;
        case SQL_SHORT: return scale < 0 ? ColumnKind::Numeric : ColumnKind::SmallInt;
        case SQL_LONG: return scale < 0 ? ColumnKind::Numeric : ColumnKind::Integer;
        case SQL_INT64: return scale < 0 ? ColumnKind::Numeric : ColumnKind::BigInt;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return ColumnKind::Double;
        case SQL_TYPE_DATE: return ColumnKind::Date;
        case SQL_TYPE_TIME: return ColumnKind::Time;
        case SQL_TIMESTAMP: return ColumnKind::Timestamp;
        case SQL_BOOLEAN: return ColumnKind::Boolean;
        case SQL_BLOB: return subType == 1 ? ColumnKind::TextBlob : ColumnKind::Blob;
        default: return ColumnKind::Text;
    }
}

// A value of a message buffer, which need not be aligned for its type.
template <typename T>
T rawValue(const unsigned char* field) {
    T value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

Date decodeDate(IUtil* util, ISC_DATE raw) {
    unsigned y, m, d;
    util->decodeDate(raw, &y, &m, &d);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// The engine keeps time in ten-thousandths of a second.
DateTime decodeTime(IUtil* util, const Date& date, ISC_TIME raw) {
    unsigned h, mi, s, f;
    util->decodeTime(raw, &h, &mi, &s, &f);
    return {date, static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(f / 10)};
}

Variant scaledValue(std::int64_t raw, int scale) {
    if (scale == 0) return Variant(static_cast<long long>(raw));
    if (scale >= -4) {
        std::int64_t factor = 1;
        for (int i = 0; i < 4 + scale; ++i) factor *= 10;
        return Variant(Currency{raw * factor});
    }
    double value = static_cast<double>(raw);
    for (int i = 0; i < -scale; ++i) value /= 10.0;
    return Variant(value);
}

}  // namespace

struct Connection::Impl {
    ConnectionParams params;
    IAttachment* attachment = nullptr;
    ITransaction* explicitTransaction = nullptr;
    long long statements = 0;

    ITransaction* startTransaction(const std::vector<unsigned char>& extra = {}) {
        std::vector<unsigned char> tpb(std::begin(kReadCommittedTpb), std::end(kReadCommittedTpb));
        tpb.insert(tpb.end(), extra.begin(), extra.end());
        return call([&](ThrowStatusWrapper* st) {
            return attachment->startTransaction(st, static_cast<unsigned>(tpb.size()), tpb.data());
        });
    }

    // Runs `work` in the explicit transaction, or in one of its own that is
    // committed when the work succeeds and rolled back when it fails.
    template <typename F>
    auto inTransaction(F&& work) {
        if (!attachment) throw Error("Conexão com o banco de dados não está aberta", {isc_arg_end}, 0);
        if (explicitTransaction) return work(explicitTransaction);
        ITransaction* tra = startTransaction();
        try {
            auto result = work(tra);
            call([&](ThrowStatusWrapper* st) { tra->commit(st); });
            return result;
        } catch (...) {
            try {
                call([&](ThrowStatusWrapper* st) { tra->rollback(st); });
            } catch (...) {
                tra->release();
            }
            throw;
        }
    }

    Variant readBlob(ITransaction* tra, ISC_QUAD* id, bool text);
    ISC_QUAD writeBlob(ITransaction* tra, const std::string& data);
};

// One prepared statement with its messages.
struct PreparedStatement::Impl {
    Connection::Impl* connection = nullptr;
    IStatement* statement = nullptr;
    IMessageMetadata* inputMeta = nullptr;
    IMessageMetadata* outputMeta = nullptr;
    unsigned type = 0;
    std::vector<Column> columns;

    ~Impl() {
        if (inputMeta) inputMeta->release();
        if (outputMeta) outputMeta->release();
        if (statement) {
            try {
                call([&](ThrowStatusWrapper* st) { statement->free(st); });
            } catch (...) {
                statement->release();
            }
        }
    }

    void prepare(ITransaction* tra, const std::string& sql);
    // Builds the input message for the values; returns metadata and buffer.
    IMessageMetadata* bind(ITransaction* tra, const std::vector<Variant>& params, std::vector<unsigned char>& buffer);
    Variant readColumn(ITransaction* tra, const unsigned char* row, unsigned index);
    ResultSet run(ITransaction* tra, const std::vector<Variant>& params, long long* affected);
};

Variant Connection::Impl::readBlob(ITransaction* tra, ISC_QUAD* id, bool text) {
    return call([&](ThrowStatusWrapper* st) {
        IBlob* blob = attachment->openBlob(st, tra, id, 0, nullptr);
        std::string data;
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(st, sizeof chunk, chunk, &got);
            if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT) data.append(chunk, got);
            else break;
        }
        blob->close(st);
        return text ? Variant(Win1252ToUtf8(data)) : Variant(Bytes{std::move(data)});
    });
}

ISC_QUAD Connection::Impl::writeBlob(ITransaction* tra, const std::string& data) {
    return call([&](ThrowStatusWrapper* st) {
        ISC_QUAD id{};
        IBlob* blob = attachment->createBlob(st, tra, &id, 0, nullptr);
        constexpr std::size_t kSegment = 32768;
        for (std::size_t pos = 0; pos < data.size(); pos += kSegment) {
            const auto length = static_cast<unsigned>(std::min(kSegment, data.size() - pos));
            blob->putSegment(st, length, data.data() + pos);
        }
        blob->close(st);
        return id;
    });
}

void PreparedStatement::Impl::prepare(ITransaction* tra, const std::string& sql) {
    call([&](ThrowStatusWrapper* st) {
        const std::string encoded = Utf8ToWin1252(sql);
        statement = connection->attachment->prepare(st, tra, 0, encoded.c_str(), kDialect,
                                                    IStatement::PREPARE_PREFETCH_METADATA);
        type = statement->getType(st);
        inputMeta = statement->getInputMetadata(st);
        outputMeta = statement->getOutputMetadata(st);
        const unsigned count = outputMeta->getCount(st);
        for (unsigned i = 0; i < count; ++i) {
            Column c;
            c.name = Win1252ToUtf8(outputMeta->getAlias(st, i));
            c.field = outputMeta->getField(st, i);
            c.relation = outputMeta->getRelation(st, i);
            c.scale = outputMeta->getScale(st, i);
            c.kind = kindOf(outputMeta->getType(st, i) & ~1u, c.scale, outputMeta->getSubType(st, i));
            c.length = static_cast<int>(outputMeta->getLength(st, i));
            c.nullable = outputMeta->isNullable(st, i);
            columns.push_back(std::move(c));
        }
        return 0;
    });
}

IMessageMetadata* PreparedStatement::Impl::bind(ITransaction* tra, const std::vector<Variant>& params,
                                                std::vector<unsigned char>& buffer) {
    return call([&](ThrowStatusWrapper* st) -> IMessageMetadata* {
        const unsigned count = inputMeta->getCount(st);
        if (params.size() != count)
            throw Error("Número de parâmetros incorreto: esperados " + std::to_string(count) + ", recebidos " +
                            std::to_string(params.size()),
                        {isc_arg_end}, 0);
        IMetadataBuilder* builder = inputMeta->getBuilder(st);
        std::vector<std::string> texts(count);
        for (unsigned i = 0; i < count; ++i) {
            const Variant& v = params[i];
            const unsigned target = inputMeta->getType(st, i) & ~1u;
            if (v.isNull()) continue;
            if (target == SQL_BLOB) continue;  // blob ids are written below
            const auto& s = v.storage();
            if (std::holds_alternative<std::int64_t>(s)) {
                builder->setType(st, i, SQL_INT64);
                builder->setLength(st, i, sizeof(ISC_INT64));
                builder->setScale(st, i, 0);
            } else if (std::holds_alternative<Currency>(s)) {
                builder->setType(st, i, SQL_INT64);
                builder->setLength(st, i, sizeof(ISC_INT64));
                builder->setScale(st, i, -4);
            } else if (std::holds_alternative<double>(s)) {
                builder->setType(st, i, SQL_DOUBLE);
                builder->setLength(st, i, sizeof(double));
                builder->setScale(st, i, 0);
            } else if (std::holds_alternative<bool>(s)) {
                builder->setType(st, i, SQL_BOOLEAN);
                builder->setLength(st, i, 1);
            } else if (std::holds_alternative<Date>(s)) {
                builder->setType(st, i, SQL_TYPE_DATE);
                builder->setLength(st, i, sizeof(ISC_DATE));
            } else if (std::holds_alternative<DateTime>(s)) {
                builder->setType(st, i, SQL_TIMESTAMP);
                builder->setLength(st, i, sizeof(ISC_TIMESTAMP));
            } else {
                const bool binary = std::holds_alternative<Bytes>(s);
                texts[i] = binary ? v.asBytes().data : Utf8ToWin1252(v.asString());
                builder->setType(st, i, SQL_VARYING);
                builder->setLength(st, i, static_cast<unsigned>(std::max<std::size_t>(texts[i].size(), 1)));
                builder->setCharSet(st, i, binary ? kCharsetOctets : inputMeta->getCharSet(st, i));
                builder->setScale(st, i, 0);
            }
        }
        IMessageMetadata* meta = builder->getMetadata(st);
        builder->release();
        buffer.assign(meta->getMessageLength(st), 0);
        unsigned char* data = buffer.data();
        for (unsigned i = 0; i < count; ++i) {
            const Variant& v = params[i];
            auto* nullFlag = reinterpret_cast<short*>(data + meta->getNullOffset(st, i));
            unsigned char* field = data + meta->getOffset(st, i);
            *nullFlag = v.isNull() ? -1 : 0;
            if (v.isNull()) continue;
            const unsigned type = meta->getType(st, i) & ~1u;
            IUtil* util = master()->getUtilInterface();
            switch (type) {
                case SQL_BLOB: {
                    const auto& s = v.storage();
                    const std::string bytes = std::holds_alternative<Bytes>(s)
                                                  ? std::get<Bytes>(s).data
                                                  : (meta->getSubType(st, i) == 1 ? Utf8ToWin1252(v.asString())
                                                                                  : v.asString());
                    ISC_QUAD id = connection->writeBlob(tra, bytes);
                    std::memcpy(field, &id, sizeof id);
                    break;
                }
                case SQL_INT64: {
                    ISC_INT64 raw = std::holds_alternative<Currency>(v.storage()) ? v.asCurrency().scaled : v.asInt64();
                    std::memcpy(field, &raw, sizeof raw);
                    break;
                }
                case SQL_DOUBLE: {
                    double d = v.asDouble();
                    std::memcpy(field, &d, sizeof d);
                    break;
                }
                case SQL_BOOLEAN: *field = v.asBool() ? 1 : 0; break;
                case SQL_TYPE_DATE: {
                    const Date d = v.asDate();
                    ISC_DATE raw = util->encodeDate(d.year, d.month, d.day);
                    std::memcpy(field, &raw, sizeof raw);
                    break;
                }
                case SQL_TIMESTAMP: {
                    const DateTime dt = v.asDateTime();
                    ISC_TIMESTAMP raw;
                    raw.timestamp_date = util->encodeDate(dt.date.year, dt.date.month, dt.date.day);
                    raw.timestamp_time = util->encodeTime(dt.hour, dt.minute, dt.second, dt.millisecond * 10);
                    std::memcpy(field, &raw, sizeof raw);
                    break;
                }
                default: {
                    const std::string& text = texts[i];
                    const auto length = static_cast<unsigned short>(text.size());
                    std::memcpy(field, &length, sizeof length);
                    std::memcpy(field + sizeof length, text.data(), text.size());
                    break;
                }
            }
        }
        return meta;
    });
}

Variant PreparedStatement::Impl::readColumn(ITransaction* tra, const unsigned char* row, unsigned index) {
    return call([&](ThrowStatusWrapper* st) -> Variant {
        if (*reinterpret_cast<const short*>(row + outputMeta->getNullOffset(st, index))) return Variant();
        const unsigned char* field = row + outputMeta->getOffset(st, index);
        const unsigned type = outputMeta->getType(st, index) & ~1u;
        const int scale = outputMeta->getScale(st, index);
        const unsigned charset = outputMeta->getCharSet(st, index);
        IUtil* util = master()->getUtilInterface();
        switch (type) {
            case SQL_TEXT: {
                std::string raw(reinterpret_cast<const char*>(field), outputMeta->getLength(st, index));
                if (charset == kCharsetOctets) return Variant(Bytes{raw});
                return Variant(Win1252ToUtf8(raw));
            }
            case SQL_VARYING: {
                const auto length = rawValue<unsigned short>(field);
                std::string raw(reinterpret_cast<const char*>(field + sizeof length), length);
                if (charset == kCharsetOctets) return Variant(Bytes{raw});
                return Variant(Win1252ToUtf8(raw));
            }
            case SQL_SHORT: return scaledValue(rawValue<short>(field), scale);
            case SQL_LONG: return scaledValue(rawValue<ISC_LONG>(field), scale);
            case SQL_INT64: return scaledValue(rawValue<ISC_INT64>(field), scale);
            case SQL_FLOAT: return Variant(static_cast<double>(rawValue<float>(field)));
            case SQL_DOUBLE:
            case SQL_D_FLOAT: return Variant(rawValue<double>(field));
            case SQL_BOOLEAN: return Variant(*field != 0);
            case SQL_TYPE_DATE: return Variant(decodeDate(util, rawValue<ISC_DATE>(field)));
            case SQL_TYPE_TIME: return Variant(decodeTime(util, Date{}, rawValue<ISC_TIME>(field)));
            case SQL_TIMESTAMP: {
                const auto raw = rawValue<ISC_TIMESTAMP>(field);
                return Variant(decodeTime(util, decodeDate(util, raw.timestamp_date), raw.timestamp_time));
            }
            case SQL_BLOB: {
                auto id = rawValue<ISC_QUAD>(field);
                const bool text = outputMeta->getSubType(st, index) == 1 && charset != kCharsetOctets;
                return connection->readBlob(tra, &id, text);
            }
            default: return Variant();
        }
    });
}

ResultSet PreparedStatement::Impl::run(ITransaction* tra, const std::vector<Variant>& params, long long* affected) {
    ++connection->statements;
    std::vector<unsigned char> input;
    IMessageMetadata* inMeta = bind(tra, params, input);
    struct Release {
        IMessageMetadata* m;
        ~Release() { m->release(); }
    } releaseInput{inMeta};

    ResultSet result;
    result.columns = columns;
    call([&](ThrowStatusWrapper* st) {
        const unsigned outLength = outputMeta->getMessageLength(st);
        std::vector<unsigned char> row(outLength);
        if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
            IResultSet* cursor = statement->openCursor(st, tra, inMeta, input.data(), outputMeta, 0);
            try {
                while (cursor->fetchNext(st, row.data()) == IStatus::RESULT_OK) {
                    std::vector<Variant> values;
                    values.reserve(columns.size());
                    for (unsigned i = 0; i < columns.size(); ++i) values.push_back(readColumn(tra, row.data(), i));
                    result.rows.push_back(std::move(values));
                }
                cursor->close(st);
            } catch (...) {
                cursor->release();
                throw;
            }
        } else {
            const bool hasOutput = !columns.empty();
            statement->execute(st, tra, inMeta, input.data(), hasOutput ? outputMeta : nullptr,
                               hasOutput ? row.data() : nullptr);
            if (hasOutput) {
                std::vector<Variant> values;
                for (unsigned i = 0; i < columns.size(); ++i) values.push_back(readColumn(tra, row.data(), i));
                result.rows.push_back(std::move(values));
            }
        }
        if (affected) *affected = static_cast<long long>(statement->getAffectedRecords(st));
        return 0;
    });
    return result;
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() {
    try {
        close();
    } catch (...) {
    }
}

void Connection::open(const ConnectionParams& params) {
    close();
    const auto dpb = buildDpb(params, false, 0);
    impl_->attachment = call([&](ThrowStatusWrapper* st) {
        return master()->getDispatcher()->attachDatabase(st, params.database.c_str(),
                                                         static_cast<unsigned>(dpb.size()), dpb.data());
    });
    impl_->params = params;
}

void Connection::createDatabase(const ConnectionParams& params, int pageSize) {
    const auto dpb = buildDpb(params, true, pageSize);
    IAttachment* attachment = call([&](ThrowStatusWrapper* st) {
        return master()->getDispatcher()->createDatabase(st, params.database.c_str(),
                                                         static_cast<unsigned>(dpb.size()), dpb.data());
    });
    call([&](ThrowStatusWrapper* st) {
        attachment->detach(st);
        return 0;
    });
}

void Connection::close() {
    if (!impl_->attachment) return;
    if (impl_->explicitTransaction) commit();
    try {
        call([&](ThrowStatusWrapper* st) {
            impl_->attachment->detach(st);
            return 0;
        });
    } catch (...) {
        impl_->attachment->release();
        impl_->attachment = nullptr;
        throw;
    }
    impl_->attachment = nullptr;
}

bool Connection::isOpen() const { return impl_->attachment != nullptr; }
const ConnectionParams& Connection::params() const { return impl_->params; }

void Connection::startTransaction() {
    if (!impl_->attachment) throw Error("Conexão com o banco de dados não está aberta", {isc_arg_end}, 0);
    if (impl_->explicitTransaction) return;
    impl_->explicitTransaction = impl_->startTransaction();
}

void Connection::startTransactionReserving(const std::vector<std::string>& tables) {
    if (!impl_->attachment) throw Error("Conexão com o banco de dados não está aberta", {isc_arg_end}, 0);
    if (impl_->explicitTransaction) throw Error("Já existe uma transação aberta nesta conexão", {isc_arg_end}, 0);
    std::vector<unsigned char> reservations;
    for (const std::string& table : tables) {
        reservations.push_back(isc_tpb_lock_write);
        reservations.push_back(static_cast<unsigned char>(table.size()));
        reservations.insert(reservations.end(), table.begin(), table.end());
        reservations.push_back(isc_tpb_protected);
    }
    impl_->explicitTransaction = impl_->startTransaction(reservations);
}

void Connection::commit() {
    if (!impl_->explicitTransaction) return;
    ITransaction* tra = impl_->explicitTransaction;
    impl_->explicitTransaction = nullptr;
    call([&](ThrowStatusWrapper* st) {
        tra->commit(st);
        return 0;
    });
}

void Connection::rollback() {
    if (!impl_->explicitTransaction) return;
    ITransaction* tra = impl_->explicitTransaction;
    impl_->explicitTransaction = nullptr;
    call([&](ThrowStatusWrapper* st) {
        tra->rollback(st);
        return 0;
    });
}

bool Connection::inTransaction() const { return impl_->explicitTransaction != nullptr; }

std::unique_ptr<PreparedStatement> Connection::prepare(const std::string& sql) {
    auto stmt = std::make_unique<PreparedStatement::Impl>();
    stmt->connection = impl_.get();
    impl_->inTransaction([&](ITransaction* tra) {
        stmt->prepare(tra, sql);
        return 0;
    });
    return std::unique_ptr<PreparedStatement>(new PreparedStatement(std::move(stmt)));
}

ResultSet Connection::query(const std::string& sql, const std::vector<Variant>& params) {
    return prepare(sql)->query(params);
}

long long Connection::execute(const std::string& sql, const std::vector<Variant>& params) {
    return prepare(sql)->execute(params);
}

long long Connection::statementCount() const { return impl_->statements; }

std::string Connection::serverVersion() {
    const std::string serviceName = serverPrefix(impl_->params.database) + "service_mgr";
    return call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* spb = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        if (!impl_->params.user.empty()) spb->insertString(st, isc_spb_user_name, impl_->params.user.c_str());
        if (!impl_->params.password.empty()) spb->insertString(st, isc_spb_password, impl_->params.password.c_str());
        IService* service = master()->getDispatcher()->attachServiceManager(
            st, serviceName.c_str(), spb->getBufferLength(st), spb->getBuffer(st));
        spb->dispose();
        const unsigned char items[] = {isc_info_svc_server_version};
        unsigned char answer[1024] = {};
        service->query(st, 0, nullptr, sizeof items, items, sizeof answer, answer);
        service->detach(st);
        std::string version;
        if (answer[0] == isc_info_svc_server_version) {
            const auto length = static_cast<unsigned short>(answer[1] | (answer[2] << 8));
            version.assign(reinterpret_cast<const char*>(answer + 3), length);
        }
        return version;
    });
}

PreparedStatement::PreparedStatement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PreparedStatement::~PreparedStatement() = default;

ResultSet PreparedStatement::query(const std::vector<Variant>& params) {
    return impl_->connection->inTransaction([&](ITransaction* tra) { return impl_->run(tra, params, nullptr); });
}

long long PreparedStatement::execute(const std::vector<Variant>& params) {
    long long affected = 0;
    impl_->connection->inTransaction([&](ITransaction* tra) { return impl_->run(tra, params, &affected); });
    return affected;
}

}  // namespace vestrana::fb
