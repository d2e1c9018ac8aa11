<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>BookMarkRegisterWidget</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>북마크 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Bookmark 1</source>
        <translation>북마크 1</translation>
    </message>
</context>
<context>
    <name>BookMarkSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>재생 중인 장치가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Brevmont</name>
    <message>
        <source>Initialization of Data...</source>
        <translation>데이터 초기화 중...</translation>
    </message>
    <message>
        <source>Initialization of Modules...</source>
        <translation>모듈 초기화 중...</translation>
    </message>
    <message>
        <source>Initialization of GUI...</source>
        <translation>GUI 초기화 중...</translation>
    </message>
    <message>
        <source>Initialization of Internal Process...</source>
        <translation>내부 프로세스 초기화 중...</translation>
    </message>
    <message>
        <source>Failed to create recording file.[%1]</source>
        <translation>녹화 파일을 만들 수 없습니다.[%1]</translation>
    </message>
    <message>
        <source>Not enough space to record. You need free space of minimum 100Mbytes.[%1]</source>
        <translation>녹화할 공간이 부족합니다. 최소 100MB의 여유 공간이 필요합니다.[%1]</translation>
    </message>
    <message>
        <source>Abnormally device is disconnected.[%1]</source>
        <translation>장치 연결이 비정상적으로 끊어졌습니다.[%1]</translation>
    </message>
    <message>
        <source>Emergency record is supported up to 16 channels.</source>
        <translation>긴급 녹화는 최대 16채널까지 지원됩니다.</translation>
    </message>
    <message>
        <source>The device is exited due to timeout.</source>
        <translation>시간 초과로 장치 연결이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Emergency recording cannot start.[%1]</source>
        <translation>긴급 녹화를 시작할 수 없습니다.[%1]</translation>
    </message>
    <message>
        <source>%1 of %2 activity log entries could not be written: %3</source>
        <translation>활동 로그 항목 %2개 중 %1개를 기록하지 못했습니다: %3</translation>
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
        <translation>리셋</translation>
    </message>
    <message>
        <source>Reset device(s) %1 / %2</source>
        <translation>장치 리셋 %1 / %2</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>Restart device(s) %1 / %2</source>
        <translation>장치 재시작 %1 / %2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Default device(s) %1 / %2</source>
        <translation>장치 초기화 %1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 device(s)?</source>
        <translation>%1: 장치 %2대에 실행하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CExportExecuter</name>
    <message>
        <source>Devices of this kind cannot export.</source>
        <translation>이 종류의 장치는 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The device is not registered any more.</source>
        <translation>장치가 더 이상 등록되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The recorder could not be reached or refused the login.</source>
        <translation>녹화기에 연결할 수 없거나 로그인이 거부되었습니다.</translation>
    </message>
    <message>
        <source>The recorder did not start the export.</source>
        <translation>녹화기가 내보내기를 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>녹화기와의 연결이 끊어졌습니다.</translation>
    </message>
</context>
<context>
    <name>CYVOClipStream</name>
    <message>
        <source>No file name was given.</source>
        <translation>파일 이름이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>폴더 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>None of the channels is registered any more.</source>
        <translation>더 이상 등록된 채널이 없습니다.</translation>
    </message>
    <message>
        <source>The clip file with its player could not be made.</source>
        <translation>플레이어가 포함된 클립 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No complete file could be written.</source>
        <translation>완전한 파일을 기록하지 못했습니다.</translation>
    </message>
    <message>
        <source>The export ended before the end of the range.</source>
        <translation>범위가 끝나기 전에 내보내기가 끝났습니다.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>녹화기와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>A file of the export could not be written.</source>
        <translation>내보내기 파일을 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Nothing of the recording came.</source>
        <translation>녹화 영상이 하나도 오지 않았습니다.</translation>
    </message>
    <message>
        <source>The recording starts at %1, after %2.</source>
        <translation>녹화가 %2 이후인 %1에 시작됩니다.</translation>
    </message>
    <message>
        <source>The recording ends at %1 of %2.</source>
        <translation>녹화가 %2까지가 아니라 %1에 끝납니다.</translation>
    </message>
    <message>
        <source>The recorder stopped sending.</source>
        <translation>녹화기가 전송을 멈췄습니다.</translation>
    </message>
</context>
<context>
    <name>ClipExportSetupDlg</name>
    <message>
        <source>Backup Export</source>
        <translation>백업 내보내기</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>스트림</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>고화질 스트림</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>저화질 스트림</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>뷰어</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>비디오 파일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>요청 중...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DeviceFailureReason</name>
    <message>
        <source>Unreachable</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>로그인 거부됨</translation>
    </message>
    <message>
        <source>Codec not supported</source>
        <translation>지원되지 않는 코덱</translation>
    </message>
    <message>
        <source>Stream ended</source>
        <translation>스트림 종료됨</translation>
    </message>
</context>
<context>
    <name>DeviceLog</name>
    <message>
        <source>DEVICE CONNECT</source>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>DEVICE CONNECT FAILED</source>
        <translation>장치 연결 실패</translation>
    </message>
    <message>
        <source>DEVICE DISCONNECT</source>
        <translation>장치 연결 해제</translation>
    </message>
    <message>
        <source>DEVICE LOGIN</source>
        <translation>장치 로그인</translation>
    </message>
    <message>
        <source>DEVICE LOGIN FAILED</source>
        <translation>장치 로그인 실패</translation>
    </message>
    <message>
        <source>DEVICE EXPORT SUCCESS</source>
        <translation>장치 내보내기 성공</translation>
    </message>
    <message>
        <source>DEVICE EXPORT FAILED</source>
        <translation>장치 내보내기 실패</translation>
    </message>
    <message>
        <source>DEVICE PLAYBACK CONTROL</source>
        <translation>장치 재생 제어</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD START</source>
        <translation>장치 긴급 녹화 시작</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD STOP</source>
        <translation>장치 긴급 녹화 중지</translation>
    </message>
