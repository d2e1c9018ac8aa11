#pragma once

#include "MapPicture.h"

#include "Map.h"
#include "MapEditDialog.h"
#include "MapGroup.h"

class MapCtrlManager;
class QGraphicsView;
class QPirelButton;

// "Add Group/Map", "Modify Map", "Modify Group": a map group or a map with its picture,
// stored in the map editor's working copy through its map hub. A map's picture is
// checked and copied into the work folder under the map's GUID, where it waits for the
// merge that stores the map.
class QMapAddMapGroupDlg : public MapEditDialog
{
    Q_OBJECT

public:
    QMapAddMapGroupDlg(MapCtrlManager* manager, QWidget* parent, unsigned char mode);

    void SetCurrentGroup(TySpMapGroup& group);
    void SetCurrentMap(TySpMap& map);
    bool LoadToDlgItems() { return true; }

    UI::QColorComboBox* groupList() const { return m_pGroupList; }
    UI::QColorComboBox* typeList() const { return m_pTypeList; }
    QColorLineEdit* nameEdit() const { return m_pName; }
    QColorLineEdit* addressEdit() const { return m_pAddress; }
    QPirelButton* browseButton() const { return m_pBrowse; }
    QGraphicsView* preview() const { return m_pPreview; }

public slots:
    void slotOpenImage();
    void slotMapGroupSelectChanged(int index);
    void slotMapTypeSelectChanged(int index);

protected:
    void slotOkButton() override;

private:
    void Build();
    void FillGroupList();
    void FillTypeList();
    void ShowPicture(const QImage& image);
    bool IsOwnOrBelow(const TySpMapGroup& group) const;
    int NextSequence(bool maps);
    // The staged copy of the chosen picture, under the map's GUID; empty, with what the operator
    // is told, when there is none.
    QString StorePicture(const QString& mapGuid, QString* refusal);
    // What is wrong with a picture, as the operator is told.
    static QString Refusal(MapPicture::Problem problem);
    // Why the picture could not be copied, from the errno.
    static QString CopyRefusal(int error);
    void SaveMapGroup(const QString& parent);
    bool SaveMap(const QString& parent, QString* refusal);

    unsigned char m_nMode;
    MapCtrlManager* m_pManager;
    TySpMapGroup m_spGroup;
    TySpMap m_spMap;
    QString m_sImagePath;
    int m_nMapType = 0;
    int m_nParent = 0;
    UI::QColorComboBox* m_pGroupList = nullptr;
    UI::QColorComboBox* m_pTypeList = nullptr;
    QColorLineEdit* m_pName = nullptr;
    QColorLineEdit* m_pAddress = nullptr;
    QPirelButton* m_pBrowse = nullptr;
    QGraphicsView* m_pPreview = nullptr;
};
