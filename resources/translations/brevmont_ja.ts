<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BookMarkRegisterWidget</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>ブックマークの追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Bookmark 1</source>
        <translation>ブックマーク 1</translation>
    </message>
</context>
<context>
    <name>BookMarkSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>再生中のデバイスがありません。</translation>
    </message>
</context>
<context>
    <name>Brevmont</name>
    <message>
        <source>Initialization of Data...</source>
        <translation>データを初期化しています...</translation>
    </message>
    <message>
        <source>Initialization of Modules...</source>
        <translation>モジュールを初期化しています...</translation>
    </message>
    <message>
        <source>Initialization of GUI...</source>
        <translation>GUIを初期化しています...</translation>
    </message>
    <message>
        <source>Initialization of Internal Process...</source>
        <translation>内部プロセスを初期化しています...</translation>
    </message>
    <message>
        <source>Failed to create recording file.[%1]</source>
        <translation>録画ファイルを作成できませんでした。[%1]</translation>
    </message>
    <message>
        <source>Not enough space to record. You need free space of minimum 100Mbytes.[%1]</source>
        <translation>録画用の空き容量が不足しています。100MB以上の空き容量が必要です。[%1]</translation>
    </message>
    <message>
        <source>Abnormally device is disconnected.[%1]</source>
        <translation>デバイスが異常切断されました。[%1]</translation>
    </message>
    <message>
        <source>Emergency record is supported up to 16 channels.</source>
        <translation>緊急録画は最大16チャンネルまで対応しています。</translation>
    </message>
    <message>
        <source>The device is exited due to timeout.</source>
        <translation>タイムアウトのためデバイスが切断されました。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>プログラムを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Emergency recording cannot start.[%1]</source>
        <translation>緊急録画を開始できません。[%1]</translation>
    </message>
    <message>
        <source>%1 of %2 activity log entries could not be written: %3</source>
        <translation>アクティビティログの %2 件中 %1 件を書き込めませんでした: %3</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset device(s) %1 / %2</source>
        <translation>デバイスのリセット %1 / %2</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Restart device(s) %1 / %2</source>
        <translation>デバイスの再起動 %1 / %2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Default device(s) %1 / %2</source>
        <translation>デバイスの初期化 %1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 device(s)?</source>
        <translation>%1: %2 台のデバイスを実行しますか？</translation>
    </message>
</context>
<context>
    <name>CExportExecuter</name>
    <message>
        <source>Devices of this kind cannot export.</source>
        <translation>この種類の機器はエクスポートできません。</translation>
    </message>
    <message>
        <source>The device is not registered any more.</source>
        <translation>この機器はもう登録されていません。</translation>
    </message>
    <message>
        <source>The recorder could not be reached or refused the login.</source>
        <translation>レコーダーに接続できないか、ログインが拒否されました。</translation>
    </message>
    <message>
        <source>The recorder did not start the export.</source>
        <translation>レコーダーがエクスポートを開始しませんでした。</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>レコーダーとの接続が切れました。</translation>
    </message>
</context>
<context>
    <name>CYVOClipStream</name>
    <message>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>フォルダー %1 に書き込めません。</translation>
    </message>
    <message>
        <source>None of the channels is registered any more.</source>
        <translation>どのチャンネルももう登録されていません。</translation>
    </message>
    <message>
        <source>The clip file with its player could not be made.</source>
        <translation>プレーヤー付きのクリップファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>No complete file could be written.</source>
        <translation>完全なファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The export ended before the end of the range.</source>
        <translation>範囲の終わりより前にエクスポートが終了しました。</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>レコーダーとの接続が切れました。</translation>
    </message>
    <message>
        <source>A file of the export could not be written.</source>
        <translation>エクスポートのファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Nothing of the recording came.</source>
        <translation>録画が何も届きませんでした。</translation>
    </message>
    <message>
        <source>The recording starts at %1, after %2.</source>
        <translation>録画の開始は %1 で、%2 より後です。</translation>
    </message>
    <message>
        <source>The recording ends at %1 of %2.</source>
        <translation>録画は %2 までではなく %1 で終わっています。</translation>
    </message>
    <message>
        <source>The recorder stopped sending.</source>
        <translation>レコーダーが送信を停止しました。</translation>
    </message>
</context>
<context>
    <name>ClipExportSetupDlg</name>
    <message>
        <source>Backup Export</source>
        <translation>バックアップエクスポート</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>ストリーム</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>メインストリーム</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>サブストリーム</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ビューアー</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>ビデオファイル</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>要求中...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DeviceFailureReason</name>
    <message>
        <source>Unreachable</source>
        <translation>到達不能</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>ログイン拒否</translation>
    </message>
    <message>
        <source>Codec not supported</source>
        <translation>未対応のコーデック</translation>
    </message>
    <message>
        <source>Stream ended</source>
        <translation>ストリーム終了</translation>
    </message>
</context>
<context>
    <name>DeviceLog</name>
    <message>
        <source>DEVICE CONNECT</source>
        <translation>デバイス接続</translation>
    </message>
    <message>
        <source>DEVICE CONNECT FAILED</source>
        <translation>デバイス接続失敗</translation>
    </message>
    <message>
        <source>DEVICE DISCONNECT</source>
        <translation>デバイス切断</translation>
    </message>
    <message>
        <source>DEVICE LOGIN</source>
        <translation>デバイスログイン</translation>
    </message>
    <message>
        <source>DEVICE LOGIN FAILED</source>
        <translation>デバイスログイン失敗</translation>
    </message>
    <message>
        <source>DEVICE EXPORT SUCCESS</source>
        <translation>デバイスエクスポート成功</translation>
    </message>
    <message>
        <source>DEVICE EXPORT FAILED</source>
        <translation>デバイスエクスポート失敗</translation>
    </message>
    <message>
        <source>DEVICE PLAYBACK CONTROL</source>
        <translation>デバイス再生制御</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD START</source>
        <translation>デバイス緊急録画開始</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD STOP</source>
        <translation>デバイス緊急録画停止</translation>
    </message>
