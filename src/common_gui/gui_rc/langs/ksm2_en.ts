<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>AboutKestrova</name>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Backup and recovery</source>
        <translation>Backup and recovery</translation>
    </message>
</context>
<context>
    <name>AddBigResourceButton</name>
    <message>
        <source>Add rule to template</source>
        <translation>Add rule to template</translation>
    </message>
</context>
<context>
    <name>Administrators</name>
    <message>
        <source>Administrators</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>No client group administrators yet</source>
        <translation>No client group administrators yet</translation>
    </message>
    <message>
        <source>Add client group administrators</source>
        <translation>Add client group administrators</translation>
    </message>
    <message>
        <source>Delete selected administrators?</source>
        <translation>Delete selected administrators?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client group</source>
        <translation>Client group</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>AdministratorsProperties</name>
    <message>
        <source>Administrator properties</source>
        <translation>Administrator properties</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>No available users. View is closed.</translation>
    </message>
    <message>
        <source>No available client groups. View is closed.</source>
        <translation>No available client groups. View is closed.</translation>
    </message>
    <message>
        <source>User name or client group&apos;s name fields can&apos;t be empty!</source>
        <translation>User name or client group&apos;s name fields can&apos;t be empty!</translation>
    </message>
    <message>
        <source>This user for such client group is in administrators list already!</source>
        <translation>This user for such client group is in administrators list already!</translation>
    </message>
    <message>
        <source>Client group: </source>
        <translation>Client group: </translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>User name: </translation>
    </message>
</context>
<context>
    <name>ApplyButtonOfPropertyPage</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>AuditorProperties</name>
    <message>
        <source>Auditor properties</source>
        <translation>Auditor properties</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>No available users. View is closed.</translation>
    </message>
    <message>
        <source>User name field can&apos;t be empty!</source>
        <translation>User name field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>User name: </translation>
    </message>
</context>
<context>
    <name>AuditorsTableView</name>
    <message>
        <source>Auditors</source>
        <translation>Auditors</translation>
    </message>
    <message>
        <source>No auditors yet</source>
        <translation>No auditors yet</translation>
    </message>
    <message>
        <source>Add auditor</source>
        <translation>Add auditor</translation>
    </message>
    <message>
        <source>Delete selected auditors?</source>
        <translation>Delete selected auditors?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Auth</name>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
</context>
<context>
    <name>AuthPanel</name>
    <message>
        <source>Kestrova server name</source>
        <translation>Kestrova server name</translation>
    </message>
    <message>
        <source>Enter your server</source>
        <translation>Enter your server</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Enter your login</source>
        <translation>Enter your login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>Authentification type</source>
        <translation>Authentification type</translation>
    </message>
    <message>
        <source>Domain controller</source>
        <translation>Domain controller</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Incorrect format of username field: use pattern &apos;domain\user&apos;</source>
        <translation>Incorrect format of username field: use pattern &apos;domain\user&apos;</translation>
    </message>
    <message>
        <source>Enter domain\user</source>
        <translation>Enter domain\user</translation>
    </message>
</context>
<context>
    <name>Authorizer</name>
    <message>
        <source>The user name or password is wrong</source>
        <translation>The user name or password is wrong</translation>
    </message>
    <message>
        <source>Super user</source>
        <translation>Super user</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Auditor</translation>
    </message>
    <message>
        <source>Superviser</source>
        <translation>Superviser</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Maintainer</source>
        <translation>Maintainer</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Wrong format of server version</source>
        <translation>Wrong format of server version</translation>
    </message>
    <message>
        <source>KSM has format of version: %1.
Kestrova server has format of version: %2.</source>
        <translation>KSM has format of version: %1.
Kestrova server has format of version: %2.</translation>
    </message>
    <message>
        <source>Wrong format of major version: %1</source>
        <translation>Wrong format of major version: %1</translation>
    </message>
    <message>
        <source>Wrong format of minor version: %1</source>
        <translation>Wrong format of minor version: %1</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>KSM version: %1.
Kestrova server version: %2.</source>
        <translation>KSM version: %1.
Kestrova server version: %2.</translation>
    </message>
    <message>
        <source>KSM and server major versions are not matched!</source>
        <translation>KSM and server major versions are not matched!</translation>
    </message>
    <message>
        <source>KSM and server minor versions are not matched!</source>
        <translation>KSM and server minor versions are not matched!</translation>
    </message>
    <message>
        <source>Fail check version</source>
        <translation>Fail check version</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about user group of current user.</source>
        <translation>DB doesn&apos;t contain data about user group of current user.</translation>
    </message>
</context>
<context>
    <name>BlockDevicesProperties</name>
    <message>
        <source>Block device properties</source>
        <translation>Block device properties</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Pool name is invalid!</translation>
    </message>
    <message>
        <source>Block device storage path can&apos;t be empty!</source>
        <translation>Block device storage path can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Overwrite filesystem</source>
        <translation>Overwrite filesystem</translation>
    </message>
    <message>
        <source>Data of the selected block device will be overwritten. Continue?</source>
        <translation>Data of the selected block device will be overwritten. Continue?</translation>
    </message>
    <message>
        <source>Block device</source>
        <translation>Block device</translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Pool: </translation>
    </message>
    <message>
        <source>Path at media server: </source>
        <translation>Path at media server: </translation>
    </message>
    <message>
        <source>Overwrite filesystem: </source>
        <translation>Overwrite filesystem: </translation>
    </message>
    <message>
        <source>Parallel workers: </source>
        <translation>Parallel workers: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
</context>
<context>
    <name>BlockDevicesTableView</name>
    <message>
        <source>Block devices</source>
        <translation>Block devices</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Parallel workers</source>
        <translation>Parallel workers</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device cleaning</source>
        <translation>Device cleaning</translation>
    </message>
    <message>
        <source>Cleaning speed</source>
        <translation>Cleaning speed</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Used %</source>
        <translation>Used %</translation>
    </message>
    <message>
        <source>Dedup.c.</source>
        <translation>Dedup.c.</translation>
    </message>
    <message>
        <source>No block devices yet</source>
        <translation>No block devices yet</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Not relevant</source>
        <translation>Not relevant</translation>
    </message>
    <message>
        <source>There are no associated block device pools!</source>
        <translation>There are no associated block device pools!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Stop cleaning</translation>
    </message>
    <message>
        <source>Stop chosen device cleaning process?</source>
        <translation>Stop chosen device cleaning process?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected block devices storages?</source>
        <translation>Delete selected block devices storages?</translation>
    </message>
    <message>
        <source>It is impossible to calculate some deduplication coefficients for several block devices. It is worth checking it again after deduplication automatic cleanup work.</source>
        <translation>It is impossible to calculate some deduplication coefficients for several block devices. It is worth checking it again after deduplication automatic cleanup work.</translation>
    </message>
    <message>
        <source>Increase size</source>
        <translation>Increase size</translation>
    </message>
</context>
<context>
    <name>ButtonPresets</name>
    <message>
        <source>Table settings</source>
        <translation>Table settings</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Export to file</source>
        <translation>Export to file</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Add resource</source>
        <translation>Add resource</translation>
    </message>
    <message>
        <source>Add lib</source>
        <translation>Add lib</translation>
    </message>
    <message>
        <source>Add rules to strategy with...</source>
        <translation>Add rules to strategy with...</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Check plan</source>
        <translation>Check plan</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy to pool</source>
        <translation>Copy to pool</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete obsoleted</source>
        <translation>Delete obsoleted</translation>
    </message>
    <message>
        <source>Delete killed</source>
        <translation>Delete killed</translation>
    </message>
    <message>
        <source>Delete errors</source>
        <translation>Delete errors</translation>
    </message>
    <message>
        <source>Delete lib</source>
        <translation>Delete lib</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Multiple editing</source>
        <translation>Multiple editing</translation>
    </message>
    <message>
        <source>Change pool</source>
        <translation>Change pool</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Client log</source>
        <translation>Client log</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Server log</translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Logs settings</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Move metadata</source>
        <translation>Move metadata</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Prepared resources</source>
        <translation>Prepared resources</translation>
    </message>
    <message>
        <source>Store until</source>
        <translation>Store until</translation>
    </message>
    <message>
        <source>Authorise</source>
        <translation>Authorise</translation>
    </message>
    <message>
        <source>Unauthorised clients</source>
        <translation>Unauthorised clients</translation>
    </message>
    <message>
        <source>Authorised clients</source>
        <translation>Authorised clients</translation>
    </message>
    <message>
        <source>Unauthorised servers</source>
        <translation>Unauthorised servers</translation>
    </message>
    <message>
        <source>Authorised servers</source>
        <translation>Authorised servers</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>View pools</source>
        <translation>View pools</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Client groups</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Work with slots</source>
        <translation>Work with slots</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Delete drive</source>
        <translation>Delete drive</translation>
    </message>
    <message>
        <source>Add drive</source>
        <translation>Add drive</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>Export backup</translation>
    </message>
    <message>
        <source>Tasks priorities</source>
        <translation>Tasks priorities</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Add items</translation>
    </message>
    <message>
        <source>Exclude items</source>
        <translation>Exclude items</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>View methods</source>
        <translation>View methods</translation>
    </message>
    <message>
        <source>User link</source>
        <translation>User link</translation>
    </message>
    <message>
        <source>Extra info</source>
        <translation>Extra info</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Change status</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Unfreeze</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>Unsuspend</source>
        <translation>Unsuspend</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>VM restore</source>
        <translation>VM restore</translation>
    </message>
    <message>
        <source>Extra actions</source>
        <translation>Extra actions</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Extra schedule</source>
        <translation>Extra schedule</translation>
    </message>
    <message>
        <source>Create prepared resources</source>
        <translation>Create prepared resources</translation>
    </message>
    <message>
        <source>Select folders</source>
        <translation>Select folders</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Select messages</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Raise priority</source>
        <translation>Raise priority</translation>
    </message>
    <message>
        <source>Lower priority</source>
        <translation>Lower priority</translation>
    </message>
</context>
<context>
    <name>CheckExtensionsExists</name>
    <message>
        <source>Extension check</source>
        <translation>Extension check</translation>
    </message>
</context>
<context>
    <name>ClientBandwidthProperties</name>
    <message>
        <source>Client bandwidth properties</source>
        <translation>Client bandwidth properties</translation>
    </message>
    <message>
        <source>Client: %1</source>
        <translation>Client: %1</translation>
    </message>
</context>
<context>
    <name>ClientBandwidthTableView</name>
    <message>
        <source>No bandwidth windows for this client yet</source>
        <translation>No bandwidth windows for this client yet</translation>
    </message>
    <message>
        <source>Client bandwidth</source>
        <translation>Client bandwidth</translation>
    </message>
    <message>
        <source>Add client bandwidth</source>
        <translation>Add client bandwidth</translation>
    </message>
    <message>
        <source>Clone client bandwidth</source>
        <translation>Clone client bandwidth</translation>
    </message>
    <message>
        <source>Edit client bandwidth</source>
        <translation>Edit client bandwidth</translation>
    </message>
    <message>
        <source>Delete selected client&apos;s bandwidths?</source>
        <translation>Delete selected client&apos;s bandwidths?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Backup bandwidth</source>
        <translation>Backup bandwidth</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Restore bandwidth</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Work window start</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Work window end</translation>
    </message>
</context>
<context>
    <name>ClientDefinedStoragesProperties</name>
    <message>
        <source>Client-defined storage properties</source>
        <translation>Client-defined storage properties</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>There are no available client defined pools</source>
        <translation>There are no available client defined pools</translation>
    </message>
    <message>
        <source>There are no available file system pools for chosen client defined pool.</source>
        <translation>There are no available file system pools for chosen client defined pool.</translation>
    </message>
    <message>
        <source>Name field cannot be empty!</source>
        <translation>Name field cannot be empty!</translation>
    </message>
    <message>
        <source>Meta data pool name cannot be empty!</source>
        <translation>Meta data pool name cannot be empty!</translation>
    </message>
    <message>
        <source>Some fields for cloud settings are empty!</source>
        <translation>Some fields for cloud settings are empty!</translation>
    </message>
    <message>
        <source>Client defined storage</source>
        <translation>Client defined storage</translation>
    </message>
    <message>
        <source>Client defined pool name: </source>
        <translation>Client defined pool name: </translation>
    </message>
    <message>
        <source>Meta data pool name: </source>
        <translation>Meta data pool name: </translation>
    </message>
    <message>
        <source>Storage name: </source>
        <translation>Storage name: </translation>
    </message>
    <message>
        <source>Storage type: </source>
        <translation>Storage type: </translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Cloud host: </source>
        <translation>Cloud host: </translation>
    </message>
    <message>
        <source>Cloud port: </source>
        <translation>Cloud port: </translation>
    </message>
    <message>
        <source>Cloud bucket: </source>
        <translation>Cloud bucket: </translation>
    </message>
    <message>
        <source>Cloud secure: </source>
        <translation>Cloud secure: </translation>
    </message>
    <message>
        <source>Access key ID: </source>
        <translation>Access key ID: </translation>
    </message>
    <message>
        <source>Secret key access: </source>
        <translation>Secret key access: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ClientDefinedStoragesTableView</name>
    <message>
        <source>Client-defined storages</source>
        <translation>Client-defined storages</translation>
    </message>
    <message>
        <source>Client defined storages</source>
        <translation>Client defined storages</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Storage name</source>
        <translation>Storage name</translation>
    </message>
    <message>
        <source>Client defined pool ID</source>
        <translation>Client defined pool ID</translation>
    </message>
    <message>
        <source>Client defined pool name</source>
        <translation>Client defined pool name</translation>
    </message>
    <message>
        <source>Meta data pool ID</source>
        <translation>Meta data pool ID</translation>
    </message>
    <message>
        <source>Meta data pool name</source>
        <translation>Meta data pool name</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No client defined storages yet</source>
        <translation>No client defined storages yet</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>There are no available client defined pools</source>
        <translation>There are no available client defined pools</translation>
    </message>
    <message>
        <source>There are no available pools to make meta data storage</source>
        <translation>There are no available pools to make meta data storage</translation>
    </message>
    <message>
        <source>Add client defined storage</source>
        <translation>Add client defined storage</translation>
    </message>
    <message>
        <source>Edit client defined storage: %1</source>
        <translation>Edit client defined storage: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected client defined storages?</source>
        <translation>Delete selected client defined storages?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>ClientProperties</name>
    <message>
        <source>Client properties</source>
        <translation>Client properties</translation>
    </message>
    <message>
        <source>Host and HWID fields can&apos;t be empty!</source>
        <translation>Host and HWID fields can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Storage capacity can&apos;t be empty!</source>
        <translation>Storage capacity can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>HWID:</source>
        <translation>HWID:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>LS pools:</source>
        <translation>LS pools:</translation>
    </message>
    <message>
        <source>Local schedule:</source>
        <translation>Local schedule:</translation>
    </message>
    <message>
        <source>Restriction list:</source>
        <translation>Restriction list:</translation>
    </message>
    <message>
        <source>Client-side backup:</source>
        <translation>Client-side backup:</translation>
    </message>
    <message>
        <source>Client-side restore:</source>
        <translation>Client-side restore:</translation>
    </message>
    <message>
        <source>Storage capacity:</source>
        <translation>Storage capacity:</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ClientRequestsToAddTableView</name>
    <message>
        <source>No requests to add rules</source>
        <translation>No requests to add rules</translation>
    </message>
    <message>
        <source>Approve adding of selected rule?</source>
        <translation>Approve adding of selected rule?</translation>
    </message>
    <message>
        <source>Add client rule to global schedule</source>
        <translation>Add client rule to global schedule</translation>
    </message>
    <message>
        <source>Decline adding of selected rules?</source>
        <translation>Decline adding of selected rules?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client host name</source>
        <translation>Client host name</translation>
    </message>
    <message>
        <source>Client HWID</source>
        <translation>Client HWID</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Crypto algorithm</source>
        <translation>Crypto algorithm</translation>
    </message>
    <message>
        <source>Desired backup period</source>
        <translation>Desired backup period</translation>
    </message>
    <message>
        <source>Desired backup time</source>
        <translation>Desired backup time</translation>
    </message>
    <message>
        <source>Desired start period</source>
        <translation>Desired start period</translation>
    </message>
    <message>
        <source>Desired end period</source>
        <translation>Desired end period</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>ClientRequestsToDeleteTableView</name>
    <message>
        <source>No requests to delete rules</source>
        <translation>No requests to delete rules</translation>
    </message>
    <message>
        <source>Approve removing of selected rules?</source>
        <translation>Approve removing of selected rules?</translation>
    </message>
    <message>
        <source>Decline removing of selected rules?</source>
        <translation>Decline removing of selected rules?</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>Rule ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client host name</source>
        <translation>Client host name</translation>
    </message>
    <message>
        <source>Client HWID</source>
        <translation>Client HWID</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>Clients</name>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>No clients yet</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Add client</translation>
    </message>
    <message>
        <source>Unauthorised clients</source>
        <translation>Unauthorised clients</translation>
    </message>
    <message>
        <source>Client settings: %1</source>
        <translation>Client settings: %1</translation>
    </message>
    <message>
        <source>Reset password for selected clients?</source>
        <translation>Reset password for selected clients?</translation>
    </message>
    <message>
        <source>Current client can&apos;t be set separate from related media server. Please choose the media server with the same name and apply logs setting for it.</source>
        <translation>Current client can&apos;t be set separate from related media server. Please choose the media server with the same name and apply logs setting for it.</translation>
    </message>
    <message>
        <source>Edit local log setting for the client: %1</source>
        <translation>Edit local log setting for the client: %1</translation>
    </message>
    <message>
        <source>Add local log setting for the client: %1</source>
        <translation>Add local log setting for the client: %1</translation>
    </message>
    <message>
        <source>Delete selected clients with related archives?</source>
        <translation>Delete selected clients with related archives?</translation>
    </message>
    <message>
        <source>Delete selected clients?</source>
        <translation>Delete selected clients?</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Global schedule</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Strategy rules</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Remote replications</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Client logs</translation>
    </message>
    <message>
        <source>Recovery plans</source>
        <translation>Recovery plans</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>Group ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>OS Type</source>
        <translation>OS Type</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>OS distributor</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Local schedule</source>
        <translation>Local schedule</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Restriction list</source>
        <translation>Restriction list</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>Storage Capacity</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Last Online</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Centralized restore</source>
        <translation>Centralized restore</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Client-side backup</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Client-side restore</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Client settings</source>
        <translation>Client settings</translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Logs settings</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
</context>
<context>
    <name>ClientsForPreparedResources</name>
    <message>
        <source>Clients for prepared resources</source>
        <translation>Clients for prepared resources</translation>
    </message>
    <message>
        <source>List of clients modules</source>
        <translation>List of clients modules</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>Group ID</translation>
    </message>
    <message>
        <source>OS Type</source>
        <translation>OS Type</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>OS distributor</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Local schedule</source>
        <translation>Local schedule</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Restriction list</source>
        <translation>Restriction list</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>Storage Capacity</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Last Online</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Centrilized restore</source>
        <translation>Centrilized restore</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Client-side backup</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Client-side restore</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>No clients online</source>
        <translation>No clients online</translation>
    </message>
</context>
<context>
    <name>ClientsGroup</name>
    <message>
        <source>Client groups</source>
        <translation>Client groups</translation>
    </message>
    <message>
        <source>No client groups yet</source>
        <translation>No client groups yet</translation>
    </message>
    <message>
        <source>Add client group</source>
        <translation>Add client group</translation>
    </message>
    <message>
        <source>Edit client group: %1</source>
        <translation>Edit client group: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete client groups</source>
        <translation>Can&apos;t delete client groups</translation>
    </message>
    <message>
        <source>Groups %1 have clients</source>
        <translation>Groups %1 have clients</translation>
    </message>
    <message>
        <source>Delete selected client groups?</source>
        <translation>Delete selected client groups?</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Global schedule</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Strategy rules</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Remote replications</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Client logs</translation>
    </message>
    <message>
        <source>Recovery plans</source>
        <translation>Recovery plans</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shared group</source>
        <translation>Shared group</translation>
    </message>
    <message>
        <source>Clustered</source>
        <translation>Clustered</translation>
    </message>
    <message>
        <source>Client count</source>
        <translation>Client count</translation>
    </message>
    <message>
        <source>Task relaunch attempts number</source>
        <translation>Task relaunch attempts number</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
</context>
<context>
    <name>ClientsGroupProperties</name>
    <message>
        <source>Client group properties</source>
        <translation>Client group properties</translation>
    </message>
    <message>
        <source>Client group name field can&apos;t be empty!</source>
        <translation>Client group name field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Client group&apos;s name:</source>
        <translation>Client group&apos;s name:</translation>
    </message>
    <message>
        <source>Shared group:</source>
        <translation>Shared group:</translation>
    </message>
    <message>
        <source>Clustered group:</source>
        <translation>Clustered group:</translation>
    </message>
    <message>
        <source>Task relaunch attempts number in case of errors:</source>
        <translation>Task relaunch attempts number in case of errors:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Font color:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CloudsProperties</name>
    <message>
        <source>Cloud storage properties</source>
        <translation>Cloud storage properties</translation>
    </message>
    <message>
        <source>Bucket list is unavailable.</source>
        <translation>Bucket list is unavailable.</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Pool name is invalid!</translation>
    </message>
    <message>
        <source>Cloud name can&apos;t be empty!</source>
        <translation>Cloud name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Endpoint URL field can&apos;t be empty!</source>
        <translation>Endpoint URL field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Access key and secret key access fields can&apos;t be empty!</source>
        <translation>Access key and secret key access fields can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Incorrect bucket name!</source>
        <translation>Incorrect bucket name!</translation>
    </message>
    <message>
        <source>Cloud parameters</source>
        <translation>Cloud parameters</translation>
    </message>
    <message>
        <source>Cloud name: </source>
        <translation>Cloud name: </translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Pool: </translation>
    </message>
    <message>
        <source>Endpoint URL: </source>
        <translation>Endpoint URL: </translation>
    </message>
    <message>
        <source>Access key ID: </source>
        <translation>Access key ID: </translation>
    </message>
    <message>
        <source>Secret key access: </source>
        <translation>Secret key access: </translation>
    </message>
    <message>
        <source>Region: </source>
        <translation>Region: </translation>
    </message>
    <message>
        <source>Proxy host: </source>
        <translation>Proxy host: </translation>
    </message>
    <message>
        <source>Proxy port: </source>
        <translation>Proxy port: </translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Proxy username: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Proxy password: </translation>
    </message>
    <message>
        <source>Amount of transfer worker threads: </source>
        <translation>Amount of transfer worker threads: </translation>
    </message>
    <message>
        <source>Temporary storage using: </source>
        <translation>Temporary storage using: </translation>
    </message>
    <message>
        <source>Bucket parameters</source>
        <translation>Bucket parameters</translation>
    </message>
    <message>
        <source>Manual bucket selection: </source>
        <translation>Manual bucket selection: </translation>
    </message>
    <message>
        <source>Bucket name: </source>
        <translation>Bucket name: </translation>
    </message>
    <message>
        <source>Automatic bucket creation: </source>
        <translation>Automatic bucket creation: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CloudsTableView</name>
    <message>
        <source>Cloud storages</source>
        <translation>Cloud storages</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Access key id</source>
        <translation>Access key id</translation>
    </message>
    <message>
        <source>Secret key access</source>
        <translation>Secret key access</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Endpoint override</source>
        <translation>Endpoint override</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Proxy host</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy port</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Proxy username</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy password</translation>
    </message>
    <message>
        <source>Bucket name</source>
        <translation>Bucket name</translation>
    </message>
    <message>
        <source>Automatic bucket creation</source>
        <translation>Automatic bucket creation</translation>
    </message>
    <message>
        <source>Amount of transfer worker threads</source>
        <translation>Amount of transfer worker threads</translation>
    </message>
    <message>
        <source>Temporary storage</source>
        <translation>Temporary storage</translation>
    </message>
    <message>
        <source>Split into parts, Gb</source>
        <translation>Split into parts, Gb</translation>
    </message>
    <message>
        <source>Current size</source>
        <translation>Current size</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>No clouds yet</source>
        <translation>No clouds yet</translation>
    </message>
    <message>
        <source>used</source>
        <translation>used</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>There are no associated cloud pools!</source>
        <translation>There are no associated cloud pools!</translation>
    </message>
    <message>
        <source>Add cloud storage</source>
        <translation>Add cloud storage</translation>
    </message>
    <message>
        <source>Edit cloud storage</source>
        <translation>Edit cloud storage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected cloud storages?</source>
        <translation>Delete selected cloud storages?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>CompareExtensionsTables</name>
    <message>
        <source>Extension table comparison</source>
        <translation>Extension table comparison</translation>
    </message>
</context>
<context>
    <name>CreateExportTask</name>
    <message>
        <source>New export task</source>
        <translation>New export task</translation>
    </message>
    <message>
        <source>Backup export</source>
        <translation>Backup export</translation>
    </message>
    <message>
        <source>No export rules for arbitrary backup</source>
        <translation>No export rules for arbitrary backup</translation>
    </message>
    <message>
        <source>Export rule</source>
        <translation>Export rule</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
</context>
<context>
    <name>CronTemplate</name>
    <message>
        <source>Selected: </source>
        <translation>Selected: </translation>
    </message>
    <message>
        <source>periodic launch </source>
        <translation>periodic launch </translation>
    </message>
    <message>
        <source>cron expression </source>
        <translation>cron expression </translation>
    </message>
</context>
<context>
    <name>CronView</name>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Schedule format</source>
        <translation>Schedule format</translation>
    </message>
    <message>
        <source>Cron format</source>
        <translation>Cron format</translation>
    </message>
    <message>
        <source>Periodic launch</source>
        <translation>Periodic launch</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Day of month</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Day of week</translation>
    </message>
</context>
<context>
    <name>CronWords</name>
    <message>
        <source>every day</source>
        <translation>every day</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>every month</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>on day %1</source>
        <translation>on day %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>every minute</source>
        <translation>every minute</translation>
    </message>
    <message>
        <source>every hour at minute %1</source>
        <translation>every hour at minute %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Every minute</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Every hour</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Every month</translation>
    </message>
    <message>
        <source>Any day of the week</source>
        <translation>Any day of the week</translation>
    </message>
</context>
<context>
    <name>CustomBigDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CustomCalendarDialog</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Date &amp; time</source>
        <translation>Date &amp; time</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>DD.MM.YY</source>
        <translation>DD.MM.YY</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
</context>
<context>
    <name>CustomChartView</name>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
</context>
<context>
    <name>CustomComboBoxWithLabel</name>
    <message>
        <source>Enter another filter to show variants</source>
        <translation>Enter another filter to show variants</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Enter filter to search</source>
        <translation>Enter filter to search</translation>
    </message>
    <message>
        <source>Nothing chosen</source>
        <translation>Nothing chosen</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>The list is empty</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, but without archives</source>
        <translation>Yes, but without archives</translation>
    </message>
</context>
<context>
    <name>CustomMonthComboBox</name>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>CustomReadonlyParameter</name>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>CustomSmallDialog</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Do you want to exit?</translation>
    </message>
    <message>
        <source>Do you want to logout?</source>
        <translation>Do you want to logout?</translation>
    </message>
    <message>
        <source>Assert</source>
        <translation>Assert</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CustomSpinBoxWithLabel</name>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
</context>
<context>
    <name>CustomTabBar</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>CustomTableView</name>
    <message>
        <source>The table could not be read from the catalogue.</source>
        <translation>The table could not be read from the catalogue.</translation>
    </message>
</context>
<context>
    <name>CustomTextArea</name>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>CustomTextAreaWithLabel</name>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
</context>
<context>
    <name>CustomTextField</name>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
</context>
<context>
    <name>DefaultDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Combo box</source>
        <translation>Combo box</translation>
    </message>
    <message>
        <source>Disabled combo box</source>
        <translation>Disabled combo box</translation>
    </message>
    <message>
        <source>Spin box</source>
        <translation>Spin box</translation>
    </message>
    <message>
        <source>Disabled spin box</source>
        <translation>Disabled spin box</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Disabled switch</source>
        <translation>Disabled switch</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>Disabled text field</source>
        <translation>Disabled text field</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source> (brief output)</source>
        <translation> (brief output)</translation>
    </message>
    <message>
        <source> (detailed output)</source>
        <translation> (detailed output)</translation>
    </message>
    <message>
        <source>Database integrity tests</source>
        <translation>Database integrity tests</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Availability of modules extentions tables</source>
        <translation>Availability of modules extentions tables</translation>
    </message>
    <message>
        <source>Parameters matching in modules extentions tables</source>
        <translation>Parameters matching in modules extentions tables</translation>
    </message>
