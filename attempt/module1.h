#pragma once
#include <cstdint>

// The one value that lives across pages: the score of the current attempt.
namespace module1 { // Модуль1, the module that holds it
extern std::int16_t TotalScore;
}
