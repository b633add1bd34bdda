/*
 * Parses the stored text anew on each call, so a changed discLocation shows in the next result.
 */
#include "discdemo/levels/level_information_spindra.h"

#include "discdemo/levels/disc_number_list.h"

std::vector<int> LevelInformationSpindra::GetDiscLocation() const { return discdemo::parseDiscNumbers(discLocation); }