</context>
<context>
    <name>DescriptionArea</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
</context>
<context>
    <name>EISystemProperties</name>
    <message>
        <source>Export/import system properties</source>
        <translation>Export/import system properties</translation>
    </message>
    <message>
        <source>Remote system</source>
        <translation>Remote system</translation>
    </message>
    <message>
        <source>Operation type</source>
        <translation>Operation type</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>FQDN</source>
        <translation>FQDN</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>EISystemTableView</name>
    <message>
        <source>Export/import systems</source>
        <translation>Export/import systems</translation>
    </message>
    <message>
        <source>No remote systems yet</source>
        <translation>No remote systems yet</translation>
    </message>
    <message>
        <source>Add system</source>
        <translation>Add system</translation>
    </message>
    <message>
        <source>Edit system: %1</source>
        <translation>Edit system: %1</translation>
    </message>
    <message>
        <source>Delete selected systems?</source>
        <translation>Delete selected systems?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>FQDN</source>
        <translation>FQDN</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>EITaskTableView</name>
    <message>
        <source>Export/import tasks</source>
        <translation>Export/import tasks</translation>
    </message>
    <message>
        <source>No export or import tasks yet</source>
        <translation>No export or import tasks yet</translation>
    </message>
    <message>
        <source>DELETED</source>
        <translation>DELETED</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Repository ID</source>
        <translation>Repository ID</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>Rule ID</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Pool ID</source>
        <translation>Pool ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Progress, %</source>
        <translation>Progress, %</translation>
    </message>
    <message>
        <source>Status changed</source>
        <translation>Status changed</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Delete all tasks with done status?</source>
        <translation>Delete all tasks with done status?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Delete all tasks with error status?</source>
        <translation>Delete all tasks with error status?</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Killed</translation>
    </message>
    <message>
        <source>Delete all tasks with killed status?</source>
        <translation>Delete all tasks with killed status?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Delete all selected tasks?</source>
        <translation>Delete all selected tasks?</translation>
    </message>
</context>
<context>
    <name>ExportRuleProperties</name>
    <message>
        <source>Export rule properties</source>
        <translation>Export rule properties</translation>
    </message>
    <message>
        <source>Export rule</source>
        <translation>Export rule</translation>
    </message>
    <message>
        <source>No export systems in the system list</source>
        <translation>No export systems in the system list</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Destination FQDN</source>
        <translation>Destination FQDN</translation>
    </message>
    <message>
        <source>Backup source</source>
        <translation>Backup source</translation>
    </message>
    <message>
        <source>Global schedule rule</source>
        <translation>Global schedule rule</translation>
    </message>
    <message>
        <source>Strategy rule</source>
        <translation>Strategy rule</translation>
    </message>
    <message>
        <source>Any backup copy</source>
        <translation>Any backup copy</translation>
    </message>
    <message>
        <source>Global schedule rule name</source>
        <translation>Global schedule rule name</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Strategy name</translation>
    </message>
    <message>
        <source>Strategy rule id : resource : client HWID</source>
        <translation>Strategy rule id : resource : client HWID</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Run after creation</source>
        <translation>Run after creation</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ExportRulesTableView</name>
    <message>
        <source>Export rules</source>
        <translation>Export rules</translation>
    </message>
    <message>
        <source>No export rules yet</source>
        <translation>No export rules yet</translation>
    </message>
    <message>
        <source>Add export rule</source>
        <translation>Add export rule</translation>
    </message>
    <message>
        <source>Clone export rule</source>
        <translation>Clone export rule</translation>
    </message>
    <message>
        <source>Edit export rule: %1</source>
        <translation>Edit export rule: %1</translation>
    </message>
    <message>
        <source>Delete selected rules?</source>
        <translation>Delete selected rules?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>System id</source>
        <translation>System id</translation>
    </message>
    <message>
        <source>Destination FQDN</source>
        <translation>Destination FQDN</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Global rule ID</source>
        <translation>Global rule ID</translation>
    </message>
    <message>
        <source>Global rule name</source>
        <translation>Global rule name</translation>
    </message>
    <message>
        <source>Global rule resource</source>
        <translation>Global rule resource</translation>
    </message>
    <message>
        <source>Strategy rule ID</source>
        <translation>Strategy rule ID</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Strategy name</translation>
    </message>
    <message>
        <source>Strategy rule resource</source>
        <translation>Strategy rule resource</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>Global configuration</source>
        <translation>Global configuration</translation>
    </message>
    <message>
        <source>Kestrova key password mismatch</source>
        <translation>Kestrova key password mismatch</translation>
    </message>
    <message>
        <source>Some values are out of range or malformed; they are marked on their fields.</source>
        <translation>Some values are out of range or malformed; they are marked on their fields.</translation>
    </message>
    <message>
        <source>Clean tape drives period</source>
        <translation>Clean tape drives period</translation>
    </message>
    <message>
        <source>If field stays empty,
we will not change password</source>
        <translation>If field stays empty,
we will not change password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>new password</source>
        <translation>new password</translation>
    </message>
    <message>
        <source>Repeate password</source>
        <translation>Repeate password</translation>
    </message>
    <message>
        <source>repeate new password</source>
        <translation>repeate new password</translation>
    </message>
</context>
<context>
    <name>GranularRestoreTableCommon</name>
    <message>
        <source>Granular restore</source>
        <translation>Granular restore</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
</context>
<context>
    <name>GranularRestoreVMFiles</name>
    <message>
        <source>Virtual machine files</source>
        <translation>Virtual machine files</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Repository ID</source>
        <translation>Repository ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Received list has more records than it was requested.</source>
        <translation>Received list has more records than it was requested.</translation>
    </message>
    <message>
        <source>Granular VM restore</source>
        <translation>Granular VM restore</translation>
    </message>
    <message>
        <source>File path filter</source>
        <translation>File path filter</translation>
    </message>
    <message>
        <source>Enter part of the file name, like *home*</source>
        <translation>Enter part of the file name, like *home*</translation>
    </message>
    <message>
        <source>Window start: </source>
        <translation>Window start: </translation>
    </message>
    <message>
        <source>Window end: </source>
        <translation>Window end: </translation>
    </message>
    <message>
        <source>Show additional settings</source>
        <translation>Show additional settings</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Records per page: </source>
        <translation>Records per page: </translation>
    </message>
    <message>
        <source>Sort by column: </source>
        <translation>Sort by column: </translation>
    </message>
    <message>
        <source>Sorting direction: </source>
        <translation>Sorting direction: </translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
</context>
<context>
    <name>GranularRestoreVMResources</name>
    <message>
        <source>Virtual machine resources</source>
        <translation>Virtual machine resources</translation>
    </message>
    <message>
        <source>Granular restoration files list for resource: %1</source>
        <translation>Granular restoration files list for resource: %1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Select the virtual machine to restore files from, then press Next.</source>
        <translation>Select the virtual machine to restore files from, then press Next.</translation>
    </message>
</context>
<context>
    <name>GroupPropertyPage</name>
    <message>
        <source>Font color:</source>
        <translation>Font color:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Background color:</translation>
    </message>
</context>
<context>
    <name>GroupRuleProperties</name>
    <message>
        <source>Group rule properties</source>
        <translation>Group rule properties</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>List of backup types is empty.</translation>
    </message>
    <message>
        <source>There are no data about algorithms for current client.</source>
        <translation>There are no data about algorithms for current client.</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Start validity period value can't be later than end period value.</translation>
    </message>
    <message>
        <source>Name can`t be empty!</source>
        <translation>Name can`t be empty!</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Resource can`t be empty!</translation>
    </message>
    <message>
        <source>Resource name can`t be empty, please fill the gap</source>
        <translation>Resource name can`t be empty, please fill the gap</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Transfer buffer size is invalid</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>There are no available clients. View is closed.</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>There are no available pools.</translation>
    </message>
    <message>
        <source>There are no available client groups. View is closed.</source>
        <translation>There are no available client groups. View is closed.</translation>
    </message>
    <message>
        <source>One of the clients</source>
        <translation>One of the clients</translation>
    </message>
    <message>
        <source>No available pools to move the backup</source>
        <translation>No available pools to move the backup</translation>
    </message>
    <message>
        <source>Rule parameters</source>
        <translation>Rule parameters</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Input name ..</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Client group</source>
        <translation>Client group</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>List of group rules</source>
        <translation>List of group rules</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Group rules template</source>
        <translation>Group rules template</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>GroupRulesPage</name>
    <message>
        <source>Group rules</source>
        <translation>Group rules</translation>
    </message>
</context>
<context>
    <name>GroupRulesTableView</name>
    <message>
        <source>The selected group rules are sent for execution</source>
        <translation>The selected group rules are sent for execution</translation>
    </message>
    <message>
        <source>Group rules</source>
        <translation>Group rules</translation>
    </message>
    <message>
        <source>Add group rule</source>
        <translation>Add group rule</translation>
    </message>
    <message>
        <source>Group rule properties</source>
        <translation>Group rule properties</translation>
    </message>
    <message>
        <source>Execute selected group rules?</source>
        <translation>Execute selected group rules?</translation>
    </message>
    <message>
        <source>Delete selected group rules and related archives?</source>
        <translation>Delete selected group rules and related archives?</translation>
    </message>
    <message>
        <source>Delete selected group rules?</source>
        <translation>Delete selected group rules?</translation>
    </message>
    <message>
        <source>Repository list for group rule: %1</source>
        <translation>Repository list for group rule: %1</translation>
    </message>
    <message>
        <source>Tasks list for group rule: %1</source>
        <translation>Tasks list for group rule: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group rule name</source>
        <translation>Group rule name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>Group ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Storage capacity, GB</source>
        <translation>Storage capacity, GB</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>mon</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>dow</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Validity start period</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Validity end period</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Storage duration</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Verify interval</source>
        <translation>Verify interval</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Auto delete obsoleted archives</source>
        <translation>Auto delete obsoleted archives</translation>
    </message>
    <message>
        <source>Inform when archives obsoleted</source>
        <translation>Inform when archives obsoleted</translation>
    </message>
    <message>
        <source>Archives will move</source>
        <translation>Archives will move</translation>
    </message>
    <message>
        <source>Move archives to pool</source>
        <translation>Move archives to pool</translation>
    </message>
    <message>
        <source>Move archives while</source>
        <translation>Move archives while</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Notify normal</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Notify normal CC</translation>
    </message>
    <message>
        <source>Notify normal script</source>
        <translation>Notify normal script</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Notify exception</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Notify exception CC</translation>
    </message>
    <message>
        <source>Notify exception script</source>
        <translation>Notify exception script</translation>
    </message>
    <message>
        <source>Notify verify</source>
        <translation>Notify verify</translation>
    </message>
    <message>
        <source>Notify verify CC</source>
        <translation>Notify verify CC</translation>
    </message>
    <message>
        <source>Notify rule validity</source>
        <translation>Notify rule validity</translation>
    </message>
    <message>
        <source>Notify rule validity CC</source>
        <translation>Notify rule validity CC</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Notify end storage capacity</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Notify end storage capacity CC</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Last end validity notification</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Last storage capacity notification</translation>
    </message>
    <message>
        <source>Client can delete</source>
        <translation>Client can delete</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Periodic launch</source>
        <translation>Periodic launch</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Last run</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>No group rules yet</source>
        <translation>No group rules yet</translation>
    </message>
</context>
<context>
    <name>GuiConfig</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Urgent backup</source>
        <translation>Urgent backup</translation>
    </message>
    <message>
        <source>User menu</source>
        <translation>User menu</translation>
    </message>
    <message>
        <source>Settings menu</source>
        <translation>Settings menu</translation>
    </message>
</context>
<context>
    <name>HeaderMenu</name>
    <message>
        <source>We couldn`t open the support page in an external application.
Please visit
</source>
        <translation>We couldn`t open the support page in an external application.
Please visit
</translation>
    </message>
    <message>
        <source>
to get the support</source>
        <translation>
to get the support</translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>Global configuration...</source>
        <translation>Global configuration...</translation>
    </message>
    <message>
        <source>Local configuration</source>
        <translation>Local configuration</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Support...</translation>
    </message>
    <message>
        <source>About Kestrova...</source>
        <translation>About Kestrova...</translation>
    </message>
</context>
<context>
    <name>ImportRuleProperties</name>
    <message>
        <source>Import rule properties</source>
        <translation>Import rule properties</translation>
    </message>
    <message>
        <source>Import rule</source>
        <translation>Import rule</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>No import systems in the system list</source>
        <translation>No import systems in the system list</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Source FQDN</source>
        <translation>Source FQDN</translation>
    </message>
    <message>
        <source>Source client HWID</source>
        <translation>Source client HWID</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Store period</source>
        <translation>Store period</translation>
    </message>
    <message>
        <source>Run after creation</source>
        <translation>Run after creation</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ImportRulesTableView</name>
    <message>
        <source>Import rules</source>
        <translation>Import rules</translation>
    </message>
    <message>
        <source>No import rules yet</source>
        <translation>No import rules yet</translation>
    </message>
    <message>
        <source>Add import rule</source>
        <translation>Add import rule</translation>
    </message>
    <message>
        <source>Clone import rule</source>
        <translation>Clone import rule</translation>
    </message>
    <message>
        <source>Edit import rule: %1</source>
        <translation>Edit import rule: %1</translation>
    </message>
    <message>
        <source>Delete selected rules?</source>
        <translation>Delete selected rules?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System id</source>
        <translation>System id</translation>
    </message>
    <message>
        <source>Source FQDN</source>
        <translation>Source FQDN</translation>
    </message>
    <message>
        <source>Source client HWID</source>
        <translation>Source client HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Receiver ID</source>
        <translation>Receiver ID</translation>
    </message>
    <message>
        <source>Receiver name</source>
        <translation>Receiver name</translation>
    </message>
    <message>
        <source>Receiver's HWID</source>
        <translation>Receiver's HWID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Store period</source>
        <translation>Store period</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>To official document page.</source>
        <translation>To official document page.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>We couldn`t open the official document page in an external application.
Please visit
</source>
        <translation>We couldn`t open the official document page in an external application.
Please visit
</translation>
    </message>
    <message>
        <source>
to check out our official documentation</source>
        <translation>
to check out our official documentation</translation>
    </message>
</context>
<context>
    <name>KSDbEnum</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>incremental</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>differential</source>
        <translation>Differential</translation>
    </message>
</context>
<context>
    <name>KSRequestToServerEnum</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
</context>
<context>
    <name>KsfdHelper</name>
    <message>
        <source>DB isn&apos;t accessible.</source>
        <translation>DB isn&apos;t accessible.</translation>
    </message>
</context>
<context>
    <name>LocalFSProperties</name>
    <message>
        <source>File system storage properties</source>
        <translation>File system storage properties</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Pool name is invalid!</translation>
    </message>
    <message>
        <source>Local storage path can&apos;t be empty!</source>
        <translation>Local storage path can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Local file storage</source>
        <translation>Local file storage</translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Pool: </translation>
    </message>
    <message>
        <source>Path at media server: </source>
        <translation>Path at media server: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
</context>
<context>
    <name>LocalFSTableView</name>
    <message>
        <source>File system storages</source>
        <translation>File system storages</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Pool ID</source>
        <translation>Pool ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total, GB</source>
        <translation>Total, GB</translation>
    </message>
    <message>
        <source>Available, GB</source>
        <translation>Available, GB</translation>
    </message>
    <message>
        <source>Used, GB</source>
        <translation>Used, GB</translation>
    </message>
    <message>
        <source>Used, %</source>
        <translation>Used, %</translation>
    </message>
    <message>
        <source>No local file storages yet</source>
        <translation>No local file storages yet</translation>
    </message>
    <message>
        <source>Add local file storage</source>
        <translation>Add local file storage</translation>
    </message>
    <message>
        <source>Edit local file storage</source>
        <translation>Edit local file storage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected local storages?</source>
        <translation>Delete selected local storages?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>LocalSettings</name>
    <message>
        <source>User interface</source>
        <translation>User interface</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Language </translation>
    </message>
    <message>
        <source>Experimental mode</source>
        <translation>Experimental mode</translation>
    </message>
    <message>
        <source>Show info hints</source>
        <translation>Show info hints</translation>
    </message>
    <message>
        <source>Use outdated main menu</source>
        <translation>Use outdated main menu</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Default authentification type</source>
        <translation>Default authentification type</translation>
    </message>
    <message>
        <source>Domain controller</source>
        <translation>Domain controller</translation>
    </message>
    <message>
        <source>Exit without confirmaiton</source>
        <translation>Exit without confirmaiton</translation>
    </message>
    <message>
        <source>SSL connection mode with PostgreSQL: </source>
        <translation>SSL connection mode with PostgreSQL: </translation>
    </message>
    <message>
        <source>Table browsing</source>
        <translation>Table browsing</translation>
    </message>
    <message>
        <source>Records per page</source>
        <translation>Records per page</translation>
    </message>
    <message>
        <source>Page update period</source>
        <translation>Page update period</translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Second</numerusform>
            <numerusform>Seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Project settings</translation>
    </message>
    <message>
        <source>Logs level</source>
        <translation>Logs level</translation>
    </message>
    <message>
        <source>No logging</source>
        <translation>No logging</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Level </translation>
    </message>
</context>
<context>
    <name>LogsGeneralSettingsProperties</name>
    <message>
        <source>General log settings</source>
        <translation>General log settings</translation>
    </message>
</context>
<context>
    <name>LogsLocalSettingsProperties</name>
    <message>
        <source>Local log settings properties</source>
        <translation>Local log settings properties</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>clients</translation>
    </message>
    <message>
        <source>media servers</source>
        <translation>media servers</translation>
    </message>
    <message>
        <source>There are no available %1.
Possibly all %1 have local settings already.</source>
        <translation>There are no available %1.
Possibly all %1 have local settings already.</translation>
    </message>
    <message>
        <source>&apos;Remote Server&apos; type can&apos;t be set for primary or secondary server</source>
        <translation>&apos;Remote Server&apos; type can&apos;t be set for primary or secondary server</translation>
    </message>
</context>
<context>
    <name>LogsLocalSettingsTableView</name>
    <message>
        <source>Local log settings</source>
        <translation>Local log settings</translation>
    </message>
    <message>
        <source>No local log settings yet</source>
        <translation>No local log settings yet</translation>
    </message>
    <message>
        <source>Logs level</source>
        <translation>Logs level</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Log file size</translation>
    </message>
    <message>
        <source>Log files number</source>
        <translation>Log files number</translation>
    </message>
    <message>
        <source>Logging type</source>
        <translation>Logging type</translation>
    </message>
    <message>
        <source>Report target</source>
        <translation>Report target</translation>
    </message>
    <message>
        <source>Log locally</source>
        <translation>Log locally</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client Id</source>
        <translation>Client Id</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Media server id</source>
        <translation>Media server id</translation>
    </message>
    <message>
        <source>Media server name</source>
        <translation>Media server name</translation>
    </message>
    <message>
        <source>Add local log setting for a client</source>
        <translation>Add local log setting for a client</translation>
    </message>
    <message>
        <source>Add local log setting for a media server</source>
        <translation>Add local log setting for a media server</translation>
    </message>
    <message>
        <source>Edit local log setting for the %1: %2</source>
        <translation>Edit local log setting for the %1: %2</translation>
    </message>
    <message>
        <source>client</source>
        <translation>client</translation>
    </message>
    <message>
        <source>media server</source>
        <translation>media server</translation>
    </message>
    <message>
        <source>Delete selected local settings?</source>
        <translation>Delete selected local settings?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
</context>
<context>
    <name>LogsPurgeProperties</name>
    <message>
        <source>Log purge</source>
        <translation>Log purge</translation>
    </message>
    <message>
        <source>Purge</source>
        <translation>Purge</translation>
    </message>
    <message>
        <source>Are you sure you want to purge selected logs older than </source>
        <translation>Are you sure you want to purge selected logs older than </translation>
    </message>
    <message>
        <source>Logs are purged</source>
        <translation>Logs are purged</translation>
    </message>
    <message>
        <source>Deleted events:
</source>
        <translation>Deleted events:
</translation>
    </message>
    <message>
        <source>events</source>
        <translation>events</translation>
    </message>
    <message>
        <source>Remove events older than</source>
        <translation>Remove events older than</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Total capacity</source>
        <translation>Total capacity</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Client operations</source>
        <translation>Client operations</translation>
    </message>
    <message>
        <source>Media server operations</source>
        <translation>Media server operations</translation>
    </message>
    <message>
        <source>Global schedule operations</source>
        <translation>Global schedule operations</translation>
    </message>
    <message>
        <source>Task queue operations</source>
        <translation>Task queue operations</translation>
    </message>
    <message>
        <source>Repository operations</source>
        <translation>Repository operations</translation>
    </message>
    <message>
        <source>Authentication operations</source>
        <translation>Authentication operations</translation>
    </message>
    <message>
        <source>All journals are nearly empty</source>
        <translation>All journals are nearly empty</translation>
    </message>
</context>
<context>
    <name>LogsView</name>
    <message>
        <source>Log view</source>
        <translation>Log view</translation>
    </message>
    <message>
        <source>No records yet</source>
        <translation>No records yet</translation>
    </message>
    <message>
        <source>Client&apos;s name:   </source>
        <translation>Client&apos;s name:   </translation>
    </message>
    <message>
        <source>Log&apos;s date:   </source>
        <translation>Log&apos;s date:   </translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Message: </translation>
    </message>
    <message>
        <source> action </source>
        <translation> action </translation>
    </message>
    <message>
        <source>on </source>
        <translation>on </translation>
    </message>
    <message>
        <source> table
</source>
        <translation> table
</translation>
    </message>
    <message>
        <source>at </source>
        <translation>at </translation>
    </message>
    <message>
        <source>by user </source>
        <translation>by user </translation>
    </message>
    <message>
        <source>With query: </source>
        <translation>With query: </translation>
    </message>
    <message>
        <source>Delete selected records?</source>
        <translation>Delete selected records?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Maintainers</name>
    <message>
        <source>Maintainers</source>
        <translation>Maintainers</translation>
    </message>
    <message>
        <source>No maintainers yet</source>
        <translation>No maintainers yet</translation>
    </message>
    <message>
        <source>Add maintainer</source>
        <translation>Add maintainer</translation>
    </message>
    <message>
        <source>Delete selected maintainers?</source>
        <translation>Delete selected maintainers?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Media server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>MaintainersProperties</name>
    <message>
        <source>Maintainer properties</source>
        <translation>Maintainer properties</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>No available users. View is closed.</translation>
    </message>
    <message>
        <source>No available media servers. View is closed.</source>
        <translation>No available media servers. View is closed.</translation>
    </message>
    <message>
        <source>User name or media server&apos;s name fields can&apos;t be empty!</source>
        <translation>User name or media server&apos;s name fields can&apos;t be empty!</translation>
    </message>
    <message>
        <source>This user for such media_server is in maintainers list already!</source>
        <translation>This user for such media_server is in maintainers list already!</translation>
    </message>
    <message>
        <source>Media server: </source>
        <translation>Media server: </translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>User name: </translation>
    </message>
</context>
<context>
    <name>MediaServerProperties</name>
    <message>
        <source>Media server properties</source>
        <translation>Media server properties</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Host name:</translation>
    </message>
    <message>
        <source>Net load weight:</source>
        <translation>Net load weight:</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>MediaServers</name>
    <message>
        <source>Media servers</source>
        <translation>Media servers</translation>
    </message>
    <message>
        <source>No media servers yet</source>
        <translation>No media servers yet</translation>
    </message>
    <message>
        <source>Add media server</source>
        <translation>Add media server</translation>
    </message>
    <message>
        <source>Unauthorised media servers</source>
        <translation>Unauthorised media servers</translation>
    </message>
    <message>
        <source>Edit media server: %1</source>
        <translation>Edit media server: %1</translation>
    </message>
    <message>
        <source>Edit local log setting for the media server: %1</source>
        <translation>Edit local log setting for the media server: %1</translation>
    </message>
    <message>
        <source>Add local log setting for the media server: %1</source>
        <translation>Add local log setting for the media server: %1</translation>
    </message>
    <message>
        <source>Delete selected media servers?</source>
        <translation>Delete selected media servers?</translation>
    </message>
    <message>
        <source>Logs list for media server: %1</source>
        <translation>Logs list for media server: %1</translation>
    </message>
    <message>
        <source>Pools list for media server: %1</source>
        <translation>Pools list for media server: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Last Online</translation>
    </message>
    <message>
        <source>Net load weight</source>
        <translation>Net load weight</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Logs settings</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>Media server logs</source>
        <translation>Media server logs</translation>
    </message>
    <message>
        <source>Media server pools</source>
        <translation>Media server pools</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>[Error] Can`t get size of query: %1</source>
        <translation>[Error] Can`t get size of query: %1</translation>
    </message>
    <message>
        <source>Can`t get model %1. SQL query has failed.</source>
        <translation>Can`t get model %1. SQL query has failed.</translation>
    </message>
    <message>
        <source>size</source>
        <translation>size</translation>
    </message>
    <message>
        <source>data</source>
        <translation>data</translation>
    </message>
</context>
<context>
    <name>ModelHeaderDelegate</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>ModuleHelper</name>
    <message>
        <source>DB isn&apos;t accessible.</source>
        <translation>DB isn&apos;t accessible.</translation>
    </message>
</context>
<context>
    <name>ModulesForPreparedResources</name>
    <message>
        <source>Modules for prepared resources</source>
        <translation>Modules for prepared resources</translation>
    </message>
    <message>
        <source>Do you want to start a creation of a new prepared resources? It may take a long time!</source>
        <translation>Do you want to start a creation of a new prepared resources? It may take a long time!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>The chosen clients have no modules with resources to prepare</source>
        <translation>The chosen clients have no modules with resources to prepare</translation>
    </message>
</context>
<context>
    <name>MsAdConnectionSettings</name>
    <message>
        <source>Domain controller connection</source>
        <translation>Domain controller connection</translation>
    </message>
    <message>
        <source>Domain controller</source>
        <translation>Domain controller</translation>
    </message>
    <message>
        <source>Attention! The new established connection to the domain controller removes the previous connection</source>
        <translation>Attention! The new established connection to the domain controller removes the previous connection</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change domain controller connection settings</source>
        <translation>Please switch on the service mode to change domain controller connection settings</translation>
    </message>
    <message>
        <source>Incorrect format of parameters</source>
        <translation>Incorrect format of parameters</translation>
    </message>
    <message>
        <source>Domain controller groups and Kestrova roles association</source>
        <translation>Domain controller groups and Kestrova roles association</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Path to client certificate</source>
        <translation>Path to client certificate</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Path...</translation>
    </message>
    <message>
        <source>Path to root certificate</source>
        <translation>Path to root certificate</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&quot;Bind User&quot; username</source>
        <translation>&quot;Bind User&quot; username</translation>
    </message>
    <message>
        <source>&quot;Bind User&quot; password</source>
        <translation>&quot;Bind User&quot; password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>User search base</source>
        <translation>User search base</translation>
    </message>
    <message>
        <source>Group search base</source>
        <translation>Group search base</translation>
    </message>
    <message>
        <source>Connected to server</source>
        <translation>Connected to server</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Connect to server</translation>
    </message>
</context>
<context>
    <name>MsAdGroupAssociationProperties</name>
    <message>
        <source>Domain group association properties</source>
        <translation>Domain group association properties</translation>
    </message>
    <message>
        <source>Can`t get Kestrova roles</source>
        <translation>Can`t get Kestrova roles</translation>
    </message>
    <message>
        <source>LDAP group name must be unique in group associations</source>
        <translation>LDAP group name must be unique in group associations</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Kestrova role</source>
        <translation>Kestrova role</translation>
    </message>
    <message>
        <source>Add group association</source>
        <translation>Add group association</translation>
    </message>
    <message>
        <source>List of associations</source>
        <translation>List of associations</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
</context>
<context>
    <name>MsAdGroupAssociationTableView</name>
    <message>
        <source>Domain group associations</source>
        <translation>Domain group associations</translation>
    </message>
    <message>
        <source>No group associations yet</source>
        <translation>No group associations yet</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change domain controller group associations</source>
        <translation>Please switch on the service mode to change domain controller group associations</translation>
    </message>
    <message>
        <source>Add group associations</source>
        <translation>Add group associations</translation>
    </message>
    <message>
        <source>Delete selected groups?</source>
        <translation>Delete selected groups?</translation>
    </message>
    <message>
        <source>Delete selected group?</source>
        <translation>Delete selected group?</translation>
    </message>
    <message>
        <source>Domain controller group</source>
        <translation>Domain controller group</translation>
    </message>
    <message>
        <source>Kestrova role</source>
        <translation>Kestrova role</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>MultiPolicyRuleProperties</name>
    <message>
        <source>Rules for several resources</source>
        <translation>Rules for several resources</translation>
    </message>
    <message>
        <source>Multi strategy rule properties</source>
        <translation>Multi strategy rule properties</translation>
    </message>
    <message>
        <source>Resource type cannot be empty!</source>
        <translation>Resource type cannot be empty!</translation>
    </message>
    <message>
        <source>Wrong strategy ID</source>
        <translation>Wrong strategy ID</translation>
    </message>
    <message>
        <source>Rules parameters</source>
        <translation>Rules parameters</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Rules chosen</source>
        <translation>Rules chosen</translation>
    </message>
    <message>
        <source>Resources chosen</source>
        <translation>Resources chosen</translation>
    </message>
    <message>
        <source>Extra rule parameters</source>
        <translation>Extra rule parameters</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Normal script</source>
        <translation>Normal script</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Path...</translation>
    </message>
    <message>
        <source>Exception script</source>
        <translation>Exception script</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Restore script</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Common module settings</translation>
    </message>
</context>
<context>
    <name>NotificationColumn</name>
    <message>
        <source>E-mail CC</source>
        <translation>E-mail CC</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>Enter..</source>
        <translation>Enter..</translation>
    </message>
</context>
<context>
    <name>ObjectPage</name>
    <message>
        <source>Objects</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Properties: </source>
        <translation>Properties: </translation>
    </message>
</context>
<context>
    <name>ClientSettingsColumn</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
</context>
<context>
    <name>ObjectProperties</name>
    <message>
        <source>Object properties</source>
        <translation>Object properties</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Last online</translation>
    </message>
    <message>
        <source>Used storage capacity, Gb</source>
        <translation>Used storage capacity, Gb</translation>
    </message>
    <message>
        <source>Storage capacity, Gb</source>
        <translation>Storage capacity, Gb</translation>
    </message>
    <message>
        <source>Inf</source>
        <translation>Inf</translation>
    </message>
    <message>
        <source>Centralized restore</source>
        <translation>Centralized restore</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OS type</source>
        <translation>OS type</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>OS distributor</translation>
    </message>
    <message>
        <source>Storage capacity can&apos;t be empty!</source>
        <translation>Storage capacity can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Bandwidth of client: %1</source>
        <translation>Bandwidth of client: %1</translation>
    </message>
    <message>
        <source>DRP Settings: </source>
        <translation>DRP Settings: </translation>
    </message>
    <message>
        <source>DRP settings</source>
        <translation>DRP settings</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Tune</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Pool for local schedule</source>
        <translation>Pool for local schedule</translation>
    </message>
    <message>
        <source>Local schedule enable</source>
        <translation>Local schedule enable</translation>
    </message>
    <message>
        <source>Restriction list enable</source>
        <translation>Restriction list enable</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Client-side backup</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Client-side restore</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Storage capacity</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
</context>
<context>
    <name>ObjectTables</name>
    <message>
        <source>Object tables</source>
        <translation>Object tables</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Strategy rules</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Remote replication</source>
        <translation>Remote replication</translation>
    </message>
    <message>
        <source>Recovery plan</source>
        <translation>Recovery plan</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>PageHints</name>
    <message>
        <source>Local configuration</source>
        <translation>Local configuration</translation>
    </message>
    <message>
        <source>Settings of this workstation: language, theme, table paging and refresh period, connection security. Press Apply to keep them.</source>
        <translation>Settings of this workstation: language, theme, table paging and refresh period, connection security. Press Apply to keep them.</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>The state of the backup system at a glance: tasks of the last day, storage use and the servers.</source>
        <translation>The state of the backup system at a glance: tasks of the last day, storage use and the servers.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Running and finished tasks. Select a task to see its log, restart or kill it.</source>
        <translation>Running and finished tasks. Select a task to see its log, restart or kill it.</translation>
    </message>
    <message>
        <source>Pools</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Pools group the storages where backups are kept. A pool must exist before a rule can store into it.</source>
        <translation>Pools group the storages where backups are kept. A pool must exist before a rule can store into it.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not built yet.</source>
        <translation>This page is not built yet.</translation>
    </message>
</context>
<context>
    <name>PolicyAdministratorsView</name>
    <message>
        <source>Policy administrators</source>
        <translation>Policy administrators</translation>
    </message>
    <message>
        <source>Strategy administrators</source>
        <translation>Strategy administrators</translation>
    </message>
    <message>
        <source>Delete selected administrators?</source>
        <translation>Delete selected administrators?</translation>
    </message>
    <message>
        <source>No admin users available. View is closed.</source>
        <translation>No admin users available. View is closed.</translation>
    </message>
    <message>
        <source>Delete administrator</source>
        <translation>Delete administrator</translation>
    </message>
    <message>
        <source>List of administrators: </source>
        <translation>List of administrators: </translation>
    </message>
    <message>
        <source>Add administrator</source>
        <translation>Add administrator</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Selected strategy&apos;s name</source>
        <translation>Selected strategy&apos;s name</translation>
    </message>
    <message>
        <source>Administrator names</source>
        <translation>Administrator names</translation>
    </message>
    <message>
        <source>No administrators of this strategy yet</source>
        <translation>No administrators of this strategy yet</translation>
    </message>
</context>
<context>
    <name>PolicyPage</name>
    <message>
        <source>Policies</source>
        <translation>Strategies</translation>
    </message>
</context>
<context>
    <name>PolicyProperties</name>
    <message>
        <source>Policy properties</source>
        <translation>Policy properties</translation>
    </message>
    <message>
        <source>Strategy properties</source>
        <translation>Strategy properties</translation>
    </message>
    <message>
        <source>Start validity period value can&apos;t be later than end period value.</source>
        <translation>Start validity period value can&apos;t be later than end period value.</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Transfer buffer size is invalid</translation>
    </message>
    <message>
        <source>Name can`t be empty!</source>
        <translation>Name can`t be empty!</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Input name ..</translation>
    </message>
    <message>
        <source>Enable after creation</source>
        <translation>Enable after creation</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Storage capacity</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Transfer buffer size</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Validity and verification</source>
        <translation>Validity and verification</translation>
    </message>
    <message>
        <source>Start period</source>
        <translation>Start period</translation>
    </message>
    <message>
        <source>End period</source>
        <translation>End period</translation>
    </message>
    <message>
        <source>Period of checking backup</source>
        <translation>Period of checking backup</translation>
    </message>
    <message>
        <source>Auto delete backup</source>
        <translation>Auto delete backup</translation>
    </message>
    <message>
        <source>Inform about obsoleted copy</source>
        <translation>Inform about obsoleted copy</translation>
    </message>
    <message>
        <source>Can client delete strategy&apos;s backups</source>
        <translation>Can client delete strategy&apos;s backups</translation>
    </message>
    <message>
        <source>Full backup</source>
        <translation>Full backup</translation>
    </message>
    <message>
        <source>No available pools to move the backup</source>
        <translation>No available pools to move the backup</translation>
    </message>
    <message>
        <source>Incremental backup</source>
        <translation>Incremental backup</translation>
    </message>
    <message>
        <source>Differential backup</source>
        <translation>Differential backup</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Normal notify</source>
        <translation>Normal notify</translation>
    </message>
    <message>
        <source>E-mail CC</source>
        <translation>E-mail CC</translation>
    </message>
    <message>
        <source>Exception notify</source>
        <translation>Exception notify</translation>
    </message>
    <message>
        <source>Verify copy</source>
        <translation>Verify copy</translation>
    </message>
    <message>
        <source>Strategy validity notify</source>
        <translation>Strategy validity notify</translation>
    </message>
    <message>
        <source>End storage capacity notify</source>
        <translation>End storage capacity notify</translation>
    </message>
</context>
<context>
    <name>PolicyRuleProperties</name>
    <message>
        <source>Policy rule properties</source>
        <translation>Policy rule properties</translation>
    </message>
    <message>
        <source>Strategy rule properties</source>
        <translation>Strategy rule properties</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Resource can`t be empty!</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>Current client has no available modules.</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>There are no available clients. View is closed.</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn&apos;t allowed.</source>
        <translation>Current client is unavailable. Editing isn&apos;t allowed.</translation>
    </message>
    <message>
        <source>Wrong strategy ID</source>
        <translation>Wrong strategy ID</translation>
    </message>
    <message>
        <source>Rule parameters</source>
        <translation>Rule parameters</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>List of rules</source>
        <translation>List of rules</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Common module settings</translation>
    </message>
