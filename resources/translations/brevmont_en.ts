<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BookMarkRegisterWidget</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMarkSearchWidget</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Emergency recording cannot start.[%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 activity log entries could not be written: %3</source>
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
    <name>CDeviceMaintenance</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset device(s) %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart device(s) %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default device(s) %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 device(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExportExecuter</name>
    <message>
        <source>Devices of this kind cannot export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not registered any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorder could not be reached or refused the login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorder did not start the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CYVOClipStream</name>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the channels is registered any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip file with its player could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No complete file could be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export ended before the end of the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of the export could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the recording came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording starts at %1, after %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording ends at %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorder stopped sending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipExportSetupDlg</name>
    <message>
        <source>Backup Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceFailureReason</name>
    <message>
        <source>Unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream ended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLog</name>
    <message>
        <source>DEVICE CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE CONNECT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE DISCONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE LOGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE LOGIN FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE EXPORT SUCCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE EXPORT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE PLAYBACK CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD STOP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventSearchPopupDlg</name>
    <message>
        <source>EventSearch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventSearchWidget</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin-Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Ch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventTypeSelectorWidget</name>
    <message>
        <source>All Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportStatusDlg</name>
    <message>
        <source>Reset Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Export Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JOVPlayBackCtrlManager</name>
    <message>
        <source>Playback timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JOVPlayBackDeviceRootInfoWidget</name>
    <message>
        <source>REC Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JOVPlayBackFuncWidget</name>
    <message>
        <source>Event Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapCtrlWidget</name>
    <message>
        <source>EmapMultiView</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapDeviceGroupListDlg</name>
    <message>
        <source>Group List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapEditDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapSidePanel</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PosEventSearchWidget</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDockWidget</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAddDeviceDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Login ID and Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device you want to add to the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the group name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAddUserGroupDlg</name>
    <message>
        <source>Add User Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAssignIpDlg</name>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, Gateway will be changes to the information entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAuthListModel</name>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time video surveillance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ control function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio In / Out Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Emergency Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the snapshot feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the playback functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using video backup feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using status view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using log view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using log backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Map view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QBackupWidgetDlg</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file(*.db3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Setup Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Setup Infomation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCmnHeaderView</name>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESCRIBED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCmnSetupTreeHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QColorMessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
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
    <name>QCommonTreeHeaderView</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceDlg</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceListHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceListModel</name>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceRegisterGroupDlg</name>
    <message>
        <source>Device Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check device(s) %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected group(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These devices did not acknowledge the request:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not update it at once some kind of model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Files (*.%1);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceTblView</name>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign New IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceTreeItemDelegate</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceTreeListModel</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDeviceTreeView</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDiscoveryDlg</name>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP cannot be requested from the device search; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a complete IP address and gateway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last number of the IP address would pass %1 for the last device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QEventRegisterDlg</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QEventSettingDialog</name>
    <message>
        <source>Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CounterClockwise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QEventTblHeaderView</name>
    <message>
        <source>EVENT IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE</source>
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
    <name>QEventTblView</name>
    <message>
        <source>%1 - Preset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Monitor %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Live %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Trigger %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 NVR(s), %2 Camera(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 NVR(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Camera(s)</source>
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
    <name>QFwUpgradeDlg</name>
    <message>
        <source>F/W Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade the firmware of %1 device(s) of model %2?
File: %3
Size: %4 bytes
SHA-256: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User canceled the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading firmware %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is larger than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLoginQuestionDlg</name>
    <message>
        <source>Onvif Discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Login ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QManualRegisterDlg</name>
    <message>
        <source>Modify device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif Service URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use KELPO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KELPO User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callback Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder Type A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login failed.(unknown error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain device information. Please check the connection information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different input port and the device port. Do you want to change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Device name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter IP address name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter KELPO User ID.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceDlg</name>
    <message>
        <source>Please select map first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Device Group first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device Group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the setup before placing devices registered since the last save:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceGroupDlg</name>
    <message>
        <source>Modify DeviceGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DeviceGroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapAddMapGroupDlg</name>
    <message>
        <source>Add Group/Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardening Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map picture is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map picture file is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map picture is not a PNG, JPEG or BMP picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map picture is damaged or cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be copied: the disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapColorDlg</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapPropertiesWidget</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Area Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size(w*h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapSidePanelWidget</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyMap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMapWidgetDlg</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Device first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device(s)?</source>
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
    <message>
        <source>Unknown Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ptz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sequence Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Backward Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Forward Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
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
    <name>QPreviewDlg</name>
    <message>
        <source>Preview Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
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
    <name>QSetupDeviceTreeView</name>
    <message>
        <source>Modify Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserAuthorityDlg</name>
    <message>
        <source>you have to choice one of &quot;live&quot; or &quot;playback&quot; or &quot;status&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserDeviceDlg</name>
    <message>
        <source>Selected device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device you want to add to the User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserDeviceGroupDlg</name>
    <message>
        <source>Selected device group list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the device group you want to add to the User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserDlg</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserEditorDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserFavoriteDlg</name>
    <message>
        <source>Selected favorite list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the Favorite you want to add to the User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserGroupNameDlg</name>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user group name is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserNameDlg</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty login id field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user ID is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Empty password &amp; confirm field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The password confirmation does not match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUserRegisterDlg</name>
    <message>
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected user group(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 user(s) will be deleted with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected user group can not be deleted. (Including the current login user information)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the user you want to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user is not included in the user group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Administrator group can not be modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Administrator group can not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in account can not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current login user can not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickViewDlg</name>
    <message>
        <source>Quick View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::AboutDlg</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::DispPanel</name>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using %1 Layout currently. Are you sure that you want to delete the selected layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no audio output device: the sound of the view cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no audio input device: the microphone cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::EventPanel</name>
    <message>
        <source>Snap List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LivePanel</name>
    <message>
        <source>Mic Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Instant Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to stop recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LogPanel</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid search time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activity log could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MainPanel</name>
    <message>
        <source>Invalid User ID or Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program UnLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to last session restore?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup changes could not be stored; the configuration stays as it was.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MapPanel</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Group Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::PlaybackPanel</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected. Reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::StatusPanel</name>
    <message>
        <source>All Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::TitlebarEx</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request for logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPageWidget</name>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchReportWriter</name>
    <message>
        <source>Event_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PosEvent_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupNameFields</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapshotSaving</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SvSetupDlg</name>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <source>SYSTEM START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM LOGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM LOGIN FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM LOGOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM LOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM UNLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM LOCK FAILED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No More Playback Display can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No More Status Display can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No More Log Display can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No More Map Display can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No More Event Display can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLineGraphicsScene</name>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceSourceTreeView</name>
    <message>
        <source>Device Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeEasyInstall</name>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Discovery found no device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeView</name>
    <message>
        <source>Open device web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvEventListView</name>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVENTOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvFavoriteTreeView</name>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Execution Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your favorite saving is completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvGroupTreeView</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeBase</name>
    <message>
        <source>Map Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeView</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::JvSetupMapTreeView</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Item?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QAddFavoriteDialog</name>
    <message>
        <source>Add Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as startup default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites are saved for the logged-in user. Please log in first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favorite could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start-up default of the other favorites could not be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QEasyInstallLogin</name>
    <message>
        <source>Smart Discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Connect Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Insert your ID or Password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QEventPopupWindowDialog</name>
    <message>
        <source>The event has been detected on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QEventScheduleTableView</name>
    <message>
        <source>MON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QEventSoundDialog</name>
    <message>
        <source>USER MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wav files (*.wav);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanel</name>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanelSearch</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDevice</name>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi stream setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDialog</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDisplay</name>
    <message>
        <source>3 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceEmergencyRecord</name>
    <message>
        <source>1st stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceLog</name>
    <message>
        <source>3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceSystem</name>
    <message>
        <source>Date time format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified language will be applied after restarting the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceUser</name>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program starts automatically login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal termination during the last session recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout without user confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Lock &amp; logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QProgramLockLogin</name>
    <message>
        <source>Program Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QProgramLogin</name>
    <message>
        <source>Login ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QPtzManageDialog</name>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QRenameDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QSaveLayoutDialog</name>
    <message>
        <source>Save Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputed name already exists. Please re-input name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QSavePresetDialog</name>
    <message>
        <source>Go Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI::QSelecteLayoutDialog</name>
    <message>
        <source>Add Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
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
    <name>UI::QTimeJumpDialog</name>
    <message>
        <source>Move Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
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
<context>
    <name>UserLog</name>
    <message>
        <source>USER LOGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER LOGOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER LOGIN FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP DEVICE CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP USER CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP EVENT CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP EXPORT SUCCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP EXPORT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP IMPORT SUCCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP IMPORT FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE SYSTEM CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE DEVICE CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE DISPLAY CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE USER CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREFERENCE LOG CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT MODIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUT CHANGED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAVORITE ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAVORITE DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAVORITE MODIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAVORITE APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART DISCOVERY START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART DISCOVERY STOP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VAEventSearchWidget</name>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfocus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir. Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tailgating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewModeMenus</name>
    <message>
        <source>Panomorph ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panomorph wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise 180 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counterclockwise 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counterclockwise 180 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Image Rotaion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
