import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic
import "../EditorState.js" as EditorState
import "../CatalogueNames.js" as Names

// Adds a user, changes one, or changes a user's password.
AdminPropertyPage {
    id: page
    pageName: "User properties"
    title: adding ? qsTranslate("Users", "Add user") : qsTr("User properties")
    property string userName: ""
    property var restrictedNames: restricted.array.slice()
    readonly property bool passwd: editorState === "passwd"

    // A password change updates the user too.
    updating: !adding
    addCommand: KSDb.AddUser
    updateCommand: passwd ? KSDb.ChangeUserPassword : KSDb.UpdateUser
    // A new user's catalogue role may not log in until the user holds a role.
    notice: adding ? qsTr("The new user can log in once given a role: supervisor, maintainer, administrator or auditor.") : ""

    function set(args) {
        var s = args && args.length === 2 && args[0] === "passwd" ? "passwd" : EditorState.addOrEdit(args, 1, 2)
        if (openAs(s, args) !== "" && s !== "add")
            load(args[1])
    }
    function load(name) {
        userName = name
        var r = commands.run(KSDb.GetUser, [name])
        if (!r.ok || !r.value)
            return
        var v = r.value
        nameField.setText(v[0])
        if (passwd)
            return
        groupField.setCurrentText(String(v[1]))
        fullNameField.setText(v[2])
        addressField.setText(v[3])
        telField.setText(v[4])
        officeField.setText(v[5])
        emailField.setText(v[6])
    }
    function typed() {
        return { name: nameField.text, password: passwordField.text, check: checkField.text,
                 group: groupField.currentText, fullName: fullNameField.text, address: addressField.text,
                 tel: telField.text, office: officeField.text, email: emailField.text }
    }
    function save() {
        var f = typed()
        var nameAllowed = true
        if (!passwd) {
            var check = commands.run(KSDb.IsValidUsername, [f.name.toLowerCase()])
            if (!check.ok)
                return
            nameAllowed = check.value === true
        }
        if (refused(Logic.userRefusal(editorState, f, restrictedNames, nameAllowed,
                                      function (p) { return Utils.passwordValidation(p) })))
            return
        var values = Logic.userValues(editorState, f)
        // Nothing on the page shows a new password took: say so.
        send(userName, passwd ? f.password : values, !passwd ? null : function () {
            Notifier.showInfo(qsTr("The password of user %1 is changed").arg(userName))
        })
    }

    RestrictedUserNames { id: restricted }

    Component.onCompleted: {
        var groups = commands.lookUp("SELECT groupname FROM user_groups ORDER BY groupname", "groupname")
        groupField.setNames(groups)
        restrictedNames.push(String(Authorizer.getSuperUserName()).toLowerCase())
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("User name:")
        isRequiredField: page.adding
        enabled: page.adding
        textInputValidator: RegularExpressionValidator { regularExpression: Logic.userNamePattern }
    }
    CustomTextFieldWithLabel {
        id: passwordField
        Layout.fillWidth: true
        visible: !page.editing
        label: qsTr("Password:")
        isRequiredField: page.adding
        isPassword: true
        textField.hasEye: false
        textField.masked: !showPassword.checked
    }
    // The rule a new password must meet, beside the field before Apply rather than only in the
    // refusal after it; it turns to the warning colour while the typed password breaks it.
    ThemedText {
        id: passwordRule
        objectName: "passwordRule"
        readonly property bool broken: passwordField.text !== "" && !Utils.passwordValidation(passwordField.text)[0]
        Layout.fillWidth: true
        Layout.leftMargin: passwordField.shownLabelWidth
        visible: passwordField.visible
        text: qsTranslate("AdminPagesLogic", Utils.passwordValidation("")[1])
        wrapMode: Text.WordWrap
        font.pixelSize: TextRoles.small
        color: broken ? GuiConfig.style.menuWarningColor : GuiConfig.style.textColorOfEnabledItem2
    }
    CustomTextFieldWithLabel {
        id: checkField
        Layout.fillWidth: true
        visible: page.passwd
        enabled: passwordField.text !== ""
        label: qsTr("Check password:")
        isRequiredField: true
        isPassword: true
        textField.hasEye: false
        textField.masked: !showPassword.checked
    }
    CustomSwitchWithLabel {
        id: showPassword
        Layout.fillWidth: true
        visible: !page.editing
        label: qsTr("Show password:")
        checked: false
    }
    CustomComboBoxWithLabel {
        id: groupField
        Layout.fillWidth: true
        visible: !page.passwd
        label: qsTr("Notification group:")
    }
    CustomTextFieldWithLabel {
        id: fullNameField
        Layout.fillWidth: true
        visible: !page.passwd
        label: qsTr("Full name:")
    }
    CustomTextFieldWithLabel {
        id: addressField
        Layout.fillWidth: true
        visible: !page.passwd
        label: qsTr("Address:")
    }
    CustomTextFieldWithLabel {
        id: telField
        Layout.fillWidth: true
        visible: !page.passwd
        label: qsTr("Telephone#:")
        promt: qsTr("+XX-XXXX-XXXX-XXXX-XXXX, symbol + is optional\nYou can use space or nothing instead of hyphen")
        textInputValidator: RegularExpressionValidator { regularExpression: Logic.telephonePattern }
    }
    CustomTextFieldWithLabel {
        id: officeField
        Layout.fillWidth: true
        visible: !page.passwd
        label: qsTr("Office:")
    }
    CustomTextFieldWithLabel {
        id: emailField
        Layout.fillWidth: true
        visible: !page.passwd
        label: qsTr("E-mail:")
        isRequiredField: true
        placeholdertext: qsTr("name@example.com")
        promt: qsTr("Use letters, numbers and symbols -+.")
        textInputValidator: RegularExpressionValidator { regularExpression: Logic.emailPattern }
    }
}
