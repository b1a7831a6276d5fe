<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>almanix::AllCalendars</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>時間：%1</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>列印設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Printing cannot proceed, please check the printer out !</source>
        <translation>無法列印，請檢查印表機！</translation>
    </message>
    <message>
        <source>Printer&apos;s trouble?</source>
        <translation>印表機故障？</translation>
    </message>
    <message>
        <source>Print to PDF File...</source>
        <translation>列印至 PDF 檔案...</translation>
    </message>
    <message>
        <source>Gregorian: Month:%1 Day:%2 Year:%3</source>
        <translation>公曆：%3年%1月%2日</translation>
    </message>
    <message>
        <source>Chinese: Day:%1 Month:%2 Year:%3</source>
        <translation>農曆：第%3年 %2月 %1日</translation>
    </message>
    <message>
        <source> Cycle:%1 Stem: %2 Zodiac: %3</source>
        <translation> 第%1個甲子 天干：%2 生肖：%3</translation>
    </message>
    <message>
        <source>Jewish: Day:%1 Month: %2 Year:%3</source>
        <translation>猶太曆：%3年 %2 %1日</translation>
    </message>
    <message>
        <source>Julian: %1 days.</source>
        <translation>儒略日：%1 日。</translation>
    </message>
</context>
<context>
    <name>almanix::ChinesePanel</name>
    <message>
        <source>Jia</source>
        <comment>heavenly stem</comment>
        <translation>甲</translation>
    </message>
    <message>
        <source>Yi</source>
        <comment>heavenly stem</comment>
        <translation>乙</translation>
    </message>
    <message>
        <source>Bing</source>
        <comment>heavenly stem</comment>
        <translation>丙</translation>
    </message>
    <message>
        <source>Ding</source>
        <comment>heavenly stem</comment>
        <translation>丁</translation>
    </message>
    <message>
        <source>Wu</source>
        <comment>heavenly stem</comment>
        <translation>戊</translation>
    </message>
    <message>
        <source>Ji</source>
        <comment>heavenly stem</comment>
        <translation>己</translation>
    </message>
    <message>
        <source>Geng</source>
        <comment>heavenly stem</comment>
        <translation>庚</translation>
    </message>
    <message>
        <source>Xin</source>
        <comment>heavenly stem</comment>
        <translation>辛</translation>
    </message>
    <message>
        <source>Ren</source>
        <comment>heavenly stem</comment>
        <translation>壬</translation>
    </message>
    <message>
        <source>Gui</source>
        <comment>heavenly stem</comment>
        <translation>癸</translation>
    </message>
    <message>
        <source>Rat</source>
        <comment>zodiac animal</comment>
        <translation>鼠</translation>
    </message>
    <message>
        <source>Ox</source>
        <comment>zodiac animal</comment>
        <translation>牛</translation>
    </message>
    <message>
        <source>Tiger</source>
        <comment>zodiac animal</comment>
        <translation>虎</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <comment>zodiac animal</comment>
        <translation>兔</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>zodiac animal</comment>
        <translation>龍</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>zodiac animal</comment>
        <translation>蛇</translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>zodiac animal</comment>
        <translation>馬</translation>
    </message>
    <message>
        <source>Goat</source>
        <comment>zodiac animal</comment>
        <translation>羊</translation>
    </message>
    <message>
        <source>Monkey</source>
        <comment>zodiac animal</comment>
        <translation>猴</translation>
    </message>
    <message>
        <source>Chicken</source>
        <comment>zodiac animal</comment>
        <translation>雞</translation>
    </message>
    <message>
        <source>Dog</source>
        <comment>zodiac animal</comment>
        <translation>狗</translation>
    </message>
    <message>
        <source>Pig</source>
        <comment>zodiac animal</comment>
        <translation>豬</translation>
    </message>
</context>
<context>
    <name>almanix::ConverterPanel</name>
    <message>
        <source> Chinese: </source>
        <translation> 農曆： </translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>year of the sixty-year cycle</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>between 1 and 60</source>
        <translation>1 至 60 之間</translation>
    </message>
    <message>
        <source>Convert this Chinese date</source>
        <translation>轉換此農曆日期</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>between 61 and 84</source>
        <translation>61 至 84 之間</translation>
    </message>
    <message>
        <source>Is a leap month ?</source>
        <translation>是否閏月？</translation>
    </message>
    <message>
        <source>Stem: </source>
        <translation>天干：</translation>
    </message>
    <message>
        <source>Zodiac: </source>
        <translation>生肖：</translation>
    </message>
    <message>
        <source> Gregorian: </source>
        <translation> 公曆： </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>between 999 and 2399</source>
        <translation>999 至 2399 之間</translation>
    </message>
    <message>
        <source>Convert this Gregorian date</source>
        <translation>轉換此公曆日期</translation>
    </message>
    <message>
        <source> Jewish: </source>
        <translation> 猶太曆： </translation>
    </message>
    <message>
        <source>between 4760 and 6160</source>
        <translation>4760 至 6160 之間</translation>
    </message>
    <message>
        <source>Convert this Jewish date</source>
        <translation>轉換此猶太曆日期</translation>
    </message>
    <message>
        <source>Month name:</source>
        <translation>月份名稱：</translation>
    </message>
    <message>
        <source> Julian: </source>
        <translation> 儒略日： </translation>
    </message>
    <message>
        <source>number of day elapsed since January 1st, 4712 b.c.</source>
        <translation>自西元前 4713 年 1 月 1 日起經過的天數</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天數：</translation>
    </message>
