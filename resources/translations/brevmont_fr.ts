<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BookMarkRegisterWidget</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Bookmark 1</source>
        <translation>Signet 1</translation>
    </message>
</context>
<context>
    <name>BookMarkSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Aucun appareil n&apos;est en lecture.</translation>
    </message>
</context>
<context>
    <name>Brevmont</name>
    <message>
        <source>Initialization of Data...</source>
        <translation>Initialisation des données...</translation>
    </message>
    <message>
        <source>Initialization of Modules...</source>
        <translation>Initialisation des modules...</translation>
    </message>
    <message>
        <source>Initialization of GUI...</source>
        <translation>Initialisation de l&apos;interface...</translation>
    </message>
    <message>
        <source>Initialization of Internal Process...</source>
        <translation>Initialisation des processus internes...</translation>
    </message>
    <message>
        <source>Failed to create recording file.[%1]</source>
        <translation>Impossible de créer le fichier d&apos;enregistrement.[%1]</translation>
    </message>
    <message>
        <source>Not enough space to record. You need free space of minimum 100Mbytes.[%1]</source>
        <translation>Espace insuffisant pour enregistrer. Au moins 100 Mo d&apos;espace libre sont nécessaires.[%1]</translation>
    </message>
    <message>
        <source>Abnormally device is disconnected.[%1]</source>
        <translation>L&apos;appareil a été déconnecté de manière anormale.[%1]</translation>
    </message>
    <message>
        <source>Emergency record is supported up to 16 channels.</source>
        <translation>L&apos;enregistrement d&apos;urgence est limité à 16 canaux.</translation>
    </message>
    <message>
        <source>The device is exited due to timeout.</source>
        <translation>L&apos;appareil a été déconnecté après expiration du délai.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Voulez-vous vraiment quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Emergency recording cannot start.[%1]</source>
        <translation>L&apos;enregistrement d&apos;urgence ne peut pas démarrer.[%1]</translation>
    </message>
    <message>
        <source>%1 of %2 activity log entries could not be written: %3</source>
        <translation>%1 entrées sur %2 du journal d'activité n'ont pas pu être écrites : %3</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset device(s) %1 / %2</source>
        <translation>Réinitialisation des appareils %1 / %2</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Restart device(s) %1 / %2</source>
        <translation>Redémarrage des appareils %1 / %2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Default device(s) %1 / %2</source>
        <translation>Réinitialisation d&apos;usine des appareils %1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 device(s)?</source>
        <translation>%1 %2 appareil(s)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CExportExecuter</name>
    <message>
        <source>Devices of this kind cannot export.</source>
        <translation>Les appareils de ce type ne peuvent pas exporter.</translation>
    </message>
    <message>
        <source>The device is not registered any more.</source>
        <translation>L&apos;appareil n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>The recorder could not be reached or refused the login.</source>
        <translation>L&apos;enregistreur est injoignable ou a refusé la connexion.</translation>
    </message>
    <message>
        <source>The recorder did not start the export.</source>
        <translation>L&apos;enregistreur n&apos;a pas démarré l&apos;exportation.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>La connexion à l&apos;enregistreur a été perdue.</translation>
    </message>
</context>
<context>
    <name>CYVOClipStream</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>None of the channels is registered any more.</source>
        <translation>Aucun des canaux n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>The clip file with its player could not be made.</source>
        <translation>Le fichier clip avec son lecteur n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>No complete file could be written.</source>
        <translation>Aucun fichier complet n&apos;a pu être écrit.</translation>
    </message>
    <message>
        <source>The export ended before the end of the range.</source>
        <translation>L&apos;exportation s&apos;est arrêtée avant la fin de la plage.</translation>
    </message>
    <message>
        <source>The connection to the recorder was lost.</source>
        <translation>La connexion à l&apos;enregistreur a été perdue.</translation>
    </message>
    <message>
        <source>A file of the export could not be written.</source>
        <translation>Un fichier de l&apos;exportation n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Nothing of the recording came.</source>
        <translation>Rien de l&apos;enregistrement n&apos;est arrivé.</translation>
    </message>
    <message>
        <source>The recording starts at %1, after %2.</source>
        <translation>L&apos;enregistrement commence à %1, après %2.</translation>
    </message>
    <message>
        <source>The recording ends at %1 of %2.</source>
        <translation>L&apos;enregistrement s&apos;arrête à %1 au lieu de %2.</translation>
    </message>
    <message>
        <source>The recorder stopped sending.</source>
        <translation>L&apos;enregistreur a cessé d&apos;envoyer.</translation>
    </message>
</context>
<context>
    <name>ClipExportSetupDlg</name>
    <message>
        <source>Backup Export</source>
        <translation>Exportation de sauvegarde</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Fichier vidéo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>DeviceFailureReason</name>
    <message>
        <source>Unreachable</source>
        <translation>Injoignable</translation>
    </message>
    <message>
        <source>Login refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Codec not supported</source>
        <translation>Codec non pris en charge</translation>
    </message>
    <message>
        <source>Stream ended</source>
        <translation>Flux interrompu</translation>
    </message>
</context>
<context>
    <name>DeviceLog</name>
    <message>
        <source>DEVICE CONNECT</source>
        <translation>CONNEXION DE L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE CONNECT FAILED</source>
        <translation>ÉCHEC DE CONNEXION DE L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE DISCONNECT</source>
        <translation>DÉCONNEXION DE L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE LOGIN</source>
        <translation>AUTHENTIFICATION SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE LOGIN FAILED</source>
        <translation>ÉCHEC D&apos;AUTHENTIFICATION SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE EXPORT SUCCESS</source>
        <translation>EXPORTATION DEPUIS L&apos;APPAREIL RÉUSSIE</translation>
    </message>
    <message>
        <source>DEVICE EXPORT FAILED</source>
        <translation>ÉCHEC DE L&apos;EXPORTATION DEPUIS L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE PLAYBACK CONTROL</source>
        <translation>CONTRÔLE DE LA LECTURE SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD START</source>
        <translation>DÉBUT DE L&apos;ENREGISTREMENT D&apos;URGENCE SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>DEVICE EMERGENCY RECORD STOP</source>
        <translation>FIN DE L&apos;ENREGISTREMENT D&apos;URGENCE SUR L&apos;APPAREIL</translation>
    </message>
