#pragma once

class QMainWindow;
class QStatusBar;
class QWidget;

// The main window's form: its central widget and status bar.
class Ui_BrevmontClass
{
public:
    QWidget* centralWidget = nullptr;
    QStatusBar* statusBar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
