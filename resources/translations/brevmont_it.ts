<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BookMarkRegisterWidget</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Bookmark 1</source>
        <translation>Segnalibro 1</translation>
    </message>
</context>
<context>
    <name>BookMarkSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Nessun dispositivo in riproduzione.</translation>
    </message>
</context>
<context>
    <name>Brevmont</name>
    <message>
        <source>Initialization of Data...</source>
        <translation>Inizializzazione dei dati...</translation>
    </message>
    <message>
        <source>Initialization of Modules...</source>
        <translation>Inizializzazione dei moduli...</translation>
    </message>
    <message>
        <source>Initialization of GUI...</source>
        <translation>Inizializzazione dell&apos;interfaccia...</translation>
    </message>
    <message>
        <source>Initialization of Internal Process...</source>
        <translation>Inizializzazione dei processi interni...</translation>
    </message>
    <message>
        <source>Failed to create recording file.[%1]</source>
        <translation>Impossibile creare il file di registrazione.[%1]</translation>
    </message>
    <message>
        <source>Not enough space to record. You need free space of minimum 100Mbytes.[%1]</source>
        <translation>Spazio insufficiente per la registrazione. Sono necessari almeno 100 MB di spazio libero.[%1]</translation>
    </message>
    <message>
        <source>Abnormally device is disconnected.[%1]</source>
        <translation>Il dispositivo è stato disconnesso in modo anomalo.[%1]</translation>
    </message>
    <message>
        <source>Emergency record is supported up to 16 channels.</source>
        <translation>La registrazione di emergenza è supportata fino a 16 canali.</translation>
    </message>
    <message>
        <source>The device is exited due to timeout.</source>
        <translation>Il dispositivo è stato disconnesso per timeout.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <source>Emergency recording cannot start.[%1]</source>
        <translation>Impossibile avviare la registrazione di emergenza.[%1]</translation>
    </message>
    <message>
        <source>%1 of %2 activity log entries could not be written: %3</source>
        <translation>%1 voci su %2 del registro attività non sono state scritte: %3</translation>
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
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset device(s) %1 / %2</source>
        <translation>Reimpostazione dispositivi %1 / %2</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Restart device(s) %1 / %2</source>
        <translation>Riavvio dispositivi %1 / %2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Default device(s) %1 / %2</source>
        <translation>Ripristino predefiniti dispositivi %1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 device(s)?</source>
        <translation>%1 %2 dispositivo/i?</translation>
    </message>
</context>
<context>
    <name>CExportExecuter</name>
    <message>
        <source>Devices of this kind cannot export.</source>
        <translation>I dispositivi di questo tipo non possono esportare.</translation>
    </message>
    <message>
        <source>The device is not registered any more.</source>
        <translation>Il dispositivo non è più registrato.</translation>
    </message>
    <message>
        <source>The recorder could not be reached or refused the login.</source>
        <translation>Il registratore non è raggiungibile o ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>The recorder did not start the export.</source>
        <translation>Il registratore non ha avviato l&apos;esportazione.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>La connessione al registratore è andata persa.</translation>
    </message>
</context>
<context>
    <name>CYVOClipStream</name>
    <message>
        <source>No file name was given.</source>
        <translation>Non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>None of the channels is registered any more.</source>
        <translation>Nessuno dei canali è più registrato.</translation>
    </message>
    <message>
        <source>The clip file with its player could not be made.</source>
        <translation>Impossibile creare il file clip con il suo lettore.</translation>
    </message>
    <message>
        <source>No complete file could be written.</source>
        <translation>Non è stato possibile scrivere alcun file completo.</translation>
    </message>
    <message>
        <source>The export ended before the end of the range.</source>
        <translation>L&apos;esportazione è terminata prima della fine dell&apos;intervallo.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>La connessione al registratore è andata persa.</translation>
    </message>
    <message>
        <source>A file of the export could not be written.</source>
        <translation>Non è stato possibile scrivere un file dell&apos;esportazione.</translation>
    </message>
    <message>
        <source>Nothing of the recording came.</source>
        <translation>Non è arrivato nulla della registrazione.</translation>
    </message>
    <message>
        <source>The recording starts at %1, after %2.</source>
        <translation>La registrazione inizia alle %1, dopo le %2.</translation>
    </message>
    <message>
        <source>The recording ends at %1 of %2.</source>
        <translation>La registrazione finisce alle %1 invece che alle %2.</translation>
    </message>
    <message>
        <source>The recorder stopped sending.</source>
        <translation>Il registratore ha smesso di inviare.</translation>
    </message>
</context>
<context>
    <name>ClipExportSetupDlg</name>
    <message>
        <source>Backup Export</source>
        <translation>Esportazione backup</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizzatore</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Richiesta in corso...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
</context>
<context>
    <name>DeviceFailureReason</name>
    <message>
        <source>Unreachable</source>
        <translation>Non raggiungibile</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>Accesso rifiutato</translation>
    </message>
    <message>
        <source>Codec not supported</source>
        <translation>Codec non supportato</translation>
    </message>
    <message>
        <source>Stream ended</source>
        <translation>Flusso interrotto</translation>
    </message>
</context>
<context>
    <name>DeviceLog</name>
    <message>
        <source>DEVICE CONNECT</source>
        <translation>CONNESSIONE DISPOSITIVO</translation>
    </message>
    <message>
        <source>DEVICE CONNECT FAILED</source>
        <translation>CONNESSIONE DISPOSITIVO NON RIUSCITA</translation>
    </message>
    <message>
        <source>DEVICE DISCONNECT</source>
        <translation>DISCONNESSIONE DISPOSITIVO</translation>
    </message>
    <message>
        <source>DEVICE LOGIN</source>
        <translation>ACCESSO AL DISPOSITIVO</translation>
    </message>
    <message>
        <source>DEVICE LOGIN FAILED</source>
        <translation>ACCESSO AL DISPOSITIVO NON RIUSCITO</translation>
    </message>
    <message>
        <source>DEVICE EXPORT SUCCESS</source>
        <translation>ESPORTAZIONE DAL DISPOSITIVO RIUSCITA</translation>
    </message>
    <message>
        <source>DEVICE EXPORT FAILED</source>
        <translation>ESPORTAZIONE DAL DISPOSITIVO NON RIUSCITA</translation>
    </message>
    <message>
        <source>DEVICE PLAYBACK CONTROL</source>
        <translation>CONTROLLO RIPRODUZIONE DISPOSITIVO</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD START</source>
        <translation>AVVIO REGISTRAZIONE DI EMERGENZA DISPOSITIVO</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD STOP</source>
        <translation>ARRESTO REGISTRAZIONE DI EMERGENZA DISPOSITIVO</translation>
    </message>
