#pragma once

#include <string>

namespace io {

// Removes the temporary files a killed save left in a folder: names of AtomicFile's own pattern
// (".NAME.PID-TICKS-N.tmp") whose writer is gone, because no process has that PID any more or
// because the process that has it now started after the file was last written. Files of a
// running save, of this process, and every other name are left alone; failures are ignored.
void RemoveStaleTempFiles(const std::string& folder);

}  // namespace io