</context>
<context>
    <name>EventSearchPopupDlg</name>
    <message>
        <source>EventSearch</source>
        <translation>이벤트 검색</translation>
    </message>
</context>
<context>
    <name>EventSearchWidget</name>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>Pin-Interest</source>
        <translation>관심 지점</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>긴급</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>All Ch</source>
        <translation>전체 채널</translation>
    </message>
</context>
<context>
    <name>EventTypeSelectorWidget</name>
    <message>
        <source>All Event</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>비디오 손실</translation>
    </message>
</context>
<context>
    <name>ExportStatusDlg</name>
    <message>
        <source>Reset Status</source>
        <translation>상태 초기화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Backup Export Status</source>
        <translation>백업 내보내기 상태</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackCtrlManager</name>
    <message>
        <source>Playback timeline</source>
        <translation>재생 타임라인</translation>
    </message>
    <message>
        <source>The bookmark could not be saved.</source>
        <translation>북마크를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The bookmark could not be deleted.</source>
        <translation>북마크를 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackDeviceRootInfoWidget</name>
    <message>
        <source>REC Information</source>
        <translation>녹화 정보</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackFuncWidget</name>
    <message>
        <source>Event Search</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>썸네일</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>북마크</translation>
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
        <translation>그룹 목록</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>먼저 맵을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>MapEditDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MapSidePanel</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
</context>
<context>
    <name>PosEventSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>PropertiesDockWidget</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>장치 그룹</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>장치 색상</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>QAddDeviceDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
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
        <source>Please enter your Login ID and Password.</source>
        <translation>로그인 ID와 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>사용자 ID 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>지원하지 않는 모델입니다.</translation>
    </message>
    <message>
        <source>Internal Error.</source>
        <translation>내부 오류입니다.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>사용자 ID 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>QAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>그룹 수정</translation>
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
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Selected device list</source>
        <translation>선택한 장치 목록</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the group</source>
        <translation>그룹에 추가할 장치를 선택하십시오</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Root Group</source>
        <translation>루트 그룹</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>패널 최대 채널 초과</translation>
    </message>
    <message>
        <source>Please enter the group name.</source>
        <translation>그룹 이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>장치 그룹</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>사용자 수정</translation>
    </message>
</context>
<context>
    <name>QAddUserGroupDlg</name>
    <message>
        <source>Add User Group</source>
        <translation>사용자 그룹 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Modify User Group</source>
        <translation>사용자 그룹 수정</translation>
    </message>
</context>
<context>
    <name>QAssignIpDlg</name>
    <message>
        <source>Device Information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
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
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>서브넷</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Assign IP Address</source>
        <translation>IP 주소 할당</translation>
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
        <source>Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, Gateway will be changes to the information entered.</source>
        <translation>여러 장치의 경우 입력한 IP 주소를 첫 장치에 할당하고 다음 장치마다 1씩 늘립니다. 서브넷과 게이트웨이는 입력한 값으로 변경됩니다.</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>DHCP 사용</translation>
    </message>
</context>
<context>
    <name>QAuthListModel</name>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Real-time video surveillance</source>
        <translation>실시간 영상 감시</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ control function</source>
        <translation>PTZ 제어 기능</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Audio In / Out Control</source>
        <translation>오디오 입력 / 출력 제어</translation>
    </message>
    <message>
        <source>Emergency Recording</source>
        <translation>긴급 녹화</translation>
    </message>
    <message>
        <source>Using Emergency Recording</source>
        <translation>긴급 녹화 사용</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Using the snapshot feature</source>
        <translation>스냅샷 기능 사용</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Using the playback functions</source>
        <translation>재생 기능 사용</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Using video backup feature</source>
        <translation>영상 백업 기능 사용</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Using status view</source>
        <translation>상태 보기 사용</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Using log view</source>
        <translation>로그 보기 사용</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>로그 백업</translation>
    </message>
    <message>
        <source>Using log backup</source>
        <translation>로그 백업 사용</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Using Map view</source>
        <translation>지도 보기 사용</translation>
    </message>
</context>
<context>
    <name>QBackupWidgetDlg</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Backup file(*.db3)</source>
        <translation>백업 파일(*.db3)</translation>
    </message>
    <message>
        <source>Export Setup Infomation</source>
        <translation>설정 정보 내보내기</translation>
    </message>
    <message>
        <source>Import Setup Infomation</source>
        <translation>설정 정보 가져오기</translation>
    </message>
</context>
<context>
    <name>QCmnHeaderView</name>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>DESCRIBED</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>진행률</translation>
    </message>
</context>
<context>
    <name>QCmnSetupTreeHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>VER</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
</context>
<context>
    <name>QColorMessageBox</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>QCommonTreeHeaderView</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>QDeviceDlg</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>QDeviceListHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>VER</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>QDeviceListModel</name>
    <message>
        <source>Registered</source>
        <translation>등록됨</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>등록 안 됨</translation>
    </message>
