/*
 * Turns an unfinished state into a refusal once the text reads as a number above the top: with top
 * 50, 99 is Invalid.
 */
#include "CRangeValidator.h"

CRangeValidator::CRangeValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State CRangeValidator::validate(QString& input, int& position) const
{
    const State state = QIntValidator::validate(input, position);
    bool number = false;
    const int value = locale().toInt(input, &number);
    return state == Intermediate && number && value > top() ? Invalid : state;
}