</context>
<context>
    <name>EventSearchPopupDlg</name>
    <message>
        <source>EventSearch</source>
        <translation>Ricerca eventi</translation>
    </message>
</context>
<context>
    <name>EventSearchWidget</name>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>Pin-Interest</source>
        <translation>Punto di interesse</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Emergenza</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>All Ch</source>
        <translation>Tutti i canali</translation>
    </message>
</context>
<context>
    <name>EventTypeSelectorWidget</name>
    <message>
        <source>All Event</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perdita video</translation>
    </message>
</context>
<context>
    <name>ExportStatusDlg</name>
    <message>
        <source>Reset Status</source>
        <translation>Azzera stato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Backup Export Status</source>
        <translation>Stato esportazioni</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackCtrlManager</name>
    <message>
        <source>Playback timeline</source>
        <translation>Timeline di riproduzione</translation>
    </message>
    <message>
        <source>The bookmark could not be saved.</source>
        <translation>Impossibile salvare il segnalibro.</translation>
    </message>
    <message>
        <source>The bookmark could not be deleted.</source>
        <translation>Impossibile eliminare il segnalibro.</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackDeviceRootInfoWidget</name>
    <message>
        <source>REC Information</source>
        <translation>Info registrazione</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackFuncWidget</name>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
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
        <translation>Elenco gruppi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>Selezionare prima una mappa.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MapSidePanel</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>PosEventSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>PropertiesDockWidget</name>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>Colore del dispositivo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Please enter your Login ID and Password.</source>
        <translation>Inserire l&apos;ID di accesso e la password.</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>Connessione non riuscita.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>ID utente o password non validi.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>Il modello non è supportato.</translation>
    </message>
    <message>
        <source>Internal Error.</source>
        <translation>Errore interno.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ID utente o password non validi</translation>
    </message>
</context>
<context>
    <name>QAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Selected device list</source>
        <translation>Elenco dispositivi selezionati</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the group</source>
        <translation>Selezionare il dispositivo da aggiungere al gruppo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Root Group</source>
        <translation>Gruppo radice</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>Superato il numero max. di canali del pannello</translation>
    </message>
    <message>
        <source>Please enter the group name.</source>
        <translation>Inserire il nome del gruppo.</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
</context>
<context>
    <name>QAddUserGroupDlg</name>
    <message>
        <source>Add User Group</source>
        <translation>Aggiungi gruppo di utenti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Modify User Group</source>
        <translation>Modifica gruppo di utenti</translation>
    </message>
</context>
<context>
    <name>QAssignIpDlg</name>
    <message>
        <source>Device Information</source>
        <translation>Informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Assign IP Address</source>
        <translation>Assegna indirizzo IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, Gateway will be changes to the information entered.</source>
        <translation>Con più dispositivi, l&apos;indirizzo IP inserito va al primo e aumenta di uno per ciascuno dei successivi. Subnet e gateway assumono i valori inseriti.</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Usa DHCP</translation>
    </message>
</context>
<context>
    <name>QAuthListModel</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Real-time video surveillance</source>
        <translation>Videosorveglianza in tempo reale</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ control function</source>
        <translation>Funzione di controllo PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio In / Out Control</source>
        <translation>Controllo ingresso / uscita audio</translation>
    </message>
    <message>
        <source>Emergency Recording</source>
        <translation>Registrazione di emergenza</translation>
    </message>
    <message>
        <source>Using Emergency Recording</source>
        <translation>Uso della registrazione di emergenza</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Using the snapshot feature</source>
        <translation>Uso della funzione istantanea</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Using the playback functions</source>
        <translation>Uso delle funzioni di riproduzione</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Using video backup feature</source>
        <translation>Uso del backup video</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Using status view</source>
        <translation>Uso della vista di stato</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Using log view</source>
        <translation>Uso della vista registro</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Backup del registro</translation>
    </message>
    <message>
        <source>Using log backup</source>
        <translation>Uso del backup del registro</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Using Map view</source>
        <translation>Uso della vista mappa</translation>
    </message>
</context>
<context>
    <name>QBackupWidgetDlg</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Backup file(*.db3)</source>
        <translation>File di backup(*.db3)</translation>
    </message>
    <message>
        <source>Export Setup Infomation</source>
        <translation>Esporta le informazioni di configurazione</translation>
    </message>
    <message>
        <source>Import Setup Infomation</source>
        <translation>Importa le informazioni di configurazione</translation>
    </message>
</context>
<context>
    <name>QCmnHeaderView</name>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>FUNZIONE</translation>
    </message>
    <message>
        <source>DESCRIBED</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>INDIRIZZO</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>AVANZAMENTO</translation>
    </message>
</context>
<context>
    <name>QCmnSetupTreeHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>MODELLO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>INDIRIZZO</translation>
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
        <translation>DISPOSITIVO</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>QCommonTreeHeaderView</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>QDeviceDlg</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>QDeviceListHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>MODELLO</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>INDIRIZZO</translation>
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
        <translation>STATO</translation>
    </message>
</context>
<context>
    <name>QDeviceListModel</name>
    <message>
        <source>Registered</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Non registrato</translation>
    </message>
</context>
<context>
    <name>QDeviceRegisterGroupDlg</name>
    <message>
        <source>Device Search</source>
        <translation>Ricerca dispositivi</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices.</source>
        <translation>Eliminare davvero i dispositivi selezionati.</translation>
    </message>
    <message>
        <source>Check device(s) %1 / %2</source>
        <translation>Verifica dispositivi %1 / %2</translation>
    </message>
    <message>
        <source>All Group</source>
        <translation>Tutti i gruppi</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected group(s)?</source>
        <translation>Eliminare davvero i gruppi selezionati?</translation>
    </message>
    <message>
        <source>These devices did not acknowledge the request:
%1</source>
        <translation>Questi dispositivi non hanno confermato la richiesta:
