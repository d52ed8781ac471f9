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

} // namespace

void wireTapeCommands(CommandTable& table)
{
    table[KSDbEnum::AddTapeLibrary] = [](QList<QVariant> args) -> QVariant {
        return TLStoragesManagement(fetchChangerStatus).create(args);
    };
    wireRowCommands<TLStoragesManagement>(table, {noCommand, KSDbEnum::GetTapeLibrary});
    wireRowCommands<RobotsManagement>(table, {noCommand, KSDbEnum::GetRobot, KSDbEnum::UpdateRobot});
    table[KSDbEnum::AddTapeDrive] = [](QList<QVariant> args) -> QVariant {
        addTapeDrives(args);
        return QVariant();
    };
    wireRowCommands<TapeDrivesManagement>(
        table, {noCommand, KSDbEnum::GetTapeDrive, KSDbEnum::UpdateTapeDrive, KSDbEnum::DeleteTapeDrive});
    wireRowCommands<SlotsManagement>(table, {noCommand, KSDbEnum::GetSlot});
    wireRowCommands<CartrigesManagement>(
        table, {KSDbEnum::AddCartrige, KSDbEnum::GetCartrige, KSDbEnum::UpdateCartrige});
    table[KSDbEnum::DeleteCartrige] = [](QList<QVariant> args) -> QVariant {
        deleteCartrige(listArgument(args, 0, KSDbEnum::DeleteCartrige));
        return QVariant();
    };
}

} // namespace KSGUI
