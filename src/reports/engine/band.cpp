/*
 * Appends groups held by pointer, so returned references survive later additions.
 */
#include "reports/engine/band.h"

namespace vestrana::report {

Group& BandSet::addGroup(std::string field) {
    groups_.push_back(std::make_unique<Group>(std::move(field)));
    return *groups_.back();
}

}  // namespace vestrana::report
