<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>almanix::AllCalendars</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing cannot proceed, please check the printer out !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer&apos;s trouble?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF File...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::ChinesePanel</name>
    <message>
        <source>Jia</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yi</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bing</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ding</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wu</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ji</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geng</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xin</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ren</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gui</source>
        <comment>heavenly stem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ox</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiger</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbit</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goat</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monkey</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chicken</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dog</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pig</source>
        <comment>zodiac animal</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::ConverterPanel</name>
    <message>
        <source> Chinese: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <comment>year of the sixty-year cycle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between 1 and 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert this Chinese date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between 61 and 84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a leap month ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zodiac: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Gregorian: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between 999 and 2399</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert this Gregorian date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Jewish: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between 4760 and 6160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert this Jewish date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Julian: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of day elapsed since January 1st, 4712 b.c.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::HelpWindow</name>
    <message>
        <source>Almanix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page holds &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::JewishPanel</name>
    <message>
        <source>Nisan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iyar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Av</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tevet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adar 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::MessageBox</name>
    <message>
        <source>Wrong date !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::ShellOpen</name>
    <message>
        <source>No program on this computer opens this address:

%1

Copy it into a web browser or mail program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::SkyWindow</name>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WNW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sunrise on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sunset on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solar noon on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No civil dawn on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No civil dusk on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No nautical dawn on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No nautical dusk on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No astronomical dawn on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No astronomical dusk on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun stays above %1° all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun stays below %1° all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moonrise on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moonset on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No moon transit on this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun stays more than %1° below the horizon all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun does not reach %1° below the horizon this night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this morning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this evening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun and Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time-zone table (zone1970.tab) cannot be read: type the place&apos;s latitude and longitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon, without refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun&apos;s upper limb on the horizon, with refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon&apos;s upper limb on the horizon, with refraction and parallax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasonal hours from sunrise to sunset (GRA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasonal hours from 72 minutes before sunrise to 72 after sunset (MGA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun on the meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From sunrise to sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon on the meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the Moon&apos;s transit, or at noon without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Moon&apos;s centre above the horizon, with refraction; shown when the day is today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From north through east; shown when the day is today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alot hashachar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misheyakir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Shema (MGA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Shema (GRA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Tefilla (MGA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Tefilla (GRA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatzot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midway from sunrise to sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mincha gedola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mincha ketana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plag hamincha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tzeit hakochavim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candle-lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 minutes before sunset, or at nightfall after a holy day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Havdalah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weekly portion read on the Sabbath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A city of the time-zone table: Berlin, new york, Europe/Berlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees, north positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees, east positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m</source>
        <comment>metres</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height above sea level: a higher place sees the Sun rise earlier and set later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time zone the times are written in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jewish times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The times of the day by the Sun&apos;s depression and the seasonal hours, candle-lighting and the Sabbath&apos;s portion (Israel&apos;s schedule in the zone Asia/Jerusalem)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown time zone &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, times in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>per cent illuminated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (below the horizon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>azimuth and compass point</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::TCalendarForm</name>
    <message>
        <source>%1 is a leap year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a leap year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, note that the year %1 is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::TInfoForm</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::TLunarForm</name>
    <message>
        <source>Moon phase viewer: click to change location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percentage of the moon surface illuminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon&apos;s age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunation n°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count of the new moons since January 1st, 1923</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in angular seconds (1/3600 degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next eclipse </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date and time of the next lunar eclipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue moon </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second full moon in one month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Partial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Non Central)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Circular)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Circular Total)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Total)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Half Shadow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon as seen on the northern hemisphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon as seen on the southern hemisphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon as seen near the equator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Paste current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update astronomical data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seasons : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, note that %1 is an invalid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, note that the Moon and seasons of %1 reach past the year 9999 and cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>almanix::TMainForm</name>
    <message>
        <source>Please, note that Gregorian date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, note this Jewish date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, note this Chinese date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, note that this date lies outside the years the converter shows.
<byte value="xd"/>Please, check this out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;y all calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all calendars dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current &amp;date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christian New Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easter date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easter date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitsun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christ&amp;mas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xmas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesach date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesach date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;w Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jewish New Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cale&amp;ndar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon/Seasons info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sun and Moon...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise, sunset, twilight and the Moon at a place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;tents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Almanix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print calendars...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almanix &amp;home page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Hide the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Hide the Sun and Moon at a place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gregorian calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jewish calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Chinese date in Chinese characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Jewish date in Hebrew letters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
