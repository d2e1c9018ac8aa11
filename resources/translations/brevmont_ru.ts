<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Brevmont</name>
    <message>
        <source>Initialization of Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization of Modules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization of GUI...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization of Internal Process...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create recording file.[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough space to record. You need free space of minimum 100Mbytes.[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormally device is disconnected.[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency record is supported up to 16 channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is exited due to timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrevmontClass</name>
    <message>
        <source>Brevmont</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QColorMessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Готово</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QEventTypeTblView</name>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QExportTblView</name>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPirelCombobox</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPirelSearch</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSearchTblView</name>
    <message>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BILL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESET NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUR NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DURATION(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MainPanel</name>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>Неверный ID пользователя или пароль</translation>
    </message>
    <message>
        <source>Program UnLock</source>
        <translation>Разблокировка программы</translation>
    </message>
    <message>
        <source>Program Lock</source>
        <translation>Блокировка программы</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>No More Live Display can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QEventPopupWindowDialog</name>
    <message>
        <source>The event has been detected on the device</source>
        <translation>На устройстве обнаружено событие</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDevice</name>
    <message>
        <source>10 sec</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 с</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>Auto stream</source>
        <translation>Автопоток</translation>
    </message>
    <message>
        <source>1st stream</source>
        <translation>1-й поток</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2-й поток</translation>
    </message>
    <message>
        <source>Status check</source>
        <translation>Проверка состояния</translation>
    </message>
    <message>
        <source>Multi stream setup</source>
        <translation>Настройка потоков</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Живое видео</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDialog</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Экстренная запись</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDisplay</name>
    <message>
        <source>3 sec</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>OSD display</source>
        <translation>Экранное меню (OSD)</translation>
    </message>
    <message>
        <source>Record status</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Event alert</source>
        <translation>Оповещение о событии</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Время показа</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceEmergencyRecord</name>
    <message>
        <source>1st stream</source>
        <translation>1-й поток</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2-й поток</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 минуты</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Путь сохранения</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Record stream</source>
        <translation>Поток записи</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>Длительность записи</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceLog</name>
    <message>
        <source>3 months</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>4 months</source>
        <translation>4 месяца</translation>
    </message>
    <message>
        <source>5 months</source>
        <translation>5 месяцев</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>400</source>
        <translation>400</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Output Count</source>
        <translation>Число строк</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceSystem</name>
    <message>
        <source>Date time format</source>
        <translation>Формат даты и времени</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Modified language will be applied after restarting the program.</source>
        <translation>Новый язык будет применён после перезапуска программы.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceUser</name>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40 мин</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50 мин</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>Automatic login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>Program starts automatically login</source>
        <translation>Автоматический вход при запуске программы</translation>
    </message>
    <message>
        <source>Abnormal termination during the last session recovery</source>
        <translation>Восстановление сеанса после аварийного завершения</translation>
    </message>
    <message>
        <source>Logout without user confirmation</source>
        <translation>Выход без подтверждения пользователя</translation>
    </message>
    <message>
        <source>Automatic Lock &amp; logout</source>
        <translation>Автоблокировка и выход</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Automatic Restore</source>
        <translation>Автовосстановление</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLockLogin</name>
    <message>
        <source>Program Lock</source>
        <translation>Блокировка программы</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID входа</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>Введите ID и пароль</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLogin</name>
    <message>
        <source>Login ID</source>
        <translation>ID входа</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>Введите ID и пароль</translation>
    </message>
</context>
<context>
    <name>UI::QSplashDialog</name>
    <message>
        <source>Initialization...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::Titlebar</name>
    <message>
        <source>minimal System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Size System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
