/*
 * Defines the score the pages share, zero at program start.
 */
#include "attempt/module1.h"

namespace module1 {
std::int16_t TotalScore = 0;
}
