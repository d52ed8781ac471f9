<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
    <context>
        <name>AddBigResourceButton</name>
        <message>
            <source>Add rule to template</source>
            <translation>Add rule to template</translation>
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
        <name>GuiConfig</name>
        <message>
            <source>Help</source>
            <translation>Help</translation>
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
        <name>PageButtons</name>
        <message>
            <source>Page</source>
            <translation>Page</translation>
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
        <name>Utils</name>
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
    </context>
</TS>