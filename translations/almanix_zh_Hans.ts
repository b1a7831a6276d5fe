<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>almanix::AllCalendars</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Printing cannot proceed, please check the printer out !</source>
        <translation>无法打印，请检查打印机！</translation>
    </message>
    <message>
        <source>Printer&apos;s trouble?</source>
        <translation>打印机故障？</translation>
    </message>
    <message>
        <source>Print to PDF File...</source>
        <translation>打印到 PDF 文件...</translation>
    </message>
    <message>
        <source>Gregorian: Month:%1 Day:%2 Year:%3</source>
        <translation>公历：%3年%1月%2日</translation>
    </message>
    <message>
        <source>Chinese: Day:%1 Month:%2 Year:%3</source>
        <translation>农历：第%3年 %2月 %1日</translation>
    </message>
    <message>
        <source> Cycle:%1 Stem: %2 Zodiac: %3</source>
        <translation> 第%1个甲子 天干：%2 生肖：%3</translation>
    </message>
    <message>
        <source>Jewish: Day:%1 Month: %2 Year:%3</source>
        <translation>犹太历：%3年 %2 %1日</translation>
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
        <translation>龙</translation>
    </message>
    <message>
        <source>Snake</source>
        <comment>zodiac animal</comment>
        <translation>蛇</translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>zodiac animal</comment>
        <translation>马</translation>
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
        <translation>鸡</translation>
    </message>
    <message>
        <source>Dog</source>
        <comment>zodiac animal</comment>
        <translation>狗</translation>
    </message>
    <message>
        <source>Pig</source>
        <comment>zodiac animal</comment>
        <translation>猪</translation>
    </message>
</context>
<context>
    <name>almanix::ConverterPanel</name>
    <message>
        <source> Chinese: </source>
        <translation> 农历： </translation>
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
        <translation>1 至 60 之间</translation>
    </message>
    <message>
        <source>Convert this Chinese date</source>
        <translation>转换此农历日期</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>between 61 and 84</source>
        <translation>61 至 84 之间</translation>
    </message>
    <message>
        <source>Is a leap month ?</source>
        <translation>是否闰月？</translation>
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
        <translation> 公历： </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>between 999 and 2399</source>
        <translation>999 至 2399 之间</translation>
    </message>
    <message>
        <source>Convert this Gregorian date</source>
        <translation>转换此公历日期</translation>
    </message>
    <message>
        <source> Jewish: </source>
        <translation> 犹太历： </translation>
    </message>
    <message>
        <source>between 4760 and 6160</source>
        <translation>4760 至 6160 之间</translation>
    </message>
    <message>
        <source>Convert this Jewish date</source>
        <translation>转换此犹太历日期</translation>
    </message>
    <message>
        <source>Month name:</source>
        <translation>月份名称：</translation>
    </message>
    <message>
        <source> Julian: </source>
        <translation> 儒略日： </translation>
    </message>
    <message>
        <source>number of day elapsed since January 1st, 4712 b.c.</source>
        <translation>自公元前 4713 年 1 月 1 日起经过的天数</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天数：</translation>
    </message>
</context>
<context>
    <name>almanix::HelpWindow</name>
    <message>
        <source>Almanix Help</source>
        <translation>Almanix 帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>查找 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search all pages</source>
        <translation>搜索全部页面</translation>
    </message>
    <message>
        <source>No page holds &quot;%1&quot;</source>
        <translation>没有页面包含“%1”</translation>
    </message>
