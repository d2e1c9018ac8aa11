#pragma once

#include "MapEditDialog.h"

#include <QColor>

class QMapColorGradientSlider;
class QMapColorPreview;
class QMapColorSquare;
class QPirelLineEdit;

// "Color Picker": a colour with its opacity, chosen on a saturation/value square under a
// hue slider or typed as H, S, V, R, G, B and Opacity. The caller reads okClicked, then
// color().
class QMapColorDlg : public MapEditDialog
{
    Q_OBJECT

public:
    explicit QMapColorDlg(QWidget* parent);

    QColor color() const;
    bool okClicked = false;

    QMapColorSquare* square() const { return m_pSquare; }
    QMapColorGradientSlider* hueSlider() const { return m_pSlider; }
    QMapColorPreview* preview() const { return m_pPreview; }
    // The fields H, S, V, R, G, B and Opacity, in that order.
    QPirelLineEdit* field(int index) const { return m_fields[index]; }

signals:
    void colorChanged(QColor colour);
    void checkedChanged(char channel);
    void colorSelected(QColor colour);

public slots:
    void UpdateWidgets();
    void SetHSV();
    void SetRGB();
    void SetHue(int hue);
    void SetColor(QColor colour);
    void SetVerticalSlider();
    void slotCancelButton() override;

protected:
    void slotOkButton() override;

private:
    enum Field { H, S, V, R, G, B, Opacity, FieldCount };
    void Build();
    int Value(Field field) const;
    void Write(Field field, int value);

    QMapColorSquare* m_pSquare = nullptr;
    QMapColorGradientSlider* m_pSlider = nullptr;
    QMapColorPreview* m_pPreview = nullptr;
    QPirelLineEdit* m_fields[FieldCount] = {};
    bool m_bHueSlider = false;
    bool m_bSliderConnected = false;
    // The alpha given to SetColor while Opacity was not edited; -1 once it was.
    int m_nGivenAlpha = -1;
};
