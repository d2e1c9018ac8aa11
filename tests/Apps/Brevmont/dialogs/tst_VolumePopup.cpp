// The microphone and speaker volume popup on the real skin, driven through the window
// system: where the knob is drawn, the values a drag reports, the knob looks, the mute
// button, hiding on real window activation and the range guard.
#define QTEST_QPA_MOUSE_HANDLING

#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "DialogScreenshot.h"
#include "KitRealPointer.h"
#include "QGlobalConfig.h"
#include "QMicSpeakerDialog.h"
#include "QPirelButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString kImages = QStringLiteral(":/SelvantaV2/images/rotation_handle_%1.png");
// Left edge of the knob inside the popup; KnobTops searches this one column, so a knob drawn
// elsewhere is not found.
constexpr int kKnobX = 8;

// The knob tops at which every opaque pixel of the picture's upper half shows in the
// grab; at the bottom of its travel the mute button covers the lower half.
QList<int> KnobTops(const QImage& grab, const QImage& knob)
{
    // Both images are brought to one format so that their pixels can be compared by plain
    // equality.
    const QImage shown = grab.convertToFormat(QImage::Format_ARGB32);
    const QImage picture = knob.convertToFormat(QImage::Format_ARGB32);
    const int rows = picture.height() / 2;
    QList<int> tops;
    // The scan goes on after a match and returns every fitting top, so comparing with a
    // one-element list also catches a knob drawn twice.
    for (int top = 0; top + rows <= shown.height(); ++top) {
        bool matches = true;
        for (int y = 0; y < rows && matches; ++y) {
            for (int x = 0; x < picture.width() && matches; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Translucent edge pixels are blended with the background in the grab and can't
                // equal the picture, so only fully opaque ones count.
                if (qAlpha(pixel) == 255)
                    matches = shown.pixel(kKnobX + x, top + y) == pixel;
            }
        }
        if (matches)
            tops.append(top);
    }
    return tops;
}

QImage Knob(const char* look)
{
    return QImage(kImages.arg(QLatin1String(look)));
}

QPoint KnobCentre(int top)
{
    // With the knob top at 26 this gives (18, 36).
    return QPoint(kKnobX + 10, top + 10);
}

} // namespace

class tst_VolumePopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void knobStandsForTheValue_data();
    void knobStandsForTheValue();
    void dragReportsClampedValues_data();
    void dragReportsClampedValues();
    void knobLooksFollowThePointer();
    void muteClicksSwapPicturesAndKeepThePopup_data();
    void muteClicksSwapPicturesAndKeepThePopup();
    void rangeWithoutWidthKeepsTheDefault_data();
    void rangeWithoutWidthKeepsTheDefault();

private:
    UI::QMicSpeakerDialog* Open(int kind, int value, bool muted = false);
    // Takes a fresh grab on each call, so the result reflects the popup at that moment; Open must
    // have run first.
    QList<int> Tops(const char* look) const { return KnobTops(m_popup->grab().toImage(), Knob(look)); }

    CDialogTestHub m_hub;
    std::unique_ptr<UI::QMicSpeakerDialog> m_popup;
};

void tst_VolumePopup::initTestCase()
{
    QVERIFY(m_hub.Start());
    // A missing picture would be a null image of height 0, for which KnobTops compares no rows and
    // reports every top as a match. Failing here stops the run before such results are used.
    for (const char* look : {"nor", "over", "press"})
        QVERIFY2(!Knob(look).isNull(), look);
}

void tst_VolumePopup::cleanupTestCase()
{
    m_hub.Stop();
}

void tst_VolumePopup::cleanup()
{
    // The popup is destroyed before the check, so warnings raised while it is torn down are
    // counted too.
    m_popup.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

UI::QMicSpeakerDialog* tst_VolumePopup::Open(int kind, int value, bool muted)
{
    // The range is fixed at 1 to 100, on which the tables of knob tops and values depend. A popup
    // left from an earlier call is replaced.
    m_popup = std::make_unique<UI::QMicSpeakerDialog>(nullptr, kind, 1, 100, value, muted);
    m_popup->move(300, 300);
    // Focus takes effect only in an active window, so activation comes first. Null tells the
    // caller that it failed, and callers check the result with QVERIFY.
    if (!KitRealPointer::ShowActive(m_popup.get()))
        return nullptr;
    m_popup->setFocus();
    return m_popup.get();
}

void tst_VolumePopup::knobStandsForTheValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::newRow("maximum") << 100 << 26;
    // The travel from 26 to 146 is 120 pixels for 99 steps. The value 50 lies 50 steps below the
    // maximum: 50 * 120 / 99 = 60.6, cut to 60, which puts the top at 86.
    QTest::newRow("middle") << 50 << 86;
    QTest::newRow("minimum") << 1 << 146;
}