</context>
<context>
    <name>QDeviceRegisterGroupDlg</name>
    <message>
        <source>Device Search</source>
        <translation>장치 검색</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices.</source>
        <translation>선택한 장치를 삭제하시겠습니까.</translation>
    </message>
    <message>
        <source>Check device(s) %1 / %2</source>
        <translation>장치 확인 %1 / %2</translation>
    </message>
    <message>
        <source>All Group</source>
        <translation>전체 그룹</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected group(s)?</source>
        <translation>선택한 그룹을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These devices did not acknowledge the request:
%1</source>
        <translation>다음 장치가 요청에 응답하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>You can not update it at once some kind of model</source>
        <translation>여러 종류의 모델을 한 번에 업데이트할 수 없습니다</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>%1 Files (*.%1);;All Files (*)</source>
        <translation>%1 파일 (*.%1);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>QDeviceTblView</name>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Assign New IP</source>
        <translation>새 IP 할당</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 보수</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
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
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeView</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bps</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Fps</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>버전</translation>
    </message>
</context>
<context>
    <name>QDiscoveryDlg</name>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Device Search</source>
        <translation>장치 검색</translation>
    </message>
    <message>
        <source>items found.</source>
        <translation>개 항목을 찾았습니다.</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IP 장치</translation>
    </message>
    <message>
        <source>Onvif Device</source>
        <translation>Onvif 장치</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>DHCP cannot be requested from the device search; nothing was sent.</source>
        <translation>장치 검색에서는 DHCP를 요청할 수 없습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Please enter a complete IP address and gateway.</source>
        <translation>완전한 IP 주소와 게이트웨이를 입력하십시오.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation>서브넷 마스크가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The last number of the IP address would pass %1 for the last device.</source>
        <translation>마지막 장치에서 IP 주소의 마지막 숫자가 %1을(를) 넘습니다.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>검색을 보낼 수 있는 네트워크 인터페이스가 없습니다.</translation>
    </message>
</context>
<context>
    <name>QEventRegisterDlg</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>이벤트 추가</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>QEventSettingDialog</name>
    <message>
        <source>Device List</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>긴급 녹화</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>이벤트 스폿</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>표시 시간</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Popup Window</source>
        <translation>팝업 창</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>PTZ Preset</source>
        <translation>PTZ 프리셋</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA 라인</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>CounterClockwise</source>
        <translation>시계 반대 방향</translation>
    </message>
</context>
<context>
    <name>QEventTblHeaderView</name>
    <message>
        <source>EVENT IN</source>
        <translation>이벤트 입력</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>이벤트 출력</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>대상</translation>
    </message>
</context>
<context>
    <name>QEventTblView</name>
    <message>
        <source>%1 - Preset %2</source>
        <translation>%1 - 프리셋 %2</translation>
    </message>
    <message>
        <source>%1 - Monitor %2</source>
        <translation>%1 - 모니터 %2</translation>
    </message>
    <message>
        <source>%1 - Live %2</source>
        <translation>%1 - 라이브 %2</translation>
    </message>
    <message>
        <source>%1 - Trigger %2</source>
        <translation>%1 - 트리거 %2</translation>
    </message>
    <message>
        <source>%1 NVR(s), %2 Camera(s)</source>
        <translation>NVR %1대, 카메라 %2대</translation>
    </message>
    <message>
        <source>%1 NVR(s)</source>
        <translation>NVR %1대</translation>
    </message>
    <message>
        <source>%1 Camera(s)</source>
        <translation>카메라 %1대</translation>
    </message>
</context>
<context>
    <name>QEventTypeTblView</name>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>모든 이벤트</translation>
    </message>
</context>
<context>
    <name>QExportTblView</name>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>QFwUpgradeDlg</name>
    <message>
        <source>F/W Upgrade</source>
        <translation>F/W 업그레이드</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>펌웨어 파일 %1이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>펌웨어 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Upgrade the firmware of %1 device(s) of model %2?
File: %3
Size: %4 bytes
SHA-256: %5</source>
        <translation>모델 %2의 장치 %1대의 펌웨어를 업그레이드하시겠습니까?
파일: %3
크기: %4 바이트
SHA-256: %5</translation>
    </message>
    <message>
        <source>User canceled the connection</source>
        <translation>사용자가 연결을 취소했습니다</translation>
    </message>
    <message>
        <source>Reading firmware...</source>
        <translation>펌웨어 읽는 중...</translation>
    </message>
    <message>
        <source>Reading firmware %1%</source>
        <translation>펌웨어 읽는 중 %1%</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a regular file.</source>
        <translation>펌웨어 파일 %1은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The firmware file %1 is larger than %2 bytes.</source>
        <translation>펌웨어 파일 %1이(가) %2바이트보다 큽니다.</translation>
    </message>
</context>
<context>
    <name>QGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>그룹 목록</translation>
    </message>
