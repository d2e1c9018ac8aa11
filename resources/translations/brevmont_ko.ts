<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation type="unfinished">확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">취소</translation>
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
        <translation type="unfinished">완료</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">취소</translation>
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
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MainPanel</name>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>사용자 ID 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Program UnLock</source>
        <translation>프로그램 잠금 해제</translation>
    </message>
    <message>
        <source>Program Lock</source>
        <translation>프로그램 잠금</translation>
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
        <translation>장치에서 이벤트가 감지되었습니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDevice</name>
    <message>
        <source>10 sec</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>Auto stream</source>
        <translation>자동 스트림</translation>
    </message>
    <message>
        <source>1st stream</source>
        <translation>1번 스트림</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2번 스트림</translation>
    </message>
    <message>
        <source>Status check</source>
        <translation>상태 확인</translation>
    </message>
    <message>
        <source>Multi stream setup</source>
        <translation>멀티 스트림 설정</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDialog</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>긴급 녹화</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1.</source>
        <translation>환경 설정을 %1에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDisplay</name>
    <message>
        <source>3 sec</source>
        <translation>3초</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>OSD display</source>
        <translation>OSD 표시</translation>
    </message>
    <message>
        <source>Record status</source>
        <translation>녹화 상태</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>카메라 이름</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Event alert</source>
        <translation>이벤트 알림</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>표시 시간</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceEmergencyRecord</name>
    <message>
        <source>1st stream</source>
        <translation>1번 스트림</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2번 스트림</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>저장 경로</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Record stream</source>
        <translation>녹화 스트림</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>스트림</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>녹화 시간</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>기간</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceLog</name>
    <message>
        <source>3 months</source>
        <translation>3개월</translation>
    </message>
    <message>
        <source>4 months</source>
        <translation>4개월</translation>
    </message>
    <message>
        <source>5 months</source>
        <translation>5개월</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6개월</translation>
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
        <translation>로그</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>저장 기간</translation>
    </message>
    <message>
        <source>Output Count</source>
        <translation>출력 개수</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceSystem</name>
    <message>
        <source>Date time format</source>
        <translation>날짜 시간 형식</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Modified language will be applied after restarting the program.</source>
        <translation>변경한 언어는 프로그램을 다시 시작한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceUser</name>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20분</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40분</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50분</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>Automatic login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Program starts automatically login</source>
        <translation>프로그램 시작 시 자동 로그인</translation>
    </message>
    <message>
        <source>Abnormal termination during the last session recovery</source>
        <translation>비정상 종료 시 마지막 세션 복구</translation>
    </message>
    <message>
        <source>Logout without user confirmation</source>
        <translation>사용자 확인 없이 로그아웃</translation>
    </message>
    <message>
        <source>Automatic Lock &amp; logout</source>
        <translation>자동 잠금 및 로그아웃</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Automatic Restore</source>
        <translation>자동 복원</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLockLogin</name>
    <message>
        <source>Program Lock</source>
        <translation>프로그램 잠금</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>ID 또는 비밀번호를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLogin</name>
    <message>
        <source>Login ID</source>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>ID 또는 비밀번호를 입력하십시오</translation>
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