</context>
<context>
    <name>PolicyTableView</name>
    <message>
        <source>Policies</source>
        <translation>Strategies</translation>
    </message>
    <message>
        <source>Add strategy</source>
        <translation>Add strategy</translation>
    </message>
    <message>
        <source>Clone strategy</source>
        <translation>Clone strategy</translation>
    </message>
    <message>
        <source>Edit strategy</source>
        <translation>Edit strategy</translation>
    </message>
    <message>
        <source>Delete selected strategies with related archives?</source>
        <translation>Delete selected strategies with related archives?</translation>
    </message>
    <message>
        <source>Delete selected strategies?</source>
        <translation>Delete selected strategies?</translation>
    </message>
    <message>
        <source>List of strategy rules. Strategy ID: %1, Name: %2</source>
        <translation>List of strategy rules. Strategy ID: %1, Name: %2</translation>
    </message>
    <message>
        <source>Strategy administrators view</source>
        <translation>Strategy administrators view</translation>
    </message>
    <message>
        <source>Pools list for replication of strategy: %1</source>
        <translation>Pools list for replication of strategy: %1</translation>
    </message>
    <message>
        <source>Extra schedule of strategy: %1</source>
        <translation>Extra schedule of strategy: %1</translation>
    </message>
    <message>
        <source>Repository list for strategy: %1</source>
        <translation>Repository list for strategy: %1</translation>
    </message>
    <message>
        <source>Tasks list for strategy: %1</source>
        <translation>Tasks list for strategy: %1</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Copy to pool</source>
        <translation>Copy to pool</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Extra schedule</source>
        <translation>Extra schedule</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pool ID</source>
        <translation>Pool ID</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Storage capacity</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Full backup</source>
        <translation>Full backup</translation>
    </message>
    <message>
        <source>Full storage duration</source>
        <translation>Full storage duration</translation>
    </message>
    <message>
        <source>Full min</source>
        <translation>Full min</translation>
    </message>
    <message>
        <source>Full hour</source>
        <translation>Full hour</translation>
    </message>
    <message>
        <source>Full dom</source>
        <translation>Full dom</translation>
    </message>
    <message>
        <source>Full mon</source>
        <translation>Full mon</translation>
    </message>
    <message>
        <source>Full dow</source>
        <translation>Full dow</translation>
    </message>
    <message>
        <source>Full archive will move</source>
        <translation>Full archive will move</translation>
    </message>
    <message>
        <source>Full archive move to pool</source>
        <translation>Full archive move to pool</translation>
    </message>
    <message>
        <source>Full archive move while</source>
        <translation>Full archive move while</translation>
    </message>
    <message>
        <source>Inc backup</source>
        <translation>Inc backup</translation>
    </message>
    <message>
        <source>Inc storage duration</source>
        <translation>Inc storage duration</translation>
    </message>
    <message>
        <source>Inc min</source>
        <translation>Inc min</translation>
    </message>
    <message>
        <source>Inc hour</source>
        <translation>Inc hour</translation>
    </message>
    <message>
        <source>Inc dom</source>
        <translation>Inc dom</translation>
    </message>
    <message>
        <source>Inc mon</source>
        <translation>Inc mon</translation>
    </message>
    <message>
        <source>Inc dow</source>
        <translation>Inc dow</translation>
    </message>
    <message>
        <source>Inc archive will move</source>
        <translation>Inc archive will move</translation>
    </message>
    <message>
        <source>Inc archive move to pool</source>
        <translation>Inc archive move to pool</translation>
    </message>
    <message>
        <source>Inc archive move while</source>
        <translation>Inc archive move while</translation>
    </message>
    <message>
        <source>Diff backup</source>
        <translation>Diff backup</translation>
    </message>
    <message>
        <source>Diff storage duration</source>
        <translation>Diff storage duration</translation>
    </message>
    <message>
        <source>Diff min</source>
        <translation>Diff min</translation>
    </message>
    <message>
        <source>Diff hour</source>
        <translation>Diff hour</translation>
    </message>
    <message>
        <source>Diff dom</source>
        <translation>Diff dom</translation>
    </message>
    <message>
        <source>Diff mon</source>
        <translation>Diff mon</translation>
    </message>
    <message>
        <source>Diff dow</source>
        <translation>Diff dow</translation>
    </message>
    <message>
        <source>Diff archive will move</source>
        <translation>Diff archive will move</translation>
    </message>
    <message>
        <source>Diff archive move to pool</source>
        <translation>Diff archive move to pool</translation>
    </message>
    <message>
        <source>Diff archive move while</source>
        <translation>Diff archive move while</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Validity start period</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Validity end period</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Verify interval</source>
        <translation>Verify interval</translation>
    </message>
    <message>
        <source>Auto delete obsoleted archives</source>
        <translation>Auto delete obsoleted archives</translation>
    </message>
    <message>
        <source>Inform when archives obsoleted</source>
        <translation>Inform when archives obsoleted</translation>
    </message>
    <message>
        <source>Client can delete</source>
        <translation>Client can delete</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Notify normal</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Notify normal CC</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Notify exception</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Notify exception CC</translation>
    </message>
    <message>
        <source>Notify verify</source>
        <translation>Notify verify</translation>
    </message>
    <message>
        <source>Notify verify CC</source>
        <translation>Notify verify CC</translation>
    </message>
    <message>
        <source>Notify strategy validity</source>
        <translation>Notify strategy validity</translation>
    </message>
    <message>
        <source>Notify strategy validity CC</source>
        <translation>Notify strategy validity CC</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Notify end storage capacity</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Notify end storage capacity CC</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Last end validity notification</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Last storage capacity notification</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Full periodic launch</source>
        <translation>Full periodic launch</translation>
    </message>
    <message>
        <source>Full last run</source>
        <translation>Full last run</translation>
    </message>
    <message>
        <source>Incremental periodic launch</source>
        <translation>Incremental periodic launch</translation>
    </message>
    <message>
        <source>Incremental last run</source>
        <translation>Incremental last run</translation>
    </message>
    <message>
        <source>Differential periodic launch</source>
        <translation>Differential periodic launch</translation>
    </message>
    <message>
        <source>Differential last run</source>
        <translation>Differential last run</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>No strategies yet</source>
        <translation>No strategies yet</translation>
    </message>
</context>
<context>
    <name>PoolGroupsProperties</name>
    <message>
        <source>Pool group properties</source>
        <translation>Pool group properties</translation>
    </message>
    <message>
        <source>Pool group name can&apos;t be empty!</source>
        <translation>Pool group name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pool selection policy</source>
        <translation>Pool selection policy</translation>
    </message>
    <message>
        <source>By first match</source>
        <translation>By first match</translation>
    </message>
    <message>
        <source>By free space</source>
        <translation>By free space</translation>
    </message>
    <message>
        <source>By net load</source>
        <translation>By net load</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Maximum tasks in the pool in the moment</source>
        <translation>Maximum tasks in the pool in the moment</translation>
    </message>
    <message>
        <source>Maximum tasks at the media server in the moment</source>
        <translation>Maximum tasks at the media server in the moment</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Media server</translation>
    </message>
    <message>
        <source>Maximum CPU usage at the media server</source>
        <translation>Maximum CPU usage at the media server</translation>
    </message>
    <message>
        <source>Maximum IN operation at the media server</source>
        <translation>Maximum IN operation at the media server</translation>
    </message>
    <message>
        <source>Maximum OUT operation at the media server</source>
        <translation>Maximum OUT operation at the media server</translation>
    </message>
    <message>
        <source>Calculation period</source>
        <translation>Calculation period</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>PoolGroupsRecordsProperties</name>
    <message>
        <source>Pool group member properties</source>
        <translation>Pool group member properties</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>There are no available pools.</translation>
    </message>
    <message>
        <source>Pool name can&apos;t be empty!</source>
        <translation>Pool name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Some data is corrupted!</source>
        <translation>Some data is corrupted!</translation>
    </message>
    <message>
        <source>Pool in group</source>
        <translation>Pool in group</translation>
    </message>
    <message>
        <source>Pool name: </source>
        <translation>Pool name: </translation>
    </message>
    <message>
        <source>Pool type: </source>
        <translation>Pool type: </translation>
    </message>
    <message>
        <source>Media server: </source>
        <translation>Media server: </translation>
    </message>
    <message>
        <source>Pool status: </source>
        <translation>Pool status: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>PoolGroupsRecordsTableView</name>
    <message>
        <source>Pool group members</source>
        <translation>Pool group members</translation>
    </message>
    <message>
        <source>Pools of the group</source>
        <translation>Pools of the group</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Dynamic pool group</source>
        <translation>Dynamic pool group</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Storage type</source>
        <translation>Storage type</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No pools in this group yet</source>
        <translation>No pools in this group yet</translation>
    </message>
    <message>
        <source>Add pool in dynamic group: %1</source>
        <translation>Add pool in dynamic group: %1</translation>
    </message>
    <message>
        <source>Edit pool in dynamic group: %1</source>
        <translation>Edit pool in dynamic group: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected pool from group?</source>
        <translation>Delete selected pool from group?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>PoolGroupsTableView</name>
    <message>
        <source>Pool groups</source>
        <translation>Pool groups</translation>
    </message>
    <message>
        <source>Pools groups</source>
        <translation>Pools groups</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Max pool tasks</source>
        <translation>Max pool tasks</translation>
    </message>
    <message>
        <source>Max media server tasks</source>
        <translation>Max media server tasks</translation>
    </message>
    <message>
        <source>Max CPU usage</source>
        <translation>Max CPU usage</translation>
    </message>
    <message>
        <source>Max in block operations</source>
        <translation>Max in block operations</translation>
    </message>
    <message>
        <source>Max out block operations</source>
        <translation>Max out block operations</translation>
    </message>
    <message>
        <source>Calculation period</source>
        <translation>Calculation period</translation>
    </message>
    <message>
        <source>Pool selection policy</source>
        <translation>Pool selection policy</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No pool groups yet</source>
        <translation>No pool groups yet</translation>
    </message>
    <message>
        <source>By first match</source>
        <translation>By first match</translation>
    </message>
    <message>
        <source>By free space</source>
        <translation>By free space</translation>
    </message>
    <message>
        <source>By net load</source>
        <translation>By net load</translation>
    </message>
    <message>
        <source>List records of pool group: %1</source>
        <translation>List records of pool group: %1</translation>
    </message>
    <message>
        <source>Add pool group</source>
        <translation>Add pool group</translation>
    </message>
    <message>
        <source>Edit pool group: %1</source>
        <translation>Edit pool group: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected pool groups?</source>
        <translation>Delete selected pool groups?</translation>
    </message>
    <message>
        <source>View pools</source>
        <translation>View pools</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>PoolInfo</name>
    <message>
        <source>Pool information</source>
        <translation>Pool information</translation>
    </message>
    <message>
        <source>No pool chosen</source>
        <translation>No pool chosen</translation>
    </message>
</context>
<context>
    <name>PoolProperties</name>
    <message>
        <source>Pool properties</source>
        <translation>Pool properties</translation>
    </message>
    <message>
        <source>No available storage type. Please, try again.</source>
        <translation>No available storage type. Please, try again.</translation>
    </message>
    <message>
        <source>No filesystems found for metadata in %1</source>
        <translation>No filesystems found for metadata in %1</translation>
    </message>
    <message>
        <source>There are no file storages associated with filesystem pool &apos;%1&apos;. </source>
        <translation>There are no file storages associated with filesystem pool &apos;%1&apos;. </translation>
    </message>
    <message>
        <source>The metadata will be stored in the emergency local storage directory. </source>
        <translation>The metadata will be stored in the emergency local storage directory. </translation>
    </message>
    <message>
        <source>Add a file storage to this pool or change your selection.</source>
        <translation>Add a file storage to this pool or change your selection.</translation>
    </message>
    <message>
        <source>Pool&apos;s name field can&apos;t be empty!</source>
        <translation>Pool&apos;s name field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Transfer buffer size is invalid</translation>
    </message>
    <message>
        <source>Block size is invalid</source>
        <translation>Block size is invalid</translation>
    </message>
    <message>
        <source>Pool settings</source>
        <translation>Pool settings</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Pool type</source>
        <translation>Pool type</translation>
    </message>
    <message>
        <source>Block size, bytes</source>
        <translation>Block size, bytes</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Transfer buffer size</translation>
    </message>
    <message>
        <source>Hash algorithms</source>
        <translation>Hash algorithms</translation>
    </message>
    <message>
        <source>Hash length</source>
        <translation>Hash length</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Media server</translation>
    </message>
    <message>
        <source>File system pool for metadata</source>
        <translation>File system pool for metadata</translation>
    </message>
    <message>
        <source>Move old metadata to new file system pool</source>
        <translation>Move old metadata to new file system pool</translation>
    </message>
    <message>
        <source>Compression type</source>
        <translation>Compression type</translation>
    </message>
    <message>
        <source>Retention period</source>
        <translation>Retention period</translation>
    </message>
    <message>
        <source>Split into parts</source>
        <translation>Split into parts</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Free space check</source>
        <translation>Free space check</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Cleaning window settings</source>
        <translation>Cleaning window settings</translation>
    </message>
    <message>
        <source>Cleaning window enabled</source>
        <translation>Cleaning window enabled</translation>
    </message>
    <message>
        <source>Window start</source>
        <translation>Window start</translation>
    </message>
    <message>
        <source>Window end</source>
        <translation>Window end</translation>
    </message>
    <message>
        <source>Blocks number per iteration</source>
        <translation>Blocks number per iteration</translation>
    </message>
    <message>
        <source>Pause between iterations</source>
        <translation>Pause between iterations</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Device waiting timeout</source>
        <translation>Device waiting timeout</translation>
    </message>
    <message>
        <source>Native pools settings</source>
        <translation>Native pools settings</translation>
    </message>
    <message>
        <source>Backup recording to several cartridges</source>
        <translation>Backup recording to several cartridges</translation>
    </message>
    <message>
        <source>Number of cartridges for one backup</source>
        <translation>Number of cartridges for one backup</translation>
    </message>
    <message>
        <source>Number of backups to one cartridge</source>
        <translation>Number of backups to one cartridge</translation>
    </message>
    <message>
        <source>Tape drive buffer size</source>
        <translation>Tape drive buffer size</translation>
    </message>
    <message>
        <source>Used tape drives limit</source>
        <translation>Used tape drives limit</translation>
    </message>
    <message>
        <source>Number of free tape drives</source>
        <translation>Number of free tape drives</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>PoolTableView</name>
    <message>
        <source>Pools</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Pool type</source>
        <translation>Pool type</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Media server</translation>
    </message>
    <message>
        <source>Compression type</source>
        <translation>Compression type</translation>
    </message>
    <message>
        <source>Retention period</source>
        <translation>Retention period</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No pools yet</source>
        <translation>No pools yet</translation>
    </message>
    <message>
        <source>Add pool</source>
        <translation>Add pool</translation>
    </message>
    <message>
        <source>Clone pool</source>
        <translation>Clone pool</translation>
    </message>
    <message>
        <source>Edit pool: %1</source>
        <translation>Edit pool: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected pools?</source>
        <translation>Delete selected pools?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategies</translation>
    </message>
    <message>
        <source>Strategies list for pool: %1</source>
        <translation>Strategies list for pool: %1</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Global schedule</translation>
    </message>
    <message>
        <source>Rules list for pool: %1</source>
        <translation>Rules list for pool: %1</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Remote replications</translation>
    </message>
    <message>
        <source>Remote replication list for pool: %1</source>
        <translation>Remote replication list for pool: %1</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Repository list for pool: %1</source>
        <translation>Repository list for pool: %1</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Tasks list for pool: %1</source>
        <translation>Tasks list for pool: %1</translation>
    </message>
    <message>
        <source>To storages...</source>
        <translation>To storages...</translation>
    </message>
</context>
<context>
    <name>PoolsForReplicsProperties</name>
    <message>
        <source>Replica pool properties</source>
        <translation>Replica pool properties</translation>
    </message>
    <message>
        <source>There are no available pools for current action.</source>
        <translation>There are no available pools for current action.</translation>
    </message>
    <message>
        <source>Replication</source>
        <translation>Replication</translation>
    </message>
    <message>
        <source>Action type: </source>
        <translation>Action type: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Pools list: </source>
        <translation>Pools list: </translation>
    </message>
    <message>
        <source>Criteria of execution: </source>
        <translation>Criteria of execution: </translation>
    </message>
    <message>
        <source>After backup creation</source>
        <translation>After backup creation</translation>
    </message>
    <message>
        <source>Reaching the capacity percentage</source>
        <translation>Reaching the capacity percentage</translation>
    </message>
    <message>
        <source>Periodically</source>
        <translation>Periodically</translation>
    </message>
    <message>
        <source>One of the criteries</source>
        <translation>One of the criteries</translation>
    </message>
    <message>
        <source>Source pool completion: </source>
        <translation>Source pool completion: </translation>
    </message>
    <message>
        <source>Execute every: </source>
        <translation>Execute every: </translation>
    </message>
    <message>
        <source>Window start: </source>
        <translation>Window start: </translation>
    </message>
    <message>
        <source>Window end: </source>
        <translation>Window end: </translation>
    </message>
</context>
<context>
    <name>PoolsForReplicsTableView</name>
    <message>
        <source>Pools for replicas</source>
        <translation>Pools for replicas</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Action on backup</source>
        <translation>Action on backup</translation>
    </message>
    <message>
        <source>Execution criteria enabled</source>
        <translation>Execution criteria enabled</translation>
    </message>
    <message>
        <source>Capacity criteria</source>
        <translation>Capacity criteria</translation>
    </message>
    <message>
        <source>Capacity percentage, %</source>
        <translation>Capacity percentage, %</translation>
    </message>
    <message>
        <source>Period criteria</source>
        <translation>Period criteria</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Work window start</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Work window end</translation>
    </message>
    <message>
        <source>No replication pools yet</source>
        <translation>No replication pools yet</translation>
    </message>
    <message>
        <source>strategy</source>
        <translation>strategy</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>rule</translation>
    </message>
    <message>
        <source>Incorrect data id.</source>
        <translation>Incorrect data id.</translation>
    </message>
    <message>
        <source>Select destination pool for replications of %1: %2</source>
        <translation>Select destination pool for replications of %1: %2</translation>
    </message>
    <message>
        <source>Edit replication properties of %1: %2</source>
        <translation>Edit replication properties of %1: %2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected pools?</source>
        <translation>Delete selected pools?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>PoolsSubstitutionProperties</name>
    <message>
        <source>Pool substitution properties</source>
        <translation>Pool substitution properties</translation>
    </message>
    <message>
        <source>Pools substitution</source>
        <translation>Pools substitution</translation>
    </message>
    <message>
        <source>If this pool is unavailable: </source>
        <translation>If this pool is unavailable: </translation>
    </message>
    <message>
        <source>Use this one instead: </source>
        <translation>Use this one instead: </translation>
    </message>