</context>
<context>
    <name>EventSearchPopupDlg</name>
    <message>
        <source>EventSearch</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
</context>
<context>
    <name>EventSearchWidget</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Pin-Interest</source>
        <translation>Point d&apos;intérêt</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Urgence</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>All Ch</source>
        <translation>Tous les canaux</translation>
    </message>
</context>
<context>
    <name>EventTypeSelectorWidget</name>
    <message>
        <source>All Event</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perte vidéo</translation>
    </message>
</context>
<context>
    <name>ExportStatusDlg</name>
    <message>
        <source>Reset Status</source>
        <translation>Effacer les terminées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Backup Export Status</source>
        <translation>État des exportations</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackCtrlManager</name>
    <message>
        <source>Playback timeline</source>
        <translation>Ligne de temps de lecture</translation>
    </message>
    <message>
        <source>The bookmark could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le signet.</translation>
    </message>
    <message>
        <source>The bookmark could not be deleted.</source>
        <translation>Impossible de supprimer le signet.</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackDeviceRootInfoWidget</name>
    <message>
        <source>REC Information</source>
        <translation>Informations d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>JOVPlayBackFuncWidget</name>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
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
        <translation>Liste des groupes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>Sélectionnez d&apos;abord une carte.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MapSidePanel</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>PosEventSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>PropertiesDockWidget</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>Couleur de l&apos;appareil</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please enter your Login ID and Password.</source>
        <translation>Veuillez saisir votre identifiant et votre mot de passe.</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>Identifiant ou mot de passe non valide.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>Ce modèle n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Internal Error.</source>
        <translation>Erreur interne.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>Identifiant ou mot de passe non valide</translation>
    </message>
</context>
<context>
    <name>QAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Selected device list</source>
        <translation>Liste des appareils sélectionnés</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the group</source>
        <translation>Sélectionnez l&apos;appareil à ajouter au groupe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Root Group</source>
        <translation>Groupe racine</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>Nombre max. de canaux du panneau dépassé</translation>
    </message>
    <message>
        <source>Please enter the group name.</source>
        <translation>Veuillez saisir le nom du groupe.</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>QAddUserGroupDlg</name>
    <message>
        <source>Add User Group</source>
        <translation>Ajouter un groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Modify User Group</source>
        <translation>Modifier le groupe d&apos;utilisateurs</translation>
    </message>
</context>
<context>
    <name>QAssignIpDlg</name>
    <message>
        <source>Device Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Assign IP Address</source>
        <translation>Attribuer une adresse IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, Gateway will be changes to the information entered.</source>
        <translation>Avec plusieurs appareils, l&apos;adresse IP saisie est attribuée au premier et augmentée de un pour chacun des suivants. Le sous-réseau et la passerelle prennent les valeurs saisies.</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Utiliser DHCP</translation>
    </message>
</context>
<context>
    <name>QAuthListModel</name>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Real-time video surveillance</source>
        <translation>Vidéosurveillance en temps réel</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>PTZ control function</source>
        <translation>Fonction de commande PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio In / Out Control</source>
        <translation>Commande de l&apos;entrée / sortie audio</translation>
    </message>
    <message>
        <source>Emergency Recording</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Using Emergency Recording</source>
        <translation>Utiliser l&apos;enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Snap Shot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Using the snapshot feature</source>
        <translation>Utiliser la fonction d&apos;instantané</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Using the playback functions</source>
        <translation>Utiliser les fonctions de lecture</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Using video backup feature</source>
        <translation>Utiliser la sauvegarde vidéo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Using status view</source>
        <translation>Utiliser la vue d&apos;état</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Using log view</source>
        <translation>Utiliser la vue du journal</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Sauvegarde du journal</translation>
    </message>
    <message>
        <source>Using log backup</source>
        <translation>Utiliser la sauvegarde du journal</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Using Map view</source>
        <translation>Utiliser la vue de carte</translation>
    </message>
</context>
<context>
    <name>QBackupWidgetDlg</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Backup file(*.db3)</source>
        <translation>Fichier de sauvegarde(*.db3)</translation>
    </message>
    <message>
        <source>Export Setup Infomation</source>
        <translation>Exporter les informations de configuration</translation>
    </message>
    <message>
        <source>Import Setup Infomation</source>
        <translation>Importer les informations de configuration</translation>
    </message>
</context>
<context>
    <name>QCmnHeaderView</name>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>FONCTION</translation>
    </message>
    <message>
        <source>DESCRIBED</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>PROGRESSION</translation>
    </message>
</context>
<context>
    <name>QCmnSetupTreeHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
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
        <translation>APPAREIL</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>QCommonTblListModel</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>QCommonTreeHeaderView</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>QDeviceDlg</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>QDeviceListHeaderView</name>
    <message>
        <source>MODEL</source>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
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
        <translation>ÉTAT</translation>
    </message>
</context>
<context>
    <name>QDeviceListModel</name>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Non enregistré</translation>
    </message>