</context>
<context>
    <name>almanix::HelpWindow</name>
    <message>
        <source>Almanix Help</source>
        <translation>Almanix 說明</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>尋找 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search all pages</source>
        <translation>搜尋所有頁面</translation>
    </message>
    <message>
        <source>No page holds &quot;%1&quot;</source>
        <translation>沒有頁面包含「%1」</translation>
    </message>
</context>
<context>
    <name>almanix::HolidayNames</name>
    <message>
        <source>Rosh Hashana</source>
        <comment>Jewish</comment>
        <translation>猶太新年</translation>
    </message>
    <message>
        <source>Tzom Gedaliah</source>
        <comment>Jewish</comment>
        <translation>基大利禁食日</translation>
    </message>
    <message>
        <source>Yom Kippur</source>
        <comment>Jewish</comment>
        <translation>贖罪日</translation>
    </message>
    <message>
        <source>Sukkot</source>
        <comment>Jewish</comment>
        <translation>住棚節</translation>
    </message>
    <message>
        <source>Hoshana Raba</source>
        <comment>Jewish</comment>
        <translation>大和散那節</translation>
    </message>
    <message>
        <source>Shemini Atzeret</source>
        <comment>Jewish</comment>
        <translation>聖會節</translation>
    </message>
    <message>
        <source>Simchat Torah</source>
        <comment>Jewish</comment>
        <translation>歡慶律法節</translation>
    </message>
    <message>
        <source>Chanukah</source>
        <comment>Jewish</comment>
        <translation>光明節</translation>
    </message>
    <message>
        <source>Asara B&apos;Tevet</source>
        <comment>Jewish</comment>
        <translation>提別月十日禁食</translation>
    </message>
    <message>
        <source>Tu BiShvat</source>
        <comment>Jewish</comment>
        <translation>樹木新年</translation>
    </message>
    <message>
        <source>Ta&apos;anit Esther</source>
        <comment>Jewish</comment>
        <translation>以斯帖禁食日</translation>
    </message>
    <message>
        <source>Purim</source>
        <comment>Jewish</comment>
        <translation>普珥節</translation>
    </message>
    <message>
        <source>Shushan Purim</source>
        <comment>Jewish</comment>
        <translation>書珊普珥節</translation>
    </message>
    <message>
        <source>Pesach</source>
        <comment>Jewish</comment>
        <translation>逾越節</translation>
    </message>
    <message>
        <source>Lag BaOmer</source>
        <comment>Jewish</comment>
        <translation>篝火節</translation>
    </message>
    <message>
        <source>Shavuot</source>
        <comment>Jewish</comment>
        <translation>七七節</translation>
    </message>
    <message>
        <source>Tzom Tammuz</source>
        <comment>Jewish</comment>
        <translation>搭模斯月十七日禁食</translation>
    </message>
    <message>
        <source>Tisha B&apos;Av</source>
        <comment>Jewish</comment>
        <translation>埃波月九日</translation>
    </message>
    <message>
        <source>Rosh Chodesh</source>
        <comment>Jewish</comment>
        <translation>月朔</translation>
    </message>
    <message>
        <source>Shabbat Shekalim</source>
        <comment>Jewish</comment>
        <translation>舍客勒安息日</translation>
    </message>
    <message>
        <source>Shabbat Zachor</source>
        <comment>Jewish</comment>
        <translation>紀念安息日</translation>
    </message>
    <message>
        <source>Shabbat Parah</source>
        <comment>Jewish</comment>
        <translation>紅母牛安息日</translation>
    </message>
    <message>
        <source>Shabbat HaChodesh</source>
        <comment>Jewish</comment>
        <translation>月份安息日</translation>
    </message>
    <message>
        <source>Shabbat HaGadol</source>
        <comment>Jewish</comment>
        <translation>大安息日</translation>
    </message>
    <message>
        <source>Shabbat Shuva</source>
        <comment>Jewish</comment>
        <translation>悔改安息日</translation>
    </message>
    <message>
        <source>Shabbat Shira</source>
        <comment>Jewish</comment>
        <translation>詩歌安息日</translation>
    </message>
    <message>
        <source>Shabbat Chazon</source>
        <comment>Jewish</comment>
        <translation>異象安息日</translation>
    </message>
    <message>
        <source>Shabbat Nachamu</source>
        <comment>Jewish</comment>
        <translation>安慰安息日</translation>
    </message>
    <message>
        <source>Pesach Sheni</source>
        <comment>Jewish</comment>
        <translation>第二逾越節</translation>
    </message>
    <message>
        <source>Tu B&apos;Av</source>
        <comment>Jewish</comment>
        <translation>埃波月十五日</translation>
    </message>
    <message>
        <source>Purim Katan</source>
        <comment>Jewish</comment>
        <translation>小普珥節</translation>
    </message>
    <message>
        <source>Shushan Purim Katan</source>
        <comment>Jewish</comment>
        <translation>書珊小普珥節</translation>
    </message>
    <message>
        <source>Leil Selichot</source>
        <comment>Jewish</comment>
        <translation>贖罪禱告之夜</translation>
    </message>
    <message>
        <source>Yom HaShoah</source>
        <comment>Jewish</comment>
        <translation>大屠殺紀念日</translation>
    </message>
    <message>
        <source>Yom HaZikaron</source>
        <comment>Jewish</comment>
        <translation>陣亡將士紀念日</translation>
    </message>
    <message>
        <source>Yom HaAtzma&apos;ut</source>
        <comment>Jewish</comment>
        <translation>以色列獨立日</translation>
    </message>
    <message>
        <source>Yom Yerushalayim</source>
        <comment>Jewish</comment>
        <translation>耶路撒冷日</translation>
    </message>
    <message>
        <source>New Year&apos;s Eve</source>
        <comment>Chinese</comment>
        <translation>除夕</translation>
    </message>
    <message>
        <source>Spring Festival</source>
        <comment>Chinese</comment>
        <translation>春節</translation>
    </message>
    <message>
        <source>Lantern Festival</source>
        <comment>Chinese</comment>
        <translation>元宵節</translation>
    </message>
    <message>
        <source>Longtaitou</source>
        <comment>Chinese</comment>
        <translation>龍抬頭</translation>
    </message>
    <message>
        <source>Dragon Boat Festival</source>
        <comment>Chinese</comment>
        <translation>端午節</translation>
    </message>
    <message>
        <source>Qixi Festival</source>
        <comment>Chinese</comment>
        <translation>七夕</translation>
    </message>
    <message>
        <source>Ghost Festival</source>
        <comment>Chinese</comment>
        <translation>中元節</translation>
    </message>
    <message>
        <source>Mid-Autumn Festival</source>
        <comment>Chinese</comment>
        <translation>中秋節</translation>
    </message>
    <message>
        <source>Double Ninth Festival</source>
        <comment>Chinese</comment>
        <translation>重陽節</translation>
    </message>
    <message>
        <source>Laba Festival</source>
        <comment>Chinese</comment>
        <translation>臘八節</translation>
    </message>
    <message>
        <source>Chunfen</source>
        <comment>Chinese solar term</comment>
        <translation>春分</translation>
    </message>
    <message>
        <source>Qingming</source>
        <comment>Chinese solar term</comment>
        <translation>清明</translation>
    </message>
    <message>
        <source>Guyu</source>
        <comment>Chinese solar term</comment>
        <translation>穀雨</translation>
    </message>
    <message>
        <source>Lixia</source>
        <comment>Chinese solar term</comment>
        <translation>立夏</translation>
    </message>
    <message>
        <source>Xiaoman</source>
        <comment>Chinese solar term</comment>
        <translation>小滿</translation>
    </message>
    <message>
        <source>Mangzhong</source>
        <comment>Chinese solar term</comment>
        <translation>芒種</translation>
    </message>
    <message>
        <source>Xiazhi</source>
        <comment>Chinese solar term</comment>
        <translation>夏至</translation>
    </message>
    <message>
        <source>Xiaoshu</source>
        <comment>Chinese solar term</comment>
        <translation>小暑</translation>
    </message>
    <message>
        <source>Dashu</source>
        <comment>Chinese solar term</comment>
        <translation>大暑</translation>
    </message>
    <message>
        <source>Liqiu</source>
        <comment>Chinese solar term</comment>
        <translation>立秋</translation>
    </message>
    <message>
        <source>Chushu</source>
        <comment>Chinese solar term</comment>
        <translation>處暑</translation>
    </message>
    <message>
        <source>Bailu</source>
        <comment>Chinese solar term</comment>
        <translation>白露</translation>
    </message>
    <message>
        <source>Qiufen</source>
        <comment>Chinese solar term</comment>
        <translation>秋分</translation>
    </message>
    <message>
        <source>Hanlu</source>
        <comment>Chinese solar term</comment>
        <translation>寒露</translation>
    </message>
    <message>
        <source>Shuangjiang</source>
        <comment>Chinese solar term</comment>
        <translation>霜降</translation>
    </message>
    <message>
        <source>Lidong</source>
        <comment>Chinese solar term</comment>
        <translation>立冬</translation>
    </message>
    <message>
        <source>Xiaoxue</source>
        <comment>Chinese solar term</comment>
        <translation>小雪</translation>
    </message>
    <message>
        <source>Daxue</source>
        <comment>Chinese solar term</comment>
        <translation>大雪</translation>
    </message>
    <message>
        <source>Dongzhi</source>
        <comment>Chinese solar term</comment>
        <translation>冬至</translation>
    </message>
    <message>
        <source>Xiaohan</source>
        <comment>Chinese solar term</comment>
        <translation>小寒</translation>
    </message>
    <message>
        <source>Dahan</source>
        <comment>Chinese solar term</comment>
        <translation>大寒</translation>
    </message>
    <message>
        <source>Lichun</source>
        <comment>Chinese solar term</comment>
        <translation>立春</translation>
    </message>
    <message>
        <source>Yushui</source>
        <comment>Chinese solar term</comment>
        <translation>雨水</translation>
    </message>
    <message>
        <source>Jingzhe</source>
        <comment>Chinese solar term</comment>
        <translation>驚蟄</translation>
    </message>
    <message>
        <source>Epiphany</source>
        <comment>Christian</comment>
        <translation>主顯節</translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <comment>Christian</comment>
        <translation>諸聖節</translation>
    </message>
    <message>
        <source>First Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>將臨期第一主日</translation>
    </message>
    <message>
        <source>Second Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>將臨期第二主日</translation>
    </message>
    <message>
        <source>Third Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>將臨期第三主日</translation>
    </message>
    <message>
        <source>Fourth Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>將臨期第四主日</translation>
    </message>
    <message>
        <source>Christmas Day</source>
        <comment>Christian</comment>
        <translation>聖誕節</translation>
    </message>
    <message>
        <source>Ash Wednesday</source>
        <comment>Christian</comment>
        <translation>聖灰星期三</translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <comment>Christian</comment>
        <translation>棕枝主日</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <comment>Christian</comment>
        <translation>耶穌受難日</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <comment>Christian</comment>
        <translation>復活節</translation>
    </message>
    <message>
        <source>Easter Monday</source>
        <comment>Christian</comment>
        <translation>復活節星期一</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <comment>Christian</comment>
        <translation>耶穌升天節</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <comment>Christian</comment>
        <translation>聖靈降臨節</translation>
    </message>
    <message>
        <source>Trinity Sunday</source>
        <comment>Christian</comment>
        <translation>聖三一主日</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <comment>Christian</comment>
        <translation>基督聖體聖血節</translation>
    </message>