%1</translation>
    </message>
    <message>
        <source>You can not update it at once some kind of model</source>
        <translation>Non è possibile aggiornare insieme dispositivi di modelli diversi</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>%1 Files (*.%1);;All Files (*)</source>
        <translation>File %1 (*.%1);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>QDeviceTblView</name>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Assign New IP</source>
        <translation>Assegna nuovo IP</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeView</name>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bps</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Fps</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>QDiscoveryDlg</name>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Device Search</source>
        <translation>Ricerca dispositivi</translation>
    </message>
    <message>
        <source>items found.</source>
        <translation>elementi trovati.</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>Dispositivo IP</translation>
    </message>
    <message>
        <source>Onvif Device</source>
        <translation>Dispositivo Onvif</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>DHCP cannot be requested from the device search; nothing was sent.</source>
        <translation>Il DHCP non può essere richiesto dalla ricerca dispositivi; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Please enter a complete IP address and gateway.</source>
        <translation>Inserire un indirizzo IP e un gateway completi.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation>La subnet mask non è valida.</translation>
    </message>
    <message>
        <source>The last number of the IP address would pass %1 for the last device.</source>
        <translation>L&apos;ultimo numero dell&apos;indirizzo IP supererebbe %1 per l&apos;ultimo dispositivo.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>Nessuna interfaccia di rete ha potuto inviare la ricerca.</translation>
    </message>
</context>
<context>
    <name>QEventRegisterDlg</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Aggiungi evento</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>QEventSettingDialog</name>
    <message>
        <source>Device List</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Registrazione di emergenza</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Spot evento</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Tempo di permanenza</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Popup Window</source>
        <translation>Finestra popup</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>PTZ Preset</source>
        <translation>Preset PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA linea</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>CounterClockwise</source>
        <translation>Senso antiorario</translation>
    </message>
</context>
<context>
    <name>QEventTblHeaderView</name>
    <message>
        <source>EVENT IN</source>
        <translation>EVENTO IN INGRESSO</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>AZIONE</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>DESTINAZIONE</translation>
    </message>
</context>
<context>
    <name>QEventTblView</name>
    <message>
        <source>%1 - Preset %2</source>
        <translation>%1 - Preset %2</translation>
    </message>
    <message>
        <source>%1 - Monitor %2</source>
        <translation>%1 - Monitor %2</translation>
    </message>
    <message>
        <source>%1 - Live %2</source>
        <translation>%1 - Live %2</translation>
    </message>
    <message>
        <source>%1 - Trigger %2</source>
        <translation>%1 - Trigger %2</translation>
    </message>
    <message>
        <source>%1 NVR(s), %2 Camera(s)</source>
        <translation>%1 NVR, %2 telecamera/e</translation>
    </message>
    <message>
        <source>%1 NVR(s)</source>
        <translation>%1 NVR</translation>
    </message>
    <message>
        <source>%1 Camera(s)</source>
        <translation>%1 telecamera/e</translation>
    </message>
</context>
<context>
    <name>QEventTypeTblView</name>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tutti gli eventi</translation>
    </message>
</context>
<context>
    <name>QExportTblView</name>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>AVANZAMENTO</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VISUALIZZA</translation>
    </message>
</context>
<context>
    <name>QFwUpgradeDlg</name>
    <message>
        <source>F/W Upgrade</source>
        <translation>Aggiornamento F/W</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Il file firmware %1 è vuoto.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Impossibile leggere il file firmware %1.</translation>
    </message>
    <message>
        <source>Upgrade the firmware of %1 device(s) of model %2?
File: %3
Size: %4 bytes
SHA-256: %5</source>
        <translation>Aggiornare il firmware di %1 dispositivo/i del modello %2?
File: %3
Dimensione: %4 byte
SHA-256: %5</translation>
    </message>
    <message>
        <source>User canceled the connection</source>
        <translation>Connessione annullata dall&apos;utente</translation>
    </message>
    <message>
        <source>Reading firmware...</source>
        <translation>Lettura del firmware...</translation>
    </message>
    <message>
        <source>Reading firmware %1%</source>
        <translation>Lettura del firmware %1%</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a regular file.</source>
        <translation>Il file del firmware %1 non è un file normale.</translation>
    </message>
    <message>
        <source>The firmware file %1 is larger than %2 bytes.</source>
        <translation>Il file del firmware %1 supera %2 byte.</translation>
    </message>
</context>
<context>
    <name>QGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>ELENCO GRUPPI</translation>
    </message>
</context>
<context>
    <name>QLoginQuestionDlg</name>
    <message>
        <source>Onvif Discovery</source>
        <translation>Rilevamento Onvif</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Please enter your Login ID</source>
        <translation>Inserire l&apos;ID di accesso</translation>
    </message>
</context>
<context>
    <name>QManualRegisterDlg</name>
    <message>
        <source>Modify device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>Onvif Camera</source>
        <translation>Telecamera Onvif</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Registratore</translation>
    </message>
    <message>
        <source>NVR Camera</source>
        <translation>Telecamera NVR</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Setup Port</source>
        <translation>Porta di configurazione</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>Porta video</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>Onvif Service URI</source>
        <translation>URI del servizio Onvif</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Use KELPO</source>
        <translation>Usa KELPO</translation>
    </message>
    <message>
        <source>KELPO User ID</source>
        <translation>ID utente KELPO</translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Porta di ricerca</translation>
    </message>
    <message>
        <source>Callback Port</source>
        <translation>Porta di richiamata</translation>
    </message>
    <message>
        <source>KUV</source>
        <translation>KUV</translation>
    </message>
    <message>
        <source>Recorder Type A</source>
        <translation>Registratore tipo A</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>Successfully Connected</source>
        <translation>Connessione riuscita</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connessione non è riuscita.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>ID utente o password non validi.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>Il modello non è supportato.</translation>
    </message>
    <message>
        <source>The login failed.(unknown error)</source>
        <translation>Accesso non riuscito.(errore sconosciuto)</translation>
    </message>
    <message>
        <source>Successfully Loaded</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>Please enter the address</source>
        <translation>Inserire l&apos;indirizzo</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>Connessione non riuscita.</translation>
    </message>
    <message>
        <source>Failed to obtain device information. Please check the connection information.</source>
        <translation>Impossibile ottenere le informazioni del dispositivo. Controllare i dati di connessione.</translation>
    </message>
    <message>
        <source>Different input port and the device port. Do you want to change?</source>
        <translation>La porta inserita è diversa dalla porta del dispositivo. Modificarla?</translation>
    </message>
    <message>
        <source>Please enter Device name.</source>
        <translation>Inserire il nome del dispositivo.</translation>
    </message>
    <message>
        <source>Please enter IP address name.</source>
        <translation>Inserire l&apos;indirizzo IP.</translation>
    </message>
    <message>
        <source>Please enter KELPO User ID.</source>
        <translation>Inserire l&apos;ID utente KELPO.</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceDlg</name>
    <message>
        <source>Please select map first.</source>
        <translation>Selezionare prima una mappa.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Add Device Group</source>
        <translation>Aggiungi gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Please select Device Group first.</source>
        <translation>Selezionare prima un gruppo di dispositivi.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device Group?</source>
        <translation>Eliminare il gruppo di dispositivi selezionato?</translation>
    </message>
    <message>
        <source>Save the setup before placing devices registered since the last save:
%1</source>
        <translation>Salvare la configurazione prima di collocare i dispositivi registrati dopo l&apos;ultimo salvataggio:
%1</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceGroupDlg</name>
    <message>
        <source>Modify DeviceGroup</source>
        <translation>Modifica gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Add DeviceGroup</source>
        <translation>Aggiungi gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>Inserire il nome.</translation>
    </message>
</context>
<context>
    <name>QMapAddMapGroupDlg</name>
    <message>
        <source>Add Group/Map</source>
        <translation>Aggiungi gruppo/mappa</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Map Group</source>
        <translation>Gruppo mappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Map Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Gardening Plan</source>
        <translation>Planimetria</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>Inserire il nome.</translation>
    </message>
    <message>
        <source>Please enter the Address.</source>
        <translation>Inserire l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Please enter valid Address.</source>
        <translation>Inserire un indirizzo valido.</translation>
    </message>
    <message>
        <source>The map picture is not a regular file.</source>
        <translation>L&apos;immagine della mappa non è un file normale.</translation>
    </message>
    <message>
        <source>The map picture file is larger than %1 MB.</source>
        <translation>Il file dell&apos;immagine della mappa supera %1 MB.</translation>
    </message>
    <message>
        <source>The map picture is not a PNG, JPEG or BMP picture.</source>
        <translation>L&apos;immagine della mappa non è un&apos;immagine PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.</source>
        <translation>L&apos;immagine della mappa è troppo grande: al massimo %1 x %1 pixel e %2 milioni di pixel in tutto.</translation>
    </message>
    <message>
        <source>The map picture is damaged or cut short.</source>
        <translation>L&apos;immagine della mappa è danneggiata o troncata.</translation>
    </message>
    <message>
        <source>The picture could not be copied: the disk is full.</source>
        <translation>Impossibile copiare l'immagine: il disco è pieno.</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>Impossibile copiare l'immagine: %1</translation>
    </message>
</context>
<context>
    <name>QMapColorDlg</name>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source>current</source>
        <translation>attuale</translation>
    </message>
    <message>
        <source>Opacity :</source>
        <translation>Opacità :</translation>
    </message>
</context>
<context>
    <name>QMapPropertiesWidget</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Text Area Color</source>
        <translation>Colore sfondo testo</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>Colore del dispositivo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Size(w*h)</source>
        <translation>Dimensione (l*a)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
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
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>KeyMap</source>
        <translation>Panoramica</translation>
    </message>
</context>
<context>
    <name>QMapWidgetDlg</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>Selezionare prima una mappa.</translation>
    </message>
    <message>
        <source>Please select Device first.</source>
        <translation>Selezionare prima un dispositivo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device(s)?</source>
        <translation>Eliminare i dispositivi selezionati?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>L&apos;applicazione è già in esecuzione</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <translation>Evento sconosciuto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Riproduzione istantanea</translation>
    </message>
    <message>
        <source>Ptz</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Rotazione immagine</translation>
    </message>
    <message>
        <source>Close Sequence Mode</source>
        <translation>Esci dalla modalità sequenza</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Registrazione di emergenza</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Iris Close</source>
        <translation>Chiudi iris</translation>
    </message>
    <message>
        <source>Iris Open</source>
        <translation>Apri iris</translation>
    </message>
    <message>
        <source>Focus Near</source>
        <translation>Messa a fuoco vicino</translation>
    </message>
    <message>
        <source>Focus Far</source>
        <translation>Messa a fuoco lontano</translation>
    </message>
    <message>
        <source>Smart Focus</source>
        <translation>Messa a fuoco intelligente</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Fast Backward Play</source>
        <translation>Riavvolgimento rapido</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Fast Forward Play</source>
        <translation>Avanzamento rapido</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>Vai all&apos;ora</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Spot evento</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Alarm1</source>
        <translation>Allarme1</translation>
    </message>
    <message>
        <source>Alarm2</source>
        <translation>Allarme2</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA linea</translation>
    </message>
    <message>
        <source>VA Field</source>
        <translation>VA area</translation>
    </message>
    <message>
        <source>VA Absent</source>
        <translation>VA assenza</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>Rilevamento audio</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>QPirelCombobox</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>QPirelSearch</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>QPreviewDlg</name>
    <message>
        <source>Preview Video</source>
        <translation>Anteprima video</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>QSearchTblView</name>
    <message>
        <source>TIME</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>BILL</source>
        <translation>SCONTRINO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>PRESET NAME</source>
        <translation>NOME PRESET</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TOUR NAME</source>
        <translation>NOME TOUR</translation>
    </message>
    <message>
        <source>DURATION(S)</source>
        <translation>DURATA (S)</translation>
    </message>
    <message>
        <source>DATE TIME</source>
        <translation>DATA E ORA</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTENTE</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>REGISTRO</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>DETTAGLI</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>INDIRIZZO</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>USCITA EVENTO</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>DESTINAZIONE</translation>
    </message>
</context>
<context>
    <name>QSetupDeviceTreeView</name>
    <message>
        <source>Modify Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>Elimina dispositivo</translation>
    </message>
    <message>
        <source>Check Device</source>
        <translation>Verifica dispositivo</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Visualizzazione rapida</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>Apri la pagina web del dispositivo</translation>
    </message>
