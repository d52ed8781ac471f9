<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_GB">
<context>
    <name>AboutKestrova</name>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Сборка: </translation>
    </message>
    <message>
        <source>Backup and recovery</source>
        <translation>Резервное копирование и восстановление</translation>
    </message>
</context>
<context>
    <name>AddBigResourceButton</name>
    <message>
        <source>Add rule to template</source>
        <translation>Добавить правило в шаблон</translation>
    </message>
</context>
<context>
    <name>Administrators</name>
    <message>
        <source>Administrators</source>
        <translation>Администраторы</translation>
    </message>
    <message>
        <source>No client group administrators yet</source>
        <translation>Администраторов групп клиентов пока нет</translation>
    </message>
    <message>
        <source>Add client group administrators</source>
        <translation>Добавить администраторов группы клиентов</translation>
    </message>
    <message>
        <source>Delete selected administrators?</source>
        <translation>Удалить выбранных администраторов?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client group</source>
        <translation>Группа клиентов</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>AdministratorsProperties</name>
    <message>
        <source>Administrator properties</source>
        <translation>Свойства администратора</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>Нет доступных пользователей. Страница закрыта.</translation>
    </message>
    <message>
        <source>No available client groups. View is closed.</source>
        <translation>Нет доступных групп клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>User name or client group&apos;s name fields can&apos;t be empty!</source>
        <translation>Имя пользователя и название группы клиентов не могут быть пустыми!</translation>
    </message>
    <message>
        <source>This user for such client group is in administrators list already!</source>
        <translation>Этот пользователь уже администрирует эту группу клиентов!</translation>
    </message>
    <message>
        <source>Client group: </source>
        <translation>Группа клиентов: </translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Имя пользователя: </translation>
    </message>
    <message>
        <source>Client group administrator properties</source>
        <translation>Свойства администратора группы клиентов</translation>
    </message>
</context>
<context>
    <name>ApplyButtonOfPropertyPage</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>AuditorProperties</name>
    <message>
        <source>Auditor properties</source>
        <translation>Свойства аудитора</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>Нет доступных пользователей. Страница закрыта.</translation>
    </message>
    <message>
        <source>User name field can&apos;t be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Имя пользователя: </translation>
    </message>
</context>
<context>
    <name>AuditorsTableView</name>
    <message>
        <source>Auditors</source>
        <translation>Аудиторы</translation>
    </message>
    <message>
        <source>No auditors yet</source>
        <translation>Аудиторов пока нет</translation>
    </message>
    <message>
        <source>Add auditor</source>
        <translation>Добавить аудитора</translation>
    </message>
    <message>
        <source>Delete selected auditors?</source>
        <translation>Удалить выбранных аудиторов?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Auth</name>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Сборка: </translation>
    </message>
</context>
<context>
    <name>AuthPanel</name>
    <message>
        <source>Kestrova server name</source>
        <translation>Имя сервера Kestrova</translation>
    </message>
    <message>
        <source>Enter your server</source>
        <translation>Введите сервер</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Enter your login</source>
        <translation>Введите логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Authentification type</source>
        <translation>Тип аутентификации</translation>
    </message>
    <message>
        <source>Domain controller</source>
        <translation>Контроллер домена</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Incorrect format of username field: use pattern &apos;domain\user&apos;</source>
        <translation>Неверный формат имени пользователя: используйте вид &apos;domain\user&apos;</translation>
    </message>
    <message>
        <source>Enter domain\user</source>
        <translation>Введите domain\user</translation>
    </message>
</context>
<context>
    <name>Authorizer</name>
    <message>
        <source>User %1 has no role yet, so the catalogue does not let them log in. A user can log in once given a role.</source>
        <translation>У пользователя %1 ещё нет роли, поэтому каталог не допускает его ко входу. Пользователь сможет войти, когда ему будет назначена роль.</translation>
    </message>
    <message>
        <source>The user name or password is wrong</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>Super user</source>
        <translation>Суперпользователь</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Аудитор</translation>
    </message>
    <message>
        <source>Superviser</source>
        <translation>Супервизор</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Maintainer</source>
        <translation>Сопровождающий</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Wrong format of server version</source>
        <translation>Неверный формат версии сервера</translation>
    </message>
    <message>
        <source>KSM has format of version: %1.
Kestrova server has format of version: %2.</source>
        <translation>Формат версии KSM: %1.
Формат версии сервера Kestrova: %2.</translation>
    </message>
    <message>
        <source>Wrong format of major version: %1</source>
        <translation>Неверный формат основной версии: %1</translation>
    </message>
    <message>
        <source>Wrong format of minor version: %1</source>
        <translation>Неверный формат дополнительной версии: %1</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>KSM version: %1.
Kestrova server version: %2.</source>
        <translation>Версия KSM: %1.
Версия сервера Kestrova: %2.</translation>
    </message>
    <message>
        <source>KSM and server major versions are not matched!</source>
        <translation>Основные версии KSM и сервера не совпадают!</translation>
    </message>
    <message>
        <source>KSM and server minor versions are not matched!</source>
        <translation>Дополнительные версии KSM и сервера не совпадают!</translation>
    </message>
    <message>
        <source>Fail check version</source>
        <translation>Не удалось проверить версию</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about user group of current user.</source>
        <translation>В БД нет данных о группе текущего пользователя.</translation>
    </message>
</context>
<context>
    <name>BlockDevicesProperties</name>
    <message>
        <source>Block device properties</source>
        <translation>Свойства блочного устройства</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Неверное имя пула!</translation>
    </message>
    <message>
        <source>Block device storage path can&apos;t be empty!</source>
        <translation>Путь к блочному устройству не может быть пустым!</translation>
    </message>
    <message>
        <source>Overwrite filesystem</source>
        <translation>Перезапись файловой системы</translation>
    </message>
    <message>
        <source>Data of the selected block device will be overwritten. Continue?</source>
        <translation>Данные на выбранном блочном устройстве будут перезаписаны. Продолжить?</translation>
    </message>
    <message>
        <source>Block device</source>
        <translation>Блочное устройство</translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Пул: </translation>
    </message>
    <message>
        <source>Path at media server: </source>
        <translation>Путь на медиасервере: </translation>
    </message>
    <message>
        <source>Overwrite filesystem: </source>
        <translation>Перезаписать файловую систему: </translation>
    </message>
    <message>
        <source>Parallel workers: </source>
        <translation>Параллельных процессов: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
</context>
<context>
    <name>BlockDevicesTableView</name>
    <message>
        <source>Add block device</source>
        <translation>Добавить блочное устройство</translation>
    </message>
    <message>
        <source>Edit block device</source>
        <translation>Изменить блочное устройство</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Блочные устройства</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блоки</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Сигнатура</translation>
    </message>
    <message>
        <source>Parallel workers</source>
        <translation>Параллельные процессы</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device cleaning</source>
        <translation>Очистка устройства</translation>
    </message>
    <message>
        <source>Cleaning speed</source>
        <translation>Скорость очистки</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Used %</source>
        <translation>Занято, %</translation>
    </message>
    <message>
        <source>Dedup.c.</source>
        <translation>Коэф. дедуп.</translation>
    </message>
    <message>
        <source>No block devices yet</source>
        <translation>Блочных устройств пока нет</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Not relevant</source>
        <translation>Неприменимо</translation>
    </message>
    <message>
        <source>There are no associated block device pools!</source>
        <translation>Нет связанных пулов блочных устройств!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Остановить очистку</translation>
    </message>
    <message>
        <source>Stop chosen device cleaning process?</source>
        <translation>Остановить очистку выбранного устройства?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected block devices storages?</source>
        <translation>Удалить выбранные хранилища на блочных устройствах?</translation>
    </message>
    <message>
        <source>It is impossible to calculate some deduplication coefficients for several block devices. It is worth checking it again after deduplication automatic cleanup work.</source>
        <translation>Для некоторых блочных устройств коэффициент дедупликации вычислить невозможно. Проверьте его снова после автоматической очистки дедупликации.</translation>
    </message>
    <message>
        <source>Increase size</source>
        <translation>Увеличить размер</translation>
    </message>
</context>
<context>
    <name>ButtonPresets</name>
    <message>
        <source>Table settings</source>
        <translation>Настройки таблицы</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Export to file</source>
        <translation>Экспорт в файл</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add resource</source>
        <translation>Добавить ресурс</translation>
    </message>
    <message>
        <source>Add lib</source>
        <translation>Добавить библиотеку</translation>
    </message>
    <message>
        <source>Add rules to strategy with...</source>
        <translation>Добавить правила в стратегию с...</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Администраторы</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Check plan</source>
        <translation>Проверить план</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy to pool</source>
        <translation>Копировать в пул</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete obsoleted</source>
        <translation>Удалить устаревшие</translation>
    </message>
    <message>
        <source>Delete killed</source>
        <translation>Удалить прерванные</translation>
    </message>
    <message>
        <source>Delete errors</source>
        <translation>Удалить ошибочные</translation>
    </message>
    <message>
        <source>Delete lib</source>
        <translation>Удалить библиотеку</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Multiple editing</source>
        <translation>Групповое изменение</translation>
    </message>
    <message>
        <source>Change pool</source>
        <translation>Сменить пул</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Client log</source>
        <translation>Журнал клиента</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Журнал сервера</translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Настройки журналов</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Move metadata</source>
        <translation>Переместить метаданные</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Prepared resources</source>
        <translation>Подготовленные ресурсы</translation>
    </message>
    <message>
        <source>Store until</source>
        <translation>Хранить до</translation>
    </message>
    <message>
        <source>Authorise</source>
        <translation>Авторизовать</translation>
    </message>
    <message>
        <source>Unauthorised clients</source>
        <translation>Неавторизованные клиенты</translation>
    </message>
    <message>
        <source>Authorised clients</source>
        <translation>Авторизованные клиенты</translation>
    </message>
    <message>
        <source>Unauthorised servers</source>
        <translation>Неавторизованные серверы</translation>
    </message>
    <message>
        <source>Authorised servers</source>
        <translation>Авторизованные серверы</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>View pools</source>
        <translation>Просмотр пулов</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Группы клиентов</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Work with slots</source>
        <translation>Работа со слотами</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Delete drive</source>
        <translation>Удалить привод</translation>
    </message>
    <message>
        <source>Add drive</source>
        <translation>Добавить привод</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>Экспорт резервной копии</translation>
    </message>
    <message>
        <source>Tasks priorities</source>
        <translation>Приоритеты заданий</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Добавить элементы</translation>
    </message>
    <message>
        <source>Exclude items</source>
        <translation>Исключить элементы</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>View methods</source>
        <translation>Просмотр методов</translation>
    </message>
    <message>
        <source>User link</source>
        <translation>Связь с пользователем</translation>
    </message>
    <message>
        <source>Extra info</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Сменить статус</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозить</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Разморозить</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Unsuspend</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Сбросить пароль</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>VM restore</source>
        <translation>Восстановление ВМ</translation>
    </message>
    <message>
        <source>Extra actions</source>
        <translation>Дополнительные действия</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Extra schedule</source>
        <translation>Дополнительное расписание</translation>
    </message>
    <message>
        <source>Create prepared resources</source>
        <translation>Создать подготовленные ресурсы</translation>
    </message>
    <message>
        <source>Select folders</source>
        <translation>Выбрать папки</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Выбрать письма</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Raise priority</source>
        <translation>Повысить приоритет</translation>
    </message>
    <message>
        <source>Lower priority</source>
        <translation>Понизить приоритет</translation>
    </message>
</context>
<context>
    <name>CheckExtensionsExists</name>
    <message>
        <source>Extension check</source>
        <translation>Проверка расширений</translation>
    </message>
</context>
<context>
    <name>ClientBandwidthProperties</name>
    <message>
        <source>Client bandwidth properties</source>
        <translation>Свойства ограничения пропускной способности клиента</translation>
    </message>
    <message>
        <source>Client: %1</source>
        <translation>Клиент: %1</translation>
    </message>
</context>
<context>
    <name>ClientBandwidthTableView</name>
    <message>
        <source>No bandwidth windows for this client yet</source>
        <translation>Для этого клиента ограничений пропускной способности пока нет</translation>
    </message>
    <message>
        <source>Client bandwidth</source>
        <translation>Пропускная способность клиента</translation>
    </message>
    <message>
        <source>Add client bandwidth</source>
        <translation>Добавить ограничение пропускной способности клиента</translation>
    </message>
    <message>
        <source>Clone client bandwidth</source>
        <translation>Клонировать ограничение пропускной способности клиента</translation>
    </message>
    <message>
        <source>Edit client bandwidth</source>
        <translation>Изменить ограничение пропускной способности клиента</translation>
    </message>
    <message>
        <source>Delete selected client&apos;s bandwidths?</source>
        <translation>Удалить выбранные ограничения пропускной способности клиента?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Backup bandwidth</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Конец рабочего окна</translation>
    </message>
</context>
<context>
    <name>ClientDefinedStoragesProperties</name>
    <message>
        <source>Client-defined storage properties</source>
        <translation>Свойства хранилища клиента</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>There are no available client defined pools</source>
        <translation>Нет доступных клиентских пулов</translation>
    </message>
    <message>
        <source>There are no available file system pools for chosen client defined pool.</source>
        <translation>Для выбранного клиентского пула нет доступных пулов файловой системы.</translation>
    </message>
    <message>
        <source>Name field cannot be empty!</source>
        <translation>Поле имени не может быть пустым!</translation>
    </message>
    <message>
        <source>Meta data pool name cannot be empty!</source>
        <translation>Имя пула метаданных не может быть пустым!</translation>
    </message>
    <message>
        <source>Some fields for cloud settings are empty!</source>
        <translation>Не заполнены некоторые поля настроек облака!</translation>
    </message>
    <message>
        <source>Client defined storage</source>
        <translation>Клиентское хранилище</translation>
    </message>
    <message>
        <source>Client defined pool name: </source>
        <translation>Имя клиентского пула: </translation>
    </message>
    <message>
        <source>Meta data pool name: </source>
        <translation>Имя пула метаданных: </translation>
    </message>
    <message>
        <source>Storage name: </source>
        <translation>Имя хранилища: </translation>
    </message>
    <message>
        <source>Storage type: </source>
        <translation>Тип хранилища: </translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cloud host: </source>
        <translation>Хост облака: </translation>
    </message>
    <message>
        <source>Cloud port: </source>
        <translation>Порт облака: </translation>
    </message>
    <message>
        <source>Cloud bucket: </source>
        <translation>Бакет облака: </translation>
    </message>
    <message>
        <source>Cloud secure: </source>
        <translation>Защищённое подключение: </translation>
    </message>
    <message>
        <source>Access key ID: </source>
        <translation>ID ключа доступа: </translation>
    </message>
    <message>
        <source>Secret key access: </source>
        <translation>Секретный ключ доступа: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Client defined storage properties</source>
        <translation>Свойства клиентского хранилища</translation>
    </message>
</context>
<context>
    <name>ClientDefinedStoragesTableView</name>
    <message>
        <source>Client-defined storages</source>
        <translation>Хранилища клиентов</translation>
    </message>
    <message>
        <source>Client defined storages</source>
        <translation>Клиентские хранилища</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Storage name</source>
        <translation>Имя хранилища</translation>
    </message>
    <message>
        <source>Client defined pool ID</source>
        <translation>ID клиентского пула</translation>
    </message>
    <message>
        <source>Client defined pool name</source>
        <translation>Имя клиентского пула</translation>
    </message>
    <message>
        <source>Meta data pool ID</source>
        <translation>ID пула метаданных</translation>
    </message>
    <message>
        <source>Meta data pool name</source>
        <translation>Имя пула метаданных</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>No client defined storages yet</source>
        <translation>Клиентских хранилищ пока нет</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>There are no available client defined pools</source>
        <translation>Нет доступных клиентских пулов</translation>
    </message>
    <message>
        <source>There are no available pools to make meta data storage</source>
        <translation>Нет доступных пулов для хранения метаданных</translation>
    </message>
    <message>
        <source>Add client defined storage</source>
        <translation>Добавить клиентское хранилище</translation>
    </message>
    <message>
        <source>Edit client defined storage: %1</source>
        <translation>Изменение клиентского хранилища: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected client defined storages?</source>
        <translation>Удалить выбранные клиентские хранилища?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>ClientProperties</name>
    <message>
        <source>Client properties</source>
        <translation>Свойства клиента</translation>
    </message>
    <message>
        <source>Host and HWID fields can&apos;t be empty!</source>
        <translation>Имя узла и HWID не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Storage capacity can&apos;t be empty!</source>
        <translation>Квота хранилища не может быть пустой!</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Узел:</translation>
    </message>
    <message>
        <source>HWID:</source>
        <translation>HWID:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>LS pools:</source>
        <translation>Пул локального расписания:</translation>
    </message>
    <message>
        <source>Local schedule:</source>
        <translation>Локальное расписание:</translation>
    </message>
    <message>
        <source>Restriction list:</source>
        <translation>Список ограничений:</translation>
    </message>
    <message>
        <source>Client-side backup:</source>
        <translation>Резервное копирование по запросу клиента:</translation>
    </message>
    <message>
        <source>Client-side restore:</source>
        <translation>Восстановление по запросу клиента:</translation>
    </message>
    <message>
        <source>Storage capacity:</source>
        <translation>Ёмкость хранилища:</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ClientRequestsToAddTableView</name>
    <message>
        <source>No requests to add rules</source>
        <translation>Запросов на добавление правил нет</translation>
    </message>
    <message>
        <source>Approve adding of selected rule?</source>
        <translation>Одобрить добавление выбранного правила?</translation>
    </message>
    <message>
        <source>Add client rule to global schedule</source>
        <translation>Добавить правило клиента в расписание</translation>
    </message>
    <message>
        <source>Decline adding of selected rules?</source>
        <translation>Отклонить добавление выбранных правил?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client host name</source>
        <translation>Имя узла клиента</translation>
    </message>
    <message>
        <source>Client HWID</source>
        <translation>HWID клиента</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>Crypto algorithm</source>
        <translation>Алгоритм шифрования</translation>
    </message>
    <message>
        <source>Desired backup period</source>
        <translation>Желаемая периодичность</translation>
    </message>
    <message>
        <source>Desired backup time</source>
        <translation>Желаемое время копирования</translation>
    </message>
    <message>
        <source>Desired start period</source>
        <translation>Желаемое начало периода</translation>
    </message>
    <message>
        <source>Desired end period</source>
        <translation>Желаемый конец периода</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>ClientRequestsToDeleteTableView</name>
    <message>
        <source>No requests to delete rules</source>
        <translation>Запросов на удаление правил нет</translation>
    </message>
    <message>
        <source>Approve removing of selected rules?</source>
        <translation>Одобрить удаление выбранных правил?</translation>
    </message>
    <message>
        <source>Decline removing of selected rules?</source>
        <translation>Отклонить удаление выбранных правил?</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client host name</source>
        <translation>Имя узла клиента</translation>
    </message>
    <message>
        <source>Client HWID</source>
        <translation>HWID клиента</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
</context>
<context>
    <name>Clients</name>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Клиентов пока нет</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Добавить клиента</translation>
    </message>
    <message>
        <source>Unauthorised clients</source>
        <translation>Неавторизованные клиенты</translation>
    </message>
    <message>
        <source>Client settings: %1</source>
        <translation>Настройки клиента: %1</translation>
    </message>
    <message>
        <source>Reset password for selected clients?</source>
        <translation>Сбросить пароли выбранных клиентов?</translation>
    </message>
    <message>
        <source>Current client can&apos;t be set separate from related media server. Please choose the media server with the same name and apply logs setting for it.</source>
        <translation>Этот клиент нельзя настроить отдельно от связанного медиасервера. Выберите медиасервер с тем же именем и задайте настройки журналов для него.</translation>
    </message>
    <message>
        <source>Edit local log setting for the client: %1</source>
        <translation>Изменить локальные настройки журнала для клиента: %1</translation>
    </message>
    <message>
        <source>Add local log setting for the client: %1</source>
        <translation>Добавить локальные настройки журнала для клиента: %1</translation>
    </message>
    <message>
        <source>Delete selected clients with related archives?</source>
        <translation>Удалить выбранных клиентов вместе с их архивами?</translation>
    </message>
    <message>
        <source>Delete selected clients?</source>
        <translation>Удалить выбранных клиентов?</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Глобальное расписание</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Правила стратегий</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Удалённые репликации</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Журналы клиента</translation>
    </message>
    <message>
        <source>Recovery plans</source>
        <translation>Планы восстановления</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID группы</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>OS Type</source>
        <translation>Тип ОС</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>Дистрибутив ОС</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
        <translation>Локальное расписание</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Restriction list</source>
        <translation>Список ограничений</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Centralized restore</source>
        <translation>Централизованное восстановление</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Резервное копирование по запросу клиента</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Восстановление по запросу клиента</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Client settings</source>
        <translation>Настройки клиента</translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Настройки журналов</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
</context>
<context>
    <name>ClientsForPreparedResources</name>
    <message>
        <source>Select the clients whose resources to prepare (Ctrl or Shift adds more rows), then press Next.</source>
        <translation>Выберите клиентов, ресурсы которых нужно подготовить (Ctrl или Shift добавляют строки), и нажмите «Далее».</translation>
    </message>
    <message>
        <source>Clients for prepared resources</source>
        <translation>Клиенты для подготовленных ресурсов</translation>
    </message>
    <message>
        <source>List of clients modules</source>
        <translation>Список модулей клиентов</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID группы</translation>
    </message>
    <message>
        <source>OS Type</source>
        <translation>Тип ОС</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>Дистрибутив ОС</translation>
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
        <translation>Локальное расписание</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Restriction list</source>
        <translation>Список ограничений</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш</translation>
    </message>
    <message>
        <source>Centrilized restore</source>
        <translation>Централизованное восстановление</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Резервное копирование по запросу клиента</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Восстановление по запросу клиента</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>No clients online</source>
        <translation>Нет клиентов в сети</translation>
    </message>
</context>
<context>
    <name>ClientsGroup</name>
    <message>
        <source>Client counts include the backup server&apos;s own client, which the Clients list does not show.</source>
        <translation>Число клиентов учитывает собственного клиента сервера резервного копирования, которого нет в списке «Клиенты».</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Группы клиентов</translation>
    </message>
    <message>
        <source>No client groups yet</source>
        <translation>Групп клиентов пока нет</translation>
    </message>
    <message>
        <source>Add client group</source>
        <translation>Добавить группу клиентов</translation>
    </message>
    <message>
        <source>Edit client group: %1</source>
        <translation>Изменить группу клиентов: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete client groups</source>
        <translation>Невозможно удалить группы клиентов</translation>
    </message>
    <message>
        <source>Groups %1 have clients</source>
        <translation>В группах %1 есть клиенты</translation>
    </message>
    <message>
        <source>Delete selected client groups?</source>
        <translation>Удалить выбранные группы клиентов?</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Глобальное расписание</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Правила стратегий</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Удалённые репликации</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Журналы клиента</translation>
    </message>
    <message>
        <source>Recovery plans</source>
        <translation>Планы восстановления</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Shared group</source>
        <translation>Общая группа</translation>
    </message>
    <message>
        <source>Clustered</source>
        <translation>Кластерная</translation>
    </message>
    <message>
        <source>Client count</source>
        <translation>Число клиентов</translation>
    </message>
    <message>
        <source>Task relaunch attempts number</source>
        <translation>Число повторных запусков задания</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
</context>
<context>
    <name>ClientsGroupProperties</name>
    <message>
        <source>Client group properties</source>
        <translation>Свойства группы клиентов</translation>
    </message>
    <message>
        <source>Client group name field can&apos;t be empty!</source>
        <translation>Название группы клиентов не может быть пустым!</translation>
    </message>
    <message>
        <source>Client group&apos;s name:</source>
        <translation>Название группы клиентов:</translation>
    </message>
    <message>
        <source>Shared group:</source>
        <translation>Общая группа:</translation>
    </message>
    <message>
        <source>Clustered group:</source>
        <translation>Кластерная группа:</translation>
    </message>
    <message>
        <source>Task relaunch attempts number in case of errors:</source>
        <translation>Число повторных запусков задания при ошибках:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Цвет шрифта:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>CloudsProperties</name>
    <message>
        <source>No cloud pool is free: add a cloud pool first.</source>
        <translation>Свободного облачного пула нет: сначала добавьте облачный пул.</translation>
    </message>
    <message>
        <source>Fill in “Access key ID” and “Secret key access” first.</source>
        <translation>Сначала заполните «ID ключа доступа» и «Секретный ключ доступа».</translation>
    </message>
    <message>
        <source>Cloud storage properties</source>
        <translation>Свойства облачного хранилища</translation>
    </message>
    <message>
        <source>Bucket list is unavailable.</source>
        <translation>Список бакетов недоступен.</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Неверное имя пула!</translation>
    </message>
    <message>
        <source>Cloud name can&apos;t be empty!</source>
        <translation>Имя облака не может быть пустым!</translation>
    </message>
    <message>
        <source>Endpoint URL field can&apos;t be empty!</source>
        <translation>URL конечной точки не может быть пустым!</translation>
    </message>
    <message>
        <source>Access key and secret key access fields can&apos;t be empty!</source>
        <translation>Ключ доступа и секретный ключ не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Incorrect bucket name!</source>
        <translation>Неверное имя бакета!</translation>
    </message>
    <message>
        <source>Cloud parameters</source>
        <translation>Параметры облака</translation>
    </message>
    <message>
        <source>Cloud name: </source>
        <translation>Имя облака: </translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Пул: </translation>
    </message>
    <message>
        <source>Endpoint URL: </source>
        <translation>URL конечной точки: </translation>
    </message>
    <message>
        <source>Access key ID: </source>
        <translation>ID ключа доступа: </translation>
    </message>
    <message>
        <source>Secret key access: </source>
        <translation>Секретный ключ доступа: </translation>
    </message>
    <message>
        <source>Region: </source>
        <translation>Регион: </translation>
    </message>
    <message>
        <source>Proxy host: </source>
        <translation>Хост прокси: </translation>
    </message>
    <message>
        <source>Proxy port: </source>
        <translation>Порт прокси: </translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Пользователь прокси: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Пароль прокси: </translation>
    </message>
    <message>
        <source>Amount of transfer worker threads: </source>
        <translation>Число потоков передачи: </translation>
    </message>
    <message>
        <source>Temporary storage using: </source>
        <translation>Использовать временное хранилище: </translation>
    </message>
    <message>
        <source>Bucket parameters</source>
        <translation>Параметры бакета</translation>
    </message>
    <message>
        <source>Manual bucket selection: </source>
        <translation>Выбор бакета вручную: </translation>
    </message>
    <message>
        <source>Bucket name: </source>
        <translation>Имя бакета: </translation>
    </message>
    <message>
        <source>Automatic bucket creation: </source>
        <translation>Автосоздание бакета: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>CloudsTableView</name>
    <message>
        <source>Cloud storages</source>
        <translation>Облачные хранилища</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Облака</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Access key id</source>
        <translation>ID ключа доступа</translation>
    </message>
    <message>
        <source>Secret key access</source>
        <translation>Секретный ключ доступа</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Endpoint override</source>
        <translation>Конечная точка</translation>
    </message>
    <message>
        <source>Proxy host</source>
        <translation>Хост прокси</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Порт прокси</translation>
    </message>
    <message>
        <source>Proxy username</source>
        <translation>Пользователь прокси</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Пароль прокси</translation>
    </message>
    <message>
        <source>Bucket name</source>
        <translation>Имя бакета</translation>
    </message>
    <message>
        <source>Automatic bucket creation</source>
        <translation>Автосоздание бакета</translation>
    </message>
    <message>
        <source>Amount of transfer worker threads</source>
        <translation>Число потоков передачи</translation>
    </message>
    <message>
        <source>Temporary storage</source>
        <translation>Временное хранилище</translation>
    </message>
    <message>
        <source>Split into parts, Gb</source>
        <translation>Размер части, ГБ</translation>
    </message>
    <message>
        <source>Current size</source>
        <translation>Текущий размер</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Общий размер</translation>
    </message>
    <message>
        <source>No clouds yet</source>
        <translation>Облаков пока нет</translation>
    </message>
    <message>
        <source>used</source>
        <translation>используется</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>не используется</translation>
    </message>
    <message>
        <source>There are no associated cloud pools!</source>
        <translation>Нет связанных облачных пулов!</translation>
    </message>
    <message>
        <source>Add cloud storage</source>
        <translation>Добавить облачное хранилище</translation>
    </message>
    <message>
        <source>Edit cloud storage</source>
        <translation>Изменить облачное хранилище</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected cloud storages?</source>
        <translation>Удалить выбранные облачные хранилища?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>CompareExtensionsTables</name>
    <message>
        <source>Extension table comparison</source>
        <translation>Сравнение таблиц расширений</translation>
    </message>
</context>
<context>
    <name>CreateExportTask</name>
    <message>
        <source>New export task</source>
        <translation>Новое задание экспорта</translation>
    </message>
    <message>
        <source>Backup export</source>
        <translation>Экспорт резервной копии</translation>
    </message>
    <message>
        <source>No export rules for arbitrary backup</source>
        <translation>Нет правил экспорта для выбранных вручную копий</translation>
    </message>
    <message>
        <source>Export rule</source>
        <translation>Правило экспорта</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
</context>
<context>
    <name>CronTemplate</name>
    <message>
        <source>Selected: </source>
        <translation>Выбрано: </translation>
    </message>
    <message>
        <source>periodic launch </source>
        <translation>периодический запуск </translation>
    </message>
    <message>
        <source>cron expression </source>
        <translation>выражение cron </translation>
    </message>
</context>
<context>
    <name>CronView</name>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Schedule format</source>
        <translation>Формат расписания</translation>
    </message>
    <message>
        <source>Cron format</source>
        <translation>Формат cron</translation>
    </message>
    <message>
        <source>Periodic launch</source>
        <translation>Периодический запуск</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>День недели</translation>
    </message>
</context>
<context>
    <name>CronWords</name>
    <message>
        <source>every day</source>
        <translation>каждый день</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>каждый месяц</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>день недели: %1,</translation>
    </message>
    <message>
        <source>on day %1</source>
        <translation>%1-го числа</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>месяц: %1,</translation>
    </message>
    <message>
        <source>every minute</source>
        <translation>каждую минуту</translation>
    </message>
    <message>
        <source>every hour at minute %1</source>
        <translation>каждый час в %1 мин</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Каждую минуту</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Каждый месяц</translation>
    </message>
    <message>
        <source>Any day of the week</source>
        <translation>Любой день недели</translation>
    </message>
</context>
<context>
    <name>CustomBigDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CustomCalendarDialog</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date &amp; time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>DD.MM.YY</source>
        <translation>ДД.ММ.ГГ</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>чч:мм</translation>
    </message>
</context>
<context>
    <name>CustomChartView</name>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
</context>
<context>
    <name>CustomComboBoxWithLabel</name>
    <message>
        <source>Enter another filter to show variants</source>
        <translation>Введите другой фильтр, чтобы увидеть варианты</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Enter filter to search</source>
        <translation>Введите фильтр для поиска</translation>
    </message>
    <message>
        <source>Nothing chosen</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>CustomCronValueWithLabel</name>
    <message>
        <source>Enter * or a whole number from %1 to %2</source>
        <translation>Введите * или целое число от %1 до %2</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, but without archives</source>
        <translation>Да, но без архивов</translation>
    </message>
</context>
<context>
    <name>CustomMonthComboBox</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>CustomReadonlyParameter</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>CustomSmallDialog</name>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Вы хотите выйти?</translation>
    </message>
    <message>
        <source>Do you want to logout?</source>
        <translation>Вы хотите завершить сеанс?</translation>
    </message>
    <message>
        <source>Assert</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CustomSpinBoxWithLabel</name>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>Введите целое число от %1 до %2</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
</context>
<context>
    <name>CustomStackView</name>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>CustomTabBar</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>CustomTableView</name>
    <message>
        <source>The table could not be read from the catalogue.</source>
        <translation>Таблицу не удалось прочитать из каталога.</translation>
    </message>
    <message>
        <source>You may not add here.</source>
        <translation>Добавлять сюда вам нельзя.</translation>
    </message>
</context>
<context>
    <name>CustomTextArea</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>CustomTextAreaWithLabel</name>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
</context>
<context>
    <name>GroupPropertyPage</name>
    <message>
        <source>Font color:</source>
        <translation>Цвет шрифта:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Цвет фона:</translation>
    </message>
