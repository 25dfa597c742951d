// Any text at all: the number reader never fails, never gives NaN, and its result survives the
// trip through text and back within the text's fifteen digits.
#include "runtime/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = runtime::ReadNumber(text);
    if (!std::isfinite(value))
        std::abort();
    const double back = runtime::textToNumber(runtime::numberToText(value));
    if (!std::isfinite(back) || std::fabs(back - value) > std::fabs(value) * 1e-14)
        std::abort();
    const auto rounded = runtime::roundToInt16(value);
    if (rounded && std::fabs(*rounded - value) > 0.5)
        std::abort();
    return 0;
}