</context>
<context>
    <name>EventSearchPopupDlg</name>
    <message>
        <source>EventSearch</source>
        <translation>イベント検索</translation>
    </message>
</context>
<context>
    <name>EventSearchWidget</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>映像消失</translation>
    </message>
    <message>
        <source>Pin-Interest</source>
        <translation>注目点</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>All Ch</source>
        <translation>全チャンネル</translation>
    </message>
</context>
<context>
    <name>EventTypeSelectorWidget</name>
    <message>
        <source>All Event</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>映像消失</translation>
    </message>
</context>
<context>
    <name>ExportStatusDlg</name>
    <message>
        <source>Reset Status</source>
        <translation>状態をリセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Backup Export Status</source>
        <translation>エクスポート状況</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackCtrlManager</name>
    <message>
        <source>Playback timeline</source>
        <translation>再生タイムライン</translation>
    </message>
    <message>
        <source>The bookmark could not be saved.</source>
        <translation>ブックマークを保存できませんでした。</translation>
    </message>
    <message>
        <source>The bookmark could not be deleted.</source>
        <translation>ブックマークを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackDeviceRootInfoWidget</name>
    <message>
        <source>REC Information</source>
        <translation>録画情報</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackFuncWidget</name>
    <message>
        <source>Event Search</source>
        <translation>イベント検索</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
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
        <translation>グループ一覧</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>先にマップを選択してください。</translation>
    </message>
</context>
<context>
    <name>MapEditDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MapSidePanel</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>PosEventSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>PropertiesDockWidget</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>デバイスグループ</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>デバイスの色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>QAddDeviceDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>デバイスの追加</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Please enter your Login ID and Password.</source>
        <translation>ログインIDとパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>ユーザーIDまたはパスワードが無効です。</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>このモデルはサポートされていません。</translation>
    </message>
    <message>
        <source>Internal Error.</source>
        <translation>内部エラーです。</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ユーザーIDまたはパスワードが無効です</translation>
    </message>
</context>
<context>
    <name>QAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>グループ追加</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>グループ変更</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Selected device list</source>
        <translation>選択したデバイス一覧</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the group</source>
        <translation>グループに追加するデバイスを選択してください</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Root Group</source>
        <translation>ルートグループ</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>パネルの最大チャンネル数を超えました</translation>
    </message>
    <message>
        <source>Please enter the group name.</source>
        <translation>グループ名を入力してください。</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>Add User</source>
        <translation>ユーザー追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>デバイスグループ</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>ユーザー変更</translation>
    </message>
</context>
<context>
    <name>QAddUserGroupDlg</name>
    <message>
        <source>Add User Group</source>
        <translation>ユーザーグループ追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Modify User Group</source>
        <translation>ユーザーグループ変更</translation>
    </message>
</context>
<context>
    <name>QAssignIpDlg</name>
    <message>
        <source>Device Information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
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
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>サブネット</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Assign IP Address</source>
        <translation>IPアドレスの割り当て</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, Gateway will be changes to the information entered.</source>
        <translation>複数のデバイスでは、入力したIPアドレスを最初のデバイスに割り当て、以降は1ずつ増やします。サブネットとゲートウェイは入力した値に変更されます。</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>DHCPを使用</translation>
    </message>
</context>
<context>
    <name>QAuthListModel</name>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Real-time video surveillance</source>
        <translation>リアルタイム映像監視</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ control function</source>
        <translation>PTZ制御機能</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Audio In / Out Control</source>
        <translation>音声入力 / 出力の制御</translation>
    </message>
    <message>
        <source>Emergency Recording</source>
        <translation>緊急録画</translation>
    </message>
    <message>
        <source>Using Emergency Recording</source>
        <translation>緊急録画の使用</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Using the snapshot feature</source>
        <translation>スナップショット機能の使用</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Using the playback functions</source>
        <translation>再生機能の使用</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Using video backup feature</source>
        <translation>映像バックアップ機能の使用</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Using status view</source>
        <translation>状態表示の使用</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Using log view</source>
        <translation>ログ表示の使用</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>ログのバックアップ</translation>
    </message>
    <message>
        <source>Using log backup</source>
        <translation>ログバックアップの使用</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>Using Map view</source>
        <translation>マップ表示の使用</translation>
    </message>
</context>
<context>
    <name>QBackupWidgetDlg</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Backup file(*.db3)</source>
        <translation>バックアップファイル(*.db3)</translation>
    </message>
    <message>
        <source>Export Setup Infomation</source>
        <translation>設定情報のエクスポート</translation>
    </message>
    <message>
        <source>Import Setup Infomation</source>
        <translation>設定情報のインポート</translation>
    </message>
</context>
<context>
    <name>QCmnHeaderView</name>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>DESCRIBED</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>QCmnSetupTreeHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>アドレス</translation>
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
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>QColorMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>QCommonTreeHeaderView</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>QDeviceDlg</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>QDeviceListHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>アドレス</translation>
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
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>QDeviceListModel</name>
    <message>
        <source>Registered</source>
        <translation>登録済み</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>未登録</translation>
    </message>
</context>
<context>
    <name>QDeviceRegisterGroupDlg</name>
    <message>
        <source>Device Search</source>
        <translation>デバイス検索</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイス追加</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>デバイス変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices.</source>
        <translation>選択したデバイスを削除してもよろしいですか。</translation>
    </message>
    <message>
        <source>Check device(s) %1 / %2</source>
        <translation>デバイス確認 %1 / %2</translation>
    </message>
    <message>
        <source>All Group</source>
        <translation>全グループ</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected group(s)?</source>
        <translation>選択したグループを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>These devices did not acknowledge the request:
%1</source>
        <translation>次のデバイスは要求に応答しませんでした:
%1</translation>
    </message>
    <message>
        <source>You can not update it at once some kind of model</source>
        <translation>異なる機種を一度に更新することはできません</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Files (*.%1);;All Files (*)</source>
        <translation>%1 ファイル (*.%1);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>QDeviceTblView</name>
    <message>
        <source>Add Device</source>
        <translation>デバイス追加</translation>
    </message>
    <message>
        <source>Assign New IP</source>
        <translation>新しいIPを割り当て</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeView</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bps</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Fps</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>QDiscoveryDlg</name>
    <message>
        <source>Add Device</source>
        <translation>デバイス追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Device Search</source>
        <translation>デバイスの検索</translation>
    </message>
    <message>
        <source>items found.</source>
        <translation>件見つかりました。</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>IPデバイス</translation>
    </message>
    <message>
        <source>Onvif Device</source>
        <translation>Onvifデバイス</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>DHCP cannot be requested from the device search; nothing was sent.</source>
        <translation>デバイス検索からDHCPは要求できません。何も送信されていません。</translation>
    </message>
    <message>
        <source>Please enter a complete IP address and gateway.</source>
        <translation>完全なIPアドレスとゲートウェイを入力してください。</translation>
    </message>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation>サブネットマスクが無効です。</translation>
    </message>
    <message>
        <source>The last number of the IP address would pass %1 for the last device.</source>
        <translation>最後のデバイスでIPアドレスの最後の数値が%1を超えます。</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>検索を送信できるネットワークインターフェースがありません。</translation>
    </message>
</context>
<context>
    <name>QEventRegisterDlg</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>イベント追加</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>QEventSettingDialog</name>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>緊急録画</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>イベントスポット</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Popup Window</source>
        <translation>ポップアップウィンドウ</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>PTZ Preset</source>
        <translation>PTZ プリセット</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA ライン</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>CounterClockwise</source>
        <translation>反時計回り</translation>
    </message>
</context>
<context>
    <name>QEventTblHeaderView</name>
    <message>
        <source>EVENT IN</source>
        <translation>イベント入力</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>イベント出力</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>ターゲット</translation>
    </message>
</context>
<context>
    <name>QEventTblView</name>
    <message>
        <source>%1 - Preset %2</source>
        <translation>%1 - プリセット %2</translation>
    </message>
    <message>
        <source>%1 - Monitor %2</source>
        <translation>%1 - モニター %2</translation>
    </message>
    <message>
        <source>%1 - Live %2</source>
        <translation>%1 - ライブ %2</translation>
    </message>
    <message>
        <source>%1 - Trigger %2</source>
        <translation>%1 - トリガー %2</translation>
    </message>
    <message>
        <source>%1 NVR(s), %2 Camera(s)</source>
        <translation>NVR %1 台、カメラ %2 台</translation>
    </message>
    <message>
        <source>%1 NVR(s)</source>
        <translation>NVR %1 台</translation>
    </message>
    <message>
        <source>%1 Camera(s)</source>
        <translation>カメラ %1 台</translation>
    </message>
</context>
<context>
    <name>QEventTypeTblView</name>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>すべてのイベント</translation>
    </message>
</context>
<context>
    <name>QExportTblView</name>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>QFwUpgradeDlg</name>
    <message>
        <source>F/W Upgrade</source>
        <translation>F/W アップグレード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>ファームウェアファイル %1 は空です。</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>ファームウェアファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>Upgrade the firmware of %1 device(s) of model %2?
File: %3
Size: %4 bytes
SHA-256: %5</source>
        <translation>機種 %2 の %1 台のファームウェアを更新しますか?
ファイル: %3
サイズ: %4 バイト
SHA-256: %5</translation>
    </message>
    <message>
        <source>User canceled the connection</source>
        <translation>ユーザーが接続をキャンセルしました</translation>
    </message>
    <message>
        <source>Reading firmware...</source>
        <translation>ファームウェアを読み込み中...</translation>
    </message>
    <message>
        <source>Reading firmware %1%</source>
        <translation>ファームウェアを読み込み中 %1%</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a regular file.</source>
        <translation>ファームウェアファイル %1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The firmware file %1 is larger than %2 bytes.</source>
        <translation>ファームウェアファイル %1 は %2 バイトを超えています。</translation>
    </message>
</context>
<context>
    <name>QGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>グループ一覧</translation>
    </message>
</context>
<context>
    <name>QLoginQuestionDlg</name>
    <message>
        <source>Onvif Discovery</source>
        <translation>Onvif検出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Please enter your Login ID</source>
        <translation>ログインIDを入力してください</translation>
    </message>