</context>
<context>
    <name>InputLogic</name>
    <message>
        <source>Nothing was saved. %1: %2.</source>
        <translation>Ничего не сохранено. %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was saved. %1.</source>
        <translation>Ничего не сохранено. %1.</translation>
    </message>
    <message>
        <source>Single quotes (') are not accepted here</source>
        <translation>Одинарные кавычки (') здесь не допускаются</translation>
    </message>
    <message>
        <source>Tabs and line breaks are not accepted here</source>
        <translation>Табуляция и переносы строк здесь не допускаются</translation>
    </message>
    <message>
        <source>The texts :SEPARATE: and :PWD_SEPARATE: are reserved</source>
        <translation>Тексты :SEPARATE: и :PWD_SEPARATE: зарезервированы</translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>день</numerusform>
            <numerusform>дня</numerusform>
            <numerusform>дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Weeks</source>
        <translation>
            <numerusform>неделя</numerusform>
            <numerusform>недели</numerusform>
            <numerusform>недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <translation>
            <numerusform>месяц</numerusform>
            <numerusform>месяца</numerusform>
            <numerusform>месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <translation>
            <numerusform>год</numerusform>
            <numerusform>года</numerusform>
            <numerusform>лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mins</source>
        <translation>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>ч</numerusform>
            <numerusform>ч</numerusform>
            <numerusform>ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>дн.</numerusform>
            <numerusform>дн.</numerusform>
            <numerusform>дн.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CustomTextField</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Панель мониторинга</translation>
    </message>
    <message>
        <source>Welcome, </source>
        <translation>Добро пожаловать, </translation>
    </message>
    <message>
        <source>Task statuses</source>
        <translation>Статусы заданий</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Выполняются</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключены</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключены</translation>
    </message>
    <message>
        <source>Unauthorised</source>
        <translation>Неавторизованы</translation>
    </message>
    <message>
        <source>Media servers</source>
        <translation>Медиасерверы</translation>
    </message>
    <message>
        <source>Server status</source>
        <translation>Состояние серверов</translation>
    </message>
    <message>
        <source>Primary server</source>
        <translation>Основной сервер</translation>
    </message>
    <message>
        <source>Secondary server</source>
        <translation>Резервный сервер</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>RPO</source>
        <translation>RPO</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>минута</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 недели</translation>
    </message>
    <message>
        <source>RPO complied resources</source>
        <translation>Ресурсы, соответствующие RPO</translation>
    </message>
    <message>
        <source>Resources in total</source>
        <translation>Всего ресурсов</translation>
    </message>
    <message>
        <source>RPO complied</source>
        <translation>Соответствуют RPO</translation>
    </message>
    <message>
        <source>not RPO complied</source>
        <translation>Не соответствуют RPO</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>заданий</translation>
    </message>
    <message>
        <source>Tasks by day</source>
        <translation>Задания по дням</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлены</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>Total capacity</source>
        <translation>Общая ёмкость</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Storages amount</source>
        <translation>Количество хранилищ</translation>
    </message>
    <message>
        <source>File storages</source>
        <translation>Файловые хранилища</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Блочные устройства</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Облака</translation>
    </message>
    <message>
        <source>Tape libraries</source>
        <translation>Ленточные библиотеки</translation>
    </message>
    <message>
        <source>Storage usage trend, Gb</source>
        <translation>Динамика заполнения хранилищ, ГБ</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Halfyear</source>
        <translation>Полгода</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Service Kestrova database</source>
        <translation>Служебная база данных Kestrova</translation>
    </message>
</context>
<context>
    <name>DefaultDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Controls</source>
        <translation>Элементы управления</translation>
    </message>
    <message>
        <source>Combo box</source>
        <translation>Выпадающий список</translation>
    </message>
    <message>
        <source>Disabled combo box</source>
        <translation>Неактивный выпадающий список</translation>
    </message>
    <message>
        <source>Spin box</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Disabled spin box</source>
        <translation>Неактивный счётчик</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>Disabled switch</source>
        <translation>Неактивный переключатель</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <source>Disabled text field</source>
        <translation>Неактивное текстовое поле</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Availability of modules extentions tables</source>
        <translation>Наличие таблиц расширений модулей</translation>
    </message>
    <message>
        <source> (brief output)</source>
        <translation> (краткий вывод)</translation>
    </message>
    <message>
        <source> (detailed output)</source>
        <translation> (подробный вывод)</translation>
    </message>
    <message>
        <source>Parameters matching in modules extentions tables</source>
        <translation>Совпадение параметров в таблицах расширений модулей</translation>
    </message>
    <message>
        <source>Database integrity tests</source>
        <translation>Проверки целостности базы данных</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>DescriptionArea</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
</context>
<context>
    <name>EISystemProperties</name>
    <message>
        <source>Export/import system properties</source>
        <translation>Свойства системы экспорта/импорта</translation>
    </message>
    <message>
        <source>Remote system</source>
        <translation>Удалённая система</translation>
    </message>
    <message>
        <source>Operation type</source>
        <translation>Тип операции</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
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
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>EISystemTableView</name>
    <message>
        <source>Export/import systems</source>
        <translation>Системы экспорта/импорта</translation>
    </message>
    <message>
        <source>No remote systems yet</source>
        <translation>Удалённых систем пока нет</translation>
    </message>
    <message>
        <source>Add system</source>
        <translation>Добавить систему</translation>
    </message>
    <message>
        <source>Edit system: %1</source>
        <translation>Система: %1</translation>
    </message>
    <message>
        <source>Delete selected systems?</source>
        <translation>Удалить выбранные системы?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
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
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>EITaskTableView</name>
    <message>
        <source>Export/import tasks</source>
        <translation>Задания экспорта/импорта</translation>
    </message>
    <message>
        <source>No export or import tasks yet</source>
        <translation>Заданий экспорта и импорта пока нет</translation>
    </message>
    <message>
        <source>DELETED</source>
        <translation>УДАЛЕНО</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Repository ID</source>
        <translation>ID записи</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Pool ID</source>
        <translation>ID пула</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Progress, %</source>
        <translation>Выполнено, %</translation>
    </message>
    <message>
        <source>Status changed</source>
        <translation>Статус изменён</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Delete all tasks with done status?</source>
        <translation>Удалить все завершённые задания?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Delete all tasks with error status?</source>
        <translation>Удалить все задания с ошибкой?</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Delete all tasks with killed status?</source>
        <translation>Удалить все прерванные задания?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>Delete all selected tasks?</source>
        <translation>Удалить все выбранные задания?</translation>
    </message>
</context>
<context>
    <name>ExportRuleProperties</name>
    <message>
        <source>Export rule properties</source>
        <translation>Свойства правила экспорта</translation>
    </message>
    <message>
        <source>Export rule</source>
        <translation>Правило экспорта</translation>
    </message>
    <message>
        <source>No export systems in the system list</source>
        <translation>В списке нет систем для экспорта</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Destination FQDN</source>
        <translation>FQDN получателя</translation>
    </message>
    <message>
        <source>Backup source</source>
        <translation>Источник копий</translation>
    </message>
    <message>
        <source>Global schedule rule</source>
        <translation>Правило расписания</translation>
    </message>
    <message>
        <source>Strategy rule</source>
        <translation>Правило стратегии</translation>
    </message>
    <message>
        <source>Any backup copy</source>
        <translation>Любая резервная копия</translation>
    </message>
    <message>
        <source>Global schedule rule name</source>
        <translation>Имя правила расписания</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Strategy rule id : resource : client HWID</source>
        <translation>ID правила стратегии : ресурс : HWID клиента</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Run after creation</source>
        <translation>Запустить после создания</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ExportRulesTableView</name>
    <message>
        <source>Export rules</source>
        <translation>Правила экспорта</translation>
    </message>
    <message>
        <source>No export rules yet</source>
        <translation>Правил экспорта пока нет</translation>
    </message>
    <message>
        <source>Add export rule</source>
        <translation>Добавить правило экспорта</translation>
    </message>
    <message>
        <source>Clone export rule</source>
        <translation>Клонировать правило экспорта</translation>
    </message>
    <message>
        <source>Edit export rule: %1</source>
        <translation>Правило экспорта: %1</translation>
    </message>
    <message>
        <source>Delete selected rules?</source>
        <translation>Удалить выбранные правила?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>System id</source>
        <translation>ID системы</translation>
    </message>
    <message>
        <source>Destination FQDN</source>
        <translation>FQDN получателя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Global rule ID</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Global rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Global rule resource</source>
        <translation>Ресурс правила</translation>
    </message>
    <message>
        <source>Strategy rule ID</source>
        <translation>ID правила стратегии</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Strategy rule resource</source>
        <translation>Ресурс правила стратегии</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change the global configuration. The switch acts on the server at once.</source>
        <translation>Чтобы изменить глобальную конфигурацию, включите сервисный режим. Переключатель действует на сервере сразу.</translation>
    </message>
    <message>
        <source>Global configuration</source>
        <translation>Глобальная конфигурация</translation>
    </message>
    <message>
        <source>Kestrova key password mismatch</source>
        <translation>Пароли ключа Kestrova не совпадают</translation>
    </message>
    <message>
        <source>Some values are out of range or malformed; they are marked on their fields.</source>
        <translation>Некоторые значения вне допустимого диапазона или введены неверно; такие поля отмечены.</translation>
    </message>
    <message>
        <source>Clean tape drives period</source>
        <translation>Период очистки ленточных приводов</translation>
    </message>
    <message>
        <source>If field stays empty,
we will not change password</source>
        <translation>Если оставить поле пустым,
пароль не изменится</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>new password</source>
        <translation>новый пароль</translation>
    </message>
    <message>
        <source>Repeate password</source>
        <translation>Повтор пароля</translation>
    </message>
    <message>
        <source>repeate new password</source>
        <translation>повторите новый пароль</translation>
    </message>
</context>
<context>
    <name>GranularRestoreTableCommon</name>
    <message>
        <source>Granular restore</source>
        <translation>Гранулярное восстановление</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права доступа</translation>
    </message>
</context>
<context>
    <name>GranularRestoreVMFiles</name>
    <message>
        <source>Virtual machine files</source>
        <translation>Файлы виртуальной машины</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Repository ID</source>
        <translation>ID записи</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права доступа</translation>
    </message>
    <message>
        <source>Received list has more records than it was requested.</source>
        <translation>Полученный список содержит больше записей, чем было запрошено.</translation>
    </message>
    <message>
        <source>Granular VM restore</source>
        <translation>Гранулярное восстановление ВМ</translation>
    </message>
    <message>
        <source>File path filter</source>
        <translation>Фильтр по пути к файлу</translation>
    </message>
    <message>
        <source>Enter part of the file name, like *home*</source>
        <translation>Введите часть имени файла, например *home*</translation>
    </message>
    <message>
        <source>Window start: </source>
        <translation>Начало периода: </translation>
    </message>
    <message>
        <source>Window end: </source>
        <translation>Конец периода: </translation>
    </message>
    <message>
        <source>Show additional settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Records per page: </source>
        <translation>Записей на странице: </translation>
    </message>
    <message>
        <source>Sort by column: </source>
        <translation>Сортировать по столбцу: </translation>
    </message>
    <message>
        <source>Sorting direction: </source>
        <translation>Порядок сортировки: </translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
</context>
<context>
    <name>GranularRestoreVMResources</name>
    <message>
        <source>Virtual machine resources</source>
        <translation>Ресурсы виртуальной машины</translation>
    </message>
    <message>
        <source>Granular restoration files list for resource: %1</source>
        <translation>Файлы ресурса %1 для гранулярного восстановления</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Select the virtual machine to restore files from, then press Next.</source>
        <translation>Выберите виртуальную машину, файлы которой нужно восстановить, и нажмите «Далее».</translation>
    </message>
</context>
<context>
    <name>GroupRuleProperties</name>
    <message>
        <source>Group rule properties</source>
        <translation>Свойства группового правила</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>Список типов резервного копирования пуст.</translation>
    </message>
    <message>
        <source>There are no data about algorithms for current client.</source>
        <translation>Нет данных об алгоритмах текущего клиента.</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Начало срока действия не может быть позже его окончания.</translation>
    </message>
    <message>
        <source>Name can`t be empty!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Ресурс не может быть пустым!</translation>
    </message>
    <message>
        <source>Resource name can`t be empty, please fill the gap</source>
        <translation>Имя ресурса не может быть пустым, заполните его</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Неверный размер буфера передачи</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>Нет доступных клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>Нет доступных пулов.</translation>
    </message>
    <message>
        <source>There are no available client groups. View is closed.</source>
        <translation>Нет доступных групп клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>One of the clients</source>
        <translation>Один из клиентов</translation>
    </message>
    <message>
        <source>No available pools to move the backup</source>
        <translation>Нет доступных пулов для перемещения резервной копии</translation>
    </message>
    <message>
        <source>Rule parameters</source>
        <translation>Параметры правила</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Введите имя…</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Client group</source>
        <translation>Группа клиентов</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>List of group rules</source>
        <translation>Список групповых правил</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Group rules template</source>
        <translation>Шаблон групповых правил</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>GroupRulesPage</name>
    <message>
        <source>Group rules</source>
        <translation>Групповые правила</translation>
    </message>
</context>
<context>
    <name>GroupRulesTableView</name>
    <message>
        <source>The selected group rules are sent for execution</source>
        <translation>Выбранные групповые правила отправлены на выполнение</translation>
    </message>
    <message>
        <source>Group rules</source>
        <translation>Групповые правила</translation>
    </message>
    <message>
        <source>Add group rule</source>
        <translation>Добавить групповое правило</translation>
    </message>
    <message>
        <source>Group rule properties</source>
        <translation>Свойства группового правила</translation>
    </message>
    <message>
        <source>Execute selected group rules?</source>
        <translation>Выполнить выбранные групповые правила?</translation>
    </message>
    <message>
        <source>Delete selected group rules and related archives?</source>
        <translation>Удалить выбранные групповые правила и связанные архивы?</translation>
    </message>
    <message>
        <source>Delete selected group rules?</source>
        <translation>Удалить выбранные групповые правила?</translation>
    </message>
    <message>
        <source>Repository list for group rule: %1</source>
        <translation>Репозиторий правила: %1</translation>
    </message>
    <message>
        <source>Tasks list for group rule: %1</source>
        <translation>Задания группового правила: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group rule name</source>
        <translation>Имя группового правила</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID группы</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Storage capacity, GB</source>
        <translation>Ёмкость хранилища, ГБ</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Начало срока действия</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Окончание срока действия</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Verify interval</source>
        <translation>Интервал проверки</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Auto delete obsoleted archives</source>
        <translation>Автоудаление устаревших архивов</translation>
    </message>
    <message>
        <source>Inform when archives obsoleted</source>
        <translation>Уведомлять об устаревании архивов</translation>
    </message>
    <message>
        <source>Archives will move</source>
        <translation>Перемещение архивов</translation>
    </message>
    <message>
        <source>Move archives to pool</source>
        <translation>Пул перемещения архивов</translation>
    </message>
    <message>
        <source>Move archives while</source>
        <translation>Перемещать архивы через</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Уведомлять о нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Копия: нормальное выполнение</translation>
    </message>
    <message>
        <source>Notify normal script</source>
        <translation>Сценарий при нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Уведомлять об исключениях</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Копия: исключения</translation>
    </message>
    <message>
        <source>Notify exception script</source>
        <translation>Сценарий при исключениях</translation>
    </message>
    <message>
        <source>Notify verify</source>
        <translation>Уведомлять о проверке</translation>
    </message>
    <message>
        <source>Notify verify CC</source>
        <translation>Копия: проверка</translation>
    </message>
    <message>
        <source>Notify rule validity</source>
        <translation>Уведомлять об окончании действия</translation>
    </message>
    <message>
        <source>Notify rule validity CC</source>
        <translation>Копия: окончание действия</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Уведомлять об исчерпании ёмкости</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Копия: исчерпание ёмкости</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Последнее уведомление об окончании действия</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Последнее уведомление о ёмкости</translation>
    </message>
    <message>
        <source>Client can delete</source>
        <translation>Клиент может удалять</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Periodic launch</source>
        <translation>Периодический запуск</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>No group rules yet</source>
        <translation>Групповых правил пока нет</translation>
    </message>
</context>
<context>
    <name>GuiConfig</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>Urgent backup</source>
        <translation>Срочное резервное копирование</translation>
    </message>
    <message>
        <source>User menu</source>
        <translation>Меню пользователя</translation>
    </message>
    <message>
        <source>Settings menu</source>
        <translation>Меню настроек</translation>
    </message>
</context>
<context>
    <name>HeaderMenu</name>
    <message>
        <source>We couldn`t open the support page in an external application.
Please visit
</source>
        <translation>Не удалось открыть страницу поддержки во внешнем приложении.
Перейдите по адресу
</translation>
    </message>
    <message>
        <source>
to get the support</source>
        <translation>
чтобы получить поддержку</translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Сервисный режим</translation>
    </message>
    <message>
        <source>Global configuration...</source>
        <translation>Глобальная конфигурация...</translation>
    </message>
    <message>
        <source>Local configuration</source>
        <translation>Локальная конфигурация</translation>
    </message>
    <message>
        <source>Support...</source>
        <translation>Поддержка...</translation>
    </message>
    <message>
        <source>About Kestrova...</source>
        <translation>О Kestrova...</translation>
    </message>
</context>
<context>
    <name>ImportRuleProperties</name>
    <message>
        <source>Import rule properties</source>
        <translation>Свойства правила импорта</translation>
    </message>
    <message>
        <source>Import rule</source>
        <translation>Правило импорта</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>No import systems in the system list</source>
        <translation>В списке нет систем для импорта</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Source FQDN</source>
        <translation>FQDN источника</translation>
    </message>
    <message>
        <source>Source client HWID</source>
        <translation>HWID клиента источника</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Store period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Run after creation</source>
        <translation>Запустить после создания</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ImportRulesTableView</name>
    <message>
        <source>Import rules</source>
        <translation>Правила импорта</translation>
    </message>
    <message>
        <source>No import rules yet</source>
        <translation>Правил импорта пока нет</translation>
    </message>
    <message>
        <source>Add import rule</source>
        <translation>Добавить правило импорта</translation>
    </message>
    <message>
        <source>Clone import rule</source>
        <translation>Клонировать правило импорта</translation>
    </message>
    <message>
        <source>Edit import rule: %1</source>
        <translation>Правило импорта: %1</translation>
    </message>
    <message>
        <source>Delete selected rules?</source>
        <translation>Удалить выбранные правила?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>System id</source>
        <translation>ID системы</translation>
    </message>
    <message>
        <source>Source FQDN</source>
        <translation>FQDN источника</translation>
    </message>
    <message>
        <source>Source client HWID</source>
        <translation>HWID источника</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Receiver ID</source>
        <translation>ID получателя</translation>
    </message>
    <message>
        <source>Receiver name</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Receiver's HWID</source>
        <translation>HWID клиента</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Store period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>To official document page.</source>
        <translation>Перейти к официальной документации.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>We couldn`t open the official document page in an external application.
Please visit
</source>
        <translation>Не удалось открыть страницу официальной документации во внешнем приложении.
Перейдите по адресу
</translation>
    </message>
    <message>
        <source>
to check out our official documentation</source>
        <translation>
чтобы ознакомиться с официальной документацией</translation>
    </message>
</context>
<context>
    <name>KSDbEnum</name>
    <message>
        <source>administrator</source>
        <translation>администратор</translation>
    </message>
    <message>
        <source>maintainer</source>
        <translation>сопровождающий</translation>
    </message>
    <message>
        <source>supervisor</source>
        <translation>супервизор</translation>
    </message>
    <message>
        <source>auditor</source>
        <translation>аудитор</translation>
    </message>
    <message>
        <source>user</source>
        <translation>пользователь</translation>
    </message>
    <message>
        <source>super user</source>
        <translation>суперпользователь</translation>
    </message>
    <message>
        <source>Your role does not allow this.</source>
        <translation>Ваша роль этого не позволяет.</translation>
    </message>
    <message>
        <source>Your role does not allow this. Allowed for: %1.</source>
        <translation>Ваша роль этого не позволяет. Разрешено: %1.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>full</source>
        <translation>Полная</translation>
    </message>
    <message>
        <source>incremental</source>
        <translation>Инкрементная</translation>
    </message>
    <message>
        <source>differential</source>
        <translation>Дифференциальная</translation>
    </message>
</context>
<context>
    <name>KSRequestToServerEnum</name>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
</context>
<context>
    <name>KsfdHelper</name>
    <message>
        <source>DB isn&apos;t accessible.</source>
        <translation>БД недоступна.</translation>
    </message>
    <message>
        <source>Some common module parameters are hidden from the catalogue user by missing privileges:
 %1.</source>
        <translation>Некоторые общие параметры модулей скрыты от пользователя каталога из-за недостатка прав:
 %1.</translation>
    </message>
</context>
<context>
    <name>LocalFSProperties</name>
    <message>
        <source>File system storage properties</source>
        <translation>Свойства файлового хранилища</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Неверное имя пула!</translation>
    </message>
    <message>
        <source>Local storage path can&apos;t be empty!</source>
        <translation>Путь к локальному хранилищу не может быть пустым!</translation>
    </message>
    <message>
        <source>Local file storage</source>
        <translation>Локальное файловое хранилище</translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Пул: </translation>
    </message>
    <message>
        <source>Path at media server: </source>
        <translation>Путь на медиасервере: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Local file storage properties</source>
        <translation>Свойства локального файлового хранилища</translation>
    </message>
</context>
<context>
    <name>LocalFSTableView</name>
    <message>
        <source>File system storages</source>
        <translation>Файловые хранилища</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Pool ID</source>
        <translation>ID пула</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Total, GB</source>
        <translation>Всего, ГБ</translation>
    </message>
    <message>
        <source>Available, GB</source>
        <translation>Доступно, ГБ</translation>
    </message>
    <message>
        <source>Used, GB</source>
        <translation>Занято, ГБ</translation>
    </message>
    <message>
        <source>Used, %</source>
        <translation>Занято, %</translation>
    </message>
    <message>
        <source>No local file storages yet</source>
        <translation>Локальных файловых хранилищ пока нет</translation>
    </message>
    <message>
        <source>Add local file storage</source>
        <translation>Добавить локальное файловое хранилище</translation>
    </message>
    <message>
        <source>Edit local file storage</source>
        <translation>Изменить локальное файловое хранилище</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected local storages?</source>
        <translation>Удалить выбранные локальные хранилища?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>LocalSettings</name>
    <message>
        <source>User interface</source>
        <translation>Интерфейс пользователя</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Язык </translation>
    </message>
    <message>
        <source>Experimental mode</source>
        <translation>Экспериментальный режим</translation>
    </message>
    <message>
        <source>Show info hints</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>Use outdated main menu</source>
        <translation>Использовать старое главное меню</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>Default authentification type</source>
        <translation>Тип аутентификации по умолчанию</translation>
    </message>
    <message>
        <source>Domain controller</source>
        <translation>Контроллер домена</translation>
    </message>
    <message>
        <source>Exit without confirmaiton</source>
        <translation>Выходить без подтверждения</translation>
    </message>
    <message>
        <source>SSL connection mode with PostgreSQL: </source>
        <translation>Режим SSL-подключения к PostgreSQL: </translation>
    </message>
    <message>
        <source>Table browsing</source>
        <translation>Просмотр таблиц</translation>
    </message>
    <message>
        <source>Records per page</source>
        <translation>Записей на странице</translation>
    </message>
    <message>
        <source>Page update period</source>
        <translation>Период обновления страницы</translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>секунда</numerusform>
            <numerusform>секунды</numerusform>
            <numerusform>секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Настройки проекта</translation>
    </message>
    <message>
        <source>Logs level</source>
        <translation>Уровень журналирования</translation>
    </message>
    <message>
        <source>No logging</source>
        <translation>Без журналирования</translation>
    </message>
    <message>
        <source>Level </source>
        <translation>Уровень </translation>
    </message>
</context>
<context>
    <name>LogsGeneralSettingsProperties</name>
    <message>
        <source>General log settings</source>
        <translation>Общие настройки журналов</translation>
    </message>
    <message>
        <source>General logs settings</source>
        <translation>Общие настройки журналов</translation>
    </message>
</context>
<context>
    <name>LogsLocalSettingsProperties</name>
    <message>
        <source>Local log settings properties</source>
        <translation>Свойства локальных настроек журналов</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>клиентов</translation>
    </message>
    <message>
        <source>media servers</source>
        <translation>медиасерверов</translation>
    </message>
    <message>
        <source>There are no available %1.
Possibly all %1 have local settings already.</source>
        <translation>Нет доступных %1.
Возможно, у всех %1 уже есть локальные настройки.</translation>
    </message>
    <message>
        <source>&apos;Remote Server&apos; type can&apos;t be set for primary or secondary server</source>
        <translation>Тип «Удалённый сервер» нельзя задать для основного или резервного сервера</translation>
    </message>
    <message>
        <source>Local log settings</source>
        <translation>Локальные настройки журналов</translation>
    </message>
</context>
<context>
    <name>LogsLocalSettingsTableView</name>
    <message>
        <source>Local log settings</source>
        <translation>Локальные настройки журналов</translation>
    </message>
    <message>
        <source>No local log settings yet</source>
        <translation>Локальных настроек журналов пока нет</translation>
    </message>
    <message>
        <source>Logs level</source>
        <translation>Уровень журналирования</translation>
    </message>
    <message>
        <source>Log file size</source>
        <translation>Размер файла журнала</translation>
    </message>
    <message>
        <source>Log files number</source>
        <translation>Число файлов журнала</translation>
    </message>
    <message>
        <source>Logging type</source>
        <translation>Тип журналирования</translation>
    </message>
    <message>
        <source>Report target</source>
        <translation>Получатель отчётов</translation>
    </message>
    <message>
        <source>Log locally</source>
        <translation>Вести журнал локально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client Id</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Media server id</source>
        <translation>ID медиасервера</translation>
    </message>
    <message>
        <source>Media server name</source>
        <translation>Имя медиасервера</translation>
    </message>
    <message>
        <source>Add local log setting for a client</source>
        <translation>Добавить локальные настройки журналов для клиента</translation>
    </message>
    <message>
        <source>Add local log setting for a media server</source>
        <translation>Добавить локальные настройки журналов для медиасервера</translation>
    </message>
    <message>
        <source>Edit local log setting for the %1: %2</source>
        <translation>Изменение локальных настроек журналов (%1: %2)</translation>
    </message>
    <message>
        <source>client</source>
        <translation>клиент</translation>
    </message>
    <message>
        <source>media server</source>
        <translation>медиасервер</translation>
    </message>
    <message>
        <source>Delete selected local settings?</source>
        <translation>Удалить выбранные локальные настройки?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Local logs settings</source>
        <translation>Локальные настройки журналов</translation>
    </message>
</context>
<context>
    <name>LogsPage</name>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
</context>
<context>
    <name>LogsPurgeProperties</name>
    <message>
        <source>Switch on the logs to purge first.</source>
        <translation>Сначала включите журналы, которые нужно очистить.</translation>
    </message>
    <message>
        <source>Log purge</source>
        <translation>Очистка журналов</translation>
    </message>
    <message>
        <source>Purge</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Are you sure you want to purge selected logs older than </source>
        <translation>Удалить из выбранных журналов события старше </translation>
    </message>
    <message>
        <source>Logs are purged</source>
        <translation>Журналы очищены</translation>
    </message>
    <message>
        <source>Deleted events:
</source>
        <translation>Удалено событий:
</translation>
    </message>
    <message>
        <source>events</source>
        <translation>событий</translation>
    </message>
    <message>
        <source>Remove events older than</source>
        <translation>Удалить события старше</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Total capacity</source>
        <translation>Общий объём</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Client operations</source>
        <translation>Операции клиентов</translation>
    </message>
    <message>
        <source>Media server operations</source>
        <translation>Операции медиасерверов</translation>
    </message>
    <message>
        <source>Global schedule operations</source>
        <translation>Операции глобального расписания</translation>
    </message>
    <message>
        <source>Task queue operations</source>
        <translation>Операции очереди заданий</translation>
    </message>
    <message>
        <source>Repository operations</source>
        <translation>Операции репозитория</translation>
    </message>
    <message>
        <source>Authentication operations</source>
        <translation>Операции аутентификации</translation>
    </message>
    <message>
        <source>No samples</source>
        <translation>Нет замеров</translation>
    </message>
    <message>
        <source>All journals are nearly empty</source>
        <translation>Все журналы почти пусты</translation>
    </message>
</context>
<context>
    <name>LogsView</name>
    <message>
        <source>Log view</source>
        <translation>Просмотр журнала</translation>
    </message>
    <message>
        <source>No records yet</source>
        <translation>Записей пока нет</translation>
    </message>
    <message>
        <source>Client&apos;s name:   </source>
        <translation>Имя клиента:   </translation>
    </message>
    <message>
        <source>Log&apos;s date:   </source>
        <translation>Дата записи:   </translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Сообщение: </translation>
    </message>
    <message>
        <source> action </source>
        <translation> — действие </translation>
    </message>
    <message>
        <source>on </source>
        <translation>над таблицей </translation>
    </message>
    <message>
        <source> table
</source>
        <translation>
</translation>
    </message>
    <message>
        <source>at </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>by user </source>
        <translation>— пользователь </translation>
    </message>
    <message>
        <source>With query: </source>
        <translation>Запрос: </translation>
    </message>
    <message>
        <source>Delete selected records?</source>
        <translation>Удалить выбранные записи?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Maintainers</name>
    <message>
        <source>Maintainers</source>
        <translation>Сопровождающие</translation>
    </message>
    <message>
        <source>No maintainers yet</source>
        <translation>Сопровождающих пока нет</translation>
    </message>
    <message>
        <source>Add maintainer</source>
        <translation>Добавить сопровождающего</translation>
    </message>
    <message>
        <source>Delete selected maintainers?</source>
        <translation>Удалить выбранных сопровождающих?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>MaintainersProperties</name>
    <message>
        <source>Maintainer properties</source>
        <translation>Свойства сопровождающего</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>Нет доступных пользователей. Страница закрыта.</translation>
    </message>
    <message>
        <source>No available media servers. View is closed.</source>
        <translation>Нет доступных медиасерверов. Страница закрыта.</translation>
    </message>
    <message>
        <source>User name or media server&apos;s name fields can&apos;t be empty!</source>
        <translation>Имя пользователя и имя медиасервера не могут быть пустыми!</translation>
    </message>
    <message>
        <source>This user for such media_server is in maintainers list already!</source>
        <translation>Этот пользователь уже сопровождает этот медиасервер!</translation>
    </message>
    <message>
        <source>Media server: </source>
        <translation>Медиасервер: </translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Имя пользователя: </translation>
    </message>
</context>
<context>
    <name>MediaServerProperties</name>
    <message>
        <source>Media server properties</source>
        <translation>Свойства медиасервера</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Имя узла:</translation>
    </message>
    <message>
        <source>Net load weight:</source>
        <translation>Вес сетевой нагрузки:</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>MediaServers</name>
    <message>
        <source>Media servers</source>
        <translation>Медиасерверы</translation>
    </message>
    <message>
        <source>No media servers yet</source>
        <translation>Медиасерверов пока нет</translation>
    </message>
    <message>
        <source>Add media server</source>
        <translation>Добавить медиасервер</translation>
    </message>
    <message>
        <source>Unauthorised media servers</source>
        <translation>Неавторизованные медиасерверы</translation>
    </message>
    <message>
        <source>Edit media server: %1</source>
        <translation>Изменить медиасервер: %1</translation>
    </message>
    <message>
        <source>Edit local log setting for the media server: %1</source>
        <translation>Изменение локальных настроек журналирования медиасервера: %1</translation>
    </message>
    <message>
        <source>Add local log setting for the media server: %1</source>
        <translation>Добавление локальных настроек журналирования медиасервера: %1</translation>
    </message>
    <message>
        <source>Delete selected media servers?</source>
        <translation>Удалить выбранные медиасерверы?</translation>
    </message>
    <message>
        <source>Logs list for media server: %1</source>
        <translation>Журналы медиасервера: %1</translation>
    </message>
    <message>
        <source>Pools list for media server: %1</source>
        <translation>Пулы медиасервера: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Net load weight</source>
        <translation>Вес сетевой нагрузки</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Настройки журналов</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Media server logs</source>
        <translation>Журналы медиасервера</translation>
    </message>
    <message>
        <source>Media server pools</source>
        <translation>Пулы медиасервера</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>[Error] Can`t get size of query: %1</source>
        <translation>[Error] Не удалось получить размер запроса: %1</translation>
    </message>
    <message>
        <source>Can`t get model %1. SQL query has failed.</source>
        <translation>Не удалось получить %1 модели: SQL-запрос завершился ошибкой.</translation>
    </message>
    <message>
        <source>size</source>
        <translation>размер</translation>
    </message>
    <message>
        <source>data</source>
        <translation>данные</translation>
    </message>
</context>
<context>
    <name>ModelHeaderDelegate</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>ModuleHelper</name>
    <message>
        <source>DB isn&apos;t accessible.</source>
        <translation>БД недоступна.</translation>
    </message>
    <message>
        <source>Some module parameters are hidden from the catalogue user by missing privileges:
 %1.</source>
        <translation>Некоторые параметры модулей скрыты от пользователя каталога из-за недостатка прав:
 %1.</translation>
    </message>
    <message>
        <source>All extentions tables are presented!</source>
        <translation>Все таблицы расширений в наличии!</translation>
    </message>
    <message>
        <source>Some extention tables are absent for modules:
 %1.</source>
        <translation>Для модулей отсутствуют некоторые таблицы расширений:
 %1.</translation>
    </message>
</context>
<context>
    <name>ModulesForPreparedResources</name>
    <message>
        <source>Select the modules whose resources to prepare (Ctrl or Shift adds more rows), then press Create prepared resources.</source>
        <translation>Выберите модули, ресурсы которых нужно подготовить (Ctrl или Shift добавляют строки), и нажмите «Создать подготовленные ресурсы».</translation>
    </message>
    <message>
        <source>Modules for prepared resources</source>
        <translation>Модули для подготовленных ресурсов</translation>
    </message>
    <message>
        <source>Do you want to start a creation of a new prepared resources? It may take a long time!</source>
        <translation>Начать создание новых подготовленных ресурсов? Это может занять много времени!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>The chosen clients have no modules with resources to prepare</source>
        <translation>У выбранных клиентов нет модулей с ресурсами для подготовки</translation>
    </message>
</context>
<context>
    <name>MsAdConnectionSettings</name>
    <message>
        <source>Used with the LDAPS protocol only.</source>
        <translation>Используется только с протоколом LDAPS.</translation>
    </message>
    <message>
        <source>Domain controller connection</source>
        <translation>Подключение к контроллеру домена</translation>
    </message>
    <message>
        <source>Domain controller</source>
        <translation>Контроллер домена</translation>
    </message>
    <message>
        <source>Attention! The new established connection to the domain controller removes the previous connection</source>
        <translation>Внимание! Новое подключение к контроллеру домена заменяет предыдущее</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change domain controller connection settings</source>
        <translation>Чтобы изменить подключение к контроллеру домена, включите сервисный режим</translation>
    </message>
    <message>
        <source>Incorrect format of parameters</source>
        <translation>Неверный формат параметров</translation>
    </message>
    <message>
        <source>Domain controller groups and Kestrova roles association</source>
        <translation>Сопоставление групп контроллера домена и ролей Kestrova</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Path to client certificate</source>
        <translation>Путь к сертификату клиента</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Путь...</translation>
    </message>
    <message>
        <source>Path to root certificate</source>
        <translation>Путь к корневому сертификату</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>&quot;Bind User&quot; username</source>
        <translation>Пользователь для подключения</translation>
    </message>
    <message>
        <source>&quot;Bind User&quot; password</source>
        <translation>Пароль пользователя для подключения</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>User search base</source>
        <translation>База поиска пользователей</translation>
    </message>
    <message>
        <source>Group search base</source>
        <translation>База поиска групп</translation>
    </message>
    <message>
        <source>Connected to server</source>
        <translation>Подключено к серверу</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Подключиться к серверу</translation>
    </message>
</context>
<context>
    <name>MsAdGroupAssociationProperties</name>
    <message>
        <source>Domain group association properties</source>
        <translation>Свойства сопоставления доменной группы</translation>
    </message>
    <message>
        <source>Can`t get Kestrova roles</source>
        <translation>Не удалось получить роли Kestrova</translation>
    </message>
    <message>
        <source>LDAP group name must be unique in group associations</source>
        <translation>Группа LDAP может встречаться в сопоставлениях только один раз</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Kestrova role</source>
        <translation>Роль Kestrova</translation>
    </message>
    <message>
        <source>Add group association</source>
        <translation>Добавить сопоставление группы</translation>
    </message>
    <message>
        <source>List of associations</source>
        <translation>Список сопоставлений</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Group association properties</source>
        <translation>Свойства сопоставления группы</translation>
    </message>
</context>
<context>
    <name>MsAdGroupAssociationTableView</name>
    <message>
        <source>Domain group associations</source>
        <translation>Сопоставления доменных групп</translation>
    </message>
    <message>
        <source>No group associations yet</source>
        <translation>Сопоставлений групп пока нет</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change domain controller group associations</source>
        <translation>Чтобы изменить сопоставления групп контроллера домена, включите сервисный режим</translation>
    </message>
    <message>
        <source>Add group associations</source>
        <translation>Добавить сопоставления групп</translation>
    </message>
    <message>
        <source>Delete selected groups?</source>
        <translation>Удалить выбранные группы?</translation>
    </message>
    <message>
        <source>Delete selected group?</source>
        <translation>Удалить выбранную группу?</translation>
    </message>
    <message>
        <source>Domain controller group</source>
        <translation>Группа контроллера домена</translation>
    </message>
    <message>
        <source>Kestrova role</source>
        <translation>Роль Kestrova</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>MultiPolicyRuleProperties</name>
    <message>
        <source>Rules for several resources</source>
        <translation>Правила для нескольких ресурсов</translation>
    </message>
    <message>
        <source>Multi strategy rule properties</source>
        <translation>Групповое изменение правил стратегии</translation>
    </message>
    <message>
        <source>Resource type cannot be empty!</source>
        <translation>Тип ресурса не может быть пустым!</translation>
    </message>
    <message>
        <source>Wrong strategy ID</source>
        <translation>Неверный ID стратегии</translation>
    </message>
    <message>
        <source>Rules parameters</source>
        <translation>Параметры правил</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Rules chosen</source>
        <translation>Выбрано правил</translation>
    </message>
    <message>
        <source>Resources chosen</source>
        <translation>Выбрано ресурсов</translation>
    </message>
    <message>
        <source>Extra rule parameters</source>
        <translation>Дополнительные параметры правила</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Normal script</source>
        <translation>Сценарий при нормальном выполнении</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Путь...</translation>
    </message>
    <message>
        <source>Exception script</source>
        <translation>Сценарий при исключениях</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Сценарий восстановления</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Общие настройки модулей</translation>
    </message>
</context>
<context>
    <name>NotificationColumn</name>
    <message>
        <source>E-mail CC</source>
        <translation>Копия e-mail</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>Enter..</source>
        <translation>Введите…</translation>
    </message>
</context>
<context>
    <name>ObjectPage</name>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Properties: </source>
        <translation>Свойства: </translation>
    </message>
</context>
<context>
    <name>ClientSettingsColumn</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
</context>
<context>
    <name>ObjectProperties</name>
    <message>
        <source>Object properties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя узла</translation>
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
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Used storage capacity, Gb</source>
        <translation>Занято в хранилище, ГБ</translation>
    </message>
    <message>
        <source>Storage capacity, Gb</source>
        <translation>Ёмкость хранилища, ГБ</translation>
    </message>
    <message>
        <source>Inf</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Centralized restore</source>
        <translation>Централизованное восстановление</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>OS type</source>
        <translation>Тип ОС</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>Дистрибутив ОС</translation>
    </message>
    <message>
        <source>Storage capacity can&apos;t be empty!</source>
        <translation>Квота хранилища не может быть пустой!</translation>
    </message>
    <message>
        <source>Bandwidth of client: %1</source>
        <translation>Пропускная способность клиента: %1</translation>
    </message>
    <message>
        <source>DRP Settings: </source>
        <translation>Настройки плана аварийного восстановления: </translation>
    </message>
    <message>
        <source>DRP settings</source>
        <translation>Настройки плана аварийного восстановления</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Pool for local schedule</source>
        <translation>Пул локального расписания</translation>
    </message>
    <message>
        <source>Local schedule enable</source>
        <translation>Локальное расписание включено</translation>
    </message>
    <message>
        <source>Restriction list enable</source>
        <translation>Список ограничений включён</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Резервное копирование по запросу клиента</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Восстановление по запросу клиента</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
</context>
<context>
    <name>ObjectTables</name>
    <message>
        <source>Object tables</source>
        <translation>Таблицы объектов</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Правила стратегий</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Remote replication</source>
        <translation>Удалённая репликация</translation>
    </message>
    <message>
        <source>Recovery plan</source>
        <translation>План восстановления</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
</context>
<context>
    <name>PageHints</name>
    <message>
        <source>Local configuration</source>
        <translation>Локальная конфигурация</translation>
    </message>
    <message>
        <source>Settings of this workstation: language, theme, table paging and refresh period, connection security. Press Apply to keep them.</source>
        <translation>Настройки этого рабочего места: язык, тема, число записей на странице и период обновления таблиц, защита соединения. Нажмите «Применить», чтобы сохранить их.</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Панель мониторинга</translation>
    </message>
    <message>
        <source>The state of the backup system at a glance: tasks of the last day, storage use and the servers.</source>
        <translation>Состояние системы резервного копирования с первого взгляда: задания за последние сутки, заполненность хранилищ и серверы.</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Running and finished tasks. Select a task to see its log, restart or kill it.</source>
        <translation>Выполняемые и завершённые задания. Выберите задание, чтобы посмотреть его журнал, перезапустить или прервать его.</translation>
    </message>
    <message>
        <source>Pools</source>
        <translation>Пулы</translation>
    </message>
    <message>
        <source>Pools group the storages where backups are kept. A pool must exist before a rule can store into it.</source>
        <translation>Пулы объединяют хранилища, в которых лежат резервные копии. Пул должен существовать до того, как правило сможет сохранять в него копии.</translation>
    </message>
</context>
<context>
    <name>PagePlaceholder</name>
    <message>
        <source>This page is not built yet.</source>
        <translation>Эта страница ещё не готова.</translation>
    </message>
</context>
<context>
    <name>PolicyAdministratorsView</name>
    <message>
        <source>Policy administrators</source>
        <translation>Администраторы стратегии</translation>
    </message>
    <message>
        <source>Strategy administrators</source>
        <translation>Администраторы стратегии</translation>
    </message>
    <message>
        <source>Delete selected administrators?</source>
        <translation>Удалить выбранных администраторов?</translation>
    </message>
    <message>
        <source>No admin users available. View is closed.</source>
        <translation>Нет доступных администраторов. Страница закрыта.</translation>
    </message>
    <message>
        <source>Delete administrator</source>
        <translation>Удалить администратора</translation>
    </message>
    <message>
        <source>List of administrators: </source>
        <translation>Администратор: </translation>
    </message>
    <message>
        <source>Add administrator</source>
        <translation>Добавить администратора</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Selected strategy&apos;s name</source>
        <translation>Имя выбранной стратегии</translation>
    </message>
    <message>
        <source>Administrator names</source>
        <translation>Имена администраторов</translation>
    </message>
    <message>
        <source>No administrators of this strategy yet</source>
        <translation>У этой стратегии пока нет администраторов</translation>
    </message>
</context>
<context>
    <name>PolicyPage</name>
    <message>
        <source>Policies</source>
        <translation>Стратегии</translation>
    </message>
</context>
<context>
    <name>PolicyProperties</name>
    <message>
        <source>Policy properties</source>
        <translation>Свойства стратегии</translation>
    </message>
    <message>
        <source>Strategy properties</source>
        <translation>Свойства стратегии</translation>
    </message>
    <message>
        <source>Start validity period value can&apos;t be later than end period value.</source>
        <translation>Начало срока действия не может быть позже его окончания.</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Неверный размер буфера передачи</translation>
    </message>
    <message>
        <source>Name can`t be empty!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Введите имя…</translation>
    </message>
    <message>
        <source>Enable after creation</source>
        <translation>Включить после создания</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Размер буфера передачи</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Validity and verification</source>
        <translation>Срок действия и проверка</translation>
    </message>
    <message>
        <source>Start period</source>
        <translation>Начало срока</translation>
    </message>
    <message>
        <source>End period</source>
        <translation>Окончание срока</translation>
    </message>
    <message>
        <source>Period of checking backup</source>
        <translation>Период проверки копий</translation>
    </message>
    <message>
        <source>Auto delete backup</source>
        <translation>Автоудаление копий</translation>
    </message>
    <message>
        <source>Inform about obsoleted copy</source>
        <translation>Уведомлять об устаревших копиях</translation>
    </message>
    <message>
        <source>Can client delete strategy&apos;s backups</source>
        <translation>Клиент может удалять копии стратегии</translation>
    </message>
    <message>
        <source>Full backup</source>
        <translation>Полное резервное копирование</translation>
    </message>
    <message>
        <source>No available pools to move the backup</source>
        <translation>Нет доступных пулов для перемещения резервной копии</translation>
    </message>
    <message>
        <source>Incremental backup</source>
        <translation>Инкрементное резервное копирование</translation>
    </message>
    <message>
        <source>Differential backup</source>
        <translation>Дифференциальное резервное копирование</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Normal notify</source>
        <translation>Нормальное выполнение</translation>
    </message>
    <message>
        <source>E-mail CC</source>
        <translation>Копия e-mail</translation>
    </message>
    <message>
        <source>Exception notify</source>
        <translation>Выполнение с исключениями</translation>
    </message>
    <message>
        <source>Verify copy</source>
        <translation>Проверка копии</translation>
    </message>
    <message>
        <source>Strategy validity notify</source>
        <translation>Окончание действия стратегии</translation>
    </message>
    <message>
        <source>End storage capacity notify</source>
        <translation>Исчерпание ёмкости хранилища</translation>
    </message>
</context>
<context>
    <name>PolicyRuleProperties</name>
    <message>
        <source>The changes of the policy rule were not saved; the rule stays as it was.</source>
        <translation>Изменения правила стратегии не сохранены; правило осталось прежним.</translation>
    </message>
    <message>
        <source>Policy rule properties</source>
        <translation>Свойства правила стратегии</translation>
    </message>
    <message>
        <source>Strategy rule properties</source>
        <translation>Свойства правила стратегии</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Ресурс не может быть пустым!</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>У текущего клиента нет доступных модулей.</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>Нет доступных клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn&apos;t allowed.</source>
        <translation>Текущий клиент недоступен. Редактирование запрещено.</translation>
    </message>
    <message>
        <source>Wrong strategy ID</source>
        <translation>Неверный ID стратегии</translation>
    </message>
    <message>
        <source>Rule parameters</source>
        <translation>Параметры правила</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>List of rules</source>
        <translation>Список правил</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Общие настройки модулей</translation>
    </message>
</context>
<context>
    <name>PolicyTableView</name>
    <message>
        <source>Policies</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Add strategy</source>
        <translation>Добавить стратегию</translation>
    </message>
    <message>
        <source>Clone strategy</source>
        <translation>Клонировать стратегию</translation>
    </message>
    <message>
        <source>Edit strategy</source>
        <translation>Изменить стратегию</translation>
    </message>
    <message>
        <source>Delete selected strategies with related archives?</source>
        <translation>Удалить выбранные стратегии вместе со связанными архивами?</translation>
    </message>
    <message>
        <source>Delete selected strategies?</source>
        <translation>Удалить выбранные стратегии?</translation>
    </message>
    <message>
        <source>List of strategy rules. Strategy ID: %1, Name: %2</source>
        <translation>Правила стратегии. ID стратегии: %1, имя: %2</translation>
    </message>
    <message>
        <source>Strategy administrators view</source>
        <translation>Администраторы стратегии</translation>
    </message>
    <message>
        <source>Pools list for replication of strategy: %1</source>
        <translation>Пулы для репликации стратегии: %1</translation>
    </message>
    <message>
        <source>Extra schedule of strategy: %1</source>
        <translation>Дополнительное расписание стратегии: %1</translation>
    </message>
    <message>
        <source>Repository list for strategy: %1</source>
        <translation>Репозиторий стратегии: %1</translation>
    </message>
    <message>
        <source>Tasks list for strategy: %1</source>
        <translation>Задания стратегии: %1</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Copy to pool</source>
        <translation>Копировать в пул</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Администраторы</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Extra schedule</source>
        <translation>Дополнительное расписание</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Pool ID</source>
        <translation>ID пула</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифр</translation>
    </message>
    <message>
        <source>Full backup</source>
        <translation>Полная копия</translation>
    </message>
    <message>
        <source>Full storage duration</source>
        <translation>Полное: срок хранения</translation>
    </message>
    <message>
        <source>Full min</source>
        <translation>Полное: мин</translation>
    </message>
    <message>
        <source>Full hour</source>
        <translation>Полное: час</translation>
    </message>
    <message>
        <source>Full dom</source>
        <translation>Полное: день</translation>
    </message>
    <message>
        <source>Full mon</source>
        <translation>Полное: месяц</translation>
    </message>
    <message>
        <source>Full dow</source>
        <translation>Полное: день недели</translation>
    </message>
    <message>
        <source>Full archive will move</source>
        <translation>Полное: перемещение архивов</translation>
    </message>
    <message>
        <source>Full archive move to pool</source>
        <translation>Полное: пул перемещения</translation>
    </message>
    <message>
        <source>Full archive move while</source>
        <translation>Полное: перемещать через</translation>
    </message>
    <message>
        <source>Inc backup</source>
        <translation>Инкр. копия</translation>
    </message>
    <message>
        <source>Inc storage duration</source>
        <translation>Инкр.: срок хранения</translation>
    </message>
    <message>
        <source>Inc min</source>
        <translation>Инкр.: мин</translation>
    </message>
    <message>
        <source>Inc hour</source>
        <translation>Инкр.: час</translation>
    </message>
    <message>
        <source>Inc dom</source>
        <translation>Инкр.: день</translation>
    </message>
    <message>
        <source>Inc mon</source>
        <translation>Инкр.: месяц</translation>
    </message>
    <message>
        <source>Inc dow</source>
        <translation>Инкр.: день недели</translation>
    </message>
    <message>
        <source>Inc archive will move</source>
        <translation>Инкр.: перемещение архивов</translation>
    </message>
    <message>
        <source>Inc archive move to pool</source>
        <translation>Инкр.: пул перемещения</translation>
    </message>
    <message>
        <source>Inc archive move while</source>
        <translation>Инкр.: перемещать через</translation>
    </message>
    <message>
        <source>Diff backup</source>
        <translation>Дифф. копия</translation>
    </message>
    <message>
        <source>Diff storage duration</source>
        <translation>Дифф.: срок хранения</translation>
    </message>
    <message>
        <source>Diff min</source>
        <translation>Дифф.: мин</translation>
    </message>
    <message>
        <source>Diff hour</source>
        <translation>Дифф.: час</translation>
    </message>
    <message>
        <source>Diff dom</source>
        <translation>Дифф.: день</translation>
    </message>
    <message>
        <source>Diff mon</source>
        <translation>Дифф.: месяц</translation>
    </message>
    <message>
        <source>Diff dow</source>
        <translation>Дифф.: день недели</translation>
    </message>
    <message>
        <source>Diff archive will move</source>
        <translation>Дифф.: перемещение архивов</translation>
    </message>
    <message>
        <source>Diff archive move to pool</source>
        <translation>Дифф.: пул перемещения</translation>
    </message>
    <message>
        <source>Diff archive move while</source>
        <translation>Дифф.: перемещать через</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Начало срока действия</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Окончание срока действия</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Verify interval</source>
        <translation>Интервал проверки</translation>
    </message>
    <message>
        <source>Auto delete obsoleted archives</source>
        <translation>Автоудаление устаревших архивов</translation>
    </message>
    <message>
        <source>Inform when archives obsoleted</source>
        <translation>Уведомлять об устаревании архивов</translation>
    </message>
    <message>
        <source>Client can delete</source>
        <translation>Клиент может удалять</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Уведомлять о нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Копия: нормальное выполнение</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Уведомлять об исключениях</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Копия: исключения</translation>
    </message>
    <message>
        <source>Notify verify</source>
        <translation>Уведомлять о проверке</translation>
    </message>
    <message>
        <source>Notify verify CC</source>
        <translation>Копия: проверка</translation>
    </message>
    <message>
        <source>Notify strategy validity</source>
        <translation>Уведомлять об окончании стратегии</translation>
    </message>
    <message>
        <source>Notify strategy validity CC</source>
        <translation>Копия: окончание стратегии</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Уведомлять об исчерпании ёмкости</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Копия: исчерпание ёмкости</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Последнее уведомление об окончании действия</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Последнее уведомление о ёмкости</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Full periodic launch</source>
        <translation>Полное: периодический запуск</translation>
    </message>
    <message>
        <source>Full last run</source>
        <translation>Полное: последний запуск</translation>
    </message>
    <message>
        <source>Incremental periodic launch</source>
        <translation>Инкр.: периодический запуск</translation>
    </message>
    <message>
        <source>Incremental last run</source>
        <translation>Инкр.: последний запуск</translation>
    </message>
    <message>
        <source>Differential periodic launch</source>
        <translation>Дифф.: периодический запуск</translation>
    </message>
    <message>
        <source>Differential last run</source>
        <translation>Дифф.: последний запуск</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>No strategies yet</source>
        <translation>Стратегий пока нет</translation>
    </message>
</context>
<context>
    <name>PoolGroupsProperties</name>
    <message>
        <source>Pool group properties</source>
        <translation>Свойства группы пулов</translation>
    </message>
    <message>
        <source>Pool group name can&apos;t be empty!</source>
        <translation>Имя группы пулов не может быть пустым!</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Pool selection policy</source>
        <translation>Политика выбора пула</translation>
    </message>
    <message>
        <source>By first match</source>
        <translation>По первому совпадению</translation>
    </message>
    <message>
        <source>By free space</source>
        <translation>По свободному месту</translation>
    </message>
    <message>
        <source>By net load</source>
        <translation>По сетевой нагрузке</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Maximum tasks in the pool in the moment</source>
        <translation>Макс. одновременных заданий в пуле</translation>
    </message>
    <message>
        <source>Maximum tasks at the media server in the moment</source>
        <translation>Макс. одновременных заданий на медиасервере</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>Maximum CPU usage at the media server</source>
        <translation>Макс. загрузка ЦП медиасервера</translation>
    </message>
    <message>
        <source>Maximum IN operation at the media server</source>
        <translation>Макс. операций ввода на медиасервере</translation>
    </message>
    <message>
        <source>Maximum OUT operation at the media server</source>
        <translation>Макс. операций вывода на медиасервере</translation>
    </message>
    <message>
        <source>Calculation period</source>
        <translation>Период расчёта</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>PoolGroupsRecordsProperties</name>
    <message>
        <source>Pool group member properties</source>
        <translation>Свойства члена группы пулов</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>Нет доступных пулов.</translation>
    </message>
    <message>
        <source>Pool name can&apos;t be empty!</source>
        <translation>Имя пула не может быть пустым!</translation>
    </message>
    <message>
        <source>Some data is corrupted!</source>
        <translation>Часть данных повреждена!</translation>
    </message>
    <message>
        <source>Pool in group</source>
        <translation>Пул в группе</translation>
    </message>
    <message>
        <source>Pool name: </source>
        <translation>Имя пула: </translation>
    </message>
    <message>
        <source>Pool type: </source>
        <translation>Тип пула: </translation>
    </message>
    <message>
        <source>Media server: </source>
        <translation>Медиасервер: </translation>
    </message>
    <message>
        <source>Pool status: </source>
        <translation>Пул включён: </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Pool in dynamic group</source>
        <translation>Пул в динамической группе</translation>
    </message>
</context>
<context>
    <name>PoolGroupsRecordsTableView</name>
    <message>
        <source>Pool group members</source>
        <translation>Члены группы пулов</translation>
    </message>
    <message>
        <source>Pools of the group</source>
        <translation>Пулы группы</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Dynamic pool group</source>
        <translation>Динамическая группа пулов</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Storage type</source>
        <translation>Тип хранилища</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>No pools in this group yet</source>
        <translation>В этой группе пока нет пулов</translation>
    </message>
    <message>
        <source>Add pool in dynamic group: %1</source>
        <translation>Добавить пул в динамическую группу: %1</translation>
    </message>
    <message>
        <source>Edit pool in dynamic group: %1</source>
        <translation>Изменение пула в динамической группе: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected pool from group?</source>
        <translation>Удалить выбранный пул из группы?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>PoolGroupsTableView</name>
    <message>
        <source>Pool groups</source>
        <translation>Группы пулов</translation>
    </message>
    <message>
        <source>Pools groups</source>
        <translation>Группы пулов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Max pool tasks</source>
        <translation>Макс. заданий пула</translation>
    </message>
    <message>
        <source>Max media server tasks</source>
        <translation>Макс. заданий медиасервера</translation>
    </message>
    <message>
        <source>Max CPU usage</source>
        <translation>Макс. загрузка ЦП</translation>
    </message>
    <message>
        <source>Max in block operations</source>
        <translation>Макс. блочных операций ввода</translation>
    </message>
    <message>
        <source>Max out block operations</source>
        <translation>Макс. блочных операций вывода</translation>
    </message>
    <message>
        <source>Calculation period</source>
        <translation>Период расчёта</translation>
    </message>
    <message>
        <source>Pool selection policy</source>
        <translation>Политика выбора пула</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>No pool groups yet</source>
        <translation>Групп пулов пока нет</translation>
    </message>
    <message>
        <source>By first match</source>
        <translation>По первому совпадению</translation>
    </message>
    <message>
        <source>By free space</source>
        <translation>По свободному месту</translation>
    </message>
    <message>
        <source>By net load</source>
        <translation>По сетевой нагрузке</translation>
    </message>
    <message>
        <source>List records of pool group: %1</source>
        <translation>Пулы группы пулов: %1</translation>
    </message>
    <message>
        <source>Add pool group</source>
        <translation>Добавить группу пулов</translation>
    </message>
    <message>
        <source>Edit pool group: %1</source>
        <translation>Изменение группы пулов: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected pool groups?</source>
        <translation>Удалить выбранные группы пулов?</translation>
    </message>
    <message>
        <source>View pools</source>
        <translation>Просмотр пулов</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>PoolInfo</name>
    <message>
        <source>Pool information</source>
        <translation>Сведения о пуле</translation>
    </message>
    <message>
        <source>Pool Info </source>
        <translation>Сведения о пуле </translation>
    </message>
    <message>
        <source>No pool chosen. Choose a pool in the tree under Infrastructure → Servers.</source>
        <translation>Пул не выбран. Выберите пул в дереве раздела Инфраструктура → Серверы.</translation>
    </message>
</context>
<context>
    <name>PoolProperties</name>
    <message>
        <source>Pool properties</source>
        <translation>Свойства пула</translation>
    </message>
    <message>
        <source>No available storage type. Please, try again.</source>
        <translation>Нет доступных типов хранилищ. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>No filesystems found for metadata in %1</source>
        <translation>Не найдены файловые системы для метаданных на %1</translation>
    </message>
    <message>
        <source>There are no file storages associated with filesystem pool &apos;%1&apos;. </source>
        <translation>С пулом файловой системы «%1» не связано ни одно файловое хранилище. </translation>
    </message>
    <message>
        <source>The metadata will be stored in the emergency local storage directory. </source>
        <translation>Метаданные будут сохранены в аварийный локальный каталог хранилища. </translation>
    </message>
    <message>
        <source>Add a file storage to this pool or change your selection.</source>
        <translation>Добавьте в этот пул файловое хранилище или измените выбор.</translation>
    </message>
    <message>
        <source>Pool&apos;s name field can&apos;t be empty!</source>
        <translation>Имя пула не может быть пустым!</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Неверный размер буфера передачи</translation>
    </message>
    <message>
        <source>Block size is invalid</source>
        <translation>Неверный размер блока</translation>
    </message>
    <message>
        <source>Pool settings</source>
        <translation>Параметры пула</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Pool type</source>
        <translation>Тип пула</translation>
    </message>
    <message>
        <source>Block size, bytes</source>
        <translation>Размер блока, байт</translation>
    </message>
    <message>
        <source>Block size</source>
        <translation>Размер блока</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Размер буфера передачи</translation>
    </message>
    <message>
        <source>Hash algorithms</source>
        <translation>Алгоритм хеширования</translation>
    </message>
    <message>
        <source>Hash length</source>
        <translation>Длина хеша</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>File system pool for metadata</source>
        <translation>Пул файловой системы для метаданных</translation>
    </message>
    <message>
        <source>Move old metadata to new file system pool</source>
        <translation>Переместить старые метаданные в новый пул файловой системы</translation>
    </message>
    <message>
        <source>Compression type</source>
        <translation>Тип сжатия</translation>
    </message>
    <message>
        <source>Retention period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Split into parts</source>
        <translation>Разбивать на части</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Free space check</source>
        <translation>Проверка свободного места</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Cleaning window settings</source>
        <translation>Параметры окна очистки</translation>
    </message>
    <message>
        <source>Cleaning window enabled</source>
        <translation>Окно очистки включено</translation>
    </message>
    <message>
        <source>Window start</source>
        <translation>Начало окна</translation>
    </message>
    <message>
        <source>Window end</source>
        <translation>Конец окна</translation>
    </message>
    <message>
        <source>Blocks number per iteration</source>
        <translation>Блоков за итерацию</translation>
    </message>
    <message>
        <source>Pause between iterations</source>
        <translation>Пауза между итерациями</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Device waiting timeout</source>
        <translation>Тайм-аут ожидания устройства</translation>
    </message>
    <message>
        <source>Native pools settings</source>
        <translation>Параметры пулов Native</translation>
    </message>
    <message>
        <source>Backup recording to several cartridges</source>
        <translation>Запись копии на несколько картриджей</translation>
    </message>
    <message>
        <source>Number of cartridges for one backup</source>
        <translation>Картриджей на одну копию</translation>
    </message>
    <message>
        <source>Number of backups to one cartridge</source>
        <translation>Копий на один картридж</translation>
    </message>
    <message>
        <source>Tape drive buffer size</source>
        <translation>Размер буфера ленточного привода</translation>
    </message>
    <message>
        <source>Used tape drives limit</source>
        <translation>Лимит используемых приводов</translation>
    </message>
    <message>
        <source>Number of free tape drives</source>
        <translation>Число свободных приводов</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>PoolTableView</name>
    <message>
        <source>Pools</source>
        <translation>Пулы</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Pool type</source>
        <translation>Тип пула</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>Compression type</source>
        <translation>Тип сжатия</translation>
    </message>
    <message>
        <source>Retention period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>No pools yet</source>
        <translation>Пулов пока нет</translation>
    </message>
    <message>
        <source>Add pool</source>
        <translation>Добавить пул</translation>
    </message>
    <message>
        <source>Clone pool</source>
        <translation>Клонирование пула</translation>
    </message>
    <message>
        <source>Edit pool: %1</source>
        <translation>Изменение пула: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected pools?</source>
        <translation>Удалить выбранные пулы?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Strategies list for pool: %1</source>
        <translation>Стратегии пула: %1</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Глобальное расписание</translation>
    </message>
    <message>
        <source>Rules list for pool: %1</source>
        <translation>Правила пула: %1</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Удалённые репликации</translation>
    </message>
    <message>
        <source>Remote replication list for pool: %1</source>
        <translation>Удалённая репликация пула: %1</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Repository list for pool: %1</source>
        <translation>Репозиторий пула: %1</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Tasks list for pool: %1</source>
        <translation>Задания пула: %1</translation>
    </message>
    <message>
        <source>To storages...</source>
        <translation>К хранилищам...</translation>
    </message>
</context>
<context>
    <name>PoolsForReplicsProperties</name>
    <message>
        <source>Replica pool properties</source>
        <translation>Свойства пула реплик</translation>
    </message>
    <message>
        <source>There are no available pools for current action.</source>
        <translation>Нет доступных пулов для выбранного действия.</translation>
    </message>
    <message>
        <source>Replication</source>
        <translation>Репликация</translation>
    </message>
    <message>
        <source>Action type: </source>
        <translation>Действие: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Pools list: </source>
        <translation>Пул назначения: </translation>
    </message>
    <message>
        <source>Criteria of execution: </source>
        <translation>Условие выполнения: </translation>
    </message>
    <message>
        <source>After backup creation</source>
        <translation>После создания копии</translation>
    </message>
    <message>
        <source>Reaching the capacity percentage</source>
        <translation>По достижении порога заполнения</translation>
    </message>
    <message>
        <source>Periodically</source>
        <translation>Периодически</translation>
    </message>
    <message>
        <source>One of the criteries</source>
        <translation>Любое из условий</translation>
    </message>
    <message>
        <source>Source pool completion: </source>
        <translation>Заполнение исходного пула: </translation>
    </message>
    <message>
        <source>Execute every: </source>
        <translation>Выполнять каждые: </translation>
    </message>
    <message>
        <source>Window start: </source>
        <translation>Начало рабочего окна: </translation>
    </message>
    <message>
        <source>Window end: </source>
        <translation>Конец рабочего окна: </translation>
    </message>
    <message>
        <source>Replication properties</source>
        <translation>Свойства репликации</translation>
    </message>
</context>
<context>
    <name>PoolsForReplicsTableView</name>
    <message>
        <source>Pools for replicas</source>
        <translation>Пулы для реплик</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Action on backup</source>
        <translation>Действие с копией</translation>
    </message>
    <message>
        <source>Execution criteria enabled</source>
        <translation>Условия включены</translation>
    </message>
    <message>
        <source>Capacity criteria</source>
        <translation>По заполнению</translation>
    </message>
    <message>
        <source>Capacity percentage, %</source>
        <translation>Порог заполнения, %</translation>
    </message>
    <message>
        <source>Period criteria</source>
        <translation>По периоду</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Конец рабочего окна</translation>
    </message>
    <message>
        <source>No replication pools yet</source>
        <translation>Пулов для репликации пока нет</translation>
    </message>
    <message>
        <source>strategy</source>
        <translation>стратегии</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>правила</translation>
    </message>
    <message>
        <source>Incorrect data id.</source>
        <translation>Неверный id записи.</translation>
    </message>
    <message>
        <source>Select destination pool for replications of %1: %2</source>
        <translation>Выбор пула для репликации %1: %2</translation>
    </message>
    <message>
        <source>Edit replication properties of %1: %2</source>
        <translation>Параметры репликации %1: %2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected pools?</source>
        <translation>Удалить выбранные пулы?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Pools for replication</source>
        <translation>Пулы для репликации</translation>
    </message>
</context>
<context>
    <name>PoolsSubstitutionProperties</name>
    <message>
        <source>Pool substitution properties</source>
        <translation>Свойства замещения пула</translation>
    </message>
    <message>
        <source>Pools substitution</source>
        <translation>Замещение пулов</translation>
    </message>
    <message>
        <source>If this pool is unavailable: </source>
        <translation>Если этот пул недоступен: </translation>
    </message>
    <message>
        <source>Use this one instead: </source>
        <translation>Использовать вместо него: </translation>
    </message>
    <message>
        <source>Pools substitution properties</source>
        <translation>Свойства замещения пулов</translation>
    </message>
</context>
<context>
    <name>PoolsSubstitutionTableView</name>
    <message>
        <source>Pool substitutions</source>
        <translation>Замещение пулов</translation>
    </message>
    <message>
        <source>Pools substitution</source>
        <translation>Замещение пулов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Замещающий пул</translation>
    </message>
    <message>
        <source>No substitutions yet</source>
        <translation>Замещений пока нет</translation>
    </message>
    <message>
        <source>Add pools substitution</source>
        <translation>Добавить замещение пулов</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected substitutions?</source>
        <translation>Удалить выбранные замещения?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>PreparedResourcesTableView</name>
    <message>
        <source>Create prepared resources first.</source>
        <translation>Сначала создайте подготовленные ресурсы.</translation>
    </message>
    <message>
        <source>There are no prepared resources to delete.</source>
        <translation>Удалять нечего: подготовленных ресурсов нет.</translation>
    </message>
    <message>
        <source>Prepared resources</source>
        <translation>Подготовленные ресурсы</translation>
    </message>
    <message>
        <source>Not protected</source>
        <translation>Не защищён</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Chosen resources should have the same resource type. Please correct your choice.</source>
        <translation>Выбранные ресурсы должны быть одного типа. Исправьте выбор.</translation>
    </message>
    <message>
        <source>Add several prepared resources to strategy ID: %1</source>
        <translation>Добавление подготовленных ресурсов в стратегию с ID: %1</translation>
    </message>
    <message>
        <source>List of available clients</source>
        <translation>Список доступных клиентов</translation>
    </message>
    <message>
        <source>Do you want to start a creation of a new prepared resources? It may take a long time!</source>
        <translation>Начать создание новых подготовленных ресурсов? Это может занять много времени!</translation>
    </message>
    <message>
        <source>Delete all prepared resources?</source>
        <translation>Удалить все подготовленные ресурсы?</translation>
    </message>
    <message>
        <source>Add rules to strategy with...</source>
        <translation>Добавить правила в стратегию с...</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <source>Manual selection</source>
        <translation>Ручной выбор</translation>
    </message>
    <message>
        <source>Automatic scanning</source>
        <translation>Автоматическое сканирование</translation>
    </message>
    <message>
        <source>Delete chosen</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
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
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client hostname</source>
        <translation>Имя узла клиента</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Защищён</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Последняя копия</translation>
    </message>
    <message>
        <source>No prepared resources yet</source>
        <translation>Подготовленных ресурсов пока нет</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The policy rule was not saved: module '%1' keeps no parameters for policies</source>
        <translation>Правило стратегии не сохранено: модуль '%1' не хранит параметров для стратегий</translation>
    </message>
    <message>
        <source>Block device storage was added in pool</source>
        <translation>Блочное устройство добавлено в пул</translation>
    </message>
    <message>
        <source>Cartridge id is not a number: %1</source>
        <translation>ID картриджа не является числом: %1</translation>
    </message>
    <message>
        <source>It is impossible to delete cartridge %4 from the collection. This cartridge is loaded into tape drive of library ID: %1.  Transfer element ID: %2 Slot number: %3 
To delete this cartridge from the collection you must export it from the library first, then delete it again</source>
        <translation>Невозможно удалить картридж %4 из коллекции. Картридж загружен в ленточный привод библиотеки с ID: %1.  ID элемента привода: %2 Номер слота: %3 
Чтобы удалить картридж из коллекции, сначала экспортируйте его из библиотеки, а затем удалите снова</translation>
    </message>
    <message>
        <source>It is impossible to delete cartridge from the collection. This cartridge is used in library with robot ID: %1. Slot number: %2 
To delete this cartridge from the collection you must export it from the library first, then delete it again.</source>
        <translation>Невозможно удалить картридж из коллекции. Картридж используется в библиотеке с ID робота: %1. Номер слота: %2 
Чтобы удалить картридж из коллекции, сначала экспортируйте его из библиотеки, а затем удалите снова.</translation>
    </message>
    <message>
        <source>It is impossible to delete cartridges with live tasks in the tape library task queue. Cartridges IDs: %1</source>
        <translation>Невозможно удалить картриджи, по которым в очереди ленточной библиотеки есть незавершённые задания. ID картриджей: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read the changer status line: &quot;%1&quot;</source>
        <translation>Не удалось прочитать строку состояния робота: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Current storage can&apos;t be deleted because it contains several backups inside.</source>
        <translation>Хранилище нельзя удалить: в нём есть резервные копии.</translation>
    </message>
    <message>
        <source>Current storage can&apos;t be deleted because it contains several backups or metadata inside.</source>
        <translation>Хранилище нельзя удалить: в нём есть резервные копии или метаданные.</translation>
    </message>
    <message>
        <source>Pool &quot;%1&quot; is bound to the cloud &quot;%2&quot; already</source>
        <translation>Пул &quot;%1&quot; уже привязан к облаку &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Pool &quot;%1&quot; is not a cloud pool</source>
        <translation>Пул &quot;%1&quot; не является облачным</translation>
    </message>
    <message>
        <source>There are no unassociated cloud pools</source>
        <translation>Нет облачных пулов, не привязанных к облаку</translation>
    </message>
    <message>
        <source>Can&apos;t delete cloud, check the cloud task queue for uncompleted tasks</source>
        <translation>Не удалось удалить облако: проверьте, нет ли в очереди облачных заданий незавершённых заданий</translation>
    </message>
    <message>
        <source>Can&apos;t delete embedded cloud %1</source>
        <translation>Нельзя удалить встроенное облако %1</translation>
    </message>
    <message>
        <source>Replication for current instance with chosen pool exists already.</source>
        <translation>Репликация в выбранный пул для этого правила уже существует.</translation>
    </message>
    <message>
        <source>A pool with this name exists already. Can&apos;t add new pool</source>
        <translation>Пул с таким именем уже существует. Добавить пул нельзя</translation>
    </message>
    <message>
        <source>Pool id is not a number: %1</source>
        <translation>ID пула не является числом: %1</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated block devices</source>
        <translation>Нельзя удалить пул, к которому привязаны блочные устройства</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated clouds</source>
        <translation>Нельзя удалить пул, к которому привязаны облака</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated file systems</source>
        <translation>Нельзя удалить пул, к которому привязаны файловые системы</translation>
    </message>
    <message>
        <source>Unable to delete pool with associated tape cartridges</source>
        <translation>Нельзя удалить пул, к которому привязаны ленточные картриджи</translation>
    </message>
    <message>
        <source>Unable to delete pool with embedded clouds</source>
        <translation>Нельзя удалить пул со встроенными облаками</translation>
    </message>
    <message>
        <source>Unable to delete pool with live archives</source>
        <translation>Нельзя удалить пул, в котором есть действующие архивы</translation>
    </message>
    <message>
        <source>Unable to delete pool with metadata of an active block device pool</source>
        <translation>Нельзя удалить пул, в котором хранятся метаданные действующего пула блочных устройств</translation>
    </message>
    <message>
        <source>Unable to delete pool with rules in the global schedule</source>
        <translation>Нельзя удалить пул, который используют правила глобального расписания</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>The key is not a number: %1</source>
        <translation>Ключ не является числом: %1</translation>
    </message>
    <message>
        <source>Can&apos;t add this tape drive to configuration. The selected tape drive is already in use</source>
        <translation>Не удалось добавить ленточный привод в конфигурацию: выбранный привод уже используется</translation>
    </message>
    <message>
        <source>Task id is not a number: %1</source>
        <translation>ID задания не является числом: %1</translation>
    </message>
    <message>
        <source>Can&apos;t add new library to configuration. Selected %1 is used at library ID: %2</source>
        <translation>Не удалось добавить библиотеку в конфигурацию: выбранный %1 используется в библиотеке с ID: %2</translation>
    </message>
    <message>
        <source>Can&apos;t get robots statuses from server</source>
        <translation>Не удалось получить от сервера состояние роботов</translation>
    </message>
    <message>
        <source>Wrong slot number, it doesn&apos;t present among library slots yet</source>
        <translation>Неверный номер слота: такого слота в библиотеке нет</translation>
    </message>
    <message>
        <source>medium changer</source>
        <translation>робот</translation>
    </message>
    <message>
        <source>tape drive</source>
        <translation>ленточный привод</translation>
    </message>
    <message>
        <source>Task was killed</source>
        <translation>Задание прервано</translation>
    </message>
    <message>
        <source>The task is in the kill process</source>
        <translation>Задание прерывается</translation>
    </message>
    <message>
        <source>The path is added successfully</source>
        <translation>Путь успешно добавлен</translation>
    </message>
    <message>
        <source>Block device is deleted</source>
        <translation>Блочное устройство удалено</translation>
    </message>
    <message>
        <source>Block device size was increased to actual: %1</source>
        <translation>Размер блочного устройства увеличен до фактического: %1</translation>
    </message>
    <message>
        <source>Task is paused</source>
        <translation>Задание приостановлено</translation>
    </message>
    <message>
        <source>Task %1 was added to a queue</source>
        <translation>Задание %1 добавлено в очередь</translation>
    </message>
    <message>
        <source>Task is continued</source>
        <translation>Задание возобновлено</translation>
    </message>
    <message>
        <source>Tape library task was created in the queue</source>
        <translation>Задание ленточной библиотеки создано в очереди</translation>
    </message>
    <message>
        <source>Tape library task was declined</source>
        <translation>Задание ленточной библиотеки отклонено</translation>
    </message>
    <message>
        <source>Tape library synchronization was completed successfully</source>
        <translation>Синхронизация ленточной библиотеки успешно завершена</translation>
    </message>
    <message>
        <source>The cartridge was imported successfully</source>
        <translation>Картридж успешно импортирован</translation>
    </message>
    <message>
        <source>Pool changing operation was completed successfully for all cartridges.</source>
        <translation>Смена пула успешно выполнена для всех картриджей.</translation>
    </message>
    <message>
        <source>Tape cartridge was added successfully.</source>
        <translation>Ленточный картридж успешно добавлен.</translation>
    </message>
    <message>
        <source>Tape cartridges were removed successfully.</source>
        <translation>Ленточные картриджи успешно удалены.</translation>
    </message>
    <message>
        <source>Tape library was removed successfully</source>
        <translation>Ленточная библиотека успешно удалена</translation>
    </message>
    <message>
        <source>KSM AUTH LDAP TEST OK</source>
        <translation>Проверка LDAP-аутентификации KSM пройдена</translation>
    </message>
    <message>
        <source>KSM AUTH LDAP OK</source>
        <translation>LDAP-аутентификация KSM выполнена</translation>
    </message>
    <message>
        <source>Wrong resource type or alias name for restore parameters.</source>
        <translation>Неверный тип ресурса или псевдоним в параметрах восстановления.</translation>
    </message>
    <message>
        <source>Invalid extra module parameter.</source>
        <translation>Недопустимый дополнительный параметр модуля.</translation>
    </message>
    <message>
        <source>It is not possible to add a folder using a relative path</source>
        <translation>Нельзя добавить папку по относительному пути</translation>
    </message>
    <message>
        <source>It is not possible to add a folder because the chosen UUID is already in use</source>
        <translation>Нельзя добавить папку: выбранный UUID уже используется</translation>
    </message>
    <message>
        <source>Current block device already has a file system: %1</source>
        <translation>На блочном устройстве уже есть файловая система: %1</translation>
    </message>
    <message>
        <source>Block device can&apos;t be added. It has file system already. %1</source>
        <translation>Блочное устройство нельзя добавить: на нём уже есть файловая система. %1</translation>
    </message>
    <message>
        <source>Block device is associated with pool already and has signature: %1</source>
        <translation>Блочное устройство уже связано с пулом и имеет сигнатуру: %1</translation>
    </message>
    <message>
        <source>Unable to increase block device size: %1</source>
        <translation>Не удалось увеличить размер блочного устройства: %1</translation>
    </message>
    <message>
        <source>Cleaning of block device was killed</source>
        <translation>Очистка блочного устройства прервана</translation>
    </message>
    <message>
        <source>Unable to kill cleaning of block device</source>
        <translation>Не удалось прервать очистку блочного устройства</translation>
    </message>
    <message>
        <source>Response time from server expired. %1</source>
        <translation>Истекло время ожидания ответа сервера. %1</translation>
    </message>
    <message>
        <source>There is no task in the task queue</source>
        <translation>Задание отсутствует в очереди заданий</translation>
    </message>
    <message>
        <source>There is no reason to kill this task. It was completed earlier with the status: %1</source>
        <translation>Прерывать задание не требуется: оно уже завершено со статусом: %1</translation>
    </message>
    <message>
        <source>Internal server error: This task belongs to wrong client id: %1</source>
        <translation>Внутренняя ошибка сервера: задание принадлежит другому клиенту (id: %1)</translation>
    </message>
    <message>
        <source>Unable to kill this task on the client side, sorry</source>
        <translation>Не удалось прервать задание на стороне клиента</translation>
    </message>
    <message>
        <source>Unable to put on pause current task</source>
        <translation>Не удалось приостановить текущее задание</translation>
    </message>
    <message>
        <source>Unable to put on pause current service task</source>
        <translation>Не удалось приостановить текущее служебное задание</translation>
    </message>
    <message>
        <source>Unable to continue current task</source>
        <translation>Не удалось возобновить текущее задание</translation>
    </message>
    <message>
        <source>Unable to continue current service task</source>
        <translation>Не удалось возобновить текущее служебное задание</translation>
    </message>
    <message>
        <source>Wrong client&apos;s reply: %1</source>
        <translation>Неверный ответ клиента: %1</translation>
    </message>
    <message>
        <source>Media server is unreachable</source>
        <translation>Медиасервер недоступен</translation>
    </message>
    <message>
        <source>Сlient is unreachable</source>
        <translation>Клиент недоступен</translation>
    </message>
    <message>
        <source>Wrong block device</source>
        <translation>Неверное блочное устройство</translation>
    </message>
    <message>
        <source>Wrong media server id</source>
        <translation>Неверный id медиасервера</translation>
    </message>
    <message>
        <source>Internal server error: %1</source>
        <translation>Внутренняя ошибка сервера: %1</translation>
    </message>
    <message>
        <source>Error occurred while getting file_listing from server: %1</source>
        <translation>Ошибка при получении списка файлов с сервера: %1</translation>
    </message>
    <message>
        <source>Granular restoration is unavailable for current backup.</source>
        <translation>Гранулярное восстановление недоступно для этой резервной копии.</translation>
    </message>
    <message>
        <source>Server has no data about file listing: %1</source>
        <translation>У сервера нет данных о списке файлов: %1</translation>
    </message>
    <message>
        <source>Current path exists in pool already</source>
        <translation>Этот путь уже есть в пуле</translation>
    </message>
    <message>
        <source>The path doesn&apos;t exist at media server</source>
        <translation>Путь не существует на медиасервере</translation>
    </message>
    <message>
        <source>The path at media server is not a directory</source>
        <translation>Путь на медиасервере не является каталогом</translation>
    </message>
    <message>
        <source>Unable to use / as Kestrova storage directory</source>
        <translation>Нельзя использовать / как каталог хранилища Kestrova</translation>
    </message>
    <message>
        <source>Synchronization with tape library has failed</source>
        <translation>Не удалось синхронизировать ленточную библиотеку</translation>
    </message>
    <message>
        <source>Cartridge import was failed</source>
        <translation>Не удалось импортировать картридж</translation>
    </message>
    <message>
        <source>Tape library import<byte value="x1b"/>xport slot is empty</source>
        <translation>Слот импорта/экспорта ленточной библиотеки пуст</translation>
    </message>
    <message>
        <source>The cartridge is outside the tape library</source>
        <translation>Картридж находится вне ленточной библиотеки</translation>
    </message>
    <message>
        <source>Something is wrong with the tape library pool</source>
        <translation>Проблема с пулом ленточной библиотеки</translation>
    </message>
    <message>
        <source>FSSTAT utulity error has occurred during cartridge import</source>
        <translation>Ошибка утилиты FSSTAT при импорте картриджа</translation>
    </message>
    <message>
        <source>Pool changing operation was failed for several cartridges. List of cartridges: %1</source>
        <translation>Не удалось сменить пул для нескольких картриджей. Список картриджей: %1</translation>
    </message>
    <message>
        <source>Tape cartridge adding operation was failed: %1</source>
        <translation>Не удалось добавить ленточный картридж: %1</translation>
    </message>
    <message>
        <source>Removing operation was failed for several cartridges.
 %1</source>
        <translation>Не удалось удалить несколько картриджей.
 %1</translation>
    </message>
    <message>
        <source>Tape library contains unregistered cartrige. Please add it to library manually</source>
        <translation>В ленточной библиотеке есть незарегистрированный картридж. Добавьте его в библиотеку вручную</translation>
    </message>
    <message>
        <source>Data base contains incorrect tape library configuration</source>
        <translation>В базе данных неверная конфигурация ленточной библиотеки</translation>
    </message>
    <message>
        <source>MTX function has no data about current tape library</source>
        <translation>У функции MTX нет данных о текущей ленточной библиотеке</translation>
    </message>
    <message>
        <source>MTX function has incorrect data about current tape library</source>
        <translation>У функции MTX неверные данные о текущей ленточной библиотеке</translation>
    </message>
    <message>
        <source>Incorrect slot info for one or several cartriges</source>
        <translation>Неверные сведения о слотах одного или нескольких картриджей</translation>
    </message>
    <message>
        <source>There are active tasks for current tape librarary. List of tasks: %1</source>
        <translation>У текущей ленточной библиотеки есть активные задания. Список заданий: %1</translation>
    </message>
    <message>
        <source>An error occurred during tape library removing.</source>
        <translation>Ошибка при удалении ленточной библиотеки.</translation>
    </message>
    <message>
        <source>Unable to delete block device</source>
        <translation>Не удалось удалить блочное устройство</translation>
    </message>
    <message>
        <source>Cloud with current parameters is unreachable</source>
        <translation>Облако с текущими параметрами недоступно</translation>
    </message>
    <message>
        <source>Despite the presence of a tape library pool, there is no possibility of connecting robots or tape drives on this media server. Please check the condition of the tape library on the selected media server.</source>
        <translation>Несмотря на наличие пула ленточной библиотеки, подключить роботы или ленточные приводы на этом медиасервере невозможно. Проверьте состояние ленточной библиотеки на выбранном медиасервере.</translation>
    </message>
    <message>
        <source>Wrong pool ID: %1</source>
        <translation>Неверный ID пула: %1</translation>
    </message>
    <message>
        <source>Wrong arguments for service tasks priorities request.</source>
        <translation>Неверные аргументы запроса приоритетов служебных заданий.</translation>
    </message>
    <message>
        <source>It was not possible to create the inventory tasks for some cartridges. List of cartridges: %1</source>
        <translation>Не удалось создать задания инвентаризации для некоторых картриджей. Список картриджей: %1</translation>
    </message>
    <message>
        <source>An error occurred during request about connected robots or tape drives on this media server.Please check library configuration on the selected media server.</source>
        <translation>Ошибка при запросе подключённых роботов или ленточных приводов на этом медиасервере. Проверьте конфигурацию библиотеки на выбранном медиасервере.</translation>
    </message>
    <message>
        <source>The current cartridge cannot be formatted because it contains backups.</source>
        <translation>Текущий картридж нельзя отформатировать: на нём есть резервные копии.</translation>
    </message>
    <message>
        <source>The current cartridge cannot be formatted because backups are currently being written to it.</source>
        <translation>Текущий картридж нельзя отформатировать: на него сейчас записываются резервные копии.</translation>
    </message>
    <message>
        <source>The cartridge in FROZEN or SUSPENDED states cannot be formatted.</source>
        <translation>Картридж в состоянии FROZEN или SUSPENDED нельзя отформатировать.</translation>
    </message>
    <message>
        <source>The cartridge cannot be exported because there are running tasks in the queue for this cartridge. List of tasks: %1</source>
        <translation>Картридж нельзя экспортировать: в очереди есть выполняющиеся задания для него. Список заданий: %1</translation>
    </message>
    <message>
        <source>The current cartridge cannot be erased because it contains incremental backups.</source>
        <translation>Текущий картридж нельзя стереть: на нём есть инкрементные резервные копии.</translation>
    </message>
    <message>
        <source>A cleaning cartridge cannot be formatted</source>
        <translation>Чистящий картридж нельзя отформатировать</translation>
    </message>
    <message>
        <source>LDAP server doesn`t open: %1</source>
        <translation>LDAP-сервер не открывается: %1</translation>
    </message>
    <message>
        <source>LDAP authentification failed: %1</source>
        <translation>Ошибка LDAP-аутентификации: %1</translation>
    </message>
    <message>
        <source>Something is wrong with KSM authorisation.</source>
        <translation>Ошибка авторизации KSM.</translation>
    </message>
    <message>
        <source>Dynamic pool is blocked</source>
        <translation>Динамический пул заблокирован</translation>
    </message>
    <message>
        <source>Something was wrong with server&apos;s request to DB.</source>
        <translation>Ошибка запроса сервера к БД.</translation>
    </message>
    <message>
        <source>There is no connection to the secret storage.</source>
        <translation>Нет подключения к хранилищу секретов.</translation>
    </message>
    <message>
        <source>There is no data inside the secret storage.</source>
        <translation>В хранилище секретов нет данных.</translation>
    </message>
    <message>
        <source>Dynamic pool unavailable</source>
        <translation>Динамический пул недоступен</translation>
    </message>
    <message>
        <source>Sending entities failed: %1</source>
        <translation>Не удалось отправить объекты: %1</translation>
    </message>
    <message>
        <source>Can`t add a task of moving metadata to the queue.</source>
        <translation>Не удалось добавить в очередь задание перемещения метаданных.</translation>
    </message>
    <message>
        <source>Can`t add a task of moving backup to the queue.</source>
        <translation>Не удалось добавить в очередь задание перемещения резервной копии.</translation>
    </message>
    <message>
        <source>All tasks of moving metadata are added to the queue.</source>
        <translation>Все задания перемещения метаданных добавлены в очередь.</translation>
    </message>
    <message>
        <source>Move metadata task added to queue</source>
        <translation>Задание перемещения метаданных добавлено в очередь</translation>
    </message>
    <message>
        <source>Task of moving backup added to the queue</source>
        <translation>Задание перемещения резервной копии добавлено в очередь</translation>
    </message>
    <message>
        <source>Wrong repository id</source>
        <translation>Неверный id репозитория</translation>
    </message>
    <message>
        <source>Couldn&apos;t find suitable client for restore</source>
        <translation>Не найден подходящий клиент для восстановления</translation>
    </message>
    <message>
        <source>Can&apos;t switch status for tape library cartridge(s) with following IDs: %1</source>
        <translation>Не удалось сменить статус картриджей ленточной библиотеки со следующими ID: %1</translation>
    </message>
    <message>
        <source>Operation on reporting point finished successfully</source>
        <translation>Операция с точкой отчётности успешно завершена</translation>
    </message>
    <message>
        <source>Operation on reporting point failed
%1</source>
        <translation>Операция с точкой отчётности не удалась
%1</translation>
    </message>
    <message>
        <source>Incorrect MTX status array</source>
        <translation>Неверный массив состояния MTX</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>нет данных</translation>
    </message>
    <message>
        <source>It looks like Kestrova server process doesn&apos;t work now at host: %1</source>
        <translation>Похоже, процесс сервера Kestrova сейчас не работает на узле: %1</translation>
    </message>
    <message>
        <source>We don&apos;t know how to parse this server response:  %1</source>
        <translation>Не удалось разобрать ответ сервера:  %1</translation>
    </message>
    <message>
        <source>The server sent an invalid slot count for the tape library.</source>
        <translation>Сервер прислал неверное число слотов ленточной библиотеки.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read: it is not in the form KSM expects.</source>
        <translation>Не удалось прочитать ответ сервера: он не в том виде, которого ожидает KSM.</translation>
    </message>
    <message>
        <source>The server&apos;s reply was cut off before its end.</source>
        <translation>Ответ сервера оборвался, не дойдя до конца.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than KSM accepts (%1 MiB at most).</source>
        <translation>Ответ сервера больше, чем принимает KSM (не более %1 МиБ).</translation>
    </message>
    <message>
        <source>The server&apos;s reply is nested deeper than KSM accepts (%1 levels at most).</source>
        <translation>Ответ сервера вложен глубже, чем принимает KSM (не более %1 уровней).</translation>
    </message>
    <message>
        <source>The server&apos;s reply holds more entries than KSM accepts (%1 at most).</source>
        <translation>В ответе сервера больше записей, чем принимает KSM (не более %1).</translation>
    </message>
    <message>
        <source>The pool type &quot;%1&quot; is not known to the catalogue.</source>
        <translation>Тип пула «%1» неизвестен каталогу.</translation>
    </message>
    <message>
        <source>Can&apos;t write to table: %1</source>
        <translation>Не удалось записать в таблицу: %1</translation>
    </message>
    <message>
        <source>An error occurred during SQL request! </source>
        <translation>Ошибка при выполнении SQL-запроса! </translation>
    </message>
    <message>
        <source>Incorrect data size in SQL request! </source>
        <translation>Неверный размер данных в SQL-запросе! </translation>
    </message>
    <message>
        <source>There is a problem to retrieve data from SQL request! </source>
        <translation>Не удалось получить данные SQL-запроса! </translation>
    </message>
    <message>
        <source>An error occurred during commiting to DB</source>
        <translation>Ошибка при фиксации изменений в БД</translation>
    </message>
    <message>
        <source>An error occurred during transaction to DB</source>
        <translation>Ошибка транзакции в БД</translation>
    </message>
    <message>
        <source>Current data is presented in database already. Сreation of the duplicated data is forbidden.</source>
        <translation>Эти данные уже есть в базе данных. Создание дубликатов запрещено.</translation>
    </message>
    <message>
        <source>Another table refers to the data you are trying to change.</source>
        <translation>На изменяемые данные ссылается другая таблица.</translation>
    </message>
    <message>
        <source>Client id is not a number: %1; nothing was written</source>
        <translation>Идентификатор клиента не является числом: %1; ничего не записано</translation>
    </message>
    <message>
        <source>A date, a time or an interval is not written in a form the catalogue reads.</source>
        <translation>Дата, время или интервал записаны в виде, который каталог не понимает.</translation>
    </message>
    <message>
        <source>The catalogue keeps this name for its own use; choose another one.</source>
        <translation>Это имя каталог оставляет за собой; выберите другое.</translation>
    </message>
    <message>
        <source>Nothing accepts connections for the Kestrova server at %1.</source>
        <translation>По адресу %1 никто не принимает соединения для сервера Kestrova.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired.</source>
        <translation>Срок действия сертификата сервера истёк.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not valid yet.</source>
        <translation>Сертификат сервера ещё не действует.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not signed by the certificate authority KSM trusts (%1).</source>
        <translation>Сертификат сервера подписан не тем удостоверяющим центром, которому доверяет KSM (%1).</translation>
    </message>
    <message>
        <source>KSM refused the server&apos;s certificate: %1.</source>
        <translation>KSM отклонил сертификат сервера: %1.</translation>
    </message>
    <message>
        <source>The server does not trust the certificate authority that signed KSM&apos;s certificate (%1).</source>
        <translation>Сервер не доверяет удостоверяющему центру, подписавшему сертификат KSM (%1).</translation>
    </message>
    <message>
        <source>The server refused KSM&apos;s certificate as expired (%1).</source>
        <translation>Сервер отклонил сертификат KSM: срок его действия истёк (%1).</translation>
    </message>
    <message>
        <source>The server asked for KSM&apos;s certificate and received none (%1).</source>
        <translation>Сервер запросил сертификат KSM и не получил его (%1).</translation>
    </message>
    <message>
        <source>The server refused KSM&apos;s certificate (%1).</source>
        <translation>Сервер отклонил сертификат KSM (%1).</translation>
    </message>
    <message>
        <source>The secure connection to the server could not be set up.</source>
        <translation>Не удалось установить защищённое соединение с сервером.</translation>
    </message>
    <message>
        <source>The server closed the connection before it answered.</source>
        <translation>Сервер закрыл соединение, не ответив.</translation>
    </message>
    <message>
        <source>Invalid database operation. Error code: %1. 
</source>
        <translation>Недопустимая операция с базой данных. Код ошибки: %1. 
</translation>
    </message>
    <message>
        <source>
Error details:</source>
        <translation>
Подробности ошибки:</translation>
    </message>
    <message>
        <source>SQL query error occurred: </source>
        <translation>Ошибка SQL-запроса: </translation>
    </message>
    <message>
        <source>Query was: </source>
        <translation>Запрос: </translation>
    </message>
    <message>
        <source>Extra message: </source>
        <translation>Дополнительное сообщение: </translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about algorithms.</source>
        <translation>В БД нет данных об алгоритмах.</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about logging levels.</source>
        <translation>В БД нет данных об уровнях журналирования.</translation>
    </message>
    <message>
        <source>DB cant select from table roles</source>
        <translation>Не удалось выбрать данные из таблицы ролей</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about roles.</source>
        <translation>В БД нет данных о ролях.</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about block sizes.</source>
        <translation>В БД нет данных о размерах блоков.</translation>
    </message>
    <message>
        <source>DB doesn&apos;t contain data about disaster recovery plan status.</source>
        <translation>В БД нет данных о статусе плана аварийного восстановления.</translation>
    </message>
    <message>
        <source>Can&apos;t upsert data into table: %1</source>
        <translation>Не удалось добавить или обновить данные в таблице: %1</translation>
    </message>
    <message>
        <source>Can&apos;t insert data into table: %1</source>
        <translation>Не удалось добавить данные в таблицу: %1</translation>
    </message>
    <message>
        <source>Can&apos;t update data of table: %1</source>
        <translation>Не удалось обновить данные таблицы: %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from table: %1</source>
        <translation>Не удалось удалить данные из таблицы: %1</translation>
    </message>
    <message>
        <source>A role name cannot hold a NUL character</source>
        <translation>Имя роли не может содержать символ NUL</translation>
    </message>
    <message>
        <source>Can&apos;t manage access to DB for %1</source>
        <translation>Не удалось настроить доступ к БД для %1</translation>
    </message>
    <message>
        <source>Can&apos;t check the presence of schema %1</source>
        <translation>Не удалось проверить наличие схемы %1</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Байты</translation>
    </message>
    <message>
        <source>Kb</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Lost connection to the database</source>
        <translation>Потеряно соединение с базой данных</translation>
    </message>
    <message>
        <source> could not be reconnected</source>
        <translation>: не удалось переподключиться</translation>
    </message>
    <message>
        <source>A text for the database contains a NUL character</source>
        <translation>Текст для базы данных содержит символ NUL</translation>
    </message>
    <message>
        <source>Can`t exec query that uses </source>
        <translation>Не удалось выполнить запрос к </translation>
    </message>
    <message>
        <source>Can`t exec </source>
        <translation>Не удалось выполнить </translation>
    </message>
    <message>
        <source>Can&apos;t update the params for table: %1</source>
        <translation>Не удалось обновить параметры таблицы: %1</translation>
    </message>
    <message>
        <source>Can&apos;t select data from table: %1</source>
        <translation>Не удалось выбрать данные из таблицы: %1</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Имя резервной копии</translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation>ID задания</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Тип задания</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Имя стратегии</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервной копии</translation>
    </message>
    <message>
        <source>Backup file info</source>
        <translation>Сведения о файле резервной копии</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменена</translation>
    </message>
    <message>
        <source>Last backup verification</source>
        <translation>Последняя проверка резервной копии</translation>
    </message>
    <message>
        <source>Archive status</source>
        <translation>Состояние копии</translation>
    </message>
    <message>
        <source>Store until</source>
        <translation>Хранить до</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>%1: the server did not answer within %2 s</source>
        <translation>%1: сервер не ответил за %2 с</translation>
    </message>
    <message>
        <source>%1 is in supervisors list already</source>
        <translation>%1 уже есть в списке супервизоров</translation>
    </message>
    <message>
        <source>You cannot remove your own supervisor role</source>
        <translation>Нельзя снять с себя роль супервизора</translation>
    </message>
    <message>
        <source>%1 is in auditors list already</source>
        <translation>%1 уже есть в списке аудиторов</translation>
    </message>
    <message>
        <source>You cannot remove your own auditor role</source>
        <translation>Нельзя снять с себя роль аудитора</translation>
    </message>
    <message>
        <source>Can&apos;t create role.</source>
        <translation>Не удалось создать роль.</translation>
    </message>
    <message>
        <source>Can&apos;t grant privileges for: %1</source>
        <translation>Не удалось выдать права для: %1</translation>
    </message>
    <message>
        <source>Can&apos;t revoke privileges for: %1</source>
        <translation>Не удалось отозвать права для: %1</translation>
    </message>
    <message>
        <source>Can&apos;t drop role.</source>
        <translation>Не удалось удалить роль.</translation>
    </message>
    <message>
        <source>Can&apos;t delete from %1: %2</source>
        <translation>Не удалось удалить из %1: %2</translation>
    </message>
    <message>
        <source>%1 for %2 is in maintainers list already</source>
        <translation>%1 для %2 уже есть в списке сопровождающих</translation>
    </message>
    <message>
        <source>%1 for %2 is in administrators list already</source>
        <translation>%1 для %2 уже есть в списке администраторов</translation>
    </message>
    <message>
        <source>Can&apos;t delete this user from %1</source>
        <translation>Не удалось удалить этого пользователя из %1</translation>
    </message>
    <message>
        <source>Can&apos;t add new connection configuration</source>
        <translation>Не удалось добавить новую конфигурацию подключения</translation>
    </message>
    <message>
        <source>Can&apos;t delete user group with users</source>
        <translation>Нельзя удалить группу пользователей, в которой есть пользователи</translation>
    </message>
    <message>
        <source>Username cannot start with one of this prefixes: &quot;%1&quot;</source>
        <translation>Имя пользователя не может начинаться с этих префиксов: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>User %1 was registered already</source>
        <translation>Пользователь %1 уже зарегистрирован</translation>
    </message>
    <message>
        <source>E-mail must be unique. This one %1 was used earlier</source>
        <translation>Адрес электронной почты должен быть уникальным. Адрес %1 уже используется</translation>
    </message>
    <message>
        <source>The catalogue already has a role named %1 that is not a user of the manager. Choose another name.</source>
        <translation>В каталоге уже есть роль %1, которая не является пользователем менеджера. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Can&apos;t create role for %1</source>
        <translation>Не удалось создать роль для %1</translation>
    </message>
    <message>
        <source>Can&apos;t grant privilege for %1 </source>
        <translation>Не удалось выдать права для %1 </translation>
    </message>
    <message>
        <source>Can&apos;t drop user %1</source>
        <translation>Не удалось удалить пользователя %1</translation>
    </message>
    <message>
        <source>Can&apos;t change the password</source>
        <translation>Не удалось сменить пароль</translation>
    </message>
    <message>
        <source>A record or owner id is not a number: %1</source>
        <translation>ID записи или владельца не является числом: %1</translation>
    </message>
    <message>
        <source>Unknown owner kind of backup records: %1</source>
        <translation>Неизвестный вид владельца записей резервных копий: %1</translation>
    </message>
    <message>
        <source>Search of archive dependencies ends with error</source>
        <translation>Поиск зависимостей архива завершился ошибкой</translation>
    </message>
    <message>
        <source>The backup records %1 refer to one another in a cycle</source>
        <translation>Записи резервных копий %1 ссылаются друг на друга по кругу</translation>
    </message>
    <message>
        <source>Module name is not a plain name: %1</source>
        <translation>Имя модуля не является простым именем: %1</translation>
    </message>
    <message>
        <source>A record id is not a number: %1</source>
        <translation>ID записи не является числом: %1</translation>
    </message>
    <message>
        <source>Disaster recovery plan exists already</source>
        <translation>План аварийного восстановления уже существует</translation>
    </message>
    <message>
        <source>A client group with this name exists already. Please change client&apos;s group name.</source>
        <translation>Группа клиентов с таким именем уже существует. Измените имя группы клиентов.</translation>
    </message>
    <message>
        <source>Can&apos;t delete client&apos;s group with clients</source>
        <translation>Нельзя удалить группу клиентов, в которой есть клиенты</translation>
    </message>
    <message>
        <source>Request id is not a number: %1</source>
        <translation>ID запроса не является числом: %1</translation>
    </message>
    <message>
        <source>Clients are not kept in the table %1</source>
        <translation>Клиенты не хранятся в таблице %1</translation>
    </message>
    <message>
        <source>There is the media server in configuration with hostname %1. You can&apos;t add new client with this name</source>
        <translation>В конфигурации есть медиасервер с именем узла %1. Нельзя добавить клиента с таким именем</translation>
    </message>
    <message>
        <source>Can&apos;t add new client. </source>
        <translation>Не удалось добавить клиента. </translation>
    </message>
    <message>
        <source>There is no client with the id %1</source>
        <translation>Клиента с ID %1 нет</translation>
    </message>
    <message>
        <source>Current client</source>
        <translation>Текущий клиент</translation>
    </message>
    <message>
        <source>%1 has no available modules.</source>
        <translation>%1: нет доступных модулей.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a client id</source>
        <translation>&quot;%1&quot; не является ID клиента</translation>
    </message>
    <message>
        <source>The client %1 is built into the backup system and can&apos;t be deleted</source>
        <translation>Клиент %1 встроен в систему резервного копирования, его нельзя удалить</translation>
    </message>
    <message>
        <source>There is no client with the id %1: it may have been deleted already</source>
        <translation>Клиента с ID %1 нет: возможно, он уже удалён</translation>
    </message>
    <message>
        <source>The client can&apos;t be deleted because it is running a mediaserver: </source>
        <translation>Клиента нельзя удалить: на нём работает медиасервер: </translation>
    </message>
    <message>
        <source>%1 of an existing row of %2 cannot be changed; nothing was written</source>
        <translation>%1 существующей строки %2 нельзя изменить; ничего не записано</translation>
    </message>
    <message>
        <source>SELECT from %1</source>
        <translation>SELECT из %1</translation>
    </message>
    <message>
        <source>A system with such FQDN is present in the list already</source>
        <translation>Система с таким FQDN уже есть в списке</translation>
    </message>
    <message>
        <source>No tasks for delete.</source>
        <translation>Нет заданий для удаления.</translation>
    </message>
    <message>
        <source>An export rule with such name is present already</source>
        <translation>Правило экспорта с таким именем уже существует</translation>
    </message>
    <message>
        <source>The policy of the policy rules is not a number: %1</source>
        <translation>ID стратегии у правил стратегии не является числом: %1</translation>
    </message>
    <message>
        <source>An import rule with such name is present already</source>
        <translation>Правило импорта с таким именем уже существует</translation>
    </message>
    <message>
        <source>The Kestrova key password could not be hashed; nothing was written</source>
        <translation>Не удалось вычислить хеш пароля ключа Kestrova; ничего не записано</translation>
    </message>
    <message>
        <source>The global configuration is saved, but service mode could not be set back to &quot;%1&quot;.</source>
        <translation>Глобальная конфигурация сохранена, но сервисный режим не удалось вернуть в &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The global configuration takes %1 values, %2 were given; nothing was written</source>
        <translation>Глобальная конфигурация принимает %1 значений, передано %2; ничего не записано</translation>
    </message>
    <message>
        <source>Service mode is switched with its own switch, not saved with the settings; nothing was written</source>
        <translation>Сервисный режим включается своим переключателем, а не сохраняется вместе с настройками; ничего не записано</translation>
    </message>
    <message>
        <source>Current client group with Id: %1 has no clients</source>
        <translation>В группе клиентов с ID %1 нет клиентов</translation>
    </message>
    <message>
        <source>Can&apos;t delete rule = %1 with live tasks in the task queue</source>
        <translation>Нельзя удалить правило = %1: в очереди есть его незавершённые задания</translation>
    </message>
    <message>
        <source>The server did not run these rules of the group rule: %1</source>
        <translation>Сервер не запустил эти правила группового правила: %1</translation>
    </message>
    <message>
        <source>Table %1 is missing. Please check your data base configuration for module: %2</source>
        <translation>Таблица %1 отсутствует. Проверьте конфигурацию базы данных для модуля: %2</translation>
    </message>
    <message>
        <source>Restore parameter has incorrect name for current module.
Restore params names from server: 
%1. 
Restore params from DB : 
%2.</source>
        <translation>У параметра восстановления неверное имя для текущего модуля.
Имена параметров восстановления от сервера: 
%1. 
Параметры восстановления из БД : 
%2.</translation>
    </message>
    <message>
        <source>Error is occurred during inserting to </source>
        <translation>Ошибка при вставке в </translation>
    </message>
    <message>
        <source>Something is wrong with restore parameters.</source>
        <translation>Ошибка в параметрах восстановления.</translation>
    </message>
    <message>
        <source>Restore parameters contain no common modules extentions</source>
        <translation>В параметрах восстановления нет общих расширений модулей</translation>
    </message>
    <message>
        <source>Extention type has no related table</source>
        <translation>У типа расширения нет связанной таблицы</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Urgent backup</source>
        <translation>Срочное резервное копирование</translation>
    </message>
    <message>
        <source>Remote replication</source>
        <translation>Удалённая репликация</translation>
    </message>
    <message>
        <source>Restore task</source>
        <translation>Задание восстановления</translation>
    </message>
    <message>
        <source>Unknown value</source>
        <translation>Неизвестное значение</translation>
    </message>
    <message>
        <source>Table type for module parameters is undefined</source>
        <translation>Тип таблицы параметров модуля не определён</translation>
    </message>
    <message>
        <source>Common module parameter column is not a plain name: %1</source>
        <translation>Столбец общих параметров модуля не является простым именем: %1</translation>
    </message>
    <message>
        <source>table %1 exists but module args are empty</source>
        <translation>таблица %1 существует, но параметры модуля пусты</translation>
    </message>
    <message>
        <source>Table %1 doesn&apos;t exist</source>
        <translation>Таблица %1 не существует</translation>
    </message>
    <message>
        <source>Table block_sizes doesn&apos;t exist or something is wrong with DB</source>
        <translation>Таблица block_sizes не существует, или в БД что-то не так</translation>
    </message>
    <message>
        <source>Log purge: bad arguments; nothing was purged</source>
        <translation>Очистка журналов: неверные аргументы; ничего не очищено</translation>
    </message>
    <message>
        <source>Log purge: bad table name &quot;%1&quot;; nothing was purged</source>
        <translation>Очистка журналов: неверное имя таблицы &quot;%1&quot;; ничего не очищено</translation>
    </message>
    <message>
        <source>Log purge: you may not purge &quot;%1&quot;; nothing was purged</source>
        <translation>Очистка журналов: у вас нет права очищать &quot;%1&quot;; ничего не очищено</translation>
    </message>
    <message>
        <source>No journal was purged.</source>
        <translation>Ни один журнал не очищен.</translation>
    </message>
    <message>
        <source>Purged before the failure: %1.</source>
        <translation>Очищено до сбоя: %1.</translation>
    </message>
    <message>
        <source>Logging settings: the value list is empty</source>
        <translation>Настройки журналирования: список значений пуст</translation>
    </message>
    <message>
        <source>A %1 with such name is present in the list already</source>
        <translation>%1 с таким именем уже есть в списке</translation>
    </message>
    <message>
        <source>client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>media server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>Logging settings: the key or the value list is empty</source>
        <translation>Настройки журналирования: ключ или список значений пуст</translation>
    </message>
    <message>
        <source>Only general logging settings can replace the local ones</source>
        <translation>Заменить локальные настройки журналирования можно только общими</translation>
    </message>
    <message>
        <source>The logging level &quot;%1&quot; is not one of the %2 levels of the list</source>
        <translation>Уровень журналирования &quot;%1&quot; не входит в %2 уровней списка</translation>
    </message>
    <message>
        <source>Wrong logging type</source>
        <translation>Неверный тип журналирования</translation>
    </message>
    <message>
        <source>Logging settings: no settings to delete were given</source>
        <translation>Настройки журналирования: не указаны настройки для удаления</translation>
    </message>
    <message>
        <source>Can&apos;t add new media server.</source>
        <translation>Не удалось добавить медиасервер.</translation>
    </message>
    <message>
        <source>Unable to delete this media server: %1. To delete media server this you must delete associated pools first</source>
        <translation>Невозможно удалить медиасервер: %1. Чтобы удалить медиасервер, сначала удалите связанные с ним пулы</translation>
    </message>
    <message>
        <source>Unable to delete this media server: %1. </source>
        <translation>Невозможно удалить медиасервер: %1. </translation>
    </message>
    <message>
        <source>DataBase integrity is broken.
</source>
        <translation>Нарушена целостность базы данных.
</translation>
    </message>
    <message>
        <source>Try to fix it with ks_init upgrade method</source>
        <translation>Попробуйте исправить её методом upgrade утилиты ks_init</translation>
    </message>
    <message>
        <source>Module &apos;%1&apos; has a parameter column that is not a plain name: %2</source>
        <translation>У модуля &apos;%1&apos; есть столбец параметров, имя которого не является простым: %2</translation>
    </message>
    <message>
        <source>Module &apos;%1&apos; has an alias that cannot name a table: %2</source>
        <translation>У модуля &apos;%1&apos; есть псевдоним, который не может быть именем таблицы: %2</translation>
    </message>
    <message>
        <source>Wrong table provided for ModuleParametersManagement &apos;%1&apos;</source>
        <translation>Для ModuleParametersManagement передана неверная таблица &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Module doesn&apos;t support remote replication</source>
        <translation>Модуль не поддерживает удалённую репликацию</translation>
    </message>
    <message>
        <source>Some extentions tables are absent</source>
        <translation>Некоторые таблицы расширений отсутствуют</translation>
    </message>
    <message>
        <source>Not empty table %1 exists but arguments for module &apos;%2&apos; are empty</source>
        <translation>Непустая таблица %1 существует, но параметры модуля &apos;%2&apos; пусты</translation>
    </message>
    <message>
        <source>Policy id is not a number: %1</source>
        <translation>ID стратегии не является числом: %1</translation>
    </message>
    <message>
        <source>A Policy with this name exists already. Can&apos;t add new Policy</source>
        <translation>Стратегия с таким именем уже существует. Нельзя добавить новую стратегию</translation>
    </message>
    <message>
        <source>There is no such strategy: %1</source>
        <translation>Такой стратегии нет: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete strategy = %1. There is(are) %2 live task(s) in the task queue</source>
        <translation>Нельзя удалить стратегию = %1. Незавершённых заданий в очереди: %2</translation>
    </message>
    <message>
        <source>Policy rule id is not a number: %1</source>
        <translation>ID правила стратегии не является числом: %1</translation>
    </message>
    <message>
        <source>Current policy has the same rule already</source>
        <translation>В стратегии уже есть такое правило</translation>
    </message>
    <message>
        <source>Table for prepared resources can&apos;t be created or something is wrong with DB</source>
        <translation>Не удалось создать таблицу подготовленных ресурсов, или в БД что-то не так</translation>
    </message>
    <message>
        <source>These clients did not give their resources and were skipped:
%1</source>
        <translation>Эти клиенты не передали свои ресурсы и пропущены:
%1</translation>
    </message>
    <message>
        <source>The name &quot;%1...&quot; is too long: the catalogue allows at most %2 bytes (UTF-8) in a user name</source>
        <translation>Имя &quot;%1...&quot; слишком длинное: каталог допускает в имени пользователя не более %2 байт (UTF-8)</translation>
    </message>
    <message>
        <source>Remote replication id is not a number: %1</source>
        <translation>ID удалённой репликации не является числом: %1</translation>
    </message>
    <message>
        <source>Remote replics restore parameter has incorrect name for current module.
Restore params names from server: 
%1. 
Restore params from DB : 
%2.</source>
        <translation>У параметра восстановления удалённой реплики неверное имя для текущего модуля.
Имена параметров восстановления от сервера: 
%1. 
Параметры восстановления из БД : 
%2.</translation>
    </message>
    <message>
        <source>There is a rule ID with the same parameters. Can&apos;t add new remote replication</source>
        <translation>Уже есть ID правила с такими же параметрами. Нельзя добавить удалённую репликацию</translation>
    </message>
    <message>
        <source>There is no such remote replication: %1</source>
        <translation>Такой удалённой репликации нет: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete remote replication = %1. There is(are) %2 live task(s) in the task queue</source>
        <translation>Нельзя удалить удалённую репликацию = %1. Незавершённых заданий в очереди: %2</translation>
    </message>
    <message>
        <source>Report id is not a number: %1</source>
        <translation>ID отчёта не является числом: %1</translation>
    </message>
    <message>
        <source>A value given for the server contains &quot;%1&quot;, which cannot be sent. Nothing was sent; choose a value without it.</source>
        <translation>Значение для сервера содержит &quot;%1&quot;, а это нельзя отправить. Ничего не отправлено; выберите значение без него.</translation>
    </message>
    <message>
        <source>The granular restore selection %1 is not a selection file of the settings folder</source>
        <translation>Выборка гранулярного восстановления %1 не является файлом выборки из папки настроек</translation>
    </message>
    <message>
        <source>No file with data for granular restoration of mailion module</source>
        <translation>Нет файла с данными для гранулярного восстановления модуля mailion</translation>
    </message>
    <message>
        <source>Error is occurred during inserting to granular_restore_entities</source>
        <translation>Ошибка при вставке в granular_restore_entities</translation>
    </message>
    <message>
        <source>No data for granular restoration of mailion module</source>
        <translation>Нет данных для гранулярного восстановления модуля mailion</translation>
    </message>
    <message>
        <source>Wrong size of extra restore parameters list for openstack</source>
        <translation>Неверный размер списка дополнительных параметров восстановления для openstack</translation>
    </message>
    <message>
        <source>Error is occurred during inserting into openstack_restore_task_extentions</source>
        <translation>Ошибка при вставке в openstack_restore_task_extentions</translation>
    </message>
    <message>
        <source>Current plan doesn&apos;t exist anymore!</source>
        <translation>Этого плана больше не существует!</translation>
    </message>
    <message>
        <source>Rule = %1 was deleted, but deletion tasks for its backups were not all created: %2</source>
        <translation>Правило = %1 удалено, но задания на удаление его резервных копий созданы не все: %2</translation>
    </message>
    <message>
        <source>Rule = %1 was deleted, but its backups were not detached from it: %2</source>
        <translation>Правило = %1 удалено, но его резервные копии не отвязаны от него: %2</translation>
    </message>
    <message>
        <source>Rule id is not a number: %1</source>
        <translation>ID правила не является числом: %1</translation>
    </message>
    <message>
        <source>%1 is not a key: %2</source>
        <translation>%1 не является ключом: %2</translation>
    </message>
    <message>
        <source>Cannot get secret method from DB</source>
        <translation>Не удалось получить из БД метод секрета</translation>
    </message>
    <message>
        <source>Cannot get users IDs from DB</source>
        <translation>Не удалось получить из БД ID пользователей</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found in %2; nothing was written</source>
        <translation>&quot;%1&quot; не найдено в %2; ничего не записано</translation>
    </message>
    <message>
        <source>Table %1 has a column that is not a plain name: %2</source>
        <translation>В таблице %1 есть столбец, имя которого не является простым: %2</translation>
    </message>
    <message>
        <source>Module alias cannot name a table: %1</source>
        <translation>Псевдоним модуля не может быть именем таблицы: %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &quot;%4&quot;; nothing was written</source>
        <translation>%1 должно быть целым числом от %2 до %3, а не &quot;%4&quot;; ничего не записано</translation>
    </message>
    <message>
        <source>The server&apos;s certificate does not allow digital signatures (its key usage).</source>
        <translation>Сертификат сервера не допускает цифровую подпись (назначение его ключа).</translation>
    </message>
    <message>
        <source>The TLS handshake with the Kestrova server at %1 was refused: %2</source>
        <translation>Сервер Kestrova на %1 отклонил установку соединения TLS: %2</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>A record or owner id</source>
        <translation>ID записи или владельца</translation>
    </message>
    <message>
        <source>Request id</source>
        <translation>ID запроса</translation>
    </message>
    <message>
        <source>The rule id</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be empty: the row could not be read back; nothing was written</source>
        <translation>%1 в %2 не может быть пустым: строку нельзя было бы прочитать; ничего не записано</translation>
    </message>
    <message>
        <source>Task id</source>
        <translation>ID задания</translation>
    </message>
    <message>
        <source>Log purge stopped at &quot;%1&quot;. %2</source>
        <translation>Очистка журналов остановилась на «%1». %2</translation>
    </message>
    <message>
        <source>The logging kind</source>
        <translation>Вид журналирования</translation>
    </message>
    <message>
        <source>Policy id</source>
        <translation>ID политики</translation>
    </message>
    <message>
        <source>Policy rule id</source>
        <translation>ID правила политики</translation>
    </message>
    <message>
        <source>Pool id</source>
        <translation>ID пула</translation>
    </message>
    <message>
        <source>Pool substitution id</source>
        <translation>ID замены пула</translation>
    </message>
    <message>
        <source>Remote replication id</source>
        <translation>ID удалённой репликации</translation>
    </message>
    <message>
        <source>Report id</source>
        <translation>ID отчёта</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Rule id</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Cartridge id</source>
        <translation>ID картриджа</translation>
    </message>
    <message>
        <source>The key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>%1 contains a NUL character; nothing was written</source>
        <translation>%1 содержит символ NUL; ничего не записано</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3: %4; nothing was written</source>
        <translation>%1 не является числом от %2 до %3: %4; ничего не записано</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4; nothing was written</source>
        <translation>%1 должен быть целым числом от %2 до %3, а не %4; ничего не записано</translation>
    </message>
</context>
<context>
    <name>QmlAsserts</name>
    <message>
        <source>Internal KSM error</source>
        <translation>Внутренняя ошибка KSM</translation>
    </message>
</context>
<context>
    <name>RemoteReplicationPage</name>
    <message>
        <source>Remote replication</source>
        <translation>Удалённая репликация</translation>
    </message>
</context>
<context>
    <name>RemoteReplicationProperties</name>
    <message>
        <source>Remote replication properties</source>
        <translation>Свойства удалённой репликации</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>У текущего клиента нет доступных модулей.</translation>
    </message>
    <message>
        <source>Destination client has no available modules.</source>
        <translation>У клиента назначения нет доступных модулей.</translation>
    </message>
    <message>
        <source>Resource&apos;s paths can`t be empty!</source>
        <translation>Пути ресурса не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Start validity period value can&apos;t be later than end period value.</source>
        <translation>Начало срока действия не может быть позже его окончания.</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>Нет доступных клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>There are no block devices for remote replication!</source>
        <translation>Нет блочных устройств для удалённой репликации!</translation>
    </message>
    <message>
        <source>There are no clients for remote replication!</source>
        <translation>Нет клиентов для удалённой репликации!</translation>
    </message>
    <message>
        <source>Destination client</source>
        <translation>Клиент назначения</translation>
    </message>
    <message>
        <source>Can&apos;t parse restore parameters for current remote client.</source>
        <translation>Не удалось разобрать параметры восстановления удалённого клиента.</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn&apos;t allowed.</source>
        <translation>Текущий клиент недоступен. Редактирование запрещено.</translation>
    </message>
    <message>
        <source>Remote client is unavailable. Editing isn&apos;t allowed.</source>
        <translation>Удалённый клиент недоступен. Редактирование запрещено.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Directory of unpack</source>
        <translation>Каталог распаковки</translation>
    </message>
    <message>
        <source>Restore parameters of module:</source>
        <translation>Параметры восстановления модуля:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Run each</source>
        <translation>Запускать каждые</translation>
    </message>
    <message>
        <source>mins</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Keep replicas</source>
        <translation>Хранимых реплик</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Начало срока действия</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Окончание срока действия</translation>
    </message>
    <message>
        <source>Work windows start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Work windows end</source>
        <translation>Конец рабочего окна</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Общие настройки модулей</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Normal notify</source>
        <translation>Нормальное выполнение</translation>
    </message>
    <message>
        <source>E-mail CC</source>
        <translation>Копия e-mail</translation>
    </message>
    <message>
        <source>Exception notify</source>
        <translation>Выполнение с исключениями</translation>
    </message>
    <message>
        <source>Rule validity notify</source>
        <translation>Окончание действия правила</translation>
    </message>
    <message>
        <source>End storage capacity notify</source>
        <translation>Исчерпание ёмкости хранилища</translation>
    </message>
</context>
<context>
    <name>RemoteReplicationTableView</name>
    <message>
        <source>The selected remote replicas are sent for execution</source>
        <translation>Выбранные удалённые репликации отправлены на выполнение</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Удалённые репликации</translation>
    </message>
    <message>
        <source>Remote replication</source>
        <translation>Удалённая репликация</translation>
    </message>
    <message>
        <source>Add remote replication</source>
        <translation>Добавить удалённую репликацию</translation>
    </message>
    <message>
        <source>Clone remote replication</source>
        <translation>Клонировать удалённую репликацию</translation>
    </message>
    <message>
        <source>Edit remote replication</source>
        <translation>Изменить удалённую репликацию</translation>
    </message>
    <message>
        <source>Delete selected remote replicas?</source>
        <translation>Удалить выбранные удалённые репликации?</translation>
    </message>
    <message>
        <source>Execute selected remote replicas?</source>
        <translation>Выполнить выбранные удалённые репликации?</translation>
    </message>
    <message>
        <source>Repository list for remote replication id: %1</source>
        <translation>Репозиторий удалённой репликации с id: %1</translation>
    </message>
    <message>
        <source>Tasks list for remote replication id: %1</source>
        <translation>Задания удалённой репликации с id: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Remote client</source>
        <translation>Удал. клиент</translation>
    </message>
    <message>
        <source>Destination resource</source>
        <translation>Ресурс назначения</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Посл. запуск</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Начало срока действия</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Окончание срока действия</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Конец рабочего окна</translation>
    </message>
    <message>
        <source>Keep replicas</source>
        <translation>Хранимых реплик</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Уведомлять о нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Копия: нормальное выполнение</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Уведомлять об исключениях</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Копия: исключения</translation>
    </message>
    <message>
        <source>Notify rule validity</source>
        <translation>Уведомлять об окончании действия</translation>
    </message>
    <message>
        <source>Notify rule validity CC</source>
        <translation>Копия: окончание действия</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Уведомлять об исчерпании ёмкости</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Копия: исчерпание ёмкости</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Последнее уведомление об окончании действия</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Последнее уведомление о ёмкости</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>No remote replication rules yet</source>
        <translation>Правил удалённой репликации пока нет</translation>
    </message>
</context>
<context>
    <name>ReportObjectsTableView</name>
    <message>
        <source>Report objects</source>
        <translation>Объекты отчёта</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Клиентов пока нет</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>Fill in “%1” first.</source>
        <translation>Сначала заполните «%1».</translation>
    </message>
    <message>
        <source>Report properties</source>
        <translation>Свойства отчёта</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>There are no users to get a report!</source>
        <translation>Нет пользователей, которым можно отправить отчёт!</translation>
    </message>
    <message>
        <source>Add object for report: %1</source>
        <translation>Добавить объект в отчёт: %1</translation>
    </message>
    <message>
        <source>Report name: </source>
        <translation>Имя отчёта: </translation>
    </message>
    <message>
        <source>Owner: </source>
        <translation>Владелец: </translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Perpetually: </source>
        <translation>Бессрочно: </translation>
    </message>
    <message>
        <source>Start period: </source>
        <translation>Начало периода: </translation>
    </message>
    <message>
        <source>End period: </source>
        <translation>Конец периода: </translation>
    </message>
    <message>
        <source>Notify: </source>
        <translation>Уведомлять: </translation>
    </message>
    <message>
        <source>E-mail CC: </source>
        <translation>Копия e-mail: </translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Delete selected objects?</source>
        <translation>Удалить выбранные объекты?</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ReportServerProperties</name>
    <message>
        <source>Report server properties</source>
        <translation>Свойства сервера отчётов</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Имя узла:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Тип подключения:</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Введите описание...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ReportServersTableView</name>
    <message>
        <source>Report servers</source>
        <translation>Серверы отчётов</translation>
    </message>
    <message>
        <source>No report servers yet</source>
        <translation>Серверов отчётов пока нет</translation>
    </message>
    <message>
        <source>Add report server</source>
        <translation>Добавить сервер отчётов</translation>
    </message>
    <message>
        <source>Remove selected servers?</source>
        <translation>Удалить выбранные серверы?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Тип подключения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ReportTargetProperties</name>
    <message>
        <source>Report recipient properties</source>
        <translation>Свойства получателя отчётов</translation>
    </message>
    <message>
        <source>No report servers are set</source>
        <translation>Серверы отчётов не заданы</translation>
    </message>
    <message>
        <source>Report protocols are absent</source>
        <translation>Нет протоколов отчётов</translation>
    </message>
    <message>
        <source>Report formats are absent</source>
        <translation>Нет форматов отчётов</translation>
    </message>
    <message>
        <source>Couldn&apos;t get primary server HWID</source>
        <translation>Не удалось получить HWID основного сервера</translation>
    </message>
    <message>
        <source>Report server:</source>
        <translation>Сервер отчётов:</translation>
    </message>
    <message>
        <source>Report protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Report format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Использовать TLS</translation>
    </message>
    <message>
        <source>TLS client certificate path:</source>
        <translation>Путь к клиентскому сертификату TLS:</translation>
    </message>
    <message>
        <source>Enable reporting</source>
        <translation>Отправлять отчёты</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Введите описание...</translation>
    </message>
    <message>
        <source>Report target properties</source>
        <translation>Свойства получателя отчётов</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ReportTargetsTableView</name>
    <message>
        <source>Report recipients</source>
        <translation>Получатели отчётов</translation>
    </message>
    <message>
        <source>No report targets yet</source>
        <translation>Получателей отчётов пока нет</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Add report target</source>
        <translation>Добавить получателя отчётов</translation>
    </message>
    <message>
        <source>Remove selected targets?</source>
        <translation>Удалить выбранных получателей?</translation>
    </message>
    <message>
        <source>Switch on audit logs for chosen report target?</source>
        <translation>Включить отправку журналов аудита выбранному получателю?</translation>
    </message>
    <message>
        <source>Switch off audit logs for chosen report target?</source>
        <translation>Выключить отправку журналов аудита выбранному получателю?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>TLS enabled</source>
        <translation>TLS включён</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>Сертификат TLS</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>CEF enabled</source>
        <translation>CEF включён</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Enable CEF</source>
        <translation>Включить CEF</translation>
    </message>
    <message>
        <source>The chosen target&apos;s format is not CEF.</source>
        <translation>Формат выбранного получателя — не CEF.</translation>
    </message>
</context>
<context>
    <name>ReportsTableView</name>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>No reports yet</source>
        <translation>Отчётов пока нет</translation>
    </message>
    <message>
        <source>Add report</source>
        <translation>Добавить отчёт</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Изменить отчёт</translation>
    </message>
    <message>
        <source>Delete selected reports?</source>
        <translation>Удалить выбранные отчёты?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Perpetually</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Notify group</source>
        <translation>Группа оповещения</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Last report</source>
        <translation>Последний отчёт</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>OpenstackRestoreBlock</name>
    <message>
        <source>Can&apos;t parse domains for current backup.</source>
        <translation>Не удалось разобрать домены этой резервной копии.</translation>
    </message>
    <message>
        <source>There are no domains for current backup.</source>
        <translation>Для этой резервной копии нет доменов.</translation>
    </message>
    <message>
        <source>Can&apos;t get projects for chosen domain for current backup.</source>
        <translation>Не удалось получить проекты выбранного домена для этой резервной копии.</translation>
    </message>
    <message>
        <source>Can&apos;t parse projects for chosen domain.</source>
        <translation>Не удалось разобрать проекты выбранного домена.</translation>
    </message>
    <message>
        <source>There are no projects for chosen domain for current backup.</source>
        <translation>В выбранном домене нет проектов для этой резервной копии.</translation>
    </message>
    <message>
        <source>Can&apos;t get restore parameters for chosen project.</source>
        <translation>Не удалось получить параметры восстановления для выбранного проекта.</translation>
    </message>
    <message>
        <source>Can&apos;t parse restore parameters for current project.</source>
        <translation>Не удалось разобрать параметры восстановления этого проекта.</translation>
    </message>
    <message>
        <source>Can&apos;t parse %1 to get its id</source>
        <translation>Не удалось разобрать %1, чтобы получить id</translation>
    </message>
    <message>
        <source>domain data</source>
        <translation>данные домена</translation>
    </message>
    <message>
        <source>project data</source>
        <translation>данные проекта</translation>
    </message>
    <message>
        <source>Restore to initial project:</source>
        <translation>Восстановить в исходный проект:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Домен:</translation>
    </message>
    <message>
        <source>Select domain</source>
        <translation>Выбор домена</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Проект:</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Выбор проекта</translation>
    </message>
</context>
<context>
    <name>RepositoryManagementPage</name>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Восстановление резервной копии</translation>
    </message>
    <message>
        <source>Chain is undefined</source>
        <translation>Цепочка не определена</translation>
    </message>
    <message>
        <source>No available clients to restore data. View is closed.</source>
        <translation>Нет клиентов, на которые можно восстановить данные. Страница закрыта.</translation>
    </message>
    <message>
        <source>Restore is possible only for an online client with centralized restore or a client in a shared group which also includes at least one online client with centralized restore.</source>
        <translation>Восстановить данные можно только на клиент в сети с разрешённым централизованным восстановлением или на клиент общей группы, в которой есть хотя бы один такой клиент.</translation>
    </message>
    <message>
        <source>Can&apos;t parse restore parameters for current backup.</source>
        <translation>Не удалось разобрать параметры восстановления этой резервной копии.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;
isn&apos;t suitable for restoring to target resource.

</source>
        <translation>&apos;%1&apos;
не подходит для восстановления в целевой ресурс.

</translation>
    </message>
    <message>
        <source>Do you want to replace it with
&apos;%1&apos;?</source>
        <translation>Заменить на
&apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Restore task can&apos;t be created</source>
        <translation>Не удалось создать задание восстановления</translation>
    </message>
    <message>
        <source>It is not recommended to use %1 as a destination to restore the archive!</source>
        <translation>Не рекомендуется восстанавливать архив в %1!</translation>
    </message>
    <message>
        <source>If you use / as a destination, you may have problems with folders %1</source>
        <translation>При восстановлении в / возможны проблемы с папками %1</translation>
    </message>
    <message>
        <source>Directory of unpack can&apos;t be empty!</source>
        <translation>Укажите каталог распаковки!</translation>
    </message>
    <message>
        <source>Restoration chain data is corrupted!</source>
        <translation>Данные цепочки восстановления повреждены!</translation>
    </message>
    <message>
        <source>Restoring the module with the selected module settings will replace the data. Continue?</source>
        <translation>Восстановление с выбранными настройками модуля заменит данные. Продолжить?</translation>
    </message>
    <message>
        <source>Restore destination</source>
        <translation>Место восстановления</translation>
    </message>
    <message>
        <source>Restore to the client:</source>
        <translation>Восстановить на клиент:</translation>
    </message>
    <message>
        <source>Directory of unpack:</source>
        <translation>Каталог распаковки:</translation>
    </message>
    <message>
        <source>Restore parameters of module:</source>
        <translation>Параметры восстановления модуля:</translation>
    </message>
    <message>
        <source>Restore script:</source>
        <translation>Сценарий восстановления:</translation>
    </message>
    <message>
        <source>Restore to target resource:</source>
        <translation>Восстановить в исходный ресурс:</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Общие настройки модулей</translation>
    </message>
    <message>
        <source>Domain and project data can&apos;t be empty and should contain their id if the option &quot;Restore to initial project&quot; isn&apos;t checked!</source>
        <translation>Укажите домен и проект с их id, если не включён параметр «Восстановить в исходный проект»!</translation>
    </message>
    <message>
        <source>The restore of backup %1 is queued as tasks for its chain of backups %2; the last task is %3</source>
        <translation>Восстановление резервной копии %1 поставлено в очередь заданиями цепочки резервных копий %2; последнее задание — %3</translation>
    </message>
    <message>
        <source>The restore of backup %1 is queued as task %2</source>
        <translation>Восстановление резервной копии %1 поставлено в очередь заданием %2</translation>
    </message>
</context>
<context>
    <name>RepositoryPage</name>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
</context>
<context>
    <name>RepositoryPoolManagement</name>
    <message>
        <source>Backup pool management</source>
        <translation>Управление пулом копий</translation>
    </message>
    <message>
        <source>No available pools. View is closed.</source>
        <translation>Нет доступных пулов. Страница закрыта.</translation>
    </message>
    <message>
        <source>No available meta data pools. View is closed.</source>
        <translation>Нет доступных пулов для метаданных. Страница закрыта.</translation>
    </message>
    <message>
        <source>There are no file storages associated with filesystem pool &apos;%1&apos;. </source>
        <translation>С пулом файловой системы «%1» не связано ни одно файловое хранилище. </translation>
    </message>
    <message>
        <source>The metadata will be stored in the emergency local storage directory. </source>
        <translation>Метаданные будут сохранены в аварийный локальный каталог хранилища. </translation>
    </message>
    <message>
        <source>Add a file storage to this pool or change your selection.</source>
        <translation>Добавьте в этот пул файловое хранилище или выберите другой пул.</translation>
    </message>
    <message>
        <source>Destination metadata pool name can&apos;t be empty!</source>
        <translation>Выберите пул для метаданных!</translation>
    </message>
    <message>
        <source>Destination pool name can&apos;t be empty!</source>
        <translation>Выберите пул назначения!</translation>
    </message>
    <message>
        <source>Metadata pool</source>
        <translation>Пул метаданных</translation>
    </message>
    <message>
        <source>Destination pool</source>
        <translation>Пул назначения</translation>
    </message>
    <message>
        <source>Choose destination pool:</source>
        <translation>Пул назначения:</translation>
    </message>
    <message>
        <source>Move metadata to file pool associated with selected pool</source>
        <translation>Переместить метаданные в файловый пул, связанный с выбранным пулом</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>RepositoryRecordDetailsTableView</name>
    <message>
        <source>Backup details</source>
        <translation>Подробности резервной копии</translation>
    </message>
    <message>
        <source>No backups of this module have extra details</source>
        <translation>У резервных копий этого модуля нет дополнительных сведений</translation>
    </message>
    <message>
        <source>Choose a module of the repository to see its backups' extra details</source>
        <translation>Выберите модуль в репозитории, чтобы увидеть дополнительные сведения его резервных копий</translation>
    </message>
    <message>
        <source>Hidden columns: %1. They are filled in once the catalogue's superuser has logged in to the manager: ask them to log in, then open this page again.</source>
        <translation>Скрытые столбцы: %1. Они заполнятся, когда суперпользователь каталога войдёт в программу: попросите его войти, затем откройте эту страницу снова.</translation>
    </message>
</context>
<context>
    <name>RepositoryRecordProperties</name>
    <message>
        <source>Backup properties</source>
        <translation>Свойства резервной копии</translation>
    </message>
    <message>
        <source>Resource backup properties</source>
        <translation>Свойства резервной копии ресурса</translation>
    </message>
    <message>
        <source>Repository backup properties</source>
        <translation>Свойства записи репозитория</translation>
    </message>
    <message>
        <source>Granular restore list</source>
        <translation>Список гранулярного восстановления</translation>
    </message>
    <message>
        <source>Granular files list</source>
        <translation>Список файлов для гранулярного восстановления</translation>
    </message>
    <message>
        <source>No backup record chosen</source>
        <translation>Запись резервной копии не выбрана</translation>
    </message>
    <message>
        <source>The record has no properties to show</source>
        <translation>У записи нет свойств для показа</translation>
    </message>
</context>
<context>
    <name>RepositoryTableView</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>Centralized restore</source>
        <translation>Централизованное восстановление</translation>
    </message>
    <message>
        <source>Verify selected archives?</source>
        <translation>Проверить выбранные архивы?</translation>
    </message>
    <message>
        <source>There is(are) %1 groups of repository(ies) which can&apos;t be removed because of live tasks in task queue.</source>
        <translation>Групп записей, которые нельзя удалить из-за выполняющихся заданий в очереди: %1.</translation>
    </message>
    <message>
        <source>Detailed list of repositories IDs and their tasks:

</source>
        <translation>ID записей и их задания:

</translation>
    </message>
    <message>
        <source>Repository ID: %1 Tasks ID: %2
</source>
        <translation>ID записи: %1 ID заданий: %2
</translation>
    </message>
    <message>
        <source>Delete selected archives?</source>
        <translation>Удалить выбранные архивы?</translation>
    </message>
    <message>
        <source> ids</source>
        <translation> шт.</translation>
    </message>
    <message>
        <source>Selected archives have external dependencies</source>
        <translation>От выбранных архивов зависят другие архивы</translation>
    </message>
    <message>
        <source>Selected ids: </source>
        <translation>Выбранные ID: </translation>
    </message>
    <message>
        <source>Selected ids and their dependencies: </source>
        <translation>Выбранные ID и зависимые от них: </translation>
    </message>
    <message>
        <source>Delete selected archives with dependencies?</source>
        <translation>Удалить выбранные архивы вместе с зависимыми?</translation>
    </message>
    <message>
        <source>Backup export</source>
        <translation>Экспорт резервной копии</translation>
    </message>
    <message>
        <source>Task for repository id: %1</source>
        <translation>Задание записи %1</translation>
    </message>
    <message>
        <source>Rule for repository id: %1</source>
        <translation>Правило записи %1</translation>
    </message>
    <message>
        <source>Strategy rule for repository id: %1</source>
        <translation>Правило стратегии записи %1</translation>
    </message>
    <message>
        <source>Tape cartridges for backups with records IDs: %1</source>
        <translation>Картриджи резервных копий с ID записей: %1</translation>
    </message>
    <message>
        <source>Detailed properties of record: %1</source>
        <translation>Подробные свойства записи %1</translation>
    </message>
    <message>
        <source>Granular restoration for resources with type: %1</source>
        <translation>Гранулярное восстановление ресурсов типа %1</translation>
    </message>
    <message>
        <source>Extra info of %1 backups</source>
        <translation>Дополнительные сведения о копиях %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy archives</source>
        <translation>Копирование архивов</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Move archives</source>
        <translation>Перемещение архивов</translation>
    </message>
    <message>
        <source>Move metadata</source>
        <translation>Переместить метаданные</translation>
    </message>
    <message>
        <source>Move meta data</source>
        <translation>Перемещение метаданных</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Store until</source>
        <translation>Хранить до</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>Экспортировать копию</translation>
    </message>
    <message>
        <source>Tasks priorities</source>
        <translation>Приоритеты заданий</translation>
    </message>
    <message>
        <source>Service tasks priorities setting</source>
        <translation>Приоритеты служебных заданий</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Reference record</source>
        <translation>Опорная запись</translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation>ID задания</translation>
    </message>
    <message>
        <source>Task type</source>
        <translation>Тип задания</translation>
    </message>
    <message>
        <source>Verification status</source>
        <translation>Статус проверки</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Strategy ID</source>
        <translation>ID стратегии</translation>
    </message>
    <message>
        <source>Strategy name</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервной копии</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Info file</source>
        <translation>Файл сведений</translation>
    </message>
    <message>
        <source>Info file size</source>
        <translation>Размер файла сведений</translation>
    </message>
    <message>
        <source>Archive file</source>
        <translation>Файл архива</translation>
    </message>
    <message>
        <source>Archive size</source>
        <translation>Размер архива</translation>
    </message>
    <message>
        <source>Snapshot file</source>
        <translation>Файл снимка</translation>
    </message>
    <message>
        <source>Snapshot size</source>
        <translation>Размер снимка</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменена</translation>
    </message>
    <message>
        <source>Creation duration</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>Transmission duration</source>
        <translation>Время передачи</translation>
    </message>
    <message>
        <source>Server compress duration</source>
        <translation>Время сжатия на сервере</translation>
    </message>
    <message>
        <source>Crypt duration</source>
        <translation>Время шифрования</translation>
    </message>
    <message>
        <source>Last obsoleted notification</source>
        <translation>Последнее уведомление об устаревании</translation>
    </message>
    <message>
        <source>Last verification</source>
        <translation>Последняя проверка</translation>
    </message>
    <message>
        <source>Digitally signed</source>
        <translation>Цифровая подпись</translation>
    </message>
    <message>
        <source>Compression type</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Split into parts, Gb</source>
        <translation>Размер части, ГБ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Правило расписания</translation>
    </message>
    <message>
        <source>Strategy rule</source>
        <translation>Правило стратегии</translation>
    </message>
    <message>
        <source>Tape cartridges</source>
        <translation>Ленточные картриджи</translation>
    </message>
    <message>
        <source>Record properties</source>
        <translation>Свойства записи</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Резервных копий пока нет</translation>
    </message>
    <message>
        <source>The verification of backup %1 is queued as task %2</source>
        <translation>Проверка резервной копии %1 поставлена в очередь как задание %2</translation>
    </message>
</context>
<context>
    <name>RuleExtraGroup</name>
    <message>
        <source>Extra rule parameters</source>
        <translation>Дополнительные параметры правила</translation>
    </message>
    <message>
        <source>Storage capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Client storage capacity</source>
        <translation>Ёмкость хранилища клиента</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Normal script</source>
        <translation>Сценарий при нормальном выполнении</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Путь...</translation>
    </message>
    <message>
        <source>Exception script</source>
        <translation>Сценарий при исключениях</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Сценарий восстановления</translation>
    </message>
</context>
<context>
    <name>RuleNotificationsGroup</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Normal execution</source>
        <translation>Нормальное выполнение</translation>
    </message>
    <message>
        <source>E-mail CC</source>
        <translation>Копия e-mail</translation>
    </message>
    <message>
        <source>Execution with exceptions</source>
        <translation>Выполнение с исключениями</translation>
    </message>
    <message>
        <source>Verify copy</source>
        <translation>Проверка копии</translation>
    </message>
    <message>
        <source>Finish rule validity</source>
        <translation>Окончание действия правила</translation>
    </message>
    <message>
        <source>Finish pool capacity</source>
        <translation>Исчерпание ёмкости пула</translation>
    </message>
</context>
<context>
    <name>RuleSettingsGroup</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Enable after creation</source>
        <translation>Включить после создания</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Начало срока действия</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Окончание срока действия</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Размер буфера передачи</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Общие настройки модулей</translation>
    </message>
</context>
<context>
    <name>RuleVerifyingGroup</name>
    <message>
        <source>Verifying</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Verify archives each</source>
        <translation>Проверять архивы каждые</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Move to pool after</source>
        <translation>Переместить в пул через</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Автоудаление</translation>
    </message>
    <message>
        <source>Inform</source>
        <translation>Уведомлять</translation>
    </message>
    <message>
        <source>Client can delete this rule archives</source>
        <translation>Клиент может удалять архивы правила</translation>
    </message>
    <message>
        <source>Client is authorised to delete this rule archives from repository</source>
        <translation>Клиенту разрешено удалять архивы этого правила из репозитория</translation>
    </message>
</context>
<context>
    <name>SecretMethodProperties</name>
    <message>
        <source>Secret method properties</source>
        <translation>Свойства метода секретов</translation>
    </message>
    <message>
        <source>Secret method</source>
        <translation>Секретный метод</translation>
    </message>
    <message>
        <source>There are no secrets storages. View is closed.</source>
        <translation>Нет хранилищ секретов. Страница закрыта.</translation>
    </message>
    <message>
        <source>Secret method name</source>
        <translation>Имя секретного метода</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Secret storage name</source>
        <translation>Имя хранилища секретов</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Token data</source>
        <translation>Данные токена</translation>
    </message>
    <message>
        <source>Path...</source>
        <translation>Путь...</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>SecretMethodsTableView</name>
    <message>
        <source>Secret methods</source>
        <translation>Методы секретов</translation>
    </message>
    <message>
        <source>No secret methods yet</source>
        <translation>Секретных методов пока нет</translation>
    </message>
    <message>
        <source>Add secret method</source>
        <translation>Добавить секретный метод</translation>
    </message>
    <message>
        <source>Clone secret method</source>
        <translation>Клонировать секретный метод</translation>
    </message>
    <message>
        <source>Edit secret method: %1</source>
        <translation>Секретный метод: %1</translation>
    </message>
    <message>
        <source>Associate method with a user</source>
        <translation>Связать метод с пользователем</translation>
    </message>
    <message>
        <source>Delete selected secret method(s)?</source>
        <translation>Удалить выбранные секретные методы?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Method name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>Storage ID</source>
        <translation>ID хранилища</translation>
    </message>
    <message>
        <source>Storage name</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Method path</source>
        <translation>Путь метода</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>User link</source>
        <translation>Связать с пользователем</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SecretStorageProperties</name>
    <message>
        <source>Secret storage properties</source>
        <translation>Свойства хранилища секретов</translation>
    </message>
    <message>
        <source>Secret storage</source>
        <translation>Хранилище секретов</translation>
    </message>
    <message>
        <source>Secret storage name</source>
        <translation>Имя хранилища секретов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Secret storage type</source>
        <translation>Тип хранилища секретов</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Сертификат УЦ</translation>
    </message>
    <message>
        <source>Copy the contents of the CA certificate file if it is needed</source>
        <translation>Вставьте содержимое файла сертификата УЦ, если он нужен</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>SecretStoragesTableView</name>
    <message>
        <source>Secret storages</source>
        <translation>Хранилища секретов</translation>
    </message>
    <message>
        <source>No secret storages yet</source>
        <translation>Хранилищ секретов пока нет</translation>
    </message>
    <message>
        <source>Methods list of secret strorage: %1</source>
        <translation>Методы хранилища секретов: %1</translation>
    </message>
    <message>
        <source>Add secret strorage</source>
        <translation>Добавить хранилище секретов</translation>
    </message>
    <message>
        <source>Edit secret strorage: %1</source>
        <translation>Хранилище секретов: %1</translation>
    </message>
    <message>
        <source>Delete selected secret strorage(s)?</source>
        <translation>Удалить выбранные хранилища секретов?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Storage name</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Storage type</source>
        <translation>Тип хранилища</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Сертификат УЦ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>View methods</source>
        <translation>Методы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ServerInfo</name>
    <message>
        <source>Server information</source>
        <translation>Сведения о сервере</translation>
    </message>
    <message>
        <source>Server information: %1</source>
        <translation>Сведения о сервере: %1</translation>
    </message>
    <message>
        <source>File system storage</source>
        <translation>Файловое хранилище</translation>
    </message>
    <message>
        <source>Block device storage</source>
        <translation>Хранилище на блочных устройствах</translation>
    </message>
    <message>
        <source>Tape cartridges storage</source>
        <translation>Хранилище на картриджах</translation>
    </message>
</context>
<context>
    <name>ServerWait</name>
    <message>
        <source>The server %1 has not answered the previous request yet: this one was not sent</source>
        <translation>Сервер %1 ещё не ответил на предыдущий запрос: этот запрос не отправлен</translation>
    </message>
    <message>
        <source>Waiting for the server %1 to answer</source>
        <translation>Ожидание ответа сервера %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
</context>
<context>
    <name>ShellLogic</name>
    <message>
        <source>Pools groups</source>
        <translation>Группы пулов</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Панель мониторинга</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Global Schedule</source>
        <translation>Глобальное расписание</translation>
    </message>
    <message>
        <source>Group rules</source>
        <translation>Групповые правила</translation>
    </message>
    <message>
        <source>Client requests</source>
        <translation>Запросы клиентов</translation>
    </message>
    <message>
        <source>Disaster recovery plan</source>
        <translation>План аварийного восстановления</translation>
    </message>
    <message>
        <source>Remote Replication</source>
        <translation>Удалённая репликация</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Infrastructure</source>
        <translation>Инфраструктура</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Secret strorages</source>
        <translation>Хранилища секретов</translation>
    </message>
    <message>
        <source>Roles associations</source>
        <translation>Сопоставление ролей</translation>
    </message>
    <message>
        <source>Storages</source>
        <translation>Хранилища</translation>
    </message>
    <message>
        <source>Pools</source>
        <translation>Пулы</translation>
    </message>
    <message>
        <source>Pool groups</source>
        <translation>Группы пулов</translation>
    </message>
    <message>
        <source>Pools substitution</source>
        <translation>Замещение пулов</translation>
    </message>
    <message>
        <source>File systems</source>
        <translation>Файловые системы</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Блочные устройства</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Облака</translation>
    </message>
    <message>
        <source>Tape cartridges</source>
        <translation>Ленточные картриджи</translation>
    </message>
    <message>
        <source>Tape libraries</source>
        <translation>Ленточные библиотеки</translation>
    </message>
    <message>
        <source>Client defined storages</source>
        <translation>Клиентские хранилища</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Администрирование</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Export/import</source>
        <translation>Экспорт/импорт</translation>
    </message>
    <message>
        <source>Maintenance plan</source>
        <translation>План обслуживания</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Technical panel</source>
        <translation>Техническая панель</translation>
    </message>
    <message>
        <source>DashBoard</source>
        <translation>Панель мониторинга</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Task Queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Kestrova Servers</source>
        <translation>Серверы Kestrova</translation>
    </message>
    <message>
        <source>Notification groups</source>
        <translation>Группы уведомлений</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Супервизоры</translation>
    </message>
    <message>
        <source>Maintainers</source>
        <translation>Сопровождающие</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Администраторы</translation>
    </message>
    <message>
        <source>Client group administrators</source>
        <translation>Администраторы групп клиентов</translation>
    </message>
    <message>
        <source>Auditors</source>
        <translation>Аудиторы</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Группы клиентов</translation>
    </message>
    <message>
        <source>Media servers</source>
        <translation>Медиасерверы</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Tape Libraries Tasks Queue</source>
        <translation>Очередь заданий ленточных библиотек</translation>
    </message>
    <message>
        <source>Clouds Tasks Queue</source>
        <translation>Очередь заданий облаков</translation>
    </message>
    <message>
        <source>Notifications Queue</source>
        <translation>Очередь уведомлений</translation>
    </message>
    <message>
        <source>Export/Import task queue</source>
        <translation>Очередь заданий экспорта/импорта</translation>
    </message>
    <message>
        <source>Service tasks priorities setting</source>
        <translation>Приоритеты служебных заданий</translation>
    </message>
    <message>
        <source>Requests to add rule</source>
        <translation>Запросы на добавление правил</translation>
    </message>
    <message>
        <source>Requests to add new rules to global schedule</source>
        <translation>Запросы на добавление правил в глобальное расписание</translation>
    </message>
    <message>
        <source>Requests to delete rule</source>
        <translation>Запросы на удаление правил</translation>
    </message>
    <message>
        <source>Requests to delete rules from global schedule</source>
        <translation>Запросы на удаление правил из глобального расписания</translation>
    </message>
    <message>
        <source>Connection settings</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Groups and roles associations</source>
        <translation>Сопоставление групп и ролей</translation>
    </message>
    <message>
        <source>System list</source>
        <translation>Список систем</translation>
    </message>
    <message>
        <source>Export and import system list</source>
        <translation>Список систем экспорта и импорта</translation>
    </message>
    <message>
        <source>Export rules</source>
        <translation>Правила экспорта</translation>
    </message>
    <message>
        <source>Import rules</source>
        <translation>Правила импорта</translation>
    </message>
    <message>
        <source>Secret storages list</source>
        <translation>Список хранилищ секретов</translation>
    </message>
    <message>
        <source>Secret strorages list</source>
        <translation>Список хранилищ секретов</translation>
    </message>
    <message>
        <source>Secret methods list</source>
        <translation>Список методов секретов</translation>
    </message>
    <message>
        <source>User access to secret methods</source>
        <translation>Доступ пользователей к методам секретов</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Diagnostics panel</source>
        <translation>Панель диагностики</translation>
    </message>
    <message>
        <source>Queues</source>
        <translation>Очереди</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Планы</translation>
    </message>
    <message>
        <source>Reports and notifications</source>
        <translation>Отчёты и уведомления</translation>
    </message>
    <message>
        <source>Domain controllers</source>
        <translation>Контроллеры домена</translation>
    </message>
    <message>
        <source>Export and import between instances</source>
        <translation>Экспорт и импорт между экземплярами</translation>
    </message>
    <message>
        <source>Secret storages settings</source>
        <translation>Настройки хранилищ секретов</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Журналы клиентов</translation>
    </message>
    <message>
        <source>Media server logs</source>
        <translation>Журналы медиасерверов</translation>
    </message>
    <message>
        <source>Global schedule logs</source>
        <translation>Журналы глобального расписания</translation>
    </message>
    <message>
        <source>Task queue logs</source>
        <translation>Журналы очереди заданий</translation>
    </message>
    <message>
        <source>Repository logs</source>
        <translation>Журналы репозитория</translation>
    </message>
    <message>
        <source>Authentication logs</source>
        <translation>Журналы аутентификации</translation>
    </message>
    <message>
        <source>Security audit logs</source>
        <translation>Журналы аудита безопасности</translation>
    </message>
    <message>
        <source>General media servers settings</source>
        <translation>Общие настройки медиасерверов</translation>
    </message>
    <message>
        <source>General logs settings for all media servers</source>
        <translation>Общие настройки журналов для всех медиасерверов</translation>
    </message>
    <message>
        <source>General clients settings</source>
        <translation>Общие настройки клиентов</translation>
    </message>
    <message>
        <source>General logs settings for all clients</source>
        <translation>Общие настройки журналов для всех клиентов</translation>
    </message>
    <message>
        <source>Log purge</source>
        <translation>Очистка журналов</translation>
    </message>
    <message>
        <source>Local media servers settings</source>
        <translation>Локальные настройки медиасерверов</translation>
    </message>
    <message>
        <source>Local logs settings for media servers</source>
        <translation>Локальные настройки журналов медиасерверов</translation>
    </message>
    <message>
        <source>Local clients settings</source>
        <translation>Локальные настройки клиентов</translation>
    </message>
    <message>
        <source>Local logs settings for clients</source>
        <translation>Локальные настройки журналов клиентов</translation>
    </message>
    <message>
        <source>Report servers</source>
        <translation>Серверы отчётов</translation>
    </message>
    <message>
        <source>Report targets</source>
        <translation>Получатели отчётов</translation>
    </message>
    <message>
        <source>General log settings</source>
        <translation>Общие настройки журналов</translation>
    </message>
    <message>
        <source>Local log settings</source>
        <translation>Локальные настройки журналов</translation>
    </message>
    <message>
        <source>Remote log settings</source>
        <translation>Удалённая отправка журналов</translation>
    </message>
</context>
<context>
    <name>SlotsProperties</name>
    <message>
        <source>Slot properties</source>
        <translation>Свойства слота</translation>
    </message>
    <message>
        <source>Slots and loaded cartridges</source>
        <translation>Слоты и загруженные картриджи</translation>
    </message>
    <message>
        <source>Volume tags: </source>
        <translation>Метки томов: </translation>
    </message>
    <message>
        <source>Some of the chosen slots are empty or their cartrigdes have &quot;CLEAN&quot; type or have forbidden status for current operation. These slots are excluded from processing.</source>
        <translation>Часть выбранных слотов пуста, или в них чистящие картриджи (CLEAN), или состояние картриджа не допускает эту операцию. Такие слоты пропущены.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Move the cartridge into selected slot?</source>
        <translation>Переместить картридж в выбранный слот?</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>Format the cartridge(s)?</source>
        <translation>Форматировать картриджи?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Check the cartridge(s)?</source>
        <translation>Проверить картриджи?</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Erase the cartridge(s)?</source>
        <translation>Стереть картриджи?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Import the cartridge into slot:  </source>
        <translation>Импортировать картридж в слот:  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Export the cartridge?</source>
        <translation>Экспортировать картридж?</translation>
    </message>
    <message>
        <source>Remove the cartridge from mail slot and press OK</source>
        <translation>Извлеките картридж из почтового слота и нажмите OK</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Inventory the cartridge(s)?</source>
        <translation>Провести инвентаризацию картриджей?</translation>
    </message>
    <message>
        <source>An error has occurred during previous operation.</source>
        <translation>При выполнении предыдущей операции произошла ошибка.</translation>
    </message>
    <message>
        <source>Slot: </source>
        <translation>Слот: </translation>
    </message>
    <message>
        <source>Long erase: </source>
        <translation>Полное стирание: </translation>
    </message>
    <message>
        <source>Pool: </source>
        <translation>Пул: </translation>
    </message>
    <message>
        <source>Insert the cartridge into the mail slot and then press OK</source>
        <translation>Вставьте картридж в почтовый слот и нажмите OK</translation>
    </message>
    <message>
        <source>Ignore non-critical errors</source>
        <translation>Не учитывать некритичные ошибки</translation>
    </message>
    <message>
        <source>Work with tape libraries is limited. 
Please switch on service mode in global configuration to access all operations.</source>
        <translation>Работа с ленточными библиотеками ограничена. 
Чтобы получить доступ ко всем операциям, включите сервисный режим в глобальной конфигурации.</translation>
    </message>
    <message>
        <source>Robot:</source>
        <translation>Робот:</translation>
    </message>
    <message>
        <source>Tape drive:</source>
        <translation>Ленточный привод:</translation>
    </message>
    <message>
        <source>Loaded tapes</source>
        <translation>Загруженные ленты</translation>
    </message>
    <message>
        <source>Transfer element</source>
        <translation>Элемент привода</translation>
    </message>
    <message>
        <source>Loaded from slot</source>
        <translation>Загружен из слота</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Картридж</translation>
    </message>
    <message>
        <source>Cartridge type</source>
        <translation>Тип картриджа</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Current mount point</source>
        <translation>Текущая точка монтирования</translation>
    </message>
    <message>
        <source>No cartridge in this drive</source>
        <translation>В приводе нет картриджа</translation>
    </message>
    <message>
        <source>Library slots</source>
        <translation>Слоты библиотеки</translation>
    </message>
    <message>
        <source>Slot number</source>
        <translation>Номер слота</translation>
    </message>
    <message>
        <source>Slot type</source>
        <translation>Тип слота</translation>
    </message>
    <message>
        <source>No slots in this changer</source>
        <translation>У этого робота нет слотов</translation>
    </message>
    <message>
        <source>The move of cartridge %1 to slot %2 is queued</source>
        <translation>Перемещение картриджа %1 в слот %2 поставлено в очередь</translation>
    </message>
    <message>
        <source>Formatting is queued for %1</source>
        <translation>Форматирование поставлено в очередь: %1</translation>
    </message>
    <message>
        <source>Checking is queued for %1</source>
        <translation>Проверка поставлена в очередь: %1</translation>
    </message>
    <message>
        <source>Erasing is queued for %1</source>
        <translation>Стирание поставлено в очередь: %1</translation>
    </message>
    <message>
        <source>The export of cartridge %1 is queued</source>
        <translation>Экспорт картриджа %1 поставлен в очередь</translation>
    </message>
    <message>
        <source>Inventory is queued for %1</source>
        <translation>Инвентаризация поставлена в очередь: %1</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Service mode</source>
        <translation>Сервисный режим</translation>
    </message>
    <message numerus="yes">
        <source>%n unauthorized clients</source>
        <translation>
            <numerusform>%n неавторизованный клиент</numerusform>
            <numerusform>%n неавторизованных клиента</numerusform>
            <numerusform>%n неавторизованных клиентов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unauthorized media servers</source>
        <translation>
            <numerusform>%n неавторизованный медиасервер</numerusform>
            <numerusform>%n неавторизованных медиасервера</numerusform>
            <numerusform>%n неавторизованных медиасерверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n obsoleted rules</source>
        <translation>
            <numerusform>%n устаревшее правило</numerusform>
            <numerusform>%n устаревших правила</numerusform>
            <numerusform>%n устаревших правил</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n obsoleted strategies</source>
        <translation>
            <numerusform>%n устаревшая стратегия</numerusform>
            <numerusform>%n устаревшие стратегии</numerusform>
            <numerusform>%n устаревших стратегий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n client requests to add rule</source>
        <translation>
            <numerusform>%n запрос клиента на добавление правила</numerusform>
            <numerusform>%n запроса клиентов на добавление правил</numerusform>
            <numerusform>%n запросов клиентов на добавление правил</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n client requests to delete rule</source>
        <translation>
            <numerusform>%n запрос клиента на удаление правила</numerusform>
            <numerusform>%n запроса клиентов на удаление правил</numerusform>
            <numerusform>%n запросов клиентов на удаление правил</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageInfo</name>
    <message>
        <source>Storage information</source>
        <translation>Сведения о хранилище</translation>
    </message>
    <message>
        <source>Storage Info </source>
        <translation>Сведения о хранилище </translation>
    </message>
    <message>
        <source>No storage chosen. Choose a storage in the tree under Infrastructure → Servers.</source>
        <translation>Хранилище не выбрано. Выберите хранилище в дереве раздела Инфраструктура → Серверы.</translation>
    </message>
</context>
<context>
    <name>StoragesPage</name>
    <message>
        <source>Storages</source>
        <translation>Хранилища</translation>
    </message>
</context>
<context>
    <name>StrategyRulesTableView</name>
    <message>
        <source>Policy rules</source>
        <translation>Правила стратегии</translation>
    </message>
    <message>
        <source>Strategy rules</source>
        <translation>Правила стратегий</translation>
    </message>
    <message>
        <source>Add strategy rule</source>
        <translation>Добавить правило стратегии</translation>
    </message>
    <message>
        <source>Clone strategy rule</source>
        <translation>Клонировать правило стратегии</translation>
    </message>
    <message>
        <source>Strategy rule properties</source>
        <translation>Свойства правила стратегии</translation>
    </message>
    <message>
        <source>Chosen resources should have the same resource type. Please correct your choice.</source>
        <translation>Выбранные ресурсы должны быть одного типа. Исправьте выбор.</translation>
    </message>
    <message>
        <source>Edit several rules of strategy ID: %1</source>
        <translation>Групповое изменение правил стратегии с ID: %1</translation>
    </message>
    <message>
        <source>Delete selected strategy rules with related archives?</source>
        <translation>Удалить выбранные правила стратегии вместе со связанными архивами?</translation>
    </message>
    <message>
        <source>Delete selected strategy rules?</source>
        <translation>Удалить выбранные правила стратегии?</translation>
    </message>
    <message>
        <source>List of early prepared resources. Strategy ID: %1, Name: %2</source>
        <translation>Ранее подготовленные ресурсы стратегии «%2»</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Strategy ID</source>
        <translation>ID стратегии</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Normal execution script</source>
        <translation>Сценарий при нормальном выполнении</translation>
    </message>
    <message>
        <source>Exception execution script</source>
        <translation>Сценарий при исключениях</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Сценарий восстановления</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No strategy rules yet</source>
        <translation>Правил стратегии пока нет</translation>
    </message>
</context>
<context>
    <name>Supervisors</name>
    <message>
        <source>Supervisors</source>
        <translation>Супервизоры</translation>
    </message>
    <message>
        <source>No supervisors yet</source>
        <translation>Супервизоров пока нет</translation>
    </message>
    <message>
        <source>Add supervisor</source>
        <translation>Добавить супервизора</translation>
    </message>
    <message>
        <source>Delete selected supervisors?</source>
        <translation>Удалить выбранных супервизоров?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SupervisorsProperties</name>
    <message>
        <source>Supervisor properties</source>
        <translation>Свойства супервизора</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>Нет доступных пользователей. Страница закрыта.</translation>
    </message>
    <message>
        <source>User name field can&apos;t be empty!</source>
        <translation>Имя пользователя не может быть пустым!</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Имя пользователя: </translation>
    </message>
</context>
<context>
    <name>TableExportDialog</name>
    <message>
        <source>%1 of %2 rows, the page shown, were written</source>
        <translation>Записано строк: %1 из %2 (только показанная страница)</translation>
    </message>
    <message>
        <source>Rows written: %1</source>
        <translation>Записано строк: %1</translation>
    </message>
    <message>
        <source>The table is exported to file %1</source>
        <translation>Таблица экспортирована в файл %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Export table to file</source>
        <translation>Экспорт таблицы в файл</translation>
    </message>
    <message>
        <source>Internal KSM error</source>
        <translation>Внутренняя ошибка KSM</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Экспорт таблицы</translation>
    </message>
    <message>
        <source>Unable to export table to file %1</source>
        <translation>Не удалось экспортировать таблицу в файл %1</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
</context>
<context>
    <name>TableSettingsDialog</name>
    <message>
        <source>Column settings</source>
        <translation>Настройки столбцов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Multiselection</source>
        <translation>Множественный выбор</translation>
    </message>
</context>
<context>
    <name>TapeCartridgesProperties</name>
    <message>
        <source>Tape cartridge properties</source>
        <translation>Свойства картриджа</translation>
    </message>
    <message>
        <source>Volume tag name can&apos;t be empty!</source>
        <translation>Укажите метку тома!</translation>
    </message>
    <message>
        <source>Pool is invalid!</source>
        <translation>Неверный пул!</translation>
    </message>
    <message>
        <source>The created cartridge could be added to the tape libraries with following IDs: %1</source>
        <translation>Созданный картридж можно добавить в ленточные библиотеки с ID: %1</translation>
    </message>
    <message>
        <source>Add tape cartridges</source>
        <translation>Добавление картриджей</translation>
    </message>
    <message>
        <source>The cartridge that will be created is not suitable to the tape libraries of the selected media server. The cartridge has %1 type, and the existing tape libraries have %2 type.</source>
        <translation>Создаваемый картридж не подходит ленточным библиотекам выбранного медиасервера: тип картриджа — %1, тип библиотек — %2.</translation>
    </message>
    <message>
        <source>The created cartridge belongs to a media server that currently does not have tape libraries. This cartridge can only be used in the %1 type tape library.</source>
        <translation>Картридж относится к медиасерверу, у которого сейчас нет ленточных библиотек. Его можно использовать только в ленточной библиотеке типа %1.</translation>
    </message>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Сервисный режим выключен. Страница закрыта.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Картридж</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Volume tag</source>
        <translation>Метка тома</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>TapeCartridgesTableView</name>
    <message>
        <source>%1 % of the cartridge&apos;s space is in use</source>
        <translation>Занято %1 % объёма картриджа</translation>
    </message>
    <message>
        <source>Tape cartridges</source>
        <translation>Картриджи</translation>
    </message>
    <message>
        <source>Please switch on service mode in global configuration to continue working with tape cartridges.</source>
        <translation>Чтобы продолжить работу с картриджами, включите сервисный режим в глобальной конфигурации.</translation>
    </message>
    <message>
        <source>There are no associated tape libraries pools!</source>
        <translation>Нет пулов ленточных библиотек!</translation>
    </message>
    <message>
        <source>Add tape cartridges</source>
        <translation>Добавление картриджей</translation>
    </message>
    <message>
        <source>Edit tape cartridges</source>
        <translation>Изменение картриджей</translation>
    </message>
    <message>
        <source>Clone tape cartridges</source>
        <translation>Клонирование картриджей</translation>
    </message>
    <message>
        <source>%1 selected cartridges?</source>
        <translation>%1 выбранные картриджи?</translation>
    </message>
    <message>
        <source>

Warning
 After unfreezing the cartridge(s), the expiration date of backups will continue. Some backups could be deleted.</source>
        <translation>

Внимание
 После разморозки картриджей срок хранения резервных копий снова пойдёт. Часть копий может быть удалена.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete %1 cartridge%2 from the collection?</source>
        <translation>Удалить из коллекции картридж%2 (%1)?</translation>
    </message>
    <message>
        <source>s</source>
        <comment>plural ending of cartridge</comment>
        <translation>и</translation>
    </message>
    <message>
        <source>Repositories for tape cartridges with IDs: %1</source>
        <translation>Резервные копии на картриджах с ID: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозить</translation>
    </message>
    <message>
        <source>Unfreeze</source>
        <translation>Разморозить</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Unsuspend</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Non-critical errors</source>
        <translation>Некритичные ошибки</translation>
    </message>
    <message>
        <source>Free capacity, GB</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Used memory amount, GB</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Volume tag</source>
        <translation>Метка тома</translation>
    </message>
    <message>
        <source>Backups count</source>
        <translation>Резервных копий</translation>
    </message>
    <message>
        <source>Unexpired backups count</source>
        <translation>Действующих копий</translation>
    </message>
    <message>
        <source>Backup size</source>
        <translation>Объём копий</translation>
    </message>
    <message>
        <source>Cartridge mounts</source>
        <translation>Загрузок в привод</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>No tape cartridges yet</source>
        <translation>Картриджей пока нет</translation>
    </message>
</context>
<context>
    <name>TapeDrivesProperties</name>
    <message>
        <source>Tape drive properties</source>
        <translation>Свойства ленточного привода</translation>
    </message>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Сервисный режим выключен. Страница закрыта.</translation>
    </message>
    <message>
        <source>Tape drives not yet in the library</source>
        <translation>Приводы, ещё не добавленные в библиотеку</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>SCSI path</source>
        <translation>Путь SCSI</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>NST device path</source>
        <translation>Устройство nst</translation>
    </message>
    <message>
        <source>SG Device path</source>
        <translation>Устройство sg</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Transfer element number</source>
        <translation>Номер элемента привода</translation>
    </message>
    <message>
        <source>Add tape drives</source>
        <translation>Добавление ленточных приводов</translation>
    </message>
    <message>
        <source>Select the tape drives to add, then press Apply.</source>
        <translation>Выберите добавляемые ленточные приводы и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>TapeLibrariesProperties</name>
    <message>
        <source>Tape library properties</source>
        <translation>Свойства ленточной библиотеки</translation>
    </message>
    <message>
        <source>Media server name is invalid!</source>
        <translation>Неверный медиасервер!</translation>
    </message>
    <message>
        <source>Pool name is invalid!</source>
        <translation>Неверный пул!</translation>
    </message>
    <message>
        <source>Vendor name or product name can&apos;t be empty!</source>
        <translation>Укажите производителя и модель!</translation>
    </message>
    <message>
        <source>Please choose available medium changer from the table!</source>
        <translation>Выберите в таблице доступный робот!</translation>
    </message>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Сервисный режим выключен. Страница закрыта.</translation>
    </message>
    <message>
        <source>Tape library</source>
        <translation>Ленточная библиотека</translation>
    </message>
    <message>
        <source>Choose media server:</source>
        <translation>Медиасервер:</translation>
    </message>
    <message>
        <source>Import loaded cartridges to the pool:</source>
        <translation>Импортировать загруженные картриджи в пул:</translation>
    </message>
    <message>
        <source>Vendor Id:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Number of slots:</source>
        <translation>Число слотов:</translation>
    </message>
    <message>
        <source>Numbers of import/export slots:</source>
        <translation>Число слотов импорта/экспорта:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Medium changers</source>
        <translation>Роботы</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>SCSI path</source>
        <translation>Путь SCSI</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Ревизия</translation>
    </message>
    <message>
        <source>Device path</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>SG Device path</source>
        <translation>Устройство sg</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Choose a media server to list its medium changers</source>
        <translation>Выберите медиасервер, чтобы увидеть его роботы</translation>
    </message>
    <message>
        <source>Tape drives</source>
        <translation>Ленточные приводы</translation>
    </message>
    <message>
        <source>Transfer element number</source>
        <translation>Номер элемента привода</translation>
    </message>
    <message>
        <source>Choose a medium changer to list its tape drives</source>
        <translation>Выберите робот, чтобы увидеть его приводы</translation>
    </message>
    <message>
        <source>Choose a media server first</source>
        <translation>Сначала выберите медиасервер</translation>
    </message>
</context>
<context>
    <name>TapeLibrariesTableView</name>
    <message>
        <source>Tape libraries</source>
        <translation>Ленточные библиотеки</translation>
    </message>
    <message>
        <source>Work with tape libraries is limited. 
Please switch on service mode in global configuration to access all operations.</source>
        <translation>Работа с ленточными библиотеками ограничена. 
Чтобы получить доступ ко всем операциям, включите сервисный режим в глобальной конфигурации.</translation>
    </message>
    <message>
        <source>There are no associated tape libraries pools!</source>
        <translation>Нет пулов ленточных библиотек!</translation>
    </message>
    <message>
        <source>Add tape library</source>
        <translation>Добавление ленточной библиотеки</translation>
    </message>
    <message>
        <source>Delete lib</source>
        <translation>Удалить библиотеку</translation>
    </message>
    <message>
        <source>Delete current lib?

After removing the tape library:

1) to continue working with cartridges, you need to import them into another library;

2) data about backups, cartridges, pools, strategies and schedules will be saved in the backup system.</source>
        <translation>Удалить текущую библиотеку?