</context>
<context>
    <name>QUserAuthorityDlg</name>
    <message>
        <source>you have to choice one of &quot;live&quot; or &quot;playback&quot; or &quot;status&quot;.</source>
        <translation>È necessario scegliere &quot;live&quot;, &quot;riproduzione&quot; o &quot;stato&quot;.</translation>
    </message>
</context>
<context>
    <name>QUserDeviceDlg</name>
    <message>
        <source>Selected device list</source>
        <translation>Elenco dispositivi selezionati</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the User</source>
        <translation>Selezionare il dispositivo da aggiungere all&apos;utente</translation>
    </message>
</context>
<context>
    <name>QUserDeviceGroupDlg</name>
    <message>
        <source>Selected device group list</source>
        <translation>Gruppi di dispositivi selezionati</translation>
    </message>
    <message>
        <source>Please select the device group you want to add to the User</source>
        <translation>Selezionare il gruppo di dispositivi da aggiungere all&apos;utente</translation>
    </message>
</context>
<context>
    <name>QUserDlg</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QUserFavoriteDlg</name>
    <message>
        <source>Selected favorite list</source>
        <translation>Preferiti selezionati</translation>
    </message>
    <message>
        <source>Please select the Favorite you want to add to the User</source>
        <translation>Selezionare il preferito da aggiungere all&apos;utente</translation>
    </message>
</context>
<context>
    <name>QUserGroupNameDlg</name>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>Il campo nome è vuoto.</translation>
    </message>
    <message>
        <source>The user group name is already in use.</source>
        <translation>Il nome del gruppo di utenti è già in uso.</translation>
    </message>
</context>
<context>
    <name>QUserGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>ELENCO GRUPPI</translation>
    </message>
</context>
<context>
    <name>QUserNameDlg</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>Il campo nome è vuoto.</translation>
    </message>
    <message>
        <source>Empty login id field.</source>
        <translation>Il campo ID di accesso è vuoto.</translation>
    </message>
    <message>
        <source>The user ID is already in use.</source>
        <translation>L&apos;ID utente è già in uso.</translation>
    </message>
    <message>
        <source> Empty password &amp; confirm field.</source>
        <translation> I campi password e conferma sono vuoti.</translation>
    </message>
    <message>
        <source> The password confirmation does not match.</source>
        <translation> La conferma non corrisponde alla password.</translation>
    </message>
</context>
<context>
    <name>QUserRegisterDlg</name>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>User Modify</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected user group(s)?</source>
        <translation>Eliminare i gruppi di utenti selezionati?</translation>
    </message>
    <message>
        <source>%1 user(s) will be deleted with it.</source>
        <translation>Verranno eliminati anche %1 utenti.</translation>
    </message>
    <message>
        <source>The selected user group can not be deleted. (Including the current login user information)</source>
        <translation>Impossibile eliminare il gruppo di utenti selezionato. (Contiene l&apos;utente connesso)</translation>
    </message>
    <message>
        <source>Choose the user you want to edit.</source>
        <translation>Scegliere l&apos;utente da modificare.</translation>
    </message>
    <message>
        <source>This user is not included in the user group.</source>
        <translation>Questo utente non appartiene al gruppo di utenti.</translation>
    </message>
    <message>
        <source>The Administrator group can not be modified.</source>
        <translation>Il gruppo Administrator non può essere modificato.</translation>
    </message>
    <message>
        <source>The Administrator group can not be deleted.</source>
        <translation>Il gruppo Administrator non può essere eliminato.</translation>
    </message>
    <message>
        <source>The built-in account can not be deleted.</source>
        <translation>L&apos;account predefinito non può essere eliminato.</translation>
    </message>
    <message>
        <source>The current login user can not be deleted.</source>
        <translation>L&apos;utente attualmente connesso non può essere eliminato.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Continuous</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Emergenza</translation>
    </message>
</context>
<context>
    <name>QuickViewDlg</name>
    <message>
        <source>Quick View</source>
        <translation>Visualizzazione rapida</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Flusso secondario</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::DispPanel</name>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <source>Cancel Layout</source>
        <translation>Annulla layout</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Impossibile salvare il layout.</translation>
    </message>
    <message>
        <source>You are using %1 Layout currently. Are you sure that you want to delete the selected layout?</source>
        <translation>Il layout %1 è attualmente in uso. Eliminare il layout selezionato?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected layout?</source>
        <translation>Eliminare il layout selezionato?</translation>
    </message>
    <message>
        <source>The layout could not be deleted.</source>
        <translation>Impossibile eliminare il layout.</translation>
    </message>
    <message>
        <source>There is no audio output device: the sound of the view cannot be played.</source>
        <translation>Nessun dispositivo di uscita audio: l&apos;audio della vista non può essere riprodotto.</translation>
    </message>
    <message>
        <source>There is no audio input device: the microphone cannot be used.</source>
        <translation>Nessun dispositivo di ingresso audio: il microfono non può essere usato.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::EventPanel</name>
    <message>
        <source>Snap List</source>
        <translation>Elenco istantanee</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LivePanel</name>
    <message>
        <source>Mic Volume</source>
        <translation>Volume microfono</translation>
    </message>
    <message>
        <source>Audio Volume</source>
        <translation>Volume audio</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Spot evento</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Disconnetti tutto</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 minuti</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 minuti</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Registrazione di emergenza</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>Filtro fisheye</translation>
    </message>
    <message>
        <source>VCA Overlay</source>
        <translation>Sovrapposizione VCA</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Riproduzione istantanea</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Rotazione immagine</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>Apri la pagina web del dispositivo</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>Go Preset</source>
        <translation>Vai al preset</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>Avvia tour</translation>
    </message>
    <message>
        <source>Close PTZ Control</source>
        <translation>Chiudi controllo PTZ</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>Vai all&apos;ora</translation>
    </message>
    <message>
        <source>Close Instant Playback</source>
        <translation>Chiudi riproduzione istantanea</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>Chiudi zoom digitale</translation>
    </message>
    <message>
        <source>Are you sure you want to stop recording?</source>
        <translation>Interrompere la registrazione?</translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Questa telecamera non ha PTZ.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LogPanel</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Invalid search time </source>
        <translation>Intervallo di ricerca non valido </translation>
    </message>
    <message>
        <source>The activity log could not be read.</source>
        <translation>Impossibile leggere il registro attività.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MainPanel</name>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ID utente o password non validi</translation>
    </message>
    <message>
        <source>Program UnLock</source>
        <translation>Sblocco programma</translation>
    </message>
    <message>
        <source>Program Lock</source>
        <translation>Blocco programma</translation>
    </message>
    <message>
        <source>Are you sure you want to last session restore?</source>
        <translation>Ripristinare l&apos;ultima sessione?</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>The setup changes could not be stored; the configuration stays as it was.