</context>
<context>
    <name>QLoginQuestionDlg</name>
    <message>
        <source>Onvif Discovery</source>
        <translation>Onvif 검색</translation>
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
        <source>Login ID</source>
        <translation>로그인 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Please enter your Login ID</source>
        <translation>로그인 ID를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>QManualRegisterDlg</name>
    <message>
        <source>Modify device</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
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
        <source>IP Camera</source>
        <translation>IP 카메라</translation>
    </message>
    <message>
        <source>Onvif Camera</source>
        <translation>Onvif 카메라</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>녹화기</translation>
    </message>
    <message>
        <source>NVR Camera</source>
        <translation>NVR 카메라</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Setup Port</source>
        <translation>설정 포트</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>영상 포트</translation>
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
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>서브 스트림</translation>
    </message>
    <message>
        <source>Onvif Service URI</source>
        <translation>Onvif 서비스 URI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Use KELPO</source>
        <translation>KELPO 사용</translation>
    </message>
    <message>
        <source>KELPO User ID</source>
        <translation>KELPO 사용자 ID</translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>검색 포트</translation>
    </message>
    <message>
        <source>Callback Port</source>
        <translation>콜백 포트</translation>
    </message>
    <message>
        <source>KUV</source>
        <translation>KUV</translation>
    </message>
    <message>
        <source>Recorder Type A</source>
        <translation>녹화기 유형 A</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Successfully Connected</source>
        <translation>연결되었습니다</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>사용자 ID 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>지원하지 않는 모델입니다.</translation>
    </message>
    <message>
        <source>The login failed.(unknown error)</source>
        <translation>로그인에 실패했습니다.(알 수 없는 오류)</translation>
    </message>
    <message>
        <source>Successfully Loaded</source>
        <translation>불러왔습니다</translation>
    </message>
    <message>
        <source>Please enter the address</source>
        <translation>주소를 입력하십시오</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to obtain device information. Please check the connection information.</source>
        <translation>장치 정보를 가져오지 못했습니다. 연결 정보를 확인하십시오.</translation>
    </message>
    <message>
        <source>Different input port and the device port. Do you want to change?</source>
        <translation>입력한 포트와 장치의 포트가 다릅니다. 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter Device name.</source>
        <translation>장치 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter IP address name.</source>
        <translation>IP 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter KELPO User ID.</source>
        <translation>KELPO 사용자 ID를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceDlg</name>
    <message>
        <source>Please select map first.</source>
        <translation>먼저 맵을 선택하십시오.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>그룹 선택</translation>
    </message>
    <message>
        <source>Add Device Group</source>
        <translation>장치 그룹 추가</translation>
    </message>
    <message>
        <source>Please select Device Group first.</source>
        <translation>먼저 장치 그룹을 선택하십시오.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device Group?</source>
        <translation>선택한 장치 그룹을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Save the setup before placing devices registered since the last save:
%1</source>
        <translation>마지막 저장 이후 등록한 장치를 배치하기 전에 설정을 저장하십시오:
%1</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceGroupDlg</name>
    <message>
        <source>Modify DeviceGroup</source>
        <translation>장치 그룹 수정</translation>
    </message>
    <message>
        <source>Add DeviceGroup</source>
        <translation>장치 그룹 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>QMapAddMapGroupDlg</name>
    <message>
        <source>Add Group/Map</source>
        <translation>그룹/맵 추가</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>맵 수정</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>그룹 수정</translation>
    </message>
    <message>
        <source>Map Group</source>
        <translation>맵 그룹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Map Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Gardening Plan</source>
        <translation>평면도</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter the Address.</source>
        <translation>주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter valid Address.</source>
        <translation>올바른 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>The map picture is not a regular file.</source>
        <translation>맵 이미지가 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The map picture file is larger than %1 MB.</source>
        <translation>맵 이미지 파일이 %1MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The map picture is not a PNG, JPEG or BMP picture.</source>
        <translation>맵 이미지가 PNG, JPEG 또는 BMP 이미지가 아닙니다.</translation>
    </message>
    <message>
        <source>The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.</source>
        <translation>맵 이미지가 너무 큽니다. 최대 %1 x %1 픽셀, 전체 %2백만 픽셀까지입니다.</translation>
    </message>
    <message>
        <source>The map picture is damaged or cut short.</source>
        <translation>맵 이미지가 손상되었거나 잘려 있습니다.</translation>
    </message>
    <message>
        <source>The picture could not be copied: the disk is full.</source>
        <translation>그림을 복사하지 못했습니다: 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>그림을 복사하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>QMapColorDlg</name>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>new</source>
        <translation>새 색상</translation>
    </message>
    <message>
        <source>current</source>
        <translation>현재 색상</translation>
    </message>
    <message>
        <source>Opacity :</source>
        <translation>불투명도 :</translation>
    </message>
</context>
<context>
    <name>QMapPropertiesWidget</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>장치 그룹</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색상</translation>
    </message>
    <message>
        <source>Text Area Color</source>
        <translation>텍스트 영역 색상</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>장치 색상</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색상</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Size(w*h)</source>
        <translation>크기(너비*높이)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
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
        <translation>지도</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>KeyMap</source>
        <translation>키맵</translation>
    </message>