</context>
<context>
    <name>almanix::JewishPanel</name>
    <message>
        <source>Nisan</source>
        <translation>尼散月</translation>
    </message>
    <message>
        <source>Iyar</source>
        <translation>以珥月</translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation>西彎月</translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation>搭模斯月</translation>
    </message>
    <message>
        <source>Av</source>
        <translation>埃波月</translation>
    </message>
    <message>
        <source>Elul</source>
        <translation>以祿月</translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation>提斯利月</translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation>瑪西班月</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>基斯流月</translation>
    </message>
    <message>
        <source>Tevet</source>
        <translation>提別月</translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation>細罷特月</translation>
    </message>
    <message>
        <source>Adar</source>
        <translation>亞達月</translation>
    </message>
    <message>
        <source>Adar 2</source>
        <translation>第二亞達月</translation>
    </message>
</context>
<context>
    <name>almanix::MessageBox</name>
    <message>
        <source>Wrong date !</source>
        <translation>日期錯誤！</translation>
    </message>
</context>
<context>
    <name>almanix::ShellOpen</name>
    <message>
        <source>No program on this computer opens this address:

%1

Copy it into a web browser or mail program.</source>
        <translation>此電腦上沒有能開啟此位址的程式：

%1

請將它複製到網頁瀏覽器或郵件程式中。</translation>
    </message>
