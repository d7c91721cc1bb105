#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolTip>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "io/LayoutFile.h"
#include "model/Ansi.h"
#include "ui/Unit1.h"

using namespace model;
using namespace render;
using namespace io;
using namespace ui;

namespace {

// Types text one key at a time, as a keyboard with these characters on its keys would.
void Type(QLineEdit& field, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&field, &release);
    }
}

}  // namespace

class SheetTextsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldsTakeOnlyWhatTheFileHolds_data();
    void fieldsTakeOnlyWhatTheFileHolds();
    void refusedCharacterLeavesTheCursorInPlace();
    void sheetShowsWhatTheFileHolds();

private:
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void SheetTextsTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void SheetTextsTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void SheetTextsTest::fieldsTakeOnlyWhatTheFileHolds_data() {
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("notice");  // empty: nothing is said

    const QString omega = QStringLiteral("„Ω“ kann in einer Layoutdatei nicht gespeichert werden.");
    QTest::newRow("typed") << false << "R = 5 Ω"
                           << "R = 5 " << omega;
    QTest::newRow("pasted") << true << "R = 5 Ω"
                            << "R = 5 " << omega;
    QTest::newRow("pasted, two kinds, said once")
        << true << "5 Ω → 3 Ω €"
        << "5   3  €"
        << "„Ω“, „→“ können in einer Layoutdatei nicht gespeichert werden.";
    QTest::newRow("pasted, all held") << true << "Fußnote: 5 € ‰ Œ ß"
                                      << "Fußnote: 5 € ‰ Œ ß" << QString();
    // A letter with a separate accent has a composed form the file can hold.
    QTest::newRow("pasted, separate accent")
        << true << QStringLiteral("Ro\u0308hre") << QStringLiteral("Röhre") << QString();
}

void SheetTextsTest::fieldsTakeOnlyWhatTheFileHolds() {
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QFETCH(QString, notice);
    for (QLineEdit* field : {form_->Title, form_->Foot1, form_->Foot2}) {
        field->setText(QStringLiteral("["));
        // A tip of our own: it stays when nothing is said.
        const QString silence = QStringLiteral("-");
        QToolTip::showText(field->mapToGlobal(QPoint()), silence, field);
        if (paste) {
            QGuiApplication::clipboard()->setText(input);
            field->paste();
        } else {
            Type(*field, input);
        }
        QCOMPARE(field->text(), QStringLiteral("[") + kept);
        QCOMPARE(field->cursorPosition(), int(field->text().size()));
        QCOMPARE(QToolTip::text(), notice.isEmpty() ? silence : notice);
    }
}

// A character refused in the middle of a text leaves the cursor where it was, so the typing
// goes on in its place, also with characters that are kept on both sides of it.
void SheetTextsTest::refusedCharacterLeavesTheCursorInPlace() {
    for (QLineEdit* field : {form_->Title, form_->Foot1, form_->Foot2}) {
        field->setText(QStringLiteral("Netzteil"));
        field->setCursorPosition(3);
        Type(*field, QStringLiteral("Ω"));
        QCOMPARE(field->text(), QStringLiteral("Netzteil"));
        QCOMPARE(field->cursorPosition(), 3);
        Type(*field, QStringLiteral("-5Ω→V"));
        QCOMPARE(field->text(), QStringLiteral("Net-5Vzteil"));
        QCOMPARE(field->cursorPosition(), 6);
    }
}

// The preview and the print compose what Sheet() gives; it must be what saving writes, even
// for text that reached a field past its validator.
void SheetTextsTest::sheetShowsWhatTheFileHolds() {
    form_->Title->setText(QStringLiteral("Netzteil für Röhren, 5 €"));
    form_->Foot1->setText(QStringLiteral("Ro\u0308hre – „Œ“ ‰"));
    form_->Foot2->setValidator(nullptr);
    form_->Foot2->setText(QStringLiteral("R = 5 Ω"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texte.pla"));
    dialogs_.fileAnswers = {path};
    form_->Speichernunter1->trigger();
    QVERIFY(dialogs_.boxes.empty());
    NullProgress quiet;
    const Layout saved = LoadLayout(QFile::encodeName(path).toStdString(), quiet);

    QCOMPARE(saved.Title, std::string("Netzteil f\xFCr R\xF6hren, 5 \x80"));
    QCOMPARE(saved.Foot1, std::string("R\xF6hre \x96 \x84\x8C\x93 \x89"));
    QCOMPARE(saved.Foot2, std::string("R = 5 ?"));
    const PrintSheet sheet = form_->Sheet();
    QCOMPARE(sheet.Title, AnsiToUtf8(saved.Title));
    QCOMPARE(sheet.Foot1, AnsiToUtf8(saved.Foot1));
    QCOMPARE(sheet.Foot2, AnsiToUtf8(saved.Foot2));
}

VELTRANO_TEST_MAIN(SheetTextsTest)
#include "SheetTextsTest.moc"
