/*
 * Fetches the solution's text and parses it anew on each call, so callers get a list of their own.
 */
#include "puzzle/catalogue/solution_pool.h"

#include "puzzle/catalogue/catalogue_text.h"
#include "puzzle/catalogue/world_tables.h"

std::vector<int> SolutionPool::getSolution(int world, int levelIndex) {
    return catalogue_text::parseNumberList(catalogue_text::textAt(catalogue_text::solutionTexts(), world, levelIndex));
}
