<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BookMarkRegisterWidget</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Добавить закладку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Bookmark 1</source>
        <translation>Закладка 1</translation>
    </message>
</context>
<context>
    <name>BookMarkSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Ни одно устройство не воспроизводится.</translation>
    </message>
</context>
<context>
    <name>Brevmont</name>
    <message>
        <source>Initialization of Data...</source>
        <translation>Инициализация данных...</translation>
    </message>
    <message>
        <source>Initialization of Modules...</source>
        <translation>Инициализация модулей...</translation>
    </message>
    <message>
        <source>Initialization of GUI...</source>
        <translation>Инициализация интерфейса...</translation>
    </message>
    <message>
        <source>Initialization of Internal Process...</source>
        <translation>Инициализация внутренних процессов...</translation>
    </message>
    <message>
        <source>Failed to create recording file.[%1]</source>
        <translation>Не удалось создать файл записи.[%1]</translation>
    </message>
    <message>
        <source>Not enough space to record. You need free space of minimum 100Mbytes.[%1]</source>
        <translation>Недостаточно места для записи. Требуется не менее 100 МБ свободного места.[%1]</translation>
    </message>
    <message>
        <source>Abnormally device is disconnected.[%1]</source>
        <translation>Устройство аварийно отключено.[%1]</translation>
    </message>
    <message>
        <source>Emergency record is supported up to 16 channels.</source>
        <translation>Экстренная запись поддерживается не более чем для 16 каналов.</translation>
    </message>
    <message>
        <source>The device is exited due to timeout.</source>
        <translation>Устройство отключено по тайм-ауту.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Вы действительно хотите выйти из программы?</translation>
    </message>
    <message>
        <source>Emergency recording cannot start.[%1]</source>
        <translation>Не удаётся начать экстренную запись.[%1]</translation>
    </message>
    <message>
        <source>%1 of %2 activity log entries could not be written: %3</source>
        <translation>Не удалось записать %1 из %2 записей журнала активности: %3</translation>
    </message>
</context>
<context>
    <name>BrevmontClass</name>
    <message>
        <source>Brevmont</source>
        <translation>Brevmont</translation>
    </message>
</context>
<context>
    <name>CDeviceMaintenance</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset device(s) %1 / %2</source>
        <translation>Сброс устройств %1 / %2</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Restart device(s) %1 / %2</source>
        <translation>Перезапуск устройств %1 / %2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Default device(s) %1 / %2</source>
        <translation>Заводские настройки устройств %1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 device(s)?</source>
        <translation>%1: устройств %2?</translation>
    </message>
</context>
<context>
    <name>CExportExecuter</name>
    <message>
        <source>Devices of this kind cannot export.</source>
        <translation>Устройства этого типа не могут выполнять экспорт.</translation>
    </message>
    <message>
        <source>The device is not registered any more.</source>
        <translation>Устройство больше не зарегистрировано.</translation>
    </message>
    <message>
        <source>The recorder could not be reached or refused the login.</source>
        <translation>Регистратор недоступен или отклонил вход.</translation>
    </message>
    <message>
        <source>The recorder did not start the export.</source>
        <translation>Регистратор не начал экспорт.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>Соединение с регистратором потеряно.</translation>
    </message>
</context>
<context>
    <name>CYVOClipStream</name>
    <message>
        <source>No file name was given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Не удаётся записать в папку %1.</translation>
    </message>
    <message>
        <source>None of the channels is registered any more.</source>
        <translation>Ни один из каналов больше не зарегистрирован.</translation>
    </message>
    <message>
        <source>The clip file with its player could not be made.</source>
        <translation>Не удалось создать файл клипа с проигрывателем.</translation>
    </message>
    <message>
        <source>No complete file could be written.</source>
        <translation>Не удалось записать ни одного полного файла.</translation>
    </message>
    <message>
        <source>The export ended before the end of the range.</source>
        <translation>Экспорт завершился до конца диапазона.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>Соединение с регистратором потеряно.</translation>
    </message>
    <message>
        <source>A file of the export could not be written.</source>
        <translation>Не удалось записать файл экспорта.</translation>
    </message>
    <message>
        <source>Nothing of the recording came.</source>
        <translation>Из записи ничего не пришло.</translation>
    </message>
    <message>
        <source>The recording starts at %1, after %2.</source>
        <translation>Запись начинается в %1, позже %2.</translation>
    </message>
    <message>
        <source>The recording ends at %1 of %2.</source>
        <translation>Запись заканчивается в %1, а не в %2.</translation>
    </message>
    <message>
        <source>The recorder stopped sending.</source>
        <translation>Регистратор перестал передавать данные.</translation>
    </message>
</context>
<context>
    <name>ClipExportSetupDlg</name>
    <message>
        <source>Backup Export</source>
        <translation>Экспорт архива</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Видеофайл</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Запрос...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>DeviceFailureReason</name>
    <message>
        <source>Unreachable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>Вход отклонён</translation>
    </message>
    <message>
        <source>Codec not supported</source>
        <translation>Кодек не поддерживается</translation>
    </message>
    <message>
        <source>Stream ended</source>
        <translation>Поток прерван</translation>
    </message>
</context>
<context>
    <name>DeviceLog</name>
    <message>
        <source>DEVICE CONNECT</source>
        <translation>ПОДКЛЮЧЕНИЕ УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>DEVICE CONNECT FAILED</source>
        <translation>ОШИБКА ПОДКЛЮЧЕНИЯ УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>DEVICE DISCONNECT</source>
        <translation>ОТКЛЮЧЕНИЕ УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>DEVICE LOGIN</source>
        <translation>ВХОД НА УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>DEVICE LOGIN FAILED</source>
        <translation>ОШИБКА ВХОДА НА УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>DEVICE EXPORT SUCCESS</source>
        <translation>ЭКСПОРТ С УСТРОЙСТВА ВЫПОЛНЕН</translation>
    </message>
    <message>
        <source>DEVICE EXPORT FAILED</source>
        <translation>ОШИБКА ЭКСПОРТА С УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>DEVICE PLAYBACK CONTROL</source>
        <translation>УПРАВЛЕНИЕ ВОСПРОИЗВЕДЕНИЕМ НА УСТРОЙСТВЕ</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD START</source>
        <translation>НАЧАЛО ЭКСТРЕННОЙ ЗАПИСИ УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD STOP</source>
        <translation>ОСТАНОВКА ЭКСТРЕННОЙ ЗАПИСИ УСТРОЙСТВА</translation>
    </message>
