#pragma once

#include <QObject>
#include <QPixmap>
#include <QStringList>

namespace UI {

// A list of picture files that hands out the pictures.
class TFrameStruct : public QObject
{
    Q_OBJECT

public:
    explicit TFrameStruct(QObject* parent = nullptr);

    void addItem(const QString& path) { m_paths << path; }
    // An index outside the list changes nothing.
    void removeItem(int index);
    // The picture of the file at the index; a null picture outside the list.
    QPixmap getItem(int index) const;

private:
    QStringList m_paths;
};

} // namespace UI