</context>
<context>
    <name>QMapWidgetDlg</name>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>먼저 맵을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select Device first.</source>
        <translation>먼저 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device(s)?</source>
        <translation>선택한 장치를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>애플리케이션이 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <translation>알 수 없는 이벤트</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>즉시 재생</translation>
    </message>
    <message>
        <source>Ptz</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>영상 회전</translation>
    </message>
    <message>
        <source>Close Sequence Mode</source>
        <translation>시퀀스 모드 닫기</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>긴급 녹화</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>줌 인</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>줌 아웃</translation>
    </message>
    <message>
        <source>Iris Close</source>
        <translation>조리개 닫기</translation>
    </message>
    <message>
        <source>Iris Open</source>
        <translation>조리개 열기</translation>
    </message>
    <message>
        <source>Focus Near</source>
        <translation>초점 가까이</translation>
    </message>
    <message>
        <source>Focus Far</source>
        <translation>초점 멀리</translation>
    </message>
    <message>
        <source>Smart Focus</source>
        <translation>스마트 포커스</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>줌 아웃</translation>
    </message>
    <message>
        <source>Fast Backward Play</source>
        <translation>빠른 역방향 재생</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>한 프레임 뒤로</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>한 프레임 앞으로</translation>
    </message>
    <message>
        <source>Fast Forward Play</source>
        <translation>빠른 정방향 재생</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>시간 이동</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>팝업</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>이벤트 스팟</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Alarm1</source>
        <translation>알람1</translation>
    </message>
    <message>
        <source>Alarm2</source>
        <translation>알람2</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA 라인</translation>
    </message>
    <message>
        <source>VA Field</source>
        <translation>VA 영역</translation>
    </message>
    <message>
        <source>VA Absent</source>
        <translation>VA 부재</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>오디오 감지</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
</context>
<context>
    <name>QPirelCombobox</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>QPirelSearch</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>QPreviewDlg</name>
    <message>
        <source>Preview Video</source>
        <translation>영상 미리보기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>QSearchTblView</name>
    <message>
        <source>TIME</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>BILL</source>
        <translation>영수증</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>PRESET NAME</source>
        <translation>프리셋 이름</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TOUR NAME</source>
        <translation>투어 이름</translation>
    </message>
    <message>
        <source>DURATION(S)</source>
        <translation>지속 시간(초)</translation>
    </message>
    <message>
        <source>DATE TIME</source>
        <translation>날짜 시간</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>이벤트 출력</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>대상</translation>
    </message>
</context>
<context>
    <name>QSetupDeviceTreeView</name>
    <message>
        <source>Modify Device</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>장치 삭제</translation>
    </message>
    <message>
        <source>Check Device</source>
        <translation>장치 확인</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 보수</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>재시작</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>F/W 업그레이드</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>장치 웹 페이지 열기</translation>
    </message>
</context>
<context>
    <name>QUserAuthorityDlg</name>
    <message>
        <source>you have to choice one of &quot;live&quot; or &quot;playback&quot; or &quot;status&quot;.</source>
        <translation>&quot;라이브&quot;, &quot;재생&quot;, &quot;상태&quot; 중 하나를 선택해야 합니다.</translation>
    </message>
</context>
<context>
    <name>QUserDeviceDlg</name>
    <message>
        <source>Selected device list</source>
        <translation>선택한 장치 목록</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the User</source>
        <translation>사용자에게 추가할 장치를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>QUserDeviceGroupDlg</name>
    <message>
        <source>Selected device group list</source>
        <translation>선택한 장치 그룹 목록</translation>
    </message>
    <message>
        <source>Please select the device group you want to add to the User</source>
        <translation>사용자에게 추가할 장치 그룹을 선택하십시오</translation>
    </message>
</context>
<context>
    <name>QUserDlg</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>QUserEditorDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QUserFavoriteDlg</name>
    <message>
        <source>Selected favorite list</source>
        <translation>선택한 즐겨찾기 목록</translation>
    </message>
    <message>
        <source>Please select the Favorite you want to add to the User</source>
        <translation>사용자에게 추가할 즐겨찾기를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>QUserGroupNameDlg</name>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>이름 필드가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The user group name is already in use.</source>
        <translation>이미 사용 중인 사용자 그룹 이름입니다.</translation>
    </message>
</context>
<context>
    <name>QUserGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>그룹 목록</translation>
    </message>
</context>
<context>
    <name>QUserNameDlg</name>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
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
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>이름 필드가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Empty login id field.</source>
        <translation>로그인 ID 필드가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The user ID is already in use.</source>
        <translation>이미 사용 중인 사용자 ID입니다.</translation>
    </message>
    <message>
        <source> Empty password &amp; confirm field.</source>
        <translation> 비밀번호와 확인 필드가 비어 있습니다.</translation>
    </message>
    <message>
        <source> The password confirmation does not match.</source>
        <translation> 비밀번호 확인이 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>QUserRegisterDlg</name>
    <message>
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>User Modify</source>
        <translation>사용자 수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected user group(s)?</source>
        <translation>선택한 사용자 그룹을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 user(s) will be deleted with it.</source>
        <translation>사용자 %1명도 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>The selected user group can not be deleted. (Including the current login user information)</source>
        <translation>선택한 사용자 그룹은 삭제할 수 없습니다. (현재 로그인한 사용자 정보 포함)</translation>
    </message>
    <message>
        <source>Choose the user you want to edit.</source>
        <translation>편집할 사용자를 선택하십시오.</translation>
    </message>
    <message>
        <source>This user is not included in the user group.</source>
        <translation>이 사용자는 사용자 그룹에 속해 있지 않습니다.</translation>
    </message>
    <message>
        <source>The Administrator group can not be modified.</source>
        <translation>Administrator 그룹은 수정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The Administrator group can not be deleted.</source>
        <translation>Administrator 그룹은 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The built-in account can not be deleted.</source>
        <translation>기본 제공 계정은 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The current login user can not be deleted.</source>
        <translation>현재 로그인한 사용자는 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>긴급</translation>
    </message>