</context>
<context>
    <name>EventSearchPopupDlg</name>
    <message>
        <source>EventSearch</source>
        <translation>Поиск событий</translation>
    </message>
</context>
<context>
    <name>EventSearchWidget</name>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>Pin-Interest</source>
        <translation>Точка интереса</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Тревожная кнопка</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>All Ch</source>
        <translation>Все каналы</translation>
    </message>
</context>
<context>
    <name>EventTypeSelectorWidget</name>
    <message>
        <source>All Event</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
</context>
<context>
    <name>ExportStatusDlg</name>
    <message>
        <source>Reset Status</source>
        <translation>Сбросить состояние</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Backup Export Status</source>
        <translation>Состояние экспорта</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackCtrlManager</name>
    <message>
        <source>Playback timeline</source>
        <translation>Шкала воспроизведения</translation>
    </message>
    <message>
        <source>The bookmark could not be saved.</source>
        <translation>Не удалось сохранить закладку.</translation>
    </message>
    <message>
        <source>The bookmark could not be deleted.</source>
        <translation>Не удалось удалить закладку.</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackDeviceRootInfoWidget</name>
    <message>
        <source>REC Information</source>
        <translation>Сведения о записи</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackFuncWidget</name>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
</context>
<context>
    <name>MapCtrlWidget</name>
    <message>
        <source>EmapMultiView</source>
        <translation>EmapMultiView</translation>
    </message>
</context>
<context>
    <name>MapDeviceGroupListDlg</name>
    <message>
        <source>Group List</source>
        <translation>Список групп</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>Сначала выберите карту.</translation>
    </message>
</context>
<context>
    <name>MapEditDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MapSidePanel</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>PosEventSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>PropertiesDockWidget</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Группа устройств</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>Цвет устройства</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
</context>
<context>
    <name>QAddDeviceDlg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Please enter your Login ID and Password.</source>
        <translation>Введите имя входа и пароль.</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>Не удалось подключиться.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>Неверный идентификатор или пароль.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>Модель не поддерживается.</translation>
    </message>
    <message>
        <source>Internal Error.</source>
        <translation>Внутренняя ошибка.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>Неверный идентификатор пользователя или пароль</translation>
    </message>
</context>
<context>
    <name>QAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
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
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Selected device list</source>
        <translation>Список выбранных устройств</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the group</source>
        <translation>Выберите устройство для добавления в группу</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Root Group</source>
        <translation>Корневая группа</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>Превышено макс. число каналов панели</translation>
    </message>
    <message>
        <source>Please enter the group name.</source>
        <translation>Введите имя группы.</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Группа устройств</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Изменить пользователя</translation>
    </message>
</context>
<context>
    <name>QAddUserGroupDlg</name>
    <message>
        <source>Add User Group</source>
        <translation>Добавить группу пользователей</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Modify User Group</source>
        <translation>Изменить группу пользователей</translation>
    </message>
</context>
<context>
    <name>QAssignIpDlg</name>
    <message>
        <source>Device Information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Подсеть</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Assign IP Address</source>
        <translation>Назначить IP-адрес</translation>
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
        <source>Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, Gateway will be changes to the information entered.</source>
        <translation>Для нескольких устройств введённый IP-адрес получает первое, а каждое следующее — адрес на единицу больше. Подсеть и шлюз принимают введённые значения.</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Использовать DHCP</translation>
    </message>
</context>
<context>
    <name>QAuthListModel</name>
    <message>
        <source>Live</source>
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>Real-time video surveillance</source>
        <translation>Видеонаблюдение в реальном времени</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ control function</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Audio In / Out Control</source>
        <translation>Управление аудиовходом / выходом</translation>
    </message>
    <message>
        <source>Emergency Recording</source>
        <translation>Экстренная запись</translation>
    </message>
    <message>
        <source>Using Emergency Recording</source>
        <translation>Использование экстренной записи</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Using the snapshot feature</source>
        <translation>Использование снимков</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Using the playback functions</source>
        <translation>Использование функций воспроизведения</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Using video backup feature</source>
        <translation>Использование резервного копирования видео</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Using status view</source>
        <translation>Использование просмотра состояния</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Using log view</source>
        <translation>Использование просмотра журнала</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Резервная копия журнала</translation>
    </message>
    <message>
        <source>Using log backup</source>
        <translation>Использование резервного копирования журнала</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Using Map view</source>
        <translation>Использование карты</translation>
    </message>
</context>
<context>
    <name>QBackupWidgetDlg</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Backup file(*.db3)</source>
        <translation>Файл резервной копии(*.db3)</translation>
    </message>
    <message>
        <source>Export Setup Infomation</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Import Setup Infomation</source>
        <translation>Импорт настроек</translation>
    </message>
</context>
<context>
    <name>QCmnHeaderView</name>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>ФУНКЦИЯ</translation>
    </message>
    <message>
        <source>DESCRIBED</source>
        <translation>ОПИСАНИЕ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>ХОД</translation>
    </message>
</context>
<context>
    <name>QCmnSetupTreeHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>МОДЕЛЬ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>ВЕРСИЯ</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
</context>
<context>
    <name>QColorMessageBox</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>QCommonTreeHeaderView</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>QDeviceDlg</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>QDeviceListHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>МОДЕЛЬ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>ВЕРСИЯ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СОСТОЯНИЕ</translation>
    </message>
</context>
<context>
    <name>QDeviceListModel</name>
    <message>
        <source>Registered</source>
        <translation>Зарегистрировано</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Не зарегистрировано</translation>
    </message>