void tst_VolumePopup::knobStandsForTheValue()
{
    QFETCH(int, value);
    QFETCH(int, top);
    QVERIFY(Open(1, value));
    QCOMPARE(m_popup->size(), QSize(40, 200));
    QCOMPARE(Tops("nor"), QList<int>{top});
    if (value == 50)
        QVERIFY(DialogScreenshot::Save(m_popup.get(), QStringLiteral("live_volume_popup.png")));
}

void tst_VolumePopup::dragReportsClampedValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("microphone") << 0;
    QTest::newRow("speaker") << 1;
}

void tst_VolumePopup::dragReportsClampedValues()
{
    QFETCH(int, kind);
    QVERIFY(Open(kind, 50));
    QSignalSpy mic(m_popup.get(), &UI::QMicSpeakerDialog::signalChangeMicValue);
    QSignalSpy speaker(m_popup.get(), &UI::QMicSpeakerDialog::signalChangeSpeakerValue);
    // Both channels are watched in each row: the one matching kind has to report and the other has
    // to stay quiet.
    QSignalSpy& reported = kind == 0 ? mic : speaker;
    QSignalSpy& silent = kind == 0 ? speaker : mic;

    // Grabbed 3 pixels above the knob's middle; each move places the knob top.
    const int grab = 7;
    QTest::mousePress(m_popup.get(), Qt::LeftButton, Qt::NoModifier, QPoint(18, 86 + grab));
    // The value is 100 minus the whole part of (top - 26) * 99 / 120: top 27 gives 0.8 and so
    // still 100, 28 gives 1.65 and so 99, 100 gives 61.05 and so 39. Tops 170 and -15 lie outside
    // the travel and are held at 146 and 26. Inside it the knob stays where the pointer put it and
    // does not snap to the value's own place, so 27 is drawn at 27.
    const struct
    {
        int top;
        int value;
        int drawnTop;
    } moves[] = {{27, 100, 27}, {28, 99, 28}, {146, 1, 146}, {170, 1, 146}, {100, 39, 100}, {-15, 100, 26}, {26, 100, 26}};
    QList<int> expected;
    for (const auto& move : moves) {
        QTest::mouseMove(m_popup.get(), QPoint(18, move.top + grab));
        expected.append(move.value);
        // Each move adds exactly one report, even when the value repeats, as 1 does for tops 146
        // and 170.
        QCOMPARE(reported.count(), expected.size());
        QCOMPARE(reported.last().at(0).toInt(), move.value);
        QCOMPARE(Tops("press"), QList<int>{move.drawnTop});
    }
    QTest::mouseRelease(m_popup.get(), Qt::LeftButton, Qt::NoModifier, QPoint(18, 26 + grab));
    // The release itself adds no report.
    QCOMPARE(reported.count(), expected.size());
    QCOMPARE(silent.count(), 0);
}

void tst_VolumePopup::knobLooksFollowThePointer()
{
    QVERIFY(Open(1, 100));
    QSignalSpy values(m_popup.get(), &UI::QMicSpeakerDialog::signalChangeSpeakerValue);
    // This point is in the knob's column but below the knob, which stands at 26 for the value 100.
    const QPoint away(18, 120);
    QTest::mouseMove(m_popup.get(), away);
    QCOMPARE(Tops("nor"), QList<int>{26});
    QTest::mouseMove(m_popup.get(), KnobCentre(26));
    QCOMPARE(Tops("over"), QList<int>{26});

    // A press away from the knob and a drag change nothing.
    QTest::mouseMove(m_popup.get(), away);
    QTest::mousePress(m_popup.get(), Qt::LeftButton, Qt::NoModifier, away);
    QTest::mouseMove(m_popup.get(), away + QPoint(0, 20));
    QTest::mouseRelease(m_popup.get(), Qt::LeftButton, Qt::NoModifier, away + QPoint(0, 20));
    QCOMPARE(values.count(), 0);
    QCOMPARE(Tops("nor"), QList<int>{26});

    // Pressed on the knob, released on it: pressed; dragged and released away: normal.
    QTest::mousePress(m_popup.get(), Qt::LeftButton, Qt::NoModifier, KnobCentre(26));
    QCOMPARE(Tops("press"), QList<int>{26});
    QTest::mouseRelease(m_popup.get(), Qt::LeftButton, Qt::NoModifier, KnobCentre(26));
    QCOMPARE(Tops("press"), QList<int>{26});
    // Past the end of the travel the knob stops and the pointer leaves it.
    QTest::mousePress(m_popup.get(), Qt::LeftButton, Qt::NoModifier, KnobCentre(26));
    QTest::mouseMove(m_popup.get(), KnobCentre(60));
    QCOMPARE(Tops("press"), QList<int>{60});
    // Held by its centre, the knob would get top 185 here; it stops at 146, and the pointer at 195
    // is then well below it, so the release shows the normal look.
    const QPoint pastTheEnd(18, 195);
    QTest::mouseMove(m_popup.get(), pastTheEnd);
    QTest::mouseRelease(m_popup.get(), Qt::LeftButton, Qt::NoModifier, pastTheEnd);
    QCOMPARE(Tops("nor"), QList<int>{146});
    // Only the two moves made while holding the knob reported; presses, releases and hovering did
    // not.
    QCOMPARE(values.count(), 2);
}

