#include "cli/huangli_command.h"

#include <cstdio>
#include <string>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

void HuangliCommand(const HuangliRequest& Request,
                    const std::function<void(std::string_view)>& Write) {
    THuangliCalendar calendar(Request.Clock, Request.EarlyRat ? hsEarlyRat : hsMidnight);
    if (Request.Format == THuangliFormat::Csv) Write(HuangliCsvHeader());
    const TDateTime first = EncodeDate(3, 1, 1), last = EncodeDate(9998, 12, 31);
    std::string record;
    for (TDateTime day = Request.From; day <= Request.To; day += 1) {
        if (day < first || day > last) {
            std::uint16_t y = 0, m = 0, d = 0;
            std::string date = "the date";
            if (day >= EncodeDate(1, 1, 1) && day < EncodeDate(9999, 12, 31) + 1) {
                DecodeDate(day, y, m, d);
                char text[32];
                std::snprintf(text, sizeof text, "%04u-%02u-%02u", y, m, d);
                date = text;
            }
            throw EConvertError(date + ": the almanac covers the dates 0003-01-01 to 9998-12-31");
        }
        record.clear();
        AppendHuangliRecord(record, calendar.DayOf(day, Request.Time.value_or(0.5)),
                            Request.Format);
        Write(record);
    }
}

}  // namespace almanix::cli
