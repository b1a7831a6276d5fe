// The iCalendar line folding of almanix-cli, called directly: lines of at most 75 octets of
// UTF-8, a continuation starting with a blank, and a character never split across lines.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include "cli/ics.h"

namespace {

TEST(IcsFold, SplitsByOctetsBetweenCharacters) {
    const QString a72(72, 'a'), a73(73, 'a'), a74(74, 'a'), a75(75, 'a');
    struct Case {
        QString Line;
        QByteArray Folded;  // without the final CRLF
    };
    const Case cases[] = {
        {a75, a75.toUtf8()},
        {a75 + 'b', a75.toUtf8() + "\r\n b"},
        // A character of two, three and four octets that would end past octet 75 moves whole
        // to the next line; one that ends at octet 75 stays.
        {a74 + QStringLiteral("é"), a74.toUtf8() + "\r\n " + QStringLiteral("é").toUtf8()},
        {a73 + QStringLiteral("é"), (a73 + QStringLiteral("é")).toUtf8()},
        {a73 + QStringLiteral("中"), a73.toUtf8() + "\r\n " + QStringLiteral("中").toUtf8()},
        {a72 + QStringLiteral("中"), (a72 + QStringLiteral("中")).toUtf8()},
        {a72 + QStringLiteral("😀"), a72.toUtf8() + "\r\n " + QStringLiteral("😀").toUtf8()},
        // 40 characters of three octets: 25 on the first line, 24 after the blank.
        {QString(40, QChar(0x4E2D)),
         QString(25, QChar(0x4E2D)).toUtf8() + "\r\n " + QString(15, QChar(0x4E2D)).toUtf8()},
    };
    for (const Case& c : cases) {
        const QByteArray folded =
            QByteArray::fromStdString(almanix::cli::IcsFold(c.Line.toStdString()));
        EXPECT_EQ(folded, c.Folded + "\r\n") << c.Line.toStdString();
    }

    // Every physical line of a long mixed line is short, decodes by itself, and the lines
    // unfold to the original.
    QString mixed;
    for (int i = 0; i < 30; ++i) mixed += QStringLiteral("Yom Kippur (יום כיפור) 中秋节 😀 ");
    const QByteArray folded = QByteArray::fromStdString(almanix::cli::IcsFold(mixed.toStdString()));
    ASSERT_TRUE(folded.endsWith("\r\n"));
    QByteArray unfolded;
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            ASSERT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        EXPECT_LE(line.size(), 75);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(line);
        EXPECT_FALSE(decoder.hasError()) << "line " << i << " splits a character";
        if (i > 0) {
            ASSERT_TRUE(line.startsWith(' '));
            line.remove(0, 1);
        }
        unfolded += line;
    }
    EXPECT_EQ(QString::fromUtf8(unfolded), mixed);
}

}  // namespace