После удаления ленточной библиотеки:

1) чтобы продолжить работу с картриджами, импортируйте их в другую библиотеку;

2) сведения о резервных копиях, картриджах, пулах, стратегиях и расписаниях останутся в системе резервного копирования.</translation>
    </message>
    <message>
        <source>Slots and loaded cartridges</source>
        <translation>Слоты и загруженные картриджи</translation>
    </message>
    <message>
        <source>All tape drives for current robot were added already.</source>
        <translation>Все приводы этого робота уже добавлены.</translation>
    </message>
    <message>
        <source>Add tape drive</source>
        <translation>Добавить привод</translation>
    </message>
    <message>
        <source>Delete drive</source>
        <translation>Удалить привод</translation>
    </message>
    <message>
        <source>Delete current tape drive?</source>
        <translation>Удалить текущий ленточный привод?</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Do you want to clean selected tape drive?</source>
        <translation>Запустить очистку выбранного ленточного привода?</translation>
    </message>
    <message>
        <source>Robots properties</source>
        <translation>Свойства робота</translation>
    </message>
    <message>
        <source>SCSI path: </source>
        <translation>Путь SCSI: </translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Устройство: </translation>
    </message>
    <message>
        <source>Tape drives properties</source>
        <translation>Свойства ленточного привода</translation>
    </message>
    <message>
        <source>NST device path: </source>
        <translation>Устройство nst: </translation>
    </message>
    <message>
        <source>Element number: </source>
        <translation>Номер элемента: </translation>
    </message>
    <message>
        <source>Tape library addition mode: </source>
        <translation>Режим добавления библиотеки: </translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматический</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>All libraries</source>
        <translation>Все библиотеки</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Media server</source>
        <translation>Медиасервер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>No tape libraries yet</source>
        <translation>Ленточных библиотек пока нет</translation>
    </message>
    <message>
        <source>Medium changers at selected library</source>
        <translation>Роботы выбранной библиотеки</translation>
    </message>
    <message>
        <source>SCSI path</source>
        <translation>Путь SCSI</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>No medium changers in this library</source>
        <translation>В этой библиотеке нет роботов</translation>
    </message>
    <message>
        <source>Tape drives at selected library</source>
        <translation>Приводы выбранной библиотеки</translation>
    </message>
    <message>
        <source>NST device path</source>
        <translation>Устройство nst</translation>
    </message>
    <message>
        <source>Transfer element number</source>
        <translation>Номер элемента привода</translation>
    </message>
    <message>
        <source>No tape drives in this library</source>
        <translation>В этой библиотеке нет приводов</translation>
    </message>
