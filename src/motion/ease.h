#pragma once
#include <cstdint>

// Easing curve kinds understood by EasingProvider::get. The values are stored
// and passed as plain 32-bit ints; an unknown value eases linearly.
enum class Ease : int32_t {
    LINEAR = 0,
    QUAD_IN = 1,
    QUAD_OUT = 2,
    QUAD_IN_OUT = 3,
    CUBIC_IN = 4,
    CUBIC_OUT = 5,
    CUBIC_IN_OUT = 6,
    QUART_IN = 7,
    QUART_OUT = 8,
    QUART_IN_OUT = 9,
    QUINT_IN = 10,
    QUINT_OUT = 11,
    QUINT_IN_OUT = 12,
    SINE_IN = 13,
    SINE_OUT = 14,
    SINE_IN_OUT = 15,
    BACK_IN = 16,
    BACK_OUT = 17,
    BACK_IN_OUT = 18,
    CIRC_IN = 19,
    CIRC_OUT = 20,
    CIRC_IN_OUT = 21,
    BOUNCE_IN = 22,
    BOUNCE_OUT = 23,
    BOUNCE_IN_OUT = 24,
    ELASTIC_IN = 25,
    ELASTIC_OUT = 26,
    ELASTIC_IN_OUT = 27,
};
