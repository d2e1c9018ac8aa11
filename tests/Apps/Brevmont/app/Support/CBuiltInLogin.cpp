#include "CBuiltInLogin.h"

#include "QProgramLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

CBuiltInLogin::CBuiltInLogin()
{
    connect(&m_timer, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        fields.at(0)->setText(QStringLiteral("qorvy"));
        fields.at(1)->setText(QStringLiteral("qorvy"));
        QTest::keyClick(fields.at(1), Qt::Key_Return);
    });
    m_timer.start(20);
}
