/*
 * Drives property rows through their public calls and checks what they show, what an assignment
 * stores or refuses, and when the grid hears of it. The table tests pair a function with a _data
 * partner that fills named columns, and QFETCH reads the cells back by the same names. Where grid
 * traffic matters, a RecordingGrid is handed to the collection and its counters are compared
 * afterwards. The default QLocale is state shared by the whole run: it is set to C before the
 * first test, and the conversions test replaces it for each of its cases.
 */
#include <QLocale>
#include <QTest>
#include <optional>

#include "controls/PropertyError.h"
#include "controls/PropertyGridLink.h"
#include "controls/TPropertyListProperties.h"

using namespace controls;

// Table cells travel through Qt's meta-type system, so both types are declared to it, at global
// scope and before their first use as a column.
Q_DECLARE_METATYPE(PropertyValue)
Q_DECLARE_METATYPE(TPropertyType)

namespace {

// Records what the rows ask of their grid.
class RecordingGrid final : public PropertyGridLink {
public:
    void RepaintRows() override { ++repaints; }
    int CurrentIndex() const override { return current; }
    bool HasEditor() const override { return hasEditor; }
    void SetEditorText(const QString& text) override { editorTexts << text; }
    void RowsUpdated() override { ++updates; }

    int repaints = 0;
    int updates = 0;
    // By default the first row is current and has an editor open.
    int current = 0;
    bool hasEditor = true;
    QStringList editorTexts;
};

// The mixed case makes case folding visible, and the three names give valid indices 0 to 2.
const QStringList kEnum = {"a", "B", "c"};

}  // namespace

class PropertyRowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void displayText_data();
    void displayText();
    void assigning_data();
    void assigning();
    void valueReachesTheEditorOfTheCurrentRowOnly();
    void conversions_data();
    void conversions();
    void collectionRefreshesTheGridOnEveryEndUpdate();
};

// What a stored value shows as for each row type; the value is stored by a text row first, so
// no assignment rule gets in the way.
void PropertyRowsTest::displayText_data() {
    QTest::addColumn<TPropertyType>("type");
    QTest::addColumn<PropertyValue>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ptBoolean << PropertyValue() << "";
    QTest::newRow("enum index") << ptEnum << PropertyValue(1) << "B";
    // The first index without a name: 3, when the names end at 2.
    QTest::newRow("enum index past the end") << ptEnum << PropertyValue(3) << "Error";
    QTest::newRow("enum negative index") << ptEnum << PropertyValue(-1) << "Error";
    // Text that reads as a whole number works as an index, so "2" shows "c". Below, "1.5" is not
    // rounded to one, and true is not taken for 1.
    QTest::newRow("enum index as text") << ptEnum << PropertyValue("2") << "c";
    QTest::newRow("enum fraction") << ptEnum << PropertyValue("1.5") << "Error";
    QTest::newRow("enum Boolean") << ptEnum << PropertyValue(true) << "Error";
    QTest::newRow("Boolean true") << ptBoolean << PropertyValue(true) << "True";
    QTest::newRow("Boolean text any case") << ptBoolean << PropertyValue("fALSE") << "False";
    // Number text counts as true when it is not zero, whatever its sign.
    QTest::newRow("Boolean number text") << ptBoolean << PropertyValue("-2") << "True";
    QTest::newRow("Boolean integer 0") << ptBoolean << PropertyValue(0) << "False";
    QTest::newRow("Boolean other text") << ptBoolean << PropertyValue("maybe") << "Error";
    QTest::newRow("string integer") << ptString << PropertyValue(-42) << "-42";
    QTest::newRow("string Boolean") << ptString << PropertyValue(false) << "False";
    QTest::newRow("integer row text") << ptInteger << PropertyValue("abc") << "abc";
    QTest::newRow("special text") << ptSpecial << PropertyValue("x") << "x";
}