</context>
<context>
    <name>TextInputTestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>UnauthorisedClients</name>
    <message>
        <source>Unauthorised clients</source>
        <translation>Неавторизованные клиенты</translation>
    </message>
    <message>
        <source>No unauthorised clients</source>
        <translation>Неавторизованных клиентов нет</translation>
    </message>
    <message>
        <source>Authorise selected clients?</source>
        <translation>Авторизовать выбранных клиентов?</translation>
    </message>
    <message>
        <source>Delete selected unauthorised clients?</source>
        <translation>Удалить выбранных неавторизованных клиентов?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>OS type</source>
        <translation>Тип ОС</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>Дистрибутив ОС</translation>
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
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Authorise</source>
        <translation>Авторизовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>UnauthorisedMediaServers</name>
    <message>
        <source>Unauthorised media servers</source>
        <translation>Неавторизованные медиасерверы</translation>
    </message>
    <message>
        <source>No unauthorised media servers</source>
        <translation>Неавторизованных медиасерверов нет</translation>
    </message>
    <message>
        <source>Authorise media servers?</source>
        <translation>Авторизовать медиасерверы?</translation>
    </message>
    <message>
        <source>Delete selected unauthorised media servers?</source>
        <translation>Удалить выбранные неавторизованные медиасерверы?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Authorise</source>
        <translation>Авторизовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>UrgentBackup</name>
    <message>
        <source>Urgent backup</source>
        <translation>Срочное резервное копирование</translation>
    </message>
    <message>
        <source>Current client is unavailable. View is closed.</source>
        <translation>Клиент недоступен. Страница закрыта.</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>Нет доступных пулов.</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>Нет доступных клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Укажите ресурс!</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Неверный размер буфера передачи</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>У клиента нет доступных модулей.</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>Список типов резервного копирования пуст.</translation>
    </message>
    <message>
        <source>There are no data about algorithms for current client.</source>
        <translation>Нет данных об алгоритмах шифрования клиента.</translation>
    </message>
    <message>
        <source>Are you sure you want to archive the resource: %1? It will be deleted from the host after the archiving task is completed.</source>
        <translation>Архивировать ресурс %1? После выполнения задания архивирования он будет удалён с хоста.</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Archiving</source>
        <translation>Архивирование</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Transfer buffer size</source>
        <translation>Размер буфера передачи</translation>
    </message>
    <message>
        <source>Common module settings</source>
        <translation>Общие настройки модулей</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>UserAccessToSecretsProperties</name>
    <message>
        <source>Access to secrets properties</source>
        <translation>Свойства доступа к секретам</translation>
    </message>
    <message>
        <source>Secret method</source>
        <translation>Секретный метод</translation>
    </message>
    <message>
        <source>No available secret storages. View is closed.</source>
        <translation>Нет хранилищ секретов. Страница закрыта.</translation>
    </message>
    <message>
        <source>No available secret methods. View is closed.</source>
        <translation>Нет секретных методов. Страница закрыта.</translation>
    </message>
    <message>
        <source>No available users. View is closed.</source>
        <translation>Нет подходящих пользователей. Страница закрыта.</translation>
    </message>
    <message>
        <source>Secret storage name</source>
        <translation>Имя хранилища секретов</translation>
    </message>
    <message>
        <source>Secret method name</source>
        <translation>Имя секретного метода</translation>
    </message>
    <message>
        <source>Users list for chosen secret method</source>
        <translation>Пользователи выбранного секретного метода</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>User group name</source>
        <translation>Группа пользователя</translation>
    </message>
    <message>
        <source>Access to secret methods</source>
        <translation>Доступ к методам секретов</translation>
    </message>