</context>
<context>
    <name>QDeviceRegisterGroupDlg</name>
    <message>
        <source>Device Search</source>
        <translation>Recherche d&apos;appareils</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices.</source>
        <translation>Voulez-vous vraiment supprimer les appareils sélectionnés.</translation>
    </message>
    <message>
        <source>Check device(s) %1 / %2</source>
        <translation>Vérification des appareils %1 / %2</translation>
    </message>
    <message>
        <source>All Group</source>
        <translation>Tous les groupes</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected group(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les groupes sélectionnés ?</translation>
    </message>
    <message>
        <source>These devices did not acknowledge the request:
%1</source>
        <translation>Ces appareils n&apos;ont pas confirmé la demande :
%1</translation>
    </message>
    <message>
        <source>You can not update it at once some kind of model</source>
        <translation>Impossible de mettre à jour en une fois des appareils de modèles différents</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Files (*.%1);;All Files (*)</source>
        <translation>Fichiers %1 (*.%1);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>QDeviceTblView</name>
    <message>
        <source>Add Device</source>
        <translation>Ajouter l&apos;appareil</translation>
    </message>
    <message>
        <source>Assign New IP</source>
        <translation>Attribuer une nouvelle IP</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeView</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Bps</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Fps</source>
        <translation>Img/s</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>QDiscoveryDlg</name>
    <message>
        <source>Add Device</source>
        <translation>Ajouter l&apos;appareil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Device Search</source>
        <translation>Recherche d&apos;appareils</translation>
    </message>
    <message>
        <source>items found.</source>
        <translation>éléments trouvés.</translation>
    </message>
    <message>
        <source>IP Device</source>
        <translation>Appareil IP</translation>
    </message>
    <message>
        <source>Onvif Device</source>
        <translation>Appareil Onvif</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>DHCP cannot be requested from the device search; nothing was sent.</source>
        <translation>Le DHCP ne peut pas être demandé depuis la recherche d&apos;appareils ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Please enter a complete IP address and gateway.</source>
        <translation>Veuillez saisir une adresse IP et une passerelle complètes.</translation>
    </message>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation>Le masque de sous-réseau n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The last number of the IP address would pass %1 for the last device.</source>
        <translation>Le dernier nombre de l&apos;adresse IP dépasserait %1 pour le dernier appareil.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>Aucune interface réseau n&apos;a pu envoyer la recherche.</translation>
    </message>
</context>
<context>
    <name>QEventRegisterDlg</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>QEventSettingDialog</name>
    <message>
        <source>Device List</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Spot d&apos;événement</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Popup Window</source>
        <translation>Fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>PTZ Preset</source>
        <translation>Préréglage PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA ligne</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>CounterClockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
</context>
<context>
    <name>QEventTblHeaderView</name>
    <message>
        <source>EVENT IN</source>
        <translation>ÉVÉNEMENT ENTRANT</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>APPAREIL</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>CIBLE</translation>
    </message>
</context>
<context>
    <name>QEventTblView</name>
    <message>
        <source>%1 - Preset %2</source>
        <translation>%1 - Préréglage %2</translation>
    </message>
    <message>
        <source>%1 - Monitor %2</source>
        <translation>%1 - Moniteur %2</translation>
    </message>
    <message>
        <source>%1 - Live %2</source>
        <translation>%1 - Direct %2</translation>
    </message>
    <message>
        <source>%1 - Trigger %2</source>
        <translation>%1 - Déclencheur %2</translation>
    </message>
    <message>
        <source>%1 NVR(s), %2 Camera(s)</source>
        <translation>%1 NVR, %2 caméra(s)</translation>
    </message>
    <message>
        <source>%1 NVR(s)</source>
        <translation>%1 NVR</translation>
    </message>
    <message>
        <source>%1 Camera(s)</source>
        <translation>%1 caméra(s)</translation>
    </message>
</context>
<context>
    <name>QEventTypeTblView</name>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tous les événements</translation>
    </message>
</context>
<context>
    <name>QExportTblView</name>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>PROGRESSION</source>
        <translation>PROGRESSION</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHER</translation>
    </message>
</context>
<context>
    <name>QFwUpgradeDlg</name>
    <message>
        <source>F/W Upgrade</source>
        <translation>Mise à jour F/W</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Le fichier de firmware %1 est vide.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Le fichier de firmware %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Upgrade the firmware of %1 device(s) of model %2?
File: %3
Size: %4 bytes
SHA-256: %5</source>
        <translation>Mettre à jour le firmware de %1 appareil(s) du modèle %2 ?
Fichier : %3
Taille : %4 octets
SHA-256 : %5</translation>
    </message>
    <message>
        <source>User canceled the connection</source>
        <translation>Connexion annulée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Reading firmware...</source>
        <translation>Lecture du firmware...</translation>
    </message>
    <message>
        <source>Reading firmware %1%</source>
        <translation>Lecture du firmware %1%</translation>
    </message>
    <message>
        <source>The firmware file %1 is not a regular file.</source>
        <translation>Le fichier de firmware %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The firmware file %1 is larger than %2 bytes.</source>
        <translation>Le fichier de firmware %1 dépasse %2 octets.</translation>
    </message>
</context>
<context>
    <name>QGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>LISTE DES GROUPES</translation>
    </message>
</context>
<context>
    <name>QLoginQuestionDlg</name>
    <message>
        <source>Onvif Discovery</source>
        <translation>Découverte Onvif</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please enter your Login ID</source>
        <translation>Veuillez saisir votre identifiant</translation>
    </message>
</context>
<context>
    <name>QManualRegisterDlg</name>
    <message>
        <source>Modify device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>Onvif Camera</source>
        <translation>Caméra Onvif</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>NVR Camera</source>
        <translation>Caméra NVR</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Setup Port</source>
        <translation>Port de configuration</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>Port vidéo</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>Onvif Service URI</source>
        <translation>URI du service Onvif</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Use KELPO</source>
        <translation>Utiliser KELPO</translation>
    </message>
    <message>
        <source>KELPO User ID</source>
        <translation>Identifiant KELPO</translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Port de recherche</translation>
    </message>
    <message>
        <source>Callback Port</source>
        <translation>Port de rappel</translation>
    </message>
    <message>
        <source>KUV</source>
        <translation>KUV</translation>
    </message>
    <message>
        <source>Recorder Type A</source>
        <translation>Enregistreur type A</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>Successfully Connected</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message>
        <source>Invalid User ID or Password.</source>
        <translation>Identifiant ou mot de passe non valide.</translation>
    </message>
    <message>
        <source>The model does not support.</source>
        <translation>Ce modèle n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The login failed.(unknown error)</source>
        <translation>La connexion a échoué.(erreur inconnue)</translation>
    </message>
    <message>
        <source>Successfully Loaded</source>
        <translation>Chargement réussi</translation>
    </message>
    <message>
        <source>Please enter the address</source>
        <translation>Saisissez l&apos;adresse</translation>
    </message>
    <message>
        <source>Connect Failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <source>Failed to obtain device information. Please check the connection information.</source>
        <translation>Impossible d&apos;obtenir les informations de l&apos;appareil. Vérifiez les informations de connexion.</translation>
    </message>
    <message>
        <source>Different input port and the device port. Do you want to change?</source>
        <translation>Le port saisi diffère du port de l&apos;appareil. Voulez-vous le modifier&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter Device name.</source>
        <translation>Saisissez le nom de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Please enter IP address name.</source>
        <translation>Saisissez l&apos;adresse IP.</translation>
    </message>
    <message>
        <source>Please enter KELPO User ID.</source>
        <translation>Saisissez l&apos;identifiant KELPO.</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceDlg</name>
    <message>
        <source>Please select map first.</source>
        <translation>Sélectionnez d&apos;abord une carte.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Add Device Group</source>
        <translation>Ajouter un groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Please select Device Group first.</source>
        <translation>Veuillez d&apos;abord sélectionner un groupe d&apos;appareils.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device Group?</source>
        <translation>Voulez-vous vraiment supprimer le groupe d&apos;appareils sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Save the setup before placing devices registered since the last save:
%1</source>
        <translation>Enregistrez la configuration avant de placer les appareils enregistrés depuis le dernier enregistrement :
%1</translation>
    </message>
</context>
<context>
    <name>QMapAddDeviceGroupDlg</name>
    <message>
        <source>Modify DeviceGroup</source>
        <translation>Modifier le groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Add DeviceGroup</source>
        <translation>Ajouter un groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>Veuillez saisir le nom.</translation>
    </message>
</context>
<context>
    <name>QMapAddMapGroupDlg</name>
    <message>
        <source>Add Group/Map</source>
        <translation>Ajouter un groupe ou une carte</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Map Group</source>
        <translation>Groupe de cartes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Map Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Gardening Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>Veuillez saisir le nom.</translation>
    </message>
    <message>
        <source>Please enter the Address.</source>
        <translation>Veuillez saisir l&apos;adresse.</translation>
    </message>
    <message>
        <source>Please enter valid Address.</source>
        <translation>Veuillez saisir une adresse valide.</translation>
    </message>
    <message>
        <source>The map picture is not a regular file.</source>
        <translation>L&apos;image de la carte n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The map picture file is larger than %1 MB.</source>
        <translation>Le fichier de l&apos;image de la carte dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The map picture is not a PNG, JPEG or BMP picture.</source>
        <translation>L&apos;image de la carte n&apos;est pas une image PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <source>The map picture is too large: at most %1 x %1 pixels and %2 million pixels in all.</source>
        <translation>L&apos;image de la carte est trop grande : au plus %1 x %1 pixels et %2 millions de pixels en tout.</translation>
    </message>
    <message>
        <source>The map picture is damaged or cut short.</source>
        <translation>L&apos;image de la carte est endommagée ou tronquée.</translation>
    </message>
    <message>
        <source>The picture could not be copied: the disk is full.</source>
        <translation>L'image n'a pas pu être copiée : le disque est plein.</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>L'image n'a pas pu être copiée : %1</translation>
    </message>
</context>
<context>
    <name>QMapColorDlg</name>
    <message>
        <source>Color Picker</source>
        <translation>Sélecteur de couleur</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>current</source>
        <translation>actuelle</translation>
    </message>
    <message>
        <source>Opacity :</source>
        <translation>Opacité :</translation>
    </message>
</context>
<context>
    <name>QMapPropertiesWidget</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Device Group</source>
        <translation>Groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text Area Color</source>
        <translation>Couleur du fond du texte</translation>
    </message>
    <message>
        <source>Device Color</source>
        <translation>Couleur de l&apos;appareil</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style du trait</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Size(w*h)</source>
        <translation>Taille (l*h)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>Carte</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>KeyMap</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>QMapWidgetDlg</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Device Modify</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Please select map first.</source>
        <translation>Sélectionnez d&apos;abord une carte.</translation>
    </message>
    <message>
        <source>Please select Device first.</source>
        <translation>Veuillez d&apos;abord sélectionner un appareil.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Device(s)?</source>
        <translation>Voulez-vous vraiment supprimer les appareils sélectionnés&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Unknown Event</source>
        <translation>Événement inconnu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Relecture instantanée</translation>
    </message>
    <message>
        <source>Ptz</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Close Sequence Mode</source>
        <translation>Quitter le mode séquence</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Iris Close</source>
        <translation>Fermer l&apos;iris</translation>
    </message>
    <message>
        <source>Iris Open</source>
        <translation>Ouvrir l&apos;iris</translation>
    </message>
    <message>
        <source>Focus Near</source>
        <translation>Mise au point proche</translation>
    </message>
    <message>
        <source>Focus Far</source>
        <translation>Mise au point lointaine</translation>
    </message>
    <message>
        <source>Smart Focus</source>
        <translation>Mise au point intelligente</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point automatique</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fast Backward Play</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Fast Forward Play</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>Aller à l&apos;heure</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Spot d&apos;événement</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Alarm1</source>
        <translation>Alarme1</translation>
    </message>
    <message>
        <source>Alarm2</source>
        <translation>Alarme2</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>VA Line</source>
        <translation>VA ligne</translation>
    </message>
    <message>
        <source>VA Field</source>
        <translation>VA zone</translation>
    </message>
    <message>
        <source>VA Absent</source>
        <translation>VA absence</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>Détection audio</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
</context>
<context>
    <name>QPirelCombobox</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>QPirelSearch</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>QPreviewDlg</name>
    <message>
        <source>Preview Video</source>
        <translation>Aperçu vidéo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>QSearchTblView</name>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>APPAREIL</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>BILL</source>
        <translation>TICKET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>PRESET NAME</source>
        <translation>NOM DU PRÉRÉGLAGE</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TOUR NAME</source>
        <translation>NOM DU TOUR</translation>
    </message>
    <message>
        <source>DURATION(S)</source>
        <translation>DURÉE (S)</translation>
    </message>
    <message>
        <source>DATE TIME</source>
        <translation>DATE ET HEURE</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTILISATEUR</translation>
    </message>
    <message>
        <source>LOG</source>
        <translation>JOURNAL</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>DÉTAILS</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>EVENT OUT</source>
        <translation>SORTIE D&apos;ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>CIBLE</translation>
    </message>
</context>
<context>
    <name>QSetupDeviceTreeView</name>
    <message>
        <source>Modify Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>Check Device</source>
        <translation>Vérifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>F/W Upgrade</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>Ouvrir la page web de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>QUserAuthorityDlg</name>
    <message>
        <source>you have to choice one of &quot;live&quot; or &quot;playback&quot; or &quot;status&quot;.</source>
        <translation>Vous devez choisir « direct », « lecture » ou « état ».</translation>
    </message>
</context>
<context>
    <name>QUserDeviceDlg</name>
    <message>
        <source>Selected device list</source>
        <translation>Liste des appareils sélectionnés</translation>
    </message>
    <message>
        <source>Please select the device you want to add to the User</source>
        <translation>Sélectionnez l&apos;appareil à ajouter à l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>QUserDeviceGroupDlg</name>
    <message>
        <source>Selected device group list</source>
        <translation>Groupes d&apos;appareils sélectionnés</translation>
    </message>
    <message>
        <source>Please select the device group you want to add to the User</source>
        <translation>Sélectionnez le groupe d&apos;appareils à ajouter à l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>QUserDlg</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QUserFavoriteDlg</name>
    <message>
        <source>Selected favorite list</source>
        <translation>Favoris sélectionnés</translation>
    </message>
    <message>
        <source>Please select the Favorite you want to add to the User</source>
        <translation>Sélectionnez le favori à ajouter à l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>QUserGroupNameDlg</name>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>Le champ du nom est vide.</translation>
    </message>
    <message>
        <source>The user group name is already in use.</source>
        <translation>Ce nom de groupe d&apos;utilisateurs est déjà utilisé.</translation>
    </message>
</context>
<context>
    <name>QUserGroupTreeView</name>
    <message>
        <source>GROUP LIST</source>
        <translation>LISTE DES GROUPES</translation>
    </message>
</context>
<context>
    <name>QUserNameDlg</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Empty name field.</source>
        <translation>Le champ du nom est vide.</translation>
    </message>
    <message>
        <source>Empty login id field.</source>
        <translation>Le champ de l&apos;identifiant est vide.</translation>
    </message>
    <message>
        <source>The user ID is already in use.</source>
        <translation>Cet identifiant est déjà utilisé.</translation>
    </message>
    <message>
        <source> Empty password &amp; confirm field.</source>
        <translation> Les champs du mot de passe et de la confirmation sont vides.</translation>
    </message>
    <message>
        <source> The password confirmation does not match.</source>
        <translation> La confirmation ne correspond pas au mot de passe.</translation>
    </message>
</context>
<context>
    <name>QUserRegisterDlg</name>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>User Modify</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected user group(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les groupes d&apos;utilisateurs sélectionnés ?</translation>
    </message>
    <message>
        <source>%1 user(s) will be deleted with it.</source>
        <translation>%1 utilisateur(s) seront supprimés avec.</translation>
    </message>
    <message>
        <source>The selected user group can not be deleted. (Including the current login user information)</source>
        <translation>Le groupe d&apos;utilisateurs sélectionné ne peut pas être supprimé. (Il contient l&apos;utilisateur connecté)</translation>
    </message>
    <message>
        <source>Choose the user you want to edit.</source>
        <translation>Choisissez l&apos;utilisateur à modifier.</translation>
    </message>
    <message>
        <source>This user is not included in the user group.</source>
        <translation>Cet utilisateur n&apos;appartient à aucun groupe d&apos;utilisateurs.</translation>
    </message>
    <message>
        <source>The Administrator group can not be modified.</source>
        <translation>Le groupe Administrator ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The Administrator group can not be deleted.</source>
        <translation>Le groupe Administrator ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The built-in account can not be deleted.</source>
        <translation>Le compte intégré ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The current login user can not be deleted.</source>
        <translation>L&apos;utilisateur actuellement connecté ne peut pas être supprimé.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Urgence</translation>
    </message>
</context>
<context>
    <name>QuickViewDlg</name>
    <message>
        <source>Quick View</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>High Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Low Stream</source>
        <translation>Flux secondaire</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::DispPanel</name>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer la disposition</translation>
    </message>
    <message>
        <source>Cancel Layout</source>
        <translation>Annuler la disposition</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la disposition.</translation>
    </message>
    <message>
        <source>You are using %1 Layout currently. Are you sure that you want to delete the selected layout?</source>
        <translation>La disposition %1 est actuellement utilisée. Voulez-vous vraiment supprimer la disposition sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected layout?</source>
        <translation>Voulez-vous vraiment supprimer la disposition sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>The layout could not be deleted.</source>
        <translation>Impossible de supprimer la disposition.</translation>
    </message>
    <message>
        <source>There is no audio output device: the sound of the view cannot be played.</source>
        <translation>Aucun périphérique de sortie audio : le son de la vue ne peut pas être lu.</translation>
    </message>
    <message>
        <source>There is no audio input device: the microphone cannot be used.</source>
        <translation>Aucun périphérique d&apos;entrée audio : le micro ne peut pas être utilisé.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::EventPanel</name>
    <message>
        <source>Snap List</source>
        <translation>Liste des captures</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LivePanel</name>
    <message>
        <source>Mic Volume</source>
        <translation>Volume du micro</translation>
    </message>
    <message>
        <source>Audio Volume</source>
        <translation>Volume audio</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Event Spot</source>
        <translation>Spot d&apos;événement</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>3 Minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>60 Minutes</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>Filtre fisheye</translation>
    </message>
    <message>
        <source>VCA Overlay</source>
        <translation>Superposition VCA</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Relecture instantanée</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Commande PTZ</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Open device web page</source>
        <translation>Ouvrir la page web de l&apos;appareil</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Go Preset</source>
        <translation>Aller au préréglage</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>Lancer le tour</translation>
    </message>
    <message>
        <source>Close PTZ Control</source>
        <translation>Fermer la commande PTZ</translation>
    </message>
    <message>
        <source>Move Time</source>
        <translation>Aller à l&apos;heure</translation>
    </message>
    <message>
        <source>Close Instant Playback</source>
        <translation>Fermer la relecture instantanée</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>Fermer le zoom numérique</translation>
    </message>
    <message>
        <source>Are you sure you want to stop recording?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>This camera has no PTZ.</source>
        <translation>Cette caméra n&apos;a pas de PTZ.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::LogPanel</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Invalid search time </source>
        <translation>Période de recherche non valide </translation>
    </message>
    <message>
        <source>The activity log could not be read.</source>
        <translation>Impossible de lire le journal d&apos;activité.</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MainPanel</name>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ID utilisateur ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Program UnLock</source>
        <translation>Déverrouillage du programme</translation>
    </message>
    <message>
        <source>Program Lock</source>
        <translation>Verrouillage du programme</translation>
    </message>
    <message>
        <source>Are you sure you want to last session restore?</source>
        <translation>Voulez-vous vraiment restaurer la dernière session&#xa0;?</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>The setup changes could not be stored; the configuration stays as it was.
%1</source>
        <translation>Les modifications de la configuration n&apos;ont pas pu être enregistrées ; la configuration reste inchangée.
%1</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::MapPanel</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Show Group Color</source>
        <translation>Afficher la couleur du groupe</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Mini-carte</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::PlaybackPanel</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Export Status</source>
        <translation>État de l&apos;exportation</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message>
        <source>Move first</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>play</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Move last</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Step Backward</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Step change</source>
        <translation>Changer le pas</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>1 Frame</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <source>10 Second</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>30 Second</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 Minute</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 Minute</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Close Digital Zoom</source>
        <translation>Fermer le zoom numérique</translation>
    </message>
    <message>
        <source>Fisheye Filter</source>
        <translation>Filtre fisheye</translation>
    </message>
    <message>
        <source>Disconnected. Reconnecting...</source>
        <translation>Déconnecté. Reconnexion...</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::StatusPanel</name>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ».</translation>
    </message>
</context>
<context>
    <name>SELVANTAV2::TitlebarEx</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Request for logout</source>
        <translation>Demande de déconnexion</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>  Search</source>
        <translation>  Rechercher</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>La recherche sur l&apos;appareil a échoué.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Aucun appareil n&apos;est en lecture.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>Le rapport a été arrêté et n&apos;a pas été écrit.</translation>
    </message>
</context>
<context>
    <name>SearchPageWidget</name>
    <message>
        <source>Event</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Book Mark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>POS Event</source>
        <translation>Événement PDV</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>La recherche sur l&apos;appareil a échoué.</translation>
    </message>
    <message>
        <source>The report was written.</source>
        <translation>Le rapport a été écrit.</translation>
    </message>
    <message>
        <source>The report was stopped and not written.</source>
        <translation>Le rapport a été arrêté et n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Nothing was found.</source>
        <translation>Aucun résultat.</translation>
    </message>
</context>
<context>
    <name>SearchReportWriter</name>
    <message>
        <source>Event_</source>
        <translation>Evenement_</translation>
    </message>
    <message>
        <source>PosEvent_</source>
        <translation>EvenementPDV_</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>The report file could not be written: %1</source>
        <translation>Le fichier du rapport n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The device could not be searched.</source>
        <translation>La recherche sur l&apos;appareil a échoué.</translation>
    </message>
    <message>
        <source>No device is being played back.</source>
        <translation>Aucun appareil n&apos;est en lecture.</translation>
    </message>
    <message>
        <source>CSV Export</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>SetupNameFields</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>SnapshotSaving</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la capture.</translation>
    </message>
</context>
<context>
    <name>SvSetupDlg</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>SystemLog</name>
    <message>
        <source>SYSTEM START</source>
        <translation>DÉMARRAGE DU SYSTÈME</translation>
    </message>
    <message>
        <source>SYSTEM CLOSE</source>
        <translation>ARRÊT DU SYSTÈME</translation>
    </message>
    <message>
        <source>SETUP CHANGED</source>
        <translation>CONFIGURATION MODIFIÉE</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>PRÉFÉRENCES MODIFIÉES</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN</source>
        <translation>CONNEXION AU SYSTÈME</translation>
    </message>
    <message>
        <source>SYSTEM LOGIN FAILED</source>
        <translation>ÉCHEC DE CONNEXION AU SYSTÈME</translation>
    </message>
    <message>
        <source>SYSTEM LOGOUT</source>
        <translation>DÉCONNEXION DU SYSTÈME</translation>
    </message>
    <message>
        <source>SYSTEM LOCK</source>
        <translation>VERROUILLAGE DU SYSTÈME</translation>
    </message>
    <message>
        <source>SYSTEM UNLOCK</source>
        <translation>DÉVERROUILLAGE DU SYSTÈME</translation>
    </message>
    <message>
        <source>SYSTEM LOCK FAILED</source>
        <translation>ÉCHEC DU VERROUILLAGE DU SYSTÈME</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer la disposition</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>No More Live Display can be added</source>
        <translation>Impossible d&apos;ajouter un autre affichage en direct</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>Direct %1</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>No More Playback Display can be added</source>
        <translation>Impossible d&apos;ajouter un autre affichage de lecture</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>No More Status Display can be added</source>
        <translation>Impossible d&apos;ajouter un autre affichage d&apos;état</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>No More Log Display can be added</source>
        <translation>Impossible d&apos;ajouter un autre affichage de journal</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>No More Map Display can be added</source>
        <translation>Impossible d&apos;ajouter un autre affichage de carte</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>No More Event Display can be added</source>
        <translation>Impossible d&apos;ajouter un autre affichage d&apos;événements</translation>
    </message>
    <message>
        <source>Close Display</source>
        <translation>Fermer l&apos;affichage</translation>
    </message>
    <message>
        <source>Add Live</source>
        <translation>Ajouter un affichage en direct</translation>
    </message>
    <message>
        <source>Add Playback</source>
        <translation>Ajouter un affichage de lecture</translation>
    </message>
    <message>
        <source>Add Status</source>
        <translation>Ajouter un affichage d&apos;état</translation>
    </message>
    <message>
        <source>Add Log</source>
        <translation>Ajouter un journal</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un affichage d&apos;événements</translation>
    </message>
    <message>
        <source>tab close</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>TimeLineGraphicsScene</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Bookmark #%1</source>
        <translation>Signet n°%1</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceSourceTreeView</name>
    <message>
        <source>Device Connect</source>
        <translation>Connecter l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>Déconnecter l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeEasyInstall</name>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>Smart Discovery found no device.</source>
        <translation>La découverte intelligente n&apos;a trouvé aucun appareil.</translation>
    </message>
    <message>
        <source>No network interface could send the search.</source>
        <translation>Aucune interface réseau n&apos;a pu envoyer la recherche.</translation>
    </message>
</context>
<context>
    <name>UI::JvDeviceTreeView</name>
    <message>
        <source>Open device web page</source>
        <translation>Ouvrir la page web de l&apos;appareil</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>QuickView</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Échec du renommage.</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Rename Success.</source>
        <translation>Renommage effectué.</translation>
    </message>
</context>
<context>
    <name>UI::JvEventListView</name>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>APPAREIL</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADRESSE</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>EVENTOUT</source>
        <translation>SORTIE D&apos;ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>CIBLE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
</context>
<context>
    <name>UI::JvFavoriteTreeView</name>
    <message>
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Default Execution Setting</source>
        <translation>Définir comme favori de démarrage</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename Favorite</source>
        <translation>Renommer le favori</translation>
    </message>
    <message>
        <source>Modify Favorite</source>
        <translation>Modifier le favori</translation>
    </message>
    <message>
        <source>Your favorite saving is completed.</source>
        <translation>Le favori a été enregistré.</translation>
    </message>
</context>
<context>
    <name>UI::JvGroupTreeView</name>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Panel MAX.CH Over</source>
        <translation>Nombre maximal de canaux du panneau dépassé</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeBase</name>
    <message>
        <source>Map Open</source>
        <translation>Ouvrir la carte</translation>
    </message>
</context>
<context>
    <name>UI::JvMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>UI::JvSetupMapTreeView</name>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected Item?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UI::QAddFavoriteDialog</name>
    <message>
        <source>Add Favorite</source>
        <translation>Ajouter un favori</translation>
    </message>
    <message>
        <source>Run as startup default</source>
        <translation>Exécuter par défaut au démarrage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Favorites are saved for the logged-in user. Please log in first.</source>
        <translation>Les favoris sont enregistrés pour l&apos;utilisateur connecté. Veuillez d&apos;abord vous connecter.</translation>
    </message>
    <message>
        <source>The favorite could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le favori.</translation>
    </message>
    <message>
        <source>The start-up default of the other favorites could not be cleared.</source>
        <translation>Impossible de retirer l&apos;exécution par défaut au démarrage des autres favoris.</translation>
    </message>
</context>
<context>
    <name>UI::QEasyInstallLogin</name>
    <message>
        <source>Smart Discovery</source>
        <translation>Découverte intelligente</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid Device Address</source>
        <translation>Adresse de l&apos;appareil non valide</translation>
    </message>
    <message>
        <source>Invalid User ID or Password</source>
        <translation>ID utilisateur ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Device Connect Failed</source>
        <translation>Échec de la connexion à l&apos;appareil</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password.</source>
        <translation>Saisissez votre identifiant ou votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>UI::QEventPopupWindowDialog</name>
    <message>
        <source>The event has been detected on the device</source>
        <translation>Un événement a été détecté sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>JEU</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SAM</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
</context>
<context>
    <name>UI::QEventSoundDialog</name>
    <message>
        <source>USER MODE</source>
        <translation>MODE UTILISATEUR</translation>
    </message>
    <message>
        <source>Select Sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>wav files (*.wav);;All files (*.*)</source>
        <translation>fichiers wav (*.wav);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>Le fichier son %1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanel</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Smart Discovery</source>
        <translation>Découverte intelligente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Ajouter un favori</translation>
    </message>
</context>
<context>
    <name>UI::QJvSidePanelSearch</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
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
        <translation>Flux automatique</translation>
    </message>
    <message>
        <source>1st stream</source>
        <translation>1er flux</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2e flux</translation>
    </message>
    <message>
        <source>Status check</source>
        <translation>Vérification de l&apos;état</translation>
    </message>
    <message>
        <source>Multi stream setup</source>
        <translation>Configuration multiflux</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceDialog</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer les préférences dans %1.</translation>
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
        <translation>Affichage à l&apos;écran (OSD)</translation>
    </message>
    <message>
        <source>Record status</source>
        <translation>État d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Event alert</source>
        <translation>Alerte d&apos;événement</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceEmergencyRecord</name>
    <message>
        <source>1st stream</source>
        <translation>1er flux</translation>
    </message>
    <message>
        <source>2st stream</source>
        <translation>2e flux</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Storage Path</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Record stream</source>
        <translation>Flux d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceLog</name>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>4 months</source>
        <translation>4 mois</translation>
    </message>
    <message>
        <source>5 months</source>
        <translation>5 mois</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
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
        <translation>Journal</translation>
    </message>
    <message>
        <source>Storage Period</source>
        <translation>Durée de conservation</translation>
    </message>
    <message>
        <source>Output Count</source>
        <translation>Nombre de lignes</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceSystem</name>
    <message>
        <source>Date time format</source>
        <translation>Format de la date et de l&apos;heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Modified language will be applied after restarting the program.</source>
        <translation>La nouvelle langue sera appliquée au redémarrage du programme.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>UI::QPreferenceUser</name>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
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
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Program starts automatically login</source>
        <translation>Connexion automatique au démarrage du programme</translation>
    </message>
    <message>
        <source>Abnormal termination during the last session recovery</source>
        <translation>Restauration de la session après un arrêt anormal</translation>
    </message>
    <message>
        <source>Logout without user confirmation</source>
        <translation>Déconnexion sans confirmation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Automatic Lock &amp; logout</source>
        <translation>Verrouillage et déconnexion automatiques</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Automatic Restore</source>
        <translation>Restauration automatique</translation>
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
        <translation>Verrouillage du programme</translation>
    </message>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>Saisissez votre identifiant et votre mot de passe</translation>
    </message>
</context>
<context>
    <name>UI::QProgramLogin</name>
    <message>
        <source>Login ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>Please Insert your ID or Password</source>
        <translation>Saisissez votre identifiant et votre mot de passe</translation>
    </message>
</context>
<context>
    <name>UI::QPtzManageDialog</name>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UI::QRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UI::QSaveLayoutDialog</name>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer la disposition</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>The inputed name already exists. Please re-input name</source>
        <translation>Ce nom existe déjà. Saisissez un autre nom</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>UI::QSavePresetDialog</name>
    <message>
        <source>Go Preset</source>
        <translation>Aller au préréglage</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Go Tour</source>
        <translation>Lancer le tour</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UI::QSelecteLayoutDialog</name>
    <message>
        <source>Add Layout</source>
        <translation>Ajouter une disposition</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>UI::QSplashDialog</name>
    <message>
        <source>Initialization...</source>
        <translation>Initialisation...</translation>
    </message>
</context>
<context>
    <name>UI::QTimeJumpDialog</name>
    <message>
        <source>Move Time</source>
        <translation>Aller à l&apos;heure</translation>
    </message>
    <message>
        <source>Day / Time</source>
        <translation>Jour / Heure</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UI::Titlebar</name>
    <message>
        <source>minimal System</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Max System</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Normal Size System</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close System</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menu système</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Basculer</translation>
    </message>
</context>
<context>
    <name>UserLog</name>
    <message>
        <source>USER LOGIN</source>
        <translation>CONNEXION DE L&apos;UTILISATEUR</translation>
    </message>
    <message>
        <source>USER LOGOUT</source>
        <translation>DÉCONNEXION DE L&apos;UTILISATEUR</translation>
    </message>
    <message>
        <source>USER LOGIN FAILED</source>
        <translation>ÉCHEC DE CONNEXION DE L&apos;UTILISATEUR</translation>
    </message>
    <message>
        <source>SETUP DEVICE CHANGED</source>
        <translation>CONFIGURATION DES APPAREILS MODIFIÉE</translation>
    </message>
    <message>
        <source>SETUP USER CHANGED</source>
        <translation>CONFIGURATION DES UTILISATEURS MODIFIÉE</translation>
    </message>
    <message>
        <source>SETUP EVENT CHANGED</source>
        <translation>CONFIGURATION DES ÉVÉNEMENTS MODIFIÉE</translation>
    </message>
    <message>
        <source>SETUP EXPORT SUCCESS</source>
        <translation>EXPORTATION DE LA CONFIGURATION RÉUSSIE</translation>
    </message>
    <message>
        <source>SETUP EXPORT FAILED</source>
        <translation>ÉCHEC DE L&apos;EXPORTATION DE LA CONFIGURATION</translation>
    </message>
    <message>
        <source>SETUP IMPORT SUCCESS</source>
        <translation>IMPORTATION DE LA CONFIGURATION RÉUSSIE</translation>
    </message>
    <message>
        <source>SETUP IMPORT FAILED</source>
        <translation>ÉCHEC DE L&apos;IMPORTATION DE LA CONFIGURATION</translation>
    </message>
    <message>
        <source>PREFERENCE CHANGED</source>
        <translation>PRÉFÉRENCES MODIFIÉES</translation>
    </message>
    <message>
        <source>PREFERENCE SYSTEM CHANGED</source>
        <translation>PRÉFÉRENCES SYSTÈME MODIFIÉES</translation>
    </message>
    <message>
        <source>PREFERENCE DEVICE CHANGED</source>
        <translation>PRÉFÉRENCES DES APPAREILS MODIFIÉES</translation>
    </message>
    <message>
        <source>PREFERENCE DISPLAY CHANGED</source>
        <translation>PRÉFÉRENCES D&apos;AFFICHAGE MODIFIÉES</translation>
    </message>
    <message>
        <source>PREFERENCE USER CHANGED</source>
        <translation>PRÉFÉRENCES UTILISATEUR MODIFIÉES</translation>
    </message>
    <message>
        <source>PREFERENCE LOG CHANGED</source>
        <translation>PRÉFÉRENCES DU JOURNAL MODIFIÉES</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT ADD</source>
        <translation>AJOUT D&apos;UNE DISPOSITION PERSONNALISÉE</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT DELETE</source>
        <translation>SUPPRESSION D&apos;UNE DISPOSITION PERSONNALISÉE</translation>
    </message>
    <message>
        <source>CUSTOM LAYOUT MODIFY</source>
        <translation>MODIFICATION D&apos;UNE DISPOSITION PERSONNALISÉE</translation>
    </message>
    <message>
        <source>LAYOUT CHANGED</source>
        <translation>DISPOSITION MODIFIÉE</translation>
    </message>
    <message>
        <source>FAVORITE ADD</source>
        <translation>AJOUT D&apos;UN FAVORI</translation>
    </message>
    <message>
        <source>FAVORITE DELETE</source>
        <translation>SUPPRESSION D&apos;UN FAVORI</translation>
    </message>
    <message>
        <source>FAVORITE MODIFY</source>
        <translation>MODIFICATION D&apos;UN FAVORI</translation>
    </message>
    <message>
        <source>FAVORITE APPLY</source>
        <translation>APPLICATION D&apos;UN FAVORI</translation>
    </message>
    <message>
        <source>SMART DISCOVERY START</source>
        <translation>DÉBUT DE LA DÉCOUVERTE INTELLIGENTE</translation>
    </message>
    <message>
        <source>SMART DISCOVERY STOP</source>
        <translation>FIN DE LA DÉCOUVERTE INTELLIGENTE</translation>
    </message>
</context>
<context>
    <name>VAEventSearchWidget</name>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Line Detect</source>
        <translation>Détection de ligne</translation>
    </message>
    <message>
        <source>Field Detect</source>
        <translation>Détection de zone</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Removal</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Flânerie</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>Changement de scène</translation>
    </message>
    <message>
        <source>Unfocus</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Comptage de ligne</translation>
    </message>
    <message>
        <source>Presense</source>
        <translation>Présence</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Appear</source>
        <translation>Apparition</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>Disparition</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Dwell</source>
        <translation>Stationnement</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Dir. Filter</source>
        <translation>Filtre de direction</translation>
    </message>
    <message>
        <source>Speed Filter</source>
        <translation>Filtre de vitesse</translation>
    </message>
    <message>
        <source>Tailgating</source>
        <translation>Talonnage</translation>
    </message>
    <message>
        <source>All Event</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>All Device</source>
        <translation>Tous les appareils</translation>
    </message>
</context>
<context>
    <name>ViewModeMenus</name>
    <message>
        <source>Panomorph ceiling</source>
        <translation>Panomorph (plafond)</translation>
    </message>
    <message>
        <source>Panomorph wall</source>
        <translation>Panomorph (mur)</translation>
    </message>
    <message>
        <source>Quad ceiling</source>
        <translation>Quad (plafond)</translation>
    </message>
    <message>
        <source>Quad wall</source>
        <translation>Quad (mur)</translation>
    </message>
    <message>
        <source>0 degree</source>
        <translation>0 degré</translation>
    </message>
    <message>
        <source>Clockwise 90 degrees</source>
        <translation>90 degrés dans le sens horaire</translation>
    </message>
    <message>
        <source>Clockwise 180 degrees</source>
        <translation>180 degrés dans le sens horaire</translation>
    </message>
    <message>
        <source>Counterclockwise 90 degrees</source>
        <translation>90 degrés dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Counterclockwise 180 degrees</source>
        <translation>180 degrés dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Close Image Rotaion</source>
        <translation>Fermer la rotation de l&apos;image</translation>
    </message>
</context>
</TS>