</context>
<context>
    <name>QDeviceRegisterGroupDlg</name>
    <message>
        <source>Device Search</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices.</source>
        <translation>Удалить выбранные устройства.</translation>
    </message>
    <message>
        <source>Check device(s) %1 / %2</source>
        <translation>Проверка устройств %1 / %2</translation>
    </message>
    <message>
        <source>All Group</source>
        <translation>Все группы</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected group(s)?</source>
        <translation>Удалить выбранные группы?</translation>
    </message>
    <message>
        <source>These devices did not acknowledge the request:
%1</source>
        <translation>Эти устройства не подтвердили запрос:
%1</translation>
    </message>
    <message>
        <source>You can not update it at once some kind of model</source>
        <translation>Нельзя обновить сразу устройства разных моделей</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>%1 Files (*.%1);;All Files (*)</source>
        <translation>Файлы %1 (*.%1);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>QDeviceTblView</name>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Assign New IP</source>
        <translation>Назначить новый IP</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeItemDelegate</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeListModel</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeView</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bps</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Fps</source>
        <translation>Кадр/с</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>QDiscoveryDlg</name>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Device Search</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>items found.</source>
        <translation>найдено.</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP-устройство</translation>
    </message>
    <message>
        <source>Onvif Device</source>
        <translation>Устройство Onvif</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>DHCP cannot be requested from the device search; nothing was sent.</source>
        <translation>DHCP нельзя запросить из поиска устройств; ничего не отправлено.</translation>
    </message>
    <message>
        <source>Please enter a complete IP address and gateway.</source>
        <translation>Введите полный IP-адрес и шлюз.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation>Недопустимая маска подсети.</translation>
    </message>
    <message>
        <source>The last number of the IP address would pass %1 for the last device.</source>
        <translation>Последнее число IP-адреса превысит %1 для последнего устройства.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>Ни один сетевой интерфейс не смог отправить поиск.</translation>
    </message>
</context>
<context>
    <name>QEventRegisterDlg</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>QEventSettingDialog</name>
    <message>
        <source>Device List</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Экстренная запись</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Показ события</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Popup Window</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Монитор</translation>
    </message>
    <message>
        <source>PTZ Preset</source>
        <translation>Предустановка PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA линия</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любое</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>CounterClockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
</context>
<context>
    <name>QEventTblHeaderView</name>
    <message>
        <source>EVENT IN</source>
        <translation>ВХОДНОЕ СОБЫТИЕ</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>ДЕЙСТВИЕ</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>ЦЕЛЬ</translation>
    </message>
</context>
<context>
    <name>QEventTblView</name>
    <message>
        <source>%1 - Preset %2</source>
        <translation>%1 - Предустановка %2</translation>
    </message>
    <message>
        <source>%1 - Monitor %2</source>
        <translation>%1 - Монитор %2</translation>
    </message>
    <message>
        <source>%1 - Live %2</source>
        <translation>%1 - Живое %2</translation>
    </message>
    <message>
        <source>%1 - Trigger %2</source>
        <translation>%1 - Триггер %2</translation>
    </message>
    <message>
        <source>%1 NVR(s), %2 Camera(s)</source>
        <translation>NVR: %1, камер: %2</translation>
    </message>
    <message>
        <source>%1 NVR(s)</source>
        <translation>NVR: %1</translation>
    </message>
    <message>
        <source>%1 Camera(s)</source>
        <translation>Камер: %1</translation>
    </message>
</context>
<context>
    <name>QEventTypeTblView</name>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Все события</translation>
    </message>
</context>
<context>
    <name>QExportTblView</name>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>РАЗМЕР</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>ПРОГРЕСС</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ПРОСМОТР</translation>
    </message>
</context>
<context>
    <name>QFwUpgradeDlg</name>
    <message>
        <source>F/W Upgrade</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Файл прошивки %1 пуст.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл прошивки %1.</translation>
    </message>
    <message>
        <source>Upgrade the firmware of %1 device(s) of model %2?
File: %3
Size: %4 bytes
SHA-256: %5</source>
        <translation>Обновить прошивку %1 устройств(а) модели %2?
Файл: %3
Размер: %4 байт
SHA-256: %5</translation>
    </message>
    <message>
        <source>User canceled the connection</source>
        <translation>Пользователь отменил подключение</translation>
    </message>
    <message>
        <source>Reading firmware...</source>
        <translation>Чтение прошивки...</translation>
    </message>
    <message>
        <source>Reading firmware %1%</source>
        <translation>Чтение прошивки %1%</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a regular file.</source>
        <translation>Файл прошивки %1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>The firmware file %1 is larger than %2 bytes.</source>
        <translation>Файл прошивки %1 больше %2 байт.</translation>
    </message>
</context>
<context>
    <name>QGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>СПИСОК ГРУПП</translation>
    </message>
</context>
<context>
    <name>QLoginQuestionDlg</name>
    <message>
        <source>Onvif Discovery</source>
        <translation>Обнаружение Onvif</translation>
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
        <source>Login ID</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Please enter your Login ID</source>
        <translation>Введите имя входа</translation>
    </message>
