/*
 * Gives the dialog tests plain values to compare and simple ways to operate widgets. A preference
 * record and an XML file both become maps of text under the same kind of key, so a test can
 * compare them entry by entry. The glyph and text queries share one walk over visible labels and
 * buttons, while the input helpers send QTest events to the widget itself.
 */
#include "PreferenceProbes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

namespace PreferenceProbes {

// The lambda takes an int, so a flag held as a bool reads as 0 or 1. The list is written by hand:
// a field added to the record is not compared until it is added here.
QMap<QString, QString> Describe(const _PREFERENCE_DATA& d)
{
    const auto number = [](int value) { return QString::number(value); };
    return {
        {"date_format", number(d.date_format)},
        {"time_format", number(d.time_format)},
        {"current_language", number(d.current_language)},
        {"snapshot_path", d.snapshot_path},
        {"video_path", d.video_path},
        {"status_check", number(d.status_check)},
        {"live_stream", number(d.live_stream)},
        {"osd_enable", number(d.osd_enable)},
        {"osd_record_status", number(d.osd_record_status)},
        {"osd_camera_name", number(d.osd_camera_name)},
        {"osd_datetime", number(d.osd_datetime)},
        {"osd_event_alert", number(d.osd_event_alert)},
        {"auto_login", number(d.auto_login)},
        {"auto_login_value1", d.auto_login_value1},
        {"auto_login_value2", d.auto_login_value2},
        {"last_session_recovery", number(d.last_session_recovery)},
        {"userinfo_check_logout", number(d.userinfo_check_logout)},
        {"auto_lockLogout_enable", number(d.auto_lockLogout_enable)},
        {"auto_lockLogout", number(d.auto_lockLogout)},
        {"auto_lockLogout_time", number(d.auto_lockLogout_time)},
        {"auto_restore_enable", number(d.auto_restore_enable)},
        {"auto_restore_min", number(d.auto_restore_min)},
        {"log_storage_period", number(d.log_storage_period)},
        {"log_output_count", number(d.log_output_count)},
        {"record_path", d.record_path},
        {"record_stream", number(d.record_stream)},
        {"record_period", number(d.record_period)},
        {"record_max_count", number(d.record_max_count)},
    };
}

// Reads exactly two levels below the root: for a group holding <record_period>7</record_period>
// the map gets record_period = 7. The group name is dropped, so when two groups use the same tag
// the later one wins. A file that cannot be opened or parsed gives an empty map.
QMap<QString, QString> ParseFile(const QString& path)
{
    QMap<QString, QString> values;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return values;
    const QDomElement root = document.documentElement();
    for (QDomElement group = root.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        for (QDomElement item = group.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
            values.insert(item.tagName(), item.text());
    }
    return values;
}

QString ScreenshotPath(const QString& name)
{
    // Falls back to the current directory when the variable is not set.
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

bool AllGlyphsPresent(const QString& text, const QFont& font)
{
    // The text has to be laid out before glyphRuns reports anything. The layout also applies font
    // fallback, so index 0, the missing-glyph slot, remains only where no font had the character.
    // Empty text has no runs and passes.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

namespace {

// Visits labels first and then buttons, so the results do not follow the order on screen.
// isVisible also requires the parents to be shown, so a window that is not shown yields nothing.
template <class Visit> void ForEachVisibleText(QWidget* widget, Visit visit)
{
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            visit(label->text(), label->font());
    }
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            visit(button->text(), button->font());
    }
}

} // namespace

QStringList TextsWithMissingGlyphs(QWidget* widget)
{
    QStringList missing;
    ForEachVisibleText(widget, [&missing](const QString& text, const QFont& font) {
        if (!AllGlyphsPresent(text, font))
            missing.append(text);
    });
    return missing;
}

QStringList VisibleTexts(QWidget* widget)
{
    QStringList texts;
    ForEachVisibleText(widget, [&texts](const QString& text, const QFont&) { texts.append(text); });
    return texts;
}

// Home selects the first entry and each Down moves one on, so index 2 takes Home, Down, Down. Down
// skips disabled entries and stops at the last one, which is why the final index is compared.
bool Pick(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentIndex() == index;
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

QAbstractButton* ButtonWithText(QWidget* parent, const QString& text)
{
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace PreferenceProbes
