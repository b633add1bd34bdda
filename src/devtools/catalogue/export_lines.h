#pragma once
#include <string>
#include <vector>

namespace devtools {

// The developer export's line formats, each line ending in "\n":
// a level as "rows,columns,start,blocked…" in double quotes followed by a
// comma, and a solution as every cell followed by a comma, in double quotes,
// followed by a comma.
std::string levelExportLine(int rows, int columns, int start, const std::vector<int>& blocked);
std::string solutionExportLine(const std::vector<int>& path);

}  // namespace devtools
