/*
 * Fills a board's property grid from the table kPropertyRows, one row for each entry.
 */
#include "ui/PropertyRows.h"

#include "controls/cmpPropertyListBox.h"

namespace ui {

void AddPropertyRows(controls::TPropertyListBox& grid, bool lower) {
    controls::TPropertyListProperties& properties = grid.Properties();
    properties.BeginUpdate();
    // The rows go in by index, so in a grid that was empty the PropertyRow values 0 to 11 are also
    // the row positions.
    for (int row = 0; row < kPropertyRowCount; ++row) {
        const PropertyRowSpec& spec = kPropertyRows[static_cast<std::size_t>(row)];
        controls::TPropertyListProperty& item = properties.Add();
        item.SetPropertyName(
            QString::fromUtf8(lower && row == rowMirrorV ? kLowerMirrorVName : spec.name));
        item.SetPropertyType(spec.type);
        item.SetEnabled(spec.enabled);
        item.SetTag(0);
    }
    properties.EndUpdate();
}

}  // namespace ui
