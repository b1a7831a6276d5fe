// The fixed records of almanix-cli, called directly: a row of cells renders byte for byte as the
// Record of the same fields (Set, and Part for a part that fails) renders, and a Record's JSON
// as QJsonDocument writes the same object (the program's JSON has always been Qt's).
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <functional>
#include <string>

#include "cli/fixed_record.h"
#include "cli/record.h"
#include "rtl/exceptions.h"

namespace almanix::cli {
namespace {

const ColumnList Columns = {"name",  "n",     "part.x",      "part.y",
                            "obj.b", "obj.t", "errors.part", "errors.gone"};
const ColumnList Hidden = {"errors.other"};

struct Case {
    const char* What;
    Cell Name, N, X, Y, B, T;
    const char* PartError;   // nullptr: the part succeeds
    const char* GoneError;   // a part with no column of its own
    const char* OtherError;  // a hidden error column
};

// The Record that Set and Part make of a case.
Record Expected(const Case& C) {
    const auto value = [](const Cell& Of) -> Value {
        switch (Of.Is) {
            case Cell::Kind::Number:
                return Of.Number;
            case Cell::Kind::Bool:
                return Of.Flag;
            case Cell::Kind::Text:
                return Of.Text;
            case Cell::Kind::Null:
                break;
        }
        return {};
    };
    const auto part = [](Record& R, const char* Name, const char* Error,
                         const std::function<void()>& Fill) {
        R.Part(Name, [&] {
            Fill();
            if (Error != nullptr) throw EConvertError(Error);
        });
    };
    Record r;
    r.Set("name", value(C.Name));
    r.Set("n", value(C.N));
    part(r, "part", C.PartError, [&] {
        r.Set("part.x", value(C.X));
        r.Set("part.y", value(C.Y));
    });
    r.Set("obj.b", value(C.B));
    r.Set("obj.t", value(C.T));
    part(r, "gone", C.GoneError, [] {});
    part(r, "other", C.OtherError, [] {});
    return r;
}

// The JSON line QJsonDocument writes for the fields of Expected (their values as QJsonValue).
std::string QtJsonLine(const Case& C) {
    const auto value = [](const Cell& Of) -> QJsonValue {
        switch (Of.Is) {
            case Cell::Kind::Number:
                return Of.Number;
            case Cell::Kind::Bool:
                return Of.Flag;
            case Cell::Kind::Text:
                return QString::fromUtf8(Of.Text.data(), static_cast<qsizetype>(Of.Text.size()));
            case Cell::Kind::Null:
                break;
        }
        return QJsonValue::Null;
    };
    QJsonObject object{{"name", value(C.Name)}, {"n", value(C.N)}};
    QJsonObject errors;
    if (C.PartError != nullptr) {
        object.insert("part", QJsonValue::Null);
        errors.insert("part", QString::fromUtf8(C.PartError));
    } else {
        object.insert("part", QJsonObject{{"x", value(C.X)}, {"y", value(C.Y)}});
    }
    object.insert("obj", QJsonObject{{"b", value(C.B)}, {"t", value(C.T)}});
    for (const auto& [key, error] : {std::pair{"gone", C.GoneError}, {"other", C.OtherError}})
        if (error != nullptr) {
            object.insert(key, QJsonValue::Null);
            errors.insert(key, QString::fromUtf8(error));
        }
    if (!errors.isEmpty()) object.insert("errors", errors);
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
}

TEST(FixedRecord, RendersAsTheRecordOfTheSameFields) {
    const Cell null;
    const auto num = [](double V) { return Cell::Of(V); };
    const auto text = [](const char* V) { return Cell::Of(std::string_view(V)); };
    const Case cases[] = {
        {"plain values", text("day"), num(37299), num(2452317.5), num(-693593), Cell::Of(true),
         text("Adar 1"), nullptr, nullptr, nullptr},
        // CSV keeps to_chars' shortest form (1e+06); JSON writes whole numbers up to 2^53 in
        // full, beyond that the shortest form.
        {"whole numbers", text("x"), num(1e6), num(1e5), num(9007199254740992.0), Cell::Of(false),
         text(""), nullptr, nullptr, nullptr},
        {"fractions and signs", text("x"), num(0.0001), num(-0.0), num(1e16), null, text("t"),
         nullptr, nullptr, nullptr},
        {"small and large", text("x"), num(1.25e-7), num(0.00012345), num(123456789012345680000.0),
         null, null, nullptr, nullptr, nullptr},
        {"texts that CSV quotes and JSON escapes", text("a,b"), text("say \"hi\""),
         text("two\nlines"), text("tab\tand\x01"), null, text("back\\slash\r"), nullptr, nullptr,
         nullptr},
        // A failed part is null in JSON and its fields are empty, whatever its cells hold.
        {"a failed part", text("d"), num(1), num(2), num(3), Cell::Of(true), text("t"),
         "Invalid year", nullptr, nullptr},
        {"every error", text("d"), num(1), null, null, null, null, "Out of range, \"quoted\"",
         "gone", "hidden"},
    };
    const FixedLayout layout(Columns, Hidden);
    for (const Case& c : cases) {
        const Cell cells[] = {c.Name,
                              c.N,
                              c.X,
                              c.Y,
                              c.B,
                              c.T,
                              c.PartError ? text(c.PartError) : null,
                              c.GoneError ? text(c.GoneError) : null,
                              c.OtherError ? text(c.OtherError) : null};
        const Record expected = Expected(c);
        std::string csv, json, listing;
        layout.AppendCsv(csv, cells);
        layout.AppendJson(json, cells);
        layout.AppendListing(listing, cells);
        EXPECT_EQ(csv, CsvRow(Columns, expected)) << c.What;
        EXPECT_EQ(json, JsonLine(expected)) << c.What;
        EXPECT_EQ(json, QtJsonLine(c)) << c.What;
        EXPECT_EQ(listing, ListingText(Columns, expected)) << c.What;
        EXPECT_EQ(JsonLine(layout.ToRecord(cells)), JsonLine(expected)) << c.What;
    }
}

}  // namespace
}  // namespace almanix::cli