%1</source>
        <translation>Le modifiche della configurazione non sono state salvate; la configurazione resta invariata.
%1</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MapPanel</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Show Group Color</source>
        <translation>Mostra colore del gruppo</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Minimappa</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::PlaybackPanel</name>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>Stato esportazione</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Disconnetti tutto</translation>
    </message>
    <message>
        <source>Move first</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Riavvolgimento rapido</translation>
    </message>
    <message>
        <source>play</source>
        <translation>riproduci</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <source>Move last</source>
        <translation>Vai alla fine</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Step change</source>
        <translation>Cambia passo</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>1 Frame</source>
        <translation>1 fotogramma</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 secondi</translation>
    </message>
    <message>
        <source>10 Second</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <source>30 Second</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Rotazione immagine</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>Chiudi zoom digitale</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>Filtro fisheye</translation>
    </message>
    <message>
        <source>Disconnected. Reconnecting...</source>
        <translation>Disconnesso. Riconnessione...</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::StatusPanel</name>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::TitlebarEx</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Request for logout</source>
        <translation>Richiesta di disconnessione</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Disconnettersi?</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>  Search</source>
        <translation>  Cerca</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>Impossibile eseguire la ricerca sul dispositivo.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Nessun dispositivo in riproduzione.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>Il rapporto è stato interrotto e non è stato scritto.</translation>
    </message>
</context>
<context>
    <name>SearchPageWidget</name>
    <message>
        <source>Event</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Book Mark</source>
        <translation>Segnalibro</translation>
    </message>
    <message>
        <source>POS Event</source>
        <translation>Evento POS</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>Impossibile eseguire la ricerca sul dispositivo.</translation>
    </message>
    <message>
        <source>The report was written.</source>
        <translation>Il rapporto è stato scritto.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>Il rapporto è stato interrotto e non è stato scritto.</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>Nessun risultato.</translation>
    </message>
</context>
<context>
    <name>SearchReportWriter</name>
    <message>
        <source>Event_</source>
        <translation>Evento_</translation>
    </message>
    <message>
        <source>PosEvent_</source>
        <translation>EventoPOS_</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The report file could not be written: %1</source>
        <translation>Impossibile scrivere il file del rapporto: %1</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>Impossibile eseguire la ricerca sul dispositivo.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Nessun dispositivo in riproduzione.</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>Esportazione CSV</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
</context>
<context>
    <name>SetupNameFields</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>SnapshotSaving</name>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation>Impossibile salvare l&apos;istantanea.</translation>
    </message>
</context>
<context>
    <name>SvSetupDlg</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <source>SYSTEM START</source>
        <translation>AVVIO SISTEMA</translation>
    </message>
    <message>
        <source>SYSTEM CLOSE</source>
        <translation>CHIUSURA SISTEMA</translation>
    </message>
    <message>
        <source>SETUP CHANGED</source>
        <translation>CONFIGURAZIONE MODIFICATA</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>PREFERENZE MODIFICATE</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN</source>
        <translation>ACCESSO AL SISTEMA</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN FAILED</source>
        <translation>ACCESSO AL SISTEMA NON RIUSCITO</translation>
    </message>
    <message>
        <source>SYSTEM LOGOUT</source>
        <translation>DISCONNESSIONE DAL SISTEMA</translation>
    </message>
    <message>
        <source>SYSTEM LOCK</source>
        <translation>BLOCCO SISTEMA</translation>
    </message>
    <message>
        <source>SYSTEM UNLOCK</source>
        <translation>SBLOCCO SISTEMA</translation>
    </message>
    <message>
        <source>SYSTEM LOCK FAILED</source>
        <translation>BLOCCO SISTEMA NON RIUSCITO</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>No More Live Display can be added</source>
        <translation>Impossibile aggiungere altre visualizzazioni live</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>Live %1</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>No More Playback Display can be added</source>
        <translation>Impossibile aggiungere altre visualizzazioni di riproduzione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>No More Status Display can be added</source>
        <translation>Impossibile aggiungere altre visualizzazioni di stato</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>No More Log Display can be added</source>
        <translation>Impossibile aggiungere altre visualizzazioni del registro</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>No More Map Display can be added</source>
        <translation>Impossibile aggiungere altre visualizzazioni della mappa</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>No More Event Display can be added</source>
        <translation>Impossibile aggiungere altre visualizzazioni degli eventi</translation>
    </message>
    <message>
        <source>Close Display</source>
        <translation>Chiudi visualizzazione</translation>
    </message>
    <message>
        <source>Add Live</source>
        <translation>Aggiungi live</translation>
    </message>
    <message>
        <source>Add Playback</source>
        <translation>Aggiungi riproduzione</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Aggiungi stato</translation>
    </message>
    <message>
        <source>Add Log</source>
        <translation>Aggiungi registro</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Aggiungi eventi</translation>
    </message>
    <message>
        <source>tab close</source>
        <translation>Chiudi scheda</translation>
    </message>
</context>
<context>
    <name>TimeLineGraphicsScene</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Bookmark #%1</source>
        <translation>Segnalibro n. %1</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceSourceTreeView</name>
    <message>
        <source>Device Connect</source>
        <translation>Connetti dispositivo</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>Disconnetti dispositivo</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeEasyInstall</name>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>Smart Discovery found no device.</source>
        <translation>La ricerca intelligente non ha trovato alcun dispositivo.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>Nessuna interfaccia di rete ha potuto inviare la ricerca.</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeView</name>
    <message>
        <source>Open device web page</source>
        <translation>Apri la pagina web del dispositivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>QuickView</source>
        <translation>Visualizzazione rapida</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Ridenominazione non riuscita.</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message>
        <source>Rename Success.</source>
        <translation>Ridenominazione riuscita.</translation>
    </message>
