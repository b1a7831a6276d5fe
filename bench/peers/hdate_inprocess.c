/* libhdate in process, on the inputs of BM_DateToJewish and BM_JewishToDate (calendar_bench.cpp):
 *   hdate_inprocess gdate|hdate|sample
 * prints "<ns per call> <check sum>" in CPU time: hdate_set_gdate on the proleptic Gregorian
 * dates of every third day from 1 January 1000 (Julian calendar, as ours) to TDateTime 182000,
 * or hdate_set_hdate on 12 Av of the years 4760 to 6160. The dates are decoded before the
 * timing starts, so libhdate is timed on its own work. "sample" prints what one call of each
 * computes: the Hebrew date of 10 March 2024 and the Gregorian date of 12 Av 5784. */
#include <hdate.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { Calls = 4000000 };

static double CpuNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

/* Proleptic Gregorian date of the Julian day number jd (Richards' algorithm). */
static void GregorianOfJd(long jd, int* y, int* m, int* d) {
    long f = jd + 1401 + (((4 * jd + 274277) / 146097) * 3) / 4 - 38;
    long e = 4 * f + 3, g = (e % 1461) / 4, h = 5 * g + 2;
    *d = (int)((h % 153) / 5 + 1);
    *m = (int)(((h / 153 + 2) % 12) + 1);
    *y = (int)(e / 1461 - 4716 + (12 + 2 - *m) / 12);
}

int main(int argc, char** argv) {
    if (argc != 2 ||
        (strcmp(argv[1], "gdate") && strcmp(argv[1], "hdate") && strcmp(argv[1], "sample"))) {
        fprintf(stderr, "usage: hdate_inprocess gdate|hdate|sample\n");
        return 2;
    }
    hdate_struct h;
    if (!strcmp(argv[1], "sample")) {
        hdate_set_gdate(&h, 10, 3, 2024);
        printf("hdate_set_gdate(10, 3, 2024) = %d/%d/%d (day/month from Tishri/year); ", h.hd_day,
               h.hd_mon, h.hd_year);
        hdate_set_hdate(&h, 12, 11, 5784);
        printf("hdate_set_hdate(12, 11, 5784) = %04d-%02d-%02d\n", h.gd_year, h.gd_mon, h.gd_day);
        return 0;
    }
    long sum = 0;
    double t0, t1;
    if (!strcmp(argv[1], "gdate")) {
        /* TDateTime 0 is Julian day number 2415019; 1 January 1000 (Julian) is TDateTime -328711.
         */
        const long first = -328711, last = 181999;
        const long n = (last - first) / 3 + 1;
        int* ymd = malloc(3 * sizeof(int) * (size_t)n);
        for (long i = 0; i < n; ++i)
            GregorianOfJd(first + 3 * i + 2415019, &ymd[3 * i], &ymd[3 * i + 1], &ymd[3 * i + 2]);
        long i = 0;
        t0 = CpuNs();
        for (long k = 0; k < Calls; ++k) {
            hdate_set_gdate(&h, ymd[3 * i + 2], ymd[3 * i + 1], ymd[3 * i]);
            sum += h.hd_year + h.hd_mon + h.hd_day;
            i = i + 1 < n ? i + 1 : 0;
        }
        t1 = CpuNs();
        free(ymd);
    } else {
        int year = 4760;
        t0 = CpuNs();
        for (long k = 0; k < Calls; ++k) {
            hdate_set_hdate(&h, 12, 11, year); /* 12 Av: libhdate counts months from Tishri */
            sum += h.gd_year + h.gd_mon + h.gd_day;
            year = year < 6160 ? year + 1 : 4760;
        }
        t1 = CpuNs();
    }
    printf("%.3f %ld\n", (t1 - t0) / Calls, sum);
    return 0;
}
