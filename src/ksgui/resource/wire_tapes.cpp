#include "cartrigesmanagement.h"
#include "commandwiring.h"
#include "ksrequesttoserverenum.h"
#include "robotsmanagement.h"
#include "slotsmanagement.h"
#include "tapedrivesmanagement.h"
#include "tlstoragesmanagement.h"

namespace KSGUI {

namespace {

// The changer status lines are the third element of the reply; a failed request has already
// been shown to the user and gives none.
QStringList fetchChangerStatus(uint mediaServerId, const QString& device)
{
    const QVariant reply = KSRequestToServerEnum::getInstance()->exec(
        KSRequestToServerEnum::MSG_GET_MEDIA_SERVER_MTX_STATUS, QVariantList{mediaServerId, device});
    return reply.toList().value(2).toStringList();
}

QString key(const QVariantList& args, int command)
{
    return QString::number(tapeKey(commandArgument(args, 0, command).toString()));
}

} // namespace

void wireTapeCommands(CommandTable& table)
{
    table[KSDbEnum::AddTapeLibrary] = [](QList<QVariant> args) -> QVariant {
        return TLStoragesManagement(fetchChangerStatus).create(args);
    };
    table[KSDbEnum::GetTapeLibrary] = [](QList<QVariant> args) -> QVariant {
        return TLStoragesManagement().get(key(args, KSDbEnum::GetTapeLibrary));
    };
    table[KSDbEnum::GetRobot] = [](QList<QVariant> args) -> QVariant {
        return RobotsManagement().get(key(args, KSDbEnum::GetRobot));
    };
    table[KSDbEnum::UpdateRobot] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdateRobot;
        return RobotsManagement().update(key(args, command), commandArgument(args, 1, command).toList());
    };
    table[KSDbEnum::AddTapeDrive] = [](QList<QVariant> args) -> QVariant {
        addTapeDrives(args);
        return QVariant();
    };
    table[KSDbEnum::GetTapeDrive] = [](QList<QVariant> args) -> QVariant {
        return TapeDrivesManagement().get(key(args, KSDbEnum::GetTapeDrive));
    };
    table[KSDbEnum::UpdateTapeDrive] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdateTapeDrive;
        return TapeDrivesManagement().update(key(args, command), commandArgument(args, 1, command).toList());
    };
    table[KSDbEnum::DeleteTapeDrive] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeleteTapeDrive;
        TapeDrivesManagement().remove(key(args, command), commandArgument(args, 1, command).toBool());
        return QVariant();
    };
    table[KSDbEnum::GetSlot] = [](QList<QVariant> args) -> QVariant {
        return SlotsManagement().get(key(args, KSDbEnum::GetSlot));
    };
    table[KSDbEnum::AddCartrige] = [](QList<QVariant> args) -> QVariant {
        return CartrigesManagement().create(args);
    };
    table[KSDbEnum::UpdateCartrige] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdateCartrige;
        return CartrigesManagement().update(key(args, command), commandArgument(args, 1, command).toList());
    };
    table[KSDbEnum::GetCartrige] = [](QList<QVariant> args) -> QVariant {
        return CartrigesManagement().get(key(args, KSDbEnum::GetCartrige));
    };
    table[KSDbEnum::DeleteCartrige] = [](QList<QVariant> args) -> QVariant {
        deleteCartrige(commandArgument(args, 0, KSDbEnum::DeleteCartrige).toList());
        return QVariant();
    };
}

} // namespace KSGUI
