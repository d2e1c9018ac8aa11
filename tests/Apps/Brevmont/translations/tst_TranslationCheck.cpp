// The translation check: a language file against the English one, for the checked contexts or
// every context, and the English file against the program's texts.
#include "CTranslationCheck.h"
#include "CTranslationFile.h"

#include <QTest>

namespace {

// Wraps ready-made contexts in a language file header. Nothing is escaped, so the pieces must
// already be valid XML, and they must be UTF-8 bytes, as the header declares.
QByteArray File(const QByteArray& language, const QByteArray& contexts)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language
           + "\" sourcelanguage=\"en\">\n" + contexts + "</TS>\n";
}

// The translation is passed as a whole element, which lets a row choose its type attribute or its
// plural forms.
QByteArray Message(const QByteArray& source, const QByteArray& translation)
{
    return "<message><source>" + source + "</source>" + translation + "</message>";
}

QByteArray Context(const QByteArray& name, const QByteArray& messages)
{
    return "<context><name>" + name + "</name>" + messages + "</context>";
}

const QByteArray kUnfinished = "<translation type=\"unfinished\"></translation>";

// The reference side: two contexts with three texts, all unfinished. That mark does no harm on
// this side, as the "complete" row shows by expecting no problem.
QByteArray English()
{
    return File("en", Context("UI::Checked", Message("OK", kUnfinished) + Message("Cancel", kUnfinished))
                          + Context("UI::Other", Message("Free", kUnfinished)));
}

} // namespace

class tst_TranslationCheck : public QObject
{
    Q_OBJECT

private slots:
    void problems_data();
    void problems();
    void everyContextIsChecked();
    void englishFileListsExactlyTheProgramTexts();
    void brokenFileIsRefused();
};

// Each row gives the messages of UI::Checked in the Korean file and the exact problem lines
// expected, in order.
void tst_TranslationCheck::problems_data()
{
    QTest::addColumn<QByteArray>("checked");
    QTest::addColumn<QStringList>("expected");
    const QByteArray ok = Message("OK", "<translation>확인</translation>");
    const QByteArray cancel = Message("Cancel", "<translation>취소</translation>");
    QTest::newRow("complete") << ok + cancel << QStringList();
    QTest::newRow("missing") << ok << QStringList{"UI::Checked: \"Cancel\" missing"};
    QTest::newRow("unfinished") << ok + Message("Cancel", "<translation type=\"unfinished\">취소</translation>")
                                << QStringList{"UI::Checked: \"Cancel\" unfinished"};
    // A single space counts as no translation, even without the unfinished type.
    QTest::newRow("empty") << ok + Message("Cancel", "<translation> </translation>")
                           << QStringList{"UI::Checked: \"Cancel\" unfinished"};
    // One message gives two lines: the entry itself is reported as vanished, and since it does not
    // count as a translation, Cancel is missing too.
    QTest::newRow("vanished in the file")
        << ok + Message("Cancel", "<translation type=\"vanished\">취소</translation>")
        << QStringList{"UI::Checked: \"Cancel\" vanished", "UI::Checked: \"Cancel\" missing"};
    // This entry has an ordinary, finished translation; it is reported because the English file
    // has no Old.
    QTest::newRow("gone from English") << ok + cancel + Message("Old", "<translation>옛</translation>")
                                       << QStringList{"UI::Checked: \"Old\" vanished"};
    // One empty plural form out of two is enough to make the message unfinished.
    QTest::newRow("plural form left empty")
        << ok + Message("Cancel", "<translation><numerusform>a</numerusform><numerusform></numerusform></translation>")
        << QStringList{"UI::Checked: \"Cancel\" unfinished"};
}

void tst_TranslationCheck::problems()
{
    QFETCH(QByteArray, checked);
    QFETCH(QStringList, expected);
    CTranslationFile english;
    CTranslationFile korean;
    QString error;
    QVERIFY(english.Parse(English(), &error));
    // The unchecked context may stay untranslated.
    QVERIFY(korean.Parse(File("ko", Context("UI::Checked", checked) + Context("UI::Other", Message("Free", kUnfinished))),
                         &error));
    QCOMPARE(CTranslationCheck::Problems(english, korean, {"UI::Checked"}), expected);
}

void tst_TranslationCheck::everyContextIsChecked()
{
    CTranslationFile english;
    CTranslationFile korean;
    QString error;
    QVERIFY(english.Parse(English(), &error));
    QVERIFY(korean.Parse(File("ko", Context("UI::Checked", Message("OK", "<translation>확인</translation>")
                                                               + Message("Cancel", "<translation>취소</translation>"))
                                        + Context("UI::Other", Message("Free", kUnfinished))
                                        + Context("UI::Gone", Message("Old", "<translation>옛</translation>"))),
                         &error));
    // An empty list selects every context, so Free is now reported. The comparison depends on
    // order: UI::Gone comes first although the file has it after UI::Other.
    QCOMPARE(CTranslationCheck::Problems(english, korean, {}),
             (QStringList{"UI::Gone: \"Old\" vanished", "UI::Other: \"Free\" unfinished"}));
}

void tst_TranslationCheck::englishFileListsExactlyTheProgramTexts()
{
    CTranslationFile english;
    CTranslationFile program;
    QString error;
    QVERIFY(english.Parse(English(), &error));
    QVERIFY(program.Parse(File("en", Context("UI::Checked", Message("OK", kUnfinished) + Message("Cancel", kUnfinished))
                                         + Context("UI::New", Message("Added", kUnfinished))),
                          &error));
    // The program's texts go first. A text only they have is missing from the file, one only the
    // file has is left over; the shared OK and Cancel give no line although both are unfinished.
    QCOMPARE(CTranslationCheck::Differences(program, english),
             (QStringList{"UI::New: \"Added\" missing from the English file",
                          "UI::Other: \"Free\" left in the English file"}));
    QVERIFY(CTranslationCheck::Differences(english, english).isEmpty());
}

void tst_TranslationCheck::brokenFileIsRefused()
{
    CTranslationFile broken;
    QString error;
    // Cut off before its closing tags, so the XML itself is broken.
    QVERIFY(!broken.Parse("<TS><context><name>x</name>", &error));
    QVERIFY(!error.isEmpty());
    // Well-formed XML is refused as well when its root element is not TS.
    QVERIFY(!broken.Parse("<html/>", &error));
    QVERIFY(!broken.Read(QStringLiteral("/nonexistent/brevmont_xx.ts"), &error));
}

QTEST_GUILESS_MAIN(tst_TranslationCheck)
#include "tst_TranslationCheck.moc"