void PropertyRowsTest::displayText() {
    QFETCH(TPropertyType, type);
    QFETCH(PropertyValue, value);
    QFETCH(QString, shown);
    TPropertyListProperties rows(nullptr);
    TPropertyListProperty& row = rows.Add();
    row.SetEnumValues(kEnum);
    row.SetValue(value);
    // Set after the value: an enum row refuses text that is not one of its names, so several of
    // these values could not be stored the other way round.
    row.SetPropertyType(type);
    QCOMPARE(row.DisplayText(), shown);
}

// Assigning to a row holding `before` (empty when not given): what it then holds, whether the grid
// repainted, or the error that left the row unchanged.
void PropertyRowsTest::assigning_data() {
    QTest::addColumn<TPropertyType>("type");
    QTest::addColumn<PropertyValue>("before");
    QTest::addColumn<PropertyValue>("assigned");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("repainted");
    QTest::addColumn<QString>("error");
    const PropertyValue none;
    // The name is stored as its index: "b" matches "B", so the row holds the integer 1. The text
    // column is the stored value's own text, not the name shown.
    QTest::newRow("enum text folds case")
        << ptEnum << none << PropertyValue("b") << int(vkInteger) << "1" << true << "";
    QTest::newRow("enum unknown text")
        << ptEnum << PropertyValue(2) << PropertyValue("z") << int(vkInteger) << "2" << false
        << "Invalid enumerated value";
    // Only text is looked up among the names. The integer 7 is stored although the indices end at
    // 2.
    QTest::newRow("enum integer unchecked")
        << ptEnum << none << PropertyValue(7) << int(vkInteger) << "7" << true << "";
    QTest::newRow("Boolean takes a text")
        << ptBoolean << PropertyValue(true) << PropertyValue("false") << int(vkText) << "false"
        << true << "";
    // The new value is compared as a Boolean first. "TRUE" equals the held true, so the row keeps
    // its Boolean and nothing is repainted.
    QTest::newRow("Boolean equal as Boolean")
        << ptBoolean << PropertyValue(true) << PropertyValue("TRUE") << int(vkBoolean) << "True"
        << false << "";
    // A held Boolean forces that same comparison, and "maybe" fails to convert before anything is
    // stored. In the next case the row holds text, so "maybe" is accepted.
    QTest::newRow("Boolean refuses other text")
        << ptBoolean << PropertyValue(true) << PropertyValue("maybe") << int(vkBoolean) << "True"
        << false << "Could not convert variant of type (String) into type (Boolean)";
    QTest::newRow("Boolean row holding text")
        << ptBoolean << PropertyValue("x") << PropertyValue("maybe") << int(vkText) << "maybe"
        << true << "";
    // An empty value and an empty text differ, so this counts as a change and leaves the row
    // holding text.
    QTest::newRow("empty row stores empty text")
        << ptString << none << PropertyValue("") << int(vkText) << "" << true << "";
    QTest::newRow("same text") << ptString << PropertyValue("abc") << PropertyValue("abc")
                               << int(vkText) << "abc" << false << "";
    QTest::newRow("text differing in case")
        << ptString << PropertyValue("abc") << PropertyValue("ABC") << int(vkText) << "ABC" << true
        << "";
    QTest::newRow("integer equal as number") << ptInteger << PropertyValue(5) << PropertyValue("5")
                                             << int(vkInteger) << "5" << false << "";
    // The comparison with the held 5 is made on numbers, which is why the message names Double
    // although the row is an integer one.
    QTest::newRow("integer refuses other text")
        << ptInteger << PropertyValue(5) << PropertyValue("five") << int(vkInteger) << "5" << false
        << "Could not convert variant of type (String) into type (Double)";
}

void PropertyRowsTest::assigning() {
    QFETCH(TPropertyType, type);
    QFETCH(PropertyValue, before);
    QFETCH(PropertyValue, assigned);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, repainted);
    QFETCH(QString, error);
    RecordingGrid grid;
    TPropertyListProperties rows(&grid);
    TPropertyListProperty& row = rows.Add();
    row.SetEnumValues(kEnum);
    row.SetPropertyType(type);
    // This assignment already follows the rules of the row's type, so `before` must be a value
    // that type accepts.
    if (!before.IsEmpty()) {
        row.SetValue(before);
    }
    // Setting up the row may have repainted too; only the assignment under test should count.
    grid.repaints = 0;
    QString raised;
    try {
        row.SetValue(assigned);
    } catch (const PropertyError& failure) {
        raised = QString::fromUtf8(failure.what());
    }
    QCOMPARE(raised, error);
    QCOMPARE(int(row.Value().Kind()), kind);
    QCOMPARE(row.Value().AsText(), text);
    QCOMPARE(grid.repaints > 0, repainted);
}

