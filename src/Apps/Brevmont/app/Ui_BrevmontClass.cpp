#include "Ui_BrevmontClass.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <QWidget>

void Ui_BrevmontClass::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("BrevmontClass"));
    window->resize(960, 600);
    window->setMinimumSize(960, 600);
    window->setSizeIncrement(50, 5);
    window->setWindowOpacity(1.0);
    window->setDocumentMode(true);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(centralWidget->sizePolicy().hasHeightForWidth());
    centralWidget->setSizePolicy(policy);
    window->setCentralWidget(centralWidget);

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void Ui_BrevmontClass::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QCoreApplication::translate("BrevmontClass", "Brevmont"));
}
