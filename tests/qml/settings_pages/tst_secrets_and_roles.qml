import QtQuick 2.15
import "../UserActions.js" as User

// Secret storage types and roles: read as names, stored by the catalogue's key.
Item {
    id: top
    width: 1200
    height: 800

    SettingsCase {
        id: tc
        name: "SecretsAndRoles"

        // Storage types and roles read as names; what is picked is stored by the catalogue's key.
        function test_secretStorageTypeByName() {
            server()
            verify(Translations.use("ru"))
            var name = tag("vault")
            var p = open(pageSources.secretStorageProperties, ["add"])
            waitForRendering(p)
            compare(p.typeBox.field.text, "Хранилище «ключ-значение»")
            User.pick(tc, p.typeBox, "Транзитное хранилище")
            mouseClick(p.nameField.textField)
            keySequence(StandardKey.SelectAll)
            User.typeText(tc, name)
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            compare(Catalogue.rows("SELECT t.description FROM secret_storages s JOIN type_secret_storage t ON t.id = s.type"
                                   + " WHERE s.name = '" + name + "'"), [["Transit storage"]])
            var id = Catalogue.value("SELECT id FROM secret_storages WHERE name = '" + name + "'")
            var list = open(pageSources.secretStoragesTableView, [["secret_storages.id", [id]]])
            loaded(list)
            waitForRendering(list)
            tryVerify(function () { return User.shownTexts(list.table, "Транзитное хранилище").length === 1 }, 5000)
            compare(User.shownTexts(list.table, "Transit storage").length, 0)
        }
        function test_rolesByName() {
            server()
            verify(Translations.use("ru"))
            var group = tag("ldapgroup")
            var p = open(pageSources.msAdGroupAssociationProperties, ["add"])
            waitForRendering(p)
            compare(p.roles.length, 5)
            verify(p.roles.indexOf(p.roleField.field.text) === -1, p.roleField.field.text)
            User.pick(tc, p.roleField, "Пользователь")
            compare(p.roleField.currentText, "user")
            User.pick(tc, p.roleField, "Аудитор")
            compare(p.roleField.currentText, "auditor")
            mouseClick(p.groupField.textField)
            User.typeText(tc, group)
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            compare(Catalogue.rows("SELECT r.name FROM ldap_groups_mapping m JOIN ldap_groups g ON g.id = m.id_ldap"
                                   + " JOIN roles r ON r.id = m.id_role WHERE g.name = '" + group + "'"), [["auditor"]])
        }
    }
}