</context>
<context>
    <name>almanix::HolidayNames</name>
    <message>
        <source>Rosh Hashana</source>
        <comment>Jewish</comment>
        <translation>犹太新年</translation>
    </message>
    <message>
        <source>Tzom Gedaliah</source>
        <comment>Jewish</comment>
        <translation>基大利禁食日</translation>
    </message>
    <message>
        <source>Yom Kippur</source>
        <comment>Jewish</comment>
        <translation>赎罪日</translation>
    </message>
    <message>
        <source>Sukkot</source>
        <comment>Jewish</comment>
        <translation>住棚节</translation>
    </message>
    <message>
        <source>Hoshana Raba</source>
        <comment>Jewish</comment>
        <translation>大和散那节</translation>
    </message>
    <message>
        <source>Shemini Atzeret</source>
        <comment>Jewish</comment>
        <translation>圣会节</translation>
    </message>
    <message>
        <source>Simchat Torah</source>
        <comment>Jewish</comment>
        <translation>欢庆律法节</translation>
    </message>
    <message>
        <source>Chanukah</source>
        <comment>Jewish</comment>
        <translation>光明节</translation>
    </message>
    <message>
        <source>Asara B&apos;Tevet</source>
        <comment>Jewish</comment>
        <translation>提别月十日禁食</translation>
    </message>
    <message>
        <source>Tu BiShvat</source>
        <comment>Jewish</comment>
        <translation>树木新年</translation>
    </message>
    <message>
        <source>Ta&apos;anit Esther</source>
        <comment>Jewish</comment>
        <translation>以斯帖禁食日</translation>
    </message>
    <message>
        <source>Purim</source>
        <comment>Jewish</comment>
        <translation>普珥节</translation>
    </message>
    <message>
        <source>Shushan Purim</source>
        <comment>Jewish</comment>
        <translation>书珊普珥节</translation>
    </message>
    <message>
        <source>Pesach</source>
        <comment>Jewish</comment>
        <translation>逾越节</translation>
    </message>
    <message>
        <source>Lag BaOmer</source>
        <comment>Jewish</comment>
        <translation>篝火节</translation>
    </message>
    <message>
        <source>Shavuot</source>
        <comment>Jewish</comment>
        <translation>七七节</translation>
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
        <translation>纪念安息日</translation>
    </message>
    <message>
        <source>Shabbat Parah</source>
        <comment>Jewish</comment>
        <translation>红母牛安息日</translation>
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
        <translation>诗歌安息日</translation>
    </message>
    <message>
        <source>Shabbat Chazon</source>
        <comment>Jewish</comment>
        <translation>异象安息日</translation>
    </message>
    <message>
        <source>Shabbat Nachamu</source>
        <comment>Jewish</comment>
        <translation>安慰安息日</translation>
    </message>
    <message>
        <source>Pesach Sheni</source>
        <comment>Jewish</comment>
        <translation>第二逾越节</translation>
    </message>
    <message>
        <source>Tu B&apos;Av</source>
        <comment>Jewish</comment>
        <translation>埃波月十五日</translation>
    </message>
    <message>
        <source>Purim Katan</source>
        <comment>Jewish</comment>
        <translation>小普珥节</translation>
    </message>
    <message>
        <source>Shushan Purim Katan</source>
        <comment>Jewish</comment>
        <translation>书珊小普珥节</translation>
    </message>
    <message>
        <source>Leil Selichot</source>
        <comment>Jewish</comment>
        <translation>赎罪祷告之夜</translation>
    </message>
    <message>
        <source>Yom HaShoah</source>
        <comment>Jewish</comment>
        <translation>大屠杀纪念日</translation>
    </message>
    <message>
        <source>Yom HaZikaron</source>
        <comment>Jewish</comment>
        <translation>阵亡将士纪念日</translation>
    </message>
    <message>
        <source>Yom HaAtzma&apos;ut</source>
        <comment>Jewish</comment>
        <translation>以色列独立日</translation>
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
        <translation>春节</translation>
    </message>
    <message>
        <source>Lantern Festival</source>
        <comment>Chinese</comment>
        <translation>元宵节</translation>
    </message>
    <message>
        <source>Longtaitou</source>
        <comment>Chinese</comment>
        <translation>龙抬头</translation>
    </message>
    <message>
        <source>Dragon Boat Festival</source>
        <comment>Chinese</comment>
        <translation>端午节</translation>
    </message>
    <message>
        <source>Qixi Festival</source>
        <comment>Chinese</comment>
        <translation>七夕</translation>
    </message>
    <message>
        <source>Ghost Festival</source>
        <comment>Chinese</comment>
        <translation>中元节</translation>
    </message>
    <message>
        <source>Mid-Autumn Festival</source>
        <comment>Chinese</comment>
        <translation>中秋节</translation>
    </message>
    <message>
        <source>Double Ninth Festival</source>
        <comment>Chinese</comment>
        <translation>重阳节</translation>
    </message>
    <message>
        <source>Laba Festival</source>
        <comment>Chinese</comment>
        <translation>腊八节</translation>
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
        <translation>谷雨</translation>
    </message>
    <message>
        <source>Lixia</source>
        <comment>Chinese solar term</comment>
        <translation>立夏</translation>
    </message>
    <message>
        <source>Xiaoman</source>
        <comment>Chinese solar term</comment>
        <translation>小满</translation>
    </message>
    <message>
        <source>Mangzhong</source>
        <comment>Chinese solar term</comment>
        <translation>芒种</translation>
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
        <translation>处暑</translation>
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
        <translation>惊蛰</translation>
    </message>
    <message>
        <source>Epiphany</source>
        <comment>Christian</comment>
        <translation>主显节</translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <comment>Christian</comment>
        <translation>诸圣节</translation>
    </message>
    <message>
        <source>First Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>将临期第一主日</translation>
    </message>
    <message>
        <source>Second Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>将临期第二主日</translation>
    </message>
    <message>
        <source>Third Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>将临期第三主日</translation>
    </message>
    <message>
        <source>Fourth Sunday of Advent</source>
        <comment>Christian</comment>
        <translation>将临期第四主日</translation>
    </message>
    <message>
        <source>Christmas Day</source>
        <comment>Christian</comment>
        <translation>圣诞节</translation>
    </message>
    <message>
        <source>Ash Wednesday</source>
        <comment>Christian</comment>
        <translation>圣灰星期三</translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <comment>Christian</comment>
        <translation>棕枝主日</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <comment>Christian</comment>
        <translation>耶稣受难日</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <comment>Christian</comment>
        <translation>复活节</translation>
    </message>
    <message>
        <source>Easter Monday</source>
        <comment>Christian</comment>
        <translation>复活节星期一</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <comment>Christian</comment>
        <translation>耶稣升天节</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <comment>Christian</comment>
        <translation>圣灵降临节</translation>
    </message>
    <message>
        <source>Trinity Sunday</source>
        <comment>Christian</comment>
        <translation>圣三一主日</translation>
    </message>
    <message>
        <source>Corpus Christi</source>
        <comment>Christian</comment>
        <translation>基督圣体圣血节</translation>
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
        <translation>西弯月</translation>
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
        <translation>以禄月</translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation>提斯利月</translation>
    </message>
    <message>
        <source>Heshvan</source>
        <translation>玛西班月</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>基斯流月</translation>
    </message>
    <message>
        <source>Tevet</source>
        <translation>提别月</translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation>细罢特月</translation>
    </message>
    <message>
        <source>Adar</source>
        <translation>亚达月</translation>
    </message>
    <message>
        <source>Adar 2</source>
        <translation>第二亚达月</translation>
    </message>