void tst_VolumePopup::muteClicksSwapPicturesAndKeepThePopup_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("muted");
    // Number of the picture set for the unmuted state; the muted set is the next number.
    QTest::addColumn<quint32>("unmutedSet");
    QTest::newRow("microphone") << 0 << false << quint32(9);
    QTest::newRow("speaker, opened muted") << 1 << true << quint32(11);
}

void tst_VolumePopup::muteClicksSwapPicturesAndKeepThePopup()
{
    QFETCH(int, kind);
    QFETCH(bool, muted);
    QFETCH(quint32, unmutedSet);
    QVERIFY(Open(kind, 40, muted));
    QSignalSpy micMutes(m_popup.get(), &UI::QMicSpeakerDialog::signalMicClickedMute);
    QSignalSpy speakerMutes(m_popup.get(), &UI::QMicSpeakerDialog::signalSpeakerClickedMute);
    QSignalSpy micValues(m_popup.get(), &UI::QMicSpeakerDialog::signalChangeMicValue);
    QSignalSpy speakerValues(m_popup.get(), &UI::QMicSpeakerDialog::signalChangeSpeakerValue);
    auto* button = m_popup->findChild<QPirelButton*>();
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(28, 28));
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    bool nowMuted = muted;
    for (int click = 1; click <= 2; ++click) {
        // Checked before each click, so the loop sees both states: the microphone shows set 9 and
        // then 10, the speaker opened muted shows 12 and then 11.
        const GUI_SKIN::BUTTONIMG* shown = skin->get_button_image(unmutedSet + (nowMuted ? 1 : 0));
        QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Normal), shown->img_normal);
        QCOMPARE(button->GetDrawPixmap(QPirelButton::eBS_Over), shown->img_hover);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(14, 14));
        nowMuted = !nowMuted;
        QCOMPARE((kind == 0 ? micMutes : speakerMutes).count(), click);
        // The popup hides when another window takes over, so after a click on its button it must
        // still be visible and get the focus back. The wait allows for focus events that arrive
        // later.
        QTRY_VERIFY(m_popup->hasFocus());
        QVERIFY(m_popup->isVisible());
    }
    QCOMPARE((kind == 0 ? speakerMutes : micMutes).count(), 0);
    QCOMPARE(micValues.count() + speakerValues.count(), 0);

    // Another window taking the focus hides the popup.
    QWidget other;
    // Size and place keep this window clear of the popup at (300, 300), so the popup hides because
    // of activation and not because it is covered.
    other.resize(200, 100);
    other.move(600, 400);
    QVERIFY(KitRealPointer::ShowActive(&other));
    QTRY_VERIFY(!m_popup->isVisible());
}

void tst_VolumePopup::rangeWithoutWidthKeepsTheDefault_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("empty") << 40 << 40;
    QTest::newRow("reversed") << 100 << 1;
}

void tst_VolumePopup::rangeWithoutWidthKeepsTheDefault()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // Must be set before the constructor runs, since the warning comes from there. Qt Test also
    // fails the row if the expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[QMicSpeakerDialog::QMicSpeakerDialog\\]")));
    UI::QMicSpeakerDialog popup(nullptr, 1, minimum, maximum, 50, false);
    // The popup needn't be shown for this. Both results are those of the range 1 to 100: 50 stands
    // at 86 and the lowest top gives 1, so neither 40 to 40 nor 100 to 1 was taken over.
    QCOMPARE(popup.GetPos(50), 86);
    QCOMPARE(popup.GetValue(146), 1);
}

QTEST_MAIN(tst_VolumePopup)
#include "tst_VolumePopup.moc"