</context>
<context>
    <name>PoolsSubstitutionTableView</name>
    <message>
        <source>Pool substitutions</source>
        <translation>Pool substitutions</translation>
    </message>
    <message>
        <source>Pools substitution</source>
        <translation>Pools substitution</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>No substitutions yet</source>
        <translation>No substitutions yet</translation>
    </message>
    <message>
        <source>Add pools substitution</source>
        <translation>Add pools substitution</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete selected substitutions?</source>
        <translation>Delete selected substitutions?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>PreparedResourcesTableView</name>
    <message>
        <source>Prepared resources</source>
        <translation>Prepared resources</translation>
    </message>
    <message>
        <source>Not protected</source>
        <translation>Not protected</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Chosen resources should have the same resource type. Please correct your choice.</source>
        <translation>Chosen resources should have the same resource type. Please correct your choice.</translation>
    </message>
    <message>
        <source>Add several prepared resources to strategy ID: %1</source>
        <translation>Add several prepared resources to strategy ID: %1</translation>
    </message>
    <message>
        <source>List of available clients</source>
        <translation>List of available clients</translation>
    </message>
    <message>
        <source>Do you want to start a creation of a new prepared resources? It may take a long time!</source>
        <translation>Do you want to start a creation of a new prepared resources? It may take a long time!</translation>
    </message>
    <message>
        <source>Delete all prepared resources?</source>
        <translation>Delete all prepared resources?</translation>
    </message>
    <message>
        <source>Add rules to strategy with...</source>
        <translation>Add rules to strategy with...</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Default settings</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Custom settings</translation>
    </message>
    <message>
        <source>Manual selection</source>
        <translation>Manual selection</translation>
    </message>
    <message>
        <source>Automatic scanning</source>
        <translation>Automatic scanning</translation>
    </message>
    <message>
        <source>Delete chosen</source>
        <translation>Delete chosen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>RPO</source>
        <translation>RPO</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client hostname</source>
        <translation>Client hostname</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Last backup</translation>
    </message>
    <message>
        <source>No prepared resources yet</source>
        <translation>No prepared resources yet</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Block device storage was added in pool</source>
        <translation>Block device storage was added in pool</translation>
    </message>
    <message>
        <source>Cartridge id is not a number: %1</source>
        <translation>Cartridge id is not a number: %1</translation>
    </message>
    <message>
        <source>It is impossible to delete cartridge %4 from the collection. This cartridge is loaded into tape drive of library ID: %1.  Transfer element ID: %2 Slot number: %3 
To delete this cartridge from the collection you must export it from the library first, then delete it again</source>
        <translation>It is impossible to delete cartridge %4 from the collection. This cartridge is loaded into tape drive of library ID: %1.  Transfer element ID: %2 Slot number: %3 
To delete this cartridge from the collection you must export it from the library first, then delete it again</translation>
    </message>
    <message>
        <source>It is impossible to delete cartridge from the collection. This cartridge is used in library with robot ID: %1. Slot number: %2 
To delete this cartridge from the collection you must export it from the library first, then delete it again.</source>
        <translation>It is impossible to delete cartridge from the collection. This cartridge is used in library with robot ID: %1. Slot number: %2 
To delete this cartridge from the collection you must export it from the library first, then delete it again.</translation>
    </message>
    <message>
        <source>It is impossible to delete cartridges with live tasks in the tape library task queue. Cartridges IDs: %1</source>
        <translation>It is impossible to delete cartridges with live tasks in the tape library task queue. Cartridges IDs: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the changer status line: &quot;%1&quot;</source>
        <translation>Can&apos;t read the changer status line: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Current storage can&apos;t be deleted because it contains several backups inside.</source>
        <translation>Current storage can&apos;t be deleted because it contains several backups inside.</translation>
    </message>
    <message>
        <source>Current storage can&apos;t be deleted because it contains several backups or metadata inside.</source>
        <translation>Current storage can&apos;t be deleted because it contains several backups or metadata inside.</translation>
    </message>
    <message>
        <source>Pool &quot;%1&quot; is bound to the cloud &quot;%2&quot; already</source>
        <translation>Pool &quot;%1&quot; is bound to the cloud &quot;%2&quot; already</translation>
    </message>
    <message>
        <source>Pool &quot;%1&quot; is not a cloud pool</source>
        <translation>Pool &quot;%1&quot; is not a cloud pool</translation>
    </message>
    <message>
        <source>There are no unassociated cloud pools</source>
        <translation>There are no unassociated cloud pools</translation>
    </message>
    <message>
        <source>Can&apos;t delete cloud, check the cloud task queue for uncompleted tasks</source>
        <translation>Can&apos;t delete cloud, check the cloud task queue for uncompleted tasks</translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded cloud %1</source>
        <translation>Can&apos;t delete embedded cloud %1</translation>
    </message>
    <message>
        <source>Replication for current instance with chosen pool exists already.</source>
        <translation>Replication for current instance with chosen pool exists already.</translation>
    </message>
    <message>
        <source>A pool with this name exists already. Can&apos;t add new pool</source>
        <translation>A pool with this name exists already. Can&apos;t add new pool</translation>
    </message>
    <message>
        <source>Pool id is not a number: %1</source>
        <translation>Pool id is not a number: %1</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated block devices</source>
        <translation>Unable to delete pool with associated block devices</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated clouds</source>
        <translation>Unable to delete pool with associated clouds</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated file systems</source>
        <translation>Unable to delete pool with associated file systems</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated tape cartridges</source>
        <translation>Unable to delete pool with associated tape cartridges</translation>
    </message>
    <message>
        <source>Unable to delete pool with embedded clouds</source>
        <translation>Unable to delete pool with embedded clouds</translation>
    </message>
    <message>
        <source>Unable to delete pool with live archives</source>
        <translation>Unable to delete pool with live archives</translation>
    </message>
    <message>
        <source>Unable to delete pool with metadata of an active block device pool</source>
        <translation>Unable to delete pool with metadata of an active block device pool</translation>
    </message>
    <message>
        <source>Unable to delete pool with rules in the global schedule</source>
        <translation>Unable to delete pool with rules in the global schedule</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>The key is not a number: %1</source>
        <translation>The key is not a number: %1</translation>
    </message>
    <message>
        <source>Can&apos;t add this tape drive to configuration. The selected tape drive is already in use</source>
        <translation>Can&apos;t add this tape drive to configuration. The selected tape drive is already in use</translation>
    </message>
    <message>
        <source>Task id is not a number: %1</source>
        <translation>Task id is not a number: %1</translation>
    </message>
    <message>
        <source>Can&apos;t add new library to configuration. Selected %1 is used at library ID: %2</source>
        <translation>Can&apos;t add new library to configuration. Selected %1 is used at library ID: %2</translation>
    </message>
    <message>
        <source>Can&apos;t get robots statuses from server</source>
        <translation>Can&apos;t get robots statuses from server</translation>
    </message>
    <message>
        <source>Wrong slot number, it doesn&apos;t present among library slots yet</source>
        <translation>Wrong slot number, it doesn&apos;t present among library slots yet</translation>
    </message>
    <message>
        <source>medium changer</source>
        <translation>medium changer</translation>
    </message>
    <message>
        <source>tape drive</source>
        <translation>tape drive</translation>
    </message>
    <message>
        <source>Task was killed</source>
        <translation>Task was killed</translation>
    </message>
    <message>
        <source>The task is in the kill process</source>
        <translation>The task is in the kill process</translation>
    </message>
    <message>
        <source>The path is added successfully</source>
        <translation>The path is added successfully</translation>
    </message>
    <message>
        <source>Block device is deleted</source>
        <translation>Block device is deleted</translation>
    </message>
    <message>
        <source>Block device size was increased to actual: %1</source>
        <translation>Block device size was increased to actual: %1</translation>
    </message>
    <message>
        <source>Task is paused</source>
        <translation>Task is paused</translation>
    </message>
    <message>
        <source>Task %1 was added to a queue</source>
        <translation>Task %1 was added to a queue</translation>
    </message>
    <message>
        <source>Task is continued</source>
        <translation>Task is continued</translation>
    </message>
    <message>
        <source>Tape library task was created in the queue</source>
        <translation>Tape library task was created in the queue</translation>
    </message>
    <message>
        <source>Tape library task was declined</source>
        <translation>Tape library task was declined</translation>
    </message>
    <message>
        <source>Tape library synchronization was completed successfully</source>
        <translation>Tape library synchronization was completed successfully</translation>
    </message>
    <message>
        <source>The cartridge was imported successfully</source>
        <translation>The cartridge was imported successfully</translation>
    </message>
    <message>
        <source>Pool changing operation was completed successfully for all cartridges.</source>
        <translation>Pool changing operation was completed successfully for all cartridges.</translation>
    </message>
    <message>
        <source>Tape cartridge was added successfully.</source>
        <translation>Tape cartridge was added successfully.</translation>
    </message>
    <message>
        <source>Tape cartridges were removed successfully.</source>
        <translation>Tape cartridges were removed successfully.</translation>
    </message>
    <message>
        <source>Tape library was removed successfully</source>
        <translation>Tape library was removed successfully</translation>
    </message>
    <message>
        <source>KSM AUTH LDAP TEST OK</source>
        <translation>KSM AUTH LDAP TEST OK</translation>
    </message>
    <message>
        <source>KSM AUTH LDAP OK</source>
        <translation>KSM AUTH LDAP OK</translation>
    </message>
    <message>
        <source>Wrong resource type or alias name for restore parameters.</source>
        <translation>Wrong resource type or alias name for restore parameters.</translation>
    </message>
    <message>
        <source>Invalid extra module parameter.</source>
        <translation>Invalid extra module parameter.</translation>
    </message>
    <message>
        <source>It is not possible to add a folder using a relative path</source>
        <translation>It is not possible to add a folder using a relative path</translation>
    </message>
    <message>
        <source>It is not possible to add a folder because the chosen UUID is already in use</source>
        <translation>It is not possible to add a folder because the chosen UUID is already in use</translation>
    </message>
    <message>
        <source>Current block device already has a file system: %1</source>
        <translation>Current block device already has a file system: %1</translation>
    </message>
    <message>
        <source>Block device can&apos;t be added. It has file system already. %1</source>
        <translation>Block device can&apos;t be added. It has file system already. %1</translation>
    </message>
    <message>
        <source>Block device is associated with pool already and has signature: %1</source>
        <translation>Block device is associated with pool already and has signature: %1</translation>
    </message>
    <message>
        <source>Unable to increase block device size: %1</source>
        <translation>Unable to increase block device size: %1</translation>
    </message>
    <message>
        <source>Cleaning of block device was killed</source>
        <translation>Cleaning of block device was killed</translation>
    </message>
    <message>
        <source>Unable to kill cleaning of block device</source>
        <translation>Unable to kill cleaning of block device</translation>
    </message>
    <message>
        <source>Response time from server expired. %1</source>
        <translation>Response time from server expired. %1</translation>
    </message>
    <message>
        <source>There is no task in the task queue</source>
        <translation>There is no task in the task queue</translation>
    </message>
    <message>
        <source>There is no reason to kill this task. It was completed earlier with the status: %1</source>
        <translation>There is no reason to kill this task. It was completed earlier with the status: %1</translation>
    </message>
    <message>
        <source>Internal server error: This task belongs to wrong client id: %1</source>
        <translation>Internal server error: This task belongs to wrong client id: %1</translation>
    </message>
    <message>
        <source>Unable to kill this task on the client side, sorry</source>
        <translation>Unable to kill this task on the client side, sorry</translation>
    </message>
    <message>
        <source>Unable to put on pause current task</source>
        <translation>Unable to put on pause current task</translation>
    </message>
    <message>
        <source>Unable to put on pause current service task</source>
        <translation>Unable to put on pause current service task</translation>
    </message>
    <message>
        <source>Unable to continue current task</source>
        <translation>Unable to continue current task</translation>
    </message>
    <message>
        <source>Unable to continue current service task</source>
        <translation>Unable to continue current service task</translation>
    </message>
    <message>
        <source>Wrong client&apos;s reply: %1</source>
        <translation>Wrong client&apos;s reply: %1</translation>
    </message>
    <message>
        <source>Media server is unreachable</source>
        <translation>Media server is unreachable</translation>
    </message>
    <message>
        <source>Сlient is unreachable</source>
        <translation>Сlient is unreachable</translation>
    </message>
    <message>
        <source>Wrong block device</source>
        <translation>Wrong block device</translation>
    </message>
    <message>
        <source>Wrong media server id</source>
        <translation>Wrong media server id</translation>
    </message>
    <message>
        <source>Internal server error: %1</source>
        <translation>Internal server error: %1</translation>
    </message>
    <message>
        <source>Error occurred while getting file_listing from server: %1</source>
        <translation>Error occurred while getting file_listing from server: %1</translation>
    </message>
    <message>
        <source>Granular restoration is unavailable for current backup.</source>
        <translation>Granular restoration is unavailable for current backup.</translation>
    </message>
    <message>
        <source>Server has no data about file listing: %1</source>
        <translation>Server has no data about file listing: %1</translation>
    </message>
    <message>
        <source>Current path exists in pool already</source>
        <translation>Current path exists in pool already</translation>
    </message>
    <message>
        <source>The path doesn&apos;t exist at media server</source>
        <translation>The path doesn&apos;t exist at media server</translation>
    </message>
    <message>
        <source>The path at media server is not a directory</source>
        <translation>The path at media server is not a directory</translation>
    </message>
    <message>
        <source>Unable to use / as Kestrova storage directory</source>
        <translation>Unable to use / as Kestrova storage directory</translation>
    </message>
    <message>
        <source>Synchronization with tape library has failed</source>
        <translation>Synchronization with tape library has failed</translation>
    </message>
    <message>
        <source>Cartridge import was failed</source>
        <translation>Cartridge import was failed</translation>
    </message>
    <message>
        <source>Tape library import<byte value="x1b"/>xport slot is empty</source>
        <translation>Tape library import<byte value="x1b"/>xport slot is empty</translation>
    </message>
    <message>
        <source>The cartridge is outside the tape library</source>
        <translation>The cartridge is outside the tape library</translation>
    </message>
    <message>
        <source>Something is wrong with the tape library pool</source>
        <translation>Something is wrong with the tape library pool</translation>
    </message>
    <message>
        <source>FSSTAT utulity error has occurred during cartridge import</source>
        <translation>FSSTAT utulity error has occurred during cartridge import</translation>
    </message>
    <message>
        <source>Pool changing operation was failed for several cartridges. List of cartridges: %1</source>
        <translation>Pool changing operation was failed for several cartridges. List of cartridges: %1</translation>
    </message>
    <message>
        <source>Tape cartridge adding operation was failed: %1</source>
        <translation>Tape cartridge adding operation was failed: %1</translation>
    </message>
    <message>
        <source>Removing operation was failed for several cartridges.
 %1</source>
        <translation>Removing operation was failed for several cartridges.
 %1</translation>
    </message>
    <message>
        <source>Tape library contains unregistered cartrige. Please add it to library manually</source>
        <translation>Tape library contains unregistered cartrige. Please add it to library manually</translation>
    </message>
    <message>
        <source>Data base contains incorrect tape library configuration</source>
        <translation>Data base contains incorrect tape library configuration</translation>
    </message>
    <message>
        <source>MTX function has no data about current tape library</source>
        <translation>MTX function has no data about current tape library</translation>
    </message>
    <message>
        <source>MTX function has incorrect data about current tape library</source>
        <translation>MTX function has incorrect data about current tape library</translation>
    </message>
    <message>
        <source>Incorrect slot info for one or several cartriges</source>
        <translation>Incorrect slot info for one or several cartriges</translation>
    </message>
    <message>
        <source>There are active tasks for current tape librarary. List of tasks: %1</source>
        <translation>There are active tasks for current tape librarary. List of tasks: %1</translation>
    </message>
    <message>
        <source>An error occurred during tape library removing.</source>
        <translation>An error occurred during tape library removing.</translation>
    </message>
    <message>
        <source>Unable to delete block device</source>
        <translation>Unable to delete block device</translation>
    </message>
    <message>
        <source>Cloud with current parameters is unreachable</source>
        <translation>Cloud with current parameters is unreachable</translation>
    </message>
    <message>
        <source>Despite the presence of a tape library pool, there is no possibility of connecting robots or tape drives on this media server. Please check the condition of the tape library on the selected media server.</source>
        <translation>Despite the presence of a tape library pool, there is no possibility of connecting robots or tape drives on this media server. Please check the condition of the tape library on the selected media server.</translation>
    </message>
    <message>
        <source>Wrong pool ID: %1</source>
        <translation>Wrong pool ID: %1</translation>
    </message>
    <message>
        <source>Wrong arguments for service tasks priorities request.</source>
        <translation>Wrong arguments for service tasks priorities request.</translation>
    </message>
    <message>
        <source>It was not possible to create the inventory tasks for some cartridges. List of cartridges: %1</source>
        <translation>It was not possible to create the inventory tasks for some cartridges. List of cartridges: %1</translation>
    </message>
    <message>
        <source>An error occurred during request about connected robots or tape drives on this media server.Please check library configuration on the selected media server.</source>
        <translation>An error occurred during request about connected robots or tape drives on this media server.Please check library configuration on the selected media server.</translation>
    </message>
    <message>
        <source>The current cartridge cannot be formatted because it contains backups.</source>
        <translation>The current cartridge cannot be formatted because it contains backups.</translation>
    </message>
    <message>
        <source>The current cartridge cannot be formatted because backups are currently being written to it.</source>
        <translation>The current cartridge cannot be formatted because backups are currently being written to it.</translation>
    </message>
    <message>
        <source>The cartridge in FROZEN or SUSPENDED states cannot be formatted.</source>
        <translation>The cartridge in FROZEN or SUSPENDED states cannot be formatted.</translation>
    </message>
    <message>
        <source>The cartridge cannot be exported because there are running tasks in the queue for this cartridge. List of tasks: %1</source>
        <translation>The cartridge cannot be exported because there are running tasks in the queue for this cartridge. List of tasks: %1</translation>
    </message>
    <message>
        <source>The current cartridge cannot be erased because it contains incremental backups.</source>
        <translation>The current cartridge cannot be erased because it contains incremental backups.</translation>
    </message>
    <message>
        <source>A cleaning cartridge cannot be formatted</source>
        <translation>A cleaning cartridge cannot be formatted</translation>
    </message>
    <message>
        <source>LDAP server doesn`t open: %1</source>
        <translation>LDAP server doesn`t open: %1</translation>
    </message>
    <message>
        <source>LDAP authentification failed: %1</source>
        <translation>LDAP authentification failed: %1</translation>
    </message>
    <message>
        <source>Something is wrong with KSM authorisation.</source>
        <translation>Something is wrong with KSM authorisation.</translation>
    </message>
    <message>
        <source>Dynamic pool is blocked</source>
        <translation>Dynamic pool is blocked</translation>
    </message>
    <message>
        <source>Something was wrong with server&apos;s request to DB.</source>
        <translation>Something was wrong with server&apos;s request to DB.</translation>
    </message>
    <message>
        <source>There is no connection to the secret storage.</source>
        <translation>There is no connection to the secret storage.</translation>
    </message>
    <message>
        <source>There is no data inside the secret storage.</source>
        <translation>There is no data inside the secret storage.</translation>
    </message>
    <message>
        <source>Dynamic pool unavailable</source>
        <translation>Dynamic pool unavailable</translation>
    </message>
    <message>
        <source>Sending entities failed: %1</source>
        <translation>Sending entities failed: %1</translation>
    </message>
    <message>
        <source>Can`t add a task of moving metadata to the queue.</source>
        <translation>Can`t add a task of moving metadata to the queue.</translation>
    </message>
    <message>
        <source>Can`t add a task of moving backup to the queue.</source>
        <translation>Can`t add a task of moving backup to the queue.</translation>
    </message>
    <message>
        <source>All tasks of moving metadata are added to the queue.</source>
        <translation>All tasks of moving metadata are added to the queue.</translation>
    </message>
    <message>
        <source>Move metadata task added to queue</source>
        <translation>Move metadata task added to queue</translation>
    </message>
    <message>
        <source>Task of moving backup added to the queue</source>
        <translation>Task of moving backup added to the queue</translation>
    </message>
    <message>
        <source>Wrong repository id</source>
        <translation>Wrong repository id</translation>
    </message>
    <message>
        <source>Couldn&apos;t find suitable client for restore</source>
        <translation>Couldn&apos;t find suitable client for restore</translation>
    </message>
    <message>
        <source>Can&apos;t switch status for tape library cartridge(s) with following IDs: %1</source>
        <translation>Can&apos;t switch status for tape library cartridge(s) with following IDs: %1</translation>
    </message>
    <message>
        <source>Operation on reporting point finished successfully</source>
        <translation>Operation on reporting point finished successfully</translation>
    </message>
    <message>
        <source>Operation on reporting point failed
%1</source>
        <translation>Operation on reporting point failed
%1</translation>
    </message>
    <message>
        <source>Incorrect MTX status array</source>
        <translation>Incorrect MTX status array</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>It looks like Kestrova server process doesn&apos;t work now at host: %1</source>
        <translation>It looks like Kestrova server process doesn&apos;t work now at host: %1</translation>
    </message>
    <message>
        <source>We don&apos;t know how to parse this server response:  %1</source>
        <translation>We don&apos;t know how to parse this server response:  %1</translation>
    </message>
    <message>
        <source>The server sent an invalid slot count for the tape library.</source>
        <translation>The server sent an invalid slot count for the tape library.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read: it is not in the form KSM expects.</source>
        <translation>The server&apos;s reply could not be read: it is not in the form KSM expects.</translation>
    </message>
    <message>
        <source>The server&apos;s reply was cut off before its end.</source>
        <translation>The server&apos;s reply was cut off before its end.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than KSM accepts (%1 MiB at most).</source>
        <translation>The server&apos;s reply is larger than KSM accepts (%1 MiB at most).</translation>
    </message>
    <message>
        <source>The server&apos;s reply is nested deeper than KSM accepts (%1 levels at most).</source>
        <translation>The server&apos;s reply is nested deeper than KSM accepts (%1 levels at most).</translation>
    </message>
    <message>
        <source>The server&apos;s reply holds more entries than KSM accepts (%1 at most).</source>
        <translation>The server&apos;s reply holds more entries than KSM accepts (%1 at most).</translation>
    </message>
    <message>
        <source>The pool type &quot;%1&quot; is not known to the catalogue.</source>
        <translation>The pool type &quot;%1&quot; is not known to the catalogue.</translation>
    </message>
    <message>
        <source>Can&apos;t write to table: %1</source>
        <translation>Can&apos;t write to table: %1</translation>
    </message>
    <message>
        <source>An error occurred during SQL request! </source>
        <translation>An error occurred during SQL request! </translation>
    </message>
    <message>
        <source>Incorrect data size in SQL request! </source>
        <translation>Incorrect data size in SQL request! </translation>
    </message>
    <message>
        <source>There is a problem to retrieve data from SQL request! </source>
        <translation>There is a problem to retrieve data from SQL request! </translation>
    </message>
    <message>
        <source>An error occurred during commiting to DB</source>
        <translation>An error occurred during commiting to DB</translation>
    </message>
    <message>
        <source>An error occurred during transaction to DB</source>
        <translation>An error occurred during transaction to DB</translation>
    </message>
    <message>
        <source>Current data is presented in database already. Сreation of the duplicated data is forbidden.</source>
        <translation>Current data is presented in database already. Сreation of the duplicated data is forbidden.</translation>
    </message>
    <message>
        <source>Another table refers to the data you are trying to change.</source>
        <translation>Another table refers to the data you are trying to change.</translation>
    </message>
    <message>
        <source>Invalid database operation. Error code: %1. 
</source>
        <translation>Invalid database operation. Error code: %1. 
</translation>
    </message>
    <message>
        <source>
Error details:</source>
        <translation>
Error details:</translation>
    </message>
    <message>
        <source>SQL query error occurred: </source>
        <translation>SQL query error occurred: </translation>
    </message>
    <message>
        <source>Query was: </source>
        <translation>Query was: </translation>
    </message>
    <message>
        <source>Extra message: </source>
        <translation>Extra message: </translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about algorithms.</source>
        <translation>DB doesn&apos;t contain data about algorithms.</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about logging levels.</source>
        <translation>DB doesn&apos;t contain data about logging levels.</translation>
    </message>
    <message>
        <source>DB cant select from table roles</source>
        <translation>DB cant select from table roles</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about roles.</source>
        <translation>DB doesn&apos;t contain data about roles.</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about block sizes.</source>
        <translation>DB doesn&apos;t contain data about block sizes.</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about disaster recovery plan status.</source>
        <translation>DB doesn&apos;t contain data about disaster recovery plan status.</translation>
    </message>
    <message>
        <source>Can&apos;t upsert data into table: %1</source>
        <translation>Can&apos;t upsert data into table: %1</translation>
    </message>
    <message>
        <source>Can&apos;t insert data into table: %1</source>
        <translation>Can&apos;t insert data into table: %1</translation>
    </message>
    <message>
        <source>Can&apos;t update data of table: %1</source>
        <translation>Can&apos;t update data of table: %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from table: %1</source>
        <translation>Can&apos;t remove data from table: %1</translation>
    </message>
    <message>
        <source>A role name cannot hold a NUL character</source>
        <translation>A role name cannot hold a NUL character</translation>
    </message>
    <message>
        <source>Can&apos;t manage access to DB for %1</source>
        <translation>Can&apos;t manage access to DB for %1</translation>
    </message>
    <message>
        <source>Can&apos;t check the presence of schema %1</source>
        <translation>Can&apos;t check the presence of schema %1</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weeks</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Kb</source>
        <translation>Kb</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Lost connection to the database</source>
        <translation>Lost connection to the database</translation>
    </message>
    <message>
        <source> could not be reconnected</source>
        <translation> could not be reconnected</translation>
    </message>
    <message>
        <source>A text for the database contains a NUL character</source>
        <translation>A text for the database contains a NUL character</translation>
    </message>
    <message>
        <source>Can`t exec query that uses </source>
        <translation>Can`t exec query that uses </translation>
    </message>
    <message>
        <source>Can`t exec </source>
        <translation>Can`t exec </translation>
    </message>
    <message>
        <source>Can&apos;t update the params for table: %1</source>
        <translation>Can&apos;t update the params for table: %1</translation>
    </message>
    <message>
        <source>Can&apos;t select data from table: %1</source>
        <translation>Can&apos;t select data from table: %1</translation>
    </message>
</context>
<context>
    <name>QmlAsserts</name>
    <message>
        <source>Internal KSM error</source>
        <translation>Internal KSM error</translation>
    </message>
</context>
<context>
    <name>RemoteReplicationPage</name>
    <message>
        <source>Remote replication</source>
        <translation>Remote replication</translation>
    </message>
</context>
<context>
    <name>RemoteReplicationProperties</name>
    <message>
        <source>Remote replication properties</source>
        <translation>Remote replication properties</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>Current client has no available modules.</translation>
    </message>
    <message>
        <source>Destination client has no available modules.</source>
        <translation>Destination client has no available modules.</translation>
    </message>
    <message>
        <source>Resource&apos;s paths can`t be empty!</source>
        <translation>Resource&apos;s paths can`t be empty!</translation>
    </message>
    <message>
        <source>Start validity period value can&apos;t be later than end period value.</source>
        <translation>Start validity period value can&apos;t be later than end period value.</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>There are no available clients. View is closed.</translation>
    </message>
    <message>
        <source>There are no block devices for remote replication!</source>
        <translation>There are no block devices for remote replication!</translation>
    </message>
    <message>
        <source>There are no clients for remote replication!</source>
        <translation>There are no clients for remote replication!</translation>
    </message>
    <message>
        <source>Destination client</source>
        <translation>Destination client</translation>
    </message>
    <message>
        <source>Can&apos;t parse restore parameters for current remote client.</source>
        <translation>Can&apos;t parse restore parameters for current remote client.</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn&apos;t allowed.</source>
        <translation>Current client is unavailable. Editing isn&apos;t allowed.</translation>
    </message>
    <message>
        <source>Remote client is unavailable. Editing isn&apos;t allowed.</source>
        <translation>Remote client is unavailable. Editing isn&apos;t allowed.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Directory of unpack</source>
        <translation>Directory of unpack</translation>
    </message>
    <message>
        <source>Restore parameters of module:</source>
        <translation>Restore parameters of module:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Run each</source>
        <translation>Run each</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>mins</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Keep replicas</source>
        <translation>Keep replicas</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Validity start period</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Validity end period</translation>
    </message>
    <message>
        <source>Work windows start</source>
        <translation>Work windows start</translation>
    </message>
    <message>
        <source>Work windows end</source>
        <translation>Work windows end</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Common module settings</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Normal notify</source>
        <translation>Normal notify</translation>
    </message>
    <message>
        <source>E-mail CC</source>
        <translation>E-mail CC</translation>
    </message>
    <message>
        <source>Exception notify</source>
        <translation>Exception notify</translation>
    </message>
    <message>
        <source>Rule validity notify</source>
        <translation>Rule validity notify</translation>
    </message>
    <message>
        <source>End storage capacity notify</source>
        <translation>End storage capacity notify</translation>
    </message>
