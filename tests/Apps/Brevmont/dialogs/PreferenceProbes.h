#pragma once

#include "PreferenceData.h"

#include <QFont>
#include <QMap>
#include <QString>

class QAbstractButton;
class QComboBox;
class QWidget;

// Looks at the preferences and the windows of the dialog tests.
namespace PreferenceProbes {

// Every field of the record as text, by its Preference.xml key.
QMap<QString, QString> Describe(const _PREFERENCE_DATA& data);
// Every element of a Preference.xml under its group, as text, by its key.
QMap<QString, QString> ParseFile(const QString& path);
// Where a picture for people goes: build/screenshots/<name>.
QString ScreenshotPath(const QString& name);
// True when every character of text has a real glyph in font or in a font it falls back to.
bool AllGlyphsPresent(const QString& text, const QFont& font);
// The texts of the visible labels and buttons of widget whose glyphs are missing.
QStringList TextsWithMissingGlyphs(QWidget* widget);
// The texts of the visible labels and buttons of widget.
QStringList VisibleTexts(QWidget* widget);

// Picks the entry at index of a combo with the keyboard; false when it did not become current.
bool Pick(QComboBox* combo, int index);
// A left click in the middle of the widget.
void Click(QWidget* widget);
// The visible button of parent with that text; null when none.
QAbstractButton* ButtonWithText(QWidget* parent, const QString& text);

} // namespace PreferenceProbes