</context>
<context>
    <name>QManualRegisterDlg</name>
    <message>
        <source>Modify device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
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
        <source>IP Camera</source>
        <translation>IP-камера</translation>
    </message>
    <message>
        <source>Onvif Camera</source>
        <translation>Камера Onvif</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Видеорегистратор</translation>
    </message>
    <message>
        <source>NVR Camera</source>
        <translation>Камера NVR</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Setup Port</source>
        <translation>Порт настройки</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>Видеопорт</translation>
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
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Дополнительный поток</translation>
    </message>
    <message>
        <source>Onvif Service URI</source>
        <translation>URI службы Onvif</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Use KELPO</source>
        <translation>Использовать KELPO</translation>
    </message>
    <message>
        <source>KELPO User ID</source>
        <translation>Идентификатор KELPO</translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Порт поиска</translation>
    </message>
    <message>
        <source>Callback Port</source>
        <translation>Порт обратного вызова</translation>
    </message>
    <message>
        <source>KUV</source>
        <translation>KUV</translation>
    </message>
    <message>
        <source>Recorder Type A</source>
        <translation>Видеорегистратор, тип A</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>Successfully Connected</source>
        <translation>Подключение выполнено</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>Подключение не удалось.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>Неверный идентификатор или пароль.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>Модель не поддерживается.</translation>
    </message>
    <message>
        <source>The login failed.(unknown error)</source>
        <translation>Не удалось войти.(неизвестная ошибка)</translation>
    </message>
    <message>
        <source>Successfully Loaded</source>
        <translation>Загрузка выполнена</translation>
    </message>
    <message>
        <source>Please enter the address</source>
        <translation>Введите адрес</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>Не удалось подключиться.</translation>
    </message>
    <message>
        <source>Failed to obtain device information. Please check the connection information.</source>
        <translation>Не удалось получить сведения об устройстве. Проверьте параметры подключения.</translation>
    </message>
    <message>
        <source>Different input port and the device port. Do you want to change?</source>
        <translation>Введённый порт отличается от порта устройства. Изменить?</translation>
    </message>
    <message>
        <source>Please enter Device name.</source>
        <translation>Введите имя устройства.</translation>
    </message>
    <message>
        <source>Please enter IP address name.</source>
        <translation>Введите IP-адрес.</translation>
    </message>
    <message>
        <source>Please enter KELPO User ID.</source>
        <translation>Введите идентификатор KELPO.</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceDlg</name>
    <message>
        <source>Please select map first.</source>
        <translation>Сначала выберите карту.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Add Device Group</source>
        <translation>Добавить группу устройств</translation>
    </message>
    <message>
        <source>Please select Device Group first.</source>
        <translation>Сначала выберите группу устройств.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device Group?</source>
        <translation>Удалить выбранную группу устройств?</translation>
    </message>
    <message>
        <source>Save the setup before placing devices registered since the last save:
%1</source>
        <translation>Сохраните настройки, прежде чем размещать устройства, зарегистрированные после последнего сохранения:
%1</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceGroupDlg</name>
    <message>
        <source>Modify DeviceGroup</source>
        <translation>Изменить группу устройств</translation>
    </message>
    <message>
        <source>Add DeviceGroup</source>
        <translation>Добавить группу устройств</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>Введите имя.</translation>
    </message>
</context>
<context>
    <name>QMapAddMapGroupDlg</name>
    <message>
        <source>Add Group/Map</source>
        <translation>Добавить группу или карту</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Изменить карту</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Map Group</source>
        <translation>Группа карт</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Map Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Gardening Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>Введите имя.</translation>
    </message>
    <message>
        <source>Please enter the Address.</source>
        <translation>Введите адрес.</translation>
    </message>
    <message>
        <source>Please enter valid Address.</source>
        <translation>Введите правильный адрес.</translation>
    </message>
    <message>
        <source>The map picture is not a regular file.</source>
        <translation>Изображение карты не является обычным файлом.</translation>
    </message>
    <message>
        <source>The map picture file is larger than %1 MB.</source>
        <translation>Файл изображения карты больше %1 МБ.</translation>
    </message>
    <message>
        <source>The map picture is not a PNG, JPEG or BMP picture.</source>
        <translation>Изображение карты не является изображением PNG, JPEG или BMP.</translation>
    </message>
    <message>
        <source>The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.</source>
        <translation>Изображение карты слишком большое: не более %1 x %1 пикселей и %2 млн пикселей всего.</translation>
    </message>
    <message>
        <source>The map picture is damaged or cut short.</source>
        <translation>Изображение карты повреждено или обрезано.</translation>
    </message>
    <message>
        <source>The picture could not be copied: the disk is full.</source>
        <translation>Не удалось скопировать изображение: диск заполнен.</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>Не удалось скопировать изображение: %1</translation>
    </message>
</context>
<context>
    <name>QMapColorDlg</name>
    <message>
        <source>Color Picker</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>current</source>
        <translation>текущий</translation>
    </message>
    <message>
        <source>Opacity :</source>
        <translation>Непрозрачность :</translation>
    </message>
</context>
<context>
    <name>QMapPropertiesWidget</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Группа устройств</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Text Area Color</source>
        <translation>Цвет фона текста</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>Цвет устройства</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Тип линии</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Size(w*h)</source>
        <translation>Размер (ш*в)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
</context>
<context>
    <name>QMapSidePanelWidget</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>KeyMap</source>
        <translation>Обзор</translation>
    </message>
</context>
<context>
    <name>QMapWidgetDlg</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>Сначала выберите карту.</translation>
    </message>
    <message>
        <source>Please select Device first.</source>
        <translation>Сначала выберите устройство.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device(s)?</source>
        <translation>Удалить выбранные устройства?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Приложение уже запущено</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <translation>Неизвестное событие</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Мгновенное воспроизведение</translation>
    </message>
    <message>
        <source>Ptz</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Поворот изображения</translation>
    </message>
    <message>
        <source>Close Sequence Mode</source>
        <translation>Выйти из режима последовательности</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Экстренная запись</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Iris Close</source>
        <translation>Закрыть диафрагму</translation>
    </message>
    <message>
        <source>Iris Open</source>
        <translation>Открыть диафрагму</translation>
    </message>
    <message>
        <source>Focus Near</source>
        <translation>Фокус ближе</translation>
    </message>
    <message>
        <source>Focus Far</source>
        <translation>Фокус дальше</translation>
    </message>
    <message>
        <source>Smart Focus</source>
        <translation>Интеллектуальная фокусировка</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Fast Backward Play</source>
        <translation>Быстрое воспроизведение назад</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>Fast Forward Play</source>
        <translation>Быстрое воспроизведение вперёд</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>Переход ко времени</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Монитор событий</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Alarm1</source>
        <translation>Тревога1</translation>
    </message>
    <message>
        <source>Alarm2</source>
        <translation>Тревога2</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA линия</translation>
    </message>
    <message>
        <source>VA Field</source>
        <translation>VA область</translation>
    </message>
    <message>
        <source>VA Absent</source>
        <translation>VA отсутствие</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>Обнаружение звука</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>QPirelCombobox</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>QPirelSearch</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>QPreviewDlg</name>
    <message>
        <source>Preview Video</source>
        <translation>Предпросмотр видео</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>QSearchTblView</name>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>СОБЫТИЕ</translation>
    </message>
    <message>
        <source>BILL</source>
        <translation>ЧЕК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>№</translation>
    </message>
    <message>
        <source>PRESET NAME</source>
        <translation>ИМЯ ПРЕСЕТА</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TOUR NAME</source>
        <translation>ИМЯ ТУРА</translation>
    </message>
    <message>
        <source>DURATION(S)</source>
        <translation>ДЛИТЕЛЬНОСТЬ (С)</translation>
    </message>
    <message>
        <source>DATE TIME</source>
        <translation>ДАТА И ВРЕМЯ</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>ПОЛЬЗОВАТЕЛЬ</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>ЖУРНАЛ</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ПОДРОБНОСТИ</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>РЕАКЦИЯ НА СОБЫТИЕ</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>ЦЕЛЬ</translation>
    </message>