</context>
<context>
    <name>QManualRegisterDlg</name>
    <message>
        <source>Modify device</source>
        <translation>デバイスの変更</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>デバイスの追加</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IPカメラ</translation>
    </message>
    <message>
        <source>Onvif Camera</source>
        <translation>Onvifカメラ</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>レコーダー</translation>
    </message>
    <message>
        <source>NVR Camera</source>
        <translation>NVRカメラ</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Setup Port</source>
        <translation>設定ポート</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>映像ポート</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>メインストリーム</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>サブストリーム</translation>
    </message>
    <message>
        <source>Onvif Service URI</source>
        <translation>OnvifサービスURI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Use KELPO</source>
        <translation>KELPOを使用</translation>
    </message>
    <message>
        <source>KELPO User ID</source>
        <translation>KELPOユーザーID</translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>検索ポート</translation>
    </message>
    <message>
        <source>Callback Port</source>
        <translation>コールバックポート</translation>
    </message>
    <message>
        <source>KUV</source>
        <translation>KUV</translation>
    </message>
    <message>
        <source>Recorder Type A</source>
        <translation>レコーダー タイプA</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Successfully Connected</source>
        <translation>接続に成功しました</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>ユーザーIDまたはパスワードが無効です。</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>このモデルはサポートされていません。</translation>
    </message>
    <message>
        <source>The login failed.(unknown error)</source>
        <translation>ログインに失敗しました。(不明なエラー)</translation>
    </message>
    <message>
        <source>Successfully Loaded</source>
        <translation>読み込みに成功しました</translation>
    </message>
    <message>
        <source>Please enter the address</source>
        <translation>アドレスを入力してください</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to obtain device information. Please check the connection information.</source>
        <translation>デバイス情報を取得できませんでした。接続情報を確認してください。</translation>
    </message>
    <message>
        <source>Different input port and the device port. Do you want to change?</source>
        <translation>入力したポートとデバイスのポートが異なります。変更しますか？</translation>
    </message>
    <message>
        <source>Please enter Device name.</source>
        <translation>デバイス名を入力してください。</translation>
    </message>
    <message>
        <source>Please enter IP address name.</source>
        <translation>IPアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter KELPO User ID.</source>
        <translation>KELPOユーザーIDを入力してください。</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceDlg</name>
    <message>
        <source>Please select map first.</source>
        <translation>先にマップを選択してください。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイス追加</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>デバイス変更</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>グループ選択</translation>
    </message>
    <message>
        <source>Add Device Group</source>
        <translation>デバイスグループの追加</translation>
    </message>
    <message>
        <source>Please select Device Group first.</source>
        <translation>先にデバイスグループを選択してください。</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device Group?</source>
        <translation>選択したデバイスグループを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Save the setup before placing devices registered since the last save:
%1</source>
        <translation>前回の保存以降に登録した機器を配置する前に、設定を保存してください:
%1</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceGroupDlg</name>
    <message>
        <source>Modify DeviceGroup</source>
        <translation>デバイスグループの変更</translation>
    </message>
    <message>
        <source>Add DeviceGroup</source>
        <translation>デバイスグループの追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>QMapAddMapGroupDlg</name>
    <message>
        <source>Add Group/Map</source>
        <translation>グループ/マップの追加</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>マップの変更</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>グループ変更</translation>
    </message>
    <message>
        <source>Map Group</source>
        <translation>マップグループ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Map Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Gardening Plan</source>
        <translation>平面図</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Please enter the Address.</source>
        <translation>アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter valid Address.</source>
        <translation>有効なアドレスを入力してください。</translation>
    </message>
    <message>
        <source>The map picture is not a regular file.</source>
        <translation>マップ画像は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The map picture file is larger than %1 MB.</source>
        <translation>マップ画像ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The map picture is not a PNG, JPEG or BMP picture.</source>
        <translation>マップ画像は PNG、JPEG、BMP のいずれの画像でもありません。</translation>
    </message>
    <message>
        <source>The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.</source>
        <translation>マップ画像が大きすぎます。最大 %1 x %1 ピクセル、合計 %2 百万ピクセルまでです。</translation>
    </message>
    <message>
        <source>The map picture is damaged or cut short.</source>
        <translation>マップ画像が破損しているか、途中で切れています。</translation>
    </message>
    <message>
        <source>The picture could not be copied: the disk is full.</source>
        <translation>画像をコピーできませんでした: ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>画像をコピーできませんでした: %1</translation>
    </message>
</context>
<context>
    <name>QMapColorDlg</name>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Opacity :</source>
        <translation>不透明度 :</translation>
    </message>
</context>
<context>
    <name>QMapPropertiesWidget</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>デバイスグループ</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Text Area Color</source>
        <translation>テキスト背景色</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>デバイスの色</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線の種類</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>Size(w*h)</source>
        <translation>サイズ(幅*高さ)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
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
        <translation>マップ</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>KeyMap</source>
        <translation>キーマップ</translation>
    </message>
</context>
<context>
    <name>QMapWidgetDlg</name>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイス追加</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>デバイス変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>先にマップを選択してください。</translation>
    </message>
    <message>
        <source>Please select Device first.</source>
        <translation>先にデバイスを選択してください。</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device(s)?</source>
        <translation>選択したデバイスを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>アプリケーションは既に実行中です</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <translation>不明なイベント</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>インスタント再生</translation>
    </message>
    <message>
        <source>Ptz</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>画像回転</translation>
    </message>
    <message>
        <source>Close Sequence Mode</source>
        <translation>シーケンスモードを終了</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>デジタルズーム</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>緊急録画</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Iris Close</source>
        <translation>アイリスを閉じる</translation>
    </message>
    <message>
        <source>Iris Open</source>
        <translation>アイリスを開く</translation>
    </message>
    <message>
        <source>Focus Near</source>
        <translation>フォーカス(近)</translation>
    </message>
    <message>
        <source>Focus Far</source>
        <translation>フォーカス(遠)</translation>
    </message>
    <message>
        <source>Smart Focus</source>
        <translation>スマートフォーカス</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Fast Backward Play</source>
        <translation>早戻し再生</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>コマ戻し</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>コマ送り</translation>
    </message>
    <message>
        <source>Fast Forward Play</source>
        <translation>早送り再生</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>時刻へ移動</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>ポップアップ</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>イベントスポット</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Alarm1</source>
        <translation>アラーム1</translation>
    </message>
    <message>
        <source>Alarm2</source>
        <translation>アラーム2</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA ライン</translation>
    </message>
    <message>
        <source>VA Field</source>
        <translation>VA エリア</translation>
    </message>
    <message>
        <source>VA Absent</source>
        <translation>VA 不在</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>音声検知</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
</context>
<context>
    <name>QPirelCombobox</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>QPirelSearch</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>QPreviewDlg</name>
    <message>
        <source>Preview Video</source>
        <translation>映像のプレビュー</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>QSearchTblView</name>
    <message>
        <source>TIME</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>BILL</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>PRESET NAME</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TOUR NAME</source>
        <translation>ツアー名</translation>
    </message>
    <message>
        <source>DURATION(S)</source>
        <translation>時間(秒)</translation>
    </message>
    <message>
        <source>DATE TIME</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>イベント出力</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>対象</translation>
    </message>
