#include "dataset/key_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <random>

namespace vestrana {

namespace {

std::string upperTrimmed(const std::string& name) {
    const auto begin = name.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    std::string result = name.substr(begin, name.find_last_not_of(' ') - begin + 1);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

// Each thread draws from an engine of its own: datasets are filled on any
// thread.
int randomNegativeKey() {
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::int32_t> draw(1, std::numeric_limits<std::int32_t>::max());
    return -draw(engine);
}

void fillDatabaseField(DataSet& dataset) {
    const std::string& name = dataset.databaseFieldName();
    if (name.empty()) return;
    Field field = dataset.fieldByName(name);
    if (field.isNull()) field.setValue(dataset.sessionDatabaseNumber());
}

// A key no stored row holds: the current one when it is free, else drawn.
void fillTemporaryKey(DataSet& dataset) {
    const std::string& name = dataset.keyFieldName();
    if (name.empty()) return;
    Field field = dataset.fieldByName(name);
    if (!field.isNull() && field.asLargeInt() >= 0) return;
    const auto stored = dataset.cloneCursor();
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A negative key already in the field is tried first; when it is taken, clear() empties
        // the field so that the next rounds draw a number. After 1000 failures the field is left
        // empty.
        const Variant candidate = field.isNull() ? Variant(randomNegativeKey()) : field.value();
        if (!stored->locate(name, {candidate})) {
            field.setValue(candidate);
            return;
        }
        field.clear();
    }
}

}  // namespace

std::string KeyFieldName(const std::vector<FieldDef>& defs) {
    for (const FieldDef& def : defs) {
        const std::string name = upperTrimmed(def.name);
        if (name.starts_with("PK_") && name != "PK_AD_REQ" && name != "PK_ORIGEM") return def.name;
    }
    return {};
}

std::string DatabaseFieldName(const std::vector<FieldDef>& defs) {
    for (const FieldDef& def : defs)
        if (upperTrimmed(def.name) == "DB") return def.name;
    return {};
}

bool IsFilledByDatabase(const std::string& name) {
    const std::string upper = upperTrimmed(name);
    // Wider than KeyFieldName: PK_AD_REQ and PK_ORIGEM count here too.
    return upper.starts_with("PK_") || upper == "DB";
}

void ApplyNewRecordRules(DataSet& dataset) {
    for (const auto step : {fillDatabaseField, fillTemporaryKey}) {
        // The try sits inside the loop so that a failed database number does not stop the key
        // step.
        try {
            step(dataset);
        } catch (const std::exception&) {
            // The database assigns the lasting values; a row without them is
            // still a row the user can fill and post.
        }
    }
}

}  // namespace vestrana