</context>
<context>
    <name>almanix::SkyWindow</name>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>北北東</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>東北</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>東北東</translation>
    </message>
    <message>
        <source>E</source>
        <translation>東</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>東南東</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>東南</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>南南東</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>南南西</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>西南西</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>西北西</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>北北西</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>太陽全天在地平線上</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>太陽全天在地平線下</translation>
    </message>
    <message>
        <source>No sunrise on this day</source>
        <translation>當天無日出</translation>
    </message>
    <message>
        <source>No sunset on this day</source>
        <translation>當天無日落</translation>
    </message>
    <message>
        <source>No solar noon on this day</source>
        <translation>當天無正午</translation>
    </message>
    <message>
        <source>No civil dawn on this day</source>
        <translation>當天無民用曙暮光始</translation>
    </message>
    <message>
        <source>No civil dusk on this day</source>
        <translation>當天無民用曙暮光終</translation>
    </message>
    <message>
        <source>No nautical dawn on this day</source>
        <translation>當天無航海曙暮光始</translation>
    </message>
    <message>
        <source>No nautical dusk on this day</source>
        <translation>當天無航海曙暮光終</translation>
    </message>
    <message>
        <source>No astronomical dawn on this day</source>
        <translation>當天無天文曙暮光始</translation>
    </message>
    <message>
        <source>No astronomical dusk on this day</source>
        <translation>當天無天文曙暮光終</translation>
    </message>
    <message>
        <source>The Sun stays above %1° all day</source>
        <translation>太陽高度全天高於 %1°</translation>
    </message>
    <message>
        <source>The Sun stays below %1° all day</source>
        <translation>太陽高度全天低於 %1°</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>月亮全天在地平線上</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>月亮全天在地平線下</translation>
    </message>
    <message>
        <source>No moonrise on this day</source>
        <translation>當天無月出</translation>
    </message>
    <message>
        <source>No moonset on this day</source>
        <translation>當天無月落</translation>
    </message>
    <message>
        <source>No moon transit on this day</source>
        <translation>當天無月中天</translation>
    </message>
    <message>
        <source>The Sun stays more than %1° below the horizon all day</source>
        <translation>太陽全天位於地平線下 %1° 以下</translation>
    </message>
    <message>
        <source>The Sun does not reach %1° below the horizon this night</source>
        <translation>今夜太陽未降至地平線下 %1°</translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this morning</source>
        <translation>當天早晨太陽沒有經過地平線下 %1°</translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this evening</source>
        <translation>當天傍晚太陽沒有經過地平線下 %1°</translation>
    </message>
    <message>
        <source>Sun and Moon</source>
        <translation>太陽與月亮</translation>
    </message>
    <message>
        <source>The time-zone table (zone1970.tab) cannot be read: type the place&apos;s latitude and longitude.</source>
        <translation>無法讀取時區表 (zone1970.tab)：請輸入該地點的緯度和經度。</translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon, without refraction</source>
        <translation>太陽中心位於地平線下 %1°，不計大氣折射</translation>
    </message>
    <message>
        <source>The Sun&apos;s upper limb on the horizon, with refraction</source>
        <translation>太陽上緣位於地平線，計入大氣折射</translation>
    </message>
    <message>
        <source>The Moon&apos;s upper limb on the horizon, with refraction and parallax</source>
        <translation>月亮上緣位於地平線，計入大氣折射和視差</translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon</source>
        <translation>太陽中心位於地平線下 %1°</translation>
    </message>
    <message>
        <source>Seasonal hours from sunrise to sunset (GRA)</source>
        <translation>時令小時：日出至日落 (GRA)</translation>
    </message>
    <message>
        <source>Seasonal hours from 72 minutes before sunrise to 72 after sunset (MGA)</source>
        <translation>時令小時：日出前 72 分鐘至日落後 72 分鐘 (MGA)</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>天文曙暮光始</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>航海曙暮光始</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>民用曙暮光始</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日出</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>正午</translation>
    </message>
    <message>
        <source>The Sun on the meridian</source>
        <translation>太陽過子午線</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>民用曙暮光終</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>航海曙暮光終</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>天文曙暮光終</translation>
    </message>
    <message>
        <source>Day length</source>
        <translation>晝長</translation>
    </message>
    <message>
        <source>From sunrise to sunset</source>
        <translation>從日出到日落</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>月出</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>中天</translation>
    </message>
    <message>
        <source>The Moon on the meridian</source>
        <translation>月亮過子午線</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>月落</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>亮面比例</translation>
    </message>
    <message>
        <source>At the Moon&apos;s transit, or at noon without one</source>
        <translation>月中天時；當天無月中天則取正午</translation>
    </message>
    <message>
        <source>Altitude now</source>
        <translation>目前高度</translation>
    </message>
    <message>
        <source>The Moon&apos;s centre above the horizon, with refraction; shown when the day is today</source>
        <translation>月亮中心在地平線上的高度，計入大氣折射；僅在日期為今天時顯示</translation>
    </message>
    <message>
        <source>Azimuth now</source>
        <translation>目前方位角</translation>
    </message>
    <message>
        <source>From north through east; shown when the day is today</source>
        <translation>自北經東起算；僅在日期為今天時顯示</translation>
    </message>
    <message>
        <source>Alot hashachar</source>
        <translation>破曉</translation>
    </message>
    <message>
        <source>Misheyakir</source>
        <translation>可辨時</translation>
    </message>
    <message>
        <source>Latest Shema (MGA)</source>
        <translation>示瑪最晚 (MGA)</translation>
    </message>
    <message>
        <source>Latest Shema (GRA)</source>
        <translation>示瑪最晚 (GRA)</translation>
    </message>
    <message>
        <source>Latest Tefilla (MGA)</source>
        <translation>晨禱最晚 (MGA)</translation>
    </message>
    <message>
        <source>Latest Tefilla (GRA)</source>
        <translation>晨禱最晚 (GRA)</translation>
    </message>
    <message>
        <source>Chatzot</source>
        <translation>日中</translation>
    </message>
    <message>
        <source>Midway from sunrise to sunset</source>
        <translation>日出與日落的中點</translation>
    </message>
    <message>
        <source>Mincha gedola</source>
        <translation>大午禱</translation>
    </message>
    <message>
        <source>Mincha ketana</source>
        <translation>小午禱</translation>
    </message>
    <message>
        <source>Plag hamincha</source>
        <translation>午禱分界</translation>
    </message>
    <message>
        <source>Tzeit hakochavim</source>
        <translation>見星</translation>
    </message>
    <message>
        <source>Candle-lighting</source>
        <translation>點燭</translation>
    </message>
    <message>
        <source>18 minutes before sunset, or at nightfall after a holy day</source>
        <translation>日落前 18 分鐘；緊接節日之後則在入夜時</translation>
    </message>
    <message>
        <source>Havdalah</source>
        <translation>分別禮</translation>
    </message>
    <message>
        <source>Fast begins</source>
        <translation>禁食開始</translation>
    </message>
    <message>
        <source>Fast ends</source>
        <translation>禁食結束</translation>
    </message>
    <message>
        <source>Portion</source>
        <translation>經段</translation>
    </message>
    <message>
        <source>The weekly portion read on the Sabbath</source>
        <translation>安息日誦讀的每週經段</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>A city of the time-zone table: Berlin, new york, Europe/Berlin</source>
        <translation>時區表中的城市：Berlin、new york、Europe/Berlin</translation>
    </message>
    <message>
        <source>Degrees, north positive</source>
        <translation>度，北緯為正</translation>
    </message>
    <message>
        <source>Degrees, east positive</source>
        <translation>度，東經為正</translation>
    </message>
    <message>
        <source> m</source>
        <comment>metres</comment>
        <translation> 公尺</translation>
    </message>
    <message>
        <source>Height above sea level: a higher place sees the Sun rise earlier and set later</source>
        <translation>海拔高度：地點越高，日出越早、日落越晚</translation>
    </message>
    <message>
        <source>The time zone the times are written in</source>
        <translation>顯示時刻所用的時區</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>經度</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>海拔</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <source>Jewish times</source>
        <translation>猶太時刻</translation>
    </message>
    <message>
        <source>The times of the day by the Sun&apos;s depression and the seasonal hours, candle-lighting and the Sabbath&apos;s portion (Israel&apos;s schedule in the zone Asia/Jerusalem)</source>
        <translation>按太陽俯角和時令小時推算的一日時刻、點燭時間和安息日經段（時區為 Asia/Jerusalem 時按以色列的安排）</translation>
    </message>
    <message>
        <source>Unknown time zone &apos;%1&apos;</source>
        <translation>未知時區「%1」</translation>
    </message>
    <message>
        <source>%1, times in %2</source>
        <translation>%1，%2 時間</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 小時 %2 分</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>per cent illuminated</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 (below the horizon)</source>
        <translation>%1（地平線下）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>azimuth and compass point</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Omer</source>
        <translation>數俄梅珥</translation>
    </message>
    <message>
        <source>The count of the Omer said at nightfall, for the Jewish day that begins</source>
        <translation>入夜時所數的俄梅珥日數，屬於隨之開始的猶太日</translation>
    </message>
    <message>
        <source>Molad</source>
        <translation>平朔時刻</translation>
    </message>
    <message>
        <source>The molad of the coming month, announced on the Sabbath before it (Jerusalem mean time)</source>
        <translation>下個月的平朔時刻，於月前的安息日宣告（耶路撒冷平太陽時）</translation>
    </message>
    <message>
        <source>Tonight: day %1 of the Omer</source>
        <translation>今晚：俄梅珥第 %1 日</translation>
    </message>
    <message>
        <source>%1, %2 and %3 chalakim</source>
        <comment>molad: weekday, time, parts of 1/1080 hour</comment>
        <translation>%1 %2 又 %3 部分</translation>
    </message>