</context>
<context>
    <name>QSetupDeviceTreeView</name>
    <message>
        <source>Modify Device</source>
        <translation>Изменить устройство</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>Удалить устройство</translation>
    </message>
    <message>
        <source>Check Device</source>
        <translation>Проверить устройство</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>Открыть веб-страницу устройства</translation>
    </message>
</context>
<context>
    <name>QUserAuthorityDlg</name>
    <message>
        <source>you have to choice one of &quot;live&quot; or &quot;playback&quot; or &quot;status&quot;.</source>
        <translation>Нужно выбрать «живое видео», «воспроизведение» или «состояние».</translation>
    </message>
</context>
<context>
    <name>QUserDeviceDlg</name>
    <message>
        <source>Selected device list</source>
        <translation>Список выбранных устройств</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the User</source>
        <translation>Выберите устройство, которое нужно добавить пользователю</translation>
    </message>
</context>
<context>
    <name>QUserDeviceGroupDlg</name>
    <message>
        <source>Selected device group list</source>
        <translation>Выбранные группы устройств</translation>
    </message>
    <message>
        <source>Please select the device group you want to add to the User</source>
        <translation>Выберите группу устройств, которую нужно добавить пользователю</translation>
    </message>
</context>
<context>
    <name>QUserDlg</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>QUserEditorDlg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QUserFavoriteDlg</name>
    <message>
        <source>Selected favorite list</source>
        <translation>Выбранное избранное</translation>
    </message>
    <message>
        <source>Please select the Favorite you want to add to the User</source>
        <translation>Выберите избранное, которое нужно добавить пользователю</translation>
    </message>
</context>
<context>
    <name>QUserGroupNameDlg</name>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>Поле имени пустое.</translation>
    </message>
    <message>
        <source>The user group name is already in use.</source>
        <translation>Это имя группы пользователей уже используется.</translation>
    </message>
</context>
<context>
    <name>QUserGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>СПИСОК ГРУПП</translation>
    </message>
</context>
<context>
    <name>QUserNameDlg</name>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>Поле имени пустое.</translation>
    </message>
    <message>
        <source>Empty login id field.</source>
        <translation>Поле логина пустое.</translation>
    </message>
    <message>
        <source>The user ID is already in use.</source>
        <translation>Этот логин уже используется.</translation>
    </message>
    <message>
        <source> Empty password &amp; confirm field.</source>
        <translation> Поля пароля и подтверждения пустые.</translation>
    </message>
    <message>
        <source> The password confirmation does not match.</source>
        <translation> Подтверждение не совпадает с паролем.</translation>
    </message>
</context>
<context>
    <name>QUserRegisterDlg</name>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>User Modify</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected user group(s)?</source>
        <translation>Удалить выбранные группы пользователей?</translation>
    </message>
    <message>
        <source>%1 user(s) will be deleted with it.</source>
        <translation>Вместе с ней будет удалено пользователей: %1.</translation>
    </message>
    <message>
        <source>The selected user group can not be deleted. (Including the current login user information)</source>
        <translation>Выбранную группу пользователей удалить нельзя. (В ней текущий пользователь)</translation>
    </message>
    <message>
        <source>Choose the user you want to edit.</source>
        <translation>Выберите пользователя для изменения.</translation>
    </message>
    <message>
        <source>This user is not included in the user group.</source>
        <translation>Этот пользователь не входит в группу пользователей.</translation>
    </message>
    <message>
        <source>The Administrator group can not be modified.</source>
        <translation>Группу Administrator нельзя изменить.</translation>
    </message>
    <message>
        <source>The Administrator group can not be deleted.</source>
        <translation>Группу Administrator нельзя удалить.</translation>
    </message>
    <message>
        <source>The built-in account can not be deleted.</source>
        <translation>Встроенную учётную запись нельзя удалить.</translation>
    </message>
    <message>
        <source>The current login user can not be deleted.</source>
        <translation>Текущего вошедшего пользователя нельзя удалить.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Continuous</source>
        <translation>Непрерывная</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Потеря видео</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Тревожная кнопка</translation>
    </message>