</context>
<context>
    <name>QuickViewDlg</name>
    <message>
        <source>Quick View</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>서브 스트림</translation>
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
    <name>SELVANTAV2::DispPanel</name>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>병합 해제</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>레이아웃 저장</translation>
    </message>
    <message>
        <source>Cancel Layout</source>
        <translation>레이아웃 취소</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>레이아웃을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>You are using %1 Layout currently. Are you sure that you want to delete the selected layout?</source>
        <translation>현재 %1 레이아웃을 사용 중입니다. 선택한 레이아웃을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected layout?</source>
        <translation>선택한 레이아웃을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The layout could not be deleted.</source>
        <translation>레이아웃을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no audio output device: the sound of the view cannot be played.</source>
        <translation>오디오 출력 장치가 없습니다. 화면의 소리를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no audio input device: the microphone cannot be used.</source>
        <translation>오디오 입력 장치가 없습니다. 마이크를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::EventPanel</name>
    <message>
        <source>Snap List</source>
        <translation>스냅샷 목록</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LivePanel</name>
    <message>
        <source>Mic Volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>Audio Volume</source>
        <translation>오디오 볼륨</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>이벤트 스팟</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>모두 연결 해제</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>긴급 녹화</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>어안 필터</translation>
    </message>
    <message>
        <source>VCA Overlay</source>
        <translation>VCA 오버레이</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>즉시 재생</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>영상 회전</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>장치 웹 페이지 열기</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>Go Preset</source>
        <translation>프리셋 이동</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>투어 실행</translation>
    </message>
    <message>
        <source>Close PTZ Control</source>
        <translation>PTZ 제어 닫기</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>시간 이동</translation>
    </message>
    <message>
        <source>Close Instant Playback</source>
        <translation>즉시 재생 닫기</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>디지털 줌 닫기</translation>
    </message>
    <message>
        <source>Are you sure you want to stop recording?</source>
        <translation>녹화를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>이 카메라에는 PTZ가 없습니다.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LogPanel</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Invalid search time </source>
        <translation>검색 시간이 올바르지 않습니다 </translation>
    </message>
    <message>
        <source>The activity log could not be read.</source>
        <translation>활동 로그를 읽을 수 없습니다.</translation>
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
    <message>
        <source>Are you sure you want to last session restore?</source>
        <translation>마지막 세션을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>The setup changes could not be stored; the configuration stays as it was.
%1</source>
        <translation>설정 변경 내용을 저장할 수 없습니다. 구성은 이전 상태로 유지됩니다.
%1</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MapPanel</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Show Group Color</source>
        <translation>그룹 색상 표시</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>미니맵</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>전체 화면 종료</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::PlaybackPanel</name>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>내보내기 상태</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>모두 연결 해제</translation>
    </message>
    <message>
        <source>Move first</source>
        <translation>처음으로 이동</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>빠른 되감기</translation>
    </message>
    <message>
        <source>play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>빨리 감기</translation>
    </message>
    <message>
        <source>Move last</source>
        <translation>마지막으로 이동</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>한 프레임 뒤로</translation>
    </message>
    <message>
        <source>Step change</source>
        <translation>단계 변경</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>한 프레임 앞으로</translation>
    </message>
    <message>
        <source>1 Frame</source>
        <translation>1 프레임</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>10 Second</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>30 Second</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>영상 회전</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>디지털 줌 닫기</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>어안 필터</translation>
    </message>
    <message>
        <source>Disconnected. Reconnecting...</source>
        <translation>연결이 끊어졌습니다. 다시 연결하는 중...</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::StatusPanel</name>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>&quot;%1&quot; 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::TitlebarEx</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Request for logout</source>
        <translation>로그아웃 요청</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>  Search</source>
        <translation>  검색</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>장치를 검색할 수 없습니다.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>재생 중인 장치가 없습니다.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>검색 중...</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>보고서가 중지되어 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>SearchPageWidget</name>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Book Mark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>POS Event</source>
        <translation>POS 이벤트</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>장치를 검색할 수 없습니다.</translation>
    </message>
    <message>
        <source>The report was written.</source>
        <translation>보고서를 저장했습니다.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>보고서가 중지되어 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>찾은 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SearchReportWriter</name>
    <message>
        <source>Event_</source>
        <translation>이벤트_</translation>
    </message>
    <message>
        <source>PosEvent_</source>
        <translation>POS이벤트_</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>The report file could not be written: %1</source>
        <translation>보고서 파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>장치를 검색할 수 없습니다.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>재생 중인 장치가 없습니다.</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>CSV 내보내기</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
