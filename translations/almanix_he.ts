<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>almanix::AllCalendars</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF ‏(*.pdf)</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>שעה: %1</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>הגדרות הדפסה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Printing cannot proceed, please check the printer out !</source>
        <translation>לא ניתן להדפיס, נא לבדוק את המדפסת!</translation>
    </message>
    <message>
        <source>Printer&apos;s trouble?</source>
        <translation>תקלה במדפסת?</translation>
    </message>
    <message>
        <source>Print to PDF File...</source>
        <translation>הדפסה לקובץ PDF...</translation>
    </message>
    <message>
        <source>Gregorian: Month:%1 Day:%2 Year:%3</source>
        <translation>גרגוריאני: חודש: %1 יום: %2 שנה: %3</translation>
    </message>
    <message>
        <source>Chinese: Day:%1 Month:%2 Year:%3</source>
        <translation>סיני: יום: %1 חודש: %2 שנה: %3</translation>
    </message>
    <message>
        <source> Cycle:%1 Stem: %2 Zodiac: %3</source>
        <translation> מחזור: %1 גזע: %2 מזל: %3</translation>
    </message>
    <message>
        <source>Jewish: Day:%1 Month: %2 Year:%3</source>
        <translation>עברי: יום: %1 חודש: %2 שנה: %3</translation>
    </message>
    <message>
        <source>Julian: %1 days.</source>
        <translation>יום יוליאני: %1 ימים.</translation>
    </message>
</context>
<context>
    <name>almanix::ChinesePanel</name>
    <message>
        <source>Jia</source>
        <comment>heavenly stem</comment>
        <translation>ג׳יא</translation>
    </message>
    <message>
        <source>Yi</source>
        <comment>heavenly stem</comment>
        <translation>יי</translation>
    </message>
    <message>
        <source>Bing</source>
        <comment>heavenly stem</comment>
        <translation>בינג</translation>
    </message>
    <message>
        <source>Ding</source>
        <comment>heavenly stem</comment>
        <translation>דינג</translation>
    </message>
    <message>
        <source>Wu</source>
        <comment>heavenly stem</comment>
        <translation>וו</translation>
    </message>
    <message>
        <source>Ji</source>
        <comment>heavenly stem</comment>
        <translation>ג׳י</translation>
    </message>
    <message>
        <source>Geng</source>
        <comment>heavenly stem</comment>
        <translation>גנג</translation>
    </message>
    <message>
        <source>Xin</source>
        <comment>heavenly stem</comment>
        <translation>שין</translation>
    </message>
    <message>
        <source>Ren</source>
        <comment>heavenly stem</comment>
        <translation>רן</translation>
    </message>
    <message>
        <source>Gui</source>
        <comment>heavenly stem</comment>
        <translation>גוויי</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>zodiac animal</comment>
        <translation>עכברוש</translation>
    </message>
    <message>
        <source>Ox</source>
        <comment>zodiac animal</comment>
        <translation>שור</translation>
    </message>
    <message>
        <source>Tiger</source>
        <comment>zodiac animal</comment>
        <translation>נמר</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <comment>zodiac animal</comment>
        <translation>ארנב</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>zodiac animal</comment>
        <translation>דרקון</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>zodiac animal</comment>
        <translation>נחש</translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>zodiac animal</comment>
        <translation>סוס</translation>
    </message>
    <message>
        <source>Goat</source>
        <comment>zodiac animal</comment>
        <translation>עז</translation>
    </message>
    <message>
        <source>Monkey</source>
        <comment>zodiac animal</comment>
        <translation>קוף</translation>
    </message>
    <message>
        <source>Chicken</source>
        <comment>zodiac animal</comment>
        <translation>תרנגול</translation>
    </message>
    <message>
        <source>Dog</source>
        <comment>zodiac animal</comment>
        <translation>כלב</translation>
    </message>
    <message>
        <source>Pig</source>
        <comment>zodiac animal</comment>
        <translation>חזיר</translation>
    </message>
</context>
<context>
    <name>almanix::ConverterPanel</name>
    <message>
        <source> Chinese: </source>
        <translation> סיני: </translation>
    </message>
    <message>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>year of the sixty-year cycle</comment>
        <translation>שנה</translation>
    </message>
    <message>
        <source>between 1 and 60</source>
        <translation>בין 1 ל-60</translation>
    </message>
    <message>
        <source>Convert this Chinese date</source>
        <translation>המרת התאריך הסיני הזה</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>מחזור</translation>
    </message>
    <message>
        <source>between 61 and 84</source>
        <translation>בין 61 ל-84</translation>
    </message>
    <message>
        <source>Is a leap month ?</source>
        <translation>חודש מעובר?</translation>
    </message>
    <message>
        <source>Stem: </source>
        <translation>גזע: </translation>
    </message>
    <message>
        <source>Zodiac: </source>
        <translation>מזל: </translation>
    </message>
    <message>
        <source> Gregorian: </source>
        <translation> גרגוריאני: </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>between 999 and 2399</source>
        <translation>בין 999 ל-2399</translation>
    </message>
    <message>
        <source>Convert this Gregorian date</source>
        <translation>המרת התאריך הגרגוריאני הזה</translation>
    </message>
    <message>
        <source> Jewish: </source>
        <translation> עברי: </translation>
    </message>
    <message>
        <source>between 4760 and 6160</source>
        <translation>בין 4760 ל-6160</translation>
    </message>
    <message>
        <source>Convert this Jewish date</source>
        <translation>המרת התאריך העברי הזה</translation>
    </message>
    <message>
        <source>Month name:</source>
        <translation>שם החודש:</translation>
    </message>
    <message>
        <source> Julian: </source>
        <translation> יום יוליאני: </translation>
    </message>
    <message>
        <source>number of day elapsed since January 1st, 4712 b.c.</source>
        <translation>מספר הימים שעברו מאז 1 בינואר 4712 לפנה״ס</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>ימים:</translation>
    </message>
