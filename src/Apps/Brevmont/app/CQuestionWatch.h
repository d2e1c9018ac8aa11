#pragma once

#include <QObject>

// Tells when one of the program's question boxes is shown, while watching.
class CQuestionWatch : public QObject
{
    Q_OBJECT

public:
    explicit CQuestionWatch(QObject* parent = nullptr);

    // Watches every object of the application, or stops.
    void Watch(bool on);

signals:
    void questionShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_bWatching = false;
};