</context>
<context>
    <name>almanix::MessageBox</name>
    <message>
        <source>Wrong date !</source>
        <translation>日期错误！</translation>
    </message>
</context>
<context>
    <name>almanix::ShellOpen</name>
    <message>
        <source>No program on this computer opens this address:

%1

Copy it into a web browser or mail program.</source>
        <translation>此计算机上没有能打开此地址的程序：

%1

请将它复制到网页浏览器或邮件程序中。</translation>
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
        <translation>北东北</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>东东北</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>东东南</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>南东南</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>南西南</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>西西南</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>西西北</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>北西北</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>太阳全天在地平线上</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>太阳全天在地平线下</translation>
    </message>
    <message>
        <source>No sunrise on this day</source>
        <translation>当天无日出</translation>
    </message>
    <message>
        <source>No sunset on this day</source>
        <translation>当天无日落</translation>
    </message>
    <message>
        <source>No solar noon on this day</source>
        <translation>当天无正午</translation>
    </message>
    <message>
        <source>No civil dawn on this day</source>
        <translation>当天无民用晨光始</translation>
    </message>
    <message>
        <source>No civil dusk on this day</source>
        <translation>当天无民用昏影终</translation>
    </message>
    <message>
        <source>No nautical dawn on this day</source>
        <translation>当天无航海晨光始</translation>
    </message>
    <message>
        <source>No nautical dusk on this day</source>
        <translation>当天无航海昏影终</translation>
    </message>
    <message>
        <source>No astronomical dawn on this day</source>
        <translation>当天无天文晨光始</translation>
    </message>
    <message>
        <source>No astronomical dusk on this day</source>
        <translation>当天无天文昏影终</translation>
    </message>
    <message>
        <source>The Sun stays above %1° all day</source>
        <translation>太阳高度全天高于 %1°</translation>
    </message>
    <message>
        <source>The Sun stays below %1° all day</source>
        <translation>太阳高度全天低于 %1°</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>月亮全天在地平线上</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>月亮全天在地平线下</translation>
    </message>
    <message>
        <source>No moonrise on this day</source>
        <translation>当天无月出</translation>
    </message>
    <message>
        <source>No moonset on this day</source>
        <translation>当天无月落</translation>
    </message>
    <message>
        <source>No moon transit on this day</source>
        <translation>当天无月中天</translation>
    </message>
    <message>
        <source>The Sun stays more than %1° below the horizon all day</source>
        <translation>太阳全天位于地平线下 %1° 以下</translation>
    </message>
    <message>
        <source>The Sun does not reach %1° below the horizon this night</source>
        <translation>今夜太阳未降至地平线下 %1°</translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this morning</source>
        <translation>当天早晨太阳没有经过地平线下 %1°</translation>
    </message>
    <message>
        <source>The Sun does not pass %1° below the horizon on this evening</source>
        <translation>当天傍晚太阳没有经过地平线下 %1°</translation>
    </message>
    <message>
        <source>Sun and Moon</source>
        <translation>太阳和月亮</translation>
    </message>
    <message>
        <source>The time-zone table (zone1970.tab) cannot be read: type the place&apos;s latitude and longitude.</source>
        <translation>无法读取时区表 (zone1970.tab)：请输入该地点的纬度和经度。</translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon, without refraction</source>
        <translation>太阳中心位于地平线下 %1°，不计大气折射</translation>
    </message>
    <message>
        <source>The Sun&apos;s upper limb on the horizon, with refraction</source>
        <translation>太阳上边缘位于地平线，计入大气折射</translation>
    </message>
    <message>
        <source>The Moon&apos;s upper limb on the horizon, with refraction and parallax</source>
        <translation>月亮上边缘位于地平线，计入大气折射和视差</translation>
    </message>
    <message>
        <source>The Sun&apos;s centre %1° below the horizon</source>
        <translation>太阳中心位于地平线下 %1°</translation>
    </message>
    <message>
        <source>Seasonal hours from sunrise to sunset (GRA)</source>
        <translation>时令小时：日出至日落 (GRA)</translation>
    </message>
    <message>
        <source>Seasonal hours from 72 minutes before sunrise to 72 after sunset (MGA)</source>
        <translation>时令小时：日出前 72 分钟至日落后 72 分钟 (MGA)</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>天文晨光始</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>航海晨光始</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>民用晨光始</translation>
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
        <translation>太阳过子午线</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>民用昏影终</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>航海昏影终</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>天文昏影终</translation>
    </message>
    <message>
        <source>Day length</source>
        <translation>昼长</translation>
    </message>
    <message>
        <source>From sunrise to sunset</source>
        <translation>从日出到日落</translation>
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
        <translation>月亮过子午线</translation>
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
        <translation>月中天时；当天无月中天则取正午</translation>
    </message>
    <message>
        <source>Altitude now</source>
        <translation>当前高度</translation>
    </message>
    <message>
        <source>The Moon&apos;s centre above the horizon, with refraction; shown when the day is today</source>
        <translation>月亮中心在地平线上的高度，计入大气折射；仅在日期为今天时显示</translation>
    </message>
    <message>
        <source>Azimuth now</source>
        <translation>当前方位角</translation>
    </message>
    <message>
        <source>From north through east; shown when the day is today</source>
        <translation>自北经东起算；仅在日期为今天时显示</translation>
    </message>
    <message>
        <source>Alot hashachar</source>
        <translation>破晓</translation>
    </message>
    <message>
        <source>Misheyakir</source>
        <translation>可辨时</translation>
    </message>
    <message>
        <source>Latest Shema (MGA)</source>
        <translation>示玛最晚 (MGA)</translation>
    </message>
    <message>
        <source>Latest Shema (GRA)</source>
        <translation>示玛最晚 (GRA)</translation>
    </message>
    <message>
        <source>Latest Tefilla (MGA)</source>
        <translation>晨祷最晚 (MGA)</translation>
    </message>
    <message>
        <source>Latest Tefilla (GRA)</source>
        <translation>晨祷最晚 (GRA)</translation>
    </message>
    <message>
        <source>Chatzot</source>
        <translation>日中</translation>
    </message>
    <message>
        <source>Midway from sunrise to sunset</source>
        <translation>日出与日落的中点</translation>
    </message>
    <message>
        <source>Mincha gedola</source>
        <translation>大午祷</translation>
    </message>
    <message>
        <source>Mincha ketana</source>
        <translation>小午祷</translation>
    </message>
    <message>
        <source>Plag hamincha</source>
        <translation>午祷分界</translation>
    </message>
    <message>
        <source>Tzeit hakochavim</source>
        <translation>见星</translation>
    </message>
    <message>
        <source>Candle-lighting</source>
        <translation>点烛</translation>
    </message>
    <message>
        <source>18 minutes before sunset, or at nightfall after a holy day</source>
        <translation>日落前 18 分钟；紧接节日之后则在入夜时</translation>
    </message>
    <message>
        <source>Havdalah</source>
        <translation>分别礼</translation>
    </message>
    <message>
        <source>Fast begins</source>
        <translation>禁食开始</translation>
    </message>
    <message>
        <source>Fast ends</source>
        <translation>禁食结束</translation>
    </message>
    <message>
        <source>Portion</source>
        <translation>经段</translation>
    </message>
    <message>
        <source>The weekly portion read on the Sabbath</source>
        <translation>安息日诵读的每周经段</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>A city of the time-zone table: Berlin, new york, Europe/Berlin</source>
        <translation>时区表中的城市：Berlin、new york、Europe/Berlin</translation>
    </message>
    <message>
        <source>Degrees, north positive</source>
        <translation>度，北纬为正</translation>
    </message>
    <message>
        <source>Degrees, east positive</source>
        <translation>度，东经为正</translation>
    </message>
    <message>
        <source> m</source>
        <comment>metres</comment>
        <translation> 米</translation>
    </message>
    <message>
        <source>Height above sea level: a higher place sees the Sun rise earlier and set later</source>
        <translation>海拔高度：地点越高，日出越早、日落越晚</translation>
    </message>
    <message>
        <source>The time zone the times are written in</source>
        <translation>显示时刻所用的时区</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>海拔</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <source>Jewish times</source>
        <translation>犹太时刻</translation>
    </message>
    <message>
        <source>The times of the day by the Sun&apos;s depression and the seasonal hours, candle-lighting and the Sabbath&apos;s portion (Israel&apos;s schedule in the zone Asia/Jerusalem)</source>
        <translation>按太阳俯角和时令小时推算的一日时刻、点烛时间和安息日经段（时区为 Asia/Jerusalem 时按以色列的安排）</translation>
    </message>
    <message>
        <source>Unknown time zone &apos;%1&apos;</source>
        <translation>未知时区“%1”</translation>
    </message>
    <message>
        <source>%1, times in %2</source>
        <translation>%1，%2 时间</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>per cent illuminated</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 (below the horizon)</source>
        <translation>%1（地平线下）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>azimuth and compass point</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Omer</source>
        <translation>数俄梅珥</translation>
    </message>
    <message>
        <source>The count of the Omer said at nightfall, for the Jewish day that begins</source>
        <translation>入夜时所数的俄梅珥日数，属于随之开始的犹太日</translation>
    </message>
    <message>
        <source>Molad</source>
        <translation>平朔时刻</translation>
    </message>
    <message>
        <source>The molad of the coming month, announced on the Sabbath before it (Jerusalem mean time)</source>
        <translation>下个月的平朔时刻，于月前的安息日宣告（耶路撒冷平太阳时）</translation>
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
        <translation>%1 年是闰年</translation>
    </message>
    <message>
        <source>%1 is not a leap year</source>
        <translation>%1 年不是闰年</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Please, note that the year %1 is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>请注意，年份 %1 无效。
