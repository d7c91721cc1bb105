/*
 * Owns the rows and tells the grid after they change. Each row is a separate heap object, so a
 * reference from Add or Items survives later additions and ends with Clear or the collection
 * itself.
 */
#include "controls/TPropertyListProperties.h"

#include <stdexcept>
#include <string>

#include "controls/PropertyGridLink.h"

namespace controls {

TPropertyListProperties::TPropertyListProperties(PropertyGridLink* grid) : grid_(grid) {}

TPropertyListProperty& TPropertyListProperties::Items(int i) {
    // The const overload does the range check; the cast is valid because the rows are held as
    // non-const objects.
    return const_cast<TPropertyListProperty&>(std::as_const(*this).Items(i));
}

const TPropertyListProperty& TPropertyListProperties::Items(int i) const {
    if (i < 0 || i >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    }
    return *rows_[static_cast<std::size_t>(i)];
}

int TPropertyListProperties::IndexOf(const TPropertyListProperty& row) const {
    for (int i = 0; i < Count(); ++i) {
        // Compares addresses, so rows with equal contents stay distinct.
        if (rows_[static_cast<std::size_t>(i)].get() == &row) {
            return i;
        }
    }
    return -1;
}

TPropertyListProperty& TPropertyListProperties::Add() {
    BeginUpdate();
    rows_.push_back(std::make_unique<TPropertyListProperty>(*this));
    TPropertyListProperty& row = *rows_.back();
    EndUpdate();
    return row;
}

void TPropertyListProperties::Clear() {
    BeginUpdate();
    // The rows go before EndUpdate, so the grid refreshes against a count of 0.
    rows_.clear();
    EndUpdate();
}

void TPropertyListProperties::EndUpdate() {
    if (updateCount_ > 0) {
        --updateCount_;
    }
    // The grid refreshes on every call, nested or not.
    if (grid_) {
        grid_->RowsUpdated();
    }
}

}  // namespace controls