</context>
<context>
    <name>RemoteReplicationTableView</name>
    <message>
        <source>The selected remote replicas are sent for execution</source>
        <translation>The selected remote replicas are sent for execution</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Remote replications</translation>
    </message>
    <message>
        <source>Remote replication</source>
        <translation>Remote replication</translation>
    </message>
    <message>
        <source>Add remote replication</source>
        <translation>Add remote replication</translation>
    </message>
    <message>
        <source>Clone remote replication</source>
        <translation>Clone remote replication</translation>
    </message>
    <message>
        <source>Edit remote replication</source>
        <translation>Edit remote replication</translation>
    </message>
    <message>
        <source>Delete selected remote replicas?</source>
        <translation>Delete selected remote replicas?</translation>
    </message>
    <message>
        <source>Execute selected remote replicas?</source>
        <translation>Execute selected remote replicas?</translation>
    </message>
    <message>
        <source>Repository list for remote replication id: %1</source>
        <translation>Repository list for remote replication id: %1</translation>
    </message>
    <message>
        <source>Tasks list for remote replication id: %1</source>
        <translation>Tasks list for remote replication id: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Remote client</source>
        <translation>Remote client</translation>
    </message>
    <message>
        <source>Destination resource</source>
        <translation>Destination resource</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Last run</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Validity start period</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Validity end period</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Work window start</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Work window end</translation>
    </message>
    <message>
        <source>Keep replicas</source>
        <translation>Keep replicas</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Notify normal</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Notify normal CC</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Notify exception</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Notify exception CC</translation>
    </message>
    <message>
        <source>Notify rule validity</source>
        <translation>Notify rule validity</translation>
    </message>
    <message>
        <source>Notify rule validity CC</source>
        <translation>Notify rule validity CC</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Notify end storage capacity</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Notify end storage capacity CC</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Last end validity notification</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Last storage capacity notification</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>No remote replication rules yet</source>
        <translation>No remote replication rules yet</translation>
    </message>
</context>
<context>
    <name>ReportObjectsTableView</name>
    <message>
        <source>Report objects</source>
        <translation>Report objects</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>No clients yet</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>Report properties</source>
        <translation>Report properties</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>There are no users to get a report!</source>
        <translation>There are no users to get a report!</translation>
    </message>
    <message>
        <source>Add object for report: %1</source>
        <translation>Add object for report: %1</translation>
    </message>
    <message>
        <source>Report name: </source>
        <translation>Report name: </translation>
    </message>
    <message>
        <source>Owner: </source>
        <translation>Owner: </translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Perpetually: </source>
        <translation>Perpetually: </translation>
    </message>
    <message>
        <source>Start period: </source>
        <translation>Start period: </translation>
    </message>
    <message>
        <source>End period: </source>
        <translation>End period: </translation>
    </message>
    <message>
        <source>Notify: </source>
        <translation>Notify: </translation>
    </message>
    <message>
        <source>E-mail CC: </source>
        <translation>E-mail CC: </translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Delete selected objects?</source>
        <translation>Delete selected objects?</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ReportServerProperties</name>
    <message>
        <source>Report server properties</source>
        <translation>Report server properties</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Connection type:</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Enter description...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ReportServersTableView</name>
    <message>
        <source>Report servers</source>
        <translation>Report servers</translation>
    </message>
    <message>
        <source>No report servers yet</source>
        <translation>No report servers yet</translation>
    </message>
    <message>
        <source>Add report server</source>
        <translation>Add report server</translation>
    </message>
    <message>
        <source>Remove selected servers?</source>
        <translation>Remove selected servers?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ReportTargetProperties</name>
    <message>
        <source>Report recipient properties</source>
        <translation>Report recipient properties</translation>
    </message>
    <message>
        <source>No report servers are set</source>
        <translation>No report servers are set</translation>
    </message>
    <message>
        <source>Report protocols are absent</source>
        <translation>Report protocols are absent</translation>
    </message>
    <message>
        <source>Report formats are absent</source>
        <translation>Report formats are absent</translation>
    </message>
    <message>
        <source>Couldn&apos;t get primary server HWID</source>
        <translation>Couldn&apos;t get primary server HWID</translation>
    </message>
    <message>
        <source>Report server:</source>
        <translation>Report server:</translation>
    </message>
    <message>
        <source>Report protocol:</source>
        <translation>Report protocol:</translation>
    </message>
    <message>
        <source>Report format:</source>
        <translation>Report format:</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Use TLS</translation>
    </message>
    <message>
        <source>TLS client certificate path:</source>
        <translation>TLS client certificate path:</translation>
    </message>
    <message>
        <source>Enable reporting</source>
        <translation>Enable reporting</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Enter description...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ReportTargetsTableView</name>
    <message>
        <source>Report recipients</source>
        <translation>Report recipients</translation>
    </message>
    <message>
        <source>No report targets yet</source>
        <translation>No report targets yet</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Add report target</source>
        <translation>Add report target</translation>
    </message>
    <message>
        <source>Remove selected targets?</source>
        <translation>Remove selected targets?</translation>
    </message>
    <message>
        <source>Switch on audit logs for chosen report target?</source>
        <translation>Switch on audit logs for chosen report target?</translation>
    </message>
    <message>
        <source>Switch off audit logs for chosen report target?</source>
        <translation>Switch off audit logs for chosen report target?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>TLS enabled</source>
        <translation>TLS enabled</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>TLS certificate</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>CEF enabled</source>
        <translation>CEF enabled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Enable CEF</source>
        <translation>Enable CEF</translation>
    </message>
</context>
<context>
    <name>ReportsTableView</name>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>No reports yet</source>
        <translation>No reports yet</translation>
    </message>
    <message>
        <source>Add report</source>
        <translation>Add report</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Edit report</translation>
    </message>
    <message>
        <source>Delete selected reports?</source>
        <translation>Delete selected reports?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Day of month</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Day of week</translation>
    </message>
    <message>
        <source>Perpetually</source>
        <translation>Perpetually</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Notify group</source>
        <translation>Notify group</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Last report</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>OpenstackRestoreBlock</name>
    <message>
        <source>Can&apos;t parse domains for current backup.</source>
        <translation>Can&apos;t parse domains for current backup.</translation>
    </message>
    <message>
        <source>There are no domains for current backup.</source>
        <translation>There are no domains for current backup.</translation>
    </message>
    <message>
        <source>Can&apos;t get projects for chosen domain for current backup.</source>
        <translation>Can&apos;t get projects for chosen domain for current backup.</translation>
    </message>
    <message>
        <source>Can&apos;t parse projects for chosen domain.</source>
        <translation>Can&apos;t parse projects for chosen domain.</translation>
    </message>
    <message>
        <source>There are no projects for chosen domain for current backup.</source>
        <translation>There are no projects for chosen domain for current backup.</translation>
    </message>
    <message>
        <source>Can&apos;t get restore parameters for chosen project.</source>
        <translation>Can&apos;t get restore parameters for chosen project.</translation>
    </message>
    <message>
        <source>Can&apos;t parse restore parameters for current project.</source>
        <translation>Can&apos;t parse restore parameters for current project.</translation>
    </message>
    <message>
        <source>Can&apos;t parse %1 to get its id</source>
        <translation>Can&apos;t parse %1 to get its id</translation>
    </message>
    <message>
        <source>domain data</source>
        <translation>domain data</translation>
    </message>
    <message>
        <source>project data</source>
        <translation>project data</translation>
    </message>
    <message>
        <source>Restore to initial project:</source>
        <translation>Restore to initial project:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domain:</translation>
    </message>
    <message>
        <source>Select domain</source>
        <translation>Select domain</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Select project</translation>
    </message>
</context>
<context>
    <name>RepositoryManagementPage</name>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Chain is undefined</source>
        <translation>Chain is undefined</translation>
    </message>
    <message>
        <source>No available clients to restore data. View is closed.</source>
        <translation>No available clients to restore data. View is closed.</translation>
    </message>
    <message>
        <source>Restore is possible only for an online client with centralized restore or a client in a shared group which also includes at least one online client with centralized restore.</source>
        <translation>Restore is possible only for an online client with centralized restore or a client in a shared group which also includes at least one online client with centralized restore.</translation>
    </message>
    <message>
        <source>Can&apos;t parse restore parameters for current backup.</source>
        <translation>Can&apos;t parse restore parameters for current backup.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;
isn&apos;t suitable for restoring to target resource.

</source>
        <translation>&apos;%1&apos;
isn&apos;t suitable for restoring to target resource.

</translation>
    </message>
    <message>
        <source>Do you want to replace it with
&apos;%1&apos;?</source>
        <translation>Do you want to replace it with
&apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Restore task can&apos;t be created</source>
        <translation>Restore task can&apos;t be created</translation>
    </message>
    <message>
        <source>It is not recommended to use %1 as a destination to restore the archive!</source>
        <translation>It is not recommended to use %1 as a destination to restore the archive!</translation>
    </message>
    <message>
        <source>If you use / as a destination, you may have problems with folders %1</source>
        <translation>If you use / as a destination, you may have problems with folders %1</translation>
    </message>
    <message>
        <source>Directory of unpack can&apos;t be empty!</source>
        <translation>Directory of unpack can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Restoration chain data is corrupted!</source>
        <translation>Restoration chain data is corrupted!</translation>
    </message>
    <message>
        <source>Restoring the module with the selected module settings will replace the data. Continue?</source>
        <translation>Restoring the module with the selected module settings will replace the data. Continue?</translation>
    </message>
    <message>
        <source>Restore destination</source>
        <translation>Restore destination</translation>
    </message>
    <message>
        <source>Restore to the client:</source>
        <translation>Restore to the client:</translation>
    </message>
    <message>
        <source>Directory of unpack:</source>
        <translation>Directory of unpack:</translation>
    </message>
    <message>
        <source>Restore parameters of module:</source>
        <translation>Restore parameters of module:</translation>
    </message>
    <message>
        <source>Restore script:</source>
        <translation>Restore script:</translation>
    </message>
    <message>
        <source>Restore to target resource:</source>
        <translation>Restore to target resource:</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Common module settings</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Domain and project data can&apos;t be empty and should contain their id if the option &quot;Restore to initial project&quot; isn&apos;t checked!</source>
        <translation>Domain and project data can&apos;t be empty and should contain their id if the option &quot;Restore to initial project&quot; isn&apos;t checked!</translation>
    </message>
</context>
<context>
    <name>RepositoryPage</name>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
</context>
<context>
    <name>RepositoryPoolManagement</name>
    <message>
        <source>Backup pool management</source>
        <translation>Backup pool management</translation>
    </message>
    <message>
        <source>No available pools. View is closed.</source>
        <translation>No available pools. View is closed.</translation>
    </message>
    <message>
        <source>No available meta data pools. View is closed.</source>
        <translation>No available meta data pools. View is closed.</translation>
    </message>
    <message>
        <source>There are no file storages associated with filesystem pool &apos;%1&apos;. </source>
        <translation>There are no file storages associated with filesystem pool &apos;%1&apos;. </translation>
    </message>
    <message>
        <source>The metadata will be stored in the emergency local storage directory. </source>
        <translation>The metadata will be stored in the emergency local storage directory. </translation>
    </message>
    <message>
        <source>Add a file storage to this pool or change your selection.</source>
        <translation>Add a file storage to this pool or change your selection.</translation>
    </message>
    <message>
        <source>Destination metadata pool name can&apos;t be empty!</source>
        <translation>Destination metadata pool name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Destination pool name can&apos;t be empty!</source>
        <translation>Destination pool name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Metadata pool</source>
        <translation>Metadata pool</translation>
    </message>
    <message>
        <source>Destination pool</source>
        <translation>Destination pool</translation>
    </message>
    <message>
        <source>Choose destination pool:</source>
        <translation>Choose destination pool:</translation>
    </message>
    <message>
        <source>Move metadata to file pool associated with selected pool</source>
        <translation>Move metadata to file pool associated with selected pool</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>RepositoryRecordDetailsTableView</name>
    <message>
        <source>Backup details</source>
        <translation>Backup details</translation>
    </message>
    <message>
        <source>record</source>
        <translation>record</translation>
    </message>
    <message>
        <source>No backups of this module have extra details</source>
        <translation>No backups of this module have extra details</translation>
    </message>
    <message>
        <source>Choose a module of the repository to see its backups' extra details</source>
        <translation>Choose a module of the repository to see its backups' extra details</translation>
    </message>
    <message>
        <source>Hidden columns: %1. They are filled in once the catalogue's superuser has logged in to the manager: ask them to log in, then open this page again.</source>
        <translation>Hidden columns: %1. They are filled in once the catalogue's superuser has logged in to the manager: ask them to log in, then open this page again.</translation>
    </message>
</context>
<context>
    <name>RepositoryRecordProperties</name>
    <message>
        <source>Backup properties</source>
        <translation>Backup properties</translation>
    </message>
    <message>
        <source>Resource backup properties</source>
        <translation>Resource backup properties</translation>
    </message>
    <message>
        <source>Repository backup properties</source>
        <translation>Repository backup properties</translation>
    </message>
    <message>
        <source>Granular restore list</source>
        <translation>Granular restore list</translation>
    </message>
    <message>
        <source>Granular files list</source>
        <translation>Granular files list</translation>
    </message>
    <message>
        <source>No backup record chosen</source>
        <translation>No backup record chosen</translation>
    </message>
    <message>
        <source>The record has no properties to show</source>
        <translation>The record has no properties to show</translation>
    </message>
</context>
<context>
    <name>RepositoryTableView</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Centralized restore</source>
        <translation>Centralized restore</translation>
    </message>
    <message>
        <source>Verify selected archives?</source>
        <translation>Verify selected archives?</translation>
    </message>
    <message>
        <source>There is(are) %1 groups of repository(ies) which can&apos;t be removed because of live tasks in task queue.</source>
        <translation>There is(are) %1 groups of repository(ies) which can&apos;t be removed because of live tasks in task queue.</translation>
    </message>
    <message>
        <source>Detailed list of repositories IDs and their tasks:

</source>
        <translation>Detailed list of repositories IDs and their tasks:

</translation>
    </message>
    <message>
        <source>Repository ID: %1 Tasks ID: %2
</source>
        <translation>Repository ID: %1 Tasks ID: %2
</translation>
    </message>
    <message>
        <source>Delete selected archives?</source>
        <translation>Delete selected archives?</translation>
    </message>
    <message>
        <source> ids</source>
        <translation> ids</translation>
    </message>
    <message>
        <source>Selected archives have external dependencies</source>
        <translation>Selected archives have external dependencies</translation>
    </message>
    <message>
        <source>Selected ids: </source>
        <translation>Selected ids: </translation>
    </message>
    <message>
        <source>Selected ids and their dependencies: </source>
        <translation>Selected ids and their dependencies: </translation>
    </message>
    <message>
        <source>Delete selected archives with dependencies?</source>
        <translation>Delete selected archives with dependencies?</translation>
    </message>
    <message>
        <source>Backup export</source>
        <translation>Backup export</translation>
    </message>
    <message>
        <source>Task for repository id: %1</source>
        <translation>Task for repository id: %1</translation>
    </message>
    <message>
        <source>Rule for repository id: %1</source>
        <translation>Rule for repository id: %1</translation>
    </message>
    <message>
        <source>Strategy rule for repository id: %1</source>
        <translation>Strategy rule for repository id: %1</translation>
    </message>
    <message>
        <source>Tape cartridges for backups with records IDs: %1</source>
        <translation>Tape cartridges for backups with records IDs: %1</translation>
    </message>
    <message>
        <source>Detailed properties of record: %1</source>
        <translation>Detailed properties of record: %1</translation>
    </message>
    <message>
        <source>Granular restoration for resources with type: %1</source>
        <translation>Granular restoration for resources with type: %1</translation>
    </message>
    <message>
        <source>Extra info of %1 backups</source>
        <translation>Extra info of %1 backups</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy archives</source>
        <translation>Copy archives</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Move archives</source>
        <translation>Move archives</translation>
    </message>
    <message>
        <source>Move metadata</source>
        <translation>Move metadata</translation>
    </message>
    <message>
        <source>Move meta data</source>
        <translation>Move meta data</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Store until</source>
        <translation>Store until</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>Export backup</translation>
    </message>
    <message>
        <source>Tasks priorities</source>
        <translation>Tasks priorities</translation>
    </message>
    <message>
        <source>Service tasks priorities setting</source>
        <translation>Service tasks priorities setting</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Reference record</source>
        <translation>Reference record</translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation>Task ID</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Task type</translation>
    </message>
    <message>
        <source>Verification status</source>
        <translation>Verification status</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>Rule ID</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Strategy ID</source>
        <translation>Strategy ID</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Strategy name</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Info file</source>
        <translation>Info file</translation>
    </message>
    <message>
        <source>Info file size</source>
        <translation>Info file size</translation>
    </message>
    <message>
        <source>Archive file</source>
        <translation>Archive file</translation>
    </message>
    <message>
        <source>Archive size</source>
        <translation>Archive size</translation>
    </message>
    <message>
        <source>Snapshot file</source>
        <translation>Snapshot file</translation>
    </message>
    <message>
        <source>Snapshot size</source>
        <translation>Snapshot size</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Creation duration</source>
        <translation>Creation duration</translation>
    </message>
    <message>
        <source>Transmission duration</source>
        <translation>Transmission duration</translation>
    </message>
    <message>
        <source>Server compress duration</source>
        <translation>Server compress duration</translation>
    </message>
    <message>
        <source>Crypt duration</source>
        <translation>Crypt duration</translation>
    </message>
    <message>
        <source>Last obsoleted notification</source>
        <translation>Last obsoleted notification</translation>
    </message>
    <message>
        <source>Last verification</source>
        <translation>Last verification</translation>
    </message>
    <message>
        <source>Digitally signed</source>
        <translation>Digitally signed</translation>
    </message>
    <message>
        <source>Compression type</source>
        <translation>Compression type</translation>
    </message>
    <message>
        <source>Split into parts, Gb</source>
        <translation>Split into parts, Gb</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Global schedule</translation>
    </message>
    <message>
        <source>Strategy rule</source>
        <translation>Strategy rule</translation>
    </message>
    <message>
        <source>Tape cartridges</source>
        <translation>Tape cartridges</translation>
    </message>
    <message>
        <source>Record properties</source>
        <translation>Record properties</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>No backups yet</translation>
    </message>
</context>
<context>
    <name>RuleExtraGroup</name>
    <message>
        <source>Extra rule parameters</source>
        <translation>Extra rule parameters</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Storage capacity</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>Gb</translation>
    </message>
    <message>
        <source>Client storage capacity</source>
        <translation>Client storage capacity</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Normal script</source>
        <translation>Normal script</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Path...</translation>
    </message>
    <message>
        <source>Exception script</source>
        <translation>Exception script</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Restore script</translation>
    </message>
</context>
<context>
    <name>RuleNotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Normal execution</source>
        <translation>Normal execution</translation>
    </message>
    <message>
        <source>E-mail CC</source>
        <translation>E-mail CC</translation>
    </message>
    <message>
        <source>Execution with exceptions</source>
        <translation>Execution with exceptions</translation>
    </message>
    <message>
        <source>Verify copy</source>
        <translation>Verify copy</translation>
    </message>
    <message>
        <source>Finish rule validity</source>
        <translation>Finish rule validity</translation>
    </message>
    <message>
        <source>Finish pool capacity</source>
        <translation>Finish pool capacity</translation>
    </message>
</context>
<context>
    <name>RuleSettingsGroup</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Enable after creation</source>
        <translation>Enable after creation</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Validity start period</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Validity end period</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Transfer buffer size</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Common module settings</translation>
    </message>
</context>
<context>
    <name>RuleVerifyingGroup</name>
    <message>
        <source>Verifying</source>
        <translation>Verifying</translation>
    </message>
    <message>
        <source>Verify archives each</source>
        <translation>Verify archives each</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Storage duration</translation>
    </message>
    <message>
        <source>Move to pool after</source>
        <translation>Move to pool after</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Auto delete</translation>
    </message>
    <message>
        <source>Inform</source>
        <translation>Inform</translation>
    </message>
    <message>
        <source>Client can delete this rule archives</source>
        <translation>Client can delete this rule archives</translation>
    </message>
    <message>
        <source>Client is authorised to delete this rule archives from repository</source>
        <translation>Client is authorised to delete this rule archives from repository</translation>
    </message>
</context>
<context>
    <name>SecretMethodProperties</name>
    <message>
        <source>Secret method properties</source>
        <translation>Secret method properties</translation>
    </message>
    <message>
        <source>Secret method</source>
        <translation>Secret method</translation>
    </message>
    <message>
        <source>There are no secrets storages. View is closed.</source>
        <translation>There are no secrets storages. View is closed.</translation>
    </message>
    <message>
        <source>Secret method name</source>
        <translation>Secret method name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Secret storage name</source>
        <translation>Secret storage name</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Token data</source>
        <translation>Token data</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Path...</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SecretMethodsTableView</name>
    <message>
        <source>Secret methods</source>
        <translation>Secret methods</translation>
    </message>
    <message>
        <source>No secret methods yet</source>
        <translation>No secret methods yet</translation>
    </message>
    <message>
        <source>Add secret method</source>
        <translation>Add secret method</translation>
    </message>
    <message>
        <source>Clone secret method</source>
        <translation>Clone secret method</translation>
    </message>
    <message>
        <source>Edit secret method: %1</source>
        <translation>Edit secret method: %1</translation>
    </message>
    <message>
        <source>Associate method with a user</source>
        <translation>Associate method with a user</translation>
    </message>
    <message>
        <source>Delete selected secret method(s)?</source>
        <translation>Delete selected secret method(s)?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Method name</source>
        <translation>Method name</translation>
    </message>
    <message>
        <source>Storage ID</source>
        <translation>Storage ID</translation>
    </message>
    <message>
        <source>Storage name</source>
        <translation>Storage name</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Method path</source>
        <translation>Method path</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>User link</source>
        <translation>User link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SecretStorageProperties</name>
    <message>
        <source>Secret storage properties</source>
        <translation>Secret storage properties</translation>
    </message>
    <message>
        <source>Secret storage</source>
        <translation>Secret storage</translation>
    </message>
    <message>
        <source>Secret storage name</source>
        <translation>Secret storage name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Secret storage type</source>
        <translation>Secret storage type</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA certificate</translation>
    </message>
    <message>
        <source>Copy the contents of the CA certificate file if it is needed</source>
        <translation>Copy the contents of the CA certificate file if it is needed</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SecretStoragesTableView</name>
    <message>
        <source>Secret storages</source>
        <translation>Secret storages</translation>
    </message>
    <message>
        <source>No secret storages yet</source>
        <translation>No secret storages yet</translation>
    </message>
    <message>
        <source>Methods list of secret strorage: %1</source>
        <translation>Methods list of secret strorage: %1</translation>
    </message>
    <message>
        <source>Add secret strorage</source>
        <translation>Add secret strorage</translation>
    </message>
    <message>
        <source>Edit secret strorage: %1</source>
        <translation>Edit secret strorage: %1</translation>
    </message>
    <message>
        <source>Delete selected secret strorage(s)?</source>
        <translation>Delete selected secret strorage(s)?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Storage name</source>
        <translation>Storage name</translation>
    </message>
    <message>
        <source>Storage type</source>
        <translation>Storage type</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA certificate</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>View methods</source>
        <translation>View methods</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ServerInfo</name>
    <message>
        <source>Server information</source>
        <translation>Server information</translation>
    </message>
</context>
<context>
    <name>ServerWait</name>
    <message>
        <source>The server %1 has not answered the previous request yet: this one was not sent</source>
        <translation>The server %1 has not answered the previous request yet: this one was not sent</translation>
    </message>
    <message>
        <source>Waiting for the server %1 to answer</source>
        <translation>Waiting for the server %1 to answer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
</context>
<context>
    <name>ShellLogic</name>
    <message>
        <source>Pools groups</source>
        <translation>Pools groups</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategies</translation>
    </message>
    <message>
        <source>Global Schedule</source>
        <translation>Global Schedule</translation>
    </message>
    <message>
        <source>Group rules</source>
        <translation>Group rules</translation>
    </message>
    <message>
        <source>Client requests</source>
        <translation>Client requests</translation>
    </message>
    <message>
        <source>Disaster recovery plan</source>
        <translation>Disaster recovery plan</translation>
    </message>
    <message>
        <source>Remote Replication</source>
        <translation>Remote Replication</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Secret strorages</source>
        <translation>Secret strorages</translation>
    </message>
    <message>
        <source>Roles associations</source>
        <translation>Roles associations</translation>
    </message>
    <message>
        <source>Storages</source>
        <translation>Storages</translation>
    </message>
    <message>
        <source>Pools</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Pool groups</source>
        <translation>Pool groups</translation>
    </message>
    <message>
        <source>Pools substitution</source>
        <translation>Pools substitution</translation>
    </message>
    <message>
        <source>File systems</source>
        <translation>File systems</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Block devices</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>Tape cartridges</source>
        <translation>Tape cartridges</translation>
    </message>
    <message>
        <source>Tape libraries</source>
        <translation>Tape libraries</translation>
    </message>
    <message>
        <source>Client defined storages</source>
        <translation>Client defined storages</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Export/import</source>
        <translation>Export/import</translation>
    </message>
    <message>
        <source>Maintenance plan</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Technical panel</source>
        <translation>Technical panel</translation>
    </message>
    <message>
        <source>DashBoard</source>
        <translation>DashBoard</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Task Queue</source>
        <translation>Task Queue</translation>
    </message>
    <message>
        <source>Kestrova Servers</source>
        <translation>Kestrova Servers</translation>
    </message>
    <message>
        <source>Notification groups</source>
        <translation>Notification groups</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Supervisors</translation>
    </message>
    <message>
        <source>Maintainers</source>
        <translation>Maintainers</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>Client group administrators</source>
        <translation>Client group administrators</translation>
    </message>
    <message>
        <source>Auditors</source>
        <translation>Auditors</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Client groups</translation>
    </message>
    <message>
        <source>Media servers</source>
        <translation>Media servers</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Tape Libraries Tasks Queue</source>
        <translation>Tape Libraries Tasks Queue</translation>
    </message>
    <message>
        <source>Clouds Tasks Queue</source>
        <translation>Clouds Tasks Queue</translation>
    </message>
    <message>
        <source>Notifications Queue</source>
        <translation>Notifications Queue</translation>
    </message>
    <message>
        <source>Export/Import task queue</source>
        <translation>Export/Import task queue</translation>
    </message>
    <message>
        <source>Service tasks priorities setting</source>
        <translation>Service tasks priorities setting</translation>
    </message>
    <message>
        <source>Requests to add rule</source>
        <translation>Requests to add rule</translation>
    </message>
    <message>
        <source>Requests to add new rules to global schedule</source>
        <translation>Requests to add new rules to global schedule</translation>
    </message>
    <message>
        <source>Requests to delete rule</source>
        <translation>Requests to delete rule</translation>
    </message>
    <message>
        <source>Requests to delete rules from global schedule</source>
        <translation>Requests to delete rules from global schedule</translation>
    </message>
    <message>
        <source>Connection settings</source>
        <translation>Connection settings</translation>
    </message>
    <message>
        <source>Groups and roles associations</source>
        <translation>Groups and roles associations</translation>
    </message>
    <message>
        <source>System list</source>
        <translation>System list</translation>
    </message>
    <message>
        <source>Export and import system list</source>
        <translation>Export and import system list</translation>
    </message>
    <message>
        <source>Export rules</source>
        <translation>Export rules</translation>
    </message>
    <message>
        <source>Import rules</source>
        <translation>Import rules</translation>
    </message>
    <message>
        <source>Secret storages list</source>
        <translation>Secret storages list</translation>
    </message>
    <message>
        <source>Secret strorages list</source>
        <translation>Secret strorages list</translation>
    </message>
    <message>
        <source>Secret methods list</source>
        <translation>Secret methods list</translation>
    </message>
    <message>
        <source>User access to secret methods</source>
        <translation>User access to secret methods</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Diagnostics panel</source>
        <translation>Diagnostics panel</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Queues</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Reports and notifications</source>
        <translation>Reports and notifications</translation>
    </message>
    <message>
        <source>Domain controllers</source>
        <translation>Domain controllers</translation>
    </message>
    <message>
        <source>Export and import between instances</source>
        <translation>Export and import between instances</translation>
    </message>
    <message>
        <source>Secret storages settings</source>
        <translation>Secret storages settings</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Client logs</translation>
    </message>
    <message>
        <source>Media server logs</source>
        <translation>Media server logs</translation>
    </message>
    <message>
        <source>Global schedule logs</source>
        <translation>Global schedule logs</translation>
    </message>
    <message>
        <source>Task queue logs</source>
        <translation>Task queue logs</translation>
    </message>
    <message>
        <source>Repository logs</source>
        <translation>Repository logs</translation>
    </message>
    <message>
        <source>Authentication logs</source>
        <translation>Authentication logs</translation>
    </message>
    <message>
        <source>Security audit logs</source>
        <translation>Security audit logs</translation>
    </message>
    <message>
        <source>General media servers settings</source>
        <translation>General media servers settings</translation>
    </message>
    <message>
        <source>General logs settings for all media servers</source>
        <translation>General logs settings for all media servers</translation>
    </message>
    <message>
        <source>General clients settings</source>
        <translation>General clients settings</translation>
    </message>
    <message>
        <source>General logs settings for all clients</source>
        <translation>General logs settings for all clients</translation>
    </message>
    <message>
        <source>Log purge</source>
        <translation>Log purge</translation>
    </message>
    <message>
        <source>Local media servers settings</source>
        <translation>Local media servers settings</translation>
    </message>
    <message>
        <source>Local logs settings for media servers</source>
        <translation>Local logs settings for media servers</translation>
    </message>
    <message>
        <source>Local clients settings</source>
        <translation>Local clients settings</translation>
    </message>
    <message>
        <source>Local logs settings for clients</source>
        <translation>Local logs settings for clients</translation>
    </message>
    <message>
        <source>Report servers</source>
        <translation>Report servers</translation>
    </message>
    <message>
        <source>Report targets</source>
        <translation>Report targets</translation>
    </message>
    <message>
        <source>General log settings</source>
        <translation>General log settings</translation>
    </message>
    <message>
        <source>Local log settings</source>
        <translation>Local log settings</translation>
    </message>
    <message>
        <source>Remote log settings</source>
        <translation>Remote log settings</translation>
    </message>