// Three assignments, one editor text. The first meets both conditions, the second goes to a row
// that is not current, and the third finds no editor. The editor gets the display text "True", not
// the assigned "true".
void PropertyRowsTest::valueReachesTheEditorOfTheCurrentRowOnly() {
    RecordingGrid grid;
    TPropertyListProperties rows(&grid);
    rows.Add().SetPropertyType(ptBoolean);
    rows.Add();
    grid.current = 0;
    rows.Items(0).SetValue("true");
    rows.Items(1).SetValue("other row");
    grid.hasEditor = false;
    rows.Items(0).SetValue(false);
    QCOMPARE(grid.editorTexts, QStringList({"True"}));
}

void PropertyRowsTest::conversions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<PropertyValue>("value");
    QTest::addColumn<QString>("asBoolean");
    QTest::addColumn<QString>("asNumber");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString fails = "fails";
    // An empty value converts to false and 0, while the empty text further down converts to
    // neither.
    QTest::newRow("empty") << c << PropertyValue() << "true0"
                           << "0";
    QTest::newRow("true text") << c << PropertyValue("tRuE") << "true1" << fails;
    QTest::newRow("zero text") << c << PropertyValue(" 0 ") << "true0"
                               << "0";
    // The comma is read by the German default locale. The expected "1.5" has a point because
    // QString::number ignores the locale.
    QTest::newRow("decimal comma") << german << PropertyValue("1,5") << "true1"
                                   << "1.5";
    QTest::newRow("empty text") << c << PropertyValue("") << fails << fails;
    QTest::newRow("integer") << c << PropertyValue(-3) << "true1"
                             << "-3";
    // A Boolean does not pass as a number, not even as 1.
    QTest::newRow("Boolean") << c << PropertyValue(true) << "true1" << fails;
}

// asBoolean is "true" followed by the result, or "fails".
void PropertyRowsTest::conversions() {
    QFETCH(QLocale, locale);
    QFETCH(PropertyValue, value);
    QFETCH(QString, asBoolean);
    QFETCH(QString, asNumber);
    QLocale::setDefault(locale);
    // The return type is spelled out because the two returns differ: a QString from the conversion
    // and a plain literal on failure.
    const auto attempt = [](auto convert) -> QString {
        try {
            return convert();
        } catch (const PropertyError&) {
            return "fails";
        }
    };
    QCOMPARE(attempt([&] { return QString("true%1").arg(int(value.AsBoolean())); }), asBoolean);
    QCOMPARE(attempt([&] { return QString::number(value.AsNumber()); }), asNumber);
    QLocale::setDefault(QLocale::c());
}

void PropertyRowsTest::collectionRefreshesTheGridOnEveryEndUpdate() {
    RecordingGrid grid;
    TPropertyListProperties rows(&grid);
    rows.BeginUpdate();
    // Nesting does not hold back refreshes: Add reports at once, and so does each EndUpdate, while
    // UpdateCount falls from 2 to 1 to 0.
    rows.BeginUpdate();
    rows.Add();
    rows.EndUpdate();
    QCOMPARE(grid.updates, 2);  // the Add and the inner EndUpdate
    QCOMPARE(rows.UpdateCount(), 1);
    rows.EndUpdate();
    QCOMPARE(grid.updates, 3);
    QCOMPARE(rows.UpdateCount(), 0);
    // With one row only index 0 is valid, so both neighbours must throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.Items(1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.Items(-1));
}

QTEST_MAIN(PropertyRowsTest)
#include "PropertyRowsTest.moc"