</context>
<context>
    <name>QuickViewDlg</name>
    <message>
        <source>Quick View</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Основной поток</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Дополнительный поток</translation>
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
    <name>SELVANTAV2::DispPanel</name>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Сохранить раскладку</translation>
    </message>
    <message>
        <source>Cancel Layout</source>
        <translation>Отменить раскладку</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Не удалось сохранить раскладку.</translation>
    </message>
    <message>
        <source>You are using %1 Layout currently. Are you sure that you want to delete the selected layout?</source>
        <translation>Сейчас используется раскладка %1. Вы действительно хотите удалить выбранную раскладку?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected layout?</source>
        <translation>Вы действительно хотите удалить выбранную раскладку?</translation>
    </message>
    <message>
        <source>The layout could not be deleted.</source>
        <translation>Не удалось удалить раскладку.</translation>
    </message>
    <message>
        <source>There is no audio output device: the sound of the view cannot be played.</source>
        <translation>Нет устройства вывода звука: звук вида нельзя воспроизвести.</translation>
    </message>
    <message>
        <source>There is no audio input device: the microphone cannot be used.</source>
        <translation>Нет устройства ввода звука: микрофон нельзя использовать.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::EventPanel</name>
    <message>
        <source>Snap List</source>
        <translation>Список снимков</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LivePanel</name>
    <message>
        <source>Mic Volume</source>
        <translation>Громкость микрофона</translation>
    </message>
    <message>
        <source>Audio Volume</source>
        <translation>Громкость звука</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Монитор событий</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 минуты</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 минуты</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 минут</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Экстренная запись</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>Фильтр «рыбий глаз»</translation>
    </message>
    <message>
        <source>VCA Overlay</source>
        <translation>Наложение VCA</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Мгновенное воспроизведение</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Поворот изображения</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>Открыть веб-страницу устройства</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>Go Preset</source>
        <translation>Перейти к пресету</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>Запустить тур</translation>
    </message>
    <message>
        <source>Close PTZ Control</source>
        <translation>Закрыть управление PTZ</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>Переход ко времени</translation>
    </message>
    <message>
        <source>Close Instant Playback</source>
        <translation>Закрыть мгновенное воспроизведение</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>Закрыть цифровой зум</translation>
    </message>
    <message>
        <source>Are you sure you want to stop recording?</source>
        <translation>Вы действительно хотите остановить запись?</translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>У этой камеры нет PTZ.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LogPanel</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Invalid search time </source>
        <translation>Недопустимое время поиска </translation>
    </message>
    <message>
        <source>The activity log could not be read.</source>
        <translation>Не удалось прочитать журнал действий.</translation>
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
    <message>
        <source>Are you sure you want to last session restore?</source>
        <translation>Восстановить последний сеанс?</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>The setup changes could not be stored; the configuration stays as it was.
%1</source>
        <translation>Изменения настройки не удалось сохранить; конфигурация осталась прежней.
%1</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MapPanel</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Show Group Color</source>
        <translation>Показывать цвет группы</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Мини-карта</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::PlaybackPanel</name>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>Состояние экспорта</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>Move first</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Быстрая перемотка назад</translation>
    </message>
    <message>
        <source>play</source>
        <translation>воспроизведение</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Быстрая перемотка вперёд</translation>
    </message>
    <message>
        <source>Move last</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>Step change</source>
        <translation>Изменить шаг</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>1 Frame</source>
        <translation>1 кадр</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 секунд</translation>
    </message>
    <message>
        <source>10 Second</source>
        <translation>10 секунд</translation>
    </message>
    <message>
        <source>30 Second</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Поворот изображения</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>Закрыть цифровой зум</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>Фильтр «рыбий глаз»</translation>
    </message>
    <message>
        <source>Disconnected. Reconnecting...</source>
        <translation>Соединение потеряно. Повторное подключение...</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::StatusPanel</name>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Не удалось записать файл «%1».</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::TitlebarEx</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Завершить работу</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Request for logout</source>
        <translation>Запрос на выход</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>  Search</source>
        <translation>  Поиск</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>Не удалось выполнить поиск на устройстве.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Ни одно устройство не воспроизводится.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Идёт поиск...</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>Отчёт остановлен и не записан.</translation>
    </message>
</context>
<context>
    <name>SearchPageWidget</name>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Book Mark</source>
        <translation>Закладка</translation>
    </message>
    <message>
        <source>POS Event</source>
        <translation>Событие POS</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>Не удалось выполнить поиск на устройстве.</translation>
    </message>
    <message>
        <source>The report was written.</source>
        <translation>Отчёт записан.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>Отчёт остановлен и не записан.</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>Ничего не найдено.</translation>
    </message>
</context>
<context>
    <name>SearchReportWriter</name>
    <message>
        <source>Event_</source>
        <translation>Событие_</translation>
    </message>
    <message>
        <source>PosEvent_</source>
        <translation>СобытиеPOS_</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>The report file could not be written: %1</source>
        <translation>Не удалось записать файл отчёта: %1</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>Не удалось выполнить поиск на устройстве.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Ни одно устройство не воспроизводится.</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
</context>
<context>
    <name>SetupNameFields</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>SnapshotSaving</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation>Не удалось сохранить снимок.</translation>
    </message>
</context>
<context>
    <name>SvSetupDlg</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Конфигурация</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <source>SYSTEM START</source>
        <translation>ЗАПУСК СИСТЕМЫ</translation>
    </message>
    <message>
        <source>SYSTEM CLOSE</source>
        <translation>ЗАВЕРШЕНИЕ РАБОТЫ СИСТЕМЫ</translation>
    </message>
    <message>
        <source>SETUP CHANGED</source>
        <translation>КОНФИГУРАЦИЯ ИЗМЕНЕНА</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>НАСТРОЙКИ ИЗМЕНЕНЫ</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN</source>
        <translation>ВХОД В СИСТЕМУ</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN FAILED</source>
        <translation>ОШИБКА ВХОДА В СИСТЕМУ</translation>
    </message>
    <message>
        <source>SYSTEM LOGOUT</source>
        <translation>ВЫХОД ИЗ СИСТЕМЫ</translation>
    </message>
    <message>
        <source>SYSTEM LOCK</source>
        <translation>БЛОКИРОВКА СИСТЕМЫ</translation>
    </message>
    <message>
        <source>SYSTEM UNLOCK</source>
        <translation>РАЗБЛОКИРОВКА СИСТЕМЫ</translation>
    </message>
    <message>
        <source>SYSTEM LOCK FAILED</source>
        <translation>ОШИБКА БЛОКИРОВКИ СИСТЕМЫ</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Сохранить раскладку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>No More Live Display can be added</source>
        <translation>Больше нельзя добавить экран живого видео</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>Живое видео %1</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>No More Playback Display can be added</source>
        <translation>Больше нельзя добавить экран воспроизведения</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>No More Status Display can be added</source>
        <translation>Больше нельзя добавить экран состояния</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>No More Log Display can be added</source>
        <translation>Больше нельзя добавить экран журнала</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>No More Map Display can be added</source>
        <translation>Больше нельзя добавить экран карты</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>No More Event Display can be added</source>
        <translation>Больше нельзя добавить экран событий</translation>
    </message>
    <message>
        <source>Close Display</source>
        <translation>Закрыть экран</translation>
    </message>
    <message>
        <source>Add Live</source>
        <translation>Добавить живое видео</translation>
    </message>
    <message>
        <source>Add Playback</source>
        <translation>Добавить воспроизведение</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Добавить состояние</translation>
    </message>
    <message>
        <source>Add Log</source>
        <translation>Добавить журнал</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Добавить события</translation>
    </message>
    <message>
        <source>tab close</source>
        <translation>Закрыть вкладку</translation>
    </message>