</context>
<context>
    <name>SlotsProperties</name>
    <message>
        <source>Slot properties</source>
        <translation>Slot properties</translation>
    </message>
    <message>
        <source>Slots and loaded cartridges</source>
        <translation>Slots and loaded cartridges</translation>
    </message>
    <message>
        <source>Volume tags: </source>
        <translation>Volume tags: </translation>
    </message>
    <message>
        <source>Some of the chosen slots are empty or their cartrigdes have &quot;CLEAN&quot; type or have forbidden status for current operation. These slots are excluded from processing.</source>
        <translation>Some of the chosen slots are empty or their cartrigdes have &quot;CLEAN&quot; type or have forbidden status for current operation. These slots are excluded from processing.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Move the cartridge into selected slot?</source>
        <translation>Move the cartridge into selected slot?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format the cartridge(s)?</source>
        <translation>Format the cartridge(s)?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Check the cartridge(s)?</source>
        <translation>Check the cartridge(s)?</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Erase the cartridge(s)?</source>
        <translation>Erase the cartridge(s)?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import the cartridge into slot:  </source>
        <translation>Import the cartridge into slot:  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export the cartridge?</source>
        <translation>Export the cartridge?</translation>
    </message>
    <message>
        <source>Remove the cartridge from mail slot and press OK</source>
        <translation>Remove the cartridge from mail slot and press OK</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Inventory the cartridge(s)?</source>
        <translation>Inventory the cartridge(s)?</translation>
    </message>
    <message>
        <source>An error has occurred during previous operation.</source>
        <translation>An error has occurred during previous operation.</translation>
    </message>
    <message>
        <source>Slot: </source>
        <translation>Slot: </translation>
    </message>
    <message>
        <source>Long erase: </source>
        <translation>Long erase: </translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Pool: </translation>
    </message>
    <message>
        <source>Insert the cartridge into the mail slot and then press OK</source>
        <translation>Insert the cartridge into the mail slot and then press OK</translation>
    </message>
    <message>
        <source>Ignore non-critical errors</source>
        <translation>Ignore non-critical errors</translation>
    </message>
    <message>
        <source>Work with tape libraries is limited. 
Please switch on service mode in global configuration to access all operations.</source>
        <translation>Work with tape libraries is limited. 
Please switch on service mode in global configuration to access all operations.</translation>
    </message>
    <message>
        <source>Robot:</source>
        <translation>Robot:</translation>
    </message>
    <message>
        <source>Tape drive:</source>
        <translation>Tape drive:</translation>
    </message>
    <message>
        <source>Loaded tapes</source>
        <translation>Loaded tapes</translation>
    </message>
    <message>
        <source>Transfer element</source>
        <translation>Transfer element</translation>
    </message>
    <message>
        <source>Loaded from slot</source>
        <translation>Loaded from slot</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Cartridge type</source>
        <translation>Cartridge type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Current mount point</source>
        <translation>Current mount point</translation>
    </message>
    <message>
        <source>No cartridge in this drive</source>
        <translation>No cartridge in this drive</translation>
    </message>
    <message>
        <source>Library slots</source>
        <translation>Library slots</translation>
    </message>
    <message>
        <source>Slot number</source>
        <translation>Slot number</translation>
    </message>
    <message>
        <source>Slot type</source>
        <translation>Slot type</translation>
    </message>
    <message>
        <source>No slots in this changer</source>
        <translation>No slots in this changer</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Service mode</source>
        <translation>Service mode</translation>
    </message>
    <message numerus="yes">
        <source>%n unauthorized clients</source>
        <translation>
            <numerusform>%n unauthorized client</numerusform>
            <numerusform>%n unauthorized clients</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unauthorized media servers</source>
        <translation>
            <numerusform>%n unauthorized media server</numerusform>
            <numerusform>%n unauthorized media servers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n obsoleted rules</source>
        <translation>
            <numerusform>%n obsoleted rules</numerusform>
            <numerusform>%n obsoleted rules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n obsoleted strategies</source>
        <translation>
            <numerusform>%n obsoleted strategies</numerusform>
            <numerusform>%n obsoleted strategies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n client requests to add rule</source>
        <translation>
            <numerusform>%n client requests to add rule</numerusform>
            <numerusform>%n client requests to add rule</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n client requests to delete rule</source>
        <translation>
            <numerusform>%n client requests to delete rule</numerusform>
            <numerusform>%n client requests to delete rule</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageInfo</name>
    <message>
        <source>Storage information</source>
        <translation>Storage information</translation>
    </message>
    <message>
        <source>No storage chosen</source>
        <translation>No storage chosen</translation>
    </message>
</context>
<context>
    <name>StoragesPage</name>
    <message>
        <source>Storages</source>
        <translation>Storages</translation>
    </message>
</context>
<context>
    <name>StrategyRulesTableView</name>
    <message>
        <source>Policy rules</source>
        <translation>Policy rules</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Strategy rules</translation>
    </message>
    <message>
        <source>Add strategy rule</source>
        <translation>Add strategy rule</translation>
    </message>
    <message>
        <source>Clone strategy rule</source>
        <translation>Clone strategy rule</translation>
    </message>
    <message>
        <source>Strategy rule properties</source>
        <translation>Strategy rule properties</translation>
    </message>
    <message>
        <source>Chosen resources should have the same resource type. Please correct your choice.</source>
        <translation>Chosen resources should have the same resource type. Please correct your choice.</translation>
    </message>
    <message>
        <source>Edit several rules of strategy ID: %1</source>
        <translation>Edit several rules of strategy ID: %1</translation>
    </message>
    <message>
        <source>Delete selected strategy rules with related archives?</source>
        <translation>Delete selected strategy rules with related archives?</translation>
    </message>
    <message>
        <source>Delete selected strategy rules?</source>
        <translation>Delete selected strategy rules?</translation>
    </message>
    <message>
        <source>List of early prepared resources. Strategy ID: %1, Name: %2</source>
        <translation>List of early prepared resources. Strategy ID: %1, Name: %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Strategy ID</source>
        <translation>Strategy ID</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Normal execution script</source>
        <translation>Normal execution script</translation>
    </message>
    <message>
        <source>Exception execution script</source>
        <translation>Exception execution script</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Restore script</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>No strategy rules yet</source>
        <translation>No strategy rules yet</translation>
    </message>
</context>
<context>
    <name>Supervisors</name>
    <message>
        <source>Supervisors</source>
        <translation>Supervisors</translation>
    </message>
    <message>
        <source>No supervisors yet</source>
        <translation>No supervisors yet</translation>
    </message>
    <message>
        <source>Add supervisor</source>
        <translation>Add supervisor</translation>
    </message>
    <message>
        <source>Delete selected supervisors?</source>
        <translation>Delete selected supervisors?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SupervisorsProperties</name>
    <message>
        <source>Supervisor properties</source>
        <translation>Supervisor properties</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>No available users. View is closed.</translation>
    </message>
    <message>
        <source>User name field can&apos;t be empty!</source>
        <translation>User name field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>User name: </translation>
    </message>
</context>
<context>
    <name>TableExportDialog</name>
    <message>
        <source>%1 of %2 rows, the page shown, were written</source>
        <translation>%1 of %2 rows, the page shown, were written</translation>
    </message>
    <message>
        <source>Rows written: %1</source>
        <translation>Rows written: %1</translation>
    </message>
    <message>
        <source>The table is exported to file %1</source>
        <translation>The table is exported to file %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Export table to file</source>
        <translation>Export table to file</translation>
    </message>
    <message>
        <source>Internal KSM error</source>
        <translation>Internal KSM error</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>Unable to export table to file %1</source>
        <translation>Unable to export table to file %1</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
</context>
<context>
    <name>TableSettingsDialog</name>
    <message>
        <source>Column settings</source>
        <translation>Column settings</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Multiselection</source>
        <translation>Multiselection</translation>
    </message>
</context>
<context>
    <name>TapeCartridgesProperties</name>
    <message>
        <source>Tape cartridge properties</source>
        <translation>Tape cartridge properties</translation>
    </message>
    <message>
        <source>Volume tag name can&apos;t be empty!</source>
        <translation>Volume tag name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Pool is invalid!</source>
        <translation>Pool is invalid!</translation>
    </message>
    <message>
        <source>The created cartridge could be added to the tape libraries with following IDs: %1</source>
        <translation>The created cartridge could be added to the tape libraries with following IDs: %1</translation>
    </message>
    <message>
        <source>Add tape cartridges</source>
        <translation>Add tape cartridges</translation>
    </message>
    <message>
        <source>The cartridge that will be created is not suitable to the tape libraries of the selected media server. The cartridge has %1 type, and the existing tape libraries have %2 type.</source>
        <translation>The cartridge that will be created is not suitable to the tape libraries of the selected media server. The cartridge has %1 type, and the existing tape libraries have %2 type.</translation>
    </message>
    <message>
        <source>The created cartridge belongs to a media server that currently does not have tape libraries. This cartridge can only be used in the %1 type tape library.</source>
        <translation>The created cartridge belongs to a media server that currently does not have tape libraries. This cartridge can only be used in the %1 type tape library.</translation>
    </message>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Service mode is OFF. Current view is closed.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Volume tag</source>
        <translation>Volume tag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>TapeCartridgesTableView</name>
    <message>
        <source>Tape cartridges</source>
        <translation>Tape cartridges</translation>
    </message>
    <message>
        <source>Please switch on service mode in global configuration to continue working with tape cartridges.</source>
        <translation>Please switch on service mode in global configuration to continue working with tape cartridges.</translation>
    </message>
    <message>
        <source>There are no associated tape libraries pools!</source>
        <translation>There are no associated tape libraries pools!</translation>
    </message>
    <message>
        <source>Add tape cartridges</source>
        <translation>Add tape cartridges</translation>
    </message>
    <message>
        <source>Edit tape cartridges</source>
        <translation>Edit tape cartridges</translation>
    </message>
    <message>
        <source>Clone tape cartridges</source>
        <translation>Clone tape cartridges</translation>
    </message>
    <message>
        <source>%1 selected cartridges?</source>
        <translation>%1 selected cartridges?</translation>
    </message>
    <message>
        <source>

Warning
 After unfreezing the cartridge(s), the expiration date of backups will continue. Some backups could be deleted.</source>
        <translation>

Warning
 After unfreezing the cartridge(s), the expiration date of backups will continue. Some backups could be deleted.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete %1 cartridge%2 from the collection?</source>
        <translation>Delete %1 cartridge%2 from the collection?</translation>
    </message>
    <message>
        <source>s</source>
        <comment>plural ending of cartridge</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Repositories for tape cartridges with IDs: %1</source>
        <translation>Repositories for tape cartridges with IDs: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Unfreeze</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>Unsuspend</source>
        <translation>Unsuspend</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Non-critical errors</source>
        <translation>Non-critical errors</translation>
    </message>
    <message>
        <source>Free capacity, GB</source>
        <translation>Free capacity, GB</translation>
    </message>
    <message>
        <source>Used memory amount, GB</source>
        <translation>Used memory amount, GB</translation>
    </message>
    <message>
        <source>Volume tag</source>
        <translation>Volume tag</translation>
    </message>
    <message>
        <source>Backups count</source>
        <translation>Backups count</translation>
    </message>
    <message>
        <source>Unexpired backups count</source>
        <translation>Unexpired backups count</translation>
    </message>
    <message>
        <source>Backup size</source>
        <translation>Backup size</translation>
    </message>
    <message>
        <source>Cartridge mounts</source>
        <translation>Cartridge mounts</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositories</translation>
    </message>
    <message>
        <source>No tape cartridges yet</source>
        <translation>No tape cartridges yet</translation>
    </message>
</context>
<context>
    <name>TapeDrivesProperties</name>
    <message>
        <source>Tape drive properties</source>
        <translation>Tape drive properties</translation>
    </message>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Service mode is OFF. Current view is closed.</translation>
    </message>
    <message>
        <source>Tape drives not yet in the library</source>
        <translation>Tape drives not yet in the library</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>SCSI path</source>
        <translation>SCSI path</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Vendor ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>NST device path</source>
        <translation>NST device path</translation>
    </message>
    <message>
        <source>SG Device path</source>
        <translation>SG Device path</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Transfer element number</source>
        <translation>Transfer element number</translation>
    </message>
    <message>
        <source>Select the tape drives to add, then press Apply.</source>
        <translation>Select the tape drives to add, then press Apply.</translation>
    </message>
</context>
<context>
    <name>TapeLibrariesProperties</name>
    <message>
        <source>Tape library properties</source>
        <translation>Tape library properties</translation>
    </message>
    <message>
        <source>Media server name is invalid!</source>
        <translation>Media server name is invalid!</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Pool name is invalid!</translation>
    </message>
    <message>
        <source>Vendor name or product name can&apos;t be empty!</source>
        <translation>Vendor name or product name can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Please choose available medium changer from the table!</source>
        <translation>Please choose available medium changer from the table!</translation>
    </message>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Service mode is OFF. Current view is closed.</translation>
    </message>
    <message>
        <source>Tape library</source>
        <translation>Tape library</translation>
    </message>
    <message>
        <source>Choose media server:</source>
        <translation>Choose media server:</translation>
    </message>
    <message>
        <source>Import loaded cartridges to the pool:</source>
        <translation>Import loaded cartridges to the pool:</translation>
    </message>
    <message>
        <source>Vendor Id:</source>
        <translation>Vendor Id:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Number of slots:</source>
        <translation>Number of slots:</translation>
    </message>
    <message>
        <source>Numbers of import/export slots:</source>
        <translation>Numbers of import/export slots:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Medium changers</source>
        <translation>Medium changers</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>SCSI path</source>
        <translation>SCSI path</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Vendor ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Device path</source>
        <translation>Device path</translation>
    </message>
    <message>
        <source>SG Device path</source>
        <translation>SG Device path</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Choose a media server to list its medium changers</source>
        <translation>Choose a media server to list its medium changers</translation>
    </message>
    <message>
        <source>Tape drives</source>
        <translation>Tape drives</translation>
    </message>
    <message>
        <source>Transfer element number</source>
        <translation>Transfer element number</translation>
    </message>
    <message>
        <source>Choose a medium changer to list its tape drives</source>
        <translation>Choose a medium changer to list its tape drives</translation>
    </message>
    <message>
        <source>Choose a media server first</source>
        <translation>Choose a media server first</translation>
    </message>
</context>
<context>
    <name>TapeLibrariesTableView</name>
    <message>
        <source>Tape libraries</source>
        <translation>Tape libraries</translation>
    </message>
    <message>
        <source>Work with tape libraries is limited. 
Please switch on service mode in global configuration to access all operations.</source>
        <translation>Work with tape libraries is limited. 
Please switch on service mode in global configuration to access all operations.</translation>
    </message>
    <message>
        <source>There are no associated tape libraries pools!</source>
        <translation>There are no associated tape libraries pools!</translation>
    </message>
    <message>
        <source>Add tape library</source>
        <translation>Add tape library</translation>
    </message>
    <message>
        <source>Delete lib</source>
        <translation>Delete lib</translation>
    </message>
    <message>
        <source>Delete current lib?

After removing the tape library:

1) to continue working with cartridges, you need to import them into another library;

2) data about backups, cartridges, pools, strategies and schedules will be saved in the backup system.</source>
        <translation>Delete current lib?

After removing the tape library:

1) to continue working with cartridges, you need to import them into another library;

2) data about backups, cartridges, pools, strategies and schedules will be saved in the backup system.</translation>
    </message>
    <message>
        <source>Slots and loaded cartridges</source>
        <translation>Slots and loaded cartridges</translation>
    </message>
    <message>
        <source>All tape drives for current robot were added already.</source>
        <translation>All tape drives for current robot were added already.</translation>
    </message>
    <message>
        <source>Add tape drive</source>
        <translation>Add tape drive</translation>
    </message>
    <message>
        <source>Delete drive</source>
        <translation>Delete drive</translation>
    </message>
    <message>
        <source>Delete current tape drive?</source>
        <translation>Delete current tape drive?</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Do you want to clean selected tape drive?</source>
        <translation>Do you want to clean selected tape drive?</translation>
    </message>
    <message>
        <source>Robots properties</source>
        <translation>Robots properties</translation>
    </message>
    <message>
        <source>SCSI path: </source>
        <translation>SCSI path: </translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Device: </translation>
    </message>
    <message>
        <source>Tape drives properties</source>
        <translation>Tape drives properties</translation>
    </message>
    <message>
        <source>NST device path: </source>
        <translation>NST device path: </translation>
    </message>
    <message>
        <source>Element number: </source>
        <translation>Element number: </translation>
    </message>
    <message>
        <source>Tape library addition mode: </source>
        <translation>Tape library addition mode: </translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>All libraries</source>
        <translation>All libraries</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Vendor ID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Media server</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No tape libraries yet</source>
        <translation>No tape libraries yet</translation>
    </message>
    <message>
        <source>Medium changers at selected library</source>
        <translation>Medium changers at selected library</translation>
    </message>
    <message>
        <source>SCSI path</source>
        <translation>SCSI path</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>No medium changers in this library</source>
        <translation>No medium changers in this library</translation>
    </message>
    <message>
        <source>Tape drives at selected library</source>
        <translation>Tape drives at selected library</translation>
    </message>
    <message>
        <source>NST device path</source>
        <translation>NST device path</translation>
    </message>
    <message>
        <source>Transfer element number</source>
        <translation>Transfer element number</translation>
    </message>
    <message>
        <source>No tape drives in this library</source>
        <translation>No tape drives in this library</translation>
    </message>
</context>
<context>
    <name>TechPanelLogic</name>
    <message>
        <source>Данный тест проверяет наличие таблиц параметров тонких настроек по всем возможным модулям </source>
        <translation>This test checks that every module has all of its fine-tuning parameter tables </translation>
    </message>
    <message>
        <source>[Ошибка] Для модуля %1 отсутствуют некоторые таблицы </source>
        <translation>[Error] Some tables of module %1 are missing </translation>
    </message>
    <message>
        <source>Следующие таблицы отсутствуют: </source>
        <translation>The following tables are missing: </translation>
    </message>
    <message>
        <source>Все таблицы тонких настроек модулей в наличии!</source>
        <translation>All fine-tuning tables of the modules are present!</translation>
    </message>
    <message>
        <source>В проверке участвуют следующие таблицы: </source>
        <translation>The check covers these tables: </translation>
    </message>
    <message>
        <source>[Ошибка] В таблицах модуля %1 имеются различия в параметрах.</source>
        <translation>[Error] The tables of module %1 differ in their parameters.</translation>
    </message>
    <message>
        <source>Все параметры таблиц тонких настроек модулей идентичны!</source>
        <translation>The parameters of all the modules' fine-tuning tables are identical!</translation>
    </message>
    <message>
        <source>таблица клиентов модуля</source>
        <translation>module client table</translation>
    </message>
    <message>
        <source>таблица параметров записей репозитория</source>
        <translation>repository record parameter table</translation>
    </message>
    <message>
        <source>таблица параметров правил</source>
        <translation>rule parameter table</translation>
    </message>
    <message>
        <source>таблица параметров стратегий</source>
        <translation>strategy parameter table</translation>
    </message>
    <message>
        <source>таблица параметров заданий</source>
        <translation>task parameter table</translation>
    </message>
    <message>
        <source>таблица параметров удалённой репликации</source>
        <translation>remote replication parameter table</translation>
    </message>
    <message>
        <source>Данный тест сравнивает состав параметров таблиц тонких настроек модулей. </source>
        <translation>This test compares the parameters of the modules&apos; fine-tuning tables. </translation>
    </message>
    <message>
        <source>таблицы параметров правил, стратегий и заданий каждого модуля, а также его таблица параметров удалённой репликации (в случае, если она должна существовать).</source>
        <translation>the rule, strategy and task parameter tables of every module, and its remote replication parameter table (where the module should have it).</translation>
    </message>