</context>
<context>
    <name>QSetupDeviceTreeView</name>
    <message>
        <source>Modify Device</source>
        <translation>デバイスの変更</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>デバイスの削除</translation>
    </message>
    <message>
        <source>Check Device</source>
        <translation>デバイスの確認</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>クイックビュー</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>F/Wアップグレード</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>デバイスのWebページを開く</translation>
    </message>
</context>
<context>
    <name>QUserAuthorityDlg</name>
    <message>
        <source>you have to choice one of &quot;live&quot; or &quot;playback&quot; or &quot;status&quot;.</source>
        <translation>「ライブ」「再生」「状態」のいずれかを選択してください。</translation>
    </message>
</context>
<context>
    <name>QUserDeviceDlg</name>
    <message>
        <source>Selected device list</source>
        <translation>選択したデバイス一覧</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the User</source>
        <translation>ユーザーに追加するデバイスを選択してください</translation>
    </message>
</context>
<context>
    <name>QUserDeviceGroupDlg</name>
    <message>
        <source>Selected device group list</source>
        <translation>選択したデバイスグループ</translation>
    </message>
    <message>
        <source>Please select the device group you want to add to the User</source>
        <translation>ユーザーに追加するデバイスグループを選択してください</translation>
    </message>
</context>
<context>
    <name>QUserDlg</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>QUserEditorDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QUserFavoriteDlg</name>
    <message>
        <source>Selected favorite list</source>
        <translation>選択したお気に入り</translation>
    </message>
    <message>
        <source>Please select the Favorite you want to add to the User</source>
        <translation>ユーザーに追加するお気に入りを選択してください</translation>
    </message>
</context>
<context>
    <name>QUserGroupNameDlg</name>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>名前が入力されていません。</translation>
    </message>
    <message>
        <source>The user group name is already in use.</source>
        <translation>このユーザーグループ名は既に使用されています。</translation>
    </message>
</context>
<context>
    <name>QUserGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>グループ一覧</translation>
    </message>
</context>
<context>
    <name>QUserNameDlg</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>名前が入力されていません。</translation>
    </message>
    <message>
        <source>Empty login id field.</source>
        <translation>ログインIDが入力されていません。</translation>
    </message>
    <message>
        <source>The user ID is already in use.</source>
        <translation>このユーザーIDは既に使用されています。</translation>
    </message>
    <message>
        <source> Empty password &amp; confirm field.</source>
        <translation> パスワードと確認が入力されていません。</translation>
    </message>
    <message>
        <source> The password confirmation does not match.</source>
        <translation> 確認用パスワードが一致しません。</translation>
    </message>
</context>
<context>
    <name>QUserRegisterDlg</name>
    <message>
        <source>Add User</source>
        <translation>ユーザー追加</translation>
    </message>
    <message>
        <source>User Modify</source>
        <translation>ユーザー変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected user group(s)?</source>
        <translation>選択したユーザーグループを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>%1 user(s) will be deleted with it.</source>
        <translation>%1 人のユーザーも削除されます。</translation>
    </message>
    <message>
        <source>The selected user group can not be deleted. (Including the current login user information)</source>
        <translation>選択したユーザーグループは削除できません。（現在ログイン中のユーザーを含みます）</translation>
    </message>
    <message>
        <source>Choose the user you want to edit.</source>
        <translation>編集するユーザーを選択してください。</translation>
    </message>
    <message>
        <source>This user is not included in the user group.</source>
        <translation>このユーザーはユーザーグループに含まれていません。</translation>
    </message>
    <message>
        <source>The Administrator group can not be modified.</source>
        <translation>Administrator グループは変更できません。</translation>
    </message>
    <message>
        <source>The Administrator group can not be deleted.</source>
        <translation>Administrator グループは削除できません。</translation>
    </message>
    <message>
        <source>The built-in account can not be deleted.</source>
        <translation>組み込みアカウントは削除できません。</translation>
    </message>
    <message>
        <source>The current login user can not be deleted.</source>
        <translation>現在ログイン中のユーザーは削除できません。</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Continuous</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>映像消失</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>緊急</translation>
    </message>
</context>
<context>
    <name>QuickViewDlg</name>
    <message>
        <source>Quick View</source>
        <translation>クイックビュー</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>メインストリーム</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>サブストリーム</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::DispPanel</name>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>結合解除</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>レイアウトを保存</translation>
    </message>
    <message>
        <source>Cancel Layout</source>
        <translation>レイアウトを取り消し</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>レイアウトを保存できませんでした。</translation>
    </message>
    <message>
        <source>You are using %1 Layout currently. Are you sure that you want to delete the selected layout?</source>
        <translation>現在 %1 レイアウトを使用しています。選択したレイアウトを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected layout?</source>
        <translation>選択したレイアウトを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The layout could not be deleted.</source>
        <translation>レイアウトを削除できませんでした。</translation>
    </message>
    <message>
        <source>There is no audio output device: the sound of the view cannot be played.</source>
        <translation>オーディオ出力デバイスがありません。ビューの音声を再生できません。</translation>
    </message>
    <message>
        <source>There is no audio input device: the microphone cannot be used.</source>
        <translation>オーディオ入力デバイスがありません。マイクを使用できません。</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::EventPanel</name>
    <message>
        <source>Snap List</source>
        <translation>スナップショット一覧</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LivePanel</name>
    <message>
        <source>Mic Volume</source>
        <translation>マイク音量</translation>
    </message>
    <message>
        <source>Audio Volume</source>
        <translation>オーディオ音量</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>イベントスポット</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>すべて切断</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2分</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3分</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60分</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>緊急録画</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>魚眼フィルター</translation>
    </message>
    <message>
        <source>VCA Overlay</source>
        <translation>VCAオーバーレイ</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>インスタント再生</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ制御</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>画像回転</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>デジタルズーム</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>デバイスのWebページを開く</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Go Preset</source>
        <translation>プリセットへ移動</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>ツアーを実行</translation>
    </message>
    <message>
        <source>Close PTZ Control</source>
        <translation>PTZ制御を閉じる</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>時刻へ移動</translation>
    </message>
    <message>
        <source>Close Instant Playback</source>
        <translation>インスタント再生を閉じる</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>デジタルズームを閉じる</translation>
    </message>
    <message>
        <source>Are you sure you want to stop recording?</source>
        <translation>録画を停止してもよろしいですか?</translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>このカメラには PTZ がありません。</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LogPanel</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Invalid search time </source>
        <translation>検索時間が無効です </translation>
    </message>
    <message>
        <source>The activity log could not be read.</source>
        <translation>操作ログを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MainPanel</name>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ユーザーIDまたはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Program UnLock</source>
        <translation>プログラムのロック解除</translation>
    </message>
    <message>
        <source>Program Lock</source>
        <translation>プログラムのロック</translation>
    </message>
    <message>
        <source>Are you sure you want to last session restore?</source>
        <translation>前回のセッションを復元してもよろしいですか?</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>The setup changes could not be stored; the configuration stays as it was.
