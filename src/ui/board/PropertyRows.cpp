/*
 * Fills a property grid from the fixed row table, between one BeginUpdate and its EndUpdate. The
 * loop index serves as both table index and PropertyRow value, so table and enum must keep the
 * same order.
 */
#include "ui/board/PropertyRows.h"

#include <QCoreApplication>

#include "controls/cmpPropertyListBox.h"

namespace ui {

void AddPropertyRows(controls::TPropertyListBox& grid, bool lower) {
    controls::TPropertyListProperties& properties = grid.Properties();
    properties.BeginUpdate();
    for (int row = 0; row < kPropertyRowCount; ++row) {
        const PropertyRowDefinition& definition = kPropertyRows[static_cast<std::size_t>(row)];
        controls::TPropertyListProperty& item = properties.Add();
        // Only the lower grid's rowMirrorV takes the other name; both are translated in the same
        // context.
        item.SetPropertyName(QCoreApplication::translate(
            kPropertyRowsContext,
            lower && row == rowMirrorV ? kLowerMirrorVName : definition.name));
        item.SetPropertyType(definition.type);
        item.SetEnabled(definition.enabled);
        item.SetTag(0);
    }
    properties.EndUpdate();
}

}  // namespace ui