</context>
<context>
    <name>UserAccessToSecretsTableView</name>
    <message>
        <source>Access to secrets</source>
        <translation>Доступ к секретам</translation>
    </message>
    <message>
        <source>No users linked to secret methods yet</source>
        <translation>Связей пользователей с секретными методами пока нет</translation>
    </message>
    <message>
        <source>Associate method with a user</source>
        <translation>Связать метод с пользователем</translation>
    </message>
    <message>
        <source>Delete selected links between users and secret methods?</source>
        <translation>Удалить выбранные связи пользователей с секретными методами?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Method ID</source>
        <translation>ID метода</translation>
    </message>
    <message>
        <source>Method name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Notification group:</source>
        <translation>Группа уведомлений:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Роль:</translation>
    </message>
    <message>
        <source>Change current user password</source>
        <translation>Сменить пароль текущего пользователя</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Завершить сеанс</translation>
    </message>
</context>
<context>
    <name>UserProperties</name>
    <message>
        <source>The new user can log in once given a role: supervisor, maintainer, administrator or auditor.</source>
        <translation>Новый пользователь сможет войти, когда ему будет назначена роль: супервизор, сопровождающий, администратор или аудитор.</translation>
    </message>
    <message>
        <source>The password of user %1 is changed</source>
        <translation>Пароль пользователя %1 изменён</translation>
    </message>
    <message>
        <source>User properties</source>
        <translation>Свойства пользователя</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Check password:</source>
        <translation>Повтор пароля:</translation>
    </message>
    <message>
        <source>Show password:</source>
        <translation>Показать пароль:</translation>
    </message>
    <message>
        <source>Notification group:</source>
        <translation>Группа уведомлений:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Полное имя:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Telephone#:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>+XX-XXXX-XXXX-XXXX-XXXX, symbol + is optional