</context>
<context>
    <name>TextInputTestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UnauthorisedClients</name>
    <message>
        <source>Unauthorised clients</source>
        <translation>Unauthorised clients</translation>
    </message>
    <message>
        <source>No unauthorised clients</source>
        <translation>No unauthorised clients</translation>
    </message>
    <message>
        <source>Authorise selected clients?</source>
        <translation>Authorise selected clients?</translation>
    </message>
    <message>
        <source>Delete selected unauthorised clients?</source>
        <translation>Delete selected unauthorised clients?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>OS type</source>
        <translation>OS type</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>OS distributor</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Last online</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Authorise</source>
        <translation>Authorise</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UnauthorisedMediaServers</name>
    <message>
        <source>Unauthorised media servers</source>
        <translation>Unauthorised media servers</translation>
    </message>
    <message>
        <source>No unauthorised media servers</source>
        <translation>No unauthorised media servers</translation>
    </message>
    <message>
        <source>Authorise media servers?</source>
        <translation>Authorise media servers?</translation>
    </message>
    <message>
        <source>Delete selected unauthorised media servers?</source>
        <translation>Delete selected unauthorised media servers?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>Last online</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Authorise</source>
        <translation>Authorise</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UrgentBackup</name>
    <message>
        <source>Urgent backup</source>
        <translation>Urgent backup</translation>
    </message>
    <message>
        <source>Current client is unavailable. View is closed.</source>
        <translation>Current client is unavailable. View is closed.</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>There are no available pools.</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>There are no available clients. View is closed.</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Resource can`t be empty!</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Transfer buffer size is invalid</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>Current client has no available modules.</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>List of backup types is empty.</translation>
    </message>
    <message>
        <source>There are no data about algorithms for current client.</source>
        <translation>There are no data about algorithms for current client.</translation>
    </message>
    <message>
        <source>Are you sure you want to archive the resource: %1? It will be deleted from the host after the archiving task is completed.</source>
        <translation>Are you sure you want to archive the resource: %1? It will be deleted from the host after the archiving task is completed.</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Storage duration</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Transfer buffer size</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Common module settings</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>UserAccessToSecretsProperties</name>
    <message>
        <source>Access to secrets properties</source>
        <translation>Access to secrets properties</translation>
    </message>
    <message>
        <source>Secret method</source>
        <translation>Secret method</translation>
    </message>
    <message>
        <source>No available secret storages. View is closed.</source>
        <translation>No available secret storages. View is closed.</translation>
    </message>
    <message>
        <source>No available secret methods. View is closed.</source>
        <translation>No available secret methods. View is closed.</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>No available users. View is closed.</translation>
    </message>
    <message>
        <source>Secret storage name</source>
        <translation>Secret storage name</translation>
    </message>
    <message>
        <source>Secret method name</source>
        <translation>Secret method name</translation>
    </message>
    <message>
        <source>Users list for chosen secret method</source>
        <translation>Users list for chosen secret method</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>User group name</source>
        <translation>User group name</translation>
    </message>
</context>
<context>
    <name>UserAccessToSecretsTableView</name>
    <message>
        <source>Access to secrets</source>
        <translation>Access to secrets</translation>
    </message>
    <message>
        <source>No users linked to secret methods yet</source>
        <translation>No users linked to secret methods yet</translation>
    </message>
    <message>
        <source>Associate method with a user</source>
        <translation>Associate method with a user</translation>
    </message>
    <message>
        <source>Delete selected links between users and secret methods?</source>
        <translation>Delete selected links between users and secret methods?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Method ID</source>
        <translation>Method ID</translation>
    </message>
    <message>
        <source>Method name</source>
        <translation>Method name</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Notification group:</source>
        <translation>Notification group:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Role:</translation>
    </message>
    <message>
        <source>Change current user password</source>
        <translation>Change current user password</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
</context>
<context>
    <name>UserProperties</name>
    <message>
        <source>The password of user %1 is changed</source>
        <translation>The password of user %1 is changed</translation>
    </message>
    <message>
        <source>User properties</source>
        <translation>User properties</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Check password:</source>
        <translation>Check password:</translation>
    </message>
    <message>
        <source>Show password:</source>
        <translation>Show password:</translation>
    </message>
    <message>
        <source>Notification group:</source>
        <translation>Notification group:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Telephone#:</source>
        <translation>Telephone#:</translation>
    </message>
    <message>
        <source>+XX-XXXX-XXXX-XXXX-XXXX, symbol + is optional
You can use space or nothing instead of hyphen</source>
        <translation>+XX-XXXX-XXXX-XXXX-XXXX, symbol + is optional
You can use space or nothing instead of hyphen</translation>
    </message>
    <message>
        <source>Office:</source>
        <translation>Office:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Use letters, numbers and symbols -+.</source>
        <translation>Use letters, numbers and symbols -+.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>No users yet</source>
        <translation>No users yet</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Add user</translation>
    </message>
    <message>
        <source>Edit user: %1</source>
        <translation>Edit user: %1</translation>
    </message>
    <message>
        <source>Change user password: %1</source>
        <translation>Change user password: %1</translation>
    </message>
    <message>
        <source>Delete selected users?</source>
        <translation>Delete selected users?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>Group ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Maintainer</source>
        <translation>Maintainer</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Auditor</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UsersGroupProperties</name>
    <message>
        <source>User group properties</source>
        <translation>User group properties</translation>
    </message>
    <message>
        <source>Notification group name field can&apos;t be empty!</source>
        <translation>Notification group name field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Notification group&apos;s name:</source>
        <translation>Notification group&apos;s name:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Font color:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>UsersGroups</name>
    <message>
        <source>User groups</source>
        <translation>User groups</translation>
    </message>
    <message>
        <source>No notification groups yet</source>
        <translation>No notification groups yet</translation>
    </message>
    <message>
        <source>Add notification group</source>
        <translation>Add notification group</translation>
    </message>
    <message>
        <source>Edit notification group: %1</source>
        <translation>Edit notification group: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete notification groups</source>
        <translation>Can&apos;t delete notification groups</translation>
    </message>
    <message>
        <source>Groups %1 have users</source>
        <translation>Groups %1 have users</translation>
    </message>
    <message>
        <source>Delete selected notification groups?</source>
        <translation>Delete selected notification groups?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>User count</source>
        <translation>User count</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>TiB</translation>
    </message>
    <message>
        <source>no sorting</source>
        <translation>no sorting</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Not ready</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Frozen</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unexpected cartridge status received</source>
        <translation>Unexpected cartridge status received</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Unauthorised clients</source>
        <translation>Unauthorised clients</translation>
    </message>
    <message>
        <source>Unauthorised media servers</source>
        <translation>Unauthorised media servers</translation>
    </message>
    <message>
        <source>Global configuration</source>
        <translation>Global configuration</translation>
    </message>
    <message>
        <source>Local configuration</source>
        <translation>Local configuration</translation>
    </message>
    <message>
        <source>About Kestrova</source>
        <translation>About Kestrova</translation>
    </message>
    <message>
        <source>Change user password: %1</source>
        <translation>Change user password: %1</translation>
    </message>
    <message>
        <source>Service mode is active. New backup and recovery tasks have been suspended.</source>
        <translation>Service mode is active. New backup and recovery tasks have been suspended.</translation>
    </message>
    <message>
        <source>Service mode is necessary for changing global settings, as well as for performing service operations with backups.</source>
        <translation>Service mode is necessary for changing global settings, as well as for performing service operations with backups.</translation>
    </message>
    <message>
        <source>Experimental mode is active. Some functionality has not been tested.</source>
        <translation>Experimental mode is active. Some functionality has not been tested.</translation>
    </message>
    <message>
        <source>The experimental functionality is isolated and does not affect the operation of the system if disabled.</source>
        <translation>The experimental functionality is isolated and does not affect the operation of the system if disabled.</translation>
    </message>
    <message>
        <source>Urgent backup</source>
        <translation>Urgent backup</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Last successful authentication: </source>
        <translation>Last successful authentication: </translation>
    </message>
    <message>
        <source>There were no successful authentication attempts</source>
        <translation>There were no successful authentication attempts</translation>
    </message>
    <message>
        <source>Last unsuccessful authentication: </source>
        <translation>Last unsuccessful authentication: </translation>
    </message>
    <message>
        <source>There were no unsuccessful authentication attempts</source>
        <translation>There were no unsuccessful authentication attempts</translation>
    </message>
    <message>
        <source> at </source>
        <translation> at </translation>
    </message>
    <message>
        <source>Previous login attempts</source>
        <translation>Previous login attempts</translation>
    </message>
</context>
<!-- rule pages, extra schedules, rule bandwidth -->
<context>
    <name>RulesTableView</name>
    <message>
        <source>The selected rules are sent for execution</source>
        <translation>The selected rules are sent for execution</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Add global schedule</source>
        <translation>Add global schedule</translation>
    </message>
    <message>
        <source>Clone global schedule</source>
        <translation>Clone global schedule</translation>
    </message>
    <message>
        <source>Global schedule properties</source>
        <translation>Global schedule properties</translation>
    </message>
    <message>
        <source>Execute selected global schedule?</source>
        <translation>Execute selected global schedule?</translation>
    </message>
    <message>
        <source>Delete selected global schedule and related archives?</source>
        <translation>Delete selected global schedule and related archives?</translation>
    </message>
    <message>
        <source>Delete selected global schedule?</source>
        <translation>Delete selected global schedule?</translation>
    </message>
    <message>
        <source>Bandwidth of rule: %1</source>
        <translation>Bandwidth of rule: %1</translation>
    </message>
    <message>
        <source>Pools list for replication of rule: %1</source>
        <translation>Pools list for replication of rule: %1</translation>
    </message>
    <message>
        <source>Extra schedule of rule: %1</source>
        <translation>Extra schedule of rule: %1</translation>
    </message>
    <message>
        <source>Repository list for group rule: %1</source>
        <translation>Repository list for group rule: %1</translation>
    </message>
    <message>
        <source>Tasks list for group rule: %1</source>
        <translation>Tasks list for group rule: %1</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Task queue</translation>
    </message>
    <message>
        <source>Copy to pool</source>
        <translation>Copy to pool</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Extra schedule</source>
        <translation>Extra schedule</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Global schedule name</source>
        <translation>Global schedule name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Storage capacity, GB</source>
        <translation>Storage capacity, GB</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>mon</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>dow</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Validity start period</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Validity end period</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Storage duration</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Verify interval</source>
        <translation>Verify interval</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Auto delete obsoleted archives</source>
        <translation>Auto delete obsoleted archives</translation>
    </message>
    <message>
        <source>Inform when archives obsoleted</source>
        <translation>Inform when archives obsoleted</translation>
    </message>
    <message>
        <source>Archives will move</source>
        <translation>Archives will move</translation>
    </message>
    <message>
        <source>Move archives to pool</source>
        <translation>Move archives to pool</translation>
    </message>
    <message>
        <source>Move archives while</source>
        <translation>Move archives while</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Notify normal</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Notify normal CC</translation>
    </message>
    <message>
        <source>Notify normal script</source>
        <translation>Notify normal script</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Notify exception</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Notify exception CC</translation>
    </message>
    <message>
        <source>Notify exception script</source>
        <translation>Notify exception script</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Restore script</translation>
    </message>
    <message>
        <source>Notify verify</source>
        <translation>Notify verify</translation>
    </message>
    <message>
        <source>Notify verify CC</source>
        <translation>Notify verify CC</translation>
    </message>
    <message>
        <source>Notify rule validity</source>
        <translation>Notify rule validity</translation>
    </message>
    <message>
        <source>Notify rule validity CC</source>
        <translation>Notify rule validity CC</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Notify end storage capacity</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Notify end storage capacity CC</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Last end validity notification</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Last storage capacity notification</translation>
    </message>
    <message>
        <source>Client can delete</source>
        <translation>Client can delete</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Periodic launch</source>
        <translation>Periodic launch</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Last run</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
</context>
<context>
    <name>RuleBandwidthTableView</name>
    <message>
        <source>No bandwidth windows for this rule yet</source>
        <translation>No bandwidth windows for this rule yet</translation>
    </message>
    <message>
        <source>Rule bandwidth</source>
        <translation>Rule bandwidth</translation>
    </message>
    <message>
        <source>Add rule bandwidth</source>
        <translation>Add rule bandwidth</translation>
    </message>
    <message>
        <source>Edit rule bandwidth</source>
        <translation>Edit rule bandwidth</translation>
    </message>
    <message>
        <source>Delete selected rule's bandwidths?</source>
        <translation>Delete selected rule's bandwidths?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>Rule ID</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Backup bandwidth</source>
        <translation>Backup bandwidth</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Restore bandwidth</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Work window start</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Work window end</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>RuleBandwidthProperties</name>
    <message>
        <source>Rule bandwidth properties</source>
        <translation>Rule bandwidth properties</translation>
    </message>
    <message>
        <source>Backup bandwidth</source>
        <translation>Backup bandwidth</translation>
    </message>
    <message>
        <source>MB/sec</source>
        <translation>MB/sec</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Restore bandwidth</translation>
    </message>
    <message>
        <source>Window start</source>
        <translation>Window start</translation>
    </message>
    <message>
        <source>Window end</source>
        <translation>Window end</translation>
    </message>
    <message>
        <source>Rule: %1</source>
        <translation>Rule: %1</translation>
    </message>
</context>
<context>
    <name>RuleExtraScheduleProperties</name>
    <message>
        <source>Extra schedule properties</source>
        <translation>Extra schedule properties</translation>
    </message>
</context>
<context>
    <name>RuleExtraScheduleTableView</name>
    <message>
        <source>No extra schedules for this rule yet</source>
        <translation>No extra schedules for this rule yet</translation>
    </message>
    <message>
        <source>Extra schedules of the rule</source>
        <translation>Extra schedules of the rule</translation>
    </message>
    <message>
        <source>Add extra schedule for rule %1</source>
        <translation>Add extra schedule for rule %1</translation>
    </message>
    <message>
        <source>Edit extra schedule for rule %1</source>
        <translation>Edit extra schedule for rule %1</translation>
    </message>
    <message>
        <source>Delete selected schedules?</source>
        <translation>Delete selected schedules?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>mon</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>dow</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>RuleProperties</name>
    <message>
        <source>Global schedule properties</source>
        <translation>Global schedule properties</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>Current client has no available modules.</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>List of backup types is empty.</translation>
    </message>
    <message>
        <source>There are no data about algorithms for current client.</source>
        <translation>There are no data about algorithms for current client.</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Start validity period value can't be later than end period value.</translation>
    </message>
    <message>
        <source>Name can`t be empty!</source>
        <translation>Name can`t be empty!</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Resource can`t be empty!</translation>
    </message>
    <message>
        <source>Resource name can`t be empty, please fill the gap</source>
        <translation>Resource name can`t be empty, please fill the gap</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Transfer buffer size is invalid</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>There are no available clients. View is closed.</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>There are no available pools.</translation>
    </message>
    <message>
        <source>No available pools to move the backup</source>
        <translation>No available pools to move the backup</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn't allowed.</source>
        <translation>Current client is unavailable. Editing isn't allowed.</translation>
    </message>
    <message>
        <source>Rule parameters</source>
        <translation>Rule parameters</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Input name ..</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>List of rules</source>
        <translation>List of rules</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Backup type:</source>
        <translation>Backup type:</translation>
    </message>
    <message>
        <source>Storage capacity:</source>
        <translation>Storage capacity:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>Crypt:</source>
        <translation>Crypt:</translation>
    </message>
    <message>
        <source>Normal script:</source>
        <translation>Normal script:</translation>
    </message>
    <message>
        <source>Exception script:</source>
        <translation>Exception script:</translation>
    </message>
    <message>
        <source>Restore script:</source>
        <translation>Restore script:</translation>
    </message>
    <message>
        <source>Rule properties</source>
        <translation>Rule properties</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
</context>
<context>
    <name>PolicyExtraScheduleProperties</name>
    <message>
        <source>Policy extra schedule properties</source>
        <translation>Policy extra schedule properties</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>List of backup types is empty.</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>PolicyExtraScheduleTableView</name>
    <message>
        <source>No extra schedules for this strategy yet</source>
        <translation>No extra schedules for this strategy yet</translation>
    </message>
    <message>
        <source>Extra schedules of the strategy</source>
        <translation>Extra schedules of the strategy</translation>
    </message>
    <message>
        <source>Add extra schedule for strategy %1</source>
        <translation>Add extra schedule for strategy %1</translation>
    </message>
    <message>
        <source>Edit extra schedule for strategy %1</source>
        <translation>Edit extra schedule for strategy %1</translation>
    </message>
    <message>
        <source>Delete selected schedules?</source>
        <translation>Delete selected schedules?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>mon</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>dow</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TaskLogsView</name>
    <message>
        <source>Task log</source>
        <translation>Task log</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>of </source>
        <translation>of </translation>
    </message>
    <message>
        <source>The task has written no log lines</source>
        <translation>The task has written no log lines</translation>
    </message>
    <message>
        <source>No log lines match the search</source>
        <translation>No log lines match the search</translation>
    </message>
</context>
<context>
    <name>TasksPage</name>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Tape libraries</source>
        <translation>Tape libraries</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/Import</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>TasksTableView</name>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Kill selected tasks?</source>
        <translation>Kill selected tasks?</translation>
    </message>
    <message>
        <source>Restart selected tasks?</source>
        <translation>Restart selected tasks?</translation>
    </message>
    <message>
        <source>All tasks with status "%1" were deleted from the queue. Number of deleted tasks: %2</source>
        <translation>All tasks with status "%1" were deleted from the queue. Number of deleted tasks: %2</translation>
    </message>
    <message>
        <source>There are no select tasks.</source>
        <translation>There are no select tasks.</translation>
    </message>
    <message>
        <source>Delete selected tasks?</source>
        <translation>Delete selected tasks?</translation>
    </message>
    <message>
        <source>Only finished tasks can be deleted from the queue</source>
        <translation>Only finished tasks can be deleted from the queue</translation>
    </message>
    <message>
        <source>Kept in the queue: %1</source>
        <translation>Kept in the queue: %1</translation>
    </message>
    <message>
        <source>Client logs by task: %1</source>
        <translation>Client logs by task: %1</translation>
    </message>
    <message>
        <source>Server logs by task: %1</source>
        <translation>Server logs by task: %1</translation>
    </message>
    <message>
        <source>Rule for task id: %1</source>
        <translation>Rule for task id: %1</translation>
    </message>
    <message>
        <source>Strategy for task id: %1</source>
        <translation>Strategy for task id: %1</translation>
    </message>
    <message>
        <source>Replication rule for task id: %1</source>
        <translation>Replication rule for task id: %1</translation>
    </message>
    <message>
        <source>Repository record for task id: %1</source>
        <translation>Repository record for task id: %1</translation>
    </message>
    <message>
        <source>Client log</source>
        <translation>Client log</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Server log</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Global schedule</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Remote replication rule</source>
        <translation>Remote replication rule</translation>
    </message>
    <message>
        <source>Repository record</source>
        <translation>Repository record</translation>
    </message>
    <message>
        <source>Obsoleted</source>
        <translation>Obsoleted</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Delete all obsoleted tasks?</source>
        <translation>Delete all obsoleted tasks?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Delete all tasks with error status?</source>
        <translation>Delete all tasks with error status?</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Killed</translation>
    </message>
    <message>
        <source>Delete all tasks with killed status?</source>
        <translation>Delete all tasks with killed status?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Client logs</translation>
    </message>
    <message>
        <source>Server logs</source>
        <translation>Server logs</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>Rule ID</translation>
    </message>
    <message>
        <source>Strategy ID</source>
        <translation>Strategy ID</translation>
    </message>
    <message>
        <source>Replication ID</source>
        <translation>Replication ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Pool name</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Backup type</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Status changed</source>
        <translation>Status changed</translation>
    </message>
    <message>
        <source>Status approved</source>
        <translation>Status approved</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Notify normal</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Notify normal CC</translation>
    </message>
    <message>
        <source>Normal execution script</source>
        <translation>Normal execution script</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Notify exception</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Notify exception CC</translation>
    </message>
    <message>
        <source>Exception execution script</source>
        <translation>Exception execution script</translation>
    </message>
    <message>
        <source>Repository ID</source>
        <translation>Repository ID</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Pause task</source>
        <translation>Pause task</translation>
    </message>
    <message>
        <source>Continue task</source>
        <translation>Continue task</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>No tasks in the queue</source>
        <translation>No tasks in the queue</translation>
    </message>
</context>
<context>
    <name>TasksPrioritiesSetting</name>
    <message>
        <source>Service tasks priorities setting</source>
        <translation>Service tasks priorities setting</translation>
    </message>
    <message>
        <source>Service tasks priorities</source>
        <translation>Service tasks priorities</translation>
    </message>
    <message>
        <source>Increase the priority of the chosen task type</source>
        <translation>Increase the priority of the chosen task type</translation>
    </message>
    <message>
        <source>Lower the priority of the chosen task type</source>
        <translation>Lower the priority of the chosen task type</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Move metadata</source>
        <translation>Move metadata</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Export/Import</translation>
    </message>
</context>
<context>
    <name>CloudTasksQueue</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cloud name</source>
        <translation>Cloud name</translation>
    </message>
    <message>
        <source>Record ID</source>
        <translation>Record ID</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Delete clouds tasks with errors?</source>
        <translation>Delete clouds tasks with errors?</translation>
    </message>
</context>
<context>
    <name>NotificationsQueue</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notification group</source>
        <translation>Notification group</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
</context>
<context>
    <name>TLTasksQueue</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartridge</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
</context>
<context>
    <name>QueueTablePage</name>
    <message>
        <source>The queue is empty</source>
        <translation>The queue is empty</translation>
    </message>
</context>
<context>
    <name>DisasterRecoveryPlanProperties</name>
    <message>
        <source>Disaster recovery plan properties</source>
        <translation>Disaster recovery plan properties</translation>
    </message>
    <message>
        <source>Disaster recovery plan</source>
        <translation>Disaster recovery plan</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>There are no available clients. View is closed.</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn't allowed.</source>
        <translation>Current client is unavailable. Editing isn't allowed.</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Resource to destination</source>
        <translation>Resource to destination</translation>
    </message>
    <message>
        <source>Autorun</source>
        <translation>Autorun</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>Current client has no available modules.</translation>
    </message>
    <message>
        <source>Resource's paths can`t be empty!</source>
        <translation>Resource's paths can`t be empty!</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>DisasterRecoveryPlanPage</name>
    <message>
        <source>Disaster recovery plans</source>
        <translation>Disaster recovery plans</translation>
    </message>
</context>
<context>
    <name>DisasterRecoveryPlanTableView</name>
    <message>
        <source>Disaster recovery plans</source>
        <translation>Disaster recovery plans</translation>
    </message>
    <message>
        <source>Add disaster recovery plan</source>
        <translation>Add disaster recovery plan</translation>
    </message>
    <message>
        <source>Clone disaster recovery plan</source>
        <translation>Clone disaster recovery plan</translation>
    </message>
    <message>
        <source>Edit disaster recovery plan</source>
        <translation>Edit disaster recovery plan</translation>
    </message>
    <message>
        <source>Delete selected disaster recovery plans?</source>
        <translation>Delete selected disaster recovery plans?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Restore destination</source>
        <translation>Restore destination</translation>
    </message>
    <message>
        <source>Check status</source>
        <translation>Check status</translation>
    </message>
    <message>
        <source>Autorun</source>
        <translation>Autorun</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Check plan</source>
        <translation>Check plan</translation>
    </message>
    <message>
        <source>No disaster recovery plans yet</source>
        <translation>No disaster recovery plans yet</translation>
    </message>
</context>
<context>
    <name>DRPSettingsProperties</name>
    <message>
        <source>Recovery plan settings</source>
        <translation>Recovery plan settings</translation>
    </message>
    <message>
        <source>Autocheck of disaster recovery plans</source>
        <translation>Autocheck of disaster recovery plans</translation>
    </message>
    <message>
        <source>Autocheck settings for client was added</source>
        <translation>Autocheck settings for client was added</translation>
    </message>
    <message>
        <source>The check period "%1" can't be shown here; choose a period first.</source>
        <translation>The check period "%1" can't be shown here; choose a period first.</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Autocheck</translation>
    </message>
    <message>
        <source>Check runtime</source>
        <translation>Check runtime</translation>
    </message>
    <message>
        <source>Check period</source>
        <translation>Check period</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Notify</translation>
    </message>
    <message>
        <source>Notify CC</source>
        <translation>Notify CC</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
</context>
<context>
    <name>RmpTargetList</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanResourceTypesTableView</name>
    <message>
        <source>Maintenance plan: resource types</source>
        <translation>Maintenance plan: resource types</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan ID</translation>
    </message>
    <message>
        <source>Plan's name</source>
        <translation>Plan's name</translation>
    </message>
    <message>
        <source>Resource type ID</source>
        <translation>Resource type ID</translation>
    </message>
    <message>
        <source>Resource type name</source>
        <translation>Resource type name</translation>
    </message>
    <message>
        <source>Add resource types to maintenance plan: %1</source>
        <translation>Add resource types to maintenance plan: %1</translation>
    </message>
    <message>
        <source>Delete selected resource types from maintenance plan?</source>
        <translation>Delete selected resource types from maintenance plan?</translation>
    </message>
    <message>
        <source>No resource types in this plan yet</source>
        <translation>No resource types in this plan yet</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanAllResourceTypesTableView</name>
    <message>
        <source>Maintenance plan: all resource types</source>
        <translation>Maintenance plan: all resource types</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message>
        <source>Resource alias</source>
        <translation>Resource alias</translation>
    </message>
    <message>
        <source>Browsable</source>
        <translation>Browsable</translation>
    </message>
    <message>
        <source>Default path</source>
        <translation>Default path</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>Replication</source>
        <translation>Replication</translation>
    </message>
    <message>
        <source>No resource types</source>
        <translation>No resource types</translation>
    </message>
    <message>
        <source>Select the resource types to add to the plan (Ctrl or Shift adds more rows), then press Apply.</source>
        <translation>Select the resource types to add to the plan (Ctrl or Shift adds more rows), then press Apply.</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanAllClientGroupsTableView</name>
    <message>
        <source>Maintenance plan: all client groups</source>
        <translation>Maintenance plan: all client groups</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shared group</source>
        <translation>Shared group</translation>
    </message>
    <message>
        <source>Clustered</source>
        <translation>Clustered</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>No client groups yet</source>
        <translation>No client groups yet</translation>
    </message>
    <message>
        <source>Select the client groups to add to the plan (Ctrl or Shift adds more rows), then press Apply.</source>
        <translation>Select the client groups to add to the plan (Ctrl or Shift adds more rows), then press Apply.</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanClientsTableView</name>
    <message>
        <source>Maintenance plan: clients</source>
        <translation>Maintenance plan: clients</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan ID</translation>
    </message>
    <message>
        <source>Plan's name</source>
        <translation>Plan's name</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>Client HWID</source>
        <translation>Client HWID</translation>
    </message>
    <message>
        <source>Add clients to maintenance plan: %1</source>
        <translation>Add clients to maintenance plan: %1</translation>
    </message>
    <message>
        <source>Delete selected clients from maintenance plan?</source>
        <translation>Delete selected clients from maintenance plan?</translation>
    </message>
    <message>
        <source>No clients in this plan yet</source>
        <translation>No clients in this plan yet</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanAllClientsTableView</name>
    <message>
        <source>Maintenance plan: all clients</source>
        <translation>Maintenance plan: all clients</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>Group ID</translation>
    </message>
    <message>
        <source>OS Type</source>
        <translation>OS Type</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>OS distributor</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Local schedule</source>
        <translation>Local schedule</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Restriction list</source>
        <translation>Restriction list</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>Storage Capacity</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Last Online</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Centrilized restore</source>
        <translation>Centrilized restore</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Client-side backup</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Client-side restore</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>No clients yet</translation>
    </message>
    <message>
        <source>Select the clients to add to the plan (Ctrl or Shift adds more rows), then press Apply.</source>
        <translation>Select the clients to add to the plan (Ctrl or Shift adds more rows), then press Apply.</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanProperties</name>
    <message>
        <source>Plan's name field can't be empty!</source>
        <translation>Plan's name field can't be empty!</translation>
    </message>
    <message>
        <source>The duration "%1" can't be shown here unchanged; choose a duration.</source>
        <translation>The duration "%1" can't be shown here unchanged; choose a duration.</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Start validity period value can't be later than end period value.</translation>
    </message>
    <message>
        <source>Maintenance plan properties</source>
        <translation>Maintenance plan properties</translation>
    </message>
    <message>
        <source>Maintenance plan</source>
        <translation>Maintenance plan</translation>
    </message>
    <message>
        <source>Plan schedule</source>
        <translation>Plan schedule</translation>
    </message>
    <message>
        <source>Minute: </source>
        <translation>Minute: </translation>
    </message>
    <message>
        <source>Hour: </source>
        <translation>Hour: </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>Day of month: </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Month: </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>Day of week: </translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>Plan properties</source>
        <translation>Plan properties</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Input name ..</translation>
    </message>
    <message>
        <source>Enable after creation: </source>
        <translation>Enable after creation: </translation>
    </message>
    <message>
        <source>Plan frequency</source>
        <translation>Plan frequency</translation>
    </message>
    <message>
        <source>Perpetually: </source>
        <translation>Perpetually: </translation>
    </message>
    <message>
        <source>Start period: </source>
        <translation>Start period: </translation>
    </message>
    <message>
        <source>End period: </source>
        <translation>End period: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanTableView</name>
    <message>
        <source>Maintenance plans</source>
        <translation>Maintenance plans</translation>
    </message>
    <message>
        <source>Add maintenance plan</source>
        <translation>Add maintenance plan</translation>
    </message>
    <message>
        <source>Clone maintenance plan: %1</source>
        <translation>Clone maintenance plan: %1</translation>
    </message>
    <message>
        <source>Edit maintenance plan: %1</source>
        <translation>Edit maintenance plan: %1</translation>
    </message>
    <message>
        <source>Delete selected maintenance plans?</source>
        <translation>Delete selected maintenance plans?</translation>
    </message>
    <message>
        <source>Clients of maintenance plan: %1</source>
        <translation>Clients of maintenance plan: %1</translation>
    </message>
    <message>
        <source>Client groups of maintenance plan: %1</source>
        <translation>Client groups of maintenance plan: %1</translation>
    </message>
    <message>
        <source>Resource types of maintenance plan: %1</source>
        <translation>Resource types of maintenance plan: %1</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Client groups</translation>
    </message>
    <message>
        <source>Resource types</source>
        <translation>Resource types</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Dom</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Dow</source>
        <translation>Dow</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Perpetually</source>
        <translation>Perpetually</translation>
    </message>
    <message>
        <source>Start period</source>
        <translation>Start period</translation>
    </message>
    <message>
        <source>End period</source>
        <translation>End period</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Transition to...</translation>
    </message>
    <message>
        <source>No maintenance plans yet</source>
        <translation>No maintenance plans yet</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanClientGroupsTableView</name>
    <message>
        <source>Maintenance plan: client groups</source>
        <translation>Maintenance plan: client groups</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan ID</translation>
    </message>
    <message>
        <source>Plan's name</source>
        <translation>Plan's name</translation>
    </message>
    <message>
        <source>Client group ID</source>
        <translation>Client group ID</translation>
    </message>
    <message>
        <source>Client group name</source>
        <translation>Client group name</translation>
    </message>
    <message>
        <source>Add client groups to maintenance plan: %1</source>
        <translation>Add client groups to maintenance plan: %1</translation>
    </message>
    <message>
        <source>Delete selected client groups from maintenance plan?</source>
        <translation>Delete selected client groups from maintenance plan?</translation>
    </message>
    <message>
        <source>No client groups in this plan yet</source>
        <translation>No client groups in this plan yet</translation>
    </message>
</context>
<context>
    <name>AdminPagesLogic</name>
    <message>
        <source>Password minimum length must be no shorter than 12 symbols and must contain at least 1 upper case letter, 1 special character, 1 digit</source>
        <translation>Password minimum length must be no shorter than 12 symbols and must contain at least 1 upper case letter, 1 special character, 1 digit</translation>
    </message>
    <message>
        <source>User name &quot;%1&quot; is restricted!</source>
        <translation>User name &quot;%1&quot; is restricted!</translation>
    </message>
    <message>
        <source>E-mail or password fields can&apos;t be empty!</source>
        <translation>E-mail or password fields can&apos;t be empty!</translation>
    </message>
    <message>
        <source>E-mail can&apos;t be empty!</source>
        <translation>E-mail can&apos;t be empty!</translation>
    </message>
    <message>
        <source>E-mail isn&apos;t correct!</source>
        <translation>E-mail isn&apos;t correct!</translation>
    </message>
    <message>
        <source>Telephone number isn&apos;t correct!</source>
        <translation>Telephone number isn&apos;t correct!</translation>
    </message>
    <message>
        <source>Password can&apos;t be empty or it doesn&apos;t match in fields!</source>
        <translation>Password can&apos;t be empty or it doesn&apos;t match in fields!</translation>
    </message>
    <message>
        <source>Host name field can&apos;t be empty!</source>
        <translation>Host name field can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Net load weight can&apos;t be lower than %1 and higher %2!</source>
        <translation>Net load weight can&apos;t be lower than %1 and higher %2!</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change domain controller connection settings</source>
        <translation>Please switch on the service mode to change domain controller connection settings</translation>
    </message>
    <message>
        <source>Please fill the pathes to client and root certificates</source>
        <translation>Please fill the pathes to client and root certificates</translation>
    </message>
    <message>
        <source>Domain controller address and port can&apos;t be empty!</source>
        <translation>Domain controller address and port can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Username and password can&apos;t be empty!</source>
        <translation>Username and password can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Incorrect format of username field: use pattern &apos;domain\user&apos;</source>
        <translation>Incorrect format of username field: use pattern &apos;domain\user&apos;</translation>
    </message>
    <message>
        <source>User search base and group search base can&apos;t be empty!</source>
        <translation>User search base and group search base can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Group name can`t be empty</source>
        <translation>Group name can`t be empty</translation>
    </message>
    <message>
        <source>This group is already in the list</source>
        <translation>This group is already in the list</translation>
    </message>
</context>
<context>
    <name>AdminPropertyPage</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>AdminTablePage</name>
    <message>
        <source>No rows yet</source>
        <translation>No rows yet</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