<byte value="xd"/>请核对。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the calendar</source>
        <translation>关闭日历</translation>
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
        <translation>年柱的生肖，以立春为界</translation>
    </message>
    <message>
        <source>Nayin</source>
        <translation>纳音</translation>
    </message>
    <message>
        <source>The element of the day pillar&apos;s pair of the sixty (纳音)</source>
        <translation>日柱所属六十甲子纳音五行</translation>
    </message>
    <message>
        <source>Lunar mansion</source>
        <translation>星宿</translation>
    </message>
    <message>
        <source>The day&apos;s mansion of the twenty-eight (二十八宿)</source>
        <translation>当日值二十八宿中的哪一宿</translation>
    </message>
    <message>
        <source>Day officer</source>
        <translation>建除</translation>
    </message>
    <message>
        <source>The twelve officers (建除十二神), by the day&apos;s branch against the month&apos;s</source>
        <translation>建除十二神，以日支对月支而定</translation>
    </message>
    <message>
        <source>Peng Zu</source>
        <translation>彭祖百忌</translation>
    </message>
    <message>
        <source>Peng Zu&apos;s taboos (彭祖百忌) of the day&apos;s stem and branch</source>
        <translation>日干与日支的彭祖百忌</translation>
    </message>
    <message>
        <source>Clash</source>
        <translation>冲</translation>
    </message>
    <message>
        <source>The animal and branch six places from the day&apos;s branch (冲)</source>
        <translation>与日支相隔六位的地支及其生肖（冲）</translation>
    </message>
    <message>
        <source>Sha</source>
        <translation>煞</translation>
    </message>
    <message>
        <source>The direction of the day&apos;s sha (煞)</source>
        <translation>当日煞的方位</translation>
    </message>
    <message>
        <source>Nine nines, dog days</source>
        <translation>数九、三伏</translation>
    </message>
    <message>
        <source>The nine periods of nine days from the winter solstice (数九), or the dog days of summer (三伏)</source>
        <translation>自冬至起的九个九天（数九），或夏季的三伏</translation>
    </message>
    <message>
        <source>Solar term</source>
        <translation>节气</translation>
    </message>
    <message>
        <source>The solar term that falls on the day, at its time in China</source>
        <translation>当日交节的节气及其北京时间</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>法定节假日</translation>
    </message>
    <message>
        <source>China&apos;s public holidays and make-up working days, as the State Council announces them each year</source>
        <translation>国务院每年公布的法定节假日与调休上班日</translation>
    </message>
    <message>
        <source>Chinese almanac</source>
        <translation>黄历</translation>
    </message>
    <message>
        <source>Four pillars</source>
        <translation>四柱</translation>
    </message>
    <message>
        <source>The year by the Beginning of Spring (立春), the month by the sectional terms, the day changing at midnight</source>
        <translation>年以立春为界，月以节为界，日于子夜交替</translation>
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
        <translation>十二时辰</translation>
    </message>
    <message>
        <source>The double hour the clock is in is marked when the day is today</source>
        <translation>当天时，标出当前所在的时辰</translation>
    </message>
    <message>
        <source>The day</source>
        <translation>当日</translation>
    </message>
    <message>
        <source>No announcement known for %1</source>
        <translation>尚无%1年的公告</translation>
    </message>
    <message>
        <source>Hour (now)</source>
        <translation>时（此刻）</translation>
    </message>
    <message>
        <source>Hour (noon)</source>
        <translation>时（正午）</translation>
    </message>
    <message>
        <source>%1 at %2 China time</source>
        <translation>%1，北京时间 %2</translation>
    </message>
    <message>
        <source>A day off</source>
        <translation>休息日</translation>
    </message>
    <message>
        <source>A make-up working day</source>
        <translation>调休上班日</translation>
    </message>
