/*
 * Chooses dark or white ink by contrast; a tie goes to dark.
 */
#include "theme/design.h"

#include "theme/contrast.h"

namespace design {

engine::Color inkOn(engine::Color fill) {
    return contrast::ratio(kInk, fill) >= contrast::ratio(kInkOnDark, fill) ? kInk : kInkOnDark;
}

}  // namespace design