You can use space or nothing instead of hyphen</source>
        <translation>+XX-XXXX-XXXX-XXXX-XXXX, знак + необязателен
Вместо дефиса можно ставить пробел или ничего</translation>
    </message>
    <message>
        <source>Office:</source>
        <translation>Офис:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>Use letters, numbers and symbols -+.</source>
        <translation>Допустимы буквы, цифры и символы -+.</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>No users yet</source>
        <translation>Пользователей пока нет</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Edit user: %1</source>
        <translation>Изменить пользователя: %1</translation>
    </message>
    <message>
        <source>Change user password: %1</source>
        <translation>Смена пароля пользователя: %1</translation>
    </message>
    <message>
        <source>Delete selected users?</source>
        <translation>Удалить выбранных пользователей?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID группы</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Тел.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Maintainer</source>
        <translation>Сопровождающий</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Супервизор</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Аудитор</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>UsersGroupProperties</name>
    <message>
        <source>User group properties</source>
        <translation>Свойства группы пользователей</translation>
    </message>
    <message>
        <source>Notification group name field can&apos;t be empty!</source>
        <translation>Название группы уведомлений не может быть пустым!</translation>
    </message>
    <message>
        <source>Notification group&apos;s name:</source>
        <translation>Название группы уведомлений:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Цвет шрифта:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Notification group properties</source>
        <translation>Свойства группы уведомлений</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>UsersGroups</name>
    <message>
        <source>User counts include the built-in user Nobody, whom the Users list does not show.</source>
        <translation>Число пользователей учитывает встроенного пользователя «Никто», которого нет в списке «Пользователи».</translation>
    </message>
    <message>
        <source>User groups</source>
        <translation>Группы пользователей</translation>
    </message>
    <message>
        <source>No notification groups yet</source>
        <translation>Групп уведомлений пока нет</translation>
    </message>
    <message>
        <source>Add notification group</source>
        <translation>Добавить группу уведомлений</translation>
    </message>
    <message>
        <source>Edit notification group: %1</source>
        <translation>Изменить группу уведомлений: %1</translation>
    </message>
    <message>
        <source>Can&apos;t delete notification groups</source>
        <translation>Невозможно удалить группы уведомлений</translation>
    </message>
    <message>
        <source>Groups %1 have users</source>
        <translation>В группах %1 есть пользователи</translation>
    </message>
    <message>
        <source>Delete selected notification groups?</source>
        <translation>Удалить выбранные группы уведомлений?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>User count</source>
        <translation>Число пользователей</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>КиБ</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>МиБ</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>ГиБ</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>ТиБ</translation>
    </message>
    <message>
        <source>no sorting</source>
        <translation>без сортировки</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Не готов</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Заморожен</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Приостановлен</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Экспортирован</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unexpected cartridge status received</source>
        <translation>Получен неожиданный статус картриджа</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>The values typed in the open editor are not saved. Discard them?</source>
        <translation>Значения, введённые в открытом редакторе, не сохранены. Отбросить их?</translation>
    </message>
    <message>
        <source>Unauthorised clients</source>
        <translation>Неавторизованные клиенты</translation>
    </message>
    <message>
        <source>Unauthorised media servers</source>
        <translation>Неавторизованные медиасерверы</translation>
    </message>
    <message>
        <source>Global configuration</source>
        <translation>Глобальная конфигурация</translation>
    </message>
    <message>
        <source>Local configuration</source>
        <translation>Локальная конфигурация</translation>
    </message>
    <message>
        <source>About Kestrova</source>
        <translation>О Kestrova</translation>
    </message>
    <message>
        <source>Change user password: %1</source>
        <translation>Смена пароля пользователя: %1</translation>
    </message>
    <message>
        <source>Service mode is active. New backup and recovery tasks have been suspended.</source>
        <translation>Сервисный режим включён. Новые задания резервного копирования и восстановления приостановлены.</translation>
    </message>
    <message>
        <source>Service mode is necessary for changing global settings, as well as for performing service operations with backups.</source>
        <translation>Сервисный режим нужен для изменения глобальных настроек и для служебных операций с резервными копиями.</translation>
    </message>
    <message>
        <source>Experimental mode is active. Some functionality has not been tested.</source>
        <translation>Экспериментальный режим включён. Часть функций не протестирована.</translation>
    </message>
    <message>
        <source>The experimental functionality is isolated and does not affect the operation of the system if disabled.</source>
        <translation>Экспериментальные функции изолированы и не влияют на работу системы, если выключены.</translation>
    </message>
    <message>
        <source>Urgent backup</source>
        <translation>Срочное резервное копирование</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Last successful authentication: </source>
        <translation>Последняя успешная аутентификация: </translation>
    </message>
    <message>
        <source>There were no successful authentication attempts</source>
        <translation>Успешных попыток аутентификации не было</translation>
    </message>
    <message>
        <source>Last unsuccessful authentication: </source>
        <translation>Последняя неуспешная аутентификация: </translation>
    </message>
    <message>
        <source>There were no unsuccessful authentication attempts</source>
        <translation>Неуспешных попыток аутентификации не было</translation>
    </message>
    <message>
        <source> at </source>
        <translation> в </translation>
    </message>
    <message>
        <source>Previous login attempts</source>
        <translation>Предыдущие попытки входа</translation>
    </message>
