#pragma once
#include <cstdint>

// The one value that lives across pages: the score of the current attempt.
namespace Модуль1 {
extern std::int16_t TotalScore;
}