</context>
<context>
    <name>almanix::TCalendarForm</name>
    <message>
        <source>%1 is a leap year</source>
        <translation>%1 年是閏年</translation>
    </message>
    <message>
        <source>%1 is not a leap year</source>
        <translation>%1 年不是閏年</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日曆</translation>
    </message>
    <message>
        <source>Please, note that the year %1 is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>請注意，年份 %1 無效。
<byte value="xd"/>請核對。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close the calendar</source>
        <translation>關閉日曆</translation>
    </message>
</context>
<context>
    <name>almanix::THuangliForm</name>
    <message>
        <source>Animal</source>
        <translation>生肖</translation>
    </message>
    <message>
        <source>The animal of the year pillar, which changes at the Beginning of Spring (立春)</source>
        <translation>年柱的生肖，以立春為界</translation>
    </message>
    <message>
        <source>Nayin</source>
        <translation>納音</translation>
    </message>
    <message>
        <source>The element of the day pillar&apos;s pair of the sixty (纳音)</source>
        <translation>日柱所屬六十甲子納音五行</translation>
    </message>
    <message>
        <source>Lunar mansion</source>
        <translation>星宿</translation>
    </message>
    <message>
        <source>The day&apos;s mansion of the twenty-eight (二十八宿)</source>
        <translation>當日值二十八宿中的哪一宿</translation>
    </message>
    <message>
        <source>Day officer</source>
        <translation>建除</translation>
    </message>
    <message>
        <source>The twelve officers (建除十二神), by the day&apos;s branch against the month&apos;s</source>
        <translation>建除十二神，以日支對月支而定</translation>
    </message>
    <message>
        <source>Peng Zu</source>
        <translation>彭祖百忌</translation>
    </message>
    <message>
        <source>Peng Zu&apos;s taboos (彭祖百忌) of the day&apos;s stem and branch</source>
        <translation>日干與日支的彭祖百忌</translation>
    </message>
    <message>
        <source>Clash</source>
        <translation>沖</translation>
    </message>
    <message>
        <source>The animal and branch six places from the day&apos;s branch (冲)</source>
        <translation>與日支相隔六位的地支及其生肖（沖）</translation>
    </message>
    <message>
        <source>Sha</source>
        <translation>煞</translation>
    </message>
    <message>
        <source>The direction of the day&apos;s sha (煞)</source>
        <translation>當日煞的方位</translation>
    </message>
    <message>
        <source>Nine nines, dog days</source>
        <translation>數九、三伏</translation>
    </message>
    <message>
        <source>The nine periods of nine days from the winter solstice (数九), or the dog days of summer (三伏)</source>
        <translation>自冬至起的九個九天（數九），或夏季的三伏</translation>
    </message>
    <message>
        <source>Solar term</source>
        <translation>節氣</translation>
    </message>
    <message>
        <source>The solar term that falls on the day, at its time in China</source>
        <translation>當日交節的節氣及其北京時間</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>法定節假日</translation>
    </message>
    <message>
        <source>China&apos;s public holidays and make-up working days, as the State Council announces them each year</source>
        <translation>國務院每年公布的法定節假日與調休上班日</translation>
    </message>
    <message>
        <source>Chinese almanac</source>
        <translation>黃曆</translation>
    </message>
    <message>
        <source>Four pillars</source>
        <translation>四柱</translation>
    </message>
    <message>
        <source>The year by the Beginning of Spring (立春), the month by the sectional terms, the day changing at midnight</source>
        <translation>年以立春為界，月以節為界，日於子夜交替</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>of the four pillars</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>Double hours</source>
        <translation>十二時辰</translation>
    </message>
    <message>
        <source>The double hour the clock is in is marked when the day is today</source>
        <translation>當天時，標出目前所在的時辰</translation>
    </message>
    <message>
        <source>The day</source>
        <translation>當日</translation>
    </message>
    <message>
        <source>No announcement known for %1</source>
        <translation>尚無%1年的公告</translation>
    </message>
    <message>
        <source>Hour (now)</source>
        <translation>時（此刻）</translation>
    </message>
    <message>
        <source>Hour (noon)</source>
        <translation>時（正午）</translation>
    </message>
    <message>
        <source>%1 at %2 China time</source>
        <translation>%1，北京時間 %2</translation>
    </message>
    <message>
        <source>A day off</source>
        <translation>休息日</translation>
    </message>
    <message>
        <source>A make-up working day</source>
        <translation>調休上班日</translation>
    </message>