</context>
<context>
    <name>UI::JvEventListView</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>INDIRIZZO</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>EVENTOUT</source>
        <translation>USCITA EVENTO</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>DESTINAZIONE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ORA</translation>
    </message>
</context>
<context>
    <name>UI::JvFavoriteTreeView</name>
    <message>
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Default Execution Setting</source>
        <translation>Imposta come preferito all&apos;avvio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename Favorite</source>
        <translation>Rinomina preferito</translation>
    </message>
    <message>
        <source>Modify Favorite</source>
        <translation>Modifica preferito</translation>
    </message>
    <message>
        <source>Your favorite saving is completed.</source>
        <translation>Il preferito è stato salvato.</translation>
    </message>
</context>
<context>
    <name>UI::JvGroupTreeView</name>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>Superato il numero massimo di canali del pannello</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeBase</name>
    <message>
        <source>Map Open</source>
        <translation>Apri mappa</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
</context>
<context>
    <name>UI::JvSetupMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Item?</source>
        <translation>Eliminare l&apos;elemento selezionato?</translation>
    </message>
</context>
<context>
    <name>UI::QAddFavoriteDialog</name>
    <message>
        <source>Add Favorite</source>
        <translation>Aggiungi preferito</translation>
    </message>
    <message>
        <source>Run as startup default</source>
        <translation>Esegui come predefinito all&apos;avvio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Favorites are saved for the logged-in user. Please log in first.</source>
        <translation>I preferiti vengono salvati per l&apos;utente connesso. Effettuare prima l&apos;accesso.</translation>
    </message>
    <message>
        <source>The favorite could not be saved.</source>
        <translation>Impossibile salvare il preferito.</translation>
    </message>
    <message>
        <source>The start-up default of the other favorites could not be cleared.</source>
        <translation>Impossibile rimuovere l&apos;esecuzione predefinita all&apos;avvio dagli altri preferiti.</translation>
    </message>
</context>
<context>
    <name>UI::QEasyInstallLogin</name>
    <message>
        <source>Smart Discovery</source>
        <translation>Rilevamento intelligente</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid Device Address</source>
        <translation>Indirizzo del dispositivo non valido</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ID utente o password non validi</translation>
    </message>
    <message>
        <source>Device Connect Failed</source>
        <translation>Connessione al dispositivo non riuscita</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password.</source>
        <translation>Inserire l&apos;ID o la password.</translation>
    </message>
</context>
<context>
    <name>UI::QEventPopupWindowDialog</name>
    <message>
        <source>The event has been detected on the device</source>
        <translation>È stato rilevato un evento sul dispositivo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>UI::QEventScheduleTableView</name>
    <message>
        <source>MON</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MER</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>GIO</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SAB</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>DOM</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
</context>
<context>
    <name>UI::QEventSoundDialog</name>
    <message>
        <source>USER MODE</source>
        <translation>MODALITÀ UTENTE</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Seleziona file audio</translation>
    </message>
    <message>
        <source>wav files (*.wav);;All files (*.*)</source>
        <translation>file wav (*.wav);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>Il file audio %1 non può essere riprodotto: %2</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanel</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Smart Discovery</source>
        <translation>Rilevamento intelligente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Aggiungi preferito</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanelSearch</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDevice</name>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Auto stream</source>
        <translation>Flusso automatico</translation>
    </message>
    <message>
        <source>1st stream</source>
        <translation>1° flusso</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2° flusso</translation>
    </message>
    <message>
        <source>Status check</source>
        <translation>Controllo stato</translation>
    </message>
    <message>
        <source>Multi stream setup</source>
        <translation>Impostazione multiflusso</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Registrazione di emergenza</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1.</source>
        <translation>Impossibile salvare le preferenze in %1.</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDisplay</name>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>OSD display</source>
        <translation>Visualizzazione OSD</translation>
    </message>
    <message>
        <source>Record status</source>
        <translation>Stato registrazione</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nome telecamera</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Event alert</source>
        <translation>Avviso evento</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceEmergencyRecord</name>
    <message>
        <source>1st stream</source>
        <translation>1° flusso</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2° flusso</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Percorso di salvataggio</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Record stream</source>
        <translation>Flusso registrato</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceLog</name>
    <message>
        <source>3 months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>4 months</source>
        <translation>4 mesi</translation>
    </message>
    <message>
        <source>5 months</source>
        <translation>5 mesi</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mesi</translation>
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
        <translation>Registro</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>Periodo di conservazione</translation>
    </message>
    <message>
        <source>Output Count</source>
        <translation>Numero di righe</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceSystem</name>
    <message>
        <source>Date time format</source>
        <translation>Formato data e ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Modified language will be applied after restarting the program.</source>
        <translation>La nuova lingua sarà applicata al riavvio del programma.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceUser</name>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50 min</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Automatic login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Program starts automatically login</source>
        <translation>Accesso automatico all&apos;avvio del programma</translation>
    </message>
    <message>
        <source>Abnormal termination during the last session recovery</source>
        <translation>Ripristino della sessione dopo una chiusura anomala</translation>
    </message>
    <message>
        <source>Logout without user confirmation</source>
        <translation>Disconnessione senza conferma dell&apos;utente</translation>
    </message>
    <message>
        <source>Automatic Lock &amp; logout</source>
        <translation>Blocco e disconnessione automatici</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Automatic Restore</source>
        <translation>Ripristino automatico</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLockLogin</name>
    <message>
        <source>Program Lock</source>
        <translation>Blocco programma</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>Inserire ID e password</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLogin</name>
    <message>
        <source>Login ID</source>
        <translation>ID di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ACCEDI</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>Inserire ID e password</translation>
    </message>
</context>
<context>
    <name>UI::QPtzManageDialog</name>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UI::QRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UI::QSaveLayoutDialog</name>
    <message>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Inserire un nome</translation>
    </message>
    <message>
        <source>The inputed name already exists. Please re-input name</source>
        <translation>Il nome inserito esiste già. Inserire un altro nome</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>UI::QSavePresetDialog</name>
    <message>
        <source>Go Preset</source>
        <translation>Vai al preset</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>Avvia tour</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UI::QSelecteLayoutDialog</name>
    <message>
        <source>Add Layout</source>
        <translation>Aggiungi layout</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>UI::QSplashDialog</name>
    <message>
        <source>Initialization...</source>
        <translation>Inizializzazione...</translation>
    </message>