</context>
<context>
    <name>almanix::HelpWindow</name>
    <message>
        <source>Almanix Help</source>
        <translation>העזרה של Almanix</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן העניינים</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>חיפוש (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search all pages</source>
        <translation>חיפוש בכל הדפים</translation>
    </message>
    <message>
        <source>No page holds &quot;%1&quot;</source>
        <translation>אין דף שמכיל &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>almanix::HolidayNames</name>
    <message>
        <source>Rosh Hashana</source>
        <comment>Jewish</comment>
        <translation>ראש השנה</translation>
    </message>
    <message>
        <source>Tzom Gedaliah</source>
        <comment>Jewish</comment>
        <translation>צום גדליה</translation>
    </message>
    <message>
        <source>Yom Kippur</source>
        <comment>Jewish</comment>
        <translation>יום כיפור</translation>
    </message>
    <message>
        <source>Sukkot</source>
        <comment>Jewish</comment>
        <translation>סוכות</translation>
    </message>
    <message>
        <source>Hoshana Raba</source>
        <comment>Jewish</comment>
        <translation>הושענא רבה</translation>
    </message>
    <message>
        <source>Shemini Atzeret</source>
        <comment>Jewish</comment>
        <translation>שמיני עצרת</translation>
    </message>
    <message>
        <source>Simchat Torah</source>
        <comment>Jewish</comment>
        <translation>שמחת תורה</translation>
    </message>
    <message>
        <source>Chanukah</source>
        <comment>Jewish</comment>
        <translation>חנוכה</translation>
    </message>
    <message>
        <source>Asara B&apos;Tevet</source>
        <comment>Jewish</comment>
        <translation>עשרה בטבת</translation>
    </message>
    <message>
        <source>Tu BiShvat</source>
        <comment>Jewish</comment>
        <translation>ט״ו בשבט</translation>
    </message>
    <message>
        <source>Ta&apos;anit Esther</source>
        <comment>Jewish</comment>
        <translation>תענית אסתר</translation>
    </message>
    <message>
        <source>Purim</source>
        <comment>Jewish</comment>
        <translation>פורים</translation>
    </message>
    <message>
        <source>Shushan Purim</source>
        <comment>Jewish</comment>
        <translation>שושן פורים</translation>
    </message>
    <message>
        <source>Pesach</source>
        <comment>Jewish</comment>
        <translation>פסח</translation>
    </message>
    <message>
        <source>Lag BaOmer</source>
        <comment>Jewish</comment>
        <translation>ל״ג בעומר</translation>
    </message>
    <message>
        <source>Shavuot</source>
        <comment>Jewish</comment>
        <translation>שבועות</translation>
    </message>
    <message>
        <source>Tzom Tammuz</source>
        <comment>Jewish</comment>
        <translation>צום תמוז</translation>
    </message>
    <message>
        <source>Tisha B&apos;Av</source>
        <comment>Jewish</comment>
        <translation>תשעה באב</translation>
    </message>
    <message>
        <source>Rosh Chodesh</source>
        <comment>Jewish</comment>
        <translation>ראש חודש</translation>
    </message>
    <message>
        <source>Shabbat Shekalim</source>
        <comment>Jewish</comment>
        <translation>שבת שקלים</translation>
    </message>
    <message>
        <source>Shabbat Zachor</source>
        <comment>Jewish</comment>
        <translation>שבת זכור</translation>
    </message>
    <message>
        <source>Shabbat Parah</source>
        <comment>Jewish</comment>
        <translation>שבת פרה</translation>
    </message>
    <message>
        <source>Shabbat HaChodesh</source>
        <comment>Jewish</comment>
        <translation>שבת החודש</translation>
    </message>
    <message>
        <source>Shabbat HaGadol</source>
        <comment>Jewish</comment>
        <translation>שבת הגדול</translation>
    </message>
    <message>
        <source>Shabbat Shuva</source>
        <comment>Jewish</comment>
        <translation>שבת שובה</translation>
    </message>
    <message>
        <source>Shabbat Shira</source>
        <comment>Jewish</comment>
        <translation>שבת שירה</translation>
    </message>
    <message>
        <source>Shabbat Chazon</source>
        <comment>Jewish</comment>
        <translation>שבת חזון</translation>
    </message>
    <message>
        <source>Shabbat Nachamu</source>
        <comment>Jewish</comment>
        <translation>שבת נחמו</translation>
    </message>
    <message>
        <source>Pesach Sheni</source>
        <comment>Jewish</comment>
        <translation>פסח שני</translation>
    </message>
    <message>
        <source>Tu B&apos;Av</source>
        <comment>Jewish</comment>
        <translation>ט״ו באב</translation>
    </message>
    <message>
        <source>Purim Katan</source>
        <comment>Jewish</comment>
        <translation>פורים קטן</translation>
    </message>
    <message>
        <source>Shushan Purim Katan</source>
        <comment>Jewish</comment>
        <translation>שושן פורים קטן</translation>
    </message>
    <message>
        <source>Leil Selichot</source>
        <comment>Jewish</comment>
        <translation>ליל סליחות</translation>
    </message>
    <message>
        <source>Yom HaShoah</source>
        <comment>Jewish</comment>
        <translation>יום השואה</translation>
    </message>
    <message>
        <source>Yom HaZikaron</source>
        <comment>Jewish</comment>
        <translation>יום הזיכרון</translation>
    </message>
    <message>
        <source>Yom HaAtzma&apos;ut</source>
        <comment>Jewish</comment>
        <translation>יום העצמאות</translation>
    </message>
    <message>
        <source>Yom Yerushalayim</source>
        <comment>Jewish</comment>
        <translation>יום ירושלים</translation>
    </message>
    <message>
        <source>New Year&apos;s Eve</source>
        <comment>Chinese</comment>
        <translation>ערב ראש השנה הסיני</translation>
    </message>
    <message>
        <source>Spring Festival</source>
        <comment>Chinese</comment>
        <translation>ראש השנה הסיני</translation>
    </message>
    <message>
        <source>Lantern Festival</source>
        <comment>Chinese</comment>
        <translation>חג הפנסים</translation>
    </message>
    <message>
        <source>Longtaitou</source>
        <comment>Chinese</comment>
        <translation>הדרקון מרים את ראשו</translation>
    </message>
    <message>
        <source>Dragon Boat Festival</source>
        <comment>Chinese</comment>
        <translation>חג סירות הדרקון</translation>
    </message>
    <message>
        <source>Qixi Festival</source>
        <comment>Chinese</comment>
        <translation>חג צ׳יסי</translation>
    </message>
    <message>
        <source>Ghost Festival</source>
        <comment>Chinese</comment>
        <translation>חג הרוחות</translation>
    </message>
    <message>
        <source>Mid-Autumn Festival</source>
        <comment>Chinese</comment>
        <translation>חג אמצע הסתיו</translation>
    </message>
    <message>
        <source>Double Ninth Festival</source>
        <comment>Chinese</comment>
        <translation>חג התשיעי הכפול</translation>
    </message>
    <message>
        <source>Laba Festival</source>
        <comment>Chinese</comment>
        <translation>חג לאבא</translation>
    </message>
    <message>
        <source>Chunfen</source>
        <comment>Chinese solar term</comment>
        <translation>נקודת השוויון האביבית</translation>
    </message>
    <message>
        <source>Qingming</source>
        <comment>Chinese solar term</comment>
        <translation>בהירות זכה</translation>
    </message>
    <message>
        <source>Guyu</source>
        <comment>Chinese solar term</comment>
        <translation>גשם הדגן</translation>
    </message>
    <message>
        <source>Lixia</source>
        <comment>Chinese solar term</comment>
        <translation>תחילת הקיץ</translation>
    </message>
    <message>
        <source>Xiaoman</source>
        <comment>Chinese solar term</comment>
        <translation>מילוי הגרעין</translation>
    </message>
    <message>
        <source>Mangzhong</source>
        <comment>Chinese solar term</comment>
        <translation>הדגן בשיבולת</translation>
    </message>
    <message>
        <source>Xiazhi</source>
        <comment>Chinese solar term</comment>
        <translation>היפוך הקיץ</translation>
    </message>
    <message>
        <source>Xiaoshu</source>
        <comment>Chinese solar term</comment>
        <translation>חום קל</translation>
    </message>
    <message>
        <source>Dashu</source>
        <comment>Chinese solar term</comment>
        <translation>חום כבד</translation>
    </message>
    <message>
        <source>Liqiu</source>
        <comment>Chinese solar term</comment>
        <translation>תחילת הסתיו</translation>
    </message>
    <message>
        <source>Chushu</source>
        <comment>Chinese solar term</comment>
        <translation>סוף החום</translation>
    </message>
    <message>
        <source>Bailu</source>
        <comment>Chinese solar term</comment>
        <translation>טל לבן</translation>
    </message>
    <message>
        <source>Qiufen</source>
        <comment>Chinese solar term</comment>
        <translation>נקודת השוויון הסתווית</translation>
    </message>
    <message>
        <source>Hanlu</source>
        <comment>Chinese solar term</comment>
        <translation>טל קר</translation>
    </message>
    <message>
        <source>Shuangjiang</source>
        <comment>Chinese solar term</comment>
        <translation>ירידת הכפור</translation>
    </message>
    <message>
        <source>Lidong</source>
        <comment>Chinese solar term</comment>
        <translation>תחילת החורף</translation>
    </message>
    <message>
        <source>Xiaoxue</source>
        <comment>Chinese solar term</comment>
        <translation>שלג קל</translation>
    </message>
    <message>
        <source>Daxue</source>
        <comment>Chinese solar term</comment>
        <translation>שלג כבד</translation>
    </message>
    <message>
        <source>Dongzhi</source>
        <comment>Chinese solar term</comment>
        <translation>היפוך החורף</translation>
    </message>
    <message>
        <source>Xiaohan</source>
        <comment>Chinese solar term</comment>
        <translation>קור קל</translation>
    </message>
    <message>
        <source>Dahan</source>
        <comment>Chinese solar term</comment>
        <translation>קור כבד</translation>
    </message>
    <message>
        <source>Lichun</source>
        <comment>Chinese solar term</comment>
        <translation>תחילת האביב</translation>
    </message>
    <message>
        <source>Yushui</source>
        <comment>Chinese solar term</comment>
        <translation>מי גשמים</translation>
    </message>
    <message>
        <source>Jingzhe</source>
        <comment>Chinese solar term</comment>
        <translation>יקיצת החרקים</translation>
    </message>
    <message>
        <source>Epiphany</source>
        <comment>Christian</comment>
        <translation>חג ההתגלות</translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <comment>Christian</comment>
        <translation>יום כל הקדושים</translation>
    </message>
    <message>
        <source>First Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>יום ראשון הראשון של האדוונט</translation>
    </message>
    <message>
        <source>Second Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>יום ראשון השני של האדוונט</translation>
    </message>
    <message>
        <source>Third Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>יום ראשון השלישי של האדוונט</translation>
    </message>
    <message>
        <source>Fourth Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>יום ראשון הרביעי של האדוונט</translation>
    </message>
    <message>
        <source>Christmas Day</source>
        <comment>Christian</comment>
        <translation>חג המולד</translation>
    </message>
    <message>
        <source>Ash Wednesday</source>
        <comment>Christian</comment>
        <translation>יום רביעי של האפר</translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <comment>Christian</comment>
        <translation>יום ראשון של הדקלים</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <comment>Christian</comment>
        <translation>יום שישי הטוב</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <comment>Christian</comment>
        <translation>חג הפסחא</translation>
    </message>
    <message>
        <source>Easter Monday</source>
        <comment>Christian</comment>
        <translation>יום שני של הפסחא</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <comment>Christian</comment>
        <translation>חג העלייה</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <comment>Christian</comment>
        <translation>חג השבועות הנוצרי</translation>
    </message>
    <message>
        <source>Trinity Sunday</source>
        <comment>Christian</comment>
        <translation>יום ראשון של השילוש</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <comment>Christian</comment>
        <translation>חג גוף המשיח</translation>
    </message>
</context>
<context>
    <name>almanix::JewishPanel</name>
    <message>
        <source>Nisan</source>
        <translation>ניסן</translation>
    </message>
    <message>
        <source>Iyar</source>
        <translation>אייר</translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation>סיון</translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation>תמוז</translation>
    </message>
    <message>
        <source>Av</source>
        <translation>אב</translation>
    </message>
    <message>
        <source>Elul</source>
        <translation>אלול</translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation>תשרי</translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation>חשון</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>כסלו</translation>
    </message>
    <message>
        <source>Tevet</source>
        <translation>טבת</translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation>שבט</translation>
    </message>
    <message>
        <source>Adar</source>
        <translation>אדר</translation>
    </message>
    <message>
        <source>Adar 2</source>
        <translation>אדר ב׳</translation>
    </message>
</context>
<context>
    <name>almanix::MessageBox</name>
    <message>
        <source>Wrong date !</source>
        <translation>תאריך שגוי!</translation>
    </message>
</context>
<context>
    <name>almanix::ShellOpen</name>
    <message>
        <source>No program on this computer opens this address:

%1

Copy it into a web browser or mail program.</source>
        <translation>אין במחשב הזה תוכנה שפותחת את הכתובת הזו:

%1

אפשר להעתיק אותה לדפדפן או לתוכנת דואר.</translation>
    </message>
</context>
<context>
    <name>almanix::SkyWindow</name>
    <message>
        <source>N</source>
        <translation>צפון</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>צפון-צפון-מזרח</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>צפון-מזרח</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>מזרח-צפון-מזרח</translation>
    </message>
    <message>
        <source>E</source>
        <translation>מזרח</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>מזרח-דרום-מזרח</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>דרום-מזרח</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>דרום-דרום-מזרח</translation>
    </message>
    <message>
        <source>S</source>
        <translation>דרום</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>דרום-דרום-מערב</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>דרום-מערב</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>מערב-דרום-מערב</translation>
    </message>
    <message>
        <source>W</source>
        <translation>מערב</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>מערב-צפון-מערב</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>צפון-מערב</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>צפון-צפון-מערב</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>השמש מעל האופק כל היום</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>השמש מתחת לאופק כל היום</translation>
    </message>
    <message>
        <source>No sunrise on this day</source>
        <translation>אין זריחה ביום זה</translation>
    </message>
    <message>
        <source>No sunset on this day</source>
        <translation>אין שקיעה ביום זה</translation>
    </message>
    <message>
        <source>No solar noon on this day</source>
        <translation>אין צהרי שמש ביום זה</translation>
    </message>
    <message>
        <source>No civil dawn on this day</source>
        <translation>אין שחר אזרחי ביום זה</translation>
    </message>
    <message>
        <source>No civil dusk on this day</source>
        <translation>אין דמדומים אזרחיים ביום זה</translation>
    </message>
    <message>
        <source>No nautical dawn on this day</source>
        <translation>אין שחר ימי ביום זה</translation>
    </message>
    <message>
        <source>No nautical dusk on this day</source>
        <translation>אין דמדומים ימיים ביום זה</translation>
    </message>
    <message>
        <source>No astronomical dawn on this day</source>
        <translation>אין שחר אסטרונומי ביום זה</translation>
    </message>
    <message>
        <source>No astronomical dusk on this day</source>
        <translation>אין דמדומים אסטרונומיים ביום זה</translation>
    </message>
    <message>
        <source>The Sun stays above %1° all day</source>
        <translation>השמש נשארת מעל %1° כל היום</translation>
    </message>
    <message>
        <source>The Sun stays below %1° all day</source>
        <translation>השמש נשארת מתחת ל-%1° כל היום</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>הירח מעל האופק כל היום</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>הירח מתחת לאופק כל היום</translation>
    </message>
    <message>
        <source>No moonrise on this day</source>
        <translation>אין זריחת ירח ביום זה</translation>
    </message>
    <message>
        <source>No moonset on this day</source>
        <translation>אין שקיעת ירח ביום זה</translation>
    </message>
    <message>
        <source>No moon transit on this day</source>
        <translation>אין מעבר ירח במרידיאן ביום זה</translation>
    </message>
    <message>
        <source>The Sun stays more than %1° below the horizon all day</source>
        <translation>השמש נשארת יותר מ-%1° מתחת לאופק כל היום</translation>
    </message>
    <message>
        <source>The Sun does not reach %1° below the horizon this night</source>
        <translation>השמש אינה מגיעה ל-%1° מתחת לאופק בלילה זה</translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this morning</source>
        <translation>השמש אינה חוצה את %1° מתחת לאופק בבוקר זה</translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this evening</source>
        <translation>השמש אינה חוצה את %1° מתחת לאופק בערב זה</translation>
    </message>
    <message>
        <source>Sun and Moon</source>
        <translation>שמש וירח</translation>
    </message>
    <message>
        <source>The time-zone table (zone1970.tab) cannot be read: type the place&apos;s latitude and longitude.</source>
        <translation>לא ניתן לקרוא את טבלת אזורי הזמן (zone1970.tab): יש להקליד את קו הרוחב ואת קו האורך של המקום.</translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon, without refraction</source>
        <translation>מרכז השמש %1° מתחת לאופק, ללא שבירה אטמוספרית</translation>
    </message>
    <message>
        <source>The Sun&apos;s upper limb on the horizon, with refraction</source>
        <translation>השפה העליונה של השמש על האופק, כולל שבירה אטמוספרית</translation>
    </message>
    <message>
        <source>The Moon&apos;s upper limb on the horizon, with refraction and parallax</source>
        <translation>השפה העליונה של הירח על האופק, כולל שבירה אטמוספרית ופרלקסה</translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon</source>
        <translation>מרכז השמש %1° מתחת לאופק</translation>
    </message>
    <message>
        <source>Seasonal hours from sunrise to sunset (GRA)</source>
        <translation>שעות זמניות מהנץ עד השקיעה (גר״א)</translation>
    </message>
    <message>
        <source>Seasonal hours from 72 minutes before sunrise to 72 after sunset (MGA)</source>
        <translation>שעות זמניות מ-72 דקות לפני הנץ עד 72 דקות אחרי השקיעה (מג״א)</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>שחר אסטרונומי</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>שחר ימי</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>שחר אזרחי</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>זריחה</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>צהרי שמש</translation>
    </message>
    <message>
        <source>The Sun on the meridian</source>
        <translation>השמש על קו המרידיאן</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>שקיעה</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>דמדומים אזרחיים</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>דמדומים ימיים</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>דמדומים אסטרונומיים</translation>
    </message>
    <message>
        <source>Day length</source>
        <translation>אורך היום</translation>
    </message>
    <message>
        <source>From sunrise to sunset</source>
        <translation>מהזריחה עד השקיעה</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>זריחת הירח</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>מעבר במרידיאן</translation>
    </message>
    <message>
        <source>The Moon on the meridian</source>
        <translation>הירח על קו המרידיאן</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>שקיעת הירח</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>חלק מואר</translation>
    </message>
    <message>
        <source>At the Moon&apos;s transit, or at noon without one</source>
        <translation>ברגע מעבר הירח במרידיאן, או בצהריים כשאין מעבר</translation>
    </message>
    <message>
        <source>Altitude now</source>
        <translation>גובה כעת</translation>
    </message>
    <message>
        <source>The Moon&apos;s centre above the horizon, with refraction; shown when the day is today</source>
        <translation>גובה מרכז הירח מעל האופק, כולל שבירה אטמוספרית; מוצג כשהיום הנבחר הוא היום</translation>
    </message>
    <message>
        <source>Azimuth now</source>
        <translation>אזימוט כעת</translation>
    </message>
    <message>
        <source>From north through east; shown when the day is today</source>
        <translation>מהצפון דרך המזרח; מוצג כשהיום הנבחר הוא היום</translation>
    </message>
    <message>
        <source>Alot hashachar</source>
        <translation>עלות השחר</translation>
    </message>
    <message>
        <source>Misheyakir</source>
        <translation>משיכיר</translation>
    </message>
    <message>
        <source>Latest Shema (MGA)</source>
        <translation>סוף זמן ק״ש (מג״א)</translation>
    </message>
    <message>
        <source>Latest Shema (GRA)</source>
        <translation>סוף זמן ק״ש (גר״א)</translation>
    </message>
    <message>
        <source>Latest Tefilla (MGA)</source>
        <translation>סוף זמן תפילה (מג״א)</translation>
    </message>
    <message>
        <source>Latest Tefilla (GRA)</source>
        <translation>סוף זמן תפילה (גר״א)</translation>
    </message>
    <message>
        <source>Chatzot</source>
        <translation>חצות</translation>
    </message>
    <message>
        <source>Midway from sunrise to sunset</source>
        <translation>אמצע הזמן שבין הזריחה לשקיעה</translation>
    </message>
    <message>
        <source>Mincha gedola</source>
        <translation>מנחה גדולה</translation>
    </message>
    <message>
        <source>Mincha ketana</source>
        <translation>מנחה קטנה</translation>
    </message>
    <message>
        <source>Plag hamincha</source>
        <translation>פלג המנחה</translation>
    </message>
    <message>
        <source>Tzeit hakochavim</source>
        <translation>צאת הכוכבים</translation>
    </message>
    <message>
        <source>Candle-lighting</source>
        <translation>הדלקת נרות</translation>
    </message>
    <message>
        <source>18 minutes before sunset, or at nightfall after a holy day</source>
        <translation>18 דקות לפני השקיעה, או בצאת הכוכבים במוצאי שבת או חג</translation>
    </message>
    <message>
        <source>Havdalah</source>
        <translation>הבדלה</translation>
    </message>
    <message>
        <source>Fast begins</source>
        <translation>תחילת הצום</translation>
    </message>
    <message>
        <source>Fast ends</source>
        <translation>סוף הצום</translation>
    </message>
    <message>
        <source>Portion</source>
        <translation>פרשת השבוע</translation>
    </message>
    <message>
        <source>The weekly portion read on the Sabbath</source>
        <translation>הפרשה הנקראת בשבת</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>מקום</translation>
    </message>
    <message>
        <source>A city of the time-zone table: Berlin, new york, Europe/Berlin</source>
        <translation>עיר מטבלת אזורי הזמן: Berlin, new york, Europe/Berlin</translation>
    </message>
    <message>
        <source>Degrees, north positive</source>
        <translation>מעלות, צפון חיובי</translation>
    </message>
    <message>
        <source>Degrees, east positive</source>
        <translation>מעלות, מזרח חיובי</translation>
    </message>
    <message>
        <source> m</source>
        <comment>metres</comment>
        <translation> מ׳</translation>
    </message>
    <message>
        <source>Height above sea level: a higher place sees the Sun rise earlier and set later</source>
        <translation>גובה מעל פני הים: ממקום גבוה יותר רואים את השמש זורחת מוקדם יותר ושוקעת מאוחר יותר</translation>
    </message>
    <message>
        <source>The time zone the times are written in</source>
        <translation>אזור הזמן שלפיו נכתבות השעות</translation>
    </message>
    <message>
        <source>City</source>
        <translation>עיר</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>קו רוחב</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>קו אורך</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>גובה</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>אזור זמן</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>שמש</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ירח</translation>
    </message>
    <message>
        <source>Jewish times</source>
        <translation>זמני היום</translation>
    </message>
    <message>
        <source>The times of the day by the Sun&apos;s depression and the seasonal hours, candle-lighting and the Sabbath&apos;s portion (Israel&apos;s schedule in the zone Asia/Jerusalem)</source>
        <translation>זמני היום לפי עומק השמש מתחת לאופק ולפי השעות הזמניות, הדלקת נרות ופרשת השבוע (לוח הקריאה של ארץ ישראל באזור הזמן Asia/Jerusalem)</translation>
    </message>
    <message>
        <source>Unknown time zone &apos;%1&apos;</source>
        <translation>אזור זמן לא מוכר &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1, times in %2</source>
        <translation>%1, השעות לפי %2</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 ש׳ %2 דק׳</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>per cent illuminated</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 (below the horizon)</source>
        <translation>%1 (מתחת לאופק)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>azimuth and compass point</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Omer</source>
        <translation>ספירת העומר</translation>
    </message>
    <message>
        <source>The count of the Omer said at nightfall, for the Jewish day that begins</source>
        <translation>ספירת העומר הנאמרת בצאת הכוכבים, ליום העברי שמתחיל</translation>
    </message>
    <message>
        <source>Molad</source>
        <translation>מולד</translation>
    </message>
    <message>
        <source>The molad of the coming month, announced on the Sabbath before it (Jerusalem mean time)</source>
        <translation>מולד החודש הבא, המוכרז בשבת שלפניו (זמן ממוצע של ירושלים)</translation>
    </message>
    <message>
        <source>Tonight: day %1 of the Omer</source>
        <translation>הלילה: יום %1 לעומר</translation>
    </message>
    <message>
        <source>%1, %2 and %3 chalakim</source>
        <comment>molad: weekday, time, parts of 1/1080 hour</comment>
        <translation>%1, %2 ו־%3 חלקים</translation>
    </message>
</context>
<context>
    <name>almanix::TCalendarForm</name>
    <message>
        <source>%1 is a leap year</source>
        <translation>%1 היא שנה מעוברת</translation>
    </message>
    <message>
        <source>%1 is not a leap year</source>
        <translation>%1 אינה שנה מעוברת</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>Please, note that the year %1 is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>שימו לב: השנה %1 אינה תקינה.
<byte value="xd"/>נא לבדוק ולתקן.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Close the calendar</source>
        <translation>סגירת לוח השנה</translation>
    </message>
</context>
<context>
    <name>almanix::THuangliForm</name>
    <message>
        <source>Animal</source>
        <translation>מזל (חיה)</translation>
    </message>
    <message>
        <source>The animal of the year pillar, which changes at the Beginning of Spring (立春)</source>
        <translation>החיה של עמוד השנה, המתחלפת בתחילת האביב (立春)</translation>
    </message>
    <message>
        <source>Nayin</source>
        <translation>נאיין (纳音)</translation>
    </message>
    <message>
        <source>The element of the day pillar&apos;s pair of the sixty (纳音)</source>
        <translation>היסוד של זוג עמוד היום מתוך השישים (纳音)</translation>
    </message>
    <message>
        <source>Lunar mansion</source>
        <translation>אחוזת ירח</translation>
    </message>
    <message>
        <source>The day&apos;s mansion of the twenty-eight (二十八宿)</source>
        <translation>אחוזת היום מתוך עשרים ושמונה האחוזות (二十八宿)</translation>
    </message>
    <message>
        <source>Day officer</source>
        <translation>פקיד היום</translation>
    </message>
    <message>
        <source>The twelve officers (建除十二神), by the day&apos;s branch against the month&apos;s</source>
        <translation>שנים-עשר הפקידים (建除十二神), לפי ענף היום מול ענף החודש</translation>
    </message>
    <message>
        <source>Peng Zu</source>
        <translation>פנג דזו</translation>
    </message>
    <message>
        <source>Peng Zu&apos;s taboos (彭祖百忌) of the day&apos;s stem and branch</source>
        <translation>האיסורים של פנג דזו (彭祖百忌) לגזע ולענף של היום</translation>
    </message>
    <message>
        <source>Clash</source>
        <translation>התנגשות</translation>
    </message>
    <message>
        <source>The animal and branch six places from the day&apos;s branch (冲)</source>
        <translation>החיה והענף שש עמדות מענף היום (冲)</translation>
    </message>
    <message>
        <source>Sha</source>
        <translation>שא</translation>
    </message>
    <message>
        <source>The direction of the day&apos;s sha (煞)</source>
        <translation>הכיוון של השא (煞) של היום</translation>
    </message>
    <message>
        <source>Nine nines, dog days</source>
        <translation>תשע התשיעיות, ימי הכלב</translation>
    </message>
    <message>
        <source>The nine periods of nine days from the winter solstice (数九), or the dog days of summer (三伏)</source>
        <translation>תשע תקופות של תשעה ימים מהיפוך החורף (数九), או ימי הכלב של הקיץ (三伏)</translation>
    </message>
    <message>
        <source>Solar term</source>
        <translation>מונח שמש</translation>
    </message>
    <message>
        <source>The solar term that falls on the day, at its time in China</source>
        <translation>מונח השמש החל ביום זה, בשעתו בסין</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>חג רשמי</translation>
    </message>
    <message>
        <source>China&apos;s public holidays and make-up working days, as the State Council announces them each year</source>
        <translation>החגים הרשמיים של סין וימי העבודה להשלמה, כפי שמועצת המדינה מכריזה עליהם מדי שנה</translation>
    </message>
    <message>
        <source>Chinese almanac</source>
        <translation>אלמנך סיני</translation>
    </message>
    <message>
        <source>Four pillars</source>
        <translation>ארבעת העמודים</translation>
    </message>
    <message>
        <source>The year by the Beginning of Spring (立春), the month by the sectional terms, the day changing at midnight</source>
        <translation>השנה לפי תחילת האביב (立春), החודש לפי המונחים המחלקים, היום מתחלף בחצות</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>of the four pillars</comment>
        <translation>יום</translation>
    </message>
    <message>
        <source>Double hours</source>
        <translation>השעות הכפולות</translation>
    </message>
    <message>
        <source>The double hour the clock is in is marked when the day is today</source>
        <translation>כשהיום הוא היום הנוכחי, השעה הכפולה שבה השעון נמצא מסומנת</translation>
    </message>
    <message>
        <source>The day</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>No announcement known for %1</source>
        <translation>לא ידועה הכרזה לשנת %1</translation>
    </message>
    <message>
        <source>Hour (now)</source>
        <translation>שעה (עכשיו)</translation>
    </message>
    <message>
        <source>Hour (noon)</source>
        <translation>שעה (צהריים)</translation>
    </message>
    <message>
        <source>%1 at %2 China time</source>
        <translation>%1 בשעה %2 לפי שעון סין</translation>
    </message>
    <message>
        <source>A day off</source>
        <translation>יום חופש</translation>
    </message>
    <message>
        <source>A make-up working day</source>
        <translation>יום עבודה להשלמה</translation>
    </message>
</context>
<context>
    <name>almanix::TInfoForm</name>
    <message>
        <source>Info</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>almanix::TLunarForm</name>
    <message>
        <source>Moon phase viewer: click to change location</source>
        <translation>תצוגת מופע הירח: לחיצה מחליפה את מקום הצפייה</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>מופע</translation>
    </message>
    <message>
        <source>percentage of the moon surface illuminated</source>
        <translation>אחוז פני הירח המוארים</translation>
    </message>
    <message>
        <source>Moon&apos;s age</source>
        <translation>גיל הירח</translation>
    </message>
    <message>
        <source>in days</source>
        <translation>בימים</translation>
    </message>
    <message>
        <source>Lunation n°</source>
        <translation>מחזור מס׳</translation>
    </message>
    <message>
        <source>count of the new moons since January 1st, 1923</source>
        <translation>מספר המולדות מאז 1 בינואר 1923</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>קוטר</translation>
    </message>
    <message>
        <source>in angular seconds (1/3600 degrees)</source>
        <translation>בשניות קשת (1/3600 מעלה)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>מרחק</translation>
    </message>
    <message>
        <source>in kilometers</source>
        <translation>בקילומטרים</translation>
    </message>
    <message>
        <source>Next eclipse </source>
        <translation>הליקוי הבא </translation>
    </message>
    <message>
        <source>date and time of the next lunar eclipse</source>
        <translation>התאריך והשעה של ליקוי הירח הבא</translation>
    </message>
    <message>
        <source>Blue moon </source>
        <translation>ירח כחול </translation>
    </message>
    <message>
        <source>the second full moon in one month</source>
        <translation>הירח המלא השני באותו חודש</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>חורף</translation>
    </message>
    <message>
        <source>Starting dates</source>
        <translation>מועדי התחלה</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>אביב</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>קיץ</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>סתיו</translation>
    </message>
    <message>
        <source> (None)</source>
        <translation> (אין)</translation>
    </message>
    <message>
        <source> (Partial)</source>
        <translation> (חלקי)</translation>
    </message>
    <message>
        <source> (Non Central)</source>
        <translation> (לא מרכזי)</translation>
    </message>
    <message>
        <source> (Circular)</source>
        <translation> (טבעתי)</translation>
    </message>
    <message>
        <source> (Circular Total)</source>
        <translation> (טבעתי-מלא)</translation>
    </message>
    <message>
        <source> (Total)</source>
        <translation> (מלא)</translation>
    </message>
    <message>
        <source> (Half Shadow)</source>
        <translation> (חצי-צל)</translation>
    </message>
    <message>
        <source>Moon as seen on the northern hemisphere</source>
        <translation>הירח כפי שהוא נראה בחצי הכדור הצפוני</translation>
    </message>
    <message>
        <source>Moon as seen on the southern hemisphere</source>
        <translation>הירח כפי שהוא נראה בחצי הכדור הדרומי</translation>
    </message>
    <message>
        <source>Moon as seen near the equator</source>
        <translation>הירח כפי שהוא נראה ליד קו המשווה</translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation>ירח/עונות...</translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation>השעה: </translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>שעות:דקות</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>עכשיו</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Paste current time</source>
        <translation>&lt;&lt;&lt; הדבקת השעה הנוכחית</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Update astronomical data</source>
        <translation>עדכון הנתונים האסטרונומיים</translation>
    </message>
    <message>
        <source>Moon : </source>
        <translation>ירח: </translation>
    </message>
    <message>
        <source>Seasons : </source>
        <translation>עונות: </translation>
    </message>
    <message>
        <source>Please, note that %1 is an invalid date.</source>
        <translation>שימו לב: %1 אינו תאריך תקין.</translation>
    </message>
    <message>
        <source>Please, note that the Moon and seasons of %1 reach past the year 9999 and cannot be shown.</source>
        <translation>שימו לב: נתוני הירח והעונות של %1 חורגים מעבר לשנת 9999 ולא ניתן להציג אותם.</translation>
    </message>
</context>
<context>
    <name>almanix::TMainForm</name>
    <message>
        <source>Please, note that Gregorian date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>שימו לב: התאריך הגרגוריאני אינו תקין.
<byte value="xd"/>נא לבדוק ולתקן.</translation>
    </message>
    <message>
        <source>Please, note this Jewish date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>שימו לב: התאריך העברי אינו תקין.
<byte value="xd"/>נא לבדוק ולתקן.</translation>
    </message>
    <message>
        <source>Please, note this Chinese date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>שימו לב: התאריך הסיני אינו תקין.
<byte value="xd"/>נא לבדוק ולתקן.</translation>
    </message>
    <message>
        <source>Please, note that this date lies outside the years the converter shows.
<byte value="xd"/>Please, check this out.</source>
        <translation>שימו לב: התאריך מחוץ לטווח השנים שהממיר מציג.
<byte value="xd"/>נא לבדוק ולתקן.</translation>
    </message>
    <message>
        <source>Cop&amp;y all calendars</source>
        <translation>העתקת &amp;כל הלוחות</translation>
    </message>
    <message>
        <source>Copy all calendars dates</source>
        <translation>העתקת התאריכים בכל הלוחות</translation>
    </message>
    <message>
        <source>Current &amp;date</source>
        <translation>&amp;תאריך נוכחי</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>התאריך של היום</translation>
    </message>
    <message>
        <source>New &amp;Year</source>
        <translation>&amp;שנה חדשה</translation>
    </message>
    <message>
        <source>Christian New Year</source>
        <translation>ראש השנה האזרחית (1 בינואר)</translation>
    </message>
    <message>
        <source>&amp;Easter date</source>
        <translation>חג ה&amp;פסחא</translation>
    </message>
    <message>
        <source>Easter date</source>
        <translation>תאריך חג הפסחא</translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <translation>יום ראשון של הדקלים</translation>
    </message>
    <message>
        <source>Whitsun</source>
        <translation>פנטקוסט</translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <translation>יום כל הקדושים</translation>
    </message>
    <message>
        <source>Christ&amp;mas</source>
        <translation>חג ה&amp;מולד</translation>
    </message>
    <message>
        <source>Xmas</source>
        <translation>חג המולד</translation>
    </message>
    <message>
        <source>&amp;Pesach date</source>
        <translation>&amp;פסח</translation>
    </message>
    <message>
        <source>Pesach date</source>
        <translation>תאריך פסח</translation>
    </message>
    <message>
        <source>Ne&amp;w Year</source>
        <translation>&amp;ראש השנה</translation>
    </message>
    <message>
        <source>Jewish New Year</source>
        <translation>ראש השנה העברי</translation>
    </message>
    <message>
        <source>Cale&amp;ndar...</source>
        <translation>&amp;לוח שנה...</translation>
    </message>
    <message>
        <source>View the calendar</source>
        <translation>הצגת לוח השנה</translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation>ירח/עונות...</translation>
    </message>
    <message>
        <source>Moon/Seasons info</source>
        <translation>מידע על הירח והעונות</translation>
    </message>
    <message>
        <source>&amp;Sun and Moon...</source>
        <translation>&amp;שמש וירח...</translation>
    </message>
    <message>
        <source>Sunrise, sunset, twilight and the Moon at a place</source>
        <translation>זריחה, שקיעה, דמדומים והירח במקום מסוים</translation>
    </message>
    <message>
        <source>Con&amp;tents...</source>
        <translation>&amp;תוכן העניינים...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>Exit Almanix</source>
        <translation>יציאה מ-Almanix</translation>
    </message>
    <message>
        <source>&amp;Print calendars...</source>
        <translation>&amp;הדפסת הלוחות...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>ה&amp;גדרות הדפסה...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;אודות...</translation>
    </message>
    <message>
        <source>Almanix &amp;home page...</source>
        <translation>אתר ה&amp;בית של Almanix...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזירה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>View/Hide the calendar</source>
        <translation>הצגה/הסתרה של לוח השנה</translation>
    </message>
    <message>
        <source>View/Hide the Sun and Moon at a place</source>
        <translation>הצגה/הסתרה של השמש והירח במקום מסוים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;שפה</translation>
    </message>
    <message>
        <source>&amp;Fill in...</source>
        <translation>&amp;מילוי...</translation>
    </message>
    <message>
        <source>&amp;Gregorian calendar</source>
        <translation>הלוח ה&amp;גרגוריאני</translation>
    </message>
    <message>
        <source>&amp;Jewish calendar</source>
        <translation>הלוח ה&amp;עברי</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;כלים</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation>לפי המערכת</translation>
    </message>
    <message>
        <source>&amp;Chinese almanac...</source>
        <translation>&amp;אלמנך סיני...</translation>
    </message>
    <message>
        <source>The Chinese almanac of the day: pillars, double hours, public holidays</source>
        <translation>האלמנך הסיני של היום: עמודים, שעות כפולות, חגים רשמיים</translation>
    </message>
    <message>
        <source>View/Hide the Chinese almanac of the day</source>
        <translation>הצגה/הסתרה של האלמנך הסיני של היום</translation>
    </message>
    <message>
        <source>The Chinese date in Chinese characters</source>
        <translation>התאריך הסיני באותיות סיניות</translation>
    </message>
    <message>
        <source>The Jewish date in Hebrew letters</source>
        <translation>התאריך העברי באותיות עבריות</translation>
    </message>
    <message>
        <source>The day&apos;s holidays: Jewish, Chinese and Christian</source>
        <translation>חגי היום: יהודיים, סיניים ונוצריים</translation>
    </message>
    <message>
        <source> · </source>
        <comment>between two holidays of one day</comment>
        <translation> · </translation>
    </message>
</context>
</TS>
