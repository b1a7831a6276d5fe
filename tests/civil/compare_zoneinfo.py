#!/usr/bin/env python3
"""Compares the civil layer's zones with Python's zoneinfo, byte for byte: the local time
type (offset in seconds, abbreviation) at the first second of each year, and every change
found on a six-hour grid, narrowed to its first second by halving (zone_dump writes the same
from our reader). Exit 77 (skipped) where Python has no zoneinfo.

    compare_zoneinfo.py ZONE_DUMP
"""
import subprocess
import sys

try:
    import zoneinfo
    from datetime import datetime, timedelta, timezone
except ImportError:
    print("compare_zoneinfo: skipped, Python has no zoneinfo")
    sys.exit(77)

YEARS = [1, 1800, 1883, 1900, 1916, 1918, 1940, 1945, 1970, 1996, 2011, 2024, 2037, 2038,
         2050, 2087, 2100, 2400, 9999]
ZONES = ["Europe/Berlin", "Europe/London", "Europe/Dublin", "Europe/Moscow", "America/New_York",
         "America/Santiago", "America/Havana", "America/Sao_Paulo", "America/St_Johns",
         "America/Nuuk", "America/Asuncion", "America/Mexico_City", "Asia/Beirut",
         "Asia/Kathmandu", "Asia/Tehran", "Asia/Jerusalem", "Asia/Gaza", "Africa/Casablanca",
         "Africa/Cairo", "Australia/Lord_Howe", "Australia/Sydney", "Pacific/Chatham",
         "Pacific/Apia", "Pacific/Kiritimati", "Antarctica/Troll", "Etc/GMT+5", "UTC",
         "US/Pacific"]
EPOCH = datetime(1970, 1, 1, tzinfo=timezone.utc)


def days_from_epoch(year, month, day):
    return (datetime(year, month, day) - datetime(1970, 1, 1)).days if year <= 9999 else \
        days_from_epoch(9999, 12, 31) + 1


def python_lines(zone_name):
    try:
        zone = zoneinfo.ZoneInfo(zone_name)
    except zoneinfo.ZoneInfoNotFoundError:
        yield f"{zone_name} unknown"
        return

    def type_at(second):
        local = (EPOCH + timedelta(seconds=second)).astimezone(zone)
        return int(local.utcoffset().total_seconds()), local.tzname()

    for year in YEARS:
        first = days_from_epoch(year, 1, 2 if year == 1 else 1) * 86400
        last = days_from_epoch(year + 1, 1, 1) * 86400 - (2 * 86400 if year == 9999 else 0)
        yield f"{zone_name} {year}"
        offset, name = type_at(first)
        yield f"S {first} {offset} {name}"
        at = first
        while at + 21600 <= last:
            before = type_at(at)
            if type_at(at + 21600) != before:
                low, high = at, at + 21600
                while high - low > 1:
                    middle = low + (high - low) // 2
                    if type_at(middle) == before:
                        low = middle
                    else:
                        high = middle
                offset, name = type_at(high)
                yield f"T {high} {offset} {name}"
            at += 21600


def main():
    ours = subprocess.run([sys.argv[1], ",".join(map(str, YEARS))] + ZONES, check=True,
                          capture_output=True, text=True).stdout.splitlines()
    theirs = [line for zone in ZONES for line in python_lines(zone)]
    if ours == theirs:
        print(f"compare_zoneinfo: {len(ZONES)} zones, {len(YEARS)} years, "
              f"{len(ours)} lines identical")
        return 0
    shown = 0
    for i in range(max(len(ours), len(theirs))):
        a = ours[i] if i < len(ours) else "(none)"
        b = theirs[i] if i < len(theirs) else "(none)"
        if a != b:
            print(f"line {i + 1}: ours {a!r}, zoneinfo {b!r}")
            shown += 1
            if shown == 20:
                break
    return 1


if __name__ == "__main__":
    sys.exit(main())