</context>
<context>
    <name>AdminTransitions</name>
    <message>
        <source>Rules list for client: %1</source>
        <translation>Rules list for client: %1</translation>
    </message>
    <message>
        <source>Strategy rules list for client: %1</source>
        <translation>Strategy rules list for client: %1</translation>
    </message>
    <message>
        <source>Remote replication list for client: %1</source>
        <translation>Remote replication list for client: %1</translation>
    </message>
    <message>
        <source>Repository list for client: %1</source>
        <translation>Repository list for client: %1</translation>
    </message>
    <message>
        <source>Tasks list for client: %1</source>
        <translation>Tasks list for client: %1</translation>
    </message>
    <message>
        <source>Client logs list for client: %1</source>
        <translation>Client logs list for client: %1</translation>
    </message>
    <message>
        <source>Disaster recovery plans list for client: %1</source>
        <translation>Disaster recovery plans list for client: %1</translation>
    </message>
    <message>
        <source>Rules list for client group: %1</source>
        <translation>Rules list for client group: %1</translation>
    </message>
    <message>
        <source>Strategy rules list for client group: %1</source>
        <translation>Strategy rules list for client group: %1</translation>
    </message>
    <message>
        <source>Remote replication list for client group: %1</source>
        <translation>Remote replication list for client group: %1</translation>
    </message>
    <message>
        <source>Repository list for client group: %1</source>
        <translation>Repository list for client group: %1</translation>
    </message>
    <message>
        <source>Tasks list for client group: %1</source>
        <translation>Tasks list for client group: %1</translation>
    </message>
    <message>
        <source>Client logs list for client group: %1</source>
        <translation>Client logs list for client group: %1</translation>
    </message>
    <message>
        <source>Disaster recovery plans list for client group: %1</source>
        <translation>Disaster recovery plans list for client group: %1</translation>
    </message>
</context>
<context>
    <name>BandwidthWindowProperties</name>
    <message>
        <source>Backup bandwidth</source>
        <translation>Backup bandwidth</translation>
    </message>
    <message>
        <source>MB/sec</source>
        <translation>MB/sec</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Restore bandwidth</translation>
    </message>
    <message>
        <source>Window start</source>
        <translation>Window start</translation>
    </message>
    <message>
        <source>Window end</source>
        <translation>Window end</translation>
    </message>
</context>
<context>
    <name>BandwidthWindowTableView</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ObjectTreeView</name>
    <message>
        <source>Urgent backup</source>
        <translation>Urgent backup</translation>
    </message>
    <message>
        <source>Can&apos;t delete client group %1</source>
        <translation>Can&apos;t delete client group %1</translation>
    </message>
    <message>
        <source>Group %1 have clients</source>
        <translation>Group %1 have clients</translation>
    </message>
    <message>
        <source>Delete selected client group %1?</source>
        <translation>Delete selected client group %1?</translation>
    </message>
    <message>
        <source>Reset password for selected client %1?</source>
        <translation>Reset password for selected client %1?</translation>
    </message>
    <message>
        <source>Delete selected client %1 with related archives?</source>
        <translation>Delete selected client %1 with related archives?</translation>
    </message>
    <message>
        <source>Delete selected client %1?</source>
        <translation>Delete selected client %1?</translation>
    </message>
    <message>
        <source>client</source>
        <translation>client</translation>
    </message>
    <message>
        <source>media server</source>
        <translation>media server</translation>
    </message>
    <message>
        <source>Edit local log setting for the %1: %2</source>
        <translation>Edit local log setting for the %1: %2</translation>
    </message>
    <message>
        <source>Add local log setting for the %1: %2</source>
        <translation>Add local log setting for the %1: %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Update tree</source>
        <translation>Update tree</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit client group: %1</source>
        <translation>Edit client group: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Client settings</source>
        <translation>Client settings</translation>
    </message>
    <message>
        <source>Client settings: </source>
        <translation>Client settings: </translation>
    </message>
    <message>
        <source>Bandwidth settings</source>
        <translation>Bandwidth settings</translation>
    </message>
    <message>
        <source>Bandwidth of client: </source>
        <translation>Bandwidth of client: </translation>
    </message>
    <message>
        <source>DRP settings</source>
        <translation>DRP settings</translation>
    </message>
    <message>
        <source>DRP Settings: </source>
        <translation>DRP Settings: </translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Logs settings</translation>
    </message>
    <message>
        <source>HWID: </source>
        <translation>HWID: </translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ExportImportLogic</name>
    <message>
        <source>FQDN field can't be empty!</source>
        <translation>FQDN field can't be empty!</translation>
    </message>
    <message>
        <source>HWID field can't be empty!</source>
        <translation>HWID field can't be empty!</translation>
    </message>
    <message>
        <source>Name field can't be empty!</source>
        <translation>Name field can't be empty!</translation>
    </message>
    <message>
        <source>No system available!</source>
        <translation>No system available!</translation>
    </message>
    <message>
        <source>No global schedule rule available!</source>
        <translation>No global schedule rule available!</translation>
    </message>
    <message>
        <source>No strategy rule available!</source>
        <translation>No strategy rule available!</translation>
    </message>
    <message>
        <source>No client available!</source>
        <translation>No client available!</translation>
    </message>
    <message>
        <source>No resource type available!</source>
        <translation>No resource type available!</translation>
    </message>
    <message>
        <source>No pool available!</source>
        <translation>No pool available!</translation>
    </message>
</context>
<context>
    <name>ReportLogic</name>
    <message>
        <source>Report should be named!</source>
        <translation>Report should be named!</translation>
    </message>
    <message>
        <source>User name is invalid!</source>
        <translation>User name is invalid!</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Start validity period value can't be later than end period value.</translation>
    </message>
    <message>
        <source>Report objects table can't be empty.</source>
        <translation>Report objects table can't be empty.</translation>
    </message>
</context>
<context>
    <name>SecretLogic</name>
    <message>
        <source>Secret storage name can't be empty!</source>
        <translation>Secret storage name can't be empty!</translation>
    </message>
    <message>
        <source>Secret method name can't be empty!</source>
        <translation>Secret method name can't be empty!</translation>
    </message>
    <message>
        <source>Token field can't be empty!</source>
        <translation>Token field can't be empty!</translation>
    </message>
    <message>
        <source>Method field can't be empty!</source>
        <translation>Method field can't be empty!</translation>
    </message>
    <message>
        <source>At least one user should be chosen!</source>
        <translation>At least one user should be chosen!</translation>
    </message>
</context>
<context>
    <name>EmailSelectionPage</name>
    <message>
        <source>Mailboxes</source>
        <translation>Mailboxes</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Folders %1</source>
        <translation>Folders %1</translation>
    </message>
</context>
<context>
    <name>FilesSelectorDialog</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>This folder is empty</translation>
    </message>
    <message>
        <source>No resources</source>
        <translation>No resources</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Chosen: %1</translation>
    </message>
</context>
<context>
    <name>FoldersSelectionPage</name>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Messages of %1 in folder %2</source>
        <translation>Messages of %1 in folder %2</translation>
    </message>
</context>
<context>
    <name>GranularChosenDataBlock</name>
    <message>
        <source>Granular restore</source>
        <translation>Granular restore</translation>
    </message>
    <message>
        <source>The server has no mailbox list of record %1.</source>
        <translation>The server has no mailbox list of record %1.</translation>
    </message>
    <message>
        <source>Granular restoration mailboxes list</source>
        <translation>Granular restoration mailboxes list</translation>
    </message>
    <message>
        <source>Granular restoration entities list</source>
        <translation>Granular restoration entities list</translation>
    </message>
    <message>
        <source>Granular restoration files list</source>
        <translation>Granular restoration files list</translation>
    </message>
    <message>
        <source>The server has no file list of record %1.</source>
        <translation>The server has no file list of record %1.</translation>
    </message>
    <message>
        <source>Granular restoration is currently disabled.
In order to enable granular restoration, add the necessary </source>
        <translation>Granular restoration is currently disabled.
In order to enable granular restoration, add the necessary </translation>
    </message>
    <message>
        <source>objects</source>
        <translation>objects</translation>
    </message>
    <message>
        <source>files</source>
        <translation>files</translation>
    </message>
    <message>
        <source> from this backup by clicking on the &quot;Add items&quot; button.</source>
        <translation> from this backup by clicking on the &quot;Add items&quot; button.</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Add items</translation>
    </message>
    <message>
        <source>Exclude items</source>
        <translation>Exclude items</translation>
    </message>
    <message>
        <source>Selected items</source>
        <translation>Selected items</translation>
    </message>
</context>
<context>
    <name>GranularMailRestoreTable</name>
    <message>
        <source>The server has no such list in record %1.</source>
        <translation>The server has no such list in record %1.</translation>
    </message>
    <message>
        <source>Select folders</source>
        <translation>Select folders</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Select messages</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>The list is empty</translation>
    </message>
    <message>
        <source>Select the mailboxes to restore, then press Apply; to restore some of a mailbox&apos;s folders, select that mailbox alone and press Select folders.</source>
        <translation>Select the mailboxes to restore, then press Apply; to restore some of a mailbox&apos;s folders, select that mailbox alone and press Select folders.</translation>
    </message>
    <message>
        <source>Select a folder, then press Select messages to choose its messages.</source>
        <translation>Select a folder, then press Select messages to choose its messages.</translation>
    </message>
    <message>
        <source>Select the folders to restore, then press Apply; to restore some of a folder&apos;s messages, select that folder alone and press Select messages.</source>
        <translation>Select the folders to restore, then press Apply; to restore some of a folder&apos;s messages, select that folder alone and press Select messages.</translation>
    </message>
    <message>
        <source>Select the folders to restore, then press Apply.</source>
        <translation>Select the folders to restore, then press Apply.</translation>
    </message>
    <message>
        <source>Select the messages to restore, then press Apply.</source>
        <translation>Select the messages to restore, then press Apply.</translation>
    </message>
</context>
<context>
    <name>GranularRestoreTableBase</name>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Unknown type</source>
        <translation>Unknown type</translation>
    </message>
    <message>
        <source>There are files from different backups in chosen files list. Restoration is restricted!</source>
        <translation>There are files from different backups in chosen files list. Restoration is restricted!</translation>
    </message>
    <message>
        <source>Chosen files number: </source>
        <translation>Chosen files number: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>No files</translation>
    </message>
    <message>
        <source>Select the files to restore, then press Next.</source>
        <translation>Select the files to restore, then press Next.</translation>
    </message>
    <message>
        <source>Select the files to restore, then press Apply.</source>
        <translation>Select the files to restore, then press Apply.</translation>
    </message>
</context>
<context>
    <name>GranularTree</name>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Theme of letter</source>
        <translation>Theme of letter</translation>
    </message>
</context>
<context>
    <name>KsfdSettings</name>
    <message>
        <source>Common module settings: </source>
        <translation>Common module settings: </translation>
    </message>
    <message>
        <source>There are no common module parameters of this kind.</source>
        <translation>There are no common module parameters of this kind.</translation>
    </message>
</context>
<context>
    <name>MessageSelectionPage</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ModuleParameterRow</name>
    <message>
        <source>Recovery time manual setting</source>
        <translation>Recovery time manual setting</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>The client did not describe this module&apos;s parameters: the catalogue defaults are shown.</source>
        <translation>The client did not describe this module&apos;s parameters: the catalogue defaults are shown.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve module parameters</source>
        <translation>Couldn&apos;t retrieve module parameters</translation>
    </message>
    <message>
        <source>Parameter &apos;%1&apos; is not present in database</source>
        <translation>Parameter &apos;%1&apos; is not present in database</translation>
    </message>
    <message>
        <source>Value of parameter &apos;%1&apos; changed from &apos;%2&apos; to &apos;%3&apos;</source>
        <translation>Value of parameter &apos;%1&apos; changed from &apos;%2&apos; to &apos;%3&apos;</translation>
    </message>
    <message>
        <source>These restore parameters could not be read and are not shown:</source>
        <translation>These restore parameters could not be read and are not shown:</translation>
    </message>
    <message>
        <source>See warning</source>
        <translation>See warning</translation>
    </message>
    <message>
        <source>Use the default settings</source>
        <translation>Use the default settings</translation>
    </message>
    <message>
        <source>This module has no parameters.</source>
        <translation>This module has no parameters.</translation>
    </message>
</context>
<context>
    <name>RecordDetailsBlock</name>
    <message>
        <source>Archive information</source>
        <translation>Archive information</translation>
    </message>
    <message>
        <source>Restore chain</source>
        <translation>Restore chain</translation>
    </message>
</context>
<context>
    <name>RepositoryGranularRestorationTree</name>
    <message>
        <source>Granular restoration entities list</source>
        <translation>Granular restoration entities list</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>PolicyPattern</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Storage duration</translation>
    </message>
    <message>
        <source>Move to pool</source>
        <translation>Move to pool</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>If older than</source>
        <translation>If older than</translation>
    </message>
</context>
<context>
    <name>StorageForm</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>StorageLogic</name>
    <message>
        <source>Local FS storages list for pool: %1</source>
        <translation>Local FS storages list for pool: %1</translation>
    </message>
    <message>
        <source>Tape cartriges list for pool: %1</source>
        <translation>Tape cartriges list for pool: %1</translation>
    </message>
    <message>
        <source>Cloud storages list for pool: %1</source>
        <translation>Cloud storages list for pool: %1</translation>
    </message>
    <message>
        <source>Block device storages list for pool: %1</source>
        <translation>Block device storages list for pool: %1</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source> blocks/min</source>
        <translation> blocks/min</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
</context>
<context>
    <name>PoolSubstitutions</name>
    <message>
        <source>Unable to substitute pool to itself</source>
        <translation>Unable to substitute pool to itself</translation>
    </message>
    <message>
        <source>This substitution is used already: 
</source>
        <translation>This substitution is used already: 
</translation>
    </message>
</context>
<context>
    <name>GlobalSettingsLogic</name>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Second</numerusform>
            <numerusform>Seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>File transfer block size, Bytes</source>
        <translation>File transfer block size, Bytes</translation>
    </message>
    <message>
        <source>Data spread into pools</source>
        <translation>Data spread into pools</translation>
    </message>
    <message>
        <source>Emergency local storage catalog</source>
        <translation>Emergency local storage catalog</translation>
    </message>
    <message>
        <source>Done tasks removal period</source>
        <translation>Done tasks removal period</translation>
    </message>
    <message>
        <source>Error tasks removal period</source>
        <translation>Error tasks removal period</translation>
    </message>
    <message>
        <source>Broken tasks removal period</source>
        <translation>Broken tasks removal period</translation>
    </message>
    <message>
        <source>Killed tasks removal period</source>
        <translation>Killed tasks removal period</translation>
    </message>
    <message>
        <source>Obsoleted backups notification period</source>
        <translation>Obsoleted backups notification period</translation>
    </message>
    <message>
        <source>Notification of rule validity end</source>
        <translation>Notification of rule validity end</translation>
    </message>
    <message>
        <source>Notification of strategy validity end</source>
        <translation>Notification of strategy validity end</translation>
    </message>
    <message>
        <source>Notification of low rule storage capacity</source>
        <translation>Notification of low rule storage capacity</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MBytes</translation>
    </message>
    <message>
        <source>Notification of low strategy storage capacity</source>
        <translation>Notification of low strategy storage capacity</translation>
    </message>
    <message>
        <source>Rule storage capacity notification period</source>
        <translation>Rule storage capacity notification period</translation>
    </message>
    <message>
        <source>Strategy storage capacity notification period</source>
        <translation>Strategy storage capacity notification period</translation>
    </message>
    <message>
        <source>Service window start</source>
        <translation>Service window start</translation>
    </message>
    <message>
        <source>Service window end</source>
        <translation>Service window end</translation>
    </message>
    <message>
        <source>Notification of low pool storage capacity</source>
        <translation>Notification of low pool storage capacity</translation>
    </message>
    <message>
        <source>GBytes</source>
        <translation>GBytes</translation>
    </message>
    <message>
        <source>Tape library mount point</source>
        <translation>Tape library mount point</translation>
    </message>
    <message>
        <source>Restart period for suspended tasks</source>
        <translation>Restart period for suspended tasks</translation>
    </message>
    <message>
        <source>Unload tape cartridges during start</source>
        <translation>Unload tape cartridges during start</translation>
    </message>
    <message>
        <source>LTFS umount timeout</source>
        <translation>LTFS umount timeout</translation>
    </message>
    <message>
        <source>Max system monitoring records</source>
        <translation>Max system monitoring records</translation>
    </message>
    <message>
        <source>Monitoring period</source>
        <translation>Monitoring period</translation>
    </message>
    <message>
        <source>Frequency of digital signature key exchange</source>
        <translation>Frequency of digital signature key exchange</translation>
    </message>
    <message>
        <source>Verify each backup after creation</source>
        <translation>Verify each backup after creation</translation>
    </message>
    <message>
        <source>Kill task of offline client</source>
        <translation>Kill task of offline client</translation>
    </message>
    <message>
        <source>Create new task if client is offline</source>
        <translation>Create new task if client is offline</translation>
    </message>
    <message>
        <source>Auto delete backups from broken chains</source>
        <translation>Auto delete backups from broken chains</translation>
    </message>
    <message>
        <source>Consolidate tasks</source>
        <translation>Consolidate tasks</translation>
    </message>
    <message>
        <source>Last clean time:</source>
        <translation>Last clean time:</translation>
    </message>
    <message>
        <source>Run each</source>
        <translation>Run each</translation>
    </message>
    <message>
        <source>Provide a common hash table for a client</source>
        <translation>Provide a common hash table for a client</translation>
    </message>
    <message>
        <source>Provide a common hash table of all clients</source>
        <translation>Provide a common hash table of all clients</translation>
    </message>
    <message>
        <source>Verify tasks check only meta-data</source>
        <translation>Verify tasks check only meta-data</translation>
    </message>
    <message>
        <source>Mandatory storage time</source>
        <translation>Mandatory storage time</translation>
    </message>
    <message>
        <source>Clients capacity limits</source>
        <translation>Clients capacity limits</translation>
    </message>
    <message>
        <source>Global schedule capacity limits</source>
        <translation>Global schedule capacity limits</translation>
    </message>
    <message>
        <source>Backup strategies capacity limits</source>
        <translation>Backup strategies capacity limits</translation>
    </message>
    <message>
        <source>Immutable backups</source>
        <translation>Immutable backups</translation>
    </message>
    <message>
        <source>Delete backups with zeroing </source>
        <translation>Delete backups with zeroing </translation>
    </message>
    <message>
        <source>Prevent of removing of the last backup of rule</source>
        <translation>Prevent of removing of the last backup of rule</translation>
    </message>
    <message>
        <source>Prevent of removing of the last backup of strategy</source>
        <translation>Prevent of removing of the last backup of strategy</translation>
    </message>
    <message>
        <source>Maximum number of authentication attempts</source>
        <translation>Maximum number of authentication attempts</translation>
    </message>
    <message>
        <source>Duration of authorization block</source>
        <translation>Duration of authorization block</translation>
    </message>
    <message>
        <source>Show previous login attempts</source>
        <translation>Show previous login attempts</translation>
    </message>
    <message>
        <source>Repository remove chain</source>
        <translation>Repository remove chain</translation>
    </message>
    <message>
        <source>File system last cleaning date</source>
        <translation>File system last cleaning date</translation>
    </message>
    <message>
        <source>File system cleaning period</source>
        <translation>File system cleaning period</translation>
    </message>
    <message>
        <source>Bandwidth limitation advantage</source>
        <translation>Bandwidth limitation advantage</translation>
    </message>
    <message>
        <source>Bandwidth client limitation</source>
        <translation>Bandwidth client limitation</translation>
    </message>
    <message>
        <source>Bandwidth rule limitation</source>
        <translation>Bandwidth rule limitation</translation>
    </message>
    <message>
        <source>Search backup in cluster group</source>
        <translation>Search backup in cluster group</translation>
    </message>
    <message>
        <source>Notification of replicas validity end</source>
        <translation>Notification of replicas validity end</translation>
    </message>
    <message>
        <source>Automatic file pools cleanup</source>
        <translation>Automatic file pools cleanup</translation>
    </message>
    <message>
        <source>Create a verify task on restore error</source>
        <translation>Create a verify task on restore error</translation>
    </message>
    <message>
        <source>Cartridge unloading timeout for native tapes</source>
        <translation>Cartridge unloading timeout for native tapes</translation>
    </message>
    <message>
        <source>Non-critical errors limit</source>
        <translation>Non-critical errors limit</translation>
    </message>
    <message>
        <source>Service tasks threads number</source>
        <translation>Service tasks threads number</translation>
    </message>
    <message>
        <source>Service tasks policy</source>
        <translation>Service tasks policy</translation>
    </message>
    <message>
        <source>Log out timeout</source>
        <translation>Log out timeout</translation>
    </message>
    <message>
        <source>Removing backups without mounting the cartridge</source>
        <translation>Removing backups without mounting the cartridge</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Authentification settings</source>
        <translation>Authentification settings</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Strategies</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Remote replications</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Tape Libraries</source>
        <translation>Tape Libraries</translation>
    </message>
    <message>
        <source>Pools</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Deduplication</source>
        <translation>Deduplication</translation>
    </message>
    <message>
        <source>Kestrova key</source>
        <translation>Kestrova key</translation>
    </message>
    <message>
        <source>sequentially</source>
        <translation>Sequentially</translation>
    </message>
    <message>
        <source>simultaneously</source>
        <translation>Simultaneously</translation>
    </message>
    <message>
        <source>client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>high_priority_first</source>
        <translation>High priority first</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>Mixed</translation>
    </message>
</context>
<context>
    <name>LogsLogic</name>
    <message>
        <source>Str</source>
        <translation>Str</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Remote IP</source>
        <translation>Remote IP</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Schema name</source>
        <translation>Schema name</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>Inet client address</source>
        <translation>Inet client address</translation>
    </message>
    <message>
        <source>Inet server address</source>
        <translation>Inet server address</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Report targets are absent!</source>
        <translation>Report targets are absent!</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Local SysLog</source>
        <translation>Local SysLog</translation>
    </message>
    <message>
        <source>Remote SysLog</source>
        <translation>Remote SysLog</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>Remote Server</translation>
    </message>
</context>
<context>
    <name>LogsSettingsPage</name>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>Media server name</source>
        <translation>Media server name</translation>
    </message>
    <message>
        <source>Maximum log file size</source>
        <translation>Maximum log file size</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Maximum number of log files in rotation</source>
        <translation>Maximum number of log files in rotation</translation>
    </message>
    <message>
        <source>Logs level</source>
        <translation>Logs level</translation>
    </message>
    <message>
        <source>Logging type</source>
        <translation>Logging type</translation>
    </message>
    <message>
        <source>Log locally</source>
        <translation>Log locally</translation>
    </message>
    <message>
        <source>Report target</source>
        <translation>Report target</translation>
    </message>
    <message>
        <source>Apply logs settings to all clients</source>
        <translation>Apply logs settings to all clients</translation>
    </message>
    <message>
        <source>Apply logs settings to all media servers</source>
        <translation>Apply logs settings to all media servers</translation>
    </message>
    <message>
        <source>When this option is selected, all local log settings will be deleted and replaced with the current global settings</source>
        <translation>When this option is selected, all local log settings will be deleted and replaced with the current global settings</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Set default values</translation>
    </message>
</context>
<context>
    <name>ReportTargetsLogic</name>
    <message>
        <source>Hostname can&apos;t be empty!</source>
        <translation>Hostname can&apos;t be empty!</translation>
    </message>
    <message>
        <source>Port can&apos;t be empty!</source>
        <translation>Port can&apos;t be empty!</translation>
    </message>
    <message>
        <source>TLS client key path can&apos;t be empty!</source>
        <translation>TLS client key path can&apos;t be empty!</translation>
    </message>
</context>
<context>
    <name>CatalogueNames</name>
    <message>
        <source>Wrong status</source>
        <translation>Wrong status</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Assigned</source>
        <translation>Assigned</translation>
    </message>
    <message>
        <source>At_Client</source>
        <translation>At client</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Execution</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Broken</source>
        <translation>Broken</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Restarted</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Start_Transfer</source>
        <translation>Start transfer</translation>
    </message>
    <message>
        <source>Finish_Transfer</source>
        <translation>Finish transfer</translation>
    </message>
    <message>
        <source>On pause</source>
        <translation>On pause</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Killed</translation>
    </message>
    <message>
        <source>Done_With_Defect</source>
        <translation>Done with defect</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Urgent backup</source>
        <translation>Urgent backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Delete archive</source>
        <translation>Delete archive</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Granular restore</source>
        <translation>Granular restore</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Replication</source>
        <translation>Replication</translation>
    </message>
    <message>
        <source>Apply replica</source>
        <translation>Apply replica</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Out of library</source>
        <translation>Out of library</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Long erase</source>
        <translation>Long erase</translation>
    </message>
    <message>
        <source>Short erase</source>
        <translation>Short erase</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Not verified</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Trusted</translation>
    </message>
    <message>
        <source>Mistrusted</source>
        <translation>Mistrusted</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verification failed</translation>
    </message>
    <message>
        <source>Unreliable</source>
        <translation>Unreliable</translation>
    </message>
    <message>
        <source>Broken chain</source>
        <translation>Broken chain</translation>
    </message>
    <message>
        <source>full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>incremental</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>differential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Tape library, LTFS</source>
        <translation>Tape library, LTFS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Block device</source>
        <translation>Block device</translation>
    </message>
    <message>
        <source>Client defined</source>
        <translation>Client defined</translation>
    </message>
    <message>
        <source>Tape library, Native</source>
        <translation>Tape library, Native</translation>
    </message>
    <message>
        <source>OPENSTACK</source>
        <translation>OpenStack</translation>
    </message>
    <message>
        <source>Storage Element</source>
        <translation>Storage slot</translation>
    </message>
    <message>
        <source>Storage Element Import/Export</source>
        <translation>Import/export slot</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Maintainer</source>
        <translation>Maintainer</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Auditor</translation>
    </message>
    <message>
        <source>Key-value storage</source>
        <translation>Key-value storage</translation>
    </message>
    <message>
        <source>Transit storage</source>
        <translation>Transit storage</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Tape drive</source>
        <translation>Tape drive</translation>
    </message>
    <message>
        <source>Medium changer</source>
        <translation>Medium changer</translation>
    </message>
</context>
<context>
    <name>CellValues</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>StorageTablePage</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TapeServer</name>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Service mode is OFF. Current view is closed.</translation>
    </message>
</context>
<context>
    <name>InputLogic</name>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Weeks</source>
        <translation>
            <numerusform>Week</numerusform>
            <numerusform>Weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <translation>
            <numerusform>Month</numerusform>
            <numerusform>Months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <translation>
            <numerusform>Year</numerusform>
            <numerusform>Years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mins</source>
        <translation>
            <numerusform>min</numerusform>
            <numerusform>mins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>hour</numerusform>
            <numerusform>hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>day</numerusform>
            <numerusform>days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Nobody</source>
        <translation>Nobody</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Administrators</translation>
    </message>
    <message>
        <source>Maintainers</source>
        <translation>Maintainers</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Supervisors</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Default pool</source>
        <translation>Default pool</translation>
    </message>
    <message>
        <source>Built-in user</source>
        <translation>Built-in user</translation>
    </message>
    <message>
        <source>Users without a group</source>
        <translation>Users without a group</translation>
    </message>
    <message>
        <source>Client-group administrators</source>
        <translation>Client-group administrators</translation>
    </message>
    <message>
        <source>Media-server maintainers</source>
        <translation>Media-server maintainers</translation>
    </message>
    <message>
        <source>Supervisors and auditors</source>
        <translation>Supervisors and auditors</translation>
    </message>
    <message>
        <source>Built-in client group</source>
        <translation>Built-in client group</translation>
    </message>
    <message>
        <source>Built-in: the backup server</source>
        <translation>Built-in: the backup server</translation>
    </message>
    <message>
        <source>Built-in: the first media server</source>
        <translation>Built-in: the first media server</translation>
    </message>
    <message>
        <source>Built-in media server</source>
        <translation>Built-in media server</translation>
    </message>
    <message>
        <source>Built-in file-system pool</source>
        <translation>Built-in file-system pool</translation>
    </message>
</context>
<context>
    <name>CustomPageInStackView</name>
    <message>
        <source>%1 / %2 :  </source>
        <translation>%1 / %2 :  </translation>
    </message>
</context>
<context>
    <name>ApplyButton</name>
    <message>
        <source>Not available yet: first choose what this step asks for.</source>
        <translation>Not available yet: first choose what this step asks for.</translation>
    </message>
    <message>
        <source>Not available yet: the page lacks a value it needs, or your role may not save it.</source>
        <translation>Not available yet: the page lacks a value it needs, or your role may not save it.</translation>
    </message>
</context>
</TS>
