import QtQuick 2.15

QtObject {
    property bool allowed: true
    function checkUserPermission(mask) { return allowed && (mask & 0x1e) !== 0 }
}