</context>
<!-- rule pages, extra schedules, rule bandwidth -->
<context>
    <name>RulesTableView</name>
    <message>
        <source>The selected rules are sent for execution</source>
        <translation>Выбранные правила отправлены на выполнение</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Add global schedule</source>
        <translation>Добавить правило расписания</translation>
    </message>
    <message>
        <source>Clone global schedule</source>
        <translation>Клонировать правило расписания</translation>
    </message>
    <message>
        <source>Global schedule properties</source>
        <translation>Свойства правила расписания</translation>
    </message>
    <message>
        <source>Execute selected global schedule?</source>
        <translation>Выполнить выбранные правила?</translation>
    </message>
    <message>
        <source>Delete selected global schedule and related archives?</source>
        <translation>Удалить выбранные правила и связанные архивы?</translation>
    </message>
    <message>
        <source>Delete selected global schedule?</source>
        <translation>Удалить выбранные правила?</translation>
    </message>
    <message>
        <source>Bandwidth of rule: %1</source>
        <translation>Пропускная способность правила: %1</translation>
    </message>
    <message>
        <source>Pools list for replication of rule: %1</source>
        <translation>Пулы для репликации правила: %1</translation>
    </message>
    <message>
        <source>Extra schedule of rule: %1</source>
        <translation>Дополнительное расписание правила: %1</translation>
    </message>
    <message>
        <source>Repository list for group rule: %1</source>
        <translation>Репозиторий правила: %1</translation>
    </message>
    <message>
        <source>Tasks list for group rule: %1</source>
        <translation>Задания правила: %1</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Copy to pool</source>
        <translation>Копировать в пул</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <source>Extra schedule</source>
        <translation>Дополнительное расписание</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Global schedule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Имя пула</translation>
    </message>
    <message>
        <source>Storage capacity, GB</source>
        <translation>Ёмкость хранилища, ГБ</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Validity start period</source>
        <translation>Начало срока действия</translation>
    </message>
    <message>
        <source>Validity end period</source>
        <translation>Окончание срока действия</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Verify interval</source>
        <translation>Интервал проверки</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Auto delete obsoleted archives</source>
        <translation>Автоудаление устаревших архивов</translation>
    </message>
    <message>
        <source>Inform when archives obsoleted</source>
        <translation>Уведомлять об устаревании архивов</translation>
    </message>
    <message>
        <source>Archives will move</source>
        <translation>Перемещение архивов</translation>
    </message>
    <message>
        <source>Move archives to pool</source>
        <translation>Пул перемещения архивов</translation>
    </message>
    <message>
        <source>Move archives while</source>
        <translation>Перемещать архивы через</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Уведомлять о нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Копия: нормальное выполнение</translation>
    </message>
    <message>
        <source>Notify normal script</source>
        <translation>Сценарий при нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Уведомлять об исключениях</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Копия: исключения</translation>
    </message>
    <message>
        <source>Notify exception script</source>
        <translation>Сценарий при исключениях</translation>
    </message>
    <message>
        <source>Restore script</source>
        <translation>Сценарий восстановления</translation>
    </message>
    <message>
        <source>Notify verify</source>
        <translation>Уведомлять о проверке</translation>
    </message>
    <message>
        <source>Notify verify CC</source>
        <translation>Копия: проверка</translation>
    </message>
    <message>
        <source>Notify rule validity</source>
        <translation>Уведомлять об окончании действия</translation>
    </message>
    <message>
        <source>Notify rule validity CC</source>
        <translation>Копия: окончание действия</translation>
    </message>
    <message>
        <source>Notify end storage capacity</source>
        <translation>Уведомлять об исчерпании ёмкости</translation>
    </message>
    <message>
        <source>Notify end storage capacity CC</source>
        <translation>Копия: исчерпание ёмкости</translation>
    </message>
    <message>
        <source>Last end validity notification</source>
        <translation>Последнее уведомление об окончании действия</translation>
    </message>
    <message>
        <source>Last storage capacity notification</source>
        <translation>Последнее уведомление о ёмкости</translation>
    </message>
    <message>
        <source>Client can delete</source>
        <translation>Клиент может удалять</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Periodic launch</source>
        <translation>Периодический запуск</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
</context>
<context>
    <name>RuleBandwidthTableView</name>
    <message>
        <source>No bandwidth windows for this rule yet</source>
        <translation>Для этого правила ограничений пропускной способности пока нет</translation>
    </message>
    <message>
        <source>Rule bandwidth</source>
        <translation>Пропускная способность правила</translation>
    </message>
    <message>
        <source>Add rule bandwidth</source>
        <translation>Добавить ограничение пропускной способности правила</translation>
    </message>
    <message>
        <source>Edit rule bandwidth</source>
        <translation>Изменить ограничение пропускной способности правила</translation>
    </message>
    <message>
        <source>Delete selected rule's bandwidths?</source>
        <translation>Удалить выбранные ограничения пропускной способности правила?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Backup bandwidth</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Work window start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Work window end</source>
        <translation>Конец рабочего окна</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>RuleBandwidthProperties</name>
    <message>
        <source>Rule bandwidth properties</source>
        <translation>Свойства ограничения пропускной способности правила</translation>
    </message>
    <message>
        <source>Backup bandwidth</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>MB/sec</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Window start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Window end</source>
        <translation>Конец рабочего окна</translation>
    </message>
    <message>
        <source>Rule: %1</source>
        <translation>Правило: %1</translation>
    </message>
</context>
<context>
    <name>RuleExtraScheduleProperties</name>
    <message>
        <source>Extra schedule properties</source>
        <translation>Свойства дополнительного расписания</translation>
    </message>
</context>
<context>
    <name>RuleExtraScheduleTableView</name>
    <message>
        <source>No extra schedules for this rule yet</source>
        <translation>Дополнительных расписаний для этого правила пока нет</translation>
    </message>
    <message>
        <source>Extra schedules of the rule</source>
        <translation>Дополнительные расписания правила</translation>
    </message>
    <message>
        <source>Add extra schedule for rule %1</source>
        <translation>Добавить дополнительное расписание правила %1</translation>
    </message>
    <message>
        <source>Edit extra schedule for rule %1</source>
        <translation>Изменить дополнительное расписание правила %1</translation>
    </message>
    <message>
        <source>Delete selected schedules?</source>
        <translation>Удалить выбранные расписания?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>RuleProperties</name>
    <message>
        <source>Global schedule properties</source>
        <translation>Свойства правила расписания</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>У текущего клиента нет доступных модулей.</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>Список типов резервного копирования пуст.</translation>
    </message>
    <message>
        <source>There are no data about algorithms for current client.</source>
        <translation>Нет данных об алгоритмах текущего клиента.</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Начало срока действия не может быть позже его окончания.</translation>
    </message>
    <message>
        <source>Name can`t be empty!</source>
        <translation>Имя не может быть пустым!</translation>
    </message>
    <message>
        <source>Resource can`t be empty!</source>
        <translation>Ресурс не может быть пустым!</translation>
    </message>
    <message>
        <source>Resource name can`t be empty, please fill the gap</source>
        <translation>Имя ресурса не может быть пустым, заполните его</translation>
    </message>
    <message>
        <source>Transfer buffer size is invalid</source>
        <translation>Неверный размер буфера передачи</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>Нет доступных клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>There are no available pools.</source>
        <translation>Нет доступных пулов.</translation>
    </message>
    <message>
        <source>No available pools to move the backup</source>
        <translation>Нет доступных пулов для перемещения резервной копии</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn't allowed.</source>
        <translation>Текущий клиент недоступен. Редактирование запрещено.</translation>
    </message>
    <message>
        <source>Rule parameters</source>
        <translation>Параметры правила</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Имя правила</translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Введите имя…</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>List of rules</source>
        <translation>Список правил</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Backup type:</source>
        <translation>Тип резервного копирования:</translation>
    </message>
    <message>
        <source>Storage capacity:</source>
        <translation>Ёмкость хранилища:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Crypt:</source>
        <translation>Шифрование:</translation>
    </message>
    <message>
        <source>Normal script:</source>
        <translation>Сценарий при нормальном выполнении:</translation>
    </message>
    <message>
        <source>Exception script:</source>
        <translation>Сценарий при исключениях:</translation>
    </message>
    <message>
        <source>Restore script:</source>
        <translation>Сценарий восстановления:</translation>
    </message>
    <message>
        <source>Rule properties</source>
        <translation>Свойства правила</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
</context>
<context>
    <name>PolicyExtraScheduleProperties</name>
    <message>
        <source>Policy extra schedule properties</source>
        <translation>Свойства дополнительного расписания стратегии</translation>
    </message>
    <message>
        <source>List of backup types is empty.</source>
        <translation>Список типов резервного копирования пуст.</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
</context>
<context>
    <name>PolicyExtraScheduleTableView</name>
    <message>
        <source>No extra schedules for this strategy yet</source>
        <translation>Дополнительных расписаний для этой стратегии пока нет</translation>
    </message>
    <message>
        <source>Extra schedules of the strategy</source>
        <translation>Дополнительные расписания стратегии</translation>
    </message>
    <message>
        <source>Add extra schedule for strategy %1</source>
        <translation>Добавить дополнительное расписание стратегии %1</translation>
    </message>
    <message>
        <source>Edit extra schedule for strategy %1</source>
        <translation>Изменить дополнительное расписание стратегии %1</translation>
    </message>
    <message>
        <source>Delete selected schedules?</source>
        <translation>Удалить выбранные расписания?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>mon</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>dow</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DashboardLogic</name>
    <message>
        <source>Effective cache size</source>
        <translation>Эффективный размер кэша</translation>
    </message>
    <message>
        <source>Max parallel workers</source>
        <translation>Макс. параллельных процессов</translation>
    </message>
    <message>
        <source>Shared buffers</source>
        <translation>Общие буферы</translation>
    </message>
    <message>
        <source>Transaction isolation</source>
        <translation>Изоляция транзакций</translation>
    </message>
    <message>
        <source>Work memory</source>
        <translation>Рабочая память</translation>
    </message>
    <message>
        <source>DBMS connections limit</source>
        <translation>Предел подключений СУБД</translation>
    </message>
    <message>
        <source>DB connection count</source>
        <translation>Подключений к БД</translation>
    </message>
    <message>
        <source>DB active session count</source>
        <translation>Активных сеансов БД</translation>
    </message>
    <message>
        <source>Total DBMS connections</source>
        <translation>Всего подключений к СУБД</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуемое</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
</context>
<context>
    <name>FileResourceSelectDialog</name>
    <message>
        <source>Select resources</source>
        <translation>Выбор ресурсов</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
</context>
<context>
    <name>ServersTreeView</name>
    <message>
        <source>Add pool</source>
        <translation>Добавить пул</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Media server logs</source>
        <translation>Журналы медиасервера</translation>
    </message>
    <message>
        <source>Log settings</source>
        <translation>Настройки журналирования</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Task queue</source>
        <translation>Очередь заданий</translation>
    </message>
    <message>
        <source>Clone pool</source>
        <translation>Клонирование пула</translation>
    </message>
    <message>
        <source>Edit pool: %1</source>
        <translation>Изменение пула: %1</translation>
    </message>
    <message>
        <source>Delete selected media server %1?</source>
        <translation>Удалить выбранный медиасервер %1?</translation>
    </message>
    <message>
        <source>Delete selected pool %1?</source>
        <translation>Удалить выбранный пул %1?</translation>
    </message>
    <message>
        <source>Logs list for media server: %1</source>
        <translation>Журналы медиасервера: %1</translation>
    </message>
    <message>
        <source>Repository list for pool: %1</source>
        <translation>Репозиторий пула: %1</translation>
    </message>
    <message>
        <source>Tasks list for pool: %1</source>
        <translation>Задания пула: %1</translation>
    </message>
    <message>
        <source>Edit local log setting for the media server: %1</source>
        <translation>Изменение локальных настроек журналирования медиасервера: %1</translation>
    </message>
    <message>
        <source>Add local log setting for the media server: %1</source>
        <translation>Добавление локальных настроек журналирования медиасервера: %1</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>StoragePieChart</name>
    <message>
        <source>Gb</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
</context>
<context>
    <name>TapeLibsInfo</name>
    <message>
        <source>Tape libraries</source>
        <translation>Ленточные библиотеки</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Tape cartridges</source>
        <translation>Картриджи</translation>
    </message>
</context>
<context>
    <name>TapeCartStatus</name>
    <message>
        <source>Tape cartridges status</source>
        <translation>Состояние картриджей</translation>
    </message>
</context>
<context>
    <name>CloudsInfo</name>
    <message>
        <source>Clouds</source>
        <translation>Облака</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>ServerMonitoringCharts</name>
    <message>
        <source>CPU, %</source>
        <translation>ЦП, %</translation>
    </message>
    <message>
        <source>Memory, MB</source>
        <translation>Память, МБ</translation>
    </message>
    <message>
        <source>Net load, KB/s</source>
        <translation>Сеть, КБ/с</translation>
    </message>
    <message>
        <source>In blocks</source>
        <translation>Блоков прочитано</translation>
    </message>
    <message>
        <source>Out blocks</source>
        <translation>Блоков записано</translation>
    </message>
</context>
<context>
    <name>ChartGroupWidget</name>
    <message>
        <source>No samples</source>
        <translation>Нет замеров</translation>
    </message>
</context>
<context>
    <name>HealthCheck</name>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
</context>
<context>
    <name>TaskLogsView</name>
    <message>
        <source>Task log</source>
        <translation>Журнал задания</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>of </source>
        <translation>из </translation>
    </message>
    <message>
        <source>The task has written no log lines</source>
        <translation>Задание не записало ни одной строки журнала</translation>
    </message>
    <message>
        <source>No log lines match the search</source>
        <translation>Ни одна строка журнала не подходит под поиск</translation>
    </message>
</context>
<context>
    <name>TasksPage</name>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Tape libraries</source>
        <translation>Ленточные библиотеки</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Облака</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Экспорт/импорт</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>TasksTableView</name>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Kill selected tasks?</source>
        <translation>Прервать выбранные задания?</translation>
    </message>
    <message>
        <source>Restart selected tasks?</source>
        <translation>Перезапустить выбранные задания?</translation>
    </message>
    <message>
        <source>All tasks with status "%1" were deleted from the queue. Number of deleted tasks: %2</source>
        <translation>Все задания со статусом «%1» удалены из очереди. Удалено заданий: %2</translation>
    </message>
    <message>
        <source>There are no select tasks.</source>
        <translation>Задания не выбраны.</translation>
    </message>
    <message>
        <source>Delete selected tasks?</source>
        <translation>Удалить выбранные задания?</translation>
    </message>
    <message>
        <source>Only finished tasks can be deleted from the queue</source>
        <translation>Из очереди можно удалить только завершённые задания</translation>
    </message>
    <message>
        <source>Kept in the queue: %1</source>
        <translation>Оставлены в очереди: %1</translation>
    </message>
    <message>
        <source>Client logs by task: %1</source>
        <translation>Журналы клиента по заданию: %1</translation>
    </message>
    <message>
        <source>Server logs by task: %1</source>
        <translation>Журналы сервера по заданию: %1</translation>
    </message>
    <message>
        <source>Rule for task id: %1</source>
        <translation>Правило для задания: %1</translation>
    </message>
    <message>
        <source>Strategy for task id: %1</source>
        <translation>Стратегия для задания: %1</translation>
    </message>
    <message>
        <source>Replication rule for task id: %1</source>
        <translation>Правило репликации для задания: %1</translation>
    </message>
    <message>
        <source>Repository record for task id: %1</source>
        <translation>Запись репозитория для задания: %1</translation>
    </message>
    <message>
        <source>Client log</source>
        <translation>Журнал клиента</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Журнал сервера</translation>
    </message>
    <message>
        <source>Global schedule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>Remote replication rule</source>
        <translation>Правило удалённой репликации</translation>
    </message>
    <message>
        <source>Repository record</source>
        <translation>Запись репозитория</translation>
    </message>
    <message>
        <source>Obsoleted</source>
        <translation>Устаревшие</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Delete all obsoleted tasks?</source>
        <translation>Удалить все устаревшие задания?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Delete all tasks with error status?</source>
        <translation>Удалить все задания с ошибкой?</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Delete all tasks with killed status?</source>
        <translation>Удалить все прерванные задания?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>Client logs</source>
        <translation>Журналы клиента</translation>
    </message>
    <message>
        <source>Server logs</source>
        <translation>Журналы сервера</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Rule ID</source>
        <translation>ID правила</translation>
    </message>
    <message>
        <source>Strategy ID</source>
        <translation>ID стратегии</translation>
    </message>
    <message>
        <source>Replication ID</source>
        <translation>ID репликации</translation>
    </message>
    <message>
        <source>Pool name</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервного копирования</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Status changed</source>
        <translation>Статус изменён</translation>
    </message>
    <message>
        <source>Status approved</source>
        <translation>Статус подтверждён</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Notify normal</source>
        <translation>Уведомлять о нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify normal CC</source>
        <translation>Копия: нормальное выполнение</translation>
    </message>
    <message>
        <source>Normal execution script</source>
        <translation>Сценарий при нормальном выполнении</translation>
    </message>
    <message>
        <source>Notify exception</source>
        <translation>Уведомлять об исключениях</translation>
    </message>
    <message>
        <source>Notify exception CC</source>
        <translation>Копия: исключения</translation>
    </message>
    <message>
        <source>Exception execution script</source>
        <translation>Сценарий при исключениях</translation>
    </message>
    <message>
        <source>Repository ID</source>
        <translation>ID записи</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Pause task</source>
        <translation>Приостановить задание</translation>
    </message>
    <message>
        <source>Continue task</source>
        <translation>Продолжить задание</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>No tasks in the queue</source>
        <translation>В очереди нет заданий</translation>
    </message>
</context>
<context>
    <name>TasksPrioritiesSetting</name>
    <message>
        <source>Choose a task type to move it</source>
        <translation>Выберите тип задания, чтобы сдвинуть его</translation>
    </message>
    <message>
        <source>Service tasks priorities setting</source>
        <translation>Приоритеты служебных заданий</translation>
    </message>
    <message>
        <source>Service tasks priorities</source>
        <translation>Приоритеты служебных заданий</translation>
    </message>
    <message>
        <source>Increase the priority of the chosen task type</source>
        <translation>Повысить приоритет выбранного типа заданий</translation>
    </message>
    <message>
        <source>Lower the priority of the chosen task type</source>
        <translation>Понизить приоритет выбранного типа заданий</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Move metadata</source>
        <translation>Перемещение метаданных</translation>
    </message>
    <message>
        <source>Export/Import</source>
        <translation>Экспорт/импорт</translation>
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
        <translation>Тип</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Cloud name</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Record ID</source>
        <translation>ID записи</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Delete clouds tasks with errors?</source>
        <translation>Удалить облачные задания с ошибками?</translation>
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
        <translation>Статус</translation>
    </message>
    <message>
        <source>Notification group</source>
        <translation>Группа уведомлений</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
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
        <translation>Тип</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Картридж</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
</context>
<context>
    <name>QueueTablePage</name>
    <message>
        <source>The queue is empty</source>
        <translation>Очередь пуста</translation>
    </message>
</context>
<context>
    <name>DisasterRecoveryPlanProperties</name>
    <message>
        <source>Disaster recovery plan properties</source>
        <translation>Свойства плана аварийного восстановления</translation>
    </message>
    <message>
        <source>Disaster recovery plan</source>
        <translation>План аварийного восстановления</translation>
    </message>
    <message>
        <source>There are no available clients. View is closed.</source>
        <translation>Нет доступных клиентов. Страница закрыта.</translation>
    </message>
    <message>
        <source>Current client is unavailable. Editing isn't allowed.</source>
        <translation>Клиент недоступен. Редактирование невозможно.</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Resource to destination</source>
        <translation>Ресурс назначения</translation>
    </message>
    <message>
        <source>Autorun</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Current client has no available modules.</source>
        <translation>У выбранного клиента нет доступных модулей.</translation>
    </message>
    <message>
        <source>Resource's paths can`t be empty!</source>
        <translation>Пути ресурсов не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Only autorun, priority and description of an existing plan can be changed.</source>
        <translation>В существующем плане можно изменить только автозапуск, приоритет и описание.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>DisasterRecoveryPlanPage</name>
    <message>
        <source>Disaster recovery plans</source>
        <translation>Планы аварийного восстановления</translation>
    </message>
</context>
<context>
    <name>DisasterRecoveryPlanTableView</name>
    <message>
        <source>Disaster recovery plans</source>
        <translation>Планы аварийного восстановления</translation>
    </message>
    <message>
        <source>Add disaster recovery plan</source>
        <translation>Добавить план аварийного восстановления</translation>
    </message>
    <message>
        <source>Clone disaster recovery plan</source>
        <translation>Клонировать план аварийного восстановления</translation>
    </message>
    <message>
        <source>Edit disaster recovery plan</source>
        <translation>Изменить план аварийного восстановления</translation>
    </message>
    <message>
        <source>Delete selected disaster recovery plans?</source>
        <translation>Удалить выбранные планы аварийного восстановления?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Restore destination</source>
        <translation>Место восстановления</translation>
    </message>
    <message>
        <source>Check status</source>
        <translation>Статус проверки</translation>
    </message>
    <message>
        <source>Autorun</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Check plan</source>
        <translation>Проверить план</translation>
    </message>
    <message>
        <source>No disaster recovery plans yet</source>
        <translation>Планов аварийного восстановления пока нет</translation>
    </message>
</context>
<context>
    <name>DRPSettingsProperties</name>
    <message>
        <source>Recovery plan settings</source>
        <translation>Настройки планов восстановления</translation>
    </message>
    <message>
        <source>Autocheck of disaster recovery plans</source>
        <translation>Автопроверка планов аварийного восстановления</translation>
    </message>
    <message>
        <source>Autocheck settings for client was added</source>
        <translation>Настройки автопроверки для клиента добавлены</translation>
    </message>
    <message>
        <source>The check period "%1" can't be shown here; choose a period first.</source>
        <translation>Период проверки «%1» нельзя показать здесь; сначала выберите период.</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Автопроверка</translation>
    </message>
    <message>
        <source>Check runtime</source>
        <translation>Время проверки</translation>
    </message>
    <message>
        <source>Check period</source>
        <translation>Период проверки</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Уведомлять</translation>
    </message>
    <message>
        <source>Notify CC</source>
        <translation>Копия уведомления</translation>
    </message>
    <message>
        <source>email</source>
        <translation>эл. почта</translation>
    </message>
</context>
<context>
    <name>RmpTargetList</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanResourceTypesTableView</name>
    <message>
        <source>Maintenance plan: resource types</source>
        <translation>План обслуживания: типы ресурсов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>ID плана</translation>
    </message>
    <message>
        <source>Plan's name</source>
        <translation>Имя плана</translation>
    </message>
    <message>
        <source>Resource type ID</source>
        <translation>ID типа ресурса</translation>
    </message>
    <message>
        <source>Resource type name</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Add resource types to maintenance plan: %1</source>
        <translation>Добавить типы ресурсов в план обслуживания: %1</translation>
    </message>
    <message>
        <source>Delete selected resource types from maintenance plan?</source>
        <translation>Удалить выбранные типы ресурсов из плана обслуживания?</translation>
    </message>
    <message>
        <source>No resource types in this plan yet</source>
        <translation>В плане пока нет типов ресурсов</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanAllResourceTypesTableView</name>
    <message>
        <source>Maintenance plan: all resource types</source>
        <translation>План обслуживания: все типы ресурсов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resource type</source>
        <translation>Тип ресурса</translation>
    </message>
    <message>
        <source>Resource alias</source>
        <translation>Псевдоним ресурса</translation>
    </message>
    <message>
        <source>Browsable</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Default path</source>
        <translation>Путь по умолчанию</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Инкрементное</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Разностное</translation>
    </message>
    <message>
        <source>Replication</source>
        <translation>Репликация</translation>
    </message>
    <message>
        <source>No resource types</source>
        <translation>Типов ресурсов нет</translation>
    </message>
    <message>
        <source>Select the resource types to add to the plan (Ctrl or Shift adds more rows), then press Apply.</source>
        <translation>Выберите типы ресурсов для плана (Ctrl или Shift добавляют строки) и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanAllClientGroupsTableView</name>
    <message>
        <source>Maintenance plan: all client groups</source>
        <translation>План обслуживания: все группы клиентов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Shared group</source>
        <translation>Общая группа</translation>
    </message>
    <message>
        <source>Clustered</source>
        <translation>Кластерная</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>No client groups yet</source>
        <translation>Групп клиентов пока нет</translation>
    </message>
    <message>
        <source>Select the client groups to add to the plan (Ctrl or Shift adds more rows), then press Apply.</source>
        <translation>Выберите группы клиентов для плана (Ctrl или Shift добавляют строки) и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanClientsTableView</name>
    <message>
        <source>Maintenance plan: clients</source>
        <translation>План обслуживания: клиенты</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>ID плана</translation>
    </message>
    <message>
        <source>Plan's name</source>
        <translation>Имя плана</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Client HWID</source>
        <translation>HWID клиента</translation>
    </message>
    <message>
        <source>Add clients to maintenance plan: %1</source>
        <translation>Добавить клиентов в план обслуживания: %1</translation>
    </message>
    <message>
        <source>Delete selected clients from maintenance plan?</source>
        <translation>Удалить выбранных клиентов из плана обслуживания?</translation>
    </message>
    <message>
        <source>No clients in this plan yet</source>
        <translation>В плане пока нет клиентов</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanAllClientsTableView</name>
    <message>
        <source>Maintenance plan: all clients</source>
        <translation>План обслуживания: все клиенты</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID группы</translation>
    </message>
    <message>
        <source>OS Type</source>
        <translation>Тип ОС</translation>
    </message>
    <message>
        <source>OS distributor</source>
        <translation>Дистрибутив ОС</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
        <translation>Локальное расписание</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>Restriction list</source>
        <translation>Список ограничений</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>Ёмкость хранилища</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Последний раз в сети</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш</translation>
    </message>
    <message>
        <source>Centrilized restore</source>
        <translation>Централизованное восстановление</translation>
    </message>
    <message>
        <source>Client-side backup</source>
        <translation>Резервное копирование по запросу клиента</translation>
    </message>
    <message>
        <source>Client-side restore</source>
        <translation>Восстановление по запросу клиента</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Клиентов пока нет</translation>
    </message>
    <message>
        <source>Select the clients to add to the plan (Ctrl or Shift adds more rows), then press Apply.</source>
        <translation>Выберите клиентов для плана (Ctrl или Shift добавляют строки) и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanProperties</name>
    <message>
        <source>Plan's name field can't be empty!</source>
        <translation>Имя плана не может быть пустым!</translation>
    </message>
    <message>
        <source>The duration "%1" can't be shown here unchanged; choose a duration.</source>
        <translation>Длительность «%1» нельзя показать здесь без изменений; выберите длительность.</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Начало периода действия не может быть позже его конца.</translation>
    </message>
    <message>
        <source>Maintenance plan properties</source>
        <translation>Свойства плана обслуживания</translation>
    </message>
    <message>
        <source>Maintenance plan</source>
        <translation>План обслуживания</translation>
    </message>
    <message>
        <source>Plan schedule</source>
        <translation>Расписание плана</translation>
    </message>
    <message>
        <source>Minute: </source>
        <translation>Минута: </translation>
    </message>
    <message>
        <source>Hour: </source>
        <translation>Час: </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>День месяца: </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Месяц: </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>День недели: </translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Plan properties</source>
        <translation>Свойства плана</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Input name ..</source>
        <translation>Введите имя…</translation>
    </message>
    <message>
        <source>Enable after creation: </source>
        <translation>Включить после создания: </translation>
    </message>
    <message>
        <source>Plan frequency</source>
        <translation>Срок действия плана</translation>
    </message>
    <message>
        <source>Perpetually: </source>
        <translation>Бессрочно: </translation>
    </message>
    <message>
        <source>Start period: </source>
        <translation>Начало периода: </translation>
    </message>
    <message>
        <source>End period: </source>
        <translation>Конец периода: </translation>
    </message>
    <message>
        <source>mins</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanTableView</name>
    <message>
        <source>Maintenance plans</source>
        <translation>Планы обслуживания</translation>
    </message>
    <message>
        <source>Add maintenance plan</source>
        <translation>Добавить план обслуживания</translation>
    </message>
    <message>
        <source>Clone maintenance plan: %1</source>
        <translation>Клонировать план обслуживания: %1</translation>
    </message>
    <message>
        <source>Edit maintenance plan: %1</source>
        <translation>Изменить план обслуживания: %1</translation>
    </message>
    <message>
        <source>Delete selected maintenance plans?</source>
        <translation>Удалить выбранные планы обслуживания?</translation>
    </message>
    <message>
        <source>Clients of maintenance plan: %1</source>
        <translation>Клиенты плана обслуживания: %1</translation>
    </message>
    <message>
        <source>Client groups of maintenance plan: %1</source>
        <translation>Группы клиентов плана обслуживания: %1</translation>
    </message>
    <message>
        <source>Resource types of maintenance plan: %1</source>
        <translation>Типы ресурсов плана обслуживания: %1</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Client groups</source>
        <translation>Группы клиентов</translation>
    </message>
    <message>
        <source>Resource types</source>
        <translation>Типы ресурсов</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Dom</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Dow</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Perpetually</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>Start period</source>
        <translation>Начало периода</translation>
    </message>
    <message>
        <source>End period</source>
        <translation>Конец периода</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transition to...</source>
        <translation>Перейти к...</translation>
    </message>
    <message>
        <source>No maintenance plans yet</source>
        <translation>Планов обслуживания пока нет</translation>
    </message>
</context>
<context>
    <name>RoutMaintPlanClientGroupsTableView</name>
    <message>
        <source>Maintenance plan: client groups</source>
        <translation>План обслуживания: группы клиентов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>ID плана</translation>
    </message>
    <message>
        <source>Plan's name</source>
        <translation>Имя плана</translation>
    </message>
    <message>
        <source>Client group ID</source>
        <translation>ID группы клиентов</translation>
    </message>
    <message>
        <source>Client group name</source>
        <translation>Группа клиентов</translation>
    </message>
    <message>
        <source>Add client groups to maintenance plan: %1</source>
        <translation>Добавить группы клиентов в план обслуживания: %1</translation>
    </message>
    <message>
        <source>Delete selected client groups from maintenance plan?</source>
        <translation>Удалить выбранные группы клиентов из плана обслуживания?</translation>
    </message>
    <message>
        <source>No client groups in this plan yet</source>
        <translation>В плане пока нет групп клиентов</translation>
    </message>