</context>
<context>
    <name>almanix::TInfoForm</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>almanix::TLunarForm</name>
    <message>
        <source>Moon phase viewer: click to change location</source>
        <translation>月相图：点击切换观察地点</translation>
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
        <translation>月龄</translation>
    </message>
    <message>
        <source>in days</source>
        <translation>单位为天</translation>
    </message>
    <message>
        <source>Lunation n°</source>
        <translation>朔望月序号</translation>
    </message>
    <message>
        <source>count of the new moons since January 1st, 1923</source>
        <translation>自 1923 年 1 月 1 日以来的新月次数</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>视直径</translation>
    </message>
    <message>
        <source>in angular seconds (1/3600 degrees)</source>
        <translation>单位为角秒（1/3600 度）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>in kilometers</source>
        <translation>单位为公里</translation>
    </message>
    <message>
        <source>Next eclipse </source>
        <translation>下次月食 </translation>
    </message>
    <message>
        <source>date and time of the next lunar eclipse</source>
        <translation>下次月食的日期和时间</translation>
    </message>
    <message>
        <source>Blue moon </source>
        <translation>蓝月 </translation>
    </message>
    <message>
        <source>the second full moon in one month</source>
        <translation>同一个月内的第二次满月</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>冬至</translation>
    </message>
    <message>
        <source>Starting dates</source>
        <translation>季节开始的日期</translation>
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
        <translation>（无）</translation>
    </message>
    <message>
        <source> (Partial)</source>
        <translation>（月偏食）</translation>
    </message>
    <message>
        <source> (Non Central)</source>
        <translation>（非中心食）</translation>
    </message>
    <message>
        <source> (Circular)</source>
        <translation>（环食）</translation>
    </message>
    <message>
        <source> (Circular Total)</source>
        <translation>（全环食）</translation>
    </message>
    <message>
        <source> (Total)</source>
        <translation>（月全食）</translation>
    </message>
    <message>
        <source> (Half Shadow)</source>
        <translation>（半影月食）</translation>
    </message>
    <message>
        <source>Moon as seen on the northern hemisphere</source>
        <translation>北半球所见的月亮</translation>
    </message>
    <message>
        <source>Moon as seen on the southern hemisphere</source>
        <translation>南半球所见的月亮</translation>
    </message>
    <message>
        <source>Moon as seen near the equator</source>
        <translation>赤道附近所见的月亮</translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation>月亮/季节...</translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation>当前时间： </translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>时:分</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; Paste current time</source>
        <translation>&lt;&lt;&lt; 填入当前时间</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update astronomical data</source>
        <translation>更新天文数据</translation>
    </message>
    <message>
        <source>Moon : </source>
        <translation>月亮： </translation>
    </message>
    <message>
        <source>Seasons : </source>
        <translation>季节： </translation>
    </message>
    <message>
        <source>Please, note that %1 is an invalid date.</source>
        <translation>请注意，%1 不是有效日期。</translation>
    </message>
    <message>
        <source>Please, note that the Moon and seasons of %1 reach past the year 9999 and cannot be shown.</source>
        <translation>请注意，%1 的月亮和季节数据超出 9999 年，无法显示。</translation>
    </message>