</context>
<context>
    <name>TimeLineGraphicsScene</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Bookmark #%1</source>
        <translation>Закладка №%1</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceSourceTreeView</name>
    <message>
        <source>Device Connect</source>
        <translation>Подключить устройство</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>Отключить устройство</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeEasyInstall</name>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>Smart Discovery found no device.</source>
        <translation>Интеллектуальный поиск не нашёл ни одного устройства.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>Ни один сетевой интерфейс не смог отправить поиск.</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeView</name>
    <message>
        <source>Open device web page</source>
        <translation>Открыть веб-страницу устройства</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>QuickView</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Не удалось переименовать.</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Переименовать устройство</translation>
    </message>
    <message>
        <source>Rename Success.</source>
        <translation>Устройство переименовано.</translation>
    </message>
</context>
<context>
    <name>UI::JvEventListView</name>
    <message>
        <source>Live</source>
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>АДРЕС</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>СОБЫТИЕ</translation>
    </message>
    <message>
        <source>EVENTOUT</source>
        <translation>РЕАКЦИЯ НА СОБЫТИЕ</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>ЦЕЛЬ</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
</context>
<context>
    <name>UI::JvFavoriteTreeView</name>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Default Execution Setting</source>
        <translation>Запускать по умолчанию при старте</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename Favorite</source>
        <translation>Переименовать избранное</translation>
    </message>
    <message>
        <source>Modify Favorite</source>
        <translation>Изменить избранное</translation>
    </message>
    <message>
        <source>Your favorite saving is completed.</source>
        <translation>Избранное сохранено.</translation>
    </message>
</context>
<context>
    <name>UI::JvGroupTreeView</name>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>Превышено максимальное число каналов панели</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeBase</name>
    <message>
        <source>Map Open</source>
        <translation>Открыть карту</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>UI::JvSetupMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Item?</source>
        <translation>Удалить выбранный элемент?</translation>
    </message>
</context>
<context>
    <name>UI::QAddFavoriteDialog</name>
    <message>
        <source>Add Favorite</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Run as startup default</source>
        <translation>Запускать по умолчанию при старте</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <source>Favorites are saved for the logged-in user. Please log in first.</source>
        <translation>Избранное сохраняется для вошедшего пользователя. Сначала выполните вход.</translation>
    </message>
    <message>
        <source>The favorite could not be saved.</source>
        <translation>Не удалось сохранить избранное.</translation>
    </message>
    <message>
        <source>The start-up default of the other favorites could not be cleared.</source>
        <translation>Не удалось снять запуск по умолчанию с других элементов избранного.</translation>
    </message>
</context>
<context>
    <name>UI::QEasyInstallLogin</name>
    <message>
        <source>Smart Discovery</source>
        <translation>Интеллектуальный поиск</translation>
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
        <source>Device</source>
        <translation>Устройство</translation>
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
        <source>Invalid Device Address</source>
        <translation>Неверный адрес устройства</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>Неверный ID пользователя или пароль</translation>
    </message>
    <message>
        <source>Device Connect Failed</source>
        <translation>Не удалось подключиться к устройству</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password.</source>
        <translation>Введите идентификатор или пароль.</translation>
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
    <name>UI::QEventScheduleTableView</name>
    <message>
        <source>MON</source>
        <translation>ПН</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>ВТ</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>СР</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>ЧТ</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>ПТ</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>СБ</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>ВС</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ВСЕ</translation>
    </message>
</context>
<context>
    <name>UI::QEventSoundDialog</name>
    <message>
        <source>USER MODE</source>
        <translation>РЕЖИМ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <source>wav files (*.wav);;All files (*.*)</source>
        <translation>Файлы wav (*.wav);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>Звуковой файл %1 невозможно воспроизвести: %2</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanel</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Smart Discovery</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Добавить в избранное</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanelSearch</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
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
    <name>UI::QPtzManageDialog</name>
    <message>
        <source>Manage</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Пресет</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Тур</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UI::QRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UI::QSaveLayoutDialog</name>
    <message>
        <source>Save Layout</source>
        <translation>Сохранить раскладку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>The inputed name already exists. Please re-input name</source>
        <translation>Такое имя уже существует. Введите другое имя</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>UI::QSavePresetDialog</name>
    <message>
        <source>Go Preset</source>
        <translation>Перейти к пресету</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>Запустить тур</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UI::QSelecteLayoutDialog</name>
    <message>
        <source>Add Layout</source>
        <translation>Добавить раскладку</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>UI::QSplashDialog</name>
    <message>
        <source>Initialization...</source>
        <translation>Инициализация...</translation>
    </message>
</context>
<context>
    <name>UI::QTimeJumpDialog</name>
    <message>
        <source>Move Time</source>
        <translation>Переход ко времени</translation>
    </message>
    <message>
        <source>Day / Time</source>
        <translation>День / время</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UI::Titlebar</name>
    <message>
        <source>minimal System</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Max System</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Normal Size System</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close System</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Системное меню</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Переключить</translation>
    </message>