</context>
<context>
    <name>UI::QTimeJumpDialog</name>
    <message>
        <source>Move Time</source>
        <translation>Vai all&apos;ora</translation>
    </message>
    <message>
        <source>Day / Time</source>
        <translation>Giorno / Ora</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UI::Titlebar</name>
    <message>
        <source>minimal System</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Max System</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Normal Size System</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close System</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menu di sistema</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Commuta</translation>
    </message>
</context>
<context>
    <name>UserLog</name>
    <message>
        <source>USER LOGIN</source>
        <translation>ACCESSO UTENTE</translation>
    </message>
    <message>
        <source>USER LOGOUT</source>
        <translation>DISCONNESSIONE UTENTE</translation>
    </message>
    <message>
        <source>USER LOGIN FAILED</source>
        <translation>ACCESSO UTENTE NON RIUSCITO</translation>
    </message>
    <message>
        <source>SETUP DEVICE CHANGED</source>
        <translation>CONFIGURAZIONE DISPOSITIVI MODIFICATA</translation>
    </message>
    <message>
        <source>SETUP USER CHANGED</source>
        <translation>CONFIGURAZIONE UTENTI MODIFICATA</translation>
    </message>
    <message>
        <source>SETUP EVENT CHANGED</source>
        <translation>CONFIGURAZIONE EVENTI MODIFICATA</translation>
    </message>
    <message>
        <source>SETUP EXPORT SUCCESS</source>
        <translation>ESPORTAZIONE CONFIGURAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>SETUP EXPORT FAILED</source>
        <translation>ESPORTAZIONE CONFIGURAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>SETUP IMPORT SUCCESS</source>
        <translation>IMPORTAZIONE CONFIGURAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>SETUP IMPORT FAILED</source>
        <translation>IMPORTAZIONE CONFIGURAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>PREFERENZE MODIFICATE</translation>
    </message>
    <message>
        <source>PREFERENCE SYSTEM CHANGED</source>
        <translation>PREFERENZE DI SISTEMA MODIFICATE</translation>
    </message>
    <message>
        <source>PREFERENCE DEVICE CHANGED</source>
        <translation>PREFERENZE DISPOSITIVI MODIFICATE</translation>
    </message>
    <message>
        <source>PREFERENCE DISPLAY CHANGED</source>
        <translation>PREFERENZE DI VISUALIZZAZIONE MODIFICATE</translation>
    </message>
    <message>
        <source>PREFERENCE USER CHANGED</source>
        <translation>PREFERENZE UTENTE MODIFICATE</translation>
    </message>
    <message>
        <source>PREFERENCE LOG CHANGED</source>
        <translation>PREFERENZE DEL REGISTRO MODIFICATE</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT ADD</source>
        <translation>AGGIUNTA LAYOUT PERSONALIZZATO</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT DELETE</source>
        <translation>ELIMINAZIONE LAYOUT PERSONALIZZATO</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT MODIFY</source>
        <translation>MODIFICA LAYOUT PERSONALIZZATO</translation>
    </message>
    <message>
        <source>LAYOUT CHANGED</source>
        <translation>LAYOUT MODIFICATO</translation>
    </message>
    <message>
        <source>FAVORITE ADD</source>
        <translation>AGGIUNTA PREFERITO</translation>
    </message>
    <message>
        <source>FAVORITE DELETE</source>
        <translation>ELIMINAZIONE PREFERITO</translation>
    </message>
    <message>
        <source>FAVORITE MODIFY</source>
        <translation>MODIFICA PREFERITO</translation>
    </message>
    <message>
        <source>FAVORITE APPLY</source>
        <translation>APPLICAZIONE PREFERITO</translation>
    </message>
    <message>
        <source>SMART DISCOVERY START</source>
        <translation>AVVIO RILEVAMENTO INTELLIGENTE</translation>
    </message>
    <message>
        <source>SMART DISCOVERY STOP</source>
        <translation>ARRESTO RILEVAMENTO INTELLIGENTE</translation>
    </message>
</context>
<context>
    <name>VAEventSearchWidget</name>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Inseguimento</translation>
    </message>
    <message>
        <source>Line Detect</source>
        <translation>Rilevamento linea</translation>
    </message>
    <message>
        <source>Field Detect</source>
        <translation>Rilevamento area</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assenza</translation>
    </message>
    <message>
        <source>Removal</source>
        <translation>Rimozione</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Stazionamento</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>Cambio scena</translation>
    </message>
    <message>
        <source>Unfocus</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Conteggio linea</translation>
    </message>
    <message>
        <source>Presense</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Appear</source>
        <translation>Comparsa</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>Scomparsa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>Sosta</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Manomissione</translation>
    </message>
    <message>
        <source>Dir. Filter</source>
        <translation>Filtro direzione</translation>
    </message>
    <message>
        <source>Speed Filter</source>
        <translation>Filtro velocità</translation>
    </message>
    <message>
        <source>Tailgating</source>
        <translation>Accodamento</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>All Device</source>
        <translation>Tutti i dispositivi</translation>
    </message>
</context>
<context>
    <name>ViewModeMenus</name>
    <message>
        <source>Panomorph ceiling</source>
        <translation>Panomorph (soffitto)</translation>
    </message>
    <message>
        <source>Panomorph wall</source>
        <translation>Panomorph (parete)</translation>
    </message>
    <message>
        <source>Quad ceiling</source>
        <translation>Quad (soffitto)</translation>
    </message>
    <message>
        <source>Quad wall</source>
        <translation>Quad (parete)</translation>
    </message>
    <message>
        <source>0 degree</source>
        <translation>0 gradi</translation>
    </message>
    <message>
        <source>Clockwise 90 degrees</source>
        <translation>90 gradi in senso orario</translation>
    </message>
    <message>
        <source>Clockwise 180 degrees</source>
        <translation>180 gradi in senso orario</translation>
    </message>
    <message>
        <source>Counterclockwise 90 degrees</source>
        <translation>90 gradi in senso antiorario</translation>
    </message>
    <message>
        <source>Counterclockwise 180 degrees</source>
        <translation>180 gradi in senso antiorario</translation>
    </message>
    <message>
        <source>Close Image Rotaion</source>
        <translation>Chiudi rotazione immagine</translation>
    </message>
</context>
</TS>
