#include "devtools/catalogue/export_lines.h"

namespace devtools {

std::string levelExportLine(int rows, int columns, int start, const std::vector<int>& blocked) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chains
    // that start with a literal.
    std::string line = "\"";
    line += std::to_string(rows);
    for (int n : {columns, start}) {
        line += ',';
        line += std::to_string(n);
    }
    for (int cell : blocked) {
        line += ',';
        line += std::to_string(cell);
    }
    line += "\",\n";
    return line;
}

std::string solutionExportLine(const std::vector<int>& path) {
    std::string line = "\"";
    for (int cell : path) {
        line += std::to_string(cell);
        line += ',';
    }
    line += "\",\n";
    return line;
}

}  // namespace devtools
