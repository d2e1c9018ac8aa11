/*
 * Declares a dock that shows one map placement and lets its colour and direction be edited. The
 * slots form the cycle: a placement is loaded, edits from either side keep field and preview in
 * step, and the result is rolled back or saved. The accessors hand out widgets that the dock still
 * owns.
 */
#pragma once

#include "DeviceInfo.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"

#include <QDockWidget>

class DevicePropertyView;
class MapCtrlManager;
class QPirelCombobox;
class QPirelLineEdit;
struct QPirelDroplistItemData;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvLabel;
class QTextColorButton;
}

// The "Property" dock of the map tab: model, name and group of the selected camera, its
// colour and direction, previewed in a property view and stored by "Save".
class PropertiesDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    PropertiesDockWidget(MapCtrlManager* manager, const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~PropertiesDockWidget() override;

    UI::QJvLabel* modelLabel() const { return m_pModelLabel; }
    UI::QJvLabel* nameLabel() const { return m_pNameLabel; }
    UI::QJvLabel* groupLabel() const { return m_pGroupLabel; }
    QPirelCombobox* colorSelector() const { return m_pColorSelector; }
    QPirelLineEdit* directionField() const { return m_pDirectionField; }
    DevicePropertyView* propertyView() const { return m_pPropertyView; }
    UI::QTextColorButton* resetButton() const { return m_pResetButton; }
    UI::QTextColorButton* saveButton() const { return m_pSaveButton; }
    // The text shown for a value in a label of the width and font.
    static QString FittedText(const QString& text, const QFont& font, int width);

public slots:
    // A null or unresolvable placement clears the dock; a null group is shown as blank but makes
    // slotSave refuse.
    void slotDeviceChange(TySpMapDevice spDevice, TySpMapDeviceGroup spGroup);
    void slotDeviceColorChange();
    void slotInputDirection(const QString& text);
    void slotViewDirectionChange(qreal value);
    void slotRollback();
    void slotSave();

private:
    void BuildContent();
    UI::QJvLabel* NewInfoLabel(const QString& caption, QWidget* parent);
    QWidget* NewRow(QWidget* parent, const QString& caption, QWidget* field);
    void ClearDock();
    void SelectColor(quint32 rgb);

    MapCtrlManager* m_pManager;
    // May be null, so it is tested before it is dereferenced.
    GUI_SKIN::CSkinEntry* m_pSkin;
    // Set together with the group by slotDeviceChange, and empty while nothing is selected.
    TySpMapDevice m_spDevice;
    TySpMapDeviceGroup m_spDeviceGroup;
    // The captions are translated once at construction and reused whenever a label line is
    // rebuilt.
    QString m_sModel;
    QString m_sName;
    QString m_sGroup;
    QString m_sColor;
    QString m_sDirection;
    UI::QJvLabel* m_pModelLabel = nullptr;
    UI::QJvLabel* m_pNameLabel = nullptr;
    UI::QJvLabel* m_pGroupLabel = nullptr;
    QPirelCombobox* m_pColorSelector = nullptr;
    QPirelLineEdit* m_pDirectionField = nullptr;
    DevicePropertyView* m_pPropertyView = nullptr;
    UI::QTextColorButton* m_pResetButton = nullptr;
    UI::QTextColorButton* m_pSaveButton = nullptr;
    // Owned here, not by the colour box, and must outlive it.
    QList<QPirelDroplistItemData*> m_lstColorItems;
    // Null until a colour outside the palette first turns up; owned like the list.
    QPirelDroplistItemData* m_pCustomColorItem = nullptr;
};
