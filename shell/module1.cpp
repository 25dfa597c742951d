/*
 * Holds the one definition of the score, 0 at start.
 */
#include "shell/module1.h"

namespace Модуль1 {
std::int16_t TotalScore = 0;
}
