<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="en_GB">
    <context>
        <name>AddBigResourceButton</name>
        <message>
            <source>Add rule to template</source>
            <translation>Добавить правило в шаблон</translation>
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
            <translation>Выбрать сообщения</translation>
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
        <name>CustomTextField</name>
        <message>
            <source>Copied</source>
            <translation>Скопировано</translation>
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
        <name>NumberField</name>
        <message>
            <source>Enter..</source>
            <translation>Введите..</translation>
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
        <name>QmlAsserts</name>
        <message>
            <source>Internal KSM error</source>
            <translation>Внутренняя ошибка KSM</translation>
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
        <name>Utils</name>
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
    </context>
</TS>