</context>
<context>
    <name>SetupNameFields</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>SnapshotSaving</name>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation>스냅샷을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SvSetupDlg</name>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <source>SYSTEM START</source>
        <translation>시스템 시작</translation>
    </message>
    <message>
        <source>SYSTEM CLOSE</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>SETUP CHANGED</source>
        <translation>설정 변경</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>환경 설정 변경</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN</source>
        <translation>시스템 로그인</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN FAILED</source>
        <translation>시스템 로그인 실패</translation>
    </message>
    <message>
        <source>SYSTEM LOGOUT</source>
        <translation>시스템 로그아웃</translation>
    </message>
    <message>
        <source>SYSTEM LOCK</source>
        <translation>시스템 잠금</translation>
    </message>
    <message>
        <source>SYSTEM UNLOCK</source>
        <translation>시스템 잠금 해제</translation>
    </message>
    <message>
        <source>SYSTEM LOCK FAILED</source>
        <translation>시스템 잠금 실패</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>병합 해제</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>레이아웃 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>No More Live Display can be added</source>
        <translation>더 이상 라이브 화면을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>라이브 %1</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>No More Playback Display can be added</source>
        <translation>더 이상 재생 화면을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>No More Status Display can be added</source>
        <translation>더 이상 상태 화면을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>No More Log Display can be added</source>
        <translation>더 이상 로그 화면을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>No More Map Display can be added</source>
        <translation>더 이상 지도 화면을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>No More Event Display can be added</source>
        <translation>더 이상 이벤트 화면을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Close Display</source>
        <translation>화면 닫기</translation>
    </message>
    <message>
        <source>Add Live</source>
        <translation>라이브 추가</translation>
    </message>
    <message>
        <source>Add Playback</source>
        <translation>재생 추가</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>상태 추가</translation>
    </message>
    <message>
        <source>Add Log</source>
        <translation>로그 추가</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>지도 추가</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>이벤트 추가</translation>
    </message>
    <message>
        <source>tab close</source>
        <translation>탭 닫기</translation>
    </message>
</context>
<context>
    <name>TimeLineGraphicsScene</name>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Bookmark #%1</source>
        <translation>북마크 #%1</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceSourceTreeView</name>
    <message>
        <source>Device Connect</source>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>장치 연결 해제</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeEasyInstall</name>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Smart Discovery found no device.</source>
        <translation>스마트 검색에서 장치를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>검색을 보낼 수 있는 네트워크 인터페이스가 없습니다.</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeView</name>
    <message>
        <source>Open device web page</source>
        <translation>장치 웹 페이지 열기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>QuickView</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>이름을 바꾸지 못했습니다.</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>장치 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename Success.</source>
        <translation>이름을 바꿨습니다.</translation>
    </message>
</context>
<context>
    <name>UI::JvEventListView</name>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>EVENTOUT</source>
        <translation>이벤트 출력</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>UI::JvFavoriteTreeView</name>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Default Execution Setting</source>
        <translation>시작 시 기본 실행으로 설정</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename Favorite</source>
        <translation>즐겨찾기 이름 바꾸기</translation>
    </message>
    <message>
        <source>Modify Favorite</source>
        <translation>즐겨찾기 수정</translation>
    </message>
    <message>
        <source>Your favorite saving is completed.</source>
        <translation>즐겨찾기를 저장했습니다.</translation>
    </message>
</context>
<context>
    <name>UI::JvGroupTreeView</name>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>패널의 최대 채널 수를 초과했습니다</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeBase</name>
    <message>
        <source>Map Open</source>
        <translation>맵 열기</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
</context>
<context>
    <name>UI::JvSetupMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Item?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UI::QAddFavoriteDialog</name>
    <message>
        <source>Add Favorite</source>
        <translation>즐겨찾기 추가</translation>
    </message>
    <message>
        <source>Run as startup default</source>
        <translation>시작 시 기본으로 실행</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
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
        <source>Favorites are saved for the logged-in user. Please log in first.</source>
        <translation>즐겨찾기는 로그인한 사용자별로 저장됩니다. 먼저 로그인하십시오.</translation>
    </message>
    <message>
        <source>The favorite could not be saved.</source>
        <translation>즐겨찾기를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The start-up default of the other favorites could not be cleared.</source>
        <translation>다른 즐겨찾기의 시작 시 기본 설정을 해제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UI::QEasyInstallLogin</name>
    <message>
        <source>Smart Discovery</source>
        <translation>스마트 검색</translation>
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
        <source>Device</source>
        <translation>장치</translation>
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
        <source>Invalid Device Address</source>
        <translation>잘못된 장치 주소</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>사용자 ID 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Device Connect Failed</source>
        <translation>장치 연결 실패</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password.</source>
        <translation>ID 또는 비밀번호를 입력하십시오.</translation>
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
    <name>UI::QEventScheduleTableView</name>
    <message>
        <source>MON</source>
        <translation>월</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>화</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>수</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>목</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>금</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>토</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>일</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>UI::QEventSoundDialog</name>
    <message>
        <source>USER MODE</source>
        <translation>사용자 모드</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>사운드 파일 선택</translation>
    </message>
    <message>
        <source>wav files (*.wav);;All files (*.*)</source>
        <translation>wav 파일 (*.wav);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>사운드 파일 %1을(를) 재생할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanel</name>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Smart Discovery</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>즐겨찾기 추가</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanelSearch</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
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
    <name>UI::QPtzManageDialog</name>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>투어</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UI::QRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UI::QSaveLayoutDialog</name>
    <message>
        <source>Save Layout</source>
        <translation>레이아웃 저장</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>The inputed name already exists. Please re-input name</source>
        <translation>입력한 이름이 이미 있습니다. 다른 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>UI::QSavePresetDialog</name>
    <message>
        <source>Go Preset</source>
        <translation>프리셋 이동</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>투어 실행</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UI::QSelecteLayoutDialog</name>
    <message>
        <source>Add Layout</source>
        <translation>레이아웃 추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>UI::QSplashDialog</name>
    <message>
        <source>Initialization...</source>
        <translation>초기화 중...</translation>
    </message>
</context>
<context>
    <name>UI::QTimeJumpDialog</name>
    <message>
        <source>Move Time</source>
        <translation>시간 이동</translation>
    </message>
    <message>
        <source>Day / Time</source>
        <translation>날짜 / 시간</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UI::Titlebar</name>
    <message>
        <source>minimal System</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Max System</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Normal Size System</source>
        <translation>이전 크기로 복원</translation>
    </message>
    <message>
        <source>Close System</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>시스템 메뉴</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>전환</translation>
    </message>