%1</source>
        <translation>設定の変更を保存できませんでした。設定は変更前のままです。
%1</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MapPanel</name>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Show Group Color</source>
        <translation>グループの色を表示</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>ミニマップ</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::PlaybackPanel</name>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>エクスポート状況</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>すべて切断</translation>
    </message>
    <message>
        <source>Move first</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>早戻し</translation>
    </message>
    <message>
        <source>play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Move last</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>コマ戻し</translation>
    </message>
    <message>
        <source>Step change</source>
        <translation>ステップ変更</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>コマ送り</translation>
    </message>
    <message>
        <source>1 Frame</source>
        <translation>1 フレーム</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>10 Second</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>30 Second</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation>10 分</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>画像回転</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>デジタルズーム</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>デジタルズームを閉じる</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>魚眼フィルター</translation>
    </message>
    <message>
        <source>Disconnected. Reconnecting...</source>
        <translation>切断されました。再接続中...</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::StatusPanel</name>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>ファイル「%1」を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::TitlebarEx</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Request for logout</source>
        <translation>ログアウトの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>ログアウトしてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>  Search</source>
        <translation>  検索</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>デバイスを検索できませんでした。</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>再生中のデバイスがありません。</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>レポートは中止され、書き込まれませんでした。</translation>
    </message>
</context>
<context>
    <name>SearchPageWidget</name>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Book Mark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>POS Event</source>
        <translation>POSイベント</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>デバイスを検索できませんでした。</translation>
    </message>
    <message>
        <source>The report was written.</source>
        <translation>レポートを書き込みました。</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>レポートは中止され、書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>SearchReportWriter</name>
    <message>
        <source>Event_</source>
        <translation>イベント_</translation>
    </message>
    <message>
        <source>PosEvent_</source>
        <translation>POSイベント_</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>The report file could not be written: %1</source>
        <translation>レポートファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>デバイスを検索できませんでした。</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>再生中のデバイスがありません。</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>CSVエクスポート</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
</context>
<context>
    <name>SetupNameFields</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>SnapshotSaving</name>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation>スナップショットを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>SvSetupDlg</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <source>SYSTEM START</source>
        <translation>システム起動</translation>
    </message>
    <message>
        <source>SYSTEM CLOSE</source>
        <translation>システム終了</translation>
    </message>
    <message>
        <source>SETUP CHANGED</source>
        <translation>設定変更</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>環境設定変更</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN</source>
        <translation>システムログイン</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN FAILED</source>
        <translation>システムログイン失敗</translation>
    </message>
    <message>
        <source>SYSTEM LOGOUT</source>
        <translation>システムログアウト</translation>
    </message>
    <message>
        <source>SYSTEM LOCK</source>
        <translation>システムロック</translation>
    </message>
    <message>
        <source>SYSTEM UNLOCK</source>
        <translation>システムロック解除</translation>
    </message>
    <message>
        <source>SYSTEM LOCK FAILED</source>
        <translation>システムロック失敗</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>結合解除</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>レイアウトを保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>No More Live Display can be added</source>
        <translation>これ以上ライブ画面を追加できません</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>ライブ %1</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>No More Playback Display can be added</source>
        <translation>これ以上再生画面を追加できません</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>No More Status Display can be added</source>
        <translation>これ以上ステータス画面を追加できません</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>No More Log Display can be added</source>
        <translation>これ以上ログ画面を追加できません</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>No More Map Display can be added</source>
        <translation>これ以上マップ画面を追加できません</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>No More Event Display can be added</source>
        <translation>これ以上イベント画面を追加できません</translation>
    </message>
    <message>
        <source>Close Display</source>
        <translation>画面を閉じる</translation>
    </message>
    <message>
        <source>Add Live</source>
        <translation>ライブを追加</translation>
    </message>
    <message>
        <source>Add Playback</source>
        <translation>再生を追加</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>ステータスを追加</translation>
    </message>
    <message>
        <source>Add Log</source>
        <translation>ログを追加</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>マップを追加</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>イベントを追加</translation>
    </message>
    <message>
        <source>tab close</source>
        <translation>タブを閉じる</translation>
    </message>
</context>
<context>
    <name>TimeLineGraphicsScene</name>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Bookmark #%1</source>
        <translation>ブックマーク #%1</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceSourceTreeView</name>
    <message>
        <source>Device Connect</source>
        <translation>デバイスを接続</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>デバイスを切断</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeEasyInstall</name>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Smart Discovery found no device.</source>
        <translation>スマート検索でデバイスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>検索を送信できるネットワークインターフェースがありません。</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeView</name>
    <message>
        <source>Open device web page</source>
        <translation>デバイスのWebページを開く</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>QuickView</source>
        <translation>クイックビュー</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>デバイス名の変更</translation>
    </message>
    <message>
        <source>Rename Success.</source>
        <translation>名前を変更しました。</translation>
    </message>
