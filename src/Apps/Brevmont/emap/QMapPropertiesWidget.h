#pragma once

#include "DeviceInfo.h"
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <vector>

class DevicePropertyView;
class MapCtrlManager;
class QBoxLayout;
class QLabel;
class QPirelCombobox;
class QPirelLineEdit;
class QVBoxLayout;
struct QPirelDroplistItemData;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvLabel;
class QJvToolBoxHeader;
} // namespace UI

// The "Property" section of the map editor: name, colours, device group and view sector
// of the selected placed device, or line style, colour and width of a figure. Inputs take
// effect through Save; Reset shows the record again.
class QMapPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    QMapPropertiesWidget(MapCtrlManager* manager, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QMapPropertiesWidget() override;

    void setToolBoxHeader(UI::QJvToolBoxHeader* header) { m_pHeader = header; }
    // No more height than the least the panel needs: it scrolls, so the open section takes
    // the height the window has and never grows the window.
    QSize sizeHint() const override;

    QPirelCombobox* groupList() const { return m_pGroup; }
    QPirelLineEdit* nameEdit() const { return m_pName; }
    QPirelLineEdit* radiusEdit() const { return m_pRadius; }
    QPirelLineEdit* directionEdit() const { return m_pDirection; }
    QPirelLineEdit* angleEdit() const { return m_pAngle; }
    QPirelLineEdit* lineWidthEdit() const { return m_pLineWidth; }
    QPirelLineEdit* sizeWidthEdit() const { return m_pWidth; }
    QPirelLineEdit* sizeHeightEdit() const { return m_pHeight; }
    QPirelCombobox* deviceColourList() const { return m_pDeviceColour; }
    QPirelCombobox* lineColourList() const { return m_pLineColour; }
    DevicePropertyView* preview() const { return m_pPreview; }
    QWidget* saveButton() const { return m_pSave; }
    QWidget* resetButton() const { return m_pReset; }
    QString infoLine(int index) const;
    bool isDeviceLayout() const;

public slots:
    void slotDeviceChange(const TySpMapDevice& record, TySpMapDeviceGroup group);
    void slotMapChange(const TySpMap&) {}
    void slotInputDirection(const QString& text);
    void slotInputAngle(const QString& text);
    void slotDevColorChange();
    void slotViewDirectionChange(const qreal value);
    void slotPreAngleChange(const qreal value);
    void slotSave();
    void slotRollback();

private:
    void Build();
    QPirelCombobox* NewColourList(int count);
    QPirelLineEdit* NewEdit(QSize size, int bottom, int top);
    UI::QJvLabel* NewText(const QString& text, QSize size);
    QWidget* AddRow(QBoxLayout* column, const QString& caption, QWidget* input, int captionWidth);
    void ShowDevice(const TySpDeviceInfo& device);
    void ShowFigure();
    void Clear();
    void SetLayout(bool device);
    // Selects the entry of the colour; a colour no entry has is shown by "Custom".
    static void SelectColour(QPirelCombobox* list, quint32 rgb);
    static quint32 ColourOf(QPirelCombobox* list);
    // "Custom" chosen: the colour picker on the shown colour and the field's opacity.
    void PickCustom(QPirelCombobox* list);
    int OpacityOf(QPirelCombobox* list, int fallback) const;

    MapCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    UI::QJvToolBoxHeader* m_pHeader = nullptr;
    TySpMapDevice m_spRecord;
    TySpMapDeviceGroup m_spGroup;
    int m_nDirection = 0;
    int m_nAngle = 0;
    QWidget* m_pInfo = nullptr;
    UI::QJvLabel* m_info[3] = {};
    QWidget* m_pGroupRow = nullptr;
    QWidget* m_pDeviceColourRow = nullptr;
    QWidget* m_pSector = nullptr;
    QWidget* m_pLineStyleRow = nullptr;
    QWidget* m_pLineColourRow = nullptr;
    QWidget* m_pLineWidthRow = nullptr;
    QWidget* m_pSizeRow = nullptr;
    QPirelCombobox* m_pGroup = nullptr;
    QPirelLineEdit* m_pName = nullptr;
    QPirelCombobox* m_pTextColour = nullptr;
    QPirelCombobox* m_pTextAreaColour = nullptr;
    QPirelCombobox* m_pDeviceColour = nullptr;
    QPirelLineEdit* m_pRadius = nullptr;
    QPirelLineEdit* m_pDirection = nullptr;
    QPirelLineEdit* m_pAngle = nullptr;
    DevicePropertyView* m_pPreview = nullptr;
    QPirelCombobox* m_pLineStyle = nullptr;
    QPirelCombobox* m_pLineColour = nullptr;
    QPirelLineEdit* m_pLineWidth = nullptr;
    QPirelLineEdit* m_pWidth = nullptr;
    QPirelLineEdit* m_pHeight = nullptr;
    QWidget* m_pReset = nullptr;
    QWidget* m_pSave = nullptr;
    std::vector<std::unique_ptr<QPirelDroplistItemData>> m_items;
    // Opacities picked for "Custom" entries until Save writes them.
    QHash<QPirelCombobox*, int> m_pickedAlpha;
    bool m_bFilling = false;
};
