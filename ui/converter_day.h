// The day the converter shows, as it announces it to the Moon and seasons window and the
// calendar window: the values its Gregorian fields read (unclamped while a field is being
// edited, its minimum for text that is no number) and ShownDate, the instant its panels show
// after the last conversion.
#pragma once

#include "rtl/types.h"

namespace almanix {

struct ConverterDay {
    int GDay = 1;
    int GMonth = 1;
    int GYear = 999;
    TDateTime ShownDate = 0;

    friend bool operator==(const ConverterDay&, const ConverterDay&) = default;
};

}  // namespace almanix