</context>
<context>
    <name>UI::JvEventListView</name>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>EVENTOUT</source>
        <translation>イベント出力</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>UI::JvFavoriteTreeView</name>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Default Execution Setting</source>
        <translation>起動時の既定に設定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename Favorite</source>
        <translation>お気に入りの名前の変更</translation>
    </message>
    <message>
        <source>Modify Favorite</source>
        <translation>お気に入りの編集</translation>
    </message>
    <message>
        <source>Your favorite saving is completed.</source>
        <translation>お気に入りを保存しました。</translation>
    </message>
</context>
<context>
    <name>UI::JvGroupTreeView</name>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>パネルの最大チャンネル数を超えています</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeBase</name>
    <message>
        <source>Map Open</source>
        <translation>マップを開く</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
</context>
<context>
    <name>UI::JvSetupMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Item?</source>
        <translation>選択した項目を削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>UI::QAddFavoriteDialog</name>
    <message>
        <source>Add Favorite</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Run as startup default</source>
        <translation>起動時に既定で実行</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Favorites are saved for the logged-in user. Please log in first.</source>
        <translation>お気に入りはログイン中のユーザーごとに保存されます。先にログインしてください。</translation>
    </message>
    <message>
        <source>The favorite could not be saved.</source>
        <translation>お気に入りを保存できませんでした。</translation>
    </message>
    <message>
        <source>The start-up default of the other favorites could not be cleared.</source>
        <translation>他のお気に入りの起動時の既定設定を解除できませんでした。</translation>
    </message>
</context>
<context>
    <name>UI::QEasyInstallLogin</name>
    <message>
        <source>Smart Discovery</source>
        <translation>スマート検出</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid Device Address</source>
        <translation>デバイスのアドレスが無効です</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ユーザーIDまたはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Device Connect Failed</source>
        <translation>デバイスに接続できません</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password.</source>
        <translation>IDまたはパスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>UI::QEventPopupWindowDialog</name>
    <message>
        <source>The event has been detected on the device</source>
        <translation>デバイスでイベントが検出されました</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>UI::QEventScheduleTableView</name>
    <message>
        <source>MON</source>
        <translation>月</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>火</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>水</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>木</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>金</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>土</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>日</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>UI::QEventSoundDialog</name>
    <message>
        <source>USER MODE</source>
        <translation>ユーザーモード</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>wav files (*.wav);;All files (*.*)</source>
        <translation>wav ファイル (*.wav);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>サウンドファイル %1 を再生できません: %2</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanel</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Smart Discovery</source>
        <translation>スマート検出</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>お気に入りに追加</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanelSearch</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDevice</name>
    <message>
        <source>10 sec</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2分</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>Auto stream</source>
        <translation>自動ストリーム</translation>
    </message>
    <message>
        <source>1st stream</source>
        <translation>第1ストリーム</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>第2ストリーム</translation>
    </message>
    <message>
        <source>Status check</source>
        <translation>状態確認</translation>
    </message>
    <message>
        <source>Multi stream setup</source>
        <translation>マルチストリーム設定</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDialog</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>緊急録画</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1.</source>
        <translation>環境設定を %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDisplay</name>
    <message>
        <source>3 sec</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>OSD display</source>
        <translation>OSD表示</translation>
    </message>
    <message>
        <source>Record status</source>
        <translation>録画状態</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Event alert</source>
        <translation>イベント通知</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>表示時間</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceEmergencyRecord</name>
    <message>
        <source>1st stream</source>
        <translation>第1ストリーム</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>第2ストリーム</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3分</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Record stream</source>
        <translation>録画ストリーム</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>ストリーム</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>録画時間</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceLog</name>
    <message>
        <source>3 months</source>
        <translation>3か月</translation>
    </message>
    <message>
        <source>4 months</source>
        <translation>4か月</translation>
    </message>
    <message>
        <source>5 months</source>
        <translation>5か月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6か月</translation>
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
        <translation>ログ</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>保存期間</translation>
    </message>
    <message>
        <source>Output Count</source>
        <translation>表示件数</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceSystem</name>
    <message>
        <source>Date time format</source>
        <translation>日付と時刻の形式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Modified language will be applied after restarting the program.</source>
        <translation>変更した言語はプログラムの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceUser</name>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40分</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50分</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60分</translation>
    </message>
    <message>
        <source>Automatic login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>Program starts automatically login</source>
        <translation>プログラム起動時に自動ログイン</translation>
    </message>
    <message>
        <source>Abnormal termination during the last session recovery</source>
        <translation>異常終了時に前回のセッションを復元</translation>
    </message>
    <message>
        <source>Logout without user confirmation</source>
        <translation>ユーザー確認なしでログアウト</translation>
    </message>
    <message>
        <source>Automatic Lock &amp; logout</source>
        <translation>自動ロックとログアウト</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Automatic Restore</source>
        <translation>自動復元</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLockLogin</name>
    <message>
        <source>Program Lock</source>
        <translation>プログラムのロック</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>IDまたはパスワードを入力してください</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLogin</name>
    <message>
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>IDまたはパスワードを入力してください</translation>
    </message>
</context>
<context>
    <name>UI::QPtzManageDialog</name>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>ツアー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UI::QRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UI::QSaveLayoutDialog</name>
    <message>
        <source>Save Layout</source>
        <translation>レイアウトを保存</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>The inputed name already exists. Please re-input name</source>
        <translation>入力した名前は既に存在します。別の名前を入力してください</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>UI::QSavePresetDialog</name>
    <message>
        <source>Go Preset</source>
        <translation>プリセットへ移動</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>ツアーを実行</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UI::QSelecteLayoutDialog</name>
    <message>
        <source>Add Layout</source>
        <translation>レイアウトを追加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>UI::QSplashDialog</name>
    <message>
        <source>Initialization...</source>
        <translation>初期化しています...</translation>
    </message>