</context>
<context>
    <name>almanix::TInfoForm</name>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>almanix::TLunarForm</name>
    <message>
        <source>Moon phase viewer: click to change location</source>
        <translation>月相圖：按一下切換觀察地點</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>月相</translation>
    </message>
    <message>
        <source>percentage of the moon surface illuminated</source>
        <translation>月面被照亮的百分比</translation>
    </message>
    <message>
        <source>Moon&apos;s age</source>
        <translation>月齡</translation>
    </message>
    <message>
        <source>in days</source>
        <translation>單位為天</translation>
    </message>
    <message>
        <source>Lunation n°</source>
        <translation>朔望月序號</translation>
    </message>
    <message>
        <source>count of the new moons since January 1st, 1923</source>
        <translation>自 1923 年 1 月 1 日以來的新月次數</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>視直徑</translation>
    </message>
    <message>
        <source>in angular seconds (1/3600 degrees)</source>
        <translation>單位為角秒（1/3600 度）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>in kilometers</source>
        <translation>單位為公里</translation>
    </message>
    <message>
        <source>Next eclipse </source>
        <translation>下次月蝕 </translation>
    </message>
    <message>
        <source>date and time of the next lunar eclipse</source>
        <translation>下次月蝕的日期和時間</translation>
    </message>
    <message>
        <source>Blue moon </source>
        <translation>藍月 </translation>
    </message>
    <message>
        <source>the second full moon in one month</source>
        <translation>同一個月內的第二次滿月</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>冬至</translation>
    </message>
    <message>
        <source>Starting dates</source>
        <translation>季節開始的日期</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>春分</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>夏至</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>秋分</translation>
    </message>
    <message>
        <source> (None)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source> (Partial)</source>
        <translation>（月偏蝕）</translation>
    </message>
    <message>
        <source> (Non Central)</source>
        <translation>（非中心蝕）</translation>
    </message>
    <message>
        <source> (Circular)</source>
        <translation>（環蝕）</translation>
    </message>
    <message>
        <source> (Circular Total)</source>
        <translation>（全環蝕）</translation>
    </message>
    <message>
        <source> (Total)</source>
        <translation>（月全蝕）</translation>
    </message>
    <message>
        <source> (Half Shadow)</source>
        <translation>（半影月蝕）</translation>
    </message>
    <message>
        <source>Moon as seen on the northern hemisphere</source>
        <translation>北半球所見的月亮</translation>
    </message>
    <message>
        <source>Moon as seen on the southern hemisphere</source>
        <translation>南半球所見的月亮</translation>
    </message>
    <message>
        <source>Moon as seen near the equator</source>
        <translation>赤道附近所見的月亮</translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation>月亮/季節...</translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation>目前時間： </translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>時:分</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Paste current time</source>
        <translation>&lt;&lt;&lt; 填入目前時間</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update astronomical data</source>
        <translation>更新天文資料</translation>
    </message>
    <message>
        <source>Moon : </source>
        <translation>月亮： </translation>
    </message>
    <message>
        <source>Seasons : </source>
        <translation>季節： </translation>
    </message>
    <message>
        <source>Please, note that %1 is an invalid date.</source>
        <translation>請注意，%1 不是有效日期。</translation>
    </message>
    <message>
        <source>Please, note that the Moon and seasons of %1 reach past the year 9999 and cannot be shown.</source>
        <translation>請注意，%1 的月亮和季節資料超出 9999 年，無法顯示。</translation>
    </message>