</context>
<context>
    <name>almanix::TMainForm</name>
    <message>
        <source>Please, note that Gregorian date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>请注意，该公历日期无效。
<byte value="xd"/>请核对。</translation>
    </message>
    <message>
        <source>Please, note this Jewish date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>请注意，该犹太历日期无效。
<byte value="xd"/>请核对。</translation>
    </message>
    <message>
        <source>Please, note this Chinese date is invalid.
<byte value="xd"/>Please, check this out.</source>
        <translation>请注意，该农历日期无效。
<byte value="xd"/>请核对。</translation>
    </message>
    <message>
        <source>Please, note that this date lies outside the years the converter shows.
<byte value="xd"/>Please, check this out.</source>
        <translation>请注意，此日期超出了转换器可显示的年份范围。
<byte value="xd"/>请核对。</translation>
    </message>
    <message>
        <source>Cop&amp;y all calendars</source>
        <translation>复制所有历法(&amp;Y)</translation>
    </message>
    <message>
        <source>Copy all calendars dates</source>
        <translation>复制所有历法的日期</translation>
    </message>
    <message>
        <source>Current &amp;date</source>
        <translation>当前日期(&amp;D)</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>当前日期</translation>
    </message>
    <message>
        <source>New &amp;Year</source>
        <translation>元旦(&amp;Y)</translation>
    </message>
    <message>
        <source>Christian New Year</source>
        <translation>公历元旦</translation>
    </message>
    <message>
        <source>&amp;Easter date</source>
        <translation>复活节(&amp;E)</translation>
    </message>
    <message>
        <source>Easter date</source>
        <translation>复活节日期</translation>
    </message>
    <message>
        <source>Palm Sunday</source>
        <translation>棕枝主日</translation>
    </message>
    <message>
        <source>Whitsun</source>
        <translation>圣灵降临节</translation>
    </message>
    <message>
        <source>All Saints&apos; Day</source>
        <translation>万圣节</translation>
    </message>
    <message>
        <source>Christ&amp;mas</source>
        <translation>圣诞节(&amp;M)</translation>
    </message>
    <message>
        <source>Xmas</source>
        <translation>圣诞节</translation>
    </message>
    <message>
        <source>&amp;Pesach date</source>
        <translation>逾越节(&amp;P)</translation>
    </message>
    <message>
        <source>Pesach date</source>
        <translation>逾越节日期</translation>
    </message>
    <message>
        <source>Ne&amp;w Year</source>
        <translation>犹太新年(&amp;W)</translation>
    </message>
    <message>
        <source>Jewish New Year</source>
        <translation>犹太新年</translation>
    </message>
    <message>
        <source>Cale&amp;ndar...</source>
        <translation>日历(&amp;N)...</translation>
    </message>
    <message>
        <source>View the calendar</source>
        <translation>查看日历</translation>
    </message>
    <message>
        <source>Moon/Seasons...</source>
        <translation>月亮/季节...</translation>
    </message>
    <message>
        <source>Moon/Seasons info</source>
        <translation>月亮与季节信息</translation>
    </message>
    <message>
        <source>&amp;Sun and Moon...</source>
        <translation>太阳和月亮(&amp;S)...</translation>
    </message>
    <message>
        <source>Sunrise, sunset, twilight and the Moon at a place</source>
        <translation>某地的日出、日落、晨昏蒙影和月亮</translation>
    </message>
    <message>
        <source>Con&amp;tents...</source>
        <translation>目录(&amp;T)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit Almanix</source>
        <translation>退出 Almanix</translation>
    </message>
    <message>
        <source>&amp;Print calendars...</source>
        <translation>打印历法(&amp;P)...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Almanix &amp;home page...</source>
        <translation>Almanix 主页(&amp;H)...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>View/Hide the calendar</source>
        <translation>显示/隐藏日历</translation>
    </message>
    <message>
        <source>View/Hide the Sun and Moon at a place</source>
        <translation>显示/隐藏某地的太阳和月亮</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Fill in...</source>
        <translation>填入(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Gregorian calendar</source>
        <translation>公历(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Jewish calendar</source>
        <translation>犹太历(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>System</source>
        <comment>the language of the desktop</comment>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>&amp;Chinese almanac...</source>
        <translation>黄历(&amp;C)...</translation>
    </message>
    <message>
        <source>The Chinese almanac of the day: pillars, double hours, public holidays</source>
        <translation>当日黄历：四柱、时辰、法定节假日</translation>
    </message>
    <message>
        <source>View/Hide the Chinese almanac of the day</source>
        <translation>显示/隐藏当日黄历</translation>
    </message>
    <message>
        <source>The Chinese date in Chinese characters</source>
        <translation>以汉字书写的农历日期</translation>
    </message>
    <message>
        <source>The Jewish date in Hebrew letters</source>
        <translation>以希伯来字母书写的犹太历日期</translation>
    </message>
    <message>
        <source>The day&apos;s holidays: Jewish, Chinese and Christian</source>
        <translation>当日节日：犹太、中国和基督教</translation>
    </message>
    <message>
        <source> · </source>
        <comment>between two holidays of one day</comment>
        <translation>、</translation>
    </message>
</context>
</TS>