</context>
<context>
    <name>UI::QTimeJumpDialog</name>
    <message>
        <source>Move Time</source>
        <translation>時刻へ移動</translation>
    </message>
    <message>
        <source>Day / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UI::Titlebar</name>
    <message>
        <source>minimal System</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Max System</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal Size System</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Close System</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>システムメニュー</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>切り替え</translation>
    </message>
</context>
<context>
    <name>UserLog</name>
    <message>
        <source>USER LOGIN</source>
        <translation>ユーザーログイン</translation>
    </message>
    <message>
        <source>USER LOGOUT</source>
        <translation>ユーザーログアウト</translation>
    </message>
    <message>
        <source>USER LOGIN FAILED</source>
        <translation>ユーザーログイン失敗</translation>
    </message>
    <message>
        <source>SETUP DEVICE CHANGED</source>
        <translation>デバイス設定変更</translation>
    </message>
    <message>
        <source>SETUP USER CHANGED</source>
        <translation>ユーザー設定変更</translation>
    </message>
    <message>
        <source>SETUP EVENT CHANGED</source>
        <translation>イベント設定変更</translation>
    </message>
    <message>
        <source>SETUP EXPORT SUCCESS</source>
        <translation>設定エクスポート成功</translation>
    </message>
    <message>
        <source>SETUP EXPORT FAILED</source>
        <translation>設定エクスポート失敗</translation>
    </message>
    <message>
        <source>SETUP IMPORT SUCCESS</source>
        <translation>設定インポート成功</translation>
    </message>
    <message>
        <source>SETUP IMPORT FAILED</source>
        <translation>設定インポート失敗</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>環境設定変更</translation>
    </message>
    <message>
        <source>PREFERENCE SYSTEM CHANGED</source>
        <translation>システム環境設定変更</translation>
    </message>
    <message>
        <source>PREFERENCE DEVICE CHANGED</source>
        <translation>デバイス環境設定変更</translation>
    </message>
    <message>
        <source>PREFERENCE DISPLAY CHANGED</source>
        <translation>表示環境設定変更</translation>
    </message>
    <message>
        <source>PREFERENCE USER CHANGED</source>
        <translation>ユーザー環境設定変更</translation>
    </message>
    <message>
        <source>PREFERENCE LOG CHANGED</source>
        <translation>ログ環境設定変更</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT ADD</source>
        <translation>カスタムレイアウト追加</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT DELETE</source>
        <translation>カスタムレイアウト削除</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT MODIFY</source>
        <translation>カスタムレイアウト変更</translation>
    </message>
    <message>
        <source>LAYOUT CHANGED</source>
        <translation>レイアウト変更</translation>
    </message>
    <message>
        <source>FAVORITE ADD</source>
        <translation>お気に入り追加</translation>
    </message>
    <message>
        <source>FAVORITE DELETE</source>
        <translation>お気に入り削除</translation>
    </message>
    <message>
        <source>FAVORITE MODIFY</source>
        <translation>お気に入り変更</translation>
    </message>
    <message>
        <source>FAVORITE APPLY</source>
        <translation>お気に入り適用</translation>
    </message>
    <message>
        <source>SMART DISCOVERY START</source>
        <translation>スマート検出開始</translation>
    </message>
    <message>
        <source>SMART DISCOVERY STOP</source>
        <translation>スマート検出停止</translation>
    </message>
</context>
<context>
    <name>VAEventSearchWidget</name>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>追跡</translation>
    </message>
    <message>
        <source>Line Detect</source>
        <translation>ライン検知</translation>
    </message>
    <message>
        <source>Field Detect</source>
        <translation>エリア検知</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Removal</source>
        <translation>持ち去り</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>うろつき</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>シーン変化</translation>
    </message>
    <message>
        <source>Unfocus</source>
        <translation>ピンボケ</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>風</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>ラインカウント</translation>
    </message>
    <message>
        <source>Presense</source>
        <translation>存在</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Appear</source>
        <translation>出現</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>消失</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>滞留</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>いたずら</translation>
    </message>
    <message>
        <source>Dir. Filter</source>
        <translation>方向フィルター</translation>
    </message>
    <message>
        <source>Speed Filter</source>
        <translation>速度フィルター</translation>
    </message>
    <message>
        <source>Tailgating</source>
        <translation>共連れ</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>All Device</source>
        <translation>全デバイス</translation>
    </message>
</context>
<context>
    <name>ViewModeMenus</name>
    <message>
        <source>Panomorph ceiling</source>
        <translation>Panomorph(天井)</translation>
    </message>
    <message>
        <source>Panomorph wall</source>
        <translation>Panomorph(壁)</translation>
    </message>
    <message>
        <source>Quad ceiling</source>
        <translation>クアッド(天井)</translation>
    </message>
    <message>
        <source>Quad wall</source>
        <translation>クアッド(壁)</translation>
    </message>
    <message>
        <source>0 degree</source>
        <translation>0度</translation>
    </message>
    <message>
        <source>Clockwise 90 degrees</source>
        <translation>時計回りに90度</translation>
    </message>
    <message>
        <source>Clockwise 180 degrees</source>
        <translation>時計回りに180度</translation>
    </message>
    <message>
        <source>Counterclockwise 90 degrees</source>
        <translation>反時計回りに90度</translation>
    </message>
    <message>
        <source>Counterclockwise 180 degrees</source>
        <translation>反時計回りに180度</translation>
    </message>
    <message>
        <source>Close Image Rotaion</source>
        <translation>画像回転を閉じる</translation>
    </message>
</context>
</TS>