</context>
<context>
    <name>almanix::TMainForm</name>
    <message>
        <source>Please, note that Gregorian date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>請注意，該公曆日期無效。
<byte value="xd"/>請核對。</translation>
    </message>
    <message>
        <source>Please, note this Jewish date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>請注意，該猶太曆日期無效。
<byte value="xd"/>請核對。</translation>
    </message>
    <message>
        <source>Please, note this Chinese date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>請注意，該農曆日期無效。
<byte value="xd"/>請核對。</translation>
    </message>
    <message>
        <source>Please, note that this date lies outside the years the converter shows.
<byte value="xd"/>Please, check this out.</source>
        <translation>請注意，此日期超出了轉換器可顯示的年份範圍。
<byte value="xd"/>請核對。</translation>
    </message>
    <message>
        <source>Cop&amp;y all calendars</source>
        <translation>複製所有曆法(&amp;Y)</translation>
    </message>
    <message>
        <source>Copy all calendars dates</source>
        <translation>複製所有曆法的日期</translation>
    </message>
    <message>
        <source>Current &amp;date</source>
        <translation>目前日期(&amp;D)</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>目前日期</translation>
    </message>
    <message>
        <source>New &amp;Year</source>
        <translation>元旦(&amp;Y)</translation>
    </message>
    <message>
        <source>Christian New Year</source>
        <translation>公曆元旦</translation>
    </message>
    <message>
        <source>&amp;Easter date</source>
        <translation>復活節(&amp;E)</translation>
    </message>
    <message>
        <source>Easter date</source>
        <translation>復活節日期</translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <translation>棕枝主日</translation>
    </message>
    <message>
        <source>Whitsun</source>
        <translation>聖靈降臨節</translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <translation>萬聖節</translation>
    </message>
    <message>
        <source>Christ&amp;mas</source>
        <translation>聖誕節(&amp;M)</translation>
    </message>
    <message>
        <source>Xmas</source>
        <translation>聖誕節</translation>
    </message>
    <message>
        <source>&amp;Pesach date</source>
        <translation>逾越節(&amp;P)</translation>
    </message>
    <message>
        <source>Pesach date</source>
        <translation>逾越節日期</translation>
    </message>
    <message>
        <source>Ne&amp;w Year</source>
        <translation>猶太新年(&amp;W)</translation>
    </message>
    <message>
        <source>Jewish New Year</source>
        <translation>猶太新年</translation>
    </message>
    <message>
        <source>Cale&amp;ndar...</source>
        <translation>日曆(&amp;N)...</translation>
    </message>
    <message>
        <source>View the calendar</source>
        <translation>檢視日曆</translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation>月亮/季節...</translation>
    </message>
    <message>
        <source>Moon/Seasons info</source>
        <translation>月亮與季節資訊</translation>
    </message>
    <message>
        <source>&amp;Sun and Moon...</source>
        <translation>太陽與月亮(&amp;S)...</translation>
    </message>
    <message>
        <source>Sunrise, sunset, twilight and the Moon at a place</source>
        <translation>某地的日出、日落、曙暮光和月亮</translation>
    </message>
    <message>
        <source>Con&amp;tents...</source>
        <translation>目錄(&amp;T)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Exit Almanix</source>
        <translation>結束 Almanix</translation>
    </message>
    <message>
        <source>&amp;Print calendars...</source>
        <translation>列印曆法(&amp;P)...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>列印設定(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>關於(&amp;A)...</translation>
    </message>
    <message>
        <source>Almanix &amp;home page...</source>
        <translation>Almanix 首頁(&amp;H)...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>View/Hide the calendar</source>
        <translation>顯示/隱藏日曆</translation>
    </message>
    <message>
        <source>View/Hide the Sun and Moon at a place</source>
        <translation>顯示/隱藏某地的太陽與月亮</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Fill in...</source>
        <translation>填入(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Gregorian calendar</source>
        <translation>公曆(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Jewish calendar</source>
        <translation>猶太曆(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation>系統語言</translation>
    </message>
    <message>
        <source>&amp;Chinese almanac...</source>
        <translation>黃曆(&amp;C)...</translation>
    </message>
    <message>
        <source>The Chinese almanac of the day: pillars, double hours, public holidays</source>
        <translation>當日黃曆：四柱、時辰、法定節假日</translation>
    </message>
    <message>
        <source>View/Hide the Chinese almanac of the day</source>
        <translation>顯示/隱藏當日黃曆</translation>
    </message>
    <message>
        <source>The Chinese date in Chinese characters</source>
        <translation>以漢字書寫的農曆日期</translation>
    </message>
    <message>
        <source>The Jewish date in Hebrew letters</source>
        <translation>以希伯來字母書寫的猶太曆日期</translation>
    </message>
    <message>
        <source>The day&apos;s holidays: Jewish, Chinese and Christian</source>
        <translation>當日節日：猶太、中國和基督教</translation>
    </message>
    <message>
        <source> · </source>
        <comment>between two holidays of one day</comment>
        <translation>、</translation>
    </message>
</context>
</TS>