</context>
<context>
    <name>UserLog</name>
    <message>
        <source>USER LOGIN</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>USER LOGOUT</source>
        <translation>사용자 로그아웃</translation>
    </message>
    <message>
        <source>USER LOGIN FAILED</source>
        <translation>사용자 로그인 실패</translation>
    </message>
    <message>
        <source>SETUP DEVICE CHANGED</source>
        <translation>장치 설정 변경</translation>
    </message>
    <message>
        <source>SETUP USER CHANGED</source>
        <translation>사용자 설정 변경</translation>
    </message>
    <message>
        <source>SETUP EVENT CHANGED</source>
        <translation>이벤트 설정 변경</translation>
    </message>
    <message>
        <source>SETUP EXPORT SUCCESS</source>
        <translation>설정 내보내기 성공</translation>
    </message>
    <message>
        <source>SETUP EXPORT FAILED</source>
        <translation>설정 내보내기 실패</translation>
    </message>
    <message>
        <source>SETUP IMPORT SUCCESS</source>
        <translation>설정 가져오기 성공</translation>
    </message>
    <message>
        <source>SETUP IMPORT FAILED</source>
        <translation>설정 가져오기 실패</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>환경 설정 변경</translation>
    </message>
    <message>
        <source>PREFERENCE SYSTEM CHANGED</source>
        <translation>시스템 환경 설정 변경</translation>
    </message>
    <message>
        <source>PREFERENCE DEVICE CHANGED</source>
        <translation>장치 환경 설정 변경</translation>
    </message>
    <message>
        <source>PREFERENCE DISPLAY CHANGED</source>
        <translation>화면 환경 설정 변경</translation>
    </message>
    <message>
        <source>PREFERENCE USER CHANGED</source>
        <translation>사용자 환경 설정 변경</translation>
    </message>
    <message>
        <source>PREFERENCE LOG CHANGED</source>
        <translation>로그 환경 설정 변경</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT ADD</source>
        <translation>사용자 지정 레이아웃 추가</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT DELETE</source>
        <translation>사용자 지정 레이아웃 삭제</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT MODIFY</source>
        <translation>사용자 지정 레이아웃 수정</translation>
    </message>
    <message>
        <source>LAYOUT CHANGED</source>
        <translation>레이아웃 변경</translation>
    </message>
    <message>
        <source>FAVORITE ADD</source>
        <translation>즐겨찾기 추가</translation>
    </message>
    <message>
        <source>FAVORITE DELETE</source>
        <translation>즐겨찾기 삭제</translation>
    </message>
    <message>
        <source>FAVORITE MODIFY</source>
        <translation>즐겨찾기 수정</translation>
    </message>
    <message>
        <source>FAVORITE APPLY</source>
        <translation>즐겨찾기 적용</translation>
    </message>
    <message>
        <source>SMART DISCOVERY START</source>
        <translation>스마트 검색 시작</translation>
    </message>
    <message>
        <source>SMART DISCOVERY STOP</source>
        <translation>스마트 검색 중지</translation>
    </message>
</context>
<context>
    <name>VAEventSearchWidget</name>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>Line Detect</source>
        <translation>라인 감지</translation>
    </message>
    <message>
        <source>Field Detect</source>
        <translation>영역 감지</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>부재</translation>
    </message>
    <message>
        <source>Removal</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>배회</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>장면 변화</translation>
    </message>
    <message>
        <source>Unfocus</source>
        <translation>초점 이탈</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>바람</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>라인 카운트</translation>
    </message>
    <message>
        <source>Presense</source>
        <translation>존재</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Appear</source>
        <translation>출현</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>사라짐</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>체류</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>탬퍼</translation>
    </message>
    <message>
        <source>Dir. Filter</source>
        <translation>방향 필터</translation>
    </message>
    <message>
        <source>Speed Filter</source>
        <translation>속도 필터</translation>
    </message>
    <message>
        <source>Tailgating</source>
        <translation>테일게이팅</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>All Device</source>
        <translation>전체 장치</translation>
    </message>
</context>
<context>
    <name>ViewModeMenus</name>
    <message>
        <source>Panomorph ceiling</source>
        <translation>Panomorph(천장)</translation>
    </message>
    <message>
        <source>Panomorph wall</source>
        <translation>Panomorph(벽)</translation>
    </message>
    <message>
        <source>Quad ceiling</source>
        <translation>쿼드(천장)</translation>
    </message>
    <message>
        <source>Quad wall</source>
        <translation>쿼드(벽)</translation>
    </message>
    <message>
        <source>0 degree</source>
        <translation>0도</translation>
    </message>
    <message>
        <source>Clockwise 90 degrees</source>
        <translation>시계 방향 90도</translation>
    </message>
    <message>
        <source>Clockwise 180 degrees</source>
        <translation>시계 방향 180도</translation>
    </message>
    <message>
        <source>Counterclockwise 90 degrees</source>
        <translation>시계 반대 방향 90도</translation>
    </message>
    <message>
        <source>Counterclockwise 180 degrees</source>
        <translation>시계 반대 방향 180도</translation>
    </message>
    <message>
        <source>Close Image Rotaion</source>
        <translation>영상 회전 닫기</translation>
    </message>
</context>
</TS>