</context>
<context>
    <name>AdminPagesLogic</name>
    <message>
        <source>Password minimum length must be no shorter than 12 symbols and must contain at least 1 upper case letter, 1 special character, 1 digit</source>
        <translation>Пароль должен быть не короче 12 символов и содержать хотя бы одну заглавную букву, один специальный символ и одну цифру</translation>
    </message>
    <message>
        <source>User name &quot;%1&quot; is restricted!</source>
        <translation>Имя пользователя «%1» запрещено!</translation>
    </message>
    <message>
        <source>E-mail or password fields can&apos;t be empty!</source>
        <translation>Адрес эл. почты и пароль не могут быть пустыми!</translation>
    </message>
    <message>
        <source>E-mail can&apos;t be empty!</source>
        <translation>Адрес эл. почты не может быть пустым!</translation>
    </message>
    <message>
        <source>E-mail isn&apos;t correct!</source>
        <translation>Неверный адрес эл. почты!</translation>
    </message>
    <message>
        <source>Telephone number isn&apos;t correct!</source>
        <translation>Неверный номер телефона!</translation>
    </message>
    <message>
        <source>Password can&apos;t be empty or it doesn&apos;t match in fields!</source>
        <translation>Пароль пуст или не совпадает в двух полях!</translation>
    </message>
    <message>
        <source>Host name field can&apos;t be empty!</source>
        <translation>Имя узла не может быть пустым!</translation>
    </message>
    <message>
        <source>Net load weight can&apos;t be lower than %1 and higher %2!</source>
        <translation>Вес сетевой нагрузки должен быть в пределах от %1 до %2!</translation>
    </message>
    <message>
        <source>Please switch on the service mode to change domain controller connection settings</source>
        <translation>Чтобы изменить подключение к контроллеру домена, включите сервисный режим</translation>
    </message>
    <message>
        <source>Please fill the pathes to client and root certificates</source>
        <translation>Укажите пути к сертификату клиента и корневому сертификату</translation>
    </message>
    <message>
        <source>Domain controller address and port can&apos;t be empty!</source>
        <translation>Адрес и порт контроллера домена не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Username and password can&apos;t be empty!</source>
        <translation>Имя пользователя и пароль не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Incorrect format of username field: use pattern &apos;domain\user&apos;</source>
        <translation>Неверный формат имени пользователя: используйте вид «домен\пользователь»</translation>
    </message>
    <message>
        <source>User search base and group search base can&apos;t be empty!</source>
        <translation>Базы поиска пользователей и групп не могут быть пустыми!</translation>
    </message>
    <message>
        <source>Group name can`t be empty</source>
        <translation>Название группы не может быть пустым</translation>
    </message>
    <message>
        <source>This group is already in the list</source>
        <translation>Эта группа уже есть в списке</translation>
    </message>
</context>
<context>
    <name>AdminPropertyPage</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>AdminTablePage</name>
    <message>
        <source>No rows yet</source>
        <translation>Записей пока нет</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>AdminTransitions</name>
    <message>
        <source>Rules list for client: %1</source>
        <translation>Правила клиента: %1</translation>
    </message>
    <message>
        <source>Strategy rules list for client: %1</source>
        <translation>Правила стратегий клиента: %1</translation>
    </message>
    <message>
        <source>Remote replication list for client: %1</source>
        <translation>Удалённая репликация клиента: %1</translation>
    </message>
    <message>
        <source>Repository list for client: %1</source>
        <translation>Репозиторий клиента: %1</translation>
    </message>
    <message>
        <source>Tasks list for client: %1</source>
        <translation>Задания клиента: %1</translation>
    </message>
    <message>
        <source>Client logs list for client: %1</source>
        <translation>Журналы клиента: %1</translation>
    </message>
    <message>
        <source>Disaster recovery plans list for client: %1</source>
        <translation>Планы аварийного восстановления клиента: %1</translation>
    </message>
    <message>
        <source>Rules list for client group: %1</source>
        <translation>Правила группы клиентов: %1</translation>
    </message>
    <message>
        <source>Strategy rules list for client group: %1</source>
        <translation>Правила стратегий группы клиентов: %1</translation>
    </message>
    <message>
        <source>Remote replication list for client group: %1</source>
        <translation>Удалённая репликация группы клиентов: %1</translation>
    </message>
    <message>
        <source>Repository list for client group: %1</source>
        <translation>Репозиторий группы клиентов: %1</translation>
    </message>
    <message>
        <source>Tasks list for client group: %1</source>
        <translation>Задания группы клиентов: %1</translation>
    </message>
    <message>
        <source>Client logs list for client group: %1</source>
        <translation>Журналы группы клиентов: %1</translation>
    </message>
    <message>
        <source>Disaster recovery plans list for client group: %1</source>
        <translation>Планы аварийного восстановления группы клиентов: %1</translation>
    </message>
</context>
<context>
    <name>BandwidthWindowProperties</name>
    <message>
        <source>Backup bandwidth</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>MB/sec</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>Restore bandwidth</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Window start</source>
        <translation>Начало рабочего окна</translation>
    </message>
    <message>
        <source>Window end</source>
        <translation>Конец рабочего окна</translation>
    </message>
</context>
<context>
    <name>BandwidthWindowTableView</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ObjectTreeView</name>
    <message>
        <source>Urgent backup</source>
        <translation>Срочное резервное копирование</translation>
    </message>
    <message>
        <source>Can&apos;t delete client group %1</source>
        <translation>Невозможно удалить группу клиентов %1</translation>
    </message>
    <message>
        <source>Group %1 have clients</source>
        <translation>В группе %1 есть клиенты</translation>
    </message>
    <message>
        <source>Delete selected client group %1?</source>
        <translation>Удалить выбранную группу клиентов %1?</translation>
    </message>
    <message>
        <source>Reset password for selected client %1?</source>
        <translation>Сбросить пароль выбранного клиента %1?</translation>
    </message>
    <message>
        <source>Delete selected client %1 with related archives?</source>
        <translation>Удалить выбранного клиента %1 вместе с его архивами?</translation>
    </message>
    <message>
        <source>Delete selected client %1?</source>
        <translation>Удалить выбранного клиента %1?</translation>
    </message>
    <message>
        <source>client</source>
        <translation>клиент</translation>
    </message>
    <message>
        <source>media server</source>
        <translation>медиасервер</translation>
    </message>
    <message>
        <source>Edit local log setting for the %1: %2</source>
        <translation>Изменить локальные настройки журнала для объекта «%1»: %2</translation>
    </message>
    <message>
        <source>Add local log setting for the %1: %2</source>
        <translation>Добавить локальные настройки журнала для объекта «%1»: %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Update tree</source>
        <translation>Обновить дерево</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit client group: %1</source>
        <translation>Изменить группу клиентов: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Сбросить пароль</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Client settings</source>
        <translation>Настройки клиента</translation>
    </message>
    <message>
        <source>Client settings: </source>
        <translation>Настройки клиента: </translation>
    </message>
    <message>
        <source>Bandwidth settings</source>
        <translation>Ограничения пропускной способности</translation>
    </message>
    <message>
        <source>Bandwidth of client: </source>
        <translation>Пропускная способность клиента: </translation>
    </message>
    <message>
        <source>DRP settings</source>
        <translation>Настройки плана аварийного восстановления</translation>
    </message>
    <message>
        <source>DRP Settings: </source>
        <translation>Настройки плана аварийного восстановления: </translation>
    </message>
    <message>
        <source>Logs settings</source>
        <translation>Настройки журналов</translation>
    </message>
    <message>
        <source>HWID: </source>
        <translation>HWID: </translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ExportImportLogic</name>
    <message>
        <source>FQDN field can't be empty!</source>
        <translation>Поле FQDN не может быть пустым!</translation>
    </message>
    <message>
        <source>HWID field can't be empty!</source>
        <translation>Поле HWID не может быть пустым!</translation>
    </message>
    <message>
        <source>Name field can't be empty!</source>
        <translation>Поле имени не может быть пустым!</translation>
    </message>
    <message>
        <source>No system available!</source>
        <translation>Нет доступных систем!</translation>
    </message>
    <message>
        <source>No global schedule rule available!</source>
        <translation>Нет доступных правил расписания!</translation>
    </message>
    <message>
        <source>No strategy rule available!</source>
        <translation>Нет доступных правил стратегии!</translation>
    </message>
    <message>
        <source>No client available!</source>
        <translation>Нет доступных клиентов!</translation>
    </message>
    <message>
        <source>No resource type available!</source>
        <translation>Нет доступных типов ресурсов!</translation>
    </message>
    <message>
        <source>No pool available!</source>
        <translation>Нет доступных пулов!</translation>
    </message>
</context>
<context>
    <name>ReportLogic</name>
    <message>
        <source>Report should be named!</source>
        <translation>У отчёта должно быть имя!</translation>
    </message>
    <message>
        <source>User name is invalid!</source>
        <translation>Недопустимое имя пользователя!</translation>
    </message>
    <message>
        <source>Start validity period value can't be later than end period value.</source>
        <translation>Начало периода действия не может быть позже его конца.</translation>
    </message>
    <message>
        <source>Report objects table can't be empty.</source>
        <translation>Список объектов отчёта не может быть пустым.</translation>
    </message>
</context>
<context>
    <name>SecretLogic</name>
    <message>
        <source>Secret storage name can't be empty!</source>
        <translation>Имя хранилища секретов не может быть пустым!</translation>
    </message>
    <message>
        <source>Secret method name can't be empty!</source>
        <translation>Имя секретного метода не может быть пустым!</translation>
    </message>
    <message>
        <source>Token field can't be empty!</source>
        <translation>Поле токена не может быть пустым!</translation>
    </message>
    <message>
        <source>Method field can't be empty!</source>
        <translation>Поле метода не может быть пустым!</translation>
    </message>
    <message>
        <source>At least one user should be chosen!</source>
        <translation>Нужно выбрать хотя бы одного пользователя!</translation>
    </message>
</context>
<context>
    <name>EmailSelectionPage</name>
    <message>
        <source>Mailboxes</source>
        <translation>Почтовые ящики</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Адрес почты</translation>
    </message>
    <message>
        <source>Folders %1</source>
        <translation>Папки %1</translation>
    </message>
</context>
<context>
    <name>FilesSelectorDialog</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Эта папка пуста</translation>
    </message>
    <message>
        <source>No resources</source>
        <translation>Нет ресурсов</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
</context>
<context>
    <name>FoldersSelectionPage</name>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Messages of %1 in folder %2</source>
        <translation>Письма %1 в папке %2</translation>
    </message>
</context>
<context>
    <name>GranularChosenDataBlock</name>
    <message>
        <source>Granular restore</source>
        <translation>Гранулярное восстановление</translation>
    </message>
    <message>
        <source>The server has no mailbox list of record %1.</source>
        <translation>У сервера нет списка почтовых ящиков записи %1.</translation>
    </message>
    <message>
        <source>Granular restoration mailboxes list</source>
        <translation>Почтовые ящики для гранулярного восстановления</translation>
    </message>
    <message>
        <source>Granular restoration entities list</source>
        <translation>Объекты для гранулярного восстановления</translation>
    </message>
    <message>
        <source>Granular restoration files list</source>
        <translation>Файлы для гранулярного восстановления</translation>
    </message>
    <message>
        <source>The server has no file list of record %1.</source>
        <translation>У сервера нет списка файлов записи %1.</translation>
    </message>
    <message>
        <source>Granular restoration is currently disabled.
In order to enable granular restoration, add the necessary </source>
        <translation>Гранулярное восстановление сейчас не используется.
Чтобы восстановить только часть копии, добавьте нужные </translation>
    </message>
    <message>
        <source>objects</source>
        <translation>объекты</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлы</translation>
    </message>
    <message>
        <source> from this backup by clicking on the &quot;Add items&quot; button.</source>
        <translation> из этой резервной копии кнопкой «Добавить элементы».</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Добавить элементы</translation>
    </message>
    <message>
        <source>Exclude items</source>
        <translation>Исключить элементы</translation>
    </message>
    <message>
        <source>Selected items</source>
        <translation>Выбранные элементы</translation>
    </message>
</context>
<context>
    <name>GranularMailRestoreTable</name>
    <message>
        <source>The server has no such list in record %1.</source>
        <translation>У сервера нет такого списка в записи %1.</translation>
    </message>
    <message>
        <source>Select folders</source>
        <translation>Выбрать папки</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Выбрать письма</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>Список пуст</translation>
    </message>
    <message>
        <source>Select the mailboxes to restore, then press Apply; to restore some of a mailbox&apos;s folders, select that mailbox alone and press Select folders.</source>
        <translation>Выберите почтовые ящики для восстановления и нажмите «Применить»; чтобы восстановить отдельные папки ящика, выберите только его и нажмите «Выбрать папки».</translation>
    </message>
    <message>
        <source>Select a folder, then press Select messages to choose its messages.</source>
        <translation>Выберите папку и нажмите «Выбрать письма», чтобы выбрать её письма.</translation>
    </message>
    <message>
        <source>Select the folders to restore, then press Apply; to restore some of a folder&apos;s messages, select that folder alone and press Select messages.</source>
        <translation>Выберите папки для восстановления и нажмите «Применить»; чтобы восстановить отдельные письма папки, выберите только её и нажмите «Выбрать письма».</translation>
    </message>
    <message>
        <source>Select the folders to restore, then press Apply.</source>
        <translation>Выберите папки для восстановления и нажмите «Применить».</translation>
    </message>
    <message>
        <source>Select the messages to restore, then press Apply.</source>
        <translation>Выберите сообщения для восстановления и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>GranularRestoreTableBase</name>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Unknown type</source>
        <translation>Неизвестный тип</translation>
    </message>
    <message>
        <source>There are files from different backups in chosen files list. Restoration is restricted!</source>
        <translation>Среди выбранных файлов есть файлы из разных резервных копий. Восстановление невозможно!</translation>
    </message>
    <message>
        <source>Chosen files number: </source>
        <translation>Выбрано файлов: </translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>Select the files to restore, then press Next.</source>
        <translation>Выберите файлы для восстановления и нажмите «Далее».</translation>
    </message>
    <message>
        <source>Select the files to restore, then press Apply.</source>
        <translation>Выберите файлы для восстановления и нажмите «Применить».</translation>
    </message>
</context>
<context>
    <name>GranularTree</name>
    <message>
        <source>Email</source>
        <translation>Адрес почты</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Theme of letter</source>
        <translation>Тема письма</translation>
    </message>
</context>
<context>
    <name>KsfdSettings</name>
    <message>
        <source>Common module settings: </source>
        <translation>Общие настройки модуля: </translation>
    </message>
    <message>
        <source>There are no common module parameters of this kind.</source>
        <translation>Общих параметров модуля такого вида нет.</translation>
    </message>
</context>
<context>
    <name>MessageSelectionPage</name>
    <message>
        <source>Messages</source>
        <translation>Письма</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Письмо</translation>
    </message>
</context>
<context>
    <name>ModuleParameterRow</name>
    <message>
        <source>Recovery time manual setting</source>
        <translation>Ручная настройка времени восстановления</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>The client did not describe this module&apos;s parameters: the catalogue defaults are shown.</source>
        <translation>Клиент не передал описание параметров модуля: показаны значения по умолчанию из каталога.</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve module parameters</source>
        <translation>Не удалось получить параметры модуля</translation>
    </message>
    <message>
        <source>Parameter &apos;%1&apos; is not present in database</source>
        <translation>Параметра &apos;%1&apos; нет в базе данных</translation>
    </message>
    <message>
        <source>Value of parameter &apos;%1&apos; changed from &apos;%2&apos; to &apos;%3&apos;</source>
        <translation>Значение параметра &apos;%1&apos; изменено с &apos;%2&apos; на &apos;%3&apos;</translation>
    </message>
    <message>
        <source>These restore parameters could not be read and are not shown:</source>
        <translation>Эти параметры восстановления не удалось прочитать, они не показаны:</translation>
    </message>
    <message>
        <source>See warning</source>
        <translation>См. предупреждение</translation>
    </message>
    <message>
        <source>Use the default settings</source>
        <translation>Использовать настройки по умолчанию</translation>
    </message>
    <message>
        <source>This module has no parameters.</source>
        <translation>У этого модуля нет параметров.</translation>
    </message>
    <message>
        <source>Parameters of the module: %1</source>
        <translation>Параметров модуля: %1</translation>
    </message>
    <message>
        <source>Other parameters of the module: %1</source>
        <translation>Других параметров модуля: %1</translation>
    </message>
</context>
<context>
    <name>RecordDetailsBlock</name>
    <message>
        <source>Archive information</source>
        <translation>Сведения о резервной копии</translation>
    </message>
    <message>
        <source>Restore chain</source>
        <translation>Цепочка восстановления</translation>
    </message>
</context>
<context>
    <name>RepositoryGranularRestorationTree</name>
    <message>
        <source>Tick the mail objects to restore: Apply then shows at the top.</source>
        <translation>Отметьте почтовые объекты для восстановления: тогда вверху появится «Применить».</translation>
    </message>
    <message>
        <source>Granular restoration entities list</source>
        <translation>Объекты для гранулярного восстановления</translation>
    </message>
</context>
<context>
    <name>PolicyPattern</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Storage duration</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Move to pool</source>
        <translation>Перемещать в пул</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Пул</translation>
    </message>
    <message>
        <source>If older than</source>
        <translation>Если старше</translation>
    </message>
</context>
<context>
    <name>StorageForm</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>StorageLogic</name>
    <message>
        <source>Local FS storages list for pool: %1</source>
        <translation>Локальные файловые хранилища пула: %1</translation>
    </message>
    <message>
        <source>Tape cartriges list for pool: %1</source>
        <translation>Ленточные картриджи пула: %1</translation>
    </message>
    <message>
        <source>Cloud storages list for pool: %1</source>
        <translation>Облачные хранилища пула: %1</translation>
    </message>
    <message>
        <source>Block device storages list for pool: %1</source>
        <translation>Блочные устройства пула: %1</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> КБ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ГБ</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> ТБ</translation>
    </message>
    <message>
        <source> blocks/min</source>
        <translation> блоков/мин</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
</context>
<context>
    <name>PoolSubstitutions</name>
    <message>
        <source>Unable to substitute pool to itself</source>
        <translation>Нельзя заместить пул им самим</translation>
    </message>
    <message>
        <source>This substitution is used already: 
</source>
        <translation>Такое замещение уже используется: 
</translation>
    </message>
</context>
<context>
    <name>GlobalSettingsLogic</name>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
            <numerusform>мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>сек</numerusform>
            <numerusform>сек</numerusform>
            <numerusform>сек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <translation>
            <numerusform>дн.</numerusform>
            <numerusform>дн.</numerusform>
            <numerusform>дн.</numerusform>
        </translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Сервисный режим</translation>
    </message>
    <message>
        <source>File transfer block size, Bytes</source>
        <translation>Размер блока передачи файлов, байт</translation>
    </message>
    <message>
        <source>Data spread into pools</source>
        <translation>Распределение данных по пулам</translation>
    </message>
    <message>
        <source>Emergency local storage catalog</source>
        <translation>Каталог аварийного локального хранилища</translation>
    </message>
    <message>
        <source>Done tasks removal period</source>
        <translation>Срок удаления выполненных заданий</translation>
    </message>
    <message>
        <source>Error tasks removal period</source>
        <translation>Срок удаления заданий с ошибками</translation>
    </message>
    <message>
        <source>Broken tasks removal period</source>
        <translation>Срок удаления сбойных заданий</translation>
    </message>
    <message>
        <source>Killed tasks removal period</source>
        <translation>Срок удаления прерванных заданий</translation>
    </message>
    <message>
        <source>Obsoleted backups notification period</source>
        <translation>Период уведомлений об устаревших резервных копиях</translation>
    </message>
    <message>
        <source>Notification of rule validity end</source>
        <translation>Уведомление об окончании срока действия правила</translation>
    </message>
    <message>
        <source>Notification of strategy validity end</source>
        <translation>Уведомление об окончании срока действия стратегии</translation>
    </message>
    <message>
        <source>Notification of low rule storage capacity</source>
        <translation>Уведомление о нехватке места для правила</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Notification of low strategy storage capacity</source>
        <translation>Уведомление о нехватке места для стратегии</translation>
    </message>
    <message>
        <source>Rule storage capacity notification period</source>
        <translation>Период уведомлений о месте для правил</translation>
    </message>
    <message>
        <source>Strategy storage capacity notification period</source>
        <translation>Период уведомлений о месте для стратегий</translation>
    </message>
    <message>
        <source>Service window start</source>
        <translation>Начало сервисного окна</translation>
    </message>
    <message>
        <source>Service window end</source>
        <translation>Конец сервисного окна</translation>
    </message>
    <message>
        <source>Notification of low pool storage capacity</source>
        <translation>Уведомление о нехватке места в пуле</translation>
    </message>
    <message>
        <source>GBytes</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>Tape library mount point</source>
        <translation>Точка монтирования ленточной библиотеки</translation>
    </message>
    <message>
        <source>Restart period for suspended tasks</source>
        <translation>Период перезапуска приостановленных заданий</translation>
    </message>
    <message>
        <source>Unload tape cartridges during start</source>
        <translation>Выгружать картриджи при запуске</translation>
    </message>
    <message>
        <source>LTFS umount timeout</source>
        <translation>Тайм-аут размонтирования LTFS</translation>
    </message>
    <message>
        <source>Max system monitoring records</source>
        <translation>Макс. число записей мониторинга системы</translation>
    </message>
    <message>
        <source>Monitoring period</source>
        <translation>Период мониторинга</translation>
    </message>
    <message>
        <source>Frequency of digital signature key exchange</source>
        <translation>Период смены ключа цифровой подписи</translation>
    </message>
    <message>
        <source>Verify each backup after creation</source>
        <translation>Проверять каждую резервную копию после создания</translation>
    </message>
    <message>
        <source>Kill task of offline client</source>
        <translation>Прерывать задание клиента, вышедшего из сети</translation>
    </message>
    <message>
        <source>Create new task if client is offline</source>
        <translation>Создавать новое задание, если клиент не в сети</translation>
    </message>
    <message>
        <source>Auto delete backups from broken chains</source>
        <translation>Автоматически удалять резервные копии из разорванных цепочек</translation>
    </message>
    <message>
        <source>Consolidate tasks</source>
        <translation>Объединять задания</translation>
    </message>
    <message>
        <source>Last clean time:</source>
        <translation>Последняя очистка:</translation>
    </message>
    <message>
        <source>Run each</source>
        <translation>Запускать каждые</translation>
    </message>
    <message>
        <source>Provide a common hash table for a client</source>
        <translation>Общая хеш-таблица для всех заданий клиента</translation>
    </message>
    <message>
        <source>Provide a common hash table of all clients</source>
        <translation>Общая хеш-таблица для всех клиентов</translation>
    </message>
    <message>
        <source>Verify tasks check only meta-data</source>
        <translation>Задания проверки сверяют только метаданные</translation>
    </message>
    <message>
        <source>Mandatory storage time</source>
        <translation>Обязательный срок хранения</translation>
    </message>
    <message>
        <source>Clients capacity limits</source>
        <translation>Ограничения объёма для клиентов</translation>
    </message>
    <message>
        <source>Global schedule capacity limits</source>
        <translation>Ограничения объёма для глобального расписания</translation>
    </message>
    <message>
        <source>Backup strategies capacity limits</source>
        <translation>Ограничения объёма для стратегий резервного копирования</translation>
    </message>
    <message>
        <source>Immutable backups</source>
        <translation>Неизменяемые резервные копии</translation>
    </message>
    <message>
        <source>Delete backups with zeroing </source>
        <translation>Удалять резервные копии с обнулением</translation>
    </message>
    <message>
        <source>Prevent of removing of the last backup of rule</source>
        <translation>Запретить удаление последней резервной копии правила</translation>
    </message>
    <message>
        <source>Prevent of removing of the last backup of strategy</source>
        <translation>Запретить удаление последней резервной копии стратегии</translation>
    </message>
    <message>
        <source>Maximum number of authentication attempts</source>
        <translation>Максимальное число попыток входа</translation>
    </message>
    <message>
        <source>Duration of authorization block</source>
        <translation>Длительность блокировки входа</translation>
    </message>
    <message>
        <source>Show previous login attempts</source>
        <translation>Показывать предыдущие попытки входа</translation>
    </message>
    <message>
        <source>Repository remove chain</source>
        <translation>Удалять цепочку в репозитории целиком</translation>
    </message>
    <message>
        <source>File system last cleaning date</source>
        <translation>Дата последней очистки файловых систем</translation>
    </message>
    <message>
        <source>File system cleaning period</source>
        <translation>Период очистки файловых систем</translation>
    </message>
    <message>
        <source>Bandwidth limitation advantage</source>
        <translation>Приоритет ограничения пропускной способности</translation>
    </message>
    <message>
        <source>Bandwidth client limitation</source>
        <translation>Ограничение пропускной способности клиента</translation>
    </message>
    <message>
        <source>Bandwidth rule limitation</source>
        <translation>Ограничение пропускной способности правила</translation>
    </message>
    <message>
        <source>Search backup in cluster group</source>
        <translation>Искать резервную копию в кластерной группе</translation>
    </message>
    <message>
        <source>Notification of replicas validity end</source>
        <translation>Уведомление об окончании срока действия реплик</translation>
    </message>
    <message>
        <source>Automatic file pools cleanup</source>
        <translation>Автоматическая очистка файловых пулов</translation>
    </message>
    <message>
        <source>Create a verify task on restore error</source>
        <translation>Создавать задание проверки при ошибке восстановления</translation>
    </message>
    <message>
        <source>Cartridge unloading timeout for native tapes</source>
        <translation>Тайм-аут выгрузки картриджей собственного формата</translation>
    </message>
    <message>
        <source>Non-critical errors limit</source>
        <translation>Предел некритичных ошибок</translation>
    </message>
    <message>
        <source>Service tasks threads number</source>
        <translation>Число потоков служебных заданий</translation>
    </message>
    <message>
        <source>Service tasks policy</source>
        <translation>Порядок выполнения служебных заданий</translation>
    </message>
    <message>
        <source>Log out timeout</source>
        <translation>Выход из сеанса при бездействии через</translation>
    </message>
    <message>
        <source>Removing backups without mounting the cartridge</source>
        <translation>Удалять резервные копии без монтирования картриджа</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Authentification settings</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>Strategies</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Remote replications</source>
        <translation>Удалённые репликации</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Tape Libraries</source>
        <translation>Ленточные библиотеки</translation>
    </message>
    <message>
        <source>Pools</source>
        <translation>Пулы</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Deduplication</source>
        <translation>Дедупликация</translation>
    </message>
    <message>
        <source>Kestrova key</source>
        <translation>Ключ Kestrova</translation>
    </message>
    <message>
        <source>sequentially</source>
        <translation>Последовательно</translation>
    </message>
    <message>
        <source>simultaneously</source>
        <translation>Одновременно</translation>
    </message>
    <message>
        <source>client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>high_priority_first</source>
        <translation>Сначала приоритетные</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>Смешанный</translation>
    </message>
</context>
<context>
    <name>LogsLogic</name>
    <message>
        <source>A report target is used by the “Remote SysLog” logging type only.</source>
        <translation>Получатель отчётов используется только с типом журналирования «Удалённый SysLog».</translation>
    </message>
    <message>
        <source>The “Local” logging type always logs locally.</source>
        <translation>С типом журналирования «Локальный» журнал всегда ведётся локально.</translation>
    </message>
    <message>
        <source>There are no report targets yet.</source>
        <translation>Получателей отчётов пока нет.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>№</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успех</translation>
    </message>
    <message>
        <source>Remote IP</source>
        <translation>Удалённый IP</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Schema name</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Inet client address</source>
        <translation>Адрес клиента</translation>
    </message>
    <message>
        <source>Inet server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Report targets are absent!</source>
        <translation>Нет получателей отчётов!</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Local SysLog</source>
        <translation>Локальный SysLog</translation>
    </message>
    <message>
        <source>Remote SysLog</source>
        <translation>Удалённый SysLog</translation>
    </message>
    <message>
        <source>Remote Server</source>
        <translation>Удалённый сервер</translation>
    </message>
</context>
<context>
    <name>LogsSettingsPage</name>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Media server name</source>
        <translation>Имя медиасервера</translation>
    </message>
    <message>
        <source>Maximum log file size</source>
        <translation>Макс. размер файла журнала</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Maximum number of log files in rotation</source>
        <translation>Макс. число файлов журнала в ротации</translation>
    </message>
    <message>
        <source>Logs level</source>
        <translation>Уровень журналирования</translation>
    </message>
    <message>
        <source>Logging type</source>
        <translation>Тип журналирования</translation>
    </message>
    <message>
        <source>Log locally</source>
        <translation>Вести журнал локально</translation>
    </message>
    <message>
        <source>Report target</source>
        <translation>Получатель отчётов</translation>
    </message>
    <message>
        <source>Apply logs settings to all clients</source>
        <translation>Применить настройки журналов ко всем клиентам</translation>
    </message>
    <message>
        <source>Apply logs settings to all media servers</source>
        <translation>Применить настройки журналов ко всем медиасерверам</translation>
    </message>
    <message>
        <source>When this option is selected, all local log settings will be deleted and replaced with the current global settings</source>
        <translation>При включении все локальные настройки журналов будут удалены и заменены текущими общими настройками</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Значения по умолчанию</translation>
    </message>
    <message>
        <source>Only a supervisor or the super user can change the logging settings.</source>
        <translation>Изменять настройки журналирования может только супервизор или суперпользователь.</translation>
    </message>
</context>
<context>
    <name>ReportTargetsLogic</name>
    <message>
        <source>Hostname can&apos;t be empty!</source>
        <translation>Имя узла не может быть пустым!</translation>
    </message>
    <message>
        <source>Port can&apos;t be empty!</source>
        <translation>Порт не может быть пустым!</translation>
    </message>
    <message>
        <source>TLS client key path can&apos;t be empty!</source>
        <translation>Путь к клиентскому ключу TLS не может быть пустым!</translation>
    </message>
</context>
<context>
    <name>CatalogueNames</name>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Wrong status</source>
        <translation>Неверный статус</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>Assigned</source>
        <translation>Назначено</translation>
    </message>
    <message>
        <source>At_Client</source>
        <translation>На клиенте</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Broken</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Перезапущено</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Start_Transfer</source>
        <translation>Начало передачи</translation>
    </message>
    <message>
        <source>Finish_Transfer</source>
        <translation>Конец передачи</translation>
    </message>
    <message>
        <source>On pause</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <source>Killed</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Done_With_Defect</source>
        <translation>Выполнено с замечаниями</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Urgent backup</source>
        <translation>Срочное резервное копирование</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Служебное</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Delete archive</source>
        <translation>Удаление архива</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Granular restore</source>
        <translation>Гранулярное восстановление</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Replication</source>
        <translation>Репликация</translation>
    </message>
    <message>
        <source>Apply replica</source>
        <translation>Применение реплики</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Доставлено</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Out of library</source>
        <translation>Вне библиотеки</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматирование</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Long erase</source>
        <translation>Полное стирание</translation>
    </message>
    <message>
        <source>Short erase</source>
        <translation>Быстрое стирание</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Чистка</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Инвентаризация</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Выгрузка</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Не проверена</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Проверена</translation>
    </message>
    <message>
        <source>Trusted</source>
        <translation>Доверенная</translation>
    </message>
    <message>
        <source>Mistrusted</source>
        <translation>Недоверенная</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Проверка не пройдена</translation>
    </message>
    <message>
        <source>Unreliable</source>
        <translation>Ненадёжная</translation>
    </message>
    <message>
        <source>Broken chain</source>
        <translation>Цепочка нарушена</translation>
    </message>
    <message>
        <source>full</source>
        <translation>Полная</translation>
    </message>
    <message>
        <source>incremental</source>
        <translation>Инкрементная</translation>
    </message>
    <message>
        <source>differential</source>
        <translation>Дифференциальная</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Tape library, LTFS</source>
        <translation>Ленточная библиотека, LTFS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Block device</source>
        <translation>Блочное устройство</translation>
    </message>
    <message>
        <source>Client defined</source>
        <translation>Задаётся клиентом</translation>
    </message>
    <message>
        <source>Tape library, Native</source>
        <translation>Ленточная библиотека, собственный формат</translation>
    </message>
    <message>
        <source>OPENSTACK</source>
        <translation>OpenStack</translation>
    </message>
    <message>
        <source>Storage Element</source>
        <translation>Слот хранения</translation>
    </message>
    <message>
        <source>Storage Element Import/Export</source>
        <translation>Слот импорта/экспорта</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Не проверен</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Защищён</translation>
    </message>
    <message>
        <source>Fine protected</source>
        <translation>Надёжно защищён</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Не защищён</translation>
    </message>
    <message>
        <source>Schrodinger&apos;s cat</source>
        <translation>Кот Шрёдингера</translation>
    </message>
    <message>
        <source>Unknown resource</source>
        <translation>Неизвестный ресурс</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>No SSL</source>
        <translation>Без SSL</translation>
    </message>
    <message>
        <source>SSL when the server requires it</source>
        <translation>SSL, если требует сервер</translation>
    </message>
    <message>
        <source>SSL when the server offers it</source>
        <translation>SSL, если предлагает сервер</translation>
    </message>
    <message>
        <source>SSL always, without checking the certificate</source>
        <translation>Всегда SSL, без проверки сертификата</translation>
    </message>
    <message>
        <source>SSL, checking the certificate authority</source>
        <translation>SSL с проверкой центра сертификации</translation>
    </message>
    <message>
        <source>SSL, checking the certificate and host name</source>
        <translation>SSL с проверкой сертификата и имени узла</translation>
    </message>
    <message>
        <source>Transferring</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>No dependency</source>
        <translation>Нет зависимости</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Привод %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Слот %1</translation>
    </message>
    <message>
        <source>Library %1</source>
        <translation>Библиотека %1</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Фатальный</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критический</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Трассировка</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Maintainer</source>
        <translation>Сопровождающий</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Супервизор</translation>
    </message>
    <message>
        <source>Auditor</source>
        <translation>Аудитор</translation>
    </message>
    <message>
        <source>Key-value storage</source>
        <translation>Хранилище «ключ-значение»</translation>
    </message>
    <message>
        <source>Transit storage</source>
        <translation>Транзитное хранилище</translation>
    </message>
    <message>
        <source>Record ID</source>
        <translation>ID записи</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>HWID</source>
        <translation>HWID</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Тип резервной копии</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>Incremental subtype</source>
        <translation>Подтип инкрементной копии</translation>
    </message>
    <message>
        <source>pg_probackup mode</source>
        <translation>Режим pg_probackup</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Контрольные суммы</translation>
    </message>
    <message>
        <source>WAL information</source>
        <translation>Сведения о WAL</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Линия времени</translation>
    </message>
    <message>
        <source>WAL</source>
        <translation>WAL</translation>
    </message>
    <message>
        <source>WAL mode</source>
        <translation>Режим WAL</translation>
    </message>
    <message>
        <source>Start LSN</source>
        <translation>Начальный LSN</translation>
    </message>
    <message>
        <source>Stop LSN</source>
        <translation>Конечный LSN</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Чистящий</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Tape drive</source>
        <translation>Ленточный привод</translation>
    </message>
    <message>
        <source>Medium changer</source>
        <translation>Робот</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>“%1” is off in the global configuration.</source>
        <translation>В глобальной конфигурации выключен параметр «%1».</translation>
    </message>
</context>
<context>
    <name>CellValues</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>TapeLogic</name>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
</context>
<context>
    <name>StorageTablePage</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>TapeServer</name>
    <message>
        <source>Service mode is OFF. Current view is closed.</source>
        <translation>Сервисный режим выключен. Страница закрыта.</translation>
    </message>
</context>
<context>
    <name>DataWatcher</name>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
</context>
<context>
    <name>MailionTreeModel</name>
    <message>
        <source>Letter</source>
        <translation>Письмо</translation>
    </message>
</context>
<context>
    <name>TechPanelLogic</name>
    <message>
        <source>таблица клиентов модуля</source>
        <translation>таблица клиентов модуля</translation>
    </message>
    <message>
        <source>таблица параметров записей репозитория</source>
        <translation>таблица параметров записей репозитория</translation>
    </message>
    <message>
        <source>таблица параметров правил</source>
        <translation>таблица параметров правил</translation>
    </message>
    <message>
        <source>таблица параметров стратегий</source>
        <translation>таблица параметров стратегий</translation>
    </message>
    <message>
        <source>таблица параметров заданий</source>
        <translation>таблица параметров заданий</translation>
    </message>
    <message>
        <source>таблица параметров удалённой репликации</source>
        <translation>таблица параметров удалённой репликации</translation>
    </message>
    <message>
        <source>Данный тест проверяет наличие таблиц параметров тонких настроек по всем возможным модулям </source>
        <translation>Данный тест проверяет наличие таблиц параметров тонких настроек по всем возможным модулям </translation>
    </message>
    <message>
        <source>[Ошибка] Для модуля %1 отсутствуют некоторые таблицы </source>
        <translation>[Ошибка] Для модуля %1 отсутствуют некоторые таблицы </translation>
    </message>
    <message>
        <source>Следующие таблицы отсутствуют: </source>
        <translation>Следующие таблицы отсутствуют: </translation>
    </message>
    <message>
        <source>Все таблицы тонких настроек модулей в наличии!</source>
        <translation>Все таблицы тонких настроек модулей в наличии!</translation>
    </message>
    <message>
        <source>Данный тест сравнивает состав параметров таблиц тонких настроек модулей. </source>
        <translation>Данный тест сравнивает состав параметров таблиц тонких настроек модулей. </translation>
    </message>
    <message>
        <source>В проверке участвуют следующие таблицы: </source>
        <translation>В проверке участвуют следующие таблицы: </translation>
    </message>
    <message>
        <source>таблицы параметров правил, стратегий и заданий каждого модуля, а также его таблица параметров удалённой репликации (в случае, если она должна существовать).</source>
        <translation>таблицы параметров правил, стратегий и заданий каждого модуля, а также его таблица параметров удалённой репликации (в случае, если она должна существовать).</translation>
    </message>
    <message>
        <source>[Ошибка] В таблицах модуля %1 имеются различия в параметрах.</source>
        <translation>[Ошибка] В таблицах модуля %1 имеются различия в параметрах.</translation>
    </message>
    <message>
        <source>Все параметры таблиц тонких настроек модулей идентичны!</source>
        <translation>Все параметры таблиц тонких настроек модулей идентичны!</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Nobody</source>
        <translation>Никто</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Администраторы</translation>
    </message>
    <message>
        <source>Maintainers</source>
        <translation>Сопровождающие</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Супервизоры</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Default pool</source>
        <translation>Стандартный пул</translation>
    </message>
    <message>
        <source>Built-in user</source>
        <translation>Встроенный пользователь</translation>
    </message>
    <message>
        <source>Users without a group</source>
        <translation>Пользователи без группы</translation>
    </message>
    <message>
        <source>Client-group administrators</source>
        <translation>Администраторы групп клиентов</translation>
    </message>
    <message>
        <source>Media-server maintainers</source>
        <translation>Сопровождающие медиасерверов</translation>
    </message>
    <message>
        <source>Supervisors and auditors</source>
        <translation>Супервизоры и аудиторы</translation>
    </message>
    <message>
        <source>Built-in client group</source>
        <translation>Встроенная группа клиентов</translation>
    </message>
    <message>
        <source>Built-in: the backup server</source>
        <translation>Встроенный: сервер резервного копирования</translation>
    </message>
    <message>
        <source>Built-in: the first media server</source>
        <translation>Встроенный: первый медиасервер</translation>
    </message>
    <message>
        <source>Built-in media server</source>
        <translation>Встроенный медиасервер</translation>
    </message>
    <message>
        <source>Built-in file-system pool</source>
        <translation>Встроенный пул файловой системы</translation>
    </message>
</context>
<context>
    <name>CustomPageInStackView</name>
    <message>
        <source>%1 / %2 :  </source>
        <translation>Шаг %1 из %2: </translation>
    </message>
</context>
<context>
    <name>LayoutLogic</name>
    <message>
        <source>Switch on “%1” first.</source>
        <translation>Сначала включите «%1».</translation>
    </message>
    <message>
        <source>You may not add, change or delete rows here.</source>
        <translation>Добавлять, изменять и удалять здесь строки вам нельзя.</translation>
    </message>
    <message>
        <source>You may not add or change rows here.</source>
        <translation>Добавлять и изменять здесь строки вам нельзя.</translation>
    </message>
    <message>
        <source>You may not add or delete rows here.</source>
        <translation>Добавлять и удалять здесь строки вам нельзя.</translation>
    </message>
    <message>
        <source>You may not add rows here.</source>
        <translation>Добавлять здесь строки вам нельзя.</translation>
    </message>
    <message>
        <source>You may not turn “%1” on or off here.</source>
        <translation>Переключать здесь «%1» вам нельзя.</translation>
    </message>
    <message>
        <source>Choose one or more rows first.</source>
        <translation>Сначала выберите одну или несколько строк.</translation>
    </message>
    <message>
        <source>Choose one row first.</source>
        <translation>Сначала выберите одну строку.</translation>
    </message>
    <message>
        <source>“%1” is unavailable. %2</source>
        <translation>Недоступно: «%1». %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 are unavailable. %2</source>
        <translation>Недоступны: %1. %2</translation>
    </message>
    <message>
        <source>You may not use “%1” here.</source>
        <translation>Пользоваться здесь «%1» вам нельзя.</translation>
    </message>
</context>
<context>
    <name>ApplyButton</name>
    <message>
        <source>Not available yet: first choose what this step asks for.</source>
        <translation>Пока недоступно: сначала выберите то, что нужно на этом шаге.</translation>
    </message>
    <message>
        <source>Not available yet: the page lacks a value it needs, or your role may not save it.</source>
        <translation>Пока недоступно: на странице не хватает нужного значения, или ваша роль не позволяет сохранить его.</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Greyed fields keep the values the record was added with and cannot be changed.</source>
        <translation>Недоступные поля хранят значения, с которыми запись была добавлена, и изменить их нельзя.</translation>
    </message>
</context>
<context>
    <name>PropertyPage</name>
    <message>
        <source>Your role does not allow saving changes on this page.</source>
        <translation>Ваша роль не позволяет сохранять изменения на этой странице.</translation>
    </message>
</context>
</TS>
