#include "devtools/catalogue/export_lines.h"

namespace devtools {

std::string levelExportLine(int rows, int columns, int start, const std::vector<int>& blocked) {
    std::string line = "\"" + std::to_string(rows) + "," + std::to_string(columns) + "," + std::to_string(start);
    for (int cell : blocked) line += "," + std::to_string(cell);
    return line + "\",\n";
}

std::string solutionExportLine(const std::vector<int>& path) {
    std::string line = "\"";
    for (int cell : path) line += std::to_string(cell) + ",";
    return line + "\",\n";
}

}  // namespace devtools