</context>
<context>
    <name>UserLog</name>
    <message>
        <source>USER LOGIN</source>
        <translation>ВХОД ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>USER LOGOUT</source>
        <translation>ВЫХОД ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>USER LOGIN FAILED</source>
        <translation>ОШИБКА ВХОДА ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>SETUP DEVICE CHANGED</source>
        <translation>ИЗМЕНЕНА КОНФИГУРАЦИЯ УСТРОЙСТВ</translation>
    </message>
    <message>
        <source>SETUP USER CHANGED</source>
        <translation>ИЗМЕНЕНА КОНФИГУРАЦИЯ ПОЛЬЗОВАТЕЛЕЙ</translation>
    </message>
    <message>
        <source>SETUP EVENT CHANGED</source>
        <translation>ИЗМЕНЕНА КОНФИГУРАЦИЯ СОБЫТИЙ</translation>
    </message>
    <message>
        <source>SETUP EXPORT SUCCESS</source>
        <translation>ЭКСПОРТ КОНФИГУРАЦИИ ВЫПОЛНЕН</translation>
    </message>
    <message>
        <source>SETUP EXPORT FAILED</source>
        <translation>ОШИБКА ЭКСПОРТА КОНФИГУРАЦИИ</translation>
    </message>
    <message>
        <source>SETUP IMPORT SUCCESS</source>
        <translation>ИМПОРТ КОНФИГУРАЦИИ ВЫПОЛНЕН</translation>
    </message>
    <message>
        <source>SETUP IMPORT FAILED</source>
        <translation>ОШИБКА ИМПОРТА КОНФИГУРАЦИИ</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>НАСТРОЙКИ ИЗМЕНЕНЫ</translation>
    </message>
    <message>
        <source>PREFERENCE SYSTEM CHANGED</source>
        <translation>ИЗМЕНЕНЫ НАСТРОЙКИ СИСТЕМЫ</translation>
    </message>
    <message>
        <source>PREFERENCE DEVICE CHANGED</source>
        <translation>ИЗМЕНЕНЫ НАСТРОЙКИ УСТРОЙСТВ</translation>
    </message>
    <message>
        <source>PREFERENCE DISPLAY CHANGED</source>
        <translation>ИЗМЕНЕНЫ НАСТРОЙКИ ЭКРАНА</translation>
    </message>
    <message>
        <source>PREFERENCE USER CHANGED</source>
        <translation>ИЗМЕНЕНЫ НАСТРОЙКИ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>PREFERENCE LOG CHANGED</source>
        <translation>ИЗМЕНЕНЫ НАСТРОЙКИ ЖУРНАЛА</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT ADD</source>
        <translation>ДОБАВЛЕНИЕ ПОЛЬЗОВАТЕЛЬСКОЙ РАСКЛАДКИ</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT DELETE</source>
        <translation>УДАЛЕНИЕ ПОЛЬЗОВАТЕЛЬСКОЙ РАСКЛАДКИ</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT MODIFY</source>
        <translation>ИЗМЕНЕНИЕ ПОЛЬЗОВАТЕЛЬСКОЙ РАСКЛАДКИ</translation>
    </message>
    <message>
        <source>LAYOUT CHANGED</source>
        <translation>РАСКЛАДКА ИЗМЕНЕНА</translation>
    </message>
    <message>
        <source>FAVORITE ADD</source>
        <translation>ДОБАВЛЕНИЕ В ИЗБРАННОЕ</translation>
    </message>
    <message>
        <source>FAVORITE DELETE</source>
        <translation>УДАЛЕНИЕ ИЗ ИЗБРАННОГО</translation>
    </message>
    <message>
        <source>FAVORITE MODIFY</source>
        <translation>ИЗМЕНЕНИЕ ИЗБРАННОГО</translation>
    </message>
    <message>
        <source>FAVORITE APPLY</source>
        <translation>ПРИМЕНЕНИЕ ИЗБРАННОГО</translation>
    </message>
    <message>
        <source>SMART DISCOVERY START</source>
        <translation>ЗАПУСК ИНТЕЛЛЕКТУАЛЬНОГО ПОИСКА</translation>
    </message>
    <message>
        <source>SMART DISCOVERY STOP</source>
        <translation>ОСТАНОВКА ИНТЕЛЛЕКТУАЛЬНОГО ПОИСКА</translation>
    </message>
</context>
<context>
    <name>VAEventSearchWidget</name>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Сопровождение</translation>
    </message>
    <message>
        <source>Line Detect</source>
        <translation>Пересечение линии</translation>
    </message>
    <message>
        <source>Field Detect</source>
        <translation>Обнаружение в зоне</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсутствие</translation>
    </message>
    <message>
        <source>Removal</source>
        <translation>Изъятие</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Праздношатание</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>Смена сцены</translation>
    </message>
    <message>
        <source>Unfocus</source>
        <translation>Расфокусировка</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Подсчёт на линии</translation>
    </message>
    <message>
        <source>Presense</source>
        <translation>Присутствие</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Завершить работу</translation>
    </message>
    <message>
        <source>Appear</source>
        <translation>Появление</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>Исчезновение</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановка</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Вмешательство</translation>
    </message>
    <message>
        <source>Dir. Filter</source>
        <translation>Фильтр направления</translation>
    </message>
    <message>
        <source>Speed Filter</source>
        <translation>Фильтр скорости</translation>
    </message>
    <message>
        <source>Tailgating</source>
        <translation>Проход следом</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>All Device</source>
        <translation>Все устройства</translation>
    </message>
</context>
<context>
    <name>ViewModeMenus</name>
    <message>
        <source>Panomorph ceiling</source>
        <translation>Panomorph (потолок)</translation>
    </message>
    <message>
        <source>Panomorph wall</source>
        <translation>Panomorph (стена)</translation>
    </message>
    <message>
        <source>Quad ceiling</source>
        <translation>Квадро (потолок)</translation>
    </message>
    <message>
        <source>Quad wall</source>
        <translation>Квадро (стена)</translation>
    </message>
    <message>
        <source>0 degree</source>
        <translation>0 градусов</translation>
    </message>
    <message>
        <source>Clockwise 90 degrees</source>
        <translation>90 градусов по часовой стрелке</translation>
    </message>
    <message>
        <source>Clockwise 180 degrees</source>
        <translation>180 градусов по часовой стрелке</translation>
    </message>
    <message>
        <source>Counterclockwise 90 degrees</source>
        <translation>90 градусов против часовой стрелки</translation>
    </message>
    <message>
        <source>Counterclockwise 180 degrees</source>
        <translation>180 градусов против часовой стрелки</translation>
    </message>
    <message>
        <source>Close Image Rotaion</source>
        <translation>Закрыть поворот изображения</translation>
    </message>
</context>
</TS>
