#pragma once

#include <QIntValidator>

// An integer validator whose numbers above the top cannot even be typed (QIntValidator
// lets a number of the top's length through as unfinished input).
class CRangeValidator : public QIntValidator
{
    Q_OBJECT

public:
    CRangeValidator(int bottom, int top, QObject* parent);

    State validate(QString& input, int& position) const override;
};
